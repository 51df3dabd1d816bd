// The double moving average with interval 12 and the Brown triple exponential smoothing (three
// smoothing chains 10^5 cells deep, Calc in one thread) of 10^5 observations, end to end through
// the headless runner ("Include formula" ticked, saved as .xlsx), against LibreOffice Calc loading
// the saved report with forced recalculation of every formula and converting it again
// (bench/support/runner_bench.h). The ratio Calc / ours is printed at the end; the goal is
// ours at least 10 times faster.
//
// Environment: TAVO_BENCH_VALUES sets another number of observations (profiling);
// TAVO_BENCH_LIMIT the time limit of one run in seconds (default 1800).

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/support/runner_bench.h"

namespace {

// Periods 1, 2, ... and a seasonal series with trend and noise (two decimals), fixed seed.
void writeSeries(std::ostream& out, long n) {
  std::mt19937_64 rng(20261217);
  std::normal_distribution<double> noise(0, 3);
  out << "Period,Demand\n";
  char line[64];
  for (long i = 1; i <= n; ++i) {
    std::snprintf(line, sizeof line, "%ld,%.2f\n", i, 100 + 0.01 * i + 10 * std::sin(i / 6.0) + noise(rng));
    out << line;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const long n = bench_support::sampleSize(100000);
  const std::filesystem::path dir =
      bench_support::prepare("tavo_bench_timeseries", [n](std::ostream& out) { writeSeries(out, n); });
  const std::vector<bench_support::Command> all = {
      {"TsMA2", "ShowfrmTsMA2", "data!A1:B" + std::to_string(n + 1), {"cmbML=12"}},
      {"BrownEs3", "ShowfrmTsBrownEs3", "data!A1:B" + std::to_string(n + 1), {"txtSmoothCoef=0.3"}, "data.csv", 10,
       true},
  };
  bench_support::registerCommands(dir, all);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("%ld observations\n", n);
  bench_support::printRatios(all);
  std::filesystem::remove_all(dir);
  return 0;
}
