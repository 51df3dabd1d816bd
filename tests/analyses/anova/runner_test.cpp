// The family's commands through the headless runner with the add-in itself, in both languages:
// Design lays out the template on the sheet of a .csv (saved), the observations are typed into
// the saved template, and OK runs on it (each report on a new sheet). The saved reports are read
// back, and LibreOffice Calc recalculates all of them in one start to our numbers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "support/calc_agreement.h"
#include "support/libreoffice.h"
#include "support/run_command.h"

namespace anova_runner_test {

namespace fs = std::filesystem;

struct Command {
  const char* command;
  std::vector<std::string> counts;
  const char* observations;  // the first observation cell of the template at A1
  std::vector<double> values;
  const char* block;
  const char* cell;  // a result of the report and its value
  double expected;
  const char* titleZh;
};

// The Montgomery examples of the in-process tests (8th ed., Examples 3.1, 5.1 and 14.1): the
// etch rate's between-groups SS, the battery life's material SS, the purity's B-within-A SS;
// then the three-factor designs.
const Command kCommands[] = {
    {"ShowfrmANOVAFactorOne",
     {"txtA=4", "txtR=5"},
     "A10",
     {575, 565, 600, 725, 542, 593, 651, 700, 530, 590, 610, 715, 539, 579, 637, 685, 570, 610, 629, 710},
     "A1:D14",
     "B44",
     66870.55,
     "单因素方差分析"},
    {"ShowfrmANOVAFactorTwoCrossed",
     {"txtA=3", "txtB=3", "txtR=4"},
     "C9",
     {130, 155, 74,  180, 34,  40,  80,  75,  20, 70,  82,  58,  150, 188, 159, 126, 136, 122,
      106, 115, 25,  70,  58,  45,  138, 110, 168, 160, 174, 120, 150, 139, 96, 104, 82,  60},
     "A1:D44",
     "B91",
     10683.722222222222,
     "双因素方差分析（交叉的）"},
    {"ShowfrmANOVAFactorTwoNested",
     {"txtA=3", "txtB=4", "txtR=3"},
     "C18",
     {1, -1, 0, -2, -3, -4, -2, 0, 1, 1, 4, 0, 1, -2, -3, 0, 4, 2, -1, 0, -2, 0, 3, 2, 2, 4, 0, -2, 0, 2, 1, -1, 2, 3, 2, 1},
     "A1:D53",
     "B106",
     69.916666666666667,
     "双因素方差分析（嵌套的）"},
    // The statsmodels design of the in-process tests (Montgomery's Example 5.3 has cells of
    // equal observations, whose Ln(0) Calc and we report as different error values): SS(A).
    {"ShowfrmANOVAFactorThreeCrossed",
     {"txtA=2", "txtB=3", "txtC=3", "txtR=3"},
     "D9",
     {20.0, 20.3, 20.2, 18.5, 18.2, 19.7, 19.2, 20.7, 18.2, 21.2, 21.0, 20.6, 18.9, 18.7,
      22.2, 19.1, 21.6, 20.3, 21.0, 22.1, 20.1, 20.5, 21.0, 21.3, 19.9, 19.4, 20.3, 21.6,
      21.2, 21.4, 21.9, 22.3, 22.3, 19.6, 20.0, 21.0, 22.7, 23.9, 22.3, 22.7, 21.3, 21.1,
      20.8, 22.3, 19.3, 23.2, 22.7, 23.7, 24.0, 23.8, 23.7, 21.3, 23.0, 24.1},
     "A1:E62",
     "B142",
     52.018518518519,
     "三因素方差分析（交叉的）"},
    // A nested design of two levels of A, three of B in each and two of C in each of those:
    // SS(B within A) = sum S_ij^2/6 - sum S_i^2/18, worked out by hand in NumPy.
    {"ShowfrmANOVAFactorThreeNested",
     {"txtA=2", "txtB=3", "txtC=2", "txtR=3"},
     "D18",
     {31.0, 29.4, 30.2, 30.4, 29.7, 31.4, 32.3, 31.2, 33.0, 33.9, 33.4, 30.7, 34.7, 33.1, 33.6, 36.5, 32.2, 33.2,
      32.2, 32.9, 33.0, 33.2, 31.3, 33.0, 36.8, 35.6, 34.0, 35.6, 37.2, 37.9, 39.7, 38.9, 38.7, 39.8, 37.6, 37.3},
     "A1:F53",
     "B113",
     149.43666666666832,
     "三因素方差分析（嵌套的）"},
};

struct Report {
  const Command* command;
  int lang;
  std::string name;
};

class AnovaRunnerTest : public test_support::CalcRoundTest<AnovaRunnerTest> {
 public:
  static constexpr const char* kName = "AnovaRunnerTest";
  static constexpr const char* kPrefix = "tavo_anova_cli_";
  static void MakeReports(test_support::CalcRound& round) {
    std::ofstream(round.dir() / "data.csv") << ",,,,,,,,,,,Observations\n";  // clear of the templates
    for (int lang : {1033, 2052})
      for (const Command& c : kCommands) {
        reports_.push_back({&c, lang, std::string(c.command).substr(7) + "_" + std::to_string(lang)});
        designThenRun(round, c, reports_.back().name, lang);
      }
  }

