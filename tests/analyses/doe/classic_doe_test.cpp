// The Classic DOE sheet in process: the cells of every block at their places, filled sheets
// against references computed once with numpy, statsmodels and scipy (classic_reference.py),
// the live checks, and the mends of the error terms and the range analysis.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analyses/doe/Dorn_DOE.h"
#include "analyses/doe/frmDOEClassic.h"
#include "platform/chart/chart_objects.h"
#include "platform/sheet/characters.h"
#include "platform/sheet/conditional_format.h"
#include "platform/sheet/validation.h"
#include "platform/sheet/workbook.h"
#include "support/family_fixture.h"
#include "support/formula_text.h"

namespace {

using Dorn_DOE::frmDOEClassic;
using platform::forms::CheckBox;
using platform::forms::ComboBox;
using platform::forms::TextBox;
using platform::formula::Value;
using platform::sheet::Range;
using test_support::FamilyTest;
using test_support::HostFormulaText;
using test_support::LeaveCase;

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();  // the cell shows empty text

// A filled sheet and what the references say of it. rows: SS, df, MS, F, F critical, p of the
// k columns, then Blank, Repeated and Expe. Error; error: Total Error SS and df, Total SS and df.
struct ClassicCase {
  const char* item;
  int n, k, m, r;
  std::vector<int> blank;
  std::vector<double> y, ksum, kmean, rr, RR;
  std::vector<std::array<double, 6>> rows;
  std::array<double, 4> error;
  std::vector<int> rankR, best, rankMS;
};

// L8: tblL827, r = 3, blank [7], seed 8
const ClassicCase kL8{"L 8 (2^7)", 8, 7, 2, 3, {7},
    {37.7, 39.6, 38.6, 47.1, 43.7, 44.5, 48.1, 47.9, 45.1, 55.4, 54.7, 54.5, 49.2, 49.8, 46.7, 51.6, 48.0, 45.9, 41.6, 43.9, 40.9, 52.7, 52.7, 49.1},
    {556.9, 542.4, 532.1, 529.1, 557, 580.7, 552.4, 572.1, 586.6, 596.9, 599.9, 572, 548.3, 576.6},
    {46.4083333333, 45.2, 44.3416666667, 44.0916666667, 46.4166666667, 48.3916666667, 46.0333333333, 47.675, 48.8833333333, 49.7416666667, 49.9916666667, 47.6666666667, 45.6916666667, 48.05},
    {15.2, 44.2, 64.8, 70.8, 15, 32.4, 24.2},
    {1.26666666667, 3.68333333333, 5.4, 5.9, 1.25, 2.7, 2.01666666667},
    {{9.62666666667, 1, 9.62666666667, 2.20571916347, 4.451, 0.156},
     {81.4016666667, 1, 81.4016666667, 18.6512343599, 4.451, 0.000},
     {174.96, 1, 174.96, 40.0878765415, 4.451, 0.000},
     {208.86, 1, 208.86, 47.8552463104, 4.451, 0.000},
     {9.375, 1, 9.375, 2.14805579891, 4.451, 0.161},
     {43.74, 1, 43.74, 10.0219691354, 4.451, 0.006},
     {24.4016666667, 1, 24.4016666667, 5.59105510255, 4.451, 0.030},
     {24.4016666667, 1, 24.4016666667, 5.59105510255, 4.451, 0.030},
     {49.7933333333, 16, 3.11208333333, 0.713059056091, 2.289, 0.748},
     {-6.39488462184e-14, 0, kNone, kNone, kNone, kNone}},
    {74.195, 17, 602.158333333, 23},
    {6, 3, 2, 1, 7, 4, 5},
    {2, 2, 2, 2, 2, 1, 2},
    {6, 3, 2, 1, 7, 4, 5}};
// L9: tblL934, r = 2, blank [4], seed 9
const ClassicCase kL9{"L 9 (3^4)", 9, 4, 3, 2, {4},
    {48.2, 52.0, 46.9, 46.1, 48.3, 51.4, 56.9, 60.0, 49.8, 50.7, 42.3, 48.1, 39.6, 39.1, 55.2, 52.6, 43.0, 40.1},
    {292.9, 295.8, 298.4, 283.8, 307.8, 301.3, 293, 262.1, 269.6, 273.2, 278.9, 324.4},
    {48.8166666667, 49.3, 49.7333333333, 47.3, 51.3, 50.2166666667, 48.8333333333, 43.6833333333, 44.9333333333, 45.5333333333, 46.4833333333, 54.0666666667},
    {38.2, 28.1, 19.5, 62.3},
    {6.36666666667, 4.68333333333, 3.25, 10.3833333333},
    {{123.563333333, 2, 61.7816666667, 1.81009814932, 3.982, 0.209},
     {73.9233333333, 2, 36.9616666667, 1.0829142048, 3.982, 0.372},
     {33.79, 2, 16.895, 0.494994872797, 3.982, 0.623},
     {333.363333333, 2, 166.681666667, 4.8834904048, 3.982, 0.030},
     {333.363333333, 2, 166.681666667, 4.8834904048, 3.982, 0.030},
     {42.085, 9, 4.67611111111, 0.137002132266, 2.896, 0.997},
     {7.81597009336e-14, 0, kNone, kNone, kNone, kNone}},
    {375.448333333, 11, 606.725, 17},
    {2, 3, 4, 1},
    {2, 2, 1, 3},
    {2, 3, 4, 1}};
// L18: tblL182137, r = 2, blank [7, 8], seed 18
const ClassicCase kL18{"L 18 (2^1×3^7)", 18, 8, 3, 2, {7, 8},
    {56.2, 55.8, 45.6, 46.6, 54.6, 56.6, 64.8, 65.1, 55.1, 56.8, 65.9, 64.7, 48.5, 52.0, 58.0, 55.5, 69.0, 68.8, 54.2, 52.8, 50.1, 53.2, 43.4, 44.3, 50.6, 50.6, 62.5, 62.7, 66.3, 62.5, 51.2, 47.7, 64.8, 65.1, 55.6, 53.0},
    {1039.6, 613.4, 649.5, 741.7, 680.2, 674.9, 673.5, 681.8, 990.6, 727.6, 676, 602.1, 651, 700.7, 689, 664, kNone, 689.2, 704.7, 686.4, 699, 654.6, 667.7, 684.4},
    {57.7555555556, 51.1166666667, 54.125, 61.8083333333, 56.6833333333, 56.2416666667, 56.125, 56.8166666667, 55.0333333333, 60.6333333333, 56.3333333333, 50.175, 54.25, 58.3916666667, 57.4166666667, 55.3333333333, kNone, 57.4333333333, 58.725, 57.2, 58.25, 54.55, 55.6416666667, 57.0333333333},
    {49, 114.2, 55.2, 139.6, 48, 46.1, 21.3, 20.4},
    {2.72222222222, 9.51666666667, 4.6, 11.6333333333, 4, 3.84166666667, 1.775, 1.7},
    {{66.6944444444, 1, 66.6944444444, 20.4510125423, 4.260, 0.000},
     {562.828888889, 2, 281.414444444, 86.2921999106, 3.403, 0.000},
     {127.027222222, 2, 63.5136111111, 19.4756500075, 3.403, 0.000},
     {823.687222222, 2, 411.843611111, 126.286663402, 3.403, 0.000},
     {97.5022222222, 2, 48.7511111111, 14.9489150572, 3.403, 0.000},
     {88.9705555556, 2, 44.4852777778, 13.6408509188, 3.403, 0.000},
     {20.2105555556, 2, 10.1052777778, 3.09865633185, 3.403, 0.064},
     {20.5488888889, 2, 10.2744444444, 3.1505291625, 3.403, 0.061},
     {40.7594444444, 4, 10.1898611111, 3.12459274717, 2.776, 0.033},
     {37.04, 18, 2.05777777778, 0.630991673942, 2.054, 0.840},
     {0.468888888889, 2, 0.234444444444, 0.0718894401737, 3.403, 0.931}},
    {78.2683333333, 24, 1844.97888889, 35},
    {6, 2, 3, 1, 4, 5, 7, 8},
    {1, 2, 3, 1, 3, 2, 2, 3},
    {3, 2, 4, 1, 5, 6, 8, 7}};

class ClassicTest : public FamilyTest {
 protected:
  ClassicTest() : FamilyTest("classic_doe_", true) {}

