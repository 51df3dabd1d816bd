// The one- and two-variance tests on 10^6 uniform values a sample, all charts on, end to end
// through the headless runner beside LibreOffice Calc recalculating the saved report
// (bench/support/runner_bench.h). Uniform values have no value beyond the whiskers, so the
// reports hold no list: the cost is the statistics over the samples (counts, spreads,
// kurtosis, quartiles and Levene's deviation arrays). The ratio Calc / ours is printed at the
// end; the goal is ours at least 10 times faster.
//
// Environment: TAVO_BENCH_VALUES sets another sample size; TAVO_BENCH_LIMIT the time limit of
// one run in seconds (default 1800).

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/support/runner_bench.h"

int main(int argc, char** argv) {
  const long n = bench_support::sampleSize(1000000);
  // Two columns of uniform measurements (three decimals), fixed seed.
  const auto dir = bench_support::prepare("tavo_bench_variance", [n](std::ostream& out) {
    std::mt19937_64 rng(20261219);
    std::uniform_real_distribution<double> first(10.0, 20.0), second(9.0, 21.0);
    out << "x,y\n";
    char buf[64];
    for (long i = 0; i < n; ++i) {
      std::snprintf(buf, sizeof buf, "%.3f,%.3f\n", first(rng), second(rng));
      out << buf;
    }
  });
  const std::string rows = std::to_string(n + 1);
  const std::vector<bench_support::Command> commands = {
      {"OneVariance", "ShowfrmHypoEstiOneVar", "data!A1:A" + rows, {"txtU0=3"}},
      {"TwoVariances", "ShowfrmHypoEstiTwoVar", "data!A1:B" + rows},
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