 protected:
  // Design through the runner, the observations typed into the saved template (one column,
  // or the one-factor template's rows across its L columns), then OK on it.
  static void designThenRun(test_support::CalcRound& round, const Command& c, const std::string& name, int lang) {
    const fs::path& dir = round.dir();
    const fs::path designed = dir / (name + "_design.xlsx");
    std::vector<std::string> args = {"--open", (dir / "data.csv").string(), "--lang", std::to_string(lang),
                                     "--command", c.command};
    for (const std::string& s : c.counts) args.insert(args.end(), {"--set", s});
    args.insert(args.end(), {"--click", "cmdDesign", "--save", designed.string()});
    std::string printed;
    if (test_support::RunCommand(args, round.addin(), printed) != 0)
      ADD_FAILURE() << "the design of " << name << " failed:\n" << printed;
    const fs::path filled = dir / (name + "_filled.xlsx");
    {
      platform::sheet::Application app;
      platform::sheet::Workbook& book = platform::io::openWorkbook(app, designed.string());
      platform::sheet::Range first = book.worksheets().item(1).range(c.observations);
      const std::int32_t across = c.counts.size() == 2 ? 4 : 1;
      for (std::size_t k = 0; k < c.values.size(); ++k)
        first.offset(static_cast<std::int32_t>(k) / across, static_cast<std::int32_t>(k) % across)
            .setValue(platform::formula::Value(c.values[k]));
      platform::io::saveXlsx(book, filled.string());
    }
    std::vector<std::string> sets = c.counts;
    sets.push_back("chkOutputToNewSheet=1");
    round.run(name, filled, std::string("data!") + c.block, c.command, sets, lang);
  }

  static inline std::vector<Report> reports_;
};

TEST_F(AnovaRunnerTest, EachCommandWritesItsReportInBothLanguages) {
  for (const Report& r : reports_) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(round_->ran(r.name));
    platform::sheet::Application app;
    platform::sheet::Workbook& book = platform::io::openWorkbook(app, round_->ours(r.name));
    platform::sheet::Worksheet& sheet = book.worksheets().item(book.worksheets().count());
    platform::sheet::Range cell = sheet.range(r.command->cell);
    ASSERT_TRUE(cell.value().isNumber()) << cell.text();
    EXPECT_NEAR(cell.value().asNumber(), r.command->expected, 1e-6);
    EXPECT_TRUE(cell.hasFormula());
    if (r.lang == 2052) { EXPECT_EQ(sheet.range("A1").text(), r.command->titleZh); }
  }
}

TEST_F(AnovaRunnerTest, LibreOfficeRecalculatesTheSavedReportsToOurValues) {
  TAVO_REQUIRE_SOFFICE(round_->soffice());
  // Calc agrees on every formula cell of the family's reports: no known difference to skip.
  int compared = 0;
  for (const Report& r : reports_) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(round_->converted(r.name));
    compared += test_support::expectCalcAgrees(round_->ours(r.name), round_->theirs(r.name), r.name);
    test_support::expectNamesAndChartsSurvive(round_->ours(r.name), round_->theirs(r.name), {});
  }
  EXPECT_GE(compared, 1000);
}

}  // namespace anova_runner_test