  // The dialog on `selection` with a table picked from its list and `repeats` typed, then OK.
  std::unique_ptr<frmDOEClassic> lay(const std::string& selection, const std::string& item, const std::string& repeats,
                                     bool interaction = true) {
    auto f = open<frmDOEClassic>(selection);
    if (!interaction) f->userClick("chkInteraction");
    f->userSelect("cmbTable", item);
    f->userSetValue("txtRepeatedTrials", repeats);
    f->userClick("cmdOK");
    return f;
  }
  // A cell of the data sheet by its (row, column) from A1.
  Range at(int row, int col) { return data->range("A1").offset(row, col); }
  std::string formula(const std::string& a) { return data->range(a).formula(); }

  // The case's measurements typed into its data block.
  void fill(const ClassicCase& c) {
    const int d = c.n + c.m + 7;
    for (int t = 0; t < c.n; ++t)
      for (int j = 0; j < c.r; ++j) at(d + 1 + t, c.k + 4 + j).setValue(Value(c.y[t * c.r + j]));
  }
  void mark(const ClassicCase& c, int row, int column, const std::string& word) {
    at(2 * c.n + c.m + 10 + row, 3 + column).setValue(Value(word));
  }
  // The sheet of a case: laid out, its blank columns marked, its measurements typed.
  void layFilled(const ClassicCase& c, bool interaction) {
    lay("A1", c.item, std::to_string(c.r), interaction);
    for (int j : c.blank) mark(c, 3, j, "Yes");
    fill(c);
  }

