// The workbench on a long run, offscreen: the I-MR control chart of TAVO_BENCH_VALUES values
// (50,000 unless set) run from the add-in's menu through its dialog, with the status bar's
// texts timed while it runs; then the costs a person meets beside the report: switching to
// the report's sheet and back, one cell edited on it, the values' column and the whole sheet
// selected (the status bar sums them), and one cell edited in another workbook.
//
// Counters: `longest_gap_ms` is the longest time the status bar went without being drawn anew
// from the OK click to "Ready" (what a person waits for a sign of life), `status_draws` how
// often it was drawn, `ready` 1 when the run ended on "Ready".

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>

#include "app/gui/gui_fixture.h"
#include "app/gui/host_text.h"
#include "app/gui/run_progress.h"
#include "host/Connect.h"

namespace {

using namespace gui_test;
namespace fs = std::filesystem;

int valueCount() {
  const char* n = std::getenv("TAVO_BENCH_VALUES");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 50000;
}

// One workbench with the add-in, the data opened and the I-MR report run once, shared by the
// measurements that follow it.
struct Session {
  TempFolder temp;
  Bench bench;
  TavoxStat::Connect connect;
  std::unique_ptr<app::gui::WorkbenchAddIn> addIn;
  double longestGapMs = 0, runSeconds = 0;
  int statusDraws = 0;
  bool ready = false;
  int dataTab = 0, reportTab = -1;

  Session() {
    fs::create_directories(temp.path() / "addin");
    std::ofstream(temp.path() / "addin" / "Hand.cur") << "x";
    fs::copy_file(TAVO_COEF_DB, temp.path() / "addin" / "Coef.dll", fs::copy_options::overwrite_existing);
    addIn = std::make_unique<app::gui::WorkbenchAddIn>(bench.window, temp.path() / "addin", connect);
    // Values of a process in control, drawn once from a fixed seed.
    fs::path csv = temp.path() / "values.csv";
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

  void runReport() {
    QAction* item = commandAction(bench.window.menuBar()->actions(), "ShowfrmSPCVarImR");
    if (!item) {
      std::fprintf(stderr, "no I-MR command in the menu\n");
      return;
    }
    QElapsedTimer clock;
    std::vector<qint64> draws;
    bool running = false;
    QObject::connect(bench.window.statusBar(), &QStatusBar::messageChanged, bench.window.statusBar(),
                     [&](const QString& text) {
                       if (running) draws.push_back(clock.elapsed());
                       if (text == app::gui::hostText("就绪", "Ready")) running = false;
                     });
    Script script;
    script.add("the dialog", [] { return shownDialog() != nullptr; }, [&] {
      if (auto* box = dialogWidget<QAbstractButton>("chkOutputToNewSheet"); box && !box->isChecked())
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
      clock.start();
      running = true;
      QTest::mouseClick(dialogWidget<QPushButton>("cmdOK"), Qt::LeftButton);
    });
    script.onFailure = [] {
      if (auto* d = shownDialog()) d->done(0);
    };
    script.start();
    // A box the run shows is told and answered with its default button.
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
    runSeconds = clock.isValid() ? clock.elapsed() / 1000.0 : 0;
    qint64 last = 0;
    for (qint64 t : draws) longestGapMs = std::max(longestGapMs, double(t - last)), last = t;
    statusDraws = int(draws.size());
    ready = bench.window.statusBar()->currentMessage() == app::gui::hostText("就绪", "Ready");
    QObject::disconnect(bench.window.statusBar(), &QStatusBar::messageChanged, nullptr, nullptr);
    QTabBar* tabs = bench.window.sheetTabs();
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->tabText(i) != "values") reportTab = i;
      else dataTab = i;
  }
};

Session& session() {
  static Session* s = [] {
    auto* made = new Session;
    made->runReport();
    return made;
  }();
  return *s;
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
  Session& s = session();
  for (auto _ : state) state.SetIterationTime(s.runSeconds);
  state.counters["values"] = valueCount();
  state.counters["longest_gap_ms"] = s.longestGapMs;
  state.counters["status_draws"] = s.statusDraws;
  state.counters["ready"] = s.ready ? 1 : 0;
}
BENCHMARK(BM_ImrRunInTheWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_SwitchToTheReportSheetAndBack(benchmark::State& state) {
  Session& s = session();
  QTabBar* tabs = s.bench.window.sheetTabs();
  for (auto _ : state) {
    if (s.reportTab < 0) {
      state.SkipWithError("the report did not come");
      break;
    }
    tabs->setCurrentIndex(s.dataTab);
    QCoreApplication::processEvents();
    state.SetIterationTime(secondsOf([&] { tabs->setCurrentIndex(s.reportTab); }));
    s.bench.window.repaint();
  }
}
BENCHMARK(BM_SwitchToTheReportSheetAndBack)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EditACellOfTheReportSheet(benchmark::State& state) {
  Session& s = session();
  int n = 0;
  for (auto _ : state) {
    if (s.reportTab < 0) {
      state.SkipWithError("the report did not come");
      break;
    }
    s.bench.window.sheetTabs()->setCurrentIndex(s.reportTab);
    QCoreApplication::processEvents();
    auto* view = s.bench.window.sheetView();
    state.SetIterationTime(secondsOf([&] { view->enterText(0, 40, std::to_string(++n)); }));
  }
}
BENCHMARK(BM_EditACellOfTheReportSheet)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Selecting the values' column, then the whole sheet: the status bar's Average, Count and
// Sum of the selection come with each.
void BM_SelectTheValuesAndTheWholeSheet(benchmark::State& state) {
  Session& s = session();
  s.bench.window.sheetTabs()->setCurrentIndex(s.dataTab);
  QCoreApplication::processEvents();
  auto* view = s.bench.window.sheetView();
  const auto id = view->sheet()->id();
  constexpr std::int32_t rows = platform::formula::kMaxRows - 1, cols = platform::formula::kMaxCols - 1;
  bool shown = false;
  for (auto _ : state) {
    state.SetIterationTime(secondsOf([&] {
      view->select({id, 0, 0, rows, 0}, 0, 0);
      view->select({id, 0, 0, rows, cols}, 0, 0);
    }));
    shown = s.bench.window.selectionSummary()->isVisibleTo(&s.bench.window);
    view->select({id, 0, 0, 0, 0}, 0, 0);
  }
  state.counters["summary_shown"] = shown ? 1 : 0;
}
BENCHMARK(BM_SelectTheValuesAndTheWholeSheet)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EditACellOfAnotherWorkbook(benchmark::State& state) {
  Session& s = session();
  s.bench.window.newWorkbook();
  QCoreApplication::processEvents();
  int n = 0;
  for (auto _ : state) {
    auto* view = s.bench.window.sheetView();
    state.SetIterationTime(secondsOf([&] { view->enterText(0, 0, std::to_string(++n)); }));
  }
}
BENCHMARK(BM_EditACellOfAnotherWorkbook)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
