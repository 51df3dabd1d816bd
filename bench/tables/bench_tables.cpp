// The descriptive tables and the tally on 10^4 observations end to end through the headless
// runner ("Include formula" ticked, saved as .xlsx): two categorical variables of ten
// categories each (about one observation in twenty empty) and a measured associated variable,
// that is two live distinct lists of 10^4 cells and about 2,000 table formulas, each over all
// observations; the tally of the first variable. Beside each, LibreOffice Calc loads the saved
// report with forced recalculation of every formula and converts it again
// (bench/support/runner_bench.h); a run of either side is stopped after ten minutes, so a ratio
// printed with ">=" or "<=" is a bound. The ratio Calc / ours is printed at the end; the goal
// is ours at least 10 times faster.
//
// Environment: TAVO_BENCH_VALUES sets another number of observations; TAVO_BENCH_LIMIT the
// time limit of one run in seconds (default 600).

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/support/runner_bench.h"

int main(int argc, char** argv) {
  const long n = bench_support::sampleSize(10000);
  bench_support::defaultLimitSeconds = 600;
  // Lines and size classes of a moulding shop, part weights in grams; fixed seed.
  const auto dir = bench_support::prepare("tavo_bench_tables", [n](std::ostream& out) {
    std::mt19937_64 rng(20261217);
    std::uniform_int_distribution<int> category(1, 10), blank(1, 20);
    std::normal_distribution<double> weight(50.0, 4.0);
    out << "Line,Size,Weight\n";
    char buf[80];
    for (long i = 0; i < n; ++i) {
      std::string line = blank(rng) == 1 ? "" : "L" + std::to_string(category(rng));
      std::string size = blank(rng) == 1 ? "" : "S" + std::to_string(category(rng));
      std::snprintf(buf, sizeof buf, "%s,%s,", line.c_str(), size.c_str());
      out << buf;
      if (blank(rng) != 1) {
        std::snprintf(buf, sizeof buf, "%.1f", weight(rng));
        out << buf;
      }
      out << "\n";
    }
  });
  const std::string last = std::to_string(n + 1);
  const std::vector<bench_support::Command> commands = {
      {"DescriptiveTables", "ShowfrmTableDesc", "data!A1:C" + last, {"chkOutputToNewSheet=1"}},
      {"Tally", "ShowfrmTableTallyIndiVariable", "data!A1:A" + last, {"chkOutputToNewSheet=1"}},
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
