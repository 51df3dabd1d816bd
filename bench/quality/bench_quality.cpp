// The Pareto table generator, layout "3. Group Raw Data", on 2·10^4 defect records of 30
// kinds in 8 groups end to end through the headless runner ("Include formula" ticked, saved
// as .xlsx), against LibreOffice Calc loading the saved report with forced recalculation of
// every formula and converting it again (bench/support/runner_bench.h). Each distinct-value
// cell counts the cells above it against the whole record column as an array of criteria;
// the ratio Calc / ours is printed at the end; the goal is ours at least 10 times faster.
//
// Environment: TAVO_BENCH_VALUES sets another number of records; TAVO_BENCH_LIMIT the time
// limit of one run in seconds (default 1800).

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/support/runner_bench.h"

int main(int argc, char** argv) {
  bench_support::defaultLimitSeconds = 600;
  const long n = bench_support::sampleSize(20000);
  // Records of a defect log: group G1 to G8 and one of 30 defect kinds, fixed seed.
  const auto dir = bench_support::prepare("tavo_bench_quality", [n](std::ostream& out) {
    std::mt19937_64 random(20261217);
    std::uniform_int_distribution<int> group(1, 8), kind(1, 30);
    out << "Group,Defect\n";
    char line[48];
    for (long i = 0; i < n; ++i) {
      std::snprintf(line, sizeof line, "G%d,Defect %02d\n", group(random), kind(random));
      out << line;
    }
  });
  const std::string rows = std::to_string(n + 1);
  const std::vector<bench_support::Command> all = {
      {"ParetoGenStat-" + std::to_string(n), "ShowfrmQToolParetoGenStat", "data!A1:B" + rows,
       {"cmbType=3. Group Raw Data", "txtGrpRange=$A$1:$A$" + rows, "txtDefectRange=$B$1:$B$" + rows}}};
  bench_support::registerCommands(dir, all);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bench_support::printRatios(all);
  std::filesystem::remove_all(dir);
  return 0;
}
