#pragma once
// Conditional formats of one worksheet: conditions (cell value compared with formulas, or a
// formula that is true) with the font and fill they give, each over a set of areas. A
// range's FormatConditions are the conditions of its first cell, in priority order.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sheet/area_index.h"
#include "platform/sheet/format_grid.h"

namespace platform::sheet {

// What a condition changes when it holds; unset members leave the cell's own format.
struct ConditionFormat {
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<std::int32_t> underline;
  std::optional<Color> fontColor;
  std::optional<Color> interiorColor;
  bool operator==(const ConditionFormat&) const = default;
};

struct FormatCondition {
  std::int32_t type = xlCellValue;  // an XlFormatConditionType
  std::int32_t op = xlBetween;      // an XlFormatConditionOperator, for xlCellValue
  std::string formula1;             // formula text as given, e.g. "=$C$9"
  std::string formula2;
  ConditionFormat format;
  std::vector<Area> areas;  // disjoint

  // FormatCondition.Font and .Interior. Their setters validate like the cell's own.
  void setFontBold(bool on) { format.bold = on; }
  void setFontItalic(bool on) { format.italic = on; }
  void setFontColor(Rgb color);
  void setFontColorIndex(std::int32_t index);
  void setInteriorColor(Rgb color);
  void setInteriorColorIndex(std::int32_t index);
};

class ConditionalFormatStore {
 public:
  // The host keeps at most three conditions on a cell.
  static constexpr std::size_t kMaxPerCell = 3;

  // FormatConditions.Add over a range's areas; returns the new condition. The host refuses
  // with kObjectDefinedError a type other than cell value or expression, an unknown operator,
  // a missing formula1 (or formula2 with between and not between) and a fourth condition on
  // a cell.
  FormatCondition& add(const std::vector<Area>& areas, std::int32_t type,
                       std::optional<std::int32_t> op = std::nullopt,
                       std::optional<std::string> formula1 = std::nullopt,
                       std::optional<std::string> formula2 = std::nullopt);

  // FormatConditions.Delete: the cells of the areas lose every condition.
  void remove(const std::vector<Area>& areas);
  void clear(const Area& area) { remove({area}); }

  // FormatConditions of a range: the conditions of the first cell of its first area.
  std::vector<FormatCondition*> at(std::int32_t row, std::int32_t col);
  std::size_t count(std::int32_t row, std::int32_t col) const;
  // FormatConditions(i), i from 1; refused with kObjectDefinedError when there is no such
  // condition.
  FormatCondition& item(std::int32_t row, std::int32_t col, std::size_t i);

  void shift(bool rows, std::int32_t at, std::int32_t count);

  // Every condition in priority order, for writers and renderers.
  const std::vector<std::unique_ptr<FormatCondition>>& all() const { return conditions_; }

 private:
  std::vector<std::unique_ptr<FormatCondition>> conditions_;
  // The conditions' areas, so that a condition added is checked against its neighbours only;
  // made again at the next add after a change of another kind.
  AreaIndex<const FormatCondition*> index_;
  bool indexed_ = true;
};

}  // namespace platform::sheet
