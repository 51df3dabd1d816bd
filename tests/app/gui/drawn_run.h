#pragma once
// A runner's run whose charts are exported as pictures (--export-charts) and, before that,
// drawn one by one by the workbench's chart view, so a test reads what each picture shows.

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/options.h"
#include "app/cli/runner.h"
#include "app/gui/chart_view.h"
#include "app/gui/entry.h"
#include "app/gui/series_source.h"
#include "host/Connect.h"
#include "platform/chart/chart_objects.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace gui_test {

// Runs the runner on `args` (which give --export-charts) with the add-in folder `addin`; each
// chart of the workbook is drawn and shown to `each` with its object's name, then the pictures
// are exported. The exit status; `log` what the run printed.
inline int RunDrawingCharts(
    const std::vector<std::string>& args, const std::filesystem::path& addin,
    const std::function<void(app::gui::ChartView&, const std::string&)>& each, std::string& log) {
  std::ostringstream out, err;
  TavoxStat::Connect connect;
  app::cli::RunnerServices services;
  services.addinFolder = addin;
  services.addIn = &connect;
  services.out = &out;
  services.err = &err;
  services.exportCharts = [&](platform::sheet::Workbook& book,
                              const std::filesystem::path& folder) {
    for (const auto& ws : book.sheetList())
      for (const auto& object : ws->chartObjects()) {
        app::gui::WorkbookSeriesSource source(book.application(), ws->id());
        app::gui::ChartView view(object.Chart(), &source, QString::fromStdString(object.Name()));
        each(view, object.Name());
      }
    return app::gui::exportChartPictures(book, folder);
  };
  const int status = app::cli::Runner(app::cli::parseRunOptions(args), services).run();
  log = out.str() + err.str();
  return status;
}

}  // namespace gui_test
