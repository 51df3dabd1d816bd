// The Box-Cox transformation of one column of 10^6 values, and the X̄-R and EWMA charts of
// 200,000 subgroups of 5 (10^6 values), end to end through the headless runner ("Include formula"
// ticked, saved as .xlsx), against LibreOffice Calc loading the saved report with forced
// recalculation of every formula and converting it again (bench/support/runner_bench.h). The
// ratio Calc / ours is printed at the end; the goal is ours at least 10 times faster.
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
  // The control-chart factors come from the coefficient database the build wrote.
  fs::copy_file(fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "addin" / "Coef.dll",
                dir / "addin" / "Coef.dll", fs::copy_options::overwrite_existing);
  const std::vector<bench_support::Command> all = {
      {"BoxCox", "ShowfrmSPCBoxCoxTran", selection("boxcox", n, 1), {}, "boxcox.csv"},
      {"XBarR", "ShowfrmSPCVarXBarR", selection("data", n, kSubgroupSize)},
      {"EWMA", "ShowfrmSPCEWMA", selection("data", n, kSubgroupSize), {"txtLamda=0.2"}}};
  bench_support::registerCommands(dir, all);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("%ld values\n", n);
  bench_support::printRatios(all);
  fs::remove_all(dir);
  return 0;
}
