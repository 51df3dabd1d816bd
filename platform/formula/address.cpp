#include "platform/formula/address.h"

#include <algorithm>
#include <charconv>

namespace platform::formula {
namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHigh(char c) { return static_cast<unsigned char>(c) >= 0x80; }

// Characters that may continue a name; a reference followed by one is no reference.
bool continuesName(char c) {
  return isLetter(c) || isDigit(c) || c == '_' || c == '.' || c == '\\' || c == '?' || isHigh(c);
}

bool endsReference(std::string_view t, std::size_t p) {
  if (p >= t.size()) return true;
  char c = t[p];
  return !(continuesName(c) || c == '(' || c == '!' || c == '$' || c == '[');
}

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// "$"? letters: a column in A1 style.
bool scanColumn(std::string_view t, std::size_t& p, std::int32_t originCol, RefCoord& out) {
  std::size_t q = p;
  bool abs = q < t.size() && t[q] == '$';
  if (abs) ++q;
  std::size_t start = q;
  while (q < t.size() && isLetter(t[q])) ++q;
  auto col = columnFromLetters(t.substr(start, q - start));
  if (!col) return false;
  out = abs ? RefCoord{*col, true} : RefCoord{*col - originCol, false};
  p = q;
  return true;
}

// "$"? digits: a row in A1 style (1-based in text).
bool scanRow(std::string_view t, std::size_t& p, std::int32_t originRow, RefCoord& out) {
  std::size_t q = p;
  bool abs = q < t.size() && t[q] == '$';
  if (abs) ++q;
  std::size_t start = q;
  std::int64_t n = 0;
  while (q < t.size() && isDigit(t[q])) {
    n = n * 10 + (t[q] - '0');
    if (n > kMaxRows) return false;
    ++q;
  }
  if (q == start || n < 1) return false;
  std::int32_t row = static_cast<std::int32_t>(n - 1);
  out = abs ? RefCoord{row, true} : RefCoord{row - originRow, false};
  p = q;
  return true;
}

// One R1C1 part: `letter` then digits (absolute), [n] (relative) or nothing (offset 0).
bool scanR1C1Part(std::string_view t, std::size_t& p, char letter, std::int32_t limit,
                  RefCoord& out) {
  std::size_t q = p;
  if (q >= t.size() || upper(t[q]) != letter) return false;
  ++q;
  if (q < t.size() && t[q] == '[') {
    ++q;
    bool neg = false;
    if (q < t.size() && (t[q] == '-' || t[q] == '+')) neg = t[q++] == '-';
    std::size_t start = q;
    std::int64_t n = 0;
    while (q < t.size() && isDigit(t[q])) {
      n = n * 10 + (t[q] - '0');
      if (n >= limit) return false;
      ++q;
    }
    if (q == start || q >= t.size() || t[q] != ']') return false;
    ++q;
    out = RefCoord{static_cast<std::int32_t>(neg ? -n : n), false};
  } else if (q < t.size() && isDigit(t[q])) {
    std::int64_t n = 0;
    while (q < t.size() && isDigit(t[q])) {
      n = n * 10 + (t[q] - '0');
      if (n > limit) return false;
      ++q;
    }
    if (n < 1) return false;
    out = RefCoord{static_cast<std::int32_t>(n - 1), true};
  } else {
    out = RefCoord{0, false};
  }
  p = q;
  return true;
}

std::size_t scanA1(std::string_view t, std::size_t pos, const CellRef& o, RefSpec& out) {
  // A cell, possibly the first corner of an area.
  {
    std::size_t p = pos;
    RefSpec r;
    if (scanColumn(t, p, o.col, r.col1) && scanRow(t, p, o.row, r.row1)) {
      std::size_t cellEnd = p;
      if (p < t.size() && t[p] == ':') {
        std::size_t q = p + 1;
        if (scanColumn(t, q, o.col, r.col2) && scanRow(t, q, o.row, r.row2) &&
            endsReference(t, q)) {
          r.shape = RefShape::Area;
          out = r;
          return q - pos;
        }
      }
      if (endsReference(t, cellEnd)) {
        r.shape = RefShape::Cell;
        r.row2 = r.row1;
        r.col2 = r.col1;
        out = r;
        return cellEnd - pos;
      }
      return 0;
    }
  }
  // Whole columns A:C.
  {
    std::size_t p = pos;
    RefSpec r;
    if (scanColumn(t, p, o.col, r.col1) && p < t.size() && t[p] == ':') {
      ++p;
      if (scanColumn(t, p, o.col, r.col2) && endsReference(t, p)) {
        r.shape = RefShape::Cols;
        out = r;
        return p - pos;
      }
    }
  }
  // Whole rows 1:3.
  {
    std::size_t p = pos;
    RefSpec r;
    if (scanRow(t, p, o.row, r.row1) && p < t.size() && t[p] == ':') {
      ++p;
      if (scanRow(t, p, o.row, r.row2) && endsReference(t, p)) {
        r.shape = RefShape::Rows;
        out = r;
        return p - pos;
      }
    }
  }
  return 0;
}

// One R1C1 reference piece: RnCm (cell), Rn (rows) or Cm (columns).
bool scanR1C1Piece(std::string_view t, std::size_t& p, RefShape& shape, RefCoord& row,
                   RefCoord& col) {
  std::size_t q = p;
  if (scanR1C1Part(t, q, 'R', kMaxRows, row)) {
    std::size_t c = q;
    if (scanR1C1Part(t, c, 'C', kMaxCols, col)) {
      shape = RefShape::Cell;
      p = c;
    } else {
      shape = RefShape::Rows;
      p = q;
    }
    return true;
  }
  if (scanR1C1Part(t, q, 'C', kMaxCols, col)) {
    shape = RefShape::Cols;
    p = q;
    return true;
  }
  return false;
}

std::size_t scanR1C1(std::string_view t, std::size_t pos, RefSpec& out) {
  std::size_t p = pos;
  RefSpec r;
  RefShape shape;
  if (!scanR1C1Piece(t, p, shape, r.row1, r.col1)) return 0;
  std::size_t firstEnd = p;
  if (p < t.size() && t[p] == ':') {
    std::size_t q = p + 1;
    RefShape shape2;
    if (scanR1C1Piece(t, q, shape2, r.row2, r.col2) && shape2 == shape && endsReference(t, q)) {
      r.shape = shape == RefShape::Cell ? RefShape::Area : shape;
      out = r;
      return q - pos;
    }
  }
  if (!endsReference(t, firstEnd)) return 0;
  r.shape = shape;
  r.row2 = r.row1;
  r.col2 = r.col1;
  out = r;
  return firstEnd - pos;
}

bool isSheetChar(char c) { return isLetter(c) || isDigit(c) || c == '_' || c == '.' || isHigh(c); }

// A coordinate as written in the cell at `origin`: where it points, in the way it is written.
std::string rowText(RefCoord c, std::int32_t originRow, Dialect d) {
  const std::int32_t row = c.at(originRow);
  if (d == Dialect::A1) return (c.absolute ? "$" : "") + std::to_string(row + 1);
  if (c.absolute) return "R" + std::to_string(row + 1);
  return row == originRow ? "R" : "R[" + std::to_string(row - originRow) + "]";
}

std::string colText(RefCoord c, std::int32_t originCol, Dialect d) {
  const std::int32_t col = c.at(originCol);
  if (d == Dialect::A1) return (c.absolute ? "$" : "") + columnLetters(col);
  if (c.absolute) return "C" + std::to_string(col + 1);
  return col == originCol ? "C" : "C[" + std::to_string(col - originCol) + "]";
}

bool inRange(RefCoord c, std::int32_t origin, std::int32_t limit) {
  const std::int32_t v = c.at(origin);
  return v >= 0 && v < limit;
}

}  // namespace

