#include "platform/sheet/range.h"

#include <algorithm>
#include <map>

#include "platform/formula/address.h"
#include "platform/formula/number_format.h"
#include "platform/formula/number_text.h"
#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/host_error.h"
#include "platform/sheet/off_grid_error.h"
#include "platform/sheet/typed_input.h"
#include "platform/sheet/workbook.h"

namespace platform::sheet {

using formula::Area;
using formula::CellRef;
using formula::kMaxCols;
using formula::kMaxRows;

namespace {
bool onGrid(const Area& a) {
  return a.row1 >= 0 && a.col1 >= 0 && a.row2 < kMaxRows && a.col2 < kMaxCols &&
         a.row1 <= a.row2 && a.col1 <= a.col2;
}
}  // namespace

Range::Range(Application& app, formula::SheetId sheet, std::vector<Area> areas, Unit unit)
    : app_(&app), sheet_(sheet), areas_(std::move(areas)), unit_(unit) {
  if (areas_.empty()) throw HostError(messages::kObjectDefined);
  for (Area& a : areas_) a.sheet = sheet;
}

Worksheet& Range::worksheet() const {
  Worksheet* ws = app_->sheetById(sheet_);
  if (!ws) throw HostError("Object required", 424);
  return *ws;
}

formula::Reference Range::reference() const { return formula::Reference{areas_}; }

Range Range::withAreas(std::vector<Area> areas, Unit unit) const {
  for (const Area& a : areas)
    if (!onGrid(a)) throw OffGridError();
  return Range(*app_, sheet_, std::move(areas), unit);
}

// ---- Addressing ----

std::string Range::address(const AddressStyle& style) const {
  formula::AddressOptions o;
  o.rowAbsolute = style.rowAbsolute;
  o.columnAbsolute = style.columnAbsolute;
  o.style = style.referenceStyle == xlR1C1 ? formula::Dialect::R1C1 : formula::Dialect::A1;
  o.external = style.external;
  o.relativeTo = style.relativeTo ? *style.relativeTo : worksheet().activeCell();
  return formula::formatAddress(reference(), app_->calculator(), o);
}

std::string Range::address(bool rowAbsolute, bool columnAbsolute, std::int32_t referenceStyle,
                           bool external) const {
  AddressStyle s;
  s.rowAbsolute = rowAbsolute;
  s.columnAbsolute = columnAbsolute;
  s.referenceStyle = referenceStyle;
  s.external = external;
  return address(s);
}

std::int64_t Range::count() const {
  std::int64_t n = 0;
  for (const Area& a : areas_)
    n += unit_ == Unit::Rows ? a.rows() : unit_ == Unit::Columns ? a.cols() : a.count();
  return n;
}

Range Range::areas(std::size_t index) const {
  if (index < 1 || index > areas_.size()) throw HostError(messages::kObjectDefined);
  return withAreas({areas_[index - 1]});
}

bool Range::sameCells(const Range& other) const {
  return sheet_ == other.sheet_ && areas_ == other.areas_;
}

// ---- Navigation ----

Range Range::offset(std::int32_t rows, std::int32_t cols) const {
  std::vector<Area> out = areas_;
  for (Area& a : out) {
    a.row1 += rows;
    a.row2 += rows;
    a.col1 += cols;
    a.col2 += cols;
  }
  return withAreas(std::move(out), unit_);
}

Range Range::resize(std::int32_t rows, std::int32_t cols) const {
  if (rows < 1 || cols < 1) throw HostError(messages::kObjectDefined);
  Area a = areas_.front();
  a.row2 = a.row1 + rows - 1;
  a.col2 = a.col1 + cols - 1;
  return withAreas({a});
}

Range Range::rows() const { return withAreas(areas_, Unit::Rows); }
Range Range::columns() const { return withAreas(areas_, Unit::Columns); }

Range Range::rows(std::int32_t index) const {
  Area a = areas_.front();
  a.row1 = a.row2 = a.row1 + index - 1;
  return withAreas({a});
}

Range Range::columns(std::int32_t index) const {
  Area a = areas_.front();
  a.col1 = a.col2 = a.col1 + index - 1;
  return withAreas({a});
}

Range Range::cells(std::int32_t row, std::int32_t col) const {
  const Area& f = areas_.front();
  const std::int32_t r = f.row1 + row - 1, c = f.col1 + col - 1;
  return withAreas({Area{sheet_, r, c, r, c}});
}

Range Range::item(std::int64_t index) const {
  const Area& f = areas_.front();
  if (index < 1) throw HostError(messages::kObjectDefined);
  const auto i = static_cast<std::int32_t>(index - 1);
  if (unit_ == Unit::Rows) return rows(i + 1);
  if (unit_ == Unit::Columns) return columns(i + 1);
  return cells(i / f.cols() + 1, i % f.cols() + 1);
}

Range Range::entireRow() const {
  std::vector<Area> out;
  for (const Area& a : areas_) out.push_back(Area{sheet_, a.row1, 0, a.row2, kMaxCols - 1});
  return withAreas(std::move(out), Unit::Rows);
}

Range Range::entireColumn() const {
  std::vector<Area> out;
  for (const Area& a : areas_) out.push_back(Area{sheet_, 0, a.col1, kMaxRows - 1, a.col2});
  return withAreas(std::move(out), Unit::Columns);
}

Range Range::currentRegion() const {
  // Grow a rectangle from the top-left cell while any stored cell touches it, corners
  // included; the region ends at empty rows and columns.
  const CellStore& store = worksheet().cellStore();
  Area r{sheet_, areas_.front().row1, areas_.front().col1, areas_.front().row1, areas_.front().col1};
  auto any = [&](Area strip) {
    strip.row1 = std::max(strip.row1, 0);
    strip.col1 = std::max(strip.col1, 0);
    strip.row2 = std::min(strip.row2, kMaxRows - 1);
    strip.col2 = std::min(strip.col2, kMaxCols - 1);
    if (strip.row1 > strip.row2 || strip.col1 > strip.col2) return false;
    bool found = false;
    store.visitRuns(strip, [&](std::int32_t, const CellRun&) {
      found = true;
      return false;
    });
    return found;
  };
  bool grown = true;
  while (grown) {
    grown = false;
    if (r.row1 > 0 && any(Area{sheet_, r.row1 - 1, r.col1 - 1, r.row1 - 1, r.col2 + 1})) {
      --r.row1;
      grown = true;
    }
    if (r.row2 < kMaxRows - 1 && any(Area{sheet_, r.row2 + 1, r.col1 - 1, r.row2 + 1, r.col2 + 1})) {
      ++r.row2;
      grown = true;
    }
    if (r.col1 > 0 && any(Area{sheet_, r.row1 - 1, r.col1 - 1, r.row2 + 1, r.col1 - 1})) {
      --r.col1;
      grown = true;
    }
    if (r.col2 < kMaxCols - 1 && any(Area{sheet_, r.row1 - 1, r.col2 + 1, r.row2 + 1, r.col2 + 1})) {
      ++r.col2;
      grown = true;
    }
  }
  return withAreas({r});
}

Range Range::end(std::int32_t direction) const {
  const CellStore& store = worksheet().cellStore();
  std::int32_t row = areas_.front().row1, col = areas_.front().col1;
  auto filled = [&](std::int32_t r, std::int32_t c) { return !store.get(r, c).empty(); };
  if (direction == xlDown || direction == xlUp) {
    const Column* column = store.findColumn(col);
    const bool down = direction == xlDown;
    const std::int32_t next = down ? row + 1 : row - 1;
    if (next < 0 || next >= kMaxRows) {
      // Already at the edge.
    } else if (column && filled(row, col) && filled(next, col)) {
      row = down ? column->stretchEnd(row) : column->stretchStart(row);
    } else {
      std::int32_t found = -1;
      if (column) found = down ? column->nextStored(next) : column->prevStored(next);
      row = found >= 0 ? found : (down ? kMaxRows - 1 : 0);
    }
  } else if (direction == xlToRight || direction == xlToLeft) {
    const bool right = direction == xlToRight;
    const std::int32_t next = right ? col + 1 : col - 1;
    if (next >= 0 && next < kMaxCols) {
      if (filled(row, col) && filled(row, next)) {
        std::int32_t c = next;
        while (true) {
          std::int32_t after = right ? c + 1 : c - 1;
          if (after < 0 || after >= kMaxCols || !filled(row, after)) break;
          c = after;
        }
        col = c;
      } else {
        std::int32_t found = right ? kMaxCols - 1 : 0;
        const auto& cols = store.columns();
        if (right) {
          for (auto it = cols.upper_bound(col); it != cols.end(); ++it)
            if (!it->second.get(row).empty()) {
              found = it->first;
              break;
            }
        } else {
          for (auto it = cols.lower_bound(col); it != cols.begin();) {
            --it;
            if (!it->second.get(row).empty()) {
              found = it->first;
              break;
            }
          }
        }
        col = found;
      }
    }
  } else {
    throw HostError(messages::kObjectDefined);
  }
  return withAreas({Area{sheet_, row, col, row, col}});
}

// ---- Contents ----

formula::Value Range::value() const {
  app_->ensureCalculated();
  const Area& a = areas_.front();
  formula::Value v = worksheet().cellStore().get(a.row1, a.col1).value();
  return v;
}

formula::Array Range::values() const {
  app_->ensureCalculated();
  const Area& a = areas_.front();
  formula::Array out(a.rows(), a.cols());
  worksheet().cellStore().visit(a, [&](std::int32_t r, std::int32_t c, const CellView& v) {
    out.at(r - a.row1, c - a.col1) = v.value();
    return true;
  });
  return out;
}

bool Range::forEachValue(const std::function<bool(std::int32_t, std::int32_t, const formula::Value&)>& f) const {
  app_->ensureCalculated();
  const Area& a = areas_.front();
  const std::int64_t cols = a.cols();
  std::int64_t next = 0;  // the next cell's place, row by row
  const formula::Value empty;
  auto emptyUpTo = [&](std::int64_t end) {
    for (; next < end; ++next)
      if (!f(static_cast<std::int32_t>(next / cols), static_cast<std::int32_t>(next % cols), empty)) return false;
    return true;
  };
  const bool whole = worksheet().cellStore().visit(a, [&](std::int32_t r, std::int32_t c, const CellView& v) {
    if (!emptyUpTo(std::int64_t(r - a.row1) * cols + (c - a.col1))) return false;
    ++next;
    return f(r - a.row1, c - a.col1, v.value());
  });
  return whole && emptyUpTo(a.count());
}

namespace {
// The text a cell shows for value `v` through its number format, dates counted in `system`.
std::string shownText(const formula::Value& v, const std::string& code, formula::DateSystem system) {
  switch (v.type()) {
    case formula::ValueType::Empty: return "";
    case formula::ValueType::Number: return formula::formatNumber(v.asNumber(), code, system);
    case formula::ValueType::Text: return formula::formatText(v.asText(), code);
    case formula::ValueType::Boolean: return v.asBoolean() ? "TRUE" : "FALSE";
    case formula::ValueType::Error: return std::string(formula::errorText(v.asError()));
  }
  return "";
}
}  // namespace

std::string Range::text() const {
  formula::Value v = value();
  const Area& a = areas_.front();
  return shownText(v, worksheet().formats().at(a.row1, a.col1).numberFormat, worksheet().parent().dateSystem());
}

namespace {
// Stores values into the cells of `area` as one edit; text is read as typed input ("95%",
// "TRUE", "=A1"), a typed number format given to cells still formatted General.
void storeValues(Worksheet& ws, const Area& area,
                 const std::function<formula::Value(std::int32_t, std::int32_t)>& valueAt) {
  using Input = Worksheet::CellInput;
  struct Typed {
    std::int32_t row, col;
    std::string format;
  };
  std::vector<Typed> formats;
  ws.writeCells(area, [&](std::int32_t row, std::int32_t col) {
    Input in;
    formula::Value v = valueAt(row, col);
    if (v.isText()) {
      TypedInput typed = parseTypedInput(v.asText());
      if (typed.isFormula) {
        try {
          in.formula = formula::parseFormula(typed.formulaText, ws.application().calculator(),
                                             CellRef{ws.id(), row, col});
        } catch (const formula::FormulaError& e) {
          throw HostError(e.what());
        }
        in.kind = Input::Kind::Formula;
        return in;
      }
      if (!typed.numberFormat.empty()) formats.push_back({row, col, typed.numberFormat});
      v = std::move(typed.value);
    }
    in.kind = v.isEmpty() ? Input::Kind::Clear : Input::Kind::Value;
    in.value = std::move(v);
    return in;
  });
  for (const Typed& t : formats)
    if (ws.formats().at(t.row, t.col).numberFormat == "General")
      ws.formats().modify(Area{ws.id(), t.row, t.col, t.row, t.col},
                          [&](CellFormat& f) { f.numberFormat = t.format; });
}
}  // namespace

void Range::setValue(const formula::Value& v) {
  Worksheet& ws = worksheet();
  for (const Area& a : areas_) ws.checkEditable(a);
  for (const Area& a : areas_) ws.releaseArrays(a);
  if (v.isEmpty()) {
    clearContents();
    return;
  }
  for (const Area& a : areas_) storeValues(ws, a, [&](std::int32_t, std::int32_t) { return v; });
}

void Range::setValue(const formula::Array& values) {
  Worksheet& ws = worksheet();
  const Area& a = areas_.front();
  ws.checkEditable(a);
  ws.releaseArrays(a);
  storeValues(ws, a, [&](std::int32_t r, std::int32_t c) {
    std::int32_t i = values.rows() == 1 ? 0 : r - a.row1;
    std::int32_t j = values.cols() == 1 ? 0 : c - a.col1;
    if (values.size() == 0 || i >= values.rows() || j >= values.cols())
      return formula::Value(formula::ErrorCode::NA);
    return values.at(i, j);
  });
}

namespace {
std::string constantText(const CellView& v) {
  switch (v.kind) {
    case CellKind::Number: return formula::formatGeneral(v.number);
    case CellKind::Text: return *v.text;
    case CellKind::Boolean: return v.boolean ? "TRUE" : "FALSE";
    case CellKind::Error: return std::string(formula::errorText(v.error));
    default: return "";
  }
}

std::string cellFormula(Application& app, const CellRef& cell, formula::Dialect dialect) {
  CellView v = app.sheetById(cell.sheet)->cellStore().get(cell.row, cell.col);
  if (v.kind != CellKind::Formula) return constantText(v);
  CellRef origin = cell;
  if (v.formula->array) origin = CellRef{cell.sheet, v.formula->array->area.row1, v.formula->array->area.col1};
  return formula::renderFormula(*v.formula->formula, app.calculator(), origin, dialect);
}
}  // namespace

std::string Range::formula() const { return cellFormula(*app_, topLeft(), formula::Dialect::A1); }

std::string Range::formulaR1C1() const {
  return cellFormula(*app_, topLeft(), formula::Dialect::R1C1);
}

formula::Array Range::formulas() const {
  const Area& a = areas_.front();
  formula::Array out(a.rows(), a.cols());
  for (std::int32_t r = a.row1; r <= a.row2; ++r)
    for (std::int32_t c = a.col1; c <= a.col2; ++c)
      out.at(r - a.row1, c - a.col1) =
          formula::Value(cellFormula(*app_, CellRef{sheet_, r, c}, formula::Dialect::A1));
  return out;
}

void Range::setFormulaText(std::string_view text, formula::Dialect dialect) {
  Worksheet& ws = worksheet();
  for (const Area& a : areas_) ws.checkEditable(a);
  if (text.empty() || text.front() != '=') {
    setValue(formula::Value(std::string(text)));
    return;
  }
  for (const Area& a : areas_) ws.releaseArrays(a);
  // One parsed formula serves every cell of an area: relative references are offsets.
  std::vector<formula::FormulaPtr> parsed;
  for (const Area& a : areas_) {
    try {
      parsed.push_back(formula::parseFormula(text, app_->calculator(),
                                             CellRef{sheet_, a.row1, a.col1}, dialect));
    } catch (const formula::FormulaError& e) {
      throw HostError(e.what());
    }
  }
  for (std::size_t k = 0; k < areas_.size(); ++k) ws.setBlockFormula(areas_[k], parsed[k]);
}

void Range::setFormula(std::string_view text) { setFormulaText(text, formula::Dialect::A1); }
void Range::setFormulaR1C1(std::string_view text) { setFormulaText(text, formula::Dialect::R1C1); }

std::string Range::formulaArray() const { return formula(); }

void Range::setFormulaArray(std::string_view text) {
  if (areas_.size() != 1) throw HostError("Unable to set the FormulaArray property of the Range class");
  Worksheet& ws = worksheet();
  std::string body(text);
  if (body.empty() || body.front() != '=') {
    setValue(formula::Value(body));
    return;
  }
  formula::FormulaPtr f;
  try {
    f = formula::parseFormula(body, app_->calculator(), topLeft());
  } catch (const formula::FormulaError&) {
    throw HostError("Unable to set the FormulaArray property of the Range class");
  }
  ws.setArrayFormula(areas_.front(), std::move(f));
}

void Range::setFormulaArrayEach(std::string_view text) {
  if (areas_.size() != 1 || text.empty() || text.front() != '=')
    throw HostError("Unable to set the FormulaArray property of the Range class");
  Worksheet& ws = worksheet();
  ws.checkEditable(areas_.front());
  ws.releaseArrays(areas_.front());
  formula::FormulaPtr f;
  try {
    f = formula::parseFormula(text, app_->calculator(), topLeft());
  } catch (const formula::FormulaError&) {
    throw HostError("Unable to set the FormulaArray property of the Range class");
  }
  ws.setArrayCells(areas_.front(), std::move(f));
}

bool Range::hasFormula() const {
  bool all = true;
  const CellStore& store = worksheet().cellStore();
  for (const Area& a : areas_)
    for (std::int32_t r = a.row1; r <= a.row2 && all; ++r)
      for (std::int32_t c = a.col1; c <= a.col2 && all; ++c)
        all = store.get(r, c).kind == CellKind::Formula;
  return all;
}

bool Range::hasArray() const {
  CellView v = worksheet().cellStore().get(areas_.front().row1, areas_.front().col1);
  return v.kind == CellKind::Formula && v.formula->array;
}

Range Range::currentArray() const {
  CellView v = worksheet().cellStore().get(areas_.front().row1, areas_.front().col1);
  if (v.kind != CellKind::Formula || !v.formula->array) throw HostError(messages::kObjectDefined);
  return withAreas({v.formula->array->area});
}

void Range::clearContents() {
  Worksheet& ws = worksheet();
  for (const Area& a : areas_) ws.checkEditable(a);
  for (const Area& a : areas_) ws.clearContents(a);
}

void Range::clear() {
  clearContents();
  clearFormats();
  clearComments();
}

void Range::clearFormats() {
  Worksheet& ws = worksheet();
  if (ws.protectContents()) throw HostError(messages::kProtected);
  for (const Area& a : areas_) {
    ws.formats().clear(a);
    ws.conditions().clear(a);
  }
}

void Range::calculate() {
  for (const Area& a : areas_) app_->calculator().calculateArea(a);
}

// ---- Selection ----

void Range::select() const {
  Worksheet& ws = worksheet();
  if (app_->activeSheet() != &ws) throw HostError(messages::kSelectFailed);
  ws.setSelection(areas_, topLeft());
}

void Range::activate() const {
  Worksheet& ws = worksheet();
  if (app_->activeSheet() != &ws) throw HostError("Activate method of Range class failed");
  const Area& a = areas_.front();
  if (areas_.size() == 1 && a.count() == 1) {
    for (const Area& s : ws.selectionAreas())
      if (s.contains(a.row1, a.col1)) {
        ws.setSelection(ws.selectionAreas(), topLeft());
        return;
      }
  }
  ws.setSelection(areas_, topLeft());
}

// ---- Formats ----

RangeFormat Range::format() const {
  Worksheet& ws = worksheet();
  return RangeFormat(ws.formats(), areas_, &ws);
}
FontFormat Range::font() const { return format().font(); }
InteriorFormat Range::interior() const { return format().interior(); }
BordersFormat Range::borders() const { return format().borders(); }
BorderFormat Range::borders(std::int32_t index) const { return borders().item(index); }
std::optional<std::string> Range::numberFormat() const { return format().numberFormat(); }
void Range::setNumberFormat(const std::string& f) const { format().setNumberFormat(f); }
std::optional<std::string> Range::numberFormatLocal() const { return numberFormat(); }
void Range::setNumberFormatLocal(const std::string& f) const { setNumberFormat(f); }
std::optional<std::int32_t> Range::horizontalAlignment() const {
  return format().horizontalAlignment();
}
void Range::setHorizontalAlignment(std::int32_t v) const { format().setHorizontalAlignment(v); }
std::optional<std::int32_t> Range::verticalAlignment() const {
  return format().verticalAlignment();
}
void Range::setVerticalAlignment(std::int32_t v) const { format().setVerticalAlignment(v); }

}  // namespace platform::sheet

