// The bar chart of one column of a table: the report of the bar chart of one Y with the sum
// of the value columns, headed "Total" in the cluster table.

#include "analyses/charts/bar_charts.h"
#include "analyses/charts/bar_one_y.h"
#include "core/language.h"
#include "core/report_run.h"

namespace Dorn_Chart {

using namespace Dorn_Func;

bool ChartBarTableOneColumn(const Range& DataRange, const std::optional<Range>& GroupRange, const OutputOptions& o) {
  return RunReport(o, [&](Report& r) {
    if (!GroupRange) return r.Refuse({"分组数据范围选择错误！", "Group data range is error!"});
    return WriteOneYReport(r, DataRange, *GroupRange, 3, o.language == kLangChinese ? "总和" : "Total");
  });
}

}  // namespace Dorn_Chart
