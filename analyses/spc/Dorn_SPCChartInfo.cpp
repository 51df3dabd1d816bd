// The "Chart Information" block of a variable control chart: specifications, statistics of
// individuals, the control-chart factors, the σ estimate, limits and σ lines as two-point
// rows, the process measures and the σ-zone counts, all live formulas over the datasheet
// beside it.

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "analyses/spc/Dorn_SPC.h"
#include "analyses/spc/var_chart_info.h"
#include "analyses/spc/var_chart_kinds.h"
#include "core/coef_database.h"
#include "core/report_plan.h"
#include "platform/db/recordset.h"
#include "platform/sheet/format.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_SPC {

namespace {

using namespace Dorn_Func;

// The cells of the control-chart factors, in the order of a kind's factors.
constexpr const char* kFactorCells[] = {"LocFactor", "SigmaDivisor", "LowFactor", "HighFactor"};

}  // namespace

double GetSPCChartCoef(std::int32_t N, std::string_view CoefName) { return GetCtrChartCoef(N, CoefName); }

std::int32_t GetSPCChartLastN() {
  platform::db::Recordset rs = CoefDatabase().openRecordset("SELECT MAX(N) AS N FROM tblCtrChartCoef");
  platform::db::Value v = rs.eof() ? platform::db::Value() : rs.field("N");
  return v.isNull() ? 0 : static_cast<std::int32_t>(v.asDouble());
}

void FillSpecifications(Report& r, std::string_view upper, std::string_view centre,
                        std::string_view lower) {
  r.Fill("USL", upper);
  r.Fill("CSL", centre);
  r.Fill("LSL", lower);
}

void FillSubgroupDates(Report& r, std::int32_t subgroupSize) {
  r.Fill("SubgroupSize", static_cast<double>(subgroupSize));
  for (const char* date : {"DateStart", "DateStop"})
    r.Names().Cells(date).setNumberFormatLocal("yy-m-d h:m");
}

void NameVarChartInfo(Report& r, std::int32_t SubgroupSize, std::int32_t ChartKind) {
  const std::int32_t lang = r.Language();
  const VarChartKind& kind = VarChartKindOf(ChartKind);
  ReportNames& names = r.Names();
  names.Text("n", std::to_string(SubgroupSize));
  for (int i = 0; i < 4; ++i) names.Text(std::string(kFactorCells[i]) + "Name", std::string(kind.factors[i].shown));
  names.Text("LocChartName", std::string(kind.location.info.in(lang)));
  names.Text("DispChartName", std::string(kind.spread.info.in(lang)));
}

void FillVarChartFactors(Report& r, std::int32_t SubgroupSize, std::int32_t ChartKind) {
  const VarChartKind& kind = VarChartKindOf(ChartKind);
  // A moving range takes every factor from the row of two values: it spans two consecutive
  // values.
  const std::int32_t N = kind.movingRange ? 2 : SubgroupSize;
  for (int i = 0; i < 4; ++i) r.Fill(kFactorCells[i], GetSPCChartCoef(N, kind.factors[i].field));
}

void FillVarChartInfo(Report& r, std::string_view UpperSpec, std::string_view CenterSpec, std::string_view LowerSpec,
                      std::int32_t SubgroupSize, std::int32_t ChartKind, bool factors) {
  const VarChartKind& kind = VarChartKindOf(ChartKind);
  FillSpecifications(r, UpperSpec, CenterSpec, LowerSpec);
  FillSubgroupDates(r, SubgroupSize);
  if (factors) FillVarChartFactors(r, SubgroupSize, ChartKind);
  // An individuals chart of several columns plots the rows' averages: its σ estimate is the
  // σ of an average, no within σ of single parts, so the indices and tails built on it stay
  // empty (CR and the tail probabilities follow the cells they read): Cp, CPU, CPL and Cpk
  // are the first copy of the process indices.
  if (kind.movingRange && SubgroupSize > 1)
    for (const char* cell : {"Potential", "Upper", "Lower", "Index", "Zusl", "Zlsl"})
      r.Fill(cell, std::string_view());
}

PlanHook ProcessIndicesBinder(const ReportNames& names) {
  return {.name = "ProcessIndices", .bind = [&names](std::int32_t i, ReportNames& copy) {
            copy.Cell("S", names.Cells(i == 0 ? "SigmaW" : "StDev"));
            copy.Text("X", i == 0 ? "C" : "P");
          }};
}

void PlaceVarChartInfo(Report& r, std::int32_t SubgroupSize) {
  [[maybe_unused]] const ReportLayout placed(r, {kVarChartBands, kVarChartInfoEntries}, {{"n", SubgroupSize}});
}

void WriteVarChartInfo(Report& r, std::string_view UpperSpec, std::string_view CenterSpec,
                       std::string_view LowerSpec, std::int32_t SubgroupSize, std::int32_t ChartKind) {
  ReportLayout lay(r, {kVarChartBands, kVarChartInfoEntries}, {{"n", SubgroupSize}});
  NameVarChartInfo(r, SubgroupSize, ChartKind);
  // The block alone: the datasheet's spacer, and none of the bands right of the datasheet.
  for (const char* band : {"Statistics", "LocCriteria", "DispCriteria", "Signals", "Log"}) lay.LeaveOut(band);
  lay.Write({ProcessIndicesBinder(r.Names())});
  FillVarChartInfo(r, UpperSpec, CenterSpec, LowerSpec, SubgroupSize, ChartKind);
}

}  // namespace Dorn_SPC
