#pragma once
// A family's reports end to end through the headless runner, as a script would run them:
// open the .csv, run the command with "Include formula" ticked, save the report as .xlsx.
// Beside each, LibreOffice Calc loads the saved report with forced recalculation of every
// formula and converts it again (`soffice --convert-to xlsx`, one child process, timed once).
// The ratio Calc / ours is printed at the end against each command's goal (ours at least 10
// times faster unless the benchmark sets another).
//
// Each of our runs happens in a child process, so its peak memory (maximum resident set size)
// is its own. The sample is written once into a temporary folder. Either side that runs past
// the time limit is stopped and reported as "more than" the limit, so the ratio printed is
// then a bound.
//
// Environment: TAVO_BENCH_VALUES sets another sample size (profiling); TAVO_BENCH_LIMIT the
// time limit of one run in seconds (default 1800, or what the benchmark sets).

#include <benchmark/benchmark.h>

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/cli/runner.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "support/libreoffice.h"
#include "support/run_command.h"

namespace bench_support {

namespace fs = std::filesystem;

struct Run {
  double seconds = -1;  // -1: the run failed
  double peakMiB = 0;
  bool stopped = false;  // ran past the limit; `seconds` is the limit
  std::vector<double> steps;  // the times of the run's steps, as the child told them
  double failedAfter = 0;  // a failed program: how long it ran, and the signal that ended it
  int signal = 0;
};

// One report of the benchmark: the command and how the runner drives it.
struct Command {
  std::string key;      // names the report's results and saved file
  std::string command;  // "ShowfrmDescStat"; empty: the workbook opened, recalculated and saved
  std::string select;   // "data!A1:A1000001"
  std::vector<std::string> sets = {};  // besides "chkIncludeFormula=1"
  std::string open = "data.csv";        // the workbook the runner opens, in the benchmark's folder
  double goal = 10;                     // Calc / ours at least this
  // Calc computes in one thread (SC_NO_THREADED_CALCULATION): its threaded formula groups end
  // in a segmentation fault on some long recursions (each row reading the row above).
  bool calcOneThread = false;
  // The dialog has "Include formula", which is ticked; a report that is always live (or never
  // holds a formula) has none.
  bool formulaBox = true;
};

inline std::map<std::string, Run>& results() {
  static std::map<std::string, Run> r;
  return r;
}

inline long sampleSize(long byDefault) {
  const char* n = std::getenv("TAVO_BENCH_VALUES");
  return n ? std::strtol(n, nullptr, 10) : byDefault;
}

// The limit of one run when TAVO_BENCH_LIMIT does not set it; a benchmark may set its own.
inline double defaultLimitSeconds = 1800.0;

inline double limitSeconds() {
  const char* s = std::getenv("TAVO_BENCH_LIMIT");
  return s ? std::strtod(s, nullptr) : defaultLimitSeconds;
}

// Waits for child `pid` (the leader of its own process group when `group`) until the limit;
// past it, kills the child (or its whole group) and says so.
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

// The benchmark's folder, with an add-in folder and the sample `write` writes once into
// data.csv.
inline fs::path prepare(const std::string& name, const std::function<void(std::ostream&)>& write) {
  static const fs::path dir = [&] {
    fs::path d = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    test_support::MakeAddinFolder(d);
    // The settings the runs write (dialog entries, last command) stay out of the real home.
    ::setenv("XDG_CONFIG_HOME", (d / "config").c_str(), 1);
    std::ofstream out(d / "data.csv");
    write(out);
    return d;
  }();
  return dir;
}

// A column labelled "x" of `n` normal measurements with `decimals` decimals, fixed seed.
inline void writeNormalSample(std::ostream& out, long n, double mean, double sd, int decimals) {
  std::mt19937_64 rng(20261217);
  std::normal_distribution<double> normal(mean, sd);
  out << "x\n";
  char buf[40];
  for (long i = 0; i < n; ++i) {
    std::snprintf(buf, sizeof buf, "%.*f\n", decimals, normal(rng));
    out << buf;
  }
}

// Runs `work` in a child; the child's own wall time of `work` and its peak memory. `work`
// may tell the times of its steps (at most 15) through its argument.
inline Run inChild(const std::function<bool(std::vector<double>& steps)>& work) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    app::cli::tuneAllocator();  // as the program sets it first
    std::vector<double> times;
    auto t0 = std::chrono::steady_clock::now();
    bool done = false;
    try {
      done = work(times);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
    }
    double s = done ? std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() : -1;
    times.insert(times.begin(), s);
    times.resize(std::min<std::size_t>(times.size(), 16));
    const auto bytes = static_cast<ssize_t>(times.size() * sizeof(double));
    if (write(fds[1], times.data(), static_cast<std::size_t>(bytes)) != bytes) _exit(2);
    _exit(0);
  }
  close(fds[1]);
  Run run;
  int status = 0;
  struct rusage usage {};
  if (waitWithin(pid, false, status, usage)) {
    double times[16];
    const ssize_t n = read(fds[0], times, sizeof times);
    if (n >= static_cast<ssize_t>(sizeof(double))) {
      run.seconds = times[0];
      run.steps.assign(times + 1, times + n / static_cast<ssize_t>(sizeof(double)));
    }
  } else {
    run.seconds = limitSeconds();
    run.stopped = true;
  }
  close(fds[0]);
  run.peakMiB = usage.ru_maxrss / 1024.0;
  return run;
}

