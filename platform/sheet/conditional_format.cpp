#include "platform/sheet/conditional_format.h"

#include <algorithm>

namespace platform::sheet {

namespace {

[[noreturn]] void refuse() { throw FormatError(kObjectDefinedError); }

[[noreturn]] void refuseSet(const char* property, const char* object) {
  throw FormatError(std::string("Unable to set the ") + property + " property of the " + object +
                    " class");
}

bool covers(const FormatCondition& c, std::int32_t row, std::int32_t col) {
  for (const Area& a : c.areas)
    if (a.contains(row, col)) return true;
  return false;
}

}  // namespace

void FormatCondition::setFontColor(Rgb color) {
  if (color < 0 || color > 0xFFFFFF) refuseSet("Color", "Font");
  format.fontColor = Color::fromRgb(color);
}

void FormatCondition::setFontColorIndex(std::int32_t index) {
  if (index == xlColorIndexAutomatic)
    format.fontColor = Color::automatic();
  else if (index >= 1 && index <= kPaletteSize)
    format.fontColor = Color::fromIndex(index);
  else
    refuseSet("ColorIndex", "Font");
}

void FormatCondition::setInteriorColor(Rgb color) {
  if (color < 0 || color > 0xFFFFFF) refuseSet("Color", "Interior");
  format.interiorColor = Color::fromRgb(color);
}

void FormatCondition::setInteriorColorIndex(std::int32_t index) {
  if (index == xlColorIndexNone || index == xlColorIndexAutomatic)
    format.interiorColor.reset();
  else if (index >= 1 && index <= kPaletteSize)
    format.interiorColor = Color::fromIndex(index);
  else
    refuseSet("ColorIndex", "Interior");
}

FormatCondition& ConditionalFormatStore::add(const std::vector<Area>& areas, std::int32_t type,
                                             std::optional<std::int32_t> op,
                                             std::optional<std::string> formula1,
                                             std::optional<std::string> formula2) {
  if (type != xlCellValue && type != xlExpression) refuse();
  if (op && (*op < xlBetween || *op > xlLessEqual)) refuse();
  if (!formula1 || formula1->empty()) refuse();
  const std::int32_t oper = op.value_or(xlBetween);
  const bool two = type == xlCellValue && (oper == xlBetween || oper == xlNotBetween);
  if (two && (!formula2 || formula2->empty())) refuse();

  if (!indexed_) {
    index_.clear();
    for (const auto& c : conditions_)
      for (const Area& ca : c->areas) index_.add(ca, c.get());
    indexed_ = true;
  }
  std::vector<Area> cells = disjoint(areas);
  // A fourth condition on any cell is refused. Only where three conditions or more touch an
  // area is it cut at their edges, and one cell of each piece counted.
  for (const Area& a : cells) {
    std::vector<const FormatCondition*> touching;
    index_.meeting(a, [&](const FormatCondition* c, const Area&) {
      if (std::find(touching.begin(), touching.end(), c) == touching.end()) touching.push_back(c);
    });
    if (touching.size() < kMaxPerCell) continue;
    std::vector<std::int32_t> rowCuts{a.row1, a.row2 + 1}, colCuts{a.col1, a.col2 + 1};
    for (const auto* c : touching)
      for (const Area& ca : c->areas) {
        for (std::int32_t r : {ca.row1, ca.row2 + 1})
          if (r > a.row1 && r <= a.row2) rowCuts.push_back(r);
        for (std::int32_t col : {ca.col1, ca.col2 + 1})
          if (col > a.col1 && col <= a.col2) colCuts.push_back(col);
      }
    std::sort(rowCuts.begin(), rowCuts.end());
    std::sort(colCuts.begin(), colCuts.end());
    for (std::size_t i = 0; i + 1 < rowCuts.size(); ++i)
      for (std::size_t j = 0; j + 1 < colCuts.size(); ++j) {
        if (rowCuts[i] == rowCuts[i + 1] || colCuts[j] == colCuts[j + 1]) continue;
        std::size_t n = 0;
        for (const auto* c : touching) n += covers(*c, rowCuts[i], colCuts[j]) ? 1 : 0;
        if (n >= kMaxPerCell) refuse();
      }
  }

  auto c = std::make_unique<FormatCondition>();
  c->type = type;
  c->op = type == xlCellValue ? oper : xlBetween;
  c->formula1 = *formula1;
  if (two) c->formula2 = *formula2;
  c->areas = std::move(cells);
  for (const Area& a : c->areas) index_.add(a, c.get());
  conditions_.push_back(std::move(c));
  return *conditions_.back();
}

void ConditionalFormatStore::remove(const std::vector<Area>& areas) {
  indexed_ = false;
  for (auto& c : conditions_) {
    std::vector<Area> pieces = c->areas;
    for (const Area& hole : areas) {
      std::vector<Area> next;
      for (const Area& p : pieces) subtract(p, hole, next);
      pieces = std::move(next);
    }
    c->areas = std::move(pieces);
  }
  std::erase_if(conditions_, [](const auto& c) { return c->areas.empty(); });
}

std::vector<FormatCondition*> ConditionalFormatStore::at(std::int32_t row, std::int32_t col) {
  std::vector<FormatCondition*> out;
  for (auto& c : conditions_)
    if (covers(*c, row, col)) out.push_back(c.get());
  return out;
}

std::size_t ConditionalFormatStore::count(std::int32_t row, std::int32_t col) const {
  std::size_t n = 0;
  for (const auto& c : conditions_) n += covers(*c, row, col) ? 1 : 0;
  return n;
}

FormatCondition& ConditionalFormatStore::item(std::int32_t row, std::int32_t col, std::size_t i) {
  auto list = at(row, col);
  if (i < 1 || i > list.size()) refuse();
  return *list[i - 1];
}

void ConditionalFormatStore::shift(bool rows, std::int32_t at, std::int32_t count) {
  indexed_ = false;
  for (auto& c : conditions_) {
    std::vector<Area> moved;
    for (const Area& a : c->areas)
      if (auto m = shiftArea(a, rows, at, count)) moved.push_back(*m);
    c->areas = std::move(moved);
  }
  std::erase_if(conditions_, [](const auto& c) { return c->areas.empty(); });
}

}  // namespace platform::sheet
