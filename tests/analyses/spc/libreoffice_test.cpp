// The family's reports, run through the headless runner with "Include formula" ticked and
// saved, then loaded by LibreOffice Calc in one conversion, recalculated there from scratch
// and saved again: every formula cell Calc computed must show what our engine computed, and
// the reports' names and chart objects must survive Calc's round. The Box-Cox report, an X̄-R
// report with its block, histograms and specification lines, and an I-MR report.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/cli/options.h"
#include "app/cli/runner.h"
#include "host/Connect.h"
#include "platform/formula/value.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/names.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "spc_fixture.h"
#include "support/libreoffice.h"

namespace {

namespace fs = std::filesystem;
using platform::formula::Value;

struct Report {
  const char* name;  // of the saved file
  const char* csv;
  const char* selection;
  const char* command;
  std::vector<std::string> sets;
  std::vector<std::string> charts;  // the report's chart objects, in drawing order
};

const char* const kSkewed = "x\n2.3\n0\n4.1\n-1.2\n3.3\n5.6\n1.8\n2.9\n7.4\n3.1\n2.2\n4.8\n1.1\n6.3\n2.7\n";
const char* const kShafts =
    "x1,x2,x3,x4,x5\n"
    "25.010,24.998,25.008,25.016,24.977\n25.000,25.010,25.024,25.018,25.003\n24.988,24.999,25.005,24.996,25.001\n"
    "25.005,24.990,24.984,25.001,25.011\n24.992,25.004,25.021,25.007,25.011\n24.993,24.996,24.997,25.000,24.986\n"
    "25.001,24.986,25.010,25.007,25.003\n24.994,24.995,25.003,24.993,25.016\n24.990,24.987,25.003,24.995,24.998\n"
    "25.008,24.994,25.009,25.005,24.979\n24.984,25.000,24.994,25.004,24.991\n25.006,25.011,24.998,25.008,24.988\n"
    "24.987,25.016,24.992,25.012,24.989\n24.983,24.983,24.978,24.987,24.996\n24.994,24.998,25.003,25.016,25.002\n"
    "25.010,25.003,25.015,25.006,24.989\n25.014,25.001,24.992,25.002,25.003\n24.999,25.012,25.019,25.007,25.024\n";
const char* const kValues =
    "x\n51.3\n51.4\n51.7\n51.4\n50.0\n51.0\n46.6\n49.5\n46.7\n50.9\n52.4\n50.9\n50.1\n50.8\n49.9\n"
    "51.4\n48.4\n51.5\n49.4\n52.5\n47.6\n49.9\n50.0\n49.1\n47.5\n48.2\n52.8\n49.2\n51.9\n48.6\n";

std::string describe(const Value& v) {
  std::ostringstream o;
  o.precision(17);
  switch (v.type()) {
    case platform::formula::ValueType::Empty: return "(empty)";
    case platform::formula::ValueType::Number: o << v.asNumber(); return o.str();
    case platform::formula::ValueType::Text: return "\"" + v.asText() + "\"";
    case platform::formula::ValueType::Boolean: return v.asBoolean() ? "TRUE" : "FALSE";
    case platform::formula::ValueType::Error: return std::string(platform::formula::errorText(v.asError()));
  }
  return {};
}

class SpcLibreOfficeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    soffice_ = test_support::findSoffice();
    if (soffice_.empty()) return;
    dir_ = fs::temp_directory_path() / ("tavo_spc_lo_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "calc");
    spc_testing::MakeAddinFolder(dir_ / "addin");
    std::ofstream(dir_ / "skewed.csv") << kSkewed;
    std::ofstream(dir_ / "shafts.csv") << kShafts;
    std::ofstream(dir_ / "values.csv") << kValues;
    std::vector<std::string> saved;
    for (const Report& r : Reports()) {
      std::vector<std::string> args = {"--open", (dir_ / r.csv).string(), "--select", r.selection,
                                       "--command", r.command, "--set", "chkIncludeFormula=1"};
      for (const std::string& s : r.sets) args.insert(args.end(), {"--set", s});
      args.insert(args.end(), {"--save", (dir_ / r.name).string()});
      std::string printed;
      runs_[r.name] = spc_testing::RunTavostat(dir_ / "addin", args, printed) == 0 &&
                      printed.find("[message]") == std::string::npos;
      saved.push_back((dir_ / r.name).string());
    }
    // One Calc for every report.
    std::vector<std::string> command =
        test_support::calcConvertCommand(soffice_, dir_, saved.front(), (dir_ / "calc").string());
    command.insert(command.end(), saved.begin() + 1, saved.end());
    std::vector<char*> argv;
    for (auto& a : command) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    int status = -1;
    if (posix_spawn(&pid, soffice_.c_str(), nullptr, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
    converted_ = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  static void TearDownTestSuite() {
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  static const std::vector<Report>& Reports() {
    static const std::vector<Report> reports = {
        {"boxcox.xlsx", "skewed.csv", "skewed!A1:A16", "ShowfrmSPCBoxCoxTran", {"txtLambda=0.5"}, {}},
        {"xbarr.xlsx", "shafts.csv", "shafts!A1:E19", "ShowfrmSPCVarXBarR",
         {"txtSpecU=25.03", "txtSpecC=25", "txtSpecL=24.97", "chkSpecLine=1", "chkTwoSigmaLine=1", "chkHHistogram=1",
          "chkAvgR5=1", "chkAvgR6=1", "chkRangeR7=1", "txtRangeK7=13"},
         {"TavoxStat_SPCAvgChart", "TavoxStat_SPCRangeChart", "TavoxStat_SPCXHHChart", "TavoxStat_SPCRHHChart"}},
        {"imr.xlsx", "values.csv", "values!A1:A31", "ShowfrmSPCVarImR",
         {"txtSpecU=56", "chkAvgR5=1", "chkAvgR7=1", "txtAvgK7=13", "chkAvgR8=1", "txtAvgK8=6"},
         {"TavoxStat_SPCIndiChart", "TavoxStat_SPCMRChart"}},
    };
    return reports;
  }

  static inline std::string soffice_;
  static inline fs::path dir_;
  static inline std::map<std::string, bool> runs_;
  static inline bool converted_ = false;
};

TEST_F(SpcLibreOfficeTest, CalcRecomputesEverySavedReportToOurValues) {
  TAVO_REQUIRE_SOFFICE(soffice_);
  ASSERT_TRUE(converted_) << "Calc could not convert the reports";
  for (const Report& r : Reports()) {
    SCOPED_TRACE(r.command);
    ASSERT_TRUE(runs_[r.name]);
    const std::string ours = (dir_ / r.name).string();
    const std::string theirs = (dir_ / "calc" / r.name).string();
    ASSERT_TRUE(fs::exists(theirs));
    std::map<std::tuple<std::string, int, int>, Value> calc;
    for (const platform::io::FormulaResult& f : platform::io::readFormulaResults(theirs))
      calc[{f.sheet, f.row, f.col}] = f.value;
    platform::sheet::Application app;
    platform::sheet::Workbook& book = platform::io::openWorkbook(app, ours);
    int compared = 0;
    for (const auto& ws : book.sheetList()) {
      std::int32_t r1, c1, r2, c2;
      if (!ws->cellStore().usedBounds(r1, c1, r2, c2)) continue;
      ws->cellStore().visit(platform::formula::Area{ws->id(), r1, c1, r2, c2},
                            [&](std::int32_t row, std::int32_t col, const platform::sheet::CellView& v) {
        if (v.kind != platform::sheet::CellKind::Formula) return true;
        auto cell = ws->cells(row + 1, col + 1);
        SCOPED_TRACE(ws->name() + "!" + cell.address(false, false) + " " + cell.formula());
        auto it = calc.find({ws->name(), row, col});
        if (it == calc.end()) {
          ADD_FAILURE() << "Calc's output has no formula result";
          return true;
        }
        const Value mine = cell.value();
        const Value& other = it->second;
        ++compared;
        if (mine.isNumber() && other.isNumber()) {
          const double scale = std::max({std::abs(mine.asNumber()), std::abs(other.asNumber()), 1e-300});
          EXPECT_LE(std::abs(mine.asNumber() - other.asNumber()) / scale, 1e-9)
              << "ours " << describe(mine) << " Calc " << describe(other);
        } else if (mine.isError() && other.isText()) {
          EXPECT_EQ(platform::formula::errorText(mine.asError()), other.asText());
        } else if ((mine.isError() || mine == Value("")) && other.isEmpty()) {
          // Calc stores an empty text result as an empty string, and the reader reports no
          // result for a stored error.
        } else {
          EXPECT_EQ(describe(mine), describe(other));
        }
        return true;
      });
    }
    EXPECT_GE(compared, 15);
    // The names survive; a sheet-level name that another one's definition names may be
    // written with its sheet or without it, which is one name on that sheet.
    platform::sheet::Workbook& back = platform::io::openWorkbook(app, theirs);
    auto definitions = [](platform::sheet::Workbook& b) {
      std::set<std::pair<std::string, std::string>> out;
      for (std::size_t i = 1; i <= b.names().count(); ++i) {
        std::string text = b.names().item(i).refersTo();
        const std::string sheet = b.worksheets().item(1).name() + "!";
        for (std::size_t at = text.find(sheet); at != std::string::npos; at = text.find(sheet, at))
          text.erase(at, sheet.size());
        out.insert({b.names().item(i).name(), text});
      }
      return out;
    };
    EXPECT_EQ(definitions(book), definitions(back));
    // The charts, grouped or not, in any order of the drawing.
    std::vector<std::string> expected = r.charts, mine = platform::io::chartObjectNames(ours),
                             theirCharts = platform::io::chartObjectNames(theirs);
    for (auto* list : {&expected, &mine, &theirCharts}) std::sort(list->begin(), list->end());
    EXPECT_EQ(mine, expected);
    EXPECT_EQ(theirCharts, expected);
  }
}

}  // namespace
