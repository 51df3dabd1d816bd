#include "analyses/hypothesis/normality/normality_frame.h"

namespace Dorn_Normality {

namespace {

using namespace Dorn_Func;

constexpr ReportCell kPlainHead[] = {LabelCell(0, 0, {"数据", "Data"})};
constexpr ReportCell kBoldHead[] = {LabelCell(0, 0, {"数据", "Data"}, kBold | kCentre)};

constexpr PlanEntry kPlainColumn[] = {BandTable("Data", kPlainHead), BandArea("Data", "D", 1, 0, "n", 1),
                                     BandFrame("Data", 0, 0, {"n", 1}, 1)};
constexpr PlanEntry kBoldColumn[] = {BandTable("Data", kBoldHead), BandArea("Data", "D", 1, 0, "n", 1),
                                    BandFrame("Data", 0, 0, {"n", 1}, 1)};

}  // namespace

std::span<const PlanEntry> SampleColumn(bool boldHead) {
  return boldHead ? std::span<const PlanEntry>(kBoldColumn) : kPlainColumn;
}

}  // namespace Dorn_Normality
