// What the chart part writer (xlsx_chart_part.cpp) resolves at save time: series text as the
// reference it stands for and the values behind it, colours and line weights as the file
// says them, and the constants kept in the hidden constants sheet.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/chart/chart.h"
#include "platform/chart/series_text.h"
#include "platform/formula/address.h"
#include "platform/io/xlsx_detail.h"
#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/worksheet.h"

namespace platform::io::detail {

namespace ch = platform::chart;

std::optional<std::uint32_t> chartColor(const ch::ColorValue& c) {
  switch (c.kind) {
    case ch::ColorValue::Kind::Rgb: return fileColor(static_cast<sheet::Rgb>(c.value));
    case ch::ColorValue::Kind::Index:
    // Scheme colours of the chart fill: the host's scheme numbers index its palette.
    case ch::ColorValue::Kind::Scheme:
      if (c.value >= 1 && c.value <= sheet::kPaletteSize)
        return fileColor(sheet::paletteColor(static_cast<std::int32_t>(c.value)));
      return std::nullopt;
    default: return std::nullopt;
  }
}

double chartLineWeight(const ch::Border& b) {
  if (auto p = b.weightPoints()) return *p;
  switch (b.Weight()) {
    case sheet::xlHairline: return 0.25;
    case sheet::xlMedium: return 1.5;
    case sheet::xlThick: return 2.25;
    default: return 0.75;
  }
}

SeriesSource resolveSeriesSource(const sheet::Worksheet& ws, const std::string& text) {
  SeriesSource out;
  sheet::Calculator& calc = ws.application().calculator();
  ch::SeriesReading r = ch::readSeriesText(text, calc, ws.id());
  if (!r.ok()) return out;
  out.values = std::move(r.values);
  out.viaName = r.viaName;
  out.levels = std::move(r.levels);
  // Values a name computes are kept as constants are (on the constants sheet, for other
  // programs to draw), the name in the series text's extension for our reader.
  out.literal = r.literal || r.computed;
  if (!r.reference.areas.empty()) {
    formula::AddressOptions o;
    o.withSheet = true;
    std::string address = formula::formatAddress(r.reference, calc, o);
    out.ref = r.reference.isSingleArea() ? address : "(" + address + ")";
  }
  out.ok = out.literal || !out.ref.empty();
  return out;
}

std::string ChartConstants::add(const std::vector<formula::Value>& values) {
  // The same constant in several series shares its row.
  auto it = std::find(rows_.begin(), rows_.end(), values);
  if (it == rows_.end()) it = rows_.insert(rows_.end(), values);
  std::string row = std::to_string(it - rows_.begin() + 1);
  std::string last =
      formula::columnLetters(static_cast<std::int32_t>(values.empty() ? 0 : values.size() - 1));
  return formula::sheetPrefix("", sheet_) + "$A$" + row + ":$" + last + "$" + row;
}

}  // namespace platform::io::detail
