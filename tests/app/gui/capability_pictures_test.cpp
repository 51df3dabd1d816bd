// The capability report's pictures as the runner's --export-charts draws them, with no target
// given and both specification limits beyond the histogram's classes: the specification
// interval from the lower to the upper limit with no point for the target, the chart's title and
// legend, the histogram's limit lines inside its axis, no target line, and class labels in the
// cells' General format, in English and in Chinese.

#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QChart>
#include <QLegendMarker>
#include <QValueAxis>
#include <QXYSeries>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/gui/chart_view.h"
#include "drawn_run.h"
#include "gui_fixture.h"
#include "support/coef_database.h"
#include "support/run_command.h"

namespace gui_capability_pictures_test {

namespace fs = std::filesystem;

// What a picture shows: each series' points by name, the chart's title, the legend's visible
// entries, the horizontal value axes' ranges and the category labels.
struct Drawn {
  std::map<QString, QList<QPointF>> points;
  QString title;
  QStringList legend;
  std::vector<std::pair<double, double>> across;
  QStringList classes;
};

Drawn drawnOf(app::gui::ChartView& view) {
  view.picture(QSize(600, 373));
  Drawn d;
  QChart* q = view.chart();
  for (QAbstractSeries* s : q->series())
    if (auto* xy = qobject_cast<QXYSeries*>(s)) d.points[s->name()] += xy->points();
  d.title = q->title();
  for (QLegendMarker* marker : q->legend()->markers())
    if (marker->isVisible() && q->legend()->isVisible()) d.legend << marker->label();
  for (QAbstractAxis* a : q->axes(Qt::Horizontal))
    if (auto* v = qobject_cast<QValueAxis*>(a)) d.across.emplace_back(v->min(), v->max());
  for (const auto& c : view.overlay().categories) d.classes << c.labels;
  return d;
}

TEST(CapabilityPictures, WithoutATargetEachPictureDrawsWhatTheReportGives) {
  gui_test::qtApp();
  gui_test::TempFolder temp;
  const fs::path addin = test_support::MakeAddinFolder(temp.path());
  test_support::InstallCoefDatabase(addin);
  {
    // Ten subgroups of five readings between 99.5 and 100.5.
    std::ofstream csv(temp.path() / "data.csv");
    csv << "X1,X2,X3,X4,X5\n";
    for (int i = 0; i < 10; ++i)
      for (int j = 0; j < 5; ++j) csv << 100 + ((i * 7 + j * 3) % 11 - 5) * 0.1 << (j < 4 ? "," : "\n");
  }
  for (int lang : {1033, 2052}) {
    const bool zh = lang == 2052;
    std::vector<std::string> args =
        test_support::RunnerArgs(temp.path() / "data.csv", "data!A1:E11", "ShowfrmQToolCapability",
                                 {"txtSpecL=99", "txtTarget=", "txtSpecU=102"}, {}, lang);
    const fs::path pictures = temp.path() / ("pictures" + std::to_string(lang));
    args.insert(args.end(), {"--export-charts", pictures.string()});
    std::map<std::string, Drawn> drawn;
    std::string log;
    ASSERT_EQ(gui_test::RunDrawingCharts(
                  args, addin, [&](app::gui::ChartView& view, const std::string& name) { drawn[name] = drawnOf(view); }, log),
              0)
        << log;
    EXPECT_TRUE(fs::exists(pictures / "data_TavoxStat_CapabilityChart.png"));

    const Drawn& capability = drawn["TavoxStat_CapabilityChart"];
    const QString spec = zh ? "规格" : "Spec";
    EXPECT_EQ(capability.points.at(spec), (QList<QPointF>{{99, 1}, {102, 1}})) << lang;
    EXPECT_EQ(capability.title, zh ? "能力图" : "Capability Chart");
    EXPECT_EQ(capability.legend, (zh ? QStringList{"组内", "整体", "规格"} : QStringList{"Within", "Overall", "Spec"}));
    ASSERT_EQ(capability.across.size(), 1u);
    // The axis spans the limits and the readings, with no room for points at 1, 2, 3.
    EXPECT_LE(capability.across[0].first, 99) << lang;
    EXPECT_GT(capability.across[0].first, 90) << lang;
    EXPECT_GE(capability.across[0].second, 102) << lang;

    const Drawn& histogram = drawn["TavoxStat_Histogram"];
    EXPECT_TRUE(histogram.points.at(zh ? "目标" : "Target").isEmpty()) << lang;
    ASSERT_EQ(histogram.across.size(), 1u);
    for (const QString& limit : {zh ? QString("下规格") : QString("LSL"), zh ? QString("上规格") : QString("USL")}) {
      const QList<QPointF>& line = histogram.points.at(limit);
      ASSERT_EQ(line.size(), 2) << limit.toStdString();
      EXPECT_GE(line[0].x(), histogram.across[0].first) << limit.toStdString();
      EXPECT_LE(line[0].x(), histogram.across[0].second) << limit.toStdString();
    }
    ASSERT_FALSE(histogram.classes.isEmpty());
    for (const QString& label : histogram.classes) EXPECT_LE(label.size(), 11) << label.toStdString();
  }
}

}  // namespace gui_capability_pictures_test
