#include "analyses/tables/chisq_dialogs.h"

#include "analyses/tables/Dorn_Table.h"
#include "analyses/tables/table_dialogs.h"
#include "core/dialog_checks.h"
#include "core/dialog_layout.h"
#include "core/globals.h"
#include "core/range_checks.h"
#include "host/dialogs.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"

namespace Dorn_Table {

namespace chisq_dialogs_cpp {

using Dorn_Func::layout::Box, Dorn_Func::layout::Button, Dorn_Func::layout::Check, Dorn_Func::layout::Label,
    Dorn_Func::layout::Line, Dorn_Func::layout::Picker;
using platform::forms::ControlSpec;

// A client area of 4200 x 5040 twips; the controls in tab order, the lines last.
constexpr ControlSpec kCrossControls[] = {
    Label("Label86", "Data", "数据", 120, 120, 480, 195),
    Label("lblRowRange", "Row", "行", 360, 360, 825, 195),
    Box("txtRowRange", "IsRange,", 1800, 360, 2040, 340),
    Picker("cmdRowRange", 3520, 400),
    Label("lblColRange", "Column", "列", 360, 840, 825, 195),
    Box("txtColRange", "IsRange,", 1800, 840, 2040, 340),
    Picker("cmdColRange", 3520, 880),
    Label("lblLayerRange", "Layer", "分层", 360, 1320, 825, 195),
    Box("txtLayerRange", "IsRange,", 1800, 1320, 2040, 340),
    Picker("cmdLayerRange", 3520, 1360),
    Check("chkLabel", "First cell in data range contains label", "标志位于第一行", 360, 1680, 3015, 345),
    Label("Label87", "Output options", "输出选项", 120, 2160, 1095, 195),
    Check("chkIncludeMissing", "Include missing values in calculations", "在计算中包括显示的缺失值", 360, 2400, 3030,
          345),
    Label("Label97", "Level of Significance", "显著性水平", 360, 2820, 1605, 195),
    Box("txtLevel", "IsDefa,", 2400, 2760, 1440, 340),
    Check("chkOutputToNewSheet", "Output to New Sheet", "输出到新的工作表", 360, 3240, 1935, 345),
    Label("lblTargetRange", "Target range", "目标单元格", 360, 3720, 960, 195),
    Box("txtTargetRange", "IsRange,", 1320, 3720, 2519, 340),
    Picker("cmdTargetRange", 3519, 3760),
    Check("chkIncludeFormula", "Include formula", "包含公式", 360, 4080, 1515, 345),
    Button("cmdHelp", "Help", "帮助", 480, 4561),
    Button("cmdSample", "Example", "范例", 1360, 4561),
    Button("cmdOK", "OK", "确定", 2240, 4561),
    Button("cmdCancel", "Cancel", "取消", 3120, 4561),
    Line("Line3", 120, 240, 4080),
    Line("Line2", 120, 2280, 4080),
    Line("Line1", 120, 4440, 4080),
};

constexpr platform::forms::FormLayout kCrossLayout{.caption = "Cross Tabulation and Chi-Square",
                                              .tag = "交叉分组表和卡方",
                                              .width = 4200 + 90,
                                              .height = 5040 + 495,
                                              .helpContextID = 19003,
                                              .controls = kCrossControls};

constexpr Dorn_Func::DialogDefault kCrossDefaults[] = {
    {"chkIncludeMissing", "1"}, {"txtLevel", "0.05"}, {"chkLabel", "1"}};
constexpr Dorn_Func::DialogDefault kDefaults[] = {{"txtLevel", "0.05"}, {"chkLabel", "1"}};

// The level is a number as a whole, strictly between 0 and 1.
constexpr Dorn_Func::LeaveCheck kLeaveChecks[] = {
    {"txtLevel", false, [](double v) { return v <= 0 || v >= 1; }, {"0<其数值<1！", "0 < Its value < 1!"}, "0.05"},
};
bool IsLevel(std::string_view text) {
  const std::optional<double> v = Dorn_Func::RegionalValue(text);
  return v && *v > 0 && *v < 1;
}
constexpr Dorn_Func::OkCheck kOkChecks[] = {
    {"txtLevel", IsLevel, {"显著性水平错误！", "Level of significance is error!"}},
};

constexpr Dorn_Func::DataBox kRangeBoxes[] = {
    {"txtRowRange", {"行范围选择错误！", "Row range is error!"}},
    {"txtColRange", {"列范围选择错误！", "Column range is error!"}},
    {"txtLayerRange", {"分层范围选择错误！", "Layer range is error!"}},
};

// The selection's first three columns fill the three input boxes; the target
// leaves one empty column right of the selection. A step that fails is skipped.
constexpr std::string_view kInputBoxes[] = {"txtRowRange", "txtColRange", "txtLayerRange"};
void FillFromSelection(platform::forms::Form& form) { FillColumnsFromSelection(form, kInputBoxes); }

// The chi-square test: one data box, then the options as in the cross tabulation; a client
// area of 4200 x 3720 twips.
constexpr ControlSpec kTestControls[] = {
    Label("Label86", "Data", "数据", 120, 120, 480, 195),
    Label("lblDataRange", "Data Range", "数据范围", 360, 360, 1005, 195),
    Box("txtDataRange", "IsRange,", 1800, 360, 2040, 340),
    Picker("cmdDataRange", 3520, 400),
    Check("chkLabel", "First cell in data range contains label", "标志位于第一行", 360, 720, 3015, 345),
    Label("Label87", "Output options", "输出选项", 120, 1200, 1095, 195),
    Label("Label97", "Level of Significance", "显著性水平", 360, 1500, 1605, 195),
    Box("txtLevel", "IsDefa,", 2400, 1440, 1440, 340),
    Check("chkOutputToNewSheet", "Output to New Sheet", "输出到新的工作表", 360, 1920, 1935, 345),
    Label("lblTargetRange", "Target range", "目标单元格", 360, 2400, 960, 195),
    Box("txtTargetRange", "IsRange,", 1320, 2400, 2519, 340),
    Picker("cmdTargetRange", 3519, 2440),
    Check("chkIncludeFormula", "Include formula", "包含公式", 360, 2760, 1515, 345),
    Button("cmdHelp", "Help", "帮助", 480, 3241),
    Button("cmdSample", "Example", "范例", 1360, 3241),
    Button("cmdOK", "OK", "确定", 2240, 3241),
    Button("cmdCancel", "Cancel", "取消", 3120, 3241),
    Line("Line3", 120, 240, 4080),
    Line("Line2", 120, 1320, 4080),
    Line("Line1", 120, 3120, 4080),
};
constexpr platform::forms::FormLayout kTestLayout{.caption = "Chi-Square Test (Two-Way Table)",
                                                  .tag = "卡方检验（双向表）",
                                                  .width = 4200 + 90,
                                                  .height = 3720 + 495,
                                                  .helpContextID = 19005,
                                                  .controls = kTestControls};

// The goodness of fit: the three boxes of the cross tabulation as Category, Observed and
// Proportion, the options without the missing-values choice; a client area of 4200 x 4680.
constexpr ControlSpec kFitControls[] = {
    Label("Label86", "Data", "数据", 120, 120, 480, 195),
    Label("lblRowRange", "Category", "分类", 360, 360, 825, 195),
    Box("txtRowRange", "IsRange,", 1800, 360, 2040, 340),
    Picker("cmdRowRange", 3520, 400),
    Label("lblColRange", "Observed", "观测", 360, 840, 825, 195),
    Box("txtColRange", "IsRange,", 1800, 840, 2040, 340),
    Picker("cmdColRange", 3520, 880),
    Label("lblLayerRange", "Proportion", "比例", 360, 1320, 825, 195),
    Box("txtLayerRange", "IsRange,", 1800, 1320, 2040, 340),
    Picker("cmdLayerRange", 3520, 1360),
    Check("chkLabel", "First cell in data range contains label", "标志位于第一行", 360, 1680, 3015, 345),
    Label("Label87", "Output options", "输出选项", 120, 2160, 1095, 195),
    Label("Label97", "Level of Significance", "显著性水平", 360, 2460, 1605, 195),
    Box("txtLevel", "IsDefa,", 2400, 2400, 1440, 340),
    Check("chkOutputToNewSheet", "Output to New Sheet", "输出到新的工作表", 360, 2880, 1935, 345),
    Label("lblTargetRange", "Target range", "目标单元格", 360, 3360, 960, 195),
    Box("txtTargetRange", "IsRange,", 1320, 3360, 2519, 340),
    Picker("cmdTargetRange", 3519, 3400),
    Check("chkIncludeFormula", "Include formula", "包含公式", 360, 3720, 1515, 345),
    Button("cmdHelp", "Help", "帮助", 480, 4201),
    Button("cmdSample", "Example", "范例", 1360, 4201),
    Button("cmdOK", "OK", "确定", 2240, 4201),
    Button("cmdCancel", "Cancel", "取消", 3120, 4201),
    Line("Line3", 120, 240, 4080),
    Line("Line2", 120, 2280, 4080),
    Line("Line1", 120, 4080, 4080),
};
constexpr platform::forms::FormLayout kFitLayout{.caption = "Chi-Square Goodness-of-Fit Test (One Variable)",
                                                 .tag = "卡方拟合优度检验（单变量）",
                                                 .width = 4200 + 90,
                                                 .height = 4680 + 495,
                                                 .helpContextID = 19004,
                                                 .controls = kFitControls};

// The Ridit test: the data box, then the standard group (its check box as the box's caption),
// then the options as in the chi-square test; a client area of 4200 x 4200.
constexpr ControlSpec kRiditControls[] = {
    Label("Label86", "Data", "数据", 120, 120, 480, 195),
    Label("lblDataRange", "Data Range", "数据范围", 360, 360, 1005, 195),
    Box("txtDataRange", "IsRange,", 1800, 360, 2040, 340),
    Picker("cmdDataRange", 3520, 400),
    Check("chkHasStdGrpRange", "Has Standard Group", "设定标准组", 360, 840, 1425, 345),
    Box("txtHasStdGrpRange", "IsRange,", 1800, 840, 2040, 340),
    Picker("cmdHasStdGrpRange", 3520, 880),
    Check("chkLabel", "First cell in data range contains label", "标志位于第一行", 360, 1200, 3015, 345),
    Label("Label87", "Output options", "输出选项", 120, 1680, 1095, 195),
    Label("Label97", "Level of Significance", "显著性水平", 360, 1980, 1605, 195),
    Box("txtLevel", "IsDefa,", 2400, 1920, 1440, 340),
    Check("chkOutputToNewSheet", "Output to New Sheet", "输出到新的工作表", 360, 2400, 1935, 345),
    Label("lblTargetRange", "Target range", "目标单元格", 360, 2880, 960, 195),
    Box("txtTargetRange", "IsRange,", 1320, 2880, 2519, 340),
    Picker("cmdTargetRange", 3519, 2920),
    Check("chkIncludeFormula", "Include formula", "包含公式", 360, 3240, 1515, 345),
    Button("cmdHelp", "Help", "帮助", 480, 3721),
    Button("cmdSample", "Example", "范例", 1360, 3721),
    Button("cmdOK", "OK", "确定", 2240, 3721),
    Button("cmdCancel", "Cancel", "取消", 3120, 3721),
    Line("Line3", 120, 240, 4080),
    Line("Line2", 120, 1800, 4080),
    Line("Line1", 120, 3600, 4080),
};
constexpr platform::forms::FormLayout kRiditLayout{.caption = "Ridit Test (Two-Way Table)",
                                                   .tag = "Ridit检验（双向表）",
                                                   .width = 4200 + 90,
                                                   .height = 4200 + 495,
                                                   .helpContextID = 19007,
                                                   .controls = kRiditControls};
constexpr Dorn_Func::DialogDefault kRiditDefaults[] = {
    {"txtLevel", "0.05"}, {"chkHasStdGrpRange", "0"}, {"chkLabel", "1"}};

// The standard group's box and picker are enabled while its check box is ticked.
void EnableStandardGroup(platform::forms::Form& form) {
  const bool on = form.get<platform::forms::CheckBox>("chkHasStdGrpRange").value() != 0;
  form.control("txtHasStdGrpRange").setEnabled(on);
  form.control("cmdHasStdGrpRange").setEnabled(on);
}

// The contingency table: the data box and the output options, no level; a client area of
// 4200 x 3240.
constexpr ControlSpec kContingencyControls[] = {
    Label("Label86", "Data", "数据", 120, 120, 480, 195),
    Label("lblDataRange", "Data range", "数据范围", 360, 360, 1005, 195),
    Box("txtDataRange", "IsRange,", 1800, 360, 2040, 340),
    Picker("cmdDataRange", 3520, 400),
    Check("chkLabel", "First cell in data range contains label", "标志位于第一行", 360, 720, 3015, 345),
    Label("Label87", "Output options", "输出选项", 120, 1200, 1095, 195),
    Check("chkOutputToNewSheet", "Output to New Sheet", "输出到新的工作表", 360, 1440, 1935, 345),
    Label("lblTargetRange", "Target range", "目标单元格", 360, 1920, 960, 195),
    Box("txtTargetRange", "IsRange,", 1320, 1920, 2519, 340),
    Picker("cmdTargetRange", 3519, 1960),
    Check("chkIncludeFormula", "Include formula", "包含公式", 360, 2280, 1515, 345),
    Button("cmdHelp", "Help", "帮助", 480, 2761),
    Button("cmdSample", "Example", "范例", 1360, 2761),
    Button("cmdOK", "OK", "确定", 2240, 2761),
    Button("cmdCancel", "Cancel", "取消", 3120, 2761),
    Line("Line3", 120, 240, 4080),
    Line("Line2", 120, 1320, 4080),
    Line("Line1", 120, 2640, 4080),
};
constexpr platform::forms::FormLayout kContingencyLayout{.caption = "Contingency Table",
                                                         .tag = "相依表",
                                                         .width = 4200 + 90,
                                                         .height = 3240 + 495,
                                                         .helpContextID = 19001,
                                                         .controls = kContingencyControls};
constexpr Dorn_Func::DialogDefault kLabelDefault[] = {{"chkLabel", "1"}};

double Level(std::string_view text) { return Dorn_Func::RegionalValue(text).value_or(0); }

const TavoxStat::DialogRegistration<frmTableCrossTable> registerFrmTableCrossTable("frmTableCrossTable");
const TavoxStat::DialogRegistration<frmTableChiSqGoodnessFit> registerFrmTableChiSqGoodnessFit(
    "frmTableChiSqGoodnessFit");
const TavoxStat::DialogRegistration<frmTableContingency> registerFrmTableContingency("frmTableContingency");
const TavoxStat::DialogRegistration<frmTableRidit> registerFrmTableRidit("frmTableRidit");
const TavoxStat::DialogRegistration<frmTableChiSqTest> registerFrmTableChiSqTest("frmTableChiSqTest");

}  // namespace chisq_dialogs_cpp

frmTableCrossTable::frmTableCrossTable() : RangeDialogForm("frmTableCrossTable", &chisq_dialogs_cpp::kCrossLayout) {
  using namespace chisq_dialogs_cpp;
  WireRangeDialog({.defaults = kCrossDefaults,
                   .leaveChecks = kLeaveChecks,
                   .okChecks = kOkChecks,
                   .dataBox = "",
                   .dataBoxes = kRangeBoxes,
                   .fillRanges = FillFromSelection},
                  [this](const Range& rows, const Dorn_Func::OutputOptions& out) {
                    Range cols = Dorn_Func::ExcelApp->range(BoxText("txtColRange"));
                    Range layers = Dorn_Func::ExcelApp->range(BoxText("txtLayerRange"));
                    const CrossTableOptions o{out, Ticked("chkIncludeMissing"),
                                              Level(BoxText("txtLevel"))};
                    return TableCrossTable(rows, cols, layers, o);
                  });
}

frmTableChiSqGoodnessFit::frmTableChiSqGoodnessFit()
    : RangeDialogForm("frmTableChiSqGoodnessFit", &chisq_dialogs_cpp::kFitLayout) {
  using namespace chisq_dialogs_cpp;
  WireRangeDialog({.defaults = kDefaults,
                   .leaveChecks = kLeaveChecks,
                   .okChecks = kOkChecks,
                   .dataBox = "",
                   .dataBoxes = kRangeBoxes,
                   .fillRanges = FillFromSelection},
                  [this](const Range& cats, const Dorn_Func::OutputOptions& out) {
                    Range obs = Dorn_Func::ExcelApp->range(BoxText("txtColRange"));
                    Range props = Dorn_Func::ExcelApp->range(BoxText("txtLayerRange"));
                    return TableChiSqGoodnessFit(cats, obs, props, {out, Level(BoxText("txtLevel"))});
                  });
}

// The standard group is checked only while ticked, after the data and target boxes and before
// the level: it resolves, and it is one column as tall as the data range (label cells
// included).
frmTableRidit::frmTableRidit() : RangeDialogForm("frmTableRidit", &chisq_dialogs_cpp::kRiditLayout) {
  using namespace chisq_dialogs_cpp;
  WireRangeDialog({.defaults = kRiditDefaults, .leaveChecks = kLeaveChecks, .activate = [this] {
                     EnableStandardGroup(*this);
                   }},
                  [this](const Range& data, const Dorn_Func::OutputOptions& out) {
                    std::optional<Range> standard;
                    if (Ticked("chkHasStdGrpRange")) {
                      const std::string text = BoxText("txtHasStdGrpRange");
                      if (!Dorn_Func::IsValidRange(text)) {
                        Dorn_Func::RefuseBox(*this, "txtHasStdGrpRange", "标准组范围选择错误！",
                                             "Standard group range is error!");
                        return false;
                      }
                      standard = Dorn_Func::ExcelApp->range(text);
                    }
                    if (!Dorn_Func::PassOkChecks(*this, kOkChecks)) return false;
                    if (standard && (standard->rows().count() != data.rows().count() ||
                                     standard->columns().count() != 1)) {
                      Dorn_Func::RefuseBox(
                          *this, "txtHasStdGrpRange", "标准组范围的行数必须与数据范围行数相同，列数必须是1列！",
                          "Rows of standard group range must equal to rows of data range, and columns must be 1");
                      return false;
                    }
                    return TableRidit(data, standard, {out, Level(BoxText("txtLevel"))});
                  });
  onClick("chkHasStdGrpRange", [this] { EnableStandardGroup(*this); });
  onValidate("txtHasStdGrpRange", Dorn_Func::RangeBoxCheck(*this, "txtHasStdGrpRange"));
}

frmTableContingency::frmTableContingency() : RangeDialogForm("frmTableContingency", &chisq_dialogs_cpp::kContingencyLayout) {
  using namespace chisq_dialogs_cpp;
  WireRangeDialog({.defaults = kLabelDefault},
                  [](const Range& data, const Dorn_Func::OutputOptions& out) { return TableContingency(data, out); });
}

frmTableChiSqTest::frmTableChiSqTest() : RangeDialogForm("frmTableChiSqTest", &chisq_dialogs_cpp::kTestLayout) {
  using namespace chisq_dialogs_cpp;
  WireRangeDialog({.defaults = kDefaults, .leaveChecks = kLeaveChecks, .okChecks = kOkChecks},
                  [this](const Range& data, const Dorn_Func::OutputOptions& out) {
                    return TableChiSqTest(data, {out, Level(BoxText("txtLevel"))});
                  });
}

}  // namespace Dorn_Table
