// The Pareto table generator: the four layouts on the Part's small records, generated records
// against pandas, and the refusals that keep a half-written report from the sheet.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/quality/frmQToolParetoGenStat.h"
#include "quality_fixture.h"

namespace quality_testing {
namespace quality_generator_test {

using Dorn_QTools::frmQToolParetoGenStat;

using Texts = std::vector<std::string>;

constexpr const char* kItems[] = {"", "1. Raw Data", "2. Raw Data With Frequency", "3. Group Raw Data",
                                  "4. Group Raw Data With Frequency"};

constexpr const char* kItemsZh[] = {"", "1、原始数据", "2、原始数据含频数", "3、分组原始数据", "4、分组原始数据含频数"};

class GeneratorTest : public QualityTest {
 protected:
  // Groups in A, defects in B, frequencies in C (labels in row 1), each entry typed as a
  // person types it; runs layout `code` with the columns it reads.
  void generate(int code, const std::vector<std::string>& groups, const std::vector<std::string>& defects,
                const std::vector<std::string>& freqs, std::vector<std::pair<std::string, std::string>> entries = {}) {
    auto typed = [&](const std::string& top, const std::string& label, const std::vector<std::string>& entries) {
      texts(top, label, {});
      for (std::size_t i = 0; i < entries.size(); ++i)
        if (!entries[i].empty()) data->range(top).offset(static_cast<int>(i) + 1, 0).setValue(platform::formula::Value(entries[i]));
    };
    typed("A1", "Group", groups);
    typed("B1", "Defect", defects);
    typed("C1", "Count", freqs);
    const std::string rows = std::to_string(defects.size() + 1);
    auto form = open<frmQToolParetoGenStat>("A1:C" + rows);
    form->userSelect("cmbType", Dorn_Func::UILanguage == Dorn_Func::kLangChinese ? kItemsZh[code] : kItems[code]);
    form->userSetValue("txtDefectRange", "$B$1:$B$" + rows);
    auto rowsOf = [](const Texts& t) { return std::to_string(t.size() + 1); };
    if (code >= 3) form->userSetValue("txtGrpRange", "$A$1:$A$" + rowsOf(groups));
    if (code == 2 || code == 4) form->userSetValue("txtFreqRange", "$C$1:$C$" + rowsOf(freqs));
    entries.insert(entries.begin(), {"txtTargetRange", anchor});
    for (const auto& [control, value] : entries) form->userSetValue(control, value);
    form->userClick("cmdOK");
    loaded = form->isLoaded();
  }
  // The table's column `c` from row 2, `rows` cells, as texts.
  std::vector<std::string> column(int c, int rows) {
    std::vector<std::string> out;
    for (int r = 0; r < rows; ++r) out.push_back(str(r + 2, c));
    return out;
  }
  std::vector<std::string> row(int r, int c, int cols) {
    std::vector<std::string> out;
    for (int k = 0; k < cols; ++k) out.push_back(str(r, c + k));
    return out;
  }
  bool loaded = true;
};

TEST_F(GeneratorTest, ThePartsExamplesInEachLayout) {
  generate(1, {}, {"A", "B", "A", "", "C"}, {});
  EXPECT_EQ(column(2, 5), (Texts{"A", "B", "C", "", ""}));
  EXPECT_EQ(column(3, 5), (Texts{"2", "1", "1", "", ""}));
  EXPECT_FALSE(loaded);

  freshSheet();
  generate(2, {}, {"A", "B", "A"}, {"5", "2", "3"});
  EXPECT_EQ(column(3, 3), (Texts{"A", "B", ""}));
  EXPECT_EQ(column(4, 3), (Texts{"8", "2", ""}));

  freshSheet();
  generate(3, {"G1", "G2", "G1"}, {"A", "A", "B"}, {});
  EXPECT_EQ(row(1, 6, 2), (Texts{"Groups", "2"}));
  EXPECT_EQ(row(2, 6, 2), (Texts{"Defects", "2"}));
  EXPECT_EQ(row(1, 9, 3), (Texts{"Defects", "G1", "G2"}));
  EXPECT_EQ(row(2, 9, 3), (Texts{"A", "1", "1"}));
  EXPECT_EQ(row(3, 9, 3), (Texts{"B", "1", "0"}));

  freshSheet();
  generate(4, {"G1", "G2", "G1"}, {"A", "A", "B"}, {"4", "1", "6"});
  EXPECT_EQ(row(1, 10, 3), (Texts{"Defects", "G1", "G2"}));
  EXPECT_EQ(row(2, 10, 3), (Texts{"A", "4", "1"}));
  EXPECT_EQ(row(3, 10, 3), (Texts{"B", "6", "0"}));
  EXPECT_EQ(str(0, 10), "Statistical Table");
}

// A code stored as the number 7 and as the text "7" (as a log imported from text holds it):
// every list and count compares as "=" does, so they are two defects and each record counts
// once in every layout. A defect named as the table's heading is a defect like any other.
TEST_F(GeneratorTest, EachRecordCountsOnceInEveryLayout) {
  const Texts groups = {"G1", "G1", "G2", "G1", "G2", "G2"};
  const Texts defects = {"7", "'7", "7", "A", "defects", "'7"};
  const Texts freqs = {"5", "2", "3", "4", "6", "1"};
  generate(1, {}, defects, {});
  EXPECT_EQ(column(2, 5), (Texts{"7", "7", "A", "defects", ""}));
  EXPECT_TRUE(out(2, 2).value().isNumber());
  EXPECT_TRUE(out(3, 2).value().isText());
  EXPECT_EQ(column(3, 5), (Texts{"2", "2", "1", "1", ""}));

  freshSheet();
  generate(2, {}, defects, freqs);
  EXPECT_EQ(column(3, 5), (Texts{"7", "7", "A", "defects", ""}));
  EXPECT_EQ(column(4, 5), (Texts{"8", "3", "4", "6", ""}));

  const int layouts[] = {3, 4};
  const Texts cross[2][4] = {{{"7", "1", "1"}, {"7", "1", "1"}, {"A", "1", "0"}, {"defects", "0", "1"}},
                             {{"7", "5", "3"}, {"7", "2", "1"}, {"A", "4", "0"}, {"defects", "0", "6"}}};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(layouts[k]);
    freshSheet();
    generate(layouts[k], groups, defects, layouts[k] == 4 ? freqs : Texts{});
    const int s = layouts[k] == 3 ? 9 : 10;
    EXPECT_EQ(str(2, s - 2), "4");  // four defect kinds
    EXPECT_EQ(row(1, s, 3), (Texts{"Defects", "G1", "G2"}));
    for (int d = 0; d < 4; ++d) EXPECT_EQ(row(2 + d, s, 3), cross[k][d]) << d;
    EXPECT_TRUE(out(3, s).value().isText());
  }
}

// A code that is a date stays a date in the copy and in the table's list (17899 is 1949-01-01).
TEST_F(GeneratorTest, DatesAsCodesStayDates) {
  data->range("B2:B4").setNumberFormat("yyyy-mm-dd");
  generate(1, {}, {"17899", "17930", "17899"}, {});
  EXPECT_EQ(column(0, 2), (Texts{"1949-01-01", "1949-02-01"}));
  EXPECT_EQ(column(2, 3), (Texts{"1949-01-01", "1949-02-01", ""}));
  EXPECT_EQ(column(3, 2), (Texts{"2", "1"}));
}

// An error value is no defect code: refused by its cell before anything is written.
TEST_F(GeneratorTest, AnErrorValueAmongTheCodesIsRefusedByItsCell) {
  generate(1, {}, {"A", "=1/0", "B"}, {});
  ASSERT_FALSE(messages().empty());
  EXPECT_EQ(messages().back(), "Cell $B$3 holds an error value: #DIV/0!");
  EXPECT_TRUE(loaded);
  EXPECT_FALSE(holdsAnything("H1:Z10"));
}

// The records of reference_values.py: 60 records, 7 groups, empty group and defect cells.
struct Records {
  Texts groups, defects, freqs;
};
Records MakeRecords() {
  const char* kinds[] = {"Scratch", "Dent", "Crack", "Stain", "Burr"};
  Records r;
  for (int i = 0; i < 60; ++i) {
    r.groups.push_back(i % 13 == 5 ? "" : "G" + std::to_string((i * 5) % 7 + 1));
    r.defects.push_back(i % 17 == 3 ? "" : kinds[(i * 7 + i / 3) % 5]);
    r.freqs.push_back(std::to_string((i * 3) % 4 + 1));
  }
  return r;
}

// Distinct values in first-occurrence order, counts against pandas value_counts and crosstab
// (reference_values.py); a record with an empty group or defect is counted nowhere in the
// cross table. The cross table reaches past the 16 columns of the other layouts.
TEST_F(GeneratorTest, GeneratedRecordsMatchPandas) {
  const Records rec = MakeRecords();
  const Texts defects = {"Scratch", "Crack", "Burr", "Dent", "Stain"};
  const Texts groups = {"G1", "G6", "G4", "G2", "G7", "G3", "G5"};
  const int counts[][7] = {{3, 2, 2, 1, 1, 2, 1}, {1, 2, 1, 1, 1, 1, 1}, {2, 1, 2, 1, 2, 2, 2},
                           {2, 2, 1, 2, 1, 0, 0}, {1, 1, 1, 2, 2, 2, 2}};
  const int weighted[][7] = {{3, 4, 6, 4, 2, 8, 3}, {3, 8, 1, 2, 3, 1, 4}, {8, 1, 5, 4, 2, 6, 4},
                             {4, 6, 4, 2, 2, 0, 0}, {3, 1, 2, 6, 8, 4, 2}};
  generate(1, {}, rec.defects, {});
  EXPECT_EQ(column(2, 6), (Texts{"Scratch", "Crack", "Burr", "Dent", "Stain", ""}));
  EXPECT_EQ(column(3, 5), (Texts{"12", "11", "12", "9", "12"}));

  freshSheet();
  generate(2, {}, rec.defects, rec.freqs);
  EXPECT_EQ(column(4, 5), (Texts{"30", "28", "30", "22", "30"}));

  for (int code : {3, 4}) {
    SCOPED_TRACE(code);
    freshSheet();
    generate(code, rec.groups, rec.defects, rec.freqs, {{"chkIncludeFormula", "0"}});
    const int s = code == 3 ? 9 : 10;
    EXPECT_EQ(row(1, s + 1, 7), groups);
    for (int d = 0; d < 5; ++d) {
      EXPECT_EQ(str(d + 2, s), defects[static_cast<std::size_t>(d)]);
      for (int g = 0; g < 7; ++g)
        EXPECT_EQ(num(d + 2, s + 1 + g), code == 3 ? counts[d][g] : weighted[d][g]) << d << "," << g;
    }
    // Frozen whole, the part beyond sixteen columns too.
    EXPECT_FALSE(out(6, s + 7).hasFormula());
    EXPECT_FALSE(out(2, s).hasFormula());
  }
}

// A defect or a group coded 0 counts its own records only: an empty record is no 0.
TEST_F(GeneratorTest, ACodeOfZeroDoesNotMeetEmptyRecords) {
  generate(2, {}, {"0", "1", "", "0"}, {"2", "3", "5", "1"});
  EXPECT_EQ(column(3, 3), (Texts{"0", "1", ""}));
  EXPECT_EQ(column(4, 3), (Texts{"3", "3", ""}));

  for (int code : {3, 4}) {
    SCOPED_TRACE(code);
    freshSheet();
    generate(code, {"0", "0", "", "0"}, {"0", "1", "", "0"}, {"2", "3", "5", "1"});
    const int s = code == 3 ? 9 : 10;
    EXPECT_EQ(row(1, s, 2), (Texts{"Defects", "0"}));
    EXPECT_EQ(row(2, s, 2), (Texts{"0", code == 3 ? "2" : "3"}));
    EXPECT_EQ(row(3, s, 2), (Texts{"1", code == 3 ? "1" : "3"}));
  }
}

// With the formulas kept the cross table follows a changed record: every distinct-value
// cell reads the cells above it, and the column is recomputed from the top.
TEST_F(GeneratorTest, TheCrossTableStaysLive) {
  const Records rec = MakeRecords();
  generate(3, rec.groups, rec.defects, {});
  ASSERT_EQ(str(2, 10), "3");  // Scratch in G1
  // Each distinct value is found by an exact MATCH, which every program reads alike.
  EXPECT_NE(out(2, 3).formula().find("=\"\",0))"), std::string::npos) << out(2, 3).formula();
  change(2, 1, "Crack");      // the first record, a Scratch found in G1
  EXPECT_EQ(row(1, 10, 7), (Texts{"G1", "G6", "G4", "G2", "G7", "G3", "G5"}));
  EXPECT_EQ(column(3, 6), (Texts{"G1", "G6", "G4", "G2", "G7", "G3"}));
  EXPECT_EQ(str(2, 9), "Crack");  // now the first defect met
  EXPECT_EQ(str(2, 10), "2");     // Crack in G1: 1 + 1
  int scratch = 0;
  for (int r = 2; r <= 6; ++r)
    if (str(r, 9) == "Scratch") scratch = r;
  ASSERT_NE(scratch, 0);
  EXPECT_EQ(str(scratch, 10), "2");  // Scratch in G1: 3 - 1
  EXPECT_EQ(num(2, 7), 5);
}

// Refusals before anything is written: shapes, lengths, empty columns, frequency cells that
// are no numbers, and the group range inside the block.
TEST_F(GeneratorTest, BadRecordsAreRefusedWithNothingWritten) {
  struct Case {
    const char* name;
    int code;
    Texts groups, defects, freqs;
    const char* target;
    int lang;
    const char* message;
  };
  const Case cases[] = {
      {"longer frequencies", 2, {}, {"a", "b"}, {"1", "2", "3"}, "$H$1", 1033,
       "The data ranges must have the same number of rows!"},
      {"shorter groups zh", 3, {"g"}, {"a", "b"}, {}, "$H$1", 2052, "各数据范围的行数必须相同！"},
      {"no defect", 1, {}, {"", ""}, {}, "$H$1", 1033, "The defects data range holds no entry!"},
      {"no group", 3, {"", ""}, {"a", "b"}, {}, "$H$1", 1033, "The groups data range holds no entry!"},
      {"text frequency", 4, {"g", "g"}, {"a", "b"}, {"1", "x"}, "$H$1", 1033, "Cell $C$3 is not a number!"},
      {"logical frequency zh", 2, {}, {"a", "b"}, {"TRUE", "1"}, "$H$1", 2052, "单元格$C$2不是数值！"},
      {"error frequency", 2, {}, {"a", "b"}, {"1", "=1/0"}, "$H$1", 1033, "Cell $C$3 holds an error value: #DIV/0!"},
      {"target on the records", 3, {"g", "h"}, {"a", "b"}, {}, "$A$1", 1033,
       "Overlap for defects data range and output range!"},
  };
  const long sheets = book->worksheets().count();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshSheet();
    Dorn_Func::UILanguage = c.lang;
    const std::size_t before = messages().size();
    anchor = c.target;
    generate(c.code, c.groups, c.defects, c.freqs);
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_EQ(messages().back(), c.message);
    EXPECT_TRUE(loaded);
    EXPECT_FALSE(holdsAnything("H1:Z10"));
  }
  EXPECT_EQ(book->worksheets().count(), sheets + std::size(cases));
}

