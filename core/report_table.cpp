/*
 * Turns tables of cell descriptions into sheet content and fills the formula templates they carry.
 * WriteCells places the names of a table's cells in a ReportNames, then writes the entries, whose
 * {name} placeholders are looked up in that set and then in its parents. WriteRepeated does the
 * same for each copy in a child set, or writes a run of copies at once when the repeat is filled.
 * The remaining functions copy values, labels and first rows, partly through the host's clipboard.
 * Bad templates and conflicting names end in a ReportError.
 */
#include "core/report_table.h"

#include <cctype>
#include <stdexcept>
#include <vector>

#include "core/references.h"
#include "core/report_style.h"
#include "platform/formula/formula.h"
#include "platform/formula/number_format.h"
#include "platform/formula/reference.h"
#include "platform/sheet/application.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_Func {

namespace {

namespace sh = platform::sheet;

[[noreturn]] void BadTemplate(std::string_view tmpl, const std::string& why) {
  throw ReportError("report template \"" + std::string(tmpl) + "\": " + why);
}

bool NameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool NameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The end of the string literal opening at `at` (the index of its closing quote); a doubled
// quote inside is part of the text.
std::size_t LiteralEnd(std::string_view t, std::size_t at) {
  for (std::size_t i = at + 1; i < t.size(); ++i) {
    if (t[i] != '"') continue;
    if (i + 1 < t.size() && t[i + 1] == '"') {
      ++i;
      continue;
    }
    return i;
  }
  BadTemplate(t, "a string literal is not closed");
}

// The length of "{name}" (or "{~name}") at `at`, or 0 when the brace opens something else.
std::size_t PlaceholderLength(std::string_view t, std::size_t at) {
  // {ab} gives 4 and {~ab} gives 5. {1,2} gives 0 because a digit cannot start a name, and
  // {TRUE,FALSE} because a comma follows the name; a lone {TRUE} counts as a placeholder.
  std::size_t i = at + 1;
  if (i < t.size() && t[i] == '~') ++i;
  if (i >= t.size() || !NameStart(t[i])) return 0;
  while (i < t.size() && NameChar(t[i])) ++i;
  return i < t.size() && t[i] == '}' ? i - at + 1 : 0;
}

// Where flags compete for one property the later line wins: kLeft over kRight over kCentre,
// kBlueFont over kWhiteFont over kRedFont, and kGreenFill over kYellowFill. A flag that is not set
// resets nothing, so earlier formatting shows through.
void ApplyStyle(const Range& cell, std::uint32_t style) {
  if (style & kBold) cell.font().setBold(true);
  if (style & kItalic) cell.font().setItalic(true);
  if (style & kCentre) cell.setHorizontalAlignment(sh::xlCenter);
  if (style & kRight) cell.setHorizontalAlignment(sh::xlRight);
  if (style & kPercent) cell.setNumberFormat("0.00%");
  if (style & kRedFont) cell.font().setColor(sh::rgb(255, 0, 0));
  if (style & kYellowFill) cell.interior().setColor(sh::rgb(255, 255, 0));
  if (style & kLeft) cell.setHorizontalAlignment(sh::xlLeft);
  if (style & kWhiteFont) cell.font().setColor(sh::rgb(255, 255, 255));
  if (style & kGreenFill) cell.interior().setColor(sh::rgb(0, 255, 0));
  if (style & kBlueFont) cell.font().setColor(sh::rgb(0, 0, 255));
  if (style & kTopLine) cell.borders(sh::xlEdgeTop).setLineStyle(sh::xlContinuous);
  if (style & kBottomLine) cell.borders(sh::xlEdgeBottom).setLineStyle(sh::xlContinuous);
}

// Writes one entry; `copiesDown` x `copiesRight` like entries side by side at once (a filled
// repeat), one formula for all with its relative references following each cell.
void WriteCell(const ReportCell& c, const Range& at, const ReportNames& names, std::int32_t lang,
               std::int32_t copiesDown = 1, std::int32_t copiesRight = 1) {
  // A filled run is limited to single-cell entries: a taller or wider one would overlap the next
  // copy one step away, and a frame would be drawn once for the whole run.
  const bool copies = copiesDown > 1 || copiesRight > 1;
  if (copies && (c.rows != 1 || c.cols != 1 || c.kind == CellKind::Grid || c.kind == CellKind::Box))
    throw ReportError("a filled repeat holds a cell of more than one cell or a frame");
  Range cell = at.offset(c.row, c.col).resize(copiesDown, copiesRight);
  // `cell` is one cell per copy; `extent` is the entry's full size, which array formulas, frames,
  // style and rule apply to. An entry of 2 rows by 3 columns has a 1 x 1 `cell` and a 2 x 3
  // `extent`; a single-cell entry filled five down has 5 x 1 for both.
  Range extent = cell.resize(c.rows * copiesDown, c.cols * copiesRight);
  switch (c.kind) {
    case CellKind::Label: {
      std::string text = names.Fill(c.text.in(lang));
      // The test runs on the filled text, so a placeholder may turn a label into a formula. A
      // label that comes out empty leaves the cell's content as it is.
      if (!text.empty() && text.front() == '=')
        cell.setFormula(text);
      else if (!text.empty())
        cell.setValue(platform::formula::Value(std::move(text)));
      break;
    }
    case CellKind::Text:
      // Stored as it stands: a range's value would take "=" for a formula, as typing does.
      for (std::int32_t i = 0; i < copiesDown; ++i)
        for (std::int32_t j = 0; j < copiesRight; ++j)
          cell.worksheet().setCellValue(cell.row() - 1 + i, cell.column() - 1 + j,
                                        platform::formula::Value(std::string(c.text.in(lang))));
      break;
    case CellKind::Number:
      cell.setValue(platform::formula::Value(c.number));
      break;
    case CellKind::Formula:
      cell.setFormula(names.Fill(c.text.in(lang)));
      break;
    case CellKind::Array:
      // Filled, each cell holds its own one-cell array formula, moved as a copy moves it.
      if (copies)
        extent.setFormulaArrayEach(names.Fill(c.text.in(lang)));
      else
        extent.setFormulaArray(names.Fill(c.text.in(lang)));
      break;
    case CellKind::Input:
      extent.interior().setColorIndex(InputCellColorIndex);
      break;
    case CellKind::Value:
    case CellKind::Area:
      break;
    case CellKind::Grid:
      DrawTableGrid(extent, true, true);
      break;
    case CellKind::Box:
      DrawTableGrid(extent, false, false);
      break;
  }
  ApplyStyle(extent, c.style);
  if (c.rule.type != 0) {
    std::optional<std::int32_t> alert, op;
    if (c.rule.alert != 0) alert = c.rule.alert;
    if (c.rule.op != 0) op = c.rule.op;
    std::optional<std::string> f2;
    if (!c.rule.formula2.empty()) f2 = names.Fill(c.rule.formula2);
    // A rule left by an earlier report on the same cells would make the host refuse Add.
    extent.validation().remove();
    extent.validation().add(c.rule.type, alert, op, names.Fill(c.rule.formula1), f2);
  }
}

}  // namespace

