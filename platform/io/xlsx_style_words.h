#pragma once
// Words of an .xlsx file that the reader and the writer share, each one table both ways: the
// names of fill patterns, and the attributes of a sheet's protection with their defaults.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/sheet/format.h"
#include "platform/sheet/sheet_settings.h"

namespace platform::io::detail {

struct FillPatternWord {
  std::string_view name;  // the file's patternType
  std::int32_t pattern;   // the host's XlPattern
};

inline constexpr FillPatternWord kFillPatterns[] = {
    {"solid", sheet::xlPatternSolid},
    {"mediumGray", sheet::xlPatternGray50},
    {"darkGray", sheet::xlPatternGray75},
    {"lightGray", sheet::xlPatternGray25},
    {"gray125", sheet::xlPatternGray16},
    {"gray0625", sheet::xlPatternGray8},
    {"darkHorizontal", sheet::xlPatternHorizontal},
    {"darkVertical", sheet::xlPatternVertical},
    {"darkDown", sheet::xlPatternDown},
    {"darkUp", sheet::xlPatternUp},
    {"darkGrid", sheet::xlPatternChecker},
    {"darkTrellis", sheet::xlPatternSemiGray75},
    {"lightHorizontal", sheet::xlPatternLightHorizontal},
    {"lightVertical", sheet::xlPatternLightVertical},
    {"lightDown", sheet::xlPatternLightDown},
    {"lightUp", sheet::xlPatternLightUp},
    {"lightGrid", sheet::xlPatternGrid},
    {"lightTrellis", sheet::xlPatternCrissCross},
};

// The host's pattern of a patternType; nullopt for "none" and words the file format lacks.
inline std::optional<std::int32_t> fillPattern(std::string_view name) {
  for (const FillPatternWord& w : kFillPatterns)
    if (w.name == name) return w.pattern;
  return std::nullopt;
}

// The patternType of a pattern of the host; "solid" for one the table lacks.
inline std::string_view fillPatternName(std::int32_t pattern) {
  for (const FillPatternWord& w : kFillPatterns)
    if (w.pattern == pattern) return w.name;
  return "solid";
}

// An attribute of sheetProtection: true refuses what it names, and the file's default holds
// where the attribute is absent.
struct ProtectionWord {
  std::string_view name;
  bool sheet::SheetProtection::*flag;
  bool fileDefault;
};

inline constexpr ProtectionWord kProtectionWords[] = {
    {"objects", &sheet::SheetProtection::objects, false},
    {"scenarios", &sheet::SheetProtection::scenarios, false},
    {"formatCells", &sheet::SheetProtection::formatCells, true},
    {"formatColumns", &sheet::SheetProtection::formatColumns, true},
    {"formatRows", &sheet::SheetProtection::formatRows, true},
    {"insertColumns", &sheet::SheetProtection::insertColumns, true},
    {"insertRows", &sheet::SheetProtection::insertRows, true},
    {"insertHyperlinks", &sheet::SheetProtection::insertHyperlinks, true},
    {"deleteColumns", &sheet::SheetProtection::deleteColumns, true},
    {"deleteRows", &sheet::SheetProtection::deleteRows, true},
    {"selectLockedCells", &sheet::SheetProtection::selectLockedCells, false},
    {"selectUnlockedCells", &sheet::SheetProtection::selectUnlockedCells, false},
    {"sort", &sheet::SheetProtection::sort, true},
    {"autoFilter", &sheet::SheetProtection::autoFilter, true},
    {"pivotTables", &sheet::SheetProtection::pivotTables, true},
};

}  // namespace platform::io::detail
