// The Box-Cox transformation of one column of 10^6 values, the X̄-R, EWMA and CuSum charts of
// 200,000 subgroups of 5 (10^6 values), the p chart of 200,000 subgroups of 5 count series with a
// column of sample sizes, a Z-MR template filled to 10,000 rows (opened, recalculated and
// saved) and the I-MR chart of 10^5 values, end to end through the headless runner ("Include formula" ticked, saved as .xlsx),
// against LibreOffice Calc loading the saved report with forced
// recalculation of every formula and converting it again (bench/support/runner_bench.h). The
// ratio Calc / ours is printed at the end; the goal is ours at least 10 times faster.
//
// The I-MR report is measured against plain I/O too: its saved report with every formula
// replaced by its value, opened and saved through the runner, beside the report itself (goal at
// most 2.5 times that) and beside reopening the saved report, which recalculates it (goal at
// most 2 times). So is the I-MR chart of 10^6 values, ours alone ("IMR1M"; goal at most 12
// times the time of 10^5 and 800 MB), and so are the X̄-R, EWMA and CuSum charts ("<chart>-values",
// "<chart>-reopen"). --benchmark_filter='Ours/IMR(/|-)' runs the three runs of 10^5 values
// alone, --benchmark_filter=Ours/IMR1M those of 10^6, --benchmark_filter='Ours/(XBarR|EWMA|CuSum)(/|-)'
// the charts of subgroups.
//
// Environment: TAVO_BENCH_VALUES sets another number of values (profiling); TAVO_BENCH_LIMIT
// the time limit of one run in seconds (default 1800).

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/support/runner_bench.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSubgroupSize = 5;

// Rows of `columns` measurements labelled x1.. (two decimals), fixed seed: lognormal values
// for the transformation, normal ones for the chart.
void writeSample(std::ostream& out, long values, int columns, bool lognormal) {
  std::mt19937_64 rng(20261217 + columns);
  std::normal_distribution<double> normal(lognormal ? 1.2 : 50.0, lognormal ? 0.5 : 2.0);
  for (int c = 1; c <= columns; ++c) out << (c > 1 ? "," : "") << "x" << c;
  out << "\n";
  char buf[32];
  for (long i = 0; i < values / columns; ++i) {
    for (int c = 0; c < columns; ++c) {
      const double v = normal(rng);
      std::snprintf(buf, sizeof buf, "%s%.2f", c ? "," : "", lognormal ? std::exp(v) : v);
      out << buf;
    }
    out << "\n";
  }
}

// Rows of 5 counts of defectives by kind and the number inspected (80 to 100), fixed seed.
void writeAttributeSample(std::ostream& out, long subgroups) {
  std::mt19937_64 rng(20261217);
  std::uniform_int_distribution<int> inspected(80, 100);
  out << "x1,x2,x3,x4,x5,n\n";
  for (long i = 0; i < subgroups; ++i) {
    const int n = inspected(rng);
    for (int c = 0; c < kSubgroupSize; ++c)
      out << std::binomial_distribution<int>(n, 0.01 * (c + 1))(rng) << ",";
    out << n << "\n";
  }
}

// The Z-MR template laid out by the runner on a new workbook, its datasheet filled to `rows`
// rows (runs of 10 measurements of 5 parts) with the formulas of its last row filled down, as
// a person extends it, saved as zmr.xlsx.
bool writeZMRWorkbook(const fs::path& dir, long rows) {
  const fs::path layout = dir / "zmr_template.xlsx";
  std::string printed;
  if (test_support::RunCommand(test_support::RunnerArgs({}, "", "ShowfrmSPCZMR", {"chkIncludeFormula=1"}, layout),
                               dir / "addin", printed) != 0) {
    std::fprintf(stderr, "the Z-MR template was not laid out:\n%s\n", printed.c_str());
    return false;
  }
  platform::sheet::Application app;
  platform::sheet::Workbook& book = platform::io::openWorkbook(app, layout.string());
  platform::sheet::Worksheet& ws = *app.activeSheet();
  app.setCalculation(platform::sheet::xlCalculationManual);
  const double parts[] = {134, 221, 77, 310, 45}, means[] = {1.5, 1.78, 1.39, 2.4, 0.9};
  std::mt19937_64 rng(20261217);
  std::normal_distribution<double> noise(0, 0.05);
  for (long i = 15; i < rows; ++i) {
    const auto r = static_cast<std::int32_t>(i + 4);
    const long part = (i / 10) % 5;
    ws.cells(r + 1, 5).setValue(platform::formula::Value(double(i + 1)));
    ws.cells(r + 1, 7).setValue(platform::formula::Value(double(i / 10 + 1)));
    ws.cells(r + 1, 8).setValue(platform::formula::Value(parts[part]));
    ws.cells(r + 1, 9).setValue(platform::formula::Value(std::round((means[part] + noise(rng)) * 1000) / 1000));
  }
  ws.range("K19:R19").copy(ws.range("K20:R" + std::to_string(rows + 4)));
  platform::io::saveXlsx(book, (dir / "zmr.xlsx").string());
  return true;
}

