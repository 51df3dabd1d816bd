#include "analyses/quality/frmQToolParetoGenStat.h"

#include "analyses/quality/Dorn_QToolsPareto.h"
#include "analyses/quality/quality_dialog.h"
#include "core/Dorn_Func.h"
#include "core/dialog_registration.h"
#include "core/dialog_selection.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"

namespace Dorn_QTools {

namespace frmQToolParetoGenStat_cpp {

using namespace layout;

constexpr int kOutputTop = 2400;
constexpr int kButtonsTop = kOutputTop + 1620;

constexpr auto kControls = Dorn_Func::Join(
    Heading("Label86", "Line1", "Data", "数据", 120),
    std::array{Label("Label90", "Raw Data Type", "原始数据类型", 360, 520, 2040, 195),
               Combo("cmbType", "LimitInList,", 2520, 480, 3600, 315)},
    RangeLine("lblGrpRange", "Group range", "分组数据范围", "txtGrpRange", "cmdGrpRange", 900),
    RangeLine("lblDefectRange", "Defect range", "缺陷数据范围", "txtDefectRange", "cmdDefectRange",
              1320),
    RangeLine("lblFreqRange", "Frequency range", "频数数据范围", "txtFreqRange", "cmdFreqRange",
              1740),
    std::array{LabelCheck({360, 2120, 4200, 345})}, Output(kOutputTop), ButtonRow(kButtonsTop));

constexpr platform::forms::FormLayout kLayout{.caption = "Generate Statistical Table for Pareto",
                                              .tag = "形成柏拉图统计表",
                                              .width = kWidth,
                                              .height = DialogHeight(kButtonsTop),
                                              .helpContextID = 15003,
                                              .controls = kControls};

constexpr std::string_view kTypesEn[] = {"1. Raw Data", "2. Raw Data With Frequency", "3. Group Raw Data",
                                         "4. Group Raw Data With Frequency"};
constexpr std::string_view kTypesZh[] = {"1、原始数据", "2、原始数据含频数", "3、分组原始数据", "4、分组原始数据含频数"};
constexpr Dorn_Func::Bilingual kFirstType{"1、原始数据", "1. Raw Data"};
constexpr Dorn_Func::ComboList kTypeBox[] = {{"cmbType", kTypesEn, kFirstType, kFirstType, kTypesZh}};

// "Include formula" opens ticked, as every dialog's activation table has it.
constexpr Dorn_Func::DialogDefault kDefaults[] = {{"chkLabel", "1"}, {"chkIncludeFormula", "1"}};

constexpr Dorn_Func::DataBox kRangeBoxes[] = {
    kDefectBox, kFrequencyBox, {"txtGrpRange", {"分组数据范围选择错误！", "Groups data range is error!"}}};

bool HasFrequency(char code) { return code == '2' || code == '4'; }
bool HasGroups(char code) { return code == '3' || code == '4'; }

void FillFromSelection(platform::forms::Form& form) {
  static constexpr std::string_view kBoxes[] = {"txtDefectRange"};
  Dorn_Func::FillColumnBoxes(form, kBoxes);
}

// The frequency box of a layout with frequencies: the selection's column after the defects, or,
// where the selection ends with the defects, the column beside them where that holds their
// counts; else empty.
void FillFrequencyBox(platform::forms::Form& form, std::int32_t defectColumn) {
  Dorn_Func::TryStep([&] {
    const Range selection = form.app()->selection();
    auto& box = form.get<platform::forms::TextBox>("txtFreqRange");
    const Range defects = selection.cells(1, defectColumn).resize(static_cast<std::int32_t>(selection.rows().count()), 1);
    const bool chosen = selection.columns().count() > defectColumn;
    box.setText(chosen || CountsBeside(defects) ? defects.offset(0, 1).address() : std::string());
  });
}

const TavoxStat::DialogRegistration<frmQToolParetoGenStat> registerFrmQToolParetoGenStat("frmQToolParetoGenStat");

}  // namespace frmQToolParetoGenStat_cpp

frmQToolParetoGenStat::frmQToolParetoGenStat() : RangeDialogForm("frmQToolParetoGenStat", &frmQToolParetoGenStat_cpp::kLayout) {
  using namespace frmQToolParetoGenStat_cpp;
  WireRangeDialog({.defaults = kDefaults,
                   .combos = kTypeBox,
                   .activate = [this] { EnableLayoutBoxes('1'); },
                   .dataBox = "",
                   .dataBoxes = kRangeBoxes,
                   .fillRanges = FillFromSelection},
                  [](const Range&, const Dorn_Func::OutputOptions&) { return false; });
  onClick("cmbType", [this] { cmbType_Click(); });
  // A typed text that is one of the items chooses it, as a click on it does.
  onChange("cmbType", [this] {
    const std::string text = BoxText("cmbType");
    for (std::string_view item : kTypeBox[0].itemsIn(language()))
      if (text == item) cmbType_Click();
  });
  // OK reads only the boxes of the chosen layout, so it is the dialog's own.
  onClick("cmdOK", [this] {
    if (Run()) Dorn_Func::CloseAfterRun(*this);
  });
}

void frmQToolParetoGenStat::EnableLayoutBoxes(char code) {
  using namespace frmQToolParetoGenStat_cpp;
  using platform::forms::CommandButton, platform::forms::TextBox;
  Dorn_Func::TryStep([&] { get<TextBox>("txtFreqRange").setEnabled(HasFrequency(code)); });
  Dorn_Func::TryStep([&] { get<CommandButton>("cmdFreqRange").setEnabled(HasFrequency(code)); });
  Dorn_Func::TryStep([&] { get<TextBox>("txtGrpRange").setEnabled(HasGroups(code)); });
  Dorn_Func::TryStep([&] { get<CommandButton>("cmdGrpRange").setEnabled(HasGroups(code)); });
}

// The boxes the layout uses take the columns of the selection in the order groups, defects,
// frequency; the others are emptied.
void frmQToolParetoGenStat::cmbType_Click() {
  using namespace frmQToolParetoGenStat_cpp;
  const std::string text = BoxText("cmbType");
  const char code = text.empty() ? '0' : text.front();
  if (code >= '1' && code <= '4') {
    const std::int32_t defectColumn = HasGroups(code) ? 2 : 1;
    if (HasGroups(code))
      Dorn_Func::FillColumnBox(*this, "txtGrpRange", 1);
    else
      Dorn_Func::TryStep([&] { Dorn_Func::SetBoxText(*this, "txtGrpRange", ""); });
    Dorn_Func::FillColumnBox(*this, "txtDefectRange", defectColumn);
    if (HasFrequency(code))
      FillFrequencyBox(*this, defectColumn);
    else
      Dorn_Func::TryStep([&] { Dorn_Func::SetBoxText(*this, "txtFreqRange", ""); });
  }
  EnableLayoutBoxes(code);
}

bool frmQToolParetoGenStat::Run() {
  using namespace frmQToolParetoGenStat_cpp;
  const std::string text = BoxText("cmbType");
  const char code = text.empty() ? '0' : text.front();
  std::vector<Dorn_Func::DataBox> boxes = {kRangeBoxes[0]};
  if (HasFrequency(code)) boxes.push_back(kRangeBoxes[1]);
  if (HasGroups(code)) boxes.push_back(kRangeBoxes[2]);
  if (!Dorn_Func::RangeBoxesValid(*this, boxes, "")) return false;
  if (code < '1' || code > '4') return false;
  auto range = [&](std::string_view box) { return app()->range(BoxText(box)); };
  const Range defects = range("txtDefectRange");
  std::optional<Range> freq, groups;
  if (HasFrequency(code)) freq = range("txtFreqRange");
  if (HasGroups(code)) groups = range("txtGrpRange");
  return WriteParetoStatTable(defects, freq ? &*freq : nullptr, groups ? &*groups : nullptr,
                              {.output = Dorn_Func::ReadOutputOptions(*this), .RawDataType = std::string(1, code)});
}

}  // namespace Dorn_QTools
