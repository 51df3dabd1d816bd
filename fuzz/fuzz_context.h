#pragma once
// An empty workbook for the fuzz targets: two sheets in Book1.xlsx, one in Book2.xlsx, no
// cells and no names.

#include <optional>
#include <string>

#include "platform/formula/eval_context.h"
#include "platform/formula/evaluator.h"
#include "platform/formula/formula.h"

namespace fuzzing {

using namespace platform::formula;

class EmptyContext final : public EvalContext {
 public:
  std::optional<SheetId> findSheet(std::string_view workbook, std::string_view sheet,
                                   SheetId near) const override {
    for (SheetId id = 1; id <= 3; ++id)
      if (equal(sheet, sheetName(id)) && (workbook.empty() ? workbookName(id) == workbookName(near == 3 ? 3 : 1)
                                                           : equal(workbook, workbookName(id))))
        return id;
    return std::nullopt;
  }
  std::string sheetName(SheetId s) const override {
    return s == 1 ? "Sheet1" : s == 2 ? "My Sheet" : s == 3 ? "Data" : "#REF";
  }
  std::string workbookName(SheetId s) const override { return s == 3 ? "Book2.xlsx" : "Book1.xlsx"; }
  Value cellValue(const CellRef&) override { return Value(); }
  bool visitArea(const Area&, CellVisitor&) override { return true; }
  Area usedArea(SheetId sheet) const override { return Area{sheet, 0, 0, 0, 0}; }
  std::shared_ptr<const Formula> findName(SheetId, std::string_view) const override { return nullptr; }
  double now() override { return 45000.5; }
  double random() override { return 0.5; }

 private:
  static bool equal(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      char x = a[i], y = b[i];
      if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
      if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
      if (x != y) return false;
    }
    return true;
  }
};

}  // namespace fuzzing
