#include "analyses/hypothesis/nonparametric/np_shared.h"

#include <string_view>

#include "analyses/hypothesis/nonparametric/Dorn_HypoEstiNp.h"

#include "core/data_arrays.h"
#include "core/range_checks.h"
#include "core/references.h"
#include "core/report_run.h"
#include "core/report_style.h"
#include "core/stat_helpers.h"
#include "platform/sheet/format.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_HypoEsti {

using platform::formula::Value;

std::optional<TwoSamples> ReadTwoSamples(Dorn_Func::Report& r, const Range& sample1, const Range& sample2,
                                         const Bilingual& overlap1, const Bilingual& overlap2) {
  std::optional<Range> first = r.Data(sample1, kNpSampleRule, overlap1);
  if (!first) return std::nullopt;
  std::optional<Range> second = r.Data(sample2, kNpSampleRule, overlap2);
  if (!second) return std::nullopt;
  return TwoSamples{*first, *second};
}

std::int32_t TwoSamples::PooledCount() const {
  return static_cast<std::int32_t>(Dorn_Func::WorksheetCount(first) + Dorn_Func::WorksheetCount(second));
}

std::vector<Value> CellsInOrder(const Range& range) {
  platform::formula::Array values = range.areas(1).values();
  return std::move(values.values());
}

std::vector<double> NumbersInOrder(const Range& range) {
  std::vector<double> out;
  for (const Value& v : CellsInOrder(range))
    if (v.isNumber()) out.push_back(v.asNumber());
  return out;
}

void WriteColumn(const Range& first, const std::vector<double>& values) {
  if (values.empty()) return;
  platform::formula::Array column(static_cast<std::int32_t>(values.size()), 1);
  for (std::size_t i = 0; i < values.size(); ++i) column.at(static_cast<std::int32_t>(i), 0) = Value(values[i]);
  first.resize(static_cast<std::int32_t>(values.size()), 1).setValue(column);
}

void WriteColumn(const Range& first, const std::vector<std::string>& texts) {
  if (texts.empty()) return;
  platform::formula::Array column(static_cast<std::int32_t>(texts.size()), 1);
  for (std::size_t i = 0; i < texts.size(); ++i) column.at(static_cast<std::int32_t>(i), 0) = Value(texts[i]);
  first.resize(static_cast<std::int32_t>(texts.size()), 1).setValue(column);
}

std::string PickByLevel(const std::string& level, std::initializer_list<std::string_view> alphas,
                        const std::string& items) {
  std::string formula, closing;
  std::int32_t i = 0;
  for (std::string_view alpha : alphas) {
    // 1-0.95 is 0.050000000000000044: compared as it stands it equals 0.05 only in a program
    // that compares to 15 digits, rounded it equals it in every program.
    formula += "If(Round(1-" + level + ",6)=" + std::string(alpha) + "," +
               Dorn_Func::GetSplitItem(",", items, i++) + ",";
    closing += ")";
  }
  return formula + "\"\"" + closing;
}

void LevelCell(Range cell, Dorn_Func::ConfidencePercent level, std::string_view list) {
  cell.setValue(Value(level.fraction()));
  cell.setNumberFormat("0%");
  cell.interior().setColorIndex(Dorn_Func::InputCellColorIndex);
  cell.validation().remove();
  cell.validation().add(platform::sheet::xlValidateList, std::nullopt, std::nullopt, std::string(list));
}

std::string SampleRef(const Range& sample, const platform::sheet::Worksheet& reportSheet) {
  return &sample.worksheet() == &reportSheet ? Dorn_Func::LocalRef(sample) : Dorn_Func::SheetRef(sample);
}

