#pragma once
// Series text resolved against the open workbooks at drawing time, through the one reader of
// series text (platform/chart/series_text.h): ranges, names (the sheet's own first), unions
// and array constants. Charts thus follow their data when cells change or a name's range
// grows.

#include <string>
#include <unordered_map>

#include "platform/chart/series_text.h"
#include "platform/formula/reference.h"
#include "platform/sheet/application.h"
#include "platform/sheet/range.h"

namespace app::gui {

class WorkbookSeriesSource : public platform::chart::EvalSeriesSource {
 public:
  // Text without a sheet resolves on `sheet`, the sheet that holds the chart.
  WorkbookSeriesSource(platform::sheet::Application& app, platform::formula::SheetId sheet)
      : EvalSeriesSource(app.evalContext(), sheet), app_(&app) {}
  // The format of the text's first cell, found from the text's reference without reading its
  // values. A chart is built anew from a new source whenever the workbook changes, so each
  // text's is looked up once: a series labelled at every one of a million points asks for it a
  // million times.
  std::string numberFormat(std::string_view text) const override {
    if (auto it = formats_.find(std::string(text)); it != formats_.end()) return it->second;
    std::string format;
    const platform::chart::SeriesReading r = read(text, false);
    if (r.ok() && !r.reference.areas.empty()) {
      const platform::formula::Area& a = r.reference.areas.front();
      if (app_->sheetById(a.sheet)) {
        const platform::sheet::Range first(*app_, a.sheet, {{a.sheet, a.row1, a.col1, a.row1, a.col1}});
        format = first.numberFormat().value_or("");
      }
    }
    formats_.emplace(std::string(text), format);
    return format;
  }

 private:
  platform::sheet::Application* app_;
  mutable std::unordered_map<std::string, std::string> formats_;
};

}  // namespace app::gui
