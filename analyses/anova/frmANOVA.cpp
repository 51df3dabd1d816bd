// The analysis-of-variance dialogs, each with two passes: Design lays out the input template
// at its target cell, OK checks the filled template's shape and runs the report on it. Each
// dialog is its layout, defaults and count boxes; the wiring is AnovaDialogForm's.

#include "analyses/anova/frmANOVA.h"

#include <algorithm>
#include <cstdint>

#include "analyses/anova/Dorn_ANOVA.h"
#include "analyses/anova/anova_frame.h"
#include "analyses/anova/anova_layout.h"
#include "analyses/anova/anova_three.h"
#include "host/dialogs.h"

namespace Dorn_ANOVA {

namespace frmANOVA_cpp {

using Dorn_Func::DialogDefault;
namespace ly = layout;

// ---- One factor ----------------------------------------------------------------------------

namespace factor_one {

// Tab order: each group's heading is followed by one of the buttons (Cancel, OK, Example),
// Help comes last.
constexpr auto kControls = ly::Join(
    ly::Heading("Label86", "Design", "设计", "Line4", 120), ly::Button(ly::kCancelButton, 4620),
    ly::BoxRow("Label101", "Levels of Factor", "因素水平数", "txtA", "Required,", 420),
    ly::BoxRow("Label102", "Trials", "试验次数", "txtR", "Required,", 780),
    ly::RangeRow("lblTargetRangeDesign", "Target range", "目标单元格", "txtTargetRangeDesign", "cmdTargetRangeDesign",
                 1140),
    ly::DesignButton(1500), ly::Heading("Label103", "Option", "选项", "Line3", 1980),
    ly::Button(ly::kOKButton, 4620),
    ly::RangeRow("lblDataRange", "Data range", "数据范围", "txtDataRange", "cmdDataRange", 2280),
    ly::BoxRow("Label97", "Level of Significance", "显著性水平", "txtLevel", "IsDefa,", 2640),
    ly::Heading("Label87", "Output options", "输出选项", "Line2", 3060), ly::Button(ly::kExampleButton, 4620),
    ly::OutputBelow(3060), ly::ButtonLine(4500), ly::Button(ly::kHelpButton, 4620));

constexpr platform::forms::FormLayout kLayout{.caption = "ANOVA: Single Factor",
                                              .tag = "单因素方差分析",
                                              .width = ly::kWidth + 90,
                                              .height = ly::DialogHeight(4620),
                                              .helpContextID = 7001,
                                              .controls = kControls};

constexpr DialogDefault kDefaults[] = {
    {"txtLevel", "0.05"}, {"txtA", "5"}, {"txtR", "4"}, {"txtTargetRangeDesign", "$A$1"}};

constexpr CountBox kCounts[] = {
    {"txtA", 2, "5", {"数值必须大于或等于2！", "The value must bigger or equal to 2!"},
     {"因素水平数不能为0或空！", "Levels of factor can't less than 1!"}},
    {"txtR", 2, "4", {"数值必须大于或等于2！", "The value must bigger or equal to 2!"},
     {"试验次数不能为0或空！", "Trials can't less than 1!"}},
};

const TavoxStat::DialogRegistration<frmANOVAFactorOne> registerFrmANOVAFactorOne("frmANOVAFactorOne");

// The rows of the template the data range must hold.
std::int64_t TemplateRows(const Counts& c) { return std::int64_t{c[0]} + c[1] + 5; }

}  // namespace factor_one

// ---- Two crossed factors -------------------------------------------------------------------

namespace two_crossed {

constexpr auto kControls = ly::Join(
    ly::Heading("Label99", "Design", "设计", "Line4", 120),
    ly::BoxRow("Label101", "Levels of Factor A", "因素A水平数", "txtA", "Required,", 420),
    ly::BoxRow("Label102", "Levels of Factor B", "因素B水平数", "txtB", "Required,", 780),
    ly::BoxRow("Label104", "Repeating Times", "重复试验次数", "txtR", "Required,", 1140),
    ly::RangeRow("lblTargetRangeDesign", "Target range", "目标单元格", "txtTargetRangeDesign", "cmdTargetRangeDesign",
                 1500),
    ly::DesignButton(1860), ly::Heading("Label86", "Option", "选项", "Line3", 2340),
    ly::RangeRow("lblDataRange", "Data range", "数据范围", "txtDataRange", "cmdDataRange", 2640),
    ly::BoxRow("Label97", "Level of Significance", "显著性水平", "txtLevel", "IsDefa,", 3000), ly::Output(3420),
    ly::ButtonLine(4860), ly::Buttons(4980));

constexpr platform::forms::FormLayout kLayout{.caption = "ANOVA: Two-Factors and Crossed",
                                              .tag = "双因素方差分析（交叉的）",
                                              .width = ly::kWidth + 90,
                                              .height = ly::DialogHeight(4980),
                                              .helpContextID = 7002,
                                              .controls = kControls};

constexpr DialogDefault kDefaults[] = {
    {"txtLevel", "0.05"}, {"txtA", "3"}, {"txtB", "2"}, {"txtR", "3"}, {"txtTargetRangeDesign", "$A$1"}};

// One replicate per cell is a design of its own (the interaction is the error), so r may be 1.
constexpr CountBox kCounts[] = {
    {"txtA", 2, "3", {"数值必须大于或等于2！", "The value must bigger or equal to 2!"},
     {"因素A水平数不能为0或空！", "Levels of factor A can't less than 1!"}},
    {"txtB", 2, "2", {"数值必须大于或等于2！", "The value must bigger or equal to 2!"},
     {"因素B水平数不能为0或空！", "Levels of factor B can't less than 1!"}},
    {"txtR", 1, "3", {"数值必须大于或等于1！", "The value must bigger or equal to 1!"},
     {"试验次数不能为0或空！", "Trials can't less than 1!"}},
};

const TavoxStat::DialogRegistration<frmANOVAFactorTwoCrossed> registerFrm("frmANOVAFactorTwoCrossed");

// The rows of the template the data range must hold.
std::int64_t TemplateRows(const Counts& c) {
  const TwoFactors d{c[0], c[1], c[2]};
  return d.N() + d.m() + 5;
}

}  // namespace two_crossed

// ---- Two nested factors --------------------------------------------------------------------

namespace two_nested {

constexpr auto kControls = ly::Join(
    ly::Heading("Label99", "Design", "设计", "Line4", 120),
    ly::BoxRow("Label101", "Levels of Factor A", "因素A水平数", "txtA", "Required,", 420),
    ly::BoxRow("Label102", "Levels of Factor B for Factor A", "因素A下因素B水平数", "txtB", "Required,", 780),
    ly::BoxRow("Label104", "Repeating Times", "重复试验次数", "txtR", "Required,", 1140),
    ly::RangeRow("lblTargetRangeDesign", "Target range", "目标单元格", "txtTargetRangeDesign", "cmdTargetRangeDesign",
                 1500),
    ly::DesignButton(1860), ly::Heading("Label86", "Option", "选项", "Line3", 2340),
    ly::RangeRow("lblDataRange", "Data range", "数据范围", "txtDataRange", "cmdDataRange", 2640),
    ly::BoxRow("Label97", "Level of Significance", "显著性水平", "txtLevel", "IsDefa,", 3000),
    ly::Check("chkFactorB", "The Effect of Factor B is Stochastic.", "二级因素B的效应是随机的", 3360), ly::Output(3780),
    ly::ButtonLine(5220), ly::Buttons(5340));

constexpr platform::forms::FormLayout kLayout{.caption = "ANOVA: Two-Factors and Nested",
                                              .tag = "双因素方差分析（嵌套的）",
                                              .width = ly::kWidth + 90,
                                              .height = ly::DialogHeight(5340),
                                              .helpContextID = 7003,
                                              .controls = kControls};

constexpr DialogDefault kDefaults[] = {{"txtLevel", "0.05"}, {"txtA", "3"}, {"txtB", "3"}, {"txtR", "3"},
                                       {"chkFactorB", "1"},  {"txtTargetRangeDesign", "$A$1"}};

constexpr CountBox kCounts[] = {
    {"txtA", 2, "3", {"数值必须大于或等于2！", "The value must bigger or equal to 2!"},
     {"因素A水平数不能为0或空！", "Levels of factor A can't less than 1!"}},
    {"txtB", 2, "3", {"数值必须大于或等于2！", "The value must bigger or equal to 2!"},
     {"因素B水平数不能为0或空！", "Levels of factor B can't less than 1!"}},
    {"txtR", 2, "3", {"数值必须大于或等于2！", "The value must bigger or equal to 2!"},
     {"试验次数不能为0或空！", "Trials can't less than 1!"}},
};

const TavoxStat::DialogRegistration<frmANOVAFactorTwoNested> registerFrm("frmANOVAFactorTwoNested");

// The rows of the template the data range must hold.
std::int64_t TemplateRows(const Counts& c) {
  const TwoFactors d{c[0], c[1], c[2]};
  return d.N() + d.ab() + 5;
}

}  // namespace two_nested

// ---- Three crossed factors -----------------------------------------------------------------

namespace three_crossed {

// Tab order: each group's heading is followed by one of the buttons (Cancel, OK, Example),
// Help comes last.
constexpr auto kControls = ly::Join(
    ly::Heading("Label99", "Design", "设计", "Line4", 120), ly::Button(ly::kCancelButton, 5340),
    ly::BoxRow("Label101", "Levels of Factor A", "因素A水平数", "txtA", "Required,", 420),
    ly::BoxRow("Label102", "Levels of Factor B", "因素B水平数", "txtB", "Required,", 780),
    ly::BoxRow("Label103", "Levels of Factor C", "因素C水平数", "txtC", "Required,", 1140),
    ly::BoxRow("Label104", "Repeating Times", "重复试验次数", "txtR", "Required,", 1500),
    ly::RangeRow("lblTargetRangeDesign", "Target range", "目标单元格", "txtTargetRangeDesign", "cmdTargetRangeDesign",
                 1860),
    ly::DesignButton(2220), ly::Heading("Label86", "Option", "选项", "Line3", 2700),
    ly::Button(ly::kOKButton, 5340),
    ly::RangeRow("lblDataRange", "Data range", "数据范围", "txtDataRange", "cmdDataRange", 3000),
    ly::BoxRow("Label97", "Level of Significance", "显著性水平", "txtLevel", "IsDefa,", 3360),
    ly::Heading("Label87", "Output options", "输出选项", "Line2", 3780),
    ly::Button(ly::kExampleButton, 5340), ly::OutputBelow(3780), ly::ButtonLine(5220),
    ly::Button(ly::kHelpButton, 5340));

constexpr platform::forms::FormLayout kLayout{.caption = "ANOVA: Three-Factors and Crossed",
                                              .tag = "三因素方差分析（交叉的）",
                                              .width = ly::kWidth + 90,
                                              .height = ly::DialogHeight(5340),
                                              .helpContextID = 7004,
                                              .controls = kControls};

constexpr DialogDefault kDefaults[] = {{"txtLevel", "0.05"}, {"txtA", "3"}, {"txtB", "3"},
                                       {"txtC", "2"},        {"txtR", "3"}, {"txtTargetRangeDesign", "$A$1"}};

// One replicate per cell is a design of its own (the three-way interaction is the error), so
// r may be 1.
constexpr CountBox kCounts[] = {
    {"txtA", 2, "3", {"数值必须大于或等于2！", "The value must bigger or equal to 2!"},
     {"因素A水平数不能为0或空！", "Levels of factor A can't less than 1!"}},
    {"txtB", 2, "3", {"数值必须大于或等于2！", "The value must bigger or equal to 2!"},
     {"因素B水平数不能为0或空！", "Levels of factor B can't less than 1!"}},
    {"txtC", 2, "2", {"数值必须大于或等于2！", "The value must bigger or equal to 2!"},
     {"因素C水平数不能为0或空！", "Levels of factor C can't less than 1!"}},
    {"txtR", 1, "3", {"数值必须大于或等于1！", "The value must bigger or equal to 1!"},
     {"试验次数不能为0或空！", "Trials can't less than 1!"}},
};

const TavoxStat::DialogRegistration<frmANOVAFactorThreeCrossed> registerFrm("frmANOVAFactorThreeCrossed");

}  // namespace three_crossed

// ---- Three nested factors ------------------------------------------------------------------

namespace three_nested {

// Tab order: each group's heading is followed by one of the buttons (Cancel, OK, Example),
// Help comes last.
constexpr auto kControls = ly::Join(
    ly::Heading("Label99", "Design", "设计", "Line4", 120), ly::Button(ly::kCancelButton, 5700),
    ly::BoxRow("Label101", "Levels of Factor A", "因素A水平数", "txtA", "Required,", 420),
    ly::BoxRow("Label102", "Levels of Factor B for Factor A", "因素A下因素B水平数", "txtB", "Required,", 780),
    ly::BoxRow("Label106", "Levels of Factor C for Factor B", "因素B下因素C水平数", "txtC", "Required,", 1140),
    ly::BoxRow("Label104", "Repeating Times", "重复试验次数", "txtR", "Required,", 1500),
    ly::RangeRow("lblTargetRangeDesign", "Target range", "目标单元格", "txtTargetRangeDesign", "cmdTargetRangeDesign",
                 1860),
    ly::DesignButton(2220), ly::Heading("Label86", "Option", "选项", "Line3", 2700),
    ly::Button(ly::kOKButton, 5700),
    ly::RangeRow("lblDataRange", "Data range", "数据范围", "txtDataRange", "cmdDataRange", 3000),
    ly::BoxRow("Label97", "Level of Significance", "显著性水平", "txtLevel", "IsDefa,", 3360),
    ly::Check("chkFactorB", "The Effect of Factor B is Stochastic.", "二级因素B的效应是随机的", 3720),
    ly::Heading("Label87", "Output options", "输出选项", "Line2", 4140),
    ly::Button(ly::kExampleButton, 5700), ly::OutputBelow(4140), ly::ButtonLine(5580),
    ly::Button(ly::kHelpButton, 5700));

constexpr platform::forms::FormLayout kLayout{.caption = "ANOVA: Three-Factors and Nested",
                                              .tag = "三因素方差分析（嵌套的）",
                                              .width = ly::kWidth + 90,
                                              .height = ly::DialogHeight(5700),
                                              .helpContextID = 7005,
                                              .controls = kControls};

constexpr DialogDefault kDefaults[] = {{"txtLevel", "0.05"}, {"txtA", "3"},       {"txtB", "3"},
                                       {"txtC", "2"},        {"txtR", "3"},       {"chkFactorB", "1"},
                                       {"txtTargetRangeDesign", "$A$1"}};

constexpr CountBox kCounts[] = {
    {"txtA", 2, "3", {"数值必须大于或等于2！", "The value must bigger or equal to 2!"},
     {"因素A水平数不能为0或空！", "Levels of factor A can't less than 1!"}},
    {"txtB", 2, "3", {"数值必须大于或等于2！", "The value must bigger or equal to 2!"},
     {"因素B水平数不能为0或空！", "Levels of factor B can't less than 1!"}},
    {"txtC", 2, "2", {"数值必须大于或等于2！", "The value must bigger or equal to 2!"},
     {"因素C水平数不能为0或空！", "Levels of factor C can't less than 1!"}},
    {"txtR", 2, "3", {"数值必须大于或等于2！", "The value must bigger or equal to 2!"},
     {"试验次数不能为0或空！", "Trials can't less than 1!"}},
};

const TavoxStat::DialogRegistration<frmANOVAFactorThreeNested> registerFrm("frmANOVAFactorThreeNested");

}  // namespace three_nested

}  // namespace frmANOVA_cpp

frmANOVAFactorOne::frmANOVAFactorOne() : AnovaDialogForm("frmANOVAFactorOne", &frmANOVA_cpp::factor_one::kLayout) {
  using namespace frmANOVA_cpp::factor_one;
  WireAnovaDialog({.defaults = kDefaults,
                   .counts = kCounts,
                   .design = AnovaOneTemplate,
                   .rows = TemplateRows,
                   .columns = [](const Counts& c) { return std::int64_t{c[0]}; },
                   .run = AnovaOneFactor});
}

frmANOVAFactorTwoCrossed::frmANOVAFactorTwoCrossed() : AnovaDialogForm("frmANOVAFactorTwoCrossed", &frmANOVA_cpp::two_crossed::kLayout) {
  using namespace frmANOVA_cpp::two_crossed;
  WireAnovaDialog({.defaults = kDefaults,
                   .counts = kCounts,
                   .design = AnovaTwoCrossedTemplate,
                   .rows = TemplateRows,
                   .columns = [](const Counts&) { return std::int64_t{4}; },
                   .run = AnovaTwoCrossed});
}

frmANOVAFactorTwoNested::frmANOVAFactorTwoNested() : AnovaDialogForm("frmANOVAFactorTwoNested", &frmANOVA_cpp::two_nested::kLayout) {
  using namespace frmANOVA_cpp::two_nested;
  WireAnovaDialog({.defaults = kDefaults,
                   .counts = kCounts,
                   .design = AnovaTwoNestedTemplate,
                   .rows = TemplateRows,
                   .columns = [](const Counts&) { return std::int64_t{4}; },
                   .run = AnovaTwoNested});
}

frmANOVAFactorThreeCrossed::frmANOVAFactorThreeCrossed() : AnovaDialogForm("frmANOVAFactorThreeCrossed", &frmANOVA_cpp::three_crossed::kLayout) {
  using namespace frmANOVA_cpp::three_crossed;
  WireAnovaDialog(
      {.defaults = kDefaults,
       .counts = kCounts,
       .design = AnovaFactorThreeCrossedTemplate,
       .rows =
           [](const Counts& c) {
             return ThreeFactors{c[0], c[1], c[2], c[3]}.N() + std::max({c[0], c[1], c[2]}) + 5;
           },
       .columns = [](const Counts&) { return std::int64_t{5}; },
       .run = AnovaFactorThreeCrossed});
}

frmANOVAFactorThreeNested::frmANOVAFactorThreeNested() : AnovaDialogForm("frmANOVAFactorThreeNested", &frmANOVA_cpp::three_nested::kLayout) {
  using namespace frmANOVA_cpp::three_nested;
  WireAnovaDialog({.defaults = kDefaults,
                   .counts = kCounts,
                   .design = AnovaFactorThreeNestedTemplate,
                   .rows =
                       [](const Counts& c) {
                         const ThreeFactors d{c[0], c[1], c[2], c[3]};
                         return d.N() + d.abc() + 5;
                       },
                   .columns = [](const Counts&) { return std::int64_t{6}; },
                   .run = AnovaFactorThreeNested});
}

}  // namespace Dorn_ANOVA
