#include "core/globals.h"
#include "tools/samplegen/lib/example_workbooks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "core/Dorn_Func.h"
#include "core/host_links.h"
#include "host/dialogs.h"
#include "platform/forms/form.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/range.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "platform/ui/scripted_ui.h"
#include "support/coef_database.h"
#include "support/run_command.h"

namespace samplegen_example_workbooks_test {

namespace fs = std::filesystem;
using platform::sheet::Application;
using platform::sheet::Workbook;

// The example workbooks written once into a fresh add-in folder for every test.
class ExampleWorkbooks : public ::testing::Test {
 protected:
  ExampleWorkbooks() {
    folder = fs::temp_directory_path() /
             ("tavo_samples_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    written = samplegen::WriteExampleWorkbooks(folder / "VBSample");
  }
  ~ExampleWorkbooks() override {
    Dorn_Func::Host() = Dorn_Func::HostLinks();
    Dorn_Func::CurrentForm = nullptr;
    Dorn_Func::ExcelApp = nullptr;
    Dorn_Func::UILanguage = 0;
    fs::remove_all(folder);
  }

  fs::path folder;
  std::vector<std::string> written;
};

// "$A$1:$C$31" for three columns of 30 values under their labels.
std::string dataBlock(const samplegen::Example& example) {
  const std::size_t columns = example.layout ? std::size_t(example.cols) : example.columns.size();
  std::string lastColumn(1, static_cast<char>('A' + columns - 1));
  return "$A$1:$" + lastColumn + "$" + std::to_string(samplegen::BlockRows(example));
}

TEST_F(ExampleWorkbooks, EachHoldsTheTwoLanguageSheetsWithTheDataAsTheBlockAroundA1) {
  ASSERT_EQ(written, (std::vector<std::string>{
                         "DescStat.xlsx", "DescGraphSummary.xlsx", "DescStatDotScale.xlsx",
                         "HypoEstiOneT.xlsx", "HypoEstiOneZ.xlsx", "HypoEstiPairedT.xlsx",
                         "HypoEstiTwoSmpT.xlsx", "NormalAD.xlsx", "NormalKS.xlsx", "NormalJB.xlsx",
                         "NormalSkewQ.xlsx", "NormalKurtQ.xlsx", "NormalEppsPulleyQ.xlsx",
                         "NormalShapiroWilkQ.xlsx", "OutlyingNairQ.xlsx", "OutlyingGrubbsQ.xlsx",
                         "OutlyingDixonQ.xlsx", "OutlyingSkewQ.xlsx", "OutlyingKurtQ.xlsx",
                         "HypoEstiOneVar.xlsx", "HypoEstiTwoVar.xlsx", "HypoEstiOneProp.xlsx",
                         "HypoEstiTwoProp.xlsx", "HypoEstiOnePoisson.xlsx", "HypoEstiTwoPoisson.xlsx",
                         "MSAStability.xlsx", "MSABias.xlsx", "MSALinearity.xlsx", "MSARange.xlsx",
                         "MSAGRR.xlsx", "HypoEstiNpSignTest.xlsx", "HypoEstiNpMannWhitney.xlsx",
                         "HypoEstiNpWilcoxonRankSum.xlsx", "HypoEstiNpWallisRank.xlsx",
                         "HypoEstiNpRunTest.xlsx", "HypoEstiNpRunTestDiff.xlsx",
                         "HypoEstiNpMedianOneSmp.xlsx", "HypoEstiNpMedianTwoSmp.xlsx",
                         "DistProbBinomial.xlsx", "DistProbPoisson.xlsx", "DistProbHGeometric.xlsx",
                         "DistProbExponential.xlsx", "DistProbNormCalc.xlsx", "DistProbNormChart.xlsx",
                         "DistProbNormQQChart.xlsx", "DistProbNormPPChart.xlsx", "HypoEstiOneZPower.xlsx",
                         "HypoEstiOneTPower.xlsx", "HypoEstiTwoTPower.xlsx", "HypoEstiTwoPropPower.xlsx",
                         "HypoEstiOnePropPower.xlsx", "HypoEstiTotalAmount.xlsx", "HypoEstiTotalDiff.xlsx",
                         "HypoEstiGoodnessNormal.xlsx", "HypoEstiGoodnessPoisson.xlsx",
                         "HypoEstiGoodnessUniform.xlsx", "HypoEstiGoodnessBino.xlsx", "QToolCapability.xlsx",
                         "QToolRunChart.xlsx", "QToolSpecChart.xlsx", "QToolMVarChart.xlsx",
                         "QToolParetoGenStat.xlsx", "QToolPareto.xlsx", "QToolGantt.xlsx", "MSAAnova.xlsx",
                         "MSAGPC.xlsx", "MSAGRRNested.xlsx", "RegLinear.xlsx", "RegCurve.xlsx",
                         "RegMulti.xlsx", "SPCBoxCoxTran.xlsx", "SPCVarXBarR.xlsx", "SPCVarXBarS.xlsx",
                         "SPCVarMR.xlsx", "SPCVarImR.xlsx", "RegBestSubset.xlsx", "RegStepwise.xlsx",
                         "MSAAttribute.xlsx", "SPCAttp.xlsx", "SPCAttnp.xlsx", "SPCAttUChart.xlsx",
                         "SPCAttc.xlsx", "RegPolynomial.xlsx", "RegAuto.xlsx", "ANOVAFactorOne.xlsx",
                         "ANOVAFactorTwoCrossed.xlsx", "ANOVAFactorTwoNested.xlsx", "SPCEWMA.xlsx",
                         "SPCCuSum.xlsx", "SPCCuSumVMask.xlsx", "SPCZMR.xlsx", "ANOVAFactorThreeCrossed.xlsx",
                         "ANOVAFactorThreeNested.xlsx", "TableDesc.xlsx", "TableTallyIndiVariable.xlsx",
                         "TsMA1.xlsx", "TsMA2.xlsx", "EDALetterValue.xlsx", "EDAStemLeaf.xlsx",
                         "EDABoxWhisker.xlsx", "DataColRow.xlsx", "DataDelEmptyRow.xlsx", "DataTran.xlsx",
                         "DataRank.xlsx", "DataStack.xlsx", "DataUnStack.xlsx", "ToolChartToPic.xlsx",
                         "ToolRandomizer.xlsx", "ChartHistogram.xlsx", "ChartIndi.xlsx", "ChartInterval.xlsx",
                         "ChartDot.xlsx", "ChartBarTableTwoWay.xlsx", "ChartBarTableOneColumn.xlsx",
                         "ChartBarCategory.xlsx", "ChartBarOneY.xlsx", "ChartBarMultiY.xlsx",
                         "ChartScatter.xlsx", "ChartMatrix.xlsx", "ChartMatrixXY.xlsx", "ChartProb.xlsx",
                         "ChartLine1.xlsx", "ChartLine2.xlsx", "ChartLineTwoWay.xlsx", "ChartPie.xlsx",
                         "ChartArea.xlsx", "TableCrossTable.xlsx", "TableChiSqGoodnessFit.xlsx",
                         "TableChiSqTest.xlsx", "TableContingency.xlsx", "TableRidit.xlsx", "TsEs1.xlsx",
                         "TsBrownEs2.xlsx", "TsHoltEs2.xlsx", "TsBrownEs3.xlsx", "DOEFactorDesignLevel2.xlsx",
                         "DOEClassic.xlsx"}));
  for (const samplegen::Example& example : samplegen::Examples()) {
    SCOPED_TRACE(example.dialog);
    Application app;
    Workbook& book = platform::io::openWorkbook(
        app, (folder / "VBSample" / samplegen::FileName(example)).string());
    ASSERT_EQ(book.worksheets().count(), 2u);
    for (bool chinese : {true, false}) {
      platform::sheet::Worksheet& sheet = book.worksheets().item(chinese ? "中文" : "English");
      EXPECT_EQ(sheet.range("A1").currentRegion().address(), example.selected ? example.selected : dataBlock(example));
      for (std::size_t c = 0; c < example.columns.size(); ++c) {
        const samplegen::ExampleColumn& column = example.columns[c];
        platform::sheet::Range top = sheet.range("A1").offset(0, static_cast<std::int32_t>(c));
        EXPECT_EQ(top.value().asText(), chinese ? column.chinese : column.english);
        for (std::size_t r = 0; r < column.values.size(); ++r) {
          const std::int32_t row = static_cast<std::int32_t>(r) + 1 + (r > 0 && column.englishSecond ? 1 : 0);
          EXPECT_EQ(top.offset(row, 0).value().asNumber(), column.values[r]);
        }
        if (column.englishSecond) {
          EXPECT_EQ(top.offset(2, 0).value().asText(), chinese ? column.chineseSecond : column.englishSecond);
        }
      }
      // Title and steps, in the sheet's language, below the block after one empty row, or
      // where the example puts them out of its report's way.
      platform::sheet::Range title = example.stepsAt ? sheet.range(example.stepsAt)
                                                     : sheet.range("A1").offset(samplegen::BlockRows(example) + 1, 0);
      EXPECT_EQ(title.value().asText(), chinese ? example.chineseTitle : example.englishTitle);
      const auto& steps = chinese ? example.chineseSteps : example.englishSteps;
      EXPECT_EQ(title.offset(static_cast<std::int32_t>(steps.size()), 0).value().asText(),
                steps.back());
    }
  }
}

// The Example button of each dialog, through the shared event class, with the host
// opening the generated file: the workbook comes up on the sheet of the UI language
// with the data selected, and the dialog closes.
TEST_F(ExampleWorkbooks, ExampleButtonOfEachDialogOpensItsWorkbookWithTheDataSelected) {
  platform::ui::ScriptedUi ui;
  platform::ui::ScopedUi scopedUi(ui);
  Application app;
  std::ofstream(folder / "Hand.cur") << "x";
  Dorn_Func::AddinPath = folder.string();
  Dorn_Func::ExcelApp = &app;
  Dorn_Func::CurrentForm = nullptr;
  Dorn_Func::Host().openWorkbook = [&app](const fs::path& file, bool) -> Workbook& {
    return platform::io::openWorkbook(app, file.string());
  };
  Workbook& own = app.workbooks().add();
  own.worksheets().item(1).range("A1").select();

  for (int language : {Dorn_Func::kLangEnglish, 2052}) {
    Dorn_Func::UILanguage = language;
    for (std::size_t i = 0; i < samplegen::Examples().size(); ++i) {
      const samplegen::Example& example = samplegen::Examples()[i];
      SCOPED_TRACE(std::string(example.dialog) + " " + std::to_string(language));
      own.activate();
      auto form = TavoxStat::MakeDialog(example.dialog);
      ASSERT_TRUE(form) << "no dialog registered";
      ASSERT_EQ(form->name(), example.dialog);
      form->show(platform::forms::ShowMode::Modeless);
      ASSERT_TRUE(form->userClick("cmdSample"));
      EXPECT_FALSE(form->isLoaded());
      EXPECT_EQ(Dorn_Func::CurrentForm, nullptr);
      Workbook* opened = app.activeWorkbook();
      ASSERT_NE(opened, &own);
      EXPECT_EQ(opened->fullName(), (folder / "VBSample" / samplegen::FileName(example)).string());
      EXPECT_EQ(opened->activeSheet()->name(), language == 2052 ? "中文" : "English");
      EXPECT_EQ(app.selection().address(), example.selected ? example.selected : dataBlock(example));
      EXPECT_TRUE(opened->saved());
      app.workbooks().close(*opened);
    }
  }
  for (const auto& record : ui.records())
    EXPECT_NE(record.kind, platform::ui::Record::Kind::Message) << platform::ui::describe(record);
}

// The studies laid out on a sheet of their own, run as their steps say in both languages: each
// report is written without a question, none covering the steps.
TEST_F(ExampleWorkbooks, StudiesRunAsTheirStepsSayWithoutCoveringThem) {
  const fs::path addin = test_support::MakeAddinFolder(folder);
  test_support::InstallCoefDatabase(addin);
  struct Case {
    const char* file;
    const char* block;
    std::vector<std::string> sets;
  } const cases[] = {
      {"MSAGRR.xlsx", "A1:M19", {}},
      {"MSAAnova.xlsx", "A1:J15", {}},
      {"MSAGPC.xlsx", "A1:C9", {}},
      {"MSAGRRNested.xlsx", "A1:E31", {"txtTrials=3", "txtAppraisers=3", "txtParts=10"}},
      {"QToolMVarChart.xlsx", "A1:D35", {"txtF=3", "txtL=3,3,3", "txtR=1"}},
  };
  for (const Case& c : cases)
    for (int lang : {1033, 2052}) {
      SCOPED_TRACE(std::string(c.file) + " " + std::to_string(lang));
      const std::string file = c.file;
      const std::string sheet = lang == 2052 ? "中文" : "English";
      const std::string command = "Showfrm" + file.substr(0, file.size() - 5);
      std::string printed;
      const int status = test_support::RunCommand(
          test_support::RunnerArgs(folder / "VBSample" / file, "'" + sheet + "'!" + c.block, command, c.sets,
                                   folder / "out.xlsx", lang),
          addin, printed);
      EXPECT_EQ(status, 0) << printed;
      EXPECT_EQ(printed.find("[message]"), std::string::npos) << printed;
    }
}

}  // namespace samplegen_example_workbooks_test
