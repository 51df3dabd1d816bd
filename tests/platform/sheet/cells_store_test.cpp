/*
 * Tests how cells are stored by column in blocks of one kind, and how a block of formulas tracks
 * which of its cells are out of date. Small cases pin down where blocks split, join and shift,
 * counting blocks as well as reading values back. The random ones apply the same edits to the
 * store and to a plain model, or compare a quick answer with a full scan. Their generators have
 * fixed seeds, so a failing step comes back on the next run.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <utility>
#include <vector>

#include "platform/sheet/cell_store.h"

namespace platform::sheet {
namespace sheet_cells_store_test {

using formula::Area;
using formula::ErrorCode;
using formula::Value;

TEST(CellStore, KeepsEachKindAndSplitsBlocksOnOverwrite) {
  CellStore s;
  for (int r = 0; r < 10; ++r) s.setNumber(r, 0, r);
  s.setText(4, 0, "x");
  s.setBoolean(5, 0, true);
  s.setError(6, 0, ErrorCode::NA);
  EXPECT_EQ(s.get(3, 0).value(), Value(3.0));
  EXPECT_EQ(s.get(4, 0).value(), Value("x"));
  EXPECT_EQ(s.get(5, 0).value(), Value::boolean(true));
  EXPECT_EQ(s.get(6, 0).value(), Value(ErrorCode::NA));
  EXPECT_EQ(s.get(7, 0).value(), Value(7.0));
  EXPECT_TRUE(s.get(10, 0).empty());
  // A block holds one kind: numbers in rows 0 to 3, the text, the logical, the error, then numbers
  // in rows 7 to 9, which makes five.
  EXPECT_EQ(s.findColumn(0)->blockCount(), 5u);
  // Writing numbers back joins the blocks again.
  for (int r = 4; r <= 6; ++r) s.setNumber(r, 0, r);
  EXPECT_EQ(s.findColumn(0)->blockCount(), 1u);
  s.erase(Area{0, 2, 0, 8, 0});
  // Both ends of an area belong to it, so erasing rows 2 to 8 leaves rows 0, 1 and 9.
  EXPECT_EQ(s.cellCount(), 3u);
  s.erase(Area{0, 0, 0, 9, 0});
  EXPECT_TRUE(s.empty());
}

// A random sequence of writes and erasures checked against a plain map of values.
TEST(CellStore, AgreesWithAPlainMapUnderRandomEdits) {
  CellStore s;
  std::map<std::pair<int, int>, Value> model;
  std::mt19937 rng(7);
  for (int step = 0; step < 20000; ++step) {
    int r = static_cast<int>(rng() % 60), c = static_cast<int>(rng() % 3);
    switch (rng() % 6) {
      case 0: case 1: s.setNumber(r, c, step); model[{r, c}] = Value(double(step)); break;
      case 2: s.setText(r, c, std::to_string(step)); model[{r, c}] = Value(std::to_string(step)); break;
      case 3: s.setBoolean(r, c, step % 2); model[{r, c}] = Value::boolean(step % 2); break;
      case 4: s.erase(r, c); model.erase({r, c}); break;
      case 5: {
        // The area may reach row 63, four past the last row ever written, so erasing cells that
        // were never stored is tried as well.
        int r2 = r + static_cast<int>(rng() % 5);
        s.erase(Area{0, r, c, r2, c});
        for (int k = r; k <= r2; ++k) model.erase({k, c});
        break;
      }
    }
  }
  std::size_t seen = 0;
  int lastRow = -1, lastCol = -1;
  s.visit(Area{0, 0, 0, 100, 5}, [&](int r, int c, const CellView& v) {
    EXPECT_TRUE(r > lastRow || (r == lastRow && c > lastCol)) << "row-major order";
    lastRow = r;
    lastCol = c;
    // at() throws for a cell the model lacks, so a cell left over in the store fails here; one
    // lost from the store shows in the count of visited cells below.
    EXPECT_EQ(v.value(), model.at({r, c}));
    ++seen;
    return true;
  });
  EXPECT_EQ(seen, model.size());
  EXPECT_EQ(s.cellCount(), model.size());
  // Each row alone: its cells in column order, and a visit stopped after the first.
  for (int r = 0; r < 60; ++r) {
    std::vector<std::pair<int, Value>> want, got;
    for (int c = 0; c < 3; ++c)
      if (auto it = model.find({r, c}); it != model.end()) want.emplace_back(c, it->second);
    s.visitValues(Area{0, r, 0, r, 5}, [&](int row, int c, const Value& v) {
      EXPECT_EQ(row, r);
      got.emplace_back(c, v);
      return true;
    });
    EXPECT_EQ(got, want) << "row " << r;
    int visited = 0;
    // The visitor returns false on its first call (1 < 1), which must end the visit there; a row
    // without cells never calls it.
    s.visitValues(Area{0, r, 0, r, 5}, [&](int, int, const Value&) { return ++visited < 1; });
    EXPECT_EQ(visited, want.empty() ? 0 : 1) << "row " << r;
  }
}

TEST(CellStore, ANumericColumnCostsAtMost32BytesACell) {
  CellStore s;
  const int n = 1000000;
  for (int r = 0; r < n; ++r) s.setNumber(r, 3, r * 0.5);
  EXPECT_EQ(s.findColumn(3)->blockCount(), 1u);
  EXPECT_LE(s.memoryBytes(), 32u * n);
  int runs = 0;
  // The area reaches the sheet's last row, yet the run's count must be that of the stored cells
  // alone.
  s.visitRuns(Area{0, 0, 3, formula::kMaxRows - 1, 3}, [&](int, const CellRun& run) {
    ++runs;
    EXPECT_EQ(run.kind, CellKind::Number);
    EXPECT_EQ(run.count, n);
    return true;
  });
  EXPECT_EQ(runs, 1);
}

TEST(CellStore, ShiftsRowsAndDropsCellsPastTheLastRow) {
  CellStore s;
  s.setNumber(0, 0, 1);
  s.setNumber(1, 0, 2);
  s.setNumber(2, 0, 3);
  s.setNumber(formula::kMaxRows - 1, 1, 9);
  // Rows from 1 on move down by two: the 2 goes from row 1 to row 3, the 3 from row 2 to row 4.
  // The cell in the sheet's last row has nowhere to go, and column 1, left without cells, is no
  // longer found.
  s.shiftRows(1, 2);
  EXPECT_EQ(s.get(0, 0).value(), Value(1.0));
  EXPECT_TRUE(s.get(1, 0).empty());
  EXPECT_EQ(s.get(3, 0).value(), Value(2.0));
  EXPECT_EQ(s.get(4, 0).value(), Value(3.0));
  EXPECT_TRUE(s.findColumn(1) == nullptr);
  s.erase(Area{0, 1, 0, 2, 0});
  // Rows from 3 on move up by two, onto rows 1 and 2. The three numbers are adjacent again, so
  // they must end up in one block.
  s.shiftRows(3, -2);
  EXPECT_EQ(s.get(1, 0).value(), Value(2.0));
  EXPECT_EQ(s.findColumn(0)->blockCount(), 1u);
}

TEST(Column, FindsStretchesOfStoredCells) {
  Column c;
  for (int r : {2, 3, 4, 9}) c.setNumber(r, 1);
  c.setText(5, "t");
  EXPECT_EQ(c.nextStored(0), 2);
  EXPECT_EQ(c.nextStored(6), 9);
  EXPECT_EQ(c.nextStored(10), -1);
  // A stretch is made of adjacent stored cells whatever their kind: rows 2 to 5 are one, although
  // row 5 holds a text among numbers.
  EXPECT_EQ(c.stretchEnd(2), 5);
  EXPECT_EQ(c.stretchStart(5), 2);
  EXPECT_EQ(c.prevStored(8), 5);
  EXPECT_EQ(c.prevStored(1), -1);
}

// The first and last cells out of date within a stretch of a block, against a plain scan:
// stretches of every length and start over blocks with out-of-date cells here and there.
TEST(FormulaCells, FindsTheFirstAndLastCellsOutOfDate) {
  std::mt19937 rng(7);
  for (int round = 0; round < 200; ++round) {
    const std::int32_t n = 1 + static_cast<std::int32_t>(rng() % 70);
    StoredFormula cell;
    cell.dirty = false;
    FormulaCells cells(n, cell);
    // Up to three marks, which may fall on the same cell; with none, the search has to return
    // false for every stretch.
    const int marked = static_cast<int>(rng() % 4);
    for (int m = 0; m < marked; ++m) cells.setDirty(static_cast<std::int32_t>(rng() % n), true);
    for (std::int32_t from = 0; from < n; ++from)
      for (std::int32_t to = from; to < n; ++to) {
        std::int32_t first = -1, last = -1, wantFirst = -1, wantLast = -1;
        for (std::int32_t i = from; i <= to; ++i)
          if (cells.dirty(i)) {
            if (wantFirst < 0) wantFirst = i;
            wantLast = i;
          }
        ASSERT_EQ(cells.dirtyWithin(from, to, first, last), wantFirst >= 0) << from << ".." << to;
        if (wantFirst < 0) continue;
        ASSERT_EQ(first, wantFirst) << from << ".." << to;
        ASSERT_EQ(last, wantLast) << from << ".." << to;
      }
  }
}

// The count of out-of-date cells a block keeps, against a plain count, through every way a
// cell's state changes: marking, computing, rewriting, appending, splitting and joining.
TEST(FormulaCells, KeepsTheCountOfCellsOutOfDateExact) {
  std::mt19937 rng(11);
  auto counted = [](const FormulaCells& c) {
    std::int32_t n = 0;
    for (std::int32_t i = 0; i < c.size(); ++i) n += c.dirty(i);
    return n;
  };
  for (int round = 0; round < 300; ++round) {
    StoredFormula cell;
    cell.formula = std::make_shared<formula::Formula>();
    cell.dirty = rng() % 2 == 0;
    FormulaCells cells(1 + static_cast<std::int32_t>(rng() % 40), cell);
    for (int step = 0; step < 12; ++step) {
      const auto n = cells.size();
      const auto i = static_cast<std::int32_t>(rng() % static_cast<unsigned>(n));
      // j lies between i and the last cell, so the stretch to mark is never empty and never runs
      // past the block.
      const auto j = i + static_cast<std::int32_t>(rng() % static_cast<unsigned>(n - i));
      StoredFormula other = cell;
      other.dirty = rng() % 2 == 0;
      switch (rng() % 7) {
        case 0: cells.markDirty(i, j); break;
        case 1: cells.setDirty(i, false); break;
        case 2: cells.setDirty(i, true); break;
        case 3: cells.assign(i, other); break;
        case 4: cells.push_back(other); break;
        case 5: cells.append(FormulaCells(1 + static_cast<std::int32_t>(rng() % 9), other)); break;
        case 6:
          // Splitting at 0 would leave no cells behind, and the next step takes a remainder by the
          // size, so the block must keep at least one. About half the time the tail is joined
          // back, otherwise it is dropped, and the count must fit what remains.
          if (i > 0) {
            FormulaCells tail = cells.splitOff(i);
            ASSERT_EQ(tail.dirtyCount(), counted(tail));
            if (rng() % 2) cells.append(std::move(tail));
          }
          break;
      }
      ASSERT_EQ(cells.dirtyCount(), counted(cells)) << round << " " << step;
      ASSERT_EQ(cells.allDirty(), counted(cells) == cells.size());
    }
  }
}

}  // namespace sheet_cells_store_test
}  // namespace platform::sheet