// Looks at this set only, not at its parents, so a child may reuse a parent's name. Binding the
// same cells twice is allowed, because a table may be placed before WriteCells places it again, as
// WriteADTest does; other cells or another kind under the name throw.
void ReportNames::Bind(std::string_view name, Entry entry) {
  auto found = entries_.find(name);
  if (found != entries_.end()) {
    const Entry& old = found->second;
    bool same = old.kind == entry.kind && old.text == entry.text &&
                old.cells.has_value() == entry.cells.has_value() &&
                (!old.cells || (old.cells->sheetId() == entry.cells->sheetId() &&
                                old.cells->sameCells(*entry.cells)));
    if (!same) throw ReportError("report name {" + std::string(name) + "} is given twice");
    return;
  }
  entries_.emplace(std::string(name), std::move(entry));
}

void ReportNames::Text(std::string_view name, std::string text) {
  // A text may be given again (a repeated row's index); cells are never taken for one.
  auto found = entries_.find(name);
  if (found != entries_.end() && found->second.kind != Entry::Kind::Text)
    throw ReportError("report name {" + std::string(name) + "} is given twice");
  entries_.insert_or_assign(std::string(name),
                            Entry{Entry::Kind::Text, std::move(text), std::nullopt});
}

void ReportNames::Cell(std::string_view name, const Range& cells) {
  Bind(name, {Entry::Kind::Cell, {}, cells});
}

