// Stack and unstack, twin reports of one shape: a copy of the data ("Original Data", values
// and number formats), a "Statistics" table with the method cell and its in-cell list, and the
// result, whose every cell is a live formula over the copy, so that choosing the other method
// in the method cell re-orders the result at once. An empty cell of the copy, and a position
// past the copy's last item, show the empty text.

#include <array>
#include <cstdint>
#include <string>

#include "analyses/data/Dorn_DataProcess.h"
#include "analyses/data/data_checks.h"
#include "core/language.h"
#include "core/report_layout.h"
#include "core/report_plan.h"
#include "core/report_table.h"
#include "platform/sheet/application.h"
#include "platform/sheet/constants.h"

namespace Dorn_DataProcess {

using namespace Dorn_Func;
namespace sh = platform::sheet;

namespace Dorn_DataStack_cpp {

constexpr Rule kMethodList{sh::xlValidateList, 0, "{Choices}"};
constexpr Rule kAtLeastTwo{sh::xlValidateWholeNumber, sh::xlGreaterEqual, "2"};

constexpr ReportCell kOriginalTitle[] = {LabelCell(0, 0, {"原始数据", "Original Data"}, kBold)};
constexpr ReportCell kUnStackHeading[] = {LabelCell(1, 0, {"数据", "Data"}, kCentre)};

// Stack. The statistics from the column after the copy's spacer: the copy's extent, live.
constexpr ReportCell kStackStatistics[] = {
    LabelCell(0, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(1, 0, {"行数", "Rows"}),
    FormulaCell(1, 1, "Rows", "=Rows({Copy})"),
    LabelCell(2, 0, {"列数", "Columns"}),
    FormulaCell(2, 1, "Cols", "=Columns({Copy})"),
    LabelCell(3, 0, {"堆叠方法", "Stack Method"}),
    InputCell(3, 1, "Method", kPlain, kMethodList),
    GridFrame(1, 0, 3, 2),
};

constexpr ReportCell kStackResultHead[] = {
    LabelCell(0, 0, {"堆叠结果", "Stack Result"}, kBold),
    LabelCell(1, 0, {"序号", "No."}, kCentre),
    LabelCell(1, 1, {"行", "Row"}, kCentre),
    LabelCell(1, 2, {"列", "Column"}, kCentre),
    LabelCell(1, 3, "Y", kCentre),
    LabelCell(1, 4, {"数据", "Data"}, kCentre),
};

// One result row, filled down: {~No} is the row's number. Stacking columns, number N sits at
// row N mod R (R when N is a multiple) of column ceil(N / R); stacking rows, at row ceil(N / C)
// of column N mod C (C when N is a multiple).
constexpr ReportCell kStackRow[] = {
    NameArea(0, 0, 1, 1, "No"),
    FormulaCell(0, 1, "Row",
                R"(=If({~No}="","",If(Left({Method},1)="1",If({~No}/{Rows}=Int({~No}/{Rows}),{Rows},Mod({~No},{Rows})),)"
                R"(If({~No}/{Cols}=Int({~No}/{Cols}),Trunc({~No}/{Cols})-1,Trunc({~No}/{Cols}))+1)))"),
    FormulaCell(0, 2, "Col",
                R"(=If({~No}="","",If(Left({Method},1)="1",If({~No}/{Rows}=Int({~No}/{Rows}),Trunc({~No}/{Rows}),)"
                R"(Trunc({~No}/{Rows})+1),If({~No}/{Cols}=Int({~No}/{Cols}),{Cols},Mod({~No},{Cols})))))"),
    // The heading's row is said: a program that reads an omitted row as none refuses it.
    FormulaCell(0, 3, {}, R"(=If({~No}="","",Index(Offset({Head},,,,{Cols}),1,{~Col})))"),
    FormulaCell(0, 4, {},
                R"(=If({~No}="","",If(Or({~Row}>Rows({Copy}),{~Col}>Columns({Copy})),"",)"
                R"(If(Index({Copy},{~Row},{~Col})="","",Index({Copy},{~Row},{~Col})))))"),
};

// Unstack. The statistics right of the copy's spacer: Rows, Columns and the method, all three
// input cells.
constexpr ReportCell kUnStackStatistics[] = {
    LabelCell(0, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(1, 0, {"行数", "Rows"}),
    InputCell(1, 1, "Rows", kPlain, kAtLeastTwo),
    LabelCell(2, 0, {"列数", "Columns"}),
    InputCell(2, 1, "Cols", kPlain, kAtLeastTwo),
    LabelCell(3, 0, {"拆分方法", "Unstack Method"}),
    InputCell(3, 1, "Method", kPlain, kMethodList),
    GridFrame(1, 0, 3, 2),
};

constexpr ReportCell kUnStackResultTitle[] = {LabelCell(0, 0, {"拆分结果", "Unstack Result"}, kBold)};
constexpr ReportCell kColumnHeading[] = {LabelCell(0, 0, {"列{i}", "Column {i}"}, kCentre)};
constexpr ReportCell kYHeading[] = {LabelCell(0, 0, "Y{i}", kCentre)};

// The copy's item shown by grid cell (i, j): p = i + j * Rows by columns, i * Columns + j by
// rows, read from the first grid cell's relative references as a copy of it moves them.
constexpr std::string_view kPosition =
    R"(If(Left({Method},1)="1",Row({~Head})-Row({Head})+(Column({~Res})-Column({Res}))*{Rows},)"
    R"((Row({~First})-Row({First}))*{Cols}+Column({~Res})-Column({Res})))";

std::string UnStackFormula() {
  const std::string p(kPosition);
  return "=If(" + p + ">=Rows({Copy}),\"\",If(Offset({First}," + p + ",0)=\"\",\"\",Offset({First}," + p + ",0)))";
}

// "Original Data": the title over the data's copy, pasted as values and number formats, with
// its heads; the statistics after a spacer; the result after another.
constexpr ReportBand kBands[] = {{"Copy"}, {.name = "Statistics", .spaced = true}, {.name = "Result", .spaced = true}};
constexpr std::array kCopyEntries = {
    BandArea("Copy", "Head", 1, 0, 1, 1),
    BandArea("Copy", "First", 2, 0, 1, 1),
    BandTable("Copy", kOriginalTitle),
    BandArea("Copy", "Copy", 2, 0, "n", "m"),
    BandFrame("Copy", 1, 0, {"n", 1}, "m"),
};
// Stack: the m columns' heads, the n x m copy, and the N = n·m numbered result rows.
constexpr auto kStackEntries = Joined(
    std::array{BandCopies("Copy", kYHeading, {.count = "m", .stepRows = 0, .stepCols = 1}, 1)}, kCopyEntries,
    std::array{
        BandTable("Statistics", kStackStatistics),
        BandTable("Result", kStackResultHead),
        BandArea("Result", "Numbers", 2, 0, "N", 1),
        BandCopies("Result", kStackRow, {.count = "N", .filled = true}, 2),
        BandFrame("Result", 1, 0, {"N", 1}, 5),
    });
// Unstack: the column's copy, and the R x C grid under its column heads.
constexpr auto kUnStackEntries = Joined(
    std::array{BandTable("Copy", kUnStackHeading)}, kCopyEntries,
    std::array{
        BandTable("Statistics", kUnStackStatistics),
        BandTable("Result", kUnStackResultTitle),
        BandCopies("Result", kColumnHeading, {.count = "C", .stepRows = 0, .stepCols = 1}, 1),
        BandArea("Result", "Res", 1, 0, 1, 1),
        BandArea("Result", "Grid", 2, 0, "R", "C"),
        BandFrame("Result", 1, 0, {"R", 1}, "C"),
    });

// The data pasted at the copy as values and number formats.
void PasteOriginal(const Range& data, const Range& copy) {
  data.copy();
  copy.cells(1, 1).pasteSpecial(sh::xlPasteValuesAndNumberFormats);
  copy.application().setCutCopyMode(sh::xlCutCopyModeOff);
}

// One formula, pasted as formulas across the grid's first row and then that row down the rest.
void WriteGrid(const ReportNames& names, const Range& grid) {
  const std::int32_t R = grid.rows().count(), C = grid.columns().count();
  const Range first = grid.cells(1, 1);
  Range(first).setFormula(names.Fill(UnStackFormula()));
  first.copy();
  first.cells(1, 2).resize(1, C - 1).pasteSpecial(sh::xlPasteFormulas);
  first.resize(1, C).copy();
  first.cells(2, 1).resize(R - 1, 1).pasteSpecial(sh::xlPasteFormulas);
  grid.application().setCutCopyMode(sh::xlCutCopyModeOff);
}

}  // namespace Dorn_DataStack_cpp

bool DataStack(const Range& DataRange, const OutputOptions& Output, const std::string& StackMethod) {
  using namespace Dorn_DataStack_cpp;
  OutputOptions out = Output;
  out.byColumn = true;  // the label is a row
  return RunReport(out, [&](Report& r) {
    const std::optional<Range> area = FirstAreaData(r, DataRange);
    if (!area) return false;
    const Range& data = *area;
    const std::int64_t n = data.rows().count(), m = data.columns().count();
    if (!ReportFits(r, out, n * m + 2, m + 9)) return false;
    ReportLayout lay(r, {kBands, kStackEntries}, {{"n", n}, {"m", m}, {"N", n * m}});
    r.Names().Text("Choices", ByLang<std::string>(r.Language(), "1、堆叠列,2、堆叠行", "1. Stack Columns,2. Stack Rows"));
    if (!lay.Begin()) return false;
    lay.Write({{"Copy", [&](const Range& at) { PasteOriginal(data, at); }},
               {"Numbers", [&](const Range& at) { WriteNumbers(at, at.rows().count()); }}});
    r.Fill("Method", StackMethod);
    r.Finish();
    return true;
  });
}

bool DataUnStack(const Range& DataRange, const UnStackOptions& o) {
  using namespace Dorn_DataStack_cpp;
  OutputOptions out = o.output;
  out.byColumn = true;  // the label is the first cell
  const std::int32_t R = o.RowCount, C = o.ColumnCount;
  return RunReport(out, [&](Report& r) {
    const std::optional<Range> area = FirstAreaData(r, DataRange);
    if (!area) return false;
    const Range& data = *area;
    if (data.columns().count() > 1)
      return r.Refuse({"数据范围必须是1列！", "Data range must be only 1 column!"});
    if (R < 2 || C < 2) return r.Refuse({"行数和列数必须是不小于2的整数！", "Rows and Columns must be whole numbers of at least 2!"});
    const std::int64_t n = data.rows().count();
    if (!ReportFits(r, out, n + 2, std::int64_t{C} + 5)) return false;
    ReportLayout lay(r, {kBands, kUnStackEntries}, {{"n", n}, {"m", 1}, {"R", R}, {"C", C}});
    ReportNames& names = r.Names();
    names.Text("Choices",
               ByLang<std::string>(r.Language(), "1、逐列拆分,2、逐行拆分", "1. Unstack by Columns,2. Unstack by Rows"));
    if (!lay.Begin()) return false;
    lay.Write({{"Copy", [&](const Range& at) { PasteOriginal(data, at); }},
               {"Grid", [&](const Range& at) { WriteGrid(names, at); }}});
    r.Fill("Rows", double(R));
    r.Fill("Cols", double(C));
    r.Fill("Method", o.UnstackMethod);
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_DataProcess
