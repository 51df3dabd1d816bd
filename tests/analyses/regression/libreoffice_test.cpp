// The family's reports, run through the headless runner with "Include formula" ticked and
// saved, then loaded by LibreOffice Calc in one run, recalculated there from scratch and saved
// again: every formula cell Calc computed must show what our engine computed, and each
// report's chart objects must survive Calc's round.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/constants.h"
#include "platform/chart/series.h"
#include "platform/sheet/conditional_format.h"
#include "platform/sheet/format.h"
#include "reg_fixture.h"
#include "support/calc_agreement.h"
#include "support/libreoffice.h"

namespace regression_libreoffice_test {

namespace fs = std::filesystem;

// Thirty positive pairs whose residuals alternate in sign, so the Durbin-Watson verdict and
// every test have work to do.
std::string Sample() {
  std::string csv = "y,x\n";
  for (int i = 1; i <= 30; ++i) {
    const double x = 0.4 * i + (i % 4) * 0.13;
    csv += std::to_string(1.8 * std::pow(x, 0.7) + ((i * 7) % 5) * 0.05) + "," + std::to_string(x) + "\n";
  }
  return csv;
}

// Thirty observations of Y on three X variables, the third nearly a sum of the others.
std::string MultiSample() {
  std::string csv = "y,x1,x2,x3\n";
  for (int i = 1; i <= 30; ++i) {
    const double a = (i * 7) % 11 + 0.3 * i, b = (i * 5) % 9, c = 0.5 * a + 0.8 * b + (i % 4) * 0.21;
    csv += std::to_string(3 + 0.9 * a - 0.6 * b + 0.25 * c + ((i * 3) % 7) * 0.3) + "," + std::to_string(a) + "," +
           std::to_string(b) + "," + std::to_string(c) + "\n";
  }
  return csv;
}

// Thirty observations of Y on five X variables, for every subset's row.
std::string SubsetsSample() {
  std::string csv = "y,x1,x2,x3,x4,x5\n";
  for (int i = 1; i <= 30; ++i) {
    double x[5];
    for (int j = 0; j < 5; ++j) x[j] = ((i * (2 * j + 3)) % 17) + 0.1 * ((i * (j + 1)) % 7);
    csv += std::to_string(2 + 1.4 * x[0] - 0.7 * x[1] + 0.3 * x[3] + ((i * 7) % 5) * 0.4);
    for (double v : x) csv += "," + std::to_string(v);
    csv += "\n";
  }
  return csv;
}

// Exact fits up to round-off: a straight line in decimals, and a plane of two X variables.
std::string ExactLine() {
  std::string csv = "y,x\n";
  for (int i = 1; i <= 20; ++i) csv += std::to_string(0.3 + 0.1 * i) + "," + std::to_string(i) + "\n";
  return csv;
}
std::string ExactPlane() {
  std::string csv = "y,x1,x2\n";
  for (int i = 1; i <= 10; ++i) {
    const double x1 = (i * 3) % 7 + 0.1 * i, x2 = (i * 5) % 11 + 0.3;
    csv += std::to_string(1 + 2 * x1 - x2) + "," + std::to_string(x1) + "," + std::to_string(x2) + "\n";
  }
  return csv;
}

// Hald's cement data for the stepwise report, with an additional variable.
const char* const kHaldCsv =
    "y,x1,x2,x3,x4\n78.5,7,26,6,60\n74.3,1,29,15,52\n104.3,11,56,8,20\n87.6,11,31,8,47\n95.9,7,52,6,33\n"
    "109.2,11,55,9,22\n102.7,3,71,17,6\n72.5,1,31,22,44\n93.1,2,54,18,22\n115.9,21,47,4,26\n83.8,1,40,23,34\n"
    "113.3,11,66,9,12\n109.4,10,68,8,12\n";

struct Case {
  const char* name;  // of the saved report
  const char* csv;   // the data file
  const char* command;
  const char* select;
  int lang;
  std::vector<std::string> sets;
  std::vector<std::string> charts;  // the report's chart objects, in drawing order
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"Linear", "data.csv", "ShowfrmRegLinear", "data!A1:B31", 1033, {"txtCILevel1=90"},
     {"TavoxStat_XYScatterPlot", "TavoxStat_ResidualChart", "TavoxStat_PredictionChart"}},
    {"PowerChinese", "data.csv", "ShowfrmRegCurve", "data!A1:B31", 2052, {"cmbCurveType=幂函数"},
     {"TavoxStat_ScatterChart", "TavoxStat_Residuals", "TavoxStat_YPredictInterval"}},
    {"SCurve", "data.csv", "ShowfrmRegCurve", "data!A1:B31", 1033, {"cmbCurveType=S-Curve"},
     {"TavoxStat_ScatterChart", "TavoxStat_Residuals", "TavoxStat_YPredictInterval"}},
    {"Multi", "multi.csv", "ShowfrmRegMulti", "multi!A1:D31", 1033, {"txtCILevel1=90"},
     {"TavoxStat_DataPredicted", "TavoxStat_ResidualPredicted", "TavoxStat_ResidualTime", "TavoxStat_ResidualX1",
      "TavoxStat_ResidualX2", "TavoxStat_ResidualX3"}},
    {"BestSubsets", "subsets.csv", "ShowfrmRegBestSubset", "subsets!A1:F31", 1033, {}, {}},
    {"StepwiseChinese", "hald.csv", "ShowfrmRegStepwise", "hald!A1:E14", 2052,
     {"txtEstiRegVariables=2", "txtAddLevel=0.05", "txtExpression=Ln(X3)", "@cmdAdd", "@cmdOK"}, {}},
    {"Polynomial", "data.csv", "ShowfrmRegPolynomial", "data!A1:B31", 1033, {"txtX=3", "txtCILevel1=90"},
     {"TavoxStat_ScatterChart", "TavoxStat_ResidualsPredicted", "TavoxStat_ResidualsTime", "TavoxStat_ResidualsX1",
      "TavoxStat_ResidualsX2", "TavoxStat_ResidualsX3", "TavoxStat_YPredictInterval"}},
    {"AutoChinese", "data.csv", "ShowfrmRegAuto", "data!A1:A31", 2052, {"txtOrder=2"},
     {"TavoxStat_DataPredicted", "TavoxStat_ResidualsPredicted", "TavoxStat_ResidualsTime", "TavoxStat_ResidualsX1",
      "TavoxStat_ResidualsX2"}},
};

