// The Box-Cox transformation report: a copy of the data, its power transformation as live
// formulas, the λ and level input cells and an Anderson-Darling test before and after.

#include <string>
#include <vector>

#include "analyses/spc/Dorn_SPC.h"
#include "core/Dorn_Func.h"
#include "platform/sheet/application.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/format.h"

namespace Dorn_SPC {

namespace Dorn_SPCBoxCox_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;

// ln x for λ = 0, x^λ otherwise, without the usual scaling; "" where it is not defined: an
// empty cell (a missing value, not a 0) or a text.
constexpr std::string_view kTransform =
    R"(=If(Not(IsNumber({x})),"",If(IsError(If({Lambda}=0,Ln({x}),{x}^{Lambda})),"",If({Lambda}=0,Ln({x}),{x}^{Lambda}))))";

constexpr ReportCell kHeads[] = {
    LabelCell(0, 0, {"转换前", "Before Transformate"}, kBold),
    LabelCell(0, 1, {"转换后", "Transformated"}, kBold),
};

// The parameter table and the titles of the two tests, from two columns right of the
// transformed block.
constexpr ReportCell kParameters[] = {
    LabelCell(0, 0, {"Box-Cox转换", "Box-Cox Transformation"}, kBold),
    LabelCell(1, 0, {"λ", "Lambda"}),
    InputCell(1, 1, "Lambda", kPlain, {sh::xlValidateDecimal, sh::xlBetween, "-5", "5"}),
    LabelCell(2, 0, {"数据个数", "Count"}),
    FormulaCell(2, 1, "", "=Count({CopyCells})"),
    GridFrame(1, 0, 2, 2),
    LabelCell(4, 0, {"转换前", "Before Transformate"}, kBold),
    LabelCell(5, 0, {"正态性检验显著水平", "Significance Level of Normality Test"}),
    InputCell(5, 1, "Level", kPlain, {sh::xlValidateDecimal, sh::xlBetween, "0", "1"}),
    GridFrame(5, 0, 1, 2),
    NameArea(6, 0, 1, 1, "BeforeTest"),
    LabelCell(10, 0, {"转换后", "After Transformate"}, kBold),
    NameArea(11, 0, 1, 1, "AfterTest"),
};
// The last row the parameter columns write: the verdict of the second test.
constexpr std::int32_t kParameterRows = 14;

}  // namespace Dorn_SPCBoxCox_cpp

bool SPCBoxCoxTran(const Range& DataRange, const BoxCoxOptions& o) {
  using namespace Dorn_SPCBoxCox_cpp;
  return RunReport(o.output, [&](Report& r) {
    std::optional<Range> data = r.Data(DataRange, kBoxCoxRule);
    if (!data) return false;
    const std::int32_t R = data->rows().count();
    const std::int32_t C = data->columns().count();
    const Range& anchor = r.Anchor();
    const Range copy = anchor.offset(1, 0).resize(R, C);
    const Range transformed = anchor.offset(1, C + 1).resize(R, C);
    const Range parameters = anchor.offset(0, 2 * C + 2);
    ReportNames& names = r.Names();
    names.Text("CopyCells", LocalRef(copy, RefForm::A1Relative));
    names.Text("x", LocalRef(copy.resize(1, 1), RefForm::A1Relative));
    r.Place(kParameters, parameters);
    r.DefineName("AD", copy);
    r.DefineName("ANew", transformed);
    // The tests below a short data block: the block takes their cells, not those under the
    // data blocks.
    std::vector<BlockPart> below;
    if (R + 1 < kParameterRows) below.push_back({R + 1, 2 * C + 2, kParameterRows - (R + 1), 2});
    if (!r.Begin(R + 1, 2 * C + 4, below)) return false;

    r.Write(std::span(kHeads).first(1), anchor);
    data->copy();
    copy.pasteSpecial(sh::xlPasteValues);
    ExcelApp->setCutCopyMode(sh::xlCutCopyModeOff);
    DrawTableGrid(copy, true, true);
    anchor.offset(0, C).entireColumn().setColumnWidth(1);
    r.Write(std::span(kHeads).last(1), anchor.offset(0, C));
    // One formula for the whole block: each cell's x is the copy's cell of its own place.
    Range(transformed).setFormula(names.Fill(kTransform));
    DrawTableGrid(transformed, true, true);
    anchor.offset(0, 2 * C + 1).entireColumn().setColumnWidth(1);

    r.Write(kParameters, parameters);
    r.Fill("Lambda", o.Lambda);
    r.Fill("Level", o.SigLevel);
    const std::string level = LocalRef(names.Cells("Level"));
    WriteADTest(copy, names.Cells("BeforeTest"), level, "AD", r.Language());
    WriteADTest(transformed, names.Cells("AfterTest"), level, "ANew", r.Language());
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_SPC
