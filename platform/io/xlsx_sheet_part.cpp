// A worksheet's part of a saved workbook and the parts it refers to, written straight from
// the model: cells row by row from the column store (numbers in their shortest exact text,
// formulas with the value and type they show), formats, sizes, merged cells, conditional
// formats, validation, comments, and the drawing that places the sheet's charts.

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <queue>
#include <utility>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/formula/address.h"
#include "platform/formula/ast.h"
#include "platform/formula/formula.h"
#include "platform/formula/number_text.h"
#include "platform/io/open_budget.h"
#include "platform/io/sheet_parts.h"
#include "platform/io/text_encoding.h"
#include "platform/io/xlsx_detail.h"
#include "platform/io/xlsx_style_words.h"
#include "platform/io/zip_writer.h"
#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/worksheet.h"

namespace platform::io::detail {

using formula::Area;

namespace {

// Whether s[i] begins U+FFFE or U+FFFF, which no XML 1.0 text may hold.
bool nonCharacterAt(std::string_view s, std::size_t i) {
  return static_cast<unsigned char>(s[i]) == 0xEF && i + 2 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0xBF &&
         (static_cast<unsigned char>(s[i + 2]) | 1) == 0xBF;
}

// The sequences that were not UTF-8 in the texts written on this thread since it was last
// asked: a part holds UTF-8 alone, whatever the model holds.
thread_local std::size_t notUtf8 = 0;

// Appends the sequence at s[i] (a byte of 0x80 or more begins it) when it is UTF-8, else
// U+FFFD; returns the index of its last byte.
std::size_t appendSequence(std::string& out, std::string_view s, std::size_t i) {
  bool whole = false;
  const std::size_t n = utf8SequenceAt(s, i, whole);
  if (whole) {
    out.append(s, i, n);
  } else {
    ++notUtf8;
    out += kReplacementCharacter;
  }
  return i + n - 1;
}

}  // namespace

std::size_t takeTextsNotUtf8() { return std::exchange(notUtf8, 0); }

void appendEscaped(std::string& out, std::string_view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (nonCharacterAt(s, i)) {
      i += 2;
      continue;
    }
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\t': case '\n': out += c; break;
      // A reader of XML takes a carriage return as it stands for a line feed: one kept in a
      // formula's string constant is written as a character reference.
      case '\r': out += "&#13;"; break;
      default:
        if (static_cast<unsigned char>(c) >= 0x80) i = appendSequence(out, s, i);
        // Other control characters cannot stand in XML 1.0 at all.
        else if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
  }
}

std::string xmlEscape(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  appendEscaped(out, s);
  return out;
}

void appendCellText(std::string& out, std::string_view s) {
  static const char* hex = "0123456789ABCDEF";
  auto escapeCode = [&](unsigned c) {
    out += "_x";
    for (int shift : {12, 8, 4, 0}) out += hex[(c >> shift) & 0xF];
    out += '_';
  };
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x20 && c != '\t' && c != '\n') {
      escapeCode(c);
    } else if (nonCharacterAt(s, i)) {
      escapeCode(0xFFFE | (static_cast<unsigned char>(s[i + 2]) & 1));  // U+FFFE, U+FFFF
      i += 2;
    } else if (c == '_' && i + 6 < s.size() && s[i + 1] == 'x' && s[i + 6] == '_' &&
               std::all_of(s.begin() + static_cast<std::ptrdiff_t>(i) + 2, s.begin() + static_cast<std::ptrdiff_t>(i) + 6,
                           [](char h) { return std::isxdigit(static_cast<unsigned char>(h)); })) {
      escapeCode('_');  // the text's own "_xHHHH_" stays itself when read back
    } else if (c >= 0x80) {
      i = appendSequence(out, s, i);
    } else {
      appendEscaped(out, s.substr(i, 1));
    }
  }
}

std::size_t SharedStringsPart::index(std::string_view text) {
  auto [it, added] = index_.emplace(text, order_.size());
  if (added) order_.push_back(text);
  return it->second;
}

namespace {

// A <t> element holding `t`, its spaces kept.
void appendTextElement(std::string& out, std::string_view t) {
  const bool spaces = !t.empty() && (std::isspace(static_cast<unsigned char>(t.front())) ||
                                     std::isspace(static_cast<unsigned char>(t.back())));
  out += spaces ? "<t xml:space=\"preserve\">" : "<t>";
  appendCellText(out, t);
  out += "</t>";
}

}  // namespace

std::size_t SharedStringsPart::index(std::string_view text, const std::vector<sheet::TextRun>& runs,
                                     const sheet::Font& cell) {
  // One run per stretch of one look: the runs given, and the cell's own font between them.
  std::string item = "<si>";
  const std::int32_t count = sheet::characterCount(text);
  std::int32_t at = 0;
  std::size_t next = 0;
  while (at < count) {
    sheet::CharacterFont look;
    std::int32_t end = count;
    if (next < runs.size() && runs[next].start <= at) {
      look = runs[next].font;
      end = std::min(count, runs[next].start + runs[next].length);
      ++next;
    } else if (next < runs.size()) {
      end = std::min(count, runs[next].start);
    }
    if (end <= at) break;
    const std::size_t from = sheet::byteOffset(text, at);
    item += "<r>" + runPropertiesXml(cell, look);
    appendTextElement(item, text.substr(from, sheet::byteOffset(text, end) - from));
    item += "</r>";
    at = end;
  }
  item += "</si>";
  auto [it, added] = richIndex_.emplace(std::move(item), order_.size());
  if (added) {
    richItems_.emplace(order_.size(), &it->first);
    order_.push_back(text);
  }
  return it->second;
}

std::string SharedStringsPart::xml() const {
  std::string s =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"" +
      std::to_string(order_.size()) + "\" uniqueCount=\"" + std::to_string(order_.size()) + "\">";
  for (std::size_t i = 0; i < order_.size(); ++i) {
    if (!richItems_.empty())
      if (auto rich = richItems_.find(i); rich != richItems_.end()) {
        s += *rich->second;
        continue;
      }
    s += "<si>";
    appendTextElement(s, order_[i]);
    s += "</si>";
  }
  return s + "</sst>";
}

std::string relationshipsXml(const std::vector<PartRelationship>& rels) {
  std::string s =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
  for (std::size_t i = 0; i < rels.size(); ++i) {
    s += "<Relationship Id=\"rId" + std::to_string(i + 1) +
         "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/" + rels[i].type +
         "\" Target=\"";
    appendEscaped(s, rels[i].target);
    s += "\"/>";
  }
  return s + "</Relationships>";
}

