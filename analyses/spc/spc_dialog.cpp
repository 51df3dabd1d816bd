/*
 * Holds the table of special-cause tests and the two checks a dialog makes on their k boxes, one
 * on leaving a box and one at OK. Both checks read the same row of kTests, so bounds, messages and
 * default stay in step between them. A dialog calls WireCauseTest once per k box to register the
 * handlers, then CauseKAccepted at OK, and KOf turns the box text into the integer k.
 */
#include "analyses/spc/spc_dialog.h"

#include <optional>

#include "core/Dorn_Func.h"
#include "platform/forms/controls.h"

namespace Dorn_SPC {

// Appends to `c` and leaves what it already holds in place; with `top` 5000 the line lies at 5000
// and the buttons at 5120.
void AddButtonRow(std::vector<platform::forms::ControlSpec>& c, std::string_view line, int top, int right,
                  const Dorn_Func::layout::ButtonPlaces& buttons) {
  c.push_back(Line(line, 120, top, right));
  const auto row = Buttons(buttons, top + 120);
  c.insert(c.end(), row.begin(), row.end());
}

using namespace platform::forms;
using Dorn_Func::Bilingual;

namespace {

// The eight tests; the k accepted is the default ± 2, ± 1 for tests 5 and 6.
const CauseTestDesign kTests[9] = {
    {},
    {"chkAvgR1",
     nullptr,
     "chkRangeR1",
     nullptr,
     {"1、一个点远离中心线超过3个标准差",
      "1. 1 point more than 3 standard deviations from centerline"},
     0,
     0,
     0,
     {},
     {},
     nullptr},
    {"chkAvgR2",
     "txtAvgK2",
     "chkRangeR2",
     "txtRangeK2",
     {"2、连续k点位于中心线一侧", "2. k points in a row on same side of centerline"},
     7,
     5,
     9,
     {"数值必须在5-9之间！", "The value must between 5 and 9!"},
     {"请输入k值在5～9范围内！", "k Value must between 5 and 9!"},
     "7"},
    {"chkAvgR3",
     "txtAvgK3",
     "chkRangeR3",
     "txtRangeK3",
     {"3、连续k点上升或下降", "3. k points in a row, all increasing or decreasing"},
     6,
     4,
     8,
     {"数值必须在4-8之间！", "The value must between 4 and 8!"},
     {"请输入k值在4～8范围内！", "k Value must between 4 and 8!"},
     "6"},
    {"chkAvgR4",
     "txtAvgK4",
     "chkRangeR4",
     "txtRangeK4",
     {"4、连续k点交替上下变化", "4. k points in a row, alternating up and down"},
     14,
     12,
     16,
     {"数值必须在12-16之间！", "The value must between 12 and 16!"},
     {"请输入k值在12～16范围内！", "k Value must between 12 and 16!"},
     "14"},
    {"chkAvgR5",
     "txtAvgK5",
     "chkRangeR5",
     "txtRangeK5",
     {"5、k/3的点距中心线的距离超过2个标准差（同一侧）",
      "5. k out of 3 points > 2 standard deviations from centerline (same side)"},
     2,
     1,
     3,
     {"数值必须在1-3之间！", "The value must between 1 and 3!"},
     {"请输入k值在1～3范围内！", "k Value must between 1 and 3!"},
     "2"},
    {"chkAvgR6",
     "txtAvgK6",
     "chkRangeR6",
     "txtRangeK6",
     {"6、k/5的点距中心线的距离超过1个标准差（同一侧）",
      "6. k out of 5 points > 1 standard deviation from centerline (same side)"},
     4,
     3,
     5,
     {"数值必须在3-5之间！", "The value must between 3 and 5!"},
     {"请输入k值在3～5范围内！", "k Value must between 3 and 5!"},
     "4"},
    {"chkAvgR7",
     "txtAvgK7",
     "chkRangeR7",
     "txtRangeK7",
     {"7、连续k个点排列在中心线1个标准差范围内（任一侧）",
      "7. k points in a row within 1 standard deviation of centerline (either side)"},
     15,
     13,
     17,
     {"数值必须在13-17之间！", "The value must between 13 and 17!"},
     {"请输入k值在13～17范围内！", "k Value must between 13 and 17!"},
     "15"},
    {"chkAvgR8",
     "txtAvgK8",
     "chkRangeR8",
     "txtRangeK8",
     {"8、连续k个点距中心线的距离大于1个标准差（任一侧）",
      "8. k points in a row > 1 standard deviation from centerline (either side)"},
     8,
     6,
     10,
     {"数值必须在6-10之间！", "The value must between 6 and 10!"},
     {"请输入k值在6～10范围内！", "k Value must between 6 and 10!"},
     "8"},
};

}  // namespace

// The test number is the index itself, since row 0 is an empty filler. There is no range check, so
// `test` must be 1 to 8.
const CauseTestDesign& CauseTest(int test) { return kTests[test]; }

// Meant for tests 2 to 8: row 1 has null k boxes and a null default text. The handlers keep
// `check` and `box` as bare pointers, so both strings must live as long as the handlers, as
// literals do.
void ControlChartDialog::WireCauseTest(int test, const char* check, const char* box) {
  const CauseTestDesign& t = kTests[test];
  onValidate(box, [this, box, &t](bool& cancel) {
    const double v = Dorn_Func::NumericReading(BoxText(box));
    // Both bounds are inclusive: for test 2, 5 and 9 pass while 4 is refused and the box returns
    // to "7".
    if (v >= t.low && v <= t.high) return;
    Dorn_Func::RefuseBox(*this, box, t.leaveMessage.zh, t.leaveMessage.en);
    Dorn_Func::SetBoxText(*this, box, t.kText);
    cancel = true;
  });
  // Runs on a click only, so the state the k box starts in is not set here.
  onClick(check,
          [this, box, check] { get<TextBox>(box).setEnabled(get<CheckBox>(check).value() != 0); });
}

bool ControlChartDialog::CauseKAccepted(int test, const char* check, const char* box) {
  const CauseTestDesign& t = kTests[test];
  // An unticked or disabled test passes without its box being read, so leftover text there cannot
  // block OK.
  if (get<CheckBox>(check).value() == 0 || !get<CheckBox>(check).enabled()) return true;
  // Text that yields no value leaves `k` empty and takes the same refusal as a value out of
  // bounds.
  std::optional<double> k = Dorn_Func::RegionalValue(BoxText(box));
  if (k && *k >= t.low && *k <= t.high) return true;
  Dorn_Func::RefuseBox(*this, box, t.okMessage.zh, t.okMessage.en);
  Dorn_Func::SetBoxText(*this, box, t.kText);
  return false;
}

std::int32_t KOf(const std::string& text) {
  std::optional<long long> k = Dorn_Func::WholeNumberReading(text);
  // The 0 for an unreadable text lies below the lowest k accepted by any of tests 2 to 8, which is
  // 1 for test 5, so it cannot be mistaken for an accepted k.
  return k ? static_cast<std::int32_t>(*k) : 0;
}

}  // namespace Dorn_SPC
