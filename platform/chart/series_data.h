#pragma once
// What a series plots: the formula text the add-in gave ("=Sheet1!$B$2:$B$20",
// "='My Sheet'!DataY", "={1,2,3}", "=(Sheet1!$A$1,Sheet1!$A$5)", R1C1 text) or the values
// it gave directly. The model keeps the text as given; renderers resolve it at drawing time
// through a SeriesDataSource, so names and ranges that grow keep the chart live.

#include <string>
#include <string_view>
#include <vector>

#include "platform/chart/constants.h"
#include "platform/formula/value.h"

namespace platform::chart {

class SeriesData {
 public:
  SeriesData() = default;
  SeriesData(std::string formula) : formula_(std::move(formula)), isFormula_(true) {}
  SeriesData(const char* formula) : SeriesData(std::string(formula)) {}
  SeriesData(std::vector<double> numbers);
  SeriesData(std::vector<formula::Value> values) : values_(std::move(values)) {}
  SeriesData(double number) : SeriesData(std::vector<double>{number}) {}

  bool isEmpty() const { return !isFormula_ && values_.empty(); }
  bool isFormula() const { return isFormula_; }
  const std::string& formula() const { return formula_; }
  const std::vector<formula::Value>& values() const { return values_; }

  bool operator==(const SeriesData&) const = default;

 private:
  std::string formula_;
  std::vector<formula::Value> values_;
  bool isFormula_ = false;
};

// The values behind series text, or the host's message when the text does not resolve.
struct ResolvedData {
  std::vector<formula::Value> values;
  std::string error;  // empty when resolved
  bool ok() const { return error.empty(); }
};

// Resolves series text against the workbook: the workbook side implements it.
class SeriesDataSource {
 public:
  virtual ~SeriesDataSource() = default;
  // The cells or constants `formula` (with its "=") refers to, in plotting order: row by
  // row within an area, areas in the order written.
  virtual ResolvedData resolve(std::string_view formula) const = 0;
  // The number format of the first cell `formula` refers to, which an axis whose format
  // follows its data shows; empty where the source cannot tell.
  virtual std::string numberFormat(std::string_view formula) const { return {}; }
};

// Literal values as given; formula text through `source` (an error when there is none).
ResolvedData resolveSeriesData(const SeriesData& data, const SeriesDataSource* source);

// What a series name or a title shows: the text of the cell or constant its formula text
// ("=Sheet1!R3C6", "=\"H0\"") refers to, or the text itself when it is no formula or does
// not resolve.
std::string displayText(const std::string& text, const SeriesDataSource* source);

// One series' parts as the host derives them from a source range.
struct SeriesSourceParts {
  std::string Name;     // "" for the host's default name
  std::string Values;   // formula text
  std::string XValues;  // "" for the host's default categories 1, 2, 3, ...
};

// Splits a source range into series, by rows or columns, with the host's rules for name and
// category rows: the workbook side implements it (SeriesCollection.Add and charts made from
// the selection).
class SeriesSourceSplitter {
 public:
  virtual ~SeriesSourceSplitter() = default;
  virtual std::vector<SeriesSourceParts> split(std::string_view source, XlRowCol rowcol) const = 0;
};

}  // namespace platform::chart
