// The descriptive statistics report and the graphical summary on 10^6 values, end to end
// through the headless runner as a script would run them: open the .csv, run the command
// with "Include formula" ticked, save the report as .xlsx. Beside each, LibreOffice Calc
// loads the saved report with forced recalculation of every formula and converts it again
// (`soffice --convert-to xlsx`, one child process, timed once). The ratio Calc / ours is
// printed at the end; the goal is ours at least 10 times faster.
//
// Each of our runs happens in a child process, so its peak memory (maximum resident set
// size) is its own. The sample (fixed seed) is written once into a temporary folder.
// Either side that runs past the time limit is stopped and reported as "more than" the
// limit, so the ratio printed is then a bound.
//
// Environment: TAVO_BENCH_VALUES sets another sample size (profiling); TAVO_BENCH_LIMIT
// the time limit of one run in seconds (default 1800).

#include <benchmark/benchmark.h>

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/cli/options.h"
#include "app/cli/runner.h"
#include "host/Connect.h"
#include "support/libreoffice.h"

namespace {

namespace fs = std::filesystem;

struct Run {
  double seconds = -1;  // -1: the run failed
  double peakMiB = 0;
  bool stopped = false;  // ran past the limit; `seconds` is the limit
};

std::map<std::string, Run> results;

long sampleSize() {
  const char* n = std::getenv("TAVO_BENCH_VALUES");
  return n ? std::strtol(n, nullptr, 10) : 1000000;
}

double limitSeconds() {
  const char* s = std::getenv("TAVO_BENCH_LIMIT");
  return s ? std::strtod(s, nullptr) : 1800.0;
}

// Waits for child `pid` (the leader of its own process group when `group`) until the
// limit; past it, kills the child (or its whole group) and says so.
bool waitWithin(pid_t pid, bool group, int& status, struct rusage& usage) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds());
  for (;;) {
    pid_t done = wait4(pid, &status, WNOHANG, &usage);
    if (done == pid) return true;
    if (done < 0) return false;
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(group ? -pid : pid, SIGKILL);
      wait4(pid, &status, 0, &usage);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

fs::path benchDir() {
  static const fs::path dir = fs::temp_directory_path() / ("tavo_bench_desc_" + std::to_string(::getpid()));
  return dir;
}

// A column labelled "x" of normal measurements (mean 50, sd 5, two decimals), fixed seed.
const fs::path& sampleCsv() {
  static const fs::path file = [] {
    fs::create_directories(benchDir() / "addin");
    std::ofstream(benchDir() / "addin" / "Hand.cur") << "x";
    fs::path f = benchDir() / "data.csv";
    std::ofstream out(f);
    std::mt19937_64 rng(20261217);
    std::normal_distribution<double> normal(50.0, 5.0);
    out << "x\n";
    char buf[32];
    for (long i = 0; i < sampleSize(); ++i) {
      std::snprintf(buf, sizeof buf, "%.2f\n", normal(rng));
      out << buf;
    }
    return f;
  }();
  return file;
}

// Runs `work` in a child; the child's own wall time of `work` and its peak memory.
Run inChild(const std::function<bool()>& work) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    auto t0 = std::chrono::steady_clock::now();
    double s = work() ? std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() : -1;
    if (write(fds[1], &s, sizeof s) != sizeof s) _exit(2);
    _exit(0);
  }
  close(fds[1]);
  Run run;
  int status = 0;
  struct rusage usage {};
  if (waitWithin(pid, false, status, usage)) {
    if (read(fds[0], &run.seconds, sizeof run.seconds) != sizeof run.seconds) run.seconds = -1;
  } else {
    run.seconds = limitSeconds();
    run.stopped = true;
  }
  close(fds[0]);
  run.peakMiB = usage.ru_maxrss / 1024.0;
  return run;
}