std::string selection(const std::string& sheet, long values, int columns) {
  return sheet + "!A1:" + std::string(1, static_cast<char>('A' + columns - 1)) + std::to_string(values / columns + 1);
}

}  // namespace

int main(int argc, char** argv) {
  const long n = bench_support::sampleSize(1000000);
  // The chart's subgroups are data.csv; the transformation's column beside it.
  const fs::path dir = bench_support::prepare(
      "tavo_bench_spc", [n](std::ostream& out) { writeSample(out, n, kSubgroupSize, false); });
  {
    std::ofstream out(dir / "boxcox.csv");
    writeSample(out, n, 1, true);
  }
  {
    std::ofstream out(dir / "attribute.csv");
    writeAttributeSample(out, n / kSubgroupSize);
  }
  // The control-chart factors come from the coefficient database the build wrote.
  fs::copy_file(fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "addin" / "Coef.dll",
                dir / "addin" / "Coef.dll", fs::copy_options::overwrite_existing);
  writeZMRWorkbook(dir, 10000);
  // The I-MR chart of individual readings: a tenth of the values, one column; and all of them.
  const long imrValues = n / 10;
  {
    std::ofstream out(dir / "imr.csv");
    bench_support::writeNormalSample(out, imrValues, 50.0, 2.0, 2);
  }
  {
    std::ofstream out(dir / "imr1m.csv");
    bench_support::writeNormalSample(out, n, 50.0, 2.0, 2);
  }
  const std::vector<bench_support::Command> all = {
      {"BoxCox", "ShowfrmSPCBoxCoxTran", selection("boxcox", n, 1), {}, "boxcox.csv"},
      {"XBarR", "ShowfrmSPCVarXBarR", selection("data", n, kSubgroupSize)},
      // The selection's last column is the sample sizes.
      {"pChart",
       "ShowfrmSPCAttp",
       "attribute!A1:F" + std::to_string(n / kSubgroupSize + 1),
       {"chkFixedSmpSize=0"},
       "attribute.csv"},
      // LibreOffice 7.4's threaded calculation crashes on the EWMA's 200,000-row recursion
      // after some ten minutes; in one thread it runs on (past the 1800 s limit here, so the
      // ratio printed is a bound).
      {"EWMA", "ShowfrmSPCEWMA", selection("data", n, kSubgroupSize), {"txtLamda=0.2"}, "data.csv", 10, true},
      {"CuSum", "ShowfrmSPCCuSum", selection("data", n, kSubgroupSize), {"txtTarget=50", "txth=4", "txtk=0.5"}},
      // The Z-MR template of 10,000 rows opened, recalculated and saved.
      {"ZMR", "", "", {}, "zmr.xlsx"},
      {"IMR", "ShowfrmSPCVarImR", "imr!A1:A" + std::to_string(imrValues + 1), {}, "imr.csv"}};
  bench_support::registerCommands(dir, all);
  // The I-MR report's plain I/O and its reopening, after the report was saved as IMR.xlsx; the
  // same of 10^6 values, ours alone (Calc runs past any limit on it).
  bench_support::addPlainIo(dir, "IMR");
  // The control charts of 200,000 subgroups, and the Box-Cox transformation of 10^6 values, against
  // the same I/O.
  for (const char* chart : {"XBarR", "EWMA", "CuSum", "pChart", "BoxCox"}) bench_support::addPlainIo(dir, chart);
  const bench_support::Command imr1m{"IMR1M", "ShowfrmSPCVarImR", "imr1m!A1:A" + std::to_string(n + 1), {}, "imr1m.csv"};
  bench_support::add("Ours/IMR1M", [dir, imr1m](benchmark::State& state) { bench_support::ours(state, dir, imr1m); });
  bench_support::addPlainIo(dir, "IMR1M");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("%ld values\n", n);
  bench_support::printRatios(all);
  bench_support::printPlainIo("IMR");
  for (const char* chart : {"XBarR", "EWMA", "CuSum", "pChart", "BoxCox"}) bench_support::printPlainIo(chart);
  const auto& r = bench_support::results();
  if (r.count("IMR1M") && r.at("IMR1M").seconds > 0) {
    std::printf("%-24s ours %.2f s (peak %.0f MiB, goal <= 800 MiB)", "IMR1M", r.at("IMR1M").seconds,
                r.at("IMR1M").peakMiB);
    if (r.count("IMR") && r.at("IMR").seconds > 0)
      std::printf(": %.1fx the I-MR of a tenth (goal <= 12x)", r.at("IMR1M").seconds / r.at("IMR").seconds);
    std::printf("\n");
  }
  bench_support::printPlainIo("IMR1M");
  fs::remove_all(dir);
  return 0;
}