namespace {

constexpr const char* kXmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr std::int32_t kNone = formula::kMaxRows;  // no further row

void appendNumber(std::string& out, long long v) {
  char buf[24];
  out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

std::string cellRef(std::int32_t row, std::int32_t col) {
  return formula::columnLetters(col) + std::to_string(row + 1);
}

std::string areaRef(const Area& a) {
  std::string s = cellRef(a.row1, a.col1);
  if (a.row2 != a.row1 || a.col2 != a.col1) s += ":" + cellRef(a.row2, a.col2);
  return s;
}

std::string sqref(const std::vector<Area>& areas) {
  std::string s;
  for (const Area& a : areas) s += (s.empty() ? "" : " ") + areaRef(a);
  return s;
}

// Formula text as the file keeps it: without the "=".
std::string withoutEquals(const std::string& s) { return s.starts_with("=") ? s.substr(1) : s; }

const char* comparisonName(std::int32_t op) {
  switch (op) {
    case sheet::xlNotBetween: return "notBetween";
    case sheet::xlEqual: return "equal";
    case sheet::xlNotEqual: return "notEqual";
    case sheet::xlGreater: return "greaterThan";
    case sheet::xlLess: return "lessThan";
    case sheet::xlGreaterEqual: return "greaterThanOrEqual";
    case sheet::xlLessEqual: return "lessThanOrEqual";
    default: return "between";
  }
}

struct StyleSpan {
  std::int32_t row1, row2;
  sheet::StyleId id;
};

// One column's cells and formatted blanks in row order.
struct ColumnCursor {
  std::int32_t col = 0;
  std::vector<sheet::CellRun> runs;
  std::size_t run = 0;
  std::int32_t offset = 0;
  std::vector<StyleSpan> styles;  // every formatted stretch, for the cells' own formats
  std::size_t style = 0;
  std::vector<StyleSpan> blanks;  // formatted stretches written as blank cells
  std::size_t blank = 0;
  std::int32_t next = 0;  // no row above this one is left
  // The block of cells sharing one formula that the column's last formula cell lay in, to
  // its last row: an index into the writer's shared blocks, or -1 for a formula written plain.
  long shared = -1;
  std::int32_t sharedTo = -1;
  // The text of the column's last formula written cell by cell, laid out once for the cells
  // below that share its tree (escaped for the file).
  const formula::Formula* laidOut = nullptr;
  std::optional<formula::FileFormulaText> text;

  std::int32_t contentRow() const { return run < runs.size() ? runs[run].row + offset : kNone; }
  std::int32_t blankRow() {
    while (blank < blanks.size() && blanks[blank].row2 < next) ++blank;
    return blank < blanks.size() ? std::max(next, blanks[blank].row1) : kNone;
  }
  std::int32_t nextRow() { return std::min(contentRow(), blankRow()); }
  sheet::StyleId styleAt(std::int32_t row) {
    while (style < styles.size() && styles[style].row2 < row) ++style;
    return style < styles.size() && styles[style].row1 <= row ? styles[style].id : sheet::kDefaultStyle;
  }
};

// A point of the sheet as a drawing's cell marker: the cell under it and the offset into it,
// in whole pixels as the host places objects.
struct Marker {
  std::int32_t col = 0, row = 0;
  long long colOff = 0, rowOff = 0;  // EMU
};

Marker markerAt(const sheet::SheetGeometry& g, double x, double y) {
  const chart::CellAnchor a = sheet::GeometryPositions(g).anchorAt(x, y);
  auto emu = [](double points) { return std::llround(points * 4.0 / 3.0) * 9525; };
  return {a.col, a.row, emu(a.colOffset), emu(a.rowOffset)};
}

std::string markerXml(const char* tag, const Marker& m) {
  return std::string("<xdr:") + tag + "><xdr:col>" + std::to_string(m.col) + "</xdr:col><xdr:colOff>" +
         std::to_string(m.colOff) + "</xdr:colOff><xdr:row>" + std::to_string(m.row) + "</xdr:row><xdr:rowOff>" +
         std::to_string(m.rowOff) + "</xdr:rowOff></xdr:" + tag + ">";
}

class SheetWriter {
 public:
  SheetWriter(sheet::Worksheet& ws, const SheetParts* parts, StylesPart& styles, SharedStringsPart& strings,
              const std::function<void(std::string)>& piece)
      : piece_(piece),
        ws_(ws),
        calc_(ws.application().calculator()),
        grid_(ws.formats()),
        geometry_(parts ? parts->geometry : ws.geometry()),
        merges_(parts ? parts->merges : ws.merges()),
        validation_(parts ? parts->validation : ws.validations()),
        conditions_(parts ? parts->conditions : ws.conditions()),
        styles_(styles),
        strings_(strings),
        xfOf_(grid_.styles().size(), -1) {}

  std::string write(bool active, const std::vector<std::string>& references) {
    out_ = kXmlHead;
    out_ +=
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";
    const sheet::SheetSettings& settings = ws_.settings();
    const sheet::PageSetup& page = settings.page;
    if (settings.tabColor || page.fitWide) {
      out_ += "<sheetPr>";
      if (settings.tabColor) out_ += "<tabColor rgb=\"FF" + hexColor(*settings.tabColor) + "\"/>";
      if (page.fitWide) out_ += "<pageSetUpPr fitToPage=\"1\"/>";
      out_ += "</sheetPr>";
    }
    std::int32_t r1, c1, r2, c2;
    out_ += "<dimension ref=\"";
    out_ += ws_.cellStore().usedBounds(r1, c1, r2, c2) ? areaRef({ws_.id(), r1, c1, r2, c2}) : "A1";
    out_ += "\"/><sheetViews><sheetView ";
    if (active) out_ += "tabSelected=\"1\" ";
    if (!ws_.displayGridlines()) out_ += "showGridLines=\"0\" ";
    if (settings.zoom != 100) out_ += "zoomScale=\"" + std::to_string(settings.zoom) + "\" ";
    out_ += "workbookViewId=\"0\"";
    if (settings.frozenRows > 0 || settings.frozenColumns > 0) {
      const std::int32_t rows = settings.frozenRows, cols = settings.frozenColumns;
      out_ += "><pane";
      if (cols > 0) out_ += " xSplit=\"" + std::to_string(cols) + "\"";
      if (rows > 0) out_ += " ySplit=\"" + std::to_string(rows) + "\"";
      out_ += " topLeftCell=\"" + cellRef(std::min(rows, formula::kMaxRows - 1), std::min(cols, formula::kMaxCols - 1)) +
              "\" activePane=\"" + (rows > 0 && cols > 0 ? "bottomRight" : rows > 0 ? "bottomLeft" : "topRight") +
              "\" state=\"frozen\"/></sheetView></sheetViews>";
    } else {
      out_ += "/></sheetViews>";
    }
    // Rows of no height of their own are the host's standard row, as tall as the standard
    // font (Arial 10) needs.
    out_ += "<sheetFormatPr defaultRowHeight=\"" +
            formula::shortestNumberText(sheet::SheetGeometry::kStandardHeight) + "\"";
    // The deepest outline levels, which programs need to draw the outline's buttons.
    for (const auto& [attribute, spans] : {std::pair{"outlineLevelRow", geometry_.rowSpans()},
                                           std::pair{"outlineLevelCol", geometry_.columnSpans()}}) {
      std::int32_t deepest = 0;
      for (const auto& s : spans) deepest = std::max(deepest, s.outline);
      if (deepest > 0) out_ += std::string(" ") + attribute + "=\"" + std::to_string(deepest) + "\"";
    }
    out_ += "/>";
    collectStyles();
    columns();
    cells();
    // Protection without a password: the sheet's locked cells refuse edits, the rest stay open,
    // and what else it refuses or allows is written where it differs from the file's default.
    if (ws_.protectContents()) {
      out_ += "<sheetProtection sheet=\"1\"";
      const sheet::SheetProtection& p = ws_.settings().protection;
      for (const ProtectionWord& w : kProtectionWords)
        if (p.*w.flag != w.fileDefault) out_ += " " + std::string(w.name) + (p.*w.flag ? "=\"1\"" : "=\"0\"");
      out_ += "/>";
    }
    mergedCells();
    conditionalFormats();
    validation();
    pageSettings();
    for (const std::string& r : references) out_ += r;
    out_ += "</worksheet>";
    return std::move(out_);
  }

 private:
  std::size_t xf(sheet::StyleId id) {
    if (id == sheet::kDefaultStyle) return 0;
    if (xfOf_[id] < 0) xfOf_[id] = static_cast<long>(styles_.cellFormat(grid_.styles().get(id)));
    return static_cast<std::size_t>(xfOf_[id]);
  }

  ColumnCursor& cursor(std::int32_t col) {
    ColumnCursor& c = cursors_[col];
    c.col = col;
    return c;
  }

  // Formatted cells: whole columns become column formats, other stretches formatted blank
  // cells where no cell holds anything.
  void collectStyles() {
    const Area all{ws_.id(), 0, 0, formula::kMaxRows - 1, formula::kMaxCols - 1};
    grid_.forEachRun(all, [&](const Area& a, const sheet::CellFormat&) {
      const sheet::StyleId id = grid_.styleIdAt(a.row1, a.col1);
      if (id == sheet::kDefaultStyle) return;
      const bool wholeColumn = a.row1 == 0 && a.row2 == formula::kMaxRows - 1;
      // A band this wide is a row format, which the file cannot hold as blank cells.
      const bool blanks = !wholeColumn && a.count() <= (1 << 20);
      for (std::int32_t c = a.col1; c <= a.col2; ++c) {
        if (wholeColumn) columnStyle_[c] = id;
        if (!blanks && !ws_.cellStore().findColumn(c)) continue;
        ColumnCursor& cur = cursor(c);
        cur.styles.push_back({a.row1, a.row2, id});
        if (blanks) cur.blanks.push_back({a.row1, a.row2, id});
      }
    });
    for (auto& [col, cur] : cursors_) {
      auto byRow = [](const StyleSpan& x, const StyleSpan& y) { return x.row1 < y.row1; };
      std::sort(cur.styles.begin(), cur.styles.end(), byRow);
      std::sort(cur.blanks.begin(), cur.blanks.end(), byRow);
    }
  }

  void columns() {
    struct Props {
      double width = -1;
      bool hidden = false;
      std::int32_t outline = 0;
      std::size_t style = 0;
      bool operator==(const Props&) const = default;
    };
    std::map<std::int32_t, Props> props;
    for (const auto& s : geometry_.columnSpans())
      for (std::int32_t c = s.first; c <= s.last; ++c) {
        // Columns set apart only by their outline level keep the standard width.
        if (s.custom || s.hidden || s.outline == 0) props[c].width = s.size;
        props[c].hidden = s.hidden;
        props[c].outline = s.outline;
      }
    for (const auto& [c, id] : columnStyle_) props[c].style = xf(id);
    if (props.empty()) return;
    out_ += "<cols>";
    for (auto it = props.begin(); it != props.end();) {
      auto end = std::next(it);
      std::int32_t last = it->first;
      while (end != props.end() && end->first == last + 1 && end->second == it->second) last = (end++)->first;
      const Props& p = it->second;
      out_ += "<col min=\"" + std::to_string(it->first + 1) + "\" max=\"" + std::to_string(last + 1) + "\"";
      // The file's width counts digits of 7 pixels, margins included.
      const double chars = p.width >= 0 ? p.width : sheet::SheetGeometry::kStandardWidth;
      const double pixels = chars < 1 ? std::round(chars * 12) : std::round(chars * 7) + 5;
      out_ += " width=\"" + formula::shortestNumberText(pixels / 7) + "\"";
      if (p.style) out_ += " style=\"" + std::to_string(p.style) + "\"";
      if (p.hidden) out_ += " hidden=\"1\"";
      if (p.width >= 0) out_ += " customWidth=\"1\"";
      if (p.outline > 0) out_ += " outlineLevel=\"" + std::to_string(p.outline) + "\"";
      out_ += "/>";
      it = end;
    }
    out_ += "</cols>";
  }

  void cellStart(std::int32_t col, std::size_t xfIndex, const char* type) {
    if (static_cast<std::size_t>(col) >= letters_.size()) letters_.resize(col + 1);
    if (letters_[col].empty()) letters_[col] = formula::columnLetters(col);
    currentCol_ = col;
    // The start tag is laid out here and appended at once: at most 3 letters, 7 digits of
    // the row, 20 of the format and a type of 3.
    char tag[80];
    char* p = tag;
    auto put = [&p](std::string_view s) { p = std::copy(s.begin(), s.end(), p); };
    put("<c r=\"");
    put(letters_[col]);
    put(rowText_);
    *p++ = '"';
    if (xfIndex) {
      put(" s=\"");
      p = std::to_chars(p, p + 20, static_cast<unsigned long long>(xfIndex)).ptr;
      *p++ = '"';
    }
    if (type) {
      put(" t=\"");
      put(type);
      *p++ = '"';
    }
    *p++ = '>';
    out_.append(tag, p);
  }

  static const char* typeOf(const formula::Value& v) {
    switch (v.type()) {
      case formula::ValueType::Text: return "str";
      case formula::ValueType::Boolean: return "b";
      case formula::ValueType::Error: return "e";
      default: return nullptr;
    }
  }

  // The <v> of a value a formula shows; an empty value shows as 0.
  void shownValue(const formula::Value& v) {
    out_ += "<v>";
    switch (v.type()) {
      case formula::ValueType::Number: out_ += formula::shortestNumberText(v.asNumber()); break;
      case formula::ValueType::Text: appendCellText(out_, limited(v.asText())); break;
      case formula::ValueType::Boolean: out_ += v.asBoolean() ? '1' : '0'; break;
      case formula::ValueType::Error: out_ += formula::errorText(v.asError()); break;
      case formula::ValueType::Empty: out_ += '0'; break;
    }
    out_ += "</v>";
  }

  // A cell's text within what the file may hold; the cut is counted for the note. rowText_
  // and the column's letters name the cell being written.
  std::string_view limited(std::string_view text) {
    const std::string_view kept = withinCellLimit(text);
    if (kept.size() != text.size() && cut_++ == 0) firstCut_ = letters_[currentCol_] + rowText_;
    return kept;
  }

 public:
  // How many texts were cut to the file's limit, and the first such cell ("B7").
  std::size_t cut_ = 0;
  std::string firstCut_;

 private:
  std::int32_t currentCol_ = 0;

  // A block of cells with one formula, written as a shared formula: its text on its first cell
  // with the block's area, the other cells naming it by its index.
  struct SharedBlock {
    Area area;
    std::string text;
  };

  static std::uint64_t columnAndRow(std::int32_t col, std::int32_t row) {
    return (static_cast<std::uint64_t>(col) << 32) | static_cast<std::uint32_t>(row);
  }

  // Rectangles of more than one cell holding one formula become shared formulas, unless a
  // reference falls off the grid in one of their cells: that text would not shift alike. Nor
  // does a group's whose rows are held otherwise than written (an absolute row that moves,
  // a relative one that stays): each of its cells is written with its own text.
  void collectSharedBlocks() {
    const Area all{ws_.id(), 0, 0, formula::kMaxRows - 1, formula::kMaxCols - 1};
    sheet::forEachSharedFormula(ws_.cellStore(), all, [&](const Area& block, const formula::Formula& f) {
      if (block.count() < 2 || f.grouped || !formula::staysOnGrid(f, block)) return;
      for (std::int32_t c = block.col1; c <= block.col2; ++c)
        sharedAt_.emplace(columnAndRow(c, block.row1), static_cast<long>(shared_.size()));
      shared_.push_back({block, withoutEquals(formula::renderFileFormula(f, calc_, {ws_.id(), block.row1, block.col1}))});
    });
  }

  // The shared block the formula cell at `row` of the cursor's current run lies in, or -1.
  long sharedBlockAt(ColumnCursor& cur, std::int32_t row) {
    if (row > cur.sharedTo) {
      const sheet::CellRun& run = cur.runs[cur.run];
      const std::int32_t blockStart = run.row - run.offset;
      const std::size_t k = run.formulas->shareIndex(row - blockStart);
      auto it = sharedAt_.find(columnAndRow(cur.col, blockStart + run.formulas->shares()[k].first));
      cur.shared = it == sharedAt_.end() ? -1 : it->second;
      cur.sharedTo = blockStart + run.formulas->shareEnd(k) - 1;
    }
    return cur.shared;
  }

  void formulaCell(ColumnCursor& cur, std::int32_t row, const sheet::FormulaCell& fc, std::size_t xfIndex,
                   long shared) {
    const std::int32_t col = cur.col;
    if (shared >= 0 && !fc.array) {
      const SharedBlock& block = shared_[static_cast<std::size_t>(shared)];
      cellStart(col, xfIndex, typeOf(fc.cached));
      out_ += "<f t=\"shared\"";
      if (row == block.area.row1 && col == block.area.col1) {
        out_ += " ref=\"" + areaRef(block.area) + "\" si=\"";
        appendNumber(out_, shared);
        out_ += "\">";
        appendEscaped(out_, block.text);
        out_ += "</f>";
      } else {
        out_ += " si=\"";
        appendNumber(out_, shared);
        out_ += "\"/>";
      }
      shownValue(fc.cached);
      out_ += "</c>";
      return;
    }
    if (fc.array) {
      const Area& area = fc.array->area;
      if (row != area.row1 || col != area.col1) {
        // The other cells of an array keep the values it spread over them, each typed.
        if (fc.cached.isEmpty()) {
          if (xfIndex) {
            cellStart(col, xfIndex, nullptr);
            out_.back() = '/';
            out_ += '>';
          }
          return;
        }
        cellStart(col, xfIndex, typeOf(fc.cached));
        shownValue(fc.cached);
        out_ += "</c>";
        return;
      }
      cellStart(col, xfIndex, typeOf(fc.cached));
      out_ += "<f t=\"array\" ref=\"";
      // A one-cell array is named as the cell just started.
      if (area.row2 == row && area.col2 == col) {
        out_ += letters_[col];
        out_ += rowText_;
      } else {
        out_ += areaRef(area);
      }
      out_ += "\">";
    } else {
      cellStart(col, xfIndex, typeOf(fc.cached));
      out_ += "<f>";
    }
    const formula::CellRef at{ws_.id(), row, col};
    if (cur.laidOut != fc.formula) {
      cur.text.emplace(*fc.formula, calc_, at);
      for (std::string& piece : cur.text->fixed) {
        std::string escaped;
        appendEscaped(escaped, piece);
        piece = std::move(escaped);
      }
      cur.laidOut = fc.formula;
    }
    cur.text->appendAt(out_, at);
    out_ += "</f>";
    shownValue(fc.cached);
    out_ += "</c>";
  }

  void cell(ColumnCursor& cur, std::int32_t row) {
    const std::size_t xfIndex = xf(cur.styleAt(row));
    const std::int32_t col = cur.col;
    if (cur.contentRow() != row) {
      cellStart(col, xfIndex, nullptr);
      out_.back() = '/';
      out_ += '>';
      cur.next = row + 1;
      return;
    }
    const sheet::CellRun& run = cur.runs[cur.run];
    const std::int32_t i = cur.offset;
    switch (run.kind) {
      case sheet::CellKind::Number:
        cellStart(col, xfIndex, nullptr);
        out_ += "<v>";
        out_ += formula::shortestNumberText(run.numbers[i]);
        out_ += "</v></c>";
        break;
      case sheet::CellKind::Text: {
        cellStart(col, xfIndex, "s");
        out_ += "<v>";
        const std::vector<sheet::TextRun>* looks = ws_.richText().all().empty() ? nullptr : ws_.richText().find(row, col);
        const std::string_view text = limited(run.texts[i]);
        appendNumber(out_, static_cast<long long>(looks ? strings_.index(text, *looks, fileFont(grid_.at(row, col), ws_.parent().normalFont()))
                                                        : strings_.index(text)));
        out_ += "</v></c>";
        break;
      }
      case sheet::CellKind::Boolean:
        cellStart(col, xfIndex, "b");
        out_ += run.booleans[i] ? "<v>1</v></c>" : "<v>0</v></c>";
        break;
      case sheet::CellKind::Error:
        cellStart(col, xfIndex, "e");
        out_ += "<v>";
        out_ += formula::errorText(run.errors[i]);
        out_ += "</v></c>";
        break;
      case sheet::CellKind::Formula: {
        const sheet::CellView v = run.at(i);
        formulaCell(cur, row, *v.formula, xfIndex, sharedBlockAt(cur, row));
        break;
      }
      case sheet::CellKind::Empty: break;
    }
    if (++cur.offset == run.count) {
      ++cur.run;
      cur.offset = 0;
    }
    cur.next = row + 1;
  }

  void cells() {
    collectSharedBlocks();
    for (const auto& [col, column] : ws_.cellStore().columns()) {
      ColumnCursor& cur = cursor(col);
      column.forEachRun(0, formula::kMaxRows - 1, [&](const sheet::CellRun& r) {
        cur.runs.push_back(r);
        return true;
      });
    }
    // Rows of a height of their own, hidden or in an outline are written even without cells.
    std::vector<sheet::SheetGeometry::Span> rows;
    for (const auto& s : geometry_.rowSpans())
      if (s.custom || s.hidden || s.outline > 0) rows.push_back(s);
    std::size_t rowSpan = 0;
    std::int32_t propertyRow = 0;
    auto nextPropertyRow = [&]() -> std::int32_t {
      // A stretch this long of rows without cells is a sheet-wide setting the file cannot
      // hold row by row.
      while (rowSpan < rows.size() &&
             (rows[rowSpan].last < propertyRow || propertyRow - rows[rowSpan].first >= (1 << 20)))
        ++rowSpan;
      return rowSpan < rows.size() ? std::max(propertyRow, rows[rowSpan].first) : kNone;
    };

    using Entry = std::pair<std::int32_t, std::int32_t>;  // next row, column
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    for (auto& [col, cur] : cursors_)
      if (std::int32_t r = cur.nextRow(); r < kNone) queue.push({r, col});
    bool any = false;
    for (;;) {
      const std::int32_t cellRow = queue.empty() ? kNone : queue.top().first;
      const std::int32_t propRow = nextPropertyRow();
      const std::int32_t row = std::min(cellRow, propRow);
      if (row >= kNone) break;
      if (!any) out_ += "<sheetData>";
      any = true;
      rowText_ = std::to_string(row + 1);
      out_ += "<row r=\"";
      out_ += rowText_;
      out_ += '"';
      if (propRow == row) {
        const auto& s = rows[rowSpan];
        if (s.custom && s.size > 0) out_ += " ht=\"" + formula::shortestNumberText(s.size) + "\" customHeight=\"1\"";
        if (s.hidden) out_ += " hidden=\"1\"";
        if (s.outline > 0) out_ += " outlineLevel=\"" + std::to_string(s.outline) + "\"";
        propertyRow = row + 1;
      }
      if (cellRow != row) {
        out_ += "/>";
        continue;
      }
      out_ += '>';
      while (!queue.empty() && queue.top().first == row) {
        ColumnCursor& cur = cursors_[queue.top().second];
        queue.pop();
        cell(cur, row);
        if (std::int32_t r = cur.nextRow(); r < kNone) queue.push({r, cur.col});
      }
      out_ += "</row>";
      if (out_.size() >= ZipWriter::kPiece) {
        piece_(std::move(out_));
        out_.clear();
        out_.reserve(ZipWriter::kPiece + ZipWriter::kPiece / 4);
      }
    }
    out_ += any ? "</sheetData>" : "<sheetData/>";
  }

  // Margins where they were given, and orientation, scale or fit, paper, header and footer where
  // they are not the programs' defaults.
  void pageSettings() {
    const sheet::PageSetup& page = ws_.settings().page;
    if (page.margins) {
      const sheet::PageMargins& m = *page.margins;
      auto n = [](double v) { return formula::shortestNumberText(v); };
      out_ += "<pageMargins left=\"" + n(m.left) + "\" right=\"" + n(m.right) + "\" top=\"" + n(m.top) +
              "\" bottom=\"" + n(m.bottom) + "\" header=\"" + n(m.header) + "\" footer=\"" + n(m.footer) + "\"/>";
    }
    if (page.landscape || page.scale != 100 || page.fitWide || page.paperSize) {
      out_ += "<pageSetup";
      if (page.paperSize) out_ += " paperSize=\"" + std::to_string(page.paperSize) + "\"";
      if (page.scale != 100) out_ += " scale=\"" + std::to_string(page.scale) + "\"";
      if (page.fitWide) out_ += " fitToWidth=\"" + std::to_string(*page.fitWide) + "\"";
      if (page.fitTall) out_ += " fitToHeight=\"" + std::to_string(*page.fitTall) + "\"";
      out_ += page.landscape ? " orientation=\"landscape\"/>" : " orientation=\"portrait\"/>";
    }
    if (!page.header.empty() || !page.footer.empty()) {
      out_ += "<headerFooter>";
      for (auto [tag, text] : {std::pair{"oddHeader", &page.header}, std::pair{"oddFooter", &page.footer}}) {
        if (text->empty()) continue;
        out_ += std::string("<") + tag + ">";
        appendEscaped(out_, *text);
        out_ += std::string("</") + tag + ">";
      }
      out_ += "</headerFooter>";
    }
  }

  static std::string hexColor(std::uint32_t rgb) {
    static const char* hex = "0123456789ABCDEF";
    std::string out(6, '0');
    for (int i = 5; i >= 0; --i, rgb >>= 4) out[static_cast<std::size_t>(i)] = hex[rgb & 0xF];
    return out;
  }

  void mergedCells() {
    const auto& all = merges_.all();
    if (all.empty()) return;
    out_ += "<mergeCells count=\"" + std::to_string(all.size()) + "\">";
    for (const Area& m : all) out_ += "<mergeCell ref=\"" + areaRef(m) + "\"/>";
    out_ += "</mergeCells>";
  }

  void conditionalFormats() {
    long priority = 0;
    for (const auto& c : conditions_.all()) {
      out_ += "<conditionalFormatting sqref=\"" + sqref(c->areas) + "\"><cfRule type=\"";
      out_ += c->type == sheet::xlExpression ? "expression" : "cellIs";
      out_ += "\" dxfId=\"" + std::to_string(styles_.differentialFormat(c->format)) + "\" priority=\"" +
              std::to_string(++priority) + "\"";
      if (c->type != sheet::xlExpression) out_ += std::string(" operator=\"") + comparisonName(c->op) + "\"";
      out_ += "><formula>";
      appendEscaped(out_, withoutEquals(c->formula1));
      out_ += "</formula>";
      if (c->type != sheet::xlExpression && (c->op == sheet::xlBetween || c->op == sheet::xlNotBetween)) {
        out_ += "<formula>";
        appendEscaped(out_, withoutEquals(c->formula2));
        out_ += "</formula>";
      }
      out_ += "</cfRule></conditionalFormatting>";
    }
  }

  void validation() {
    const auto& entries = validation_.entries();
    if (entries.empty()) return;
    out_ += "<dataValidations count=\"" + std::to_string(entries.size()) + "\">";
    for (const auto& e : entries) {
      const sheet::ValidationRule& r = e.rule;
      const char* type = nullptr;
      switch (r.type) {
        case sheet::xlValidateWholeNumber: type = "whole"; break;
        case sheet::xlValidateDecimal: type = "decimal"; break;
        case sheet::xlValidateList: type = "list"; break;
        case sheet::xlValidateDate: type = "date"; break;
        case sheet::xlValidateTime: type = "time"; break;
        case sheet::xlValidateTextLength: type = "textLength"; break;
        case sheet::xlValidateCustom: type = "custom"; break;
        default: break;
      }
      const bool compared = type && r.type != sheet::xlValidateList && r.type != sheet::xlValidateCustom;
      out_ += "<dataValidation";
      if (type) out_ += std::string(" type=\"") + type + "\"";
      if (r.alertStyle == sheet::xlValidAlertWarning) out_ += " errorStyle=\"warning\"";
      if (r.alertStyle == sheet::xlValidAlertInformation) out_ += " errorStyle=\"information\"";
      if (compared && r.op != sheet::xlBetween) out_ += std::string(" operator=\"") + comparisonName(r.op) + "\"";
      if (r.ignoreBlank) out_ += " allowBlank=\"1\"";
      // The file's flag says the list hides its arrow.
      if (!r.inCellDropdown) out_ += " showDropDown=\"1\"";
      if (r.showInput) out_ += " showInputMessage=\"1\"";
      if (r.showError) out_ += " showErrorMessage=\"1\"";
      auto text = [&](const char* name, const std::string& value) {
        if (value.empty()) return;
        out_ += std::string(" ") + name + "=\"";
        appendEscaped(out_, value);
        out_ += '"';
      };
      text("errorTitle", r.errorTitle);
      text("error", r.errorMessage);
      text("promptTitle", r.inputTitle);
      text("prompt", r.inputMessage);
      out_ += " sqref=\"" + sqref(e.areas) + "\">";
      if (type) {
        // A list written out is one quoted text; a list from cells, and every bound, a formula.
        std::string f1 = r.type == sheet::xlValidateList && !r.formula1.starts_with("=")
                             ? "\"" + r.formula1 + "\""
                             : withoutEquals(r.formula1);
        out_ += "<formula1>";
        appendEscaped(out_, f1);
        out_ += "</formula1>";
        if (compared && (r.op == sheet::xlBetween || r.op == sheet::xlNotBetween)) {
          out_ += "<formula2>";
          appendEscaped(out_, withoutEquals(r.formula2));
          out_ += "</formula2>";
        }
      }
      out_ += "</dataValidation>";
    }
    out_ += "</dataValidations>";
  }

  const std::function<void(std::string)>& piece_;
  sheet::Worksheet& ws_;
  sheet::Calculator& calc_;
  const sheet::FormatGrid& grid_;
  const sheet::SheetGeometry& geometry_;
  const sheet::MergeStore& merges_;
  const sheet::ValidationStore& validation_;
  const sheet::ConditionalFormatStore& conditions_;
  StylesPart& styles_;
  SharedStringsPart& strings_;
  std::vector<long> xfOf_;
  std::map<std::int32_t, ColumnCursor> cursors_;
  std::vector<SharedBlock> shared_;
  std::unordered_map<std::uint64_t, long> sharedAt_;  // by column and first row
  std::map<std::int32_t, sheet::StyleId> columnStyle_;
  std::vector<std::string> letters_;
  std::string rowText_;
  std::string out_;
};

// The content type of an image file by its extension.
std::string imageType(const std::string& format) {
  static const std::pair<const char*, const char*> types[] = {
      {"png", "image/png"},   {"jpeg", "image/jpeg"}, {"jpg", "image/jpeg"},  {"gif", "image/gif"},
      {"bmp", "image/bmp"},   {"tiff", "image/tiff"}, {"tif", "image/tiff"},  {"emf", "image/x-emf"},
      {"wmf", "image/x-wmf"}, {"svg", "image/svg+xml"}};
  for (auto [ext, type] : types)
    if (format == ext) return type;
  return "application/octet-stream";
}

// The comments of a sheet and the legacy drawing that shows their boxes.
std::pair<std::string, std::string> commentParts(const sheet::CommentStore& comments, std::size_t number) {
  std::vector<std::string> authors;
  std::string list;
  for (const auto& [key, c] : comments.all()) {
    auto it = std::find(authors.begin(), authors.end(), c.author);
    if (it == authors.end()) it = authors.insert(authors.end(), c.author);
    list += "<comment ref=\"" + cellRef(key.first, key.second) + "\" authorId=\"" +
            std::to_string(it - authors.begin()) + "\"><text><t xml:space=\"preserve\">";
    appendEscaped(list, c.text);
    list += "</t></text></comment>";
  }
  std::string xml = std::string(kXmlHead) +
                    "<comments xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><authors>";
  for (const auto& a : authors) {
    xml += "<author>";
    appendEscaped(xml, a);
    xml += "</author>";
  }
  xml += "</authors><commentList>" + list + "</commentList></comments>";

  std::string vml =
      "<xml xmlns:v=\"urn:schemas-microsoft-com:vml\" xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
      "xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><o:shapelayout v:ext=\"edit\"><o:idmap v:ext=\"edit\" "
      "data=\"" + std::to_string(number) + "\"/></o:shapelayout>"
      "<v:shapetype id=\"_x0000_t202\" coordsize=\"21600,21600\" o:spt=\"202\" path=\"m,l,21600r21600,l21600,xe\">"
      "<v:stroke joinstyle=\"miter\"/><v:path gradientshapeok=\"t\" o:connecttype=\"rect\"/></v:shapetype>";
  std::size_t shape = number * 1024;
  for (const auto& [key, c] : comments.all()) {
    const auto [row, col] = key;
    vml += "<v:shape id=\"_x0000_s" + std::to_string(++shape) +
           "\" type=\"#_x0000_t202\" style=\"position:absolute;margin-left:59.25pt;margin-top:1.5pt;width:108pt;"
           "height:59.25pt;z-index:1;visibility:" + (c.visible ? "visible" : "hidden") +
           "\" fillcolor=\"#ffffe1\" o:insetmode=\"auto\"><v:fill color2=\"#ffffe1\"/>"
           "<v:shadow on=\"t\" color=\"black\" obscured=\"t\"/><v:path o:connecttype=\"none\"/>"
           "<v:textbox style=\"mso-direction-alt:auto\"><div style=\"text-align:left\"></div></v:textbox>"
           "<x:ClientData ObjectType=\"Note\"><x:MoveWithCells/><x:SizeWithCells/><x:Anchor>" +
           std::to_string(col + 1) + ", 15, " + std::to_string(std::max(0, row - 1)) + ", 10, " +
           std::to_string(col + 3) + ", 15, " + std::to_string(row + 3) + ", 4</x:Anchor><x:AutoFill>False</x:AutoFill>"
           "<x:Row>" + std::to_string(row) + "</x:Row><x:Column>" + std::to_string(col) + "</x:Column>" +
           (c.visible ? "<x:Visible/>" : "") + "</x:ClientData></v:shape>";
  }
  vml += "</xml>";
  return {std::move(xml), std::move(vml)};
}

}  // namespace

namespace {

// A chart of the sheet, and the charts it stands among (the sheet's own, or those of the parts
// written with it), which say what group it is in.
struct PlacedChart {
  const chart::ChartObject* obj;
  const chart::ChartObjects* owner;
};

// The drawing part of a sheet's charts and pictures, with its relationships, the charts' own
// parts and the images, added to `out`; the sheet's reference to it goes to `references`.
class DrawingWriter {
 public:
  DrawingWriter(sheet::Worksheet& ws, PartCounters& counters, ChartConstants& constants, std::vector<LocalText>& notes,
                SheetOutput& out, const PartSink* handOver)
      : ws_(ws), g_(ws.geometry()), counters_(counters), constants_(constants), notes_(notes), out_(out),
        handOver_(handOver) {}

