#include "platform/io/file_sheet_names.h"

#include <cctype>

#include "platform/formula/address.h"
#include "platform/io/text_encoding.h"
#include "platform/sheet/worksheet.h"

namespace platform::io::detail {

std::string FileSheetNames::take(const std::string& name, std::size_t place, Mend mend, const Taken& taken,
                                 std::vector<LocalText>* notes) {
  auto used = [&](const std::string& n) {
    if (taken(n)) return true;
    for (const auto& [from, to] : renamed_)
      if (sheet::sameName(to, n)) return true;
    return false;
  };
  const bool valid = sheet::isValidSheetName(name);
  const bool long_ = firstCharacters(name, 31).size() < name.size();
  if (valid ? mend == Mend::TooLong || !used(name) : mend == Mend::TooLong && !long_) return name;
  // `base` cut to `chars` characters, never inside one, nor before a closing apostrophe or space,
  // and numbered while its name is taken.
  auto numbered = [&](const std::string& base) {
    auto cut = [&](std::size_t chars) {
      std::string out(firstCharacters(base, chars));
      while (!out.empty() && (out.back() == '\'' || out.back() == ' ')) out.pop_back();
      return out;
    };
    std::string out = cut(31);
    for (int k = 2; used(out) && k < 10000; ++k) {
      const std::string number = " (" + std::to_string(k) + ")";
      out = cut(31 - number.size()) + number;
    }
    return out;
  };
  std::string out = valid || long_ ? numbered(name) : std::string();
  const bool tooLong = long_ && sheet::isValidSheetName(out);
  if (!valid && !tooLong) {
    if (mend == Mend::TooLong) return name;  // refused as it is
    out = numbered("Sheet" + std::to_string(place));
  }
  if (!sheet::isValidSheetName(out) || used(out)) return name;
  renamed_.emplace_back(name, out);
  if (!notes) return out;
  if (name.empty())
    notes->push_back({"第 " + std::to_string(place) + " 个工作表没有名称：该工作表命名为“" + out + "”",
                      "the sheet at place " + std::to_string(place) + ", which has no name: the sheet is named \"" + out + "\""});
  else if (tooLong)
    notes->push_back({"工作表名称“" + name + "”长于工作表名称所能容纳的 31 个字符：该工作表改名为“" + out + "”",
                      "the sheet name \"" + name + "\", longer than the 31 characters a sheet's name holds: the sheet is named \"" +
                          out + "\""});
  else if (!valid)
    notes->push_back({"工作表名称“" + name + "”不能用作工作表名称（含有 : \\ / ? * [ ] 之一，或首尾是撇号）：该工作表改名为“" + out + "”",
                      "the sheet name \"" + name + "\", which a sheet's name cannot be (it holds one of : \\ / ? * [ ], or an "
                      "apostrophe at either end): the sheet is named \"" + out + "\""});
  else
    notes->push_back({"工作表名称“" + name + "”与之前的一个工作表相同：该工作表改名为“" + out + "”",
                      "the sheet name \"" + name + "\", which a sheet before it has: the sheet is named \"" + out + "\""});
  return out;
}

std::string_view FileSheetNames::here(std::string_view name) const {
  for (const auto& [from, to] : renamed_)
    if (sheet::sameName(from, name)) return to;
  return name;
}

std::string FileSheetNames::inFormula(std::string text) const {
  for (const auto& [from, to] : renamed_) {
    // Quoted as the formula text quotes a name, or bare where it may stand so.
    for (const bool quoted : {true, false}) {
      std::string was = quoted ? "'" : "";
      for (char c : from) was += quoted && c == '\'' ? "''" : std::string(1, c);
      was += quoted ? "'!" : "!";
      const std::string now = formula::sheetPrefix({}, to);
      for (std::size_t at = text.find(was); at != std::string::npos; at = text.find(was, at)) {
        const char before = at ? text[at - 1] : ' ';
        if (!quoted && (std::isalnum(static_cast<unsigned char>(before)) || before == '_' || before == '.' || before == '\'')) {
          at += was.size();  // the end of a longer name
          continue;
        }
        text.replace(at, was.size(), now);
        at += now.size();
      }
    }
  }
  return text;
}

}  // namespace platform::io::detail