namespace platform::sheet {

// ---- Annotations ----

ValidationFormat Range::validation() const {
  return ValidationFormat(worksheet().validations(), areas_);
}

Comment& Range::addComment(const std::string& text) const {
  const Area& a = areas_.front();
  try {
    return worksheet().comments().add(a, text, app_->userName());
  } catch (const FormatError& e) {
    throw HostError(e.what());
  }
}

Comment* Range::comment() const {
  return worksheet().comments().find(areas_.front().row1, areas_.front().col1);
}

void Range::clearComments() const {
  for (const Area& a : areas_) worksheet().comments().clear(a);
}

FormatConditionList Range::formatConditions() const {
  return FormatConditionList(worksheet().conditions(), areas_);
}

void Range::merge(bool across) const {
  Worksheet& ws = worksheet();
  for (const Area& a : areas_) {
    std::vector<Area> rows;
    if (across) {
      for (std::int32_t r = a.row1; r <= a.row2; ++r) rows.push_back(Area{sheet_, r, a.col1, r, a.col2});
    } else {
      rows.push_back(a);
    }
    for (const Area& m : rows) {
      // Everything but the top-left cell is cleared.
      if (m.cols() > 1) ws.clearContents(Area{sheet_, m.row1, m.col1 + 1, m.row1, m.col2});
      if (m.rows() > 1) ws.clearContents(Area{sheet_, m.row1 + 1, m.col1, m.row2, m.col2});
    }
    ws.merges().merge(a, across);
  }
}

void Range::unMerge() const {
  for (const Area& a : areas_) worksheet().merges().unmerge(a);
}

std::optional<bool> Range::mergeCells() const { return worksheet().merges().mergeCells(areas_); }

Range Range::mergeArea() const {
  return withAreas({worksheet().merges().mergeArea(areas_.front())});
}

// ---- Geometry ----

std::optional<double> Range::columnWidth() const {
  return worksheet().geometry().columnWidth(areas_.front().col1, areas_.front().col2);
}

void Range::setColumnWidth(double width) const {
  for (const Area& a : areas_) {
    try {
      worksheet().geometry().setColumnWidth(a.col1, a.col2, width);
    } catch (const FormatError& e) {
      throw HostError(e.what());
    }
  }
}

std::optional<double> Range::rowHeight() const {
  return worksheet().geometry().rowHeight(areas_.front().row1, areas_.front().row2);
}

void Range::setRowHeight(double points) const {
  for (const Area& a : areas_) {
    try {
      worksheet().geometry().setRowHeight(a.row1, a.row2, points);
    } catch (const FormatError& e) {
      throw HostError(e.what());
    }
  }
}

double Range::left() const { return worksheet().geometry().left(areas_.front().col1); }
double Range::top() const { return worksheet().geometry().top(areas_.front().row1); }
double Range::width() const {
  return worksheet().geometry().width(areas_.front().col1, areas_.front().col2);
}
double Range::height() const {
  return worksheet().geometry().height(areas_.front().row1, areas_.front().row2);
}

void Range::autoFit() const {
  Worksheet& ws = worksheet();
  const bool wholeColumns = areas_.front().row1 == 0 && areas_.front().row2 == kMaxRows - 1;
  const bool wholeRows = areas_.front().col1 == 0 && areas_.front().col2 == kMaxCols - 1;
  const bool byColumns = unit_ == Unit::Columns || (unit_ == Unit::Cells && wholeColumns);
  const bool byRows = unit_ == Unit::Rows || (unit_ == Unit::Cells && wholeRows && !wholeColumns);
  if (!byColumns && !byRows) throw HostError("AutoFit method of Range class failed");
  app_->ensureCalculated();
  // Columns are measured a part at a time: a column of a million numbers never holds a
  // million texts at once. A column (or row) that several areas share fits the widest (or
  // tallest) text of all of them.
  constexpr std::size_t kPart = 1 << 16;
  std::map<std::int32_t, int> widest;
  std::vector<SheetGeometry::CellText> rowTexts;
  Calculator& calc = app_->calculator();
  for (const Area& a : areas_) {
    std::vector<SheetGeometry::CellText> texts;
    ws.cellStore().visit(a, [&](std::int32_t r, std::int32_t c, const CellView& v) {
      calc.cellPassed();
      const CellFormat& f = ws.formats().at(r, c);
      texts.push_back({r, c, shownText(v.value(), f.numberFormat, ws.parent().dateSystem()),
                       drawnFont(f.font, ws.parent().normalFont()), f.alignment.wrapText,
                       SheetGeometry::borderWidthPixels(f.border(Side::Left)) +
                           SheetGeometry::borderWidthPixels(f.border(Side::Right))});
      if (byColumns && texts.size() >= kPart) {
        SheetGeometry::measureColumns(a.col1, a.col2, texts, widest);
        texts.clear();
      }
      return true;
    });
    if (byColumns)
      SheetGeometry::measureColumns(a.col1, a.col2, texts, widest);
    else
      rowTexts.insert(rowTexts.end(), texts.begin(), texts.end());
  }
  if (byColumns) {
    ws.geometry().fitColumns(widest);
    return;
  }
  for (const Area& a : areas_) ws.geometry().autoFitRows(a.row1, a.row2, rowTexts);
}

}  // namespace platform::sheet
