/*
 * Appends the plan entries of a sample's column: the heading in row 0, the values from row 1 on,
 * and on request a frame that starts at the heading, hence its extra row.
 */
#include "analyses/hypothesis/shared/sample_copy.h"

namespace Dorn_HypoEsti {

namespace {

using namespace Dorn_Func;

constexpr ReportCell kPlainHead[] = {LabelCell(0, 0, {"数据", "Data"})};
constexpr ReportCell kBoldHead[] = {LabelCell(0, 0, {"数据", "Data"}, kBold | kCentre)};

}  // namespace

void AddSampleColumn(std::vector<PlanEntry>& entries, std::string_view values, SampleColumnLook look) {
  entries.push_back(BandTable("Data", look.boldHead ? std::span<const ReportCell>(kBoldHead) : kPlainHead));
  entries.push_back(BandArea("Data", values, 1, 0, "n", 1));
  if (look.framed) entries.push_back(BandFrame("Data", 0, 0, {"n", 1}, 1));
}

}  // namespace Dorn_HypoEsti
