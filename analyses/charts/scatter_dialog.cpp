/*
 * Reads, checks and passes on the trendline entries of the plot dialogs. The first character of
 * the type decides whether the order or period box is enabled and whether the limit of 6 applies.
 * Leaving the box demands a proper number, while the checks at OK and the value handed on use the
 * more lenient AcceptedNumber.
 */
#include "analyses/charts/scatter_dialog.h"

#include <cfenv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/Dorn_Func.h"
#include "platform/formula/number_text.h"
#include "platform/forms/controls.h"

namespace Dorn_Chart {

namespace {

using platform::forms::Form;

// Tested before rounding, so 1.9 is refused although it would round to 2.
bool AtLeastTwo(std::string_view text) { return AcceptedNumber(text) >= 2; }
bool PolynomialUpToSix(std::string_view text, std::string_view type) {
  return !(AcceptedNumber(text) > 6 && type.starts_with("3"));
}

}  // namespace

double AcceptedNumber(std::string_view text) {
  return platform::formula::parseNumberText(text).value_or(Dorn_Func::NumericReading(text));
}

std::int32_t OrderPeriodOf(std::string_view text) {
  const double v = AcceptedNumber(text);
  constexpr double lo = std::numeric_limits<std::int32_t>::min(), hi = std::numeric_limits<std::int32_t>::max();
  // The negated test also catches NaN. Both bounds come before the cast, since converting a double
  // outside the integer's range is undefined.
  if (!(v >= lo)) return std::numeric_limits<std::int32_t>::min();
  if (v >= hi) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::nearbyint(v));  // the default rounding: halves to even
}

void ShowOrderPeriod(Form& form) {
  const std::string type = Dorn_Func::BoxText(form, "cmbRegLineType");
  const std::int32_t lang = form.language();
  std::string_view caption = lang == Dorn_Func::kLangChinese ? "阶数或周期" : "Order / Period";
  bool enabled = false;
  // Matching the digit alone serves both "3. Polynomial" and its Chinese item.
  if (type.starts_with("3")) {
    caption = lang == Dorn_Func::kLangChinese ? "阶数" : "Order";
    enabled = true;
  } else if (type.starts_with("6")) {
    caption = lang == Dorn_Func::kLangChinese ? "周期" : "Period";
    enabled = true;
  }
  form.control("lblOrderPeriod").setCaption(std::string(caption));
  form.control("lblOrderPeriod").setEnabled(enabled);
  form.control("txtPeriod").setEnabled(enabled);
}

MatrixOptions PlotDialogForm::MatrixEntries(const GroupedOptions& g) {
  return {.output = g.output,
          .GroupRange = g.GroupRange,
          .UseGroups = g.UseGroups,
          .ShowRegLine = Ticked("chkRegLine"),
          .RegLineType = BoxText("cmbRegLineType"),
          .OrderPeriod = OrderPeriodOf(BoxText("txtPeriod"))};
}

void PlotDialogForm::WireTrendOptions() {
  Form& form = *this;
  onClick("cmbRegLineType", [&form] { ShowOrderPeriod(form); });
  onValidate("txtPeriod", [&form](bool& cancel) {
    // Stricter than at OK: "12abc" is refused here. An accepted entry returns early and leaves
    // `cancel` untouched; a refused one becomes "2" and keeps the focus in the box.
    const std::optional<double> v = platform::formula::parseNumberText(Dorn_Func::BoxText(form, "txtPeriod"));
    if (!v) {
      Dorn_Func::RefuseBox(form, "txtPeriod", "必须输入数字！", "You must input number!");
    } else if (*v < 2) {
      Dorn_Func::RefuseBox(form, "txtPeriod", "数值必须大于或等于2！", "The value must bigger or equal to 2!");
    } else {
      return;
    }
    Dorn_Func::SetBoxText(form, "txtPeriod", "2");
    cancel = true;
  });
}

// The second check also takes the type box's text: 7 is refused for "3. Polynomial" but passes for
// "6. Moving Average".
const std::array<Dorn_Func::OkCheck, 2> kOrderPeriodChecks = {{
    {"txtPeriod", AtLeastTwo, {"阶数或周期错误！", "Order or period is error!"}, "2"},
    {"txtPeriod", nullptr, {"阶数不能大于6！", "Order can not big than 6!"}, "2", "cmbRegLineType", PolynomialUpToSix},
}};

}  // namespace Dorn_Chart
