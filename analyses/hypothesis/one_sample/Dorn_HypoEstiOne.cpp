#include "analyses/hypothesis/one_sample/Dorn_HypoEstiOne.h"

#include <algorithm>
#include <string>

#include "analyses/hypothesis/shared/graph_tables.h"
#include "analyses/hypothesis/shared/hypothesis.h"
#include "analyses/hypothesis/shared/test_charts.h"
#include "core/Dorn_Func.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_HypoEsti {

namespace Dorn_HypoEstiOne_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;

enum class Variant { T, Z };

constexpr std::int32_t kMinRows = 27;  // the last row of the test itself is row 26
constexpr std::int32_t kColumns = 16;  // from the labels to the "CI on Chart" column

constexpr std::string_view kUnlessNoSpread =
    R"(If({StDev}<=1E-12*Max(Abs({Min}),Abs({Max})),"",({Mean}-{HypoValue})/{SE}))";

// Everything below is placed at the anchor. Columns 0 and 1 hold the test; from raw data,
// columns 3 to 15 the data column and the tables behind the charts.
constexpr ReportCell kTHead[] = {
    LabelCell(0, 0, {"单样本的t检验", "One Sample t Test"}, kBold),
    LabelCell(2, 0, {"选项", "Options"}, kBold),
    GridFrame(3, 0, 5, 2),
};
// The Z test's options end with the known standard deviation, written in both modes.
constexpr ReportCell kZHead[] = {
    LabelCell(0, 0, {"单样本的Z检验", "One Sample Z Test"}, kBold),
    LabelCell(2, 0, {"选项", "Options"}, kBold),
    LabelCell(8, 0, {"标准偏差", "Standard Deviation"}),
    InputCell(8, 1, "Sigma", kPlain, {sh::xlValidateDecimal, sh::xlGreater, "0"}),
    GridFrame(3, 0, 6, 2),
};

