#include "platform/io/xls_records.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

#include "platform/formula/address.h"
#include "platform/io/file_sheet_names.h"
#include "platform/io/open_budget.h"
#include "platform/io/text_encoding.h"
#include "platform/io/workbook_import.h"
#include "platform/io/xls_formulas.h"
#include "platform/io/xml_scanner.h"

namespace platform::io::detail {

namespace {

std::uint16_t u16(std::string_view s, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(s[at]) | static_cast<unsigned char>(s[at + 1]) << 8);
}

std::uint32_t u32(std::string_view s, std::size_t at) {
  return static_cast<std::uint32_t>(u16(s, at)) | static_cast<std::uint32_t>(u16(s, at + 2)) << 16;
}

constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;

// The compound file's sectors, followed through its allocation tables.
class CompoundFile {
 public:
  explicit CompoundFile(std::string_view f) : f_(f) {}

  // The workbook stream: "Workbook", else the "Book" of older files, as Excel reads a file
  // holding both; nullopt when the file's structure cannot be followed to it, and `damage()`
  // says where when the file is a compound file.
  std::optional<std::string> workbook() {
    if (f_.size() < 512 || !f_.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) return std::nullopt;
    shift_ = u16(f_, 0x1E);
    if ((shift_ != 9 && shift_ != 12) || u16(f_, 0x20) != 6) return std::nullopt;
    size_ = std::size_t(1) << shift_;
    sectors_ = f_.size() / size_;  // the header's sector is one of them
    if (!readFat())
      return fault({"复合文件的扇区分配表超出了文件的末尾", "the compound file's sector allocation table runs past the file's end"});
    auto sectors = [&](std::uint32_t s) { return sector(s); };
    std::optional<std::string> dir = chain(u32(f_, 0x30), std::nullopt, fat_, sectors);
    if (!dir || dir->size() < 128)
      return fault({"复合文件的目录无法读取", "the compound file's directory cannot be followed"});
    const std::uint32_t cutoff = u32(f_, 0x38);
    std::optional<std::string_view> found;
    for (std::size_t at = 0; at + 128 <= dir->size(); at += 128) {
      const std::string_view e = std::string_view(*dir).substr(at, 128);
      if (e[0x42] != 2) continue;
      if (const std::string name = entryName(e); name == "WORKBOOK") found = e;
      else if (name == "BOOK" && !found) found = e;
    }
    if (!found) return fault({"复合文件中没有工作簿流", "the compound file holds no workbook stream"});
    const std::string_view e = *found;
    const std::uint32_t start = u32(e, 0x74), size = u32(e, 0x78);
    std::optional<std::string> stream;
    if (size >= cutoff) {
      stream = chain(start, size, fat_, sectors);
    } else {
      // A small stream lies in the mini stream, whose container is the root's stream.
      const std::string_view root = std::string_view(*dir).substr(0, 128);
      std::optional<std::string> mini = chain(u32(root, 0x74), u32(root, 0x78), fat_, sectors);
      std::optional<std::string> miniFatBytes = chain(u32(f_, 0x3C), std::nullopt, fat_, sectors);
      if (!mini || !miniFatBytes)
        return fault({"复合文件的小流容器无法读取", "the compound file's container of small streams cannot be followed"});
      std::vector<std::uint32_t> miniFat(miniFatBytes->size() / 4);
      for (std::size_t i = 0; i < miniFat.size(); ++i) miniFat[i] = u32(*miniFatBytes, 4 * i);
      reached_ = 0;
      stream = chain(start, size, miniFat, [&](std::uint32_t s) -> std::optional<std::string_view> {
        if (std::uint64_t(s) * 64 + 64 > mini->size()) return std::nullopt;
        return std::string_view(*mini).substr(std::size_t(s) * 64, 64);
      });
    }
    if (!stream)
      return fault({"复合文件中工作簿流的扇区链在其目录所说的 " + groupedCount(size) + " 字节中的第 " + groupedCount(reached_) +
                        " 字节处中断",
                    "the compound file's chain of sectors of the workbook stream breaks off after " + groupedCount(reached_) +
                        " of the " + groupedCount(size) + " bytes its directory gives"});
    return stream;
  }

  // Why the compound file could not be followed; empty when it could, or is none.
  const LocalText& damage() const { return damage_; }

 private:
  std::optional<std::string_view> sector(std::uint32_t s) const {
    const std::uint64_t at = (std::uint64_t(s) + 1) << shift_;
    if (at >= f_.size()) return std::nullopt;
    return f_.substr(static_cast<std::size_t>(at), size_);
  }

  bool readFat() {
    const std::uint32_t count = u32(f_, 0x2C);
    if (count > sectors_) return false;
    std::vector<std::uint32_t> ids;
    for (std::size_t k = 0; k < 109 && ids.size() < count; ++k) ids.push_back(u32(f_, 0x4C + 4 * k));
    std::uint32_t next = u32(f_, 0x44);
    for (std::size_t guard = 0; ids.size() < count; ++guard) {
      std::optional<std::string_view> s = sector(next);
      if (!s || s->size() < size_ || guard > sectors_) return false;
      for (std::size_t k = 0; k + 1 < size_ / 4 && ids.size() < count; ++k) ids.push_back(u32(*s, 4 * k));
      next = u32(*s, size_ - 4);
    }
    for (std::uint32_t id : ids) {
      std::optional<std::string_view> s = sector(id);
      if (!s || s->size() < size_) return false;
      for (std::size_t k = 0; k < size_ / 4; ++k) fat_.push_back(u32(*s, 4 * k));
    }
    return true;
  }

  std::nullopt_t fault(const LocalText& why) {
    damage_ = why;
    return std::nullopt;
  }

  // The bytes of the chain from `start` through `table`, cut to `size` when given; nullopt
  // when the chain ends early, loops or leaves the file (`reached_` bytes were read then).
  template <typename Get>
  std::optional<std::string> chain(std::uint32_t start, std::optional<std::uint64_t> size,
                                   const std::vector<std::uint32_t>& table, Get get) {
    // A chain longer than the sectors there are goes round in a loop.
    const std::size_t most = std::min(table.size(), &table == &fat_ ? sectors_ : table.size());
    std::string out;
    std::size_t steps = 0;
    for (std::uint32_t s = start; !size || out.size() < *size; s = table[s]) {
      reached_ = out.size();
      if (!size && s == kEndOfChain) break;
      if (s >= table.size() || ++steps > most) return std::nullopt;
      std::optional<std::string_view> piece = get(s);
      if (!piece) return std::nullopt;
      out.append(*piece);
    }
    if (size) out.resize(static_cast<std::size_t>(*size));
    return out;
  }

