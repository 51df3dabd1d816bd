// The Access import of 10^6 rows of five Double columns end to end through the headless runner
// (connect, which copies the file, generate the statement, OK onto a new sheet; not saved),
// beside mdbtools' mdb-export writing the same table as CSV; the ratio ours / mdb-export is printed against its
// goal (at most 3). The database is written once by the tests' Jet 4 writer.
//
// Environment: TAVO_BENCH_VALUES sets another number of rows; TAVO_BENCH_LIMIT the time limit
// of one run in seconds.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "analyses/data/jet4_writer.h"
#include "analyses/data/mdb_import.h"
#include "bench/support/runner_bench.h"
#include "platform/os/system.h"

namespace {

namespace fs = std::filesystem;

void writeDatabase(const fs::path& file, long rows) {
  using namespace jet4;
  Table t{"Measurements", {{"a", Double}, {"b", Double}, {"c", Double}, {"d", Double}, {"e", Double}}, {}};
  std::mt19937_64 rng(20261218);
  std::normal_distribution<double> normal(50.0, 5.0);
  t.rows.reserve(static_cast<std::size_t>(rows));
  for (long r = 0; r < rows; ++r)
    t.rows.push_back({Stored(normal(rng)), Stored(normal(rng)), Stored(normal(rng)), Stored(normal(rng)),
                      Stored(normal(rng))});
  WriteDatabase(file, {t});
}

bool importOnce(const fs::path& dir, const fs::path& database) {
  const std::vector<std::string> sets = {"txtMdbPath=" + database.string(), "@cmdConnect", "@cmdSQL",
                                         "chkOutputToNewSheet=1", "@cmdOK", "@cmdCancel"};
  std::string printed;
  const int status = test_support::RunCommand(
      test_support::RunnerArgs(dir / "data.csv", "data!A1", "ShowfrmDataOpenMDB", sets, {}, 1033,
                               {"OK", "Yes"}),
      dir / "addin", printed);
  if (status != 0) std::fprintf(stderr, "the import failed:\n%s\n", printed.c_str());
  return status == 0;
}

}  // namespace

int main(int argc, char** argv) {
  bench_support::defaultLimitSeconds = 600;
  Dorn_DataProcess::MdbReaderProgram() = TAVO_MDBREAD;
  const long rows = bench_support::sampleSize(1000000);
  const fs::path dir = bench_support::prepare("tavo_bench_mdb", [](std::ostream& out) { out << "x\n1\n"; });
  const fs::path database = dir / "measurements.mdb";
  writeDatabase(database, rows);

  bench_support::add("Ours/ShowfrmDataOpenMDB", [&](benchmark::State& state) {
    for (auto _ : state)
      bench_support::report(state, "import", bench_support::inChild([&](std::vector<double>&) {
                              return importOnce(dir, database);
                            }));
  });
  bench_support::add("mdb-export", [&](benchmark::State& state) {
    for (auto _ : state) {
      bench_support::Run run;
      const auto t0 = std::chrono::steady_clock::now();
      const platform::os::RunOutcome out = platform::os::runProgram(
          {"mdb-export", database.string(), "Measurements"},
          {.seconds = static_cast<int>(bench_support::limitSeconds()), .maxOutput = std::size_t(1) << 32});
      if (out.succeeded()) run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      bench_support::report(state, "mdb-export", run);
    }
  });

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const auto& r = bench_support::results();
  const auto ours = r.find("import"), theirs = r.find("mdb-export");
  std::printf("%ld rows of 5 Double columns imported\n", rows);
  if (ours != r.end() && theirs != r.end() && ours->second.seconds > 0 && theirs->second.seconds > 0)
    std::printf("import ours %.2f s (peak %.0f MiB), mdb-export to CSV %.2f s: ours / mdb-export %.1fx (goal <= 3x)\n",
                ours->second.seconds, ours->second.peakMiB, theirs->second.seconds,
                ours->second.seconds / theirs->second.seconds);
  fs::remove_all(dir);
  return 0;
}
