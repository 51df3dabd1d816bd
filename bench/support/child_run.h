#pragma once
// Runs of a benchmark in child processes, so each run's peak memory (maximum resident set
// size) is its own, and of headless LibreOffice Calc beside ours. Either side that runs past
// the time limit is stopped and reported as "more than" the limit.
//
// Environment: TAVO_BENCH_LIMIT sets the time limit of one run in seconds (default 1800).

#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/libreoffice.h"

namespace bench_support {

struct Run {
  double seconds = -1;  // -1: the run failed
  double peakMiB = 0;
  bool stopped = false;  // ran past the limit; `seconds` is the limit
  std::vector<double> parts;  // times of the run's steps, as the child reported them
};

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
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// Runs `work` in a child: the child's own wall time of `work` and its peak memory. `work`
// returns false when it failed, and may report the times of its steps through `parts`.
inline Run inChild(const std::function<bool(std::vector<double>& parts)>& work) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    std::vector<double> parts;
    auto t0 = std::chrono::steady_clock::now();
    double s = work(parts) ? std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() : -1;
    parts.insert(parts.begin(), s);
    const auto bytes = static_cast<ssize_t>(parts.size() * sizeof(double));
    if (write(fds[1], parts.data(), static_cast<std::size_t>(bytes)) != bytes) _exit(2);
    _exit(0);
  }
  close(fds[1]);
  Run run;
  int status = 0;
  struct rusage usage {};
  if (waitWithin(pid, false, status, usage)) {
    double buf[16];
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n >= static_cast<ssize_t>(sizeof(double))) {
      run.seconds = buf[0];
      run.parts.assign(buf + 1, buf + n / static_cast<ssize_t>(sizeof(double)));
    }
  } else {
    run.seconds = limitSeconds();
    run.stopped = true;
  }
  close(fds[0]);
  run.peakMiB = usage.ru_maxrss / 1024.0;
  return run;
}

// Calc loading `input` with forced recalculation of every formula and writing it out again:
// one soffice child in a process group of its own, so the limit stops all of it.
inline Run convertWithCalc(const std::string& soffice, const std::filesystem::path& workDir,
                           const std::filesystem::path& input) {
  std::vector<std::string> args =
      test_support::calcConvertCommand(soffice, workDir, input.string(), workDir.string());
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
  run.peakMiB = usage.ru_maxrss / 1024.0;
  return run;
}

// Reports `run` as the benchmark's iteration: its time, peak memory and whether it was
// stopped; false when the run failed, which the benchmark says.
inline bool record(benchmark::State& state, const Run& run) {
  if (run.seconds < 0) {
    state.SkipWithError("the run failed");
    return false;
  }
  state.SetIterationTime(run.seconds);
  if (run.peakMiB > 0) state.counters["peak_MiB"] = run.peakMiB;
  if (run.stopped) state.SetLabel("stopped at the time limit");
  return true;
}

// "ours 1.23 s (peak 99 MiB), Calc 14.9 s: Calc / ours 12.1x", with bounds where a side
// was stopped at the limit.
inline std::string comparison(const Run& ours, const Run* calc) {
  char buf[256];
  if (!calc) {
    std::snprintf(buf, sizeof buf, "ours %s%.2f s (peak %.0f MiB), no Calc run to compare", ours.stopped ? ">" : "",
                  ours.seconds, ours.peakMiB);
    return buf;
  }
  // A stopped side makes the ratio a bound: at least when Calc stopped, at most when we did.
  const char* bound = ours.stopped && calc->stopped ? "?" : calc->stopped ? ">=" : ours.stopped ? "<=" : "";
  std::snprintf(buf, sizeof buf, "ours %s%.2f s (peak %.0f MiB), Calc %s%.2f s: Calc / ours %s%.1fx (goal >= 10x)",
                ours.stopped ? ">" : "", ours.seconds, ours.peakMiB, calc->stopped ? ">" : "", calc->seconds, bound,
                calc->seconds / ours.seconds);
  return buf;
}

}  // namespace bench_support
