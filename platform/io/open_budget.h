#pragma once
// What a workbook may cost when it opens, in all: the parts of its package unpacked, the
// cells it holds (on one sheet and on every sheet together), its shared texts and styles, and
// the area of one array formula. A file over any of them is refused by name before it takes the memory or the time
// it asks for; ten million numeric cells open well within them.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/io/io_error.h"

namespace platform::io::detail {

// The parts of a package held unpacked, together (one part alone is held to the same).
inline constexpr std::uint64_t kMaxUnpackedSize = std::uint64_t(768) << 20;

// What the parts of a package may unpack to. A part read whole is held within `held`, alone
// and with the others read whole. A worksheet part larger than `streamAbove` is read a piece at
// a time instead, never held whole, within `streamed`. Every part larger than `streamAbove`
// unpacks to at most `ratio` times its packed size: a packed bomb unpacks to a thousand times
// its size, a sheet to some ten times, so a streamed part of N GB takes a file of N·10 MB or
// more. The cell budget below bounds what a streamed sheet costs once read. A streamed part
// is unpacked `piece` bytes at a time.
struct PartLimits {
  std::uint64_t held = kMaxUnpackedSize;
  std::uint64_t streamAbove = std::uint64_t(64) << 20;
  std::uint64_t streamed = std::uint64_t(16) << 30;
  std::uint64_t ratio = 100;
  std::size_t piece = std::size_t(4) << 20;
};
// The limits in force: PartLimits' own, unless a ScopedPartLimits says others.
const PartLimits& partLimits();
// Other limits while it lives, for tests that show a large part's reading on a small one.
class ScopedPartLimits {
 public:
  explicit ScopedPartLimits(const PartLimits& limits);
  ~ScopedPartLimits();
  ScopedPartLimits(const ScopedPartLimits&) = delete;
  ScopedPartLimits& operator=(const ScopedPartLimits&) = delete;

 private:
  PartLimits before_;
};
// Cells holding a value or a formula: on one sheet, and in the whole workbook.
inline constexpr std::uint64_t kMaxSheetCells = 20'000'000;
inline constexpr std::uint64_t kMaxWorkbookCells = 40'000'000;
// The cells one array formula of a file may cover: a whole column.
inline constexpr std::uint64_t kMaxArrayCells = 1'048'576;
// The texts of a workbook's list of shared texts: each is kept while the file is read, some 60
// bytes even when empty. Ten million keep well within what opening may take.
inline constexpr std::uint64_t kMaxSharedTexts = 10'000'000;
// The formats, fonts, fills and borders of its styles together; the host itself makes at most
// 64,000 formats.
inline constexpr std::uint64_t kMaxStyles = 200'000;

// A count as the messages write it: "20,000,000".
inline std::string groupedCount(std::uint64_t n) {
  std::string digits = std::to_string(n), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// A size in megabytes as the messages write it.
inline std::string megabytes(std::uint64_t bytes) { return groupedCount((bytes + (1 << 20) - 1) >> 20) + " MB"; }

// Refuses the file when the sheet named `sheet`, holding `onSheet` cells, or the workbook,
// holding `inAll`, passes what it may hold.
inline void checkCellBudget(const std::string& sheet, std::uint64_t onSheet, std::uint64_t inAll) {
  if (onSheet > kMaxSheetCells)
    throw IoError(LocalText{"工作表“" + sheet + "”的单元格超过一个工作表最多可容纳的 " +
                                groupedCount(kMaxSheetCells) + " 个。",
                            "the sheet \"" + sheet + "\" holds more than the " + groupedCount(kMaxSheetCells) +
                                " cells a sheet may hold."});
  if (inAll > kMaxWorkbookCells)
    throw IoError(LocalText{"其工作表的单元格超过一个工作簿最多可容纳的 " + groupedCount(kMaxWorkbookCells) +
                                " 个（工作表“" + sheet + "”处超出）。",
                            "its sheets hold more than the " + groupedCount(kMaxWorkbookCells) +
                                " cells a workbook may hold (the sheet \"" + sheet + "\" passes it)."});
}

// Refuses the file when its shared texts pass what a workbook may hold; `count` is how many
// are read so far.
inline void checkSharedTexts(std::uint64_t count) {
  if (count > kMaxSharedTexts)
    throw IoError(LocalText{"其共享文本超过一个工作簿最多可容纳的 " + groupedCount(kMaxSharedTexts) + " 条。",
                            "its shared texts number more than the " + groupedCount(kMaxSharedTexts) +
                                " a workbook may hold."});
}

// Refuses the file when its styles pass what a workbook may hold; `count` is how many formats,
// fonts, fills and borders are read so far.
inline void checkStyles(std::uint64_t count) {
  if (count > kMaxStyles)
    throw IoError(LocalText{"其样式中的格式、字体、填充和边框超过一个工作簿最多可容纳的 " +
                                groupedCount(kMaxStyles) + " 项。",
                            "its styles hold more than the " + groupedCount(kMaxStyles) +
                                " formats, fonts, fills and borders a workbook may hold."});
}

}  // namespace platform::io::detail
