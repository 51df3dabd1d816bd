// The workbench on a long run, offscreen: the I-MR control chart of TAVO_BENCH_VALUES values
// (50,000 unless set) run from the add-in's menu through its dialog, with the status bar's
// drawing timed while it runs; then the costs a person meets beside the report: switching to
// the report's sheet and back, one cell edited on it, the values' column and the whole sheet
// selected (the status bar sums them), and one cell edited in another workbook. Apart from
// it, the descriptive report of as many values with their standardised values, a data cell
// of it edited and the edit undone.
//
// Counters: `longest_gap_ms` is the longest time the status bar went without being drawn anew
// from the OK click to "Ready" and on to the report's first drawing (what a person waits for
// a sign of life), `status_draws` how often it was drawn, `first_draw_ms` how long the report
// took to be drawn after "Ready", `ready` 1 when the run ended on "Ready". The descriptive
// report's edit and its undo are timed to the grid drawn anew (see descriptiveStep).

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <system_error>

#include <unistd.h>

#include "app/gui/gui_fixture.h"
#include "app/gui/host_text.h"
#include "app/gui/run_progress.h"
#include "app/gui/workbook_files.h"
#include "host/Connect.h"
#include "platform/sheet/calculator.h"

namespace {

using namespace gui_test;
namespace fs = std::filesystem;

int valueCount() {
  const char* n = std::getenv("TAVO_BENCH_VALUES");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 50000;
}

// The times on `clock` (ms) at which a widget was drawn anew: each once its paint event has
// been handled.
class PaintWatch : public QObject {
 public:
  PaintWatch(QWidget* w, const QElapsedTimer& clock) : widget_(w), clock_(clock) { w->installEventFilter(this); }
  ~PaintWatch() override { widget_->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::Paint || inside_ || !clock_.isValid()) return false;
    // Handed on from here, so that the time taken is when the drawing is done.
    inside_ = true;
    QCoreApplication::sendEvent(watched, e);
    inside_ = false;
    times.push_back(clock_.elapsed());
    return true;
  }
  std::vector<qint64> times;

 private:
  QWidget* widget_;
  const QElapsedTimer& clock_;
  bool inside_ = false;
};

// One workbench with the add-in, shared by the measurements.
struct Host {
  TempFolder temp;
  Bench bench;
  TavoxStat::Connect connect;
  std::unique_ptr<app::gui::WorkbenchAddIn> addIn;

  Host() {
    fs::create_directories(temp.path() / "addin");
    std::ofstream(temp.path() / "addin" / "Hand.cur") << "x";
    fs::copy_file(TAVO_COEF_DB, temp.path() / "addin" / "Coef.dll", fs::copy_options::overwrite_existing);
    addIn = std::make_unique<app::gui::WorkbenchAddIn>(bench.window, temp.path() / "addin", connect);
  }

  // Values of a process in control, drawn once from a fixed seed, opened as a workbook named
  // `name` with their column selected.
  void openValues(const std::string& name) {
    fs::path csv = temp.path() / (name + ".csv");
    {
      std::ofstream out(csv);
      out << "x\n";
      std::mt19937_64 rng(7);
      std::normal_distribution<double> normal(50, 2);
      for (int i = 0; i < valueCount(); ++i) out << std::round(normal(rng) * 1000) / 1000 << "\n";
    }
    bench.window.openFile(QString::fromStdString(csv.string()));
    bench.app.range("A1:A" + std::to_string(valueCount() + 1)).select();
    bench.window.refreshFromModel();
  }

  // Runs the add-in's command `tag` from the menu through its dialog, `setUp` setting the
  // dialog's controls before OK; `clock` starts at the click. A box the run shows is told and
  // answered with its default button. False when the command is not in the menu.
  bool run(const QString& tag, const std::function<void()>& setUp, QElapsedTimer& clock) {
    QAction* item = commandAction(bench.window.menuBar()->actions(), tag);
    if (!item) {
      std::fprintf(stderr, "no %s command in the menu\n", tag.toStdString().c_str());
      return false;
    }
    Script script;
    script.add("the dialog", [] { return shownDialog() != nullptr; }, [&] {
      setUp();
      clock.start();
      QTest::mouseClick(dialogWidget<QPushButton>("cmdOK"), Qt::LeftButton);
    });
    script.onFailure = [] {
      if (auto* d = shownDialog()) d->done(0);
    };
    script.start();
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, &boxes, [] {
      if (auto* box = visibleTopLevel<QMessageBox>()) {
        std::fprintf(stderr, "box: %s\n", box->text().toStdString().c_str());
        if (QAbstractButton* b = box->defaultButton()) b->click();
        else box->done(0);
      }
    });
    boxes.start(50);
    item->trigger();
    boxes.stop();
    return true;
  }
};

