#include "analyses/regression/regression_data.h"

#include "core/language.h"
#include "core/references.h"
#include "core/report_names.h"
#include "core/report_run.h"
#include "platform/formula/value.h"

namespace Dorn_Regression {

using namespace Dorn_Func;

namespace regression_data_cpp {

constexpr Bilingual kYOverlap{"Y范围和输出范围重叠！", "Overlap for Y variable range and output range!"};
constexpr Bilingual kXOverlap{"X范围和输出范围重叠！", "Overlap for X variable range and output range!"};

}  // namespace regression_data_cpp

std::string SelectedColumns(const Range& block, const std::vector<std::int32_t>& pick) {
  const auto s = static_cast<std::int32_t>(pick.size());
  bool inOrder = true;
  for (std::int32_t j = 1; j < s; ++j) inOrder = inOrder && pick[j] == pick[j - 1] + 1;
  if (inOrder) return LocalRef(block.columns(pick.front() + 1).resize(block.rows().count(), s));
  // Row i of the matrix: 1 in the columns that pick column i of the block, 0 elsewhere.
  const std::string selector = FilledTerms("{Row}", block.columns().count(), [&](std::string_view row, std::int32_t i) {
    return FillGiven(row, {{"Row", FilledTerms("{Item}", s, [&](std::string_view item, std::int32_t j) {
                              return FillGiven(item, {{"Item", pick[j - 1] == i - 1 ? "1" : "0"}});
                            }, ",")}});
  }, ";");
  return FillGiven("MMult({Block},{{Selector}})", {{"Block", LocalRef(block)}, {"Selector", selector}});
}

std::optional<Observations> ReadObservations(Report& r, const Range& YRange, const Range& XRange,
                                             XLayout layout, const RegRules& rules) {
  using namespace regression_data_cpp;
  std::optional<Range> y = r.Data(YRange, rules.y, kYOverlap);
  if (!y) return std::nullopt;
  std::optional<Range> x = r.Data(XRange, rules.x, kXOverlap);
  if (!x) return std::nullopt;
  const std::int64_t n = y->count();
  const std::int64_t observations = layout == XLayout::OneVariable ? x->count()
                                    : layout == XLayout::ByColumn  ? x->rows().count()
                                                                   : x->columns().count();
  if (observations != n) {
    r.Refuse({"Y和X数据的个数必须相同！", "The Y and X ranges must hold the same number of values!"});
    return std::nullopt;
  }
  return Observations{*y, *x, static_cast<std::int32_t>(n)};
}

bool RegressorsUsable(Report& r, const std::vector<double>& y, const platform::formula::stat::Matrix& x,
                      std::string_view label) {
  using namespace regression_data_cpp;
  const std::optional<platform::formula::stat::LinearFit> fit = platform::formula::stat::fitLinear(y, x, true);
  if (!fit) return true;
  for (std::size_t j = 0; j < fit->dropped.size(); ++j) {
    if (!fit->dropped[j]) continue;
    const std::string name = std::string(label) + std::to_string(j + 1);
    return r.Refuse({name + "与其他自变量线性相关或为常数，回归无法使用它！",
                     name + " adds nothing to the other regressors (it is constant or a linear combination of them): "
                            "the regression cannot use it!"});
  }
  return true;
}

std::vector<double> NumbersOf(const Range& range) {
  using namespace regression_data_cpp;
  std::vector<double> out;
  const platform::formula::Array values = range.values();
  for (const platform::formula::Value& v : values.values()) out.push_back(v.asNumber());
  return out;
}

platform::formula::stat::Matrix MatrixOf(const platform::formula::Array& numbers) {
  using namespace regression_data_cpp;
  platform::formula::stat::Matrix m{numbers.rows(), numbers.cols(), {}};
  for (const platform::formula::Value& v : numbers.values()) m.data.push_back(v.asNumber());
  return m;
}

platform::formula::Array XByColumn(const Observations& obs, bool byColumn) {
  using namespace regression_data_cpp;
  const platform::formula::Array x = obs.x.values();
  if (byColumn) return x;
  platform::formula::Array out(x.cols(), x.rows());
  for (std::int32_t i = 0; i < x.rows(); ++i)
    for (std::int32_t j = 0; j < x.cols(); ++j) out.at(j, i) = x.at(i, j);
  return out;
}

void CommentPredictionHeaders(const Report& r, const Range& heads) {
  using namespace regression_data_cpp;
  if (r.Language() == kLangChinese) return;
  for (std::int32_t j = 1; j <= heads.columns().count(); ++j) heads.cells(1, j).addComment("PI: Prediction Interval");
}

void FinishReport(Report& r, const Range& sections) {
  using namespace regression_data_cpp;
  r.Finish();
  sections.columns(1).entireColumn().setColumnWidth(31);
  sections.columns(2).entireColumn().setColumnWidth(13);
}

ChartSize ReportChartSize(const Range& anchor) {
  using namespace regression_data_cpp;
  const double height = 18 * anchor.height();
  return {height, ChartWidth(height)};
}

}  // namespace Dorn_Regression
