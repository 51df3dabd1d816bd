// The family's awkward data, one small fixture each: what a study refuses by name, with
// nothing written, and what it reports where the data hold no spread or lack a reading the
// study may leave out.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analyses/msa/frmMSAAnova.h"
#include "analyses/msa/frmMSABias.h"
#include "analyses/msa/frmMSAGRR.h"
#include "analyses/msa/frmMSAGRRNested.h"
#include "analyses/msa/frmMSARange.h"
#include "analyses/msa/frmMSAStability.h"
#include "msa_fixture.h"
#include "platform/sheet/names.h"

namespace msa_awkward_data_test {

using msa_testing::MSATest;
namespace sh = platform::sheet;
using platform::formula::Value;

class AwkwardDataTest : public MSATest {
 protected:
  // Rows of comma-separated cells from A1: a number, "=..." a formula, an empty field an
  // empty cell, anything else a text.
  void cellsFrom(const std::vector<std::string>& rows) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
      std::stringstream line(rows[r]);
      std::string field;
      for (std::int32_t c = 1; std::getline(line, field, ','); ++c) {
        sh::Range cell = data->cells(static_cast<std::int32_t>(r) + 1, c);
        char* end = nullptr;
        const double x = std::strtod(field.c_str(), &end);
        if (field.empty()) continue;
        if (field[0] == '=') cell.setFormula(field);
        else if (*end == '\0') cell.setValue(Value(x));
        else cell.setValue(Value(field));
      }
    }
  }
  enum class Study { Stability, RangeMethod, Bias };
  // The study's dialog on `selection`, the report aimed at H1.
  std::unique_ptr<platform::forms::Form> runStudy(Study study, const std::string& selection, Entries entries) {
    entries.push_back({"txtTargetRange", "H1"});
    switch (study) {
      case Study::Stability:
        return run<Dorn_MSA::frmMSAStability>(selection, entries);
      case Study::RangeMethod:
        return run<Dorn_MSA::frmMSARange>(selection, entries);
      case Study::Bias:
        return run<Dorn_MSA::frmMSABias>(selection, entries);
    }
    return nullptr;
  }
  // The text a formula shows when a statistic is undefined.
  static Value None() { return Value(std::string()); }
};

