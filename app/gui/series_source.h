#pragma once
// Series text resolved against the open workbooks at drawing time, through the one reader of
// series text (platform/chart/series_text.h): ranges, names (the sheet's own first), unions
// and array constants. Charts thus follow their data when cells change or a name's range
// grows.

#include "platform/chart/series_text.h"
#include "platform/formula/reference.h"
#include "platform/sheet/application.h"

namespace app::gui {

class WorkbookSeriesSource : public platform::chart::EvalSeriesSource {
 public:
  // Text without a sheet resolves on `sheet`, the sheet that holds the chart.
  WorkbookSeriesSource(platform::sheet::Application& app, platform::formula::SheetId sheet)
      : EvalSeriesSource(app.calculator(), sheet) {}
};

}  // namespace app::gui
