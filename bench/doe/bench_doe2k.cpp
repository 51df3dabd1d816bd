// The two-level factorial analysis of a 2^7 design in 128 runs, 10 replicates in 2 blocks
// with 5 centre points per block (N = 1 290 runs, 127 terms, 130 model columns), end to end
// through the headless runner as a script would run it: open the filled design sheet, run
// the analysis with "Include formula" ticked, save the report as .xlsx. Beside it,
// LibreOffice Calc loads the saved report with forced recalculation of every formula and
// converts it again. The ratio Calc / ours is printed at the end; the goal is ours at least
// 10 times faster (bench/support/runner_bench.h).
//
// Environment: TAVO_BENCH_LIMIT the time limit of one run in seconds (default 1800).

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "analyses/doe/Dorn_DOE.h"
#include "bench/support/runner_bench.h"
#include "core/coef_database.h"
#include "core/globals.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "platform/ui/scripted_ui.h"

namespace {

namespace fs = std::filesystem;

constexpr Dorn_DOE::DesignChoiceCounts kDesign{.factors = 7, .runs = 128, .blocks = 2, .centerPoints = 5,
                                               .replicates = 10};
constexpr int kRuns = 128 * 10 + 2 * 5;

// The design sheet built by the family itself, every term selected, and filled with
// responses (main effects, two interactions, a block shift and noise; fixed seed).
void writeDesign(const fs::path& file, const fs::path& addin) {
  platform::ui::ScriptedUi ui;
  platform::ui::ScopedUi scoped(ui);
  platform::sheet::Application app;
  Dorn_Func::ExcelApp = &app;
  Dorn_Func::AddinPath = addin.string();
  Dorn_Func::UserPath = (addin / "user").string();
  platform::sheet::Workbook& book = app.workbooks().add();
  platform::sheet::Worksheet& ws = book.worksheets().item(1);
  ws.setName("Design");
  std::string terms;
  // The usable terms of the full design, as the dialog lists them.
  std::vector<std::string> all;
  for (int order = 1; order <= 7; ++order)
    for (int mask = 1; mask < 128; ++mask)
      if (__builtin_popcount(mask) == order) {
        std::string t;
        for (int j = 0; j < 7; ++j)
          if (mask & (1 << j)) t += char('A' + j);
        all.push_back(t);
      }
  for (const std::string& t : all) terms += (terms.empty() ? "" : ",") + t;
  Dorn_DOE::BuildFactorialDesign(ws.range("A1"), std::nullopt, kDesign, false, terms, 1033);
  // The levels and blocks read once; the responses written as one block.
  const platform::formula::Array table = ws.range("G14").resize(kRuns, 9).values();
  std::mt19937_64 rng(20261224);
  std::normal_distribution<double> noise(0, 1);
  platform::formula::Array y(kRuns, 1);
  for (int i = 0; i < kRuns; ++i) {
    double v = 50 + noise(rng) + 0.7 * table.at(i, 0).asNumber();
    for (int j = 1; j <= 7; ++j) v += 0.5 * j * table.at(i, 1 + j).asNumber();
    y.at(i, 0) = platform::formula::Value(v);
  }
  ws.range("P14").resize(kRuns, 1).setValue(y);
  platform::io::saveXlsx(book, file.string());
  Dorn_Func::CloseCoefDatabase();
  Dorn_Func::ExcelApp = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path dir = bench_support::prepare("tavo_bench_doe", [](std::ostream& out) { out << "x\n1\n"; });
  fs::copy_file(TAVO_COEF_DB, dir / "addin" / "Coef.dll", fs::copy_options::overwrite_existing);
  writeDesign(dir / "design.xlsx", dir / "addin");
  const std::string range = "Design!$A$1:$P$" + std::to_string(kRuns + 13);
  const std::vector<bench_support::Command> commands = {
      {"Factorial", "ShowfrmDOEFactorDesignLevel2", "Design!A1",
       {"txtDesignRange=" + range, "chkOutputToNewSheet=1", "@cmdOK"}, "design.xlsx", 10},
  };
  bench_support::registerCommands(dir, commands);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("2^7 in 128 runs, 10 replicates, 2 blocks, 5 centre points per block: %d runs, 127 terms\n", kRuns);
  bench_support::printRatios(commands);
  fs::remove_all(dir);
  return 0;
}
