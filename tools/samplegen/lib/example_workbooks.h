#pragma once
// The add-in's example workbooks: one per dialog in the add-in folder's VBSample/, named
// after the dialog without its "frm" prefix. Each has exactly two worksheets, "中文" and
// "English", holding the same measurements: the data block, labels in its first row,
// starts at A1, so the block around A1 is the data the dialog's Example button selects;
// below it, after an empty row, a title and the steps that run the dialog on that data
// in the sheet's language.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace platform::sheet {
class Workbook;
class Worksheet;
}

namespace samplegen {

// One column of measurements with its label in both languages. A second label, where given,
// stands after the first value (the reference value of a part above its trials).
struct ExampleColumn {
  const char* english;
  const char* chinese;
  std::span<const double> values;
  const char* englishSecond = nullptr;
  const char* chineseSecond = nullptr;
};

struct Example {
  const char* dialog;        // "frmDescStat"
  const char* numberFormat;  // of the data cells, "0.000"
  std::span<const ExampleColumn> columns;
  const char* englishTitle;
  const char* chineseTitle;
  std::span<const char* const> englishSteps;
  std::span<const char* const> chineseSteps;
  // A block the dialog lays out itself (a data-collection sheet) instead of columns: it lays
  // the block of `rows` x `cols` from A1 out on the sheet, in the sheet's language.
  void (*layout)(platform::sheet::Worksheet& sheet, bool chinese) = nullptr;
  std::int32_t rows = 0;
  std::int32_t cols = 0;
  // Where the region around A1 is less than the block (a layout with an empty row inside
  // its frame), what the Example button selects; the steps say to select the block.
  const char* selected = nullptr;
  // Where the title and steps start when the report the steps ask for would cover them under
  // the block ("U1": right of everything it writes); by default two rows under the block.
  const char* stepsAt = nullptr;
};

std::span<const Example> Examples();

// "DescStat.xlsx" for frmDescStat.
std::string FileName(const Example& example);

// The rows of the data block with its labels.
std::int32_t BlockRows(const Example& example);

// Gives `book` exactly the sheets "中文" and "English" and fills both.
void FillExample(platform::sheet::Workbook& book, const Example& example);

// Writes every example workbook into `folder` (created when missing) and returns the
// file names written. Throws on a file that cannot be written.
std::vector<std::string> WriteExampleWorkbooks(const std::filesystem::path& folder);

}  // namespace samplegen
