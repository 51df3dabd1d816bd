// Data the loads of the helper library cannot take are told by their cause through the runner,
// in the run's language, never by a bare run-time text: a text among the numbers of the dot
// scale diagram, whose arithmetic reads the data into an array, is refused naming its cell
// before anything is written; and a data range of two areas is read whole, as its count of
// numbers is.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"
#include "support/family_fixture.h"

namespace cli_named_errors_test {

namespace fs = std::filesystem;

class NamedErrors : public test_support::RunnerTest {
 protected:
  NamedErrors() : RunnerTest("tavo_named_errors_") {}
};

const char* const kData = "A,B\n1,6\n2,7\nx,8\n4,9\n5,10\n";

TEST_F(NamedErrors, ATextAmongTheNumbersIsToldByName) {
  for (const auto& [lang, message] : {std::pair{1033, "Cell $A$4 is not a number!"},
                                       std::pair{2052, "单元格$A$4不是数值！"}}) {
    std::string printed;
    EXPECT_EQ(run(kData, "data!A1:A6", "ShowfrmDescStatDotScale", {}, printed, lang), 1) << printed;
    EXPECT_NE(printed.find(std::string("[message] \"^_^\": ") + message), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Subscript out of range"), std::string::npos) << printed;
    EXPECT_FALSE(fs::exists(dir / "out.xlsx"));
  }
}

TEST_F(NamedErrors, EveryAreaOfTheDataIsRead) {
  std::string printed;
  ASSERT_EQ(run(kData, "data!B1:B6", "ShowfrmDescStatDotScale", {"txtDataRange=data!A2:A3,data!B2:B6", "chkLabel=0"},
                printed),
            0)
      << printed;
  platform::sheet::Application host;
  platform::sheet::Worksheet& report = saved(host);
  // The sorted copy from D4 holds the seven numbers of both areas, and the mean is theirs.
  const double sorted[] = {1, 2, 6, 7, 8, 9, 10};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(report.range("D4").offset(i, 0).value().asNumber(), sorted[i]) << i;
  EXPECT_TRUE(report.range("D11").value().isEmpty());
  EXPECT_NEAR(report.range("F5").value().asNumber(), 43.0 / 7, 1e-12);
}

}  // namespace cli_named_errors_test
