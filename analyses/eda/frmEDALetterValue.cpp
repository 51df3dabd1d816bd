/*
 * Describes the letter-values dialog as compile-time tables and ties its OK to EDALetterValue. The
 * base form gets the layout first; the constructor then wires the defaults and the action to it.
 */
#include "analyses/eda/frmEDALetterValue.h"

#include "analyses/eda/Dorn_EDA.h"
#include "analyses/eda/eda_dialog.h"
#include "core/dialog_registration.h"

namespace Dorn_EDA {

namespace frmEDALetterValue_cpp {

namespace L = eda_layout;
using platform::forms::FormLayout;

// The grouping row puts the output section at 1500; that ends at 2550, 90 twips above the button
// row. A section added here shifts the tops below it and the form's height.
constexpr auto kControls =
    Dorn_Func::Join(L::DataSection(120), L::GroupBy(1110), L::OutputSection(1500), L::ButtonRow(2640));

constexpr FormLayout kLayout{.caption = "Letter Values",
                             .tag = "字母值",
                             .width = L::kWidth,
                             .height = 3660,
                             .helpContextID = 16003,
                             .controls = kControls};

constexpr Dorn_Func::DialogDefault kDefaults[] = {{"chkLabel", "1"}, {"opbGrpByColumn", "1"}};

const TavoxStat::DialogRegistration<frmEDALetterValue> registerFrmEDALetterValue("frmEDALetterValue");

}  // namespace frmEDALetterValue_cpp

frmEDALetterValue::frmEDALetterValue() : RangeDialogForm("frmEDALetterValue", &frmEDALetterValue_cpp::kLayout) {
  using namespace frmEDALetterValue_cpp;
  // The action captures nothing: all that EDALetterValue needs arrives in the range and the output
  // options.
  WireRangeDialog({.defaults = kDefaults},
                  [](const Range& data, const Dorn_Func::OutputOptions& out) { return EDALetterValue(data, out); });
}

}  // namespace Dorn_EDA