  // A directory entry's name in capitals, its other characters as '?'.
  static std::string entryName(std::string_view e) {
    const std::size_t bytes = u16(e, 0x40);
    if (bytes < 2 || bytes > 64) return {};
    std::string name;
    for (std::size_t i = 0; i + 1 < bytes; i += 2) {
      const std::uint16_t c = u16(e, i);
      if (c == 0) break;
      name += c < 128 ? static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c) : '?';
    }
    return name;
  }

  std::string_view f_;
  unsigned shift_ = 9;
  std::size_t size_ = 512, sectors_ = 0;
  std::vector<std::uint32_t> fat_;
  std::size_t reached_ = 0;
  LocalText damage_;
};

// Record types of BIFF8, and of BIFF5 where they are the same.
enum : std::uint16_t {
  kBof = 0x0809, kEof = 0x000A, kBoundSheet = 0x0085, kDimension = 0x0200, kRow = 0x0208,
  kNumber = 0x0203, kRk = 0x027E, kLabelSst = 0x00FD, kLabel = 0x0204, kBoolErr = 0x0205,
  kBlank = 0x0201, kMulRk = 0x00BD, kMulBlank = 0x00BE, kFormula = 0x0006,
  kString = 0x0207, kSharedFormula = 0x04BC, kArray = 0x0221, kTable = 0x0236, kDbCell = 0x00D7,
  kContinue = 0x003C, kRString = 0x00D6, kFormat = 0x041E, kXf = 0x00E0, kDateMode = 0x0022,
  kColInfo = 0x007D, kMergedCells = 0x00E5, kSupBook = 0x01AE, kExternSheet = 0x0017, kExternName = 0x0023,
  kName = 0x0018, kSst = 0x00FC, kFilePass = 0x002F, kCodePage = 0x0042,
};

// Whether a record of `type` may stand among a sheet's cells, after one of type `before`: the
// rows and cells, the index of a block of them, and the records that follow a formula (its
// text result, its shared or array formula) or a text (its continuation).
bool amongCells(std::uint16_t type, std::uint16_t before) {
  switch (type) {
    case kRow: case kNumber: case kRk: case kLabelSst: case kLabel: case kRString: case kBoolErr:
    case kBlank: case kMulRk: case kMulBlank: case kFormula: case kDbCell:
      return true;
    case kString: case kSharedFormula: case kArray: case kTable:
      return before == kFormula || before == kSharedFormula || before == kArray || before == kTable;
    case kContinue:
      return before == kString || before == kLabel || before == kRString || before == kContinue;
    default:
      return false;
  }
}
constexpr std::size_t kMaxRecord = 8224;  // the longest a BIFF8 record's data may be (BIFF5's: 2,080)

// A sheet name as BIFF8 writes it (a short Unicode string at `at`), in UTF-8.
std::string sheetName(std::string_view data, std::size_t at) {
  if (at + 2 > data.size()) return {};
  const std::size_t count = static_cast<unsigned char>(data[at]);
  const bool wide = data[at + 1] & 1;
  std::string out;
  for (std::size_t i = 0, p = at + 2; i < count && p + (wide ? 2 : 1) <= data.size(); ++i, p += wide ? 2 : 1)
    appendUtf8(out, wide ? u16(data, p) : static_cast<unsigned char>(data[p]));
  return out;
}

// A text's characters as BIFF8 writes them, one byte each or two (UTF-16), gathered in UTF-8
// over the pieces a long text is split into.
class CharsReader {
 public:
  // Up to `count` characters at `at` of `data`; how many there were.
  std::size_t add(std::string_view data, std::size_t at, std::size_t count, bool wide) {
    const std::size_t size = wide ? 2 : 1;
    std::size_t n = 0;
    for (; n < count && at + size <= data.size(); ++n, at += size) {
      const char32_t c = wide ? u16(data, at) : static_cast<unsigned char>(data[at]);
      if (c >= 0xDC00 && c < 0xE000 && high_) {
        appendUtf8(out_, 0x10000 + ((high_ - 0xD800) << 10) + (c - 0xDC00));
        high_ = 0;
        continue;
      }
      if (high_) appendUtf8(out_, 0xFFFD);
      high_ = 0;
      if (c >= 0xD800 && c < 0xDC00) high_ = c;
      else appendUtf8(out_, c >= 0xDC00 && c < 0xE000 ? 0xFFFD : c);
    }
    return n;
  }
  std::string take() {
    if (high_) appendUtf8(out_, 0xFFFD);
    high_ = 0;
    return std::move(out_);
  }

 private:
  std::string out_;
  char32_t high_ = 0;
};

// A string of a cell record (XLUnicodeString: a 16-bit count, a flag byte, the characters)
// at `at` of `data`; the characters the record holds.
std::string unicodeString(std::string_view data, std::size_t at) {
  if (at + 3 > data.size()) return {};
  CharsReader chars;
  chars.add(data, at + 3, u16(data, at), data[at + 2] & 1);
  return chars.take();
}

// A cell's error: #N/A for 0x2A, and for "getting data" (0x2B) and any other code.
formula::ErrorCode errorOf(std::uint8_t code) { return xlsErrorCode(code).value_or(formula::ErrorCode::NA); }

