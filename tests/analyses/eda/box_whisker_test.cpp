// The box-and-whisker dialog, tables and charts: quartiles, whiskers, counts and the cells
// beyond the whiskers of three columns and of all data against R, blanks that are no points,
// the seven series of each box and their constants, the geometry of the three charts, the
// refusals and the freezing.

#include <gtest/gtest.h>

#include <cmath>

#include "analyses/eda/frmEDABoxWhisker.h"
#include "eda_fixture.h"
#include "host/dialogs.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"
#include "platform/sheet/names.h"
#include "platform/sheet/workbook.h"

namespace eda_box_whisker_test {

using Dorn_EDA::frmEDABoxWhisker;
using platform::formula::Value;
namespace ch = platform::chart;

// Three columns with a far value in x1 (data row 6), two blanks in x2 and a low value in x3
// (data row 15).
const std::vector<double> kX1 = {5.1, 4.8, 5.5, 6.0, 5.2, 30.0, 4.9, 5.3, 5.7, 5.0,
                                 5.4, 5.6, 4.7, 5.8, 5.1, 5.2, 5.9, 5.0, 5.3, 5.5};
const std::vector<double> kX2 = {6.1, 6.4, 0, 5.9, 6.6, 6.2, 6.0, 6.3, 6.8, 6.5,
                                 0, 6.1, 6.7, 6.2, 6.4, 6.0, 6.9, 6.3, 6.5, 6.6};
const std::vector<double> kX3 = {4.0, 4.4, 4.2, 4.6, 4.1, 4.3, 4.5, 4.2, 4.4, 4.0,
                                 4.7, 4.3, 4.1, 4.5, 0.5, 4.6, 4.2, 4.4, 4.3, 4.8};

class BoxWhiskerTest : public eda_testing::EdaTest {
 protected:
  void SetUp() override {
    column("A1", "x1", kX1);
    column("B1", "x2", kX2);
    column("C1", "x3", kX3);
    data->range("B4").clearContents();
    data->range("B12").clearContents();
  }
  ch::Chart& chart(const char* name, platform::sheet::Worksheet* sheet = nullptr) {
    return (sheet ? sheet : data)->chartObjects().Item(name).Chart();
  }
  static std::string xs(ch::Chart& c, long i) { return c.SeriesCollection(i).XValues().formula(); }
  static std::string ys(ch::Chart& c, long i) { return c.SeriesCollection(i).Values().formula(); }
};

TEST_F(BoxWhiskerTest, OpensWithItsDefaults) {
  auto form = open<frmEDABoxWhisker>("A1:C21");
  EXPECT_EQ(form->caption(), "Box-and-Whisker Plot");
  EXPECT_EQ(form->get<platform::forms::TextBox>("txtDataRange").text(), "$A$1:$C$21");
  EXPECT_EQ(form->get<platform::forms::TextBox>("txtTargetRange").text(), "$E$1");
  EXPECT_EQ(form->get<platform::forms::CheckBox>("chkLabel").value(), 1);
  EXPECT_EQ(form->get<platform::forms::CheckBox>("chkIncludeFormula").value(), 1);
  EXPECT_EQ(form->findControl("opbGrpByColumn"), nullptr);
  EXPECT_TRUE(TavoxStat::HasDialogFactory("frmEDABoxWhisker"));
}

// Expected values from R 4.2.2, type-7 quantiles as the host's QUARTILE (numpy.percentile,
// linear, agrees to the last digit or two), the whiskers the fences clipped to the extremes:
//   q <- quantile(x, c(.25, .5, .75), type = 7, na.rm = TRUE)
//   lw <- max(q[1] - 1.5 * (q[3] - q[1]), min(x, na.rm = TRUE)); uw <- min(q[3] + 1.5 * ..., max(...))
//   sum(x < lw | x > uw, na.rm = TRUE)   # all data: c(rbind(x1, x2, x3)), row by row
TEST_F(BoxWhiskerTest, TablesAgreeWithR) {
  run<frmEDABoxWhisker>("A1:C21");
  ASSERT_TRUE(messages().empty()) << messages().front();
  struct Group {
    const char* column;
    int top;  // the First Quartile row
    double q1, median, q3, lower, upper, beyond;
  };
  const Group groups[] = {
      {"F", 2, 4.5, 5.25, 6.0999999999999996, 2.1000000000000005, 8.5, 2},
      {"F", 11, 5.0749999999999993, 5.2999999999999998, 5.6249999999999991, 4.7, 6.4499999999999993, 1},
      {"G", 11, 6.1249999999999991, 6.3499999999999996, 6.5749999999999993, 5.9, 6.9, 0},
      {"H", 11, 4.1750000000000007, 4.2999999999999998, 4.5, 3.6875000000000018, 4.8, 1},
  };
  for (const Group& g : groups) {
    SCOPED_TRACE(std::string(g.column) + std::to_string(g.top));
    const double expected[] = {g.q1, g.median, g.q3, g.lower, g.upper, g.beyond};
    for (int i = 0; i < 6; ++i)
      EXPECT_NEAR(number(g.column + std::to_string(g.top + i)), expected[i], 1e-12) << i;
  }
  EXPECT_EQ(shown("E1"), "All Data");
  EXPECT_EQ(shown("E7"), "Out-of Whiskers");
  EXPECT_EQ(shown("E9"), "Each Column Data");
  EXPECT_EQ(shown("E10"), "Statistics");
  EXPECT_EQ(shown("H10"), "X3");
  EXPECT_EQ(data->range("F2").formula(), "=QUARTILE(BWData,1)");
  EXPECT_EQ(data->range("G12").formula(), "=MEDIAN(BWData_2)");
  EXPECT_EQ(data->range("F7").formula(), "=SUMPRODUCT(ISNUMBER(BWData)*((BWData<$F$5)+(BWData>$F$6)))");
  EXPECT_EQ(data->range("H16").formula(),
            "=SUMPRODUCT(ISNUMBER(BWData_3)*((BWData_3<$H$14)+(BWData_3>$H$15)))");
  // The counts are one-cell array formulas, which every program reads alike.
  for (const char* count : {"F7", "F16", "H16"}) EXPECT_TRUE(data->range(count).hasArray()) << count;
  EXPECT_EQ(data->names().item("BWData").refersTo(), "=Data!$A$2:$C$21");
  EXPECT_EQ(data->names().item("BWData_2").refersTo(), "=Data!$B$2:$B$21");
  // The tables follow edits of the user's range.
  data->range("B4").setValue(Value(100.0));
  EXPECT_EQ(number("G16"), 1);
}

// The blanks of x2 lie below every whisker as 0 would, and are no points; the far value and
// the low value are, at the centres of their boxes.
TEST_F(BoxWhiskerTest, ChartsDrawEachBoxFromSevenSeries) {
  run<frmEDABoxWhisker>("A1:C21");
  ASSERT_TRUE(messages().empty()) << messages().front();
  ASSERT_EQ(data->chartObjects().Count(), 3);

  ch::Chart& all = chart("TavoxStat_BoxWhiskerAllChart");
  EXPECT_EQ(all.ChartType(), 75);
  ASSERT_EQ(all.SeriesCollection().Count(), 7);
  EXPECT_EQ(all.SeriesCollection(1).Name(), "Whole Data");
  EXPECT_EQ(xs(all, 1), "={1,1}");
  EXPECT_EQ(ys(all, 1), "='Data'!R5C6,'Data'!R6C6");
  EXPECT_EQ(xs(all, 2), "={0.5,1.5}");
  EXPECT_EQ(ys(all, 3), "='Data'!R3C6,'Data'!R3C6");
  EXPECT_EQ(xs(all, 5), "={0.5,0.5}");
  EXPECT_EQ(ys(all, 6), "='Data'!R2C6,'Data'!R4C6");
  EXPECT_EQ(xs(all, 6), "={1.5,1.5}");
  EXPECT_EQ(ys(all, 7), "='Data'!R7C1,'Data'!R16C3");
  EXPECT_EQ(xs(all, 7), "={1,1}");
  EXPECT_EQ(all.SeriesCollection(7).MarkerStyle(), ch::xlMarkerStyleCircle);
  EXPECT_EQ(all.SeriesCollection(7).MarkerSize(), 4);
  EXPECT_EQ(all.SeriesCollection(1).Border().ColorIndex(), 1);
  EXPECT_TRUE(all.SeriesCollection(1).HasDataLabels());
  EXPECT_FALSE(all.SeriesCollection(2).HasDataLabels());
  EXPECT_EQ(all.SeriesCollection(1).Points(2).DataLabel().Caption(), "");
  EXPECT_FALSE(all.HasTitle());
  EXPECT_FALSE(all.HasLegend());

  ch::Chart& columns = chart("TavoxStat_BoxWhiskerColumnChart");
  ASSERT_EQ(columns.SeriesCollection().Count(), 21);
  EXPECT_EQ(columns.SeriesCollection(8).Name(), "=\"X2\"");
  EXPECT_EQ(columns.SeriesCollection(9).Name(), "=\"\"");
  EXPECT_EQ(xs(columns, 8), "={3,3}");
  EXPECT_EQ(xs(columns, 9), "={2.5,3.5}");
  EXPECT_EQ(xs(columns, 12), "={2.5,2.5}");
  EXPECT_EQ(xs(columns, 13), "={3.5,3.5}");
  EXPECT_EQ(ys(columns, 7), "='Data'!R7C1");
  EXPECT_EQ(xs(columns, 7), "={1}");
  EXPECT_EQ(ys(columns, 14), "");  // x2 has no point beyond its whiskers
  EXPECT_EQ(ys(columns, 21), "='Data'!R16C3");
  EXPECT_EQ(xs(columns, 21), "={5}");

  ch::Chart& both = chart("TavoxStat_BoxWhiskerColAllChart");
  ASSERT_EQ(both.SeriesCollection().Count(), 28);
  EXPECT_EQ(both.SeriesCollection(22).Name(), "Whole Data");
  EXPECT_EQ(xs(both, 22), "={7,7}");
  EXPECT_EQ(xs(both, 23), "={6.5,7.5}");
  EXPECT_EQ(ys(both, 28), "='Data'!R7C1,'Data'!R16C3");
  EXPECT_EQ(xs(both, 28), "={7,7}");
  EXPECT_EQ(ys(both, 7), ys(columns, 7));
}

// H = 14 row heights, W = H / 0.618, one free column right of the widest table, tops 0, H, 2H
// whatever the anchor's row.
TEST_F(BoxWhiskerTest, ChartsStackFromTheTopOfTheSheet) {
  data->range("E30").setRowHeight(13.5);
  run<frmEDABoxWhisker>("A1:C21", {{"txtTargetRange", "E30"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  const char* names[] = {"TavoxStat_BoxWhiskerAllChart", "TavoxStat_BoxWhiskerColumnChart",
                         "TavoxStat_BoxWhiskerColAllChart"};
  for (int i = 0; i < 3; ++i) {
    ch::ChartObject& o = data->chartObjects().Item(names[i]);
    EXPECT_EQ(o.Height(), 189);
    EXPECT_NEAR(o.Width(), 305.825, 1e-3);
    EXPECT_EQ(o.Left(), data->range("J30").left());
    EXPECT_EQ(o.Top(), 189 * i);
    EXPECT_EQ(o.Placement(), 3);
  }
}

// One column: every group the same, the per-column box the all-data box with its name X1;
// without points beyond the whiskers the all-data chart has six series. Frozen to values.
TEST_F(BoxWhiskerTest, OneColumnFrozenToValues) {
  run<frmEDABoxWhisker>("B1:B21", {{"chkIncludeFormula", "0"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  // Target D1.
  EXPECT_FALSE(data->range("E2").hasFormula());
  EXPECT_NEAR(number("E2"), 6.1249999999999991, 1e-12);
  EXPECT_EQ(number("E7"), 0);
  EXPECT_EQ(data->range("E11").value(), data->range("E2").value());
  EXPECT_TRUE(data->names().find("BWData_1").has_value());
  EXPECT_EQ(chart("TavoxStat_BoxWhiskerAllChart").SeriesCollection().Count(), 6);
  ch::Chart& columns = chart("TavoxStat_BoxWhiskerColumnChart");
  ASSERT_EQ(columns.SeriesCollection().Count(), 7);
  EXPECT_EQ(columns.SeriesCollection(1).Name(), "=\"X1\"");
  EXPECT_EQ(xs(columns, 2), "={0.5,1.5}");
  EXPECT_EQ(chart("TavoxStat_BoxWhiskerColAllChart").SeriesCollection().Count(), 14);
}

TEST_F(BoxWhiskerTest, AChineseRunOnANewSheet) {
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  run<frmEDABoxWhisker>("A1:C21", {{"chkOutputToNewSheet", "1"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  platform::sheet::Worksheet& report = *app.activeSheet();
  ASSERT_NE(&report, data);
  EXPECT_EQ(report.range("A1").text(), "全部数据");
  EXPECT_EQ(report.range("A10").text(), "统计量");
  EXPECT_EQ(report.names().item("BWData").refersTo(), "=Data!$A$2:$C$21");
  EXPECT_EQ(chart("TavoxStat_BoxWhiskerAllChart", &report).SeriesCollection(1).Name(), "数据整体");
  EXPECT_EQ(data->chartObjects().Count(), 0);
}

// A second box plot redefines BWData only after the user agrees.
TEST_F(BoxWhiskerTest, RefusalsWriteNothing) {
  struct Case {
    const char* name;
    const char* selection;
    const char* target;
    const char* answer;
    const char* message;
  };
  data->range("J2").setValue(Value("#N/A"));
  data->range("J2").setFormula("=NA()");
  data->range("J3").setValue(Value(1.0));
  data->range("K2").setValue(Value("4,9"));
  data->range("K3").setValue(Value(5.0));
  data->range("M20").setValue(Value("mine"));
  const Case cases[] = {
      {"overlap", "A1:C21", "B5", "", "Overlap for data range and output range!"},
      {"cover", "A1:C21", "M5", "No", "Target range have data, are you sure to cover them?"},
      {"error value", "I1:J3", "O1", "", "Cell $J$2 holds an error value: #N/A"},
      {"a text among the numbers", "K1:K4", "O1", "", "Cell $K$2 is not a number!"},
      {"no number at all", "N1:N3", "O1", "", "The data range holds no number!"},
      {"column without a number", "L1:M3", "O1", "", "The column $M$2:$M$3 holds 0 numbers; the analysis needs at least 1!"},
  };
  data->range("I2").setValue(Value(3.0));
  data->range("L2").setValue(Value(2.0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (*c.answer) ui.addAnswer(c.answer);
    const std::size_t before = messages().size();
    auto form = run<frmEDABoxWhisker>(c.selection, {{"txtTargetRange", c.target}});
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_EQ(messages().back(), c.message);
    EXPECT_TRUE(form->isLoaded());
    EXPECT_EQ(data->names().count(), 0u);
    EXPECT_EQ(data->chartObjects().Count(), 0);
    EXPECT_EQ(shown("M20"), "mine");
    EXPECT_TRUE(data->range("O1").value().isEmpty());
    EXPECT_EQ(app.calculation(), platform::sheet::xlCalculationAutomatic);
    form->unload();
  }

  run<frmEDABoxWhisker>("A1:C21");
  ASSERT_EQ(data->names().item("BWData").refersTo(), "=Data!$A$2:$C$21");
  ui.addAnswer("Yes");  // the cells of the first report
  ui.addAnswer("No");   // BWData on the sheet names another range
  const std::size_t before = messages().size();
  run<frmEDABoxWhisker>("A1:B21", {{"txtTargetRange", "E1"}});
  EXPECT_EQ(messages().size(), before + 2);
  EXPECT_EQ(data->names().item("BWData").refersTo(), "=Data!$A$2:$C$21");
}

// Past 255 series a chart is left out with a notice; the tables and the other charts stand.
TEST_F(BoxWhiskerTest, ChartsPastTheSeriesLimitAreLeftOut) {
  for (int k : {35, 36, 37}) {
    SCOPED_TRACE(k);
    platform::sheet::Worksheet& sheet = book->worksheets().add();
    for (int j = 1; j <= k; ++j)
      for (int i = 1; i <= 4; ++i) sheet.cells(i, j).setValue(Value(static_cast<double>(i * j)));
    sheet.activate();
    sheet.range("A1").resize(4, k).select();
    auto form = platform::forms::Form::create<frmEDABoxWhisker>();
    form->show(platform::forms::ShowMode::Modeless);
    const std::size_t before = messages().size();
    form->userClick("cmdOK");
    EXPECT_FALSE(form->isLoaded());
    std::vector<std::string> drawn;
    for (long i = 1; i <= sheet.chartObjects().Count(); ++i) drawn.push_back(sheet.chartObjects().Item(i).Name());
    if (k == 35) {
      EXPECT_EQ(messages().size(), before);
      EXPECT_EQ(drawn.size(), 3u);
    } else {
      ASSERT_EQ(messages().size(), before + 1);
      EXPECT_NE(messages().back().find("box plot of the columns beside all data needs " + std::to_string(7 * (k + 1))),
                std::string::npos)
          << messages().back();
      EXPECT_EQ(drawn.size(), k == 36 ? 2u : 1u);
    }
    EXPECT_EQ(number(sheet.cells(16, 2 * k + 2)), 0);  // the last column's count
  }
}

}  // namespace eda_box_whisker_test

namespace eda_box_whisker_test {

// 1200 of 3000 values far out: their references joined pass what a series text may hold, so
// the points are listed in cells under the charts, live on the data cells, and the charts read
// them there; the user is told.
TEST_F(BoxWhiskerTest, PointsTooManyForASeriesTextAreListedInCells) {
  platform::sheet::Worksheet& sheet = book->worksheets().add();
  sheet.range("A1").setValue(Value("x"));
  for (int i = 0; i < 3000; ++i) {
    const double x = i % 5 == 1 ? -100.0 - i % 7 : i % 5 == 3 ? 100.0 + i % 7 : (i % 100) / 100.0;
    sheet.cells(i + 2, 1).setValue(Value(x));
  }
  sheet.activate();
  sheet.range("A1:A3001").select();
  auto form = platform::forms::Form::create<frmEDABoxWhisker>();
  form->show(platform::forms::ShowMode::Modeless);
  form->userClick("cmdOK");
  EXPECT_FALSE(form->isLoaded());
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages().back().find("listed in cells under the charts"), std::string::npos) << messages().back();
  EXPECT_EQ(number(sheet.range("D7")), 1200);  // the table's count beyond the whiskers
  // Under the three charts (3 x 14 rows of 12.75 points), in their column F.
  const platform::sheet::Range title = sheet.range("F43");
  EXPECT_EQ(title.text(), "Values beyond the whiskers");
  EXPECT_TRUE(sheet.range("F42").value().isEmpty());
  EXPECT_EQ(title.offset(1, 0).text(), "All Data");
  EXPECT_EQ(title.offset(1, 1).text(), "Position");
  const std::string first = "=" + sheet.name() + "!$A$3";
  EXPECT_EQ(title.offset(2, 0).formula(), first);
  EXPECT_EQ(title.offset(2, 0).value(), Value(-101.0));
  EXPECT_EQ(title.offset(1201, 0).formula(), "=" + sheet.name() + "!$A$3000");
  EXPECT_TRUE(title.offset(1202, 0).value().isEmpty());
  EXPECT_EQ(title.offset(2, 1).value(), Value(1.0));
  EXPECT_EQ(title.offset(2, 2).value(), Value(3.0));  // beside the one column
  EXPECT_EQ(title.offset(1, 3).text(), "X1");
  ch::ChartObject& all = sheet.chartObjects().Item("TavoxStat_BoxWhiskerAllChart");
  auto series = [](const platform::sheet::Range& cells) {
    return "=" + Dorn_Func::SheetRef(cells.resize(1200, 1), Dorn_Func::RefForm::R1C1);
  };
  ch::Series& beyond = all.Chart().SeriesCollection(7);
  EXPECT_EQ(beyond.Values().formula(), series(title.offset(2, 0)));
  EXPECT_EQ(beyond.XValues().formula(), series(title.offset(2, 1)));
  ch::Chart& both = sheet.chartObjects().Item("TavoxStat_BoxWhiskerColAllChart").Chart();
  EXPECT_EQ(both.SeriesCollection(14).XValues().formula(), series(title.offset(2, 2)));
  ch::Chart& columns = sheet.chartObjects().Item("TavoxStat_BoxWhiskerColumnChart").Chart();
  EXPECT_EQ(columns.SeriesCollection(7).Values().formula(), series(title.offset(2, 3)));
  // The listed points follow the data.
  sheet.range("A3").setValue(Value(-250.0));
  EXPECT_EQ(title.offset(2, 0).value(), Value(-250.0));
}

}  // namespace eda_box_whisker_test
