#include "analyses/msa/Dorn_MSARange.h"

#include <algorithm>
#include <string>

#include "analyses/msa/Dorn_MSA.h"
#include "core/Dorn_Func.h"
#include "platform/sheet/application.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/format.h"

namespace Dorn_MSA {

namespace Dorn_MSARange_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;

constexpr std::int32_t kLeftRows = 12;
constexpr std::int32_t kSpareColumns = 5;  // the block is m + 5 columns wide

constexpr Rule kPositive{sh::xlValidateDecimal, sh::xlGreater, "0", {}, sh::xlValidAlertStop};

// GRR % and its verdict wait for the process standard deviation: empty while its cell is.
constexpr ReportCell kStatistics[] = {
    LabelCell(0, 0, {"MSA：极差法", "MSA: Range Method"}, kBold),
    LabelCell(2, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(3, 0, {"g（试验次数）", "g (Trials)"}, kCentre),
    ValueCell(3, 1, "Trials"),
    LabelCell(4, 0, {"m（平均人）", "m (Appraisers)"}, kCentre),
    ValueCell(4, 1, "Appraisers"),
    LabelCell(5, 0, {"极差平均值", "Range Avg."}, kCentre),
    FormulaCell(5, 1, "RangeAverage", "=Average({Ranges})"),
    LabelCell(6, 0, "d2 *", kCentre),
    ValueCell(6, 1, "D2Star"),
    LabelCell(7, 0, "GRR", kCentre),
    FormulaCell(7, 1, "GRR", "={RangeAverage}/{D2Star}"),
    LabelCell(8, 0, {"过程标准偏差", "Process StDev"}, kCentre),
    InputCell(8, 1, "ProcessStDev", kPlain, kPositive),
    LabelCell(9, 0, "GRR %", kCentre),
    FormulaCell(9, 1, "GRRPercent", R"(=If({ProcessStDev}="","",{GRR}/{ProcessStDev}))", kPercent),
    GridFrame(3, 0, 7, 2),
    LabelCell(11, 0, {"可接受性", "Acceptability"}, kBold),
    FormulaCell(11, 1, "",
                {R"(=If({GRRPercent}="","",If({GRRPercent}>0.3,"不可接受",If({GRRPercent}>0.1,"可能可接受","可接受"))))",
                 R"(=If({GRRPercent}="","",If({GRRPercent}>0.3,"Unacceptable",If({GRRPercent}>0.1,"Maybe acceptable","Acceptable"))))"},
                kBold | kRedFont),
    GridFrame(11, 0, 1, 2),
};

constexpr ReportCell kDataHead[] = {
    LabelCell(2, 3, {"序号", "No."}, kCentre),
};
constexpr ReportCell kAppraiserHead[] = {
    LabelCell(2, 4, {"评价人{i}", "Appraiser {i}"}, kCentre),
};
// At the anchor moved m columns right: the column head, then the range of each trial's readings.
constexpr ReportCell kRangeHead[] = {LabelCell(2, 4, {"极差", "Range"}, kCentre)};
constexpr ReportCell kRangeRow[] = {FormulaCell(3, 4, "", "=Max({~Readings})-Min({~Readings})")};

}  // namespace Dorn_MSARange_cpp

bool MSARange(const Range& DataRange, const RangeMethodOptions& Options) {
  using namespace Dorn_MSARange_cpp;
  OutputOptions out = Options.output;
  out.includeFormula = true;
  return RunReport(out, [&](Report& r) {
    std::optional<Range> data = r.Data(DataRange, kRangeMethodRule);
    if (!data) return false;
    const std::int32_t g = data->rows().count(), m = data->columns().count();
    const double d2Star = GetMSAd2Star(g, m);
    // d2* is tabled for 2 to 20 appraisers and 1 to 20 trials; beyond, GRR would divide by 0.
    if (d2Star == 0)
      return r.Refuse({"极差法需要2到20个评价人（列）和1到20次试验（行），数据范围有" + std::to_string(m) + "列、" +
                           std::to_string(g) + "行！",
                       "The range method needs 2 to 20 appraisers (columns) and 1 to 20 trials (rows); the data "
                       "range has " + std::to_string(m) + " columns and " + std::to_string(g) + " rows!"});
    const Range& Anchor = r.Anchor();
    r.Names().Cell("Ranges", Anchor.offset(3, m + 4).resize(g, 1));
    r.Names().Cell("Readings", Anchor.offset(3, 4).resize(1, m));
    r.Place(kStatistics, Anchor);
    if (!r.Begin(std::max(g + 3, kLeftRows), m + kSpareColumns)) return false;

    r.Write(kStatistics, Anchor);
    r.Fill("Trials", static_cast<double>(g));
    r.Fill("Appraisers", static_cast<double>(m));
    r.Fill("D2Star", d2Star);
    r.Fill("ProcessStDev", Options.ProcessStDev);
    Anchor.offset(0, 2).entireColumn().setColumnWidth(1);
    r.Write(kDataHead, Anchor);
    r.Write(kAppraiserHead, Anchor, {.count = m, .stepRows = 0, .stepCols = 1});
    data->copy();
    Anchor.offset(3, 4).pasteSpecial(sh::xlPasteValues);
    ExcelApp->setCutCopyMode(sh::xlCutCopyModeOff);
    WriteNumbers(Anchor.offset(3, 3), g);
    r.Write(kRangeHead, Anchor.offset(0, m));
    r.Write(kRangeRow, Anchor.offset(0, m), {.count = g, .filled = true});
    DrawTableGrid(Anchor.offset(2, 3).resize(g + 1, m + 2), true, true);
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_MSA
