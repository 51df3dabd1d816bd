#pragma once
// Our own walk over a legacy .xls file's records, beside FreeXL's reading of its cells: the
// compound file's workbook stream followed sector by sector, and each worksheet's records
// checked for what a damaged file shows (a record running past its stream, a cell record of
// the wrong length, a sheet without its end, rows its row records declare but no cell holds).
// FreeXL on such a file gives up silently part way; the walk says where the sheet stops, and
// how many cells FreeXL must hand back.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::io::detail {

struct XlsSheetRecords {
  std::string name;          // as the file writes it, in UTF-8
  std::uint64_t values = 0;  // cells holding a number, a text, a logical value or an error
};

struct XlsRecords {
  // Why the file is damaged, naming the sheet and where its records stop; empty when sound.
  std::string damage;
  std::vector<XlsSheetRecords> sheets;  // the worksheets, in the workbook's order
  // Records of a kind no BIFF8 workbook holds, one line per sheet: a cell record whose type
  // was damaged reads as one, and its cell is missing.
  std::vector<std::string> notes;
  // Whether the walk knew the file's records (BIFF8); an older file is left to FreeXL alone.
  bool known = false;
};

// Walks the records of the .xls file `bytes` (an OLE compound file).
XlsRecords walkXlsRecords(std::string_view bytes);

}  // namespace platform::io::detail
