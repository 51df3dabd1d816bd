#include "core/report_plan.h"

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

// Hooks made for one run (one binder a column, say) are taken as listed ones are, and a hook
// that no entry takes is refused among them too.
TEST_F(ReportPlanTest, HooksMadeForOneRunAreTakenAsListedOnes) {
  std::vector<std::string> copied;
  ASSERT_TRUE(run("B2", [&](Report& r) {
    ReportLayout lay(r, kPlan, {{"n", 2}, {"m", 3}});
    if (!lay.Begin()) return false;
    std::vector<PlanHook> hooks = {{"Copy", [&](const Range& cells) { copied.push_back(cells.address()); }}};
    hooks.push_back({.name = "Tag", .bind = [](std::int32_t i, ReportNames& copy) { copy.Text("Tag", std::to_string(i)); }});
    lay.Write(hooks);
    hooks.push_back({"Nothing", [](const Range&) {}});
    EXPECT_THROW(lay.Write(hooks), ReportError);
    return true;
  }));
  EXPECT_EQ(copied, std::vector<std::string>{"$E$3:$E$4"});
  EXPECT_EQ(at("I3").formula(), "=$I$2&2");  // the third column's copy, i from 0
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

TEST_F(ReportPlanTest, APlanNamingWhatIsNotThereIsAProgrammingError) {
  static constexpr ReportBand kTwice[] = {{"A"}, {"A"}};
  static constexpr PlanEntry kNoBand[] = {BandTable("B", kLevel)};
  static constexpr PlanEntry kNoCount[] = {BandArea("A", "X", 0, 0, {"k"}, 1)};
  static constexpr PlanEntry kOverNothing[] = {Over(BandTable("A", kLevel))};
  static constexpr ReportBand kOne[] = {{"A"}};
  const ReportPlan bad[] = {{kTwice, {}}, {kOne, kNoBand}, {kOne, kNoCount}, {kOne, kOverNothing}};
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
}

}  // namespace core_report_plan_test
