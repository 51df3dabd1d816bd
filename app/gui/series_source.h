#pragma once
// Series text resolved against the open workbooks at drawing time, through the one reader of
// series text (platform/chart/series_text.h): ranges, names (the sheet's own first), unions
// and array constants. Charts thus follow their data when cells change or a name's range
// grows.

#include "platform/chart/series_text.h"
#include "platform/formula/reference.h"
#include "platform/sheet/application.h"
#include "platform/sheet/range.h"

namespace app::gui {

class WorkbookSeriesSource : public platform::chart::EvalSeriesSource {
 public:
  // Text without a sheet resolves on `sheet`, the sheet that holds the chart.
  WorkbookSeriesSource(platform::sheet::Application& app, platform::formula::SheetId sheet)
      : EvalSeriesSource(app.calculator(), sheet), app_(&app) {}
  std::string numberFormat(std::string_view text) const override {
    const platform::chart::SeriesReading r = read(text);
    if (!r.ok() || r.reference.areas.empty()) return {};
    const platform::formula::Area& a = r.reference.areas.front();
    if (!app_->sheetById(a.sheet)) return {};
    const platform::sheet::Range first(*app_, a.sheet, {{a.sheet, a.row1, a.col1, a.row1, a.col1}});
    return first.numberFormat().value_or("");
  }

 private:
  platform::sheet::Application* app_;
};

}  // namespace app::gui
