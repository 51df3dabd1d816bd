#include "core/report_plan.h"

#include <array>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_fixture.h"
#include "platform/sheet/worksheet.h"

namespace core_report_plan_test {

using namespace Dorn_Func;
namespace sh = platform::sheet;
using platform::formula::Value;

// A statistics column over the copied sample, a spacer, the sample copy (its height by the
// count n) and a table of one column per sample column (m), each copy naming its header.
constexpr ReportCell kStatistics[] = {
    LabelCell(0, 0, {"统计量", "Statistics"}),
    LabelCell(1, 0, {"数据个数", "Count"}),
    FormulaCell(1, 1, "Count", "=COUNT({Copy})"),
    LabelCell(2, 0, {"首列", "First"}),
    FormulaCell(2, 1, "", "={FirstOfCopy}"),
};
constexpr ReportCell kLevel[] = {
    LabelCell(0, 0, {"水平", "Level"}),
    InputCell(0, 1, "Level"),
};
constexpr ReportCell kCopyHead[] = {LabelCell(0, 0, {"数据", "Data"}), NameArea(1, 0, 1, 1, "FirstOfCopy")};
constexpr ReportCell kColumn[] = {LabelCell(0, 0, "X{i}", kPlain, "Head"), FormulaCell(1, 0, "", "={Head}&{Tag}")};

constexpr ReportBand kBands[] = {
    {"Statistics"},
    {.name = "Copy", .spaced = true},
    {.name = "Columns", .spaced = true},
};
constexpr PlanEntry kEntries[] = {
    BandTable("Statistics", kStatistics),
    Below(BandTable("Statistics", kLevel)),
    BandTable("Copy", kCopyHead),
    BandArea("Copy", "Copy", 1, 0, {"n"}, 1),
    BandFrame("Copy", 0, 0, {"n", 1}, 1),
    BandCopies("Columns", kColumn, {.count = {"m"}, .stepRows = 0, .stepCols = 1, .first = 3, .bind = "Tag"}),
};
constexpr ReportPlan kPlan{kBands, kEntries};

class ReportPlanTest : public core_testing::CoreTest {
 protected:
  sh::Worksheet& sheet() { return book->worksheets().item(1); }
  Range at(const std::string& address) { return sheet().range(address); }

