// The matrix of plots: a copy of the data columns and the group columns with the keys of the
// groups, live names YG_a_k that keep column a's values in the rows of group k (#N/A
// elsewhere), and a triangular grid of small scatter charts, one for every pair of columns,
// each with one series per group and, when asked, the chosen trendline.

#include <string>
#include <vector>

#include "analyses/charts/chart_shared.h"
#include "analyses/charts/grouped_block.h"
#include "analyses/charts/scatter_charts.h"
#include "core/Dorn_Func.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/chart/series.h"
#include "platform/chart/trend_fit.h"
#include "platform/common/xl_constants.h"
#include "platform/sheet/range.h"
#include "platform/sheet/worksheet.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui.h"

namespace Dorn_Chart {

namespace {

using namespace Dorn_Func;
namespace ch = platform::chart;

constexpr double kCellWidth = 160, kCellHeight = 100;

constexpr ChartSpec kPairChart{.type = ch::xlXYScatter, .title = "Y{i} vs Y{j}",
                               .legend = ch::xlLegendPositionTop};
constexpr ChartSpec kPairChartNoLegend{.type = ch::xlXYScatter, .title = "Y{i} vs Y{j}"};

}  // namespace

bool AddFittedTrendline(ch::Series& s, std::int32_t type, std::int32_t orderPeriod) {
  std::optional<ch::TrendPoints> pts = ch::SeriesPoints(s);
  if (!pts) return false;
  const bool fits = type == ch::xlMovingAvg
                        ? pts->x.size() >= static_cast<std::size_t>(std::max(2, orderPeriod))
                        : ch::FitTrend(type, orderPeriod, {}, pts->x, pts->y).has_value();
  if (!fits) return false;
  ch::TrendlineOptions options;
  options.Type(type);
  if (type == ch::xlPolynomial) options.Order(orderPeriod);
  if (type == ch::xlMovingAvg) options.Period(orderPeriod);
  s.Trendlines().Add(options);
  return true;
}

bool ChartMatrix(const Range& DataRange, const MatrixOptions& o) {
  return RunReport(o.output, [&](Report& r) {
    auto names = [&](const GroupedData& d) {
      const Range& A = r.Anchor();
      const std::string keys = LocalRef(A.offset(2, d.W + 1).resize(d.n, 1));
      for (std::int32_t a = 1; a <= d.k; ++a)
        for (std::int32_t k = 1; k <= d.m(); ++k)
          r.DefineName("YG_" + std::to_string(a) + "_" + std::to_string(k),
                       "=If(" + keys + "=" + LocalRef(A.offset(1 + k, d.W + 2)) + "," +
                           LocalRef(A.offset(2, a - 1).resize(d.n, 1)) + ",#N/A)");
    };
    auto block = [](const GroupedData& d) { return std::vector<BlockPart>{{0, 0, d.n + 2, d.W + 3}}; };
    const bool oneColumn = DataRange.columns().count() < 2;
    if (oneColumn) return r.Refuse({"图的矩阵至少需要2列数据！", "Matrix of plots needs at least 2 data columns!"});
    std::optional<GroupedData> d =
        PrepareGroupedReport(r, DataRange, o.UseGroups ? o.GroupRange : std::nullopt, o.UseGroups, 1, block, names);
    if (!d) return false;
    const GroupedBlock b = WriteGroupedDataBlock(r, *d);
    r.Finish();

    const Range& A = r.Anchor();
    const std::int32_t nY = d->k, m = d->m(), W = d->W, lang = r.Language();
    const std::int32_t type = TrendlineTypeOf(o.RegLineType);
    const Range corner = A.offset(0, W + 3);
    ReportNames& rn = r.Names();
    bool unfitted = false;
    std::string notice;
    if (m > kMaxSeries) notice = TooManySeriesNotice({"图的矩阵", "matrix of plots"}, m, lang);
    for (std::int32_t i = 1; i < nY && notice.empty(); ++i)
      for (std::int32_t j = i + 1; j <= nY; ++j) {
        rn.Text("i", std::to_string(i));
        rn.Text("j", std::to_string(j));
        const std::string chartName = "TavoxStat_MatrixChartY" + std::to_string(i) + "Y" + std::to_string(j);
        ChartSpec spec = o.UseGroups ? kPairChart : kPairChartNoLegend;
        spec.name = chartName;
        SeriesList series;
        for (std::int32_t k = 1; k <= m; ++k) {
          const std::string id = std::to_string(k);
          series.Add(std::string_view(), "={YG_" + std::to_string(j) + "_" + id + "}",
                     "={YG_" + std::to_string(i) + "_" + id + "}");
        }
        ch::Chart& c = r.Draw(spec,
                              {corner.left() + (i - 1) * kCellWidth, A.top() + A.height() + (j - 2) * kCellHeight,
                               kCellWidth, kCellHeight},
                              series.Specs());
        c.ChartTitle().Font().Size(lang == kLangChinese ? 9 : 8);
        if (j < nY) {
          c.Axes(ch::xlCategory).TickLabelPosition(ch::xlTickLabelPositionNone);
          c.Axes(ch::xlCategory).Border().LineStyle(platform::xl::xlLineStyleNone);
        }
        for (std::int32_t k = 1; k <= m; ++k) {
          ch::Series& s = c.SeriesCollection(k);
          s.Name("='" + A.worksheet().name() + "'!" + LocalRef(b.unique.cells(k, 1), RefForm::R1C1));
          if (o.ShowRegLine) unfitted |= !AddFittedTrendline(s, type, o.OrderPeriod);
        }
      }
    A.worksheet().activate();
    A.select();
    if (unfitted)
      notice += std::string(notice.empty() ? "" : "\n") +
                std::string(Bilingual{"有的回归线无法拟合其数据（对数与幂函数需要X大于0，指数与幂函数需要Y大于0，点数需多于阶数或不少于周期），未予添加。",
                                      "Some regression lines could not be fitted to their data (logarithmic and power need X above 0, exponential and power Y above 0, and more points than the order or at least the period); they were left out."}
                                .in(lang));
    if (!notice.empty()) platform::ui::current().msgBox(notice, platform::ui::vbOKOnly, "^_^");
    return true;
  });
}

}  // namespace Dorn_Chart
