#include "analyses/quality/frmQToolGantt.h"

#include "analyses/quality/Dorn_QToolsGantt.h"
#include "analyses/quality/quality_dialog.h"
#include "core/Dorn_Func.h"
#include "core/dialog_registration.h"
#include "core/dialog_selection.h"
#include "platform/sheet/application.h"

namespace Dorn_QTools {

namespace frmQToolGantt_cpp {

using namespace layout;

constexpr int kOutputTop = 3060;
constexpr int kButtonsTop = kOutputTop + 1620;

constexpr auto kControls = Dorn_Func::Join(
    Heading("Label86", "Line1", "Input Option", "输入选项", 120),
    RangeLine("lblTaskRange", "Task Range", "任务范围", "txtTaskRange", "cmdTaskRange", 480),
    RangeLine("lblStartRange", "Plan Start Date Range", "计划开始日期范围", "txtStartRange",
              "cmdStartRange", 900),
    RangeLine("lblEndRange", "Plan End Date Range", "计划结束日期范围", "txtEndRange",
              "cmdEndRange", 1320),
    RangeLine("lblActStartRange", "Actual Start Date Range", "实际开始日期范围", "txtActStartRange",
              "cmdActStartRange", 1740),
    RangeLine("lblActEndRange", "Actual End Date Range", "实际结束日期范围", "txtActEndRange",
              "cmdActEndRange", 2160),
    RangeLine("lblHolidayRange", "Holiday Range", "假期日期范围", "txtHolidayRange",
              "cmdHolidayRange", 2580),
    std::array{LabelCheck({360, 2960, 4200, 345})}, Output(kOutputTop + 360),
    ButtonRow(kButtonsTop + 360));

constexpr platform::forms::FormLayout kLayout{.caption = "Gantt Chart",
                                              .tag = "甘特图",
                                              .width = kWidth,
                                              .height = DialogHeight(kButtonsTop + 360),
                                              .helpContextID = 15007,
                                              .controls = kControls};

// "Include formula" opens ticked, as every dialog's activation table has it.
constexpr Dorn_Func::DialogDefault kDefaults[] = {{"chkLabel", "0"}, {"chkIncludeFormula", "1"}};

constexpr Dorn_Func::DataBox kRangeBoxes[] = {
    {"txtTaskRange", {"任务数据范围选择错误！", "Task data range is error!"}},
    {"txtStartRange", {"计划开始日期范围选择错误！", "Plan start date range is error!"}},
    {"txtEndRange", {"计划结束日期范围选择错误！", "Plan end date range is error!"}},
    {"txtActStartRange", {"实际开始日期范围选择错误！", "Actual start date range is error!"}},
    {"txtActEndRange", {"实际结束日期范围选择错误！", "Actual end date range is error!"}},
    {"txtHolidayRange", {"假期日期范围选择错误！", "Holiday range is error!"}},
};

void FillFromSelection(platform::forms::Form& form) {
  static constexpr std::string_view kBoxes[] = {"txtTaskRange",     "txtStartRange",  "txtEndRange",
                                                "txtActStartRange", "txtActEndRange", "txtHolidayRange"};
  Dorn_Func::FillColumnBoxes(form, kBoxes);
}

const TavoxStat::DialogRegistration<frmQToolGantt> registerFrmQToolGantt("frmQToolGantt");

}  // namespace frmQToolGantt_cpp

frmQToolGantt::frmQToolGantt() : RangeDialogForm("frmQToolGantt", &frmQToolGantt_cpp::kLayout) {
  using namespace frmQToolGantt_cpp;
  WireRangeDialog({.defaults = kDefaults, .dataBox = "", .dataBoxes = kRangeBoxes, .fillRanges = FillFromSelection},
                  [this](const platform::sheet::Range& tasks, const Dorn_Func::OutputOptions& out) {
                    auto range = [&](std::string_view box) { return app()->range(BoxText(box)); };
                    return WriteGanttChart({.Tasks = tasks,
                                            .PlanStart = range("txtStartRange"),
                                            .PlanEnd = range("txtEndRange"),
                                            .ActualStart = range("txtActStartRange"),
                                            .ActualEnd = range("txtActEndRange"),
                                            .Holidays = range("txtHolidayRange")},
                                           out);
                  });
}

}  // namespace Dorn_QTools
