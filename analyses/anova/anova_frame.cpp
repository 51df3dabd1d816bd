/*
 * Drives the ANOVA input dialogs and supplies the pieces from which their templates and reports
 * are put together. A dialog turns its count boxes into an AnovaDesign, then either has a template
 * written through dialog_.design or checks the data range's shape and passes it to dialog_.run.
 * Constant cell tables hold formulas with names in braces, and the functions further down arrange
 * them into plan entries sized by named counts such as "cells" and "N". Hooks bound by name give
 * each copied row the ranges its formulas mean. Tables, plans, counts and hooks meet through these
 * strings, so renaming one means renaming its partners.
 */
#include "analyses/anova/anova_frame.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

#include "core/dialog_checks.h"
#include "core/dialog_setup.h"
#include "core/dialog_wiring.h"
#include "core/language.h"
#include "core/range_checks.h"
#include "core/report_run.h"
#include "core/report_style.h"
#include "platform/common/xl_constants.h"
#include "platform/formula/reference.h"
#include "platform/sheet/application.h"
#include "platform/sheet/format.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_ANOVA {

namespace anova_frame_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;
namespace fm = platform::formula;
using fm::Value;

constexpr std::uint32_t kMark = kBold | kRedFont | kCentre;

// The significance box: above 0 by its leading number, below 1 as a whole number.
void ValidateLevel(platform::forms::Form& form, bool& cancel) {
  // Both readings must pass. Text that RegionalValue cannot read as a number is refused even if it
  // starts with a valid one, and the bounds themselves are refused: 0 fails the first test and 1
  // the second.
  const std::string text = BoxText(form, "txtLevel");
  const std::optional<double> whole = RegionalValue(text);
  if (NumericReading(text) > 0 && whole && *whole < 1) return;
  RefuseBox(form, "txtLevel", "数值必须在0-1之间！", "The value must between 0 and 1!");
  // The refused text is replaced by 0.05, so the box holds a usable level again after the message.
  SetBoxText(form, "txtLevel", "0.05");
  cancel = true;
}

// The cell right of `block`'s first row that leaves one empty column between.
std::string CellBeside(const Range& block) {
  // The offset is the column count plus one: for a block B2:E10 with 4 columns it is 5, which
  // leads from B2 to G2 and leaves F empty.
  return block.resize(1, 1).offset(0, block.columns().count() + 1).address();
}

