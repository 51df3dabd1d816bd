#include "tools/samplegen/lib/example_workbooks.h"

#include "analyses/msa/Dorn_MSAGRR.h"

namespace samplegen {
namespace {

// Measurements drawn once from normal distributions (Python's random.gauss, seed
// 20261216, means and sigmas as the steps describe) and rounded to the gauge's
// resolution; two values beyond the whiskers were added to the graphical summary's
// sample. They are fixed here so every build ships the same workbooks.

// Turned shafts, nominal 25 mm, 30 parts from each of three lathes, 0.001 mm.
constexpr double kLathe1[] = {
    25.007, 25.004, 24.991, 24.998, 25.010, 24.997, 24.991, 25.004, 25.018, 25.008,
    25.011, 25.005, 24.992, 25.029, 24.987, 25.011, 25.013, 25.004, 24.994, 25.006,
    25.009, 25.010, 25.008, 25.008, 25.006, 25.014, 25.011, 24.993, 25.002, 24.999,
};
constexpr double kLathe2[] = {
    25.002, 25.000, 24.999, 25.008, 24.998, 24.992, 24.997, 24.993, 25.006, 24.999,
    25.005, 25.012, 25.001, 24.993, 25.002, 24.997, 25.007, 24.993, 24.978, 25.002,
    24.986, 24.998, 24.999, 25.008, 25.006, 24.996, 24.989, 24.982, 24.995, 25.001,
};
constexpr double kLathe3[] = {
    25.011, 25.022, 24.987, 25.005, 25.008, 25.005, 25.000, 25.005, 25.006, 24.999,
    25.009, 24.998, 24.994, 24.999, 24.997, 25.008, 25.026, 24.991, 24.975, 25.005,
    25.000, 25.007, 25.010, 25.030, 25.013, 25.004, 25.001, 24.998, 25.007, 24.993,
};
// Ground shafts, nominal 20 mm, 100 parts in production order, 0.001 mm.
constexpr double kGroundShaft[] = {
    20.001, 20.019, 19.996, 20.001, 19.998, 20.003, 19.999, 20.012, 20.000, 19.999,
    20.012, 20.003, 20.031, 19.990, 19.997, 20.006, 19.997, 20.007, 20.009, 19.995,
    19.996, 20.008, 19.997, 20.005, 20.008, 20.010, 19.995, 19.999, 19.999, 19.994,
    19.999, 20.010, 20.004, 20.007, 20.011, 19.999, 19.991, 20.004, 20.002, 20.004,
    19.994, 20.002, 19.992, 19.994, 20.007, 20.009, 20.003, 20.015, 20.004, 20.009,
    19.999, 20.009, 20.007, 20.015, 20.002, 20.001, 20.000, 20.002, 20.002, 20.001,
    20.000, 20.003, 20.003, 19.999, 20.001, 20.017, 19.996, 19.996, 20.002, 20.007,
    19.994, 20.006, 20.009, 20.003, 19.996, 20.010, 20.000, 20.003, 19.999, 20.011,
    19.991, 19.989, 19.995, 20.005, 20.002, 20.016, 20.005, 19.994, 20.006, 20.000,
    20.014, 20.002, 20.013, 20.001, 19.994, 19.995, 19.975, 19.998, 20.002, 20.008,
};
// Ground pins, nominal 12 mm, 40 pins, 0.01 mm: equal values stack up in the diagram.
constexpr double kPins[] = {
    12.00, 12.02, 12.03, 12.00, 12.00, 11.98, 11.99, 12.00, 12.00, 12.00,
    11.99, 11.95, 11.99, 12.06, 12.01, 11.95, 11.96, 11.96, 11.99, 12.01,
    12.00, 12.02, 11.99, 12.01, 12.02, 11.97, 12.02, 12.00, 12.00, 12.03,
    11.99, 12.01, 12.02, 11.99, 11.99, 11.96, 12.00, 12.00, 12.01, 12.00,
};

constexpr ExampleColumn kLathes[] = {
    {"Lathe 1", "车床1", kLathe1},
    {"Lathe 2", "车床2", kLathe2},
    {"Lathe 3", "车床3", kLathe3},
};
constexpr const char* kDescStatEnglish[] = {
    "Diameter of a turned shaft (nominal 25 mm), in mm: 30 parts from each of three lathes, one column per lathe.",
    "1. Select the data with its labels, A1:C31; the example opens with it selected.",
    "2. Choose Tavo Stat > Basic Statistics > Descriptive Statistics > Descriptive Statistics.",
    "3. Keep \"First cell in data range contains label\" ticked and Group By \"Column\": row 1 holds the labels.",
    "4. The three columns are described together, as one sample of 90 diameters.",
    "5. Optionally enter Trim value of trim average 10 (%), Kth largest 3, Kth smallest 3, Percentile 90 (%), "
    "Known Variance 0.0001 and Order of moment 3.",
    "6. Press OK: the statistics table, the standardised values and the box-whisker chart are written from the "
    "target cell E1 on.",
    "7. Tick \"Include formula\" to keep live formulas: the cyan input cells of the report can then be changed.",
};
constexpr const char* kDescStatChinese[] = {
    "车削轴的直径（公称尺寸25 mm），单位mm：三台车床各30件，每台车床一列。",
    "1. 选中含标志的数据A1:C31；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > 基本统计 > 描述统计 > 描述统计。",
    "3. 保持勾选“标志位于第一行”，分组方式选“逐列”：第1行是标志。",
    "4. 三列数据合在一起，作为含90个直径的一个样本进行描述。",
    "5. 可以填写修正均值的修整比率10（％）、第K大的数3、第K小的数3、百分位数90（％）、已知的方差0.0001和矩的阶数3。",
    "6. 单击“确定”：从目标单元格E1起输出描述统计表、标准化值和箱线图。",
    "7. 勾选“包含公式”可保留公式：之后可以修改报告中青色的输入单元格。",
};

constexpr ExampleColumn kGroundShafts[] = {{"Diameter (mm)", "直径(mm)", kGroundShaft}};
constexpr const char* kGraphSummaryEnglish[] = {
    "Diameter of a ground shaft (nominal 20 mm), in mm: 100 parts in production order.",
    "1. Select the data with its label, A1:A101; the example opens with it selected.",
    "2. Choose Tavo Stat > Basic Statistics > Descriptive Statistics > Graphical Summary.",
    "3. Keep \"First cell in data range contains label\" ticked and Group By \"Column\".",
    "4. Confidence Level 95 (%) and the number of Intervals the dialog proposes for 100 values suit this data.",
    "5. Press OK: from the target cell C1 on come the statistics, the confidence intervals of mean, median and "
    "sigma, the Anderson-Darling test, the histogram table and the values beyond the whiskers, with three charts.",
    "6. Two diameters, 19.975 and 20.031, lie beyond the whiskers of the box plot and are listed as such.",
};
constexpr const char* kGraphSummaryChinese[] = {
    "磨削轴的直径（公称尺寸20 mm），单位mm：按生产顺序测量的100件。",
    "1. 选中含标志的数据A1:A101；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > 基本统计 > 描述统计 > 图形化汇总。",
    "3. 保持勾选“标志位于第一行”，分组方式选“逐列”。",
    "4. 置信度95（％）和对话框按100个数据建议的区间个数适合这些数据。",
    "5. 单击“确定”：从目标单元格C1起输出统计量，均值、中位数和标准差的置信区间，安德森-达令检验，直方图计算表和须线以外的数据，以及三个图表。",
    "6. 有两个直径19.975和20.031位于箱线图的须线以外，报告中列为不合格数据。",
};

constexpr ExampleColumn kGroundPins[] = {{"Pin diameter (mm)", "销直径(mm)", kPins}};
constexpr const char* kDotScaleEnglish[] = {
    "Diameter of a ground pin (nominal 12 mm), in mm, read to 0.01 mm: 40 pins.",
    "1. Select the data with its label, A1:A41; the example opens with it selected.",
    "2. Choose Tavo Stat > Basic Statistics > Descriptive Statistics > Dot Scale Diagram.",
    "3. Keep \"First cell in data range contains label\" ticked and Group By \"Column\".",
    "4. Press OK: the sorted data, the height of each dot and the statistics are written from the target cell C1 "
    "on, with the dot scale diagram beside them.",
    "5. Equal diameters stack up as dots; strokes mark the mean, the median, the quartiles, the 1, 2 and 3 sigma "
    "spans and the 95% confidence interval of the mean.",
};
constexpr const char* kDotScaleChinese[] = {
    "磨削销的直径（公称尺寸12 mm），单位mm，读数到0.01 mm：40件。",
    "1. 选中含标志的数据A1:A41；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > 基本统计 > 描述统计 > 点距图。",
    "3. 保持勾选“标志位于第一行”，分组方式选“逐列”。",
    "4. 单击“确定”：从目标单元格C1起输出排序后的数据、各点的高度和统计量，并在旁边绘制点距图。",
    "5. 相等的直径叠成一列点；图中标出均值、中位数、四分位数、1倍、2倍和3倍标准差的范围以及均值的95%置信区间。",
};

// A gauge's repeated measurements of one master part (nominal 25 mm), 3 a shift over 20
// shifts, 0.01 mm; the gauge drifts in the last shift.
constexpr double kShiftReading1[] = {25.01, 25.00, 24.98, 25.02, 25.01, 25.03, 24.99, 25.00, 25.02, 25.00,
                                     25.01, 24.99, 25.02, 25.00, 25.01, 25.02, 24.98, 25.01, 25.00, 25.08};
constexpr double kShiftReading2[] = {25.03, 25.02, 25.00, 25.04, 24.99, 25.01, 25.00, 25.02, 25.01, 24.98,
                                     25.02, 25.01, 25.00, 25.03, 24.99, 25.01, 25.00, 25.02, 25.01, 25.10};
constexpr double kShiftReading3[] = {24.99, 25.01, 25.02, 25.00, 25.00, 25.02, 24.98, 25.03, 24.99, 25.01,
                                     25.00, 25.02, 25.01, 25.01, 24.98, 25.03, 25.01, 25.00, 24.99, 25.09};
constexpr ExampleColumn kShiftReadings[] = {
    {"Reading 1", "读数1", kShiftReading1},
    {"Reading 2", "读数2", kShiftReading2},
    {"Reading 3", "读数3", kShiftReading3},
};
constexpr const char* kStabilityEnglish[] = {
    "A master part of 25 mm measured three times a shift with the same gauge, over 20 shifts, in mm.",
    "1. Select the data with its labels, A1:C21; the example opens with it selected.",
    "2. Choose Tavo Stat > MSA > Stability.",
    "3. Keep \"First cell in data range contains label\" ticked and Group By \"Column\": each row is one shift.",
    "4. Press OK: the statistics, the control-chart factors A2, D3 and D4, the limits of the X-bar and R charts, "
    "the data table with its out-of-limit flags and the judgement are written from E1 on, with the two charts.",
    "5. The last shift lies above the X-bar upper limit: it is marked \"A\" and the gauge is judged unstable.",
};
constexpr const char* kStabilityChinese[] = {
    "用同一量具每班测量一个25 mm的标准件三次，共20班，单位mm。",
    "1. 选中含标志的数据A1:C21；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > MSA > 稳定性。",
    "3. 保持勾选“标志位于第一行”，分组方式选“逐列”：每行是一个班次。",
    "4. 单击“确定”：从E1起输出统计量、控制图系数A2、D3和D4、平均值图和极差图的控制限、带超限标记的数据表和判断，以及两个图表。",
    "5. 最后一个班次超出平均值图的控制上限：标记为“A”，量具判为不稳定。",
};

// Fifteen readings of a part whose reference value is 6.00 mm, 0.1 mm.
constexpr double kBiasReadings[] = {5.8, 5.7, 5.9, 5.9, 6.0, 6.1, 6.0, 6.1, 6.4, 6.3, 6.0, 6.1, 6.2, 5.6, 6.0};
constexpr ExampleColumn kBiasColumns[] = {{"Reading (mm)", "读数(mm)", kBiasReadings}};
constexpr const char* kBiasEnglish[] = {
    "Fifteen readings of one part whose reference value is 6.00 mm, in mm.",
    "1. Select the data with its label, A1:A16; the example opens with it selected.",
    "2. Choose Tavo Stat > MSA > Bias.",
    "3. Enter the Reference Value 6 and keep the Level of Significance 0.05.",
    "4. Press OK: the statistics, σr from the range and d2*, the bias with its t test and confidence bounds, the "
    "verdict and a histogram of the readings are written from C1 on.",
    "5. The interval of the bias holds zero: the bias is acceptable.",
};
constexpr const char* kBiasChinese[] = {
    "一个基准值为6.00 mm的零件的15个读数，单位mm。",
    "1. 选中含标志的数据A1:A16；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > MSA > 偏倚。",
    "3. 输入基准值6，显著性水平保持0.05。",
    "4. 单击“确定”：从C1起输出统计量、由极差和d2*得到的σr、偏倚及其t检验和置信区间、判断，以及读数的直方图。",
    "5. 偏倚的置信区间包含0：偏倚可以接受。",
};

// Five parts of reference values 2 to 10 mm, each measured twelve times, 0.1 mm.
constexpr double kPart1[] = {2, 2.1, 2.1, 2.1, 2.3, 2.0, 2.4, 2.2, 2.2, 2.5, 2.0, 2.0, 2.4};
constexpr double kPart2[] = {4, 4.0, 4.7, 4.4, 3.9, 4.1, 4.2, 3.8, 4.4, 4.7, 4.3, 3.9, 4.1};
constexpr double kPart3[] = {6, 6.2, 5.5, 6.0, 5.7, 6.2, 5.5, 5.6, 5.8, 5.8, 6.1, 5.3, 5.7};
constexpr double kPart4[] = {8, 7.7, 7.5, 7.7, 7.4, 7.8, 7.5, 7.8, 8.0, 6.9, 7.6, 7.9, 8.2};
constexpr double kPart5[] = {10, 9.8, 9.4, 8.9, 9.3, 9.5, 9.2, 9.3, 9.5, 9.0, 8.8, 9.3, 9.6};
constexpr ExampleColumn kLinearityParts[] = {
    {"Part 1", "零件1", kPart1, "Trials", "试验"}, {"Part 2", "零件2", kPart2, "Trials", "试验"},
    {"Part 3", "零件3", kPart3, "Trials", "试验"}, {"Part 4", "零件4", kPart4, "Trials", "试验"},
    {"Part 5", "零件5", kPart5, "Trials", "试验"},
};
constexpr const char* kLinearityEnglish[] = {
    "Five parts of reference values 2, 4, 6, 8 and 10 mm (row 2), each measured twelve times (rows 4 to 15), in mm.",
    "1. Select the whole block, A1:E15; the example opens with it selected. The dialog takes its first two rows as "
    "the reference range and the rest as the data range.",
    "2. Choose Tavo Stat > MSA > Linearity.",
    "3. Keep \"First cell in data range contains label\" ticked: rows 1 and 3 hold labels.",
    "4. Press OK: the statistics of the line of bias on reference value, the tables of parts, readings and "
    "biases, the analysis of variance, the t tests of intercept and slope and the judgement are written from G1 "
    "on, with the linearity chart below them.",
    "5. The slope differs from zero: the gauge has a linearity problem.",
};
constexpr const char* kLinearityChinese[] = {
    "五个基准值分别为2、4、6、8和10 mm的零件（第2行），每个测量12次（第4至15行），单位mm。",
    "1. 选中整个数据块A1:E15；打开本范例时已选中。对话框把前两行作为基准值范围，其余作为数据范围。",
    "2. 选择菜单 Tavo统计 > MSA > 线性。",
    "3. 保持勾选“标志位于第一行”：第1行和第3行是标志。",
    "4. 单击“确定”：从G1起输出偏倚对基准值的直线回归统计量、零件、读数和偏倚表、方差分析、截距和斜率的t检验以及判断，下方是线性图。",
    "5. 斜率显著不为0：量具存在线性问题。",
};

// Ten parts each read once by three appraisers, in mm.
constexpr double kAppraiser1[] = {0.85, 0.75, 1.00, 0.45, 0.50, 0.84, 0.78, 0.90, 0.81, 0.62};
constexpr double kAppraiser2[] = {0.80, 0.70, 0.95, 0.55, 0.60, 0.80, 0.76, 0.92, 0.77, 0.66};
constexpr double kAppraiser3[] = {0.82, 0.72, 0.98, 0.50, 0.55, 0.82, 0.77, 0.91, 0.79, 0.64};
constexpr ExampleColumn kAppraisers[] = {
    {"Appraiser A", "评价人A", kAppraiser1},
    {"Appraiser B", "评价人B", kAppraiser2},
    {"Appraiser C", "评价人C", kAppraiser3},
};
constexpr const char* kRangeEnglish[] = {
    "Ten parts, each read once by three appraisers (one row per part), in mm.",
    "1. Select the data with its labels, A1:C11; the example opens with it selected.",
    "2. Choose Tavo Stat > MSA > Range Method.",
    "3. Enter the Process Standard Deviation 0.0777.",
    "4. Press OK: the range of each part's readings, their average, d2*, GRR, GRR as a share of the process "
    "standard deviation and its grade are written from E1 on.",
};
constexpr const char* kRangeChinese[] = {
    "十个零件，每个由三位评价人各读数一次（每行一个零件），单位mm。",
    "1. 选中含标志的数据A1:C11；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > MSA > 极差法。",
    "3. 输入过程标准偏差0.0777。",
    "4. 单击“确定”：从E1起输出每个零件读数的极差、极差平均值、d2*、GRR、GRR占过程标准偏差的百分比及其等级。",
};

// The manual's gauge R&R example on its data-collection sheet: 10 parts, 3 appraisers, 3 trials.
void LayOutGRRExample(platform::sheet::Worksheet& sheet, bool chinese) {
  Dorn_MSA::LayOutGRRDataSheet(sheet, Dorn_MSA::GRRLayout{3, 3, 10}, 2, true, chinese ? 2052 : 1033);
}
constexpr const char* kGRREnglish[] = {
    "The reference manual's gauge R&R study: 10 parts measured three times by each of three appraisers, laid out "
    "on the data-collection sheet that the dialog's Design makes (cyan cells: the readings).",
    "1. The data block A1:M19 in the red frame is selected when the example opens.",
    "2. Choose Tavo Stat > MSA > Gage R&R (Average and Range Method).",
    "3. Keep Trials 3, Appraisers 3 and Parts 10; the data range is the selected block.",
    "4. Press OK: below the block come the data table with the control limits, the report form with EV, AV, GRR, "
    "PV, TV, their percentages, ndc and grades, the additional treatment and the charts of the graphical analysis.",
    "5. Pick \"2. Process Variation (6σ)\" as the denominator of rate and type a process variation to grade the "
    "gauge against the process instead of the total variation.",
};
constexpr const char* kGRRChinese[] = {
    "参考手册中的量具R&R研究：三位评价人各对10个零件测量三次，数据位于对话框“设计”生成的数据收集表中（青色单元格为读数）。",
    "1. 打开本范例时已选中红框内的数据块A1:M19。",
    "2. 选择菜单 Tavo统计 > MSA > 量具R＆R（均值极差法）。",
    "3. 保持试验次数3、评价人数3、零件个数10；数据范围为选中的数据块。",
    "4. 单击“确定”：数据块下方输出带控制限的数据表，含EV、AV、GRR、PV、TV及其百分比、ndc和等级的报告表，附加处理，以及图形分析的图表。",
    "5. 在“比例的分母”中选择“2.过程公差（6σ）”并输入过程公差，即可相对过程而不是总变差评价量具。",
};

constexpr Example kExamples[] = {
    {"frmDescStat", "0.000", kLathes, "Example: Descriptive Statistics", "范例：描述统计", kDescStatEnglish,
     kDescStatChinese},
    {"frmDescGraphSummary", "0.000", kGroundShafts, "Example: Graphical Summary", "范例：图形化汇总",
     kGraphSummaryEnglish, kGraphSummaryChinese},
    {"frmDescStatDotScale", "0.00", kGroundPins, "Example: Dot Scale Diagram", "范例：点距图", kDotScaleEnglish,
     kDotScaleChinese},
    {"frmMSAStability", "0.00", kShiftReadings, "Example: MSA Stability", "范例：测量系统稳定性", kStabilityEnglish,
     kStabilityChinese},
    {"frmMSABias", "0.0", kBiasColumns, "Example: MSA Bias", "范例：测量系统偏倚", kBiasEnglish, kBiasChinese},
    {"frmMSALinearity", "0.0", kLinearityParts, "Example: MSA Linearity", "范例：测量系统线性", kLinearityEnglish,
     kLinearityChinese},
    {"frmMSARange", "0.00", kAppraisers, "Example: MSA Range Method", "范例：极差法", kRangeEnglish, kRangeChinese},
    {"frmMSAGRR", "0.00", {}, "Example: Gage R&R (Average and Range Method)", "范例：量具R＆R（均值极差法）", kGRREnglish,
     kGRRChinese, LayOutGRRExample, 19, 13},
};

}  // namespace

std::span<const Example> Examples() { return kExamples; }

}  // namespace samplegen
