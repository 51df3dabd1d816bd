// How a series of tests ends and which observation each test leaves out, as one table of
// cases: on a test that accepts, at the largest number of tests, before a sample smaller than
// the table's first row, on an empty two-tailed Dixon result; the tested observation leaves
// whatever its verdict, the smallest on a tie (Nair: the largest).

#include <gtest/gtest.h>

#include <functional>

#include "analyses/hypothesis/outliers/Dorn_Outlying.h"
#include "analyses/hypothesis/outliers/frmOutlying.h"
#include "outlier_fixture.h"

namespace outliers_series_test {

using namespace Dorn_Outlying;
using namespace outlier_testing;

class OutlierSeries : public OutlierTest {
 public:
  using OutlierTest::report;
};

struct SeriesCase {
  const char* what;
  std::function<platform::sheet::Worksheet&(OutlierSeries&)> run;
  int step, first;       // rows from one test's heading to the next; the first heading's row (from 1)
  int verdictOffset;     // from the heading to the verdict, and its column
  char verdictColumn;
  std::vector<std::string> verdicts;   // of the tests written, in order
  std::vector<std::string> counts;     // the count formula of each test
};

TEST_F(OutlierSeries, EndsAndLeftOutObservations) {
  const std::vector<double> tiedNair = {-3, 0, 0, 0, 0, 3};
  const std::vector<double> tiedKurt = {-10, 0, 0, 0, 0, 0, 0, 0, 10};
  const std::vector<double> tiedDixon = {0, 100, 101, 102, 103, 104, 105, 205};
  const SeriesCase cases[] = {
      {"kurtosis, stopped by the largest number of tests",
       [](OutlierSeries& t) -> auto& { return t.report<frmOutlyingKurtQ>(kRod, {{"txtMaxTesing", "1"}}); },
       9, 9, 7, 'C', {"Removable"}, {"=COUNT($A$2:$A$31)"}},
      {"kurtosis, the smallest left out of a tie; stopped before 7 values",
       [&](OutlierSeries& t) -> auto& { return t.report<frmOutlyingKurtQ>(tiedKurt, {{"txtMaxTesing", "5"}}); },
       9, 9, 7, 'C', {"Reject the null hypothesis", "Removable"}, {"=COUNT($A$2:$A$10)", "=COUNT($A$3:$A$10)"}},
      {"Nair, the largest left out of a tie; stopped on an accepting test",
       [&](OutlierSeries& t) -> auto& {
         return t.report<frmOutlyingNairQ>(tiedNair, {{"txtMaxTesing", "5"}, {"txtStDev", "1"}});
       },
       10, 9, 8, 'D', {"Removable", "Reject the null hypothesis", "Accept the null hypothesis"},
       {"=COUNT($A$2:$A$7)", "=COUNT($A$2:$A$6)", "=COUNT($A$3:$A$6)"}},
      {"Dixon, the smallest left out when both tails are alike",
       [&](OutlierSeries& t) -> auto& { return t.report<frmOutlyingDixonQ>(tiedDixon, {{"txtMaxTesing", "2"}}); },
       8, 27, 6, 'C', {"Removable", "Removable"}, {}},
      {"Dixon, stopped by an empty result at a level its two-tailed table lacks",
       [](OutlierSeries& t) -> auto& {
         return t.report<frmOutlyingDixonQ>(kMass, {{"txtMaxTesing", "4"}, {"cmbLevel2", "0.1"}});
       },
       8, 27, 6, 'C', {""}, {}},
  };
  for (const SeriesCase& c : cases) {
    SCOPED_TRACE(c.what);
    platform::sheet::Worksheet& rep = c.run(*this);
    const std::size_t tests = c.verdicts.size();
    for (std::size_t k = 0; k < tests; ++k) {
      const int heading = c.first + c.step * static_cast<int>(k);
      EXPECT_NE(rep.range("C" + std::to_string(heading)).text().find(std::to_string(k + 1)), std::string::npos);
      EXPECT_EQ(rep.range(std::string(1, c.verdictColumn) + std::to_string(heading + c.verdictOffset)).text(),
                c.verdicts[k]);
      if (k < c.counts.size()) {
        EXPECT_EQ(rep.range("D" + std::to_string(heading + 1)).formula(), c.counts[k]);
      }
    }
    // Nothing after the last test.
    EXPECT_TRUE(rep.range("C" + std::to_string(c.first + c.step * static_cast<int>(tests))).value().isEmpty());
  }
  // The tie of the Dixon case: the second test works on the values without 0.
  EXPECT_NE(app.activeWorkbook()->worksheets().item(app.activeWorkbook()->worksheets().count() - 1)
                .range("D36").formula().find("$A$3:$A$9"),
            std::string::npos);
}

// A largest number of tests below 1 counts as 1: one test, in the block of one.
TEST_F(OutlierSeries, FewerThanOneTestCountsAsOne) {
  column("A1", "x", kRod);
  OutlyingOptions o;
  o.output.target = data->range("C1");
  o.output.hasLabel = true;
  o.MaxTests = 0;
  ASSERT_TRUE(OutlyingKurt(data->range("A1:A31"), o));
  EXPECT_EQ(data->range("E9").text(), "Test 1");
  EXPECT_EQ(data->range("E16").text(), "Removable");
  EXPECT_TRUE(data->range("E18").value().isEmpty());
}

// A sample of equal values has no statistic to test: refused by name, nothing written, by
// every test but Nair's, whose standard deviation is known. A series whose observations left
// are all equal ends before that test, with the report written.
TEST_F(OutlierSeries, EqualValuesAreRefusedAndEndASeries) {
  column("A1", "x", std::vector<double>(10, 4.5));
  for (const char* dialog : {"Grubbs", "Dixon", "Skew", "Kurt"}) {
    SCOPED_TRACE(dialog);
    std::unique_ptr<platform::forms::Form> form;
    if (dialog == std::string("Grubbs")) form = run<frmOutlyingGrubbsQ>("A1:A11");
    if (dialog == std::string("Dixon")) form = run<frmOutlyingDixonQ>("A1:A11", {{"txtMaxTesing", "3"}});
    if (dialog == std::string("Skew")) form = run<frmOutlyingSkewQ>("A1:A11", {{"txtMaxTesing", "3"}});
    if (dialog == std::string("Kurt")) form = run<frmOutlyingKurtQ>("A1:A11", {{"txtMaxTesing", "3"}});
    EXPECT_TRUE(form->isLoaded());
    EXPECT_EQ(messages().back(), "The data range holds 1 distinct number; the analysis needs at least 2!");
    EXPECT_TRUE(data->range("C1").value().isEmpty());
  }
  // Nine equal values and 100: the kurtosis test removes 100 and stops; Dixon's lower-tail
  // ratio spans only equal values, so it and its verdict are empty while the upper tail's
  // removes 100, and the repeated test stops before the equal values.
  data->range("A11").setValue(platform::formula::Value(100.0));
  auto kurt = run<frmOutlyingKurtQ>("A1:A11", {{"txtMaxTesing", "3"}, {"chkOutputToNewSheet", "1"}});
  ASSERT_FALSE(kurt->isLoaded()) << messages().back();
  platform::sheet::Worksheet& k = *app.activeSheet();
  EXPECT_EQ(k.range("C9").text(), "Test 1");
  EXPECT_EQ(k.range("C16").text(), "Removable");
  EXPECT_TRUE(k.range("C18").value().isEmpty());
  auto dixon = run<frmOutlyingDixonQ>("A1:A11", {{"txtMaxTesing", "3"}, {"chkOutputToNewSheet", "1"}});
  ASSERT_FALSE(dixon->isLoaded()) << messages().back();
  platform::sheet::Worksheet& d = *app.activeSheet();
  EXPECT_EQ(d.range("D13").value().asNumber(), 1);
  EXPECT_EQ(d.range("C16").text(), "Removable");
  EXPECT_EQ(d.range("D20").value(), platform::formula::Value(""));
  EXPECT_EQ(d.range("C23").value(), platform::formula::Value(""));
  EXPECT_EQ(d.range("D28").value().asNumber(), 1);
  EXPECT_EQ(d.range("D29").value(), platform::formula::Value(""));
  EXPECT_EQ(d.range("D30").value().asNumber(), 1);
  EXPECT_EQ(d.range("C33").text(), "Removable");
  EXPECT_TRUE(d.range("C35").value().isEmpty());
}

}  // namespace outliers_series_test