  void write(const std::vector<PlacedChart>& charts, std::vector<std::string>& references) {
    const std::string drawing = "xl/drawings/drawing" + std::to_string(++counters_.drawings) + ".xml";
    std::string xml = std::string(kXmlHead) +
                      "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
                      "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
                      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";
    std::vector<const chart::ShapeGroup*> written;
    for (const PlacedChart& c : charts) {
      const chart::ChartObject& obj = *c.obj;
      const chart::ShapeGroup* group = c.owner->groupOf(obj);
      if (!group) {
        xml += anchor(obj.Placement(), obj.Left(), obj.Top(), obj.Width(), obj.Height()) + frame(obj, false) +
               "<xdr:clientData/></xdr:twoCellAnchor>";
        continue;
      }
      // A group is one drawing group of its charts' frames, at the place of its first chart.
      if (std::find(written.begin(), written.end(), group) != written.end()) continue;
      written.push_back(group);
      xml += groupXml(c, *group, charts);
    }
    for (const sheet::Picture& p : ws_.pictures()) xml += pictureXml(p);
    xml += "</xdr:wsDr>";
    out_.parts.push_back({drawing, "application/vnd.openxmlformats-officedocument.drawing+xml", std::move(xml)});
    out_.parts.push_back({"xl/drawings/_rels/drawing" + std::to_string(counters_.drawings) + ".xml.rels", {},
                          relationshipsXml(rels_)});
    out_.rels.push_back({"drawing", "../drawings/drawing" + std::to_string(counters_.drawings) + ".xml"});
    references.push_back("<drawing r:id=\"rId" + std::to_string(out_.rels.size()) + "\"/>");
  }

