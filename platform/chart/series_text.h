#pragma once
// The one reading of series text, shared by the workbench, the picture renderer and the file
// writer: a range ("=Sheet1!$B$2:$B$20", A1 or R1C1, as the add-in often writes it), a name
// (the sheet's own first: "='My Sheet'!DataY", or a name that computes its values from the
// cells), a union ("=(A1,A5)", or "=A1,A5", which the
// host takes as one) or an array constant ("={1,2,3}"). The formula engine reads the text,
// so every reference form the sheet accepts works here, quoted sheet names included.

#include <string>
#include <string_view>
#include <vector>

#include "platform/chart/series_data.h"
#include "platform/formula/reference.h"
#include "platform/formula/value.h"

namespace platform::formula {
class EvalContext;
}  // namespace platform::formula

namespace platform::chart {

struct SeriesReading {
  formula::Reference reference;  // the cells, when the text names cells
  std::vector<formula::Value>
      values;            // their values (row by row, areas in order), or the constants
  bool viaName = false;  // the text went through a defined name
  bool literal = false;  // an array constant
  bool computed = false; // the values a name computes, not cells ("=Sheet1!X_1" over COUNTIF)
  std::string error;     // the host's message when the text reads as nothing; "" otherwise
  // Categories spanning several columns of one area (or several rows, when the area is wider
  // than high): one list per column (row), outermost first, each as long as the categories
  // are many; empty when the text gives one list.
  std::vector<std::vector<formula::Value>> levels;
  bool ok() const { return error.empty(); }
};

// Reads `text` (with or without its "=") as seen from `sheet`. An empty text reads as no
// values, without error. Without `withValues`, text that names cells gives only its reference
// (and no values nor levels), for a reader that wants to know where the cells are.
SeriesReading readSeriesText(std::string_view text, formula::EvalContext& ctx,
                             formula::SheetId sheet, bool withValues = true);

// The levels of a series' categories (see SeriesReading::levels); empty for one list, for
// values given directly, and for a source that is not the formula engine's.
std::vector<std::vector<formula::Value>> categoryLevels(const SeriesData& data, const SeriesDataSource* source);

// A SeriesDataSource over the formula engine's view of the workbooks: what renderers hand a
// chart, so that names and growing ranges keep it live.
class EvalSeriesSource : public SeriesDataSource {
 public:
  // Text without a sheet resolves on `sheet`, the sheet that holds the chart.
  EvalSeriesSource(formula::EvalContext& ctx, formula::SheetId sheet) : ctx_(&ctx), sheet_(sheet) {}
  ResolvedData resolve(std::string_view text) const override;
  SeriesReading read(std::string_view text, bool withValues = true) const;

 private:
  formula::EvalContext* ctx_;
  formula::SheetId sheet_;
};

}  // namespace platform::chart