// Bartlett's pooled variance, correction and statistic: the one-factor form over the counts,
// the two-factor form over the summary's df column. A group without variation has no logarithm
// of its variance: no statistic then (the empty text) and no p value; the verdict says why.
// The statistic is never negative (the log of the pooled variance is at least the weighted mean
// of the groups' logs); equal variances leave it a round-off below 0, which ChiDist refuses.
constexpr ReportCell kBartlettOne[] = {
    FormulaCell(1, 1, "Pooled", "={TotalDevSq}/({TotalCount}-{Groups})"),
    ArrayCell(2, 1, "Correction", "=1+(Sum(1/({Counts}-1))-1/({TotalCount}-{Groups}))/(3*{Groups}-3)"),
    ArrayCell(3, 1, "ChiSquare",
              R"(=If(Min({Variances})<=0,"",Max(0,1/{Correction}*(({TotalCount}-{Groups})*Ln({Pooled})-Sum(({Counts}-1)*Ln({Variances}))))))"),
};
// One replicate leaves no degree of freedom within the cells: no pooled variance, correction or
// statistic.
constexpr ReportCell kBartlettTwo[] = {
    FormulaCell(1, 1, "Pooled", R"(=If({TotalDf}=0,"",{TotalDevSq}/{TotalDf}))"),
    ArrayCell(2, 1, "Correction", R"(=If({TotalDf}=0,"",1+1/(3*({Groups}-1))*(Sum(1/{Dfs})-1/({TotalCount}-{Groups}))))"),
    ArrayCell(3, 1, "ChiSquare",
              R"(=If(Min({Variances})<=0,"",Max(0,1/{Correction}*(({TotalCount}-{Groups})*Ln({Pooled})-Sum({Dfs}*Ln({Variances}))))))"),
};
// The rest of both tables. Levene's F centres the transform means on their mean weighted by
// the counts, the mean of all transformed values, so unequal groups are tested correctly; none
// where no group's transforms vary (its denominator 0).
constexpr ReportCell kVarianceTests[] = {
    LabelCell(0, 0, {"Bartlett方差齐性检验（正态分布）", "Bartlett Test (Normal Distribution)"}, kBold),
    LabelCell(1, 0, {"合并方差", "Merged Variance"}, kCentre),
    LabelCell(2, 0, {"校正数", "Adjusted Value"}, kCentre),
    LabelCell(3, 0, {"卡方统计量", "Chi-Square Statistic"}, kCentre),
    LabelCell(4, 0, {"p值", "p Value"}, kCentre),
    LabelCell(5, 0, {"方差齐性", "Variance Equivalent"}, kCentre),
    FormulaCell(4, 1, "BartlettP", R"(=If({ChiSquare}="","",ChiDist({ChiSquare},{Groups}-1)))"),
    FormulaCell(5, 1, "",
                {R"(=If({BartlettP}="",If(CountIf({Variances},0)>0,"无法计算：某组数据全部相同",""),If({BartlettP}>{Alpha},"相齐","不相齐")))",
                 R"(=If({BartlettP}="",If(CountIf({Variances},0)>0,"Not computed: a group's values are all equal",""),If({BartlettP}>{Alpha},"Equal","Unequal")))"},
                kBold | kRedFont),
    GridFrame(1, 0, 5, 2),
    LabelCell(7, 0, {"Levene方差齐性检验（任意连续分布）", "Levene Test (Continuous Distribution)"}, kBold),
    LabelCell(8, 0, {"F统计量", "F Statistic"}, kCentre),
    LabelCell(9, 0, {"p值", "p Value"}, kCentre),
    LabelCell(10, 0, {"方差齐性", "Variance Equivalent"}, kCentre),
    ArrayCell(8, 1, "LeveneF",
              R"(=If(Sum({TransSS})<=0,"",({TotalCount}-{Groups})*Sum({Counts}*({TransMeans}-Sum({Counts}*{TransMeans})/)"
              R"({TotalCount})^2)/(({Groups}-1)*Sum({TransSS}))))"),
    FormulaCell(9, 1, "LeveneP", R"(=If({LeveneF}="","",FDist({LeveneF},{Groups}-1,{TotalCount}-{Groups})))"),
    // Without a statistic (no group's transforms vary) the verdict says why.
    FormulaCell(10, 1, "",
                {R"(=If({LeveneP}="",If(Sum({TransSS})<=0,"无法计算：各组数据与其中位数的偏差都没有变化",""),If({LeveneP}>{Alpha},"相齐","不相齐")))",
                 R"(=If({LeveneP}="",If(Sum({TransSS})<=0,"Not computed: no group's deviations from its median vary",""),If({LeveneP}>{Alpha},"Equal","Unequal")))"},
                kBold | kRedFont),
    GridFrame(8, 0, 3, 2),
};

// The column order is shared with the cell rows, the total rows and the areas in TwoFactorSummary,
// which address columns 2 to 7 by number. Moving a column here means moving it in all of them.
constexpr ReportCell kSummary1Head[] = {
    LabelCell(0, 0, {"摘要1", "Summary 1"}, kBold),
    LabelCell(1, 0, {"因素A", "Factor A"}, kBold | kCentre),
    LabelCell(1, 1, {"因素B", "Factor B"}, kBold | kCentre),
    LabelCell(1, 2, {"数据个数", "Count"}, kBold | kCentre),
    LabelCell(1, 3, {"自由度", "df"}, kBold | kCentre),
    LabelCell(1, 4, {"方差", "Variance"}, kBold | kCentre),
    LabelCell(1, 5, {"离差平方和", "SS of Dev."}, kBold | kCentre),
    LabelCell(1, 6, {"变换值均值", "Mean of Transform"}, kBold | kCentre),
    LabelCell(1, 7, {"变换值离差平方和", "SS of Transform"}, kBold | kCentre),
};
// A cell's row, with its df over its count; the crossed report's relative, the nested one's
// absolute. A cell of one observation (one replicate) has no variance: the empty text.
constexpr ReportCell kCellRowRelative[] = {
    FormulaCell(0, 0, "", "={ADesc}", kCentre),      FormulaCell(0, 1, "", "={BDesc}", kCentre),
    FormulaCell(0, 2, "Cnt", "=Count({Values})"),    FormulaCell(0, 3, "", "={~Cnt}-1"),
    FormulaCell(0, 4, "", R"(=If({~Cnt}<2,"",Var({Values})))"), FormulaCell(0, 5, "", "=DevSq({Values})"),
    FormulaCell(0, 6, "", "=Average({Transforms})"), FormulaCell(0, 7, "", "=DevSq({Transforms})"),
};
// Must stay the same as the relative row except for the reference style of Cnt, since
// TwoFactorSummary puts either one under the same heads and areas.
constexpr ReportCell kCellRowAbsolute[] = {
    FormulaCell(0, 0, "", "={ADesc}", kCentre),      FormulaCell(0, 1, "", "={BDesc}", kCentre),
    FormulaCell(0, 2, "Cnt", "=Count({Values})"),    FormulaCell(0, 3, "", "={Cnt}-1"),
    FormulaCell(0, 4, "", R"(=If({Cnt}<2,"",Var({Values})))"), FormulaCell(0, 5, "", "=DevSq({Values})"),
    FormulaCell(0, 6, "", "=Average({Transforms})"), FormulaCell(0, 7, "", "=DevSq({Transforms})"),
};
// Column 6 has no total, as a sum of group means has no use here. TotalCount, TotalDf and
// TotalDevSq are the names from which the two-factor Bartlett formulas take their pooled variance.
constexpr ReportCell kSummary1TotalRelative[] = {
    LabelCell(0, 0, {"总计", "Total"}, kCentre),
    FormulaCell(0, 2, "TotalCount", "=Sum({~Counts})"),
    FormulaCell(0, 3, "TotalDf", "=Sum({~Dfs})"),
    FormulaCell(0, 4, "", "=Sum({~Variances})"),
    FormulaCell(0, 5, "TotalDevSq", "=Sum({~DevSqs})"),
    FormulaCell(0, 7, "", "=Sum({~TransSS})"),
};
constexpr ReportCell kSummary1TotalAbsolute[] = {
    LabelCell(0, 0, {"总计", "Total"}, kCentre),
    FormulaCell(0, 2, "TotalCount", "=Sum({Counts})"),
    FormulaCell(0, 3, "TotalDf", "=Sum({Dfs})"),
    FormulaCell(0, 4, "", "=Sum({Variances})"),
    FormulaCell(0, 5, "TotalDevSq", "=Sum({DevSqs})"),
    FormulaCell(0, 7, "", "=Sum({TransSS})"),
};

// Placed at column `factors` by ObservationRows, so the same two heads follow two or three factor
// columns.
constexpr ReportCell kDataSheetHeads[] = {
    LabelCell(0, 0, {"试验数据", "Testing Data"}, kBold | kCentre),
    LabelCell(0, 1, {"Levene检验变换", "Levene Test Transform"}, kBold | kCentre),
};
constexpr ReportCell kLevelLabel[] = {FormulaCell(0, 0, "", "={~Desc}", kCentre)};
// The absolute deviation from the group's median: for a group 3, 5, 10 the median is 5 and the
// transforms are 2, 0, 5. A missing observation stays empty text; otherwise it would count as 0
// and add a false deviation of 5 to that group.
constexpr ReportCell kTransform[] = {FormulaCell(0, 0, "", R"(=If({~V}="","",Abs({~V}-Median({~G}))))")};

// Starts at column 1 because ComparisonHeadOf puts the factor's own head in column 0.
constexpr ReportCell kComparisonHead[] = {
    LabelCell(0, 1, "d", kBold | kCentre),
    LabelCell(0, 2, {"d临界值", "d Critical"}, kBold | kCentre),
    LabelCell(0, 3, {"结果", "Result"}, kBold | kCentre),
};
// One pair (i, j): d, Scheffé's critical difference with the pair's own counts, the mark; d
// from the level means, or from the level sums over their counts. A factor without an F (its
// error mean square within round-off of 0) has no critical difference and no mark either.
constexpr ReportCell kComparisonPair[] = {
    FormulaCell(0, 1, "D", "=Abs({Vi}-{Vj})"),
    FormulaCell(0, 2, "DCrit", R"(=If({FactorF}="","",({ErrorMs}*(1/{Ni}+1/{Nj})*{FactorDf}*{FactorFCrit})^0.5))"),
    FormulaCell(0, 3, "", R"(=If({DCrit}="","",If({D}>{DCrit},"*","-")))", kMark),
};
// The frame begins at row 2, one row above the first cell written here, so it also encloses a row
// that belongs to the table this one is laid over.
constexpr ReportCell kTwoFactorCounts[] = {
    LabelCell(3, 0, {"因素A水平数", "Levels of Factor A"}, kCentre),
    ValueCell(3, 1, "LevelsACell"),
    LabelCell(4, 0, {"因素B水平数", "Levels of Factor B"}, kCentre),
    ValueCell(4, 1, "LevelsBCell"),
    LabelCell(5, 0, {"重复次数", "Repeating Times"}, kCentre),
    ValueCell(5, 1, "ReplicatesCell"),
    GridFrame(2, 0, 4, 2),
};

// Callers take the first two or three entries, so the order A, B, C must hold.
constexpr ReportCell kFactorHeads[] = {
    LabelCell(0, 0, {"因素A", "Factor A"}, kBold | kCentre),
    LabelCell(0, 1, {"因素B", "Factor B"}, kBold | kCentre),
    LabelCell(0, 2, {"因素C", "Factor C"}, kBold | kCentre),
};
constexpr ReportCell kCrossedDataTitle[] = {LabelCell(0, 0, {"试验数据表", "ANAVA Data Sheet"}, kBold)};
constexpr ReportCell kNestedDataTitle[] = {LabelCell(0, 0, {"试验数据表", "Testing Data"}, kBold)};
// This array and the two after it are indexed by the same factor number, 0 for A to 2 for C, so
// their entries must keep the same order.
constexpr std::string_view kFactorColumns[] = {"FactorA", "FactorB", "FactorC"};
constexpr std::string_view kDescriptions[] = {"ADescriptions", "BDescriptions", "CDescriptions"};
// Each string serves twice: ObservationRows binds the factor's label column under it, and
// WriteTemplate registers the hook for that column under the same string.
constexpr const char* kLevelsOf[] = {"LevelsA", "LevelsB", "LevelsC"};

// The level table of a crossed design: its title and the head of its level numbers, the
// factors' heads beside it (kFactorHeads), the level numbers of the most levels of a factor
// ("m") and a cyan description a level under each factor's head.
constexpr ReportCell kCrossedLevelHead[] = {
    LabelCell(0, 0, {"水平描述", "Level Description"}, kBold),
    LabelCell(1, 0, {"水平", "Level"}, kBold | kCentre),
};
// The style area spans all factor columns on every level row, so a row is centred even where a
// factor has fewer levels and gets no description there.
constexpr std::array<ReportCell, 2> LevelNumberOf(std::int32_t factors) {
  return {LabelCell(0, 0, {"水平{i}", "Level {i}"}, kCentre), StyleArea(0, 1, 1, factors, kCentre)};
}
// Indexed by factors - 2, so only designs of two or three factors have an entry.
constexpr std::array<ReportCell, 2> kLevelNumbers[] = {LevelNumberOf(2), LevelNumberOf(3)};
// The label supplies the sample text and the input cell marks the same position as one the user
// fills in.
constexpr ReportCell kLevelDescription[] = {LabelCell(0, 0, {"描述{i}", "Desc. {i}"}, kCentre),
                                            InputCell(0, 0, "")};
// Names of counts made by DesignCounts; each factor's description column is as long as its own
// count, not as long as "m".
constexpr std::string_view kLevelCounts[] = {"a", "b", "c"};

// The comparisons' header rows, by factor; the pair labels.
constexpr std::array<ReportCell, 4> ComparisonHeadOf(Bilingual factor) {
  return {LabelCell(0, 0, factor, kBold | kCentre), kComparisonHead[0], kComparisonHead[1], kComparisonHead[2]};
}
// Index 0 is the head for a design with a single factor; 1 to 3 are factors A to C.
constexpr std::array<ReportCell, 4> kComparisonHeads[] = {
    ComparisonHeadOf({"水平", "Levels"}), ComparisonHeadOf({"因素A", "Factor A"}),
    ComparisonHeadOf({"因素B", "Factor B"}), ComparisonHeadOf({"因素C", "Factor C"})};
// The label is itself a formula joining the two description cells, so it follows later edits of
// those cells. It needs Di and Dj, which PairNames sets only when descriptions are given.
constexpr ReportCell kPairOfDescriptions[] = {LabelCell(0, 0, {R"(={Di}&"和"&{Dj})", R"(={Di}&" vs "&{Dj})"}, kCentre)};
constexpr ReportCell kPairOfLevels[] = {LabelCell(0, 0, {"{F}{I}-{F}{J}", "{F}{I} vs {F}{J}"}, kCentre)};

// Here Vi and Vj are sums, so each is divided by its count: sums 30 over 5 and 16 over 4 give d =
// |6 - 4| = 2. With an error mean square of 4, counts 5 and 4, 2 degrees of freedom and a critical
// F of 3.5, the critical difference is (4 * 0.45 * 2 * 3.5)^0.5, about 3.55, so the mark is "-".
constexpr ReportCell kComparisonPairOfSums[] = {
    FormulaCell(0, 1, "D", "=Abs({Vi}/{Ni}-{Vj}/{Nj})"),
    FormulaCell(0, 2, "DCrit", R"(=If({FactorF}="","",({ErrorMs}*(1/{Ni}+1/{Nj})*{FactorDf}*{FactorFCrit})^0.5))"),
    FormulaCell(0, 3, "", R"(=If({DCrit}="","",If({D}>{DCrit},"*","-")))", kMark),
};

}  // namespace anova_frame_cpp

// ---- The dialogs ----------------------------------------------------------------------

AnovaDialogForm::AnovaDialogForm(std::string name, const platform::forms::FormLayout* layout,
                                 const AnovaDialog& dialog)
    : RangeDialogForm(std::move(name), layout) {
  WireAnovaDialog(dialog);
}

// Copies the description into the form and attaches the handlers. What differs between the ANOVA
// dialogs (count boxes, defaults, the functions to run) comes from `dialog`, so one form class
// serves them.
void AnovaDialogForm::WireAnovaDialog(const AnovaDialog& dialog) {
  using namespace anova_frame_cpp;
  // Stored before any handler is attached, because the handlers run later and read dialog_, not
  // the parameter.
  dialog_ = dialog;
  onQueryUnload([](bool&, platform::forms::UnloadMode) { ClearCurrentForm(); });
  onActivate([this] {
    SetupDialog(*this);
    // Each default is set in a TryStep of its own, after SetupDialog and before the current
    // selection fills the range boxes.
    for (const DialogDefault& d : dialog_.defaults) TryStep([&] { SetControlValue(*this, d.control, d.value); });
    FillRangesFromSelection(*this);
  });
  for (std::string_view box : {"txtTargetRangeDesign", "txtDataRange", "txtTargetRange"})
    onValidate(std::string(box), RangeBoxCheck(*this, std::string(box)));
  // The handler captures its CountBox by value, so it carries its own bound, messages and reset
  // text and holds no reference into dialog_.counts.
  for (const CountBox& c : dialog_.counts)
    onValidate(std::string(c.box), [this, c](bool& cancel) {
      // Leaving the box repairs it at once: a value below the least is reported and replaced by
      // the reset text. ReadCounts tests again on a button click, but there it refuses without
      // changing the box.
      if (NumericReading(BoxText(c.box)) >= c.least) return;
      RefuseBox(*this, c.box, c.below.zh, c.below.en);
      SetBoxText(*this, c.box, c.reset);
      cancel = true;
    });
  onValidate("txtLevel", [this](bool& cancel) { ValidateLevel(*this, cancel); });
  onClick("cmdDesign", [this] { cmdDesign_Click(); });
  onClick("cmdOK", [this] { cmdOK_Click(); });
}

// The counts as whole numbers, each within its bounds; a refusal names its box.
bool AnovaDialogForm::ReadCounts(Counts& counts, bool design) {
  using namespace anova_frame_cpp;
  // On a refusal the vector keeps the counts read so far, so callers must use it only when the
  // result is true.
  counts.clear();
  for (const CountBox& c : dialog_.counts) {
    const std::optional<long long> v = WholeNumberReading(BoxText(c.box));
    if (!v) {
      RefuseBox(*this, c.box, "数值过大！", "The value is too large!");
      return false;
    }
    // Tested before the lower bound so that zero and negatives get their own message when
    // designing. With a least of 2, a 0 gives the zero message here but the "below" message on OK,
    // while a 1 gives the "below" message in both.
    if (design && *v <= 0) {
      RefuseBox(*this, c.box, c.zero.zh, c.zero.en);
      return false;
    }
    if (*v < c.least) {
      RefuseBox(*this, c.box, c.below.zh, c.below.en);
      return false;
    }
    counts.push_back(static_cast<std::int32_t>(*v));
  }
  return true;
}

namespace anova_frame_cpp {

// The count boxes give the levels of A, B and C in order, then the observations per cell.
AnovaDesign DesignOf(const Counts& counts) {
  // The last count is the replicates, whatever the number of boxes: {5, 6} gives LevelsA 5 and
  // Replicates 6, and {3, 4, 2} gives LevelsA 3, LevelsB 4 and Replicates 2. Levels without a box
  // keep the default of AnovaDesign.
  AnovaDesign d;
  std::int32_t* levels[] = {&d.LevelsA, &d.LevelsB, &d.LevelsC};
  // Written as k + 1 < size() because size() - 1 would wrap round to a huge number for an empty
  // list.
  for (std::size_t k = 0; k + 1 < counts.size() && k < 3; ++k) *levels[k] = counts[k];
  d.Replicates = counts.empty() ? 0 : counts.back();
  return d;
}

}  // namespace anova_frame_cpp

// Writes a template, then points the data box at it and the report's target beside it, so the
// dialog is ready for OK once the template is filled in.
void AnovaDialogForm::cmdDesign_Click() {
  using namespace anova_frame_cpp;
  if (!IsValidRange(app(), BoxText("txtTargetRangeDesign"))) {
    RefuseBox(*this, "txtTargetRangeDesign", "目标范围选择错误！", "Target range is error!");
    return;
  }
  Counts counts;
  if (!ReadCounts(counts, true)) return;
  const std::string address = dialog_.design(app()->range(BoxText("txtTargetRangeDesign")),
                                             {DesignOf(counts), language()});
  // The box is set before the test, so an empty address clears any earlier data range; the dialog
  // then stays open.
  SetBoxText(*this, "txtDataRange", address);
  if (address.empty()) return;
  SetBoxText(*this, "txtTargetRange", CellBeside(app()->range(address)));
  CloseAfterRun(*this);
}

// Checks run from the boxes to the sheet: range boxes, counts, then the shape of the data. The
// first failure ends the click with the dialog still open.
void AnovaDialogForm::cmdOK_Click() {
  using namespace anova_frame_cpp;
  if (!RangeBoxesValid(*this)) return;
  Counts counts;
  if (!ReadCounts(counts, false)) return;
  const Range data = app()->range(BoxText("txtDataRange"));
  const std::int64_t rows = dialog_.rows(counts), columns = dialog_.columns(counts);
  // The match must be exact, headings included, because TemplateUsable finds observations and
  // descriptions by position from the counts alone; a range one row off would read the wrong
  // cells.
  if (data.rows().count() != rows || data.columns().count() != columns) {
    const auto [zh, en] = DataShapeMessage(rows, columns, {{data.rows().count(), data.columns().count()}});
    RefuseBox(*this, "txtDataRange", zh, en);
    return;
  }
  AnovaOptions options;
  options.output = ReadOutputOptions(*this);
  options.design = DesignOf(counts);
  options.Alpha = Dorn_Func::Significance{NumericReading(BoxText("txtLevel"))};
  // Not every dialog need have this check box. The lookup comes first and short-circuits, so
  // Ticked is not called for a missing control and the factor counts as fixed.
  options.factorBStochastic = findControl("chkFactorB") && Ticked("chkFactorB");
  // Closing depends on the run's success; after a refusal the user keeps the entries for another
  // attempt.
  if (dialog_.run(data, options)) CloseAfterRun(*this);
}

// ---- Templates and reports ------------------------------------------------------------

bool ObservationsUsable(Report& r, const Range& observations, std::span<const Range> groups, std::int64_t least) {
  using namespace anova_frame_cpp;
  // The observations are measurements: a text among them is refused by the data rule's own
  // words, an empty cell is a missing observation, and the groups' counts follow.
  constexpr DataRule kObservations{Holds::OnlyNumbers, Blanks::Missing, 0};
  // The whole block is checked for text first, so the counts below can differ from the group size
  // only through empty cells.
  if (const std::optional<DataRefusal> breach = BreachOf(kObservations, observations))
    return r.Refuse({breach->zh, breach->en});
  for (const Range& g : groups) {
    const std::int64_t n = WorksheetCount(g);
    // At least one number is demanded even when `least` is 0, since a group without numbers has
    // neither a mean nor a median.
    if (n >= std::max<std::int64_t>(least, 1)) continue;
    const std::string cells = g.address();
    if (n == 0) {
      const std::string zh = "单元格" + cells + "中没有数值！", en = "The cells " + cells + " hold no number!";
      return r.Refuse({zh, en});
    }
    const std::string k = std::to_string(least);
    const std::string zh = "单元格" + cells + "中的试验数据少于" + k + "个！";
    const std::string en = "The cells " + cells + " hold fewer than " + k + " observations!";
    return r.Refuse({zh, en});
  }
  return true;
}

// Compares the descriptions within one factor, ignoring the case of letters: "Low" and "low" count
// as the same level and the second is refused.
bool DescriptionsDistinct(Report& r, std::span<const Range> descriptions) {
  using namespace anova_frame_cpp;
  std::set<std::string> seen;
  for (const Range& cell : descriptions) {
    std::string text = cell.text();
    // The lambda takes unsigned char because tolower is undefined for negative values, which the
    // bytes of non-ASCII text become where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    // insert reports false for a text already seen, so this one test lets through just the texts
    // that are both non-empty and new.
    if (!text.empty() && seen.insert(text).second) continue;
    const std::string address = cell.address();
    const std::string zh = "单元格" + address + "中的水平描述为空或与其它水平相同！";
    const std::string en = "The level description in cell " + address + " is empty or the same as another!";
    return r.Refuse({zh, en});
  }
  return true;
}

// A language code other than kLangChinese gets the English text.
void PutText(const Range& cell, const std::string& zh, const std::string& en, std::int32_t lang) {
  using namespace anova_frame_cpp;
  Range(cell).setValue(Value(lang == kLangChinese ? zh : en));
}

// Takes a zero-based k and works for a line in either direction: with k = 2, a single row gives
// its third column and a column its third row. A range of several rows and columns is read down
// its first column.
Range Nth(const Range& line, std::int64_t k) {
  const auto n = static_cast<std::int32_t>(k) + 1;
  return line.rows().count() == 1 ? line.cells(1, n) : line.cells(n, 1);
}

void CopyTemplate(const Range& data, const Range& at) {
  data.copy(at);
  Dorn_Func::DrawOutline(at);
}

// One list serves all designs: LevelsA goes to "LevelsCell" or "LevelsACell", and the replicates
// to "TrialsCell" or "ReplicatesCell", whichever the report's layout has named.
void FillParameters(Report& r, Dorn_Func::Significance alpha, const AnovaDesign& design) {
  using namespace anova_frame_cpp;
  static constexpr std::pair<std::string_view, std::int32_t AnovaDesign::*> kCounts[] = {
      {"LevelsCell", &AnovaDesign::LevelsA},  {"TrialsCell", &AnovaDesign::Replicates},
      {"LevelsACell", &AnovaDesign::LevelsA}, {"LevelsBCell", &AnovaDesign::LevelsB},
      {"LevelsCCell", &AnovaDesign::LevelsC}, {"ReplicatesCell", &AnovaDesign::Replicates}};
  r.Fill("Alpha", alpha.value);
  for (const auto& [cell, count] : kCounts)
    if (r.Names().Has(cell)) r.Fill(cell, double(design.*count));
}

// Gives the same correction as the df form when the dfs are the counts less 1: three groups of 5
// give 1 + (3/4 - 1/12) / 6, about 1.111, in both.
std::span<const ReportCell> BartlettOfCounts() { return anova_frame_cpp::kBartlettOne; }
std::span<const ReportCell> BartlettOfDfs() { return anova_frame_cpp::kBartlettTwo; }
// Reads ChiSquare, so it has to be laid out with one of the two Bartlett tables. The verdict is
// "Equal" only for p above Alpha; a p equal to Alpha counts as unequal.
std::span<const ReportCell> VarianceTests() { return anova_frame_cpp::kVarianceTests; }
// Accepts 0 to 3 with no range check: 0 for the single factor's head, 1 to 3 for A to C.
std::span<const ReportCell> ComparisonHead(std::int32_t factor) { return anova_frame_cpp::kComparisonHeads[factor]; }
std::span<const ReportCell> PairOfMeans() { return anova_frame_cpp::kComparisonPair; }
std::span<const ReportCell> PairOfSums() { return anova_frame_cpp::kComparisonPairOfSums; }
std::span<const ReportCell> PairOfDescriptions() { return anova_frame_cpp::kPairOfDescriptions; }
std::span<const ReportCell> PairOfLevels() { return anova_frame_cpp::kPairOfLevels; }

// Joins the lists in the order given, and that order matters because entries such as Below are
// placed relative to what precedes them.
std::vector<PlanEntry> Blocks(std::initializer_list<std::span<const PlanEntry>> blocks) {
  std::vector<PlanEntry> all;
  for (std::span<const PlanEntry> b : blocks) all.insert(all.end(), b.begin(), b.end());
  return all;
}

std::array<PlanEntry, 3> VarianceTestsOfSummary(std::span<const ReportCell> next) {
  using namespace anova_frame_cpp;
  // The Bartlett values and the labels share one block: the first table fills column 1 of rows 1
  // to 3, and the second adds column 0 and the later rows, so neither overwrites the other.
  return {Below(BandTable(kBand, BartlettOfDfs())), Within(BandTable(kBand, VarianceTests())),
          Below(BandTable(kBand, next))};
}

std::array<PlanEntry, 2> AnovaTableEntries(const Dorn_Func::AnovaRows& anova, std::span<const ReportCell> table) {
  using namespace anova_frame_cpp;
  // The rows of the ANOVA table are not placed by a fixed offset but at the row of the name
  // "AnovaSources", which the layout must therefore define.
  return {Below(BandTable(kBand, table)), AtRowOf(BandTable(kBand, anova.Cells()), "AnovaSources")};
}

std::array<PlanEntry, 4> Comparison(std::int32_t factor, const char* pairs, std::int32_t gap,
                                    std::span<const ReportCell> pair, std::span<const ReportCell> label) {
  using namespace anova_frame_cpp;
  // Row 0 is the head and the pairs follow from row 1, so the frame is one row longer than the
  // pair count. Values (columns 1 to 3) and labels (column 0) are separate copies bound under the
  // same name, which lets one PairNames hook supply both.
  return {Below(BandTable(kBand, ComparisonHead(factor)), gap),
          Within(BandCopies(kBand, pair, {.count = pairs, .bind = pairs}, 1)),
          Within(BandCopies(kBand, label, {.count = pairs, .bind = pairs}, 1)),
          Within(BandFrame(kBand, 0, 0, {pairs, 1}, 4))};
}

Range RowsOf(const Range& range, std::int64_t first, std::int64_t count) {
  // `first` counts from 0 while cells() counts from 1: first 6 and count 3 give the seventh to
  // ninth rows, at the full width of the range.
  return range.cells(static_cast<std::int32_t>(first) + 1, 1)
      .resize(static_cast<std::int32_t>(count), range.columns().count());
}

std::vector<Range> CellsOf(const Range& line) {
  std::vector<Range> cells;
  for (std::int64_t k = 0; k < line.count(); ++k) cells.push_back(Nth(line, k));
  return cells;
}

std::vector<Range> RunsOf(const Range& column, std::int64_t size) {
  std::vector<Range> runs;
  // `size` must be above 0, as the loop advances by it. Each run has the full size, so the
  // column's length has to be a multiple of it; N = cells * Replicates ensures that for the
  // observations.
  for (std::int64_t first = 0; first < column.rows().count(); first += size) runs.push_back(RowsOf(column, first, size));
  return runs;
}

// Lays out the data table: title in row 0, heads in row 1, one observation a row from row 2. With
// two factors, columns 0 and 1 are the factor labels, 2 the observations and 3 the transforms,
// hence the frame's width of factors + 2.
std::vector<PlanEntry> ObservationRows(std::span<const ReportCell> title, std::int32_t factors) {
  using namespace anova_frame_cpp;
  std::vector<PlanEntry> rows = {
      Below(BandTable(kBand, title)),
      Within(BandTable(kBand, std::span(kFactorHeads).first(static_cast<std::size_t>(factors)), 1)),
      Within(BandTable(kBand, kDataSheetHeads, 1, factors)),
  };
  for (std::int32_t f = 0; f < factors; ++f) {
    // The copies write a label formula into every row, while the area on the next line only names
    // the same column so that NameCopy can find it again in the report.
    rows.push_back(Within(BandCopies(kBand, kLevelLabel, {.count = "N", .bind = kLevelsOf[f]}, 2, f)));
    rows.push_back(Within(BandArea(kBand, kFactorColumns[f], 2, f, "N", 1)));
  }
  for (const PlanEntry& e : {Within(BandArea(kBand, "Observations", 2, factors, "N", 1)),
                             Within(BandCopies(kBand, kTransform, {.count = "N", .bind = "Transform"}, 2, factors + 1)),
                             Within(BandArea(kBand, "Transforms", 2, factors + 1, "N", 1)),
                             Within(BandFrame(kBand, 1, 0, {"N", 1}, factors + 2))})
    rows.push_back(e);
  return rows;
}

// Builds the level table with one row for each level of the largest factor. With 3 levels of A and
// 5 of B, "m" is 5: five level numbers, five descriptions under B and three under A.
std::vector<PlanEntry> CrossedLevels(std::int32_t factors) {
  using namespace anova_frame_cpp;
  std::vector<PlanEntry> entries{
      BandTable(kBand, kCrossedLevelHead),
      BandTable(kBand, std::span(kFactorHeads).first(static_cast<std::size_t>(factors)), 1, 1),
      BandCopies(kBand, kLevelNumbers[factors - 2], {.count = "m"}, 2),
  };
  for (std::int32_t f = 0; f < factors; ++f)
    entries.push_back(BandCopies(kBand, kLevelDescription, {.count = kLevelCounts[f]}, 2, f + 1));
  // Names exactly the cells that hold descriptions, not the blank ones beneath a shorter column,
  // so DescriptionsDistinct does not meet empty cells that belong to no level.
  for (std::int32_t f = 0; f < factors; ++f)
    entries.push_back(BandArea(kBand, kDescriptions[f], 2, f + 1, kLevelCounts[f], 1));
  entries.push_back(BandFrame(kBand, 1, 0, {"m", 1}, factors + 1));
  return entries;
}

// plan_ is built from entries_, and members are initialised in the order the class declares them,
// so entries_ has to be declared before plan_.
DesignTemplate::DesignTemplate(std::span<const PlanEntry> levels, std::span<const ReportCell> title, std::int32_t factors)
    : entries_(Blocks({levels, ObservationRows(title, factors)})), plan_{kBands, entries_} {}

std::vector<PlanCount> DesignCounts(const AnovaDesign& design) {
  const std::int64_t a = design.LevelsA, b = design.LevelsB, c = design.LevelsC;
  // Without a third factor LevelsC is 0, and using it as it stands would make the product 0.
  // Levels 3, 4, 0 with 2 replicates give 12 cells, N = 24 and m = 4.
  const std::int64_t cells = CountTimes(CountTimes(a, b), c > 0 ? c : 1);
  return {{"a", a}, {"b", b}, {"c", c}, {"m", std::max({a, b, c})}, {"cells", cells}, {"N", CountTimes(cells, design.Replicates)}};
}

// Adds what only a report needs: the size of the copied data range and the number of level pairs
// of each factor, which sizes the comparison tables.
std::vector<PlanCount> ReportCounts(const AnovaDesign& design, const Range& data) {
  std::vector<PlanCount> counts = DesignCounts(design);
  counts.insert(counts.end(), {{"rows", data.rows().count()},
                               {"cols", data.columns().count()},
                               {"pairsA", Pairs(design.LevelsA)},
                               {"pairsB", Pairs(design.LevelsB)},
                               {"pairsC", Pairs(design.LevelsC)}});
  return counts;
}

std::span<const ReportCell> CrossedDataTitle() { return anova_frame_cpp::kCrossedDataTitle; }
std::span<const ReportCell> NestedDataTitle() { return anova_frame_cpp::kNestedDataTitle; }

Range Description(const ReportNames& names, const LevelRow& level, std::int32_t f, std::int64_t g) {
  // `level` translates a cell number g into the factor's position in its description list, so
  // crossed and nested designs differ in that function alone.
  return Nth(names.Cells(anova_frame_cpp::kDescriptions[f]), level(f, g));
}

void WriteTemplate(ReportLayout& lay, std::int32_t factors, std::int32_t rep, const LevelRow& level,
                   std::initializer_list<PlanHook> more) {
  using namespace anova_frame_cpp;
  // These hooks colour the input cells and tell each copied row which cells its formula reads.
  std::vector<PlanHook> hooks = {
      {"Observations", [](const Range& at) { at.interior().setColorIndex(InputCellColorIndex); }},
      {.name = "Transform",
       .bind = [rep](std::int32_t n, ReportNames& row) {
         const Range observations = row.Cells("Observations");
         row.Cell("V", Nth(observations, n));
         // Integer division finds the start of the row's group: with rep 3, row 7 gives 7 / 3 * 3
         // = 6, so the median is taken over rows 6 to 8.
         row.Cell("G", RowsOf(observations, n / rep * rep, rep));
       }},
  };
  for (std::int32_t f = 0; f < factors; ++f)
    hooks.push_back({.name = kLevelsOf[f], .bind = [&level, rep, f](std::int32_t n, ReportNames& row) {
                         row.Cell("Desc", Description(row, level, f, n / rep));
                       }});
  // The design's own hooks come after the common ones.
  hooks.insert(hooks.end(), more.begin(), more.end());
  lay.Write(hooks);
}

std::array<PlanEntry, 4> TwoFactorStart(std::span<const ReportCell> title) {
  using namespace anova_frame_cpp;
  return {BandTable(kBand, title), Over(BandTable(kBand, kSignificance)), Over(BandTable(kBand, TwoFactorCounts())),
          Below(BandArea(kBand, "Copy", 0, 0, "rows", "cols"))};
}

std::span<const ReportCell> TwoFactorCounts() { return anova_frame_cpp::kTwoFactorCounts; }

std::vector<PlanEntry> TwoFactorSummary(bool relative) {
  using namespace anova_frame_cpp;
  // With 12 cells the cell rows are 2 to 13 and the total is row 14. The named areas stop at row
  // 13, so the sums do not include the total itself; the frame starts at the heads in row 1 and is
  // cells + 2 = 14 rows long.
  return {
      Below(BandTable(kBand, kSummary1Head)),
      Within(BandCopies(kBand, relative ? std::span<const ReportCell>(kCellRowRelative) : kCellRowAbsolute,
                        {.count = "cells", .bind = "Cell"}, 2)),
      Within(BandArea(kBand, "Counts", 2, 2, "cells", 1)),
      Within(BandArea(kBand, "Dfs", 2, 3, "cells", 1)),
      Within(BandArea(kBand, "Variances", 2, 4, "cells", 1)),
      Within(BandArea(kBand, "DevSqs", 2, 5, "cells", 1)),
      Within(BandArea(kBand, "TransMeans", 2, 6, "cells", 1)),
      Within(BandArea(kBand, "TransSS", 2, 7, "cells", 1)),
      Within(BandTable(kBand, relative ? std::span<const ReportCell>(kSummary1TotalRelative) : kSummary1TotalAbsolute,
                       {"cells", 2})),
      Within(BandFrame(kBand, 1, 0, {"cells", 2}, 8)),
  };
}

std::function<void(std::int32_t, ReportNames&)> CellNames(const ReportNames& names, std::int32_t rep,
                                                          const LevelRow& level) {
  // Looked up at once, so NameCopy must already have named both columns. The returned function
  // also keeps a reference to `names`, which must outlive it.
  const Range values = names.Cells("ValueColumn"), transforms = names.Cells("TransformColumn");
  return [&names, rep, level, values, transforms](std::int32_t g, ReportNames& row) {
    static constexpr const char* kDescs[] = {"ADesc", "BDesc", "CDesc"};
    // A two-factor report has no "CDescriptions", so its CDesc is left unset instead of looking up
    // a missing name.
    for (std::int32_t f = 0; f < 3; ++f)
      if (names.Has(anova_frame_cpp::kDescriptions[f])) row.Cell(kDescs[f], Description(names, level, f, g));
    // Cell g owns rep consecutive rows: g = 2 with rep 4 takes rows 8 to 11. g is widened to 64
    // bits before the multiplication so the product cannot overflow 32 bits.
    row.Cell("Values", RowsOf(values, std::int64_t{g} * rep, rep));
    row.Cell("Transforms", RowsOf(transforms, std::int64_t{g} * rep, rep));
  };
}

bool TemplateUsable(Report& r, const Range& data, const ReportPlan& input, const AnovaDesign& design, std::int64_t least,
                    std::int32_t distinct) {
  using namespace anova_frame_cpp;
  // Accepts any content at this stage because the range mixes headings, labels and numbers; the
  // stricter rule applies below to the observations only.
  if (!r.Data(data, Holds::Anything)) return false;
  const std::vector<PlanCount> counts = DesignCounts(design);
  const Range observations = PlanArea(input, counts, data, "Observations");
  if (!ObservationsUsable(r, observations, RunsOf(observations, design.Replicates), least)) return false;
  // `distinct` is the number of leading factors whose descriptions must differ, so a design may
  // leave its later factors unchecked.
  for (std::int32_t f = 0; f < distinct; ++f)
    if (!DescriptionsDistinct(r, CellsOf(PlanArea(input, counts, data, kDescriptions[f])))) return false;
  return true;
}

// Opens a report in a fixed order: counts, the check that it fits, the layout, the names, then
// Begin. An empty result means that the report was refused or could not begin, and the caller must
// stop.
std::optional<ReportLayout> BeginDesignReport(Report& r, const Range& data, const AnovaOptions& o, const ReportPlan& plan,
                                              const ReportPlan& input, std::int32_t factors,
                                              std::initializer_list<PlanCount> more) {
  std::vector<PlanCount> counts = ReportCounts(o.design, data);
  counts.insert(counts.end(), more);
  if (!ReportFits(r, o.output, plan, counts)) return std::nullopt;
  std::optional<ReportLayout> lay(std::in_place, r, plan, std::span<const PlanCount>(counts));
  ReportNames& names = r.Names();
  // Needs the name "Copy", so it runs once the layout exists, and before Begin.
  NameCopy(names, input, DesignCounts(o.design), factors);
  // The text is a bare product without brackets. It is right in forms such as
  // {TotalCount}-{Groups} or 3*{Groups}-3, but a formula that divides by {Groups} would divide by
  // the first factor and multiply by the rest, so it would need its own brackets.
  names.Text("Groups", names.Fill(factors == 2 ? "{LevelsACell}*{LevelsBCell}" : "{LevelsACell}*{LevelsBCell}*{LevelsCCell}"));
  if (!lay->Begin()) return std::nullopt;
  r.Block().unMerge();
  return lay;
}

void NameEffectChoices(ReportNames& names, std::int32_t lang) {
  // One comma-separated list, so no choice may contain a comma itself. The wording must match what
  // FillEffect writes, or the cell would hold a value outside its own list.
  names.Text("Choices", Dorn_Func::ByLang<std::string>(lang, "1、固定的,2、随机的", "1. Fixed,2. Stochastic"));
}

void FillEffect(Report& r, bool stochastic) {
  const std::int32_t lang = r.Language();
  r.Fill("EffectCell", stochastic ? Dorn_Func::ByLang<std::string>(lang, "2、随机的", "2. Stochastic")
                                  : Dorn_Func::ByLang<std::string>(lang, "1、固定的", "1. Fixed"));
}

void FinishNested(Report& r, const AnovaOptions& o) {
  // The parameter and effect cells are filled before Finish, and the width of the anchor's column
  // is set last.
  FillParameters(r, o.Alpha, o.design);
  FillEffect(r, o.factorBStochastic);
  r.Finish();
  r.Anchor().setColumnWidth(20);
}

void NameCopy(ReportNames& names, const ReportPlan& templatePlan, std::span<const PlanCount> design,
              std::int32_t factors) {
  using namespace anova_frame_cpp;
  // Applies the template's plan to the report's copy of the data, so the report's formulas refer
  // to that copy and not to the range the user selected.
  const Range copy = names.Cells("Copy");
  for (std::int32_t f = 0; f < factors; ++f) {
    names.Cell(kDescriptions[f], PlanArea(templatePlan, design, copy, kDescriptions[f]));
    names.Cell(kFactorColumns[f], PlanArea(templatePlan, design, copy, kFactorColumns[f]));
  }
  // In the report the areas get new names: "Observations" becomes "ValueColumn" and "Transforms"
  // becomes "TransformColumn", the names CellNames looks up.
  names.Cell("ValueColumn", PlanArea(templatePlan, design, copy, "Observations"));
  names.Cell("TransformColumn", PlanArea(templatePlan, design, copy, "Transforms"));
}

// Returns the hook for the comparison rows. All ranges are looked up here and copied into the
// function, so it depends on neither `names` nor `n` afterwards, but the names must exist when
// this is called.
std::function<void(std::int32_t, ReportNames&)> PairNames(const ReportNames& names, const PairNaming& n) {
  // Lists the pairs row by row with i < j; 4 levels give (1,2), (1,3), (1,4), (2,3), (2,4), (3,4).
  // Copy p takes entry p, so the plan's pair count must not exceed s(s-1)/2.
  std::vector<std::pair<std::int64_t, std::int64_t>> pairs;
  for (std::int64_t i = 1; i < n.s; ++i)
    for (std::int64_t j = i + 1; j <= n.s; ++j) pairs.emplace_back(i, j);
  const std::string key(n.key);
  const Range values = names.Cells(n.values), counts = names.Cells(n.counts), error = names.Cells(n.errorMs);
  // The key selects the factor's results: "A" reads DFA, FCritA and FA.
  const Range df = names.Cells("DF" + key), fcrit = names.Cells("FCrit" + key), f = names.Cells("F" + key);
  std::optional<Range> descriptions;
  if (!n.descriptions.empty()) descriptions = names.Cells(n.descriptions);
  return [=](std::int32_t p, ReportNames& pair) {
    const auto [i, j] = pairs[static_cast<std::size_t>(p)];
    // Levels in a pair count from 1 and Nth from 0, hence the - 1.
    pair.Cell("Vi", Nth(values, i - 1));
    pair.Cell("Vj", Nth(values, j - 1));
    pair.Cell("Ni", Nth(counts, i - 1));
    pair.Cell("Nj", Nth(counts, j - 1));
    pair.Cell("ErrorMs", error);
    pair.Cell("FactorDf", df);
    pair.Cell("FactorFCrit", fcrit);
    pair.Cell("FactorF", f);
    if (descriptions) {
      pair.Cell("Di", Nth(*descriptions, i - 1));
      pair.Cell("Dj", Nth(*descriptions, j - 1));
    } else {
      pair.Text("F", key);
      pair.Text("I", std::to_string(i));
      pair.Text("J", std::to_string(j));
    }
  };
}

}  // namespace Dorn_ANOVA
