#include "core/range_checks.h"

#include <functional>

#include "core/globals.h"
#include "platform/forms/controls.h"
#include "platform/sheet/application.h"
#include "platform/sheet/cell_store_inl.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/worksheet.h"
#include "platform/ui/ui.h"

namespace Dorn_Func {

namespace {

// The value of every stored cell of the range: empty cells are not stored, so a
// whole-column range costs what its data costs.
void ForEachValue(const Range& range, const std::function<void(const platform::formula::Value&)>& f) {
  range.application().ensureCalculated();
  const platform::sheet::CellStore& store = range.worksheet().cellStore();
  for (const auto& area : range.areaList())
    store.visit(area, [&](std::int32_t, std::int32_t, const platform::sheet::CellView& cell) {
      f(cell.value());
      return true;
    });
}

}  // namespace

std::int64_t WorksheetCount(const Range& range) {
  std::int64_t n = 0;
  ForEachValue(range, [&](const platform::formula::Value& v) { n += v.isNumber(); });
  return n;
}

std::int64_t WorksheetCountA(const Range& range) {
  std::int64_t n = 0;
  ForEachValue(range, [&](const platform::formula::Value& v) { n += !v.isEmpty(); });
  return n;
}

std::vector<double> WorksheetNumbers(const Range& range) {
  std::vector<double> numbers;
  ForEachValue(range, [&](const platform::formula::Value& v) {
    if (v.isNumber()) numbers.push_back(v.asNumber());
  });
  return numbers;
}

bool IsValidRange(std::string_view RangeText) { return IsValidRange(ExcelApp, RangeText); }

bool IsValidRange(platform::sheet::Application* app, std::string_view RangeText) {
  if (RangeText.empty() || !app) return false;
  try {
    app->range(RangeText);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool ValidateRangeBox(platform::forms::TextBox& Box) {
  if (Box.text().empty()) return false;
  const platform::forms::Form& form = Box.form();
  if (IsValidRange(form.app(), Box.text())) return false;
  platform::ui::current().msgBox(ByLang<std::string>(form.language(), "请输入有效的单元格范围！", "Please input a valid range!"),
                                 platform::ui::vbOKOnly, "^_^");
  return true;
}

Range StripLabelLine(const Range& Data, bool HasLabel, bool ByColumn, bool Apply) {
  if (!Apply || !HasLabel) return Data;
  try {
    const auto& area = Data.firstArea();
    if (ByColumn && area.rows() > 1) return Data.offset(1, 0).resize(area.rows() - 1, area.cols());
    if (!ByColumn && area.cols() > 1) return Data.offset(0, 1).resize(area.rows(), area.cols() - 1);
  } catch (const std::exception&) {
  }
  return Data;
}

std::string GetColumnLetters(const Range& Cell, bool WithDollar) {
  std::string address = Cell.resize(1, 1).address(true, false);  // "AB$7"
  std::string letters = address.substr(0, address.find('$'));
  return WithDollar ? "$" + letters : letters;
}

bool RangesOverlap(const Range& Range1, const Range& Range2, bool Skip) {
  if (Skip) return false;
  try {
    // Ranges of different sheets never overlap, whatever their addresses.
    if (Range1.sheetId() != Range2.sheetId()) return false;
    auto common = Range1.application().intersect(Range1, Range2);
    return common && common->count() != 0;
  } catch (const std::exception&) {
    return false;
  }
}

bool RangeHasData(const std::optional<Range>& Target, bool Skip) {
  if (!Target || Skip) return false;
  try {
    return WorksheetCountA(*Target) != 0;
  } catch (const std::exception&) {
    return false;
  }
}

bool ConvertToValues(const Range& Target, bool KeepFormulas) {
  if (KeepFormulas) return false;
  try {
    Target.worksheet().select();
    Target.select();
    Range(Target).calculate();  // the host recalculates the block before copying it
    Target.copy();
    Target.pasteSpecial(platform::sheet::xlPasteValues);
    Target.application().setCutCopyMode(platform::sheet::xlCutCopyModeOff);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace Dorn_Func
