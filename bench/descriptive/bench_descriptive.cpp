// The descriptive statistics report and the graphical summary on 10^6 values, end to end
// through the headless runner as a script would run them: open the .csv, run the command
// with "Include formula" ticked, save the report as .xlsx. Beside each, LibreOffice Calc
// loads the saved report with forced recalculation of every formula and converts it again
// (`soffice --convert-to xlsx`, one child process, timed once), and the floor, a plain C++
// program (bench_floor) that reads the .csv, computes what the report shows and writes it as
// numbers. The ratios Calc / ours (goal at least 10) and ours / floor (goal at most 3) are
// printed at the end (bench/support/runner_bench.h).
//
// Each report runs once more without saving, which tells the report's own cost from the file
// writer's. A control-chart-shaped workload runs beside them, the shape every later family writes:
// 10^5 subgroup rows of five numbers, five formula columns over each row's own cells (mean,
// range) and over the whole block (centre line and limits), written through the object model
// as an engine writes it (the first row, then one paste down), saved as .xlsx.
//
// Environment: TAVO_BENCH_VALUES sets another sample size (profiling); TAVO_BENCH_LIMIT
// the time limit of one run in seconds (default 1800).

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/support/runner_bench.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"

namespace {

namespace fs = std::filesystem;
using bench_support::Command;

// The floor program sits beside this one in the build.
fs::path floorProgram() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return self.parent_path() / "bench_floor";
}

// The floor of a report: `kind` ("desc", "graph") over the sample, as "floor-<key>".
void floorRun(benchmark::State& state, const fs::path& dir, const Command& c, const std::string& kind) {
  const fs::path program = floorProgram();
  if (!fs::exists(program)) {
    state.SkipWithError("bench_floor is not built");
    for (auto _ : state) {
    }
    return;
  }
  for (auto _ : state)
    bench_support::report(state, "floor-" + c.key,
                          bench_support::spawnTimed({program.string(), kind, (dir / "data.csv").string(),
                                                     (dir / ("floor-" + kind + ".xlsx")).string()}));
}

constexpr long kSubgroups = 100000;

// The control-chart block, written as an engine writes it, calculated and saved.
bool controlChart(const fs::path& saveAs) {
  namespace sh = platform::sheet;
  using platform::formula::Value;
  sh::Application app;
  sh::Workbook& book = app.workbooks().add();
  sh::Worksheet& ws = book.worksheets().item(1);
  app.setCalculation(sh::xlCalculationManual);
  std::mt19937_64 rng(20261218);
  std::normal_distribution<double> normal(50.0, 5.0);
  const char* heads[] = {"X1", "X2", "X3", "X4", "X5", "Mean", "Range", "CL", "UCL", "LCL"};
  for (int c = 0; c < 10; ++c) ws.cells(1, c + 1).setValue(Value(heads[c]));
  for (long r = 0; r < kSubgroups; ++r)
    for (int c = 0; c < 5; ++c) ws.cellStore().setNumber(static_cast<std::int32_t>(r + 1), c, std::round(normal(rng) * 100) / 100);
  const std::string last = std::to_string(kSubgroups + 1);
  ws.range("F2").setFormula("=AVERAGE(A2:E2)");
  ws.range("G2").setFormula("=MAX(A2:E2)-MIN(A2:E2)");
  ws.range("H2").setFormula("=AVERAGE($F$2:$F$" + last + ")");
  ws.range("I2").setFormula("=H2+0.577*AVERAGE($G$2:$G$" + last + ")");
  ws.range("J2").setFormula("=H2-0.577*AVERAGE($G$2:$G$" + last + ")");
  ws.range("F2:J2").copy();
  ws.range("F3:J" + last).pasteSpecial(sh::xlPasteAll);
  app.setCutCopyMode(0);
  app.setCalculation(sh::xlCalculationAutomatic);
  platform::io::saveXlsx(book, saveAs.string());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const long n = bench_support::sampleSize(1000000);
  // Normal measurements (mean 50, sd 5, two decimals), fixed seed.
  const fs::path dir = bench_support::prepare(
      "tavo_bench_desc", [n](std::ostream& out) { bench_support::writeNormalSample(out, n, 50.0, 5.0, 2); });
  const std::string selection = "data!A1:A" + std::to_string(n + 1);
  const Command descStat{"ShowfrmDescStat", "ShowfrmDescStat", selection};
  const Command graphSummary{"ShowfrmDescGraphSummary", "ShowfrmDescGraphSummary", selection};
  const Command controlChartBlock{"ControlChart", "", ""};
  for (const auto& [c, kind] : {std::pair{descStat, "desc"}, std::pair{graphSummary, "graph"}}) {
    bench_support::add("Ours/" + c.key, [dir, c = c](benchmark::State& s) { bench_support::ours(s, dir, c); });
    bench_support::add("OursUnsaved/" + c.key,
                       [dir, c = c](benchmark::State& s) { bench_support::oursUnsaved(s, dir, c); });
    bench_support::add("Calc/" + c.key, [dir, c = c](benchmark::State& s) { bench_support::libreOffice(s, dir, c); });
    bench_support::add("Floor/" + c.key,
                       [dir, c = c, kind = std::string(kind)](benchmark::State& s) { floorRun(s, dir, c, kind); });
  }
  bench_support::add("Ours/ControlChart", [dir](benchmark::State& s) {
    for (auto _ : s)
      bench_support::report(s, "ControlChart", bench_support::inChild([&](std::vector<double>&) {
                              return controlChart(dir / "ControlChart.xlsx");
                            }));
  });
  bench_support::add("Calc/ControlChart",
                     [dir, controlChartBlock](benchmark::State& s) { bench_support::libreOffice(s, dir, controlChartBlock); });

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("%ld values (control chart: %ld subgroups of 5)\n", n, kSubgroups);
  bench_support::printRatios({descStat, graphSummary, controlChartBlock});
  fs::remove_all(dir);
  return 0;
}
