// Best subsets regression with 10 X variables (1023 subset rows) and stepwise regression with
// 10 candidates, each on 10^4 observations, end to end through the headless runner beside
// LibreOffice Calc recalculating the saved report (bench/support/runner_bench.h). Every row of
// the best subsets report holds three LinEst statistics over its subset's columns (those that
// are not adjacent put side by side by CHOOSE); the stepwise report is a chain of swept
// correlation matrices over the data. The ratio Calc / ours is printed at the end; the goal is
// ours at least 10 times faster.
//
// Environment: TAVO_BENCH_VALUES sets another number of observations; TAVO_BENCH_LIMIT the
// time limit of one run in seconds (default here 900).

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/support/runner_bench.h"

int main(int argc, char** argv) {
  bench_support::defaultLimitSeconds = 900;
  const long n = bench_support::sampleSize(10000);
  // Y on four of ten X variables with noise (two decimals), fixed seed.
  const auto dir = bench_support::prepare("tavo_bench_selection", [n](std::ostream& out) {
    std::mt19937_64 rng(20261231);
    std::uniform_real_distribution<double> level(0, 100);
    std::normal_distribution<double> noise(0, 5);
    out << "y";
    for (int j = 1; j <= 10; ++j) out << ",x" << j;
    out << "\n";
    char buf[32];
    for (long i = 0; i < n; ++i) {
      double x[10];
      for (double& v : x) v = level(rng);
      const double y = 3 + 0.8 * x[0] - 0.5 * x[1] + 0.3 * x[2] + 0.1 * x[5] + noise(rng);
      std::snprintf(buf, sizeof buf, "%.2f", y);
      out << buf;
      for (double v : x) {
        std::snprintf(buf, sizeof buf, ",%.2f", v);
        out << buf;
      }
      out << "\n";
    }
  });
  const std::string rows = std::to_string(n + 1);
  // The question before more than seven X variables takes its default, Yes.
  const std::vector<bench_support::Command> commands = {
      {"RegBestSubset", "ShowfrmRegBestSubset", "data!A1:K" + rows},
      {"RegStepwise", "ShowfrmRegStepwise", "data!A1:K" + rows, {"txtEstiRegVariables=3"}},
  };
  bench_support::registerCommands(dir, commands);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("%ld observations of 10 X variables: 1023 subsets; 10 stepwise candidates\n", n);
  bench_support::printRatios(commands);
  std::filesystem::remove_all(dir);
  return 0;
}
