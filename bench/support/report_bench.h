#pragma once
// The harness of the report benchmarks: a report run end to end through the headless runner
// as a script runs it (open the .csv, run the command with "Include formula" ticked, save the
// .xlsx) in a child process, so that its peak memory is its own; beside it LibreOffice Calc
// loading the saved report with forced recalculation of every formula and converting it
// again (one soffice child, timed once). The ratio Calc / ours is printed at the end.
//
// Either side that runs past the time limit is stopped and reported as "more than" the limit,
// so the ratio printed is then a bound. Environment: TAVO_BENCH_LIMIT sets the time limit of
// one run in seconds (default 1800).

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
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/cli/options.h"
#include "app/cli/runner.h"
#include "host/Connect.h"
#include "support/libreoffice.h"

namespace report_bench {

namespace fs = std::filesystem;

struct Run {
  double seconds = -1;  // -1: the run failed
  double peakMiB = 0;
  bool stopped = false;  // ran past the limit; `seconds` is the limit
};

inline std::map<std::string, Run>& results() {
  static std::map<std::string, Run> all;
  return all;
}

inline double limitSeconds() {
  const char* s = std::getenv("TAVO_BENCH_LIMIT");
  return s ? std::strtod(s, nullptr) : 1800.0;
}

// Waits for child `pid` (the leader of its own process group when `group`) until the
// limit; past it, kills the child (or its whole group) and says so.
inline bool waitWithin(pid_t pid, bool group, int& status, struct rusage& usage) {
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

// Runs `work` in a child; the child's own wall time of `work` and its peak memory.
inline Run inChild(const std::function<bool()>& work) {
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

// One run of the runner with the add-in in process: open `csv`, select, run `command` with
// "Include formula" ticked and the `sets` given, save as `saveAs`.
inline bool runReport(const fs::path& addinFolder, const fs::path& csv, const std::string& selection,
                      const std::string& command, const std::vector<std::string>& sets, const fs::path& saveAs) {
  std::vector<std::string> args = {"--open", csv.string(), "--select", selection, "--command", command,
                                   "--set", "chkIncludeFormula=1"};
  for (const std::string& s : sets) {
    args.push_back("--set");
    args.push_back(s);
  }
  args.push_back("--save");
  args.push_back(saveAs.string());
  std::ostringstream out, err;
  TavoxStat::Connect connect;
  app::cli::RunnerServices services;
  services.addinFolder = addinFolder;
  services.addIn = &connect;
  services.out = &out;
  services.err = &err;
  int status = app::cli::Runner(app::cli::parseRunOptions(args), services).run();
  if (status != 0) std::fprintf(stderr, "%s failed:\n%s%s\n", command.c_str(), out.str().c_str(), err.str().c_str());
  return status == 0;
}

inline void report(benchmark::State& state, const std::string& key, const Run& run) {
  if (run.seconds < 0) {
    state.SkipWithError("the run failed");
    return;
  }
  state.SetIterationTime(run.seconds);
  if (run.peakMiB > 0) state.counters["peak_MiB"] = run.peakMiB;
  if (run.stopped) state.SetLabel("stopped at the time limit");
  results()[key] = run;
}

// Calc loading our saved report, recalculating every formula and writing it out again: one
// soffice child in a process group of its own, so the limit stops all of it.
inline Run convertOnce(const std::string& soffice, const fs::path& workDir, const fs::path& saved) {
  std::vector<std::string> args =
      test_support::calcConvertCommand(soffice, workDir / "calc", saved.string(), (workDir / "calc").string());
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

// The benchmark of Calc on the report `key` saved as `saved`.
inline void libreOffice(benchmark::State& state, const std::string& key, const fs::path& workDir,
                        const fs::path& saved) {
  const std::string soffice = test_support::findSoffice();
  if (soffice.empty() || !fs::exists(saved)) {
    state.SkipWithError(soffice.empty() ? "soffice is not installed" : "our run saved no report");
    for (auto _ : state) {
    }
    return;
  }
  for (auto _ : state) report(state, "calc-" + key, convertOnce(soffice, workDir, saved));
}

// The closing lines: ours against Calc for each key.
inline void printRatios(const std::vector<std::string>& keys) {
  std::printf("time limit %.0f s per run\n", limitSeconds());
  for (const std::string& key : keys) {
    auto a = results().find(key), b = results().find("calc-" + key);
    if (a == results().end() || a->second.seconds <= 0) continue;
    if (b == results().end()) {
      std::printf("%-24s ours %s%.2f s (peak %.0f MiB), no Calc run to compare\n", key.c_str(),
                  a->second.stopped ? ">" : "", a->second.seconds, a->second.peakMiB);
      continue;
    }
    const Run& o = a->second;
    const Run& c = b->second;
    // A stopped side makes the ratio a bound: at least when Calc stopped, at most when we did.
    const char* bound = o.stopped && c.stopped ? "?" : c.stopped ? ">=" : o.stopped ? "<=" : "";
    std::printf("%-24s ours %s%.2f s (peak %.0f MiB), Calc %s%.2f s: Calc / ours %s%.1fx (goal >= 10x)\n",
                key.c_str(), o.stopped ? ">" : "", o.seconds, o.peakMiB, c.stopped ? ">" : "", c.seconds, bound,
                c.seconds / o.seconds);
  }
}

}  // namespace report_bench
