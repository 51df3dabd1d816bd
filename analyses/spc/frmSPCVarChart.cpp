/*
 * Lays out the variable control chart dialogs and turns their entries into a call of
 * BuildVarControlChart. One builder makes the control list of the subgroup designs and another
 * that of the individuals design; LayoutOf keeps the results for the life of the program. The
 * shared constructor takes such a layout with a chart code, picks the defaults by the kind found
 * for that code and wires the handlers. On OK, EntriesAccepted runs first, and only then are the
 * entries gathered into a VarChartOptions. CauseTest(t) gives builders and handlers the same
 * control names, so a test number ties them together.
 */
#include "analyses/spc/frmSPCVarChart.h"

#include <optional>
#include <string>
#include <vector>

#include "analyses/spc/Dorn_SPC.h"
#include "analyses/spc/frmSPCTimeWeighted.h"
#include "analyses/spc/spc_dialog.h"
#include "analyses/spc/var_chart_kinds.h"
#include "core/Dorn_Func.h"
#include "core/dialog_registration.h"
#include "platform/forms/controls.h"

namespace Dorn_SPC {

namespace {


using namespace platform::forms;
using Dorn_Func::Bilingual;

// What sets one dialog's design apart.
struct VarDialogDesign {
  int inputShift;             // the input options' left offset, twips
  // Indexed directly by test number, so slots 0 and 1 go unread. A null entry makes AddTests fall
  // back to the tag "IsDefa,", and slots an initializer leaves out are null.
  const char* avgKTags[9];    // the Tag of txtAvgK2 ... txtAvgK8 (index 2 to 8)
};

// One chart's tests: a k box before each check box, in one column (the individuals dialog's
// location chart) or two (tests 1 to 4, 5 to 8), rows 320 twips apart from `top`.
void AddTests(std::vector<ControlSpec>& c, bool range, int top, bool oneColumn, int count,
              const VarDialogDesign& d) {
  // Stands level with test 1's row, where a k box would be: test 1 has none, so the label heads
  // the boxes below it.
  c.push_back(Label(range ? "lblRangeK" : "lblAvgK", "k", "k", 300, top, 300, 240));
  for (int t = 1; t <= count; ++t) {
    const CauseTestDesign& test = CauseTest(t);
    // With top 2460 in two columns, test 6 gets column 1 and row (6 - 1) % 4 = 1, so left 5640 and
    // y 2780. In one column it gets row 5, so left 240 and y 4060.
    const int column = oneColumn || t <= 4 ? 0 : 1;
    const int row = oneColumn ? t - 1 : (t - 1) % 4;
    const int left = column ? 5640 : 240, y = top + 320 * row;
    if (t >= 2) {
      // The null check comes before the string_view is made, since constructing one from a null
      // pointer is undefined. Range boxes take the fallback tag whatever the design holds.
      std::string_view tag = range || d.avgKTags[t] == nullptr ? "IsDefa," : d.avgKTags[t];
      c.push_back(Box(range ? test.rangeBox : test.avgBox, tag, left, y, 360, 300));
    }
    c.push_back(Check(range ? test.rangeCheck : test.avgCheck, test.caption.en, test.caption.zh, left + 420, y,
                      oneColumn ? 5600 : 4900, 255));
  }
}

// A chart's tests under their heading at `top`, with the heading's line to `right`.
constexpr Bilingual kRangeTestsCaption{"极差图的典型特殊原因识别准则", "Typical Special Cause Criteria for Range Chart"};
// The caller leaves the room below: eight tests in two columns end at top + 300 + 3 * 320 + 300 =
// top + 1560, and in one column at top + 2840. Raising a count or the row step means moving the
// section or button row that follows.
void AddTestSection(std::vector<ControlSpec>& c, bool range, const Bilingual& caption, int top, int right,
                    bool oneColumn, int count, const VarDialogDesign& d) {
  c.push_back(Label(range ? "lblRangeTests" : "lblAvgTests", caption.en, caption.zh, 120, top, 5000, 240));
  c.push_back(Line(range ? "Line5" : "Line4", 5160, top + 120, right));
  AddTests(c, range, top + 300, oneColumn, count, d);
}

std::vector<ControlSpec> SubgroupControls(const VarDialogDesign& d) {
  // Moves the input options alone; every other group keeps its place in the designs built here.
  const int s = d.inputShift;
  const auto joined = Dorn_Func::Join(
      DataHeading("Line1", {{120, 60, 900, 240}, 1080, 120, 11160}),
      SpecBoxes(kSpecLabels, 1020,
                {{{240, 1320, 360, 1680}, {3840, 4920, 360, 1680}, {7440, 8520, 360, 1680}}}),
      std::array{Label("Label1", "Input options", "输入选项", 120 + s, 720, 1500, 240),
                 Line("Line2", 1680 + s, 840, 4560)},
      OriginalData(
          {.range = {{240 + s, 1050, 1560, 240}, {1800 + s, 1020, 2400, 285}, {4200 + s, 1022}},
           .labelCheck = {240 + s, 1380, 4000, 255},
           .groupBy = {{240 + s, 1710, 1100, 240},
                       {1440 + s, 1680, 1100, 255},
                       {2640 + s, 1680, 1100, 255}}}),
      OutputHeading("Line3", {{4800, 720, 1500, 240}, 6360, 120, 11160}),
      OutputBoxes({.newSheet = {4920, 1020, 2400, 255},
                   .target = {{4920, 1380, 1200, 240}, {6120, 1350, 2400, 285}, {8520, 1352}},
                   .includeFormula = {4920, 1710, 1800, 255}}),
      std::array{Check("chkHHistogram", "Include Horizontal Histogram", "包含水平直方图", 6840,
                       1710, 2400, 255),
                 Check("chkSpecLine", "Spec Lines on Chart", "显示规格线", 9240, 1020, 1920, 255),
                 Check("chkTwoSigmaLine", "2σ Lines on Chart", "显示2σ线", 9240, 1380, 1920, 255),
                 Check("chkOneSigmaLine", "1σ Lines on Chart", "显示1σ线", 9240, 1710, 1920, 255)});
  // Copied into a vector because the test sections and the button row are still to be appended.
  std::vector<ControlSpec> c(joined.begin(), joined.end());
  AddTestSection(c, false, {"平均值图的典型特殊原因识别准则", "Typical Special Cause Criteria for Average Chart"}, 2160,
                 11160, false, 8, d);
  AddTestSection(c, true, kRangeTestsCaption, 3960, 11160, false, 8, d);
  AddButtonRow(c, "Line6", 5760, 11160, {.help = 7080, .example = 8040, .ok = 9000, .cancel = 9960});
  return c;
}

std::vector<ControlSpec> IndividualsControls(const VarDialogDesign& d) {
  // "Include formula" stands under the input options' data range, apart in tab order.
  const auto output = OutputBoxes({.newSheet = {3480, 360, 2700, 255},
                                   .target = {{3480, 750, 1000, 240}, {4500, 720, 1560, 285}, {6060, 722}},
                                   .includeFormula = {3480, 1770, 2800, 255}});
  const auto joined = Dorn_Func::Join(
      DataHeading("Line1", {{120, 60, 900, 240}, 1080, 120, 3120}),
      SpecBoxes(kSpecLabels, 1020,
                {{{240, 1320, 360, 1680}, {240, 1320, 720, 1680}, {240, 1320, 1080, 1680}}}),
      OutputHeading("Line2", {{3360, 60, 1500, 240}, 4920, 120, 6360}),
      std::array{output[0], output[1], output[2], output[3],
                 Label("Label1", "Input options", "输入选项", 120, 1440, 1500, 240),
                 Line("Line3", 1680, 1560, 6360)},
      OriginalData(
          {.range = {{240, 1770, 1560, 240}, {240, 2040, 2600, 285}, {2840, 2042}},
           .labelCheck = {240, 2370, 3000, 255},
           .groupBy = {{240, 2670, 900, 240}, {1140, 2640, 900, 255}, {2100, 2640, 900, 255}}}),
      std::array{output[4],
                 Check("chkHHistogram", "Include Horizontal Histogram", "包含水平直方图", 3480,
                       2040, 2800, 255),
                 Check("chkSpecLine", "Spec Lines on Chart", "显示规格线", 3480, 2310, 2800, 255),
                 Check("chkTwoSigmaLine", "2σ Lines on Chart", "显示2σ线", 3480, 2580, 2800, 255),
                 Check("chkOneSigmaLine", "1σ Lines on Chart", "显示1σ线", 3480, 2850, 2800, 255)});
  std::vector<ControlSpec> c(joined.begin(), joined.end());
  AddTestSection(c, false, {"单值图的典型特殊原因识别准则", "Typical Special Cause Criteria for Individual"}, 3120, 6360,
                 true, 8, d);
  // A count of 1 creates the check box of test 1 and no range k box. It has to agree with the
  // kind's spreadTests, up to which the constructor and the OK handler address the range controls
  // by name.
  AddTestSection(c, true, kRangeTestsCaption, 6000, 6360, true, 1, d);
  AddButtonRow(c, "Line6", 6720, 6360, {.help = 2400, .example = 3360, .ok = 4320, .cancel = 5280});
  return c;
}

// Activation: the k defaults, tests 1 to 4 ticked, the other k boxes disabled.
constexpr Dorn_Func::DialogDefault kSubgroupDefaults[] = {
    {"txtAvgK2", "7"},     {"txtAvgK3", "6"},     {"txtAvgK4", "14"},    {"txtAvgK5", "2"},     {"txtAvgK6", "4"},
    {"txtAvgK7", "15"},    {"txtAvgK8", "8"},     {"chkAvgR1", "1"},     {"chkAvgR2", "1"},     {"chkAvgR3", "1"},
    {"chkAvgR4", "1"},     {"chkAvgR5", "0"},     {"chkAvgR6", "0"},     {"chkAvgR7", "0"},     {"chkAvgR8", "0"},
    {"txtRangeK2", "7"},   {"txtRangeK3", "6"},   {"txtRangeK4", "14"},  {"txtRangeK5", "2"},   {"txtRangeK6", "4"},
    {"txtRangeK7", "15"},  {"txtRangeK8", "8"},   {"chkRangeR1", "1"},   {"chkRangeR2", "1"},   {"chkRangeR3", "1"},
    {"chkRangeR4", "1"},   {"chkRangeR5", "0"},   {"chkRangeR6", "0"},   {"chkRangeR7", "0"},   {"chkRangeR8", "0"},
    {"chkHHistogram", "0"}, {"chkLabel", "1"},    {"opbGrpByColumn", "1"},
};
// Has no txtRangeK entries, as IndividualsControls creates no such boxes.
constexpr Dorn_Func::DialogDefault kIndividualsDefaults[] = {
    {"txtAvgK2", "7"},  {"txtAvgK3", "6"},  {"txtAvgK4", "14"},  {"txtAvgK5", "2"},     {"txtAvgK6", "4"},
    {"txtAvgK7", "15"}, {"txtAvgK8", "8"},  {"chkAvgR1", "1"},   {"chkAvgR2", "1"},     {"chkAvgR3", "1"},
    {"chkAvgR4", "1"},  {"chkAvgR5", "0"},  {"chkAvgR6", "0"},   {"chkAvgR7", "0"},     {"chkAvgR8", "0"},
    {"chkRangeR1", "1"}, {"chkHHistogram", "0"}, {"chkLabel", "1"}, {"opbGrpByColumn", "1"},
};

// The tags are listed from index 0, so the two leading nulls fill the unread slots and the third
// entry belongs to txtAvgK2.
const VarDialogDesign kXBarRDesign{120, {nullptr, nullptr, "", "", ""}};
const VarDialogDesign kXBarSDesign{120, {}};
const VarDialogDesign kMedianDesign{0, {nullptr, nullptr, "c"}};
const VarDialogDesign kIndividualsDesign{0, {}};

// The statics are built on the first call and stay in place, so the layout pointers the dialogs
// take from here remain valid. The control lists are declared before the table that refers to
// them.
const FormLayout& LayoutOf(std::int32_t code) {
  static const std::vector<ControlSpec> xbarR = SubgroupControls(kXBarRDesign);
  static const std::vector<ControlSpec> xbarS = SubgroupControls(kXBarSDesign);
  static const std::vector<ControlSpec> median = SubgroupControls(kMedianDesign);
  static const std::vector<ControlSpec> individuals = IndividualsControls(kIndividualsDesign);
  // Indexed by chart code without a range check. The empty first entry fills slot 0, and the order
  // of the others must follow the values of the chart codes.
  static const FormLayout layouts[] = {
      {},
      {.caption = "X Bar-R Control Chart", .tag = "均值-极差控制图", .width = 11355, .height = 6750,
       .helpContextID = 11002, .controls = xbarR},
      {.caption = "Average and Standard Deviation Control Chart", .tag = "均值-标准差控制图", .width = 11355,
       .height = 6750, .helpContextID = 11003, .controls = xbarS},
      {.caption = "Median and Range Control Chart", .tag = "中位数-极差控制图", .width = 11355, .height = 6765,
       .helpContextID = 11004, .controls = median},
      {.caption = "Individuals and Moving Range Control Chart", .tag = "单值-移动极差控制图", .width = 6540,
       .height = 7710, .helpContextID = 11005, .controls = individuals},
  };
  return layouts[code];
}

// Being at namespace scope, these objects are constructed during static initialization, with no
// call needed. Each string equals the name the dialog's own constructor passes to its base.
const TavoxStat::DialogRegistration<frmSPCVarXBarR> registerFrmSPCVarXBarR("frmSPCVarXBarR");
const TavoxStat::DialogRegistration<frmSPCVarXBarS> registerFrmSPCVarXBarS("frmSPCVarXBarS");
const TavoxStat::DialogRegistration<frmSPCVarMR> registerFrmSPCVarMR("frmSPCVarMR");
const TavoxStat::DialogRegistration<frmSPCVarImR> registerFrmSPCVarImR("frmSPCVarImR");

}  // namespace

// The address of what VarChartKindOf returns is kept in kind_, so that object must outlive the
// dialog. The handlers can run after this constructor has returned, so they hold spreadTests as a
// copy.
frmSPCVarChart::frmSPCVarChart(std::string name, const FormLayout* layout, std::int32_t chartCode)
    : ControlChartDialog(std::move(name), layout), kind_(&VarChartKindOf(chartCode)) {
  // The spread chart's tests are 1 to spreadTests, each from 2 on with its k box.
  const std::int32_t spreadTests = kind_->spreadTests;
  Dorn_Func::RangeDialog dialog;
  if (kind_->movingRange)
    dialog.defaults = kIndividualsDefaults;
  else
    dialog.defaults = kSubgroupDefaults;
  // Matches the defaults, which leave tests 5 to 8 unticked. With spreadTests at 1 no range box is
  // touched.
  dialog.activate = [this, spreadTests] {
    for (int t = 5; t <= 8; ++t) {
      get<TextBox>(CauseTest(t).avgBox).setEnabled(false);
      if (t <= spreadTests) get<TextBox>(CauseTest(t).rangeBox).setEnabled(false);
    }
  };
  // A refusal returns false before any option is filled in; otherwise the result is that of
  // BuildVarControlChart.
  WireRangeDialog(dialog, [this, spreadTests](const Dorn_Func::Range& data, const Dorn_Func::OutputOptions& out) {
    if (!EntriesAccepted(data, out)) return false;
    VarChartOptions o;
    o.output = out;
    o.SpecU = BoxText("txtSpecU");
    o.SpecC = BoxText("txtSpecC");
    o.SpecL = BoxText("txtSpecL");
    // The k of an unticked test is copied too, beside its selected flag. Test 1 has no k, and
    // spread tests above spreadTests keep the values VarChartOptions starts with.
    for (int t = 1; t <= 8; ++t) {
      o.location.selected[t] = Ticked(CauseTest(t).avgCheck);
      if (t >= 2) o.location.k[t] = KOf(BoxText(CauseTest(t).avgBox));
      if (t <= spreadTests) o.dispersion.selected[t] = Ticked(CauseTest(t).rangeCheck);
      if (t >= 2 && t <= spreadTests) o.dispersion.k[t] = KOf(BoxText(CauseTest(t).rangeBox));
    }
    // Filled by position with four flags of one type, so a changed order would still compile but
    // switch the wrong lines.
    o.lines = {Ticked("chkSpecLine"), Ticked("chkTwoSigmaLine"), Ticked("chkOneSigmaLine"), Ticked("chkHHistogram")};
    o.ChartCode = kind_->code;
    return BuildVarControlChart(data, o);
  });

  // Leaving a specification box: a number or nothing.
  for (const char* box : {"txtSpecU", "txtSpecC", "txtSpecL"})
    onValidate(box, [this, box](bool& cancel) {
      const std::string text = BoxText(box);
      if (text.empty() || Dorn_Func::RegionalValue(text)) return;
      Dorn_Func::RefuseBox(*this, box, "必须输入数字！", "You must input number!");
      cancel = true;
    });
  // Each k box checked when it is left, and switched by its test's check box.
  for (int t = 2; t <= 8; ++t) {
    WireCauseTest(t, CauseTest(t).avgCheck, CauseTest(t).avgBox);
    if (t <= spreadTests) WireCauseTest(t, CauseTest(t).rangeCheck, CauseTest(t).rangeBox);
  }
}

// The k of every test ticked, in test order; the first one refused is told and reset.
bool frmSPCVarChart::KValuesAccepted(bool range) {
  // Test 1 is skipped for want of a k. With spreadTests at 1 the range pass has nothing to check
  // and returns true.
  const std::int32_t tests = range ? kind_->spreadTests : 8;
  for (int t = 2; t <= tests; ++t) {
    const CauseTestDesign& test = CauseTest(t);
    if (!CauseKAccepted(t, range ? test.rangeCheck : test.avgCheck,
                        range ? test.rangeBox : test.avgBox))
      return false;
  }
  return true;
}

// Stops at the first refusal, so one message is told per OK: specifications, then location k
// values, then spread k values, then the subgroup size.
bool frmSPCVarChart::EntriesAccepted(const Dorn_Func::Range& data, const Dorn_Func::OutputOptions& out) {
  if (!SpecificationsInOrder(*this)) return false;
  if (!KValuesAccepted(false)) return false;
  if (!KValuesAccepted(true)) return false;
  // A subgroup size the factor table has no σ divisor for would draw limits on the centre
  // lines; a moving range's factors are those of two readings.
  if (!kind_->movingRange) {
    // Counted once the label line is off. A stripped range of 25 rows and 5 columns gives n = 5
    // when grouped by column and n = 25 otherwise.
    const Dorn_Func::Range stripped = Dorn_Func::StripLabelLine(data, out.hasLabel, out.byColumn, true);
    const std::int32_t n = out.byColumn ? stripped.columns().count() : stripped.rows().count();
    // Sizes 0 and 1 are refused before the table is consulted; from 2 on, a factor of 0 marks a
    // size the table does not cover for this kind.
    if (n < 2 || GetSPCChartCoef(n, kind_->factors[1].field) == 0) {
      const std::string last = std::to_string(GetSPCChartLastN());
      Dorn_Func::RefuseBox(*this, "txtDataRange", "此控制图的子组大小必须在2～" + last + "之间！",
                           "The subgroup size of this chart must be from 2 to " + last + "!");
      return false;
    }
  }
  return true;
}

// Each constructor gives the same code twice, for the layout and for the kind. They must match,
// because the kind decides which controls of the layout are addressed.
frmSPCVarXBarR::frmSPCVarXBarR() : frmSPCVarChart("frmSPCVarXBarR", &LayoutOf(kXBarR), kXBarR) {}
frmSPCVarXBarS::frmSPCVarXBarS() : frmSPCVarChart("frmSPCVarXBarS", &LayoutOf(kXBarS), kXBarS) {}
frmSPCVarMR::frmSPCVarMR() : frmSPCVarChart("frmSPCVarMR", &LayoutOf(kMedianR), kMedianR) {}
frmSPCVarImR::frmSPCVarImR() : frmSPCVarChart("frmSPCVarImR", &LayoutOf(kIndividuals), kIndividuals) {}

}  // namespace Dorn_SPC
