// The charts with groups as the runner saves and draws them: numeric groups (10, 20, 40)
// stand at their values, the Y columns of a group side by side and equal values side-stepped
// within the smallest gap; groups of text keep their positions 1, 2, ... and show their texts,
// as labels above the points of the XY charts and as the categories of the line plot. Read
// back from the saved file's chart parts (their X values or categories and cached numbers) and
// from the pictures the renderer draws.

#include <gtest/gtest.h>

#include <QAbstractAxis>
#include <QBarCategoryAxis>
#include <QChart>
#include <QValueAxis>
#include <QXYSeries>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "app/gui/chart_view.h"
#include "drawn_run.h"
#include "gui_fixture.h"
#include "platform/io/io_fixture.h"
#include "support/run_command.h"

namespace gui_grouped_pictures_test {

namespace fs = std::filesystem;

// The chart part of the chart object `name` on the first sheet's drawing.
std::string ChartPart(const fs::path& file, const std::string& name) {
  const std::string drawing = io_test::readPart(file.string(), "xl/drawings/drawing1.xml");
  const std::string rels = io_test::readPart(file.string(), "xl/drawings/_rels/drawing1.xml.rels");
  const std::size_t at = drawing.find("name=\"" + name + "\"");
  if (at == std::string::npos) return {};
  std::smatch id;
  const std::string after = drawing.substr(at);
  if (!std::regex_search(after, id, std::regex("<c:chart [^>]*r:id=\"([^\"]+)\""))) return {};
  std::smatch target;
  if (!std::regex_search(rels, target, std::regex("Id=\"" + id[1].str() + "\"[^>]*Target=\"\\.\\./charts/([^\"]+)\"")) &&
      !std::regex_search(rels, target, std::regex("Target=\"\\.\\./charts/([^\"]+)\"[^>]*Id=\"" + id[1].str() + "\"")))
    return {};
  return io_test::readPart(file.string(), "xl/charts/" + target[1].str());
}

// The cached points of every `what` ("c:xVal", "c:cat") of a chart part, series by series.
std::vector<std::vector<std::string>> Cached(const std::string& chart, const std::string& what) {
  std::vector<std::vector<std::string>> out;
  const std::regex block("<" + what + ">([\\s\\S]*?)</" + what + ">"), point("<c:pt idx=\"\\d+\"><c:v>([^<]*)</c:v>");
  for (auto b = std::sregex_iterator(chart.begin(), chart.end(), block); b != std::sregex_iterator(); ++b) {
    const std::string inner = (*b)[1].str();
    std::vector<std::string>& points = out.emplace_back();
    for (auto p = std::sregex_iterator(inner.begin(), inner.end(), point); p != std::sregex_iterator(); ++p)
      points.push_back((*p)[1].str());
  }
  return out;
}

std::vector<double> Numbers(const std::vector<std::string>& texts) {
  std::vector<double> out;
  for (const std::string& t : texts) out.push_back(std::stod(t));
  return out;
}

// What a picture shows: each series' points, the X value axes' ranges, the category labels
// and the texts of the points' labels.
struct Drawn {
  std::vector<QList<QPointF>> points;
  std::vector<std::pair<double, double>> across;
  QStringList categories;
  QStringList pointLabels;
};

Drawn DrawnOf(app::gui::ChartView& view) {
  view.picture(QSize(600, 373));
  Drawn d;
  QChart* q = view.chart();
  for (QAbstractSeries* s : q->series())
    if (auto* xy = qobject_cast<QXYSeries*>(s); xy && !xy->points().isEmpty()) d.points.push_back(xy->points());
  for (QAbstractAxis* a : q->axes(Qt::Horizontal)) {
    if (auto* v = qobject_cast<QValueAxis*>(a)) d.across.emplace_back(v->min(), v->max());
    if (auto* c = qobject_cast<QBarCategoryAxis*>(a)) d.categories << c->categories();
  }
  for (const auto& c : view.overlay().categories) d.categories << c.labels;
  for (const auto& l : view.overlay().pointLabels) d.pointLabels << l.text;
  return d;
}

struct Saved {
  std::map<std::string, Drawn> drawn;
  fs::path saved;
  fs::path pictures;
};

Saved RunReport(const fs::path& dir, const std::string& name, const std::string& csv, const std::string& select,
              const std::string& command, const std::vector<std::string>& sets) {
  const fs::path addin = dir / "addin";
  if (!fs::exists(addin)) test_support::MakeAddinFolder(dir);
  std::ofstream(dir / "data.csv") << csv;
  Saved run{.drawn = {}, .saved = dir / (name + ".xlsx"), .pictures = dir / ("pictures_" + name)};
  std::vector<std::string> args = test_support::RunnerArgs(dir / "data.csv", select, command, sets, run.saved);
  args.insert(args.end(), {"--export-charts", run.pictures.string()});
  std::string log;
  EXPECT_EQ(gui_test::RunDrawingCharts(
                args, addin, [&](app::gui::ChartView& view, const std::string& name) { run.drawn[name] = DrawnOf(view); }, log),
            0)
      << log;
  return run;
}

// Y, then the group: two values of each group, the first group's equal.
const char* const kNumeric = "y,g\n4,10\n6,20\n5,40\n4,10\n7,20\n3,40\n";
const char* const kText = "y,g\n4,A\n6,B\n5,C\n4,A\n7,B\n3,C\n";
// Two Y columns for the interval plot.
const char* const kNumericTwo = "y1,y2,g\n4,1,10\n6,2,20\n5,3,40\n2,5,10\n8,4,20\n3,6,40\n";
const char* const kTextTwo = "y1,y2,g\n4,1,A\n6,2,B\n5,3,C\n2,5,A\n8,4,B\n3,6,C\n";

constexpr const char* kIndi = "TavoxStat_IndiChartWithGroup";

TEST(GroupedPictures, IndividualValuesStandAtNumericGroupsAndTextGroupsAreLabelled) {
  gui_test::qtApp();
  gui_test::TempFolder temp;
  // Groups 10, 20, 40: the gap 10 is 2k steps of 5; an equal value one step of 0.05 of that.
  Saved numeric = RunReport(temp.path(), "indi_numeric", kNumeric, "data!A1:B7", "ShowfrmChartIndi", {"chkLabel=1"});
  const std::string part = ChartPart(numeric.saved, kIndi);
  ASSERT_FALSE(part.empty());
  const auto x = Cached(part, "c:xVal");
  ASSERT_EQ(x.size(), 3u);
  EXPECT_EQ(Numbers(x[0]), (std::vector<double>{10, 10.25}));
  EXPECT_EQ(Numbers(x[1]), (std::vector<double>{20, 20}));
  EXPECT_EQ(Numbers(x[2]), (std::vector<double>{40, 40}));
  EXPECT_NE(part.find("<c:majorUnit val=\"10\"/>"), std::string::npos);
  const Drawn& n = numeric.drawn[kIndi];
  ASSERT_EQ(n.points.size(), 3u);
  EXPECT_EQ(n.points[0], (QList<QPointF>{{10, 4}, {10.25, 4}}));
  ASSERT_EQ(n.across.size(), 1u);
  EXPECT_LE(n.across[0].first, 10);
  EXPECT_GE(n.across[0].second, 40);
  EXPECT_TRUE(n.pointLabels.isEmpty());
  EXPECT_TRUE(fs::exists(numeric.pictures / "data_TavoxStat_IndiChartWithGroup.png"));

  // Text: the positions 1, 3, 5 of before, each group's text above its first point.
  Saved text = RunReport(temp.path(), "indi_text", kText, "data!A1:B7", "ShowfrmChartIndi", {"chkLabel=1"});
  const std::string textPart = ChartPart(text.saved, kIndi);
  const auto tx = Cached(textPart, "c:xVal");
  ASSERT_EQ(tx.size(), 3u);
  EXPECT_EQ(Numbers(tx[0]), (std::vector<double>{1, 1.05}));
  EXPECT_EQ(Numbers(tx[2]), (std::vector<double>{5, 5}));
  for (const char* label : {">A<", ">B<", ">C<"}) EXPECT_NE(textPart.find(label), std::string::npos) << label;
  EXPECT_EQ(text.drawn[kIndi].pointLabels, (QStringList{"A", "B", "C"}));
}

TEST(GroupedPictures, IntervalMeansStandAtNumericGroupsSideBySide) {
  gui_test::qtApp();
  gui_test::TempFolder temp;
  // k = 2 over the gap 10: Y1 at the value - 2.5, Y2 at + 2.5, the Y columns' means in turn.
  Saved numeric = RunReport(temp.path(), "interval_numeric", kNumericTwo, "data!A1:C7", "ShowfrmChartInterval", {"chkLabel=1"});
  const std::string part = ChartPart(numeric.saved, kIndi);
  const auto x = Cached(part, "c:xVal");
  ASSERT_EQ(x.size(), 1u);
  EXPECT_EQ(Numbers(x[0]), (std::vector<double>{7.5, 17.5, 37.5, 12.5, 22.5, 42.5}));
  const Drawn& n = numeric.drawn[kIndi];
  ASSERT_EQ(n.points.size(), 1u);
  EXPECT_EQ(n.points[0].front(), QPointF(7.5, 3));
  EXPECT_EQ(n.points[0].back(), QPointF(42.5, 4.5));

  Saved text = RunReport(temp.path(), "interval_text", kTextTwo, "data!A1:C7", "ShowfrmChartInterval", {"chkLabel=1"});
  const auto tx = Cached(ChartPart(text.saved, kIndi), "c:xVal");
  ASSERT_EQ(tx.size(), 1u);
  EXPECT_EQ(Numbers(tx[0]), (std::vector<double>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(text.drawn[kIndi].pointLabels, (QStringList{"A", "B", "C", "A", "B", "C"}));
}

TEST(GroupedPictures, LinePlotsPlotNumericGroupsAtTheirValuesAndShowTextGroupsAsCategories) {
  gui_test::qtApp();
  gui_test::TempFolder temp;
  // Y, group, label: one label, so one line over the groups.
  const char* const numericCsv = "y,g,l\n4,10,a\n6,20,a\n5,40,a\n";
  const char* const textCsv = "y,g,l\n4,A,a\n6,B,a\n5,C,a\n";
  const std::vector<std::string> sets = {"chkLabel=1", "txtDataRange=$A$1:$A$4", "txtGrpRange=$B$1:$B$4",
                                         "txtLblRange=$C$1:$C$4"};
  Saved numeric = RunReport(temp.path(), "line_numeric", numericCsv, "data!A1:C4", "ShowfrmChartLine1", sets);
  const std::string part = ChartPart(numeric.saved, "TavoxStat_LineChart");
  EXPECT_NE(part.find("<c:scatterChart>"), std::string::npos);
  const auto x = Cached(part, "c:xVal");
  ASSERT_EQ(x.size(), 1u);
  EXPECT_EQ(Numbers(x[0]), (std::vector<double>{10, 20, 40}));
  EXPECT_EQ(numeric.drawn["TavoxStat_LineChart"].points.at(0), (QList<QPointF>{{10, 4}, {20, 6}, {40, 5}}));

  Saved text = RunReport(temp.path(), "line_text", textCsv, "data!A1:C4", "ShowfrmChartLine1", sets);
  const std::string textPart = ChartPart(text.saved, "TavoxStat_LineChart");
  EXPECT_NE(textPart.find("<c:lineChart>"), std::string::npos);
  const auto cat = Cached(textPart, "c:cat");
  ASSERT_EQ(cat.size(), 1u);
  EXPECT_EQ(cat[0], (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(text.drawn["TavoxStat_LineChart"].categories, (QStringList{"A", "B", "C"}));
  EXPECT_TRUE(fs::exists(text.pictures / "data_TavoxStat_LineChart.png"));
}

}  // namespace gui_grouped_pictures_test
