/*
 * Measures text in pixels, and keeps a sheet's column widths and row heights as runs of equal
 * lines in two ordered maps keyed by the first index of each run. Setters take characters or
 * points, snap them to whole pixels and go through one routine that splits runs at the edges of
 * the range, edits them and joins equal neighbours. Getters find the run holding an index, or add
 * up the runs before it, and convert pixels back. Both maps keep a run at key 0, on which the
 * lookups depend. Fitting turns cell texts into pixel sizes through the font measurements; rows
 * with wrapped text read the current column widths, so columns have to be fitted before rows.
 */
#include "platform/sheet/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "platform/formula/reference.h"
#include "platform/sheet/font_faces.h"

namespace platform::sheet {

using formula::kMaxCols;
using formula::kMaxRows;

namespace font_metrics {

namespace {

// Advance widths of the printable ASCII characters 32..126 in Liberation Sans, which has the
// metrics of Arial, in font units of a 2048-unit em. Read once from Debian's fonts-liberation
// with python3-fonttools:
//   f = TTFont("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf")  # -Bold
//   cmap = f.getBestCmap(); [f["hmtx"][cmap[c]][0] for c in range(32, 127)]
// with f["OS/2"].usWinAscent, usWinDescent and xAvgCharWidth for the constants below. The
// italic faces have the same advances as the upright ones.
constexpr int kArialEm = 2048;
constexpr int kArialAscent = 1854;
constexpr int kArialDescent = 434;
// The averages stand in for characters outside the ASCII tables that are not of a wide script.
constexpr int kArialAverage = 1208;
constexpr int kArialBoldAverage = 1255;

// Indexed by character code minus 32, so the space is entry 0 and '0' is entry 16.
constexpr std::array<std::int16_t, 95> kArialRegular = {
    569,  569,  727,  1139, 1139, 1821, 1366, 391,  682,  682,  797,  1196, 569,  682,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 569,  569,  1196, 1196, 1196, 1139,
    2079, 1366, 1366, 1479, 1479, 1366, 1251, 1593, 1479, 569,  1024, 1366, 1139, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 569,  569,  569,  961,  1139,
    682,  1139, 1139, 1024, 1139, 1139, 569,  1139, 1139, 455,  455,  1024, 455,  1706, 1139, 1139,
    1139, 1139, 682,  1024, 569,  1139, 1024, 1479, 1024, 1024, 1024, 684,  532,  684,  1196,
};

constexpr std::array<std::int16_t, 95> kArialBold = {
    569,  682,  971,  1139, 1139, 1821, 1479, 487,  682,  682,  797,  1196, 569,  682,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 682,  682,  1196, 1196, 1196, 1251,
    1997, 1479, 1479, 1479, 1479, 1366, 1251, 1593, 1479, 569,  1139, 1479, 1251, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 682,  569,  682,  1196, 1139,
    682,  1139, 1251, 1139, 1251, 1139, 682,  1251, 1251, 569,  569,  1139, 569,  1821, 1251, 1251,
    1251, 1251, 797,  1139, 682,  1251, 1139, 1593, 1139, 1139, 1024, 797,  573,  797,  1196,
};

// SimSun's vertical metrics (ascent 220 and descent 36 of a 256-unit em); with them a 12-point
// 宋体 row is 14.25 points high, the Chinese host's standard row.
constexpr int kSongEm = 256;
constexpr int kSongAscent = 220;
constexpr int kSongDescent = 36;

// A name with a byte outside ASCII counts as a CJK font without a lookup. ASCII names must equal a
// listed one in full, ignoring case, so a longer name that merely starts with one does not match.
bool isCjkFont(std::string_view name) {
  for (unsigned char ch : name)
    if (ch >= 0x80) return true;  // 宋体, 黑体, 微软雅黑, ...
  std::string lower;
  for (char ch : name) lower += char(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
  for (std::string_view cjk : {"simsun", "nsimsun", "simhei", "kaiti", "fangsong",
                               "microsoft yahei", "mingliu", "pmingliu", "ms gothic", "ms mincho"})
    if (lower == cjk) return true;
  return false;
}

// Characters the host draws one em wide in any font: the CJK scripts, Hangul, and full-width
// forms.
bool isWide(char32_t cp) {
  return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
         (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
         (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

// Decodes UTF-8; a malformed byte counts as one character of its own.
template <class Fn>
void forEachCodePoint(std::string_view s, Fn fn) {
  // Each pass consumes at least one byte, so the loop ends on malformed input too. After a bad
  // sequence only its first byte is skipped, and decoding tries again at the next one.
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char b = s[i];
    // The number of continuation bytes, read from the lead byte's high bits; -1 marks a byte that
    // cannot start a character, such as a stray continuation byte.
    int extra = b < 0x80           ? 0
                : (b >> 5) == 0x6  ? 1
                : (b >> 4) == 0xE  ? 2
                : (b >> 3) == 0x1E ? 3
                                   : -1;
    // A sequence cut off by the end of the text is caught here, before the loop below would read
    // past it. With two bytes left of a three-byte character, each of them yields one U+FFFD.
    if (extra < 0 || (extra > 0 && i + std::size_t(extra) >= s.size())) {
      fn(char32_t(0xFFFD));
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 continuation bytes. For
    // 宋 (E5 AE 8B) it leaves 5, and the loop then gives 0x16E and 0x5B8B.
    char32_t cp = extra == 0 ? b : char32_t(b & (0x3F >> extra));
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char c = s[i + std::size_t(k)];
      if ((c & 0xC0) != 0x80) ok = false;
      cp = cp << 6 | (c & 0x3F);
    }
    if (!ok) {
      fn(char32_t(0xFFFD));
      ++i;
      continue;
    }
    fn(cp);
    i += std::size_t(extra) + 1;
  }
}

// Multiplies in double before dividing, so the fraction survives: an Arial digit of 1139 units at
// 13 pixels is 7.23 pixels wide.
double scaled(int units, int em, int ppem) { return double(units) * ppem / em; }

// Arial's own advances where the name is Arial's (drawn with a face of its metrics everywhere),
// else the face this machine draws the name with.
bool isArial(std::string_view name) {
  std::string lower;
  for (char ch : name) lower += char(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
  return lower == "arial" || lower == "liberation sans";
}

// How a font's characters measure at one size, in pixels not yet rounded: the printable ASCII
// characters looked up, the rest by kind.
struct Measure {
  // Indexed by character code minus 32, like the advance tables.
  std::array<double, 95> ascii{};
  double other = 0;  // a character of no wide script outside ASCII
};

// Tries three sources in order: the face found for the name, unless the name is Arial's; half-em
// ASCII for a CJK name without a face; and the Arial tables for the rest.
Measure measureFor(const Font& font, int ppem) {
  Measure m;
  const bool cjk = isCjkFont(font.name);
  const font_faces::Face* face = isArial(font.name) ? nullptr : font_faces::faceFor(font.name, font.bold);
  if (face) {
    for (int c = 0; c < 95; ++c) {
      // A negative advance marks a character for which the face gives no width, so its average is
      // used instead.
      const int units = face->ascii[c] >= 0 ? face->ascii[c] : face->average;
      m.ascii[c] = scaled(units, face->unitsPerEm, ppem);
    }
    m.other = cjk ? ppem : scaled(face->average, face->unitsPerEm, ppem);
    return m;
  }
  if (cjk) {
    // Integer division rounds the half em up to a whole pixel: 7 at 13 pixels, 8 at 16.
    m.ascii.fill((ppem + 1) / 2);
    m.other = ppem;
    return m;
  }
  const auto& table = font.bold ? kArialBold : kArialRegular;
  for (int c = 0; c < 95; ++c) m.ascii[c] = scaled(table[c], kArialEm, ppem);
  m.other = scaled(font.bold ? kArialBoldAverage : kArialAverage, kArialEm, ppem);
  return m;
}

// The order of the tests matters: control characters leave first with no width, so a line feed
// adds nothing and the index below stays within 0..94.
double glyphWidth(char32_t cp, const Measure& m, int ppem) {
  if (cp < 32 || (cp >= 127 && cp < 160)) return 0;
  if (isWide(cp)) return ppem;
  if (cp < 127) return m.ascii[cp - 32];
  return m.other;
}

}  // namespace

// At 96 pixels per inch 10 points give 13.33, rounded to 13, and 12 points give 16.
int pixelSize(double points) { return int(std::lround(points * 96.0 / 72.0)); }

// Ascent and descent are rounded up separately, which can give a pixel more than rounding their
// sum. Arial 10 has 11.77 and 2.75, so 12 + 3 = 15. Only Arial's or SimSun's metrics are used
// here, whatever face measures the widths.
int lineHeightPixels(const Font& font) {
  const int ppem = pixelSize(font.size);
  auto up = [&](int units, int em) { return int(std::ceil(double(units) * ppem / em)); };
  if (isCjkFont(font.name)) return up(kSongAscent, kSongEm) + up(kSongDescent, kSongEm);
  return up(kArialAscent, kArialEm) + up(kArialDescent, kArialEm);
}

namespace {

// A text's width drawn with whole-pixel advances (as the host draws) and with fractional ones
// (as the desktop's programs draw).
std::pair<long, double> textWidths(std::string_view utf8, const Font& font) {
  const int ppem = pixelSize(font.size);
  // A column of texts in one font asks again and again: how its characters measure at its
  // size is worked out once.
  thread_local std::map<std::tuple<std::string, bool, int>, Measure> measures;
  // Points into the map above. Inserting into a std::map does not move its elements and nothing
  // here erases any, so the pointer holds as the map grows. Being thread_local, the three
  // variables need no lock.
  thread_local const Measure* last = nullptr;
  thread_local std::tuple<std::string, bool, int> lastKey;
  // Compares the parts with the previous call's key, so a repeated font builds no new key string
  // and skips the map search.
  if (!last || std::get<0>(lastKey) != font.name || std::get<1>(lastKey) != font.bold ||
      std::get<2>(lastKey) != ppem) {
    lastKey = {font.name, font.bold, ppem};
    auto it = measures.find(lastKey);
    if (it == measures.end()) it = measures.emplace(lastKey, measureFor(font, ppem)).first;
    last = &it->second;
  }
  const Measure& m = *last;
  long whole = 0;
  double fractional = 0;
  forEachCodePoint(utf8, [&](char32_t cp) {
    const double w = glyphWidth(cp, m, ppem);
    // Rounds each character and not the sum, so the two totals drift apart on longer texts: ten
    // Arial 10 digits come to 70 whole pixels but 72.3 fractional ones.
    whole += std::lround(w);
    fractional += w;
  });
  return {whole, fractional};
}

}  // namespace

int textWidthPixels(std::string_view utf8, const Font& font) {
  // The text takes the room of the wider of the two drawings.
  const auto [whole, fractional] = textWidths(utf8, font);
  // The small subtraction keeps rounding noise just above a whole number from adding a pixel. For
  // "00" in Arial 10 the totals are 14 and 14.46, so the result is 15.
  return int(std::max<double>(double(whole), std::ceil(fractional - 1e-9)));
}

// The width unit is the host's: digits drawn with whole-pixel advances.
int maxDigitWidthPixels(const Font& font) {
  long widest = 0;
  for (char d = '0'; d <= '9'; ++d) widest = std::max(widest, textWidths({&d, 1}, font).first);
  return int(widest);
}

}  // namespace font_metrics

namespace {

// The standard font sets the width unit: its widest digit, plus 5 pixels of margins and
// grid line in every column of one character or more.
constexpr int kColumnPadding = 5;
// Added once per row on top of its text lines: 15 + 2 gives the standard row of 17 pixels.
constexpr int kRowPadding = 2;

// Measured on the first call and kept for the whole run, since every conversion between characters
// and pixels needs it.
int digitWidth() {
  static const int width = font_metrics::maxDigitWidthPixels(Font{});
  return width;
}

// Below one character the padding grows in proportion, so the two formulas meet at 1, where both
// give 7 + 5 = 12 pixels. A width of 8.43 gives 59 + 5 = 64 pixels, and 0.5 gives 6.
int charsToPixels(double chars) {
  const int mdw = digitWidth();
  if (chars < 1) return int(chars * (mdw + kColumnPadding) + 0.5);
  return int(chars * mdw + 0.5) + kColumnPadding;
}

double round2(double x) { return std::round(x * 100) / 100; }

// Inverse of charsToPixels, switching formula at the same 12 pixels. Since pixels are whole, a
// width may read back changed: 8.5 characters are stored as 65 pixels and read as 8.57.
double pixelsToChars(int pixels) {
  const int mdw = digitWidth();
  if (pixels < mdw + kColumnPadding) return round2(double(pixels) / (mdw + kColumnPadding));
  return round2(double(pixels - kColumnPadding) / mdw);
}

double pixelsToPoints(std::int64_t pixels) { return double(pixels) * 0.75; }

// The lines of a text as the cell shows it: broken at line feeds when wrapped, and at the
// column's width, between words where it can.
int wrappedLines(std::string_view text, const Font& font, int available) {
  int lines = 0;
  std::size_t start = 0;
  // The comparison includes text.size() so that an empty text, or the empty piece after a final
  // line feed, still counts as a line: "a\n" has two.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view paragraph = text.substr(start, end - start);
    ++lines;
    int used = 0;
    std::size_t pos = 0;
    while (pos < paragraph.size()) {
      std::size_t wordEnd = paragraph.find(' ', pos);
      // The space stays with the word before it, so its width counts towards that word when
      // deciding whether it fits.
      wordEnd = wordEnd == std::string_view::npos ? paragraph.size() : wordEnd + 1;
      int w = font_metrics::textWidthPixels(paragraph.substr(pos, wordEnd - pos), font);
      if (used > 0 && used + w > available) {
        ++lines;
        used = 0;
      }
      // The test for a positive width also guards the divisions: a column no wider than its
      // padding leaves 0 or less, and then each word simply takes its own line.
      if (available > 0 && w > available) {  // a word wider than the cell breaks anywhere
        // Counts the lines added beyond the current one. A word of 130 pixels in 59 adds 129 / 59
        // = 2, leaving 12 on the last line; subtracting 1 keeps a word of exactly 118 at two
        // lines.
        lines += (w - 1) / available;
        used = w % available;
      } else {
        used += w;
      }
      pos = wordEnd;
    }
    start = end + 1;
  }
  return std::max(lines, 1);
}

// Without wrapping, line feeds do not break the text: it is measured as one line, to which they
// add no width.
int widestLine(std::string_view text, const Font& font, bool wrap) {
  if (!wrap) return font_metrics::textWidthPixels(text, font);
  int widest = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    widest = std::max(widest, font_metrics::textWidthPixels(text.substr(start, end - start), font));
    start = end + 1;
  }
  return widest;
}

[[noreturn]] void refuse(const char* property) {
  throw FormatError(std::string("Unable to set the ") + property + " property of the Range class");
}

}  // namespace

// Negative widths, as from a border dragged past the column's left edge, count as 0.
double SheetGeometry::columnWidthForPixels(int pixels) { return pixelsToChars(std::max(0, pixels)); }

// Starts each map with one run at key 0 that covers the whole sheet: 64 pixels for columns, 17 for
// rows. The standard copies are kept for resetting rows, filling in after deletions and telling
// which runs to report.
SheetGeometry::SheetGeometry() {
  standardColumn_.pixels = charsToPixels(kStandardWidth);
  standardRow_.pixels = font_metrics::lineHeightPixels(Font{}) + kRowPadding;
  columns_.emplace(0, standardColumn_);
  rows_.emplace(0, standardRow_);
}

// Steps back from the first run that starts after i. With runs at 0, 3 and 5, index 4 finds 5 and
// steps back to 3. This needs i >= 0 and the run at key 0; otherwise there would be nothing to
// step back to.
const SheetGeometry::Line& SheetGeometry::lineAt(const Lines& lines, std::int32_t i) {
  return std::prev(lines.upper_bound(i))->second;
}

// Every change to a range goes through here, apart from shifts. It calls fn once per run and not
// once per index, so fn must set the same values for a whole run. The range is clipped to the
// sheet, and an empty one changes nothing.
void SheetGeometry::assign(Lines& lines, std::int32_t limit, std::int32_t first, std::int32_t last,
                           const std::function<void(Line&)>& fn) {
  first = std::max(first, 0);
  last = std::min(last, limit - 1);
  if (first > last) return;
  auto split = [&](std::int32_t at) {
    if (at >= limit) return;
    auto it = std::prev(lines.upper_bound(at));
    if (it->first != at) lines.emplace_hint(std::next(it), at, it->second);
  };
  split(first);
  // Gives the lines after the range a run of their own before fn edits the range, or they would
  // change with it. Setting columns 2..4 of a uniform sheet leaves runs at 0, 2 and 5.
  split(last + 1);
  for (auto it = lines.find(first); it != lines.end() && it->first <= last; ++it) fn(it->second);
  // Neighbours of one size join again.
  auto it = lines.find(first);
  // Starts one run earlier, because the edited range may now equal the run before it; the loop
  // goes on to the run at last + 1 for the same reason. After an erase the iterator stays put, so
  // several equal runs collapse into one.
  if (it != lines.begin()) --it;
  while (it != lines.end()) {
    auto next = std::next(it);
    if (next == lines.end() || next->first > last + 1) break;
    if (next->second == it->second)
      lines.erase(next);
    else
      it = next;
  }
}

// Adds the length of each run times its size, cutting the last run off at end. Hidden runs keep
// their pixels but add nothing. The length is widened to 64 bits before multiplying.
std::int64_t SheetGeometry::pixelsBefore(const Lines& lines, std::int32_t end) {
  std::int64_t total = 0;
  for (auto it = lines.begin(); it != lines.end() && it->first < end; ++it) {
    auto next = std::next(it);
    std::int32_t stop = next == lines.end() ? end : std::min(next->first, end);
    if (!it->second.hidden) total += std::int64_t(stop - it->first) * it->second.pixels;
  }
  return total;
}

std::optional<SheetGeometry::Line> SheetGeometry::common(const Lines& lines, std::int32_t first,
                                                         std::int32_t last) {
  std::optional<Line> value;
  for (auto it = std::prev(lines.upper_bound(first)); it != lines.end() && it->first <= last;
       ++it) {
    // Hidden runs match each other whatever width they have stored, since all of them read as 0.
    // The custom flag and outline level are ignored, so lines differing only in those still have a
    // common size.
    if (value && !(value->hidden == it->second.hidden &&
                   (value->hidden || value->pixels == it->second.pixels)))
      return std::nullopt;
    value = it->second;
  }
  return value;
}

double SheetGeometry::columnWidth(std::int32_t col) const {
  const Line& l = lineAt(columns_, col);
  return l.hidden ? 0 : pixelsToChars(l.pixels);
}

std::optional<double> SheetGeometry::columnWidth(std::int32_t col1, std::int32_t col2) const {
  auto l = common(columns_, col1, col2);
  if (!l) return std::nullopt;
  return l->hidden ? 0 : pixelsToChars(l->pixels);
}

void SheetGeometry::setColumnWidth(std::int32_t col1, std::int32_t col2, double width) {
  // Written as a negated range test so that NaN is refused as well. The exception leaves before
  // assign runs, so a refused width changes no column.
  if (!(width >= 0 && width <= kMaxColumnWidth)) refuse("ColumnWidth");
  const int pixels = charsToPixels(width);
  assign(columns_, kMaxCols, col1, col2, [&](Line& l) {
    // Leaves the pixels as they were, so setColumnHidden(..., false) brings the old width back.
    if (width == 0) {
      l.hidden = true;
      return;
    }
    l.pixels = pixels;
    l.hidden = false;
    l.custom = true;
  });
}

bool SheetGeometry::columnHidden(std::int32_t col) const { return lineAt(columns_, col).hidden; }

void SheetGeometry::setColumnHidden(std::int32_t col1, std::int32_t col2, bool hidden) {
  // Touches only the flag; the size, custom mark and outline level outlast hiding and showing.
  assign(columns_, kMaxCols, col1, col2, [&](Line& l) { l.hidden = hidden; });
}

double SheetGeometry::rowHeight(std::int32_t row) const {
  const Line& l = lineAt(rows_, row);
  return l.hidden ? 0 : pixelsToPoints(l.pixels);
}

std::optional<double> SheetGeometry::rowHeight(std::int32_t row1, std::int32_t row2) const {
  auto l = common(rows_, row1, row2);
  if (!l) return std::nullopt;
  return l->hidden ? 0 : pixelsToPoints(l->pixels);
}

void SheetGeometry::setRowHeight(std::int32_t row1, std::int32_t row2, double points) {
  if (!(points >= 0 && points <= kMaxRowHeight)) refuse("RowHeight");
  const int pixels = int(std::lround(points / 0.75));
  assign(rows_, kMaxRows, row1, row2, [&](Line& l) {
    // Tests the rounded value, so a height under 0.375 points hides the rows as 0 does, and their
    // former height is kept.
    if (pixels == 0) {
      l.hidden = true;
      return;
    }
    l.pixels = pixels;
    l.hidden = false;
    l.custom = true;
  });
}

bool SheetGeometry::rowHidden(std::int32_t row) const { return lineAt(rows_, row).hidden; }

void SheetGeometry::setRowHidden(std::int32_t row1, std::int32_t row2, bool hidden) {
  assign(rows_, kMaxRows, row1, row2, [&](Line& l) { l.hidden = hidden; });
}

bool SheetGeometry::rowHeightIsCustom(std::int32_t row) const { return lineAt(rows_, row).custom; }

std::int32_t SheetGeometry::rowOutlineLevel(std::int32_t row) const { return lineAt(rows_, row).outline; }

void SheetGeometry::setRowOutlineLevel(std::int32_t row1, std::int32_t row2, std::int32_t level) {
  // Clamped before the cast, so a negative or large level cannot wrap around in the 8-bit field.
  const auto outline = static_cast<std::uint8_t>(std::clamp(level, 0, kMaxOutlineLevel));
  assign(rows_, kMaxRows, row1, row2, [&](Line& l) { l.outline = outline; });
}

std::int32_t SheetGeometry::columnOutlineLevel(std::int32_t col) const { return lineAt(columns_, col).outline; }

void SheetGeometry::setColumnOutlineLevel(std::int32_t col1, std::int32_t col2, std::int32_t level) {
  const auto outline = static_cast<std::uint8_t>(std::clamp(level, 0, kMaxOutlineLevel));
  assign(columns_, kMaxCols, col1, col2, [&](Line& l) { l.outline = outline; });
}

double SheetGeometry::left(std::int32_t col) const {
  return pixelsToPoints(pixelsBefore(columns_, col));
}

double SheetGeometry::top(std::int32_t row) const {
  return pixelsToPoints(pixelsBefore(rows_, row));
}

double SheetGeometry::width(std::int32_t col1, std::int32_t col2) const {
  // The difference of two running totals, with col2 included. It is taken in whole pixels and
  // converted once: two standard columns give 128 pixels, or 96 points.
  return pixelsToPoints(pixelsBefore(columns_, col2 + 1) - pixelsBefore(columns_, col1));
}

double SheetGeometry::height(std::int32_t row1, std::int32_t row2) const {
  return pixelsToPoints(pixelsBefore(rows_, row2 + 1) - pixelsBefore(rows_, row1));
}

void SheetGeometry::autoFitColumns(std::int32_t col1, std::int32_t col2,
                                   const std::vector<CellText>& cells) {
  std::map<std::int32_t, int> widest;
  measureColumns(col1, col2, cells, widest);
  fitColumns(widest);
}

// Only ever raises an entry of widest, so one map can be passed with batch after batch of cells.
// Columns without text get no entry, which is how fitColumns comes to leave them alone.
void SheetGeometry::measureColumns(std::int32_t col1, std::int32_t col2, const std::vector<CellText>& cells,
                                   std::map<std::int32_t, int>& widest) {
  for (const CellText& c : cells) {
    if (c.col < col1 || c.col > col2 || c.text.empty()) continue;
    int w = widestLine(c.text, c.font, c.wrapText) + kColumnPadding + c.borderPixels;
    auto [it, added] = widest.try_emplace(c.col, w);
    if (!added) it->second = std::max(it->second, w);
  }
}

int SheetGeometry::borderWidthPixels(const Border& border) {
  if (!border.hasLine()) return 0;
  // The style is tested along with the weight, so a double line takes 3 pixels even when its
  // weight is thin.
  if (border.lineStyle == xlDouble || border.weight == xlThick) return 3;
  return border.weight == xlMedium ? 2 : 1;
}

void SheetGeometry::fitColumns(const std::map<std::int32_t, int>& widest) {
  // The widest column allowed, 255 characters, is 255 * 7 + 5 = 1790 pixels.
  const int maxPixels = charsToPixels(kMaxColumnWidth);
  for (const auto& entry : widest) {
    const int pixels = entry.second;
    assign(columns_, kMaxCols, entry.first, entry.first, [&](Line& l) {
      // The hidden flag is not touched: a hidden column takes the new width but stays hidden.
      l.pixels = std::min(pixels, maxPixels);
      l.custom = true;
    });
  }
}

void SheetGeometry::autoFitRows(std::int32_t row1, std::int32_t row2,
                                const std::vector<CellText>& cells) {
  std::map<std::int32_t, int> tallest;
  for (const CellText& c : cells) {
    if (c.row < row1 || c.row > row2 || c.text.empty()) continue;
    int lines = 1;
    if (c.wrapText) {
      // Uses the stored width even when the column is hidden. A standard column leaves 64 - 5 = 59
      // pixels for the text.
      const Line& column = lineAt(columns_, c.col);
      lines = wrappedLines(c.text, c.font, column.pixels - kColumnPadding);
    }
    // The padding is added once and not per line: two lines of Arial 10 need 2 * 15 + 2 = 32
    // pixels, or 24 points.
    int h = lines * font_metrics::lineHeightPixels(c.font) + kRowPadding;
    auto [it, added] = tallest.try_emplace(c.row, h);
    if (!added) it->second = std::max(it->second, h);
  }
  const int maxPixels = int(std::lround(kMaxRowHeight / 0.75));
  const int standard = standardRow_.pixels;
  // Resets the whole range first, so rows without text end at the standard height; the loop below
  // then overwrites the rows with text. Clearing custom marks all of them as fitted, while hidden
  // rows stay hidden and outline levels remain.
  assign(rows_, kMaxRows, row1, row2, [&](Line& l) {
    l.pixels = standard;
    l.custom = false;
  });
  for (const auto& entry : tallest) {
    const int pixels = entry.second;
    assign(rows_, kMaxRows, entry.first, entry.first,
           [&](Line& l) { l.pixels = std::min(pixels, maxPixels); });
  }
}

// Rebuilds the map in two steps: the runs are listed with their new start indices, in ascending
// order, then copied back. The listed lines are copies, so clearing the old map does not affect
// them.
void SheetGeometry::shiftLines(Lines& lines, std::int32_t limit, std::int32_t at,
                               std::int32_t count, Line standard) {
  if (count == 0 || at < 0 || at >= limit) return;
  std::vector<std::pair<std::int32_t, Line>> runs;
  if (count > 0) {
    // Inserted lines copy every field of the line before them, including hidden and outline level;
    // at index 0 they copy the line that is pushed down.
    Line inserted = lineAt(lines, at > 0 ? at - 1 : at);
    for (const auto& [start, line] : lines)
      if (start < at) runs.push_back({start, line});
    runs.push_back({at, inserted});
    // The line formerly at `at` may lie inside a run that starts earlier, so its run has to be
    // started again after the gap. With column 3 wide, inserting two at 4 leaves 3..5 wide and
    // starts the standard run again at 6.
    runs.push_back({at + count, lineAt(lines, at)});
    for (const auto& [start, line] : lines)
      if (start > at) runs.push_back({start + count, line});
  } else {
    // Deleting past the end is cut to the lines that exist, which keeps at + n within the limit.
    const std::int32_t n = std::min(-count, limit - at);
    for (const auto& [start, line] : lines)
      if (start < at) runs.push_back({start, line});
    runs.push_back({at, at + n < limit ? lineAt(lines, at + n) : standard});
    for (const auto& [start, line] : lines)
      if (start > at + n) runs.push_back({start - n, line});
    // The lines that move in at the sheet's end are standard ones, so the former last run must not
    // stretch over them.
    runs.push_back({limit - n, standard});
  }
  Lines next;
  for (const auto& [start, line] : runs) {
    // Lines pushed past the end of the sheet are dropped. Stopping at the first one works because
    // the starts are in ascending order.
    if (start >= limit) break;
    next[start] = line;
  }
  lines.clear();
  for (const auto& [start, line] : next)
    if (lines.empty() || !(std::prev(lines.end())->second == line)) lines.emplace(start, line);
}

void SheetGeometry::shift(bool rows, std::int32_t at, std::int32_t count) {
  if (rows)
    shiftLines(rows_, kMaxRows, at, count, standardRow_);
  else
    shiftLines(columns_, kMaxCols, at, count, standardColumn_);
}

std::vector<SheetGeometry::Span> SheetGeometry::spans(const Lines& lines, std::int32_t limit,
                                                      bool columns) const {
  const Line& standard = columns ? standardColumn_ : standardRow_;
  std::vector<Span> out;
  for (auto it = lines.begin(); it != lines.end(); ++it) {
    // Compares all fields, so a run of standard size is still reported if it is hidden, custom or
    // has an outline level.
    if (it->second == standard) continue;
    auto next = std::next(it);
    std::int32_t last = next == lines.end() ? limit - 1 : next->first - 1;
    // Takes the stored size even for hidden runs, unlike columnWidth and rowHeight, which give 0;
    // the hidden flag travels beside it.
    double size = columns ? pixelsToChars(it->second.pixels) : pixelsToPoints(it->second.pixels);
    out.push_back({it->first, last, size, it->second.hidden, it->second.custom, it->second.outline});
  }
  return out;
}

std::vector<SheetGeometry::Span> SheetGeometry::columnSpans() const {
  return spans(columns_, kMaxCols, true);
}

std::vector<SheetGeometry::Span> SheetGeometry::rowSpans() const {
  return spans(rows_, kMaxRows, false);
}

}  // namespace platform::sheet
