// The capability report of 200,000 subgroups of five (10^6 values) end to end through the
// headless runner ("Include formula" ticked, saved as .xlsx), against LibreOffice Calc loading
// the saved report with forced recalculation of every formula and converting it again
// (bench/support/runner_bench.h). The report writes thirteen formulas per subgroup, sums over
// the subgroup columns and counts, an Anderson-Darling test and a histogram over the whole
// sample. The ratio Calc / ours is printed at the end; the goal is ours at least 10 times
// faster. Beside it, the values-only open and save of the saved report and its reopening
// ("Capability-<k>-values", "-reopen"), against which the report and its reopening are timed.
//
// Environment: TAVO_BENCH_VALUES sets another number of subgroups; TAVO_BENCH_LIMIT the time
// limit of one run in seconds (default 1800).

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/support/runner_bench.h"
#include "support/coef_database.h"

int main(int argc, char** argv) {
  // The coefficient database is built from the committed tables of this source tree.
  if (!std::getenv("TAVO_SOURCE_DIR")) setenv("TAVO_SOURCE_DIR", TAVO_SOURCE_DIR_DEFAULT, 0);
  const long k = bench_support::sampleSize(200000);
  // Diameters of five parts per subgroup (mean 10 mm, sd 0.05 mm, three decimals), fixed seed.
  const auto dir = bench_support::prepare("tavo_bench_capability", [k](std::ostream& out) {
    std::mt19937_64 random(20261217);
    std::normal_distribution<double> diameter(10.0, 0.05);
    out << "X1,X2,X3,X4,X5\n";
    char line[96];
    for (long j = 0; j < k; ++j) {
      const double x[5] = {diameter(random), diameter(random), diameter(random), diameter(random), diameter(random)};
      std::snprintf(line, sizeof line, "%.3f,%.3f,%.3f,%.3f,%.3f\n", x[0], x[1], x[2], x[3], x[4]);
      out << line;
    }
  });
  test_support::InstallCoefDatabase(dir / "addin");
  const std::vector<bench_support::Command> all = {
      {"Capability-" + std::to_string(k), "ShowfrmQToolCapability", "data!A1:E" + std::to_string(k + 1),
       {"txtSpecL=9.85", "txtTarget=10", "txtSpecU=10.15"}}};
  bench_support::registerCommands(dir, all);
  // The saved report's values-only open and save, and its reopening.
  bench_support::addPlainIo(dir, all[0].key);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bench_support::printRatios(all);
  bench_support::printPlainIo(all[0].key);
  std::filesystem::remove_all(dir);
  return 0;
}
