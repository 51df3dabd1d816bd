// The Anderson-Darling and Kolmogorov-Smirnov reports on 10^5 values, end to end through the
// headless runner ("Include formula" ticked, saved as .xlsx), against LibreOffice Calc loading
// the saved report with forced recalculation of every formula and converting it again. Both
// reports write a formula per value that reads the whole sample (SMALL and LARGE, COUNTIF), so
// a spreadsheet that reads the sample anew for each is quadratic. The ratio Calc / ours is
// printed at the end; the goal is ours at least 10 times faster. When Calc does not finish
// within the time limit, both sides run again on a tenth of the values, and that ratio is
// printed too.
//
// Environment: TAVO_BENCH_VALUES sets another sample size; TAVO_BENCH_LIMIT the time limit of
// one run in seconds (default 600).

#include <benchmark/benchmark.h>

#include <map>

#include "support/runner_bench.h"

namespace {

namespace fs = std::filesystem;
using bench_support::Run;

struct Pair {
  Run ours, calc;
};
std::map<std::pair<std::string, long>, Pair> results;

double limitSeconds() { return bench_support::limitSeconds(600.0); }

fs::path benchDir() {
  static const fs::path dir = fs::temp_directory_path() / ("tavo_bench_normal_" + std::to_string(::getpid()));
  return dir;
}

// Fill weights (mean 500 g, sd 1.5 g, one decimal), fixed seed, one file per size.
fs::path sampleCsv(long n) {
  fs::path f = benchDir() / ("data" + std::to_string(n) + ".csv");
  if (!fs::exists(f)) {
    fs::create_directories(benchDir() / "addin");
    std::ofstream(benchDir() / "addin" / "Hand.cur") << "x";
    bench_support::writeNormalSample(f, n, 500.0, 1.5, 1);
  }
  return f;
}

// Our run and Calc's on n values.
Pair compare(const std::string& command, long n) {
  Pair p;
  const fs::path saved = benchDir() / (command + std::to_string(n) + ".xlsx");
  const std::string selection = "data" + std::to_string(n) + "!A1:A" + std::to_string(n + 1);
  const fs::path csv = sampleCsv(n);
  p.ours = bench_support::inChild(
      [&] { return bench_support::runReport(csv, selection, command, benchDir() / "addin", saved); }, limitSeconds());
  const std::string soffice = test_support::findSoffice();
  if (!soffice.empty() && fs::exists(saved))
    p.calc = bench_support::convertOnce(soffice, saved, benchDir() / "calc", limitSeconds());
  results[{command, n}] = p;
  return p;
}

void run(benchmark::State& state, const std::string& command) {
  const long n = bench_support::sampleSize(100000);
  for (auto _ : state) {
    Pair p = compare(command, n);
    if (p.ours.seconds < 0) {
      state.SkipWithError("our run failed");
      return;
    }
    state.SetIterationTime(p.ours.seconds);
    state.counters["peak_MiB"] = p.ours.peakMiB;
    if (p.calc.seconds > 0) state.counters["calc_s"] = p.calc.seconds;
    if (p.calc.stopped && n >= 1000) compare(command, n / 10);
  }
}

void BM_AndersonDarling(benchmark::State& state) { run(state, "ShowfrmNormalAD"); }
void BM_KolmogorovSmirnov(benchmark::State& state) { run(state, "ShowfrmNormalKS"); }

BENCHMARK(BM_AndersonDarling)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KolmogorovSmirnov)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("time limit %.0f s per run\n", limitSeconds());
  for (const auto& [key, p] : results)
    bench_support::printRatio(key.first + " " + std::to_string(key.second) + " values", p.ours,
                              p.calc.seconds > 0 ? &p.calc : nullptr);
  fs::remove_all(benchDir());
  return 0;
}