std::string columnLetters(std::int32_t col) {
  std::string s;
  std::int32_t n = col + 1;
  while (n > 0) {
    std::int32_t rem = (n - 1) % 26;
    s.insert(s.begin(), static_cast<char>('A' + rem));
    n = (n - 1) / 26;
  }
  return s;
}

std::optional<std::int32_t> columnFromLetters(std::string_view letters) {
  if (letters.empty() || letters.size() > 3) return std::nullopt;
  std::int32_t n = 0;
  for (char c : letters) {
    if (!isLetter(c)) return std::nullopt;
    n = n * 26 + (upper(c) - 'A' + 1);
  }
  if (n > kMaxCols) return std::nullopt;
  return n - 1;
}

std::optional<Area> RefSpec::resolve(const CellRef& o, bool wrap) const {
  auto at = [wrap](RefCoord c, std::int32_t base, std::int32_t size) {
    std::int32_t v = c.at(base);
    if (wrap && c.moves()) v = ((v % size) + size) % size;
    return v;
  };
  Area a;
  a.sheet = o.sheet;
  switch (shape) {
    case RefShape::Cell:
      a.row1 = a.row2 = at(row1, o.row, kMaxRows);
      a.col1 = a.col2 = at(col1, o.col, kMaxCols);
      break;
    case RefShape::Area:
      a.row1 = at(row1, o.row, kMaxRows);
      a.row2 = at(row2, o.row, kMaxRows);
      a.col1 = at(col1, o.col, kMaxCols);
      a.col2 = at(col2, o.col, kMaxCols);
      break;
    case RefShape::Rows:
      a.row1 = at(row1, o.row, kMaxRows);
      a.row2 = at(row2, o.row, kMaxRows);
      a.col1 = 0;
      a.col2 = kMaxCols - 1;
      break;
    case RefShape::Cols:
      a.row1 = 0;
      a.row2 = kMaxRows - 1;
      a.col1 = at(col1, o.col, kMaxCols);
      a.col2 = at(col2, o.col, kMaxCols);
      break;
  }
  if (a.row1 > a.row2) std::swap(a.row1, a.row2);
  if (a.col1 > a.col2) std::swap(a.col1, a.col2);
  if (a.row1 < 0 || a.col1 < 0 || a.row2 >= kMaxRows || a.col2 >= kMaxCols) return std::nullopt;
  return a;
}

