// The sort rank: the numbers of the data in one column, in reading order (row by row, left to
// right, blanks left out), and beside each its rank among all of them, the smallest ranked 1
// and tied values given the mean of the places they share: the ascending rank plus half the
// number of other values tied with it.

#include "analyses/data/Dorn_DataProcess.h"
#include "analyses/data/data_checks.h"
#include "core/range_checks.h"
#include "core/report_layout.h"
#include "core/report_plan.h"

namespace Dorn_DataProcess {

using namespace Dorn_Func;

namespace Dorn_DataRank_cpp {

constexpr ReportCell kHeadings[] = {
    LabelCell(0, 0, {"数据", "Data"}, kCentre),
    LabelCell(0, 1, {"秩", "Rank"}, kCentre),
};

// One row, filled down over every value: {~Value} is the row's value, {Data} the column.
constexpr ReportCell kRow[] = {
    NameArea(0, 0, 1, 1, "Value"),
    FormulaCell(0, 1, {},
                "=Rank({~Value},{Data},1)+(Count({Data})+1-Rank({~Value},{Data},0)-Rank({~Value},{Data},1))/2"),
};

// The headings, the n numbers in one column and the rank beside each, framed.
constexpr ReportBand kBand[] = {{"Ranks"}};
constexpr auto kEntries = NumberColumn("Ranks", kHeadings, kRow);

}  // namespace Dorn_DataRank_cpp

bool DataRank(const Range& DataRange, const OutputOptions& Output) {
  using namespace Dorn_DataRank_cpp;
  return RunReport(Output, [&](Report& r) {
    const std::optional<Range> data = NumberData(r, DataRange);
    if (!data) return false;
    const std::int32_t n = static_cast<std::int32_t>(WorksheetCount(*data));
    if (!ReportFits(r, Output, n + 1, 2)) return false;
    ReportLayout lay(r, {kBand, kEntries}, {{"n", n}});
    if (!lay.Begin()) return false;
    lay.Write({NumbersDown("Data", *data)});
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_DataProcess
