// The pictures of reports whose axes are crowded, the reports made by the runner with the
// add-in and drawn at their size on the sheet as the chart export draws them: the run chart of
// 25 points labels every second step of its unit, the Gantt chart of 30 long task names shows
// the text of every third row whole, each with the room its text needs; no label is cut to "…".

#include <gtest/gtest.h>

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QValueAxis>
#include <fstream>
#include <sstream>
#include <string>

#include "app/gui/chart_view.h"
#include "app/gui/qt_convert.h"
#include "app/gui/series_source.h"
#include "gui_fixture.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "support/config_home.h"
#include "support/run_command.h"

namespace gui_report_labels_test {

namespace fs = std::filesystem;
namespace sheet = platform::sheet;

class ReportLabels : public ::testing::Test {
 protected:
  // Runs `command` on `csv` (written to a file of that name) over `select`, saving the report.
  sheet::Worksheet& report(const std::string& csv, const std::string& select, const std::string& command,
                           const std::vector<std::string>& sets) {
    gui_test::qtApp();
    const fs::path data = temp.path() / "data.csv", saved = temp.path() / "report.xlsx";
    std::ofstream(data) << csv;
    std::string printed;
    EXPECT_EQ(test_support::RunCommand(test_support::RunnerArgs(data, select, command, sets, saved),
                                       test_support::MakeAddinFolder(temp.path()), printed),
              0)
        << printed;
    return *platform::io::openWorkbook(app, saved.string()).activeSheet();
  }
  // The chart object `name` of `ws` drawn at its size.
  std::unique_ptr<app::gui::ChartView> picture(sheet::Worksheet& ws, const std::string& name) {
    platform::chart::ChartObject& object = ws.chartObjects().Item(name);
    source = std::make_unique<app::gui::WorkbookSeriesSource>(app, ws.id());
    auto view = std::make_unique<app::gui::ChartView>(object.Chart(), source.get(), QString::fromStdString(name));
    const QSize size(app::gui::pointsToPixels(object.Width()), app::gui::pointsToPixels(object.Height()));
    EXPECT_TRUE(view->picture(size).save(
        QString::fromStdString((gui_test::screenshotFolder() / ("report_" + name + ".png")).string())));
    return view;
  }

  gui_test::TempFolder temp;
  test_support::ScopedConfigHome configHome{temp.path() / "config"};
  sheet::Application app;
  std::unique_ptr<app::gui::WorkbookSeriesSource> source;
};

// The texts the scene shows, none cut to "…".
void expectNoTextCut(QGraphicsScene* scene) {
  for (QGraphicsItem* item : scene->items())
    if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible()) {
      EXPECT_FALSE(text->toPlainText().contains(QChar(0x2026)) || text->toPlainText().endsWith("..."))
          << text->toPlainText().toStdString();
    }
}

TEST_F(ReportLabels, TheRunChartOfTwentyFivePointsLabelsEverySecondStep) {
  std::ostringstream csv;
  csv << "x\n";
  for (int i = 0; i < 25; ++i) csv << 10 + (i * 7 % 17) / 4.0 << "\n";
  sheet::Worksheet& ws = report(csv.str(), "data!A1:A26", "ShowfrmQToolRunChart", {});
  auto view = picture(ws, "TavoxStat_RunChart");
  expectNoTextCut(view->scene());
  QValueAxis* x = nullptr;
  for (QAbstractAxis* a : view->chart()->axes(Qt::Horizontal))
    if (a->isVisible() && a->labelsVisible()) x = qobject_cast<QValueAxis*>(a);
  ASSERT_NE(x, nullptr);
  // The unit of 1 the report fixes, labelled every few steps: each label's share of the axis
  // holds its widest text with Qt's padding.
  const double step = x->tickType() == QValueAxis::TicksDynamic ? x->tickInterval()
                                                                : (x->max() - x->min()) / (x->tickCount() - 1);
  EXPECT_GT(step, 1);
  EXPECT_EQ(std::fmod(step, 1.0), 0);
  const double share = view->chart()->plotArea().width() * step / (x->max() - x->min());
  const QFontMetricsF fm(x->labelsFont());
  EXPECT_GE(share, fm.horizontalAdvance(QString::number(x->max())) + 8);
}

TEST_F(ReportLabels, TheGanttChartOfThirtyLongTasksShowsItsNamesWhole) {
  std::ostringstream csv;
  csv << "Task,Start,End,Actual start,Actual end\n";
  for (int i = 0; i < 30; ++i)
    csv << "Task " << i + 1 << ": assemble and inspect the housing," << 46027 + 3 * i << "," << 46033 + 3 * i << ","
        << 46028 + 3 * i << "," << 46034 + 3 * i << "\n";
  sheet::Worksheet& ws = report(csv.str(), "data!A1:E31", "ShowfrmQToolGantt",
                                {"chkLabel=1", "txtTaskRange=$A$1:$A$31", "txtStartRange=$B$1:$B$31",
                                 "txtEndRange=$C$1:$C$31", "txtActStartRange=$D$1:$D$31",
                                 "txtActEndRange=$E$1:$E$31"});
  auto view = picture(ws, "TavoxStat_GanttChart");
  expectNoTextCut(view->scene());
  ASSERT_EQ(view->overlay().categories.size(), 1u);
  const app::gui::ChartOverlay::Categories& tasks = view->overlay().categories.front();
  ASSERT_EQ(tasks.labels.size(), 60);  // a plan row and an "Act." row a task
  // The rows from the axis' start: the first task at the top, the last row.
  EXPECT_EQ(tasks.labels[59].toStdString(), "Task 1: assemble and inspect the housing: Plan");
  // Every stride-th row from the first task shows its text whole, one line, in the room of
  // stride rows; the texts stand left of the plot within the picture.
  const QRectF plot = view->chart()->plotArea();
  const QFontMetricsF fm(tasks.font);
  EXPECT_GE(tasks.stride * plot.height() / 60, fm.lineSpacing() + 8);
  int shown = 0;
  for (int i = 0; i < 60; ++i) {
    const QStringList& lines = tasks.shown[static_cast<std::size_t>(i)];
    if ((59 - i) % tasks.stride != 0) {
      EXPECT_TRUE(lines.isEmpty()) << i;
      continue;
    }
    ++shown;
    EXPECT_EQ(lines, QStringList{tasks.labels[i]}) << i;
    EXPECT_LE(fm.horizontalAdvance(lines.front()), plot.left()) << i;
  }
  EXPECT_GE(shown, 15);
}

}  // namespace gui_report_labels_test