void ReportNames::Data(std::string_view name, const Range& cells) {
  Bind(name, {Entry::Kind::Data, {}, cells});
}

void ReportNames::SheetName(std::string_view name, const platform::sheet::Worksheet& sheet,
                            std::string definedName) {
  // The address of `sheet` is kept, not a copy, so the worksheet must live as long as these names
  // are used.
  Bind(name, {Entry::Kind::SheetName, std::move(definedName), std::nullopt, &sheet});
}

void ReportNames::Place(std::span<const ReportCell> table, const Range& at) {
  for (const ReportCell& c : table)
    if (!c.name.empty()) Cell(c.name, at.offset(c.row, c.col).resize(c.rows, c.cols));
}

const ReportNames::Entry* ReportNames::Find(std::string_view name) const {
  // The nearest set wins: a copy's own names hide those of its parents. Parents are reached by
  // pointer and must outlive the child.
  for (const ReportNames* set = this; set; set = set->parent_) {
    auto found = set->entries_.find(name);
    if (found != set->entries_.end()) return &found->second;
  }
  return nullptr;
}

bool ReportNames::Has(std::string_view name) const { return Find(name) != nullptr; }

Range ReportNames::Cells(std::string_view name) const {
  const Entry* e = Find(name);
  if (!e || !e->cells)
    throw ReportError("report name {" + std::string(name) + "} stands for no cells");
  return *e->cells;
}

// A cell formula gets A1 references, relative ones for {~name}; a series gets R1C1 references,
// which go through SheetRef for Cell and Data alike. A text is inserted unchanged for both uses.
std::string ReportNames::Expand(const Entry& e, FillFor use, bool relative) const {
  const bool series = use == FillFor::Series;
  const RefForm a1 = relative ? RefForm::A1Relative : RefForm::A1;
  switch (e.kind) {
    case Entry::Kind::Text:
      return e.text;
    case Entry::Kind::Cell:
      return series ? SheetRef(*e.cells, RefForm::R1C1) : LocalRef(*e.cells, a1);
    case Entry::Kind::Data:
      return SheetRef(*e.cells, series ? RefForm::R1C1 : a1);
    case Entry::Kind::SheetName:
      return series ? SheetNameRef(*e.sheet, e.text) : e.text;
  }
  return {};
}

std::string FillWith(const ReportNames& names, std::string_view tmpl, std::initializer_list<TextName> texts) {
  ReportNames local(&names);
  for (const TextName& t : texts) local.Text(t.name, t.text);
  return local.Fill(tmpl);
}

std::string TextLiteral(std::string_view text) { return platform::formula::textLiteral(text); }