// The statistics: formulas over the data column, or the typed values in input cells.
constexpr ReportCell kTStatisticsRaw[] = {
    LabelCell(9, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(10, 0, {"样本容量", "Sample Size"}),
    FormulaCell(10, 1, "N", "=Count({Data})"),
    LabelCell(11, 0, {"样本平均值", "Sample Mean"}),
    FormulaCell(11, 1, "Mean", R"(=If(IsError(Average({Data})),"",Average({Data})))"),
    LabelCell(12, 0, {"标准偏差", "Standard Deviation"}),
    FormulaCell(12, 1, "StDev", R"(=If(IsError(StDev({Data})),"",StDev({Data})))"),
    LabelCell(13, 0, {"最小值", "Minimum"}),
    FormulaCell(13, 1, "Min", R"(=If(IsError(Min({Data})),"",Min({Data})))"),
    LabelCell(14, 0, {"最大值", "Maximum"}),
    FormulaCell(14, 1, "Max", R"(=If(IsError(Max({Data})),"",Max({Data})))"),
    GridFrame(10, 0, 5, 2),
};
constexpr ReportCell kTStatisticsTyped[] = {
    LabelCell(9, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(10, 0, {"样本容量", "Sample Size"}),
    InputCell(10, 1, "N", kPlain, {sh::xlValidateWholeNumber, sh::xlGreater, "1"}),
    LabelCell(11, 0, {"样本平均值", "Sample Mean"}),
    InputCell(11, 1, "Mean"),
    LabelCell(12, 0, {"标准偏差", "Standard Deviation"}),
    InputCell(12, 1, "StDev", kPlain, {sh::xlValidateDecimal, sh::xlGreater, "0"}),
    LabelCell(13, 0, {"最小值", "Minimum"}),
    LabelCell(14, 0, {"最大值", "Maximum"}),
    GridFrame(10, 0, 5, 2),
};
constexpr ReportCell kZStatisticsRaw[] = {
    LabelCell(10, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(11, 0, {"样本容量", "Sample Size"}),
    FormulaCell(11, 1, "N", "=Count({Data})"),
    LabelCell(12, 0, {"样本平均值", "Sample Mean"}),
    FormulaCell(12, 1, "Mean", R"(=If(IsError(Average({Data})),"",Average({Data})))"),
    LabelCell(13, 0, {"最小值", "Minimum"}),
    FormulaCell(13, 1, "Min", R"(=If(IsError(Min({Data})),"",Min({Data})))"),
    LabelCell(14, 0, {"最大值", "Maximum"}),
    FormulaCell(14, 1, "Max", R"(=If(IsError(Max({Data})),"",Max({Data})))"),
    GridFrame(11, 0, 4, 2),
};
constexpr ReportCell kZStatisticsTyped[] = {
    LabelCell(10, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(11, 0, {"样本容量", "Sample Size"}),
    InputCell(11, 1, "N", kPlain, {sh::xlValidateWholeNumber, sh::xlGreater, "0"}),
    LabelCell(12, 0, {"样本平均值", "Sample Mean"}),
    InputCell(12, 1, "Mean"),
    LabelCell(13, 0, {"最小值", "Minimum"}),
    LabelCell(14, 0, {"最大值", "Maximum"}),
    GridFrame(11, 0, 4, 2),
};

// The standard error of the mean from {Spread} (s, or the known sigma) and the statistic.
// From raw data the t statistic is undefined, the empty text, for a sample whose standard
// deviation is 0 or within round-off of the values.
constexpr ReportCell kIntermediate[] = {
    LabelCell(16, 0, {"中间计算", "Intermediate Calculations"}, kBold),
    LabelCell(17, 0, {"均值标准误差", "Standard Error of the Mean"}),
    FormulaCell(17, 1, "SE", "={Spread}/({N}^0.5)"),
    LabelCell(18, 0, "{StatisticLabel}"),
    FormulaCell(18, 1, "T", "={TStatistic}"),
    GridFrame(17, 0, 2, 2),
};

// From raw data: the sample in one column, and the heads of the tables behind the charts.
constexpr ReportCell kOriginalData[] = {
    LabelCell(0, 3, {"原始数据", "Original Data"}, kBold),
    LabelCell(2, 3, {"转换成单列", "One Column"}, kBold),
    LabelCell(3, 3, {"数据", "Data"}),
};
constexpr ReportCell kGraphHeads[] = {
    LabelCell(0, 5, {"图形", "Graphs"}, kBold),
    LabelCell(2, 5, {"单值图", "Individual Plots"}, kBold, "IndivTitle"),
    LabelCell(3, 5, {"Y轴", "Y Axes"}, kPlain, "IndivHeader"),
    LabelCell(2, 12, {"箱线图", "Box-Whisker Plot"}, kBold, "BoxTitle"),
};

bool HypoEstiOne(const Range& DataRange, const OneSampleOptions& o, Variant variant) {
  return RunReport(o.output, [&](Report& r) {
    const bool z = variant == Variant::Z;
    const bool known = o.StatisticsKnown;
    const std::int32_t lang = r.Language();
    // The charts go to the data's sheet, or to the new sheet with the report.
    sh::Worksheet* chartSheet = &DataRange.worksheet();
    std::optional<Range> data;
    std::int32_t n = 0;
    if (!known) {
      data = r.Data(DataRange, z ? kOneZRule : kOneTRule);
      if (!data) return false;
      n = static_cast<std::int32_t>(WorksheetCount(*data));
    }
    const Range& A = r.Anchor();
    if (o.output.newSheet) chartSheet = &r.Sheet();
    const std::int32_t classes = GetHistClassCount(n);

    ReportNames& names = r.Names();
    const std::span<const ReportCell> head = z ? std::span<const ReportCell>(kZHead) : kTHead;
    const std::span<const ReportCell> statistics =
        z ? (known ? std::span<const ReportCell>(kZStatisticsTyped) : kZStatisticsRaw)
          : (known ? std::span<const ReportCell>(kTStatisticsTyped) : kTStatisticsRaw);
    if (!known) {
      const Range column = A.offset(4, 3).resize(n, 1);
      names.Cell("Data", column);
      names.Cell("Values", column);
      names.Cell("Positions", A.offset(4, 5).resize(n, 1));
    }
    for (auto table : {head, statistics, std::span<const ReportCell>(kIntermediate)}) r.Place(table, A);
    PlaceHypothesisRows(r, A.offset(3, 0), {"假设均值", "Hypothesized Mean"});
    r.Place(kIntervalBlock, A.offset(20, 0));
    r.Place(kResultBlock, A.offset(24, 0));
    names.Text("StatisticLabel",
               std::string((z ? Bilingual{"Z检验统计量", "Z Test Statistics"} : Bilingual{"t检验统计量", "t Test Statistics"})
                               .in(lang)));
    names.Text("Spread", names.Fill(z ? "{Sigma}" : "{StDev}"));
    names.Text("TStatistic", names.Fill(z || known ? "({Mean}-{HypoValue})/{SE}" : kUnlessNoSpread));
    names.Text("Caption", names.Fill(kConfidenceCaption.in(lang)));
    if (z) {
      names.Text("LowerLimit", names.Fill(kZLowerLimit));
      names.Text("UpperLimit", names.Fill(kZUpperLimit));
      names.Text("PValueFormula", names.Fill(kZPValue));
    } else {
      names.Text("DF", names.Fill("{N}-1"));
      BindStudentT(names, names.Fill("1-{Level}"), names.Fill("(1-{Level})*2"));
    }

    const std::int32_t rows = known ? kMinRows : std::max({kMinRows, n + 9, classes + 8});
    if (!r.Begin(rows, known ? 2 : kColumns)) return false;

    if (!known) {
      SpacerColumn(A, 2);
      r.Write(kOriginalData, A);
      CopySample(*data, A.offset(4, 3));
      DrawTableGrid(A.offset(3, 3).resize(n + 1, 1), true, true);
    }
    r.Write(head, A);
    WriteHypothesisRows(r, A.offset(3, 0), o.Direction, o.HypothesizedMean, o.ConfidenceLevel);
    if (z) r.Fill("Sigma", o.SigmaText);
    r.Write(statistics, A);
    if (known) {
      r.Fill("N", o.SampleSizeText);
      r.Fill("Mean", o.SampleMeanText);
      if (!z) r.Fill("StDev", o.SampleStDevText);
    }
    r.Write(kIntermediate, A);
    r.Write(kIntervalBlock, A.offset(20, 0));
    r.Write(kResultBlock, A.offset(24, 0));
    if (known) {
      r.Finish();
      return true;
    }

    // The tables behind the charts, written whatever charts are asked for.
    SpacerColumn(A, 4);
    r.Write(kGraphHeads, A);
    WritePositions(r, A.offset(4, 5), names.Cells("Data"), "1");
    DrawTableGrid(A.offset(3, 5).resize(n + 1, 1), true, true);
    SpacerColumn(A, 6);
    WriteHistogramTable(r, A.offset(2, 7), {"直方图", "Histogram"}, classes, names.Cells("Data"));
    SpacerColumn(A, 11);
    WriteBoxWhiskerLabels(r, A.offset(3, 12));
    const BoxWhiskerColumn box =
        WriteBoxWhiskerColumn(r, A.offset(3, 13), names.Cells("Data"), names.Fill("{Min}"), names.Fill("{Max}"));
    NameBoxWhiskerColumn(r, box, "1.5");
    DrawTableGrid(A.offset(3, 12).resize(std::max(box.outside, 1) + 6, 2), true, true);
    SpacerColumn(A, 14);
    names.Text("LowerEnd", names.Fill("{Min}"));
    names.Text("UpperEnd", names.Fill("{Max}"));
    WriteChartInterval(r, A.offset(2, 15));
    r.Finish();

    r.ClearCharts(chartSheet);
    ChartStack charts(A.offset(28, 0), A, *chartSheet);
    if (o.ShowIndividualPlot) DrawIndividualPlot(r, charts.Next());
    if (o.ShowHistogram) DrawHistogram(r, charts.Next());
    if (o.ShowBoxWhisker) DrawBoxWhisker(r, charts.Next(), box.outside);
    return true;
  });
}

}  // namespace Dorn_HypoEstiOne_cpp

bool HypoEstiOneT(const Range& DataRange, const OneSampleOptions& o) { return Dorn_HypoEstiOne_cpp::HypoEstiOne(DataRange, o, Dorn_HypoEstiOne_cpp::Variant::T); }

bool HypoEstiOneZ(const Range& DataRange, const OneSampleOptions& o) { return Dorn_HypoEstiOne_cpp::HypoEstiOne(DataRange, o, Dorn_HypoEstiOne_cpp::Variant::Z); }

}  // namespace Dorn_HypoEsti