const Dorn_Func::ReportCell kRankHeads[4] = {
    Dorn_Func::LabelCell(0, 0, {"样本", "Sample"}, Dorn_Func::kCentre),
    Dorn_Func::LabelCell(0, 1, {"数据", "Data"}, Dorn_Func::kCentre),
    Dorn_Func::LabelCell(0, 2, {"序号", "No."}, Dorn_Func::kCentre),
    Dorn_Func::LabelCell(0, 3, {"秩", "Rank"}, Dorn_Func::kCentre),
};

namespace np_shared_cpp {
// The mean position of the row's value {X} among the sorted values, over the whole numbers of
// the positions {Numbers}: the rank of the value above ({XAbove}, {RankAbove}) where the two are
// equal, else the mean of this row's number {N} and that of its last equal value (MATCH by
// bisection). A row reads the row above and one bisection however many values there are, and
// the mean of two whole numbers is the mean of their run to the last bit.
constexpr std::string_view kMeanPosition =
    "=If({X}={XAbove},{RankAbove},({N}+Index({Numbers},Match({X},{Values},1)))/2)";
constexpr Dorn_Func::ReportCell kRankRow[] = {
    Dorn_Func::FormulaCell(0, 0, "", kMeanPosition),
    Dorn_Func::NameArea(-1, 0, 1, 1, "RankAbove"),
};
}  // namespace np_shared_cpp

void WriteRanks(Dorn_Func::Report& r, const Range& first, std::int32_t n) {
  using namespace np_shared_cpp;
  Range values = r.Names().Cells("Values");
  Range numbers = r.Names().Cells("Numbers");
  r.Write(kRankRow, first, {.count = n, .bind = [&](std::int32_t i, Dorn_Func::ReportNames& row) {
                              row.Cell("X", values.cells(i + 1, 1));
                              row.Cell("XAbove", values.cells(i, 1));
                              row.Cell("N", numbers.cells(i + 1, 1));
                            }});
}

namespace np_shared_cpp {
// A row of the pooled table: the rank of its value {X}.
constexpr Dorn_Func::ReportCell kPooledRank[] = {
    Dorn_Func::FormulaCell(1, 3, "", kMeanPosition),
    Dorn_Func::NameArea(1, 1, 1, 1, "X"),
    Dorn_Func::NameArea(0, 1, 1, 1, "XAbove"),
    Dorn_Func::NameArea(1, 2, 1, 1, "N"),
    Dorn_Func::NameArea(0, 3, 1, 1, "RankAbove"),
};
constexpr Dorn_Func::PlanEntry kPooledTable[] = {
    Dorn_Func::BandTable("Data", kRankHeads),
    Dorn_Func::BandArea("Data", "Tags", 1, 0, "n", 1),
    Dorn_Func::BandArea("Data", "Values", 1, 1, "n", 1),
    Dorn_Func::BandArea("Data", "Numbers", 1, 2, "n", 1),
    Dorn_Func::BandArea("Data", "Ranks", 1, 3, "n", 1),
    Dorn_Func::BandCopies("Data", kPooledRank, {.count = "n"}),
    Dorn_Func::BandFrame("Data", 0, 0, {"n", 1}, 4),
};
}  // namespace np_shared_cpp

std::span<const Dorn_Func::PlanEntry> PooledTableEntries() { return np_shared_cpp::kPooledTable; }

std::vector<Dorn_Func::PlanHook> PooledTableHooks(const Range& sample1, const Range& sample2, std::int32_t n) {
  std::vector<double> positions(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) positions[static_cast<std::size_t>(i)] = i + 1;
  return {{"Tags",
           [sample1, sample2](const Range& tags) {
             Dorn_Func::TaggedArray pooled;
             Dorn_Func::LoadTaggedArray(pooled, sample1, sample2);
             Dorn_Func::SortTaggedArray(pooled, false);
             Dorn_Func::WriteTaggedArray(pooled, tags);
             tags.setHorizontalAlignment(platform::sheet::xlCenter);
           }},
          {"Numbers", [positions](const Range& at) { WriteColumn(at, positions); }}};
}

}  // namespace Dorn_HypoEsti
