/*
 * Closes a report; the order of the steps matters, since fitted widths depend on calculated
 * contents.
 */
#include "analyses/eda/eda_report.h"

#include "platform/sheet/range.h"

namespace Dorn_EDA {

void FinishBesideGap(Dorn_Func::Report& r, const Dorn_Func::ReportLayout& lay) {
  r.CalculateNow();
  r.FitColumns(r.Block());
  // Follows the fit, which would otherwise override this width.
  lay.Band("Gap").entireColumn().setColumnWidth(1);
  r.Finish(false);
}

}  // namespace Dorn_EDA
