// The run chart and the spec line chart on 10^5 subgroups of five, and the multi-vari chart of
// levels 10,10,10 with 10 repeats (a filled template of 10^4 data rows), each end to end through the headless runner ("Include
// formula" ticked, saved as .xlsx), against LibreOffice Calc loading the saved report with
// forced recalculation of every formula and converting it again (bench/support/runner_bench.h).
// The ratio Calc / ours is printed at the end; the goal is ours at least 10 times faster.
//
// Environment: TAVO_BENCH_VALUES sets another number of subgroups; TAVO_BENCH_LIMIT the time
// limit of one run in seconds.

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "analyses/quality/multivari_csv.h"
#include "bench/support/runner_bench.h"

int main(int argc, char** argv) {
  bench_support::defaultLimitSeconds = 600;
  const long n = bench_support::sampleSize(100000);
  // Subgroups of five normal values, fixed seed.
  const auto dir = bench_support::prepare("tavo_bench_qcharts", [n](std::ostream& out) {
    std::mt19937_64 random(20261217);
    std::normal_distribution<double> value(10, 0.5);
    out << "X1,X2,X3,X4,X5\n";
    char line[96];
    for (long i = 0; i < n; ++i) {
      std::snprintf(line, sizeof line, "%.4f,%.4f,%.4f,%.4f,%.4f\n", value(random), value(random), value(random),
                    value(random), value(random));
      out << line;
    }
  });
  {
    std::mt19937_64 random(20261217);
    std::normal_distribution<double> value(25, 0.01);
    std::ofstream(dir / "multivari.csv") << quality_testing::MultiVariCsv({10, 10, 10}, 10,
                                                                            [&](long) { return value(random); });
  }
  const std::string rows = std::to_string(n + 1);
  const std::vector<bench_support::Command> all = {
      {"RunChart-" + std::to_string(n), "ShowfrmQToolRunChart", "data!A1:E" + rows},
      {"SpecChart-" + std::to_string(n), "ShowfrmQToolSpecChart", "data!A1:E" + rows,
       {"txtUSL=11.5", "txtCSL=10", "txtLSL=8.5", "chkOriginalData=1"}},
      {"MultiVari-10x10x10x10", "ShowfrmQToolMVarChart", "multivari!A1:D10015",
       {"txtF=3", "txtL=10,10,10", "txtR=10"}, "multivari.csv"}};
  bench_support::registerCommands(dir, all);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bench_support::printRatios(all);
  std::filesystem::remove_all(dir);
  return 0;
}
