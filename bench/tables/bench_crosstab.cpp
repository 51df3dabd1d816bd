// The cross tabulation of 10^5 observations end to end through the headless runner ("Include
// formula" ticked, saved as .xlsx): three categorical variables of five categories each (about
// one value in twenty empty), that is three live distinct lists of 10^5 cells and some 330
// count formulas over all observations (two-way, three-way and layered tables). Beside it,
// LibreOffice Calc loads the saved report with forced recalculation of every formula and
// converts it again (bench/support/runner_bench.h); a run of either side is stopped after the
// time limit, so a ratio printed with ">=" or "<=" is a bound. The ratio Calc / ours is
// printed at the end; the goal is ours at least 10 times faster.
//
// Environment: TAVO_BENCH_VALUES sets another number of observations; TAVO_BENCH_LIMIT the
// time limit of one run in seconds (default 900).

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/support/runner_bench.h"

int main(int argc, char** argv) {
  const long n = bench_support::sampleSize(100000);
  bench_support::defaultLimitSeconds = 900;
  // Defect type, shift and line of defective parts; fixed seed.
  const auto dir = bench_support::prepare("tavo_bench_crosstab", [n](std::ostream& out) {
    std::mt19937_64 rng(20261217);
    std::uniform_int_distribution<int> category(1, 5), blank(1, 20);
    out << "Defect,Shift,Line\n";
    auto value = [&](const char* prefix) {
      return blank(rng) == 1 ? std::string() : prefix + std::to_string(category(rng));
    };
    for (long i = 0; i < n; ++i) out << value("D") << ',' << value("S") << ',' << value("L") << '\n';
  });
  const std::string last = std::to_string(n + 1);
  const std::vector<bench_support::Command> commands = {
      {"CrossTable", "ShowfrmTableCrossTable", "data!A1:C" + last, {"chkOutputToNewSheet=1"}},
  };
  bench_support::registerCommands(dir, commands);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("%ld observations\n", n);
  bench_support::printRatios(commands);
  std::filesystem::remove_all(dir);
  return 0;
}