// A subgroup of fewer than two readings (its range would be 0 or its average an error), a
// subgroup with a reading missing (the limits take the factors of the full size), a part
// of the range method read once (d2* takes every appraiser's reading), a text or an error
// value among the readings: refused by name, nothing written.
TEST_F(AwkwardDataTest, RefusedByNameWithNothingWritten) {
  struct Case {
    const char* what;
    Study study;
    std::vector<std::string> cells;
    const char* selection;
    Entries entries;
    const char* message;
  };
  const Case cases[] = {
      {"stability: an empty subgroup",
       Study::Stability,
       {"T1,T2,T3", "1.1,1.2,1.0", "1.3,1.1,1.2", ",,", "1.0,1.2,1.1"},
       "A1:C5",
       {},
       "Subgroup 3 ($A$4:$C$4) holds 0 readings; each subgroup needs at least 2!"},
      {"stability: a subgroup read once",
       Study::Stability,
       {"T1,T2,T3", "1.1,1.2,1.0", "1.2,,", "1.0,1.2,1.1"},
       "A1:C4",
       {},
       "Subgroup 2 ($A$3:$C$3) holds 1 reading; each subgroup needs at least 2!"},
      {"stability: a reading missing",
       Study::Stability,
       {"T1,T2,T3", "25.01,24.98,25.03", "25.00,,24.97", "25.02,25.04,24.99"},
       "A1:C4",
       {},
       "Subgroup 1 holds 3 readings, subgroup 2 holds 2: the control limits need subgroups of one size!"},
      {"stability by row: an empty column",
       Study::Stability,
       {"1.1,,1.0", "1.3,,1.2", "1.0,,1.1"},
       "A1:C3",
       {{"chkLabel", "0"}, {"opbGrpByRow", "True"}},
       "Subgroup 2 ($B$1:$B$3) holds 0 readings; each subgroup needs at least 2!"},
      {"stability: a text", Study::Stability, {"T1,T2,T3", "1.1,1.2,1.0", "1.2,x,1.1"}, "A1:C3", {},
       "Cell $B$3 is not a number!"},
      {"stability: an error value", Study::Stability, {"T1,T2,T3", "1.1,1.2,1.0", "1.2,=1/0,1.1"}, "A1:C3", {},
       "Cell $B$3 holds an error value: #DIV/0!"},
      {"range method: a part read once",
       Study::RangeMethod,
       {"A,B,C", "0.85,0.80,0.82", "0.75,,", "1.00,0.95,0.98"},
       "A1:C4",
       {{"txtProcessStDev", "0.5"}},
       "Cell $B$3 is empty!"},
      {"range method: a text", Study::RangeMethod, {"A,B,C", "0.85,0.80,0.82", "0.75,n/a,0.72"}, "A1:C3",
       {{"txtProcessStDev", "0.5"}}, "Cell $B$3 is not a number!"},
      {"bias: an error value", Study::Bias, {"M", "6.0", "=NA()", "6.1", "5.9"}, "A1:A5", {{"txtRefValue", "6"}},
       "Cell $A$3 holds an error value: #N/A"},
      {"bias: a text", Study::Bias, {"M", "6.0", "six", "6.1", "5.9"}, "A1:A5", {{"txtRefValue", "6"}},
       "Cell $A$3 is not a number!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    data->range("A1:Z60").clear();
    cellsFrom(c.cells);
    auto form = runStudy(c.study, c.selection, c.entries);
    EXPECT_TRUE(form->isLoaded());
    EXPECT_EQ(lastMessage(), c.message);
    EXPECT_TRUE(data->range("H1").value().isEmpty());
    EXPECT_EQ(data->names().count(), 0u);
    EXPECT_EQ(app.calculation(), sh::xlCalculationAutomatic);
  }
  // The stability study's own refusal in Chinese.
  Dorn_Func::UILanguage = Dorn_Func::kLangChinese;
  data->range("A1:Z60").clear();
  cellsFrom(cases[0].cells);
  EXPECT_TRUE(runStudy(Study::Stability, "A1:C5", {})->isLoaded());
  EXPECT_EQ(lastMessage(), "子组3（$A$4:$C$4）中只有0个数值，每个子组至少需要2个！");
}

// Without a spread within any subgroup the limits fall on the centre line: no subgroup is
// flagged against them and there is no judgement, whether the subgroups are all alike (their
// averages differing from the centre line by round-off only) or differ from one another.
TEST_F(AwkwardDataTest, StabilityWithoutASpreadGivesNoJudgement) {
  const std::vector<std::string> studies[] = {
      {"T1,T2,T3", "0.1,0.1,0.1", "0.1,0.1,0.1", "0.1,0.1,0.1", "0.1,0.1,0.1"},
      {"T1,T2,T3", "0.1,0.1,0.1", "0.2,0.2,0.2", "0.1,0.1,0.1", "0.3,0.3,0.3"},
  };
  for (const auto& cells : studies) {
    SCOPED_TRACE(cells[2]);
    data->range("A1:Z60").clear();
    cellsFrom(cells);
    ui.addAnswer("Yes");  // covering the first study's report
    auto form = runStudy(Study::Stability, "A1:C5", {});
    ASSERT_FALSE(form->isLoaded()) << lastMessage();
    const sh::Range A = data->range("H1");
    EXPECT_EQ(A.offset(18, 1).value(), Value(0.0)) << "R-bar";
    EXPECT_EQ(A.offset(25, 1).value(), None());
    for (std::int32_t u = 0; u < 4; ++u) {
      EXPECT_EQ(A.offset(3 + u, 9).value(), None()) << "X-bar flag " << u + 1;
      EXPECT_EQ(A.offset(3 + u, 11).value(), None()) << "R flag " << u + 1;
    }
    expectNoErrorValue(A.resize(26, 12));
  }
}

// Equal measurements leave the bias study no spread: no t and no verdict (the interval is the
// bias alone), and no error value.
TEST_F(AwkwardDataTest, BiasWithoutASpreadGivesNoVerdict) {
  cellsFrom({"M", "6.1", "6.1", "6.1", "6.1", "6.1"});
  auto form = runStudy(Study::Bias, "A1:A6", {{"txtRefValue", "6"}});
  ASSERT_FALSE(form->isLoaded()) << lastMessage();
  const sh::Range A = data->range("H1");
  EXPECT_EQ(A.offset(25, 1).value(), Value(0.0)) << "σb";
  EXPECT_EQ(A.offset(26, 1).value(), None()) << "t";
  EXPECT_EQ(A.offset(31, 0).value(), None()) << "verdict";
  EXPECT_NEAR(A.offset(28, 1).value().asNumber(), 0.1, 1e-12) << "LCI: the bias";
  expectNoErrorValue(A.resize(54, 9));
}

// The range method without a process standard deviation: GRR stands, GRR % and the verdict
// wait for the cell to be filled; filled, they follow.
TEST_F(AwkwardDataTest, RangeMethodWaitsForItsProcessStDev) {
  cellsFrom({"A,B,C", "0.85,0.80,0.82", "0.75,0.70,0.72", "1.00,0.95,0.98", "0.45,0.55,0.50"});
  auto form = runStudy(Study::RangeMethod, "A1:C5", {});
  ASSERT_FALSE(form->isLoaded()) << lastMessage();
  const sh::Range A = data->range("H1");
  EXPECT_TRUE(A.offset(7, 1).value().isNumber()) << "GRR";
  EXPECT_EQ(A.offset(9, 1).value(), None());
  EXPECT_EQ(A.offset(11, 1).value(), None());
  expectNoErrorValue(A.resize(12, 8));
  A.offset(8, 1).setValue(Value(1.0));
  EXPECT_NEAR(A.offset(9, 1).value().asNumber(), A.offset(7, 1).value().asNumber(), 1e-15);
  EXPECT_FALSE(A.offset(11, 1).text().empty());
}

// The ANOVA study of 3 parts, 2 appraisers and 2 trials with every reading the same, and with
// trials that repeat exactly (no equipment variation) while parts, appraisers and their
// interaction differ: a sum of squares of round-off counts as 0, an F over an error of 0 is
// empty with its p value and mark, and no cell of the report holds an error value.
TEST_F(AwkwardDataTest, AnovaWithoutSpreadLeavesItsUndefinedCellsEmpty) {
  const Entries counts{{"txtTrials", "2"}, {"txtAppraisers", "2"}, {"txtParts", "3"}};
  struct Case {
    const char* what;
    double readings[3][4];
    const char* marks[3];  // appraiser, part, interaction
  } cases[] = {
      {"every reading 0.1", {{0.1, 0.1, 0.1, 0.1}, {0.1, 0.1, 0.1, 0.1}, {0.1, 0.1, 0.1, 0.1}}, {"", "", ""}},
      {"trials that repeat", {{1.1, 1.1, 1.3, 1.3}, {2.0, 2.0, 2.3, 2.3}, {3.2, 3.2, 3.1, 3.1}}, {"-", "*", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sh::Worksheet& s = designWith<Dorn_MSA::frmMSAAnova>(counts);
    for (std::int32_t i = 0; i < 3; ++i)
      for (std::int32_t j = 0; j < 4; ++j) s.cells(6 + i, 2 + j).setValue(Value(c.readings[i][j]));
    auto form = click<Dorn_MSA::frmMSAAnova>(s, counts);
    ASSERT_FALSE(form->isLoaded()) << lastMessage();
    // p = 3: the ANOVA table's rows 19 to 23, the pooled table's 27 to 30.
    EXPECT_EQ(s.range("E22").value(), Value(0.0)) << "equipment SS";
    for (std::int32_t k = 0; k < 3; ++k) EXPECT_EQ(s.range("J" + std::to_string(19 + k)).value(), Value(c.marks[k]));
    EXPECT_EQ(s.range("G21").value(), None()) << "the interaction's F over no equipment variation";
    expectNoErrorValue(s.range("A10:J41"));
    expectNoErrorValue(s.range("M4:AF20"));
  }
}

// The nested study with every reading the same, and with trials that repeat exactly: the
// part-within-appraiser F over a repeatability of 0 is empty, and so are the shares of a
// total of 0 and ndc over a gauge R&R of 0; no cell holds an error value.
TEST_F(AwkwardDataTest, NestedWithoutSpreadLeavesItsUndefinedCellsEmpty) {
  const Entries counts{{"txtTrials", "2"}, {"txtAppraisers", "2"}, {"txtParts", "3"}};
  struct Case {
    const char* what;
    double parts[6];  // each part's reading, the same on both trials
    bool total;       // the total variation is above 0
  } cases[] = {{"every reading 0.1", {0.1, 0.1, 0.1, 0.1, 0.1, 0.1}, false},
               {"trials that repeat", {1.1, 1.4, 2.0, 1.2, 1.6, 2.1}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sh::Worksheet& s = designWith<Dorn_MSA::frmMSAGRRNested>(counts);
    for (std::int32_t k = 0; k < 6; ++k)
      for (std::int32_t t = 0; t < 2; ++t) s.cells(2 + k, 3 + t).setValue(Value(c.parts[k]));
    auto form = click<Dorn_MSA::frmMSAGRRNested>(s, counts);
    ASSERT_FALSE(form->isLoaded()) << lastMessage();
    // The anchor F1, the tables at base T + A + 7 = 11 columns right: column Q.
    const sh::Range base = s.range("Q1");
    EXPECT_EQ(base.offset(11, 2).value(), Value(0.0)) << "repeatability SS";
    EXPECT_EQ(base.offset(10, 4).value(), None()) << "F of the parts within appraisers";
    EXPECT_EQ(base.offset(10, 7).value(), None()) << "its mark";
    EXPECT_EQ(base.offset(29, 1).value(), c.total ? None() : Value(1.0)) << "ndc";
    if (!c.total) { EXPECT_EQ(base.offset(15, 2).value(), None()) << "a share of a total of 0"; }
    expectNoErrorValue(s.range(s.range("F1"), base.offset(46, 7)));
  }
}

// The average-and-range study with every reading the same: no signal-to-noise ratio, no
// shares of a total variation of 0, no ndc; with a process variation below 6 GRR, no part
// variation (the root of a negative number) and nothing that reads it. No error value.
TEST_F(AwkwardDataTest, AverageAndRangeWithoutSpreadLeavesItsUndefinedCellsEmpty) {
  const Entries counts{{"txtTrials", "2"}, {"txtAppraisers", "2"}, {"txtParts", "3"}};
  // 2 appraisers of 2 trials: S = 15, the report from row 13 to row 58.
  {
    sh::Worksheet& s = designWith<Dorn_MSA::frmMSAGRR>(counts);
    for (std::int32_t row : {5, 6, 9, 10})
      for (std::int32_t k = 0; k < 3; ++k) s.cells(row, 3 + k).setValue(Value(0.1));
    ASSERT_FALSE(click<Dorn_MSA::frmMSAGRR>(s, counts)->isLoaded()) << lastMessage();
    for (const char* cell : {"K28", "K32", "K36", "K40", "K44", "I56", "I57", "J57", "I58"})
      EXPECT_EQ(s.range(cell).value(), None()) << cell;
    expectNoErrorValue(s.range("A13:M58"));
  }
  sh::Worksheet& s = designWith<Dorn_MSA::frmMSAGRR>(counts);
  for (std::int32_t row : {5, 6, 9, 10})
    for (std::int32_t k = 0; k < 3; ++k) s.cells(row, 3 + k).setValue(Value(1 + k + 0.01 * ((row + k) % 3)));
  Entries entries = counts;
  entries.push_back({"chkEstiTVWithPVar", "1"});
  entries.push_back({"txtProcessVariance", "0.01"});
  ASSERT_FALSE(click<Dorn_MSA::frmMSAGRR>(s, entries)->isLoaded()) << lastMessage();
  for (const char* cell : {"B40", "B44", "K40", "K44", "K45"}) EXPECT_EQ(s.range(cell).value(), None()) << cell;
  EXPECT_TRUE(s.range("K28").value().isNumber()) << "EV's share of the process variation";
  expectNoErrorValue(s.range("A13:M58"));
}

}  // namespace msa_awkward_data_test
