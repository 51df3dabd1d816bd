#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"
#include "support/family_fixture.h"

namespace normality_runner_test {

// The seven commands through the headless runner with the add-in itself, in both languages:
// open a .csv, select it with its label line, run the dialog, save, read the report back.
class NormalityRunnerTest : public test_support::RunnerTest {
 protected:
  NormalityRunnerTest() : RunnerTest("tavo_normal_cli_", true) {}
};

// S2 of the fixture: fifteen right-skewed waiting times.
constexpr const char* kWaitingTimes = "t\n0.12\n0.35\n0.08\n1.9\n0.44\n0.27\n3.1\n0.61\n0.19\n0.93\n0.05\n2.4\n0.31\n0.72\n0.15\n";

TEST_F(NormalityRunnerTest, EachCommandWritesItsVerdictInBothLanguages) {
  struct Case {
    const char* command;
    const char* verdict;  // where the verdict stands, the report at C1
    bool rejects;         // at the level 0.05 (see each engine's test for the values)
  };
  const Case cases[] = {
      {"ShowfrmNormalAD", "H16", true},          {"ShowfrmNormalKS", "L15", true},
      {"ShowfrmNormalJB", "E17", true},          {"ShowfrmNormalSkewQ", "E14", true},
      {"ShowfrmNormalKurtQ", "E14", false},      {"ShowfrmNormalEppsPulleyQ", "E15", true},
      {"ShowfrmNormalShapiroWilkQ", "H15", true},
  };
  for (const Case& c : cases) {
    for (int lang : {1033, 2052}) {
      SCOPED_TRACE(std::string(c.command) + " " + std::to_string(lang));
      std::string printed;
      ASSERT_EQ(run(kWaitingTimes, "data!A1:A16", c.command, {"chkIncludeFormula=1"}, printed, lang), 0) << printed;
      EXPECT_EQ(printed.find("[message]"), std::string::npos) << printed;
      platform::sheet::Application app;
      platform::sheet::Range cell = saved(app).range(c.verdict);
      EXPECT_TRUE(cell.hasFormula());
      const bool chinese = lang == 2052;
      EXPECT_EQ(cell.text(), c.rejects ? (chinese ? "拒绝零假设" : "Reject the null hypothesis")
                                       : (chinese ? "接受零假设" : "Accept the null hypothesis"));
    }
  }
}

}  // namespace normality_runner_test