// One run of the runner with the add-in in process: open, select, command, save.
bool runReport(const std::string& command, const fs::path& saveAs) {
  const std::string selection = "data!A1:A" + std::to_string(sampleSize() + 1);
  std::vector<std::string> args = {"--open", sampleCsv().string(), "--select", selection,
                                   "--command", command, "--set", "chkIncludeFormula=1",
                                   "--save", saveAs.string()};
  std::ostringstream out, err;
  TavoxStat::Connect connect;
  app::cli::RunnerServices services;
  services.addinFolder = benchDir() / "addin";
  services.addIn = &connect;
  services.out = &out;
  services.err = &err;
  int status = app::cli::Runner(app::cli::parseRunOptions(args), services).run();
  if (status != 0) std::fprintf(stderr, "%s failed:\n%s%s\n", command.c_str(), out.str().c_str(), err.str().c_str());
  return status == 0;
}

void report(benchmark::State& state, const std::string& key, const Run& run) {
  if (run.seconds < 0) {
    state.SkipWithError("the run failed");
    return;
  }
  state.SetIterationTime(run.seconds);
  if (run.peakMiB > 0) state.counters["peak_MiB"] = run.peakMiB;
  if (run.stopped) state.SetLabel("stopped at the time limit");
  results[key] = run;
}

void ours(benchmark::State& state, const std::string& command) {
  sampleCsv();
  for (auto _ : state)
    report(state, command, inChild([&] { return runReport(command, benchDir() / (command + ".xlsx")); }));
}

// Calc loading our saved report, recalculating every formula and writing it out again: one
// soffice child in a process group of its own, so the limit stops all of it.
Run convertOnce(const std::string& soffice, const fs::path& saved) {
  std::vector<std::string> args = test_support::calcConvertCommand(
      soffice, benchDir() / "calc", saved.string(), (benchDir() / "calc").string());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr, 0);
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid;
  int spawned = posix_spawn(&pid, soffice.c_str(), nullptr, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  Run run;
  if (spawned != 0) return run;
  int status = 0;
  struct rusage usage {};
  if (!waitWithin(pid, true, status, usage)) {
    run.seconds = limitSeconds();
    run.stopped = true;
  } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  return run;
}

void libreOffice(benchmark::State& state, const std::string& command) {
  const std::string soffice = test_support::findSoffice();
  const fs::path saved = benchDir() / (command + ".xlsx");
  if (soffice.empty() || !fs::exists(saved)) {
    state.SkipWithError(soffice.empty() ? "soffice is not installed" : "our run saved no report");
    for (auto _ : state) {
    }
    return;
  }
  for (auto _ : state) report(state, "calc-" + command, convertOnce(soffice, saved));
}

void BM_OursDescStat(benchmark::State& state) { ours(state, "ShowfrmDescStat"); }
void BM_CalcDescStat(benchmark::State& state) { libreOffice(state, "ShowfrmDescStat"); }
void BM_OursGraphSummary(benchmark::State& state) { ours(state, "ShowfrmDescGraphSummary"); }
void BM_CalcGraphSummary(benchmark::State& state) { libreOffice(state, "ShowfrmDescGraphSummary"); }

BENCHMARK(BM_OursDescStat)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcDescStat)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursGraphSummary)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcGraphSummary)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("%ld values, time limit %.0f s per run\n", sampleSize(), limitSeconds());
  for (const char* command : {"ShowfrmDescStat", "ShowfrmDescGraphSummary"}) {
    auto a = results.find(command), b = results.find(std::string("calc-") + command);
    if (a == results.end() || a->second.seconds <= 0) continue;
    if (b == results.end()) {
      std::printf("%-24s ours %s%.2f s (peak %.0f MiB), no Calc run to compare\n", command,
                  a->second.stopped ? ">" : "", a->second.seconds, a->second.peakMiB);
      continue;
    }
    const Run& o = a->second;
    const Run& c = b->second;
    // A stopped side makes the ratio a bound: at least when Calc stopped, at most when we did.
    const char* bound = o.stopped && c.stopped ? "?" : c.stopped ? ">=" : o.stopped ? "<=" : "";
    std::printf("%-24s ours %s%.2f s (peak %.0f MiB), Calc %s%.2f s: Calc / ours %s%.1fx (goal >= 10x)\n",
                command, o.stopped ? ">" : "", o.seconds, o.peakMiB, c.stopped ? ">" : "", c.seconds,
                bound, c.seconds / o.seconds);
  }
  fs::remove_all(benchDir());
  return 0;
}
