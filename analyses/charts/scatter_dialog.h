#pragma once
// What the scatter chart's dialog shares with the matrix plots' dialogs: the trendline type
// list, the order/period box with its label, and their checks when the focus leaves them
// and at OK.

#include <array>
#include <cstdint>
#include <string_view>

#include "analyses/charts/grouped_dialog.h"
#include "analyses/charts/scatter_charts.h"
#include "core/dialog_layout.h"
#include "core/dialog_wiring.h"
#include "platform/forms/form.h"

namespace Dorn_Chart {

inline constexpr std::array<std::string_view, 6> kTrendTypesEn = {
    "1. Linear", "2. Logarithmic", "3. Polynomial", "4. Power", "5. Exponential", "6. Moving Average"};
inline constexpr std::array<std::string_view, 6> kTrendTypesZh = {"1、线性", "2、对数", "3、多项式",
                                                                  "4、幂函数", "5、指数", "6、移动平均"};
inline constexpr Dorn_Func::ComboList kTrendTypeCombo{
    "cmbRegLineType", kTrendTypesEn, {kTrendTypesZh[0], kTrendTypesEn[0]}, {kTrendTypesZh[0], kTrendTypesEn[0]}, kTrendTypesZh};

// The plot dialogs' one list; the matrix plots' defaults.
inline constexpr Dorn_Func::ComboList kTrendCombos[] = {kTrendTypeCombo};
inline constexpr Dorn_Func::DialogDefault kMatrixDefaults[] = {
    {"chkRegLine", "0"}, {"chkGrpRange", "1"}, {"txtPeriod", "2"}};

namespace plot_layout {

using namespace Dorn_Func::layout;

// The X and Y range rows from `top`.
template <int top>
constexpr auto XYRows() {
  return Dorn_Func::Join(RangeRow("lblXRange", "X Data Range", "X数据范围", "txtXRange", "cmdXRange",
                                  {{360, top, 960, 195}, {1320, top, 2880, 340}, {3880, top + 40}}),
                         RangeRow("lblYRange", "Y Data Range", "Y数据范围", "txtYRange", "cmdYRange",
                                  {{360, top + 360, 960, 195}, {1320, top + 360, 2880, 340}, {3880, top + 400}}));
}

// The trendline type, the order or period and "Display Regression Line" from `top`.
template <int top>
constexpr auto TrendRows() {
  return std::array{Label("Label105", "Regression Equation", "回归方程", 360, top + 40, 1400, 195),
                    Combo("cmbRegLineType", "LimitInList,", 1800, top, 2400, 360),
                    Label("lblOrderPeriod", "Order / Period", "阶数或周期", 360, top + 460, 1400, 195),
                    Box("txtPeriod", "Required,", 1800, top + 420, 900, 340),
                    Check("chkRegLine", "Display Regression Line", "显示回归线", 360, top + 780, 1900, 345)};
}

}  // namespace plot_layout

// The number a box accepted: its value as a number text ("1,000" is 1000), else the
// number its text begins with ("12abc" is 12, "abc" 0).
double AcceptedNumber(std::string_view text);
// The order or period passed on: the nearest 32-bit integer, halves to the even neighbour.
std::int32_t OrderPeriodOf(std::string_view text);

// The order/period label and box enabled as the chosen type asks (3: "Order", 6: "Period",
// else both disabled), an activation step and the type box's click.
void ShowOrderPeriod(platform::forms::Form& form);
// A plot dialog with the trendline options.
class PlotDialogForm : public GroupedDialogForm {
 protected:
  using GroupedDialogForm::GroupedDialogForm;
  // The handlers: the type box's click, the order/period box's leave check.
  void WireTrendOptions();
  // The matrix plots' entries: the output and groups, and the trendline options.
  MatrixOptions MatrixEntries(const GroupedOptions& g);
};
// The OK checks of the order or period ("Order or period is error!", "Order can not big
// than 6!"; the box then reads "2").
extern const std::array<Dorn_Func::OkCheck, 2> kOrderPeriodChecks;

}  // namespace Dorn_Chart
