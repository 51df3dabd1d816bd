// The descriptive statistics report and the graphical summary on 10^6 values, end to end
// through the headless runner as a script would run them: open the .csv, run the command
// with "Include formula" ticked, save the report as .xlsx. Beside each, LibreOffice Calc
// loads the saved report with forced recalculation of every formula and converts it again
// (`soffice --convert-to xlsx`, one child process, timed once), and the floor, a plain C++
// program (bench_floor) that reads the .csv, computes what the report shows and writes it as
// numbers. The ratios Calc / ours (goal at least 10) and ours / floor (goal at most 3) are
// printed at the end.
//
// Each report runs once more without saving, which tells the report's own cost from the file
// writer's. A control-chart-shaped workload runs beside them, the shape every later family writes:
// 10^5 subgroup rows of five numbers, five formula columns over each row's own cells (mean,
// range) and over the whole block (centre line and limits), written through the object model
// as an engine writes it (the first row, then one paste down), saved as .xlsx.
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
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "support/libreoffice.h"

namespace {

namespace fs = std::filesystem;

struct Run {
  double seconds = -1;  // -1: the run failed
  double peakMiB = 0;
  bool stopped = false;  // ran past the limit; `seconds` is the limit
  double failedAfter = 0;  // a failed run: how long it ran, and the signal that ended it
  int signal = 0;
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
    bool done = false;
    try {
      done = work();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
    }
    double s = done ? std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() : -1;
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

// One run of the runner with the add-in in process: open, select, command, save (none when
// `saveAs` is empty: what the report costs before the file writer).
bool runReport(const std::string& command, const fs::path& saveAs) {
  const std::string selection = "data!A1:A" + std::to_string(sampleSize() + 1);
  std::vector<std::string> args = {"--open", sampleCsv().string(), "--select", selection,
                                   "--command", command, "--set", "chkIncludeFormula=1"};
  if (!saveAs.empty()) args.insert(args.end(), {"--save", saveAs.string()});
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
    results[key] = run;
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

void oursUnsaved(benchmark::State& state, const std::string& command) {
  sampleCsv();
  for (auto _ : state) report(state, "unsaved-" + command, inChild([&] { return runReport(command, {}); }));
}

// Runs `command` (program path first) as a child in a process group of its own, so the limit
// stops all of it; its wall time and peak memory.
Run spawnTimed(const std::vector<std::string>& command) {
  std::vector<std::string> args = command;
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr, 0);
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid;
  int spawned = posix_spawn(&pid, args.front().c_str(), nullptr, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  Run run;
  if (spawned != 0) return run;
  int status = 0;
  struct rusage usage {};
  if (!waitWithin(pid, true, status, usage)) {
    run.seconds = limitSeconds();
    run.stopped = true;
  } else {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
      run.seconds = seconds;
      run.peakMiB = usage.ru_maxrss / 1024.0;
    } else {
      run.failedAfter = seconds;
      run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
  }
  return run;
}

// Calc loading our saved report, recalculating every formula and writing it out again.
Run convertOnce(const std::string& soffice, const fs::path& saved) {
  std::vector<std::string> args = test_support::calcConvertCommand(
      soffice, benchDir() / "calc", saved.string(), (benchDir() / "calc").string());
  return spawnTimed(args);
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

// The floor program sits beside this one in the build.
fs::path floorProgram() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return self.parent_path() / "bench_floor";
}

void floorRun(benchmark::State& state, const std::string& command, const std::string& kind) {
  sampleCsv();
  const fs::path program = floorProgram();
  if (!fs::exists(program)) {
    state.SkipWithError("bench_floor is not built");
    for (auto _ : state) {
    }
    return;
  }
  for (auto _ : state)
    report(state, "floor-" + command,
           spawnTimed({program.string(), kind, sampleCsv().string(), (benchDir() / ("floor-" + kind + ".xlsx")).string()}));
}

constexpr long kSubgroups = 100000;

// The control-chart block, written as an engine writes it, calculated and saved.
bool controlChart(const fs::path& saveAs) {
  namespace sh = platform::sheet;
  using platform::formula::Value;
  sh::Application app;
  sh::Workbook& book = app.workbooks().add();
  sh::Worksheet& ws = book.worksheets().item(1);
  app.setCalculation(sh::xlCalculationManual);
  std::mt19937_64 rng(20261218);
  std::normal_distribution<double> normal(50.0, 5.0);
  const char* heads[] = {"X1", "X2", "X3", "X4", "X5", "Mean", "Range", "CL", "UCL", "LCL"};
  for (int c = 0; c < 10; ++c) ws.cells(1, c + 1).setValue(Value(heads[c]));
  for (long r = 0; r < kSubgroups; ++r)
    for (int c = 0; c < 5; ++c) ws.cellStore().setNumber(static_cast<std::int32_t>(r + 1), c, std::round(normal(rng) * 100) / 100);
  const std::string last = std::to_string(kSubgroups + 1);
  ws.range("F2").setFormula("=AVERAGE(A2:E2)");
  ws.range("G2").setFormula("=MAX(A2:E2)-MIN(A2:E2)");
  ws.range("H2").setFormula("=AVERAGE($F$2:$F$" + last + ")");
  ws.range("I2").setFormula("=H2+0.577*AVERAGE($G$2:$G$" + last + ")");
  ws.range("J2").setFormula("=H2-0.577*AVERAGE($G$2:$G$" + last + ")");
  ws.range("F2:J2").copy();
  ws.range("F3:J" + last).pasteSpecial(sh::xlPasteAll);
  app.setCutCopyMode(0);
  app.setCalculation(sh::xlCalculationAutomatic);
  platform::io::saveXlsx(book, saveAs.string());
  return true;
}

void BM_OursControlChart(benchmark::State& state) {
  fs::create_directories(benchDir());
  for (auto _ : state)
    report(state, "ControlChart", inChild([&] { return controlChart(benchDir() / "ControlChart.xlsx"); }));
}

void BM_CalcControlChart(benchmark::State& state) { libreOffice(state, "ControlChart"); }

void BM_OursDescStat(benchmark::State& state) { ours(state, "ShowfrmDescStat"); }
void BM_OursDescStatUnsaved(benchmark::State& state) { oursUnsaved(state, "ShowfrmDescStat"); }
void BM_OursGraphSummaryUnsaved(benchmark::State& state) { oursUnsaved(state, "ShowfrmDescGraphSummary"); }
void BM_FloorDescStat(benchmark::State& state) { floorRun(state, "ShowfrmDescStat", "desc"); }
void BM_FloorGraphSummary(benchmark::State& state) { floorRun(state, "ShowfrmDescGraphSummary", "graph"); }
void BM_CalcDescStat(benchmark::State& state) { libreOffice(state, "ShowfrmDescStat"); }
void BM_OursGraphSummary(benchmark::State& state) { ours(state, "ShowfrmDescGraphSummary"); }
void BM_CalcGraphSummary(benchmark::State& state) { libreOffice(state, "ShowfrmDescGraphSummary"); }

BENCHMARK(BM_OursDescStat)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursDescStatUnsaved)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcDescStat)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorDescStat)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursGraphSummary)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursGraphSummaryUnsaved)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcGraphSummary)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorGraphSummary)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursControlChart)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcControlChart)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("%ld values (control chart: %ld subgroups of 5), time limit %.0f s per run\n", sampleSize(),
              kSubgroups, limitSeconds());
  for (const char* command : {"ShowfrmDescStat", "ShowfrmDescGraphSummary", "ControlChart"}) {
    auto a = results.find(command);
    if (a == results.end() || a->second.seconds <= 0) continue;
    const Run& o = a->second;
    std::printf("%-24s ours %s%.2f s (peak %.0f MiB)", command, o.stopped ? ">" : "", o.seconds, o.peakMiB);
    if (auto b = results.find(std::string("calc-") + command); b != results.end() && b->second.seconds < 0) {
      // Calc gave up (a signal such as 9 is the system ending it, mostly for want of memory).
      std::printf(", Calc failed after %.0f s (signal %d): no ratio", b->second.failedAfter, b->second.signal);
    } else if (b != results.end()) {
      // A stopped side makes the ratio a bound: at least when Calc stopped, at most when we did.
      const Run& c = b->second;
      const char* bound = o.stopped && c.stopped ? "?" : c.stopped ? ">=" : o.stopped ? "<=" : "";
      std::printf(", Calc %s%.2f s: Calc / ours %s%.1fx (goal >= 10x)", c.stopped ? ">" : "", c.seconds, bound,
                  c.seconds / o.seconds);
    }
    if (auto f = results.find(std::string("floor-") + command); f != results.end() && f->second.seconds > 0)
      std::printf(", floor %.2f s (peak %.0f MiB): ours / floor %s%.1fx (goal <= 3x)", f->second.seconds,
                  f->second.peakMiB, o.stopped ? ">=" : "", o.seconds / f->second.seconds);
    std::printf("\n");
    if (auto u = results.find(std::string("unsaved-") + command); u != results.end() && u->second.seconds > 0)
      std::printf("%-24s ours without saving %.2f s (peak %.0f MiB): the rest is the file writer\n", "",
                  u->second.seconds, u->second.peakMiB);
  }
  fs::remove_all(benchDir());
  return 0;
}
