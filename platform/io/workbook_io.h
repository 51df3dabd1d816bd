#pragma once
// Workbooks in and out: .xlsx, .ods and .csv read into the workbook model and recalculated;
// .xlsx written with formulas and the values our engine computed, styles, names, validation,
// comments, conditional formats and native charts.
//
// Opening builds a new workbook beside the open ones and only adds it once everything was
// read: a file that fails leaves the open workbooks as they were. Saving writes a file of
// its own beside the target (unnamed until it is whole, where the file system allows) and
// renames it over the target, so a failed save never loses the previous file and touches no
// other; the file saved over keeps its mode, owner and group (another user's file anyone may
// write is written in place, since a rename would make it the saver's), a symbolic link keeps
// pointing at its target, which takes the workbook, and a file the person may not write is
// refused.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/common/local_text.h"
#include "platform/formula/value.h"
#include "platform/io/io_error.h"
#include "platform/io/sheet_parts.h"

namespace platform::sheet {
class Application;
class Workbook;
}  // namespace platform::sheet

namespace platform::io {

enum class FileFormat : std::uint8_t { Xlsx, Ods, Csv, Xls, Unknown };

// The format of a file from its first bytes, then its extension: a zip package holding
// "xl/" is xlsx, one holding "content.xml" is ods, an OLE compound file is legacy .xls,
// anything else (.csv, .tsv, .txt ...) is text of separated fields, read as comma-separated
// from a .csv file, tab-separated from a .tsv file, and as its first line shows otherwise.
FileFormat detectFormat(std::string_view path, std::string_view head);

// Opens `path` as a new workbook of `app`, which becomes active on the sheet it was saved on.
// Merged cells, column widths and row heights, validation, comments and conditional formats
// go to the new worksheets, charts to their chart objects and pictures to their pictures;
// `parts`, when given, receives a copy of the stores too, keyed by the new sheets' ids. What
// the file holds that the workbook does not keep (shapes, pivot tables, macros ...) is told
// by the workbook's notKept(), one line each.
// Throws IoError with a clear message; nothing is added to `app` then.
sheet::Workbook& openWorkbook(sheet::Application& app, const std::string& path,
                              WorkbookParts* parts = nullptr);

// A formula cell's value as the program that wrote the file last computed it.
struct FormulaResult {
  std::string sheet;
  std::int32_t row = 0, col = 0;
  formula::Value value;
};

// The values an .xlsx or .ods file holds for its formula cells, as stored, without
// recalculating: what another spreadsheet program computed. Throws IoError.
std::vector<FormulaResult> readFormulaResults(const std::string& path);

// The names of the chart objects an .xlsx file holds, sheet by sheet in drawing order.
// Throws IoError.
std::vector<std::string> chartObjectNames(const std::string& path);

// What a workbook's front end says on opening a file whose formulas call functions the host
// does not compute (Workbook::notComputed), in Chinese or English: "The functions MyFunc,
// XLOOKUP are not computed by this program: their cells keep the results the file stored."
std::string notComputedNote(const std::vector<std::string>& functions, bool chinese);
// The note on opening `book`: its notComputed() functions as above, and those of
// notComputedWithoutResult(), whose cells show #NAME? since the file stored no result for them
// ("The functions XLOOKUP are not computed by this program, and the file stored no result for
// their cells: they show #NAME?."). Empty when there are none.
std::string notComputedNote(const sheet::Workbook& book, bool chinese);

// What saving `book` at `path` loses: the lines of book.notKept(chinese) when `path` is the
// file the workbook was opened from (what that file holds beside what the workbook keeps),
// else none. Front ends ask, or refuse, before such a save.
std::vector<std::string> lossOnSave(const sheet::Workbook& book, const std::string& path, bool chinese = false);

// Saves `book` as .xlsx at `path`. Every formula cell carries the value our engine computed.
// A sheet's merged cells, sizes, validation, comments and conditional formats come from
// `parts` where it holds that sheet, else from the worksheet; its charts are the worksheet's
// chart objects and those in `parts`.
// Returns what the file could not say as the model has it, one line each in both languages
// ("TavoxStat_X: a series name that refers to nothing is left out"), and, when the workbook was
// opened from a file holding what it does not keep, a line saying what. Throws IoError (also
// for a file at `path` the person may not write); the file at `path`, if any, is untouched
// then.
std::vector<LocalText> saveXlsx(sheet::Workbook& book, const std::string& path, const WorkbookParts* parts = nullptr);

}  // namespace platform::io