  // A number, or the empty text where `expected` is kNone.
  static void expectCell(const Range& cell, double expected, double tolerance = 1e-9) {
    SCOPED_TRACE(cell.address());
    const Value v = cell.value();
    if (std::isnan(expected)) {
      EXPECT_TRUE(v.isText() && v.asText().empty()) << cell.text();
      return;
    }
    ASSERT_TRUE(v.isNumber()) << cell.text();
    EXPECT_NEAR(v.asNumber(), expected, tolerance * std::max(1.0, std::fabs(expected)));
  }
  static bool blankText(const Range& cell) { return cell.value().isText() && cell.value().asText().empty(); }

  // Whether the cell's format condition holds now (bold, italic, red while it does).
  bool red(const Range& cell) {
    auto conditions = data->conditions().at(cell.row() - 1, cell.column() - 1);
    EXPECT_EQ(conditions.size(), 1u) << cell.address();
    if (conditions.empty()) return false;
    const platform::formula::Value v = app.evaluate(conditions.front()->formula1).at(0, 0);
    return v.isBoolean() && v.asBoolean();
  }
  std::string list(const Range& cell) {
    const auto* rule = data->validations().find(cell.row() - 1, cell.column() - 1);
    return rule ? rule->formula1 : std::string("(none)");
  }

  // Every value of a filled case against its references.
  void expectCase(const ClassicCase& c) {
    SCOPED_TRACE(c.item);
    const int G = 3 * c.n + c.m + 14, RN = 3 * c.n + 3 * c.m + 17, Q = RN + c.k + 8;
    for (int i = 0; i < c.m; ++i)
      for (int j = 0; j < c.k; ++j) {
        expectCell(at(G + i, j + 4), c.ksum[i * c.k + j]);
        expectCell(at(G + c.m + 1 + i, j + 4), c.kmean[i * c.k + j]);
      }
    for (int j = 0; j < c.k; ++j) {
      expectCell(at(G + c.m, j + 4), c.rr[j]);
      expectCell(at(G + 2 * c.m + 1, j + 4), c.RR[j]);
    }
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      const int row = RN + 2 + static_cast<int>(i);
      const auto& e = c.rows[i];
      expectCell(at(row, 4), e[0], 1e-7);
      expectCell(at(row, 5), e[1]);
      if (std::isnan(e[2])) {
        for (int col = 6; col <= 10; ++col) EXPECT_TRUE(blankText(at(row, col))) << at(row, col).address();
        continue;
      }
      for (int col = 6; col <= 7; ++col) expectCell(at(row, col), e[col - 4], 1e-7);
      for (int col = 8; col <= 9; ++col) expectCell(at(row, col), e[col - 4], 1e-12);
      EXPECT_EQ(at(row, 10).text(), e[5] <= 0.05 ? "*" : "-") << row;
    }
    expectCell(at(RN + c.k + 5, 4), c.error[0], 1e-9);
    expectCell(at(RN + c.k + 5, 5), c.error[1]);
    expectCell(at(RN + c.k + 6, 4), c.error[2], 1e-9);
    expectCell(at(RN + c.k + 6, 5), c.error[3]);
    for (int j = 0; j < c.k; ++j) {
      const bool blank = std::find(c.blank.begin(), c.blank.end(), j + 1) != c.blank.end();
      EXPECT_EQ(at(RN + 2 + j, 3).text(), blank ? "Blank Column" : at(2 * c.n + c.m + 10, j + 4).text());
      EXPECT_EQ(at(Q + 1, j + 4).text(), at(RN + 2 + j, 3).text());
      expectCell(at(Q + 2, j + 4), c.rankR[j]);
      EXPECT_EQ(at(Q + 3, j + 4).text(), "Level " + std::to_string(c.best[j]));
      expectCell(at(Q + 4, j + 4), c.rankMS[j]);
    }
  }
};