double f64(std::string_view s, std::size_t at) {
  const std::uint64_t bits = u32(s, at) | std::uint64_t(u32(s, at + 4)) << 32;
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

// The number an RK value holds: a 30-bit integer or the high 30 bits of a double, either
// perhaps a hundredth of what it says.
double rkNumber(std::uint32_t rk) {
  double x;
  if (rk & 2) {
    x = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
  } else {
    const std::uint64_t bits = std::uint64_t(rk & 0xFFFFFFFCu) << 32;
    std::memcpy(&x, &bits, sizeof x);
  }
  return rk & 1 ? x / 100 : x;
}

// A record type no BIFF8 worksheet holds: in the ranges of the cell records and beyond the
// chart records, the types the format does not define there.
bool unknownType(std::uint16_t type) {
  static constexpr std::uint16_t kCellRange[] = {0x0200, 0x0201, 0x0203, 0x0204, 0x0205, 0x0207, 0x0208, 0x020B,
                                                 0x0218, 0x0221, 0x0223, 0x0225, 0x0236, 0x023E, 0x027E, 0x0293};
  if (type >= 0x1100) return true;
  if (type < 0x0200 || type > 0x03FF) return false;
  return std::find(std::begin(kCellRange), std::end(kCellRange), type) == std::end(kCellRange);
}

std::string rowText(std::uint32_t row) { return groupedCount(std::uint64_t(row) + 1); }

// The note of `count` records of a sheet that are no records of its cells (`what`), the first
// at byte `first` of the workbook stream.
void noteOddRecords(const std::string& sheetName, std::size_t count, std::size_t first, const LocalText& what,
                    std::vector<LocalText>& notes) {
  if (count == 0) return;
  notes.push_back({"工作表“" + sheetName + "”：" + (count == 1 ? std::string("一条") : groupedCount(count) + " 条") +
                       what.zh + "的记录，第一条在工作簿流的第 " + groupedCount(first) + " 字节，该处可能缺少一个单元格",
                   "the sheet \"" + sheetName + "\": " + (count == 1 ? std::string("a record") : groupedCount(count) + " records") +
                       " " + what.en + ", the first at byte " + groupedCount(first) +
                       " of the workbook stream, where a cell may be missing"});
}

// What the workbook's own records say of every sheet's cells.
struct Globals {
  int biff = 8;
  CodePageText* codePage = nullptr;  // BIFF5's texts are bytes in it
  std::uint64_t formulas = 0;  // counted over the sheets
  std::uint64_t cells = 0;     // the cells read, counted over the sheets
  XlsFormulaBook book;         // what formulas refer to
  std::vector<std::string> texts;  // the shared texts (BIFF8)
};

// The shared texts (SST) over the record and the CONTINUE records that follow it: a text's
// characters may go on in the next record, which then starts with a byte saying how wide they
// are; its formatting runs and extra data go on without one.
std::vector<std::string> sharedTexts(const std::vector<std::string_view>& pieces) {
  std::vector<std::string> out;
  std::size_t piece = 0, at = 8;  // past the counts
  auto left = [&] {
    while (piece < pieces.size() && at >= pieces[piece].size()) {
      ++piece;
      at = 0;
    }
    return piece < pieces.size();
  };
  auto byte = [&]() -> std::optional<unsigned char> {
    if (!left()) return std::nullopt;
    return static_cast<unsigned char>(pieces[piece][at++]);
  };
  auto skip = [&](std::uint64_t n) {
    while (n > 0 && left()) {
      const std::size_t step = static_cast<std::size_t>(std::min<std::uint64_t>(n, pieces[piece].size() - at));
      at += step;
      n -= step;
    }
    return n == 0;
  };
  if (pieces.empty() || pieces[0].size() < 8) return out;
  const std::uint32_t unique = u32(pieces[0], 4);
  for (std::uint32_t i = 0; i < unique; ++i) {
    checkSharedTexts(i + std::uint64_t(1));
    auto lo = byte(), hi = byte(), flags = byte();
    if (!lo || !hi || !flags) break;
    std::size_t count = *lo | std::size_t(*hi) << 8;
    std::uint32_t runs = 0, ext = 0;
    if (*flags & 0x08) {
      auto a = byte(), b = byte();
      if (!a || !b) break;
      runs = *a | std::uint32_t(*b) << 8;
    }
    if (*flags & 0x04) {
      for (int k = 0; k < 4; ++k) {
        auto b = byte();
        if (!b) return out;
        ext |= std::uint32_t(*b) << (8 * k);
      }
    }
    bool wide = *flags & 1;
    CharsReader chars;
    while (count > 0) {
      if (piece >= pieces.size()) return out;
      if (at >= pieces[piece].size()) {
        // The characters go on in the next record, after a byte saying how wide they are.
        if (++piece >= pieces.size() || pieces[piece].empty()) return out;
        wide = pieces[piece][0] & 1;
        at = 1;
        continue;
      }
      const std::size_t read = chars.add(pieces[piece], at, count, wide);
      if (read == 0) return out;  // half a character at the record's end
      at += read * (wide ? 2 : 1);
      count -= read;
    }
    out.push_back(chars.take());
    if (!skip(4 * std::uint64_t(runs) + ext)) break;
  }
  return out;
}

// The cells of a sheet's records, in the sheet's order.
class SheetCells {
 public:
  SheetCells(XlsSheetRecords& sheet, Globals& globals) : sheet_(sheet), g_(globals) {}

  void formula(std::string_view d) {
    ++g_.formulas;
    XlsCell& c = add(d);
    // The formula's tokens, or the first cell of the shared or array formula it is part of,
    // whose record follows that cell's. BIFF5's tokens are not read: the cell holds its value.
    const std::size_t size = u16(d, 20);
    const std::string_view tokens = d.substr(22, std::min(size, d.size() - 22));
    if (g_.biff == 5) {
      c.formula = XlsCell::Formula::None;
    } else if (tokens.size() == 5 && tokens[0] == 0x01) {
      c.formula = XlsCell::Formula::InArray;  // until a shared formula claims it
      c.anchorRow = u16(tokens, 1);
      c.anchorCol = u16(tokens, 3);
      pending_.push_back(sheet_.cells.size() - 1);
    } else if (auto text = xlsFormulaText(tokens, d.substr(22 + tokens.size()), c.row, c.col, g_.book, false)) {
      c.formula = XlsCell::Formula::Text;
      c.formulaText = std::move(*text);
    } else {
      c.formula = XlsCell::Formula::Unread;
    }
    if (u16(d, 12) != 0xFFFF) {  // a number
      c.number = f64(d, 6);
      return;
    }
    switch (static_cast<unsigned char>(d[6])) {
      case 0:  // a text, in the STRING record that follows
        c.kind = XlsCell::Kind::Text;
        awaiting_ = sheet_.cells.size() - 1;
        result_ = true;
        break;
      case 1: c.kind = XlsCell::Kind::Logical; c.number = d[8] ? 1 : 0; break;
      case 2: c.kind = XlsCell::Kind::Error; c.error = errorOf(static_cast<std::uint8_t>(d[8])); break;
      default: c.kind = XlsCell::Kind::Text;  // an empty text
    }
  }

  void boolErr(std::string_view d) {
    XlsCell& c = add(d);
    if (d[7]) {
      c.kind = XlsCell::Kind::Error;
      c.error = errorOf(static_cast<std::uint8_t>(d[6]));
    } else {
      c.kind = XlsCell::Kind::Logical;
      c.number = d[6] ? 1 : 0;
    }
  }

  // A number (NUMBER, RK, MULRK), as stored.
  void number(std::uint16_t row, std::uint16_t col, std::uint16_t xf, double x) {
    XlsCell& c = add(row, col, xf);
    c.number = x;
  }

  // A text cell: LABEL or RSTRING (the text in the record, perhaps going on in CONTINUE
  // records), or LABELSST with the index of a shared text.
  void label(std::string_view d, bool shared) {
    XlsCell& c = add(d);
    c.kind = XlsCell::Kind::Text;
    if (shared) {
      if (const std::uint32_t i = u32(d, 6); i < g_.texts.size()) c.text = g_.texts[i];
      return;
    }
    awaiting_ = sheet_.cells.size() - 1;
    result_ = false;
    begin(d.substr(6));
  }

  // A shared formula (SHRFMLA) or an array formula (ARRAY) of the cells from the formula cell
  // before it on: its range, and its tokens.
  void group(std::string_view d, bool array) {
    const std::size_t head = array ? 14 : 10;
    if (d.size() < head) return;
    Group g{u16(d, 0), u16(d, 2), static_cast<std::uint8_t>(d[4]), static_cast<std::uint8_t>(d[5]), array, {}, {}};
    const std::size_t size = std::min<std::size_t>(u16(d, head - 2), d.size() - head);
    g.tokens = d.substr(head, size);
    g.extra = d.substr(head + size);
    groups_.push_back(std::move(g));
  }

  // A formula's text result (STRING), and the pieces a long text continues in (CONTINUE):
  // in BIFF8 each piece starts with a byte saying how wide its characters are; in BIFF5 the
  // bytes just go on.
  void text(std::string_view d) {
    if (!awaiting_ || !result_ || left_ > 0) return;
    begin(d);
  }
  void continued(std::string_view d) {
    if (!awaiting_ || left_ == 0) return;
    if (g_.biff == 5) {
      const std::size_t n = std::min(left_, d.size());
      raw_.append(d.substr(0, n));
      left_ -= n;
    } else if (!d.empty()) {
      left_ -= chars_.add(d, 1, left_, d[0] & 1);
    }
    if (left_ == 0) finish();
  }

  // Any other record: a formula's text result still awaited is missing; a text whose
  // characters stop short of its count is cut there.
  void other() {
    if (!awaiting_) return;
    const XlsCell& c = sheet_.cells[*awaiting_];
    const std::string where = formula::columnLetters(c.col) + std::to_string(c.row + 1);
    if (result_ && started_) {
      if (missing_++ == 0) firstMissing_ = where;
      sheet_.cells.erase(sheet_.cells.begin() + static_cast<std::ptrdiff_t>(*awaiting_));
      left_ = 0;
      raw_.clear();
      chars_.take();
      awaiting_.reset();
      return;
    }
    if (result_ && !started_) {  // no STRING record came
      if (missing_++ == 0) firstMissing_ = where;
      sheet_.cells.erase(sheet_.cells.begin() + static_cast<std::ptrdiff_t>(*awaiting_));
      awaiting_.reset();
      return;
    }
    if (left_ > 0 && short_++ == 0) firstShort_ = where;
    finish();
  }

  void note(std::vector<LocalText>& notes) {
    other();
    resolveGroups();
    if (missing_)
      notes.push_back({"工作表“" + sheet_.name + "”：公式最后显示的文本在文件中缺失，位于 " + firstMissing_ +
                           (missing_ > 1 ? " 等另外 " + groupedCount(missing_ - 1) + " 个单元格" : std::string()) + "，留为空",
                       "the sheet \"" + sheet_.name + "\": the text a formula last showed is missing from the file at " +
                           firstMissing_ + (missing_ > 1 ? " and " + groupedCount(missing_ - 1) + " more cells" : std::string()) +
                           ", left empty"});
    if (short_)
      notes.push_back({"工作表“" + sheet_.name + "”：文本的字符在其所说的长度之前就已结束，位于 " + firstShort_ +
                           (short_ > 1 ? " 等另外 " + groupedCount(short_ - 1) + " 个单元格" : std::string()) + "，只读取了其中的字符",
                       "the sheet \"" + sheet_.name + "\": a text's characters stop before the length it gives at " +
                           firstShort_ + (short_ > 1 ? " and " + groupedCount(short_ - 1) + " more cells" : std::string()) +
                           ", read as far as they go"});
  }

 private:
  XlsCell& add(std::string_view d) { return add(u16(d, 0), u16(d, 2), u16(d, 4)); }
  XlsCell& add(std::uint16_t row, std::uint16_t col, std::uint16_t xf) {
    other();
    if (++g_.cells > kMaxWorkbookCells || sheet_.cells.size() >= kMaxSheetCells)
      checkCellBudget(sheet_.name, sheet_.cells.size() + 1, g_.cells);
    XlsCell& c = sheet_.cells.emplace_back();
    c.row = row;
    c.col = col;
    c.xf = xf;
    return c;
  }
  // A text's count and first characters (the XLUnicodeString of BIFF8, a byte string of BIFF5).
  void begin(std::string_view d) {
    started_ = true;
    if (d.size() < 2) {
      left_ = 0;
      finish();
      return;
    }
    left_ = u16(d, 0);
    if (g_.biff == 5) {
      const std::size_t n = std::min(left_, d.size() - 2);
      raw_.assign(d.substr(2, n));
      left_ -= n;
    } else if (d.size() >= 3) {
      left_ -= chars_.add(d, 3, left_, d[2] & 1);
    }
    if (left_ == 0) finish();
  }
  void finish() {
    sheet_.cells[*awaiting_].text = g_.biff == 5 ? g_.codePage->toUtf8(raw_) : chars_.take();
    raw_.clear();
    left_ = 0;
    started_ = false;
    awaiting_.reset();
  }

  struct Group {
    std::uint16_t row1, row2;
    std::uint8_t col1, col2;
    bool array;
    std::string tokens, extra;
  };
  // Each cell of a shared formula gets its text, read from its own place; the first cell of
  // an array formula gets the array's, and its range.
  void resolveGroups() {
    // The group whose range holds both the cell and the cell its token names: the one
    // starting there, as writers make them, else any.
    auto holds = [](const Group& one, std::uint16_t row, std::uint16_t col) {
      return row >= one.row1 && row <= one.row2 && col >= one.col1 && col <= one.col2;
    };
    std::map<std::pair<std::uint16_t, std::uint16_t>, const Group*> starting;
    for (const Group& one : groups_) starting.emplace(std::pair{one.row1, std::uint16_t(one.col1)}, &one);
    for (std::size_t i : pending_) {
      if (i >= sheet_.cells.size()) continue;
      XlsCell& c = sheet_.cells[i];
      const Group* g = nullptr;
      if (auto at = starting.find({c.anchorRow, c.anchorCol}); at != starting.end() && holds(*at->second, c.row, c.col))
        g = at->second;
      for (const Group& one : groups_)
        if (!g && holds(one, c.anchorRow, c.anchorCol) && holds(one, c.row, c.col)) g = &one;
      if (!g) {
        c.formula = XlsCell::Formula::Unread;
      } else if (!g->array) {
        auto text = xlsFormulaText(g->tokens, g->extra, c.row, c.col, g_.book, true);
        c.formula = text ? XlsCell::Formula::Text : XlsCell::Formula::Unread;
        if (text) c.formulaText = std::move(*text);
      } else if (c.row == g->row1 && c.col == g->col1) {  // an array's first cell
        auto text = xlsFormulaText(g->tokens, g->extra, c.row, c.col, g_.book, false);
        c.formula = text ? XlsCell::Formula::ArrayStart : XlsCell::Formula::Unread;
        if (text) c.formulaText = std::move(*text);
        c.arrayRows = static_cast<std::uint16_t>(g->row2 - g->row1 + 1);
        c.arrayCols = static_cast<std::uint16_t>(g->col2 - g->col1 + 1);
      }
    }
    pending_.clear();
    groups_.clear();
  }

  XlsSheetRecords& sheet_;
  Globals& g_;
  std::vector<std::size_t> pending_;  // the cells of shared and array formulas
  std::vector<Group> groups_;
  std::optional<std::size_t> awaiting_;  // the cell whose text comes next, or goes on
  bool result_ = false;                  // a formula's result, which a STRING record gives
  bool started_ = false;                 // whether its text has begun
  std::size_t left_ = 0;                 // its characters (BIFF5: bytes) still to come
  CharsReader chars_;
  std::string raw_;                      // BIFF5's bytes so far
  std::uint64_t missing_ = 0, short_ = 0;
  std::string firstMissing_, firstShort_;
};

// One worksheet's records from `offset` to its end; the damage found, or empty.
LocalText walkSheet(std::string_view s, std::size_t offset, XlsSheetRecords& sheet, Globals& globals,
                      std::vector<LocalText>& notes, std::size_t& end) {
  SheetCells own(sheet, globals);
  std::size_t unknown = 0, firstUnknown = 0;
  // Records of other kinds met among the cells (a cell record whose type was damaged into
  // another known type): those since the last row or cell record, and those followed by one.
  std::size_t strays = 0, firstStray = 0, pending = 0, firstPending = 0;
  bool amongRows = false;
  std::uint16_t before = 0;
  std::size_t blockStart = std::string_view::npos;  // the first row record of the block being read
  const std::string where = "the sheet \"" + sheet.name + "\" ";
  const std::string whereZh = "工作表“" + sheet.name + "”";
  std::int64_t lastRow = -1;  // the last row holding a cell record
  std::uint32_t rows = 0;            // the dimension record's, one past the last
  std::int64_t declaredRow = -1;     // the last row a row record says holds cells
  auto stops = [&](const LocalText& why) {
    return LocalText{whereZh + "已损坏：" + why.zh +
                         (lastRow >= 0 ? "；其单元格可读取到第 " + rowText(static_cast<std::uint32_t>(lastRow)) + " 行"
                                       : "；其单元格均无法读取") + "。",
                     where + "is damaged: " + why.en +
                         (lastRow >= 0 ? "; its cells can be read up to row " + rowText(static_cast<std::uint32_t>(lastRow))
                                       : "; none of its cells can be read") + "."};
  };
  // A MERGEDCELLS record: a count, then each area's first and last row, first and last column.
  auto mergedCells = [&](std::string_view d) {
    for (std::size_t k = 0, n = d.size() >= 2 ? u16(d, 0) : 0; k < n && 2 + 8 * k + 8 <= d.size(); ++k) {
      const std::size_t at = 2 + 8 * k;
      const std::uint16_t r1 = u16(d, at), r2 = u16(d, at + 2), c1 = u16(d, at + 4), c2 = u16(d, at + 6);
      if (r1 <= r2 && c1 <= c2 && c2 < 256 && (r1 != r2 || c1 != c2)) sheet.merges.push_back({r1, r2, c1, c2});
    }
  };
  int depth = 0;
  for (std::size_t p = offset;;) {
    if (p + 4 > s.size()) return stops({"其记录在工作表结束之前就已结束", "its records end before the sheet does"});
    const std::uint16_t type = u16(s, p), length = u16(s, p + 2);
    if (length > kMaxRecord || p + 4 + length > s.size())
      return stops({"工作簿流第 " + groupedCount(p) + " 字节处的记录超出了流的末尾",
                    "a record at byte " + groupedCount(p) + " of the workbook stream runs past its end"});
    const std::string_view d = s.substr(p + 4, length);
    if (p == offset && type != kBof) return stops({"其记录未从工作簿所指的位置开始", "its records do not begin where the workbook says"});
    // The records that frame a sheet have one length each (BIFF5's BOF 8 bytes or more, as
    // writers differ): one changed sends every record after it astray.
    const bool five = globals.biff == 5;
    const std::size_t framing = type == kBof         ? (five && length >= 8 && length <= 16 ? length : 16)
                                : type == kEof       ? 0
                                : type == kDimension ? (five ? 10 : 14)
                                : type == kRow       ? 16
                                                     : length;
    if (length != framing)
      return stops({"工作簿流第 " + groupedCount(p) + " 字节处的记录长度（" + std::to_string(length) + "）不是此类记录应有的长度",
                    "a record at byte " + groupedCount(p) + " of the workbook stream has a length (" +
                        std::to_string(length) + ") no such record has"});
    p += 4 + std::size_t(length);
    if (type == kBof) {
      ++depth;
      continue;
    }
    if (type == kEof) {
      if (--depth > 0) continue;
      // What follows the sheet's end is the next sheet, zeros filling the stream, or nothing.
      const std::size_t next = p;
      while (p < s.size() && s[p] == 0) ++p;
      if (p < s.size() && (next + 2 > s.size() || u16(s, next) != kBof))
        return stops({"其记录结束于工作簿流第 " + groupedCount(next) + " 字节，而该处没有工作表开始",
                      "its records end at byte " + groupedCount(next) + " of the workbook stream, where no sheet begins"});
      end = next;
      break;
    }
    if (depth != 1) continue;  // a chart's records inside the sheet
    const std::size_t at = p - 4 - length;
    const std::uint16_t previous = std::exchange(before, type);
    if (unknownType(type) && unknown++ == 0) firstUnknown = at;
    // A block of rows ends in its index, which says where the block's first row record is.
    bool stray = amongRows && !amongCells(type, previous);
    if (type == kRow && blockStart == std::string_view::npos) blockStart = at;
    if (type == kDbCell) {
      stray = length < 4 || blockStart == std::string_view::npos || u32(d, 0) > at || at - u32(d, 0) != blockStart;
      if (!stray) blockStart = std::string_view::npos;
    }
    if (stray) {
      // The merged areas come after the cells: their record stands among the cells' records.
      if (type == kMergedCells) mergedCells(d);
      if (!unknownType(type) && pending++ == 0) firstPending = at;
      continue;  // nothing it says is taken: it is no record of the sheet's
    }
    if (type == kRow || (amongCells(type, previous) && type != kDbCell && type != kContinue)) {
      amongRows = true;
      if (pending && strays == 0) firstStray = firstPending;
      strays += std::exchange(pending, 0);
    }
    // The length each cell record must have at least (a longer one is valid, its rest unread),
    // and how many values a MULRK holds.
    std::size_t values = 0;
    bool cell = true, sound = true;
    switch (type) {
      case kNumber: sound = length >= 14; break;
      case kRk: case kLabelSst: sound = length >= 10; break;
      case kBoolErr: sound = length >= 8; break;
      case kLabel: case kRString: sound = length >= (five ? 8 : 9); break;
      case kBlank: sound = length >= 6; break;
      case kFormula: sound = length >= 22; break;
      case kMulRk:
        sound = length >= 12 && (length - 6) % 6 == 0 && u16(d, length - 2) == u16(d, 2) + (length - 6) / 6 - 1;
        values = sound ? (length - 6) / 6 : 0;
        break;
      case kMulBlank:
        sound = length >= 8 && (length - 6) % 2 == 0 && u16(d, length - 2) == u16(d, 2) + (length - 6) / 2 - 1;
        break;
      case kDimension:  // one past the last row and column holding cells: a hint, no bound
        cell = false;
        rows = five ? u16(d, 2) : u32(d, 4);
        break;
      case kRow:
        cell = false;
        if (u16(d, 4) > u16(d, 2) + 1) declaredRow = std::max<std::int64_t>(declaredRow, u16(d, 0));
        if ((u16(d, 12) & 0x0040) && (u16(d, 6) & 0x7FFF)) sheet.heights.push_back({u16(d, 0), static_cast<std::uint16_t>(u16(d, 6) & 0x7FFF)});
        if (u16(d, 12) & 0x0020) {  // a hidden row, joined to the span before it
          const std::uint16_t r = u16(d, 0);
          if (!sheet.hiddenRows.empty() && sheet.hiddenRows.back()[1] + 1 == r) sheet.hiddenRows.back()[1] = r;
          else sheet.hiddenRows.push_back({r, r});
        }
        break;
      case kColInfo:
        cell = false;
        if (length >= 10 && u16(d, 0) <= u16(d, 2) && u16(d, 0) < 256) {
          const std::uint16_t last = std::min<std::uint16_t>(u16(d, 2), 255);
          sheet.widths.push_back({u16(d, 0), last, u16(d, 4)});
          if (u16(d, 8) & 0x0001) sheet.hiddenColumns.push_back({u16(d, 0), last});
        }
        break;
      case kMergedCells:
        cell = false;
        mergedCells(d);
        break;
      default: cell = false;
    }
    if (!cell) {
      if (type == kString) own.text(d);
      else if (type == kContinue) own.continued(d);
      else if (type == kSharedFormula || type == kArray) own.group(d, type == kArray);
      else if (type != kTable) own.other();
      continue;
    }
    if (!sound)
      return stops({"工作簿流第 " + groupedCount(p - 4 - length) + " 字节处的单元格记录长度（" + std::to_string(length) +
                        "）不是此类记录应有的长度",
                    "a cell record at byte " + groupedCount(p - 4 - length) + " of the workbook stream has a length (" +
                        std::to_string(length) + ") no such record has"});
    const std::uint16_t row = u16(d, 0), col = u16(d, 2);
    if (col >= 256)
      return stops({"第 " + groupedCount(p - 4 - length) + " 字节处的单元格记录位于第 256 列之后",
                    "a cell record at byte " + groupedCount(p - 4 - length) + " lies past the 256th column"});
    lastRow = std::max<std::int64_t>(lastRow, row);
    if (type == kFormula) own.formula(d);
    else if (type == kBoolErr) own.boolErr(d);
    else if (type == kLabel || type == kRString) own.label(d, false);
    else if (type == kLabelSst) own.label(d, true);
    else if (type == kNumber) own.number(row, col, u16(d, 4), f64(d, 6));
    else if (type == kRk) own.number(row, col, u16(d, 4), rkNumber(u32(d, 6)));
    else if (type == kMulRk)
      for (std::size_t k = 0; k < values; ++k)
        own.number(row, static_cast<std::uint16_t>(col + k), u16(d, 4 + 6 * k), rkNumber(u32(d, 6 + 6 * k)));
    else own.other();
  }
  own.note(notes);
  // Two cell records of one place: a row or a column damaged into another cell's.
  {
    std::vector<std::uint32_t> places;
    places.reserve(sheet.cells.size());
    for (const XlsCell& c : sheet.cells) places.push_back(std::uint32_t(c.row) << 16 | c.col);
    std::sort(places.begin(), places.end());
    if (const auto twice = std::adjacent_find(places.begin(), places.end()); twice != places.end()) {
      const std::string place = formula::columnLetters(*twice & 0xFFFF) + std::to_string((*twice >> 16) + 1);
      return stops({"其两条单元格记录位于同一位置（" + place + "）", "two of its cell records give one place (" + place + ")"});
    }
  }
  noteOddRecords(sheet.name, unknown, firstUnknown, {"任何 .xls 工作簿都不含的类型", "of a kind no .xls workbook holds"}, notes);
  noteOddRecords(sheet.name, strays, firstStray, {"不应位于其单元格之间的类型", "of a kind that does not stand among its cells"},
                 notes);
  // Rows declared to hold cells past the last that does: the sheet stops early.
  if (declaredRow > lastRow && rows && declaredRow < std::int64_t(rows))
    return {whereZh + "不完整：其行声明的单元格直到第 " + rowText(static_cast<std::uint32_t>(declaredRow)) + " 行，但其单元格" +
                (lastRow >= 0 ? "止于第 " + rowText(static_cast<std::uint32_t>(lastRow)) + " 行"
                              : std::string("在第一行之前就已结束")) +
                "。",
            where + "is incomplete: its rows declare cells up to row " + rowText(static_cast<std::uint32_t>(declaredRow)) +
                ", but its cells stop " +
                (lastRow >= 0 ? "at row " + rowText(static_cast<std::uint32_t>(lastRow)) : std::string("before the first row")) +
                "."};
  return {};
}

}  // namespace