namespace {

// The template `t` copied with each placeholder {name} (or {~name}) replaced by what
// `placeholder(name, relative)` gives; string literals and array constants are kept as
// written, a placeholder may stand for an item of an array constant.
template <class Placeholder>
std::string FillTemplate(std::string_view t, Placeholder&& placeholder) {
  // What a placeholder gives is appended and not scanned again, so braces or quotes inside a
  // filled text stay as they are, and a text that itself holds placeholders must be filled
  // beforehand.
  std::string out;
  out.reserve(t.size() + 64);
  auto replace = [&](std::size_t at, std::size_t length) {
    std::string_view name = t.substr(at + 1, length - 2);
    const bool relative = name.front() == '~';
    if (relative) name.remove_prefix(1);
    out += placeholder(name, relative);
  };
  for (std::size_t i = 0; i < t.size();) {
    const char c = t[i];
    if (c == '"') {
      std::size_t end = LiteralEnd(t, i);
      out.append(t.substr(i, end - i + 1));
      i = end + 1;
    } else if (c == '{') {
      if (std::size_t length = PlaceholderLength(t, i)) {
        replace(i, length);
        i += length;
        continue;
      }
      // An array constant, kept as written; a placeholder may stand for one of its items.
      out += '{';
      std::size_t j = i + 1;
      // With n standing for 2, {1,{n},3} comes out as {1,2,3}. Strings are copied whole so that a
      // brace inside one does not end the constant; a nested brace must be a placeholder, as array
      // constants do not nest.
      for (;;) {
        if (j >= t.size()) BadTemplate(t, "a brace is not closed");
        if (t[j] == '}') break;
        if (t[j] == '"') {
          std::size_t end = LiteralEnd(t, j);
          out.append(t.substr(j, end - j + 1));
          j = end + 1;
        } else if (t[j] == '{') {
          std::size_t length = PlaceholderLength(t, j);
          if (length == 0) BadTemplate(t, "a brace inside an array constant");
          replace(j, length);
          j += length;
        } else {
          out += t[j++];
        }
      }
      out += '}';
      i = j + 1;
    } else if (c == '}') {
      BadTemplate(t, "a closing brace without its opening one");
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

}  // namespace

std::string ReportNames::Fill(std::string_view t, FillFor use) const {
  return FillTemplate(t, [&](std::string_view name, bool relative) {
    const Entry* e = Find(name);
    if (!e) BadTemplate(t, "nothing is named {" + std::string(name) + "}");
    if (relative && (!e->cells || use == FillFor::Series))
      BadTemplate(t, "{~" + std::string(name) + "} names no cells of a formula");
    return Expand(*e, use, relative);
  });
}

std::string Placeholder(std::string_view name) { return std::string("{").append(name).append("}"); }

// Fills part of a template: placeholders not in `given` are written back for a later Fill. With a
// given as 1, {a}+{b} becomes 1+{b}. Each given text must be used at least once, so a misspelt
// name throws; a name given twice throws too, as only its first entry is matched.
std::string FillGiven(std::string_view tmpl, std::initializer_list<TextName> given) {
  std::vector<bool> used(given.size(), false);
  std::string out = FillTemplate(tmpl, [&](std::string_view name, bool relative) {
    std::size_t g = 0;
    for (const TextName& t : given) {
      if (t.name == name) {
        if (relative) BadTemplate(tmpl, "{~" + std::string(name) + "} is given a text");
        used[g] = true;
        return t.text;
      }
      ++g;
    }
    return std::string(relative ? "{~" : "{").append(name).append("}");
  });
  std::size_t g = 0;
  for (const TextName& t : given)
    if (!used[g++]) BadTemplate(tmpl, "nothing is named {" + std::string(t.name) + "}");
  return out;
}

std::string FilledTerms(std::string_view term, std::int32_t count,
                        const std::function<std::string(std::string_view term, std::int32_t i)>& fill,
                        std::string_view separator) {
  std::string out;
  // Counts from 1 and puts the separator between terms only, so a count of 3 gives three terms and
  // two separators. A count of zero or less gives an empty text.
  for (std::int32_t i = 1; i <= count; ++i) {
    if (i > 1) out.append(separator);
    out += fill(term, i);
  }
  return out;
}

void WriteCells(std::span<const ReportCell> table, const Range& at, ReportNames& names,
                std::int32_t lang) {
  // The names are placed before the first entry is written, so a formula may refer to a cell
  // further down the same table.
  names.Place(table, at);
  for (const ReportCell& c : table) WriteCell(c, at, names, lang);
}

void WriteRepeated(std::span<const ReportCell> cells, const Range& at, const Repeat& repeat,
                   const ReportNames& names, std::int32_t lang) {
  // The whole run is written with the names of the first copy: `bind` is called once, with 0, and
  // {i} is filled once, so whatever differs between copies must come from relative references such
  // as {~name}.
  if (repeat.filled && repeat.count > 0) {
    if (!((repeat.stepRows == 1 && repeat.stepCols == 0) || (repeat.stepRows == 0 && repeat.stepCols == 1)))
      throw ReportError("a filled repeat steps one row down or one column right");
    ReportNames row(&names);
    row.Text("i", std::to_string(repeat.first));
    if (repeat.bind) repeat.bind(0, row);
    row.Place(cells, at);
    const std::int32_t down = repeat.stepRows == 1 ? repeat.count : 1;
    const std::int32_t right = repeat.stepCols == 1 ? repeat.count : 1;
    for (const ReportCell& c : cells) WriteCell(c, at, row, lang, down, right);
    return;
  }
  for (std::int32_t i = 0; i < repeat.count; ++i) {
    // Each copy needs a fresh child set: in a shared one the second copy's cells would clash with
    // the first's under the same names. With a first index of 1 and a step of 2 rows, the copy at
    // i = 2 stands 4 rows down and has {i} = 3.
    ReportNames row(&names);
    Range place = at.offset(i * repeat.stepRows, i * repeat.stepCols);
    row.Text("i", std::to_string(i + repeat.first));
    if (repeat.bind) repeat.bind(i, row);
    WriteCells(cells, place, row, lang);
  }
}

Range ColumnToSheetEnd(const Range& first, std::int32_t columns) {
  Range cell = first.resize(1, 1);
  // The + 1 counts the starting row itself: from row 3 the column is kMaxRows - 2 cells long.
  return cell.resize(platform::formula::kMaxRows - cell.row() + 1, columns);
}

void WriteNumbers(const Range& first, std::int32_t count) {
  if (count < 1) return;
  platform::formula::Array numbers(count, 1);
  for (std::int32_t i = 0; i < count; ++i) numbers.at(i, 0) = platform::formula::Value(double(i + 1));
  first.resize(count, 1).setValue(numbers);
}

std::optional<std::string> DateTimeFormat(const Range& cell) {
  std::optional<std::string> code = cell.resize(1, 1).numberFormat();
  if (code && platform::formula::showsDateOrTime(*code)) return code;
  return std::nullopt;
}

void CopyLabels(const Range& from, const Range& first) {
  const platform::formula::Array values = from.values();
  const std::int32_t count = values.rows() * values.cols();
  if (count < 1) return;
  platform::formula::Array column(count, 1);
  column.values() = values.values();
  first.resize(count, 1).setValue(column);
  // Runs of cells under one date or time format take it at once.
  const bool alongRow = values.rows() == 1;
  std::optional<std::string> run;
  std::int32_t start = 0;
  // The loop runs one step past the last cell, where `code` is empty, to close a run that reaches
  // the end. For formats d, d, none, d the format is set on rows 0 to 1 when i is 2 and on row 3
  // when i is 4.
  for (std::int32_t i = 0; i <= count; ++i) {
    std::optional<std::string> code;
    if (i < count) code = DateTimeFormat(alongRow ? from.offset(0, i) : from.offset(i, 0));
    if (i < count && code == run) continue;
    if (run) first.offset(start, 0).resize(i - start, 1).setNumberFormat(*run);
    run = code;
    start = i;
  }
}

namespace {

// Goes through the host's clipboard, so whatever it held is replaced. Only the top left cell is
// named as the destination, which lets the paste take the shape of the source.
void PasteCopy(const Range& source, const Range& first, std::int32_t paste) {
  source.copy();
  first.cells(1, 1).pasteSpecial(paste);
  source.application().setCutCopyMode(sh::xlCutCopyModeOff);
}

}  // namespace

void PasteValues(const Range& source, const Range& first) { PasteCopy(source, first, sh::xlPasteValues); }

void PasteValuesAndNumberFormats(const Range& source, const Range& first) {
  PasteCopy(source, first, sh::xlPasteValuesAndNumberFormats);
}

void PasteSubgroups(const Range& data, const Range& at, bool byColumn) {
  data.copy();
  // The last argument transposes: with subgroups in columns, data of 5 rows and 3 columns arrives
  // as 3 rows of 5.
  at.cells(1, 1).pasteSpecial(sh::xlPasteValues, sh::xlPasteSpecialOperationNone, false, !byColumn);
  data.application().setCutCopyMode(sh::xlCutCopyModeOff);
}

void CopyFirstRowDown(const Range& area) {
  const std::int32_t rows = area.rows().count();
  // A single row has nothing below it, and the resize to rows - 1 would ask for no rows at all.
  if (rows < 2) return;
  area.rows(1).copy();
  Range(area.offset(1, 0).resize(rows - 1, area.columns().count())).pasteSpecial(sh::xlPasteAll);
  area.application().setCutCopyMode(sh::xlCutCopyModeOff);
}

}  // namespace Dorn_Func
