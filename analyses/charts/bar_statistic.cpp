#include "analyses/charts/bar_statistic.h"
#include "core/language.h"
#include "core/report_names.h"

#include <algorithm>
#include <span>


namespace Dorn_Chart {

namespace bar_statistic_cpp {

std::span<const std::string_view> Items(std::int32_t lang) {
  if (lang == Dorn_Func::kLangChinese) return kStatItemsZh;
  return kStatItemsEn;
}

// The statistics over the kept values, 1 to 8. A statistic that fewer numbers than it needs
// leave undefined (a mean, median, least or greatest of none, a deviation of one) is "", as a
// category without numbers has none; the count, the sum and the sum of squares of none are 0.
constexpr std::string_view kKept[] = {
    "If(Count(If({Cond},{Y},\"\"))<1,\"\",Sum(If({Cond},{Y},\"\"))/Count(If({Cond},{Y},\"\")))",
    "Count(If({Cond},{Y},\"\"))",
    "Sum(If({Cond},{Y},\"\"))",
    "If(Count(If({Cond},{Y},\"\"))<1,\"\",Median(If({Cond},{Y},\"\")))",
    "If(Count(If({Cond},{Y},\"\"))<2,\"\",StDev(If({Cond},{Y},\"\")))",
    "If(Count(If({Cond},{Y},\"\"))<1,\"\",Min(If({Cond},{Y},\"\")))",
    "If(Count(If({Cond},{Y},\"\"))<1,\"\",Max(If({Cond},{Y},\"\")))",
    "Sum((If({Cond},{Y},0))^2)",
};

}  // namespace bar_statistic_cpp

std::int32_t StatNumber(std::string_view item) {
  using namespace bar_statistic_cpp;
  if (item.empty() || item[0] < '1' || item[0] > '8') return 0;
  return item[0] - '0';
}

std::string StatName(std::string_view item, std::int32_t lang) {
  using namespace bar_statistic_cpp;
  // Characters, not bytes: a UTF-8 sequence's continuation bytes start with the bits 10.
  std::size_t skip = lang == Dorn_Func::kLangChinese ? 2 : 3;
  std::size_t at = 0;
  while (skip > 0 && at < item.size()) {
    ++at;
    while (at < item.size() && (static_cast<unsigned char>(item[at]) & 0xC0) == 0x80) ++at;
    --skip;
  }
  return std::string(item.substr(at));
}

std::string StatListSource(std::int32_t lang) {
  using namespace bar_statistic_cpp;
  std::string list;
  for (std::size_t i = 0; i < 7; ++i) list += (i > 0 ? "," : "") + std::string(Items(lang)[i]);
  return list;
}

std::string KeptStatistic(std::int32_t stat, const std::string& cond, const std::string& y) {
  using namespace bar_statistic_cpp;
  if (stat < 1 || stat > 8) return {};
  return Dorn_Func::FillWith(Dorn_Func::ReportNames(), kKept[stat - 1], {{"Cond", cond}, {"Y", y}});
}

bool IsStatItem(std::string_view text, std::int32_t lang) {
  using namespace bar_statistic_cpp;
  const auto items = Items(lang);
  return std::find(items.begin(), items.end(), text) != items.end();
}

}  // namespace Dorn_Chart