std::size_t scanRefBody(std::string_view text, std::size_t pos, Dialect dialect,
                        const CellRef& origin, RefSpec& out) {
  if (pos >= text.size()) return 0;
  return dialect == Dialect::A1 ? scanA1(text, pos, origin, out) : scanR1C1(text, pos, out);
}

std::size_t scanSheetPrefix(std::string_view t, std::size_t pos, std::string& workbook,
                            std::string& sheet) {
  workbook.clear();
  sheet.clear();
  std::size_t p = pos;
  if (p >= t.size()) return 0;
  if (t[p] == '\'') {
    std::string inner;
    ++p;
    for (;;) {
      if (p >= t.size()) return 0;
      if (t[p] == '\'') {
        if (p + 1 < t.size() && t[p + 1] == '\'') {
          inner += '\'';
          p += 2;
          continue;
        }
        ++p;
        break;
      }
      inner += t[p++];
    }
    if (p >= t.size() || t[p] != '!') return 0;
    if (!inner.empty() && inner[0] == '[') {
      std::size_t close = inner.find(']');
      if (close == std::string::npos) return 0;
      workbook = inner.substr(1, close - 1);
      sheet = inner.substr(close + 1);
      if (workbook.empty()) return 0;
    } else {
      sheet = inner;
    }
    if (sheet.empty()) return 0;
    return p + 1 - pos;
  }
  if (t[p] == '[') {
    std::size_t close = t.find(']', p);
    if (close == std::string_view::npos || close == p + 1) return 0;
    workbook = std::string(t.substr(p + 1, close - p - 1));
    if (workbook.find_first_of("[!'") != std::string::npos) return 0;
    p = close + 1;
  } else if (isDigit(t[p])) {
    return 0;  // an unquoted sheet name does not start with a digit
  }
  std::size_t start = p;
  while (p < t.size() && isSheetChar(t[p])) ++p;
  if (p == start || p >= t.size() || t[p] != '!') return 0;
  sheet = std::string(t.substr(start, p - start));
  return p + 1 - pos;
}

std::size_t scanSheetSpanPrefix(std::string_view t, std::size_t pos, std::string& workbook, std::string& sheet,
                               std::string& last) {
  last.clear();
  if (std::size_t n = scanSheetPrefix(t, pos, workbook, sheet); n > 0) {
    // Quoted: "'Sheet 1:Sheet 3'!". A sheet name holds no ":".
    if (const std::size_t colon = sheet.find(':'); colon != std::string::npos) {
      last = sheet.substr(colon + 1);
      sheet.resize(colon);
      if (sheet.empty() || last.empty()) return 0;
    }
    return n;
  }
  // Unquoted: "Sheet1:Sheet3!", "[Book1]Sheet1:Sheet3!".
  std::size_t p = pos;
  std::string book;
  if (p < t.size() && t[p] == '[') {
    const std::size_t close = t.find(']', p);
    if (close == std::string_view::npos || close == p + 1) return 0;
    book = std::string(t.substr(p + 1, close - p - 1));
    if (book.find_first_of("[!'") != std::string::npos) return 0;
    p = close + 1;
  }
  const std::size_t start = p;
  if (p >= t.size() || isDigit(t[p])) return 0;
  while (p < t.size() && isSheetChar(t[p])) ++p;
  if (p == start || p >= t.size() || t[p] != ':') return 0;
  std::string first(t.substr(start, p - start)), noBook;
  const std::size_t m = scanSheetPrefix(t, p + 1, noBook, last);
  if (m == 0 || !noBook.empty() || (p + 1 < t.size() && t[p + 1] == '\'')) {
    last.clear();
    return 0;
  }
  workbook = std::move(book);
  sheet = std::move(first);
  return p + 1 + m - pos;
}

