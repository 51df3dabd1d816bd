#include "platform/io/formula_rows.h"

#include <array>
#include <cstring>

#include "platform/formula/address.h"

namespace platform::io::detail {

namespace {

// The characters of a word of a formula's text: names, numbers, cell references ("$AB$12").
constexpr std::array<bool, 256> kWordChars = [] {
  std::array<bool, 256> t{};
  for (int c = 0; c < 256; ++c)
    t[c] = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '.' ||
           c == '\\' || c == '$' || c >= 0x80;
  return t;
}();
bool wordChar(char c) { return kWordChars[static_cast<unsigned char>(c)]; }
bool asciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool digit(char c) { return c >= '0' && c <= '9'; }

// Word `w` as a cell reference ("$AB$12", not followed by "(", "!" or "[" as a function, a
// sheet or a table is): where its row's digits start, whether its row is absolute, and the
// row; false for any other word.
bool cellReference(std::string_view w, char next, std::size_t& digits, bool& absoluteRow, long& row) {
  if (w.empty() || next == '(' || next == '!' || next == '[') return false;
  std::size_t i = w[0] == '$' ? 1 : 0;
  const std::size_t first = i;
  long col = 0;
  for (; i < w.size() && asciiLetter(w[i]); ++i) col = col * 26 + ((w[i] & ~0x20) - 'A' + 1);
  if (i == first || i - first > 3 || col > formula::kMaxCols) return false;
  absoluteRow = i < w.size() && w[i] == '$';
  if (absoluteRow) ++i;
  digits = i;
  if (i == w.size() || w.size() - i > 7 || w[i] == '0') return false;
  row = 0;
  for (; i < w.size(); ++i) {
    if (!digit(w[i])) return false;
    row = row * 10 + (w[i] - '0');
  }
  return row <= formula::kMaxRows;
}

}  // namespace

bool rowSpans(std::string_view text, std::vector<RowSpan>& spans) {
  spans.clear();
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const char c = text[i];
    if (!wordChar(c)) {
      ++i;
      if (c == '"' || c == '\'') {
        // A text or a quoted sheet name, as written ("" and '' inside close and open again).
        const std::size_t close = text.find(c, i);
        if (close == std::string_view::npos) return false;
        i = close + 1;
      }
      continue;
    }
    std::size_t end = i;
    while (end < n && wordChar(text[end])) ++end;
    std::size_t digits = 0;
    bool absolute = false;
    long row = 0;
    if (cellReference(text.substr(i, end - i), end < n ? text[end] : '\0', digits, absolute, row))
      spans.push_back({i + digits, end - i - digits, row, absolute});
    i = end;
  }
  return true;
}

bool followsOneRowDown(std::string_view above, const std::vector<RowSpan>& spans, std::string_view below,
                       std::vector<RowSpan>& belowSpans) {
  belowSpans.clear();
  std::size_t a = 0, b = 0;
  for (const RowSpan& s : spans) {
    // The text up to the row as written, then the row one more (or the same, absolute).
    const std::size_t same = s.at - a;
    if (below.size() - b < same || std::memcmp(above.data() + a, below.data() + b, same) != 0) return false;
    b += same;
    const std::size_t start = b;
    long row = 0;
    for (; b < below.size() && digit(below[b]) && b - start < 8; ++b) row = row * 10 + (below[b] - '0');
    const long want = s.absolute ? s.row : s.row + 1;
    if (b == start || below[start] == '0' || row != want || want > formula::kMaxRows) return false;
    belowSpans.push_back({start, b - start, row, s.absolute});
    a = s.at + s.length;
  }
  return below.size() - b == above.size() - a && std::memcmp(above.data() + a, below.data() + b, above.size() - a) == 0;
}

bool followsOneRowDown(std::string_view above, std::string_view below) {
  std::vector<RowSpan> spans, belowSpans;
  return rowSpans(above, spans) && followsOneRowDown(above, spans, below, belowSpans);
}

}  // namespace platform::io::detail
