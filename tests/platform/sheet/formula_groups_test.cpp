// Formula groups: cells down a column whose formulas differ only in rows that either stay or
// move with the cell ("=$A$2-$B$2", "=$A$3-$B$3"; "=A2-D1", "=A3-D1") hold one formula and are
// one unit of the calculator. Each cell must show its own text and compute what that text
// computes when it is parsed and evaluated alone in the cell.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/formula/column_eval.h"
#include "platform/formula/evaluator.h"
#include "platform/formula/formula.h"
#include "platform/sheet/area_snapshot.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/line_shift.h"
#include "workbook_fixture.h"

namespace platform::sheet {
namespace sheet_formula_groups_test {

using formula::Value;

constexpr int kFirst = 2, kLast = 41;  // the rows (1-based) each group is written in

std::string n(int r) { return std::to_string(r); }

class GroupTest : public testing::WorkbookTest {
 protected:
  // A r = r, B r = 10 r, D1 = 100, D2 = 4; the second sheet's A r = 1000 + r; k names D1.
  GroupTest() {
    for (int r = 1; r <= kLast + 2; ++r) {
      sheet.cells(r, 1).setValue(Value(double(r)));
      sheet.cells(r, 2).setValue(Value(10.0 * r));
      other.cells(r, 1).setValue(Value(1000.0 + r));
    }
    put("D1", 100.0);
    put("D2", 4.0);
    book.names().add("k", "=Sheet1!$D$1");
  }
  const DependencyTracker& deps() { return app.calculator().dependencies(); }

  // Every formula cell of column C in rows first..last shows `text(r)` (empty where it gives
  // "") and the R1C1 text and value that text gives parsed and evaluated alone in that cell.
  void expectAsWrittenAlone(int first, int last, const std::function<std::string(int)>& text) {
    app.calculate();
    for (int r = first; r <= last; ++r) {
      SCOPED_TRACE("row " + n(r));
      Range cell = sheet.cells(r, 3);
      const std::string want = text(r);
      if (want.empty()) {
        EXPECT_TRUE(cell.value().isEmpty());
        continue;
      }
      ASSERT_EQ(cell.formula(), want);
      const formula::CellRef at{sheet.id(), r - 1, 2};
      const formula::FormulaPtr alone = formula::parseFormula(want, app.calculator(), at);
      ASSERT_EQ(cell.formulaR1C1(), formula::renderFormula(*alone, app.calculator(), at, formula::Dialect::R1C1));
      const Value v = formula::resultValue(formula::evaluateFormula(*alone, app.calculator(), at, false), app.calculator(), at);
      ASSERT_EQ(cell.value(), v);
    }
  }
  Range cell(int r) { return sheet.cells(r, 3); }
  std::uint64_t computedAfter(const std::function<void()>& edit) {
    const std::uint64_t before = app.calculator().cellsComputed();
    edit();
    app.calculate();
    return app.calculator().cellsComputed() - before;
  }

