// The straight-line regression on 10^5 pairs, the multiple regression of Y on five X variables
// over the first 2 x 10^4 of them, the polynomial regression of order 3 and the autoregression
// of order 4 over the first 10^4, end to end through the headless runner beside LibreOffice Calc
// recalculating the saved report (bench/support/runner_bench.h). Every row's predicted value of
// the straight line is a Trend over all the pairs, and every row's prediction limits of the
// other three invert X'X of the whole design: the reports are quadratic as written unless the
// host computes what every row shares once per recalculation (the fit of a pair of ranges is
// kept, and so is a small array every row computes alike). The ratio Calc / ours is printed at
// the end; the goal is ours at least 10 times faster.
//
// Environment: TAVO_BENCH_VALUES sets another number of pairs (the multiple regression takes a
// fifth of them, the polynomial regression and the autoregression a tenth); TAVO_BENCH_LIMIT the
// time limit of one run in seconds (default here 600: Calc's side may not finish the full size).

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/support/runner_bench.h"

int main(int argc, char** argv) {
  bench_support::defaultLimitSeconds = 600;
  const long n = bench_support::sampleSize(100000);
  // Y on five X variables with noise (two decimals), fixed seed; the straight line takes Y on the
  // first of them.
  const auto dir = bench_support::prepare("tavo_bench_regression", [n](std::ostream& out) {
    std::mt19937_64 rng(20261227);
    std::uniform_real_distribution<double> load(0, 200);
    std::normal_distribution<double> noise(0, 0.35);
    out << "y,x1,x2,x3,x4,x5\n";
    char buf[128];
    for (long i = 0; i < n; ++i) {
      double x[5];
      for (double& v : x) v = load(rng);
      const double y = 0.12 + 0.9985 * x[0] + 0.01 * (x[1] - x[2]) + 0.002 * (x[3] + x[4]) + noise(rng);
      std::snprintf(buf, sizeof buf, "%.2f,%.2f,%.2f,%.2f,%.2f,%.2f\n", y, x[0], x[1], x[2], x[3], x[4]);
      out << buf;
    }
  });
  std::filesystem::copy_file(TAVO_COEF_DATABASE, dir / "addin" / "Coef.dll",
                             std::filesystem::copy_options::overwrite_existing);
  const std::string rows = std::to_string(n + 1);
  const std::string multiRows = std::to_string(n / 5 + 1);
  const std::string tenthRows = std::to_string(n / 10 + 1);
  const std::vector<bench_support::Command> commands = {
      // Its default target D1 lies among the other X columns: the report goes right of them.
      {"RegLinear", "ShowfrmRegLinear", "data!A1:B" + rows, {"txtTargetRange=$H$1"}},
      {"RegMulti", "ShowfrmRegMulti", "data!A1:F" + multiRows},
      // Y on the powers of the first X to the third, and Y on its own last four values.
      {"RegPolynomial", "ShowfrmRegPolynomial", "data!A1:B" + tenthRows, {"txtX=3", "txtTargetRange=$H$1"}},
      {"RegAuto", "ShowfrmRegAuto", "data!A1:A" + tenthRows, {"txtOrder=4", "txtTargetRange=$H$1"}},
  };
  bench_support::registerCommands(dir, commands);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("%ld pairs; the multiple regression on %ld observations of 5 X variables; the polynomial of order 3 "
              "and the autoregression of order 4 on %ld\n",
              n, n / 5, n / 10);
  bench_support::printRatios(commands);
  std::filesystem::remove_all(dir);
  return 0;
}
