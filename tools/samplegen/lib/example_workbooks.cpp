#include "tools/samplegen/lib/example_workbooks.h"

#include <algorithm>
#include <cstdint>

#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/range.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace samplegen {
namespace {

using platform::formula::Value;
using platform::sheet::Worksheet;

constexpr std::int32_t kAlignRight = -4152;  // xlRight

// The title in `row` and the steps below it, each a line of text in column A, or from the
// example's own place for them.
void writeSteps(Worksheet& sheet, const Example& example, bool chinese, std::int32_t row) {
  platform::sheet::Range title = example.stepsAt ? sheet.range(example.stepsAt) : sheet.cells(row, 1);
  title.setValue(Value(chinese ? example.chineseTitle : example.englishTitle));
  title.font().setBold(true);
  std::int32_t below = 0;
  for (const char* line : chinese ? example.chineseSteps : example.englishSteps)
    title.offset(++below, 0).setValue(Value(line));
}

// One sheet: the labelled data block from A1, then, after an empty row, the title and
// the steps in the sheet's language, each a line of text in column A.
void fillSheet(Worksheet& sheet, const Example& example, bool chinese) {
  if (example.layout) {
    example.layout(sheet, chinese);
    // The title and steps below the block, on a sheet the layout may have protected.
    const bool locked = sheet.protectContents();
    sheet.unprotect();
    writeSteps(sheet, example, chinese, BlockRows(example) + 2);
    if (locked) sheet.protect();
    return;
  }
  const std::int32_t rows = BlockRows(example) - 1;
  for (std::size_t c = 0; c < example.columns.size(); ++c) {
    const ExampleColumn& column = example.columns[c];
    const auto col = static_cast<std::int32_t>(c) + 1;
    sheet.cells(1, col).setValue(Value(chinese ? column.chinese : column.english));
    std::int32_t row = 2;
    for (std::size_t r = 0; r < column.values.size(); ++r) {
      sheet.cells(row++, col).setValue(Value(column.values[r]));
      if (r == 0 && column.englishSecond) {
        platform::sheet::Range second = sheet.cells(row++, col);
        second.setValue(Value(chinese ? column.chineseSecond : column.englishSecond));
        second.font().setBold(true);
        second.setHorizontalAlignment(kAlignRight);
      }
    }
  }
  const auto columns = static_cast<std::int32_t>(example.columns.size());
  platform::sheet::Range labels = sheet.range(sheet.cells(1, 1), sheet.cells(1, columns));
  labels.font().setBold(true);
  labels.setHorizontalAlignment(kAlignRight);  // over the numbers they name
  sheet.range(sheet.cells(2, 1), sheet.cells(rows + 1, columns))
      .setNumberFormat(example.numberFormat);
  labels.setColumnWidth(chinese ? 12 : 18);

  writeSteps(sheet, example, chinese, rows + 3);
}

}  // namespace

std::int32_t BlockRows(const Example& example) {
  if (example.layout) return example.rows;
  std::size_t rows = 0;
  for (const ExampleColumn& column : example.columns)
    rows = std::max(rows, column.values.size() + (column.englishSecond ? 1 : 0));
  return static_cast<std::int32_t>(rows) + 1;
}

std::string FileName(const Example& example) {
  return std::string(example.dialog).substr(3) + ".xlsx";
}

void FillExample(platform::sheet::Workbook& book, const Example& example) {
  while (book.worksheets().count() < 2)
    book.worksheets().add(nullptr, &book.worksheets().item(book.worksheets().count()));
  while (book.worksheets().count() > 2) book.worksheets().item(book.worksheets().count()).remove();
  Worksheet& chinese = book.worksheets().item(1);
  Worksheet& english = book.worksheets().item(2);
  chinese.setName("中文");
  english.setName("English");
  fillSheet(chinese, example, true);
  fillSheet(english, example, false);
  english.activate();
}

std::vector<std::string> WriteExampleWorkbooks(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  std::vector<std::string> written;
  for (const Example& example : Examples()) {
    platform::sheet::Application app;
    // A fixed seed: every build writes the same example files, random run orders included.
    app.calculator().seedRandom(20261229);
    platform::sheet::Workbook& book = app.workbooks().add();
    FillExample(book, example);
    std::string name = FileName(example);
    platform::io::saveXlsx(book, (folder / name).string());
    written.push_back(name);
  }
  return written;
}

}  // namespace samplegen