// One run of the runner with the add-in in process: open, select, command, save (none when
// `saveAs` is empty: what the report costs before the file writer).
inline bool runReport(const fs::path& dir, const Command& c, const fs::path& saveAs) {
  // Without a command the workbook is only opened, recalculated and saved.
  std::vector<std::string> sets;
  if (!c.command.empty()) {
    if (c.formulaBox) sets.push_back("chkIncludeFormula=1");
    sets.insert(sets.end(), c.sets.begin(), c.sets.end());
  }
  std::string printed;
  const int status =
      test_support::RunCommand(test_support::RunnerArgs(dir / c.open, c.select, c.command, sets, saveAs),
                               dir / "addin", printed);
  if (status != 0) std::fprintf(stderr, "%s failed:\n%s\n", c.key.c_str(), printed.c_str());
  return status == 0;
}

inline void report(benchmark::State& state, const std::string& key, const Run& run) {
  if (run.seconds < 0) {
    state.SkipWithError("the run failed");
    results()[key] = run;
    return;
  }
  state.SetIterationTime(run.seconds);
  if (run.peakMiB > 0) state.counters["peak_MiB"] = run.peakMiB;
  if (run.stopped) state.SetLabel("stopped at the time limit");
  results()[key] = run;
}

// Our run of the report, saved as <key>.xlsx in `dir`.
inline void ours(benchmark::State& state, const fs::path& dir, const Command& c) {
  for (auto _ : state)
    report(state, c.key, inChild([&](std::vector<double>&) { return runReport(dir, c, dir / (c.key + ".xlsx")); }));
}

// Our run of the report without saving it, as "unsaved-<key>".
inline void oursUnsaved(benchmark::State& state, const fs::path& dir, const Command& c) {
  for (auto _ : state) report(state, "unsaved-" + c.key, inChild([&](std::vector<double>&) { return runReport(dir, c, {}); }));
}

// Runs `command` (program path first) as a child in a process group of its own, so the limit
// stops all of it; its wall time and peak memory, or how long it ran before it failed.
inline Run spawnTimed(std::vector<std::string> command) {
  std::vector<char*> argv;
  for (auto& a : command) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr, 0);
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid;
  int spawned = posix_spawn(&pid, command.front().c_str(), nullptr, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  Run run;
  if (spawned != 0) return run;
  int status = 0;
  struct rusage usage {};
  if (!waitWithin(pid, true, status, usage)) {
    run.seconds = limitSeconds();
    run.stopped = true;
    return run;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    run.seconds = seconds;
    run.peakMiB = usage.ru_maxrss / 1024.0;
  } else {
    run.failedAfter = seconds;
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  }
  return run;
}

// Calc loading our saved report, recalculating every formula and writing it out again.
inline Run convertOnce(const std::string& soffice, const fs::path& dir, const fs::path& saved) {
  return spawnTimed(test_support::calcConvertCommand(soffice, dir / "calc", saved.string(), (dir / "calc").string()));
}

inline void libreOffice(benchmark::State& state, const fs::path& dir, const Command& c) {
  const std::string soffice = test_support::findSoffice();
  const fs::path saved = dir / (c.key + ".xlsx");
  if (soffice.empty() || !fs::exists(saved)) {
    state.SkipWithError(soffice.empty() ? "soffice is not installed" : "our run saved no report");
    for (auto _ : state) {
    }
    return;
  }
  if (c.calcOneThread) setenv("SC_NO_THREADED_CALCULATION", "1", 1);
  for (auto _ : state) report(state, "calc-" + c.key, convertOnce(soffice, dir, saved));
  if (c.calcOneThread) unsetenv("SC_NO_THREADED_CALCULATION");
}

// Registers a benchmark timed by its own runs, run once.
inline void add(const std::string& name, std::function<void(benchmark::State&)> fn) {
  benchmark::RegisterBenchmark(name.c_str(), std::move(fn))->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}

// Registers ours and Calc's benchmark of each command, in that order.
inline void registerCommands(const fs::path& dir, const std::vector<Command>& commands) {
  for (const Command& c : commands) {
    add("Ours/" + c.key, [dir, c](benchmark::State& s) { ours(s, dir, c); });
    add("Calc/" + c.key, [dir, c](benchmark::State& s) { libreOffice(s, dir, c); });
  }
}