XlsRecords walkXlsRecords(std::string_view bytes,
                          const std::function<void(const XlsRecords&, XlsSheetRecords&)>& sheetRead) {
  XlsRecords out;
  CompoundFile file(bytes);
  std::optional<std::string> stream = file.workbook();
  if (!stream) {
    if (!file.damage().en.empty())
      out.damage = {"其" + file.damage().zh + "，无法读取到文件的末尾。",
                    file.damage().en + ", so the file cannot be read to its end."};
    else
      out.damage = {"文件已损坏，或不是有效的 .xls 工作簿。", "the file is damaged or is not a valid .xls workbook."};
    return out;
  }
  const std::string_view s = *stream;
  // The workbook's own records, BIFF8 (0x0600) or BIFF5 and BIFF7 (0x0500): its sheets and
  // where they begin, its code page, number formats, cell formats and names.
  if (s.size() < 8 || u16(s, 0) != kBof || u16(s, 2) < 8 || (u16(s, 4) != 0x0600 && u16(s, 4) != 0x0500) ||
      u16(s, 6) != 0x0005) {
    out.damage = {"工作簿流不是以 BIFF5 或 BIFF8 工作簿的记录开始的（Excel 5.0 之前的格式本程序不读取）。",
                  "the workbook stream does not begin as a BIFF5 or BIFF8 workbook does (the formats before Excel 5.0 "
                  "are not read)."};
    return out;
  }
  Globals globals;
  out.biff = globals.biff = u16(s, 4) == 0x0600 ? 8 : 5;
  std::unique_ptr<CodePageText> codePage = std::make_unique<CodePageText>(1252);
  globals.codePage = codePage.get();
  // A sheet name or a number format code: a short string of BIFF8 (a byte count, a flag
  // byte, the characters) or a byte string of BIFF5 (a byte count and the bytes).
  auto shortText = [&](std::string_view d, std::size_t at) {
    if (globals.biff == 8) return sheetName(d, at);
    if (at >= d.size()) return std::string();
    return globals.codePage->toUtf8(d.substr(at + 1, std::min<std::size_t>(static_cast<unsigned char>(d[at]), d.size() - at - 1)));
  };
  std::vector<std::pair<std::size_t, std::size_t>> starts;  // sheet, offset
  FileSheetNames sheetNames;
  std::map<std::uint16_t, std::string> formatTexts;  // the workbook's own number formats' codes
  std::vector<std::uint16_t> xfFormats;    // each cell format's number format
  std::vector<std::string> names;          // the NAME records' data
  std::vector<std::string_view> sst;       // the SST record and its CONTINUE records
  bool addIn = false;                      // the last SUPBOOK record is an add-in's
  std::size_t globalsEnd = 0;              // where the workbook's own records end
  std::uint16_t previous = 0;
  for (std::size_t p = 0;;) {
    if (p + 4 > s.size()) {
      out.damage = {"工作簿的记录在工作簿结束之前就已结束。", "the workbook's records end before the workbook does."};
      return out;
    }
    const std::uint16_t type = u16(s, p), length = u16(s, p + 2);
    if (length > kMaxRecord || p + 4 + length > s.size()) {
      out.damage = {"工作簿流第 " + groupedCount(p) + " 字节处的工作簿记录超出了流的末尾。",
                    "a record of the workbook at byte " + groupedCount(p) + " of its stream runs past its end."};
      return out;
    }
    const std::string_view d = s.substr(p + 4, length);
    p += 4 + std::size_t(length);
    if (type == kEof) {
      globalsEnd = p;
      break;
    }
    if (type == kFilePass) {  // what follows is enciphered
      out.password = true;
      return out;
    }
    if (type == kCodePage && length >= 2 && globals.biff == 5) {
      // BIFF8's texts are Unicode whatever it says (1200); BIFF5's are bytes in it.
      codePage = std::make_unique<CodePageText>(u16(d, 0));
      globals.codePage = codePage.get();
      if (!codePage->ok()) {
        out.codePageUnread = true;
        return out;
      }
    }
    if (type == kBoundSheet && length >= 8) {
      // A worksheet's name the host does not allow (another program's) takes one it does here,
      // before any formula or name names it.
      std::string name = shortText(d, 6);
      if (d[5] == 0) {
        auto taken = [&](std::string_view other) {
          for (const XlsSheetRecords& sheet : out.sheets)
            if (sheet::sameName(sheet.name, other)) return true;
          return false;
        };
        name = sheetNames.take(name, out.sheets.size() + 1, FileSheetNames::Mend::Any, taken, &out.notes);
      }
      globals.book.sheets.push_back(std::move(name));
    }
    if (globals.biff == 5) {
      // BIFF5's references, names and add-ins' functions are not read: its formulas are not.
      if (type == kName) out.namesUnread = true;
    } else if (type == kSupBook && length >= 4) {
      globals.book.ownBooks.push_back(u16(d, 2) == 0x0401);  // this workbook's own sheets
      globals.book.addInFunctions.emplace_back();
      addIn = u16(d, 2) == 0x3A01;
    } else if (type == kExternName && addIn && length >= 8) {
      // An add-in's function: options, four bytes unused, then its name.
      CharsReader chars;
      const std::size_t count = static_cast<unsigned char>(d[6]);
      globals.book.addInFunctions.back().push_back(chars.add(d, 8, count, d[7] & 1) == count ? chars.take() : std::string());
    } else if (type == kExternSheet && length >= 2) {
      for (std::size_t k = 0, n = u16(d, 0); k < n && 2 + 6 * k + 6 <= d.size(); ++k) {
        const std::uint16_t book = u16(d, 2 + 6 * k);
        globals.book.references.push_back({book < globals.book.ownBooks.size() && globals.book.ownBooks[book],
                                           u16(d, 4 + 6 * k), u16(d, 6 + 6 * k), book});
      }
    } else if (type == kName) {
      names.emplace_back(d);
    }
    if (globals.biff == 8 && (type == kSst || (type == kContinue && previous == kSst && !sst.empty()))) sst.push_back(d);
    else if (type != kContinue) previous = 0;
    if (type == kSst) previous = kSst;
    if (type == kBoundSheet && length >= 8 && d[5] == 0) {  // a worksheet
      starts.emplace_back(out.sheets.size(), u32(d, 0));
      XlsSheetRecords& sheet = out.sheets.emplace_back();
      sheet.name = globals.book.sheets.back();
      sheet.hidden = static_cast<std::uint8_t>(d[4] & 3);
    } else if (type == kFormat && length >= (globals.biff == 8 ? 5 : 3)) {
      formatTexts[u16(d, 0)] = globals.biff == 8 ? unicodeString(d, 2) : shortText(d, 2);
    } else if (type == kXf && length >= 4) {
      xfFormats.push_back(u16(d, 2));
    } else if (type == kDateMode && length >= 2) {
      out.date1904 = u16(d, 0) == 1;
    }
  }
  // The defined names: first their names, which the formulas of names may use, then those.
  // Of the built-in names (a one-character code) a sheet's print area and print titles are
  // read; a name whose formula is not read is none a formula may use, which then keeps its value.
  std::vector<std::pair<std::size_t, std::uint16_t>> nameParts;  // where its formula begins, its sheet
  for (const std::string& d : names) {
    std::string name;
    std::size_t formulaAt = 0;
    std::uint16_t sheet = 0;
    if (d.size() >= 15) {
      const std::size_t count = static_cast<unsigned char>(d[3]);
      const bool wide = d[14] & 1;
      CharsReader chars;
      if (chars.add(d, 15, count, wide) == count) {
        name = chars.take();
        formulaAt = 15 + count * (wide ? 2 : 1);
        sheet = u16(d, 8);
      }
      if (u16(d, 0) & 0x0020) name = name == "\x06" && sheet ? "Print_Area" : name == "\x07" && sheet ? "Print_Titles" : "";
    }
    globals.book.names.push_back(name);
    globals.book.nameSheets.push_back(sheet);
    nameParts.emplace_back(formulaAt, sheet);
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto [at, sheet] = nameParts[i];
    // A function's name (of a later version's function, an add-in's) is called, not defined.
    if (globals.book.names[i].empty() || (u16(names[i], 0) & 0x0002)) continue;
    const std::string_view d = names[i];
    const std::size_t size = std::min<std::size_t>(u16(d, 4), d.size() - at);
    std::optional<std::string> text;
    if (sheet <= globals.book.sheets.size()) text = xlsNameText(d.substr(at, size), d.substr(at + size), globals.book);
    if (!text) {
      globals.book.names[i].clear();
      continue;
    }
    out.names.push_back({globals.book.names[i], sheet ? globals.book.sheets[sheet - 1] : std::string(), std::move(*text),
                         (u16(d, 0) & 0x0001) != 0});
  }
  globals.texts = sharedTexts(sst);
  std::vector<std::string>().swap(names);
  // Each cell format's code: the workbook's own, else the built-in one of its number.
  for (std::uint16_t id : xfFormats) {
    const auto text = formatTexts.find(id);
    std::string code = text != formatTexts.end() ? text->second : builtinNumberFormat(id);
    out.formatCodes.push_back(code == "General" || code.size() > 255 ? std::string() : code);
  }
  // Where the records read so far lie: from, to, and whose (a sheet's name; empty for the
  // workbook's own). No sheet begins among another's records.
  std::map<std::size_t, std::pair<std::size_t, std::string>> walked{{0, {globalsEnd, {}}}};
  for (const auto& start : starts) {
    const std::size_t i = start.first, offset = start.second;
    const std::string& name = out.sheets[i].name;
    if (offset >= s.size()) {
      out.damage = {"工作表“" + name + "”应从工作簿流第 " + groupedCount(offset) + " 字节开始，但该处已超出流的末尾。",
                    "the sheet \"" + name + "\" should begin at byte " + groupedCount(offset) +
                        " of the workbook stream, past its end."};
      return out;
    }
    auto among = [&](const std::string& other) {
      return LocalText{"工作表“" + name + "”应从工作簿流第 " + groupedCount(offset) + " 字节开始，但该处位于" +
                           (other.empty() ? std::string("工作簿自身的记录") : "工作表“" + other + "”的记录") + "之中。",
                       "the sheet \"" + name + "\" should begin at byte " + groupedCount(offset) +
                           " of the workbook stream, among the records of " +
                           (other.empty() ? std::string("the workbook itself") : "the sheet \"" + other + "\"") + "."};
    };
    auto next = walked.upper_bound(offset);
    if (next != walked.begin() && std::prev(next)->second.first > offset) {
      out.damage = among(std::prev(next)->second.second);
      return out;
    }
    std::size_t end = s.size();
    out.damage = walkSheet(s, offset, out.sheets[i], globals, out.notes, end);
    if (!out.damage.en.empty()) return out;
    if (next != walked.end() && next->first < end) {
      out.damage = among(next->second.second);  // its records run over those of a sheet after it
      return out;
    }
    walked[offset] = {end, name};
    out.formulas = globals.formulas;
    if (sheetRead) {
      sheetRead(out, out.sheets[i]);
      std::vector<XlsCell>().swap(out.sheets[i].cells);
    }
  }
  return out;
}

std::optional<formula::ErrorCode> xlsErrorCode(std::uint8_t code) {
  switch (code) {
    case 0x00: return formula::ErrorCode::Null;
    case 0x07: return formula::ErrorCode::Div0;
    case 0x0F: return formula::ErrorCode::Value;
    case 0x17: return formula::ErrorCode::Ref;
    case 0x1D: return formula::ErrorCode::Name;
    case 0x24: return formula::ErrorCode::Num;
    case 0x2A: return formula::ErrorCode::NA;
    case 0x2B: return formula::ErrorCode::GettingData;
    default: return std::nullopt;
  }
}

}  // namespace platform::io::detail
