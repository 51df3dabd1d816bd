/*
 * Checks the text of cell references by letting the host read them back. For each sheet name in
 * the table, the first test compares the strings, then uses them in formulas and a defined name
 * and expects the sum of the cells behind them. The second test compares strings alone, for ranges
 * of several areas and for forms with fewer dollar signs.
 */
#include "core/references.h"

#include <gtest/gtest.h>

#include "core/range_checks.h"
#include "core_fixture.h"
#include "platform/sheet/names.h"
#include "platform/sheet/worksheet.h"

namespace core_references_test {

using namespace Dorn_Func;
using platform::formula::Value;

class References : public core_testing::CoreTest {};

// Every form the add-in writes resolves on the host, whatever the sheet's name holds.
TEST_F(References, SheetQualifiedReferencesResolveForAnySheetName) {
  struct Case {
    const char* sheet;
    const char* a1;
    const char* r1c1;
  } cases[] = {
      {"Data", "'Data'!$A$2:$A$4", "'Data'!R2C1:R4C1"},
      {"Bob's data", "'Bob''s data'!$A$2:$A$4", "'Bob''s data'!R2C1:R4C1"},
      {"数据 2", "'数据 2'!$A$2:$A$4", "'数据 2'!R2C1:R4C1"},
      {"R&D", "'R&D'!$A$2:$A$4", "'R&D'!R2C1:R4C1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sheet);
    auto& sheet = book->worksheets().add();
    sheet.setName(c.sheet);
    Range data = sheet.range("A2:A4");
    // Fills all three cells, so a reference that reaches each of them sums to 3 x 2 = 6.
    data.setValue(Value(2.0));
    EXPECT_EQ(SheetRef(data), c.a1);
    EXPECT_EQ(SheetRef(data, RefForm::R1C1), c.r1c1);
    EXPECT_EQ(LocalRef(data), "$A$2:$A$4");
    EXPECT_TRUE(IsValidRange(SheetRef(data)));
    // A formula on another sheet and a sheet-level name read the cells through it.
    Range sum = book->worksheets().item(1).range("H1");
    sum.setFormula("=SUM(" + SheetRef(data) + ")");
    EXPECT_EQ(sum.value(), Value(6.0));
    // Every case adds the same name to its own sheet, so the formula below needs the sheet
    // qualifier to pick the right one.
    sheet.names().add("Sample", "=" + SheetRef(data));
    sum.setFormula("=SUM(" + SheetNameRef(sheet, "Sample") + ")");
    EXPECT_EQ(sum.value(), Value(6.0));
  }
}

TEST_F(References, EveryAreaCarriesItsSheetAndRelativeFormsFollowACopy) {
  auto& sheet = book->worksheets().item(1);
  sheet.setName("Bob's data");
  Range two = sheet.range("A1:A2,C3");
  EXPECT_EQ(SheetRef(two), "'Bob''s data'!$A$1:$A$2,'Bob''s data'!$C$3");
  EXPECT_EQ(SheetRef(sheet.range("B3"), RefForm::A1Relative), "'Bob''s data'!B3");
  EXPECT_EQ(LocalRef(two, RefForm::A1Relative), "A1:A2,C3");
  // The dollar stands before the row alone, so a copied formula shifts its columns and keeps its
  // rows.
  EXPECT_EQ(LocalRef(two, RefForm::A1RowAbsolute), "A$1:A$2,C$3");
  EXPECT_EQ(LocalRef(sheet.range("I14"), RefForm::A1ColumnAbsolute), "$I14");
}

}  // namespace core_references_test
