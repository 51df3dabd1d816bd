// Range operations that move or generate contents: SpecialCells, copy and paste, AutoFill,
// Sort and row insertion.

#include <algorithm>
#include <cmath>

#include "platform/formula/ast.h"
#include "platform/formula/evaluator.h"
#include "platform/formula/number_format.h"
#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/cell_copy.h"
#include "platform/sheet/fill_series.h"
#include "platform/sheet/format_grid.h"
#include "platform/sheet/host_error.h"

namespace platform::sheet {

using formula::Area;
using formula::CellRef;
using formula::kMaxCols;
using formula::kMaxRows;
using formula::Value;

// Cells of `area`, row by row.
std::vector<CellCopy> snapshot(const CellStore& store, const Area& area) {
  std::vector<CellCopy> out(static_cast<std::size_t>(area.count()));
  store.visitRuns(area, [&](std::int32_t col, const CellRun& run) {
    for (std::int32_t i = 0; i < run.count; ++i) {
      CellCopy& c = out[static_cast<std::size_t>(run.row + i - area.row1) * area.cols() + (col - area.col1)];
      c.kind = run.kind;
      if (run.kind != CellKind::Formula) {
        c.value = run.at(i).value();
        continue;
      }
      const std::int32_t j = run.offset + i;
      const FormulaCells::Share& s = run.formulas->shareOf(j);
      c.value = run.formulas->shown(j);
      c.formula = s.formula;
      c.group = s.array;
      c.arrayCell = s.arrayCells;
    }
    return true;
  });
  return out;
}

formula::FormulaPtr CopiedFormulas::at(const formula::FormulaPtr& f, std::int32_t rows) {
  if (!f || !f->grouped || rows == 0) return f;
  formula::FormulaPtr& made = made_[{f.get(), rows}];
  if (!made) made = formula::copiedGroup(f, rows);
  return made;
}

namespace {

// The cell to write for a copied one, `rows` rows below where it was; array formulas are
// written apart.
Worksheet::CellInput inputOf(const CellCopy& c, bool valuesOnly, bool skipBlanks, CopiedFormulas& copies,
                             std::int32_t rows) {
  using Kind = Worksheet::CellInput::Kind;
  Worksheet::CellInput in;
  if (c.kind == CellKind::Empty) {
    in.kind = skipBlanks ? Kind::Keep : Kind::Clear;
  } else if (c.kind != CellKind::Formula || valuesOnly) {
    in.kind = c.value.isEmpty() ? Kind::Clear : Kind::Value;
    in.value = c.value;
  } else {
    in.kind = Kind::Formula;
    in.formula = copies.at(c.formula, rows);
  }
  return in;
}

// Groups cells into rectangles: runs down each column, then equal runs of neighbouring
// columns side by side.
std::vector<Area> toAreas(formula::SheetId sheet, std::vector<CellRef> cells) {
  std::sort(cells.begin(), cells.end(), [](const CellRef& a, const CellRef& b) {
    return a.col != b.col ? a.col < b.col : a.row < b.row;
  });
  std::vector<Area> runs;
  for (const CellRef& c : cells) {
    if (!runs.empty() && runs.back().col1 == c.col && runs.back().row2 + 1 == c.row)
      ++runs.back().row2;
    else
      runs.push_back(Area{sheet, c.row, c.col, c.row, c.col});
  }
  std::vector<Area> out;
  for (const Area& r : runs) {
    auto same = std::find_if(out.begin(), out.end(), [&](const Area& o) {
      return o.row1 == r.row1 && o.row2 == r.row2 && o.col2 + 1 == r.col1;
    });
    if (same != out.end()) same->col2 = r.col2;
    else out.push_back(r);
  }
  std::sort(out.begin(), out.end(), [](const Area& a, const Area& b) {
    return a.row1 != b.row1 ? a.row1 < b.row1 : a.col1 < b.col1;
  });
  return out;
}

bool keepsValue(std::int32_t filter, const Value& v) {
  if (filter == 0) return true;
  switch (v.type()) {
    case formula::ValueType::Number: return filter & xlNumbers;
    case formula::ValueType::Text: return filter & xlTextValues;
    case formula::ValueType::Boolean: return filter & xlLogical;
    case formula::ValueType::Error: return filter & xlErrors;
    case formula::ValueType::Empty: return filter & xlNumbers;
  }
  return false;
}

// What a paste carries over.
struct PasteParts {
  bool contents, valuesOnly, allFormats, numberFormats, validation, comments;
};

void pasteContents(Worksheet& to, const Area& src, const std::vector<CellCopy>& cells, const Area& whole,
                   std::int32_t rows, std::int32_t cols, bool valuesOnly, bool skipBlanks, bool transpose);
void pasteParts(Worksheet& from, Worksheet& to, const Area& src, const Area& dest, const PasteParts& what,
                bool transpose);
bool pasteDown(Worksheet& from, Worksheet& to, const Area& src, const Area& whole, std::int32_t cols,
               const PasteParts& what, bool transpose);
void pasteMerges(Worksheet& from, Worksheet& to, const Area& src, const Area& dest, bool transpose);

}  // namespace

// ---- SpecialCells ----

Range Range::specialCells(std::int32_t type, std::int32_t value) const {
  app_->ensureCalculated();
  const Worksheet& ws = worksheet();
  const CellStore& store = ws.cellStore();
  Area used = app_->calculator().usedArea(sheet_);
  if (type == xlCellTypeLastCell) {
    return withAreas({Area{sheet_, used.row2, used.col2, used.row2, used.col2}});
  }
  // A single cell means the whole sheet, as the host reads it.
  std::vector<Area> scope;
  const bool single = areas_.size() == 1 && areas_.front().count() == 1;
  for (const Area& a : single ? std::vector<Area>{used} : areas_) {
    Area s{sheet_, std::max(a.row1, used.row1), std::max(a.col1, used.col1),
           std::min(a.row2, used.row2), std::min(a.col2, used.col2)};
    if (s.row1 <= s.row2 && s.col1 <= s.col2) scope.push_back(s);
  }
  std::vector<CellRef> found;
  for (const Area& s : scope) {
    if (type == xlCellTypeBlanks) {
      for (std::int32_t c = s.col1; c <= s.col2; ++c)
        for (std::int32_t r = s.row1; r <= s.row2; ++r)
          if (store.get(r, c).empty()) found.push_back({sheet_, r, c});
      continue;
    }
    if (type != xlCellTypeConstants && type != xlCellTypeFormulas)
      throw HostError(messages::kObjectDefined);
    store.visit(s, [&](std::int32_t r, std::int32_t c, const CellView& v) {
      const bool isFormula = v.kind == CellKind::Formula;
      if (isFormula == (type == xlCellTypeFormulas) && keepsValue(value, v.value()))
        found.push_back({sheet_, r, c});
      return true;
    });
  }
  if (found.empty()) throw HostError(messages::kNoCells);
  return withAreas(toAreas(sheet_, std::move(found)));
}

// ---- Copy and paste ----

void Range::copy() const {
  if (areas_.size() != 1)
    throw HostError(messages::kMultipleSelections);
  app_->setClipboard(*this);
}

void Range::copy(const Range& destination) const {
  if (areas_.size() != 1)
    throw HostError(messages::kMultipleSelections);
  destination.pasteFrom(*this, xlPasteAll, false, false);
}

void Range::pasteSpecial(std::int32_t paste, std::int32_t operation, bool skipBlanks,
                         bool transpose) const {
  const auto& source = app_->clipboard();
  if (!source) throw HostError(messages::kPasteFailed);
  if (operation != xlPasteSpecialOperationNone)
    throw HostError(messages::kPasteFailed);  // arithmetic pasting is not offered
  pasteFrom(*source, paste, skipBlanks, transpose);
}

Area Range::pasteArea(const Range& source, bool transpose) const {
  const Area src = source.firstArea();
  const std::int32_t rows = transpose ? src.cols() : src.rows();
  const std::int32_t cols = transpose ? src.rows() : src.cols();
  // A destination that holds the pasted block a whole number of times in both directions
  // gets one copy per place, as the host repeats it; a destination one cell wide (or high)
  // counts as one copy that way, so a row pasted onto a column of cells fills every row of
  // it. Any other destination gets one copy at its top-left cell.
  const Area& target = areas_.front();
  auto fits = [](std::int32_t given, std::int32_t block) { return given % block == 0 || given == 1; };
  const bool repeats = fits(target.rows(), rows) && fits(target.cols(), cols);
  const std::int32_t copiesDown = repeats ? std::max(1, target.rows() / rows) : 1;
  const std::int32_t copiesAcross = repeats ? std::max(1, target.cols() / cols) : 1;
  const Area whole{sheet_, target.row1, target.col1, target.row1 + rows * copiesDown - 1,
                   target.col1 + cols * copiesAcross - 1};
  if (whole.row2 >= kMaxRows || whole.col2 >= kMaxCols) throw HostError(messages::kPasteFailed);
  return whole;
}

void Range::pasteFrom(const Range& source, std::int32_t paste, bool skipBlanks,
                      bool transpose) const {
  app_->ensureCalculated();
  Worksheet& from = source.worksheet();
  Worksheet& to = worksheet();
  const Area src = source.firstArea();
  const std::int32_t rows = transpose ? src.cols() : src.rows();
  const std::int32_t cols = transpose ? src.rows() : src.cols();
  const Area whole = pasteArea(source, transpose);
  const std::int32_t copiesDown = whole.rows() / rows;
  const std::int32_t copiesAcross = whole.cols() / cols;

  const bool contents = paste == xlPasteAll || paste == xlPasteValues ||
                        paste == xlPasteFormulas || paste == xlPasteAllExceptBorders ||
                        paste == xlPasteFormulasAndNumberFormats ||
                        paste == xlPasteValuesAndNumberFormats;
  const bool valuesOnly = paste == xlPasteValues || paste == xlPasteValuesAndNumberFormats;
  const bool allFormats = paste == xlPasteAll || paste == xlPasteFormats ||
                          paste == xlPasteAllExceptBorders;
  const bool numberFormats = paste == xlPasteFormulasAndNumberFormats ||
                             paste == xlPasteValuesAndNumberFormats;
  const bool validation = paste == xlPasteAll || paste == xlPasteAllExceptBorders ||
                          paste == xlPasteValidation;
  const bool comments = paste == xlPasteAll || paste == xlPasteAllExceptBorders ||
                        paste == xlPasteComments;
  if (!contents && !allFormats && !validation && !comments) throw HostError(messages::kPasteFailed);
  if (contents) to.checkEditable(whole);
  else if (to.protectContents()) throw HostError(messages::kProtected);
  // A paste with formats brings the source's merged areas and replaces the destination's;
  // one that would cut a merged area of the destination is refused, as the host refuses it.
  if (allFormats)
    for (const Area& m : to.merges().touching(whole))
      if (!(whole.contains(m.row1, m.col1) && whole.contains(m.row2, m.col2))) throw HostError(messages::kPartOfMerged);

  std::vector<CellCopy> cells = snapshot(from.cellStore(), src);
  // Between workbooks counting their dates from different days (1900 and 1904), a number its
  // cell shows as a calendar date keeps the date it shows: its serial moves by the days
  // between the two. A formula pasted as a formula computes in its new workbook's system.
  const std::int32_t shift =
      formula::dateOffset(from.parent().dateSystem()) - formula::dateOffset(to.parent().dateSystem());
  if (contents && shift != 0)
    for (std::int32_t i = 0; i < src.rows(); ++i)
      for (std::int32_t j = 0; j < src.cols(); ++j) {
        CellCopy& c = cells[static_cast<std::size_t>(i) * src.cols() + j];
        const bool constant = c.kind == CellKind::Number || (c.kind == CellKind::Formula && valuesOnly);
        if (constant && c.value.isNumber() &&
            formula::showsCalendarDate(from.formats().at(src.row1 + i, src.col1 + j).numberFormat))
          c.value = formula::Value(c.value.asNumber() + shift);
      }
  if (contents) {
    to.releaseArrays(whole);
    pasteContents(to, src, cells, whole, rows, cols, valuesOnly, skipBlanks, transpose);
  }
  const PasteParts parts{contents, valuesOnly, allFormats, numberFormats, validation, comments};
  if (copiesDown > 1 && pasteDown(from, to, src, whole, cols, parts, transpose)) return;
  for (std::int32_t down = 0; down < copiesDown; ++down)
    for (std::int32_t across = 0; across < copiesAcross; ++across)
      pasteParts(from, to, src,
                 Area{sheet_, whole.row1 + down * rows, whole.col1 + across * cols,
                      whole.row1 + (down + 1) * rows - 1, whole.col1 + (across + 1) * cols - 1},
                 parts, transpose);
}

namespace {

void pasteContents(Worksheet& to, const Area& src, const std::vector<CellCopy>& cells, const Area& whole,
                   std::int32_t rows, std::int32_t cols, bool valuesOnly, bool skipBlanks, bool transpose) {
  // The source cell copied to (r, k): the pattern repeats down and across.
  auto sourceOf = [&](std::int32_t r, std::int32_t k) -> const CellCopy& {
    const std::int32_t i = (r - whole.row1) % rows, j = (k - whole.col1) % cols;
    return transpose ? cells[static_cast<std::size_t>(j) * src.cols() + i]
                     : cells[static_cast<std::size_t>(i) * src.cols() + j];
  };
  // Array formulas lying wholly inside the source are pasted as array formulas; the cells
  // of any other array keep their values.
  auto insideSource = [&](const CellCopy& c) {
    const Area& g = c.group->area;
    return g.sheet == src.sheet && g.row1 >= src.row1 && g.row2 <= src.row2 && g.col1 >= src.col1 &&
           g.col2 <= src.col2;
  };
  // The row a cell copied to (r, k) comes from.
  auto sourceRow = [&](std::int32_t r, std::int32_t k) {
    return src.row1 + (transpose ? (k - whole.col1) % cols : (r - whole.row1) % rows);
  };
  CopiedFormulas copies;
  to.writeCells(
      whole,
      [&](std::int32_t r, std::int32_t k) {
        const CellCopy& c = sourceOf(r, k);
        if (c.kind == CellKind::Formula && !valuesOnly && (c.group || c.arrayCell)) {
          Worksheet::CellInput in;
          if (c.arrayCell && !transpose) return in;  // written below
          if (c.group && insideSource(c) && !transpose) return in;
          in.kind = Worksheet::CellInput::Kind::Value;
          in.value = c.value;
          return in;
        }
        return inputOf(c, valuesOnly, skipBlanks, copies, r - sourceRow(r, k));
      },
      skipBlanks);
  if (valuesOnly || transpose) return;
  std::vector<std::shared_ptr<ArrayGroup>> groups;
  for (std::int32_t i = 0; i < src.rows(); ++i)
    for (std::int32_t j = 0; j < src.cols(); ++j) {
      const CellCopy& c = cells[static_cast<std::size_t>(i) * src.cols() + j];
      if (c.kind != CellKind::Formula) continue;
      if (c.group && insideSource(c) && std::find(groups.begin(), groups.end(), c.group) == groups.end())
        groups.push_back(c.group);
      if (!c.arrayCell) continue;
      for (std::int32_t r = whole.row1 + i; r <= whole.row2; r += rows)
        for (std::int32_t k = whole.col1 + j; k <= whole.col2; k += cols)
          to.setArrayFormula(Area{whole.sheet, r, k, r, k}, copies.at(c.formula, r - (src.row1 + i)));
    }
  for (const auto& g : groups)
    for (std::int32_t r = whole.row1; r <= whole.row2; r += rows)
      for (std::int32_t k = whole.col1; k <= whole.col2; k += cols) {
        Area a = g->area;
        a.sheet = whole.sheet;
        a.row1 += r - src.row1;
        a.row2 += r - src.row1;
        a.col1 += k - src.col1;
        a.col2 += k - src.col1;
        to.setArrayFormula(a, g->formula);
      }
}

// The merged areas lying wholly inside `src`, moved to `dest` (turned with `transpose`), in
// place of those inside `dest`. The cells under a pasted merge keep what they hold.
void pasteMerges(Worksheet& from, Worksheet& to, const Area& src, const Area& dest, bool transpose) {
  std::vector<Area> pasted;
  for (const Area& m : from.merges().touching(src)) {
    if (!(src.contains(m.row1, m.col1) && src.contains(m.row2, m.col2))) continue;
    const std::int32_t dr1 = m.row1 - src.row1, dc1 = m.col1 - src.col1;
    const std::int32_t dr2 = m.row2 - src.row1, dc2 = m.col2 - src.col1;
    pasted.push_back(transpose ? Area{dest.sheet, dest.row1 + dc1, dest.col1 + dr1, dest.row1 + dc2, dest.col1 + dr2}
                               : Area{dest.sheet, dest.row1 + dr1, dest.col1 + dc1, dest.row1 + dr2, dest.col1 + dc2});
  }
  to.merges().unmerge(dest);
  for (const Area& m : pasted) to.merges().merge(m);
}

// What every copy of a paste repeated down `whole` carries besides cell contents, laid at
// once where it comes to the same as copy after copy: no validation, comment, merged area or
// character look in the source or the destination, and formats whose runs cover the source's
// full height. A row pasted down a million rows then costs one change of the formats, not a
// million. False, with nothing changed, where the copies go one by one.
bool pasteDown(Worksheet& from, Worksheet& to, const Area& src, const Area& whole, std::int32_t cols,
               const PasteParts& what, bool transpose) {
  if ((src.sheet == whole.sheet && overlaps(src, whole)) || (what.numberFormats && !what.allFormats)) return false;
  if (what.validation && (from.validations().holdsAny(src) || to.validations().holdsAny(whole))) return false;
  if (what.comments && (from.comments().holdsAny(src) || to.comments().holdsAny(whole))) return false;
  if (what.allFormats) {
    if (!from.merges().touching(src).empty() || !to.merges().touching(whole).empty()) return false;
    if (what.contents && !what.valuesOnly &&
        (!from.richText().cellsIn(src).empty() || !to.richText().cellsIn(whole).empty()))
      return false;
    for (std::int32_t col = whole.col1; col <= whole.col2; col += cols) {
      const Area down{whole.sheet, whole.row1, col, whole.row2, col + cols - 1};
      if (!to.formats().copyDown(from.formats(), src, down, transpose)) return false;
    }
  }
  return true;
}

// Pastes what one copy carries besides cell contents at `dest`.
void pasteParts(Worksheet& from, Worksheet& to, const Area& src, const Area& dest, const PasteParts& what,
                bool transpose) {
  const formula::SheetId sheet_ = dest.sheet;
  const auto [contents, valuesOnly, allFormats, numberFormats, validation, comments] = what;
  if (validation)
    to.validations().copyFrom(from.validations(), src, dest.row1, dest.col1, transpose);
  if (comments) to.comments().copyFrom(from.comments(), src, dest.row1, dest.col1, transpose);
  if (allFormats) {
    to.formats().copyFrom(from.formats(), src, dest.row1, dest.col1, transpose);
    pasteMerges(from, to, src, dest, transpose);
    // The looks of the characters go with a text pasted with its formats.
    if (contents && !valuesOnly) to.richText().copyFrom(from.richText(), src, dest.row1, dest.col1, transpose);
  } else if (numberFormats) {
    for (std::int32_t i = 0; i < src.rows(); ++i)
      for (std::int32_t j = 0; j < src.cols(); ++j) {
        const std::string code = from.formats().at(src.row1 + i, src.col1 + j).numberFormat;
        const std::int32_t r = dest.row1 + (transpose ? j : i);
        const std::int32_t k = dest.col1 + (transpose ? i : j);
        to.formats().modify(Area{sheet_, r, k, r, k}, [&](CellFormat& f) { f.numberFormat = code; });
      }
  }
}

}  // namespace

// ---- AutoFill ----

namespace {

// Dates whole months apart, on one day of the month (or each on its month's last day) and
// one time of day: a fill goes on by the same months, as the host's fill of dates does, so a
// monthly series stays on its day instead of drifting by the days of its last step.
struct MonthStep {
  std::int32_t first = 0;   // the first date's month, counted from year 0
  std::int32_t months = 0;  // between two cells
  std::int32_t day = 0;     // the day of the month; 0 for each month's last day
  double time = 0;          // the time of day
};

std::int32_t lastDayOf(std::int32_t month) {
  const std::optional<double> end = formula::dateSerial(month / 12, month % 12 + 2, 0);
  return end ? formula::dateFromSerial(static_cast<std::int32_t>(*end)).day : 28;
}

// The step of `serials`, dates shown as dates, of a workbook whose serials are `offset` days
// before the 1900 system's; none where they are not whole months apart.
std::optional<MonthStep> monthStepOf(std::vector<double> serials, std::int32_t offset) {
  if (serials.size() < 2) return std::nullopt;
  for (double& s : serials) s += offset;
  std::vector<formula::CivilDate> dates;
  const double time = serials.front() - std::floor(serials.front());
  for (double s : serials) {
    // From March 1900 on: the serials before it count a 29 February that was not.
    if (!(s >= 61 && s < formula::kMaxDateSerial + 1) || s - std::floor(s) != time) return std::nullopt;
    dates.push_back(formula::dateFromSerial(static_cast<std::int32_t>(std::floor(s))));
  }
  auto month = [](const formula::CivilDate& d) { return d.year * 12 + d.month - 1; };
  MonthStep step{month(dates[0]), month(dates[1]) - month(dates[0]), dates[0].day, time};
  if (step.months == 0) return std::nullopt;
  bool sameDay = true, monthEnds = true;
  for (std::size_t k = 0; k < dates.size(); ++k) {
    if (k > 0 && month(dates[k]) - month(dates[k - 1]) != step.months) return std::nullopt;
    sameDay = sameDay && dates[k].day == step.day;
    monthEnds = monthEnds && dates[k].day == lastDayOf(month(dates[k]));
  }
  if (!sameDay && !monthEnds) return std::nullopt;
  if (!sameDay) step.day = 0;
  return step;
}

// The date `k` steps on from the first, its day kept within its month, as a serial `offset`
// days before the 1900 system's; none past 9999 or before the workbook's first day.
std::optional<double> monthsOn(const MonthStep& step, std::int32_t k, std::int32_t offset) {
  const std::int64_t month = step.first + static_cast<std::int64_t>(step.months) * k;
  if (month < 0 || month > 9999 * 12 + 11) return std::nullopt;
  const auto m = static_cast<std::int32_t>(month);
  const std::int32_t last = lastDayOf(m);
  const std::optional<double> date =
      formula::dateSerial(m / 12, m % 12 + 1, step.day == 0 ? last : std::min(step.day, last));
  if (!date || *date < offset) return std::nullopt;
  return *date - offset + step.time;
}

}  // namespace

void Range::autoFill(const Range& destination, std::int32_t type) const {
  const Area src = firstArea();
  const Area dest = destination.firstArea();
  if (destination.sheetId() != sheet_ || dest.row1 != src.row1 || dest.col1 != src.col1 ||
      !(dest.row2 >= src.row2 && dest.col2 >= src.col2) ||
      (dest.row2 > src.row2 && dest.col2 != src.col2) ||
      (dest.col2 > src.col2 && dest.row2 != src.row2))
    throw HostError(messages::kAutoFillFailed);
  app_->ensureCalculated();
  Worksheet& ws = worksheet();
  ws.checkEditable(dest);
  std::vector<CellCopy> cells = snapshot(ws.cellStore(), src);
  // An array formula over several cells has no formula of one cell to go on with: the fill is
  // refused rather than writing its values.
  for (const CellCopy& c : cells)
    if (c.group && !(dest == src)) throw HostError(messages::kPartOfArray);
  const bool down = dest.row2 > src.row2;
  Area filled = dest;
  if (down) filled.row1 = src.row2 + 1;
  else filled.col1 = src.col2 + 1;
  if (filled.row1 <= filled.row2 && filled.col1 <= filled.col2) ws.releaseArrays(filled);
  const std::int32_t length = down ? src.rows() : src.cols();       // source cells per line
  const std::int32_t total = down ? dest.rows() : dest.cols();      // filled cells per line
  const std::int32_t lines = down ? src.cols() : src.rows();
  auto at = [&](std::int32_t line, std::int32_t k) -> const CellCopy& {
    return down ? cells[static_cast<std::size_t>(k) * src.cols() + line]
                : cells[static_cast<std::size_t>(line) * src.cols() + k];
  };
  // Numbers alone extend their linear trend (a single number is copied by default, counted
  // up by one as a series); anything else repeats the source pattern.
  struct Trend {
    bool on = false;
    double start = 0, step = 0;
    std::optional<MonthStep> months;  // dates whole months apart go on by months
  };
  std::vector<Trend> trends(static_cast<std::size_t>(lines));
  for (std::int32_t line = 0; line < lines; ++line) {
    bool numeric = true, dates = true;
    std::vector<double> serials;
    for (std::int32_t k = 0; k < length; ++k) {
      const CellCopy& c = at(line, k);
      numeric = numeric && c.kind == CellKind::Number;
      if (!numeric) break;
      serials.push_back(c.value.asNumber());
      dates = dates && formula::showsCalendarDate(
                           ws.formats().at(down ? src.row1 + k : src.row1 + line, down ? src.col1 + line : src.col1 + k)
                               .numberFormat);
    }
    Trend& t = trends[static_cast<std::size_t>(line)];
    t.on = numeric && type != xlFillCopy && (length > 1 || type == xlFillSeries);
    if (t.on && dates) t.months = monthStepOf(serials, formula::dateOffset(ws.parent().dateSystem()));
    if (t.on && length == 1) {
      t.start = at(line, 0).value.asNumber();
      t.step = 1;
    } else if (t.on) {
      double sx = 0, sy = 0, sxx = 0, sxy = 0;
      for (std::int32_t k = 0; k < length; ++k) {
        const double y = at(line, k).value.asNumber();
        sx += k;
        sy += y;
        sxx += double(k) * k;
        sxy += k * y;
      }
      const double n = length;
      t.step = (n * sxy - sx * sy) / (n * sxx - sx * sx);
      t.start = (sy - t.step * sx) / n;
    }
  }
  // A series fill continues text that counts (a trailing number, month and weekday names).
  std::vector<std::optional<TextSeries>> texts(static_cast<std::size_t>(lines));
  if (type == xlFillSeries)
    for (std::int32_t line = 0; line < lines; ++line) {
      if (trends[static_cast<std::size_t>(line)].on) continue;
      std::vector<std::string> source;
      for (std::int32_t k = 0; k < length; ++k) {
        const CellCopy& from = at(line, k);
        if (from.kind == CellKind::Formula || !from.value.isText()) break;
        source.push_back(from.value.asText());
      }
      if (static_cast<std::int32_t>(source.size()) == length) texts[static_cast<std::size_t>(line)] = TextSeries::of(source);
    }
  CopiedFormulas copies;
  if (length < total)
    ws.writeCells(filled, [&](std::int32_t r, std::int32_t c) {
      using Kind = Worksheet::CellInput::Kind;
      const std::int32_t line = down ? c - src.col1 : r - src.row1;
      const std::int32_t k = down ? r - src.row1 : c - src.col1;
      const Trend& t = trends[static_cast<std::size_t>(line)];
      Worksheet::CellInput in;
      if (t.on) {
        in.kind = Kind::Value;
        const std::optional<double> date =
            t.months ? monthsOn(*t.months, k, formula::dateOffset(ws.parent().dateSystem())) : std::nullopt;
        in.value = Value(date ? *date : t.start + t.step * k);
        return in;
      }
      if (const std::optional<TextSeries>& text = texts[static_cast<std::size_t>(line)]) {
        in.kind = Kind::Value;
        in.value = Value(text->at(k));
        return in;
      }
      const CellCopy& from = at(line, k % length);
      if (from.kind == CellKind::Formula && from.arrayCell) return in;  // written below
      if (from.kind == CellKind::Formula && !from.group) {
        in.kind = Kind::Formula;
        in.formula = copies.at(from.formula, down ? k - k % length : 0);
      } else if (from.kind != CellKind::Empty) {
        in.kind = Kind::Value;
        in.value = from.value;
      }
      return in;
    });
  // A cell's own array formula goes on as the array formula of each cell it fills, its
  // references following the cell as an ordinary formula's do (not as its shown value).
  if (length < total)
    for (std::int32_t line = 0; line < lines; ++line)
      for (std::int32_t j = 0; j < length; ++j) {
        const CellCopy& from = at(line, j);
        if (from.kind != CellKind::Formula || !from.arrayCell) continue;
        auto cellAt = [&](std::int32_t k) {
          return down ? Area{sheet_, src.row1 + k, src.col1 + line, src.row1 + k, src.col1 + line}
                      : Area{sheet_, src.row1 + line, src.col1 + k, src.row1 + line, src.col1 + k};
        };
        if (length == 1) {
          Area run = cellAt(1);
          if (down) run.row2 = dest.row2;
          else run.col2 = dest.col2;
          ws.setArrayCells(run, copies.at(from.formula, down ? 1 : 0));
          continue;
        }
        for (std::int32_t k = length + j; k < total; k += length)
          ws.setArrayFormula(cellAt(k), copies.at(from.formula, down ? k - j : 0));
      }
  // Formats repeat with the pattern.
  for (std::int32_t k = length; k < total; k += length) {
    Area part = src;
    const std::int32_t n = std::min(length, total - k);
    if (down) part.row2 = part.row1 + n - 1;
    else part.col2 = part.col1 + n - 1;
    ws.formats().copyFrom(ws.formats(), part, down ? src.row1 + k : src.row1,
                          down ? src.col1 : src.col1 + k, false);
  }
}

// ---- Sort ----

namespace {
// The host's sort order: numbers, text without regard to case, FALSE before TRUE, errors;
// empty cells last whichever the direction.
int typeRank(const Value& v) {
  switch (v.type()) {
    case formula::ValueType::Number: return 0;
    case formula::ValueType::Text: return 1;
    case formula::ValueType::Boolean: return 2;
    case formula::ValueType::Error: return 3;
    case formula::ValueType::Empty: return 4;
  }
  return 4;
}

int compareForSort(const Value& a, const Value& b) {
  const int ra = typeRank(a), rb = typeRank(b);
  if (ra != rb) return ra < rb ? -1 : 1;
  if (a.isNumber()) return a.asNumber() < b.asNumber() ? -1 : a.asNumber() > b.asNumber() ? 1 : 0;
  if (a.isText() || a.isBoolean()) return formula::compareValues(a, b);
  return 0;
}
}  // namespace

void Range::sort(const Range* key1, std::int32_t order1, const Range* key2, std::int32_t order2,
                 std::int32_t header) const {
  app_->ensureCalculated();
  Worksheet& ws = worksheet();
  Area area = firstArea();
  auto keyColumn = [&](const Range* key) -> std::int32_t {
    if (!key) return -1;
    const std::int32_t c = key->firstArea().col1;
    if (key->sheetId() != sheet_ || c < area.col1 || c > area.col2)
      throw HostError(messages::kSortFailed);
    return c - area.col1;
  };
  const std::int32_t k1 = keyColumn(key1), k2 = keyColumn(key2);
  if (k1 < 0) throw HostError(messages::kSortFailed);
  const CellStore& store = ws.cellStore();
  bool hasHeader = header == xlYes;
  if (header == xlGuess && area.rows() > 1) {
    // A first row of text reads as a header when some column has text over something that
    // is not text below it ("Name" over "b" stays ambiguous, "Weight" over 3 does not).
    bool allText = true, over = false;
    for (std::int32_t c = area.col1; c <= area.col2; ++c) {
      const Value top = store.get(area.row1, c).value();
      const Value next = store.get(area.row1 + 1, c).value();
      if (!top.isText() && !top.isEmpty()) allText = false;
      if (top.isText() && !next.isText() && !next.isEmpty()) over = true;
    }
    hasHeader = allText && over;
  }
  if (hasHeader) ++area.row1;
  if (area.row1 > area.row2) return;
  ws.checkEditable(area);
  std::vector<CellCopy> cells = snapshot(store, area);
  for (const CellCopy& c : cells)
    if (c.group || c.arrayCell) throw HostError(messages::kPartOfArray);
  const std::int32_t cols = area.cols();
  std::vector<std::int32_t> order(static_cast<std::size_t>(area.rows()));
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::int32_t>(i);
  auto cell = [&](std::int32_t row, std::int32_t col) -> const Value& {
    return cells[static_cast<std::size_t>(row) * cols + col].value;
  };
  auto compareKey = [&](std::int32_t a, std::int32_t b, std::int32_t key, std::int32_t dir) {
    const Value& x = cell(a, key);
    const Value& y = cell(b, key);
    if (x.isEmpty() || y.isEmpty()) return x.isEmpty() == y.isEmpty() ? 0 : x.isEmpty() ? 1 : -1;
    const int c = compareForSort(x, y);
    return dir == xlDescending ? -c : c;
  };
  std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
    int c = compareKey(a, b, k1, order1);
    if (c == 0 && k2 >= 0) c = compareKey(a, b, k2, order2);
    return c < 0;
  });
  // Formats travel with their rows.
  FormatGrid before;
  before.copyFrom(ws.formats(), area, area.row1, area.col1, false);
  for (std::int32_t i = 0; i < area.rows(); ++i) {
    const std::int32_t from = order[static_cast<std::size_t>(i)];
    if (from == i) continue;
    ws.formats().copyFrom(before, Area{sheet_, area.row1 + from, area.col1, area.row1 + from, area.col2},
                          area.row1 + i, area.col1, false);
  }
  // A moved formula keeps its relative references as offsets, as the host moves them.
  CopiedFormulas copies;
  ws.writeCells(area, [&](std::int32_t r, std::int32_t k) {
    const std::int32_t from = order[static_cast<std::size_t>(r - area.row1)];
    return inputOf(cells[static_cast<std::size_t>(from) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(k - area.col1)],
                   false, false, copies, r - area.row1 - from);
  });
}

// ---- Insert ----

void Range::insert(std::int32_t shift) const {
  const Area& a = firstArea();
  const bool wholeRows = a.col1 == 0 && a.col2 == kMaxCols - 1;
  const bool wholeColumns = a.row1 == 0 && a.row2 == kMaxRows - 1;
  if (wholeRows && shift == xlShiftDown) worksheet().insertRows(a.row1, a.rows());
  else if (wholeColumns && !wholeRows) worksheet().insertColumns(a.col1, a.cols());
  else throw HostError(messages::kInsertFailed);
}

}  // namespace platform::sheet