// Cells where Calc is known to compute otherwise than the host, each with the reason.
const std::vector<test_support::KnownDifference> kKnownDifferences = {
    // The equation joins the coefficients as text with 15 significant digits. Calc's LINEST and
    // ours differ from each other in the 15th digit (each within 2e-15 of R's lm: b1 is
    // 0.87517518786988235, ours 0.875175187869881, Calc's 0.87517518786988); every coefficient
    // cell agrees as a number.
    {"Multi", "multi!Q45", "the 15th digit of a fitted coefficient joined to text"},
    {"Polynomial", "data!O45", "the 15th digit of a fitted coefficient joined to text"},
    {"AutoChinese", "data!M37", "the 15th digit of a fitted coefficient joined to text"},
    // (Z'Z)^-1 of standardised powers: the entries between an odd and an even power are zero up
    // to round-off (ours about 1e-17, Calc exactly 0), which no relative measure compares.
    {"Polynomial", "data!S86", "an inverse entry that is zero up to round-off"},
    {"Polynomial", "data!U86", "an inverse entry that is zero up to round-off"},
    {"Polynomial", "data!R87", "an inverse entry that is zero up to round-off"},
    {"Polynomial", "data!T87", "an inverse entry that is zero up to round-off"},
    {"Polynomial", "data!S88", "an inverse entry that is zero up to round-off"},
    {"Polynomial", "data!U88", "an inverse entry that is zero up to round-off"},
    {"Polynomial", "data!R89", "an inverse entry that is zero up to round-off"},
    {"Polynomial", "data!T89", "an inverse entry that is zero up to round-off"},
};

