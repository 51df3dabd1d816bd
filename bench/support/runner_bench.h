#pragma once
// What the benchmarks that set a report command against LibreOffice Calc share: a sample
// written once, our run of the command through the headless runner in a child process (its
// own time and peak memory), Calc loading the saved report with forced recalculation and
// converting it again (one soffice child in a process group of its own), a time limit past
// which either side is stopped and reported as "more than" the limit, and the ratio printed.
//
// Environment: TAVO_BENCH_VALUES sets another sample size (profiling); TAVO_BENCH_LIMIT the
// time limit of one run in seconds.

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
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/libreoffice.h"
#include "support/run_command.h"

namespace bench_support {

namespace fs = std::filesystem;

struct Run {
  double seconds = -1;  // -1: the run failed
  double peakMiB = 0;
  bool stopped = false;  // ran past the limit; `seconds` is the limit
};

inline long sampleSize(long fallback) {
  const char* n = std::getenv("TAVO_BENCH_VALUES");
  return n ? std::strtol(n, nullptr, 10) : fallback;
}

inline double limitSeconds(double fallback) {
  const char* s = std::getenv("TAVO_BENCH_LIMIT");
  return s ? std::strtod(s, nullptr) : fallback;
}

// Waits for child `pid` (the leader of its own process group when `group`) until `limit`
// seconds have passed; past it, kills the child (or its whole group) and says so.
inline bool waitWithin(pid_t pid, bool group, double limit, int& status, struct rusage& usage) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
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

// A column labelled "x" of `n` normal measurements with `decimals` decimals, fixed seed.
inline void writeNormalSample(const fs::path& file, long n, double mean, double sd, int decimals) {
  std::ofstream out(file);
  std::mt19937_64 rng(20261217);
  std::normal_distribution<double> normal(mean, sd);
  out << "x\n";
  char buf[40];
  for (long i = 0; i < n; ++i) {
    std::snprintf(buf, sizeof buf, "%.*f\n", decimals, normal(rng));
    out << buf;
  }
}

// Runs `work` in a child; the child's own wall time of `work` and its peak memory.
inline Run inChild(const std::function<bool()>& work, double limit) {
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
  if (waitWithin(pid, false, limit, status, usage)) {
    if (read(fds[0], &run.seconds, sizeof run.seconds) != sizeof run.seconds) run.seconds = -1;
  } else {
    run.seconds = limit;
    run.stopped = true;
  }
  close(fds[0]);
  run.peakMiB = usage.ru_maxrss / 1024.0;
  return run;
}

// One run of the runner with the add-in in process: open the sample, select `selection`, run
// the command with "Include formula" ticked and save.
inline bool runReport(const fs::path& csv, const std::string& selection, const std::string& command,
                      const fs::path& addinFolder, const fs::path& saveAs) {
  std::string printed;
  const int status = test_support::RunCommand({"--open", csv.string(), "--select", selection, "--command", command,
                                               "--set", "chkIncludeFormula=1", "--save", saveAs.string()},
                                              addinFolder, printed);
  if (status != 0) std::fprintf(stderr, "%s failed:\n%s\n", command.c_str(), printed.c_str());
  return status == 0;
}

// Calc loading `saved`, recalculating every formula and writing it out again into `workDir`.
inline Run convertOnce(const std::string& soffice, const fs::path& saved, const fs::path& workDir, double limit) {
  std::vector<std::string> args =
      test_support::calcConvertCommand(soffice, workDir, saved.string(), workDir.string());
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
  if (!waitWithin(pid, true, limit, status, usage)) {
    run.seconds = limit;
    run.stopped = true;
  } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  return run;
}

// "<label> ours 1.23 s (peak 456 MiB), Calc 78.9 s: Calc / ours 64.1x (goal >= 10x)"; a
// stopped side makes the ratio a bound: at least when Calc stopped, at most when we did.
inline void printRatio(const std::string& label, const Run& o, const Run* c) {
  if (o.seconds <= 0) return;
  if (!c || c->seconds <= 0) {
    std::printf("%-32s ours %s%.2f s (peak %.0f MiB), no Calc run to compare\n", label.c_str(),
                o.stopped ? ">" : "", o.seconds, o.peakMiB);
    return;
  }
  const char* bound = o.stopped && c->stopped ? "?" : c->stopped ? ">=" : o.stopped ? "<=" : "";
  std::printf("%-32s ours %s%.2f s (peak %.0f MiB), Calc %s%.2f s: Calc / ours %s%.1fx (goal >= 10x)\n",
              label.c_str(), o.stopped ? ">" : "", o.seconds, o.peakMiB, c->stopped ? ">" : "", c->seconds,
              bound, c->seconds / o.seconds);
}

}  // namespace bench_support
