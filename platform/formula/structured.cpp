#include "platform/formula/structured.h"

#include <string>
#include <vector>

namespace platform::formula {
namespace {

bool sameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    if (up(a[i]) != up(b[i])) return false;
  }
  return true;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// A column name as written: "'" escapes the character after it.
std::string columnText(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\'' && i + 1 < s.size()) ++i;
    out += s[i];
  }
  return out;
}

// The items of a bracketed list "[a],[b]:[c]" (the outer brackets gone): each "[...]" once,
// ":" kept as an item of its own. Empty on text that is no such list.
std::vector<std::string_view> items(std::string_view s, bool& ok) {
  std::vector<std::string_view> out;
  ok = true;
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] == ' ' || s[i] == ',') {
      ++i;
      continue;
    }
    if (s[i] == ':') {
      out.push_back(s.substr(i, 1));
      ++i;
      continue;
    }
    if (s[i] != '[') {
      ok = false;
      return {};
    }
    std::size_t j = i + 1;
    while (j < s.size() && s[j] != ']') j += s[j] == '\'' ? 2 : 1;
    if (j >= s.size()) {
      ok = false;
      return {};
    }
    out.push_back(s.substr(i + 1, j - i - 1));
    i = j + 1;
  }
  return out;
}

}  // namespace

std::size_t scanStructuredBody(std::string_view t, std::size_t pos) {
  if (pos >= t.size() || t[pos] != '[') return 0;
  int depth = 0;
  for (std::size_t i = pos; i < t.size(); ++i) {
    if (t[i] == '\'') {
      ++i;
      continue;
    }
    if (t[i] == '[') ++depth;
    if (t[i] == ']' && --depth == 0) return i + 1 - pos;
  }
  return 0;
}

std::optional<StructuredArea> structuredArea(const TableShape& t, std::string_view body, const CellRef& origin) {
  // The parts named: which rows, and the first and last column.
  bool all = false, headers = false, data = false, totals = false, thisRow = false;
  std::vector<std::string> columns;
  bool range = false;
  auto special = [&](std::string_view item) {
    item = trimmed(item);
    if (sameText(item, "#All")) all = true;
    else if (sameText(item, "#Headers")) headers = true;
    else if (sameText(item, "#Data")) data = true;
    else if (sameText(item, "#Totals")) totals = true;
    else if (sameText(item, "#This Row")) thisRow = true;
    else return false;
    return true;
  };
  std::string_view inner = body.substr(1, body.size() - 2);  // without the outer brackets
  if (trimmed(inner).empty()) {
    data = true;
  } else if (inner.front() == '@') {
    thisRow = true;
    std::string_view rest = trimmed(inner.substr(1));
    if (!rest.empty() && rest.front() == '[') {
      bool ok;
      std::vector<std::string_view> list = items(rest, ok);
      if (!ok) return std::nullopt;
      for (std::string_view it : list) {
        if (it == ":") range = true;
        else columns.push_back(columnText(it));
      }
    } else if (!rest.empty()) {
      columns.push_back(columnText(rest));
    }
  } else if (inner.front() != '[') {
    if (inner.front() == '#') {
      if (!special(inner)) return std::nullopt;
    } else {
      columns.push_back(columnText(inner));
    }
  } else {
    bool ok;
    std::vector<std::string_view> list = items(inner, ok);
    if (!ok || list.empty()) return std::nullopt;
    for (std::string_view it : list) {
      if (it == ":") range = true;
      else if (!it.empty() && it.front() == '#') {
        if (!special(it)) return std::nullopt;
      } else {
        columns.push_back(columnText(it));
      }
    }
  }
  if (columns.size() > 2 || (range && columns.size() != 2)) return std::nullopt;
  std::int32_t col1 = t.area.col1, col2 = t.area.col2;
  for (std::size_t k = 0; k < columns.size(); ++k) {
    std::int32_t found = -1;
    for (std::size_t c = 0; c < t.columns.size(); ++c)
      if (sameText(t.columns[c].name, columns[k])) found = t.area.col1 + static_cast<std::int32_t>(c);
    if (found < 0) return std::nullopt;
    if (k == 0) col1 = col2 = found;
    else col2 = found;
  }
  if (col1 > col2) std::swap(col1, col2);
  const std::int32_t dataTop = t.area.row1 + t.headerRows, dataBottom = t.area.row2 - t.totalsRows;
  if (!all && !headers && !totals && !thisRow) data = true;
  StructuredArea out;
  std::int32_t row1, row2;
  if (thisRow) {
    if (origin.row < dataTop || origin.row > dataBottom) {
      out.thisRowOutside = true;
      return out;
    }
    row1 = row2 = origin.row;
  } else if (all) {
    row1 = t.area.row1;
    row2 = t.area.row2;
  } else {
    // Headers, data and totals lie one below the other; what is named spans them.
    row1 = headers ? t.area.row1 : data ? dataTop : dataBottom + 1;
    row2 = totals ? t.area.row2 : data ? dataBottom : t.area.row1 + t.headerRows - 1;
    if ((headers && t.headerRows == 0) || (totals && t.totalsRows == 0) || row1 > row2) return out;
  }
  out.area = Area{t.area.sheet, row1, col1, row2, col2};
  return out;
}

}  // namespace platform::formula
