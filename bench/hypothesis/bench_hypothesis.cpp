// The one-sample t test from 2 x 10^4 raw values, and the paired and the two-sample t test on
// 2 x 10^4 values a sample, all charts on, end to end through the headless runner beside
// LibreOffice Calc recalculating the saved report (bench/support/runner_bench.h). The stack
// heights of the individual value plots are one CountIf a value over a growing range, quadratic
// by design. The ratio Calc / ours is printed at the end; the goal is ours at least 10 times
// faster.
//
// Environment: TAVO_BENCH_VALUES sets another sample size; TAVO_BENCH_LIMIT the time limit of
// one run in seconds (default 1800).

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/support/runner_bench.h"

int main(int argc, char** argv) {
  const long n = bench_support::sampleSize(20000);
  // Two columns of normal measurements (one decimal), paired by row, fixed seed.
  const auto dir = bench_support::prepare("tavo_bench_hypothesis", [n](std::ostream& out) {
    std::mt19937_64 rng(20261218);
    std::normal_distribution<double> first(50.0, 5.0), shift(0.3, 1.0);
    out << "x,y\n";
    char buf[64];
    for (long i = 0; i < n; ++i) {
      const double x = first(rng);
      std::snprintf(buf, sizeof buf, "%.1f,%.1f\n", x, x + shift(rng));
      out << buf;
    }
  });
  const std::string rows = std::to_string(n + 1);
  const std::vector<bench_support::Command> commands = {
      {"OneSampleT", "ShowfrmHypoEstiOneT", "data!A1:A" + rows, {"txtU0=50"}},
      {"PairedT", "ShowfrmHypoEstiPairedT", "data!A1:B" + rows},
      {"TwoSampleT", "ShowfrmHypoEstiTwoSmpT", "data!A1:B" + rows},
  };
  bench_support::registerCommands(dir, commands);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("%ld values a sample\n", n);
  bench_support::printRatios(commands);
  std::filesystem::remove_all(dir);
  return 0;
}
