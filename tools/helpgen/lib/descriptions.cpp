#include "tools/helpgen/lib/help_pages.h"

namespace helpgen {
namespace {

// What each dialog does, in a sentence, in English and Chinese; for the dialogs
// whose reports are built, what a report holds.
constexpr Description kDescriptions[] = {
    {"frmTemplate", "Creates a workbook from a template of the add-in's template folder, saves the active workbook as a template, or deletes a template.",
     "从插件模板文件夹中的模板新建工作簿，把活动工作簿保存为模板，或删除模板。"},
    {"frmOtherAbout", "Shows the add-in's version, the host's version and the links to the supporting site and forum.",
     "显示插件版本、Excel版本以及支持网站和论坛的链接。"},
    {"frmDescStat", "Writes a table of descriptive statistics (location, spread, shape, percentiles) with standardised values and a box-whisker chart.",
     "输出描述统计表（位置、离散程度、形状、百分位数），以及标准化值和箱线图。",
     "The report starts at the target cell, or at cell A1 of a new sheet when \"Output to New Sheet\" is ticked. "
     "Its table \"Descriptive statistics\" treats every cell of the data range, without the label line, as one sample: "
     "the count, the arithmetic, geometric and harmonic means, the trimmed mean, the mode and the sum; the minimum, "
     "the quartiles and the median, the maximum, the range, the interquartile range, the k-th largest and k-th "
     "smallest values, a percentile and the 10th to 90th percentile range; the sample and population standard "
     "deviations and variances, the standard error, kurtosis, skewness and the coefficient of variation; the "
     "confidence intervals of the mean with unknown and with known variance; the mean deviation, the root mean "
     "square and the moment, central moment and origin moment of the chosen order; the Anderson-Darling normality "
     "test; and the two whisker ends of the box plot. The cyan cells (trim ratio, the two k, the percentage of the "
     "percentile, the confidence degree, the known variance, the orders and the origin of the moments) are inputs "
     "that may be changed afterwards. With \"Standard Transpose\" the standardised value of every data value stands "
     "to the right of the table; with \"Display Box-Whisker Plots\" the chart \"TavoxStat_BoxWhiskerChart\" is drawn "
     "from the table's quartiles, median and whiskers. Unless \"Include formula\" is ticked the report is frozen to "
     "values.",
     "报告从目标单元格开始，勾选“输出到新的工作表”时从新工作表的A1开始。“描述统计”表把数据范围中去掉标志行后的全部单元格作为一个样本："
     "数据个数、算术平均值、几何平均值、调和平均值、修正平均值、众数和总和；最小值、四分位数和中位数、最大值、极差、四分位距、"
     "第k大和第k小的值、百分位数以及第10与第90百分位数间距；样本和总体的标准偏差与方差、标准误差、峰度、偏度和变异系数；"
     "方差未知和方差已知时的均值置信区间；平均偏差、均方根以及所选阶数的矩、中心矩和原点矩；安德森-达令正态性检验；"
     "以及箱线图的下须线和上须线。青色单元格（修正比率、两个k值、百分位数的百分数、置信度、已知的方差、矩的阶数和原点）"
     "是输入单元格，之后可以修改。勾选“标准化变换”时在表的右侧给出每个数据的标准化值；勾选“显示盒须图”时根据表中的"
     "四分位数、中位数和须线绘制图表“TavoxStat_BoxWhiskerChart”。未勾选“包含公式”时，报告转换为数值。"},
    {"frmDescGraphSummary", "Summarises one sample graphically: confidence intervals for mean, median and sigma, the Anderson-Darling test, a histogram with normal curve and a box plot.",
     "对单个样本作图形化汇总：均值、中位数和标准差的置信区间，安德森-达令检验，带正态曲线的直方图和箱线图。",
     "The report starts at the target cell, or at cell A1 of a new sheet, with a copy of the data (\"Original Data\"). "
     "Beside it stand the \"Parameters\" (the confidence level and the number of histogram classes, cyan cells that "
     "may be changed afterwards, with the decimals of the data and the class width), the \"Statistics\" (count, "
     "average, standard deviation, variance, skewness, kurtosis, minimum, quartiles, median and maximum), the "
     "\"Confidence Interval\" table for the average, the median and the standard deviation, the two whisker ends of "
     "the \"Box-Whisker Plots\" and the \"Anderson-Darling Normality Test\". Further right come the \"Histogram "
     "Calculational Table\" (class limits and centres, observed frequencies and normal probabilities) and the "
     "\"Unqualified Data\" block, which counts and lists the values beyond the whiskers. Three charts stand in a "
     "column to the right of the report: \"TavoxStat_Histogram\" (the histogram with its normal curve), "
     "\"TavoxStat_BoxWhisker\" (the box plot, values beyond the whiskers in red) and \"TavoxStat_CIChart\" (the "
     "confidence intervals of the average and the median). With \"Include formula\" ticked, changing a parameter or "
     "a data value recomputes the report and reshapes the charts; otherwise the report is frozen to values.",
     "报告从目标单元格开始（或从新工作表的A1开始），先是数据的副本（“原始数据”）。旁边依次是“参数”（置信度和直方图的区间个数，"
     "为青色单元格，之后可以修改，另有数据的小数位数和区间宽度）、“统计量”（数据个数、平均值、标准偏差、方差、偏度、峰度、"
     "最小值、四分位数、中位数和最大值）、平均值、中位数和标准偏差的“置信区间”、“箱线图”的下须线和上须线以及"
     "“安德森-达令正态性检验”。再往右是“直方图计算表”（区间界限、组中值、实际频数和正态概率）和“不合格数据”，"
     "统计并列出位于须线以外的数据。报告右侧纵向排列三个图表：“TavoxStat_Histogram”（带正态曲线的直方图）、"
     "“TavoxStat_BoxWhisker”（箱线图，须线以外的数据为红点）和“TavoxStat_CIChart”（平均值和中位数的置信区间）。"
     "勾选“包含公式”时，修改参数或数据会重新计算报告并更新图表；否则报告转换为数值。"},
    {"frmDescStatDotScale", "Draws a dot scale diagram of the data along one axis.", "沿一根坐标轴绘制数据的点距图。",
     "The report starts at the target cell, or at cell A1 of a new sheet. Its \"Calculation Table\" holds the data "
     "sorted in ascending order (\"Ordered Data\") with the height of each dot (\"Rank\"), so that equal values stack "
     "up, and the \"Statistics\": the mean, the median, the first and third quartiles, the sample standard deviation, "
     "the ±1, ±2 and ±3 standard deviation spans and the 95% confidence limits of the mean, each beside the height "
     "at which the chart draws its mark. The chart \"TavoxStat_DotScaleChart\", placed to the right of the report, "
     "shows every value as a dot along one value scale, with strokes for those statistics. Unless \"Include "
     "formula\" is ticked the report is frozen to values.",
     "报告从目标单元格开始（或从新工作表的A1开始）。“计算表”中有按升序排列的数据（“排序数据”）和每个点的高度（“秩”），"
     "相等的数据因此叠放；“统计量”给出平均值、中位数、第一和第三四分位数、样本标准偏差、±1、±2和±3倍标准偏差的范围"
     "以及均值的95%置信区间上下限，每个统计量旁边是图中标记的高度。报告右侧的图表“TavoxStat_DotScaleChart”沿一根数值轴"
     "把每个数据画成一个点，并用线段标出这些统计量。未勾选“包含公式”时，报告转换为数值。"},
    {"frmSPCBoxCoxTran", "Transforms data by a power or the logarithm (Box-Cox) and tests the data before and after for normality.",
     "用幂变换或对数变换（Box-Cox）转换数据，并对转换前后的数据作正态性检验。",
     "The report starts at the target cell, or at cell A1 of a new sheet, with a copy of the data (\"Before "
     "Transformate\") and beside it the transformed data (\"Transformated\"): the natural logarithm of each value when "
     "Lambda is 0 or empty, the value to the power Lambda otherwise, and an empty cell where the transformation is not "
     "defined (the logarithm of a value that is not positive, a negative value to a fractional power, 0 to a negative "
     "one). The table \"Box-Cox Transformation\" holds Lambda and the count, and below it the Anderson-Darling "
     "normality test of the data before and after the transformation (statistic, P value and result at the level of "
     "significance). Lambda and the level are cyan cells: with \"Include formula\" ticked, changing them recomputes "
     "the transformed data and the tests; otherwise the report is frozen to values.",
     "报告从目标单元格开始（或从新工作表的A1开始），先是数据的副本（“转换前”），旁边是转换后的数据（“转换后”）："
     "λ为0或留空时取每个数据的自然对数，否则取数据的λ次幂；无法转换的数据（非正数的对数、负数的分数次幂、0的负数次幂）"
     "显示为空。“Box-Cox转换”表给出λ和数据个数，其下是转换前和转换后数据的安德森-达令正态性检验（统计量、P值以及"
     "按显著性水平给出的检验结果）。λ和显著性水平是青色单元格：勾选“包含公式”时，修改它们会重新计算转换后的数据和"
     "检验；否则报告转换为数值。"},
    {"frmSPCVarXBarR", "Draws the average and range control charts of subgrouped data with the selected special-cause tests.",
     "对分组数据绘制均值-极差控制图，并进行所选的特殊原因检验。",
     "The report starts at the target cell, or at cell A1 of a new sheet. In its first three columns the \"Chart ""Information\" holds the specifications (cyan cells that may be changed afterwards), the dates and the statistics ""of all measurements, the control-chart factors (A2, d2, D3, D4), the σ estimate, the control limits and σ lines of both ""charts, the process measures (Cp, CPU, CPL, Cpk, CR, Pp, PPU, PPL, Ppk, PR, the Z values and tail fractions, σm ""and Cpm) and the count of the plotted points in each σ zone. To its right stand the \"Datasheet of Control Chart\" ""(subgroup number, date, measurements, average and range), the criteria tables of both charts (each test on or off with \"√\" or \"×\" and its k chosen from a ""list; the letters A to H of the tests that fire in every subgroup row), the out-of-control signals and an empty ""\"Event Log\" column. The charts \"TavoxStat_SPCAvgChart\" and \"TavoxStat_SPCRangeChart\" stand below the datasheet, with the letters of the tests that fire in red ""above their points; \"Include Horizontal Histogram\" adds a bar chart of the σ-zone counts beside each chart, ""grouped with it. With \"Include formula\" ticked the report is live: a subgroup typed below the datasheet, with ""the formulas of the last row dragged down, joins the limits, the tests and both charts; otherwise the report is ""frozen to values.",
     "报告从目标单元格开始（或从新工作表的A1开始）。前三列的“控制图信息”给出规格（青色单元格，之后可以修改）、日期和全部测量值的统计量、""控制图系数（A2、d2、D3、D4）、σ估计、两个控制图的控制限和σ线、过程的测量（Cp、CPU、CPL、Cpk、CR、Pp、PPU、PPL、Ppk、PR、Z值和尾部比例、σm和Cpm）""以及落在各σ区间内的点数。其右侧依次是“控制图数据计算表”（子组编号、日期、测量值、平均值和极差）、两个控制图的准则表（每个准则可用“√”或“×”开关，k值可从列表中选择；""每个子组行给出触发准则的字母A～H）、不受控信号和空白的“事件日志”列。控制图“TavoxStat_SPCAvgChart”和“TavoxStat_SPCRangeChart”位于数据表下方，触发准则的字母以红色标在点的上方；""勾选“包含水平直方图”时，在每个控制图旁加一个σ区间计数的条形图，并与控制图组合。勾选“包含公式”时报告是活的：""在数据表下方输入新的子组并向下拖动最后一行的公式，新子组即进入控制限、准则和两个控制图；否则报告转换为数值。"},
    {"frmSPCVarXBarS", "Draws the average and standard deviation control charts of subgrouped data with the selected special-cause tests.",
     "对分组数据绘制均值-标准差控制图，并进行所选的特殊原因检验。",
     "The report starts at the target cell, or at cell A1 of a new sheet. In its first three columns the \"Chart ""Information\" holds the specifications (cyan cells that may be changed afterwards), the dates and the statistics ""of all measurements, the control-chart factors (A3, c4, B3, B4), the σ estimate, the control limits and σ lines of both ""charts, the process measures (Cp, CPU, CPL, Cpk, CR, Pp, PPU, PPL, Ppk, PR, the Z values and tail fractions, σm ""and Cpm) and the count of the plotted points in each σ zone. To its right stand the \"Datasheet of Control Chart\" ""(subgroup number, date, measurements, average and standard deviation), the criteria tables of both charts (each test on or off with \"√\" or \"×\" and its k chosen from a ""list; the letters A to H of the tests that fire in every subgroup row), the out-of-control signals and an empty ""\"Event Log\" column. The charts \"TavoxStat_SPCAvgChart\" and \"TavoxStat_SPCStDevChart\" stand below the datasheet, with the letters of the tests that fire in red ""above their points; \"Include Horizontal Histogram\" adds a bar chart of the σ-zone counts beside each chart, ""grouped with it. With \"Include formula\" ticked the report is live: a subgroup typed below the datasheet, with ""the formulas of the last row dragged down, joins the limits, the tests and both charts; otherwise the report is ""frozen to values.",
     "报告从目标单元格开始（或从新工作表的A1开始）。前三列的“控制图信息”给出规格（青色单元格，之后可以修改）、日期和全部测量值的统计量、""控制图系数（A3、c4、B3、B4）、σ估计、两个控制图的控制限和σ线、过程的测量（Cp、CPU、CPL、Cpk、CR、Pp、PPU、PPL、Ppk、PR、Z值和尾部比例、σm和Cpm）""以及落在各σ区间内的点数。其右侧依次是“控制图数据计算表”（子组编号、日期、测量值、平均值和标准偏差）、两个控制图的准则表（每个准则可用“√”或“×”开关，k值可从列表中选择；""每个子组行给出触发准则的字母A～H）、不受控信号和空白的“事件日志”列。控制图“TavoxStat_SPCAvgChart”和“TavoxStat_SPCStDevChart”位于数据表下方，触发准则的字母以红色标在点的上方；""勾选“包含水平直方图”时，在每个控制图旁加一个σ区间计数的条形图，并与控制图组合。勾选“包含公式”时报告是活的：""在数据表下方输入新的子组并向下拖动最后一行的公式，新子组即进入控制限、准则和两个控制图；否则报告转换为数值。"},
    {"frmSPCVarMR", "Draws the median and range control charts of subgrouped data with the selected special-cause tests.",
     "对分组数据绘制中位数-极差控制图，并进行所选的特殊原因检验。",
     "The report starts at the target cell, or at cell A1 of a new sheet. In its first three columns the \"Chart ""Information\" holds the specifications (cyan cells that may be changed afterwards), the dates and the statistics ""of all measurements, the control-chart factors (A2', d2, D3, D4), the σ estimate, the control limits and σ lines of both ""charts, the process measures (Cp, CPU, CPL, Cpk, CR, Pp, PPU, PPL, Ppk, PR, the Z values and tail fractions, σm ""and Cpm) and the count of the plotted points in each σ zone. To its right stand the \"Datasheet of Control Chart\" ""(subgroup number, date, measurements, median and range), the criteria tables of both charts (each test on or off with \"√\" or \"×\" and its k chosen from a ""list; the letters A to H of the tests that fire in every subgroup row), the out-of-control signals and an empty ""\"Event Log\" column. The charts \"TavoxStat_SPCMedianChart\" and \"TavoxStat_SPCRangeChart\" stand below the datasheet, with the letters of the tests that fire in red ""above their points; \"Include Horizontal Histogram\" adds a bar chart of the σ-zone counts beside each chart, ""grouped with it. With \"Include formula\" ticked the report is live: a subgroup typed below the datasheet, with ""the formulas of the last row dragged down, joins the limits, the tests and both charts; otherwise the report is ""frozen to values.",
     "报告从目标单元格开始（或从新工作表的A1开始）。前三列的“控制图信息”给出规格（青色单元格，之后可以修改）、日期和全部测量值的统计量、""控制图系数（A2'、d2、D3、D4）、σ估计、两个控制图的控制限和σ线、过程的测量（Cp、CPU、CPL、Cpk、CR、Pp、PPU、PPL、Ppk、PR、Z值和尾部比例、σm和Cpm）""以及落在各σ区间内的点数。其右侧依次是“控制图数据计算表”（子组编号、日期、测量值、中位数和极差）、两个控制图的准则表（每个准则可用“√”或“×”开关，k值可从列表中选择；""每个子组行给出触发准则的字母A～H）、不受控信号和空白的“事件日志”列。控制图“TavoxStat_SPCMedianChart”和“TavoxStat_SPCRangeChart”位于数据表下方，触发准则的字母以红色标在点的上方；""勾选“包含水平直方图”时，在每个控制图旁加一个σ区间计数的条形图，并与控制图组合。勾选“包含公式”时报告是活的：""在数据表下方输入新的子组并向下拖动最后一行的公式，新子组即进入控制限、准则和两个控制图；否则报告转换为数值。"},
    {"frmSPCVarImR", "Draws the individuals and moving range control charts with the selected special-cause tests.",
     "绘制单值-移动极差控制图，并进行所选的特殊原因检验。",
     "The report starts at the target cell, or at cell A1 of a new sheet. In its first three columns the \"Chart ""Information\" holds the specifications (cyan cells that may be changed afterwards), the dates and the statistics ""of all measurements, the control-chart factors of two values (E2, d2, D3, D4), the σ estimate, the control limits and σ lines of both ""charts, the process measures (Cp, CPU, CPL, Cpk, CR, Pp, PPU, PPL, Ppk, PR, the Z values and tail fractions, σm ""and Cpm) and the count of the plotted points in each σ zone. To its right stand the \"Datasheet of Control Chart\" ""(subgroup number, date, the values, each value and the moving range of two consecutive values), the criteria tables of both charts (each test on or off with \"√\" or \"×\" and its k chosen from a ""list; the letters A to H of the tests that fire in every subgroup row), the out-of-control signals and an empty ""\"Event Log\" column. The charts \"TavoxStat_SPCIndiChart\" and \"TavoxStat_SPCMRChart\" (whose one test is test 1) stand below the datasheet, with the letters of the tests that fire in red ""above their points; \"Include Horizontal Histogram\" adds a bar chart of the σ-zone counts beside each chart, ""grouped with it. With \"Include formula\" ticked the report is live: a subgroup typed below the datasheet, with ""the formulas of the last row dragged down, joins the limits, the tests and both charts; otherwise the report is ""frozen to values.",
     "报告从目标单元格开始（或从新工作表的A1开始）。前三列的“控制图信息”给出规格（青色单元格，之后可以修改）、日期和全部测量值的统计量、""控制图系数（两个值的E2、d2、D3、D4）、σ估计、两个控制图的控制限和σ线、过程的测量（Cp、CPU、CPL、Cpk、CR、Pp、PPU、PPL、Ppk、PR、Z值和尾部比例、σm和Cpm）""以及落在各σ区间内的点数。其右侧依次是“控制图数据计算表”（子组编号、日期、测量值、单值和相邻两值的移动极差）、两个控制图的准则表（每个准则可用“√”或“×”开关，k值可从列表中选择；""每个子组行给出触发准则的字母A～H）、不受控信号和空白的“事件日志”列。控制图“TavoxStat_SPCIndiChart”和“TavoxStat_SPCMRChart”（其准则只有准则1）位于数据表下方，触发准则的字母以红色标在点的上方；""勾选“包含水平直方图”时，在每个控制图旁加一个σ区间计数的条形图，并与控制图组合。勾选“包含公式”时报告是活的：""在数据表下方输入新的子组并向下拖动最后一行的公式，新子组即进入控制限、准则和两个控制图；否则报告转换为数值。"},
    {"frmSPCAttp", "Draws the p chart of the proportion of defectives, with fixed or variable limits.", "绘制不合格品率p图，控制限可固定或随样本量变化。"},
    {"frmSPCAttnp", "Draws the np chart of the number of defectives.", "绘制不合格品数np图。"},
    {"frmSPCAttUChart", "Draws the u chart of defects per unit.", "绘制单位缺陷数u图。"},
    {"frmSPCAttc", "Draws the c chart of the number of defects.", "绘制缺陷数c图。"},
    {"frmSPCEWMA", "Draws the exponentially weighted moving average control chart.", "绘制指数加权移动平均控制图。",
     "The report starts at the target cell, or at cell A1 of a new sheet. In its first two columns the \"Control chart information\" holds the specifications (cyan cells that may be changed afterwards), the subgroup size, the first and last date and the number of subgroups; below it the estimate of the starting sigma σ0, chosen in a cyan list cell: typed in (\"1. Input by yourself\"), the mean moving range of the subgroup averages over \"Periods of MR\" subgroups divided by d2, the mean range divided by d2 or the mean standard deviation divided by c4, with the coefficient looked up in the report's own \"Coefficient Table\" (d2 and c4 for N = 2 to 25). The limits use the σ of a subgroup average: σ0/√n for a typed σ0, the range and the standard deviation, σ0 itself for the moving range, which is taken of the averages. To the right stand the \"Datasheet of Control Chart\" (ID No., date, measurements in cyan cells, average, median, range, standard deviation and moving range) and the \"Parameters\": the EWMA z(i) = λ·x̄(i) + (1 − λ)·z(i − 1), starting from the Average 0 (typed, the mean of the averages or of the medians, chosen in its own list cell), the centre line at the grand mean and the limits CL ± 3·σ·√(λ/(2 − λ)·(1 − (1 − λ)^2i)), which widen towards their steady width. The chart is \"TavoxStat_SPCEWMAChart\". The out-of-control signals (\"A\") with their count and an empty \"Log\" column follow, and the chart stands below the datasheet with the signals in red above their points. With \"Include formula\" ticked the report is live: a method picked in a list cell, a changed parameter or a subgroup typed below the datasheet (with the formulas of the last row dragged down) recomputes the limits, the signals and the chart; otherwise the report is frozen to values.",
     "报告从目标单元格开始（或从新工作表的A1开始）。前两列的“控制图信息”给出规格（青色单元格，之后可以修改）、子组尺寸、起止日期和子组个数；其下是初始标准差σ0的估计，在青色列表单元格中选择方法：自行输入（“1. 自行输入”）、子组平均值在“移动极差的周期”个子组内的平均移动极差除以d2、平均极差除以d2或平均标准差除以c4，系数取自报告自身的“系数表”（N = 2～25的d2和c4）。控制限使用子组平均值的σ：自行输入、极差和标准差方法为σ0/√n，移动极差方法取自平均值，直接为σ0。右侧是“控制图数据计算表”（子组编号、日期、青色单元格中的测量值、平均值、中位数、极差、标准差和移动极差）以及“控制图参数”：EWMA z(i) = λ·x̄(i) + (1 − λ)·z(i − 1)，从平均值初始值（自行输入、平均值的平均或中位数的平均，在其列表单元格中选择）开始，中心线为全部数据的总平均值，控制限CL ± 3·σ·√(λ/(2 − λ)·(1 − (1 − λ)^2i))逐渐展宽到稳定宽度。控制图为“TavoxStat_SPCEWMAChart”。其后是不受控信号（“A”）及其个数和空白的“日志”列，控制图位于数据表下方，信号以红色标在点的上方。勾选“包含公式”时报告是活的：在列表单元格中选择其它方法、修改参数，或在数据表下方输入新的子组并向下拖动最后一行的公式，控制限、信号和控制图即随之更新；否则报告转换为数值。"},
    {"frmSPCCuSum", "Draws the one-sided tabular cumulative sum control chart.", "绘制单侧表格累积和控制图。",
     "The report starts at the target cell, or at cell A1 of a new sheet. In its first two columns the \"Control chart information\" holds the specifications (cyan cells that may be changed afterwards), the subgroup size, the first and last date and the number of subgroups; below it the estimate of the starting sigma σ0, chosen in a cyan list cell: typed in (\"1. Input by yourself\"), the mean moving range of the subgroup averages over \"Periods of MR\" subgroups divided by d2, the mean range divided by d2 or the mean standard deviation divided by c4, with the coefficient looked up in the report's own \"Coefficient Table\" (d2 and c4 for N = 2 to 25). The limits use the σ of a subgroup average: σ0/√n for a typed σ0, the range and the standard deviation, σ0 itself for the moving range, which is taken of the averages. To the right stand the \"Datasheet of Control Chart\" (ID No., date, measurements in cyan cells, average, range, standard deviation and moving range) and the \"Parameters\": the upper sum C⁺(i) = max(0, C⁺(i − 1) + x̄(i) − (T + K)) starting from the \"Fast Initial Response\" and the lower sum C⁻(i) = min(0, C⁻(i − 1) + x̄(i) − (T − K)) starting from its negative, with K = k·σ; a sum that reaches its decision line H = h·σ (or −H) signals. The chart \"TavoxStat_SPCCuSumChart\" draws both sums, the decision lines and the target. The out-of-control signals (\"A\") with their count and an empty \"Log\" column follow, and the chart stands below the datasheet with the signals in red above their points. With \"Include formula\" ticked the report is live: a method picked in a list cell, a changed parameter or a subgroup typed below the datasheet (with the formulas of the last row dragged down) recomputes the limits, the signals and the chart; otherwise the report is frozen to values.",
     "报告从目标单元格开始（或从新工作表的A1开始）。前两列的“控制图信息”给出规格（青色单元格，之后可以修改）、子组尺寸、起止日期和子组个数；其下是初始标准差σ0的估计，在青色列表单元格中选择方法：自行输入（“1. 自行输入”）、子组平均值在“移动极差的周期”个子组内的平均移动极差除以d2、平均极差除以d2或平均标准差除以c4，系数取自报告自身的“系数表”（N = 2～25的d2和c4）。控制限使用子组平均值的σ：自行输入、极差和标准差方法为σ0/√n，移动极差方法取自平均值，直接为σ0。右侧是“控制图数据计算表”（子组编号、日期、青色单元格中的测量值、平均值、极差、标准差和移动极差）以及“控制图参数”：上侧累积和C⁺(i) = max(0, C⁺(i − 1) + x̄(i) − (T + K))从“快速初始响应”开始，下侧累积和C⁻(i) = min(0, C⁻(i − 1) + x̄(i) − (T − K))从其相反数开始，K = k·σ；累积和达到决策线H = h·σ（或−H）即为信号。控制图“TavoxStat_SPCCuSumChart”给出两条累积和、决策线和目标线。其后是不受控信号（“A”）及其个数和空白的“日志”列，控制图位于数据表下方，信号以红色标在点的上方。勾选“包含公式”时报告是活的：在列表单元格中选择其它方法、修改参数，或在数据表下方输入新的子组并向下拖动最后一行的公式，控制限、信号和控制图即随之更新；否则报告转换为数值。"},
    {"frmSPCCuSumVMask", "Draws the cumulative sum chart with a V mask.", "绘制带V形模板的累积和控制图。",
     "The report starts at the target cell, or at cell A1 of a new sheet. In its first two columns the \"Control chart information\" holds the specifications (cyan cells that may be changed afterwards), the subgroup size, the first and last date and the number of subgroups; below it the estimate of the starting sigma σ0, chosen in a cyan list cell: typed in (\"1. Input by yourself\"), the mean moving range of the subgroup averages over \"Periods of MR\" subgroups divided by d2, the mean range divided by d2 or the mean standard deviation divided by c4, with the coefficient looked up in the report's own \"Coefficient Table\" (d2 and c4 for N = 2 to 25). The limits use the σ of a subgroup average: σ0/√n for a typed σ0, the range and the standard deviation, σ0 itself for the moving range, which is taken of the averages. To the right stand the \"Datasheet of Control Chart\" (ID No., date, measurements in cyan cells, average, range, standard deviation and moving range) and the \"Parameters\": the cumulative sum C(i) = Σ(x̄(j) − T) and the two arms of a V mask whose vertex lies h/k subgroups beyond the last subgroup at its sum, opening by the slope k·σ per subgroup, so that at the last subgroup the arms lie h·σ above and below its sum; a sum outside the arms signals. The chart is \"TavoxStat_SPCCuSumVMaskChart\". The out-of-control signals (\"A\") with their count and an empty \"Log\" column follow, and the chart stands below the datasheet with the signals in red above their points. With \"Include formula\" ticked the report is live: a method picked in a list cell, a changed parameter or a subgroup typed below the datasheet (with the formulas of the last row dragged down) recomputes the limits, the signals and the chart; otherwise the report is frozen to values.",
     "报告从目标单元格开始（或从新工作表的A1开始）。前两列的“控制图信息”给出规格（青色单元格，之后可以修改）、子组尺寸、起止日期和子组个数；其下是初始标准差σ0的估计，在青色列表单元格中选择方法：自行输入（“1. 自行输入”）、子组平均值在“移动极差的周期”个子组内的平均移动极差除以d2、平均极差除以d2或平均标准差除以c4，系数取自报告自身的“系数表”（N = 2～25的d2和c4）。控制限使用子组平均值的σ：自行输入、极差和标准差方法为σ0/√n，移动极差方法取自平均值，直接为σ0。右侧是“控制图数据计算表”（子组编号、日期、青色单元格中的测量值、平均值、极差、标准差和移动极差）以及“控制图参数”：累积和C(i) = Σ(x̄(j) − T)和V形模板的两臂，模板顶点位于最后一个子组之后h/k个子组处、高度为其累积和，两臂每个子组张开斜率k·σ，在最后一个子组处位于其累积和上下h·σ；累积和落在两臂之外即为信号。控制图为“TavoxStat_SPCCuSumVMaskChart”。其后是不受控信号（“A”）及其个数和空白的“日志”列，控制图位于数据表下方，信号以红色标在点的上方。勾选“包含公式”时报告是活的：在列表单元格中选择其它方法、修改参数，或在数据表下方输入新的子组并向下拖动最后一行的公式，控制限、信号和控制图即随之更新；否则报告转换为数值。"},
    {"frmSPCZMR", "Lays out the short-run input template and draws the standardised Z and moving range charts.",
     "生成小批量输入模板，并绘制标准化Z图和移动极差图。",
     "The report starts at the target cell ($A$1 unless changed), or at cell A1 of a new sheet; it reads no data range. "
     "In its first three columns stand the specifications (cyan cells), the first and last date of the datasheet, the "
     "fixed limits of the Z chart (-3, 0, 3) and of the MR chart (CL 1.128, UCL 3.686), the count of points and the "
     "method of pooling sigma, chosen in a list cell: \"1. By Runs (no pooling)\", \"2. By Parts (pool all runs of same "
     "part/batch)\", \"3. Constant (pool all data)\" or \"4. Relative to size (pool all data, use log (data))\". To the "
     "right the \"Datasheet of Control Chart\" holds No., Date/Time, Run, Part and Data in cyan cells, filled with 15 "
     "example rows dated back from today, and beside it the mean of the row's part (of the logarithms for method 4), "
     "the moving range MR' that the row adds to its pool (within its run, within its part, or of the deviations from "
     "the part means) and the pooled sigma (the mean MR' of the run, of the part or of all rows, divided by 1.128). Z "
     "standardises each measurement by its part's mean and pooled sigma; MR is the moving range of consecutive Z; a Z "
     "beyond ±3 is marked \"A\" and counted; an empty \"Log\" column follows. A row with a part number but no "
     "measurement takes no part in the pooled statistics and shows no Z, MR or signal. The charts "
     "\"TavoxStat_SPCZChart\" and \"TavoxStat_SPCMRChart\" stand below the datasheet. Runs typed below the template, "
     "with the formulas of the last row dragged down, join every statistic and both charts, and a method picked in the "
     "method cell recomputes them all; without \"Include formula\" the template is frozen to values.",
     "报告从目标单元格开始（默认$A$1），或从新工作表的A1开始；它不读取数据范围。前三列给出规格（青色单元格）、数据表的起止日期、Z图的固定控制限（-3、0、3）"
     "和MR图的控制限（中心线1.128，上限3.686）、点数以及在列表单元格中选择的标准差合并方法：“1. 按运行”、“2. 按部件（组合相同部件的所有观察值）”、"
     "“3. 常量（组合所有观察值）”或“4. 与样本量相关（组合所有观察值，使用对数）”。右侧的“控制图数据计算表”在青色单元格中给出序号、日期/时间、运行、零件和数据，"
     "预填了从今天往前的15行示例；旁边是该行所属零件的平均值（方法4为对数的平均值）、该行加入合并的移动极差MR'（同一运行内、同一零件内或相对零件平均值的偏差）"
     "以及合并的标准差（运行、零件或全部行的MR'平均值除以1.128）。Z用零件平均值和合并标准差把每个测量值标准化；MR是相邻Z的移动极差；超出±3的Z标为“A”并计数；"
     "其后是空白的“日志”列。有零件号但没有测量值的行不参与合并统计，也不显示Z、MR或信号。控制图“TavoxStat_SPCZChart”和“TavoxStat_SPCMRChart”位于数据表下方。"
     "在模板下方输入新的运行并向下拖动最后一行的公式，新数据即进入全部统计量和两个控制图；在方法单元格中选择其它方法会重新计算全部结果；不勾选“包含公式”时模板转换为数值。"},
    {"frmQToolCapability", "Computes process capability (Cp, Cpk, Pp, Ppk, Cpm), expected and observed PPM and draws the capability charts.",
     "计算过程能力指数（Cp、Cpk、Pp、Ppk、Cpm）、预期和实测PPM，并绘制过程能力图。"},
    {"frmMSAStability", "Studies the stability of one gauge over time with control charts.", "用控制图研究单个量具随时间的稳定性。",
     "The report starts at the target cell, or at cell A1 of a new sheet. Each row of the data (\"Column\") or each "
     "column (\"Row\") is one subgroup of repeated measurements of the same part. The left-hand part holds the "
     "number of subgroups and of trials, the control-chart factors A2, D3 and D4 for the subgroup size (from the "
     "coefficient database), the upper and lower control limits and centre lines of the X-bar chart and of the "
     "range chart, and the \"Judgement for Stability\": how many subgroups lie outside the limits of each chart and "
     "\"Acceptable\" or \"Unacceptable\". The data table beside it copies the measurements and gives each subgroup's "
     "average and range with an \"A\" where it lies strictly beyond a limit; subgroup rows added below the table "
     "enter the limits and the charts. The charts \"TavoxStat_XBarChart\" and \"TavoxStat_RChart\" stand to the "
     "right, each with its limits as dotted lines and a red \"A\" above every point outside them. A subgroup size "
     "without tabled factors (1, or above 500) is refused.",
     "报告从目标单元格开始，或从新工作表的A1开始。数据的每一行（“逐列”）或每一列（“逐行”）是对同一零件重复测量的一个子组。"
     "左侧给出子组个数和试验次数、子组大小对应的控制图系数A2、D3和D4（取自系数数据库）、平均值图和极差图的控制上下限与中心线，"
     "以及“稳定性判断”：各图超出控制限的子组个数和“可接受”或“不可接受”。右侧的数据表复制测量值，给出每个子组的平均值和极差，"
     "严格超出控制限时标记“A”；在表下方添加的子组行会计入控制限和图表。图表“TavoxStat_XBarChart”和“TavoxStat_RChart”位于右侧，"
     "控制限为虚线，超出控制限的点上方标出红色的“A”。没有系数的子组大小（1或大于500）会被拒绝。"},
    {"frmMSABias", "Estimates and tests the bias of one gauge against a reference value.", "估计并检验量具相对参考值的偏倚。",
     "The report starts at the target cell, or at cell A1 of a new sheet. The cyan cells hold the \"Ref. Value\", the "
     "number of histogram groups and the α level; they may be changed afterwards. \"Statistics\" gives the count, "
     "minimum, maximum, range, average and standard deviation of the readings; \"Judgement\" the tabled d2*, d2 and "
     "degrees of freedom for one subgroup of n readings, the repeatability σr = range / d2*, the bias (average minus "
     "reference value), σb = σr / √n, the t statistic, the two-sided critical value t0 and the confidence bounds of "
     "the bias, and \"Acceptable\" when they hold zero. Beside it stand the readings with their biases and the "
     "histogram table, from which the chart \"TavoxStat_BiasAnalysis\" is drawn. A study needs 2 to 20 readings, "
     "all numbers.",
     "报告从目标单元格开始，或从新工作表的A1开始。青色单元格为“基准值”、直方图组数和显著性水平，之后可以修改。“统计量”给出读数的"
     "个数、最小值、最大值、极差、平均值和标准偏差；“判断”给出n个读数一个子组时查表得到的d2*、d2和自由度，重复性σr = 极差 / d2*，"
     "偏倚（平均值减基准值），σb = σr / √n，t统计量，双侧临界值t0和偏倚的置信区间，区间包含0时为“可接受”。右侧是读数及其偏倚"
     "和直方图计算表，据此绘制图表“TavoxStat_BiasAnalysis”。研究需要2到20个读数，且都必须是数值。"},
    {"frmMSALinearity", "Studies how the bias of a gauge changes over its measuring range.", "研究量具偏倚在量程内的变化（线性）。",
     "The data range holds one column per part and one row per trial, the reference range the parts' reference "
     "values in one row. The report starts at the target cell, or at cell A1 of a new sheet: the statistics of the "
     "least-squares line of bias on reference value (sums, slope, intercept, R², s and t0 at the cyan α level), the "
     "tables of parts, readings and biases with their averages, the datasheet of the chart, the analysis of "
     "variance of the line, the standard errors, t statistics, p values and confidence bounds of intercept and "
     "slope, and the judgement \"None Linearity\" or \"Has Linearity\". The chart \"TavoxStat_LinearityChart\" "
     "below the report shows every bias, each part's average bias, the fitted line and its confidence band. Every "
     "reading and reference value must be a number.",
     "数据范围每列一个零件、每行一次试验，基准值范围为一行零件基准值。报告从目标单元格开始，或从新工作表的A1开始：偏倚对基准值"
     "的最小二乘直线的统计量（各项和、斜率、截距、R²、s和青色显著性水平下的t0），零件、读数和偏倚表及其平均值，图表数据表，"
     "直线的方差分析，截距和斜率的标准误差、t统计量、p值和置信区间，以及判断“不存在线性”或“存在线性”。报告下方的图表"
     "“TavoxStat_LinearityChart”显示每个偏倚、各零件的平均偏倚、拟合直线及其置信带。所有读数和基准值都必须是数值。"},
    {"frmMSARange", "Estimates gauge repeatability and reproducibility quickly by the range method.", "用极差法快速估计量具重复性和再现性。",
     "The data range holds one row per part and one column per appraiser. The report starts at the target cell, or "
     "at cell A1 of a new sheet, and always keeps its formulas: the number of trials g and appraisers m, the average "
     "of the rows' ranges, d2* for g and m, GRR = average range / d2*, the cyan process standard deviation, GRR as a "
     "percentage of it and the grade: \"Acceptable\" up to 10 %, \"Maybe acceptable\" up to 30 %, "
     "\"Unacceptable\" above. Beside it stand the readings with each row's range. A block needs 2 to 20 appraisers "
     "and 1 to 20 rows.",
     "数据范围每行一个零件、每列一位评价人。报告从目标单元格开始，或从新工作表的A1开始，并始终保留公式：试验次数g和评价人数m、"
     "各行极差的平均值、g和m对应的d2*、GRR = 极差平均值 / d2*、青色的过程标准偏差、GRR占它的百分比和等级：不超过10 %为"
     "“可接受”，不超过30 %为“可能可接受”，超过为“不可接受”。右侧是读数及每行的极差。数据需要2到20位评价人和1到20行。"},
    {"frmMSAGRR", "Lays out the data-collection sheet and reports gauge R&R by the average-and-range method.",
     "生成数据收集表，并用均值极差法输出量具R&R报告。",
     "Design lays out a data-collection sheet on a new worksheet: one block of trial rows per appraiser, one column "
     "per part, cyan input cells with live part averages and ranges, in a red double frame; the sheet is protected "
     "with only its formulas locked (the manual's example of 10 parts, 3 appraisers and 3 trials fills it in when "
     "ticked). After the readings are typed in, OK checks the block's size and the number of readings and writes the "
     "report below the block on the same sheet: the data table of part averages with the control limits of averages "
     "and ranges and their constants D4, D3 and A2; the report form with the range average, X Diff and Rp, the "
     "repeatability EV, the reproducibility AV, GRR, the part variation PV and the total variation TV with K1, K2 "
     "and K3; each as a share of the denominator chosen in the cyan list (total variation, or the process variation "
     "typed beside it); the grade of GRR and the number of distinct categories ndc with its grade; an additional "
     "treatment by estimated standard deviations and the signal-to-noise ratio. The charts stand below: average and "
     "range charts, stacked and per appraiser (\"TavoxStat_AvgStackedApp\", \"TavoxStat_RStacked\" ...), the run "
     "chart by part, the scatter plot, the whiskers charts, the error chart, the plots of averages by size and the "
     "comparisons of every two appraisers. A run chart that would need more than 255 series is left out with a "
     "notice. Unless \"Include formula\" is ticked the study's cells are frozen to values.",
     "“设计”在新工作表上生成数据收集表：每位评价人一块试验行，每个零件一列，青色输入单元格和实时计算的零件平均值与极差，外加红色双线框；"
     "工作表受保护，只锁定公式单元格（勾选时填入参考手册中10个零件、3位评价人、3次试验的实例数据）。输入读数后，“确定”检查数据块的大小和"
     "读数个数，并在同一工作表的数据块下方输出报告：带平均值和极差控制限及其系数D4、D3、A2的数据表；报告表，含极差平均值、X Diff和Rp，"
     "重复性EV、再现性AV、GRR、零件变差PV和总变差TV以及K1、K2、K3；各项占青色列表中所选分母（总变差，或在旁边输入的过程公差）的比例；"
     "GRR的等级和可区分的类别数ndc及其等级；以及用估计标准偏差和信噪比进行的附加处理。下方是图表：层叠的和各评价人的均值图和极差图"
     "（“TavoxStat_AvgStackedApp”、“TavoxStat_RStacked”等）、零件链图、散点图、震荡图、误差图、均值-基准值图以及每两位评价人的比较图。"
     "需要超过255个系列的零件链图不绘制并给出提示。未勾选“包含公式”时，研究的单元格转换为数值。"},
    {"frmMSAAnova", "Reports gauge R&R of a crossed study by two-way analysis of variance.", "用双因素方差分析输出交叉研究的量具R&R报告。"},
    {"frmMSAGRRNested", "Reports gauge R&R when each appraiser measures his own parts (nested design).", "当每位评价人测量各自的零件时（嵌套设计）输出量具R&R报告。"},
    {"frmMSAGPC", "Draws the gauge performance curve: the probability of accepting a part against its true value.",
     "绘制量具性能曲线：零件被接受的概率与其真值的关系。"},
    {"frmMSAAttribute", "Studies the agreement of appraisers' accept/reject decisions with a reference (kappa, effectiveness, miss and false-alarm rates).",
     "研究评价人接收/拒收判定与参考值的一致性（kappa、有效性、漏判率和误判率）。"},
    {"frmHypoEstiOneZ", "Tests a mean with known sigma and gives its confidence interval.", "在标准差已知时检验均值并给出置信区间。",
     "The report starts at the target cell, or at cell A1 of a new sheet. Its \"Options\" hold the test type (a cyan "
     "cell with a list: not equal, greater than, less than), the hypothesized mean, the null and alternative "
     "hypotheses, the confidence level and the known standard deviation; the \"Statistics\" the sample size, mean, "
     "minimum and maximum of the data, or the size and mean typed in the dialog. \"Intermediate Calculations\" give "
     "the standard error of the mean (the known sigma over the square root of the size) and the Z statistic; below "
     "stand the confidence interval (one-sided for the one-sided tests) and the \"Result\": the p value from the "
     "normal distribution and the conclusion at the chosen level. From raw data the report also copies the sample "
     "into one column and writes the tables behind three charts, drawn on the data's sheet from the 29th row of the "
     "report down: \"TavoxStat_IndivadualPlot\" (each value, equal values stacked), \"TavoxStat_Histogram\" and "
     "\"TavoxStat_BoxWhiskerPlot\" (values beyond the whiskers as red stars), each marking the hypothesized mean with "
     "a red circle H0 and the confidence interval with a red line. With \"Include formula\" ticked every cyan cell "
     "may be changed afterwards and the test follows; otherwise the report is frozen to values.",
     "报告从目标单元格开始，或从新工作表的A1开始。“选项”中有检验类型（青色单元格，可从列表中选择不等于、大于、小于）、假设均值、"
     "零假设和备择假设、置信水平以及已知的标准偏差；“统计量”中有数据的样本容量、平均值、最小值和最大值，或对话框中输入的样本容量和"
     "平均值。“中间计算”给出均值标准误差（已知标准偏差除以样本容量的平方根）和Z统计量；其下是置信区间（单侧检验为单侧区间）和"
     "“检验结果”：由正态分布求得的p值以及在所选置信水平下的结论。使用原始数据时，报告还把样本复制成一列，并写出三个图表所用的计算表；"
     "图表绘制在数据所在的工作表上，从报告的第29行起向下排列：“TavoxStat_IndivadualPlot”（各个数据，相等的数据叠放）、"
     "“TavoxStat_Histogram”和“TavoxStat_BoxWhiskerPlot”（须线以外的数据为红色星号），每个图表都用红色圆圈H0标出假设均值，用红线标出置信区间。"
     "勾选“包含公式”时，之后可以修改各个青色单元格，检验随之更新；否则报告转换为数值。"},
    {"frmHypoEstiOneT", "Tests a mean with unknown sigma (t test) and gives its confidence interval.", "在标准差未知时用t检验检验均值并给出置信区间。",
     "The report starts at the target cell, or at cell A1 of a new sheet. Its \"Options\" hold the test type (a cyan "
     "cell with a list: not equal, greater than, less than), the hypothesized mean, the null and alternative "
     "hypotheses and the confidence level; the \"Statistics\" the sample size, mean, standard deviation, minimum and "
     "maximum of the data, or the size, mean and standard deviation typed in the dialog. \"Intermediate "
     "Calculations\" give the standard error of the mean and the t statistic; below stand the confidence interval "
     "(one-sided for the one-sided tests) and the \"Result\": the p value from Student's t distribution with n - 1 "
     "degrees of freedom and the conclusion at the chosen level. From raw data the report also copies the sample into "
     "one column and writes the tables behind three charts (the stack heights of the individual values, the "
     "histogram's classes, the quartiles and whiskers with the values beyond them), drawn on the data's sheet from the "
     "29th row of the report down: \"TavoxStat_IndivadualPlot\", \"TavoxStat_Histogram\" and "
     "\"TavoxStat_BoxWhiskerPlot\", each marking the hypothesized mean with a red circle H0 and the confidence interval "
     "with a red line. With \"Include formula\" ticked every cyan cell may be changed afterwards and the test follows; "
     "otherwise the report is frozen to values.",
     "报告从目标单元格开始，或从新工作表的A1开始。“选项”中有检验类型（青色单元格，可从列表中选择不等于、大于、小于）、假设均值、"
     "零假设和备择假设以及置信水平；“统计量”中有数据的样本容量、平均值、标准偏差、最小值和最大值，或对话框中输入的样本容量、平均值和"
     "标准偏差。“中间计算”给出均值标准误差和t统计量；其下是置信区间（单侧检验为单侧区间）和“检验结果”：由自由度为n - 1的t分布求得的"
     "p值以及在所选置信水平下的结论。使用原始数据时，报告还把样本复制成一列，并写出三个图表所用的计算表（各个数据的叠放高度、"
     "直方图的分组、四分位数和须线以及须线以外的数据）；图表绘制在数据所在的工作表上，从报告的第29行起向下排列："
     "“TavoxStat_IndivadualPlot”、“TavoxStat_Histogram”和“TavoxStat_BoxWhiskerPlot”，每个图表都用红色圆圈H0标出假设均值，"
     "用红线标出置信区间。勾选“包含公式”时，之后可以修改各个青色单元格，检验随之更新；否则报告转换为数值。"},
    {"frmHypoEstiTwoSmpT", "Compares the means of two independent samples (pooled or Welch t test).", "比较两个独立样本的均值（合并方差或Welch t检验）。",
     "The report starts at the target cell, or at cell A1 of a new sheet. Its \"Options\" hold the test type (a cyan "
     "cell with a list: not equal, greater than, less than), the hypothesized mean difference, the null and "
     "alternative hypotheses, the confidence level and \"Assume Equal Variances\" (a cyan cell: \"1. Yes\" for the "
     "pooled test, \"2. No\" for the Welch test); the \"Statistics\" the size, mean, standard deviation and standard "
     "error of the mean of each sample, from the data or as typed. \"Intermediate Calculations\" give the estimate "
     "of the difference, the pooled standard deviation, the degrees of freedom (Welch's cut to a whole number), the "
     "critical value t0 and the t statistic; below stand the confidence interval of the difference of the means "
     "(one-sided for the one-sided tests) and the \"Result\": the p value and the conclusion. From data ranges the "
     "report also copies both samples into columns and writes the tables behind two charts, drawn on the first "
     "sample's sheet from the 33rd row of the report down: \"TavoxStat_IndivadualPlot\" (the values of each sample "
     "side by side, the means joined by a blue line) and \"TavoxStat_BoxWhiskerPlot\" (a box of each sample, values "
     "beyond the whiskers as red stars). With \"Include formula\" ticked the cyan cells may be changed afterwards and "
     "the test follows; otherwise the report is frozen to values.",
     "报告从目标单元格开始，或从新工作表的A1开始。“选项”中有检验类型（青色单元格，可从列表中选择不等于、大于、小于）、假设均值差值、"
     "零假设和备择假设、置信水平以及“假定等方差”（青色单元格：“1、是”为合并方差检验，“2、否”为Welch检验）；“统计量”中有每个样本的"
     "样本容量、平均值、标准偏差和均值标准误差，来自数据或手工输入。“中间计算”给出差值估计、合并标准差、自由度（Welch自由度取整）、"
     "临界值t0和t统计量；其下是两均值之差的置信区间（单侧检验为单侧区间）和“检验结果”：p值和结论。使用数据范围时，报告还把两个样本"
     "复制成两列，并写出两个图表所用的计算表；图表绘制在第一个样本所在的工作表上，从报告的第33行起向下排列："
     "“TavoxStat_IndivadualPlot”（两个样本的各个数据并排，均值用蓝线相连）和“TavoxStat_BoxWhiskerPlot”（每个样本一个箱体，"
     "须线以外的数据为红色星号）。勾选“包含公式”时，之后可以修改青色单元格，检验随之更新；否则报告转换为数值。"},
    {"frmHypoEstiPairedT", "Compares paired observations through the mean of their differences.", "通过差值均值比较配对观测。",
     "The report starts at the target cell, or at cell A1 of a new sheet. Its \"Options\" hold the test type (a cyan "
     "cell with a list: not equal, greater than, less than), the hypothesized average paired difference, the null "
     "and alternative hypotheses and the confidence level; the \"Statistics\" the size, mean, standard deviation and "
     "standard error of the mean of the differences, from the data or as typed. \"Intermediate Calculations\" give "
     "the degrees of freedom and the t statistic; below stand the confidence interval of the average difference "
     "(one-sided for the one-sided tests) and the \"Result\": the p value and the conclusion. The two samples must "
     "pair row by row. From data ranges the report also copies both samples beside their differences (formulas) "
     "and writes the tables behind three charts of the differences, drawn on the first sample's sheet from the 29th "
     "row of the report down: \"TavoxStat_IndivadualPlot\", \"TavoxStat_Histogram\" and \"TavoxStat_BoxWhiskerPlot\", "
     "each marking the hypothesized difference with a red circle H0 and the confidence interval with a red line. "
     "With \"Include formula\" ticked the cyan cells may be changed afterwards and the test follows; otherwise the "
     "report is frozen to values.",
     "报告从目标单元格开始，或从新工作表的A1开始。“选项”中有检验类型（青色单元格，可从列表中选择不等于、大于、小于）、假设平均配对差异、"
     "零假设和备择假设以及置信水平；“统计量”中有差异的样本容量、平均值、标准偏差和均值标准误差，来自数据或手工输入。“中间计算”给出"
     "自由度和t统计量；其下是平均差异的置信区间（单侧检验为单侧区间）和“检验结果”：p值和结论。两个样本的数据必须逐行配对。使用数据范围时，"
     "报告还把两个样本复制在其差异（公式）旁边，并写出差异的三个图表所用的计算表；图表绘制在第一个样本所在的工作表上，从报告的第29行起"
     "向下排列：“TavoxStat_IndivadualPlot”、“TavoxStat_Histogram”和“TavoxStat_BoxWhiskerPlot”，每个图表都用红色圆圈H0标出假设差值，"
     "用红线标出置信区间。勾选“包含公式”时，之后可以修改青色单元格，检验随之更新；否则报告转换为数值。"},
    {"frmHypoEstiOneProp", "Tests one proportion, by normal approximation and exactly.", "用正态近似和精确方法检验单个比例。",
     "The report starts at the target cell, or at cell A1 of a new sheet. Its \"Options\" hold the test type (a cyan "
     "cell with a list: not equal, greater than, less than), the hypothesized proportion, the null and alternative "
     "hypotheses and the confidence level; the \"Statistics\" the trials and events typed in the dialog (cyan cells) "
     "and their proportion. \"Intermediate Calculations\" give the Z statistic (with the hypothesized proportion in "
     "its standard error) and the binomial probabilities of at most and at least the observed count (for the "
     "two-tailed test, of the counts as far below and above the expected count). The confidence interval sets the "
     "normal approximation beside the exact (Clopper-Pearson) limits: with no events the exact lower limit is 0, with "
     "no non-events the exact upper limit is 1, and the normal limits are not cut to 0 and 1. The \"Test Result\" "
     "gives the p value and conclusion of both methods; the exact two-tailed p value is given for a hypothesized "
     "proportion of 0.5 only, and the normal approximation is marked \"Inapplicability\" with fewer than 5 events or "
     "non-events. Beside the report the \"Graphs\" block gathers the limits, and below it the chart "
     "\"TavoxStat_StDevCIChart\" draws both intervals with the hypothesized proportion as a red circle H0. With "
     "\"Include formula\" ticked every cyan cell may be changed afterwards and the test follows; otherwise the "
     "report is frozen to values.",
     "报告从目标单元格开始，或从新工作表的A1开始。“选项”中有检验类型（青色单元格，可从列表中选择不等于、大于、小于）、假设比例、"
     "零假设和备择假设以及置信水平；“统计量”中有对话框中输入的试验数和事件数（青色单元格）及其比例。“中间计算”给出Z统计量"
     "（标准误差中使用假设比例）以及不多于和不少于观测数的二项概率（双尾检验时为在期望数上下同样距离处的数）。置信区间并列正态近似"
     "和精确（Clopper-Pearson）置信限：没有事件时精确下限为0，全部为事件时精确上限为1，正态置信限不截取到0和1之间。“检验结果”给出两种"
     "方法的p值和结论；精确方法的双尾p值只在假设比例为0.5时给出，事件数或非事件数少于5时正态近似标为“不适用”。报告右侧的“图形”"
     "区汇总置信限，报告下方的“TavoxStat_StDevCIChart”图绘出两个置信区间，并用红色圆圈H0标出假设比例。勾选“包含公式”时，之后可以"
     "修改各个青色单元格，检验随之更新；否则报告转换为数值。"},
    {"frmHypoEstiTwoProp", "Compares two proportions.", "比较两个比例。",
     "The report starts at the target cell, or at cell A1 of a new sheet. Its \"Options\" hold the test type (a cyan "
     "cell with a list: not equal, greater than, less than), the hypothesized difference of the proportions "
     "(proportion 1 minus proportion 2), the null and alternative hypotheses and the confidence level; the "
     "\"Statistics\" the trials and events of both samples (cyan cells) and their proportions. \"Intermediate "
     "Calculations\" give the estimate of the difference, the pooled proportion and the Z statistic with the pooled "
     "standard error; below stands the confidence interval of the difference with the unpooled standard error. The "
     "\"Test Result\" sets the normal approximation beside Fisher's exact test: the Fisher p values are computed "
     "when the report is written (the two-tailed one counts the tables at least as far from the expected count of "
     "the table's smallest cell as the observed one), shown for a hypothesized difference of 0 only, and give way "
     "to an empty cell once a count is changed, until the counts are those they were computed from again. Beside "
     "the report the \"Graphs\" block gathers the limits, and below it the chart \"TavoxStat_StDevCIChart\" draws "
     "the interval of the difference with the hypothesized difference as a red circle H0. With \"Include "
     "formula\" ticked the cyan cells may be changed afterwards and the test follows; otherwise the report is "
     "frozen to values.",
     "报告从目标单元格开始，或从新工作表的A1开始。“选项”中有检验类型（青色单元格，可从列表中选择不等于、大于、小于）、假设比例差异"
     "（比例1减比例2）、零假设和备择假设以及置信水平；“统计量”中有两个样本的试验数和事件数（青色单元格）及其比例。“中间计算”给出"
     "比例差值估计、合并比例和使用合并标准误差的Z统计量；其下是使用非合并标准误差的比例差值置信区间。“检验结果”并列正态近似检验和"
     "Fisher精确检验：Fisher p值在写出报告时计算（双尾p值计入与表中最小单元格期望数的距离不小于观测值的所有表），只在假设差异为0时"
     "显示；修改试验数或事件数后该单元格为空，直到数值恢复为计算时的数值。报告右侧的“图形”区汇总置信限，报告下方的"
     "“TavoxStat_StDevCIChart”图绘出比例差值的置信区间，并用红色圆圈H0标出假设差异。勾选“包含公式”时，之后可以修改青色单元格，"
     "检验随之更新；否则报告转换为数值。"},
    {"frmHypoEstiOneVar", "Tests one variance with the chi-square test.", "用卡方检验检验单个方差。",
     "The report starts at the target cell, or at cell A1 of a new sheet. Its \"Options\" hold the test type (a cyan "
     "cell with a list: not equal, greater than, less than), whether the hypothesized value is a standard deviation "
     "or a variance (a cyan cell with a list), the hypothesized value and the same on the other scale, the null and "
     "alternative hypotheses and the confidence level; the \"Statistics\" the sample size, standard deviation and "
     "variance of the data, or the size and standard deviation typed in the dialog. The test is made by two methods "
     "side by side: the standard chi-square method with n - 1 degrees of freedom, and, from raw data, an adjusted "
     "method whose degrees of freedom 2n/(K + 2n/(n - 1)) follow from the sample's kurtosis K, so that a sample "
     "with heavier tails than the normal distribution gets fewer; its chi-square quantiles and tails are "
     "interpolated between the neighbouring whole degrees of freedom. Below stand the chi-square statistics, the "
     "confidence intervals of the standard deviation and of the variance (one-sided for the one-sided tests), the "
     "p values and the conclusions. Beside the report the \"Graphs\" block turns each interval into the ends of a "
     "line, and the sheet-level names StDevH and VarH hold the hypothesized standard deviation and variance; "
     "below the report \"TavoxStat_StDevCIChart\" and \"TavoxStat_VarCIChart\" draw each method's interval with "
     "the hypothesized value as a red circle H0. With \"Include formula\" ticked the cyan cells may be changed "
     "afterwards and the report and its charts follow; otherwise the report is turned into values.",
     "报告从目标单元格开始（或从新工作表的A1开始）。“选项”包括检验类型（青色单元格，可选不等于、大于、小于）、假设值是标准差还是方差"
     "（青色单元格，带列表）、假设值及其换算到另一尺度的值、零假设和备择假设以及置信水平；“统计量”为数据的样本容量、标准偏差和方差，"
     "或对话框中输入的样本容量和标准偏差。检验用两种方法并列给出：自由度为n - 1的标准卡方方法，以及（原始数据时）按样本峰度K调整的方法，"
     "其自由度为2n/(K + 2n/(n - 1))，尾部比正态分布重的样本自由度较少；其卡方分位数和尾概率在相邻的整数自由度之间插值。"
     "下面是卡方统计量、标准偏差和方差的置信区间（单侧检验为单侧区间）、p值和结论。报告右侧的“图形”块把每个区间转换为线段的两端，"
     "工作表级名称StDevH和VarH为假设的标准差和方差；报告下方的“TavoxStat_StDevCIChart”和“TavoxStat_VarCIChart”画出每种方法的区间，"
     "并用红色圆圈H0标出假设值。勾选“包含公式”时，之后可以修改青色单元格，报告和图表随之更新；否则报告转换为数值。"},
    {"frmHypoEstiTwoVar", "Compares two variances with the F test and Levene's test.", "用F检验和Levene检验比较两个方差。",
     "The report starts at the target cell, or at cell A1 of a new sheet. Its \"Options\" hold the hypotheses (equal "
     "against unequal variances) and the confidence level (a cyan cell); the \"Statistics\" the size, variance and "
     "standard deviation of each sample, from the data (empty and text cells are passed over) or as typed. "
     "\"Intermediate Calculations\" give the degrees of freedom, the F statistic (the variance of sample 1 over that "
     "of sample 2) and, from raw data, Levene's test on the absolute deviations of each value from its sample's "
     "median: the mean and the sum of squares of the deviations of each sample and the statistic W = (n1 + n2 - 2) "
     "x the sum of ni (mean of sample i - mean of all deviations)^2 / (SS1 + SS2), compared with the F distribution "
     "with 1 and n1 + n2 - 2 degrees of freedom. Below stand the confidence intervals of both standard deviations "
     "and variances, each with (1 - level)/4 in each tail so that both intervals hold together at the confidence "
     "level, and the results: the F test's two-sided p value (twice the smaller tail) and Levene's p value with "
     "their conclusions. From raw data the \"Graphs\" block beside the report gives the quartiles, the median, the "
     "whisker ends and the values beyond the whiskers of each sample in data order. Below the report "
     "\"TavoxStat_StDevCIChart\" and \"TavoxStat_VarCIChart\" draw both samples' intervals through their estimates, "
     "and \"TavoxStat_BoxWhiskerPlot\" the boxes of both samples side by side with the values beyond the whiskers "
     "as red stars. With \"Include formula\" ticked the cyan cells may be changed afterwards and the report follows; "
     "otherwise it is turned into values.",
     "报告从目标单元格开始（或从新工作表的A1开始）。“选项”包括假设（方差相等对方差不相等）和置信水平（青色单元格）；“统计量”为每个样本的"
     "样本容量、方差和标准偏差，由数据算出（空单元格和文本不计）或为输入值。“中间计算”给出自由度、F统计量（样本1的方差除以样本2的方差），"
     "以及（原始数据时）基于每个值与其样本中位数之差的绝对值的Levene检验：每个样本偏差的均值和离差平方和，统计量W = (n1 + n2 - 2) × "
     "Σ ni (样本i的均值 - 全部偏差的均值)^2 / (SS1 + SS2)，按自由度为1和n1 + n2 - 2的F分布检验。下面是两个标准偏差和方差的置信区间，"
     "每侧取(1 - 置信水平)/4，使两个区间同时以该置信水平成立；然后是检验结果：F检验的双侧p值（较小尾概率的两倍）和Levene检验的p值及其结论。"
     "原始数据时，报告右侧的“图形”块给出每个样本的四分位数、中位数、须线端点和按数据顺序列出的须线外数据。报告下方的“TavoxStat_StDevCIChart”"
     "和“TavoxStat_VarCIChart”画出两个样本的区间，“TavoxStat_BoxWhiskerPlot”并排画出两个样本的箱线图，须线外的数据为红色星号。"
     "勾选“包含公式”时，之后可以修改青色单元格，报告随之更新；否则报告转换为数值。"},
    {"frmHypoEstiOnePoisson", "Tests the rate of one Poisson sample.", "检验单个Poisson样本的发生率。",
     "The report starts at the target cell, or at cell A1 of a new sheet. Its \"Options\" hold the test type (a cyan "
     "cell with a list: not equal, greater than, less than), the hypothesized Poisson rate, the null and alternative "
     "hypotheses and the confidence level. \"Intermediate Calculations\" give the sample size and total occurrences "
     "(counted and summed from the data, or as typed), the length of observation (cyan), the rate of occurrence "
     "(occurrences per unit and per length) and the mean of occurrence (per unit). Two tables give the confidence "
     "limits of the rate and of the mean, by the normal approximation and by the exact chi-square method (with no "
     "occurrences the exact lower limits are 0); the \"Result\" gives the Z value, the p value and the conclusion, "
     "the normal approximation being marked \"Inapplicability\" with 10 occurrences or fewer. From raw data the "
     "\"Graphs\" block gathers the limits (an open lower side drawn from 0, an open upper side to twice the "
     "estimate) and the charts \"TavoxStat_CIChartRate\" and \"TavoxStat_CIChartMean\" are drawn on the data's sheet "
     "from the 40th row of the report down, each with the normal and the exact interval and the hypothesized value as "
     "a circle H0. With \"Include formula\" ticked every cyan cell may be changed afterwards and the test follows; "
     "otherwise the report is frozen to values.",
     "报告从目标单元格开始，或从新工作表的A1开始。“选项”中有检验类型（青色单元格，可从列表中选择不等于、大于、小于）、假设Poisson率、"
     "零假设和备择假设以及置信水平。“中间计算”给出样本容量和合计出现数（由数据计数和求和，或手工输入）、观测值周期的长度（青色）、"
     "出现数Poisson率（每单位每长度的出现数）和出现数均值（每单位）。两个表分别给出Poisson率和均值的置信限，包括正态近似方法和精确的"
     "卡方方法（没有出现数时精确下限为0）；“检验结果”给出Z值、p值和结论，合计出现数不超过10时正态近似标为“不适用”。使用原始数据时，"
     "“图形”区汇总置信限（缺少的下限从0画起，缺少的上限画到估计值的两倍），并在数据所在的工作表上从报告的第40行起绘制"
     "“TavoxStat_CIChartRate”和“TavoxStat_CIChartMean”两个图，每个图画出正态近似和精确置信区间，并用圆圈H0标出假设值。"
     "勾选“包含公式”时，之后可以修改各个青色单元格，检验随之更新；否则报告转换为数值。"},
    {"frmHypoEstiTwoPoisson", "Compares the rates of two Poisson samples.", "比较两个Poisson样本的发生率。",
     "The report starts at the target cell, or at cell A1 of a new sheet. Its \"Options\" hold the test type (a cyan "
     "cell with a list: not equal, greater than, less than), the hypothesized difference of the rates (sample X minus "
     "sample Y), the null and alternative hypotheses and the confidence level; the \"Statistics\" the sample size, "
     "total occurrences, length of observation (cyan), rate and mean of occurrence of both samples. Below stand the "
     "estimates of the differences of the rates and of the means, the confidence interval of the rate difference, "
     "its tests by the normal approximation and by the pooled rate (the pooled test only for a hypothesized "
     "difference of 0), the confidence interval of the difference of the means and its two tests. The means of "
     "units observed for the same length t differ by t times the hypothesized rate difference; when the lengths "
     "differ and the hypothesized difference is not 0 the normal test of the means is left empty. From data ranges "
     "the \"Graphs\" block gathers the ends of both intervals and the charts \"TavoxStat_CIChartRate\" (with the "
     "hypothesized difference as a circle H0) and \"TavoxStat_CIChartMean\" are drawn on the first sample's sheet from "
     "the 52nd row of the report down. With \"Include formula\" ticked the cyan cells may be changed afterwards and "
     "the tests follow; otherwise the report is frozen to values.",
     "报告从目标单元格开始，或从新工作表的A1开始。“选项”中有检验类型（青色单元格，可从列表中选择不等于、大于、小于）、假设Poisson率差值"
     "（样本X减样本Y）、零假设和备择假设以及置信水平；“统计量”中有两个样本的样本容量、合计出现数、观测值周期的长度（青色）、"
     "出现数Poisson率和均值。其下是Poisson率差值和均值差值的估计、Poisson率差值的置信区间及其正态近似检验和合并Poisson率检验"
     "（合并检验只在假设差值为0时进行）、均值差值的置信区间及其两个检验。观测长度同为t的单位，其均值之差为t乘以假设的Poisson率差值；"
     "两个长度不同且假设差值不为0时，均值的正态近似检验为空。使用数据范围时，“图形”区汇总两个置信区间的端点，并在第一个样本所在的"
     "工作表上从报告的第52行起绘制“TavoxStat_CIChartRate”（用圆圈H0标出假设差值）和“TavoxStat_CIChartMean”两个图。勾选“包含公式”"
     "时，之后可以修改青色单元格，检验随之更新；否则报告转换为数值。"},
    {"frmHypoEstiOneZPower", "Computes power or sample size for the one-sample Z test.", "计算单样本Z检验的功效或样本数量。"},
    {"frmHypoEstiOneTPower", "Computes power or sample size for the one-sample t test.", "计算单样本t检验的功效或样本数量。"},
    {"frmHypoEstiTwoTPower", "Computes power or sample size for the two-sample t test.", "计算双样本t检验的功效或样本数量。"},
    {"frmHypoEstiOnePropPower", "Computes power or sample size for the one-proportion test.", "计算单比例检验的功效或样本数量。"},
    {"frmHypoEstiTwoPropPower", "Computes power or sample size for the two-proportion test.", "计算双比例检验的功效或样本数量。"},
    {"frmHypoEstiNpMedianOneSmp", "Tests the median of one sample.", "检验单个样本的中位数。"},
    {"frmHypoEstiNpMedianTwoSmp", "Compares the medians of two samples.", "比较两个样本的中位数。"},
    {"frmHypoEstiNpWilcoxonRankSum", "Compares two samples with the Wilcoxon rank sum test.", "用威尔科克逊秩和检验比较两个样本。"},
    {"frmHypoEstiNpWallisRank", "Compares several samples with the Kruskal-Wallis rank test.", "用克鲁斯卡尔-沃利斯秩检验比较多个样本。"},
    {"frmHypoEstiNpSignTest", "Tests a median with the sign test.", "用符号检验检验中位数。"},
    {"frmHypoEstiNpMannWhitney", "Compares two samples with the Mann-Whitney test.", "用曼-惠特尼检验比较两个样本。"},
    {"frmHypoEstiNpRunTest", "Tests a sequence for randomness with the runs test.", "用游程检验检验序列的随机性。"},
    {"frmHypoEstiNpRunTestDiff", "Tests whether two samples differ with the runs test.", "用游程检验检验两个样本是否有差异。"},
    {"frmHypoEstiTotalAmount", "Gives a confidence interval for a population total from a sample.", "由样本给出总体总量的置信区间。"},
    {"frmHypoEstiTotalDiff", "Gives a confidence interval for a population total difference from a sample.", "由样本给出总体差异总量的置信区间。"},
    {"frmHypoEstiGoodnessUniform", "Tests the fit of counts to a uniform distribution (chi-square).", "用卡方检验检验计数是否服从均匀分布。"},
    {"frmHypoEstiGoodnessBino", "Tests the fit of counts to a binomial distribution (chi-square).", "用卡方检验检验计数是否服从二项分布。"},
    {"frmHypoEstiGoodnessPoisson", "Tests the fit of counts to a Poisson distribution (chi-square).", "用卡方检验检验计数是否服从泊松分布。"},
    {"frmHypoEstiGoodnessNormal", "Tests the fit of grouped data to a normal distribution (chi-square).", "用卡方检验检验分组数据是否服从正态分布。"},
    {"frmNormalAD", "Tests normality with the Anderson-Darling test.", "用安德森-达令检验检验正态性。",
     "The report starts at the target cell, or at cell A1 of a new sheet. Beside a copy of the data (\"Data\") stands "
     "the normal distribution function with the sample's mean and standard deviation at each order statistic "
     "(\"F(Yi)\" at the i-th smallest value, \"1-F(YN+1-i)\" at the i-th largest). The \"Anderson-Darling Test\" "
     "gives the null hypothesis, the significance level (a cyan cell that may be changed afterwards), count, mean and "
     "standard deviation, the AD statistic A², the adjusted statistic A* = A²(1 + 0.75/n + 2.25/n²), its p value "
     "(D'Agostino and Stephens' approximation in four ranges of A*; 0 above 13) and the test result, which rejects "
     "normality when the p value is below the level. Every value is a live formula unless \"Include formula\" is "
     "cleared. The test needs at least two values that are not all equal.",
     "报告从目标单元格开始（或从新工作表的A1开始）。数据副本（“数据”）旁边是用样本均值和标准偏差拟合的正态分布在各顺序统计量处的分布函数值"
     "（第i小的值处为“F(Yi)”，第i大的值处为“1-F(YN+1-i)”）。“安德森-达令检验”给出零假设、显著性水平（青色单元格，之后可以修改）、"
     "数据个数、平均值和标准偏差、AD统计量A²、调整了的统计量A* = A²(1 + 0.75/n + 2.25/n²)、p值（按A*分四段的D'Agostino-Stephens近似；"
     "A*大于13时为0）和检验结果：p值小于显著性水平时拒绝正态性。未清除“包含公式”时每个数值都是公式。本检验至少需要两个不全相等的数值。"},
    {"frmNormalKS", "Tests normality with the Kolmogorov-Smirnov test.", "用柯尔莫哥洛夫-斯米诺夫检验检验正态性。",
     "The report starts at the target cell, or at cell A1 of a new sheet. Its frequency table holds the data sorted "
     "ascending with, for each value, its frequency, the number and the share of values at or below it (\"Cumu. "
     "Freq.\", \"Cumu. Prob.\"), the normal distribution function with the sample's mean and standard deviation "
     "(\"Exot. Cumu. Prob.\") and the distances between the two just at and just below the value. The "
     "\"Kolmogorov-Smirnov Test\" gives the significance level (a cyan cell with the list 0.2, 0.15, 0.1, 0.05, "
     "0.01), count, mean, standard deviation, the KS statistic (the largest distance), the critical value and the "
     "result, which rejects when the statistic exceeds the critical value. Up to 35 values the critical values are "
     "the exact ones of the statistic; above, 1.07, 1.14, 1.22, 1.36 or 1.63 divided by √n. These are the critical "
     "values for a normal distribution known in advance: since the mean and the standard deviation are estimated "
     "from the same data, the test is conservative and rejects less often than the level says.",
     "报告从目标单元格开始（或从新工作表的A1开始）。频数表中是按升序排列的数据，每个数据有其频数、不大于它的数据个数和比例"
     "（“累积频数”、“累积概率”）、用样本均值和标准偏差拟合的正态分布函数（“理论累积概率”），以及两者在该数据处和紧靠其下的差异。"
     "“柯尔莫哥洛夫-斯米诺夫检验”给出显著性水平（青色单元格，可选0.2、0.15、0.1、0.05、0.01）、数据个数、平均值、标准偏差、"
     "KS统计量（最大差异）、临界值和检验结果：统计量大于临界值时拒绝。数据不超过35个时临界值是统计量的精确临界值；超过35个时为"
     "1.07、1.14、1.22、1.36或1.63除以√n。这些是正态分布事先已知时的临界值；均值和标准偏差由同一组数据估计，检验因此偏保守，"
     "拒绝的机会小于显著性水平。"},
    {"frmNormalJB", "Tests normality with the Jarque-Bera test.", "用雅克-贝拉检验检验正态性。",
     "The report starts at the target cell, or at cell A1 of a new sheet, with a copy of the data. The "
     "\"Jarque-Bera Test\" gives the significance level (a cyan cell that may be changed afterwards), count, mean, "
     "standard deviation, the sample skewness S and excess kurtosis K (the worksheet functions SKEW and KURT), the "
     "statistic JB = n/6·(S² + K²/4), its p value from the chi-square distribution with 2 degrees of freedom and the "
     "result, which rejects when the p value is below the level.",
     "报告从目标单元格开始（或从新工作表的A1开始），先是数据的副本。“雅克-贝拉检验”给出显著性水平（青色单元格，之后可以修改）、"
     "数据个数、平均值、标准偏差、样本偏度S和超额峰度K（工作表函数SKEW和KURT）、统计量JB = n/6·(S² + K²/4)、按自由度为2的卡方分布"
     "计算的p值和检验结果：p值小于显著性水平时拒绝。"},
    {"frmNormalSkewQ", "Tests normality through the sample skewness.", "通过样本偏度检验正态性。",
     "The report starts at the target cell, or at cell A1 of a new sheet, with a copy of the data. The "
     "\"Skewness Test\" gives the significance level (a cyan cell with the list 0.05, 0.01), count, mean, the "
     "moment coefficient of skewness √b1 = m3/m2^1.5, its critical value and the result. The test is two-sided: "
     "the absolute value of √b1 is compared with the upper 2.5% or 0.5% point of √b1 for the sample size, "
     "interpolated between the tabled sizes. It takes at least 8 values.",
     "报告从目标单元格开始（或从新工作表的A1开始），先是数据的副本。“偏度检验”给出显著性水平（青色单元格，可选0.05、0.01）、"
     "数据个数、平均值、偏度系数√b1 = m3/m2^1.5、偏度临界值和检验结果。检验是双侧的：√b1的绝对值与该样本量下√b1的上侧2.5%或0.5%"
     "分位点比较，样本量不在表中时在相邻样本量之间插值。本检验至少需要8个数据。"},
    {"frmNormalKurtQ", "Tests normality through the sample kurtosis.", "通过样本峰度检验正态性。",
     "The report starts at the target cell, or at cell A1 of a new sheet, with a copy of the data. The "
     "\"Kurtosis Test\" gives the significance level (a cyan cell with the list 0.05, 0.01), count, mean, the "
     "moment coefficient of kurtosis b2 = m4/m2² (3 for a normal population), its critical value, the upper 5% or "
     "1% point of b2 for the sample size, interpolated between the tabled sizes, and the result: a b2 at or above "
     "the critical value (heavy tails) rejects. It takes at least 8 values.",
     "报告从目标单元格开始（或从新工作表的A1开始），先是数据的副本。“峰度检验”给出显著性水平（青色单元格，可选0.05、0.01）、"
     "数据个数、平均值、峰度系数b2 = m4/m2²（正态总体为3）、临界值（该样本量下b2的上侧5%或1%分位点，样本量不在表中时插值）和检验结果："
     "b2不小于临界值（尾部较厚）时拒绝。本检验至少需要8个数据。"},
    {"frmNormalEppsPulleyQ", "Tests normality with the Epps-Pulley test.", "用爱泼斯-普利检验检验正态性。",
     "The report starts at the target cell, or at cell A1 of a new sheet, with a copy of the data. The "
     "\"Epps-Pulley Test\" gives the significance level (a cyan cell with the list 0.05, 0.025, 0.01), count, mean, "
     "the second central moment m2, the statistic T (a live array formula over the data), its critical value and "
     "the result: T at or above the critical value rejects. The test takes 8 to 100 values that are not all equal.",
     "报告从目标单元格开始（或从新工作表的A1开始），先是数据的副本。“爱泼斯-普利检验”给出显著性水平（青色单元格，可选0.05、0.025、0.01）、"
     "数据个数、平均值、二阶中心矩m2、统计量T（对数据的数组公式）、临界值和检验结果：T不小于临界值时拒绝。本检验适用于8至100个"
     "不全相等的数据。"},
    {"frmNormalShapiroWilkQ", "Tests normality with the Shapiro-Wilk test.", "用夏皮洛-威尔克检验检验正态性。",
     "The report starts at the target cell, or at cell A1 of a new sheet, with a copy of the data. Beside it "
     "the coefficient table holds, for k = 1 to n/2, the k-th largest less the k-th smallest value and the "
     "Shapiro-Wilk coefficient a(k). The \"Shapiro-Wilk Test\" gives the significance level (a cyan cell with the "
     "list 0.1, 0.05, 0.01), count, mean, the second central moment m2, the statistic W, its critical value (the "
     "lower percentage point of W) and the result: W below the critical value rejects. The test takes 3 to 50 values.",
     "报告从目标单元格开始（或从新工作表的A1开始），先是数据的副本。旁边的系数表对k = 1至n/2给出第k大与第k小的数据之差和夏皮洛-威尔克系数a(k)。"
     "“夏皮洛-威尔克检验”给出显著性水平（青色单元格，可选0.1、0.05、0.01）、数据个数、平均值、二阶中心矩m2、统计量W、临界值"
     "（W的下侧分位点）和检验结果：W小于临界值时拒绝。本检验适用于3至50个数据。"},
    {"frmOutlyingNairQ", "Detects outliers with Nair's test (known sigma), repeatedly.", "用奈尔检验（标准差已知）反复检出异常值。",
     "The report starts at the target cell, or at cell A1 of a new sheet, with the data sorted in ascending "
     "order. Beside them stand the levels of detection and removal (cyan cells with the list 0.1, 0.05, 0.025, "
     "0.01, 0.005) and the known standard deviation, then one test after the other: count, average, Rn = "
     "max(|smallest − average|, |largest − average|)/σ, the critical values of Rn (the larger of both tails) at "
     "the two levels, the observation tested (the one farther from the average, the largest on a tie) and the "
     "result: \"Removable\" at the removal level, \"Reject the null hypothesis\" (an outlier) at the detection "
     "level only, \"Accept the null hypothesis\" otherwise. Each test leaves out the observation the one before "
     "tested, whatever its result; the series ends with a test that accepts, with the largest number of tests, or "
     "when fewer than 3 observations would be left. The test takes 3 to 100 values.",
     "报告从目标单元格开始（或从新工作表的A1开始），先是按升序排列的数据。旁边是检出水平和剔除水平（青色单元格，可选0.1、0.05、0.025、0.01、0.005）"
     "和已知的标准偏差，然后是逐次检验：数据个数、平均值、Rn = max(|最小值 − 平均值|, |最大值 − 平均值|)/σ、两个水平下Rn的临界值（取两侧中较大者）、"
     "检验目标数据（离平均值较远者，距离相等时取最大值）和结果：达到剔除水平为“可剔除”，仅达到检出水平为“拒绝零假设”（异常值），否则为“不拒绝零假设”。"
     "每次检验都去掉上一次检验的目标数据，不论其结果；检验在不拒绝零假设、达到最多检验次数或剩余数据将少于3个时结束。本检验适用于3至100个数据。"},
    {"frmOutlyingGrubbsQ", "Detects outliers with Grubbs' test: the largest value, the smallest and the one farther from the average.", "用格拉布斯检验检出异常值：最大值、最小值和离平均值较远者。",
     "The report starts at the target cell, or at cell A1 of a new sheet, with the data sorted in ascending "
     "order, the two levels (cyan cells with the list 0.1, 0.05, 0.025, 0.01, 0.005), count, average, standard "
     "deviation, maximum and minimum, and three tests of the sample: of the largest value, of the smallest, and of "
     "the one of the two farther from the average (the smallest on a tie). Each compares G = |x − average|/s with "
     "the one-sided critical values at the two levels; the two-tailed test takes the one-sided value at half the "
     "level, and at 0.025 and 0.01, whose halves the table lacks, that of 0.005, which is conservative. Results as "
     "in every outlier test: \"Removable\", \"Reject the null hypothesis\" or \"Accept the null hypothesis\". "
     "The test takes 3 to 100 values.",
     "报告从目标单元格开始（或从新工作表的A1开始），先是按升序排列的数据，然后是两个水平（青色单元格，可选0.1、0.05、0.025、0.01、0.005）、"
     "数据个数、平均值、标准偏差、最大值和最小值，以及对同一样本的三个检验：最大值、最小值、两者中离平均值较远者（距离相等时取最小值）。"
     "每个检验把G = |x − 平均值|/s与两个水平下的单侧临界值比较；双侧检验取一半水平下的单侧临界值，0.025和0.01的一半表中没有，取0.005的值，偏保守。"
     "结果与所有异常值检验相同：“可剔除”、“拒绝零假设”或“不拒绝零假设”。本检验适用于3至100个数据。"},
    {"frmOutlyingDixonQ", "Detects outliers with Dixon's test, repeatedly.", "用狄克逊检验反复检出异常值。",
     "The report starts at the target cell, or at cell A1 of a new sheet, with the data sorted in ascending "
     "order, the two levels (cyan cells with the list 0.1, 0.05, 0.01, 0.005), the count, an upper-tail and a "
     "lower-tail test of the whole sample against the one-sided critical values, and a two-tailed test repeated "
     "on the observations left: each drops the one it suspected, the smallest when the two tails' ratios are "
     "equal. Dixon's ratio is r10 for 3 to 7 observations, r11 for 8 to 10, r21 for 11 to 13 and r22 above. The "
     "two-tailed critical values exist for 0.05 and 0.01 only: at another level the test's result stays empty and "
     "the series ends; it ends as well with a test that accepts, with the largest number of tests, or when fewer "
     "than 3 observations would be left. The test takes 3 to 30 values.",
     "报告从目标单元格开始（或从新工作表的A1开始），先是按升序排列的数据，然后是两个水平（青色单元格，可选0.1、0.05、0.01、0.005）、数据个数、"
     "对整个样本与单侧临界值比较的上侧检验和下侧检验，以及对剩余数据逐次重复的双侧检验：每次去掉上一次怀疑的数据，两侧比值相等时去掉最小值。"
     "狄克逊比值在3至7个数据时为r10，8至10个为r11，11至13个为r21，更多时为r22。双侧临界值只有0.05和0.01两个水平：其它水平下检验结果为空，检验结束；"
     "不拒绝零假设、达到最多检验次数或剩余数据将少于3个时也结束。本检验适用于3至30个数据。"},
    {"frmOutlyingSkewQ", "Detects outliers through the sample skewness.", "通过样本偏度检出异常值。",
     "The report starts at the target cell, or at cell A1 of a new sheet, with the data sorted in ascending "
     "order, the two levels (cyan cells; 0.05 and 0.01) and one test after the other: count, average, the "
     "observation farther from the average (the smallest on a tie), the skewness √b1 of the observations tested, "
     "its critical values and the result. The test, labelled one-tailed, compares the absolute value of √b1 with "
     "the table's one-sided upper points of √b1, so a long tail on either side counts, at a level that is in effect "
     "twice the one chosen. Each test leaves out the observation the one before tested; the series ends with a "
     "test that accepts, with the largest number of tests, or when fewer than 8 observations would be left. The "
     "test takes 8 to 100 values.",
     "报告从目标单元格开始（或从新工作表的A1开始），先是按升序排列的数据，然后是两个水平（青色单元格；0.05和0.01）和逐次检验：数据个数、平均值、"
     "离平均值较远的数据（距离相等时取最小值）、所检验数据的偏度√b1、临界值和结果。本检验标为单侧检验，但把√b1的绝对值与表中√b1的单侧上侧分位点比较，"
     "因此任一侧的长尾都会计入，实际水平约为所选水平的两倍。每次检验都去掉上一次检验的目标数据；检验在不拒绝零假设、达到最多检验次数或剩余数据将少于8个时结束。"
     "本检验适用于8至100个数据。"},
    {"frmOutlyingKurtQ", "Detects outliers through the sample kurtosis.", "通过样本峰度检出异常值。",
     "The report starts at the target cell, or at cell A1 of a new sheet, with the data sorted in ascending "
     "order, the two levels (cyan cells; 0.05 and 0.01) and one test after the other: count, average, the "
     "observation farther from the average (the smallest on a tie), the kurtosis b2 of the observations tested, "
     "its critical values (upper points of b2) and the result. Each test leaves out the observation the one before "
     "tested, whatever its result; the series ends with a test that accepts, with the largest number of tests, or "
     "when fewer than 8 observations would be left. The test takes 8 to 100 values.",
     "报告从目标单元格开始（或从新工作表的A1开始），先是按升序排列的数据，然后是两个水平（青色单元格；0.05和0.01）和逐次检验：数据个数、平均值、"
     "离平均值较远的数据（距离相等时取最小值）、所检验数据的峰度b2、临界值（b2的上侧分位点）和结果。每次检验都去掉上一次检验的目标数据，不论其结果；"
     "检验在不拒绝零假设、达到最多检验次数或剩余数据将少于8个时结束。本检验适用于8至100个数据。"},
    {"frmANOVAFactorOne", "Lays out the input template and analyses one factor: summary, Bartlett and Levene tests, ANOVA table and pairwise comparisons.",
     "生成输入模板并作单因素方差分析：汇总、Bartlett和Levene检验、方差分析表和两两比较。"},
    {"frmANOVAFactorTwoCrossed", "Analyses two crossed factors with their interaction.", "对两个交叉因素及其交互作用作方差分析。"},
    {"frmANOVAFactorTwoNested", "Analyses two factors, the second nested in the first.", "对第二因素嵌套于第一因素的两因素作方差分析。"},
    {"frmANOVAFactorThreeCrossed", "Analyses three crossed factors.", "对三个交叉因素作方差分析。"},
    {"frmANOVAFactorThreeNested", "Analyses three nested factors.", "对三个嵌套因素作方差分析。"},
    {"frmRegLinear", "Fits a straight line, with its ANOVA, intervals, residuals and Durbin-Watson statistic.",
     "拟合直线，给出方差分析、区间估计、残差和Durbin-Watson统计量。"},
    {"frmRegCurve", "Fits one of seven curve families to one X and one Y.", "对一个X和一个Y拟合七种曲线之一。"},
    {"frmRegMulti", "Fits a multiple linear regression.", "拟合多元线性回归。"},
    {"frmRegPolynomial", "Fits a polynomial in one X through the multiple-regression report, with its charts.", "通过多元回归报告拟合一个X的多项式，并绘图。"},
    {"frmRegStepwise", "Selects regressors step by step.", "逐步选择回归变量。"},
    {"frmRegAuto", "Fits an autoregression on lagged copies of one series.", "以序列的滞后值作回归变量拟合自回归。"},
    {"frmRegBestSubset", "Compares the best subsets of regressors of each size.", "比较每种规模下的最佳回归变量子集。"},
    {"frmDOEClassic", "Builds and analyses designs from orthogonal arrays (range analysis and ANOVA).", "由正交表生成并分析试验设计（极差分析和方差分析）。"},
    {"frmDOEFactorDesignLevel2", "Builds two-level full or fractional factorial designs and analyses their effects.", "生成两水平全因子或部分因子设计并分析效应。"},
    {"frmDistProbBinomial", "Computes binomial probabilities.", "计算二项分布概率。"},
    {"frmDistProbPoisson", "Computes Poisson probabilities.", "计算泊松分布概率。"},
    {"frmDistProbHGeometric", "Computes hypergeometric probabilities.", "计算超几何分布概率。"},
    {"frmDistProbNormCalc", "Computes normal probabilities and quantiles.", "计算正态分布概率和分位数。"},
    {"frmDistProbNormChart", "Draws a normal probability chart of the data.", "绘制数据的正态概率图。"},
    {"frmDistProbNormPPChart", "Draws a normal P-P plot.", "绘制正态P-P图。"},
    {"frmDistProbNormQQChart", "Draws a normal quantile-quantile plot.", "绘制正态分位数-分位数图。"},
    {"frmDistProbExponential", "Computes exponential probabilities.", "计算指数分布概率。"},
    {"frmTsMA1", "Forecasts with a simple moving average and reports its errors.", "用一次移动平均预测并给出误差统计。"},
    {"frmTsMA2", "Forecasts with a double moving average.", "用二次移动平均预测。"},
    {"frmTsEs1", "Forecasts with simple exponential smoothing.", "用一次指数平滑预测。"},
    {"frmTsBrownEs2", "Forecasts with Brown's double exponential smoothing.", "用布朗二次指数平滑预测。"},
    {"frmTsHoltEs2", "Forecasts with Holt's two-parameter exponential smoothing.", "用霍尔特二次指数平滑预测。"},
    {"frmTsBrownEs3", "Forecasts with Brown's triple exponential smoothing.", "用布朗三次指数平滑预测。"},
    {"frmQToolParetoGenStat", "Counts defects by category from raw data into a table for Pareto analysis.", "从原始数据按类别统计缺陷数，生成柏拉图统计表。"},
    {"frmQToolPareto", "Ranks categories with an \"Other\" class and draws Pareto, pie and bar charts.", "对类别排序（含“其它”类）并绘制柏拉图、饼图和条形图。"},
    {"frmQToolGantt", "Draws a project Gantt chart of planned and actual dates.", "绘制计划与实际日期的项目甘特图。"},
    {"frmQToolRunChart", "Draws a run chart and tests runs about the median and runs up or down.", "绘制运行图并检验关于中位数的游程和上下游程。"},
    {"frmQToolMVarChart", "Designs the data sheet and draws a nested multi-vari chart.", "设计数据表并绘制嵌套多变异图。"},
    {"frmQToolSpecChart", "Draws subgroup averages against the specification lines.", "绘制子组均值与规格线的对比图。"},
    {"frmEDAStemLeaf", "Writes a stem-and-leaf display.", "输出茎叶图。"},
    {"frmEDABoxWhisker", "Draws a box-and-whisker plot.", "绘制箱线图。"},
    {"frmEDALetterValue", "Writes the letter values of a sample.", "输出样本的字母值。"},
    {"frmChartHistogram", "Draws a histogram with polygons and a normal curve.", "绘制带折线和正态曲线的直方图。"},
    {"frmChartScatter", "Draws XY scatter charts by group with reference lines and a trendline.", "按组绘制带参考线和趋势线的XY散点图。"},
    {"frmChartMatrix", "Draws a grid of XY charts for every pair of columns.", "为每对列绘制XY图矩阵。"},
    {"frmChartMatrixXY", "Draws a grid of XY charts of each Y against each X.", "绘制每个Y对每个X的XY图矩阵。"},
    {"frmChartDot", "Draws a dot plot.", "绘制点图。"},
    {"frmChartProb", "Draws a probability plot.", "绘制概率图。"},
    {"frmChartInterval", "Draws confidence-interval plots of groups.", "绘制各组的置信区间图。"},
    {"frmChartIndi", "Draws individual-value plots of groups.", "绘制各组的单值图。"},
    {"frmChartLine1", "Draws a line plot of a chosen statistic of one Y per group.", "按组绘制一个Y的所选统计量的线条图。"},
    {"frmChartLine2", "Draws a line plot of several Y.", "绘制多个Y的线条图。"},
    {"frmChartLineTwoWay", "Draws a line plot of a two-way table by rows or columns.", "按行或列绘制双向表格的线条图。"},
    {"frmChartBarCategory", "Draws a bar chart of the counts of unique values.", "绘制唯一值计数的条形图。"},
    {"frmChartBarOneY", "Draws a bar chart of one Y.", "绘制一个Y的条形图。"},
    {"frmChartBarMultiY", "Draws a bar chart of several Y.", "绘制多个Y的条形图。"},
    {"frmChartBarTableOneColumn", "Draws a bar chart of one column of a table.", "绘制表格中一列值的条形图。"},
    {"frmChartBarTableTwoWay", "Draws a bar chart of the values of a two-way table.", "绘制双向表格中各值的条形图。"},
    {"frmChartPie", "Draws a pie chart of category sums.", "绘制类别合计的饼图。"},
    {"frmChartArea", "Draws a stacked area graph.", "绘制堆积区域图。"},
    {"frmTableContingency", "Writes a contingency table.", "输出相依表。"},
    {"frmTableTallyIndiVariable", "Tallies the values of individual variables.", "对单个变量的取值计数。"},
    {"frmTableCrossTable", "Cross-tabulates two variables and tests their independence (chi-square).", "对两个变量交叉分组并用卡方检验其独立性。"},
    {"frmTableChiSqGoodnessFit", "Tests one variable's counts against expected proportions (chi-square).", "用卡方检验检验单变量计数与期望比例的拟合。"},
    {"frmTableChiSqTest", "Tests a two-way table with the chi-square test.", "对双向表作卡方检验。"},
    {"frmTableDesc", "Writes one- and two-way tables of counts, percentages and statistics as live formulas.", "以公式输出计数、百分比和统计量的单向和双向表。"},
    {"frmTableRidit", "Compares groups of an ordered two-way table by Ridit analysis.", "用Ridit分析比较有序双向表中的各组。"},
    {"frmDataOpenMDB", "Reads a table or query of an Access database into the worksheet.", "把Access数据库中的表或查询读入工作表。"},
    {"frmDataColRow", "Transposes rows and columns.", "行列互换。"},
    {"frmDataDelEmptyRow", "Deletes the empty rows or columns of a range.", "删除区域中的空行或空列。"},
    {"frmDataTran", "Transforms data linearly (a + b·x).", "对数据作线性变换（a + b·x）。"},
    {"frmDataRank", "Sorts data and writes their ranks.", "对数据排序并给出秩。"},
    {"frmDataStack", "Stacks several columns into one with a group column.", "把多列堆叠为一列并加上分组列。"},
    {"frmDataUnStack", "Splits one column into several by a group column.", "按分组列把一列拆分为多列。"},
    {"frmToolChartToPic", "Exports the charts of a worksheet as pictures.", "把工作表中的图表导出为图片。"},
    {"frmToolRandomizer", "Generates random numbers of a chosen distribution.", "生成所选分布的随机数。"},
    {"frmToolGbToBig", "Converts the text of workbooks between Simplified and Traditional Chinese.", "在简体和繁体中文之间转换工作簿文字。"},
};

}  // namespace

std::span<const Description> Descriptions() { return kDescriptions; }

}  // namespace helpgen
