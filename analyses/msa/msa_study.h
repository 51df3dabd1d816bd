#pragma once
// What the gauge studies' reports share: the input cells' rules; what the gauge R&R studies
// share that write their reports beside their data-collection blocks on the block's own sheet
// (through the toolkit's report over fixed areas): the chart looks and the variance components
// chart, the appraisers' letters and the K factors' rounding; and what their dialogs share:
// the checks of the design counts, of the data block's shape and of the readings typed.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/output_options.h"
#include "core/report_cells.h"
#include "core/report_chart.h"
#include "platform/chart/constants.h"
#include "platform/forms/forms_fwd.h"
#include "platform/sheet/format.h"
#include "platform/sheet/range.h"
#include "platform/sheet/sheet_fwd.h"

namespace Dorn_MSA {

using platform::sheet::Range;

// The control limits of the studies' R and X-bar charts: red dotted limits, a green centre
// line, no markers.
inline constexpr Dorn_Func::SeriesLook kLimitLook = Dorn_Func::DottedLine(3);
inline constexpr Dorn_Func::SeriesLook kCentreLook{.lineColorIndex = 10,
                                                   .markerStyle = platform::chart::xlMarkerStyleNone};

// The studies' typed inputs, refused with a stop: a tolerance or sigma above 0, a level of
// significance between 0 and 1.
inline constexpr Dorn_Func::Rule kPositiveRule{platform::sheet::xlValidateDecimal, platform::sheet::xlGreater, "0",
                                               {}, platform::sheet::xlValidAlertStop};
inline constexpr Dorn_Func::Rule kLevelRule{platform::sheet::xlValidateDecimal, platform::sheet::xlBetween, "0", "1",
                                            platform::sheet::xlValidAlertStop};

// The variance components chart of the ANOVA and nested studies: clustered columns of the
// sources' shares, `series` a column each.
constexpr Dorn_Func::ChartSpec VarCompChart(std::span<const Dorn_Func::SeriesSpec> series) {
  return {.name = "TavoxStat_VarComp",
          .type = platform::chart::xlColumnClustered,
          .series = series,
          .title = {"变异分量", "Variance Components"},
          .legend = platform::chart::xlLegendPositionTop};
}

// Where a study written on its data sheet goes: that sheet (the sheet of `data`) from A1, with
// its live formulas or frozen to values, in `language`.
Dorn_Func::OutputOptions StudySheetOutput(const Range& data, bool includeFormula,
                                          std::int32_t language);

// The total sum of squares of the study's readings {Data} in its ANOVA table: 0 where they are
// all equal, not the round-off of their average.
inline constexpr std::string_view kTotalSumOfSquares = "=If(Max({Data})=Min({Data}),0,DevSq({Data}))";
// Rp, the range of the parts' averages {~PartAverages}.
inline constexpr std::string_view kPartRange = "=Max({~PartAverages})-Min({~PartAverages})";

// A column's average over {~D}, written once and filled across the columns.
inline constexpr Dorn_Func::ReportCell kColumnAverage[] = {Dorn_Func::FormulaCell(0, 0, "", "=Average({~D})")};

// The reference manual's gauge R&R example: 10 parts read three times by each of three
// appraisers; nine comma-separated lists of the 10 parts' readings, appraiser A's trials 1 to
// 3, then B's, then C's.
extern const char* const kManualExampleReadings[9];

// The notice of a data sheet to type into the cyan cells and select the red frame.
inline constexpr Dorn_Func::Bilingual kFillNotice{
    "请在青色区域中输入测试数据，进行分析时请选择红色框内的区域！",
    "Please input testing data in cyan cells, Select cells in red borders before analysis!"};

// A data sheet's head: the title in A1, bold and centred over the block's `columns`, and in
// A2 the notice in red.
void WriteDataSheetHead(platform::sheet::Worksheet& ws, std::int32_t columns, Dorn_Func::Bilingual title,
                        std::int32_t lang, Dorn_Func::Bilingual notice = kFillNotice);

// The number format of the readings a data sheet takes, to `decimals` places: "0", or "0."
// and that many zeros.
std::string ReadingFormat(std::int32_t decimals);

// A data sheet's last step: its sheet active and the block the study reads selected.
void SelectDataBlock(const Range& block);

// The letter of appraiser i (1 = "A"), the character of code 64 + i; an error past code 255.
std::string AppraiserLetter(std::int32_t i);

// An appraiser's letter {L} in a table a plan copies once per appraiser, and the binder that
// gives copy i (from 0) the letter of appraiser i + 1.
inline constexpr Dorn_Func::ReportCell kAppraiserLetter[] = {Dorn_Func::LabelCell(0, 0, "{L}")};
void BindAppraiserLetter(std::int32_t i, Dorn_Func::ReportNames& copy);

// The binder of a table copied down or across from the first row (column) of the area named
// `area` in `names`: every copy's {~D} is that first row (column), as the plan places it.
using CopyBinder = std::function<void(std::int32_t, Dorn_Func::ReportNames&)>;
CopyBinder FirstRowOf(const Dorn_Func::ReportNames& names, std::string_view area);
CopyBinder FirstColumnOf(const Dorn_Func::ReportNames& names, std::string_view area);

// K factors as the forms print them: four decimals, a tie to the even digit.
double RoundHalfEven4(double x);

// A design count as the dialogs read it: the box's leading number to the nearest whole
// number, halves to even; 0 for a text without one.
std::int32_t DesignCount(platform::forms::Form& form, std::string_view box);

// A design box and the example's value in it.
struct ExampleCount {
  std::string_view box;
  std::string_view value;
};
// The gauge R&R example's trials, appraisers, parts and decimals: 3, 3, 10 and 2.
inline constexpr ExampleCount kGRRExampleCounts[] = {
    {"txtTrials", "3"}, {"txtAppraisers", "3"}, {"txtParts", "10"}, {"txtDeci", "2"}};

// "Input data in MSA manual automatically": the design boxes are enabled exactly when it is
// not ticked, and read the example's counts when it is.
void FollowExampleBox(platform::forms::Form& form, std::span<const ExampleCount> counts = kGRRExampleCounts);

// The design dialogs: a count out of its bounds is refused with its message and the focus
// (false).
bool CountWithin(platform::forms::Form& form, std::string_view box, std::int32_t value, std::int32_t low,
                 std::int32_t high, std::string_view chinese, std::string_view english);

// The most decimals a data sheet's cells are formatted with: past the digits a reading can
// carry, they would only show noise.
inline constexpr std::int32_t kMaxDecimals = 15;
// The design dialogs' decimals from txtDeci, rounded: below 0 or past kMaxDecimals (a number
// too large for a count included) refused with its message and the focus (false).
bool DecimalsWithin(platform::forms::Form& form, std::int32_t& decimals);

// The range txtDataRange names when it has the design's shape; otherwise nothing, the shape
// told (a box that names no range gets the same message, which says what is expected).
std::optional<platform::sheet::Range> DesignBlock(platform::forms::Form& form, std::int64_t rows,
                                                  std::int64_t columns);

// A block without a reading typed is refused at once (false); a block with some readings
// missing goes on to its study's data rule, which names the first cell that is not a reading.
bool AnyReadingTyped(const platform::forms::Form& form, std::int64_t typed);

}  // namespace Dorn_MSA
