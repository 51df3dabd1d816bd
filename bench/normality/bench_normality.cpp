// The Anderson-Darling and Kolmogorov-Smirnov reports on 10^5 values, end to end through the
// headless runner ("Include formula" ticked, saved as .xlsx), against LibreOffice Calc loading
// the saved report with forced recalculation of every formula and converting it again
// (bench/support/runner_bench.h). Both reports write a formula per value that reads the whole
// sample (SMALL and LARGE, COUNTIF), so a spreadsheet that reads the sample anew for each is
// quadratic. The ratio Calc / ours is printed at the end; the goal is ours at least 10 times
// faster. When Calc does not finish within the time limit, both sides run again on the first
// tenth of the values, and that ratio is printed too.
//
// Environment: TAVO_BENCH_VALUES sets another sample size; TAVO_BENCH_LIMIT the time limit of
// one run in seconds (default 600).

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/runner_bench.h"

namespace {

// The two reports on the first `n` values of the sample.
std::vector<bench_support::Command> commands(long n) {
  const std::string rows = std::to_string(n + 1), suffix = "-" + std::to_string(n);
  return {{"AndersonDarling" + suffix, "ShowfrmNormalAD", "data!A1:A" + rows},
          {"KolmogorovSmirnov" + suffix, "ShowfrmNormalKS", "data!A1:A" + rows}};
}

}  // namespace

int main(int argc, char** argv) {
  bench_support::defaultLimitSeconds = 600;
  const long n = bench_support::sampleSize(100000);
  // Fill weights (mean 500 g, sd 1.5 g, one decimal), fixed seed.
  const auto dir = bench_support::prepare(
      "tavo_bench_normal", [n](std::ostream& out) { bench_support::writeNormalSample(out, n, 500.0, 1.5, 1); });
  std::vector<bench_support::Command> all = commands(n);
  bench_support::registerCommands(dir, all);
  // Both again on a tenth of the values where Calc ran past the limit on the whole sample;
  // registered with the rest (the benchmark library runs its list once) and skipped otherwise.
  const std::vector<bench_support::Command> tenth = n >= 1000 ? commands(n / 10) : std::vector<bench_support::Command>{};
  auto wholeStopped = [&all](std::size_t i) {
    auto calc = bench_support::results().find("calc-" + all[i].key);
    return calc != bench_support::results().end() && calc->second.stopped;
  };
  for (std::size_t i = 0; i < tenth.size(); ++i) {
    auto side = [&, i](void (*run)(benchmark::State&, const std::filesystem::path&, const bench_support::Command&)) {
      return [&, i, run](benchmark::State& state) {
        if (!wholeStopped(i)) {
          state.SkipWithError("not run: Calc finished on the whole sample");
          for (auto _ : state) {
          }
          return;
        }
        run(state, dir, tenth[i]);
      };
    };
    bench_support::add("Ours/" + tenth[i].key, side(&bench_support::ours));
    bench_support::add("Calc/" + tenth[i].key, side(&bench_support::libreOffice));
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  for (std::size_t i = 0; i < tenth.size(); ++i)
    if (wholeStopped(i)) all.push_back(tenth[i]);
  benchmark::Shutdown();
  bench_support::printRatios(all);
  std::filesystem::remove_all(dir);
  return 0;
}
