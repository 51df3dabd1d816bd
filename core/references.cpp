#include "core/references.h"

#include "platform/sheet/constants.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_Func {

namespace {

std::string AreaRef(const Range& area, RefForm form) {
  switch (form) {
    case RefForm::A1Relative:
      return area.address(false, false);
    case RefForm::A1RowAbsolute:
      return area.address(true, false);
    case RefForm::R1C1:
      return area.address(true, true, platform::sheet::xlR1C1);
    case RefForm::A1ColumnAbsolute:
      return area.address(false, true);
    case RefForm::A1:
      break;
  }
  return area.address(true, true);
}

}  // namespace

std::string SheetPrefix(std::string_view sheetName) {
  std::string quoted = "'";
  for (char c : sheetName) {
    quoted += c;
    if (c == '\'') quoted += '\'';
  }
  return quoted + "'!";
}

std::string SheetRef(const Range& range, RefForm form) {
  const std::string prefix = SheetPrefix(range.worksheet().name());
  std::string out;
  for (std::size_t i = 1; i <= range.areaCount(); ++i) {
    if (!out.empty()) out += ',';
    out += prefix + AreaRef(range.areas(i), form);
  }
  return out;
}

std::string LocalRef(const Range& range, RefForm form) {
  std::string out;
  for (std::size_t i = 1; i <= range.areaCount(); ++i) {
    if (!out.empty()) out += ',';
    out += AreaRef(range.areas(i), form);
  }
  return out;
}

std::string SheetNameRef(const platform::sheet::Worksheet& sheet, std::string_view name) {
  return SheetPrefix(sheet.name()) + std::string(name);
}

}  // namespace Dorn_Func