  // Runs `body` over a report at `target` of the first sheet.
  bool run(const std::string& target, const std::function<bool(Report&)>& body) {
    OutputOptions out;
    out.target = at(target);
    return RunReport(out, body);
  }
};

// Bands stand side by side as wide as their tables, each spacer before its band; the block is
// every band's columns and the tallest band's rows, taken once; the entries are written where
// they stand and the names of all of them are placed before anything is written.
TEST_F(ReportPlanTest, BandsStandSideBySideAndTheBlockFollowsFromWhatTheyHold) {
  std::vector<std::string> copied;
  ASSERT_TRUE(run("B2", [&](Report& r) {
    ReportLayout lay(r, kPlan, {{"n", 5}, {"m", 2}});
    EXPECT_EQ(lay.Rows(), 6);  // the copy's header and 5 rows; the statistics take 5 rows
    EXPECT_EQ(lay.Cols(), 2 + 1 + 1 + 1 + 2);
    EXPECT_EQ(r.Names().Cells("Copy").address(), "$E$3:$E$7");
    EXPECT_EQ(r.Names().Cells("Level").address(), "$C$6");  // one empty row below the statistics
    if (!lay.Begin()) return false;
    EXPECT_EQ(r.Block().address(), "$B$2:$H$7");
    lay.Write({{"Copy", [&](const Range& cells) {
                  copied.push_back(cells.address());
                  Range(cells).setValue(Value(1.0));
                }},
               {.name = "Tag", .bind = [](std::int32_t i, ReportNames& copy) { copy.Text("Tag", "\"#" + std::to_string(i) + "\""); }}});
    r.Finish(false);
    return true;
  }));
  EXPECT_EQ(copied, std::vector<std::string>{"$E$3:$E$7"});
  EXPECT_EQ(at("C3").formula(), "=COUNT($E$3:$E$7)");
  EXPECT_EQ(at("C4").formula(), "=$E$3");
  EXPECT_EQ(at("E2").value(), Value("Data"));
  EXPECT_EQ(at("G2").value(), Value("X3"));  // {i} from the first number asked for
  EXPECT_EQ(at("H2").value(), Value("X4"));
  EXPECT_EQ(at("H3").formula(), "=$H$2&\"#1\"");
  EXPECT_EQ(sheet().range("D1").columnWidth(), 1);  // the spacers
  EXPECT_EQ(sheet().range("F1").columnWidth(), 1);
  EXPECT_EQ(at("E7").borders(sh::xlEdgeBottom).lineStyle(), sh::xlContinuous);  // the frame over n + 1 rows
  EXPECT_NE(at("E8").borders(sh::xlEdgeBottom).lineStyle(), sh::xlContinuous);
}

// A table that gains a column moves the bands right of it, their names and the block with
// them; a band left out keeps its place but writes nothing.
TEST_F(ReportPlanTest, AWiderTableMovesTheBandsBesideItAndALeftOutBandKeepsItsPlace) {
  static constexpr ReportCell kWider[] = {LabelCell(0, 2, "Note")};
  static constexpr PlanEntry kMore[] = {
      BandTable("Statistics", kLevel),
      Over(BandTable("Statistics", kWider)),
      BandArea("Copy", "Copy", 1, 0, {"n"}, 1),
      BandCopies("Columns", kColumn, {.count = {"m"}, .stepRows = 0, .stepCols = 1}),
  };
  ASSERT_TRUE(run("A1", [&](Report& r) {
    ReportLayout lay(r, {kBands, kMore}, {{"n", 2}, {"m", 1}});
    EXPECT_EQ(r.Names().Cells("Copy").address(), "$E$2:$E$3");
    EXPECT_EQ(lay.Cols(), 7);
    EXPECT_EQ(lay.Band("Columns").address(), "$G$1:$G$3");
    EXPECT_EQ(lay.Beside().address(), "$H$1");
    EXPECT_EQ(lay.UnderBlock(1).address(), "$A$5");  // the block is 3 rows
    EXPECT_EQ(lay.Under("Statistics", 1).address(), "$A$3");
    lay.LeaveOut("Columns");
    if (!lay.Begin()) return false;
    lay.Write();
    return true;
  }));
  EXPECT_EQ(at("C1").value(), Value("Note"));
  EXPECT_TRUE(at("G1").value().isEmpty());
  EXPECT_NE(sheet().range("F1").columnWidth(), 1);
}

// Copies counted to none, and an area of no rows, write nothing and name nothing; filled
// copies are one formula over all of them.
TEST_F(ReportPlanTest, CountsOfNoneWriteNothingAndFilledCopiesAreOneFormula) {
  static constexpr ReportCell kRow[] = {FormulaCell(0, 0, "", "={~Left}*2"), NameArea(0, 1, 1, 1, "Left")};
  static constexpr ReportBand kOne[] = {{"Rows"}};
  static constexpr PlanEntry kRows[] = {
      BandCopies("Rows", kRow, {.count = {"n"}, .filled = true}),
      BandArea("Rows", "Rest", {"n"}, 0, {"n", -3}, 1),
  };
  bool wrote = false;
  auto write = [&](std::int64_t n) {
    return run("A1", [&](Report& r) {
      ReportLayout lay(r, {kOne, kRows}, {{"n", n}});
      if (!lay.Begin()) return false;
      lay.Write({{"Rest", [&](const Range&) { wrote = true; }}});
      EXPECT_EQ(r.Names().Has("Rest"), n > 3);
      return true;
    });
  };
  ASSERT_TRUE(write(3));
  EXPECT_EQ(at("A3").formula(), "=B3*2");
  EXPECT_FALSE(wrote);
  at("A1:A3").clearContents();
  ASSERT_TRUE(write(0));
  EXPECT_FALSE(at("A1").hasFormula());
}

// The columns of a table of periods: each cell filled down from its own row through the last
// period, none where the table is too short for it; a live column named to the sheet's end;
// a frame over the band's columns; a block kept wider than what it holds.
TEST_F(ReportPlanTest, ColumnsFilledDownFromTheirOwnRowsThroughTheLastPeriod) {
  static constexpr ReportCell kHead[] = {LabelCell(0, 0, "No."), LabelCell(0, 1, "Count")};
  static constexpr ReportCell kPeriods[] = {FormulaCell(1, 0, "", "=ROW()"), FormulaCell(3, 1, "", "=COUNT({Top})")};
  static constexpr ReportBand kOne[] = {{"Table"}};
  static constexpr PlanEntry kTable[] = {
      BandTable("Table", kHead),
      BandColumn("Table", "Top", 1, 0),
      BandFilledDown("Table", kPeriods, "n"),
      BandFrame("Table", 0, {"n", 1}),
  };
  auto write = [&](std::int64_t n) {
    return run("A1", [&](Report& r) {
      ReportLayout lay(r, {kOne, kTable, {}, 5}, {{"n", n}});
      EXPECT_EQ(lay.Rows(), n + 1);
      EXPECT_EQ(lay.Cols(), 5);
      EXPECT_EQ(r.Names().Cells("Top").address(), "$A$2:$A$1048576");
      if (!lay.Begin()) return false;
      lay.Write();
      return true;
    });
  };
  ASSERT_TRUE(write(4));
  EXPECT_EQ(at("A5").formula(), "=ROW()");
  EXPECT_TRUE(at("B3").value().isEmpty());
  EXPECT_EQ(at("B4").formula(), "=COUNT($A$2:$A$1048576)");
  EXPECT_EQ(at("B5").formula(), "=COUNT($A$2:$A$1048576)");
  EXPECT_EQ(at("B5").borders(sh::xlEdgeBottom).lineStyle(), sh::xlContinuous);
  EXPECT_NE(at("B6").borders(sh::xlEdgeBottom).lineStyle(), sh::xlContinuous);
  at("A1:B5").clear();
  ASSERT_TRUE(write(2));  // too short for the second column
  EXPECT_EQ(at("A3").formula(), "=ROW()");
  EXPECT_FALSE(at("B3").hasFormula());
}

// An entry that stands only where a count is above 0 takes no room, names nothing and writes
// nothing otherwise, though the engine's hook for it is taken; a band with rows of its own
// takes the rows below the others' as a part of the block over its own columns; entries of
// several parts join into one plan.
TEST_F(ReportPlanTest, AnEntryOnlyWhereACountIsAbove0AndABandWithRowsOfItsOwn) {
  static constexpr ReportCell kNote[] = {LabelCell(0, 0, "Note"), InputCell(0, 2, "Extra")};
  static constexpr ReportCell kLast[] = {LabelCell(4, 0, "Last")};
  static constexpr ReportBand kTwo[] = {{"Data"}, {.name = "Notes", .spaced = true, .ownRows = true}};
  static constexpr auto kEntries =
      Joined(std::array{BandArea("Data", "Data", 0, 0, "n", 1)},
                  std::array{When(BandTable("Notes", kNote), "notes"), When(BandArea("Notes", "Hidden", 1, 0, 1, 1), "notes"),
                             BandTable("Notes", kLast)});
  struct Case {
    std::int64_t n, notes;
    std::int32_t cols;
    std::vector<std::string> parts;  // of the block, the main rectangle first
  };
  const Case cases[] = {
      {2, 1, 5, {"$A$1:$E$2", "$C$3:$E$5"}},
      {2, 0, 3, {"$A$1:$C$2", "$C$3:$C$5"}},
      {6, 1, 5, {"$A$1:$E$6"}},
  };
  for (const Case& c : cases) {
    bool hidden = false;
    ASSERT_TRUE(run("A1", [&](Report& r) {
      ReportLayout lay(r, {kTwo, kEntries}, {{"n", c.n}, {"notes", c.notes}});
      EXPECT_EQ(lay.Cols(), c.cols);
      EXPECT_EQ(lay.Rows(), c.n);
      EXPECT_EQ(r.Names().Has("Extra"), c.notes > 0);
      if (!lay.Begin()) return false;
      std::vector<std::string> parts;
      for (const Range& part : r.BlockParts()) parts.push_back(part.address());
      EXPECT_EQ(parts, c.parts) << c.n << " " << c.notes;
      lay.Write({{"Hidden", [&](const Range&) { hidden = true; }}});
      r.Finish(false);
      return true;
    }));
    EXPECT_EQ(hidden, c.notes > 0);
    EXPECT_EQ(at("C5").value(), Value("Last"));
    EXPECT_EQ(at("C1").value().isEmpty(), c.notes == 0);
    at("A1:F8").clear();
  }
}

// A table shifted right by a count stands after the counted columns of its band, and a table
// of rows whose first copy's names are shared lets the other tables read its first row.
TEST_F(ReportPlanTest, ATableShiftedByACountAndRowsWhoseFirstNamesAreShared) {
  static constexpr ReportCell kHead[] = {LabelCell(0, 0, "T{i}")};
  static constexpr ReportCell kRow[] = {FormulaCell(1, 0, "FirstRow", "=ROW()")};
  static constexpr ReportCell kAfter[] = {FormulaCell(0, 0, "", "={FirstRow}*2")};
  static constexpr ReportBand kOne[] = {{"Table"}};
  static constexpr PlanEntry kTable[] = {
      BandCopies("Table", kHead, {.count = "m", .stepRows = 0, .stepCols = 1}),
      BandCopies("Table", kRow, {.count = "n", .filled = true, .shared = true}),
      Shifted(BandTable("Table", kAfter), "m"),
  };
  ASSERT_TRUE(run("B2", [&](Report& r) {
    ReportLayout lay(r, {kOne, kTable}, {{"m", 3}, {"n", 2}});
    EXPECT_EQ(lay.Cols(), 4);
    EXPECT_EQ(r.Names().Cells("FirstRow").address(), "$B$3");
    if (!lay.Begin()) return false;
    lay.Write();
    return true;
  }));
  EXPECT_EQ(at("D2").value(), Value("T3"));
  EXPECT_EQ(at("E2").formula(), "=$B$3*2");
  EXPECT_EQ(at("B4").formula(), "=ROW()");
}

// A part the engine places beside the block joins the block's parts, after those of the
// plan; a chart below the block takes its place from the block's main rectangle.
TEST_F(ReportPlanTest, APartTheEnginePlacesJoinsTheBlock) {
  static constexpr ReportBand kOne[] = {{"Data"}};
  static constexpr PlanEntry kData[] = {BandArea("Data", "Data", 0, 0, "n", 2)};
  ASSERT_TRUE(run("B2", [&](Report& r) {
    ReportLayout lay(r, {kOne, kData}, {{"n", 3}});
    EXPECT_EQ(lay.UnderBlock(1).address(), "$B$6");
    const BlockPart list[] = {{.row = 5, .col = 3, .rows = 2, .cols = 1}};
    if (!lay.Begin(list)) return false;
    std::vector<std::string> parts;
    for (const Range& part : r.BlockParts()) parts.push_back(part.address());
    EXPECT_EQ(parts, (std::vector<std::string>{"$B$2:$C$4", "$E$7:$E$8"}));
    return true;
  }));
}


// A band that is a part of its own stands beside the others but keeps its own rows; an area
// that leaves the main rectangle as it is adds the rows it reaches below it as a part; a block
// kept wider by a sum of counts; what the bands hold measured before the block's least size.
TEST_F(ReportPlanTest, PartsOfTheirOwnRowsStandBesideTheMainRectangle) {
  static constexpr ReportCell kSide[] = {LabelCell(0, 0, "Side"), LabelCell(1, 1, "Of its own")};
  static constexpr ReportBand kBands[] = {
      {"Copy"},
      {.name = "Notes", .spaced = true},
      {.name = "Side", .spaced = true, .part = true, .rows = {"m", 2}},
  };
  static constexpr PlanEntry kEntries[] = {
      BandArea("Copy", "Copy", 1, 0, "n", 1),
      BandTable("Notes", kLevel),
      BandPartArea("Notes", "Tail", 3, 0, SizedSum(1, "m", 2), 1),
      BandTable("Side", kSide),
  };
  static constexpr ReportPlan kParts{kBands, kEntries, {}, SizedSum(1, "n", 1, "m", 2)};
  auto parts = [&](std::int64_t n, std::int64_t m) {
    at("A1:Z20").clear();
    std::vector<std::string> addresses;
    EXPECT_TRUE(run("B2", [&](Report& r) {
      ReportLayout lay(r, kParts, {{"n", n}, {"m", m}});
      if (!lay.Begin()) return false;
      for (const Range& part : r.BlockParts()) addresses.push_back(part.address());
      lay.Write();
      return true;
    }));
    return addresses;
  };
  // n = 4, m = 0: the copy's 5 rows and 1 + 4 columns; the side its own 2 rows; the notes'
  // tail within the copy's rows.
  EXPECT_EQ(parts(4, 0), (std::vector<std::string>{"$B$2:$F$6", "$G$2:$H$3"}));
  // n = 2, m = 4: 1 + 2 + 2·4 columns; the side as tall as its least rows; the tail's rows
  // below the copy a part.
  EXPECT_EQ(parts(2, 4), (std::vector<std::string>{"$B$2:$L$4", "$G$2:$H$7", "$D$5:$D$13"}));
  const PlanExtent held = ReportLayout::Measure(kParts, {{"n", 2}, {"m", 4}});
  EXPECT_EQ(held.rows, 3);
  EXPECT_EQ(held.cols, 4);  // the copy, a spacer, the notes
  EXPECT_EQ(held.blockCols, 11);
}

// A repeated band: its entries once per copy, each copy as wide as what it holds and right of
// the one before, a spacer after each; counts given per copy, names of each copy's own, the
// band's binder before each copy, an area's writer told its copy, a frame over the copy's
// columns; a title written once over them.
TEST_F(ReportPlanTest, ARepeatedBandWritesItsEntriesOncePerCopySideBySide) {
  static constexpr ReportCell kTitle[] = {LabelCell(0, 0, "Groups")};
  static constexpr ReportCell kHead[] = {LabelCell(1, 0, "G{j}", kPlain, "Head")};
  static constexpr ReportBand kBands[] = {
      {"Copy"},
      {.name = "Groups", .spaced = true, .copies = "m", .spacedCopies = true, .bind = "Group"},
  };
  static constexpr PlanEntry kEntries[] = {
      BandTable("Copy", kLevel),
      Once(BandTable("Groups", kTitle)),
      BandTable("Groups", kHead),
      BandArea("Groups", "Rows", 2, 0, "L", "w"),
      BandFrame("Groups", 1, {"L", 1}),
  };
  static constexpr ReportPlan kRepeated{kBands, kEntries};
  const std::int64_t rows[] = {2, 1, 4}, widths[] = {1, 2, 1};
  std::vector<std::string> written;
  ASSERT_TRUE(run("A1", [&](Report& r) {
    ReportLayout lay(r, kRepeated, {{"m", 3}}, {{"L", rows}, {"w", widths}});
    EXPECT_EQ(lay.Copies("Groups"), 3);
    EXPECT_EQ(lay.Rows(), 6);
    EXPECT_EQ(lay.Cols(), 2 + 1 + 7);  // the copies 1, 2 and 1 wide, a spacer after each
    EXPECT_EQ(lay.CopyNames("Groups", 1).Cells("Head").address(), "$F$2");
    EXPECT_EQ(lay.CopyNames("Groups", 2).Cells("Rows").address(), "$I$3:$I$6");
    EXPECT_FALSE(r.Names().Has("Head"));
    if (!lay.Begin()) return false;
    lay.Write({{.name = "Group", .bind = [](std::int32_t j, ReportNames& copy) { copy.Text("j", std::to_string(j + 1)); }},
               {.name = "Rows", .writeEach = [&](std::int32_t j, const Range& at) {
                  written.push_back(std::to_string(j) + " " + at.address());
                }}});
    return true;
  }));
  EXPECT_EQ(written, (std::vector<std::string>{"0 $D$3:$D$4", "1 $F$3:$G$3", "2 $I$3:$I$6"}));
  EXPECT_EQ(at("D1").value(), Value("Groups"));
  EXPECT_TRUE(at("F1").value().isEmpty());
  EXPECT_EQ(at("F2").value(), Value("G2"));
  EXPECT_EQ(at("I2").value(), Value("G3"));
  for (const char* spacer : {"C1", "E1", "H1", "J1"}) EXPECT_EQ(sheet().range(spacer).columnWidth(), 1) << spacer;
  EXPECT_EQ(at("G3").borders(sh::xlEdgeRight).lineStyle(), sh::xlContinuous);  // copy 2's frame, 2 wide
  EXPECT_EQ(at("G3").borders(sh::xlEdgeBottom).lineStyle(), sh::xlContinuous);
  EXPECT_NE(at("G4").borders(sh::xlEdgeBottom).lineStyle(), sh::xlContinuous);
  EXPECT_EQ(at("I6").borders(sh::xlEdgeBottom).lineStyle(), sh::xlContinuous);
  // No copies: the title alone, the band no wider than the copies; the hooks of its entries
  // still taken.
  at("A1:Z9").clear();
  ASSERT_TRUE(run("A1", [&](Report& r) {
    ReportLayout lay(r, kRepeated, {{"m", 0}}, {{"L", {}}, {"w", {}}});
    EXPECT_EQ(lay.Cols(), 3);
    if (!lay.Begin()) return false;
    lay.Write({{.name = "Rows", .writeEach = [](std::int32_t, const Range&) {}}});
    return true;
  }));
  EXPECT_EQ(at("D1").value(), Value("Groups"));
}

// A spacer after a band: in the block where a band stands right of it, outside it after the
// last band; the first cell below the block, and the first cell after a band and its spacer.
TEST_F(ReportPlanTest, ASpacerAfterTheLastBandStandsOutsideTheBlock) {
  static constexpr ReportBand kLast[] = {{"Level"}, {.name = "Notes", .spacedAfter = true}};
  static constexpr ReportBand kBetween[] = {{"Level"}, {.name = "Notes", .spacedAfter = true}, {"More"}};
  static constexpr ReportCell kNote[] = {LabelCell(0, 0, "Note"), LabelCell(0, 1, "More")};
  static constexpr PlanEntry kEntries[] = {BandTable("Level", kLevel), BandTable("Notes", kNote)};
  static constexpr PlanEntry kMore[] = {BandTable("Level", kLevel), BandTable("Notes", kNote), BandTable("More", kNote)};
  ASSERT_TRUE(run("B2", [&](Report& r) {
    ReportLayout lay(r, {kLast, kEntries});
    EXPECT_EQ(lay.Cols(), 4);
    EXPECT_EQ(lay.UnderBlock(1).address(), "$B$4");
    // What stands after a band stands past its spacer, outside the block after the last.
    EXPECT_EQ(lay.After("Notes").address(), "$G$2");
    EXPECT_EQ(lay.After("Level").address(), "$D$2");
    if (!lay.Begin()) return false;
    lay.Write();
    return true;
  }));
  EXPECT_EQ(sheet().range("F1").columnWidth(), 1);
  at("A1:Z9").clear();
  ASSERT_TRUE(run("B2", [&](Report& r) {
    ReportLayout lay(r, {kBetween, kMore});
    EXPECT_EQ(lay.Cols(), 7);
    EXPECT_EQ(lay.Band("More").address(), "$G$2:$H$2");
    EXPECT_EQ(lay.After("Notes").address(), "$G$2");
    return true;
  }));
}

// Shared entries and a report's own joined into one table, the first's first.
TEST(ReportPlanJoined, JoinsTwoTablesInOrder) {
  static constexpr ReportBand kFirst[] = {{"A"}, {"B"}};
  static constexpr ReportBand kSecond[] = {{"C"}};
  constexpr auto kAll = Joined(kFirst, kSecond);
  static_assert(kAll.size() == 3 && kAll[0].name == "A" && kAll[2].name == "C");
}

// The parts of a table stand Within it, from where its first part stands: level columns
// counted across, a total column past them, names over their rows; an entry Below the table
// starts a new one. Where the plan's areas stand at another anchor follows from the counts
// alone, and so does the block, which stays past the sheet where the counts do.
TEST_F(ReportPlanTest, ThePartsOfATableStandWithinItAndItsPlacesFollowFromTheCounts) {
  static constexpr ReportCell kHead[] = {LabelCell(0, 0, "Factor"), LabelCell(1, 0, "Count")};
  static constexpr ReportCell kLevel[] = {LabelCell(0, 0, "L{i}"), FormulaCell(1, 0, "", "=ROW()")};
  static constexpr ReportCell kTotal[] = {LabelCell(0, 0, "Total"), FormulaCell(1, 0, "", "=SUM({Counts})")};
  static constexpr ReportCell kNext[] = {LabelCell(0, 0, "Next")};
  static constexpr ReportBand kOne[] = {{"Report"}};
  static constexpr PlanEntry kTable[] = {
      Below(BandTable("Report", kHead), 2),
      Within(BandCopies("Report", kLevel, {.count = "m", .stepRows = 0, .stepCols = 1}, 0, 1)),
      Within(BandArea("Report", "Counts", 1, 1, 1, "m")),
      Within(BandTable("Report", kTotal, 0, 1), "m"),
      Within(BandFrame("Report", 0, 0, 2, {"m", 2})),
      Below(BandTable("Report", kNext)),
      Within(BandArea("Report", "Beside", 0, 1, "m", 1)),
  };
  static constexpr ReportPlan kPlan{kOne, kTable};
  const PlanCount counts[] = {{"m", 3}};
  ASSERT_TRUE(run("B2", [&](Report& r) {
    ReportLayout lay(r, kPlan, counts);
    EXPECT_EQ(r.Names().Cells("Counts").address(), "$C$5:$E$5");
    EXPECT_EQ(r.Names().Cells("Beside").address(), "$C$7:$C$9");
    EXPECT_EQ(lay.Rows(), 8);
    EXPECT_EQ(lay.Cols(), 5);
    EXPECT_EQ(lay.UnderBlock(1).address(), "$B$11");
    const PlanExtent extent = ReportLayout::Measure(kPlan, counts);
    EXPECT_EQ(extent.blockRows, lay.Rows());
    EXPECT_EQ(extent.blockCols, lay.Cols());
    if (!lay.Begin()) return false;
    lay.Write();
    r.Finish(false);
    return true;
  }));
  EXPECT_EQ(at("F4").value(), Value("Total"));
  EXPECT_EQ(at("F5").formula(), "=SUM($C$5:$E$5)");
  EXPECT_EQ(at("E4").value(), Value("L3"));
  EXPECT_EQ(at("F5").borders(sh::xlEdgeRight).lineStyle(), sh::xlContinuous);
  EXPECT_EQ(at("B7").value(), Value("Next"));

  EXPECT_EQ(PlanArea(kPlan, counts, at("D10:E20"), "Beside").address(), "$E$15:$E$17");
  EXPECT_THROW(PlanArea(kPlan, counts, at("A1"), "Nowhere"), ReportError);
  const PlanCount huge[] = {{"m", std::int64_t{1} << 40}};
  EXPECT_GT(ReportLayout::Measure(kPlan, huge).blockCols, 16384);
}

// A plan's block that does not fit is refused before the anchor is taken: no new sheet is
// left behind; an input template laid out from a plan takes the plan's block and frames it.
TEST_F(ReportPlanTest, APlanThatDoesNotFitIsRefusedAndATemplateTakesItsBlock) {
  const PlanCount counts[] = {{"n", 1048576}, {"m", 1}};
  const std::size_t sheets = book->worksheets().count();
  OutputOptions out;
  out.newSheet = true;
  EXPECT_FALSE(RunReport(out, [&](Report& r) { return ReportFits(r, out, kPlan, counts); }));
  EXPECT_EQ(book->worksheets().count(), sheets);

  const PlanCount small[] = {{"n", 2}, {"m", 1}};
  const std::string address = LayOutTemplate(at("B2"), kPlan, small, kLangEnglish, [](ReportLayout& lay) {
    // Hooks gathered at run time.
    std::vector<PlanHook> hooks = {{"Copy", [](const Range& cells) { Range(cells).setValue(Value(7.0)); }}};
    hooks.push_back({.name = "Tag", .bind = [](std::int32_t, ReportNames& copy) { copy.Text("Tag", "\"t\""); }});
    lay.Write(hooks);
  });
  EXPECT_EQ(address, "$B$2:$G$6");
  EXPECT_EQ(at("E4").value(), Value(7.0));
  EXPECT_EQ(at("B3").value(), Value("Count"));
}

// Blocks of a two-way table: a copy per row category, its counts filled right over the k
// columns and a total right of them; names of counted sizes in each copy and over a table;
// looks over a counted row and with the table they belong to; entries joined from two lists.
TEST_F(ReportPlanTest, CopiesFillTheirCellsAcrossACountAndNameCountedCells) {
  static constexpr ReportCell kHeads[] = {LabelCell(0, 0, "Row"), NameArea(0, 1, 1, 1, "FirstHead")};
  static constexpr ReportCell kCount[] = {FormulaCell(0, 1, "", "={~FirstHead}&{L}&{i}")};
  static constexpr ReportCell kTotal[] = {FormulaCell(0, 1, "", "=SUM({Cats})")};
  static constexpr PlanName kBlock[] = {{"Cats", 0, 1, 1, "k"}};
  static constexpr PlanName kHeadRow[] = {{"Heads", 0, 1, 1, "k"}};
  static constexpr ReportBand kOne[] = {{"Table"}};
  static constexpr std::array kFirst{Named(BandTable("Table", kHeads), kHeadRow)};
  static constexpr std::array kRest{
      BandCopies("Table", kCount, {.count = "k", .first = 5, .bind = "Block", .across = "k"}, 1),
      Named(Shifted(BandCopies("Table", kTotal, {.count = "k", .bind = "Block"}, 1), "k"), kBlock),
      Within(BandStyle("Table", 1, 0, 1, 1, kItalic)),  // from the totals' place before they moved right
      BandStyle("Table", 1, 1, 1, {"k", 1}, kBold),
  };
  static constexpr auto kEntries = Joined(kFirst, kRest);  // the heads first
  ASSERT_TRUE(run("A1", [&](Report& r) {
    ReportLayout lay(r, {kOne, kEntries}, {{"k", 2}});
    EXPECT_EQ(lay.Cols(), 4);  // the label, two counts and the total
    EXPECT_EQ(lay.Rows(), 3);
    EXPECT_EQ(r.Names().Cells("Heads").address(), "$B$1:$C$1");
    if (!lay.Begin()) return false;
    lay.Write({{.name = "Block", .bind = [](std::int32_t i, ReportNames& copy) {
                  copy.Text("L", "\"r" + std::to_string(i) + "\"");
                }}});
    return true;
  }));
  EXPECT_EQ(at("B2").formula(), "=B1&\"r0\"&5");  // filled right: the first column's names
  EXPECT_EQ(at("C2").formula(), "=C1&\"r0\"&5");
  EXPECT_EQ(at("B3").formula(), "=B1&\"r1\"&6");  // each copy its own number
  EXPECT_EQ(at("D2").formula(), "=SUM($B$2:$C$2)");
  EXPECT_EQ(at("D3").formula(), "=SUM($B$3:$C$3)");
  EXPECT_EQ(at("D2").font().bold(), true);  // the look over the first copy's row
  EXPECT_NE(at("D3").font().bold(), true);
  EXPECT_EQ(at("A3").font().italic(), true);
}

// The columns of a table of shares, each filled down the rows of a count: a copy per column,
// each one formula over its rows with the copy's own binding; beside them one array formula
// over the rows of the count.
TEST_F(ReportPlanTest, CopiesFilledDownAndArraysTakeTheRowsOfTheirCount) {
  static constexpr ReportCell kShare[] = {FormulaCell(0, 0, "", "={~Part}/{Whole}")};
  static constexpr ReportCell kRanks[] = {ArrayCell(1, 0, "", "=ROW()")};
  static constexpr ReportBand kOne[] = {{"Table"}};
  static constexpr PlanEntry kColumns[] = {
      BandCopies("Table", kShare, {.count = "m", .stepRows = 0, .stepCols = 1, .bind = "Column", .down = "k"}, 1),
      Arrays(BandTable("Table", kRanks, 0, 2), "k")};
  ASSERT_TRUE(run("A1", [&](Report& r) {
    ReportLayout lay(r, {kOne, kColumns}, {{"k", 3}, {"m", 2}});
    EXPECT_EQ(lay.Rows(), 4);
    EXPECT_EQ(lay.Cols(), 3);
    if (!lay.Begin()) return false;
    lay.Write({{.name = "Column", .bind = [&](std::int32_t j, ReportNames& column) {
                  column.Cell("Part", at("D1").offset(0, j));
                  column.Cell("Whole", at("G1").offset(0, j));
                }}});
    return true;
  }));
  EXPECT_EQ(at("A4").formula(), "=D3/$G$1");
  EXPECT_EQ(at("B2").formula(), "=E1/$H$1");
  EXPECT_FALSE(at("A5").hasFormula());
  EXPECT_EQ(at("C3").currentArray().address(false, false), "C2:C4");
}

// A sheet laid out around cells of the user's takes only its named areas: the cells between
// them stay; hooks a run gathers are given as a list of its own.
TEST_F(ReportPlanTest, ABlockOfNamedAreasKeepsTheCellsBetweenThem) {
  static constexpr ReportCell kTitle[] = {LabelCell(0, 0, "Title")};
  static constexpr ReportBand kOne[] = {{"Sheet"}};
  static constexpr PlanEntry kSheet[] = {
      BandTable("Sheet", kTitle, 2),
      BandArea("Sheet", "Table", 2, 0, 2, "k"),
      BandArea("Sheet", "Side", 0, 2, 1, 1),
  };
  at("A1").setValue(Value("kept"));
  std::vector<std::string> written;
  ASSERT_TRUE(run("A1", [&](Report& r) {
    ReportLayout lay(r, {kOne, kSheet}, {{"k", 2}});
    if (!lay.Begin({"Table", "Side"})) return false;
    std::vector<PlanHook> hooks = {{"Table", [&](const Range& cells) { written.push_back(cells.address()); }}};
    lay.Write(hooks);
    return true;
  }));
  EXPECT_EQ(at("A1").value(), Value("kept"));
  EXPECT_EQ(at("A3").value(), Value("Title"));
  EXPECT_EQ(written, std::vector<std::string>{"$A$3:$B$4"});
}

// Layers of blocks: copies in groups, each group a count of rows below the one before; names of
// a copy's group's first copy; rows numbered by their place; sizes of a count times a number.
TEST_F(ReportPlanTest, CopiesInGroupsStepByTheGroupsRowsAndNameTheirGroup) {
  static constexpr ReportCell kBlock[] = {FormulaCell(0, 1, "", "={~Layer}&ROW({i}:{i})")};
  static constexpr PlanName kLayer[] = {{"Layer", 0, 0, 1, 1, true}};
  static constexpr ReportBand kOne[] = {{"Table"}};
  static constexpr PlanEntry kLayers[] = {Named(
      BandCopies("Table", kBlock,
                 {.count = "k", .stepRows = 2, .bind = "Block", .groups = "g", .groupRows = {"k", 1, 2}, .numberRows = true}),
      kLayer)};
  std::vector<std::int32_t> bound;
  ASSERT_TRUE(run("A1", [&](Report& r) {
    ReportLayout lay(r, {kOne, kLayers}, {{"k", 2}, {"g", 2}});
    EXPECT_EQ(lay.Rows(), 8);  // two layers of 2 x 2 + 1 rows, the last block's row the last
    if (!lay.Begin()) return false;
    lay.Write({{.name = "Block", .bind = [&](std::int32_t i, ReportNames&) { bound.push_back(i); }}});
    return true;
  }));
  EXPECT_EQ(bound, (std::vector<std::int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(at("B1").formula(), "=A1&ROW(1:1)");
  EXPECT_EQ(at("B3").formula(), "=A1&ROW(3:3)");
  EXPECT_EQ(at("B6").formula(), "=A6&ROW(6:6)");
  EXPECT_EQ(at("B8").formula(), "=A6&ROW(8:8)");
  EXPECT_FALSE(at("B5").hasFormula());
}

// A stack from an area under what a band holds takes each piece under the one before, a gap
// where asked, and holds the band from its top to the last row taken.
TEST_F(ReportPlanTest, AStackTakesEachPieceUnderTheOneBefore) {
  static constexpr ReportCell kHead[] = {LabelCell(0, 0, "Head"), LabelCell(1, 0, "More")};
  static constexpr ReportBand kOne[] = {{.name = "Pad"}, {.name = "Steps", .spaced = true}};
  static constexpr PlanEntry kSteps[] = {
      BandTable("Pad", kHead),
      BandTable("Steps", kHead),
      Below(BandArea("Steps", "Series", 0, 0, "most", 2), 0),
  };
  std::vector<std::string> pieces;
  std::string held;
  ASSERT_TRUE(run("B2", [&](Report& r) {
    ReportLayout lay(r, {kOne, kSteps}, {{"most", 20}});
    EXPECT_EQ(lay.Rows(), 22);
    if (!lay.Begin()) return false;
    lay.Write({{"Series", [&](const Range& area) {
      ReportStack stack(lay.Band("Steps").cells(1, 1), area);
      pieces.push_back(stack.Take(3, 1).address());
      pieces.push_back(stack.Take(1).address());
      pieces.push_back(stack.Take(2, 2).address());
      held = stack.Held(2).address();
    }}});
    return true;
  }));
  EXPECT_EQ(pieces, (std::vector<std::string>{"$D$5", "$D$8", "$D$11"}));
  EXPECT_EQ(held, "$D$2:$E$12");
  EXPECT_THROW(ReportStack(at("D5"), at("D4")), ReportError);
}

// A plan may take its block as parts: a band's columns down to its own rows (a band keeps at
// least its least rows), every band's columns down to another band's rows, a live part of a
// band's rows under another's; a part of no rows is left out.
TEST_F(ReportPlanTest, ABlockTakenAsPartsOfBandsAndTheirRows) {
  static constexpr ReportCell kTable[] = {LabelCell(0, 0, "Table"), LabelCell(1, 1, "Wide")};
  static constexpr ReportBand kTwo[] = {{.name = "Data"}, {.name = "Test", .spaced = true, .rows = 4}};
  static constexpr PlanEntry kEntries[] = {
      BandArea("Data", "Data", 0, 0, "n", 1),
      BandTable("Test", kTable),
  };
  static constexpr PlanPart kTestFirst[] = {{.band = "Test"}, {.band = "Data", .frozen = false}};
  static constexpr PlanPart kBlockOverTest[] = {{.to = "Test"}, {.band = "Data", .from = "Test", .frozen = false}};
  auto parts = [&](std::span<const PlanPart> given, std::int64_t n) {
    std::vector<std::string> out;
    EXPECT_TRUE(run("B2", [&](Report& r) {
      ReportLayout lay(r, {kTwo, kEntries, {}, {}, given}, {{"n", n}});
      if (!lay.Begin()) return false;
      for (const Range& part : r.BlockParts()) out.push_back(part.address());
      return true;
    }));
    return out;
  };
  EXPECT_EQ(parts(kTestFirst, 6), (std::vector<std::string>{"$D$2:$E$5", "$B$2:$B$7"}));
  EXPECT_EQ(parts(kBlockOverTest, 6), (std::vector<std::string>{"$B$2:$E$5", "$B$6:$B$7"}));
  EXPECT_EQ(parts(kBlockOverTest, 3), (std::vector<std::string>{"$B$2:$E$5"}));
}

// A study at fixed cells of its sheet: an input block it reads and does not clear, a report
// area below it as wide as the block and 3 columns at least, a frame with lines between its
// rows only; the areas are taken by their names, and one not there is a programming error.
TEST_F(ReportPlanTest, AStudyTakesItsAreasByNameAtLeastAsWideAsItsLeast) {
  static constexpr ReportCell kTitle[] = {LabelCell(0, 0, "Title")};
  static constexpr ReportBand kSheet[] = {{"Study"}, {"Beside"}};
  static constexpr PlanEntry kStudy[] = {
      BandArea("Study", "Input", 0, 0, 1, "k"),
      Below(BandArea("Study", "Report", 0, 0, 2, AtLeast("k", 3)), 0),
      Within(BandTable("Study", kTitle)),
      Within(BandRowFrame("Study", 1, 0, 1, AtLeast({"k", -4}, 2))),
      BandTable("Beside", kTitle),
  };
  auto study = [&](std::int64_t k) {
    std::string report;
    EXPECT_TRUE(run("A1", [&](Report& r) {
      ReportLayout lay(r, {kSheet, kStudy}, {{"k", k}});
      if (!lay.BeginAreas({{.name = "Input", .written = false}, {.name = "Report"}})) return false;
      lay.Write();
      report = r.Names().Cells("Report").address();
      return true;
    }));
    return report;
  };
  at("A1").setValue(Value("kept"));
  EXPECT_EQ(study(2), "$A$2:$C$3");
  EXPECT_EQ(at("A1").value(), Value("kept"));
  EXPECT_EQ(at("D1").value(), Value("Title"));  // beside the report's least columns
  EXPECT_EQ(at("A3").borders(sh::xlEdgeBottom).lineStyle(), sh::xlContinuous);
  EXPECT_EQ(at("B3").borders(sh::xlEdgeRight).lineStyle(), sh::xlContinuous);  // 2 wide at least
  EXPECT_NE(at("A3").borders(sh::xlEdgeRight).lineStyle(), sh::xlContinuous);  // no line between columns
  at("A2:J3").clear();
  at("D1").clear();
  EXPECT_EQ(study(7), "$A$2:$G$3");
  EXPECT_EQ(at("C3").borders(sh::xlEdgeRight).lineStyle(), sh::xlContinuous);  // k - 4 wide
  EXPECT_EQ(at("H1").value(), Value("Title"));
  // An area of no name is the plan's block.
  at("A1:J3").clear();
  std::string block;
  ASSERT_TRUE(run("A1", [&](Report& r) {
    ReportLayout lay(r, {kSheet, kStudy}, {{"k", 2}});
    if (!lay.BeginAreas({{.name = {}, .reportFont = false}})) return false;
    block = r.Block().address();
    return true;
  }));
  EXPECT_EQ(block, "$A$1:$D$3");
  EXPECT_THROW(run("A1", [&](Report& r) {
                 ReportLayout lay(r, {kSheet, kStudy}, {{"k", 2}});
                 return lay.BeginAreas({{.name = "Nothing"}});
               }),
               ReportError);
}

// Blocks of a form, one per item of a count, each its rows below the one before: the writer
// is told each block, the name stands for all of them and what follows stands below them.
TEST_F(ReportPlanTest, AreaCopiesAreWrittenBlockByBlockDown) {
  static constexpr ReportCell kTail[] = {LabelCell(0, 0, "Tail")};
  static constexpr ReportBand kOne[] = {{"Form"}};
  static constexpr PlanEntry kForm[] = {
      BandAreaCopies("Form", "Blocks", 1, 0, 2, 3, {.count = "k", .stepRows = 3}),
      Below(BandTable("Form", kTail), 0),
  };
  std::vector<std::string> blocks;
  std::string all;
  ASSERT_TRUE(run("B2", [&](Report& r) {
    ReportLayout lay(r, {kOne, kForm}, {{"k", 3}});
    EXPECT_EQ(lay.Rows(), 10);  // from row 1: three blocks 3 rows apart, 2 rows each, the tail
    if (!lay.Begin()) return false;
    lay.Write({{.name = "Blocks", .writeEach = [&](std::int32_t i, const Range& at) {
                 blocks.push_back(std::to_string(i) + at.address());
               }}});
    all = r.Names().Cells("Blocks").address();
    return true;
  }));
  EXPECT_EQ(blocks, (std::vector<std::string>{"0$B$3:$D$4", "1$B$6:$D$7", "2$B$9:$D$10"}));
  EXPECT_EQ(all, "$B$3:$D$10");
  EXPECT_EQ(at("B11").value(), Value("Tail"));
}

// Blocks as tall as a count, one under the other: the plan steps by the count, writes them and
// reads each of them on a sheet laid out before; a copy past the count is a programming error.
TEST_F(ReportPlanTest, AreaCopiesStepByACountAndAreReadCopyByCopy) {
  static constexpr ReportCell kTail[] = {LabelCell(0, 0, "Tail")};
  static constexpr ReportBand kOne[] = {{"Form"}};
  static constexpr PlanEntry kForm[] = {
      BandAreaCopies("Form", "Blocks", 1, 0, {"r", 2}, 3, {.count = "k", .stepRowsBy = {"r", 2}}),
      Below(BandTable("Form", kTail), 0),
  };
  constexpr ReportPlan kPlan{kOne, kForm};
  const PlanCount counts[] = {{"k", 2}, {"r", 1}};
  std::vector<std::string> blocks;
  ASSERT_TRUE(run("B2", [&](Report& r) {
    ReportLayout lay(r, kPlan, counts);
    EXPECT_EQ(lay.Rows(), 8);  // from row 1: two blocks of 3 rows, the tail
    if (!lay.Begin()) return false;
    lay.Write({{.name = "Blocks", .writeEach = [&](std::int32_t i, const Range& at) {
                 blocks.push_back(std::to_string(i) + at.address());
               }}});
    EXPECT_EQ(r.Names().Cells("Blocks").address(), "$B$3:$D$8");
    return true;
  }));
  EXPECT_EQ(blocks, (std::vector<std::string>{"0$B$3:$D$5", "1$B$6:$D$8"}));
  EXPECT_EQ(at("B9").value(), Value("Tail"));
  EXPECT_EQ(PlanAreaCopy(kPlan, counts, at("B2"), "Blocks", 1).address(), "$B$6:$D$8");
  EXPECT_THROW(PlanAreaCopy(kPlan, counts, at("B2"), "Blocks", 2), ReportError);
  EXPECT_THROW(PlanAreaCopy(kPlan, counts, at("B2"), "Tail", 0), ReportError);
}

TEST_F(ReportPlanTest, APlanNamingWhatIsNotThereIsAProgrammingError) {
  static constexpr ReportBand kTwice[] = {{"A"}, {"A"}};
  static constexpr PlanEntry kNoBand[] = {BandTable("B", kLevel)};
  static constexpr PlanEntry kNoCount[] = {BandArea("A", "X", 0, 0, {"k"}, 1)};
  static constexpr PlanEntry kOverNothing[] = {Over(BandTable("A", kLevel))};
  static constexpr ReportBand kOne[] = {{"A"}};
  static constexpr PlanName kName[] = {{"X"}};
  static constexpr PlanEntry kNamedArea[] = {Named(BandArea("A", "Y", 0, 0, 1, 1), kName)};
  static constexpr ReportCell kCell[] = {LabelCell(0, 0, "x")};
  static constexpr PlanEntry kBothWays[] = {BandCopies("A", kCell, {.count = 1, .across = 2, .down = 2})};
  const ReportPlan bad[] = {{kTwice, {}},   {kOne, kNoBand},     {kOne, kNoCount},
                            {kOne, kOverNothing}, {kOne, kNamedArea}, {kOne, kBothWays}};
  for (const ReportPlan& plan : bad)
    EXPECT_THROW(run("A1", [&](Report& r) {
                   ReportLayout lay(r, plan);
                   return true;
                 }),
                 ReportError);
  EXPECT_THROW(run("A1", [&](Report& r) {
                 ReportLayout lay(r, kPlan, {{"n", 1}, {"m", 1}});
                 lay.Write({{"Nothing", [](const Range&) {}}});
                 return true;
               }),
               ReportError);
  // A count given per copy that has no value for a copy.
  static constexpr ReportBand kRepeated[] = {{.name = "A", .copies = "m"}};
  static constexpr PlanEntry kCounted[] = {BandArea("A", "X", 0, 0, "L", 1)};
  const std::int64_t one[] = {1};
  EXPECT_THROW(run("A1", [&](Report& r) {
                 ReportLayout lay(r, {kRepeated, kCounted}, {{"m", 2}}, {{"L", one}});
                 return true;
               }),
               ReportError);
}

}  // namespace core_report_plan_test
