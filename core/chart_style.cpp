#include "core/chart_style.h"

#include <string>
#include <vector>

#include "core/globals.h"
#include "core/host_links.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/sheet/application.h"

namespace Dorn_Func {

namespace ch = platform::chart;

namespace {
constexpr int kGradientFrom = 2, kGradientTo = 15;  // scheme colours: white to light grey

// One style step: what the chart refuses is passed over.
template <class Step>
void Try(Step step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}
}  // namespace

bool ApplyChartStyle(ch::Chart& Cht, std::int32_t LangID) {
  Try([&] { Cht.ChartArea().AutoScaleFont(false); });
  Try([&] { Cht.ChartArea().Font().Name(ByLang<std::string>(LangID, "宋体", "Arial")); });
  Try([&] { Cht.ChartArea().Font().Size(ByLang(LangID, 9.0, 8.0)); });
  Try([&] {
    if (Cht.HasLegend()) Cht.Legend().Position(ch::xlLegendPositionTop);
  });
  Try([&] {
    ch::Axis& values = Cht.Axes(ch::xlValue, ch::xlPrimary);
    if (values.HasMajorGridlines()) values.HasMajorGridlines(false);
  });
  Try([&] { Cht.PlotArea().ClearFormats(); });
  Try([&] { Cht.ChartArea().Fill().TwoColorGradient(ch::msoGradientHorizontal, 1); });
  Try([&] { Cht.ChartArea().Fill().Visible(ch::msoTrue); });
  Try([&] { Cht.ChartArea().Fill().ForeColor().SchemeColor(kGradientFrom); });
  Try([&] { Cht.ChartArea().Fill().BackColor().SchemeColor(kGradientTo); });
  Try([&] {
    if (Cht.HasTitle()) {
      Cht.ChartTitle().Font().Bold(true);
      Cht.ChartTitle().Font().Size(ByLang(LangID, 12.0, 10.0));
    }
  });
  long n = 0;
  Try([&] { n = Cht.SeriesCollection().Count(); });
  // Trendline labels stand one under the other near the chart's top-left corner.
  for (long i = 1; i <= n; ++i) {
    Try([&] { Cht.SeriesCollection(i).Trendlines(1).DataLabel().Left(25); });
    Try([&] { Cht.SeriesCollection(i).Trendlines(1).DataLabel().Top(25.0 * i); });
    Try([&] { Cht.SeriesCollection(i).Trendlines(1).DataLabel().HorizontalAlignment(ch::xlLeft); });
  }
  return true;
}

void ApplyHouseGradient(ch::FillFormat& Fill) {
  Fill.TwoColorGradient(ch::msoGradientHorizontal, 1);
  Fill.Visible(ch::msoTrue);
  Fill.ForeColor().SchemeColor(kGradientFrom);
  Fill.BackColor().SchemeColor(kGradientTo);
}

void SetTitleFont(ch::Chart& cht, std::int32_t lang) {
  cht.ChartTitle().AutoScaleFont(false);
  cht.ChartTitle().Font().Name(ByLang<std::string>(lang, "宋体", "Arial"));
  cht.ChartTitle().Font().Size(ByLang(lang, 12.0, 10.0));
  cht.ChartTitle().Font().Bold(true);
}

void SetLegendFont(ch::Chart& cht, std::int32_t lang) {
  cht.Legend().AutoScaleFont(false);
  cht.Legend().Font().Name(ByLang<std::string>(lang, "宋体", "Arial"));
  cht.Legend().Font().Size(ByLang(lang, 9.0, 8.0));
}

void SetTickLabelFont(ch::TickLabels& labels, std::int32_t lang) {
  labels.AutoScaleFont(false);
  labels.Font().Name(ByLang<std::string>(lang, "宋体", "Arial"));
  labels.Font().Size(ByLang(lang, 9.0, 8.0));
}

bool IsOldChartName(std::string_view name) { return name.starts_with("TavoxStat"); }

bool DeleteOldCharts(ch::ChartObjects& Objects) {
  try {
    std::vector<ch::ChartObject*> ours;
    for (ch::ChartObject& co : Objects)
      if (IsOldChartName(co.Name())) ours.push_back(&co);
    for (ch::ChartObject* co : ours) co->Delete();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool DeleteOldCharts(std::string_view SheetName) {
  try {
    auto* book = ExcelApp ? ExcelApp->activeWorkbook() : nullptr;
    if (!book) return false;
    return DeleteOldCharts(book->worksheets().item(SheetName).chartObjects());
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace Dorn_Func