// The cells of the layout's example at A1 (L8, three repeats): the texts the sheet's own
// description gives, as the host shows them; the mended cells follow in the second table.
TEST_F(ClassicTest, CellsOfTheEightRunSheetAtA1) {
  lay("A1", "L 8 (2^7)", "3");
  const std::vector<std::string> row29 = {"No.", "F1", "F2", "F3", "F4", "F5", "F6", "F7",
                                          "Data 1", "Data 2", "Data 3", "Total", "Average"};
  for (int c = 0; c < 13; ++c) EXPECT_EQ(at(28, 3 + c).text(), row29[c]) << c;
  const char* labels[] = {"k1", "k2", "r", "K1", "K2", "R"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(data->range("D" + std::to_string(41 + i)).text(), labels[i]);
  EXPECT_EQ(data->range("D48").text(), "ANOVA table");
  EXPECT_EQ(data->range("E48").text(), "Significant Level");
  EXPECT_EQ(number("F48"), 0.05);
  const std::vector<std::string> row49 = {"Source", "Sum of Square", "df", "Mean of SS",
                                          "F Value", "F Critical", "p Value", "Significant"};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(at(48, 3 + c).text(), row49[c]) << c;
  struct Cell {
    const char* address;
    const char* text;
  };
  const Cell cells[] = {
      {"E41", R"(=If(CountIf($E$33:$E$40,1)=0,"",SumIf($E$33:$E$40,1,$O$33:$O$40)))"},
      {"E43", "=Max(E41:E42)-Min(E41:E42)"},
      {"E46", "=Max(E44:E45)-Min(E44:E45)"},
      {"D50", R"(=If(Or($E$32="Yes",$E$32="是"),$D$32,$E$29))"},
      {"E50", "=DevSq(E44:E45)*($B$2*$B$7/$E$30)"},
      {"F50", "=$E$30-1"},
      {"G50", R"(=If(IsError(E50/F50),"",E50/F50))"},
      {"H50", R"(=If(IsError(G50/$G$60),"",G50/$G$60))"},
      {"J50", R"(=If(IsError(FDist(H50,F50,$F$60)),"",Round(FDist(H50,F50,$F$60),3)))"},
      {"E57", R"(=SumIf($D$50:$D$56,"空列",$E$50:$E$56)+SumIf($D$50:$D$56,"Blank Column",$E$50:$E$56))"},
      {"F57", R"(=SumIf($D$50:$D$56,"空列",$F$50:$F$56)+SumIf($D$50:$D$56,"Blank Column",$F$50:$F$56))"},
      {"E58", R"(=If(IsError(Sum(($L$33:$N$40-$P$33:$P$40)^2)),"",Sum(($L$33:$N$40-$P$33:$P$40)^2)))"},
      {"F58", "=$B$2*($B$7-1)"},
      {"E59", R"(=If(IsError($E$61-Sum($E$50:$E$56)-$E$58),"",$E$61-Sum($E$50:$E$56)-$E$58))"},
      {"F59", "=$F$61-Sum($F$50:$F$56)-$F$58"},
      {"F60", "=Sum($F$57:$F$59)"},
      {"G57", R"(=If(IsError(E57/F57),"",E57/F57))"},
      {"G60", R"(=If(IsError(E60/F60),"",E60/F60))"},
      {"H57", R"(=If(IsError(G57/$G$60),"",G57/$G$60))"},
      {"E61", R"(=If(IsError(Sum(($L$33:$N$40-Average($L$33:$N$40))^2)),"",Sum(($L$33:$N$40-Average($L$33:$N$40))^2)))"},
      {"F61", "=$B$2*$B$7-1"},
      // Mended: K the mean of the measurements present; the pooled error known only while
      // every part of it is; the mark by the p value itself.
      {"E44", R"(=If($E$41="","",If(Sum(($E$33:$E$40=1)*IsNumber($L$33:$N$40))=0,0,$E$41/Sum(($E$33:$E$40=1)*IsNumber($L$33:$N$40)))))"},
      {"E60", R"(=If(Count($E$57:$E$59)<3,"",Sum($E$57:$E$59)))"},
      {"I50", R"(=If(Or($G$60="",IsError(FinV($F$48,F50,$F$60))),"",Round(FinV($F$48,F50,$F$60),3)))"},
      {"K50", R"(=If(J50="","",If(FDist(H50,F50,$F$60)<=$F$48,"*","-")))"},
  };
  for (const Cell& c : cells) EXPECT_EQ(formula(c.address), HostFormulaText(c.text)) << c.address;
  EXPECT_TRUE(data->range("E58").hasArray());
  EXPECT_TRUE(data->range("E61").hasArray());
  // Column 3's header check, kind 1.
  auto g29 = data->conditions().at(28, 6);
  ASSERT_EQ(g29.size(), 1u);
  EXPECT_EQ(g29.front()->formula1,
            R"(=OR(COUNTIF($E$29:$K$29,$G$29)>1,AND(LEN($G$29)>3,OR($G$31="否",$G$31="No")),AND(LEN($G$29)<=3,OR($G$31="是",$G$31="Yes")),AND(LEN($G$29)>3,OR($G$32="是",$G$32="Yes"))))");
  // The parameters, the title's lowered and raised numbers, the block and the closing message.
  EXPECT_EQ(data->range("A10").text(), "L 8 ( 2 7 )");
  EXPECT_EQ(data->range("A10").characters(2, 2).font().subscript(), true);
  EXPECT_EQ(data->range("A10").characters(8, 2).font().superscript(), true);
  EXPECT_EQ(number("B2"), 8);
  EXPECT_TRUE(data->range("B5").value().isEmpty());
  EXPECT_EQ(number("B7"), 3);
  EXPECT_EQ(data->range("E64").text(), "F1");
  EXPECT_EQ(data->range("E66").text(), "Level 1");  // no data: every level ties
  EXPECT_EQ(data->range("D69").text(), "Trend Chart");
  EXPECT_EQ(messages().back(), "Please input relevant data of experiment into cyan cells.");
  ASSERT_EQ(data->chartObjects().Count(), 1);
  EXPECT_EQ(data->chartObjects().Item(1).Name(), "TavoxStat_DOEChart");
}

// Filled sheets against numpy, statsmodels and scipy: L8 with an interaction column and a
// blank one, L9 (three levels) and the mixed L18, each with its blank columns pooled.
TEST_F(ClassicTest, FilledSheetsAgreeWithReferences) {
  layFilled(kL8, true);
  // Column 3 carries the interaction of columns 1 and 2.
  mark(kL8, 0, 3, "F1×F2");
  mark(kL8, 2, 3, "Yes");
  EXPECT_FALSE(red(data->range("G29")));
  expectCase(kL8);
  EXPECT_EQ(data->range("G64").text(), "F1×F2");
}

TEST_F(ClassicTest, FilledThreeLevelSheetAgreesWithReferences) {
  layFilled(kL9, true);
  expectCase(kL9);
}

TEST_F(ClassicTest, FilledMixedSheetAgreesWithReferences) {
  layFilled(kL18, false);
  expectCase(kL18);
  // Column 1 has two levels of the three: its third k and K show empty text, its df is 1.
  EXPECT_EQ(number("B5"), 3);
  EXPECT_EQ(number("B6"), 7);
  EXPECT_EQ(data->range("A10").text(), "L18 ( 2 1× 3 7 )");
  EXPECT_EQ(data->range("A10").characters(13, 2).font().superscript(), true);
}

// A missing measurement: K is the mean of the measurements present at the level, the
// error is unknown, so no F, critical value, p or mark shows; the column sums of squares stay.
TEST_F(ClassicTest, MissingMeasurementKeepsMeansAndShowsNoTest) {
  layFilled(kL8, true);
  data->range("L19").clearContents();  // run 1, Data 1 (column 1 at level 1)
  double sum = 0;
  for (int t = 0; t < 4; ++t)  // runs 1 to 4 hold column 1 at level 1
    for (int j = 0; j < 3; ++j)
      if (t + j > 0) sum += kL8.y[t * 3 + j];
  expectCell(data->range("E44"), sum / 11);
  expectCell(data->range("E41"), sum);
  for (const char* cell : {"E58", "E59", "E60", "G60", "E61"}) EXPECT_TRUE(blankText(data->range(cell))) << cell;
  EXPECT_TRUE(data->range("E57").value().isNumber());  // the blank column's own SS
  for (int row = 50; row <= 59; ++row)
    for (const char* col : {"H", "I", "J", "K"}) {
      const std::string cell = col + std::to_string(row);
      EXPECT_TRUE(blankText(data->range(cell))) << cell;
    }
  EXPECT_TRUE(data->range("G50").value().isNumber());
  // The measurement typed again: everything is back.
  data->range("L19").setValue(Value(kL8.y[0]));
  expectCase(kL8);
}

// Marks switched after the run: a column marked "是" on an English sheet is pooled like one
// marked "Yes"; clearing a mark takes it out again. Another level changes every critical value
// and mark; the mark compares the p value itself, not its three decimals.
TEST_F(ClassicTest, MarksAndLevelFollowLive) {
  layFilled(kL8, true);
  mark(kL8, 3, 6, "是");
  EXPECT_EQ(data->range("D55").text(), "Blank Column");
  EXPECT_EQ(data->range("J64").text(), "Blank Column");
  const double total = kL8.error[2];
  double kept = 0;
  for (int j = 0; j < 5; ++j) kept += kL8.rows[j][0];
  expectCell(data->range("E60"), total - kept, 1e-9);
  expectCell(data->range("F60"), 18);
  expectCell(data->range("E57"), kL8.rows[5][0] + kL8.rows[6][0], 1e-9);
  mark(kL8, 3, 6, "No");
  expectCase(kL8);

  // F critical at 0.01 for 1 and 17 df, scipy.stats.f.ppf(0.99, 1, 17) = 8.400.
  data->range("F48").setValue(Value(0.01));
  expectCell(data->range("I50"), 8.400, 1e-12);
  EXPECT_EQ(data->range("K56").text(), "-");  // column 7: p 0.030 > 0.01
  EXPECT_EQ(data->range("K52").text(), "*");
  // Column 7's p is 0.0302130 (scipy.stats.f.sf): shown as 0.03, it is above a level of 0.03.
  data->range("F48").setValue(Value(0.03));
  expectCell(data->range("J56"), 0.030, 1e-12);
  EXPECT_EQ(data->range("K56").text(), "-");
  data->range("F48").setValue(Value(0.031));
  EXPECT_EQ(data->range("K56").text(), "*");
  EXPECT_EQ(list(data->range("F48")), "0.01,0.05,0.1");
}

// The error rows at their edges: no blank column, one measurement per run, a saturated table,
// and all three at once (dfE 0: SS, df and the columns' MS still show, no test does).
TEST_F(ClassicTest, ErrorRowsAtTheirEdges) {
  lay("A1", "L 8 (2^7)", "1");
  // One measurement per run: the first of each run of the L8 case.
  for (int t = 0; t < 8; ++t) at(18 + t, 11).setValue(Value(kL8.y[t * 3]));
  // L8, r = 1: the k rows are 3n + m + 14 = 40 .. ; ANOVA title 3n + 3m + 17 = 47 (row 48).
  const int RN = 47;
  auto cell = [&](int row, int col) { return at(RN + row, col); };
  const int blank = 9, repeated = 10, expe = 11, error = 12;
  expectCell(cell(blank, 4), 0);  // no column marked
  expectCell(cell(blank, 5), 0);
  expectCell(cell(repeated, 4), 0);  // r = 1
  expectCell(cell(repeated, 5), 0);
  expectCell(cell(expe, 5), 0);  // saturated
  EXPECT_NEAR(cell(expe, 4).value().asNumber(), 0, 1e-9);
  expectCell(cell(error, 5), 0);  // dfE
  EXPECT_TRUE(blankText(cell(error, 6)));
  for (int row = 2; row <= expe; ++row) {
    for (int col = 7; col <= 10; ++col) EXPECT_TRUE(blankText(cell(row, col))) << row << "," << col;
    if (row <= 8) EXPECT_TRUE(cell(row, 6).value().isNumber()) << row;
  }
  // Only a blank column pools: the Total Error is the Blank Error, whose own F is 1, p 0.5.
  at(2 * 8 + 2 + 10 + 3, 3 + 7).setValue(Value(std::string("Yes")));
  expectCell(cell(error, 5), 1);
  EXPECT_NEAR(cell(error, 4).value().asNumber(), cell(blank, 4).value().asNumber(), 1e-9);
  EXPECT_NEAR(cell(blank, 7).value().asNumber(), 1, 1e-9);
  EXPECT_NEAR(cell(blank, 9).value().asNumber(), 0.5, 1e-12);
}
}  // namespace
