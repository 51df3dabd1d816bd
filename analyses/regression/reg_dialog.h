#pragma once
// The regression dialogs: a Y range, an X range and a target, the data's label line and
// grouping, the output options and two confidence levels in percent, one for the tests of
// the coefficients (txtCILevel) and one for the interval estimates (txtCILevel1). Every
// regression dialog of the family wires itself here:
//
//   frmX::frmX() : RegDialogForm("frmX", &kLayout) {
//     WireRegDialog({.xColumns = XColumns::One},
//                   [](const Range& y, const Range& x, const RegOptions& o) { return RegX(y, x, o); });
//   }

#include <functional>
#include <span>

#include "analyses/regression/Dorn_Regression.h"
#include "core/dialog_layout.h"
#include "core/dialog_wiring.h"

namespace Dorn_Regression {

// The X box at activation: the column right of the selection's first column, or every
// column of the selection but the first; or a dialog without an X box (the engine is handed
// the Y range in its place).
enum class XColumns : std::uint8_t { One, Rest, None };

// A confidence level in percent outside 0 < L < 100, and the two messages the dialogs give
// for it: the coefficients' level and the interval estimates' level.
bool RefusesLevel(double level);
inline constexpr Dorn_Func::Bilingual kCoefficientLevelMessage{"置信水平必须满足0≤CI＜100！",
                                                               "CI Level must 0≤CI＜100!"};
inline constexpr Dorn_Func::Bilingual kIntervalLevelMessage{"数值必须在0-100之间！", "It must between 0 and 100!"};

struct RegDialog {
  XColumns xColumns = XColumns::One;
  // More of the activation, after the set-up and before the defaults (a list to fill).
  std::function<void()> activate = {};
  // More of OK, after the range boxes: false stops it (the check has told the user).
  std::function<bool()> okCheck = {};
  // The two confidence levels (txtCILevel, txtCILevel1): defaults 95, checked on leaving.
  bool levels = true;
  // The dialog's own defaults and leave checks, besides the grouping, the label line and the
  // levels; a dialog's own check of a level box takes the place of the family's.
  std::span<const Dorn_Func::DialogDefault> defaults = {};
  std::span<const Dorn_Func::LeaveCheck> leaveChecks = {};
};

using RegRun = std::function<bool(const Range& YRange, const Range& XRange, const RegOptions& o)>;

class RegDialogForm : public Dorn_Func::RangeDialogForm {
 protected:
  RegDialogForm(std::string name, const platform::forms::FormLayout* layout)
      : RangeDialogForm(std::move(name), layout) {}