  Worksheet& other = book.worksheets().item(2);
};

// Each kind of reference a group holds, each way of writing its cells one by one: one formula,
// one unit reading a few areas, each cell its own text and value; an edit recomputes only
// the cells that read what changed.
TEST_F(GroupTest, EachKindOfReferenceMakesOneGroup) {
  struct Kind {
    const char* name;
    std::function<std::string(int)> text;
    std::size_t areas;        // what the group's one unit registers
    const char* edited;       // a cell edited afterwards (on Sheet2 when it says so)
    std::uint64_t computed;   // the group's cells that edit recomputes
  };
  const int rows = kLast - kFirst + 1;
  const Kind kinds[] = {
      {"absolute rows moving", [](int r) { return "=$A$" + n(r) + "-$B$" + n(r); }, 2, "B10", 1},
      {"a relative row staying", [](int r) { return "=A" + n(r) + "-D1"; }, 2, "D1", std::uint64_t(rows)},
      {"mixed, the row staying", [](int r) { return "=$A3*B" + n(r) + "+D$2"; }, 3, "A3", std::uint64_t(rows)},
      {"mixed, the row moving", [](int r) { return "=A$" + n(r) + "/$D$2"; }, 2, "A20", 1},
      {"a window from a fixed row", [](int r) { return "=SUM($A$2:$A$" + n(r) + ")"; }, 1, "A20",
       std::uint64_t(kLast - 20 + 1)},
      {"a window written relative", [](int r) { return "=SUM(A$2:A" + n(r) + ")"; }, 1, "A20",
       std::uint64_t(kLast - 20 + 1)},
      {"a window over the group's own cells above", [](int r) { return "=1+SUM($C$1:$C$" + n(r - 1) + ")"; }, 1,
       "C1", std::uint64_t(rows)},
      {"another sheet", [](int r) { return "=Sheet2!$A$" + n(r) + "+Sheet2!A2"; }, 2, "Sheet2!A2",
       std::uint64_t(rows)},
      {"a name", [](int r) { return "=$B$" + n(r) + "+k"; }, 2, "D1", std::uint64_t(rows)},
      {"plain arithmetic", [](int r) { return "=(A" + n(r) + "-$D$1)/$D$2"; }, 3, "A7", 1},
  };
  using Write = std::function<void(Worksheet&, const Kind&)>;
  const std::pair<const char*, Write> ways[] = {
      {"downwards", [](Worksheet& ws, const Kind& k) { for (int r = kFirst; r <= kLast; ++r) ws.cells(r, 3).setFormula(k.text(r)); }},
      {"upwards", [](Worksheet& ws, const Kind& k) { for (int r = kLast; r >= kFirst; --r) ws.cells(r, 3).setFormula(k.text(r)); }},
      {"as Range.Value of texts",
       [](Worksheet& ws, const Kind& k) {
         formula::Array texts(kLast - kFirst + 1, 1);
         for (int r = kFirst; r <= kLast; ++r) texts.at(r - kFirst, 0) = Value(k.text(r));
         ws.range("C" + n(kFirst) + ":C" + n(kLast)).setValue(texts);
       }},
  };
  for (const Kind& kind : kinds)
    for (const auto& [way, write] : ways) {
      SCOPED_TRACE(std::string(kind.name) + ", " + way);
      at("C:C").clearContents();
      write(sheet, kind);
      EXPECT_EQ(sheet.cellStore().formulaCount(), 1u);
      EXPECT_EQ(deps().unitCount(), 1u);
      EXPECT_EQ(deps().areaCount(), kind.areas);
      expectAsWrittenAlone(kFirst, kLast, kind.text);
      const std::string edited = kind.edited;
      Worksheet& ws = edited.starts_with("Sheet2!") ? other : sheet;
      Range cell = ws.range(edited.substr(edited.find('!') + 1));
      const Value was = cell.value();
      EXPECT_EQ(computedAfter([&] { cell.setValue(Value(7.0)); }), kind.computed);
      expectAsWrittenAlone(kFirst, kLast, kind.text);
      cell.setValue(was);
    }
}

// Formulas that differ in more than rows staying or moving with the cell stay apart, each
// cell keeping what it was written with.
TEST_F(GroupTest, FormulasThatDifferInMoreThanTheirRowsStayApart) {
  const std::vector<std::vector<std::string>> cases = {
      {"=A2*2", "=A3*3"},                     // a number
      {"=$A$2", "=$B$3"},                     // a column
      {"=A2", "=A5"},                         // a row neither staying nor moving
      {"=$A$2", "=A3"},                       // written absolute, then relative
      {"=SUM(A2:A3)", "=SUM(A3:A5)"},         // one end moving, the other not
      {"=A2+B2", "=B3+A3"},                   // references in another order
      {"=$A$2", "=$A$3", "=$A$3"},            // a third row that leaves the group's way
      {"=A2-D1", "=A3-D1", "=A4-D2"},
  };
  for (const auto& texts : cases) {
    SCOPED_TRACE(texts[1]);
    at("C:C").clearContents();
    for (std::size_t k = 0; k < texts.size(); ++k) sheet.cells(kFirst + int(k), 3).setFormula(texts[k]);
    EXPECT_EQ(sheet.cellStore().formulaCount(), 2u);  // a group of the first two at most
    expectAsWrittenAlone(kFirst, kFirst + int(texts.size()) - 1,
                         [&](int r) { return texts[static_cast<std::size_t>(r - kFirst)]; });
  }
}

// A group split by an edit, an inserted row and a deleted row inside it, each undone: every
// cell keeps its text and value, and the undone group is whole again.
TEST_F(GroupTest, EditsInsideAGroupSplitItAndUndoingMendsIt) {
  auto text = [](int r) { return "=$A$" + n(r) + "*2-D1+B" + n(r); };
  for (int r = kFirst; r <= kLast; ++r) sheet.cells(r, 3).setFormula(text(r));
  ASSERT_EQ(sheet.cellStore().formulaCount(), 1u);
  expectAsWrittenAlone(kFirst, kLast, text);

  // One cell given another formula, then put back as it was.
  {
    AreaSnapshot before(sheet, formula::Area{sheet.id(), 9, 2, 9, 2});
    formula("C10", "=99");
    EXPECT_EQ(sheet.cellStore().formulaCount(), 2u);
    expectAsWrittenAlone(kFirst, kLast, [&](int r) { return r == 10 ? std::string("=99") : text(r); });
    EXPECT_EQ(computedAfter([&] { put("B10", 1.0); }), 0u);
    EXPECT_EQ(computedAfter([&] { put("B11", 1.0); }), 1u);
    put("B10", 100.0);
    put("B11", 110.0);
    before.restore(app);
    EXPECT_EQ(sheet.cellStore().formulaCount(), 1u);
    expectAsWrittenAlone(kFirst, kLast, text);
  }
  // A row inserted inside it: the cells below move down and read their rows there; undone by
  // deleting it again.
  sheet.insertRows(9, 1);
  expectAsWrittenAlone(kFirst, kLast + 1, [&](int r) { return r == 10 ? std::string() : text(r); });
  EXPECT_EQ(computedAfter([&] { put("A12", 5.0); }), 1u);
  put("A12", 11.0);
  sheet.deleteRows(9, 1);
  expectAsWrittenAlone(kFirst, kLast, text);
  // A row deleted inside it, undone by inserting it again and putting its cells back.
  {
    AreaSnapshot row(sheet, formula::Area{sheet.id(), 9, 0, 9, 3});
    ShiftedFormulas saved = sheet.deleteRows(9, 1);
    expectAsWrittenAlone(kFirst, kLast - 1, text);
    sheet.insertRows(9, 1);
    restoreShiftedFormulas(app, saved);
    row.restore(app);
  }
  EXPECT_EQ(sheet.cellStore().formulaCount(), 1u);
  expectAsWrittenAlone(kFirst, kLast, text);
}

// A group copied elsewhere reads as its cells would copied one by one: absolute rows keep
// pointing where they point, relative ones move along.
TEST_F(GroupTest, ACopiedGroupReadsAsItsCellsCopiedOneByOne) {
  auto text = [](int r) { return "=$A$" + n(r) + "+B3"; };
  for (int r = kFirst; r <= kFirst + 9; ++r) sheet.cells(r, 3).setFormula(text(r));
  at("C2:C11").copy(at("C22"));
  at("C5").copy(at("C40"));
  at("C2:C11").autoFill(at("C2:C21"));
  app.calculate();
  expectAsWrittenAlone(kFirst, 41, [&](int r) -> std::string {
    if (r <= 11) return text(r);
    if (r <= 21) return "=$A$" + n(r - 10) + "+B" + n(13);  // filled one block down
    if (r <= 31) return "=$A$" + n(r - 20) + "+B" + n(23);
    if (r == 40) return "=$A$5+B38";
    return "";
  });
}

// A block or group computed as one over awkward readings (blanks, texts, numeric text,
// logicals, error values, zeros, huge numbers, a negative base) gives every cell what its own
// formula gives alone, written as a block and recomputed after an edit of what every row reads;
// a formula the column form does not take, or one reading its own column, is computed as before.
TEST_F(GroupTest, AColumnComputedAsOneGivesWhatEachCellGivesAlone) {
  const std::vector<Value> a = {Value(5.0), Value(""), Value(), Value("3"), Value("abc"), Value::boolean(true),
                                Value::boolean(false), Value(formula::ErrorCode::Div0), Value(0.0), Value(-8.0),
                                Value(1e308), Value(2.5), Value(formula::ErrorCode::NA), Value(-0.0), Value(7.25)};
  const std::vector<Value> b = {Value(0.0), Value(2.0), Value(1.0 / 3), Value(-1.0), Value("x"), Value(), Value(0.5)};
  // The readings down A and B, each list repeating, shifted by `shift` rows, written at once.
  auto readings = [&](std::size_t shift) {
    formula::Array values(kLast - kFirst + 1, 2);
    for (int r = kFirst; r <= kLast; ++r) {
      const std::size_t k = static_cast<std::size_t>(r) + shift;
      values.at(r - kFirst, 0) = a[k % a.size()];
      values.at(r - kFirst, 1) = b[k % b.size()];
    }
    at("A" + n(kFirst) + ":B" + n(kLast)).setValue(values);
  };
  struct Case {
    std::string text;  // the first row's formula, filled down as a block
    bool taken;        // by the column form
  };
  const Case cases[] = {
      {"=(A2-$D$1)/$D$2", true},
      {"=A2/B2", true},
      {"=A2^B2", true},
      {"=-A2%+B2*1E+308*10", true},
      {"=(A2)-(-B2)", true},
      {"=IF(ISERROR((A2-$D$1)/$D$2),\"\",IF(ISNUMBER(A2),(A2-$D$1)/$D$2,\"\"))", true},
      {"=IF(A2>B2,A2,)", true},
      {"=IF(A2,\"yes\")", true},
      {"=IF(B2,,B2-1)", true},
      {"=A2&\"|\"&B2", true},
      {"=ISBLANK(A2)+ISTEXT(A2)*2+ISLOGICAL(A2)*4+ISNA(A2)*8+ISERR(A2)*16+ISNONTEXT(B2)*32", true},
      {"=+A2", true},
      {"=A2", true},
      {"=A2<>B2", true},
      {"=Sheet2!A2-A2+Sheet2!$A$3", true},
      {"=C1+A2", true},  // reads its own column: computed cell by cell
      {"=SUM(A2,B2)", false},
      {"=A2*k", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    at("C:C").clearContents();
    readings(0);
    const formula::CellRef first{sheet.id(), kFirst - 1, 2};
    EXPECT_EQ(formula::ColumnFormula::of(*formula::parseFormula(c.text, app.calculator(), first)).has_value(), c.taken);
    at("C" + n(kFirst) + ":C" + n(kLast)).setFormula(c.text);
    auto text = [&](int r) { return cell(r).formula(); };
    expectAsWrittenAlone(kFirst, kLast, text);
    // The readings moved a row and what stays changed: every cell is computed again.
    const auto changed = computedAfter([&] {
      readings(1);
      put("D1", 3.0);
      put("D2", 0.0);
      other.cells(3, 1).setValue(Value(0.0));
    });
    EXPECT_EQ(changed, std::uint64_t(kLast - kFirst + 1));
    expectAsWrittenAlone(kFirst, kLast, text);
    put("D1", 100.0);
    put("D2", 4.0);
    other.cells(3, 1).setValue(Value(1003.0));
  }
}

// Formulas drawn at random from what the column form takes (fixed seed), filled down a block
// over readings of every kind: each cell shows what its own formula gives alone.
TEST_F(GroupTest, RandomFormulasOfTheColumnFormGiveWhatEachCellGivesAlone) {
  const std::vector<Value> a = {Value(5.0), Value(""), Value(), Value("3"), Value("TRUE"), Value::boolean(true),
                                Value(formula::ErrorCode::Div0), Value(0.0), Value(-8.0), Value(1e308), Value(-0.0)};
  for (int r = kFirst; r <= kLast; ++r) {
    sheet.cells(r, 1).setValue(a[static_cast<std::size_t>(r) % a.size()]);
    sheet.cells(r, 2).setValue(a[static_cast<std::size_t>(r * 7 + 3) % a.size()]);
  }
  std::mt19937 rng(20261219);
  auto pick = [&](std::initializer_list<std::string> xs) {
    return xs.begin()[std::uniform_int_distribution<std::size_t>(0, xs.size() - 1)(rng)];
  };
  std::function<std::string(int)> expr = [&](int depth) -> std::string {
    const int kind = std::uniform_int_distribution<int>(0, depth <= 0 ? 2 : 8)(rng);
    switch (kind) {
      case 0: return pick({"0", "1", "2.5", "-3", "1E+308", "\"\"", "\"3\"", "\"x\"", "\"TRUE\"", "TRUE", "FALSE", "#N/A"});
      case 1:
      case 2: return pick({"A2", "B2", "$D$1", "$A$5", "Sheet2!A2", "A$3"});
      case 3: return pick({"-", "+"}) + expr(depth - 1);
      case 4: return expr(depth - 1) + "%";
      case 5:
      case 6:
        return expr(depth - 1) + pick({"+", "-", "*", "/", "^", "&", "=", "<>", "<", ">", "<=", ">="}) + expr(depth - 1);
      case 7: {
        const std::string c = expr(depth - 1), x = expr(depth - 1), y = expr(depth - 1);
        return pick({"IF(" + c + "," + x + "," + y + ")", "IF(" + c + "," + x + ")", "IF(" + c + ",," + y + ")"});
      }
      default:
        return pick({"ISERROR(", "ISERR(", "ISNA(", "ISNUMBER(", "ISBLANK(", "ISTEXT(", "ISNONTEXT(", "ISLOGICAL(", "("}) +
               expr(depth - 1) + ")";
    }
  };
  const formula::CellRef first{sheet.id(), kFirst - 1, 2};
  for (int k = 0; k < 300; ++k) {
    const std::string text = "=" + expr(4);
    SCOPED_TRACE(text);
    at("C:C").clearContents();
    ASSERT_TRUE(formula::ColumnFormula::of(*formula::parseFormula(text, app.calculator(), first)).has_value());
    at("C" + n(kFirst) + ":C" + n(kLast)).setFormula(text);
    expectAsWrittenAlone(kFirst, kLast, [&](int r) { return cell(r).formula(); });
  }
}

// Two columns reading each other a row down are computed in their own order, without a
// circular reference, when a change reaches both.
TEST_F(GroupTest, ColumnsReadingEachOtherARowDownStayInOrder) {
  at("C" + n(kFirst) + ":C" + n(kLast)).setFormula("=E3+$D$1");
  at("E" + n(kFirst) + ":E" + n(kLast)).setFormula("=C3+1");
  put("D1", 2.0);
  app.calculate();
  EXPECT_FALSE(app.calculator().metCircularReference());
  // From the bottom: C41 = E42 + 2 = 2, E40 = C41 + 1 = 3, C39 = 5 ... E and C rise by 3 a step of two rows.
  EXPECT_EQ(get("C41"), Value(2.0));
  EXPECT_EQ(get("E40"), Value(3.0));
  EXPECT_EQ(get("C39"), Value(5.0));
  EXPECT_EQ(get("C" + n(kFirst + 1)), Value(2.0 + 3.0 * (kLast - kFirst - 1) / 2));
}

}  // namespace sheet_formula_groups_test
}  // namespace platform::sheet