std::string sheetSpanPrefix(std::string_view workbook, std::string_view first, std::string_view last) {
  const std::string span = std::string(first) + ":" + std::string(last);
  if (sheetNeedsQuotes(first) || sheetNeedsQuotes(last)) return sheetPrefix(workbook, span);
  // Unquoted when neither name nor the workbook needs quotes: "Sheet1:Sheet3!".
  const std::string one = sheetPrefix(workbook, first);
  if (one.front() == '\'') return sheetPrefix(workbook, span);
  return one.substr(0, one.size() - 1) + ":" + std::string(last) + "!";
}

bool sheetNeedsQuotes(std::string_view sheet) {
  if (sheet.empty() || isDigit(sheet[0])) return true;
  for (char c : sheet)
    if (!isSheetChar(c)) return true;
  // A name that reads as a reference (A1, XFD5, R1C1, RC) would be taken for one.
  RefSpec r;
  std::string s(sheet);
  CellRef o{};
  if (scanRefBody(s, 0, Dialect::A1, o, r) == s.size()) return true;
  if (scanRefBody(s, 0, Dialect::R1C1, o, r) == s.size()) return true;
  return false;
}

std::string sheetPrefix(std::string_view workbook, std::string_view sheet) {
  bool quote = sheetNeedsQuotes(sheet);
  for (char c : workbook)
    if (!isSheetChar(c)) quote = true;
  std::string body;
  if (!workbook.empty()) body += "[" + std::string(workbook) + "]";
  body += sheet;
  if (!quote) return body + "!";
  std::string q = "'";
  for (char c : body) {
    q += c;
    if (c == '\'') q += '\'';
  }
  return q + "'!";
}

namespace {

// A coordinate of an A1 reference written at `p` as it reads in the cell at `origin`; the
// end of what was written.
char* putA1Row(char* p, RefCoord c, std::int32_t originRow) {
  if (c.absolute) *p++ = '$';
  return std::to_chars(p, p + 8, c.at(originRow) + 1).ptr;
}

char* putA1Col(char* p, RefCoord c, std::int32_t originCol) {
  if (c.absolute) *p++ = '$';
  char letters[4];
  char* l = letters + sizeof letters;
  for (std::int32_t n = c.at(originCol) + 1; n > 0; n = (n - 1) / 26)
    *--l = static_cast<char>('A' + (n - 1) % 26);
  return std::copy(l, letters + sizeof letters, p);
}

}  // namespace

void appendRefBody(std::string& out, const RefSpec& r, const CellRef& o, Dialect d, bool shortForm) {
  if (d != Dialect::A1) {
    out += formatRefBody(r, o, d, shortForm);
    return;
  }
  bool ok = true;
  switch (r.shape) {
    case RefShape::Cell: ok = inRange(r.row1, o.row, kMaxRows) && inRange(r.col1, o.col, kMaxCols); break;
    case RefShape::Area:
      ok = inRange(r.row1, o.row, kMaxRows) && inRange(r.col1, o.col, kMaxCols) && inRange(r.row2, o.row, kMaxRows) &&
           inRange(r.col2, o.col, kMaxCols);
      break;
    case RefShape::Rows: ok = inRange(r.row1, o.row, kMaxRows) && inRange(r.row2, o.row, kMaxRows); break;
    case RefShape::Cols: ok = inRange(r.col1, o.col, kMaxCols) && inRange(r.col2, o.col, kMaxCols); break;
  }
  if (!ok) {
    out += "#REF!";
    return;
  }
  // At most "$XFD$1048576:$XFD$1048576", written here and appended at once.
  char text[32];
  char* p = text;
  switch (r.shape) {
    case RefShape::Cell:
      p = putA1Row(putA1Col(p, r.col1, o.col), r.row1, o.row);
      break;
    case RefShape::Area:
      p = putA1Row(putA1Col(p, r.col1, o.col), r.row1, o.row);
      *p++ = ':';
      p = putA1Row(putA1Col(p, r.col2, o.col), r.row2, o.row);
      break;
    case RefShape::Rows:
      p = putA1Row(p, r.row1, o.row);
      *p++ = ':';
      p = putA1Row(p, r.row2, o.row);
      break;
    case RefShape::Cols:
      p = putA1Col(p, r.col1, o.col);
      *p++ = ':';
      p = putA1Col(p, r.col2, o.col);
      break;
  }
  out.append(text, p);
}

