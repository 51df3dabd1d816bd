// Data that holds texts where numbers belong, or no number at all, is refused by every family
// whose arithmetic needs numbers, through the runner with the add-in itself: the toolkit's
// message naming the first text, nothing written, nothing saved. A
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
    const char* refusal;
  };
  // The variable control charts, the charts of numbers (the pie and bar charts' category tables
  // included), the run and specification charts, the goodness-of-fit and total tests, the
  // descriptive tables' associated variable, beside families that always refused it: the
  // first cell of the measurements that holds a text is named (a label line the dialog does
  // not strip by default included). Columns that hold nothing hold no number.
  const Case cases[] = {
      {"ShowfrmSPCVarImR", "data!A1:A21", {}, "Cell $A$2 is not a number!"},
      {"ShowfrmSPCVarXBarR", "data!A1:C21", {}, "Cell $A$2 is not a number!"},
      {"ShowfrmSPCVarXBarS", "data!A1:C21", {}, "Cell $A$2 is not a number!"},
      {"ShowfrmSPCBoxCoxTran", "data!A1:A21", {}, "Cell $A$2 is not a number!"},
      {"ShowfrmSPCEWMA", "data!A1:A21", {}, "Cell $A$2 is not a number!"},
      {"ShowfrmQToolRunChart", "data!A1:C21", {}, "Cell $A$2 is not a number!"},
      {"ShowfrmQToolSpecChart", "data!A1:C21", {}, "Cell $A$2 is not a number!"},
      {"ShowfrmQToolCapability", "data!A1:A21", {}, "Cell $A$2 is not a number!"},
      {"ShowfrmChartHistogram", "data!A1:A21", {}, "Cell $A$2 is not a number!"},
      {"ShowfrmChartDot", "data!A1:C21", {}, "Cell $A$1 is not a number!"},
      {"ShowfrmChartIndi", "data!A1:C21", {}, "Cell $A$1 is not a number!"},
      {"ShowfrmChartInterval", "data!A1:C21", {}, "Cell $A$1 is not a number!"},
      {"ShowfrmChartMatrix", "data!A1:C21", {}, "Cell $A$1 is not a number!"},
      {"ShowfrmChartScatter", "data!A1:C21", {}, "Cell $A$2 is not a number!"},
      {"ShowfrmChartLine1", "data!A1:C21", {}, "Cell $C$1 is not a number!"},
      {"ShowfrmChartLine2", "data!A1:C21", {}, "Cell $B$1 is not a number!"},
      {"ShowfrmChartLineTwoWay", "data!A1:C21", {}, "Cell $B$2 is not a number!"},
      {"ShowfrmChartArea", "data!A1:C21", {}, "Cell $B$1 is not a number!"},
      {"ShowfrmChartPie", "data!A1:C21", {}, "Cell $C$1 is not a number!"},
      {"ShowfrmChartBarOneY", "data!A1:C21", {}, "Cell $C$1 is not a number!"},
      {"ShowfrmChartBarMultiY", "data!A1:C21", {}, "Cell $C$1 is not a number!"},
      {"ShowfrmChartBarTableOneColumn", "data!A1:C21", {}, "Cell $C$1 is not a number!"},
      {"ShowfrmChartBarTableTwoWay", "data!A1:C21", {}, "Cell $A$1 is not a number!"},
      {"ShowfrmTableDesc", "data!A1:C21", {}, "Cell $C$2 is not a number!"},
      {"ShowfrmHypoEstiGoodnessPoisson", "data!A1:A21", {}, "Cell $A$2 is not a number!"},
      {"ShowfrmHypoEstiGoodnessNormal", "data!A1:A21", {}, "Cell $A$2 is not a number!"},
      {"ShowfrmHypoEstiTotalDiff", "data!A1:A21", {"txtN=10", "txtPSize=100"}, "Cell $A$2 is not a number!"},
      {"ShowfrmDescStat", "data!A1:C21", {}, "Cell $A$2 is not a number!"},
      {"ShowfrmMSARange", "data!A1:C11", {}, "Cell $A$2 is not a number!"},
      {"ShowfrmRegLinear", "data!A1:B21", {}, "Cell $A$2 is not a number!"},
      {"ShowfrmSPCVarImR", "data!E1:E21", {}, "The data range holds no number!"},
      {"ShowfrmChartHistogram", "data!E1:E21", {}, "The data range holds no number!"},
      {"ShowfrmHypoEstiGoodnessNormal", "data!E1:E21", {}, "The data range holds no number!"},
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
    EXPECT_NE(printed.find("form frmDescStat refused the step \"click cmdOK\": \"Cell $A$2 is not a number!\"; "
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
  EXPECT_NE(printed.find("单元格$A$2不是数值！"), std::string::npos) << printed;
}

// A reading typed with a decimal comma is a text among the numbers: every family of
// measurements refuses it naming its cell, where the arithmetic would leave it out unseen
// (#VALUE! in a line plot's statistics). Texts in the group, label and X columns are
// categories, not readings: with the reading typed right each report is written.
TEST_F(NoNumberRuns, ATextAmongTheReadingsIsRefusedByItsCellWhereverTheFamily) {
  auto batches = [](const char* fourth) {
    return std::string("Shift,Line,Output\nA,x,4.2\nA,y,3.8\nB,x,") + fourth + "\nB,y,4.1\nC,x,3.9\nC,y,4.4\n";
  };
  struct Case {
    const char* command;
    const char* select;
    std::vector<std::string> sets;
  };
  const std::string output = "txtDataRange=data!C1:C7", shift = "txtGrpRange=data!A1:A7";
  const Case cases[] = {
      {"ShowfrmChartLine1", "data!A1:C7", {"chkLabel=1"}},
      {"ShowfrmChartLine2", "data!A1:C7", {"chkLabel=1", output, shift}},
      {"ShowfrmChartLineTwoWay", "data!B1:C7", {}},
      {"ShowfrmChartArea", "data!A1:C7", {"chkLabel=1", output}},
      {"ShowfrmChartPie", "data!A1:C7", {"chkLabel=1"}},
      {"ShowfrmChartBarOneY", "data!A1:C7", {"chkLabel=1"}},
      {"ShowfrmChartBarMultiY", "data!A1:C7", {"chkLabel=1"}},
      {"ShowfrmChartBarTableOneColumn", "data!A1:C7", {"chkLabel=1"}},
      {"ShowfrmChartBarTableTwoWay", "data!B1:C7", {"chkLabel=1"}},
      {"ShowfrmChartHistogram", "data!C1:C7", {}},
      {"ShowfrmChartDot", "data!A1:C7", {"chkLabel=1", output, shift}},
      {"ShowfrmDescStat", "data!C1:C7", {}},
      {"ShowfrmDescStatDotScale", "data!C1:C7", {}},
      {"ShowfrmDescGraphSummary", "data!C1:C7", {}},
      {"ShowfrmEDALetterValue", "data!C1:C7", {}},
      {"ShowfrmEDABoxWhisker", "data!C1:C7", {}},
      {"ShowfrmSPCVarImR", "data!C1:C7", {}},
      {"ShowfrmSPCEWMA", "data!C1:C7", {}},
      {"ShowfrmQToolCapability", "data!C1:C7", {"txtSpecU=5", "txtSpecL=3"}},
      {"ShowfrmQToolRunChart", "data!C1:C7", {}},
      {"ShowfrmTableDesc", "data!A1:C7", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    std::string printed;
    std::filesystem::remove(dir / "out.xlsx");
    EXPECT_EQ(run(batches("4.9 mm"), c.select, c.command, c.sets, printed), 1) << printed;
    EXPECT_NE(printed.find("[message] \"^_^\": Cell $C$4 is not a number! -> OK"), std::string::npos) << printed;
    EXPECT_FALSE(fs::exists(dir / "out.xlsx"));
    EXPECT_EQ(run(batches("4.9"), c.select, c.command, c.sets, printed), 0) << printed;
  }
  std::string printed;
  EXPECT_EQ(run(batches("4.9 mm"), "data!A1:C7", "ShowfrmChartLine1", {"chkLabel=1"}, printed, 2052), 1);
  EXPECT_NE(printed.find("单元格$C$4不是数值！"), std::string::npos) << printed;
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
