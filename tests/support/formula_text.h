#pragma once
// A formula as a report table writes it, as the host shows it: the host keeps function names
// in capitals whatever case they were typed in ("=Trend(" reads "=TREND(").

#include <cctype>
#include <regex>
#include <string>

namespace test_support {

inline std::string HostFormulaText(const std::string& text) {
  static const std::regex call(R"(([A-Za-z][A-Za-z0-9.]*)\()");
  std::string out;
  std::smatch m;
  auto begin = text.cbegin();
  while (std::regex_search(begin, text.cend(), m, call)) {
    out.append(begin, m[0].first);
    for (char c : std::string(m[1])) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    out += "(";
    begin = m[0].second;
  }
  return out.append(begin, text.cend());
}

}  // namespace test_support
