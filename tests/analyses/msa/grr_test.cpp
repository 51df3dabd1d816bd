#include <gtest/gtest.h>

#include <cmath>

#include "analyses/msa/frmMSAGRR.h"
#include "msa_fixture.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/chart/text.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/names.h"
#include "platform/sheet/workbook.h"

namespace {

using Dorn_MSA::frmMSAGRR;
using msa_testing::MSATest;
namespace ch = platform::chart;
namespace sh = platform::sheet;
using platform::formula::Value;

class GRRTest : public MSATest {
 protected:
  // Design through the dialog: the new sheet with its block selected.
  sh::Worksheet& design(const std::vector<std::pair<std::string, std::string>>& entries) {
    auto form = open<frmMSAGRR>("A1");
    for (const auto& [c, v] : entries) form->userSetValue(c, v);
    form->userClick("cmdDesign");
    EXPECT_FALSE(form->isLoaded()) << lastMessage();
    return *app.activeSheet();
  }
  // OK on the selected block with the dialog's defaults and the entries given.
  std::unique_ptr<frmMSAGRR> analyse(sh::Worksheet& sheet, const std::vector<std::pair<std::string, std::string>>& entries) {
    sheet.activate();
    auto form = platform::forms::Form::create<frmMSAGRR>();
    form->show(platform::forms::ShowMode::Modeless);
    for (const auto& [c, v] : entries) form->userSetValue(c, v);
    form->userClick("cmdOK");
    return form;
  }
  double at(sh::Worksheet& s, const std::string& cell) {
    Value v = s.range(cell).value();
    return v.isNumber() ? v.asNumber() : std::nan("");
  }
};

TEST_F(GRRTest, DesignLaysOutTheDataCollectionSheet) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> entries;
    const char* block;
    const char* average;  // appraiser 1's average of part 1
  } cases[] = {
      {{{"txtTrials", "2"}, {"txtAppraisers", "2"}, {"txtParts", "3"}}, "$A$1:$F$12", "C7"},
      {{{"txtTrials", "20"}, {"txtAppraisers", "20"}, {"txtParts", "20"}, {"txtDeci", "3"}}, "$A$1:$W$444", "C25"},
  };
  for (const Case& c : cases) {
    sh::Worksheet& s = design(c.entries);
    EXPECT_EQ(app.selection().address(), c.block);
    EXPECT_TRUE(s.protectContents());
    EXPECT_FALSE(s.displayGridlines());
    EXPECT_EQ(s.range("C5").interior().colorIndex(), 34);
    EXPECT_EQ(s.range("C5").format().locked(), false);
    EXPECT_EQ(s.range("B3").format().locked(), false);
    EXPECT_EQ(s.range(c.average).format().locked(), true);
    s.range("C5").setValue(Value(1.5));  // an input cell takes a reading on the protected sheet
    EXPECT_EQ(s.range(c.average).value(), Value(1.5));
    EXPECT_THROW(s.range(c.average).setValue(Value(1.0)), std::runtime_error);
  }
  sh::Worksheet& last = *app.activeSheet();
  EXPECT_EQ(last.range("C5").numberFormat().value_or(""), "0.000");
  EXPECT_EQ(last.range("C25").formula(), "=IF(ISERROR(AVERAGE(C5:C24)),\"\",AVERAGE(C5:C24))");
  EXPECT_EQ(last.range("W5").formula(), "=IF(ISERROR(AVERAGE(C5:V5)),\"\",AVERAGE(C5:V5))");
  EXPECT_EQ(last.range("A444").text(), "");
  EXPECT_EQ(last.range("A423").text(), "Appraiser 20");
  EXPECT_EQ(last.range("E3").value(), Value(20.0));
}

// The manual's example (AIAG Measurement Systems Analysis, 3rd edition, the average-and-range
// worked example of 10 parts, 3 appraisers, 3 trials): the form's published values.
TEST_F(GRRTest, TheManualsExampleReproducesItsForm) {
  sh::Worksheet& s = design({{"chkInputManulData", "1"}});
  EXPECT_EQ(app.selection().address(), "$A$1:$M$19");
  EXPECT_EQ(at(s, "C5"), 0.29);
  EXPECT_EQ(at(s, "L17"), -2.16);
  auto form = analyse(s, {{"chkIncludeFormula", "1"}});
  ASSERT_FALSE(form->isLoaded()) << lastMessage();
  // Each as published, to half a unit of its last digit.
  const std::tuple<const char*, double, double> published[] = {
      {"B22", 0.3417, 5e-5}, {"F22", 0.4447, 5e-5}, {"M21", 3.511, 5e-4},  {"G35", 0.5908, 5e-5},
      {"G40", 0.5231, 5e-5}, {"G47", 0.3146, 5e-5}, {"B35", 0.2019, 5e-5}, {"B39", 0.2297, 5e-5},
      {"B43", 0.3058, 5e-5}, {"B47", 1.1046, 5e-5}, {"B51", 1.1461, 5e-5}, {"K43", 0.2668, 5e-5},
      {"K51", 5.09, 5e-3},   {"K52", 5, 0},         {"J58", 0.2018, 5e-5}, {"J61", 1.1048, 5e-5},
  };
  for (auto [cell, value, tolerance] : published) EXPECT_NEAR(at(s, cell), value, tolerance) << cell;
  EXPECT_EQ(s.range("L44").text(), "Maybe Acceptable");
  EXPECT_EQ(s.range("L52").text(), "Acceptable");
  EXPECT_EQ(s.range("I64").text().substr(0, 1), "5");
  EXPECT_EQ(s.range("J64").text(), "~5");
  EXPECT_EQ(s.range("M24").text(), "-");
}

}  // namespace
