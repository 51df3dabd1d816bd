#pragma once
// What a person sets on a sheet beside its cells, for its window and its printing, and the
// properties of a workbook's document: kept from the file a workbook was opened from and
// written back when it is saved.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::sheet {

// Margins in inches, as the files hold them; the defaults are the spreadsheet programs'.
struct PageMargins {
  double left = 0.7, right = 0.7, top = 0.75, bottom = 0.75, header = 0.3, footer = 0.3;
  bool operator==(const PageMargins&) const = default;
};

struct PageSetup {
  bool landscape = false;
  std::int32_t scale = 100;  // percent, when not fitted to pages
  // Fitted to this many pages wide and tall (0: as many as it takes); nullopt: scaled.
  std::optional<std::int32_t> fitWide, fitTall;
  std::int32_t paperSize = 0;  // the files' paper code; 0: the printer's own
  // As a file gave them or a person set them, written back even where they are the defaults
  // (a program reading a file without them takes older ones, 0.75 and 1 inch); nullopt: none
  // given, the defaults.
  std::optional<PageMargins> margins;
  // Header and footer as the files write them, with their codes ("&CPage &P").
  std::string header, footer;
  bool operator==(const PageSetup&) const = default;
};

// What a protected sheet refuses beside changing its locked cells, each true where refused:
// drawing objects and scenarios, and the host's Allow* of its Protect (formatting cells,
// columns and rows, inserting and deleting lines, links, sorting, filtering, pivot tables)
// and the selection of locked and unlocked cells. The defaults are the host's Protect called
// without arguments. Kept only while the sheet is protected (Worksheet::protectContents).
struct SheetProtection {
  bool objects = true, scenarios = true;
  bool formatCells = true, formatColumns = true, formatRows = true;
  bool insertColumns = true, insertRows = true, insertHyperlinks = true;
  bool deleteColumns = true, deleteRows = true;
  bool selectLockedCells = false, selectUnlockedCells = false;
  bool sort = true, autoFilter = true, pivotTables = true;
  bool operator==(const SheetProtection&) const = default;
};

struct SheetSettings {
  // Panes frozen above this many rows and left of this many columns; none when both are 0.
  std::int32_t frozenRows = 0, frozenColumns = 0;
  std::int32_t zoom = 100;         // percent
  std::optional<std::uint32_t> tabColor;  // 0xRRGGBB
  PageSetup page;
  SheetProtection protection;
  bool operator==(const SheetSettings&) const = default;
};

// A property of the document's own (the host's CustomDocumentProperties): its name, its type
// as the files name it ("lpwstr" text, "i4" whole number, "r8" number, "bool", "filetime" a
// date) and its value as the files write it.
struct CustomProperty {
  std::string name, type, value;
  bool operator==(const CustomProperty&) const = default;
};

struct DocumentProperties {
  std::string title, subject, author, keywords, comments, category;
  std::string company, manager;
  std::vector<CustomProperty> custom;
  bool operator==(const DocumentProperties&) const = default;
  bool empty() const { return *this == DocumentProperties(); }
};

}  // namespace platform::sheet
