#pragma once
// What the nonparametric reports share: the conclusion texts, the overlap messages that name
// a sample, the numbers of a sample in sheet order, the level cell shown as a whole percentage
// with its in-cell list, and the critical-value formula that picks a tabled value by the level.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/levels.h"
#include "core/output_options.h"
#include "core/report_cells.h"
#include "core/report_plan.h"
#include "platform/formula/value.h"
#include "platform/sheet/format.h"
#include "platform/sheet/sheet_fwd.h"

namespace Dorn_HypoEsti {

using Dorn_Func::Bilingual;
using Dorn_Func::Range;

// The overlap refusals: of a report over one range, and of each of two samples (the sign and
// two-sample median tests name the sample in Chinese only).
inline constexpr Bilingual kOverlapData = {"数据范围和输出范围重叠！", "Overlap for data range and output range!"};
inline constexpr Bilingual kOverlap1 = {"数据范围1和输出范围重叠！", "Overlap for data range 1 and output range!"};
inline constexpr Bilingual kOverlap2 = {"数据范围2和输出范围重叠！", "Overlap for data range 2 and output range!"};
inline constexpr Bilingual kOverlapSample1 = {"数据范围1和输出范围重叠！", "Overlap for data range and output range!"};
inline constexpr Bilingual kOverlapSample2 = {"数据范围2和输出范围重叠！", "Overlap for data range and output range!"};

// The options rows of the tests of a difference of 0, from the first: the hypothesised
// difference (an input cell {HypoDiff} that takes only 0), the null hypothesis and the
// two-sided alternative.
inline constexpr Dorn_Func::ReportCell kZeroDifferenceRows[] = {
    Dorn_Func::LabelCell(0, 0, {"假设差异", "Hypothesized Difference"}),
    Dorn_Func::InputCell(0, 1, "HypoDiff", Dorn_Func::kPlain,
                         {platform::sheet::xlValidateWholeNumber, platform::sheet::xlEqual, "0"}),
    Dorn_Func::LabelCell(1, 0, {"零假设（H0）", "Null Hypothesis (H0)"}),
    Dorn_Func::FormulaCell(1, 1, "", R"(="＝"&{HypoDiff})"),
    Dorn_Func::LabelCell(2, 0, {"备择假设（H1）", "Alternative Hypothesis (H1)"}),
    Dorn_Func::FormulaCell(2, 1, "", R"(="≠"&{HypoDiff})"),
};

// The two stripped samples of a test that pairs or compares them cell by cell must hold as
// many cells.
inline constexpr Bilingual kUnequalSamples = {"数据范围1和数据范围2的数据个数必须相等！",
                                              "The data amount of sample 1 must be same as sample 2!"};

// Both samples of a two-sample report without their label lines, each refused when it breaks
// kNpSampleRule, each an input the report may not overlap, named by `overlap1` and
// `overlap2`; none when a sample is refused.
struct TwoSamples {
  Range first, second;
  // The numbers of both samples, pooled.
  std::int32_t PooledCount() const;
};
std::optional<TwoSamples> ReadTwoSamples(Dorn_Func::Report& r, const Range& sample1, const Range& sample2,
                                         const Bilingual& overlap1, const Bilingual& overlap2);

// The values of a range's cells in sheet order, row by row and left to right (its first area).
std::vector<platform::formula::Value> CellsInOrder(const Range& range);

// The numbers of a range in sheet order, empty cells left out.
std::vector<double> NumbersInOrder(const Range& range);

// Writes `values` down a column from `first`, as constants.
void WriteColumn(const Range& first, const std::vector<double>& values);
void WriteColumn(const Range& first, const std::vector<std::string>& texts);

// "If(Round(1-{L},6)=a1,c1,If(Round(1-{L},6)=a2,c2,...,""))": the tabled value of the level in
// cell `level`, the empty text for any other level. `alphas` are the significance levels as written
// ("0.05"), `items` the comma-joined values of the lookup, taken in order.
std::string PickByLevel(const std::string& level, std::initializer_list<std::string_view> alphas,
                        const std::string& items);

// The level cell shown as a whole percentage with its in-cell list ("95%,90%").
void LevelCell(Range cell, Dorn_Func::ConfidencePercent level, std::string_view list);

// A sample's cells as the report's formulas name them: without a sheet name on the sample's
// own sheet, with it on any other.
std::string SampleRef(const Range& sample, const platform::sheet::Worksheet& reportSheet);

// The pooled data table of the rank tests as entries of the band "Data" of a report's plan:
// the headings "Sample", "Data", "No.", "Rank", then the count "n" of values of both samples
// tagged "A" and "B" in the exchange sort's ascending order ({Tags}, {Values}), their
// positions ({Numbers}) and the rank formula of each row ({Ranks}: the mean position of its
// value, so ties share their mean rank), framed.
std::span<const Dorn_Func::PlanEntry> PooledTableEntries();
// The hooks that write the tagged values and their positions.
std::vector<Dorn_Func::PlanHook> PooledTableHooks(const Range& sample1, const Range& sample2, std::int32_t n);
// Each sample's size ({N1}, {N2}: the numbers of {Sample1} and {Sample2}) and the sum of its
// ranks in the pooled table ({R1}, {R2}), under the sample's head row.
inline constexpr Dorn_Func::ReportCell kRankSums[] = {
    Dorn_Func::LabelCell(0, 0, {"总体1样本", "Population 1 Sample"}),
    Dorn_Func::LabelCell(1, 0, {"    容量", "    Size"}),
    Dorn_Func::FormulaCell(1, 1, "N1", "=Count({Sample1})"),
    Dorn_Func::LabelCell(2, 0, {"    秩和", "    Sum of Rank"}),
    Dorn_Func::FormulaCell(2, 1, "R1", R"(=SumIf({Tags},"A",{Ranks}))"),
    Dorn_Func::LabelCell(3, 0, {"总体2样本", "Population 2 Sample"}),
    Dorn_Func::LabelCell(4, 0, {"    容量", "    Size"}),
    Dorn_Func::FormulaCell(4, 1, "N2", "=Count({Sample2})"),
    Dorn_Func::LabelCell(5, 0, {"    秩和", "    Sum of Rank"}),
    Dorn_Func::FormulaCell(5, 1, "R2", R"(=SumIf({Tags},"B",{Ranks}))"),
};

// The rank column of a sorted column of values {Values} with their positions {Numbers}, from
// the cell `first` down, `n` rows.
void WriteRanks(Dorn_Func::Report& r, const Range& first, std::int32_t n);

// The headings of a ranked data table: "Sample", "Data", "No.", "Rank", centred.
extern const Dorn_Func::ReportCell kRankHeads[4];

}  // namespace Dorn_HypoEsti
