#include "analyses/timeseries/forecast_frame.h"

#include <algorithm>
#include <string>

#include "core/Dorn_Func.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/sheet/constants.h"

namespace Dorn_TimeSeries {

namespace {

using namespace Dorn_Func;
namespace fm = platform::formula;
namespace sh = platform::sheet;

// Rows from the "Basic Statistics" title.
constexpr ReportCell kBasicStatistics[] = {
    LabelCell(0, 0, {"基本统计量", "Basic Statistics"}, kBold),
    LabelCell(1, 0, {"数据个数", "Count"}),
    FormulaCell(1, 1, "Count", "=COUNT({~DataColumn})"),
    LabelCell(2, 0, {"最小值", "Minimum"}),
    FormulaCell(2, 1, "Min", "=IF(ISERROR(MIN({~DataColumn})),\"\",MIN({~DataColumn}))"),
    LabelCell(3, 0, {"最大值", "Maximun"}),
    FormulaCell(3, 1, "Max", "=IF(ISERROR(MAX({~DataColumn})),\"\",MAX({~DataColumn}))"),
    LabelCell(4, 0, {"极差", "Range"}),
    FormulaCell(4, 1, "", "={Max}-{Min}"),
    LabelCell(5, 0, {"平均值", "Average"}),
    FormulaCell(5, 1, "", "=IF(ISERROR(AVERAGE({~DataColumn})),\"\",AVERAGE({~DataColumn}))"),
    LabelCell(6, 0, {"标准偏差", "Standard Deviation"}),
    FormulaCell(6, 1, "", "=IF(ISERROR(STDEV({~DataColumn})),\"\",STDEV({~DataColumn}))"),
    GridFrame(1, 0, 6, 2),
};

// Rows from the error block's title. The error rows are the Count - k rows from period k + 1:
// {K} is k as the formulas read it, {PK} the same as a term of a difference. A statistic of
// no error (a series no longer than k, or no reading but 0 for the percentages) is empty, and
// so is SDE of a single error.
constexpr ReportCell kErrorStatistics[] = {
    LabelCell(0, 0, "{StatisticsTitle}", kBold),
    LabelCell(1, 0, {"标准误差总和", "Total Standard Error"}),
    FormulaCell(1, 1, "", "=IF(COUNT({~SEColumn})=0,\"\",SUM({~SEColumn}))"),
    LabelCell(2, 0, {"平均误差", "ME"}),
    FormulaCell(2, 1, "", "=IF(COUNT({~ErrorColumn})=0,\"\",AVERAGE({~ErrorColumn}))"),
    LabelCell(3, 0, {"平均误差绝对值", "MAE"}),
    FormulaCell(3, 1, "", "=IF(COUNT({~AbsErrorColumn})=0,\"\",AVERAGE({~AbsErrorColumn}))"),
    LabelCell(4, 0, {"平均误差百分比", "MPE"}),
    FormulaCell(4, 1, "", "=IF(COUNT({~PctErrorColumn})=0,\"\",AVERAGE({~PctErrorColumn}))", kPercent),
    LabelCell(5, 0, {"平均误差绝对值百分比", "MAPE"}),
    FormulaCell(5, 1, "", "=IF(COUNT({~AbsPctErrorColumn})=0,\"\",AVERAGE({~AbsPctErrorColumn}))", kPercent),
    LabelCell(6, 0, {"误差均方和", "MSE"}),
    ArrayCell(6, 1, "MSE", "=IF({Count}-{PK}<1,\"\",AVERAGE(OFFSET({Error1},{K},,{Count}-{PK})^2))"),
    LabelCell(7, 0, {"误差均方和的根", "RMSE"}),
    FormulaCell(7, 1, "", "=IF({~MSE}=\"\",\"\",{~MSE}^0.5)"),
    LabelCell(8, 0, {"误差标准偏差", "SDE"}),
};
// SDE over the error rows, divided by their number less one: counted from period 1 with k
// read from the parameter cells, or from the first error row when k is a fixed number.
constexpr ReportCell kSdeFromParameters[] = {FormulaCell(
    8, 1, "",
    "=IF({Count}-{PK}<2,\"\",SQRT(SUMXMY2(OFFSET({~Data1},{K},,{Count}-{PK}),OFFSET({~Fc1},{K},,{Count}-{PK}))/"
    "({Count}-{PK}-1)))")};
constexpr ReportCell kSdeFromFirstError[] = {FormulaCell(
    8, 1, "",
    "=IF({Count}-{K1}<1,\"\",SQRT(SUMXMY2(OFFSET({~DataK},,,{Count}-{K}),OFFSET({~FcK},,,{Count}-{K}))/"
    "({Count}-{K1})))")};
constexpr ReportCell kErrorGrid[] = {GridFrame(1, 0, 8, 2)};

// The error columns, written from the "Error" column on: an error from the period after k on;
// a reading of 0 has no percentage error.
constexpr ReportCell kErrorCells[] = {
    FormulaCell(1, 0, "", "=IF({~No1}>{K},{~Data1}-{~Fc1},\"\")"),
    FormulaCell(1, 1, "", "=IF({~No1}>{K},ABS({~Data1}-{~Fc1}),\"\")"),
    FormulaCell(1, 2, "", "=IF({~No1}>{K},IF({~Data1}=0,\"\",({~Data1}-{~Fc1})/{~Data1}),\"\")", kPercent),
    FormulaCell(1, 3, "", "=IF({~No1}>{K},IF({~Data1}=0,\"\",ABS(({~Data1}-{~Fc1})/{~Data1})),\"\")", kPercent),
};
// Their headers, from the "Standard Error" column on.
constexpr ReportCell kErrorHeads[] = {
    LabelCell(0, 0, {"标准误差", "Standard Error"}, kCentre),
    LabelCell(0, 1, {"误差", "Error"}, kCentre),
    LabelCell(0, 2, {"误差绝对值", "Absolute Error"}, kCentre),
    LabelCell(0, 3, {"误差百分比", "Percentage Error"}, kCentre),
    LabelCell(0, 4, {"误差绝对值百分比", "Absolute Percentage Error"}, kCentre),
};

constexpr ReportCell kInputHeads[] = {
    LabelCell(0, kNoColumn, {"序号", "No."}, kCentre),
    LabelCell(0, kTimeColumn, {"时间序列", "Time Series"}, kCentre),
    LabelCell(0, kDataColumn, {"数据", "Data"}, kCentre),
};

// k as a whole number, or none when it is read from the parameter cells.
std::optional<std::int32_t> FixedOffset(std::string_view k) {
  if (k.empty() || !std::all_of(k.begin(), k.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  return std::stoi(std::string(k));
}

// The cells of a range along its one line, as one column of values.
fm::Array AsColumn(const Range& line) {
  const fm::Array values = line.values();
  fm::Array column(values.rows() * values.cols(), 1);
  column.values() = values.values();
  return column;
}

bool OneLine(const Range& range, bool byColumn) {
  return range.areaCount() == 1 && (byColumn ? range.columns().count() : range.rows().count()) == 1;
}

}  // namespace

std::optional<ForecastInputs> ReadForecastInputs(Report& r, const OutputOptions& output, const Range& TimeSeriesRange,
                                                 const Range& DataRange) {
  std::optional<Range> data = r.Data(DataRange, Holds::Anything);
  if (!data) return std::nullopt;
  const Range time = StripLabelLine(TimeSeriesRange, output.hasLabel, output.byColumn, true);
  if (!OneLine(*data, output.byColumn) || !OneLine(time, output.byColumn)) {
    r.Refuse({"数据范围必须按分组方式为一列或一行！",
              "The data range must be one column (Group By Column) or one row (Group By Row)!"});
    return std::nullopt;
  }
  if (time.count() != data->count()) {
    r.Refuse({"时间序列的单元格数必须与数据范围相同！", "The time series must have as many cells as the data range!"});
    return std::nullopt;
  }
  const auto n = static_cast<std::int32_t>(data->count());
  if (n < 2) {
    r.Refuse({"数据范围至少需要两个观测值！", "The data range must hold at least two observations!"});
    return std::nullopt;
  }
  if (!r.NoEmptyCell(*data)) return std::nullopt;
  const fm::Array values = AsColumn(*data);
  for (std::int32_t i = 0; i < n; ++i) {
    const fm::Value& v = values.at(i, 0);
    if (v.isNumber()) continue;
    const std::string address = (output.byColumn ? data->offset(i, 0) : data->offset(0, i)).resize(1, 1).address();
    r.Refuse({"单元格" + address + "不是数值！", "Cell " + address + " is not a number!"});
    return std::nullopt;
  }
  return ForecastInputs{time, *data, n};
}

void PlaceForecastFrame(Report& r, const StatisticsShape& s, const ForecastInputs& in) {
  const Range& A = r.Anchor();
  ReportNames& names = r.Names();
  names.Cell("No1", A.offset(1, kNoColumn));
  const fm::Array times = AsColumn(in.time);
  bool numericTimes = true;
  for (std::int32_t i = 0; i < times.rows(); ++i) numericTimes = numericTimes && times.at(i, 0).isNumber();
  names.Cell("XAxes1", A.offset(1, numericTimes ? kTimeColumn : kNoColumn));
  names.Cell("Data1", A.offset(1, kDataColumn));
  names.Cell("Fc1", A.offset(1, s.forecast));
  names.Cell("Error1", A.offset(1, s.errors + 1));
  names.Cell("DataColumn", ColumnToSheetEnd(A.offset(1, kDataColumn)));
  names.Cell("SEColumn", ColumnToSheetEnd(A.offset(1, s.errors)));
  names.Cell("ErrorColumn", ColumnToSheetEnd(A.offset(1, s.errors + 1)));
  names.Cell("AbsErrorColumn", ColumnToSheetEnd(A.offset(1, s.errors + 2)));
  names.Cell("PctErrorColumn", ColumnToSheetEnd(A.offset(1, s.errors + 3)));
  names.Cell("AbsPctErrorColumn", ColumnToSheetEnd(A.offset(1, s.errors + 4)));
  names.Text("StatisticsTitle", std::string(s.title.in(r.Language())));
  if (std::optional<std::int32_t> k = FixedOffset(s.firstError)) {
    names.Text("K", std::to_string(*k));
    names.Text("PK", std::to_string(*k));
    names.Text("K1", std::to_string(*k + 1));
    names.Cell("DataK", A.offset(1 + *k, kDataColumn));
    names.Cell("FcK", A.offset(1 + *k, s.forecast));
  } else {
    const std::string offset = names.Fill(s.firstError);
    const bool term = offset.find_first_of("+-*/") == std::string::npos;
    names.Text("K", offset);
    names.Text("PK", term ? offset : "(" + offset + ")");
  }
  r.Place(kBasicStatistics, A.offset(s.h, 0));
  r.Place(kErrorStatistics, A.offset(s.h + 8, 0));
}

void WriteForecastStatistics(Report& r, const StatisticsShape& s) {
  const Range& A = r.Anchor();
  r.Write(kBasicStatistics, A.offset(s.h, 0));
  const Range errors = A.offset(s.h + 8, 0);
  r.Write(kErrorStatistics, errors);
  if (FixedOffset(s.firstError))
    r.Write(kSdeFromFirstError, errors);
  else
    r.Write(kSdeFromParameters, errors);
  r.Write(kErrorGrid, errors);
  A.offset(0, 2).entireColumn().setColumnWidth(1);
}

void WritePeriodInputs(Report& r, const ForecastInputs& in) {
  const Range& A = r.Anchor();
  r.Write(kInputHeads, A);
  WriteNumbers(A.offset(1, kNoColumn), in.n);
  CopyLabels(in.time, A.offset(1, kTimeColumn));
  A.offset(1, kDataColumn).resize(in.n, 1).setValue(AsColumn(in.data));
}

void ContinueSeries(Report& r, std::int32_t n, std::int32_t rows, std::int32_t forecast) {
  const Range& A = r.Anchor();
  const Range labels = A.offset(n - 1, kNoColumn).resize(2, 2);
  labels.autoFill(labels.resize(2 + rows, 2), sh::xlFillSeries);
  const Range last = A.offset(n, forecast);
  last.autoFill(last.resize(1 + rows, 1), sh::xlFillDefault);
}

void NameTableCells(Report& r, std::span<const TableCell> cells) {
  for (const TableCell& c : cells) r.Names().Cell(c.name, r.Anchor().offset(c.row, c.col));
}

void DefineSheetNames(Report& r, std::span<const SheetName> names) {
  for (const SheetName& n : names) r.DefineName(n.name, n.refersTo);
}

void DrawForecastChart(Report& r, const ForecastOptions& o, std::span<const SeriesSpec> series, std::int32_t top) {
  if (!o.ChartOutput) return;
  const Range& A = r.Anchor();
  const ChartSpec spec{.name = "TavoxStat_DataForecast",
                       .type = platform::chart::xlXYScatterLines,
                       .series = series,
                       .legend = platform::chart::xlLegendPositionTop};
  platform::chart::Chart& chart =
      r.Draw(spec, {.left = A.offset(0, kNoColumn).left(), .top = A.offset(top, kNoColumn).top(), .width = 450, .height = 280});
  for (long i = 2; i <= static_cast<long>(series.size()); ++i) chart.SeriesCollection(i).Smooth(true);
  chart.Axes(platform::chart::xlCategory, platform::chart::xlPrimary).TickLabels().Orientation(90);
}

void WriteErrorColumns(Report& r, const StatisticsShape& s, std::int32_t n) {
  const Range& A = r.Anchor();
  r.Write(kErrorHeads, A.offset(0, s.errors));
  A.offset(0, s.errors - 1).entireColumn().setColumnWidth(1);
  r.Write(kErrorCells, A.offset(0, s.errors + 1), {.count = n, .filled = true});
}

void FrameForecastTable(Report& r, const StatisticsShape& s, std::int32_t n) {
  const Range& A = r.Anchor();
  DrawTableGrid(A.offset(0, kNoColumn).resize(n + 1, s.errors - 1 - kNoColumn), true, true);
  DrawTableGrid(A.offset(0, s.errors).resize(n + 1, 5), true, true);
}

}  // namespace Dorn_TimeSeries
