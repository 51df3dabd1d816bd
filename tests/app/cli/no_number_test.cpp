// Data that holds no number is refused by every family whose arithmetic needs numbers, through
// the runner with the add-in itself: the toolkit's message, nothing written, nothing saved. A
// gauge study whose data cells hold no reading is refused before it asks whether to go on. A
// refusal ends the run whatever steps follow it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "support/family_fixture.h"
#include "support/run_command.h"

namespace cli_no_number_test {

namespace fs = std::filesystem;

class NoNumberRuns : public test_support::RunnerTest {
 protected:
  NoNumberRuns() : RunnerTest("tavo_no_number_", true) {}
};

// Three columns of texts under a label line: "n/a" and words where numbers belong.
std::string TextColumns() {
  std::string csv = "A,B,C\n";
  const char* words[] = {"x", "n/a", "abc", "yy"};
  for (int r = 0; r < 20; ++r)
    csv += std::string(words[r % 4]) + "," + words[(r + 1) % 4] + "," + words[(r + 2) % 4] + "\n";
  return csv;
}

TEST_F(NoNumberRuns, EveryNumericFamilyRefusesDataWithoutANumber) {
  struct Case {
    const char* command;
    const char* select;
    std::vector<std::string> sets = {};
    // Numbers only: the first cell that is not one is named.
    const char* refusal = "The data range holds no number!";
  };
  // The variable control charts, the charts of numbers (the pie and bar charts' category tables
  // included), the run and specification charts, the goodness-of-fit and total tests, the
  // descriptive tables' associated variable, beside families that always refused it.
  const Case cases[] = {
      {"ShowfrmSPCVarImR", "data!A1:A21"},
      {"ShowfrmSPCVarXBarR", "data!A1:C21"},
      {"ShowfrmSPCVarXBarS", "data!A1:C21"},
      {"ShowfrmSPCBoxCoxTran", "data!A1:A21"},
      {"ShowfrmSPCEWMA", "data!A1:A21"},
      {"ShowfrmQToolRunChart", "data!A1:C21"},
      {"ShowfrmQToolSpecChart", "data!A1:C21"},
      {"ShowfrmQToolCapability", "data!A1:A21"},
      {"ShowfrmChartHistogram", "data!A1:A21"},
      {"ShowfrmChartDot", "data!A1:C21"},
      {"ShowfrmChartIndi", "data!A1:C21"},
      {"ShowfrmChartInterval", "data!A1:C21"},
      {"ShowfrmChartMatrix", "data!A1:C21"},
      {"ShowfrmChartScatter", "data!A1:C21"},
      {"ShowfrmChartLine1", "data!A1:C21"},
      {"ShowfrmChartLine2", "data!A1:C21"},
      {"ShowfrmChartLineTwoWay", "data!A1:C21"},
      {"ShowfrmChartArea", "data!A1:C21"},
      {"ShowfrmChartPie", "data!A1:C21"},
      {"ShowfrmChartBarOneY", "data!A1:C21"},
      {"ShowfrmChartBarMultiY", "data!A1:C21"},
      {"ShowfrmChartBarTableOneColumn", "data!A1:C21"},
      {"ShowfrmChartBarTableTwoWay", "data!A1:C21"},
      {"ShowfrmTableDesc", "data!A1:C21"},
      {"ShowfrmHypoEstiGoodnessPoisson", "data!A1:A21"},
      {"ShowfrmHypoEstiGoodnessNormal", "data!A1:A21"},
      {"ShowfrmHypoEstiTotalDiff", "data!A1:A21", {"txtN=10", "txtPSize=100"}},
      {"ShowfrmDescStat", "data!A1:C21"},
      {"ShowfrmMSARange", "data!A1:C11", {}, "Cell $A$2 is not a number!"},
      {"ShowfrmRegLinear", "data!A1:B21", {}, "Cell $A$2 is not a number!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    std::string printed;
    EXPECT_EQ(run(TextColumns(), c.select, c.command, c.sets, printed), 1) << printed;
    EXPECT_NE(printed.find(std::string("[message] \"^_^\": ") + c.refusal + " -> OK"), std::string::npos) << printed;
    EXPECT_NE(printed.find("nothing was saved"), std::string::npos) << printed;
    EXPECT_FALSE(fs::exists(dir / "out.xlsx"));
  }
  // A step after the refusal does not run: Cancel would close the dialog as if nothing were wrong.
  {
    std::string printed;
    EXPECT_EQ(run(TextColumns(), "data!A1:C21", "ShowfrmDescStat", {"@cmdOK", "@cmdCancel"}, printed), 1) << printed;
    EXPECT_NE(printed.find("form frmDescStat refused the step \"click cmdOK\": \"The data range holds no number!\"; "
                           "the steps after it did not run"),
              std::string::npos)
        << printed;
    EXPECT_EQ(printed.find("click cmdCancel"), std::string::npos) << printed;
    EXPECT_NE(printed.find("nothing was saved"), std::string::npos) << printed;
    EXPECT_FALSE(fs::exists(dir / "out.xlsx"));
  }
  // The message in the run's language.
  std::string printed;
  EXPECT_EQ(run(TextColumns(), "data!A1:A21", "ShowfrmSPCVarImR", {}, printed, 2052), 1);
  EXPECT_NE(printed.find("数据范围中没有数值！"), std::string::npos) << printed;
}

// The average-and-range study laid out by Design and run with every reading left blank: refused
// at once, without the question whether to go on with 0 of 90 readings.
TEST_F(NoNumberRuns, GaugeStudyWithoutAReadingIsRefusedBeforeItsQuestion) {
  std::string printed;
  const fs::path designed = dir / "design.xlsx";
  ASSERT_EQ(test_support::RunCommand({"--command", "ShowfrmMSAGRR", "--click", "cmdDesign", "--save", designed.string()},
                                     dir / "addin", printed, &connect),
            0)
      << printed;
  std::string sheet;
  {
    platform::sheet::Application app;
    platform::sheet::Workbook& book = platform::io::openWorkbook(app, designed.string());
    sheet = book.worksheets().item(book.worksheets().count()).name();
  }
  for (const auto& [lang, message] : {std::pair{1033, "No reading has been typed into the data cells!"},
                                       std::pair{2052, "数据区域中没有输入任何数据！"}}) {
    const int status = test_support::RunCommand(
        test_support::RunnerArgs(designed, "'" + sheet + "'!A1:M19", "ShowfrmMSAGRR", {}, dir / "out.xlsx", lang,
                                 {"Yes"}),
        dir / "addin", printed, &connect);
    EXPECT_EQ(status, 1) << printed;
    EXPECT_NE(printed.find(std::string("[message] \"^_^\": ") + message), std::string::npos) << printed;
    EXPECT_EQ(printed.find("continue"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("继续"), std::string::npos) << printed;
    EXPECT_FALSE(fs::exists(dir / "out.xlsx"));
  }
}

}  // namespace cli_no_number_test
