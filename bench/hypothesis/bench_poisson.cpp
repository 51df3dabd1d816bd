// The one- and two-sample Poisson rate tests on 10^6 counts a sample, charts on, end to end
// through the headless runner beside LibreOffice Calc recalculating the saved report
// (bench/support/runner_bench.h). The ratio Calc / ours is printed at the end; the goal is
// ours at least 10 times faster.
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
  // Two columns of Poisson counts, defects per unit at rates 1.2 and 1.1, fixed seed.
  const auto dir = bench_support::prepare("tavo_bench_poisson", [n](std::ostream& out) {
    std::mt19937_64 rng(20261219);
    std::poisson_distribution<int> x(1.2), y(1.1);
    out << "x,y\n";
    for (long i = 0; i < n; ++i) out << x(rng) << ',' << y(rng) << '\n';
  });
  const std::string rows = std::to_string(n + 1);
  const std::vector<bench_support::Command> commands = {
      {"OnePoisson", "ShowfrmHypoEstiOnePoisson", "data!A1:A" + rows, {"txtU0=1.2"}},
      {"TwoPoisson", "ShowfrmHypoEstiTwoPoisson", "data!A1:B" + rows},
  };
  bench_support::registerCommands(dir, commands);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("%ld counts a sample\n", n);
  bench_support::printRatios(commands);
  std::filesystem::remove_all(dir);
  return 0;
}
