// The straight-line regression on 10^5 pairs end to end through the headless runner beside
// LibreOffice Calc recalculating the saved report (bench/support/runner_bench.h). Every row's
// predicted value is a Trend over all the pairs, so the report is quadratic as written unless
// the host fits each distinct pair of ranges once per recalculation. The ratio Calc / ours is
// printed at the end; the goal is ours at least 10 times faster.
//
// Environment: TAVO_BENCH_VALUES sets another number of pairs; TAVO_BENCH_LIMIT the time limit
// of one run in seconds (default here 600: Calc's side may not finish the full size).

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/support/runner_bench.h"

int main(int argc, char** argv) {
  setenv("TAVO_BENCH_LIMIT", "600", 0);
  const long n = bench_support::sampleSize(100000);
  // A calibration line with noise (two decimals), fixed seed.
  const auto dir = bench_support::prepare("tavo_bench_regression", [n](std::ostream& out) {
    std::mt19937_64 rng(20261227);
    std::uniform_real_distribution<double> load(0, 200);
    std::normal_distribution<double> noise(0, 0.35);
    out << "y,x\n";
    char buf[64];
    for (long i = 0; i < n; ++i) {
      const double x = load(rng);
      std::snprintf(buf, sizeof buf, "%.2f,%.2f\n", 0.12 + 0.9985 * x + noise(rng), x);
      out << buf;
    }
  });
  std::filesystem::copy_file(TAVO_COEF_DATABASE, dir / "addin" / "Coef.dll",
                             std::filesystem::copy_options::overwrite_existing);
  const std::string rows = std::to_string(n + 1);
  const std::vector<bench_support::Command> commands = {
      {"RegLinear", "ShowfrmRegLinear", "data!A1:B" + rows},
  };
  bench_support::registerCommands(dir, commands);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("%ld pairs\n", n);
  bench_support::printRatios(commands);
  std::filesystem::remove_all(dir);
  return 0;
}