Host& host() {
  static Host* h = new Host;
  return *h;
}

void tick(const char* box) {
  if (auto* b = dialogWidget<QAbstractButton>(box); b && !b->isChecked())
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
}

// The I-MR report of the values, run once on a sheet of its own, with the status bar's
// drawing timed from the OK click to "Ready" and the report's first drawing after it.
struct ImrRun {
  double longestGapMs = 0, runSeconds = 0, firstDrawMs = -1;
  int statusDraws = 0;
  bool ready = false;
  int dataTab = 0, reportTab = -1;

  ImrRun() {
    Host& h = host();
    h.openValues("values");
    QElapsedTimer clock;
    QStatusBar* status = h.bench.window.statusBar();
    PaintWatch draws(status, clock);
    PaintWatch grid(h.bench.window.sheetView()->viewport(), clock);
    if (!h.run("ShowfrmSPCVarImR", [] { tick("chkOutputToNewSheet"); }, clock)) return;
    const qint64 readyAt = clock.isValid() ? clock.elapsed() : 0;
    runSeconds = readyAt / 1000.0;
    // The grid drawn for the first time once the run has ended.
    const std::size_t before = grid.times.size();
    while (grid.times.size() == before && clock.elapsed() < readyAt + 60000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    std::vector<qint64> times;
    for (qint64 t : draws.times)
      if (t <= readyAt) times.push_back(t);
    if (grid.times.size() > before) {
      firstDrawMs = double(grid.times[before] - readyAt);
      times.push_back(grid.times[before]);
    }
    qint64 last = 0;
    for (qint64 t : times) {
      // Each gap over a quarter of a second, from the OK click, for a profiler's timeline.
      if (t - last > 250)
        std::fprintf(stderr, "gap %lld ms from %lld ms (monotonic %.3f s)\n", static_cast<long long>(t - last),
                     static_cast<long long>(last), (clock.msecsSinceReference() + last) / 1000.0);
      longestGapMs = std::max(longestGapMs, double(t - last));
      last = t;
    }
    statusDraws = int(draws.times.size());
    ready = status->currentMessage() == app::gui::hostText("就绪", "Ready");
    QTabBar* tabs = h.bench.window.sheetTabs();
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->tabText(i) != "values") reportTab = i;
      else dataTab = i;
  }
};

ImrRun& imr() {
  static ImrRun* r = new ImrRun;
  return *r;
}

// The descriptive report of the values with their standardised values, formulas included,
// beside them on their own sheet (from C1, the dialog's proposal).
struct DescReport {
  bool made = false;
  platform::formula::SheetId sheet = 0;

  DescReport() {
    Host& h = host();
    h.openValues("described");
    QElapsedTimer clock;
    if (!h.run("ShowfrmDescStat", [] {
          tick("chkIncludeFormula");
          tick("chkStdTran");
        }, clock))
      return;
    sheet::Worksheet* ws = h.bench.app.activeSheet();
    // The values and a standardised value for each.
    made = ws && ws->cellStore().cellCount() >= 2 * std::size_t(valueCount());
    if (ws) sheet = ws->id();
    h.bench.window.refreshFromModel();
    QCoreApplication::processEvents();
  }
};

DescReport& desc() {
  static DescReport* d = new DescReport;
  return *d;
}

template <class F>
double secondsOf(F&& f) {
  QElapsedTimer t;
  t.start();
  f();
  QCoreApplication::processEvents();
  return t.nsecsElapsed() / 1e9;
}

