// Each command through the runner in Chinese: the report's texts are Chinese and its numbers
// those of the English run.

#include <filesystem>
#include <string>
#include <utility>

#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"
#include "reg_fixture.h"

namespace regression_runner_language_test {

using namespace reg_testing;

class RunnerLanguages : public RegRunnerTest {};

TEST_F(RunnerLanguages, EachCommandRunsInBothLanguages) {
  const std::string csv =
      "y,x1,x2\n3.1,1,4\n4.8,2,3\n7.4,3,7\n8.6,4,1\n11.2,5,6\n12.9,6,2\n15.3,7,9\n16.8,8,5\n19.4,9,8\n20.7,10,3\n";
  struct Case {
    const char* command;
    const char* select;
    std::string english, chinese;  // a setting of the dialog in each language
    const char* title;             // cell of the title
    const char* titleText;         // its Chinese text
    const char* number;            // a cell of the report: the slope, the curve's b, F
  } cases[] = {
      {"ShowfrmRegLinear", "data!A1:B11", "", "", "K1", "一元线性回归分析", "L20"},
      {"ShowfrmRegCurve", "data!A1:B11", "cmbCurveType=Power Function", "cmbCurveType=幂函数", "M1",
       "一元幂函数回归分析", "N27"},
      {"ShowfrmRegMulti", "data!A1:C11", "", "", "N1", "多元线性回归分析", "R41"},
      {"ShowfrmRegBestSubset", "data!A1:C11", "", "", "I1", "统计量", "K9"},
      {"ShowfrmRegStepwise", "data!A1:C11", "txtEstiRegVariables=2", "txtEstiRegVariables=2", "I1", "逐步回归分析",
       "J21"},
      {"ShowfrmRegPolynomial", "data!A1:B11", "", "", "M1", "2次多项式回归分析", "N16"},
      {"ShowfrmRegAuto", "data!A1:C11", "", "", "M1", "自回归分析", "N14"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    std::string english, chinese;
    for (int lang : {1033, 2052}) {
      std::string printed;
      std::vector<std::string> sets;
      const std::string& set = lang == 2052 ? c.chinese : c.english;
      if (!set.empty()) sets.push_back(set);
      ASSERT_EQ(run(csv, c.select, c.command, sets, printed, lang), 0) << printed;
      ASSERT_EQ(printed.find("[message]"), std::string::npos) << printed;
      platform::sheet::Application host;
      platform::sheet::Worksheet& sheet = saved(host);
      (lang == 2052 ? chinese : english) = sheet.range(c.number).text();
      if (lang == 2052) { EXPECT_EQ(sheet.range(c.title).text(), c.titleText); }
    }
    EXPECT_EQ(chinese, english);
    EXPECT_FALSE(english.empty());
  }
}

// A confidence level the dialog refuses fails the run in the run's language: the later level
// is not set and no report at the default level is saved.
TEST_F(RunnerLanguages, ARefusedEntryFailsTheRunAndSavesNothing) {
  const std::string csv = "y,x\n3.1,1\n4.8,2\n7.4,3\n8.6,4\n11.2,5\n";
  for (const auto& [lang, message] : {std::pair{1033, "\"CI Level must 0≤CI＜100!\""},
                                       std::pair{2052, "\"置信水平必须满足0≤CI＜100！\""}}) {
    std::string printed;
    EXPECT_EQ(run(csv, "data!A1:B6", "ShowfrmRegLinear", {"txtCILevel1=-4", "txtCILevel=90"}, printed, lang), 1);
    EXPECT_NE(printed.find(std::string("tavostat run: control txtCILevel1 of form frmRegLinear refused \"-4\": ") +
                           message + "; the step \"set txtCILevel=90\" and those after it did not run"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("nothing was saved"), std::string::npos) << printed;
    EXPECT_FALSE(std::filesystem::exists(dir / "out.xlsx"));
  }
}

}  // namespace regression_runner_language_test