  // The unload query forgets the current dialog; each activation runs the set-up, the
  // dialog's own activation, the defaults (by column, label ticked, the levels 95 and 95, the
  // dialog's own; a step that fails is skipped) and fills the range boxes from the selection.
  // The range boxes, the level boxes and the dialog's own boxes are checked when the focus
  // leaves them (a level outside 0 < L < 100 is reset to 95, unless the dialog checks that box
  // itself). OK checks X (where the dialog has an X box), Y and the target in that order, then
  // the dialog's own check, and runs the engine; a run that returns true saves the entries and
  // closes the dialog.
  void WireRegDialog(RegDialog dialog, RegRun run);
};

// The pieces the regression dialogs' layouts are made of, each at its top in twips. A range's
// picker stands `drop` twips below its box's top; the pickers are bare and no button answers
// Enter or Esc (the set-up gives Cancel the Esc key).
namespace reg_layout {
using namespace Dorn_Func::layout;

// Every regression dialog's window but the stepwise one: 4815 twips wide inside its frame.
inline constexpr DialogFrame kFrame{4815};

constexpr std::array<ControlSpec, 1> DataHeading(int top) {
  return {{Label("Label86", "Data", "数据", 120, top, 480, 195)}};
}

constexpr std::array<ControlSpec, 3> YRow(int top, int drop = 40, std::string_view en = "Y Variable Cell Range",
                                          std::string_view zh = "Y数据范围") {
  return BarePickers(RangeRow("lblYRange", en, zh, "txtYRange", "cmdYRange",
                              {{480, top, 1530, 195}, {2160, top, 2400, 340}, {4240, top + drop, 280, 280}}));
}
constexpr std::array<ControlSpec, 3> XRow(int top, int drop = 40) {
  return BarePickers(RangeRow("lblXRange", "X Variable Cell Range", "X数据范围", "txtXRange", "cmdXRange",
                              {{480, top, 1590, 195}, {2160, top, 2400, 340}, {4240, top + drop, 280, 280}}));
}

// The label flag, then the grouping a row below it.
constexpr std::array<ControlSpec, 4> Grouping(int top) {
  return Dorn_Func::Join(
      std::array{LabelCheck({480, top, 3015, 345})},
      GroupBy(
          {{795, top + 360, 675, 195}, {1560, top + 360, 945, 330}, {2520, top + 360, 780, 330}}));
}

// A level in percent: its label, its box and the "%" beside it.
struct LevelRow {
  std::string_view label, en, zh, box, flags, percent;
  int labelWidth, boxLeft, boxWidth, percentLeft;
};
constexpr std::array<ControlSpec, 3> Level(const LevelRow& r, int top) {
  return Dorn_Func::layout::LevelRow({r.label, r.en, r.zh, r.box, r.flags, r.percent},
                                     {{360, top, r.labelWidth, 195},
                                      {r.boxLeft, top, r.boxWidth, 320},
                                      {r.percentLeft, top, 180, 195}});
}
inline constexpr LevelRow kCoefficientLevel{"Label97", "Confidence Level for regression coefficients", "回归系数置信水平",
                                            "txtCILevel", "IsDefa,", "Label90", 3165, 3600, 920, 4560};
inline constexpr LevelRow kIntervalLevel{"Label99", "Confidence Level for interval Estimates", "区间估计置信水平",
                                         "txtCILevel1", "IsDefa,", "Label100", 2820, 3240, 920, 4200};

constexpr std::array<ControlSpec, 1> OutputHeading(int top, std::string_view name = "Label87") {
  return {{Label(name, "Output options", "输出选项", 120, top, 1095, 195)}};
}
// The output boxes under their heading at `top`; "Include formula" `includeDrop` below it.
constexpr std::array<ControlSpec, 5> Output(int top, int drop = 40, int includeDrop = 960) {
  return BarePickers(
      OutputBoxes({{360, top + 240, 1935, 345},
                   {{360, top + 600, 960, 195}, {1320, top + 600, 3240, 340}, {4240, top + 600 + drop, 280, 280}},
                   {360, top + includeDrop, 1515, 345}}));
}

// No button answers Esc; OK answers Enter from any control that does not use Enter itself, as
// in every dialog.
constexpr std::array<ControlSpec, 4> ButtonRow(int top) {
  std::array<ControlSpec, 4> row = Keyless(Buttons({1080, 1960, 2840, 3720}, top));
  for (ControlSpec& c : row) c.isDefault = c.name == "cmdOK";
  return row;
}
constexpr ControlSpec ButtonOf(std::string_view name, int top) {
  for (const ControlSpec& c : ButtonRow(top))
    if (c.name == name) return c;
  return {};
}

// The multiple and polynomial regressions: the data rows, the dialog's own rows, the two levels
// from `levelTop` with the output options between them, and the buttons apart in tab order
// (Cancel after the data heading, OK after the output heading, Example and Help with the
// lines last), their row 120 twips under the last line.
template <std::size_t N>
constexpr auto TwoLevelControls(const std::array<ControlSpec, N>& own, int levelTop) {
  const int lastLine = levelTop + 2160, buttons = lastLine + 120;
  return Dorn_Func::Join(DataHeading(120), std::array{ButtonOf("cmdCancel", buttons)}, YRow(360), XRow(720), Grouping(1080), own,
              Level(kCoefficientLevel, levelTop), OutputHeading(levelTop + 360), std::array{ButtonOf("cmdOK", buttons)},
              Output(levelTop + 360, 40, 961), Level(kIntervalLevel, levelTop + 1680),
              std::array{ButtonOf("cmdSample", buttons), ButtonOf("cmdHelp", buttons), Line("Line3", 120, 240, 4680),
                         Line("Line2", 120, levelTop + 480, 4680), Line("Line1", 120, lastLine, 4680)});
}

}  // namespace reg_layout

}  // namespace Dorn_Regression