// Prints ours against Calc for each command, with the floor ("floor-<key>") and the run
// without saving ("unsaved-<key>") where the benchmark ran them.
inline void printRatios(const std::vector<Command>& commands) {
  std::printf("time limit %.0f s per run\n", limitSeconds());
  for (const Command& cmd : commands) {
    auto a = results().find(cmd.key);
    if (a == results().end() || a->second.seconds <= 0) continue;
    const Run& o = a->second;
    std::printf("%-24s ours %s%.2f s (peak %.0f MiB)", cmd.key.c_str(), o.stopped ? ">" : "", o.seconds, o.peakMiB);
    auto b = results().find("calc-" + cmd.key);
    if (b == results().end()) {
      std::printf(", no Calc run to compare");
    } else if (b->second.seconds < 0) {
      // Calc gave up (a signal such as 9 is the system ending it, mostly for want of memory).
      std::printf(", Calc failed after %.0f s (signal %d): no ratio", b->second.failedAfter, b->second.signal);
    } else {
      // A stopped side makes the ratio a bound: at least when Calc stopped, at most when we did.
      const Run& c = b->second;
      const char* bound = o.stopped && c.stopped ? "?" : c.stopped ? ">=" : o.stopped ? "<=" : "";
      std::printf(", Calc %s%.2f s: Calc / ours %s%.1fx (goal >= %.0fx)", c.stopped ? ">" : "", c.seconds, bound,
                  c.seconds / o.seconds, cmd.goal);
    }
    if (auto f = results().find("floor-" + cmd.key); f != results().end() && f->second.seconds > 0)
      std::printf(", floor %.2f s (peak %.0f MiB): ours / floor %s%.1fx (goal <= 3x)", f->second.seconds,
                  f->second.peakMiB, o.stopped ? ">=" : "", o.seconds / f->second.seconds);
    std::printf("\n");
    if (auto u = results().find("unsaved-" + cmd.key); u != results().end() && u->second.seconds > 0)
      std::printf("%-24s ours without saving %.2f s (peak %.0f MiB): the rest is the file writer\n", "",
                  u->second.seconds, u->second.peakMiB);
  }
}

// The saved report `from` with every formula replaced by what it shows, saved as `to`: the
// same cells, formats and charts, without a formula to compute.
inline bool writeValuesOnly(const fs::path& from, const fs::path& to) {
  platform::sheet::Application app;
  platform::sheet::Workbook& book = platform::io::openWorkbook(app, from.string());
  app.setCalculation(platform::sheet::xlCalculationManual);
  for (const auto& ws : book.sheetList()) {
    platform::sheet::Range used = ws->usedRange();
    used.setValue(used.values());
  }
  platform::io::saveXlsx(book, to.string());
  return true;
}

// The values-only open and save of the saved report <key>.xlsx ("<key>-values") and its
// reopening ("<key>-reopen"), registered after the report's own run.
inline void addPlainIo(const fs::path& dir, const std::string& key) {
  const Command valuesOnly{key + "-values", "", "", {}, key + "-plain.xlsx"};
  const Command reopen{key + "-reopen", "", "", {}, key + ".xlsx"};
  add("Ours/" + valuesOnly.key, [dir, key, valuesOnly](benchmark::State& state) {
    if (!fs::exists(dir / (key + ".xlsx")) ||
        inChild([&](std::vector<double>&) {
          return writeValuesOnly(dir / (key + ".xlsx"), dir / (key + "-plain.xlsx"));
        }).seconds < 0) {
      state.SkipWithError("no values-only copy of the report");
      for (auto _ : state) {
      }
      return;
    }
    ours(state, dir, valuesOnly);
  });
  add("Ours/" + reopen.key, [dir, reopen](benchmark::State& state) { ours(state, dir, reopen); });
}

// A report beside its values-only copy opened and saved, and beside reopening it.
inline void printPlainIo(const std::string& report) {
  const std::string valuesOnly = report + "-values", reopen = report + "-reopen";
  const auto& r = results();
  auto seconds = [&](const std::string& key) { return r.count(key) ? r.at(key).seconds : -1.0; };
  const double plain = seconds(valuesOnly);
  if (plain <= 0) return;
  std::printf("%-24s values-only open and save %.2f s (peak %.0f MiB)\n", report.c_str(), plain,
              r.at(valuesOnly).peakMiB);
  if (seconds(report) > 0)
    std::printf("%-24s report / values-only %.1fx (goal <= 2.5x)\n", "", seconds(report) / plain);
  if (seconds(reopen) > 0)
    std::printf("%-24s reopened %.2f s (peak %.0f MiB): reopen / values-only %.1fx (goal <= 2x)\n", "",
                seconds(reopen), r.at(reopen).peakMiB, seconds(reopen) / plain);
}

}  // namespace bench_support