 private:
  std::string anchor(int placement, double left, double top, double width, double height) const {
    const char* editAs = placement == chart::xlFreeFloating ? " editAs=\"absolute\""
                         : placement == chart::xlMove       ? " editAs=\"oneCell\""
                                                            : "";
    return std::string("<xdr:twoCellAnchor") + editAs + ">" + markerXml("from", markerAt(g_, left, top)) +
           markerXml("to", markerAt(g_, left + width, top + height));
  }
  static std::string emu(double points) { return std::to_string(std::llround(points * 12700)); }
  static std::string offset(double left, double top) {
    return "<a:off x=\"" + emu(left) + "\" y=\"" + emu(top) + "\"/>";
  }
  static std::string extent(double width, double height) {
    return "<a:ext cx=\"" + emu(width) + "\" cy=\"" + emu(height) + "\"/>";
  }

  // A chart's frame; inside a group it stands at its place on the sheet in EMU, which the
  // group's own coordinates are.
  std::string frame(const chart::ChartObject& obj, bool grouped) {
    const std::string part = "xl/charts/chart" + std::to_string(++counters_.charts) + ".xml";
    const std::string type = "application/vnd.openxmlformats-officedocument.drawingml.chart+xml";
    if (handOver_) {
      // A chart of many points is handed over as it is made, so that neither its text nor the
      // parts of the sheet's other charts are held whole.
      const PartSink& sink = *handOver_;
      const std::size_t k = sink.add(part, type);
      std::string rest =
          chartPartXml(obj, ws_, constants_, notes_, [&](std::string piece) { sink.append(k, std::move(piece)); });
      sink.append(k, std::move(rest));
    } else {
      out_.parts.push_back({part, type, chartPartXml(obj, ws_, constants_, notes_)});
    }
    rels_.push_back({"chart", "../charts/chart" + std::to_string(counters_.charts) + ".xml"});
    return "<xdr:graphicFrame macro=\"\"><xdr:nvGraphicFramePr><xdr:cNvPr id=\"" + std::to_string(++shapeId_) +
           "\" name=\"" + xmlEscape(obj.Name()) + "\"" + (obj.Visible() ? "" : " hidden=\"1\"") +
           "/><xdr:cNvGraphicFramePr/></xdr:nvGraphicFramePr><xdr:xfrm>" +
           (grouped ? offset(obj.Left(), obj.Top()) : offset(0, 0)) + extent(obj.Width(), obj.Height()) +
           "</xdr:xfrm><a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/chart\">"
           "<c:chart xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" r:id=\"rId" +
           std::to_string(rels_.size()) + "\"/></a:graphicData></a:graphic></xdr:graphicFrame>";
  }