TEST_F(GeneratorTest, GroupRangeInsideTheBlockIsRefused) {
  texts("A1", "Defect", {"a", "b", "a"});
  texts("J1", "Group", {"g", "h", "g"});
  auto form = open<frmQToolParetoGenStat>("A1:A4");
  form->userSelect("cmbType", kItems[3]);
  form->userSetValue("txtGrpRange", "$J$1:$J$4");
  form->userSetValue("txtDefectRange", "$A$1:$A$4");
  form->userSetValue("txtTargetRange", "$C$1");
  form->userClick("cmdOK");
  EXPECT_EQ(messages().back(), "Overlap for groups data range and output range!");
  EXPECT_EQ(data->range("J2").text(), "g");
  EXPECT_FALSE(holdsAnything("C1:I5"));
}

// The cover question sees the whole cross table: a cell right of the sixteen columns that the
// table of seven groups reaches asks before it is covered; No leaves everything.
TEST_F(GeneratorTest, TheCoverQuestionSeesTheWideCrossTable) {
  const Records rec = MakeRecords();
  data->range("H1").offset(3, 16).setValue(platform::formula::Value("keep"));
  ui.addAnswer("No");
  generate(3, rec.groups, rec.defects, {});
  EXPECT_EQ(messages().back(), "Target range have data, are you sure to cover them?");
  EXPECT_EQ(data->range("H1").offset(3, 16).text(), "keep");
  EXPECT_FALSE(holdsAnything("H1:W3"));
}

}  // namespace quality_generator_test
}  // namespace quality_testing
