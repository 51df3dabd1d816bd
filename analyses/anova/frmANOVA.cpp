// The analysis-of-variance dialogs, each with two passes: Design lays out the input template
// at its target cell, OK checks the filled template's shape and runs the report on it. Each
// dialog is the family's one design (anova_layout.h) over its count rows, its defaults and its
// count boxes; the wiring is AnovaDialogForm's.

#include "analyses/anova/frmANOVA.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "analyses/anova/Dorn_ANOVA.h"
#include "analyses/anova/anova_frame.h"
#include "analyses/anova/anova_layout.h"
#include "analyses/anova/anova_three.h"
#include "core/dialog_registration.h"

namespace Dorn_ANOVA {

namespace frmANOVA_cpp {

using Dorn_Func::DialogDefault;
using layout::CountRow;
using layout::Design;
using layout::DesignControls;
using layout::DesignLayout;

// The count rows of the factors and of the observations per cell.
constexpr CountRow kLevelsA{"Label101", "Levels of Factor A", "因素A水平数", "txtA"};
constexpr CountRow kLevelsB{"Label102", "Levels of Factor B", "因素B水平数", "txtB"};
// Takes the same label and box names as kLevelsB and differs only in caption, so a dialog uses one
// or the other, not both. The count is per level of A: 3 levels of A with 3 of B each make 9
// described levels.
constexpr CountRow kLevelsBInA{"Label102", "Levels of Factor B for Factor A", "因素A下因素B水平数", "txtB"};
constexpr CountRow kLevelsC{"Label103", "Levels of Factor C", "因素C水平数", "txtC"};
// The label differs from the one in kLevelsC but the box is txtC in both, so defaults and count
// boxes name C the same way in the crossed and the nested dialog.
constexpr CountRow kLevelsCInB{"Label106", "Levels of Factor C for Factor B", "因素B下因素C水平数", "txtC"};
constexpr CountRow kRepeats{"Label104", "Repeating Times", "重复试验次数", "txtR"};

// A count box of at least `least` (1 or 2), set back to `reset` below it; `zero` is Design's
// message for 0 or less.
constexpr CountBox Count(std::string_view box, std::int32_t least, std::string_view reset, Bilingual zero) {
  // The text hangs on least == 1 alone: a least of 3 would still be answered with the text for 2,
  // so another minimum needs its own text here.
  return {box, least, reset,
          least == 1 ? Bilingual{"数值必须大于或等于1！", "The value must bigger or equal to 1!"}
                     : Bilingual{"数值必须大于或等于2！", "The value must bigger or equal to 2!"},
          zero};
}
// These name the factor at fault, while the texts chosen in Count speak only of a value; the two-
// and three-factor dialogs share them.
constexpr Bilingual kNoLevelsA{"因素A水平数不能为0或空！", "Levels of factor A can't less than 1!"};
constexpr Bilingual kNoLevelsB{"因素B水平数不能为0或空！", "Levels of factor B can't less than 1!"};
constexpr Bilingual kNoLevelsC{"因素C水平数不能为0或空！", "Levels of factor C can't less than 1!"};
constexpr Bilingual kNoTrials{"试验次数不能为0或空！", "Trials can't less than 1!"};

// ---- One factor ----------------------------------------------------------------------------

namespace factor_one {

constexpr CountRow kRows[] = {{"Label101", "Levels of Factor", "因素水平数", "txtA"},
                              {"Label102", "Trials", "试验次数", "txtR"}};
// With two count rows the target box stands at 420 + 2 · 360 = 1140 twips, the Design button at
// 1500, the Option group at 1980, the output group at 3060 and the buttons at 4620. Label103 is
// the Option heading here, so kLevelsC, which uses that name for its own label, cannot simply be
// added to kRows.
constexpr layout::Controls kControls = DesignControls(
    {.designLabel = "Label86", .optionLabel = "Label103", .rows = kRows, .factorB = false, .buttonsBetween = true});
// The height follows from the button row that DesignControls works out, so a row added to kRows
// needs no new number here.
constexpr platform::forms::FormLayout kLayout = DesignLayout("ANOVA: Single Factor", "单因素方差分析", 7001, kControls);

// The 5 and the 4 recur in kCounts as the values a refused box goes back to; change them together.
constexpr DialogDefault kDefaults[] = {
    {"txtLevel", "0.05"}, {"txtA", "5"}, {"txtR", "4"}, {"txtTargetRangeDesign", "$A$1"}};
// TemplateRows reads the counts by position, levels then trials, in the order of these boxes. At
// least two trials are asked because the error has a(r - 1) degrees of freedom: 5 · 3 = 15 with
// the defaults, but 0 with a single trial.
constexpr CountBox kCounts[] = {
    Count("txtA", 2, "5", {"因素水平数不能为0或空！", "Levels of factor can't less than 1!"}),
    Count("txtR", 2, "4", kNoTrials),
};

// The template's rows: its title, the level table's heading and levels, a gap, the data's
// title and heading, the trials.
std::int64_t TemplateRows(const Counts& c) { return std::int64_t{c[0]} + c[1] + 5; }

// AnovaDialog keeps spans of kDefaults and kCounts, not copies, so both arrays must outlive the
// form, as namespace constants do. The lambda captures nothing, which lets it convert to the plain
// function pointer in the struct.
constexpr AnovaDialog kDialog{.defaults = kDefaults,
                              .counts = kCounts,
                              .design = AnovaOneTemplate,
                              .rows = TemplateRows,
                              .columns = [](const Counts& c) { return std::int64_t{c[0]}; },
                              .run = AnovaOneFactor};

// Nothing reads this object; it is there for what its constructor does during static
// initialization. Its string is the same name the form's constructor hands to AnovaDialogForm.
const TavoxStat::DialogRegistration<frmANOVAFactorOne> registerFrm("frmANOVAFactorOne");

}  // namespace factor_one

// ---- Two crossed factors -------------------------------------------------------------------

namespace two_crossed {

constexpr CountRow kRows[] = {kLevelsA, kLevelsB, kRepeats};
constexpr layout::Controls kControls = DesignControls(
    {.designLabel = "Label99", .optionLabel = "Label86", .rows = kRows, .factorB = false, .buttonsBetween = false});
constexpr platform::forms::FormLayout kLayout =
    DesignLayout("ANOVA: Two-Factors and Crossed", "双因素方差分析（交叉的）", 7002, kControls);

constexpr DialogDefault kDefaults[] = {
    {"txtLevel", "0.05"}, {"txtA", "3"}, {"txtB", "2"}, {"txtR", "3"}, {"txtTargetRangeDesign", "$A$1"}};
// One replicate per cell is a design of its own (the interaction is the error), so r may be 1.
constexpr CountBox kCounts[] = {Count("txtA", 2, "3", kNoLevelsA), Count("txtB", 2, "2", kNoLevelsB),
                                Count("txtR", 1, "3", kNoTrials)};

// The level table is as deep as the factor with more levels, since A and B are listed side by
// side. The defaults 3, 2 and 3 give 18 observations + 3 + 5 = 26 rows.
std::int64_t TemplateRows(const Counts& c) {
  const TwoFactors d{c[0], c[1], c[2]};
  // The counts are widened to 64 bits and N() stops at 2^40, so 100000 · 100000 · 1000 yields a
  // row number far past any sheet instead of an overflowed one that might pass for a small design.
  return d.N() + d.m() + 5;
}

constexpr AnovaDialog kDialog{.defaults = kDefaults,
                              .counts = kCounts,
                              .design = AnovaTwoCrossedTemplate,
                              .rows = TemplateRows,
                              .columns = [](const Counts&) { return std::int64_t{4}; },
                              .run = AnovaTwoCrossed};

const TavoxStat::DialogRegistration<frmANOVAFactorTwoCrossed> registerFrm("frmANOVAFactorTwoCrossed");

}  // namespace two_crossed

// ---- Two nested factors --------------------------------------------------------------------

namespace two_nested {

constexpr CountRow kRows[] = {kLevelsA, kLevelsBInA, kRepeats};
// factorB adds the check box 360 twips below the level box and moves the output group and buttons
// down by as much.
constexpr layout::Controls kControls = DesignControls(
    {.designLabel = "Label99", .optionLabel = "Label86", .rows = kRows, .factorB = true, .buttonsBetween = false});
constexpr platform::forms::FormLayout kLayout =
    DesignLayout("ANOVA: Two-Factors and Nested", "双因素方差分析（嵌套的）", 7003, kControls);

// chkFactorB has a control to fill only because kControls sets factorB; the crossed dialogs have
// neither.
constexpr DialogDefault kDefaults[] = {{"txtLevel", "0.05"}, {"txtA", "3"}, {"txtB", "3"}, {"txtR", "3"},
                                       {"chkFactorB", "1"},  {"txtTargetRangeDesign", "$A$1"}};
// Unlike the crossed design, r starts at 2: the within row has ab(r - 1) degrees of freedom, 9 · 2
// = 18 by default and 0 for r = 1.
constexpr CountBox kCounts[] = {Count("txtA", 2, "3", kNoLevelsA), Count("txtB", 2, "3", kNoLevelsB),
                                Count("txtR", 2, "3", kNoTrials)};

// Each level of A has its own levels of B, so the level table takes ab rows rather than the larger
// of a and b: 27 + 9 + 5 = 41 with the defaults.
std::int64_t TemplateRows(const Counts& c) {
  const TwoFactors d{c[0], c[1], c[2]};
  return d.N() + d.ab() + 5;
}

constexpr AnovaDialog kDialog{.defaults = kDefaults,
                              .counts = kCounts,
                              .design = AnovaTwoNestedTemplate,
                              .rows = TemplateRows,
                              .columns = [](const Counts&) { return std::int64_t{4}; },
                              .run = AnovaTwoNested};

const TavoxStat::DialogRegistration<frmANOVAFactorTwoNested> registerFrm("frmANOVAFactorTwoNested");

}  // namespace two_nested

// ---- Three crossed factors -----------------------------------------------------------------

namespace three_crossed {

constexpr CountRow kRows[] = {kLevelsA, kLevelsB, kLevelsC, kRepeats};
// The fourth count row moves everything below it down 360 twips compared with the two-factor
// dialogs.
constexpr layout::Controls kControls = DesignControls(
    {.designLabel = "Label99", .optionLabel = "Label86", .rows = kRows, .factorB = false, .buttonsBetween = true});
constexpr platform::forms::FormLayout kLayout =
    DesignLayout("ANOVA: Three-Factors and Crossed", "三因素方差分析（交叉的）", 7004, kControls);

constexpr DialogDefault kDefaults[] = {{"txtLevel", "0.05"}, {"txtA", "3"}, {"txtB", "3"},
                                       {"txtC", "2"},        {"txtR", "3"}, {"txtTargetRangeDesign", "$A$1"}};
// One replicate per cell is a design of its own (the three-way interaction is the error), so
// r may be 1.
constexpr CountBox kCounts[] = {Count("txtA", 2, "3", kNoLevelsA), Count("txtB", 2, "3", kNoLevelsB),
                                Count("txtC", 2, "2", kNoLevelsC), Count("txtR", 1, "3", kNoTrials)};

// Three level lists side by side need only the longest one's rows: 54 + 3 + 5 = 62 with the
// defaults.
std::int64_t TemplateRows(const Counts& c) {
  return ThreeFactors{c[0], c[1], c[2], c[3]}.N() + std::max({c[0], c[1], c[2]}) + 5;
}

constexpr AnovaDialog kDialog{.defaults = kDefaults,
                              .counts = kCounts,
                              .design = AnovaFactorThreeCrossedTemplate,
                              .rows = TemplateRows,
                              .columns = [](const Counts&) { return std::int64_t{5}; },
                              .run = AnovaFactorThreeCrossed};

const TavoxStat::DialogRegistration<frmANOVAFactorThreeCrossed> registerFrm("frmANOVAFactorThreeCrossed");

}  // namespace three_crossed

// ---- Three nested factors ------------------------------------------------------------------

namespace three_nested {

constexpr CountRow kRows[] = {kLevelsA, kLevelsBInA, kLevelsCInB, kRepeats};
// The fullest of the five dialogs: 34 controls in a stack of 40, where each further count row
// takes two.
constexpr layout::Controls kControls = DesignControls(
    {.designLabel = "Label99", .optionLabel = "Label86", .rows = kRows, .factorB = true, .buttonsBetween = true});
constexpr platform::forms::FormLayout kLayout =
    DesignLayout("ANOVA: Three-Factors and Nested", "三因素方差分析（嵌套的）", 7005, kControls);

constexpr DialogDefault kDefaults[] = {{"txtLevel", "0.05"}, {"txtA", "3"},       {"txtB", "3"},
                                       {"txtC", "2"},        {"txtR", "3"},       {"chkFactorB", "1"},
                                       {"txtTargetRangeDesign", "$A$1"}};
constexpr CountBox kCounts[] = {Count("txtA", 2, "3", kNoLevelsA), Count("txtB", 2, "3", kNoLevelsB),
                                Count("txtC", 2, "2", kNoLevelsC), Count("txtR", 2, "3", kNoTrials)};

// One level row per cell of the design: 54 + 18 + 5 = 77 with the defaults, against 62 for the
// crossed design of the same counts.
std::int64_t TemplateRows(const Counts& c) {
  const ThreeFactors d{c[0], c[1], c[2], c[3]};
  return d.N() + d.abc() + 5;
}

// The template is six columns wide, one more than the crossed one, and OK asks this width of the
// data range.
constexpr AnovaDialog kDialog{.defaults = kDefaults,
                              .counts = kCounts,
                              .design = AnovaFactorThreeNestedTemplate,
                              .rows = TemplateRows,
                              .columns = [](const Counts&) { return std::int64_t{6}; },
                              .run = AnovaFactorThreeNested};

const TavoxStat::DialogRegistration<frmANOVAFactorThreeNested> registerFrm("frmANOVAFactorThreeNested");

}  // namespace three_nested

}  // namespace frmANOVA_cpp

// The layout goes in by address and the dialog is copied into the form with its spans still
// pointing at the tables above. All of them are constexpr, so they are ready even for a form built
// during static initialization.
frmANOVAFactorOne::frmANOVAFactorOne()
    : AnovaDialogForm("frmANOVAFactorOne", &frmANOVA_cpp::factor_one::kLayout,
                      frmANOVA_cpp::factor_one::kDialog) {}

frmANOVAFactorTwoCrossed::frmANOVAFactorTwoCrossed()
    : AnovaDialogForm("frmANOVAFactorTwoCrossed", &frmANOVA_cpp::two_crossed::kLayout,
                      frmANOVA_cpp::two_crossed::kDialog) {}

frmANOVAFactorTwoNested::frmANOVAFactorTwoNested()
    : AnovaDialogForm("frmANOVAFactorTwoNested", &frmANOVA_cpp::two_nested::kLayout,
                      frmANOVA_cpp::two_nested::kDialog) {}

frmANOVAFactorThreeCrossed::frmANOVAFactorThreeCrossed()
    : AnovaDialogForm("frmANOVAFactorThreeCrossed", &frmANOVA_cpp::three_crossed::kLayout,
                      frmANOVA_cpp::three_crossed::kDialog) {}

frmANOVAFactorThreeNested::frmANOVAFactorThreeNested()
    : AnovaDialogForm("frmANOVAFactorThreeNested", &frmANOVA_cpp::three_nested::kLayout,
                      frmANOVA_cpp::three_nested::kDialog) {}

}  // namespace Dorn_ANOVA