  // The group of `first`, its first chart, over the box of all its charts.
  std::string groupXml(const PlacedChart& first, const chart::ShapeGroup& group, const std::vector<PlacedChart>& charts) {
    const chart::ChartObject& obj = *first.obj;
    double left = obj.Left(), top = obj.Top(), right = left + obj.Width(), bottom = top + obj.Height();
    for (const chart::ChartObject* item : group.items) {
      left = std::min(left, item->Left());
      top = std::min(top, item->Top());
      right = std::max(right, item->Left() + item->Width());
      bottom = std::max(bottom, item->Top() + item->Height());
    }
    std::string frames;
    for (const PlacedChart& member : charts)
      if (first.owner->groupOf(*member.obj) == &group) frames += frame(*member.obj, true);
    return anchor(obj.Placement(), left, top, right - left, bottom - top) +
           "<xdr:grpSp><xdr:nvGrpSpPr><xdr:cNvPr id=\"" + std::to_string(++shapeId_) + "\" name=\"" +
           xmlEscape(group.name) + "\"/><xdr:cNvGrpSpPr/></xdr:nvGrpSpPr><xdr:grpSpPr><a:xfrm>" + offset(left, top) +
           extent(right - left, bottom - top) + "<a:chOff x=\"" + emu(left) + "\" y=\"" + emu(top) +
           "\"/><a:chExt cx=\"" + emu(right - left) + "\" cy=\"" + emu(bottom - top) + "\"/></a:xfrm></xdr:grpSpPr>" +
           frames + "</xdr:grpSp><xdr:clientData/></xdr:twoCellAnchor>";
  }

