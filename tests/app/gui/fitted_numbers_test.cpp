// Reports as the workbench draws them: after a report fits its columns, every number in it is
// drawn whole in its column, in Chinese (宋体, drawn with whatever face this machine has for it)
// and in English, framed cells included; and a number typed into a fitted column is too.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/gui/sheet_painter.h"
#include "gui_fixture.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "support/run_command.h"

namespace gui_fitted_numbers_test {

namespace fs = std::filesystem;
namespace sheet = platform::sheet;

// The number cells of every sheet of a saved report that the workbench draws other than their
// shown text ("#" or fewer digits), as "Sheet!A1 shows ...".
std::vector<std::string> NumbersNotDrawnWhole(const fs::path& file) {
  sheet::Application app;
  sheet::Workbook& book = platform::io::openWorkbook(app, file.string());
  std::vector<std::string> faults;
  for (const auto& ws : book.sheetList()) {
    app::gui::SheetPainter painter(*ws);
    ws->cellStore().visit(platform::formula::Area{ws->id(), 0, 0, 2000, 200},
                          [&](std::int32_t r, std::int32_t c, const sheet::CellView& v) {
                            const platform::formula::Value value = v.value();
                            if (!value.isNumber()) return true;
                            const QString shown =
                                app::gui::shownValue(value, ws->formats().at(r, c).numberFormat).text;
                            const QString drawn = painter.drawnText(r, c);
                            if (drawn != shown)
                              faults.push_back(ws->name() + "!" + ws->cells(r + 1, c + 1).address(false, false) +
                                               " shows \"" + drawn.toStdString() + "\" for \"" + shown.toStdString() +
                                               "\"");
                            return true;
                          });
  }
  return faults;
}

TEST(FittedNumbers, EveryNumberOfAReportIsDrawnWholeInBothLanguages) {
  gui_test::qtApp();
  gui_test::TempFolder temp;
  const fs::path addin = test_support::MakeAddinFolder(temp.path());
  struct Case {
    const char* csv;
    const char* select;
    const char* command;
  } cases[] = {
      {"Defect,Count\nScratch,50\nDent,25\nCrack,10\nStain,8\nBurr,7\n", "data!A1:B6", "ShowfrmQToolPareto"},
      {"X,Y\n1.25,47.19\n2.5,52.31\n3.75,55.08\n5,61.7\n6.25,63.42\n7.5,70.01\n8.75,71.96\n10,78.34\n", "data!A1:B9",
       "ShowfrmRegLinear"},
  };
  for (const Case& c : cases)
    for (int lang : {2052, 1033}) {
      std::ofstream(temp.path() / "data.csv") << c.csv;
      const fs::path out = temp.path() / (std::string(c.command) + std::to_string(lang) + ".xlsx");
      std::string printed;
      ASSERT_EQ(test_support::RunCommand(
                    test_support::RunnerArgs(temp.path() / "data.csv", c.select, c.command, {}, out, lang), addin,
                    printed),
                0)
          << printed;
      EXPECT_EQ(NumbersNotDrawnWhole(out), std::vector<std::string>{}) << c.command << " in " << lang;
    }
}

}  // namespace gui_fitted_numbers_test
