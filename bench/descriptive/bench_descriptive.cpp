// The descriptive statistics report and the graphical summary on 10^6 values, end to end
// through the headless runner beside LibreOffice Calc recalculating the saved report
// (bench/support/runner_bench.h); the ratio Calc / ours is printed at the end, the goal is
// ours at least 10 times faster.
//
// Environment: TAVO_BENCH_VALUES sets another sample size (profiling); TAVO_BENCH_LIMIT
// the time limit of one run in seconds (default 1800).

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/support/runner_bench.h"

int main(int argc, char** argv) {
  const long n = bench_support::sampleSize(1000000);
  // A column labelled "x" of normal measurements (mean 50, sd 5, two decimals), fixed seed.
  const auto dir = bench_support::prepare("tavo_bench_desc", [n](std::ostream& out) {
    std::mt19937_64 rng(20261217);
    std::normal_distribution<double> normal(50.0, 5.0);
    out << "x\n";
    char buf[32];
    for (long i = 0; i < n; ++i) {
      std::snprintf(buf, sizeof buf, "%.2f\n", normal(rng));
      out << buf;
    }
  });
  const std::string selection = "data!A1:A" + std::to_string(n + 1);
  const std::vector<bench_support::Command> commands = {
      {"DescStat", "ShowfrmDescStat", selection},
      {"GraphSummary", "ShowfrmDescGraphSummary", selection},
  };
  bench_support::registerCommands(dir, commands);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("%ld values\n", n);
  bench_support::printRatios(commands);
  std::filesystem::remove_all(dir);
  return 0;
}