  std::string pictureXml(const sheet::Picture& p) {
    const std::string file = "image" + std::to_string(++counters_.images) + "." + p.format;
    out_.parts.push_back({"xl/media/" + file, imageType(p.format), p.bytes});
    rels_.push_back({"image", "../media/" + file});
    return anchor(p.placement, p.left, p.top, p.width, p.height) + "<xdr:pic><xdr:nvPicPr><xdr:cNvPr id=\"" +
           std::to_string(++shapeId_) + "\" name=\"" + xmlEscape(p.name) + "\"" +
           (p.description.empty() ? "" : " descr=\"" + xmlEscape(p.description) + "\"") +
           "/><xdr:cNvPicPr><a:picLocks noChangeAspect=\"1\"/></xdr:cNvPicPr></xdr:nvPicPr>"
           "<xdr:blipFill><a:blip r:embed=\"rId" + std::to_string(rels_.size()) +
           "\"/><a:stretch><a:fillRect/></a:stretch></xdr:blipFill><xdr:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/>" +
           extent(p.width, p.height) +
           "</a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></xdr:spPr></xdr:pic>"
           "<xdr:clientData/></xdr:twoCellAnchor>";
  }

  sheet::Worksheet& ws_;
  const sheet::SheetGeometry& g_;
  PartCounters& counters_;
  ChartConstants& constants_;
  std::vector<LocalText>& notes_;
  SheetOutput& out_;
  const PartSink* handOver_;
  std::vector<PartRelationship> rels_;  // the drawing's
  std::size_t shapeId_ = 1;
};

// The comments part of a sheet and its legacy drawing, added to `out`.
void addCommentParts(const sheet::CommentStore& comments, PartCounters& counters, SheetOutput& out,
                     std::vector<std::string>& references) {
  const std::size_t n = ++counters.comments;
  auto [xml, vml] = commentParts(comments, n);
  out.parts.push_back({"xl/comments" + std::to_string(n) + ".xml",
                       "application/vnd.openxmlformats-officedocument.spreadsheetml.comments+xml", std::move(xml)});
  out.parts.push_back({"xl/drawings/vmlDrawing" + std::to_string(n) + ".vml", {}, std::move(vml)});
  out.rels.push_back({"vmlDrawing", "../drawings/vmlDrawing" + std::to_string(n) + ".vml"});
  references.push_back("<legacyDrawing r:id=\"rId" + std::to_string(out.rels.size()) + "\"/>");
  out.rels.push_back({"comments", "../comments" + std::to_string(n) + ".xml"});
}

// A table's column `id` as its part writes it: the name, the totals row's function or label,
// the calculated column's formula and a custom total's formula.
std::string tableColumnXml(const formula::TableColumn& c, std::size_t id) {
  std::string xml = "<tableColumn id=\"" + std::to_string(id) + "\" name=\"" + xmlEscape(c.name) + "\"";
  const bool custom = c.totalsFunction == "custom";
  if (!c.totalsFunction.empty() && c.totalsFunction != "none" && (!custom || !c.totalsFormula.empty()))
    xml += " totalsRowFunction=\"" + xmlEscape(c.totalsFunction) + "\"";
  if (!c.totalsLabel.empty()) xml += " totalsRowLabel=\"" + xmlEscape(c.totalsLabel) + "\"";
  auto formula = [](const char* tag, const std::string& text, bool array) {
    return std::string("<") + tag + (array ? " array=\"1\">" : ">") + xmlEscape(text) + "</" + tag + ">";
  };
  std::string body;
  if (!c.formula.empty()) body += formula("calculatedColumnFormula", c.formula, c.formulaArray);
  if (custom && !c.totalsFormula.empty()) body += formula("totalsRowFormula", c.totalsFormula, c.totalsArray);
  return xml + (body.empty() ? "/>" : ">" + body + "</tableColumn>");
}

// The sheet's tables, a part each, and the sheet's <tableParts> naming them, added to `out`.
void addTableParts(const std::vector<formula::TableShape>& tables, PartCounters& counters, SheetOutput& out,
                   std::vector<std::string>& references) {
  if (tables.empty()) return;
  std::string list = "<tableParts count=\"" + std::to_string(tables.size()) + "\">";
  for (const formula::TableShape& t : tables) {
    const std::string n = std::to_string(++counters.tables);
    const std::string ref = formula::columnLetters(t.area.col1) + std::to_string(t.area.row1 + 1) + ":" +
                            formula::columnLetters(t.area.col2) + std::to_string(t.area.row2 + 1);
    std::string xml = std::string(kXmlHead) +
                      "<table xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" id=\"" + n +
                      "\" name=\"" + xmlEscape(t.name) + "\" displayName=\"" + xmlEscape(t.name) + "\" ref=\"" + ref + "\"";
    if (t.headerRows == 0) xml += " headerRowCount=\"0\"";
    if (t.totalsRows > 0) xml += " totalsRowCount=\"" + std::to_string(t.totalsRows) + "\"";
    xml += ">";
    // The filter's buttons stand in the header row, over the data.
    if (t.headerRows > 0)
      xml += "<autoFilter ref=\"" + formula::columnLetters(t.area.col1) + std::to_string(t.area.row1 + 1) + ":" +
             formula::columnLetters(t.area.col2) + std::to_string(t.area.row2 + 1 - t.totalsRows) + "\"/>";
    xml += "<tableColumns count=\"" + std::to_string(t.columns.size()) + "\">";
    for (std::size_t c = 0; c < t.columns.size(); ++c) xml += tableColumnXml(t.columns[c], c + 1);
    xml += "</tableColumns>";
    if (const auto& style = t.style) {
      auto flag = [](const char* name, bool on) { return std::string(" ") + name + "=\"" + (on ? "1" : "0") + "\""; };
      xml += "<tableStyleInfo";
      if (!style->name.empty()) xml += " name=\"" + xmlEscape(style->name) + "\"";
      xml += flag("showFirstColumn", style->firstColumn) + flag("showLastColumn", style->lastColumn) +
             flag("showRowStripes", style->rowStripes) + flag("showColumnStripes", style->columnStripes) + "/>";
    }
    xml += "</table>";
    out.parts.push_back({"xl/tables/table" + n + ".xml",
                         "application/vnd.openxmlformats-officedocument.spreadsheetml.table+xml", std::move(xml)});
    out.rels.push_back({"table", "../tables/table" + n + ".xml"});
    list += "<tablePart r:id=\"rId" + std::to_string(out.rels.size()) + "\"/>";
  }
  references.push_back(list + "</tableParts>");
}

}  // namespace

SheetOutput writeSheet(sheet::Worksheet& ws, const SheetParts* parts, bool active, StylesPart& styles,
                       SharedStringsPart& strings, PartCounters& counters, ChartConstants& constants,
                       std::vector<LocalText>& notes, const std::function<void(std::string)>& piece,
                       const PartSink* chartParts) {
  SheetOutput out;
  std::vector<std::string> references;  // the sheet's <drawing> and <legacyDrawing>

  // Charts: the worksheet's own, then those of `parts`, placed on the sheet's own rows; then
  // the pictures the sheet keeps from its file.
  std::vector<PlacedChart> charts;
  for (const chart::ChartObject& obj : ws.chartObjects()) charts.push_back({&obj, &ws.chartObjects()});
  if (parts)
    for (const chart::ChartObject& obj : parts->charts) charts.push_back({&obj, &parts->charts});
  if (!charts.empty() || !ws.pictures().empty()) DrawingWriter(ws, counters, constants, notes, out, chartParts).write(charts, references);

  const sheet::CommentStore& comments = parts ? parts->comments : ws.comments();
  if (!comments.all().empty()) addCommentParts(comments, counters, out, references);
  addTableParts(ws.tables(), counters, out, references);

  SheetWriter writer(ws, parts, styles, strings, piece);
  out.xml = writer.write(active, references);
  if (writer.cut_ == 1)
    notes.push_back({ws.name() + "!" + writer.firstCut_ + "：长于 " + groupedCount(kMaxCellText) +
                         " 个字符的文本，已截断为文件中单元格最多能容纳的长度",
                     ws.name() + "!" + writer.firstCut_ + ": a text longer than " + groupedCount(kMaxCellText) +
                         " characters is cut to that length, the most a cell of the file holds"});
  else if (writer.cut_ > 1)
    notes.push_back({"工作表“" + ws.name() + "”：" + std::to_string(writer.cut_) + " 个长于 " + groupedCount(kMaxCellText) +
                         " 个字符的文本（第一个在 " + writer.firstCut_ + "），已截断为文件中单元格最多能容纳的长度",
                     "the sheet \"" + ws.name() + "\": " + std::to_string(writer.cut_) + " texts longer than " +
                         groupedCount(kMaxCellText) + " characters, the first in " + writer.firstCut_ +
                         ", are cut to that length, the most a cell of the file holds"});
  return out;
}

std::string constantsSheetXml(const ChartConstants& constants, SharedStringsPart& strings,
                              const std::function<void(std::string)>& piece) {
  std::string s = std::string(kXmlHead) +
                  "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                  "<sheetFormatPr defaultRowHeight=\"" +
                  formula::shortestNumberText(sheet::SheetGeometry::kStandardHeight) + "\"/><sheetData>";
  for (std::size_t r = 0; r < constants.rows().size(); ++r) {
    const std::string row = std::to_string(r + 1);
    s += "<row r=\"" + row + "\">";
    const auto& values = constants.rows()[r];
    for (std::size_t c = 0; c < values.size(); ++c) {
      const formula::Value& v = values[c];
      const std::string ref = formula::columnLetters(static_cast<std::int32_t>(c)) + row;
      switch (v.type()) {
        case formula::ValueType::Number:
          s += "<c r=\"" + ref + "\"><v>" + formula::shortestNumberText(v.asNumber()) + "</v></c>";
          break;
        case formula::ValueType::Text:
          s += "<c r=\"" + ref + "\" t=\"s\"><v>" + std::to_string(strings.index(v.asText())) + "</v></c>";
          break;
        case formula::ValueType::Boolean:
          s += "<c r=\"" + ref + "\" t=\"b\"><v>" + (v.asBoolean() ? "1" : "0") + "</v></c>";
          break;
        case formula::ValueType::Error:
          s += "<c r=\"" + ref + "\" t=\"e\"><v>" + std::string(formula::errorText(v.asError())) + "</v></c>";
          break;
        case formula::ValueType::Empty: break;
      }
    }
    s += "</row>";
    // Handed to the packer a megabyte at a time, as the other sheets are.
    if (s.size() >= ZipWriter::kPiece) {
      piece(std::move(s));
      s.clear();
    }
  }
  return s + "</sheetData></worksheet>";
}

}  // namespace platform::io::detail