// The exact fits' reports, whose round-off Calc computes otherwise: only the cells they leave
// empty are compared (ExactFitsStayEmptyInCalc).
const Case kExactCases[] = {
    {"LinearExact", "exact.csv", "ShowfrmRegLinear", "exact!A1:B21", 1033, {}, {}},
    {"MultiExact", "plane.csv", "ShowfrmRegMulti", "plane!A1:C11", 1033, {"txtTargetRange=$E$1"}, {}},
};

class RegressionLibreOffice
    : public test_support::CalcRoundTest<RegressionLibreOffice, ::testing::TestWithParam<Case>> {
 public:
  static constexpr const char* kName = "RegressionLibreOffice";
  static constexpr const char* kPrefix = "tavo_reg_lo_";
  // Every report is run and saved, then Calc converts them all in one start.
  static void MakeReports(test_support::CalcRound& round) {
    test_support::InstallCoefDatabase(round.addin());
    std::ofstream(round.dir() / "data.csv") << Sample();
    std::ofstream(round.dir() / "multi.csv") << MultiSample();
    std::ofstream(round.dir() / "subsets.csv") << SubsetsSample();
    std::ofstream(round.dir() / "hald.csv") << kHaldCsv;
    std::ofstream(round.dir() / "exact.csv") << ExactLine();
    std::ofstream(round.dir() / "plane.csv") << ExactPlane();
    for (const Case& c : kCases) round.run(c.name, round.dir() / c.csv, c.select, c.command, c.sets, c.lang);
    for (const Case& c : kExactCases) round.run(c.name, round.dir() / c.csv, c.select, c.command, c.sets, c.lang);
  }
};

TEST_P(RegressionLibreOffice, CalcRecomputesTheSavedReportToOurValues) {
  const Case& c = GetParam();
  ASSERT_TRUE(round_->ran(c.name));
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  ASSERT_TRUE(round_->converted(c.name));
  EXPECT_GE(test_support::expectCalcAgrees(round_->ours(c.name), round_->theirs(c.name), c.name, kKnownDifferences),
            150);
  test_support::expectNamesAndChartsSurvive(round_->ours(c.name), round_->theirs(c.name), c.charts);
}

// The mark of the largest standardised coefficient, a formula condition over the coefficients,
// comes back from Calc as it went.
TEST_F(RegressionLibreOffice, TheHighlightSurvivesCalc) {
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  ASSERT_TRUE(round_->converted("Multi"));
  for (const std::string& file : {round_->ours("Multi"), round_->theirs("Multi")}) {
    SCOPED_TRACE(file);
    platform::sheet::Application app;
    platform::io::openWorkbook(app, file);
    platform::sheet::Worksheet& sheet = *app.activeSheet();
    ASSERT_EQ(sheet.range("Q62").formatConditions().count(), 1u);
    const platform::sheet::FormatCondition& mark = sheet.range("Q62").formatConditions().item(1);
    EXPECT_EQ(mark.type, platform::sheet::xlExpression);
    EXPECT_EQ(mark.formula1, "=ABS(Q61)=$Q$64");
    EXPECT_EQ(mark.format.italic, true);
  }
}

// The scatter chart's trendline, with its equation and R², comes back from our save and from
// Calc's: linear for the straight line, power for the power function, none for the S-curve.
TEST_F(RegressionLibreOffice, TrendlinesSurviveCalc) {
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  const std::pair<const char*, int> cases[] = {
      {"Linear", platform::chart::xlLinear}, {"PowerChinese", platform::chart::xlPower}, {"SCurve", 0}};
  for (const auto& [name, type] : cases) {
    ASSERT_TRUE(round_->converted(name));
    for (const std::string& file : {round_->ours(name), round_->theirs(name)}) {
      SCOPED_TRACE(file);
      platform::sheet::Application app;
      platform::io::openWorkbook(app, file);
      platform::chart::Series& points =
          app.activeSheet()->chartObjects().Item(1).Chart().SeriesCollection(1);
      ASSERT_EQ(points.Trendlines().Count(), type == 0 ? 0 : 1);
      if (type == 0) continue;
      EXPECT_EQ(points.Trendlines(1).Type(), type);
      EXPECT_TRUE(points.Trendlines(1).DisplayEquation());
      EXPECT_TRUE(points.Trendlines(1).DisplayRSquared());
    }
  }
}

