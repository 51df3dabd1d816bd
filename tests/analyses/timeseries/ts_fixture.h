#pragma once
// The forecast dialogs and engines driven as a person drives them, on a host whose sheet
// "Data" holds period labels in column A and observations in column B, each under a label.

#include <string>
#include <vector>

#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/chart/series_text.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/names.h"
#include "support/family_fixture.h"

namespace ts_testing {

using platform::formula::Value;
namespace ch = platform::chart;

// 20 observations, a trend through zero with noise (reference/moving_average.py).
inline const std::vector<double> kSeries = {-4.2, -2.9, -3.5, -1.1, -1.8, 0.6, 1.9, 0.4, 2.8, 3.5,
                                            2.1,  4.9,  5.6,  4.4,  6.8,  7.1, 6.2, 8.9, 9.4, 8.1};

class TsTest : public test_support::FamilyTest {
 protected:
  TsTest() : FamilyTest("tavo_ts_") {}

  // "Period" over 1, 2, ... in column A, "Sales" over the observations in column B.
  void series(const std::vector<double>& x) {
    std::vector<double> periods;
    for (std::size_t i = 1; i <= x.size(); ++i) periods.push_back(double(i));
    column("A1", "Period", periods);
    column("B1", "Sales", x);
  }

  // The values a chart series' text resolves to on `sheet`.
  std::vector<Value> resolved(platform::sheet::Worksheet& sheet, const ch::SeriesData& d) {
    ch::EvalSeriesSource source(app.calculator(), sheet.id());
    ch::ResolvedData r = ch::resolveSeriesData(d, &source);
    return r.values;
  }
  // A sheet-level name's definition without its sheet prefix.
  static std::string refersTo(platform::sheet::Worksheet& sheet, const std::string& name) {
    auto held = sheet.names().find(name);
    if (!held) return "";
    std::string text = held->refersTo();
    for (const std::string& prefix : {sheet.name() + "!", "'" + sheet.name() + "'!"})
      for (std::size_t p; (p = text.find(prefix)) != std::string::npos;) text.erase(p, prefix.size());
    return text;
  }
  // The number a cell of `sheet` shows; NaN for an empty text, -1e300 for anything else.
  static double shown(platform::sheet::Worksheet& sheet, const std::string& address) {
    const Value v = sheet.range(address).value();
    if (v.isNumber()) return v.asNumber();
    if (v.isText() && v.asText().empty()) return std::nan("");
    return -1e300;
  }
};

class TsRunnerTest : public test_support::RunnerTest {
 protected:
  TsRunnerTest() : RunnerTest("tavo_ts_cli_") {}
};

// The labelled series as a .csv the runner opens.
inline std::string SeriesCsv(const std::vector<double>& x) {
  std::string csv = "Period,Sales\n";
  for (std::size_t i = 0; i < x.size(); ++i) {
    char line[64];
    std::snprintf(line, sizeof line, "%zu,%.10g\n", i + 1, x[i]);
    csv += line;
  }
  return csv;
}

}  // namespace ts_testing
