// The EWMA, one-sided CuSum and V-mask CuSum reports run through their dialogs: statistics,
// limits, sums, arms and signals against values computed independently
// (reference/time_weighted.py: numpy from the definitions, d2 and c4 from their integral and
// closed form), for each σ0 method switched in the finished sheet, with subgroups of 4 and of
// 1; the σ of a plotted average is σ0/√n except for method 2, whose moving ranges of averages
// measure averages already.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analyses/spc/Dorn_SPC.h"
#include "analyses/spc/frmSPCTimeWeighted.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/chart/series_text.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/names.h"
#include "spc_fixture.h"

namespace spc_time_weighted_test {

using spc_testing::SpcTest;
using namespace Dorn_SPC;
using platform::formula::Value;

// 10 subgroups of 4, the last four shifted up (reference/time_weighted.py).
const std::vector<std::vector<double>> kSubgroups = {
    {9.36, 9.59, 9.52, 10.17}, {9.08, 10.46, 9.78, 9.84}, {10.69, 9.24, 9.19, 10.6}, {9.96, 12.42, 11.19, 9.75},
    {10.31, 10.62, 9.12, 11.42}, {12.26, 10.93, 9.53, 10.42}, {12.22, 9.81, 11.53, 10.59},
    {12.31, 9.92, 10.24, 10.76}, {10.95, 11.97, 9.14, 10.58}, {11.3, 10.68, 11.24, 10.28}};

// The tabular CuSum example of Montgomery, Introduction to Statistical Quality Control, ch. 9.
const std::vector<double> kMontgomery = {9.45,  7.99,  9.29,  11.66, 12.16, 10.18, 8.04,  11.46, 9.20,  10.34,
                                         9.03,  11.47, 10.51, 9.40,  10.08, 9.37,  10.62, 10.31, 8.52,  10.84,
                                         10.90, 9.33,  12.29, 11.50, 10.60, 11.08, 10.38, 11.62, 11.31, 10.52};

class TimeWeightedTest : public SpcTest {
 protected:
  // The subgroups with a label row at A1 (x1 ... x4).
  void subgroups(std::size_t columns = 4) {
    for (std::size_t c = 0; c < columns; ++c)
      data->range("A1").offset(0, static_cast<std::int32_t>(c)).setValue(Value("x" + std::to_string(c + 1)));
    std::vector<std::vector<double>> rows;
    for (const auto& s : kSubgroups) rows.emplace_back(s.begin(), s.begin() + static_cast<long>(columns));
    table("A2", rows);
  }
  // The report's cell (r, c) from its anchor `anchor`.
  Range at(std::int32_t r, std::int32_t c, const char* anchor = "F1") { return data->range(anchor).offset(r, c); }
  double value(std::int32_t r, std::int32_t c, const char* anchor = "F1") { return number(at(r, c, anchor)); }
  std::string shown(std::int32_t r, std::int32_t c, const char* anchor = "F1") { return at(r, c, anchor).text(); }
  // Types a method into the sheet's method cell, as a person picks it from the cell's list.
  void pick(std::int32_t r, const std::string& item, const char* anchor = "F1") {
    at(r, 1, anchor).setValue(Value(item));
    app.calculate();
  }
  void expectRun() { ASSERT_TRUE(messages().empty()) << messages().back(); }
};

constexpr double kTol = 1e-9;

// EWMA of 10 subgroups of 4 (λ = 0.2, μ0 the mean of the averages): the recursion, and the
// limits of the first and the last subgroup under each σ0 method picked in the report's list.
TEST_F(TimeWeightedTest, EWMAOfSubgroupsFollowsEachSigmaMethod) {
  subgroups();
  run<frmSPCEWMA>("A1:D11", {{"txtLamda", "0.2"}, {"cmbEstiSigmaMethod", "3. Range"}, {"txtSigma0", "1.2"}});
  expectRun();
  const std::int32_t n = 4, z = n + 12;
  const double zs[] = {10.3114, 10.207120000000002, 10.151696000000003, 10.287356800000003, 10.303385440000003,
                       10.399708352000003, 10.527266681600004, 10.583313345280004, 10.598650676224004,
                       10.653920540979204};
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(value(4 + i, z), zs[i], kTol) << i;
  struct Case {
    const char* method;
    double sigma0, cl, lcl1, ucl1, lcl10, ucl10;
  } const cases[] = {
      {"1. Input by yourself", 1.2, 10.474250000000001, 10.114250000000002, 10.83425, 9.87771879160985,
       11.070781208390153},
      {"2. Moving Range", 0.2850696610206374, 10.474250000000001, 10.30320820338762, 10.645291796612383,
       10.190828417726648, 10.757671582273355},
      {"3. Range", 0.9734058403553252, 10.474250000000001, 10.182228247893404, 10.766271752106599,
       9.99036086483234, 10.958139135167663},
      {"4. Standard Deviation", 0.9603520696854756, 10.474250000000001, 10.186144379094358, 10.762355620905645,
       9.996850016158785, 10.951649983841218},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    pick(16, c.method);
    EXPECT_NEAR(value(17, 1), c.sigma0, 1e-7);
    EXPECT_NEAR(value(4, z + 2), c.cl, kTol);
    EXPECT_NEAR(value(4, z + 1), c.lcl1, 1e-7);
    EXPECT_NEAR(value(4, z + 3), c.ucl1, 1e-7);
    EXPECT_NEAR(value(13, z + 1), c.lcl10, 1e-7);
    EXPECT_NEAR(value(13, z + 3), c.ucl10, 1e-7);
  }
  // Method 2 is the only one whose limits hold the EWMA of subgroups 2 and 3 outside.
  EXPECT_EQ(shown(3, n + 17), "Abnormities: 0");
  pick(16, "2. Moving Range");
  EXPECT_EQ(shown(3, n + 17), "Abnormities: 2");
  EXPECT_EQ(shown(5, n + 17), "A");
  EXPECT_EQ(shown(6, n + 17), "A");
  EXPECT_EQ(shown(4, n + 17), "");
}

// The coefficient rows are read by their N: a table that lacks one of N = 2 to 25 is refused
// by name, nothing written past the block's start being taken for a report.
TEST_F(TimeWeightedTest, ACoefficientTableWithoutARowIsRefused) {
  Dorn_Func::CloseCoefDatabase();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((folder / "Coef.dll").c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "DELETE FROM tblCtrChartCoef WHERE N = 5", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  subgroups();
  auto form = run<frmSPCEWMA>("A1:D11", {{"txtLamda", "0.2"}});
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages().back(), "The coefficient table tblCtrChartCoef has no row for N = 5!");
  EXPECT_EQ(ui.records().back().title, "Error!");
  EXPECT_TRUE(form->isLoaded());
}

// Individual values: σx̄ is σ0 itself, and the estimates of subgroups (methods 3 and 4), picked
// in the sheet afterwards, find no range of one reading to average.
TEST_F(TimeWeightedTest, EWMAOfIndividualValues) {
  subgroups(1);
  run<frmSPCEWMA>("A1:A11", {{"txtLamda", "0.2"}, {"txtSigma0", "1.2"}});
  expectRun();
  const char* anchor = "C1";
  const std::int32_t n = 1, z = n + 12;
  EXPECT_NEAR(value(4, z, anchor), 10.5472, kTol);
  EXPECT_NEAR(value(13, z, anchor), 11.209880768921602, kTol);
  EXPECT_NEAR(value(17, 1, anchor), 0.6656548906734046, 1e-7);
  EXPECT_NEAR(value(4, z + 1, anchor), 10.444607065595957, 1e-7);
  EXPECT_NEAR(value(13, z + 3, anchor), 11.5058065271737, 1e-7);
  pick(16, "1. Input by yourself", anchor);
  EXPECT_NEAR(value(4, z + 1, anchor), 10.123999999999999, 1e-9);
  EXPECT_NEAR(value(13, z + 3, anchor), 12.037062416780303, 1e-9);
  pick(16, "3. Range", anchor);
  EXPECT_EQ(shown(17, 1, anchor), "#DIV/0!");
}

// The identities of the limits with σx̄: the first subgroup's limits are CL ∓ 3·σx̄·λ; with
// λ = 0.2 the half-width tends to σx̄; λ = 1 gives the averages and CL ∓ 3σx̄ on every row;
// λ = 0 keeps the EWMA at μ0 and both limits on CL.
TEST_F(TimeWeightedTest, EWMALimitsMeetTheirClosedForms) {
  subgroups();
  run<frmSPCEWMA>("A1:D11", {{"txtLamda", "0.2"}, {"cmbEstiSigmaMethod", "1. Input by yourself"},
                             {"txtSigma0", "1.2"}, {"cmbEstiAvgMethod", "1. Input by yourself"}, {"txtAvg0", "10"}});
  expectRun();
  const std::int32_t z = 16;
  const double sx = 1.2 / 2, cl = value(4, z + 2);
  EXPECT_NEAR(value(4, z + 3) - cl, 3 * sx * 0.2, 1e-12);
  EXPECT_NEAR(value(4, z), 0.2 * value(4, 10) + 0.8 * 10, 1e-12);
  EXPECT_NEAR(value(13, z + 3) - cl, sx * std::sqrt(1 - std::pow(0.8, 20)), 1e-12);
  at(10, 1).setValue(Value(1.0));
  app.calculate();
  for (int i = 0; i < 10; ++i) {
    EXPECT_NEAR(value(4 + i, z), value(4 + i, 10), 1e-12);
    EXPECT_NEAR(value(4 + i, z + 3) - cl, 3 * sx, 1e-12);
  }
  at(10, 1).setValue(Value(0.0));
  app.calculate();
  EXPECT_NEAR(value(13, z), 10, 1e-12);
  EXPECT_NEAR(value(13, z + 1), cl, 1e-12);
  EXPECT_NEAR(value(13, z + 3), cl, 1e-12);
  // λ 0 (or left empty) keeps the EWMA at μ0 whatever the readings: limits on the centre line
  // read no verdict, as with no spread, though μ0 = 10 lies off the line.
  for (const Value& lambda : {Value(0.0), Value()}) {
    at(10, 1).setValue(lambda);
    app.calculate();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(shown(4 + i, z + 5), "") << i + 1;
    EXPECT_EQ(shown(3, z + 5), "Abnormities: 0");
  }
  // μ0 by the medians: the mean of the subgroups' medians (each the mean of its middle two).
  at(10, 1).setValue(Value(0.2));
  at(12, 1).setValue(Value("3. Median"));
  app.calculate();
  double medians = 0;
  for (auto s : kSubgroups) {
    std::sort(s.begin(), s.end());
    medians += (s[1] + s[2]) / 2 / 10;
  }
  EXPECT_NEAR(value(13, 1), medians, 1e-12);
  EXPECT_NEAR(value(4, z), 0.2 * value(4, 10) + 0.8 * medians, 1e-12);
}

// Montgomery's tabular CuSum (μ0 = 10, σ = 1, k = 0.5, h = 5): the sums of every period, the
// signals at periods 29 and 30; with the head start h/2 the lower sum starts from −2.5.
TEST_F(TimeWeightedTest, OneSidedCuSumOfMontgomerysExample) {
  column("A1", "x", kMontgomery);
  run<frmSPCCuSum>("A1:A31", {{"cmbEstiSigmaMethod", "1. Input by yourself"}, {"txtSigma0", "1"},
                              {"txtTarget", "10"}, {"txth", "5"}, {"txtk", "0.5"}});
  expectRun();
  const char* anchor = "C1";
  const std::int32_t n = 1, sums = n + 11, signal = n + 14;
  const double upper[] = {0.0, 0.0, 0.0, 1.16, 2.82, 2.5, 0.04, 1.0, 0.0, 0.0, 0.0, 0.97, 0.98, 0.0, 0.0,
                          0.0, 0.12, 0.0, 0.0, 0.34, 0.74, 0.0, 1.79, 2.79, 2.89, 3.47, 3.35, 4.47, 5.28, 5.30};
  const double lower[] = {-0.05, -1.56, -1.77, 0.0, 0.0,   0.0, -1.46, 0.0, -0.3,  0.0, -0.47, 0.0, 0.0, -0.1, 0.0,
                          -0.13, 0.0,   0.0,   -0.98, 0.0, 0.0, -0.17, 0.0, 0.0,   0.0, 0.0,   0.0, 0.0, 0.0,  0.0};
  for (int i = 0; i < 30; ++i) {
    EXPECT_NEAR(value(4 + i, sums, anchor), upper[i], 1e-9) << i + 1;
    EXPECT_NEAR(value(4 + i, sums + 1, anchor), lower[i], 1e-9) << i + 1;
    EXPECT_EQ(shown(4 + i, signal, anchor), i >= 28 ? "A" : "") << i + 1;
  }
  EXPECT_EQ(shown(3, signal, anchor), "Abnormities: 2");
  EXPECT_NEAR(value(26, 0, anchor), 5, 1e-12);
  EXPECT_NEAR(value(28, 1, anchor), -5, 1e-12);
  // A sum equal to its line signals: H made the upper sum of period 28.
  at(13, 1, anchor).setFormula("=" + at(31, sums, anchor).address());
  app.calculate();
  EXPECT_EQ(shown(31, signal, anchor), "A");
  EXPECT_EQ(shown(3, signal, anchor), "Abnormities: 3");
  // The head start.
  at(13, 1, anchor).setValue(Value(5.0));
  at(15, 1, anchor).setValue(Value(2.5));
  app.calculate();
  EXPECT_NEAR(value(4, sums, anchor), 1.45, 1e-9);
  EXPECT_NEAR(value(4, sums + 1, anchor), -2.55, 1e-9);
  EXPECT_NEAR(value(7, sums + 1, anchor), -2.11, 1e-9);
}

// Subgroups of 4 under method 3: K and H in σ of an average, σ0/2.
TEST_F(TimeWeightedTest, OneSidedCuSumOfSubgroupAverages) {
  subgroups();
  run<frmSPCCuSum>("A1:D11", {{"cmbEstiSigmaMethod", "3. Range"}, {"txtTarget", "10"}, {"txth", "4"},
                              {"txtk", "0.5"}});
  expectRun();
  const std::int32_t sums = 4 + 11, signal = 4 + 14;
  EXPECT_NEAR(value(26, 0), 1.9468116807106504, 1e-7);
  const double upper[] = {0.0, 0.0, 0.0, 0.5866485399111685, 0.7107970798223366, 1.2524456197335052,
                          2.046594159644675, 2.6107426995558427, 3.0273912394670113, 3.6590397793781797};
  for (int i = 0; i < 10; ++i) {
    EXPECT_NEAR(value(4 + i, sums), upper[i], 1e-7) << i + 1;
    EXPECT_EQ(shown(4 + i, signal), i >= 6 ? "A" : "") << i + 1;
  }
  EXPECT_NEAR(value(4, sums + 1), -0.09664853991116829, 1e-7);
}

// The V mask on the last subgroup: the sums, slope, vertex and arms under methods 2 and 3; at
// the last subgroup the arms lie h·σx̄ from its sum. k = 0 divides by zero in the sheet.
TEST_F(TimeWeightedTest, VMaskArmsAndSignals) {
  subgroups();
  run<frmSPCCuSumVMask>("A1:D11", {{"txtTarget", "10"}, {"txth", "4"}, {"txtk", "0.5"}});
  expectRun();
  const std::int32_t sums = 4 + 11, signal = 4 + 15;
  const double cusum[] = {-0.34, -0.55, -0.62, 0.21, 0.5775, 1.3625, 2.4, 3.2075, 3.8675, 4.7425};
  struct Case {
    const char* method;
    double slope, lower1, upper1;
    int lastSignal;
  } const cases[] = {{"2. Moving Range", 0.1425348305103187, 2.3194078813245818, 7.165592118675418, 8},
                     {"3. Range", 0.2433514600888313, 0.6055251784898674, 8.879474821510133, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    pick(16, c.method);
    for (int i = 0; i < 10; ++i) {
      EXPECT_NEAR(value(4 + i, sums), cusum[i], 1e-9);
      EXPECT_EQ(shown(4 + i, signal), i < c.lastSignal ? "A" : "") << i + 1;
    }
    EXPECT_NEAR(value(23, 1), c.slope, 1e-7);
    EXPECT_NEAR(value(25, 1), 18, 1e-12);
    EXPECT_NEAR(value(4, sums + 1), c.lower1, 1e-7);
    EXPECT_NEAR(value(4, sums + 2), c.upper1, 1e-7);
    const double h = 4 * c.slope / 0.5;
    EXPECT_NEAR(value(13, sums + 1), cusum[9] - h, 1e-9);
    EXPECT_NEAR(value(13, sums + 2), cusum[9] + h, 1e-9);
  }
  // A k of 0 gives the mask no slope: the dialog's run is refused, writing nothing; typed
  // into the report later, the cells that need it show the division error.
  const std::size_t before = messages().size();
  run<frmSPCCuSumVMask>("A1:D11", {{"txtTarget", "10"}, {"txth", "4"}, {"txtk", "0"}, {"txtTargetRange", "$AZ$1"}});
  ASSERT_EQ(messages().size(), before + 1);
  EXPECT_EQ(messages().back(), "The V-mask needs a k above 0!");
  EXPECT_TRUE(data->range("AZ1").value().isEmpty());
  at(14, 1).setValue(Value(0.0));
  app.calculate();
  EXPECT_EQ(shown(25, 1), "#DIV/0!");
  EXPECT_EQ(shown(4, sums + 1), "#DIV/0!");
  EXPECT_EQ(shown(4, signal), "#DIV/0!");
  EXPECT_EQ(shown(3, signal), "Abnormities: 0");
  // Without h or k there is no mask yet: its vertex, arms and marks are empty, not errors.
  for (std::int32_t row : {13, 14}) {
    at(14, 1).setValue(Value(0.5));
    at(13, 1).setValue(Value(4.0));
    at(row, 1).setValue(Value());
    app.calculate();
    for (std::int32_t r : {25, 26, 27}) EXPECT_EQ(shown(r, 1), "") << row << " " << r;
    for (std::int32_t i = 4; i < 14; ++i)
      for (std::int32_t c : {sums + 1, sums + 2, signal}) EXPECT_EQ(shown(i, c), "") << row << " " << i << " " << c;
  }
}

// Readings without spread (every one 0.1, on the CuSum's target, above the V mask's): σ0 is 0
// by every estimate, the limits, lines and arms collapse, and no chart reads a verdict from
// that; a σ0 typed in gives the sums their lines and marks again.
TEST_F(TimeWeightedTest, ReadingsWithoutSpreadMarkNoSubgroup) {
  for (int c = 0; c < 3; ++c) data->range("A1").offset(0, c).setValue(Value("x" + std::to_string(c + 1)));
  table("A2", std::vector<std::vector<double>>(10, {0.1, 0.1, 0.1}));
  const std::int32_t n = 3;
  struct Case {
    const char* chart;
    std::int32_t signal;
  } const cases[] = {{"EWMA", n + 17}, {"CuSum", n + 14}, {"V mask", n + 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chart);
    const std::string chart = c.chart;
    if (&c != cases) ui.addAnswer("Yes");  // the earlier report's names are taken over
    // The EWMA starts off the centre line, so that limits on the line would mark every point.
    if (chart == "EWMA")
      run<frmSPCEWMA>("A1:C11",
                      {{"txtLamda", "0.2"}, {"cmbEstiAvgMethod", "1. Input by yourself"}, {"txtAvg0", "0.2"}});
    else if (chart == "CuSum")
      run<frmSPCCuSum>("A1:C11", {{"txtTarget", "0.1"}, {"txth", "4"}, {"txtk", "0.5"}});
    else
      run<frmSPCCuSumVMask>("A1:C11", {{"txtTarget", "0"}, {"txth", "4"}, {"txtk", "0.5"}});  // sums that climb
    for (const char* method : {"2. Moving Range", "3. Range", "4. Standard Deviation"}) {
      SCOPED_TRACE(method);
      pick(16, method, "E1");
      EXPECT_NEAR(value(17, 1, "E1"), 0, 1e-15);
      for (int i = 0; i < 10; ++i) EXPECT_EQ(shown(4 + i, c.signal, "E1"), "") << i + 1;
      EXPECT_EQ(shown(3, c.signal, "E1"), "Abnormities: 0");
    }
    if (chart == "CuSum") {
      at(11, 0, "E1").setValue(Value(0.0));  // the target below the readings
      at(18, 1, "E1").setValue(Value(0.01));
      pick(16, "1. Input by yourself", "E1");
      EXPECT_EQ(shown(3, c.signal, "E1"), "Abnormities: 10");
    }
    data->range("E1:BZ600").clear();
  }
}

}  // namespace spc_time_weighted_test

namespace spc_time_weighted_test {

namespace ch = platform::chart;

class TimeWeightedChartTest : public TimeWeightedTest {
 protected:
  // The values a series text of the sheet's chart resolves to.
  std::vector<Value> resolved(platform::sheet::Worksheet& sheet, const ch::SeriesData& d) {
    ch::EvalSeriesSource source(app.calculator(), sheet.id());
    ch::ResolvedData r = ch::resolveSeriesData(d, &source);
    EXPECT_TRUE(r.ok()) << r.error;
    return r.values;
  }
  static std::vector<std::string> seriesNames(ch::Chart& c) {
    std::vector<std::string> out;
    for (long i = 1; i <= c.SeriesCollection().Count(); ++i) out.push_back(c.SeriesCollection(i).Name());
    return out;
  }
};

// Each report on a new sheet at A1: its sheet-level names as laid out, its chart's series in
// order with the sources they resolve to (the one-row names of two cells drawing the lines of
// the CuSum), its place below the datasheet and its size.
TEST_F(TimeWeightedChartTest, ChartsFollowTheirNames) {
  subgroups();
  struct Case {
    const char* chart;
    std::vector<std::pair<const char*, const char*>> names;
    std::vector<std::string> series;
  } const cases[] = {
      {"TavoxStat_SPCEWMAChart",
       {{"XAxesSource", "=OFFSET($D$5,,,$B$10)"}, {"EWMA", "=OFFSET($Q$5,,,$B$10)"}, {"LCL", "=OFFSET($R$5,,,$B$10)"},
        {"CL", "=OFFSET($S$5,,,$B$10)"}, {"UCL", "=OFFSET($T$5,,,$B$10)"}, {"XAxesAbnormal", "=OFFSET($V$5,,,$B$10)"}},
       {"EWMA", "UCL", "CL", "LCL", "Special Cause"}},
      {"TavoxStat_SPCCuSumChart",
       {{"XAxesSource", "=OFFSET($D$5,,,$B$10)"}, {"UpperCuSum", "=OFFSET($P$5,,,$B$10)"},
        {"LowerCuSum", "=OFFSET($Q$5,,,$B$10)"}, {"Target", "=OFFSET($A$12,,,,2)"}, {"XAxes", "=OFFSET($A$25,,,,2)"},
        {"UCL", "=OFFSET($A$27,,,,2)"}, {"LCL", "=OFFSET($A$29,,,,2)"}, {"XAxesAbnormal", "=OFFSET($S$5,,,$B$10)"}},
       {"Upper CuSum", "Lower CuSum", "UCL", "Target", "LCL", "Special Cause"}},
      {"TavoxStat_SPCCuSumVMaskChart",
       {{"XAxesSource", "=OFFSET($D$5,,,$B$10)"}, {"CuSum", "=OFFSET($P$5,,,$B$10)"}, {"Target", "=OFFSET($A$12,,,,2)"},
        {"XAxes", "=OFFSET($A$29,,,,2)"}, {"LCL", "=OFFSET($Q$5,,,$B$10)"}, {"UCL", "=OFFSET($R$5,,,$B$10)"},
        {"XAxesAbnormal", "=OFFSET($T$5,,,$B$10)"}},
       {"CuSum", "LCL", "Target", "UCL", "Special Cause"}},
  };
  const std::vector<std::pair<std::string, std::string>> entries = {
      {"chkOutputToNewSheet", "1"}, {"txtTarget", "10"}, {"txth", "4"}, {"txtk", "0.5"}, {"txtLamda", "0.2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chart);
    std::vector<std::pair<std::string, std::string>> typed;
    for (const auto& e : entries)
      if (std::string(c.chart).find("EWMA") != std::string::npos ? e.first == "txtLamda" || e.first[0] == 'c'
                                                                 : e.first != "txtLamda")
        typed.push_back(e);
    if (c.chart == std::string("TavoxStat_SPCEWMAChart")) run<frmSPCEWMA>("A1:D11", typed);
    else if (c.chart == std::string("TavoxStat_SPCCuSumChart")) run<frmSPCCuSum>("A1:D11", typed);
    else run<frmSPCCuSumVMask>("A1:D11", typed);
    expectRun();
    platform::sheet::Worksheet& sheet = *app.activeSheet();
    ASSERT_NE(&sheet, data);
    for (auto [name, refersTo] : c.names) {
      auto held = sheet.names().find(name);
      ASSERT_TRUE(held.has_value()) << name;
      std::string text = held->refersTo();
      const std::string prefix = sheet.name() + "!";
      for (std::size_t p; (p = text.find(prefix)) != std::string::npos;) text.erase(p, prefix.size());
      EXPECT_EQ(text, refersTo) << name;
    }
    ASSERT_EQ(sheet.chartObjects().Count(), 1);
    ch::ChartObject& object = sheet.chartObjects().Item(c.chart);
    ch::Chart& chart = object.Chart();
    EXPECT_EQ(seriesNames(chart), c.series);
    EXPECT_DOUBLE_EQ(object.Left(), sheet.range("D16").left());
    EXPECT_DOUBLE_EQ(object.Top(), sheet.range("D16").top());
    EXPECT_DOUBLE_EQ(object.Width(), 500);
    EXPECT_DOUBLE_EQ(object.Height(), 26 * sheet.range("A1").height());
    // The first series has a point per subgroup; the marks' series labels its points by the
    // marks of the signal column.
    EXPECT_EQ(resolved(sheet, chart.SeriesCollection(1).Values()).size(), 10u);
    ch::Series& marks = chart.SeriesCollection(chart.SeriesCollection().Count());
    EXPECT_TRUE(marks.HasDataLabels());
    EXPECT_EQ(resolved(sheet, marks.XValues()).size(), 10u);
    if (c.chart == std::string("TavoxStat_SPCCuSumChart")) {
      const double h = number(sheet.range("A27"));
      EXPECT_EQ(resolved(sheet, chart.SeriesCollection(3).Values()), (std::vector<Value>{Value(h), Value(h)}));
      EXPECT_EQ(resolved(sheet, chart.SeriesCollection(3).XValues()), (std::vector<Value>{Value(1.0), Value(10.0)}));
      EXPECT_EQ(resolved(sheet, chart.SeriesCollection(4).Values()), (std::vector<Value>{Value(10.0), Value(10.0)}));
      EXPECT_EQ(resolved(sheet, chart.SeriesCollection(5).Values()), (std::vector<Value>{Value(-h), Value(-h)}));
    }
  }
}

// A target on another sheet than the data: the names and the chart stand on the report's own
// sheet, and the data's sheet keeps none of them.
TEST_F(TimeWeightedChartTest, NamesAndChartGoWithTheReport) {
  subgroups();
  platform::sheet::Worksheet& other = book->worksheets().add();
  other.setName("Other");
  data->activate();
  run<frmSPCCuSum>("A1:D11", {{"txtTargetRange", "Other!C3"}, {"txtTarget", "10"}, {"txth", "4"}, {"txtk", "0.5"}});
  expectRun();
  EXPECT_EQ(other.chartObjects().Count(), 1);
  EXPECT_EQ(data->chartObjects().Count(), 0);
  EXPECT_TRUE(other.names().find("UpperCuSum").has_value());
  EXPECT_FALSE(data->names().find("UpperCuSum").has_value());
  ch::Chart& chart = other.chartObjects().Item("TavoxStat_SPCCuSumChart").Chart();
  EXPECT_EQ(resolved(other, chart.SeriesCollection(1).Values()).size(), 10u);
}

}  // namespace spc_time_weighted_test