std::string formatRefBody(const RefSpec& r, const CellRef& o, Dialect d, bool shortForm) {
  if (d == Dialect::A1) {
    std::string out;
    appendRefBody(out, r, o, d, shortForm);
    return out;
  }
  switch (r.shape) {
    case RefShape::Cell: return rowText(r.row1, o.row, d) + colText(r.col1, o.col, d);
    case RefShape::Area:
      return rowText(r.row1, o.row, d) + colText(r.col1, o.col, d) + ":" + rowText(r.row2, o.row, d) +
             colText(r.col2, o.col, d);
    case RefShape::Rows:
      if (shortForm && r.row1.at(o.row) == r.row2.at(o.row) && r.row1.absolute == r.row2.absolute)
        return rowText(r.row1, o.row, d);
      return rowText(r.row1, o.row, d) + ":" + rowText(r.row2, o.row, d);
    case RefShape::Cols:
      if (shortForm && r.col1.at(o.col) == r.col2.at(o.col) && r.col1.absolute == r.col2.absolute)
        return colText(r.col1, o.col, d);
      return colText(r.col1, o.col, d) + ":" + colText(r.col2, o.col, d);
  }
  return "#REF!";
}

std::string formatAddress(const Area& a, const SheetResolver& sheets,
                          const AddressOptions& opt) {
  const CellRef& rel = opt.relativeTo;
  auto rowCoord = [&](std::int32_t row) {
    return opt.rowAbsolute ? RefCoord{row, true} : RefCoord{row - rel.row, false};
  };
  auto colCoord = [&](std::int32_t col) {
    return opt.columnAbsolute ? RefCoord{col, true} : RefCoord{col - rel.col, false};
  };
  RefSpec r;
  bool allRows = a.row1 == 0 && a.row2 == kMaxRows - 1;
  bool allCols = a.col1 == 0 && a.col2 == kMaxCols - 1;
  if (allCols) {
    r.shape = RefShape::Rows;
  } else if (allRows) {
    r.shape = RefShape::Cols;
  } else {
    r.shape = (a.row1 == a.row2 && a.col1 == a.col2) ? RefShape::Cell : RefShape::Area;
  }
  r.row1 = rowCoord(a.row1);
  r.row2 = rowCoord(a.row2);
  r.col1 = colCoord(a.col1);
  r.col2 = colCoord(a.col2);
  std::string body = formatRefBody(r, rel, opt.style);
  if (opt.external) return sheetPrefix(sheets.workbookName(a.sheet), sheets.sheetName(a.sheet)) + body;
  if (opt.withSheet) return sheetPrefix("", sheets.sheetName(a.sheet)) + body;
  return body;
}

std::string formatAddress(const Reference& ref, const SheetResolver& sheets,
                          const AddressOptions& options) {
  std::string s;
  for (const Area& a : ref.areas) {
    if (!s.empty()) s += ',';
    s += formatAddress(a, sheets, options);
  }
  return s;
}

std::optional<Reference> parseAddress(std::string_view text, const SheetResolver& sheets,
                                      const CellRef& origin, Dialect dialect) {
  Reference ref;
  std::size_t p = 0;
  auto skipSpaces = [&] {
    while (p < text.size() && text[p] == ' ') ++p;
  };
  for (;;) {
    skipSpaces();
    std::string workbook, sheet;
    CellRef o = origin;
    std::size_t n = scanSheetPrefix(text, p, workbook, sheet);
    if (n > 0) {
      auto id = sheets.findSheet(workbook, sheet, origin.sheet);
      if (!id) return std::nullopt;
      o.sheet = *id;
      p += n;
    }
    RefSpec spec;
    std::size_t m = scanRefBody(text, p, dialect, o, spec);
    if (m == 0) return std::nullopt;
    p += m;
    auto area = spec.resolve(o);
    if (!area) return std::nullopt;
    // One reference lies in one workbook: areas joined by "," over two would name a range
    // no workbook holds.
    if (!ref.areas.empty() && area->sheet != ref.areas.front().sheet &&
        sheets.workbookName(area->sheet) != sheets.workbookName(ref.areas.front().sheet))
      return std::nullopt;
    ref.areas.push_back(*area);
    skipSpaces();
    if (p == text.size()) break;
    if (text[p] != ',') return std::nullopt;
    ++p;
  }
  return ref;
}

}  // namespace platform::formula
