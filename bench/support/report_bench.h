#pragma once
// What the families' end-to-end benchmarks share: a report run through the headless runner in
// a child process (its own wall time and peak memory), LibreOffice Calc loading the saved
// report with forced recalculation of every formula (one soffice child in a process group of
// its own), a time limit that stops either side, and the printed ratio Calc / ours.
//
// Environment: TAVO_BENCH_LIMIT sets the time limit of one run in seconds (default 1800).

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

// The runs reported so far, by key: a command, or "calc-" + the command.
inline std::map<std::string, Run> results;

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

// One run of the runner with the add-in in process, from the add-in folder `addin`.
inline bool runRunner(const std::vector<std::string>& args, const fs::path& addin) {
  std::ostringstream out, err;
  TavoxStat::Connect connect;
  app::cli::RunnerServices services;
  services.addinFolder = addin;
  services.addIn = &connect;
  services.out = &out;
  services.err = &err;
  int status = app::cli::Runner(app::cli::parseRunOptions(args), services).run();
  if (status != 0) std::fprintf(stderr, "the run failed:\n%s%s\n", out.str().c_str(), err.str().c_str());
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
  results[key] = run;
}

// Calc loading our saved report, recalculating every formula and writing it out again, its
// profile and output under `workDir`.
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

// The Calc side of a report saved as `saved`, reported as "calc-" + `key`.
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

// Prints one line per key: our time and peak memory, Calc's time and the ratio against `goal`.
inline void printRatios(const std::vector<std::string>& keys, double goal) {
  for (const std::string& key : keys) {
    auto a = results.find(key), b = results.find("calc-" + key);
    if (a == results.end() || a->second.seconds <= 0) continue;
    if (b == results.end()) {
      std::printf("%-24s ours %s%.2f s (peak %.0f MiB), no Calc run to compare\n", key.c_str(),
                  a->second.stopped ? ">" : "", a->second.seconds, a->second.peakMiB);
      continue;
    }
    const Run& o = a->second;
    const Run& c = b->second;
    // A stopped side makes the ratio a bound: at least when Calc stopped, at most when we did.
    const char* bound = o.stopped && c.stopped ? "?" : c.stopped ? ">=" : o.stopped ? "<=" : "";
    std::printf("%-24s ours %s%.2f s (peak %.0f MiB), Calc %s%.2f s: Calc / ours %s%.1fx (goal >= %.0fx)\n",
                key.c_str(), o.stopped ? ">" : "", o.seconds, o.peakMiB, c.stopped ? ">" : "", c.seconds, bound,
                c.seconds / o.seconds, goal);
  }
}

}  // namespace report_bench