// The subsets whose columns are not adjacent reach LinEst through MMult with a selection matrix
// in a one-cell array formula: Calc keeps it and computes what we compute; the red conditions
// come back too.
TEST_F(RegressionLibreOffice, SelectedColumnCellsAndConditionsSurviveCalc) {
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  ASSERT_TRUE(round_->converted("BestSubsets"));
  platform::sheet::Application ours, theirs;
  platform::sheet::Worksheet& mine = *platform::io::openWorkbook(ours, round_->ours("BestSubsets")).activeSheet();
  platform::sheet::Worksheet& calc = *platform::io::openWorkbook(theirs, round_->theirs("BestSubsets")).activeSheet();
  // X1-X3, the second subset of two: row 13, R² in column Q (the report at H1: the copy in H to M,
  // the subset rows from O).
  for (platform::sheet::Worksheet* sheet : {&mine, &calc}) {
    EXPECT_EQ(sheet->range("O13").text(), "X1-X3");
    EXPECT_TRUE(sheet->range("Q13").hasArray());
    EXPECT_NE(sheet->range("Q13").formula().find("MMULT($I$2:$M$31,{1,0;0,0;0,1;0,0;0,0})"), std::string::npos)
        << sheet->range("Q13").formula();
    ASSERT_EQ(sheet->range("R7").formatConditions().count(), 1u);
    EXPECT_EQ(sheet->range("R7").formatConditions().item(1).op, platform::sheet::xlGreater);
    EXPECT_EQ(sheet->range("U37").formatConditions().item(1).formula1, "10");
  }
  EXPECT_NEAR(calc.range("Q13").value().asNumber(), mine.range("Q13").value().asNumber(), 1e-12);
}

// An exact fit's t and F statistics, their p values and verdicts and the Durbin-Watson test are
// empty in our report and in Calc's recalculation of it: no number of round-off, no verdict read
// from one.
TEST_F(RegressionLibreOffice, ExactFitsStayEmptyInCalc) {
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  const std::pair<const char*, std::vector<std::pair<std::int32_t, std::int32_t>>> cases[] = {
      // Linear at D1: the correlation test, F, the slope's test, Durbin-Watson.
      {"LinearExact", {{24, 8}, {24, 10}, {24, 11}, {28, 11}, {28, 13}, {28, 14}, {34, 10}, {34, 12}, {34, 13},
                       {41, 8}, {44, 8}}},
      // k = 2 at E1: F, the t tests, the partial F tests, Durbin-Watson.
      {"MultiExact", {{40, 13}, {40, 15}, {40, 16}, {46, 12}, {47, 12}, {48, 12}, {46, 15}, {57, 13}, {57, 16},
                      {65, 10}, {68, 10}}},
  };
  for (const auto& [name, cells] : cases) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(round_->converted(name));
    std::map<std::pair<int, int>, platform::formula::Value> calc;
    for (const platform::io::FormulaResult& r : platform::io::readFormulaResults(round_->theirs(name)))
      calc[{r.row, r.col}] = r.value;
    platform::sheet::Application app;
    platform::sheet::Worksheet& ours = *platform::io::openWorkbook(app, round_->ours(name)).activeSheet();
    const std::int32_t anchor = std::string(name) == "LinearExact" ? 3 : 4;
    for (const auto& [row, col] : cells) {
      const std::string cell = reg_testing::At(anchor, row, col);
      EXPECT_EQ(ours.range(cell).value(), platform::formula::Value("")) << cell;
      // Calc's empty text, or no result where the reader gives none for it.
      const platform::formula::Value& theirs = calc.at({row, anchor + col});
      EXPECT_TRUE(theirs.isEmpty() || theirs == platform::formula::Value("")) << cell;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Reports, RegressionLibreOffice, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace regression_libreoffice_test