void BM_ImrRunInTheWindow(benchmark::State& state) {
  ImrRun& r = imr();
  for (auto _ : state) state.SetIterationTime(r.runSeconds);
  state.counters["values"] = valueCount();
  state.counters["longest_gap_ms"] = r.longestGapMs;
  state.counters["status_draws"] = r.statusDraws;
  state.counters["first_draw_ms"] = r.firstDrawMs;
  state.counters["ready"] = r.ready ? 1 : 0;
}
BENCHMARK(BM_ImrRunInTheWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_SwitchToTheReportSheetAndBack(benchmark::State& state) {
  ImrRun& r = imr();
  QTabBar* tabs = host().bench.window.sheetTabs();
  for (auto _ : state) {
    if (r.reportTab < 0) {
      state.SkipWithError("the report did not come");
      break;
    }
    tabs->setCurrentIndex(r.dataTab);
    QCoreApplication::processEvents();
    state.SetIterationTime(secondsOf([&] { tabs->setCurrentIndex(r.reportTab); }));
    host().bench.window.repaint();
  }
}
BENCHMARK(BM_SwitchToTheReportSheetAndBack)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EditACellOfTheReportSheet(benchmark::State& state) {
  ImrRun& r = imr();
  auto& window = host().bench.window;
  int n = 0;
  for (auto _ : state) {
    if (r.reportTab < 0) {
      state.SkipWithError("the report did not come");
      break;
    }
    window.sheetTabs()->setCurrentIndex(r.reportTab);
    QCoreApplication::processEvents();
    auto* view = window.sheetView();
    state.SetIterationTime(secondsOf([&] { view->enterText(0, 40, std::to_string(++n)); }));
  }
}
BENCHMARK(BM_EditACellOfTheReportSheet)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Selecting the values' column, then the whole sheet: the status bar's Average, Count and
// Sum of the selection come with each.
void BM_SelectTheValuesAndTheWholeSheet(benchmark::State& state) {
  ImrRun& r = imr();
  auto& window = host().bench.window;
  window.sheetTabs()->setCurrentIndex(r.dataTab);
  QCoreApplication::processEvents();
  auto* view = window.sheetView();
  const auto id = view->sheet()->id();
  constexpr std::int32_t rows = platform::formula::kMaxRows - 1, cols = platform::formula::kMaxCols - 1;
  bool shown = false;
  for (auto _ : state) {
    state.SetIterationTime(secondsOf([&] {
      view->select({id, 0, 0, rows, 0}, 0, 0);
      view->select({id, 0, 0, rows, cols}, 0, 0);
    }));
    shown = window.selectionSummary()->isVisibleTo(&window);
    view->select({id, 0, 0, 0, 0}, 0, 0);
  }
  state.counters["summary_shown"] = shown ? 1 : 0;
}
BENCHMARK(BM_SelectTheValuesAndTheWholeSheet)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The report's first chart (of every reading) scrolled to from the top of its sheet and
// drawn. `first_ms`: the first time, when the chart is built and first drawn, without the event
// loop turning; `first_gap_ms` the longest the status bar went without being drawn anew then
// (from the scroll to the end of the drawing); the later times draw it again.
void BM_ShowTheReportsFirstChart(benchmark::State& state) {
  ImrRun& r = imr();
  auto& window = host().bench.window;
  double firstMs = -1, firstGapMs = -1;
  for (auto _ : state) {
    if (r.reportTab < 0) {
      state.SkipWithError("the report did not come");
      break;
    }
    window.sheetTabs()->setCurrentIndex(r.reportTab);
    auto* view = window.sheetView();
    view->scrollToTopLeft(0, 0);
    QCoreApplication::processEvents();
    auto& charts = view->sheet()->chartObjects();
    if (charts.Count() == 0) {
      state.SkipWithError("the report has no chart");
      break;
    }
    const QString name = QString::fromStdString(charts.Item(1).Name());
    QElapsedTimer clock;
    PaintWatch status(window.statusBar(), clock);
    clock.start();
    const double seconds = secondsOf([&] {
      view->showChart(name);
      window.repaint();
    });
    if (firstMs < 0) {
      firstMs = seconds * 1000;
      qint64 last = 0;
      for (qint64 t : status.times) firstGapMs = std::max(firstGapMs, double(t - last)), last = t;
      firstGapMs = std::max(firstGapMs, firstMs - double(last));
    }
    state.SetIterationTime(seconds);
  }
  state.counters["first_ms"] = firstMs;
  state.counters["first_gap_ms"] = firstGapMs;
}
BENCHMARK(BM_ShowTheReportsFirstChart)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EditACellOfAnotherWorkbook(benchmark::State& state) {
  imr();
  auto& window = host().bench.window;
  window.newWorkbook();
  QCoreApplication::processEvents();
  int n = 0;
  for (auto _ : state) {
    auto* view = window.sheetView();
    state.SetIterationTime(secondsOf([&] { view->enterText(0, 0, std::to_string(++n)); }));
  }
}
BENCHMARK(BM_EditACellOfAnotherWorkbook)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// A small saved workbook (a hundred values and their sum) opened from File > Open beside the
// I-MR report, timed to the opening's return, and closed again. `computed` is how many cells
// the calculator computed in each opening: the small workbook's own formula and, were the
// report computed again, its cells.
void BM_OpenASmallWorkbookBesideTheReport(benchmark::State& state) {
  imr();
  auto& window = host().bench.window;
  sheet::Application& app = window.application();
  const fs::path small = host().temp.path() / "small.xlsx";
  {
    sheet::Workbook& book = app.workbooks().add();
    sheet::Worksheet& ws = book.worksheets().item(1);
    for (int r = 1; r <= 100; ++r) ws.cells(r, 1).setValue(platform::formula::Value(double(r)));
    ws.range("B1").setFormula("=SUM(A1:A100)");
    app::gui::saveWorkbookFile(book, small.string());
    book.setSaved(true);
    window.closeWorkbook(book);
  }
  std::uint64_t computed = 0;
  for (auto _ : state) {
    const std::uint64_t before = app.calculator().cellsComputed();
    QElapsedTimer clock;
    clock.start();
    window.openFile(QString::fromStdString(small.string()));
    const double seconds = clock.nsecsElapsed() / 1e9;
    computed = std::max(computed, app.calculator().cellsComputed() - before);
    std::fprintf(stderr, "opened in %.0f ms, %llu cells computed\n", seconds * 1000,
                 static_cast<unsigned long long>(app.calculator().cellsComputed() - before));
    state.SetIterationTime(seconds);
    if (sheet::Workbook* opened = app.activeWorkbook(); opened && opened->name() == "small.xlsx") {
      opened->setSaved(true);
      window.closeWorkbook(*opened);
    }
    QCoreApplication::processEvents();
  }
  state.counters["computed"] = double(computed);
}
BENCHMARK(BM_OpenASmallWorkbookBesideTheReport)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The report's sheet shown from its top with A2 selected, a value typed into A2 and Enter, or
// the typing undone: the time to the grid drawn anew, the event loop turning as it does for a
// person, with the report's cells in view recomputed. `computed_ms` is the longest time until
// the whole report was computed (the rest follows the drawing), `redrawn` 1 when the grid was
// drawn every time, `mean_follows` 1 when the report's mean (D4) showed the mean of the values
// as they were then.
enum class DescStep { Edit, Undo };

// The event loop turned until what it had to do is done and no formula waits (a recalculation
// left for later is done by then).
void settle(sheet::Application& app) {
  for (int i = 0; i < 100 && app.calculator().hasDirty(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  app.ensureCalculated();
  QCoreApplication::processEvents();
}
void descriptiveStep(benchmark::State& state, DescStep step) {
  DescReport& d = desc();
  auto& window = host().bench.window;
  sheet::Worksheet* ws = window.application().sheetById(d.sheet);
  if (!d.made || !ws) {
    for (auto _ : state) state.SkipWithError("the descriptive report did not come");
    return;
  }
  auto* view = window.sheetView();
  bool redrawn = true, follows = true;
  double computedMs = 0;
  int n = 0;
  for (auto _ : state) {
    if (view->sheet() != ws) {
      ws->activate();
      window.refreshFromModel();
    }
    view->scrollToTopLeft(0, 0);
    view->select({ws->id(), 1, 0, 1, 0}, 1, 0);
    if (step == DescStep::Undo) view->enterText(1, 0, std::to_string(1000 + ++n));
    settle(window.application());
    QElapsedTimer clock;
    PaintWatch draws(view->viewport(), clock);
    clock.start();
    if (step == DescStep::Edit) view->enterText(1, 0, std::to_string(1000 + ++n));
    else window.runCommand(128);
    while (draws.times.empty() && clock.elapsed() < 600000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    redrawn = redrawn && !draws.times.empty();
    state.SetIterationTime((draws.times.empty() ? clock.elapsed() : draws.times.front()) / 1000.0);
    settle(window.application());
    computedMs = std::max(computedMs, double(clock.elapsed()));
    const double sum = window.application().evaluate("SUM(A2:A" + std::to_string(valueCount() + 1) + ")").at(0, 0).asNumber();
    follows = follows && std::fabs(ws->range("D4").value().asNumber() - sum / valueCount()) < 1e-9 * std::fabs(sum);
  }
  state.counters["computed_ms"] = computedMs;
  state.counters["redrawn"] = redrawn ? 1 : 0;
  state.counters["mean_follows"] = follows ? 1 : 0;
}

void BM_EditADataCellOfTheDescriptiveReport(benchmark::State& state) { descriptiveStep(state, DescStep::Edit); }
BENCHMARK(BM_EditADataCellOfTheDescriptiveReport)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_UndoTheEditOfTheDescriptiveReport(benchmark::State& state) { descriptiveStep(state, DescStep::Undo); }
BENCHMARK(BM_UndoTheEditOfTheDescriptiveReport)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The descriptive report saved as .xlsx and opened from File > Open, timed to its grid's first
// drawing; `longest_gap_ms` is the longest the status bar went without being drawn anew from
// the start of the opening to that drawing (what a person waits for a sign of life).
void BM_OpenTheSavedDescriptiveReport(benchmark::State& state) {
  DescReport& d = desc();
  auto& window = host().bench.window;
  sheet::Worksheet* ws = window.application().sheetById(d.sheet);
  if (!d.made || !ws) {
    for (auto _ : state) state.SkipWithError("the descriptive report did not come");
    return;
  }
  const fs::path saved = host().temp.path() / "described.xlsx";
  app::gui::saveWorkbookFile(ws->parent(), saved.string());
  double longestGapMs = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    PaintWatch status(window.statusBar(), clock);
    PaintWatch grid(window.sheetView()->viewport(), clock);
    clock.start();
    window.openFile(QString::fromStdString(saved.string()));
    // The grid drawn with the opened sheet: the first drawing once the opening has returned
    // (those before drew the sheet shown while it opened).
    const qint64 opened = clock.elapsed();
    auto after = [&] { return std::find_if(grid.times.begin(), grid.times.end(), [&](qint64 t) { return t >= opened; }); };
    while (after() == grid.times.end() && clock.elapsed() < opened + 600000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const qint64 drawn = after() == grid.times.end() ? clock.elapsed() : *after();
    state.SetIterationTime(drawn / 1000.0);
    qint64 last = 0;
    for (qint64 t : status.times)
      if (t <= drawn) longestGapMs = std::max(longestGapMs, double(t - last)), last = t;
    longestGapMs = std::max(longestGapMs, double(drawn - last));
    if (sheet::Workbook* opened = window.application().activeWorkbook(); opened && opened->name() == "described.xlsx") {
      opened->setSaved(true);
      window.closeWorkbook(*opened);
    }
  }
  state.counters["longest_gap_ms"] = longestGapMs;
}
BENCHMARK(BM_OpenTheSavedDescriptiveReport)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

// The add-in's settings (language, last command, dialog entries) go to a folder of the run's
// own, so that a measurement neither reads nor changes the user's.
int main(int argc, char** argv) {
  const fs::path settings = fs::temp_directory_path() / ("tavo-bench-workbench-" + std::to_string(::getpid()));
  fs::create_directories(settings);
  ::setenv("XDG_CONFIG_HOME", settings.c_str(), 1);
  ::setenv("XDG_DATA_HOME", (settings / "data").c_str(), 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(settings, ec);
  return 0;
}
