// Range.Characters: the looks of some characters of a cell's text, kept with that text.

#include <gtest/gtest.h>

#include "platform/sheet/area_snapshot.h"
#include "platform/sheet/characters.h"
#include "platform/sheet/constants.h"
#include "workbook_fixture.h"

namespace platform::sheet {
namespace sheet_characters_test {

using formula::Value;
using testing::WorkbookTest;

using CharactersTest = WorkbookTest;

std::vector<TextRun> runsOf(Worksheet& ws, std::int32_t row, std::int32_t col) {
  const std::vector<TextRun>* r = ws.richText().find(row, col);
  return r ? *r : std::vector<TextRun>{};
}

CharacterFont subscript() {
  CharacterFont f;
  f.subscript = true;
  return f;
}

TEST_F(CharactersTest, SubscriptCharactersOfAText) {
  put("A1", Value("1-F(YN+1-i)"));
  at("A1").characters(6, 5).font().setSubscript(true);
  EXPECT_EQ(runsOf(sheet, 0, 0), (std::vector<TextRun>{{5, 5, subscript()}}));
  EXPECT_EQ(at("A1").characters(6, 5).text(), "N+1-i");
  EXPECT_EQ(at("A1").characters(6, 5).font().subscript(), true);
  EXPECT_EQ(at("A1").characters(1, 5).font().subscript(), false);
  EXPECT_EQ(at("A1").characters(5, 2).font().subscript(), std::nullopt);  // "YN": mixed
  // Superscript replaces subscript; clearing it leaves the plain text.
  at("A1").characters(6, 1).font().setSuperscript(true);
  EXPECT_EQ(at("A1").characters(6, 1).font().subscript(), false);
  at("A1").characters(6, 5).font().setSuperscript(false);
  at("A1").characters(6, 5).font().setSubscript(false);
  EXPECT_EQ(sheet.richText().find(0, 0), nullptr);
  // Characters count as characters, not bytes; numbers and formulas have none.
  put("B1", Value("数据Xi"));
  at("B1").characters(4, 1).font().setSubscript(true);
  EXPECT_EQ(at("B1").characters(4, 1).text(), "i");
  EXPECT_EQ(runsOf(sheet, 0, 1), (std::vector<TextRun>{{3, 1, subscript()}}));
  put("C1", 12.5);
  formula("D1", "=B1");
  at("C1:D1").characters(1, 1).font().setBold(true);
  EXPECT_EQ(sheet.richText().find(0, 2), nullptr);
  EXPECT_EQ(sheet.richText().find(0, 3), nullptr);
}

// The looks go with the text: the same text kept, another text, a formula or a clearing drops
// them; copies with formats and moves carry them; inserted rows move them; an undo snapshot
// puts them back.
TEST_F(CharactersTest, TheLooksGoWithTheText) {
  put("A1", Value("F(Yi)"));
  at("A1").characters(4, 1).font().setSubscript(true);
  at("A1").copy();
  at("A1").pasteSpecial(xlPasteValues);  // the same text: what freezing a report to values does
  EXPECT_NE(sheet.richText().find(0, 0), nullptr);
  at("A1").copy(at("C3"));
  EXPECT_EQ(runsOf(sheet, 2, 2), runsOf(sheet, 0, 0));
  at("A1").copy();
  at("D4").pasteSpecial(xlPasteValues);  // values only: no looks
  EXPECT_EQ(sheet.richText().find(3, 3), nullptr);
  at("C3").cut(at("E5"));
  EXPECT_EQ(sheet.richText().find(2, 2), nullptr);
  EXPECT_EQ(runsOf(sheet, 4, 4), runsOf(sheet, 0, 0));
  sheet.range("A1").entireRow().insert();
  EXPECT_EQ(runsOf(sheet, 5, 4), (std::vector<TextRun>{{3, 1, subscript()}}));
  EXPECT_EQ(runsOf(sheet, 1, 0), (std::vector<TextRun>{{3, 1, subscript()}}));
  AreaSnapshot before(sheet, formula::Area{sheet.id(), 1, 0, 1, 0});
  put("A2", Value("G(Yi)"));
  EXPECT_EQ(sheet.richText().find(1, 0), nullptr);
  before.restore(app);
  EXPECT_EQ(runsOf(sheet, 1, 0), (std::vector<TextRun>{{3, 1, subscript()}}));
  formula("A2", "=1");
  EXPECT_EQ(sheet.richText().find(1, 0), nullptr);
  at("E6").clearContents();
  EXPECT_EQ(sheet.richText().find(5, 4), nullptr);
}

}  // namespace sheet_characters_test
}  // namespace platform::sheet
