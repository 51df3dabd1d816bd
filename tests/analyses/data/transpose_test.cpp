// Column/row transpose: one live array formula over the data, on the data's sheet or another.

#include <gtest/gtest.h>

#include "analyses/data/frmDataColRow.h"
#include "data_fixture.h"
#include "host/dialogs.h"

namespace data_transpose_test {

using Dorn_DataProcess::frmDataColRow;

class TransposeTest : public data_testing::DataTest {
 protected:
  void SetUp() override {
    put("A1", {{"x", "y", "z", "u", "v"}, {"1", "2", "3", "4", "5"}, {"6", "7", "8", "9", "10"}});
  }
};

// Three rows of five columns at C10: a block C10:E14 holding one array formula; the header row
// is transposed with the data, and the block follows a later change of the data.
TEST_F(TransposeTest, ThreeByFiveBecomesFiveByThreeAndStaysLive) {
  auto form = run<frmDataColRow>("A1:E3", {{"txtTargetRange", "C10:D11"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(form->caption(), "Column / Row Transpose");
  const auto block = data->range("C10:E14");
  EXPECT_TRUE(block.hasArray());
  EXPECT_TRUE(block.currentArray().sameCells(block));
  EXPECT_EQ(data->range("C10").formula(), R"(=TRANSPOSE(IF(ISBLANK($A$1:$E$3),"",$A$1:$E$3)))");
  EXPECT_EQ(text("C10"), "x");
  EXPECT_EQ(number("D14"), 5);
  EXPECT_EQ(number("E11"), 7);
  EXPECT_TRUE(data->range("F10").value().isEmpty());
  data->range("B3").setValue(platform::formula::Value(70.0));
  EXPECT_EQ(number("E11"), 70);
  // An empty cell stays empty (the empty text), never a 0; a 0 stays a 0.
  data->range("B3").clearContents();
  data->range("C3").setValue(platform::formula::Value(0.0));
  EXPECT_EQ(data->range("E11").value(), platform::formula::Value(""));
  EXPECT_EQ(number("E12"), 0);
  expectCalculationAutomatic();
}

// Onto another sheet, new or already there, the formula names the data's sheet; on an existing
// sheet a bare address would read that sheet's own cells.
TEST_F(TransposeTest, AnotherSheetReadsTheDataSheet) {
  auto& other = book->worksheets().add(nullptr, data);
  other.setName("Other sheet");
  put("A1", {{"99", "99", "99"}}, &other);
  run<frmDataColRow>("A1:E3", {{"txtTargetRange", "'Other sheet'!$B$2"}});
  ASSERT_TRUE(messages().empty()) << messages().front();
  EXPECT_EQ(other.range("B2").formula(), R"(=TRANSPOSE(IF(ISBLANK(Data!$A$1:$E$3),"",Data!$A$1:$E$3)))");
  EXPECT_EQ(number("D6", &other), 10);

  run<frmDataColRow>("A1:E3", {{"chkOutputToNewSheet", "1"}});
  EXPECT_EQ(lastSheet().range("A1").formula(), R"(=TRANSPOSE(IF(ISBLANK(Data!$A$1:$E$3),"",Data!$A$1:$E$3)))");
  EXPECT_EQ(number("C5", &lastSheet()), 10);
}

// Refusals before anything is written: a block crossing the data, a block past the sheet's
// last row; No to the cover question leaves the cells as they were.
TEST_F(TransposeTest, RefusalsWriteNothing) {
  run<frmDataColRow>("A1:E3", {{"txtTargetRange", "B2"}});
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages().back(), "Overlap for data range and output range!");
  EXPECT_EQ(data->range("B2").formula(), "2");

  run<frmDataColRow>("A1:E3", {{"txtTargetRange", "A1048574"}});
  EXPECT_EQ(messages().back(), "The report does not fit on the sheet!");
  EXPECT_TRUE(data->range("A1048574").value().isEmpty());

  put("H1", {{"keep"}});
  ui.addAnswer("No");
  auto form = run<frmDataColRow>("A1:E3", {{"txtTargetRange", "G1"}});
  EXPECT_EQ(messages().back(), "Target range have data, are you sure to cover them?");
  EXPECT_EQ(text("H1"), "keep");
  EXPECT_TRUE(form->isLoaded());
  expectCalculationAutomatic();
}

}  // namespace data_transpose_test
