#include "analyses/doe/doe2k_catalogue.h"

#include <numeric>

#include "core/coef_database.h"
#include "core/language.h"
#include "platform/db/recordset.h"

namespace Dorn_DOE {

namespace doe2k_catalogue_cpp {

std::string FieldText(const platform::db::Recordset& rs, std::string_view field) {
  platform::db::Value v = rs.field(field);
  return v.isNull() ? std::string() : v.asText();
}

std::string PadLeft(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace doe2k_catalogue_cpp

std::vector<DesignChoice> DesignsOf(std::int32_t k) {
  using namespace doe2k_catalogue_cpp;
  auto rs = Dorn_Func::CoefDatabase().openRecordset(
      "Select Distinct Run, Resolution,Fraction From tblDOE2KTotal Where Factor=? Order By Run", {std::int64_t{k}});
  std::vector<DesignChoice> out;
  for (; !rs.eof(); rs.moveNext())
    out.push_back({FieldText(rs, "Run"), FieldText(rs, "Fraction"), FieldText(rs, "Resolution")});
  return out;
}

std::vector<std::string> BlockCountsOf(std::int32_t k, std::int32_t n, std::int32_t r) {
  using namespace doe2k_catalogue_cpp;
  auto rs = Dorn_Func::CoefDatabase().openRecordset(
      "Select Distinct Block From tblDOE2KBlockList Where Factor=? And Run=? And Replicate=?",
      {std::int64_t{k}, std::int64_t{n}, std::int64_t{r}});
  std::vector<std::string> out;
  for (; !rs.eof(); rs.moveNext()) out.push_back(FieldText(rs, "Block"));
  return out;
}

std::optional<AliasRow> AliasOf(std::int32_t k, std::int32_t n, std::int32_t b) {
  using namespace doe2k_catalogue_cpp;
  auto rs = Dorn_Func::CoefDatabase().openRecordset("Select * From tblDOE2KAlias Where Factor=? And Run=? And Block=?",
                                                    {std::int64_t{k}, std::int64_t{n}, std::int64_t{b}});
  if (rs.eof()) return std::nullopt;
  return AliasRow{FieldText(rs, "Resolution"), FieldText(rs, "Notice"), FieldText(rs, "DesignGenerator"),
                  FieldText(rs, "BlockGenerator"), FieldText(rs, "Term")};
}

std::vector<std::string> DesignRowsOf(std::int32_t k, std::int32_t n, std::int32_t b) {
  using namespace doe2k_catalogue_cpp;
  auto rs = Dorn_Func::CoefDatabase().openRecordset(
      "Select Rank, Design From tblDOE2k Where Factor=? And Run=? And Block=? Order By Rank",
      {std::int64_t{k}, std::int64_t{n}, std::int64_t{b}});
  std::vector<std::string> out;
  for (; !rs.eof(); rs.moveNext()) out.push_back(rs.field("Design").asText());
  return out;
}

std::optional<std::string> FractionOf(std::int32_t k, std::int32_t n) {
  using namespace doe2k_catalogue_cpp;
  auto rs = Dorn_Func::CoefDatabase().openRecordset("Select Fraction From tblDOE2KTotal Where Factor=? And Run=?",
                                                    {std::int64_t{k}, std::int64_t{n}});
  if (rs.eof()) return std::nullopt;
  return FieldText(rs, "Fraction");
}

std::int32_t CommonDivisor(std::int32_t blocks, std::int32_t replicates) {
  using namespace doe2k_catalogue_cpp;
  if (blocks < 1 || replicates < 1) return 1;
  return std::gcd(blocks, replicates);
}

std::int32_t BasicBlocks(std::int32_t blocks, std::int32_t replicates) {
  using namespace doe2k_catalogue_cpp;
  if (blocks < 1 || replicates < 1) return 1;
  return blocks / CommonDivisor(blocks, replicates);
}

std::string RunItem(const DesignChoice& d) {
  using namespace doe2k_catalogue_cpp;
  return PadLeft(d.run, 3) + "," + PadLeft(d.fraction, 6) + "," + PadLeft(d.resolution, 4);
}

std::string ResolutionText(const std::string& stored, std::int32_t lang) {
  using namespace doe2k_catalogue_cpp;
  if (stored.empty()) return "Full";
  if (stored.starts_with("B:")) return Dorn_Func::ByLang<std::string>(lang, "含区组：", "With blocks: ") + stored.substr(2);
  return stored;
}

std::string NoticeText(const std::string& code, std::int32_t lang) {
  using namespace doe2k_catalogue_cpp;
  struct Notice {
    const char* code;
    const char* zh;
    const char* en;
  };
  static constexpr Notice kNotices[] = {
      {"1", "无混杂", "None"},
      {"2", "区组与双因子交互作用", "Blocks and two-way interactions"},
      {"3", "主效应与双因子交互作用", "Main effects and two-way interactions"},
      {"4", "警告：主效应与区组", "Warning: Main effects and blocks"},
  };
  for (const Notice& n : kNotices)
    if (code == n.code) return Dorn_Func::ByLang<std::string>(lang, n.zh, n.en);
  return {};
}

std::vector<std::string> CommaTerms(const std::string& text) {
  using namespace doe2k_catalogue_cpp;
  std::vector<std::string> out;
  std::string current;
  for (char c : text) {
    if (c == ',') {
      out.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  return out;
}

}  // namespace Dorn_DOE
