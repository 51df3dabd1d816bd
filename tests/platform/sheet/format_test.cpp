/*
 * Checks cell formats from the grid that stores them up to the range, font, interior and border
 * views that read and change them. The grid covers the whole sheet with bands of columns, cut into
 * runs of rows of one format, so the counts of bands and runs show whether equal neighbours are
 * joined again. A view made before a change sees it, and gives no value where its cells differ. A
 * line between two cells is shared and must read the same from both. The random tests repeat their
 * edits on plain arrays and compare every cell of a window after each step.
 */
#include <gtest/gtest.h>

#include "platform/sheet/format_proxy.h"

namespace platform::sheet {
namespace sheet_format_test {

using formula::kMaxCols;
using formula::kMaxRows;

// Rows and columns count from 0 and both corners belong to the area, so area(0, 0, 4, 2) is A1:C5.
Area area(std::int32_t r1, std::int32_t c1, std::int32_t r2, std::int32_t c2) {
  return Area{0, r1, c1, r2, c2};
}
Area cell(std::int32_t r, std::int32_t c) { return area(r, c, r, c); }

// Expected values: the host's documented default palette (ColorIndex property), in the
// host's long form 0x00BBGGRR.
TEST(FormatPalette, DocumentedEntriesAndNearestIndex) {
  struct Case {
    std::int32_t index;
    Rgb value;
  } cases[] = {{1, 0x000000},  {2, 0xFFFFFF},  {3, 0x0000FF},  {5, 0xFF0000},
               {6, 0x00FFFF},  {15, 0xC0C0C0}, {16, 0x808080}, {34, 0xFFFFCC},
               {36, 0x99FFFF}, {44, 0x00CCFF}, {53, 0x003399}, {56, 0x333333}};
  for (const auto& c : cases) EXPECT_EQ(paletteColor(c.index), c.value) << c.index;
  // Indexes run from 1 to 56. The ones just outside give 0, which is also the value of index 1, so
  // the result alone does not tell a bad index from black.
  EXPECT_EQ(paletteColor(0), 0);
  EXPECT_EQ(paletteColor(57), 0);

  EXPECT_EQ(nearestPaletteIndex(255), 3);             // red
  EXPECT_EQ(nearestPaletteIndex(rgb(250, 5, 0)), 3);  // near red
  EXPECT_EQ(nearestPaletteIndex(rgb(0, 0, 255)), 5);  // blue is 5 and 32: the lower wins
  // Index 34 has this same colour, and again the lower index is the answer.
  EXPECT_EQ(nearestPaletteIndex(rgb(204, 255, 255)), 20);
  EXPECT_EQ(nearestPaletteIndex(16711680), 5);  // the condition colour of the reports
}

TEST(FormatGrid, DefaultFormatEverywhere) {
  FormatGrid g;
  for (auto [r, c] : {std::pair{0, 0}, {kMaxRows - 1, kMaxCols - 1}, {500, 70}}) {
    const CellFormat& f = g.at(r, c);
    EXPECT_EQ(f.numberFormat, "General");
    EXPECT_EQ(f.font.name, "Arial");
    EXPECT_EQ(f.font.size, 10);
    EXPECT_EQ(f.alignment.horizontal, xlGeneral);
    EXPECT_EQ(f.alignment.vertical, xlBottom);
    EXPECT_FALSE(f.interior.hasFill());
  }
  // A fresh grid describes the whole sheet with a single run, which is why a cell in the last row
  // and column can be read without being stored.
  EXPECT_EQ(g.runCount(), 1u);
}

TEST(FormatGrid, WholeColumnsAndRowsStayCheap) {
  FormatGrid g;
  g.modify(area(0, 3, kMaxRows - 1, 3), [](CellFormat& f) { f.font.bold = true; });
  EXPECT_EQ(g.bandCount(), 3u);  // A:C, D, E:XFD
  EXPECT_EQ(g.runCount(), 3u);
  g.modify(area(7, 0, 7, kMaxCols - 1), [](CellFormat& f) { f.font.italic = true; });
  // Three bands, each cut at most into the rows above row 8, row 8 itself and the rows below: 3 *
  // 3 = 9.
  EXPECT_LE(g.runCount(), 9u);
  EXPECT_TRUE(g.at(7, 3).font.bold && g.at(7, 3).font.italic);
  EXPECT_TRUE(g.at(7, 16000).font.italic);
  EXPECT_FALSE(g.at(8, 16000).font.italic);

  // Undoing both leaves one run again: neighbours of one format join.
  g.modify(area(0, 0, kMaxRows - 1, kMaxCols - 1), [](CellFormat& f) { f = CellFormat{}; });
  EXPECT_EQ(g.runCount(), 1u);
  EXPECT_EQ(g.bandCount(), 1u);
}

TEST(FormatGrid, ManyCellsShareStyles) {
  FormatGrid g;
  // Odd rows set bold to the value it already has, so their style must turn out to be the default
  // one and not a new entry.
  for (int r = 0; r < 1000; ++r)
    g.modify(cell(r, r % 7), [&](CellFormat& f) { f.font.bold = r % 2 == 0; });
  EXPECT_LE(g.styles().size(), 3u);  // default, bold, and not bold (== default)
  EXPECT_TRUE(g.at(0, 0).font.bold);
  EXPECT_FALSE(g.at(1, 1).font.bold);
}

TEST(FormatGrid, OverlappingAreasAreChangedOnce) {
  FormatGrid g;
  // Adding 1 shows how often a cell is changed: B2 lies in both areas and would end at 2 if each
  // area were handled on its own. A3 is inside the rectangle around both areas but in neither, so
  // it must stay at 0.
  g.modify(std::vector<Area>{area(0, 0, 1, 1), area(1, 1, 2, 2)},
           [](CellFormat& f) { f.alignment.indentLevel += 1; });
  EXPECT_EQ(g.at(1, 1).alignment.indentLevel, 1);
  EXPECT_EQ(g.at(2, 2).alignment.indentLevel, 1);
  EXPECT_EQ(g.at(2, 0).alignment.indentLevel, 0);
}

TEST(FormatGrid, CopyAndTranspose) {
  FormatGrid g;
  RangeFormat(g, {area(0, 0, 0, 1)}).font().setBold(true);  // A1:B1 bold
  RangeFormat(g, {cell(0, 0)}).borders().item(xlEdgeLeft).setLineStyle(xlDouble);
  RangeFormat(g, {cell(1, 0)}).setNumberFormat("0.00%");  // A2

  FormatGrid other;
  other.copyFrom(g, area(0, 0, 1, 1), 4, 4, /*transpose=*/true);  // onto E5:F6
  EXPECT_TRUE(other.at(4, 4).font.bold);
  EXPECT_TRUE(other.at(5, 4).font.bold);            // B1 lands below A1
  EXPECT_EQ(other.at(4, 5).numberFormat, "0.00%");  // A2 lands right of A1
  // Transposing turns the borders as well: A1's left line becomes the top line of E5, and no left
  // line remains.
  EXPECT_EQ(other.at(4, 4).border(Side::Top).lineStyle, xlDouble);
  EXPECT_FALSE(other.at(4, 4).border(Side::Left).hasLine());

  // Within one grid, overlapping source and destination.
  g.copyFrom(g, area(0, 0, 1, 1), 1, 0, false);
  EXPECT_TRUE(g.at(1, 0).font.bold);
  // A2 is both a source and a destination here. Its number format must be read before A1's format
  // is written over it, or A3 would get A1's instead.
  EXPECT_EQ(g.at(2, 0).numberFormat, "0.00%");
  // A1 is in the source but not in the destination A2:B3, so it keeps its format.
  EXPECT_EQ(g.at(0, 0).numberFormat, "General");
}

TEST(FormatGrid, InsertAndDeleteRowsAndColumns) {
  FormatGrid g;
  g.modify(area(2, 0, 2, 2), [](CellFormat& f) { f.font.bold = true; });    // row 3
  g.modify(area(3, 0, 3, 2), [](CellFormat& f) { f.font.italic = true; });  // row 4
  g.insertRows(3, 2);  // above row 4: the new rows look like row 3
  EXPECT_TRUE(g.at(3, 1).font.bold);
  EXPECT_TRUE(g.at(4, 1).font.bold);
  EXPECT_TRUE(g.at(5, 1).font.italic);
  // Indexes 2 to 4 go, that is the bold row and its two copies, and the italic row moves from
  // index 5 to 2.
  g.deleteRows(2, 3);
  EXPECT_TRUE(g.at(2, 1).font.italic);
  EXPECT_FALSE(g.at(3, 1).font.italic);
  // Rows that come in at the bottom of the sheet after a deletion have the default format.
  EXPECT_EQ(g.styleIdAt(kMaxRows - 1, 1), kDefaultStyle);

  g.insertColumns(1, 1);
  EXPECT_TRUE(g.at(2, 1).font.italic);  // takes the column to the left
  // Italic covered columns 0 to 2; with one column inserted at 1 it covers 0 to 3.
  EXPECT_TRUE(g.at(2, 3).font.italic);
  EXPECT_FALSE(g.at(2, 4).font.italic);
  // Columns 0 and 1 go, so the italic cells left in columns 2 and 3 move to 0 and 1.
  g.deleteColumns(0, 2);
  EXPECT_TRUE(g.at(2, 1).font.italic);
  EXPECT_FALSE(g.at(2, 2).font.italic);
  EXPECT_EQ(g.styleIdAt(2, kMaxCols - 1), kDefaultStyle);
}

TEST(FormatProxy, GettersReportNullWhereCellsDiffer) {
  FormatGrid g;
  RangeFormat a1(g, {cell(0, 0)});
  RangeFormat both(g, {area(0, 0, 0, 1)});
  a1.font().setBold(true);
  a1.setHorizontalAlignment(xlCenter);
  EXPECT_EQ(a1.font().bold(), true);
  // A1 is bold and B1 is not, so there is no common value; the font name, still equal in both, is
  // reported as usual.
  EXPECT_EQ(both.font().bold(), std::nullopt);
  EXPECT_EQ(both.horizontalAlignment(), std::nullopt);
  EXPECT_EQ(both.font().name(), "Arial");
  EXPECT_EQ(both.numberFormat(), "General");

  // Multi-area ranges count every area.
  RangeFormat split(g, {cell(0, 0), cell(5, 5)});
  // A1 is bold from the steps above and F6 is not. Looking at the first area alone would wrongly
  // give true.
  EXPECT_EQ(split.font().bold(), std::nullopt);
  split.font().setBold(true);
  EXPECT_EQ(split.font().bold(), true);
}

TEST(FormatProxy, RefusedValuesKeepTheHostMessageAndChangeNothing) {
  FormatGrid g;
  RangeFormat r(g, {area(0, 0, 3, 3)});
  struct Case {
    std::function<void()> call;
    const char* message;
  } cases[] = {
      {[&] { r.setHorizontalAlignment(99); },
       "Unable to set the HorizontalAlignment property of the Range class"},
      {[&] { r.setVerticalAlignment(xlGeneral); },
       "Unable to set the VerticalAlignment property of the Range class"},
      {[&] { r.font().setSize(0); }, "Unable to set the Size property of the Font class"},
      {[&] { r.font().setColorIndex(57); },
       "Unable to set the ColorIndex property of the Font class"},
      {[&] { r.interior().setColorIndex(0); },
       "Unable to set the ColorIndex property of the Interior class"},
      {[&] { r.borders().item(xlEdgeLeft).setLineStyle(3); },
       "Unable to set the LineStyle property of the Border class"},
      {[&] { r.borders().setWeight(3); }, "Unable to set the Weight property of the Borders class"},
      {[&] { r.borders().item(4); }, "Unable to get the Item property of the Borders class"},
  };
  for (const auto& c : cases) {
    // A call that returns normally is a failure too, so it is reported inside the try; the
    // exception must carry both the exact message and the number 1004.
    try {
      c.call();
      ADD_FAILURE() << "no refusal: " << c.message;
    } catch (const FormatError& e) {
      EXPECT_STREQ(e.what(), c.message);
      EXPECT_EQ(e.number(), 1004);
    }
  }
  // Still one run for the whole sheet: no refused call wrote to any cell before it threw.
  EXPECT_EQ(g.runCount(), 1u);
}

TEST(FormatProxy, ColoursByIndexAndByValue) {
  FormatGrid g;
  RangeFormat r(g, {area(0, 0, 1, 1)});
  EXPECT_EQ(r.interior().colorIndex(), xlColorIndexNone);
  // A cell without a fill reads as white, so colour alone does not tell it from one filled with
  // white; colorIndex and pattern do.
  EXPECT_EQ(r.interior().color(), 0xFFFFFF);
  EXPECT_EQ(r.interior().pattern(), xlPatternNone);
  r.interior().setColorIndex(34);            // the input cells' light turquoise
  EXPECT_EQ(r.interior().colorIndex(), 34);  // kept as given, though 20 has the same colour
  EXPECT_EQ(r.interior().color(), rgb(204, 255, 255));
  EXPECT_EQ(r.interior().pattern(), xlPatternSolid);
  r.interior().setColor(rgb(255, 0, 0));
  // A colour given by value gets its index from the palette, here red at 3, whereas an index given
  // directly is kept.
  EXPECT_EQ(r.interior().colorIndex(), 3);
  r.interior().setColorIndex(xlColorIndexNone);
  EXPECT_EQ(r.interior().colorIndex(), xlColorIndexNone);

  EXPECT_EQ(r.font().colorIndex(), xlColorIndexAutomatic);
  // The automatic font colour reads as 0, black.
  EXPECT_EQ(r.font().color(), 0);
  r.font().setColor(16711680);  // blue in the host's colour value
  EXPECT_EQ(r.font().colorIndex(), 5);
  r.font().setColorIndex(0);  // taken as automatic
  EXPECT_EQ(r.font().colorIndex(), xlColorIndexAutomatic);
}

// Line styles of every edge of a block: [row][col] of the right edge and the bottom edge.
std::int32_t edge(FormatGrid& g, Area a, std::int32_t index) {
  // An edge with no common style becomes 999, a number that is none of the line styles used here,
  // so that it can be compared as a plain integer.
  return BorderFormat(g, {a}, index).lineStyle().value_or(999);
}

// The frame of a report table: outer edges continuous, inside lines by two flags.
void drawTableGrid(FormatGrid& g, Area a, bool insideV, bool insideH) {
  BordersFormat b(g, {a});
  for (auto e : {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight})
    b.item(e).setLineStyle(xlContinuous);
  // A block of one column has no line between columns, so there is nothing to set. Where there is
  // one, the style none is written explicitly, to remove a line drawn earlier.
  if (a.cols() > 1) b.item(xlInsideVertical).setLineStyle(insideV ? xlContinuous : xlLineStyleNone);
  if (a.rows() > 1)
    b.item(xlInsideHorizontal).setLineStyle(insideH ? xlContinuous : xlLineStyleNone);
}

TEST(FormatBorders, TableGridVariants) {
  struct Case {
    bool insideV, insideH;
    std::int32_t vertical, horizontal;
  } cases[] = {{true, true, xlContinuous, xlContinuous},
               {false, false, xlLineStyleNone, xlLineStyleNone},
               {true, false, xlContinuous, xlLineStyleNone}};
  for (const auto& c : cases) {
    FormatGrid g;
    Area block = area(0, 0, 4, 2);  // A1:C5
    // Start from a full grid so that "no inside line" has to remove lines.
    BordersFormat(g, {block}).setLineStyle(xlContinuous);
    drawTableGrid(g, block, c.insideV, c.insideH);
    for (auto e : {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight})
      EXPECT_EQ(edge(g, block, e), xlContinuous);
    EXPECT_EQ(edge(g, block, xlInsideVertical), c.vertical);
    EXPECT_EQ(edge(g, block, xlInsideHorizontal), c.horizontal);
    // The line between B2 and C2 is the right edge of B2 and the left edge of C2.
    EXPECT_EQ(edge(g, cell(1, 1), xlEdgeRight), c.vertical);
    // The same line asked from the other side: both neighbours must agree, whichever range it was
    // set through.
    EXPECT_EQ(edge(g, cell(1, 2), xlEdgeLeft), c.vertical);
    EXPECT_EQ(edge(g, cell(2, 1), xlEdgeTop), c.horizontal);
    // Setting a line style alone gives the line its default weight, thin, and the automatic
    // colour.
    EXPECT_EQ(BorderFormat(g, {block}, xlEdgeLeft).weight(), xlThin);
    EXPECT_EQ(BorderFormat(g, {block}, xlEdgeLeft).colorIndex(), xlColorIndexAutomatic);
  }
}

TEST(FormatBorders, SingleCellAndSharedEdges) {
  FormatGrid g;
  drawTableGrid(g, cell(0, 0), true, true);
  for (auto e : {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight})
    EXPECT_EQ(edge(g, cell(0, 0), e), xlContinuous);
  EXPECT_EQ(edge(g, cell(0, 1), xlEdgeLeft), xlContinuous);  // B1 shares A1's right edge
  EXPECT_EQ(edge(g, cell(1, 0), xlEdgeTop), xlContinuous);
  EXPECT_EQ(edge(g, cell(1, 1), xlEdgeTop), xlLineStyleNone);
  // Null from the view, since a single cell has no line between columns.
  EXPECT_EQ(edge(g, cell(0, 0), xlInsideVertical), 999);  // nothing inside one cell

  // Removing the line from the other side removes it for both cells.
  BorderFormat(g, {cell(0, 1)}, xlEdgeLeft).setLineStyle(xlLineStyleNone);
  // The line was drawn as A1's right edge and removed as B1's left edge. If each cell kept a line
  // of its own, A1 would still show it.
  EXPECT_EQ(edge(g, cell(0, 0), xlEdgeRight), xlLineStyleNone);
  // A range reports Null where its edge is partly drawn.
  EXPECT_EQ(BorderFormat(g, {area(0, 0, 1, 0)}, xlEdgeLeft).lineStyle(), std::nullopt);
}

TEST(FormatBorders, HighlightFrameAndOutline) {
  FormatGrid g;
  Area block = area(0, 0, 9, 3);                             // A1:D10
  BordersFormat(g, {area(2, 1, 3, 2)}).setLineStyle(xlDot);  // something inside to keep
  BordersFormat b(g, {block});
  for (auto e : {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight}) {
    b.item(e).setLineStyle(xlDouble);
    b.item(e).setColor(255);
  }
  // Read back in a second loop, once the whole frame is drawn, so that an edge spoilt by setting a
  // later one is noticed.
  for (auto e : {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight}) {
    EXPECT_EQ(b.item(e).lineStyle(), xlDouble);
    EXPECT_EQ(b.item(e).color(), 255);
    EXPECT_EQ(b.item(e).colorIndex(), 3);
  }
  // The frame's edges belong to A1:D10, and drawing them must leave the dotted lines around and
  // inside B3:C4 alone.
  EXPECT_EQ(edge(g, cell(2, 1), xlEdgeLeft), xlDot);

  for (auto e : {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight}) {
    b.item(e).setLineStyle(xlContinuous);
    b.item(e).setColorIndex(xlColorIndexAutomatic);
    b.item(e).setWeight(xlThin);
  }
  // Going back from the double red frame to a thin automatic one must leave nothing of the old
  // style, colour or weight.
  for (auto e : {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight}) {
    EXPECT_EQ(b.item(e).lineStyle(), xlContinuous);
    EXPECT_EQ(b.item(e).colorIndex(), xlColorIndexAutomatic);
    EXPECT_EQ(b.item(e).weight(), xlThin);
  }

  // Weight or colour on an edge without a line draws a continuous line.
  BorderFormat(g, {cell(20, 0)}, xlEdgeBottom).setWeight(xlMedium);
  EXPECT_EQ(edge(g, cell(20, 0), xlEdgeBottom), xlContinuous);
  // The bottom of A21 is the top of A22, so the weight is shared along with the line.
  EXPECT_EQ(BorderFormat(g, {cell(21, 0)}, xlEdgeTop).weight(), xlMedium);
}

// The report base style, step by step as the report writer sets it.
TEST(FormatProxy, ResetOfAStyledBlock) {
  for (bool chinese : {true, false}) {
    FormatGrid g;
    Area block = area(0, 0, 63, 4);
    RangeFormat r(g, {block});
    r.font().setBold(true);
    r.font().setColor(255);
    r.interior().setColorIndex(6);
    BordersFormat(g, {area(3, 1, 6, 2)}).setLineStyle(xlContinuous);

    // Clearing takes the formats off the whole block, including the bordered part in the middle.
    // The setters after it mostly repeat defaults and must not bring differences back, since the
    // getters below give a value only where the cells agree.
    r.clearFormats();
    r.setNumberFormat("General");
    r.setHorizontalAlignment(xlGeneral);
    r.setVerticalAlignment(xlBottom);
    r.borders().setLineStyle(xlLineStyleNone);
    r.font().setName(chinese ? "宋体" : "Arial");
    r.font().setSize(chinese ? 9 : 8);
    r.font().setBold(false);
    r.font().setItalic(false);
    r.font().setUnderline(xlUnderlineStyleNone);
    r.font().setColorIndex(0);
    r.interior().setColorIndex(xlColorIndexNone);

    EXPECT_EQ(r.font().name(), chinese ? "宋体" : "Arial");
    EXPECT_EQ(r.font().size(), chinese ? 9 : 8);
    EXPECT_EQ(r.font().bold(), false);
    EXPECT_EQ(r.font().colorIndex(), xlColorIndexAutomatic);
    EXPECT_EQ(r.interior().colorIndex(), xlColorIndexNone);
    EXPECT_EQ(r.borders().lineStyle(), xlLineStyleNone);
    EXPECT_EQ(r.numberFormat(), "General");
    // An evenly styled A1:E64 can be told in three runs: the block, the cells below it, and the
    // columns to its right. Many more would mean that the bordered cells were not joined with the
    // rest again.
    EXPECT_LE(g.runCount(), 4u);
  }
}

}  // namespace sheet_format_test
}  // namespace platform::sheet

