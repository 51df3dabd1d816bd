// The "Chart Information" block on a datasheet written by hand, as a driver would leave it:
// its formulas, the factors of the four chart kinds, the limits, σ lines, process measures
// and zone counts.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analyses/spc/Dorn_SPC.h"
#include "core/report_run.h"
#include "core/report_style.h"
#include "platform/sheet/constants.h"
#include "spc_fixture.h"

namespace spc_chart_info_test {

using spc_testing::SpcTest;
using namespace Dorn_SPC;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Eight subgroups of five; subgroup 5 misses its fourth measurement.
const std::vector<std::vector<double>> kSubgroups = {
    {10.2, 9.8, 10.1, 10.0, 9.9},  {10.4, 10.1, 9.7, 10.0, 10.3}, {9.6, 10.0, 10.2, 9.9, 10.1},
    {10.5, 10.3, 10.0, 10.2, 10.4}, {9.8, 9.9, 10.1, NaN, 10.0},   {10.1, 10.2, 9.9, 10.3, 10.0},
    {9.7, 9.9, 10.0, 9.8, 10.2},   {10.3, 10.0, 10.4, 10.1, 9.9},
};

class ChartInfoTest : public SpcTest {
 protected:
  // The block at `anchor` of the sheet "Data" for chart kind `kind`, then the datasheet as a
  // driver writes it: measurements from (4, 6), averages (or medians) in n + 7 and ranges (or
  // deviations) in n + 8 as plain numbers computed here.
  Range write(const std::string& anchor, std::int32_t kind, const char* usl, const char* csl, const char* lsl) {
    Dorn_Func::OutputOptions out;
    out.target = data->range(anchor);
    out.language = Dorn_Func::UILanguage;
    const std::int32_t n = 5;
    if (Dorn_Func::RangeHasData(data->range(anchor).resize(83, n + 9), false)) ui.addAnswer("Yes");
    EXPECT_TRUE(Dorn_Func::RunReport(out, [&](Dorn_Func::Report& r) {
      if (!r.Begin(83, n + 9)) return false;
      WriteVarChartInfo(r, usl, csl, lsl, n, kind);
      return true;
    })) << (messages().empty() ? "" : messages().back());
    Range at = data->range(anchor);
    for (std::size_t j = 0; j < kSubgroups.size(); ++j) {
      double sum = 0, lo = 1e300, hi = -1e300, count = 0;
      std::vector<double> xs;
      for (std::size_t p = 0; p < 5; ++p) {
        double x = kSubgroups[j][p];
        if (std::isnan(x)) continue;
        at.offset(4 + j, 6 + p).setValue(platform::formula::Value(x));
        sum += x, lo = std::min(lo, x), hi = std::max(hi, x), ++count;
        xs.push_back(x);
      }
      double mean = sum / count, ss = 0;
      for (double x : xs) ss += (x - mean) * (x - mean);
      std::sort(xs.begin(), xs.end());
      double median = xs.size() % 2 ? xs[xs.size() / 2] : (xs[xs.size() / 2 - 1] + xs[xs.size() / 2]) / 2;
      at.offset(4 + j, 4).setValue(platform::formula::Value(double(j + 1)));
      at.offset(4 + j, n + 7).setValue(platform::formula::Value(kind == kMedianR ? median : mean));
      at.offset(4 + j, n + 8).setValue(platform::formula::Value(kind == kXBarS ? std::sqrt(ss / (count - 1)) : hi - lo));
    }
    at.offset(3, n + 7).setValue(platform::formula::Value("Average"));
    at.offset(3, n + 8).setValue(platform::formula::Value("Range"));
    app.calculate();
    return at;
  }
  double at(const Range& anchor, int row, int col) {
    auto v = anchor.offset(row, col).value();
    return v.isNumber() ? v.asNumber() : NaN;
  }
  std::string shown(const Range& anchor, int row, int col) { return anchor.offset(row, col).text(); }
};

// The factors of the four chart kinds against the published tables (Montgomery, Introduction
// to Statistical Quality Control, Appendix VI; ASTM E2587), to the decimals printed there; a
// subgroup size without a row, or a factor not defined, reads 0. E2 of n = 2 and D4 of n = 3
// are printed from rounded d2 and d3, a unit of their last decimal off the exact constants.
TEST_F(ChartInfoTest, FactorsOfTheDatabaseAreThePublishedConstants) {
  struct Case {
    int n;
    const char* field;
    double expected;
    double tolerance;
  };
  const Case cases[] = {
      {2, "A2", 1.880, 5e-4},   {2, "d2", 1.128, 5e-4},   {2, "D3", 0, 0},         {2, "D4", 3.267, 5e-4},
      {2, "A3", 2.659, 5e-4},   {2, "B3", 0, 0},          {2, "B4", 3.267, 5e-4},  {2, "E2", 2.660, 1.5e-3},
      {3, "A2", 1.023, 5e-4},   {3, "d2", 1.693, 5e-4},   {3, "D4", 2.574, 1e-3},  {3, "A3", 1.954, 5e-4},
      {3, "B4", 2.568, 5e-4},   {3, "E2", 1.772, 5e-4},   {3, "A2dot", 1.187, 5e-4},
      {5, "A2", 0.577, 5e-4},   {5, "d2", 2.326, 5e-4},   {5, "D3", 0, 0},         {5, "D4", 2.114, 5e-4},
      {5, "A3", 1.427, 5e-4},   {5, "B3", 0, 0},          {5, "B4", 2.089, 5e-4},  {5, "E2", 1.290, 5e-4},
      {5, "c4", 0.9400, 5e-5},  {5, "A2dot", 0.691, 5e-4},
      {10, "A2", 0.308, 5e-4},  {10, "d2", 3.078, 5e-4},  {10, "D3", 0.223, 5e-4}, {10, "D4", 1.777, 5e-4},
      {10, "A3", 0.975, 5e-4},  {10, "B3", 0.284, 5e-4},  {10, "B4", 1.716, 5e-4}, {10, "E2", 0.975, 5e-4},
      {10, "c4", 0.9727, 5e-5},
      {1, "d2", 0, 0},          {501, "A2", 0, 0},        {0, "A2", 0, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(GetSPCChartCoef(c.n, c.field), c.expected, c.tolerance) << c.n << c.field;
  // A field the table does not have never reaches the query.
  EXPECT_THROW(GetSPCChartCoef(5, "A2 FROM tblCtrChartCoef; --"), std::exception);
  EXPECT_THROW(GetSPCChartCoef(5, "d5"), std::exception);
}

// The formulas as the block writes them at A1 and at C5, each range reaching the sheet's last
// row; the factors of each kind, looked up with the subgroup size (2 for the individuals).
TEST_F(ChartInfoTest, FormulasAtTwoAnchorsAndTheFactorsOfEachKind) {
  Range a1 = write("A1", kXBarR, "10.8", "10", "9.2");
  struct Case {
    int row, col;
    const char* formula;
  };
  const Case atA1[] = {
      {1, 2, R"(=IF($B$2="","",$B$2))"},
      {5, 1, "=MIN($F$5:$F$1048576)"},
      {9, 1, "=COUNT($G$5:$K$1048576)"},
      {13, 1, "=STDEV($G$5:$K$1048576)"},
      {23, 1, "=$B$36/$B$18"},
      {25, 1, "=$B$27-$B$17*$B$36"},
      {25, 2, "=$B$26"},
      {26, 1, "=AVERAGE($M$5:$M$1048576)"},
      {29, 0, R"(="-2σ line")"},
      {34, 1, R"(=IF($B$19="","",$B$19*$B$36))"},
      {35, 1, "=AVERAGE($N$5:$N$1048576)"},
      {38, 2, "=IF(COUNT($M$5:$M$1048576)=0,0,MATCH(9.99E+307,$M$5:$M$1048576))"},
      {41, 1, R"(=IF(OR($B$2="",$B$4="",$B$24="",$B$24=0),"",($B$2-$B$4)/(6*$B$24)))"},
      {44, 1,
       R"(=IF(OR($B$24="",$B$24=0,$B$13=""),"",IF(AND($B$2<>"",$B$4<>""),MIN($B$43:$B$44),IF(AND($B$2<>"",$B$4=""),$B$43,IF(AND($B$2="",$B$4<>""),$B$44,"")))))"},
      {59, 1,
       R"(=IF(OR($B$3="",$B$10<=1),"",(SUM(IF(ISNUMBER(OFFSET($G$5,,,$C$39,5)),(OFFSET($G$5,,,$C$39,5)-$B$3)^2))/($B$10-1))^0.5))"},
      {65, 0, R"(="≤-3σ")"},
      {65, 2, "=FREQUENCY(M4:M1048576,$B$67:$B$73)"},
      {69, 1, "=$B$27"},
      {75, 2, "=FREQUENCY(N4:N1048576,$B$77:$B$83)"},
      {76, 1, "=IF($B$36-3*$B$38<=0,0,$B$36-3*$B$38)"},
  };
  for (const Case& c : atA1) EXPECT_EQ(a1.offset(c.row, c.col).formula(), c.formula) << c.row << "," << c.col;
  EXPECT_TRUE(a1.offset(59, 1).hasArray());
  EXPECT_TRUE(a1.offset(72, 2).hasArray());
  EXPECT_EQ(a1.offset(1, 1).validation().formula1(), "=$B$3");
  EXPECT_EQ(a1.offset(3, 1).validation().op(), platform::sheet::xlLess);
  EXPECT_EQ(a1.offset(2, 1).interior().colorIndex(), Dorn_Func::InputCellColorIndex);
  EXPECT_EQ(a1.offset(5, 1).numberFormatLocal(), std::optional<std::string>("yy-m-d h:m"));
  EXPECT_EQ(a1.offset(27, 2).interior().color(), platform::sheet::rgb(255, 255, 0));
  EXPECT_EQ(a1.offset(0, 3).columnWidth(), std::optional<double>(1));

  Range c5 = write("C5", kXBarR, "", "", "");
  EXPECT_EQ(c5.offset(9, 1).formula(), "=COUNT($I$9:$M$1048576)");
  EXPECT_EQ(c5.offset(38, 2).formula(), "=IF(COUNT($O$9:$O$1048576)=0,0,MATCH(9.99E+307,$O$9:$O$1048576))");
  EXPECT_EQ(c5.offset(65, 2).formula(), "=FREQUENCY(O8:O1048576,$D$71:$D$77)");
  EXPECT_EQ(c5.offset(25, 1).formula(), "=$D$31-$D$21*$D$40");
  // Blank specifications: empty cells, empty copies.
  EXPECT_TRUE(c5.offset(1, 1).value().isEmpty());
  EXPECT_EQ(c5.offset(1, 2).value(), platform::formula::Value(""));

  struct Kind {
    std::int32_t kind;
    const char* names[4];
    int n;  // of the lookups
  };
  const Kind kinds[] = {{kXBarR, {"A2", "d2", "D3", "D4"}, 5},
                        {kXBarS, {"A3", "c4", "B3", "B4"}, 5},
                        {kMedianR, {"A2'", "d2", "D3", "D4"}, 5},
                        {kIndividuals, {"E2", "d2", "D3", "D4"}, 2}};
  for (const Kind& k : kinds) {
    Range block = write("C5", k.kind, "", "", "");
    const char* fields[4] = {k.names[0], k.names[1], k.names[2], k.names[3]};
    if (k.kind == kMedianR) fields[0] = "A2dot";
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(shown(block, 16 + i, 0), k.names[i]) << k.kind;
      EXPECT_DOUBLE_EQ(at(block, 16 + i, 1), GetSPCChartCoef(k.n, fields[i])) << k.kind << k.names[i];
    }
  }
}

// Limits, σ lines, process measures and zone counts of the fixture against values computed
// independently from it (tests/analyses/spc/reference/chart_info.py: numpy over the same
// measurements, with A2 = 0.5768193341, d2 = 2.325928947, D3 = 0, D4 = 2.114499145 of n = 5
// from tools/coefgen/tables/tblCtrChartCoef.csv).
TEST_F(ChartInfoTest, LimitsMeasuresAndZoneCountsAgreeWithAnIndependentComputation) {
  Range b = write("A1", kXBarR, "10.8", "10", "9.2");
  struct Case {
    int row;
    double expected;
  };
  const Case cases[] = {
      {9, 39},                        // Count
      {12, 10.058974358974359},       // Average of the 39 values
      {13, 0.21363760352762257},      // StDev
      {23, 0.20959367680976707},      // σ estimate R̄/d2
      {25, 9.77505057462625},         // LCL
      {26, 10.05625},                 // CL, the mean of the subgroup averages
      {27, 10.33744942537375},        // UCL
      {29, 9.8687837164175},          // -2σ line
      {32, 10.14998314179125},        // +1σ line
      {35, 0.4875},                   // R̄
      {36, 1.0308183331874996},       // D4 R̄
      {41, 1.2723030137435913},       // Cp
      {43, 1.3660945820644326},       // CPL
      {44, 1.17851144542275},         // Cpk = CPU
      {45, 0.7859762880366258},       // CR
      {47, 1.2482197060040878},       // Pp
      {50, 1.156203509728146},        // Ppk
      {53, 3.5355343362682503},       // Zusl
      {55, 0.00020347567730423621},   // P Zusl
      {57, 0.0002242869200579547},    // P total
      {59, 0.22183445700744847},      // σm over the 39 values present
      {60, 1.202097592339828},        // Cpm
  };
  for (const Case& c : cases) EXPECT_NEAR(at(b, c.row, 1), c.expected, 1e-9 * std::max(1.0, std::abs(c.expected))) << c.row;
  EXPECT_DOUBLE_EQ(at(b, 34, 1), 0);  // D3 R̄
  EXPECT_DOUBLE_EQ(at(b, 38, 2), 8);  // k
  const double locCounts[] = {0, 0, 3, 1, 3, 0, 1, 0};
  const double dispCounts[] = {0, 0, 1, 2, 4, 1, 0, 0};
  for (int i = 0; i < 8; ++i) {
    EXPECT_DOUBLE_EQ(at(b, 65 + i, 2), locCounts[i]) << "location zone " << i + 1;
    EXPECT_DOUBLE_EQ(at(b, 75 + i, 2), dispCounts[i]) << "dispersion zone " << i + 1;
  }
  EXPECT_DOUBLE_EQ(at(b, 76, 1), 0);  // CL2 - 3σ2 below zero
}

// Limits nine sigmas and more from the mean: the tails beyond them keep their digits where
// 1 - Φ(Z) would be 0. Expected values from R 4.2.2 with the fixture's mean and σ above:
//   pnorm(-(12 - m) / s); pnorm(-(m - 8) / s) and their sum
TEST_F(ChartInfoTest, FarTailsKeepTheirDigits) {
  Range b = write("A1", kXBarR, "12", "10", "8");
  EXPECT_NEAR(at(b, 55, 1), 1.0136009744165585e-20, 1e-9 * 1.0136009744165585e-20);  // P Zusl
  EXPECT_NEAR(at(b, 56, 1), 4.4530814091412067e-23, 1e-9 * 4.4530814091412067e-23);  // P Zlsl
  EXPECT_NEAR(at(b, 57, 1), 1.0180540558256996e-20, 1e-9 * 1.0180540558256996e-20);  // P total
}

// One-sided and blank specifications: which measures show "" (a table of the Part's cases).
TEST_F(ChartInfoTest, OneSidedAndBlankSpecificationsLeaveTheirMeasuresEmpty) {
  struct Case {
    const char *usl, *csl, *lsl;
    std::vector<int> empty;   // rows of column 1 that show ""
    std::vector<int> filled;  // rows that hold a number
  };
  const Case cases[] = {
      {"10.8", "", "", {41, 43, 45, 47, 49, 51, 54, 56, 57, 59, 60}, {42, 44, 48, 50, 53, 55}},
      {"", "", "9.2", {41, 42, 45, 47, 48, 51, 53, 55, 57, 59, 60}, {43, 44, 49, 50, 54, 56}},
      {"", "10", "", {41, 42, 43, 44, 45, 47, 48, 49, 50, 51, 53, 54, 55, 56, 57, 60}, {59}},
      {"10.8", "", "9.2", {59, 60}, {41, 42, 43, 44, 45, 47, 50, 53, 54, 55, 56, 57}},
  };
  for (const Case& c : cases) {
    Range b = write("A1", kXBarR, c.usl, c.csl, c.lsl);
    for (int row : c.empty) EXPECT_EQ(b.offset(row, 1).value(), platform::formula::Value("")) << c.usl << c.lsl << row;
    for (int row : c.filled) EXPECT_TRUE(b.offset(row, 1).value().isNumber()) << c.usl << c.lsl << row;
  }
  // Only the upper limit: Cpk is CPU, Ppk is PPU.
  Range b = write("A1", kXBarR, "10.8", "", "");
  EXPECT_DOUBLE_EQ(at(b, 44, 1), at(b, 42, 1));
  EXPECT_DOUBLE_EQ(at(b, 50, 1), at(b, 48, 1));
}

}  // namespace spc_chart_info_test