namespace platform::sheet {
namespace sheet_format_test {

// Random edits of a small window, checked cell by cell against a plain array. The window
// touches the grid's last rows and columns too.
TEST(FormatGrid, MatchesAPlainArrayUnderRandomEdits) {
  // With an origin of kMaxRows - 10 the window's last row is the sheet's last row, and likewise
  // for columns. The seed is set anew for each of the four corners, so they go through the same
  // edits.
  for (std::int32_t originRow : {0, kMaxRows - 10}) {
    for (std::int32_t originCol : {0, kMaxCols - 10}) {
      FormatGrid g;
      int model[10][10] = {};
      std::uint32_t seed = 12345;
      auto next = [&](int n) {
        // Unsigned arithmetic wraps round without undefined behaviour, which gives the same
        // sequence everywhere. The result lies between 0 and n - 1.
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % std::uint32_t(n));
      };
      for (int step = 0; step < 300; ++step) {
        // The second corner is never before the first nor outside the window: with r1 = 7, next(3)
        // gives 0 to 2, so r2 is 7 to 9.
        int r1 = next(10), r2 = r1 + next(10 - r1), c1 = next(10), c2 = c1 + next(10 - c1);
        Area a = area(originRow + r1, originCol + c1, originRow + r2, originCol + c2);
        switch (next(4)) {
          case 0: {
            int v = next(5);
            g.modify(a, [&](CellFormat& f) { f.alignment.indentLevel = v; });
            for (int r = r1; r <= r2; ++r)
              for (int c = c1; c <= c2; ++c) model[r][c] = v;
            break;
          }
          case 1:
            g.clear(a);
            for (int r = r1; r <= r2; ++r)
              for (int c = c1; c <= c2; ++c) model[r][c] = 0;
            break;
          // Two of the four draws come here, so about half the steps are copies.
          default: {
            bool transpose = next(2) == 1;
            int dr = next(10), dc = next(10);
            int copy[10][10];
            // Source and destination may overlap, so the model reads from a copy taken beforehand;
            // reading from itself it would pick up cells this same step had already written.
            std::copy(&model[0][0], &model[0][0] + 100, &copy[0][0]);
            g.copyFrom(g, a, originRow + dr, originCol + dc, transpose);
            for (int r = r1; r <= r2; ++r)
              for (int c = c1; c <= c2; ++c) {
                // Transposed, the distance along the columns becomes the distance down the rows:
                // the source cell two columns right of the corner lands at dr + 2, dc.
                int tr = dr + (transpose ? c - c1 : r - r1);
                int tc = dc + (transpose ? r - r1 : c - c1);
                // Cells that land outside the window are not followed. For the windows at the
                // sheet's end they would lie past its last row or column; elsewhere they are never
                // read again, as sources are taken from inside the window.
                if (tr < 10 && tc < 10) model[tr][tc] = copy[r][c];
              }
          }
        }
        for (int r = 0; r < 10; ++r)
          for (int c = 0; c < 10; ++c)
            ASSERT_EQ(g.at(originRow + r, originCol + c).alignment.indentLevel, model[r][c])
                << "step " << step << " cell " << r << "," << c;
      }
    }
  }
}

// Random edge settings checked against one line per shared edge.
TEST(FormatBorders, MatchesSharedEdgesUnderRandomEdits) {
  FormatGrid g;
  // Eight columns have nine vertical lines, 0 and 8 being the outer ones. Each line is kept once,
  // so the model cannot disagree with itself about a shared edge.
  int vertical[8][9] = {};    // [row][edge left of column]
  int horizontal[9][8] = {};  // [edge above row][col]
  std::uint32_t seed = 777;
  auto next = [&](int n) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 16) % std::uint32_t(n));
  };
  const int styles[] = {xlContinuous, xlDouble, xlDot, xlLineStyleNone};
  for (int step = 0; step < 300; ++step) {
    int r1 = next(8), r2 = r1 + next(8 - r1), c1 = next(8), c2 = c1 + next(8 - c1);
    int style = styles[next(4)];
    // 7 to 12 are the four outer edges and the two kinds of inside line; the model takes 0 as all
    // of them at once.
    int index = std::array{0, 7, 8, 9, 10, 11, 12}[std::size_t(next(7))];
    BorderFormat(g, {area(r1, c1, r2, c2)}, index).setLineStyle(style);
    auto setV = [&](int e, int rowFrom, int rowTo) {
      for (int r = rowFrom; r <= rowTo; ++r) vertical[r][e] = style;
    };
    auto setH = [&](int e, int colFrom, int colTo) {
      for (int c = colFrom; c <= colTo; ++c) horizontal[e][c] = style;
    };
    if (index == 0 || index == xlEdgeLeft) setV(c1, r1, r2);
    // The right edge of column c2 is the line to the left of column c2 + 1, and the bottom edge
    // below follows the same rule for rows.
    if (index == 0 || index == xlEdgeRight) setV(c2 + 1, r1, r2);
    if (index == 0 || index == xlEdgeTop) setH(r1, c1, c2);
    if (index == 0 || index == xlEdgeBottom) setH(r2 + 1, c1, c2);
    if (index == 0 || index == xlInsideVertical)
      for (int e = c1 + 1; e <= c2; ++e) setV(e, r1, r2);
    if (index == 0 || index == xlInsideHorizontal)
      for (int e = r1 + 1; e <= r2; ++e) setH(e, c1, c2);
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 8; ++c) {
        // The arrays start at 0, meaning a line that was never set, which the grid reports as
        // xlLineStyleNone.
        auto want = [](int s) { return s == 0 ? int(xlLineStyleNone) : s; };
        ASSERT_EQ(edge(g, cell(r, c), xlEdgeLeft), want(vertical[r][c])) << step;
        ASSERT_EQ(edge(g, cell(r, c), xlEdgeRight), want(vertical[r][c + 1])) << step;
        ASSERT_EQ(edge(g, cell(r, c), xlEdgeTop), want(horizontal[r][c])) << step;
        ASSERT_EQ(edge(g, cell(r, c), xlEdgeBottom), want(horizontal[r + 1][c])) << step;
      }
    // Inside lines of the whole window agree with the model too.
    std::optional<int> common;
    bool mixed = false;
    for (int r = 0; r < 8; ++r)
      for (int e = 1; e < 8; ++e) {
        int s = vertical[r][e] == 0 ? int(xlLineStyleNone) : vertical[r][e];
        if (!common)
          common = s;
        else if (*common != s)
          mixed = true;
      }
    auto inside = BorderFormat(g, {area(0, 0, 7, 7)}, xlInsideVertical).lineStyle();
    // One differing piece of line is enough for Null; otherwise the view must give the style that
    // all of them share.
    ASSERT_EQ(inside, mixed ? std::nullopt : common) << step;
  }
}

}  // namespace sheet_format_test
}  // namespace platform::sheet
