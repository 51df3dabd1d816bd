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

// Filled bottles, nominal 500 g, 20 bottles from one shift, 0.1 g (Python's random.gauss,
// seed 20261217, mean 500.8, sigma 1.6).
constexpr double kFillWeights[] = {
    502.0, 501.5, 502.0, 500.2, 501.0, 501.2, 499.2, 504.0, 501.1, 499.3,
    498.9, 500.9, 500.4, 503.6, 500.6, 500.0, 502.6, 500.7, 500.8, 502.0,
};
// Pressed tablets' breaking force, 25 tablets, 0.1 N; the press's sigma of 2.0 N is known
// from its history (random.gauss, seed 20261218, mean 251.2, sigma 2.0).
constexpr double kBreakingForce[] = {
    248.3, 253.8, 251.1, 251.7, 250.7, 253.3, 248.2, 251.8, 251.1, 253.2, 253.8, 249.0, 251.4,
    250.9, 250.9, 252.4, 252.9, 250.9, 250.9, 254.6, 250.0, 250.5, 250.1, 251.0, 253.8,
};

constexpr ExampleColumn kFillWeightColumn[] = {{"Fill weight (g)", "灌装重量(g)", kFillWeights}};
constexpr const char* kOneTEnglish[] = {
    "Fill weight of a bottling line, nominal 500 g, in g: 20 bottles from one shift. Does the line fill 500 g "
    "on average?",
    "1. Select the data with its label, A1:A21; the example opens with it selected.",
    "2. Choose Tavo Stat > Estimate and Hypothesis Test > One Sample t Test.",
    "3. Keep \"Sample Statistics Unknown\" and \"First cell in data range contains label\" ticked.",
    "4. Enter Hypothesized Mean 500 and keep Confidence Level 95 (%) and the test type \"1. Not equal "
    "(Two-tailed)\".",
    "5. Press OK: from the target cell C1 on come the options, the statistics, the t statistic, the 95% "
    "confidence interval of the mean, the p value and the conclusion, with the individual value plot, the "
    "histogram and the box-whisker plot below.",
    "6. With \"Include formula\" ticked, pick another test type in the cyan Test Type cell: the hypothesis, "
    "the interval and the p value follow.",
    "7. Without raw data, choose \"Sample Statistics Known\" and type the sample size 20, mean 501.1 and "
    "standard deviation 1.343 instead.",
};
constexpr const char* kOneTChinese[] = {
    "灌装线的灌装重量，公称500 g，单位g：同一班次的20瓶。灌装线的平均灌装量是500 g吗？",
    "1. 选中含标志的数据A1:A21；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > 估计和假设检验 > 单样本t检验。",
    "3. 保持选中“样本统计量未知”并勾选“标志位于第一行”。",
    "4. 假设均值填写500，置信水平保持95（％），检验类型保持“1、不等于（双尾）”。",
    "5. 单击“确定”：从目标单元格C1起输出选项、统计量、t统计量、均值的95%置信区间、p值和结论，下方是单值图、直方图和箱线图。",
    "6. 勾选“包含公式”时，可在青色的检验类型单元格中选择其它检验类型：假设、置信区间和p值随之改变。",
    "7. 没有原始数据时，选择“样本统计量已知”，改为填写样本容量20、样本均值501.1和样本标准偏差1.343。",
};

constexpr ExampleColumn kBreakingForceColumn[] = {{"Breaking force (N)", "破碎力(N)", kBreakingForce}};
constexpr const char* kOneZEnglish[] = {
    "Breaking force of pressed tablets, in N: 25 tablets. The press's standard deviation, 2.0 N, is known from "
    "its history. Is the mean breaking force above the target of 250 N?",
    "1. Select the data with its label, A1:A26; the example opens with it selected.",
    "2. Choose Tavo Stat > Estimate and Hypothesis Test > One Sample Z Test.",
    "3. Enter Hypothesized Mean 250 and Population Standard Deviation 2.",
    "4. Pick the test type \"2. Greater than (Upper-tailed)\"; keep Confidence Level 95 (%).",
    "5. Press OK: the report gives the Z statistic, the one-sided 95% lower confidence limit, the p value and the "
    "conclusion, with the three charts; the red circle H0 marks 250 N.",
};
constexpr const char* kOneZChinese[] = {
    "压片的破碎力，单位N：25片。压片机的标准偏差2.0 N由历史数据已知。平均破碎力是否高于目标值250 N？",
    "1. 选中含标志的数据A1:A26；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > 估计和假设检验 > 单样本Z检验。",
    "3. 假设均值填写250，总体标准偏差填写2。",
    "4. 检验类型选择“2、大于（上尾）”；置信水平保持95（％）。",
    "5. 单击“确定”：报告给出Z统计量、单侧95%置信下限、p值和结论以及三个图表；红色圆圈H0标出250 N。",
};

// Hardness of 15 shafts (HRC) before and after tempering, 0.1 HRC (random.gauss, seed
// 20261219: before mean 24.0, sigma 1.2; after = before - a drop of mean 0.6, sigma 0.5).
constexpr double kHardnessBefore[] = {22.0, 22.7, 23.6, 22.6, 22.2, 23.5, 24.6, 23.5,
                                      22.7, 24.2, 22.5, 23.4, 26.3, 25.9, 24.9};
constexpr double kHardnessAfter[] = {20.5, 22.2, 22.5, 22.0, 22.8, 23.1, 23.8, 23.8,
                                     22.0, 23.2, 22.3, 23.1, 26.6, 25.0, 24.8};
// Wall thickness of tubes (mm) from two extruders, 0.01 mm (seed 20261220: 14 tubes of mean
// 3.20, sigma 0.12, and 12 of mean 3.10, sigma 0.15).
constexpr double kExtruderA[] = {3.08, 3.11, 3.59, 3.46, 3.12, 3.17, 3.05, 3.40, 3.08, 3.11, 3.14, 2.80, 3.34, 3.49};
constexpr double kExtruderB[] = {2.84, 3.14, 3.12, 3.27, 3.10, 3.34, 3.00, 3.07, 3.17, 3.07, 3.27, 3.15};

constexpr ExampleColumn kHardness[] = {
    {"Before (HRC)", "回火前(HRC)", kHardnessBefore},
    {"After (HRC)", "回火后(HRC)", kHardnessAfter},
};
constexpr const char* kPairedEnglish[] = {
    "Hardness of 15 shafts in HRC, each measured before and after tempering: one row per shaft. Does tempering "
    "lower the hardness?",
    "1. Select the data with its labels, A1:B16; the example opens with it selected. The first column becomes "
    "Sample 1, the second Sample 2.",
    "2. Choose Tavo Stat > Estimate and Hypothesis Test > Paired t Test.",
    "3. Keep \"Difference Statistics Unknown\" and \"First cell in data range contains label\" ticked.",
    "4. Keep Hypothesized Difference 0 and pick the test type \"2. Greater than (Upper-tailed)\": the difference "
    "before minus after is expected above 0.",
    "5. Press OK: from the target cell D1 on come the test table (the statistics of the differences, the t "
    "statistic, the one-sided confidence limit, the p value and the conclusion), the data with their differences "
    "and the tables behind the individual value plot, the histogram and the box-whisker plot of the differences.",
    "6. Both samples must hold their values in the same rows: a value beside an empty cell is refused.",
};
constexpr const char* kPairedChinese[] = {
    "15根轴的硬度，单位HRC，每根轴在回火前和回火后各测一次：每行一根轴。回火是否降低了硬度？",
    "1. 选中含标志的数据A1:B16；打开本范例时已选中。第一列为样本1，第二列为样本2。",
    "2. 选择菜单 Tavo统计 > 估计和假设检验 > 配对t检验。",
    "3. 保持选中“差异统计量未知”并勾选“标志位于第一行”。",
    "4. 假设差值保持0，检验类型选择“2、大于（上尾）”：回火前减回火后的差值应大于0。",
    "5. 单击“确定”：从目标单元格D1起输出检验表（差异的统计量、t统计量、单侧置信限、p值和结论）、数据及其差值，以及差异的单值图、直方图和箱线图所用的计算表。",
    "6. 两个样本的数据必须位于相同的行中：一个数据旁边是空单元格时，对话框会拒绝运行。",
};

constexpr ExampleColumn kExtruders[] = {
    {"Extruder A (mm)", "挤出机A(mm)", kExtruderA},
    {"Extruder B (mm)", "挤出机B(mm)", kExtruderB},
};
constexpr const char* kTwoSmpEnglish[] = {
    "Wall thickness of tubes in mm: 14 tubes from extruder A and 12 from extruder B. Do the two extruders make "
    "the same mean wall thickness?",
    "1. Select the data with its labels, A1:B15; the example opens with it selected. Column A becomes Sample 1, "
    "column B Sample 2.",
    "2. Choose Tavo Stat > Estimate and Hypothesis Test > Two Sample t Test.",
    "3. Keep \"Sample Statistics Unknown\", \"First cell in data range contains label\" and Hypothesized Difference 0.",
    "4. Leave \"Assume Equal Variances\" unticked for the Welch test, or tick it for the pooled test.",
    "5. Press OK: from the target cell D1 on come the test table (the statistics of both samples, the estimate of "
    "the difference, the degrees of freedom, the t statistic, the confidence interval, the p value and the "
    "conclusion), the data, and the individual value and box-whisker plots of both samples.",
    "6. With \"Include formula\" ticked, choose \"1. Yes\" or \"2. No\" in the cyan cell \"Assume Equal Variances\" "
    "to switch between the pooled and the Welch test in the sheet.",
};
constexpr const char* kTwoSmpChinese[] = {
    "管材的壁厚，单位mm：挤出机A生产的14根和挤出机B生产的12根。两台挤出机的平均壁厚相同吗？",
    "1. 选中含标志的数据A1:B15；打开本范例时已选中。A列为样本1，B列为样本2。",
    "2. 选择菜单 Tavo统计 > 估计和假设检验 > 双样本t检验。",
    "3. 保持选中“样本统计量未知”，勾选“标志位于第一行”，假设差值保持0。",
    "4. 不勾选“假定等方差”时进行Welch检验，勾选时进行合并方差的检验。",
    "5. 单击“确定”：从目标单元格D1起输出检验表（两个样本的统计量、差值估计、自由度、t统计量、置信区间、p值和结论）、数据以及两个样本的单值图和箱线图。",
    "6. 勾选“包含公式”时，可在青色的“假定等方差”单元格中选择“1、是”或“2、否”，在工作表中切换合并方差检验与Welch检验。",
};

// Normality tests: one sample each, drawn as above (seed 20261217).

// Fill weight of a filling machine, nominal 500 g, 30 packs, 0.1 g.
constexpr double kPackWeight[] = {
    500.7, 499.8, 499.3, 500.3, 499.6, 499.9, 503.0, 500.1, 500.6, 500.2, 501.8, 501.6, 501.1, 500.3, 500.0,
    498.9, 500.0, 499.7, 500.7, 500.0, 500.8, 499.7, 501.2, 502.6, 501.1, 498.2, 498.1, 498.5, 499.4, 498.6,
};
// Tensile strength of a steel bar, 40 bars, 1 MPa.
constexpr double kTensile[] = {
    422, 432, 411, 421, 417, 422, 436, 407, 411, 409, 424, 417, 436, 407, 437, 439, 413, 426, 428, 424,
    418, 415, 427, 401, 434, 414, 413, 402, 406, 394, 407, 440, 404, 426, 397, 408, 405, 428, 409, 415,
};
// Resistance of a 100 ohm resistor, 50 parts, 0.01 ohm.
constexpr double kResistance[] = {
    100.21, 99.09, 100.74, 100.68, 100.55, 99.30, 99.80, 100.01, 100.68, 99.56,  99.29,  100.12, 99.72,
    98.50,  100.61, 99.24, 100.06, 100.67, 98.97, 100.02, 99.90, 100.02, 101.05, 100.93, 99.81,  98.94,
    99.30,  99.72, 100.44, 99.41, 101.32, 98.38, 100.61, 100.50, 99.93, 99.90,  99.51,  99.57,  100.63,
    101.08, 100.18, 99.58, 99.81, 100.49, 100.77, 101.19, 99.36, 99.65, 98.97, 100.45,
};
// Flatness of a lapped face, 30 parts, 0.001 mm: a quantity bounded by zero, skewed to the right
// (drawn from a lognormal distribution).
constexpr double kFlatness[] = {
    0.022, 0.010, 0.024, 0.013, 0.010, 0.052, 0.051, 0.027, 0.013, 0.016, 0.018, 0.024, 0.024, 0.026, 0.011,
    0.009, 0.011, 0.019, 0.034, 0.013, 0.021, 0.008, 0.008, 0.015, 0.016, 0.018, 0.028, 0.009, 0.018, 0.012,
};
// Bore diameter, nominal 12 mm, 30 parts from two spindles, 0.001 mm.
constexpr double kBore[] = {
    12.005, 11.992, 12.000, 12.004, 11.997, 11.996, 12.005, 12.008, 11.999, 11.996, 11.995, 11.994, 12.001, 12.000,
    12.006, 12.004, 11.996, 12.005, 11.991, 12.001, 12.005, 11.994, 12.005, 12.001, 12.010, 12.003, 12.000, 11.995,
    12.007, 11.997,
};
// Coating thickness, 25 points, 0.1 µm.
constexpr double kCoating[] = {
    30.5, 35.8, 37.5, 34.6, 34.9, 31.6, 34.2, 35.7, 37.2, 34.8, 35.1, 34.6, 35.0,
    33.0, 35.0, 33.5, 34.6, 34.6, 35.3, 37.2, 33.2, 37.1, 39.0, 35.2, 34.2,
};
// Pin diameter, nominal 8 mm, 20 pins, 0.001 mm.
constexpr double kPin8[] = {
    8.005, 7.989, 7.996, 7.994, 8.002, 8.003, 8.001, 7.999, 8.002, 7.994,
    7.997, 7.999, 8.008, 8.005, 8.000, 7.994, 7.992, 7.995, 7.996, 8.003,
};

constexpr ExampleColumn kPackWeights[] = {{"Fill weight (g)", "灌装重量(g)", kPackWeight}};
constexpr ExampleColumn kTensiles[] = {{"Tensile strength (MPa)", "抗拉强度(MPa)", kTensile}};
constexpr ExampleColumn kResistances[] = {{"Resistance (ohm)", "电阻(Ω)", kResistance}};
constexpr ExampleColumn kFlatnesses[] = {{"Flatness (mm)", "平面度(mm)", kFlatness}};
constexpr ExampleColumn kBores[] = {{"Bore (mm)", "孔径(mm)", kBore}};
constexpr ExampleColumn kCoatings[] = {{"Coating (um)", "涂层厚度(μm)", kCoating}};
constexpr ExampleColumn kPins8[] = {{"Pin diameter (mm)", "销直径(mm)", kPin8}};

constexpr const char* kNormalADEnglish[] = {
    "Fill weight of a filling machine (nominal 500 g), in g: 30 packs.",
    "1. Select the data with its label, A1:A31; the example opens with it selected.",
    "2. Choose Tavo Stat > Basic Statistics > Normality Test > Anderson-Darling Test.",
    "3. Keep \"First cell in both ranges contain label\" ticked, Group By \"Column\" and the Level of Significance 0.05.",
    "4. Press OK: from the target cell C1 on come the data, the normal distribution function at each order statistic "
    "and the test: AD statistic, adjusted AD, p value and the result.",
    "5. With \"Include formula\" ticked, type another level into the cyan cell: the result follows at once.",
};
constexpr const char* kNormalADChinese[] = {
    "灌装机的灌装重量（公称500 g），单位g：30袋。",
    "1. 选中含标志的数据A1:A31；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > 基本统计 > 正态性检验 > 安德森-达令检验。",
    "3. 保持勾选“标志位于第一行”，分组方式选“逐列”，显著性水平为0.05。",
    "4. 单击“确定”：从目标单元格C1起输出数据、各顺序统计量处的正态分布函数以及检验：AD统计量、调整了的AD、p值和检验结果。",
    "5. 勾选“包含公式”时，在青色单元格中输入其它显著性水平，检验结果随之改变。",
};
constexpr const char* kNormalKSEnglish[] = {
    "Tensile strength of a steel bar, in MPa: 40 bars.",
    "1. Select the data with its label, A1:A41; the example opens with it selected.",
    "2. Choose Tavo Stat > Basic Statistics > Normality Test > Kolmogorov-Smirnov Test.",
    "3. Keep the label box ticked and Group By \"Column\"; choose the Level of Significance (0.2 to 0.01).",
    "4. Press OK: the data sorted, the frequency table with the empirical and the normal distribution function, "
    "and the test (KS statistic, critical value, result) are written from the target cell C1 on.",
    "5. The critical values are those of the classic test with known parameters; since the mean and the standard "
    "deviation are estimated from the data, the test is conservative.",
};
constexpr const char* kNormalKSChinese[] = {
    "钢棒的抗拉强度，单位MPa：40根。",
    "1. 选中含标志的数据A1:A41；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > 基本统计 > 正态性检验 > 柯尔莫哥洛夫-斯米诺夫检验。",
    "3. 保持勾选“标志位于第一行”，分组方式选“逐列”；选择显著性水平（0.2至0.01）。",
    "4. 单击“确定”：从目标单元格C1起输出排序后的数据、含经验分布函数和正态分布函数的频数表以及检验（KS统计量、临界值、检验结果）。",
    "5. 临界值是参数已知时经典检验的临界值；均值和标准偏差由数据估计，检验因此偏保守。",
};
constexpr const char* kNormalJBEnglish[] = {
    "Resistance of a 100 ohm resistor, in ohm: 50 parts.",
    "1. Select the data with its label, A1:A51; the example opens with it selected.",
    "2. Choose Tavo Stat > Basic Statistics > Normality Test > Jarque-Bera Test.",
    "3. Keep the label box ticked and Group By \"Column\"; keep the Level of Significance 0.05.",
    "4. Press OK: the data and the test (count, mean, standard deviation, skewness, kurtosis, JB statistic, "
    "p value and result) are written from the target cell C1 on.",
};
constexpr const char* kNormalJBChinese[] = {
    "100 Ω电阻的阻值，单位Ω：50件。",
    "1. 选中含标志的数据A1:A51；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > 基本统计 > 正态性检验 > 雅克-贝拉检验。",
    "3. 保持勾选“标志位于第一行”，分组方式选“逐列”，显著性水平为0.05。",
    "4. 单击“确定”：从目标单元格C1起输出数据和检验（数据个数、平均值、标准偏差、偏度、峰度、JB统计量、p值和检验结果）。",
};
constexpr const char* kNormalSkewEnglish[] = {
    "Flatness of a lapped face, in mm: 30 parts. Flatness cannot fall below zero and is skewed to the right.",
    "1. Select the data with its label, A1:A31; the example opens with it selected.",
    "2. Choose Tavo Stat > Basic Statistics > Normality Test > Skewness Test.",
    "3. Keep the label box ticked and Group By \"Column\"; choose the Level of Significance 0.05 or 0.01.",
    "4. Press OK: the data and the test (count, mean, the skewness statistic, its critical value and the result) are "
    "written from the target cell C1 on. The absolute skewness is compared with the critical value: skewness to either "
    "side rejects.",
};
constexpr const char* kNormalSkewChinese[] = {
    "研磨面的平面度，单位mm：30件。平面度不会小于零，分布右偏。",
    "1. 选中含标志的数据A1:A31；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > 基本统计 > 正态性检验 > 偏度检验。",
    "3. 保持勾选“标志位于第一行”，分组方式选“逐列”；选择显著性水平0.05或0.01。",
    "4. 单击“确定”：从目标单元格C1起输出数据和检验（数据个数、平均值、偏度统计量、偏度临界值和检验结果）。偏度的绝对值与临界值比较：向任一侧偏斜都会拒绝。",
};
constexpr const char* kNormalKurtEnglish[] = {
    "Bore diameter (nominal 12 mm), in mm: 30 parts from two spindles, one of them less steady.",
    "1. Select the data with its label, A1:A31; the example opens with it selected.",
    "2. Choose Tavo Stat > Basic Statistics > Normality Test > Kurtosis Test.",
    "3. Keep the label box ticked and Group By \"Column\"; choose the Level of Significance 0.05 or 0.01.",
    "4. Press OK: the data and the test (count, mean, the kurtosis statistic b2, its critical value and the result) "
    "are written from the target cell C1 on. A large b2 (heavy tails) rejects.",
};
constexpr const char* kNormalKurtChinese[] = {
    "孔径（公称12 mm），单位mm：两根主轴加工的30件，其中一根主轴不够稳定。",
    "1. 选中含标志的数据A1:A31；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > 基本统计 > 正态性检验 > 峰度检验。",
    "3. 保持勾选“标志位于第一行”，分组方式选“逐列”；选择显著性水平0.05或0.01。",
    "4. 单击“确定”：从目标单元格C1起输出数据和检验（数据个数、平均值、峰度统计量b2、临界值和检验结果）。b2较大（尾部较厚）时拒绝。",
};
constexpr const char* kNormalEppsPulleyEnglish[] = {
    "Coating thickness, in um: 25 points of one panel.",
    "1. Select the data with its label, A1:A26; the example opens with it selected.",
    "2. Choose Tavo Stat > Basic Statistics > Normality Test > Epps-Pulley Test.",
    "3. Keep the label box ticked and Group By \"Column\"; choose the Level of Significance 0.05, 0.025 or 0.01.",
    "4. Press OK: the data and the test (count, mean, m2, the statistic T, its critical value and the result) are "
    "written from the target cell C1 on. The test takes 8 to 100 values.",
};
constexpr const char* kNormalEppsPulleyChinese[] = {
    "涂层厚度，单位μm：同一块板上的25个点。",
    "1. 选中含标志的数据A1:A26；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > 基本统计 > 正态性检验 > 爱泼斯-普利检验。",
    "3. 保持勾选“标志位于第一行”，分组方式选“逐列”；选择显著性水平0.05、0.025或0.01。",
    "4. 单击“确定”：从目标单元格C1起输出数据和检验（数据个数、平均值、二阶中心矩、T统计量、临界值和检验结果）。本检验适用于8至100个数据。",
};
constexpr const char* kNormalShapiroWilkEnglish[] = {
    "Pin diameter (nominal 8 mm), in mm: 20 pins.",
    "1. Select the data with its label, A1:A21; the example opens with it selected.",
    "2. Choose Tavo Stat > Basic Statistics > Normality Test > Shapiro-Wilk Test.",
    "3. Keep the label box ticked and Group By \"Column\"; choose the Level of Significance 0.1, 0.05 or 0.01.",
    "4. Press OK: the data, the coefficient table and the test (count, mean, m2, W, its critical value and the "
    "result) are written from the target cell C1 on. The test takes 3 to 50 values; a small W rejects.",
};
constexpr const char* kNormalShapiroWilkChinese[] = {
    "销直径（公称8 mm），单位mm：20件。",
    "1. 选中含标志的数据A1:A21；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > 基本统计 > 正态性检验 > 夏皮洛-威尔克检验。",
    "3. 保持勾选“标志位于第一行”，分组方式选“逐列”；选择显著性水平0.1、0.05或0.01。",
    "4. 单击“确定”：从目标单元格C1起输出数据、系数表和检验（数据个数、平均值、二阶中心矩、W统计量、临界值和检验结果）。本检验适用于3至50个数据；W较小时拒绝。",
};

// Outlier tests: one sample each, drawn as above (seed 20261217), one or two wild values put in.

// Bar length measured on a gauge of known sigma 0.65 mm, 20 bars, 0.01 mm.
constexpr double kBarLength[] = {
    50.18, 50.65, 51.14, 50.50, 50.41, 49.79, 48.60, 49.93, 50.77, 49.30,
    49.94, 52.60, 49.42, 51.35, 49.23, 49.59, 49.64, 49.79, 50.59, 49.75,
};
// Hardness HRC of 15 hardened pins, 0.1 HRC.
constexpr double kPinHardness[] = {61.5, 61.1, 61.4, 62.0, 58.1, 62.7, 63.8, 63.0, 62.9, 61.9, 59.5, 61.2, 61.5, 63.0, 61.3};
// Mass of 12 filled capsules, 0.01 g.
constexpr double kCapsuleMass[] = {10.01, 10.00, 10.01, 9.93, 10.02, 10.03, 9.96, 9.96, 10.02, 9.71, 10.00, 9.97};
// Output voltage of 30 regulators, 0.001 V.
constexpr double kVoltage[] = {
    4.982, 4.982, 5.015, 4.984, 4.989, 4.967, 5.007, 4.957, 5.002, 5.013, 4.995, 4.995, 5.091, 5.008, 4.954,
    5.000, 4.994, 5.006, 5.059, 5.008, 5.013, 4.998, 5.007, 5.000, 5.039, 5.004, 4.998, 4.990, 5.078, 5.005,
};
// Length of 30 rods, nominal 30 mm, 0.01 mm.
constexpr double kRodLength[] = {
    29.96, 30.01, 30.07, 29.97, 30.00, 30.23, 30.01, 30.04, 29.98, 29.98, 30.04, 29.97, 30.03, 30.01, 30.01,
    30.01, 29.96, 30.06, 30.00, 29.90, 30.06, 29.78, 30.03, 29.96, 29.97, 29.95, 29.99, 30.03, 30.11, 30.09,
};

constexpr ExampleColumn kBarLengths[] = {{"Length (mm)", "长度(mm)", kBarLength}};
constexpr ExampleColumn kPinHardnesses[] = {{"Hardness (HRC)", "硬度(HRC)", kPinHardness}};
constexpr ExampleColumn kCapsuleMasses[] = {{"Mass (g)", "质量(g)", kCapsuleMass}};
constexpr ExampleColumn kVoltages[] = {{"Voltage (V)", "电压(V)", kVoltage}};
constexpr ExampleColumn kRodLengths[] = {{"Rod length (mm)", "杆长(mm)", kRodLength}};

constexpr const char* kNairEnglish[] = {
    "Length of a bar, in mm: 20 bars, measured on a gauge whose standard deviation is known to be 0.65 mm.",
    "1. Select the data with its label, A1:A21; the example opens with it selected.",
    "2. Choose Tavo Stat > Basic Statistics > Outlier Detection > Nair Test.",
    "3. Keep Level of Remove 0.01 and Level of Detection 0.05; enter Maximum Detections Times 3 and Known "
    "Standard Deviation 0.65.",
    "4. Press OK: the data sorted and one test after the other from the target cell C1 on. 52.60 is removable; "
    "the next test, without it, finds no outlier and ends the series.",
};
constexpr const char* kNairChinese[] = {
    "棒材长度，单位mm：20根，量具的标准偏差已知为0.65 mm。",
    "1. 选中含标志的数据A1:A21；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > 基本统计 > 正态异常检验 > 奈尔检验。",
    "3. 保持剔除水平0.01和检出水平0.05；最多检验次数填3，已知的标准偏差填0.65。",
    "4. 单击“确定”：从目标单元格C1起输出排序后的数据和逐次检验。52.60可剔除；去掉它后的下一次检验没有检出异常值，检验结束。",
};
constexpr const char* kGrubbsEnglish[] = {
    "Hardness of a hardened pin, in HRC: 15 pins.",
    "1. Select the data with its label, A1:A16; the example opens with it selected.",
    "2. Choose Tavo Stat > Basic Statistics > Outlier Detection > Grubbs Test.",
    "3. Keep Level of Remove 0.01 and Level of Detection 0.05.",
    "4. Press OK: from the target cell C1 on come the sorted data, the count, average, standard deviation, "
    "maximum and minimum, and three tests: of the largest value, of the smallest and of the one farther from "
    "the average. 58.1 is an outlier in the lower-tail test.",
};
constexpr const char* kGrubbsChinese[] = {
    "淬火销的硬度，单位HRC：15件。",
    "1. 选中含标志的数据A1:A16；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > 基本统计 > 正态异常检验 > 格拉布斯检验。",
    "3. 保持剔除水平0.01和检出水平0.05。",
    "4. 单击“确定”：从目标单元格C1起输出排序后的数据、数据个数、平均值、标准偏差、最大值和最小值，以及三个检验：最大值、最小值和离平均值较远者。下侧检验判定58.1为异常值。",
};
constexpr const char* kDixonEnglish[] = {
    "Mass of a filled capsule, in g: 12 capsules.",
    "1. Select the data with its label, A1:A13; the example opens with it selected.",
    "2. Choose Tavo Stat > Basic Statistics > Outlier Detection > Dixon Test.",
    "3. Keep Level of Remove 0.01 and Level of Detection 0.05 and enter Maximum Detections Times 3.",
    "4. Press OK: the sorted data, the upper-tail and lower-tail tests and the repeated two-tailed test are "
    "written from the target cell C1 on. 9.71 is removable; the next test, without it, accepts.",
};
constexpr const char* kDixonChinese[] = {
    "胶囊的装量，单位g：12粒。",
    "1. 选中含标志的数据A1:A13；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > 基本统计 > 正态异常检验 > 狄克逊检验。",
    "3. 保持剔除水平0.01和检出水平0.05，最多检验次数填3。",
    "4. 单击“确定”：从目标单元格C1起输出排序后的数据、上侧检验、下侧检验和逐次的双侧检验。9.71可剔除；去掉它后的下一次检验不拒绝零假设。",
};
constexpr const char* kOutlyingSkewEnglish[] = {
    "Output voltage of a regulator, in V: 30 regulators.",
    "1. Select the data with its label, A1:A31; the example opens with it selected.",
    "2. Choose Tavo Stat > Basic Statistics > Outlier Detection > Skewness Test.",
    "3. Levels 0.01 and 0.05; enter Maximum Detections Times 3.",
    "4. Press OK: the sorted data and one test after the other from the target cell C1 on: 5.091 is removable, "
    "5.078 an outlier, and the third test finds none.",
};
constexpr const char* kOutlyingSkewChinese[] = {
    "稳压器的输出电压，单位V：30件。",
    "1. 选中含标志的数据A1:A31；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > 基本统计 > 正态异常检验 > 偏度检验。",
    "3. 剔除水平0.01，检出水平0.05；最多检验次数填3。",
    "4. 单击“确定”：从目标单元格C1起输出排序后的数据和逐次检验：5.091可剔除，5.078为异常值，第三次检验没有检出异常值。",
};
constexpr const char* kOutlyingKurtEnglish[] = {
    "Length of a rod (nominal 30 mm), in mm: 30 rods.",
    "1. Select the data with its label, A1:A31; the example opens with it selected.",
    "2. Choose Tavo Stat > Basic Statistics > Outlier Detection > Kurtosis Test.",
    "3. Levels 0.01 and 0.05; enter Maximum Detections Times 3.",
    "4. Press OK: the sorted data and one test after the other from the target cell C1 on: 29.78 and then 30.23 "
    "are removable, and the third test finds no outlier.",
};
constexpr const char* kOutlyingKurtChinese[] = {
    "杆的长度（公称30 mm），单位mm：30根。",
    "1. 选中含标志的数据A1:A31；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > 基本统计 > 正态异常检验 > 峰度检验。",
    "3. 剔除水平0.01，检出水平0.05；最多检验次数填3。",
    "4. 单击“确定”：从目标单元格C1起输出排序后的数据和逐次检验：29.78和30.23先后可剔除，第三次检验没有检出异常值。",
};

// Variance tests: fixed measurements, one machine's spread against a limit and two machines
// compared.

// Fill volume of 20 bottles, nominal 500 ml, 0.1 ml.
constexpr double kFillVolume[] = {500.3, 499.6, 500.8, 499.9, 500.2, 501.1, 499.4, 500.5, 500.0, 499.7,
                                  500.9, 500.1, 499.2, 500.6, 500.4, 499.8, 501.3, 500.0, 499.5, 500.7};
// Pin diameter, nominal 10 mm, 0.01 mm: 15 pins from grinder A, 12 from grinder B.
constexpr double kGrinderA[] = {10.02, 9.98, 10.05, 9.97, 10.01, 10.03, 9.99, 10.00,
                                10.04, 9.96, 10.02, 10.01, 9.98, 10.03, 10.00};
constexpr double kGrinderB[] = {10.08, 9.91, 10.04, 9.95, 10.11, 9.89, 10.06, 9.97, 10.13, 9.93, 10.02, 9.90};

constexpr ExampleColumn kFillVolumes[] = {{"Volume (ml)", "容量(ml)", kFillVolume}};
constexpr ExampleColumn kGrinders[] = {
    {"Grinder A (mm)", "磨床A(mm)", kGrinderA},
    {"Grinder B (mm)", "磨床B(mm)", kGrinderB},
};

constexpr const char* kOneVarEnglish[] = {
    "Fill volume of a bottle (nominal 500 ml), in ml: 20 bottles. Is the standard deviation of the filling "
    "machine above 0.5 ml?",
    "1. Select the data with its label, A1:A21; the example opens with it selected.",
    "2. Choose Tavo Stat > Estimate and Hypothesis Test > One Variance Test.",
    "3. Keep \"Sample Statistics Unknown\" and \"First cell in data range contains label\"; keep \"1. Standard "
    "Deviation\" and enter the Hypothesized Std. Dev. 0.5; choose \"2. Greater than (Upper-tailed)\".",
    "4. Press OK: from the target cell C1 on come the options, the statistics, the chi-square test by the "
    "standard method and by the method adjusted for the sample's kurtosis, the confidence intervals of the "
    "standard deviation and of the variance, the p values and the conclusions, and below them two interval "
    "charts with the hypothesized value marked H0.",
    "5. With \"Include formula\" ticked, the cyan cells (test type, scale, hypothesized value, confidence level) "
    "may be changed afterwards and the report follows.",
};
constexpr const char* kOneVarChinese[] = {
    "瓶装容量（公称500 ml），单位ml：20瓶。灌装机的标准偏差是否大于0.5 ml？",
    "1. 选中含标志的数据A1:A21；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > 估计与假设检验 > 单方差检验。",
    "3. 保持“样本统计量未知”和“标志位于第一行”；保持“1、标准偏差”，假设标准偏差填0.5；选择“2、大于（上尾）”。",
    "4. 单击“确定”：从目标单元格C1起输出选项、统计量、标准方法和按样本峰度调整的方法的卡方检验、标准偏差和方差的置信区间、p值和结论，"
    "下方是两个置信区间图，用H0标出假设值。",
    "5. 勾选“包含公式”时，之后可以修改青色单元格（检验类型、标准差或方差、假设值、置信水平），报告随之更新。",
};
constexpr const char* kTwoVarEnglish[] = {
    "Pin diameter (nominal 10 mm), in mm: 15 pins from grinder A and 12 from grinder B. Do the two grinders hold "
    "the diameter equally tight?",
    "1. Select the data with its labels, A1:B16; the example opens with it selected. Column A becomes Sample 1, "
    "column B Sample 2.",
    "2. Choose Tavo Stat > Estimate and Hypothesis Test > Two Variances Test.",
    "3. Keep \"Sample Statistics Unknown\", \"First cell in data range contains label\" and the confidence level 95.",
    "4. Press OK: from the target cell D1 on come the statistics of both samples, the F test and Levene's test "
    "(deviations from the medians) with their p values and conclusions, the confidence intervals of both "
    "standard deviations and variances, the box-whisker table, and below them two interval charts and the "
    "box-whisker plot of both samples.",
};
constexpr const char* kTwoVarChinese[] = {
    "销直径（公称10 mm），单位mm：磨床A加工15件，磨床B加工12件。两台磨床的直径波动是否相同？",
    "1. 选中含标志的数据A1:B16；打开本范例时已选中。A列为样本1，B列为样本2。",
    "2. 选择菜单 Tavo统计 > 估计与假设检验 > 双方差检验。",
    "3. 保持“样本统计量未知”、“标志位于第一行”和置信水平95。",
    "4. 单击“确定”：从目标单元格D1起输出两个样本的统计量、F检验和Levene检验（与中位数的偏差）及其p值和结论、两个标准偏差和方差的置信区间、"
    "箱线图统计表，下方是两个置信区间图和两个样本的箱线图。",
};

// Final inspection of a lot of housings: 200 inspected, 14 with a cosmetic defect; the
// agreed defect rate is 5 %.
constexpr double kInspected[] = {200};
constexpr double kDefective[] = {14};
constexpr ExampleColumn kInspection[] = {{"Inspected units", "检验件数", kInspected},
                                         {"Defective units", "不良件数", kDefective}};
constexpr const char* kOnePropEnglish[] = {
    "Final inspection of a lot of housings: 200 units inspected, 14 with a cosmetic defect. Is the defect rate above "
    "the agreed 5 %?",
    "1. Choose Tavo Stat > Estimate and Hypothesis Test > One Proportion Test.",
    "2. Enter Trials 200 and Events 14 (the counts in A2 and B2), Hypothesized Proportion 0.05, and keep Confidence "
    "level 95 (%).",
    "3. Pick the test type \"2. Greater than (Upper-tailed)\" and enter the target cell D1.",
    "4. Press OK: the report sets the normal approximation beside the exact binomial test: the Z statistic, the "
    "one-sided lower confidence limits, both p values and conclusions, with the interval chart below.",
    "5. With \"Include formula\" ticked, change the cyan Events cell or the test type: the report follows.",
};
constexpr const char* kOnePropChinese[] = {
    "一批外壳的最终检验：检验200件，14件有外观缺陷。不良率是否高于约定的5%？",
    "1. 选择菜单 Tavo统计 > 估计和假设检验 > 单比例检验。",
    "2. 试验数填写200，事件数填写14（A2和B2中的数），假设比例填写0.05，置信水平保持95（％）。",
    "3. 检验类型选择“2、大于（上尾）”，目标单元格填写D1。",
    "4. 单击“确定”：报告并列正态近似和精确二项检验：Z统计量、单侧置信下限、两种方法的p值和结论，下方是置信区间图。",
    "5. 勾选“包含公式”时，修改青色的事件数单元格或检验类型，报告随之更新。",
};

// Solder joints inspected on two lines in one week: line 1 (row 2) and line 2 (row 3).
constexpr double kJointsInspected[] = {400, 380};
constexpr double kJointsDefective[] = {22, 9};
constexpr ExampleColumn kSolderJoints[] = {{"Joints inspected", "检验焊点数", kJointsInspected},
                                           {"Defective joints", "不良焊点数", kJointsDefective}};
constexpr const char* kTwoPropEnglish[] = {
    "Solder joints inspected in one week on line 1 (row 2) and line 2 (row 3). Do the lines' defect rates differ?",
    "1. Choose Tavo Stat > Estimate and Hypothesis Test > Two Proportions Test.",
    "2. Proportion 1: Trials 400, Events 22; Proportion 2: Trials 380, Events 9. Keep Hypothesized Difference 0 and "
    "Confidence level 95 (%).",
    "3. Keep the test type \"1. Not equal (Two-tailed)\" and enter the target cell D1.",
    "4. Press OK: the report gives the estimate of the difference, the pooled Z test, the confidence interval of "
    "the difference and, beside the normal approximation, Fisher's exact test, with the interval chart below.",
};
constexpr const char* kTwoPropChinese[] = {
    "一周内在1号线（第2行）和2号线（第3行）检验的焊点。两条线的不良率是否不同？",
    "1. 选择菜单 Tavo统计 > 估计和假设检验 > 双比例检验。",
    "2. 比例1：试验数400，事件数22；比例2：试验数380，事件数9。假设差异保持0，置信水平保持95（％）。",
    "3. 检验类型保持“1、不等于（双尾）”，目标单元格填写D1。",
    "4. 单击“确定”：报告给出比例差值估计、合并比例的Z检验、比例差值的置信区间，以及与正态近似并列的Fisher精确检验，下方是置信区间图。",
};

// Paint defects per car body on two shifts, one count a body; each body is inspected once
// (length of observation 1).
constexpr double kShiftADefects[] = {2, 0, 1, 3, 1, 0, 2, 1, 4, 1, 0, 2, 1, 1, 3, 0, 2, 1, 1, 2};
constexpr double kShiftBDefects[] = {1, 0, 0, 2, 1, 0, 1, 0, 1, 2, 0, 1, 0, 1, 1, 0, 2, 0, 1, 0};
constexpr ExampleColumn kShiftA[] = {{"Defects per body", "每车身缺陷数", kShiftADefects}};
constexpr ExampleColumn kShifts[] = {{"Shift A", "A班", kShiftADefects}, {"Shift B", "B班", kShiftBDefects}};
constexpr const char* kOnePoissonEnglish[] = {
    "Paint defects counted on 20 car bodies of one shift, one count per body. Is the defect rate above the target "
    "of 1 defect per body?",
    "1. Select the data with its label, A1:A21; the example opens with it selected.",
    "2. Choose Tavo Stat > Estimate and Hypothesis Test > One Sample Poisson Rate.",
    "3. Keep \"Sample Statistics Unknown\", \"First cell in data range contains label\" and Length of Observation "
    "1; enter Hypothesized Poisson Rate 1.",
    "4. Pick the test type \"2. Greater than (Upper-tailed)\" and press OK: the report gives the rate and the mean "
    "of occurrence, their normal and exact (chi-square) confidence limits, the Z test and its conclusion, with the "
    "rate and mean interval charts below.",
    "5. Without raw data, choose \"Sample Statistics Known\" and type the sample size 20 and the total occurrences 28 "
    "instead.",
};
constexpr const char* kOnePoissonChinese[] = {
    "同一班次20个车身的油漆缺陷数，每个车身一个计数。缺陷率是否高于每车身1个缺陷的目标？",
    "1. 选中含标志的数据A1:A21；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > 估计和假设检验 > 单样本Poisson率。",
    "3. 保持“样本统计量未知”、勾选“标志位于第一行”，观测值长度保持1；假设Poisson率填写1。",
    "4. 检验类型选择“2、大于（上尾）”并单击“确定”：报告给出出现数Poisson率和均值、正态近似和精确（卡方）置信限、Z检验及结论，下方是Poisson率和均值的置信区间图。",
    "5. 没有原始数据时，选择“样本统计量已知”，改为填写样本容量20和合计出现数28。",
};
constexpr const char* kTwoPoissonEnglish[] = {
    "Paint defects per car body on two shifts, 20 bodies each. Do the shifts' defect rates differ?",
    "1. Select the data with its labels, A1:B21; the example opens with it selected.",
    "2. Choose Tavo Stat > Estimate and Hypothesis Test > Two Sample Poisson Rate.",
    "3. Keep \"Sample Statistics Unknown\", the two data ranges A2:A21 and B2:B21 with their label line, the lengths "
    "of observation 1 and the hypothesized difference 0.",
    "4. Press OK: the report gives each shift's rate and mean, the confidence intervals of their differences, and "
    "the normal-approximation and pooled-rate tests, with the two interval charts below.",
};
constexpr const char* kTwoPoissonChinese[] = {
    "两个班次各20个车身的油漆缺陷数。两个班次的缺陷率是否不同？",
    "1. 选中含标志的数据A1:B21；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > 估计和假设检验 > 双样本Poisson率。",
    "3. 保持“样本统计量未知”，两个数据范围A2:A21和B2:B21含标志行，观测值长度保持1，假设差值保持0。",
    "4. 单击“确定”：报告给出每个班次的Poisson率和均值、两者差值的置信区间，以及正态近似和合并Poisson率检验，下方是两个置信区间图。",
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

// Time to repair a machine, in hours, 40 repairs: a skewed sample (drawn once from a
// lognormal distribution, numpy seed 20261217, log-mean 1.2, log-sd 0.5) that the logarithm
// makes normal.
constexpr double kRepairHours[] = {
    2.41, 2.71, 2.62, 3.61, 2.10, 4.17, 2.98, 3.07, 4.70, 2.27, 2.22, 4.48, 3.26, 11.11, 6.01, 2.93, 3.88, 4.53, 2.14, 6.76,
    10.27, 5.29, 2.63, 4.10, 6.76, 2.02, 4.79, 2.99, 7.05, 2.14, 2.51, 3.26, 3.58, 5.96, 1.45, 2.97, 4.27, 3.13, 4.14, 2.56,
};
constexpr ExampleColumn kRepairs[] = {{"Repair time (h)", "维修时间(h)", kRepairHours}};
constexpr const char* kBoxCoxEnglish[] = {
    "Time to repair a machine, in hours: 40 repairs. Repair times are skewed to the right.",
    "1. Select the data with its label, A1:A41; the example opens with it selected.",
    "2. Choose Tavo Stat > SPC > Box-Cox Transformation.",
    "3. Keep \"First cell in data range contains label\" ticked and Group By \"Column\".",
    "4. Leave Lambda empty (or 0) for the natural logarithm; 0.5 takes the square root, -1 the reciprocal. "
    "Level of Significance 0.05.",
    "5. Press OK: the data, the transformed data and the Anderson-Darling test before and after the transformation "
    "are written from the target cell C1 on.",
    "6. The data fail the normality test (P value below 0.05); their logarithms pass it.",
    "7. Tick \"Include formula\" to try other values of Lambda in the cyan cell of the report.",
};
constexpr const char* kBoxCoxChinese[] = {
    "机器的维修时间，单位小时：40次维修。维修时间的分布右偏。",
    "1. 选中含标志的数据A1:A41；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > SPC > Box-Cox转换。",
    "3. 保持勾选“标志位于第一行”，分组方式选“逐列”。",
    "4. λ留空（或填0）表示取自然对数；0.5表示开平方，-1表示取倒数。显著性水平填0.05。",
    "5. 单击“确定”：从目标单元格C1起输出原始数据、转换后的数据以及转换前后的安德森-达令正态性检验。",
    "6. 原始数据未通过正态性检验（P值小于0.05），取对数后的数据通过检验。",
    "7. 勾选“包含公式”后，可以在报告的青色单元格中尝试其它λ值。",
};

// Ground shafts, nominal 25 mm, 0.001 mm: 25 subgroups of 5 in production order, one row per
// subgroup (drawn once from a normal distribution, numpy seed 20261217, sd 0.01 mm; subgroup 18
// shifted by +0.012 mm).
constexpr double kShaftX1[] = {
    25.010, 25.000, 24.988, 25.005, 24.992, 24.993, 25.001, 24.994, 24.990, 25.008, 24.984, 25.006, 24.987,
    24.983, 24.994, 25.010, 25.014, 24.999, 25.002, 24.995, 25.003, 24.984, 24.987, 24.988, 24.983,
};
constexpr double kShaftX2[] = {
    24.998, 25.010, 24.999, 24.990, 25.004, 24.996, 24.986, 24.995, 24.987, 24.994, 25.000, 25.011, 25.016,
    24.983, 24.998, 25.003, 25.001, 25.012, 24.991, 25.012, 25.016, 25.002, 24.993, 25.005, 24.989,
};
constexpr double kShaftX3[] = {
    25.008, 25.024, 25.005, 24.984, 25.021, 24.997, 25.010, 25.003, 25.003, 25.009, 24.994, 24.998, 24.992,
    24.978, 25.003, 25.015, 24.992, 25.019, 25.005, 25.004, 25.010, 25.008, 24.985, 25.001, 25.015,
};
constexpr double kShaftX4[] = {
    25.016, 25.018, 24.996, 25.001, 25.007, 25.000, 25.007, 24.993, 24.995, 25.005, 25.004, 25.008, 25.012,
    24.987, 25.016, 25.006, 25.002, 25.007, 24.974, 25.009, 25.006, 24.992, 25.004, 25.004, 25.008,
};
constexpr double kShaftX5[] = {
    24.977, 25.003, 25.001, 25.011, 25.011, 24.986, 25.003, 25.016, 24.998, 24.979, 24.991, 24.988, 24.989,
    24.996, 25.002, 24.989, 25.003, 25.024, 25.013, 24.997, 25.015, 24.984, 25.017, 24.998, 25.004,
};
constexpr ExampleColumn kShaftSubgroups[] = {
    {"X1", "X1", kShaftX1}, {"X2", "X2", kShaftX2}, {"X3", "X3", kShaftX3}, {"X4", "X4", kShaftX4},
    {"X5", "X5", kShaftX5},
};
constexpr const char* kXBarREnglish[] = {
    "Diameter of a ground shaft (nominal 25 mm, tolerance 24.97 to 25.03 mm), in mm: 25 subgroups of 5 shafts, one "
    "row per subgroup in production order.",
    "1. Select the data with its labels, A1:E26; the example opens with it selected.",
    "2. Choose Tavo Stat > SPC > Average and Range Chart.",
    "3. Keep \"First cell in data ranges contain label\" ticked and Group By \"Column\": each row is a subgroup.",
    "4. Type Upper Spec 25.03 and Lower Spec 24.97 and tick \"Spec Lines on Chart\"; keep tests 1 to 4 of both charts.",
    "5. Press OK: the Chart Information (limits, Cp, Cpk, Pp, Ppk), the datasheet, the criteria tables, the signals "
    "and the average and range charts are written from the target cell G1 on.",
    "6. Letters above a point and in the signal columns name the tests it fails; change \"√\" to \"×\" or pick "
    "another k in the criteria tables to switch or tune a test.",
};
constexpr const char* kXBarRChinese[] = {
    "磨削轴的直径（公称尺寸25 mm，公差24.97～25.03 mm），单位mm：25个子组，每组5件，按生产顺序每行一个子组。",
    "1. 选中含标志的数据A1:E26；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > SPC > 均值和极差图。",
    "3. 保持勾选“标志位于第一行”，分组方式选“逐列”：每行是一个子组。",
    "4. 规格上限填25.03，规格下限填24.97，勾选“显示规格线”；两个控制图保留准则1～4。",
    "5. 单击“确定”：从目标单元格G1起输出控制图信息（控制限、Cp、Cpk、Pp、Ppk）、数据表、准则表、不受控信号以及均值图和极差图。",
    "6. 点上方和不受控信号列中的字母表示该点违反的准则；在准则表中把“√”改为“×”或选择其它k值，可以关闭或调整准则。",
};
constexpr const char* kXBarSEnglish[] = {
    "Diameter of a ground shaft (nominal 25 mm, tolerance 24.97 to 25.03 mm), in mm: 25 subgroups of 5 shafts, one "
    "row per subgroup in production order.",
    "1. Select the data with its labels, A1:E26; the example opens with it selected.",
    "2. Choose Tavo Stat > SPC > Average and Standard Deviation Chart.",
    "3. Keep \"First cell in data ranges contain label\" ticked and Group By \"Column\": each row is a subgroup.",
    "4. Type Upper Spec 25.03 and Lower Spec 24.97 and tick \"Spec Lines on Chart\"; keep tests 1 to 4 of both charts.",
    "5. Press OK: the Chart Information (limits, Cp, Cpk, Pp, Ppk), the datasheet, the criteria tables, the signals "
    "and the average and standard deviation charts are written from the target cell G1 on.",
    "6. Letters above a point and in the signal columns name the tests it fails; change \"√\" to \"×\" or pick "
    "another k in the criteria tables to switch or tune a test.",
};
constexpr const char* kXBarSChinese[] = {
    "磨削轴的直径（公称尺寸25 mm，公差24.97～25.03 mm），单位mm：25个子组，每组5件，按生产顺序每行一个子组。",
    "1. 选中含标志的数据A1:E26；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > SPC > 均值和标准偏差图。",
    "3. 保持勾选“标志位于第一行”，分组方式选“逐列”：每行是一个子组。",
    "4. 规格上限填25.03，规格下限填24.97，勾选“显示规格线”；两个控制图保留准则1～4。",
    "5. 单击“确定”：从目标单元格G1起输出控制图信息（控制限、Cp、Cpk、Pp、Ppk）、数据表、准则表、不受控信号以及均值图和标准偏差图。",
    "6. 点上方和不受控信号列中的字母表示该点违反的准则；在准则表中把“√”改为“×”或选择其它k值，可以关闭或调整准则。",
};
constexpr const char* kMedianREnglish[] = {
    "Diameter of a ground shaft (nominal 25 mm, tolerance 24.97 to 25.03 mm), in mm: 25 subgroups of 5 shafts, one "
    "row per subgroup in production order.",
    "1. Select the data with its labels, A1:E26; the example opens with it selected.",
    "2. Choose Tavo Stat > SPC > Median and Range Chart.",
    "3. Keep \"First cell in data ranges contain label\" ticked and Group By \"Column\": each row is a subgroup.",
    "4. Type Upper Spec 25.03 and Lower Spec 24.97 and tick \"Spec Lines on Chart\"; keep tests 1 to 4 of both charts.",
    "5. Press OK: the Chart Information (limits, Cp, Cpk, Pp, Ppk), the datasheet, the criteria tables, the signals "
    "and the median and range charts are written from the target cell G1 on.",
    "6. Letters above a point and in the signal columns name the tests it fails; change \"√\" to \"×\" or pick "
    "another k in the criteria tables to switch or tune a test.",
};
constexpr const char* kMedianRChinese[] = {
    "磨削轴的直径（公称尺寸25 mm，公差24.97～25.03 mm），单位mm：25个子组，每组5件，按生产顺序每行一个子组。",
    "1. 选中含标志的数据A1:E26；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > SPC > 中位数和极差图。",
    "3. 保持勾选“标志位于第一行”，分组方式选“逐列”：每行是一个子组。",
    "4. 规格上限填25.03，规格下限填24.97，勾选“显示规格线”；两个控制图保留准则1～4。",
    "5. 单击“确定”：从目标单元格G1起输出控制图信息（控制限、Cp、Cpk、Pp、Ppk）、数据表、准则表、不受控信号以及中位数图和极差图。",
    "6. 点上方和不受控信号列中的字母表示该点违反的准则；在准则表中把“√”改为“×”或选择其它k值，可以关闭或调整准则。",
};

// The weight of a filled bag, in kg, 30 bags in filling order (drawn once from a normal
// distribution, numpy seed 20261217, mean 50, sd 2, one decimal).
constexpr double kBagWeights[] = {
    51.3, 51.4, 51.7, 51.4, 50.0, 51.0, 46.6, 49.5, 46.7, 50.9, 52.4, 50.9, 50.1, 50.8, 49.9,
    51.4, 48.4, 51.5, 49.4, 52.5, 47.6, 49.9, 50.0, 49.1, 47.5, 48.2, 52.8, 49.2, 51.9, 48.6,
};
constexpr ExampleColumn kBags[] = {{"Bag weight (kg)", "袋重(kg)", kBagWeights}};
constexpr const char* kIndividualsEnglish[] = {
    "The weight of a filled bag, in kg: 30 bags in filling order, one value each.",
    "1. Select the data with its label, A1:A31; the example opens with it selected.",
    "2. Choose Tavo Stat > SPC > Individuals and Moving Range Chart.",
    "3. Keep \"First cell in data ranges contain label\" ticked and Group By \"Column\".",
    "4. Tick \"2σ Lines on Chart\" and \"1σ Lines on Chart\" and tests 5 and 6 of the individuals chart.",
    "5. Press OK: the Chart Information, the datasheet with the individual values and moving ranges, the criteria "
    "tables, the signals and the individuals and moving range charts are written from the target cell C1 on.",
    "6. A moving range above its upper limit is marked A on the moving range chart.",
};
constexpr const char* kIndividualsChinese[] = {
    "装袋后的袋重，单位kg：按装袋顺序的30袋，每袋一个值。",
    "1. 选中含标志的数据A1:A31；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > SPC > 单值和移动极差图。",
    "3. 保持勾选“标志位于第一行”，分组方式选“逐列”。",
    "4. 勾选“显示2σ线”和“显示1σ线”，并勾选单值图的准则5和6。",
    "5. 单击“确定”：从目标单元格C1起输出控制图信息、含单值和移动极差的数据表、准则表、不受控信号以及单值图和移动极差图。",
    "6. 超出控制上限的移动极差在移动极差图上标为A。",
};

// The fill weight of a bottle, in g above 490 g: 10 subgroups of 4 bottles in filling order,
// the last four after a small upward shift of the filler (drawn once from a normal
// distribution, numpy seed 20261217, mean 10, sd 1, subgroups 7 to 10 shifted by 0.8, two
// decimals).
constexpr double kFillX1[] = {9.36, 9.08, 10.69, 9.96, 10.31, 12.26, 12.22, 12.31, 10.95, 11.3};
constexpr double kFillX2[] = {9.59, 10.46, 9.24, 12.42, 10.62, 10.93, 9.81, 9.92, 11.97, 10.68};
constexpr double kFillX3[] = {9.52, 9.78, 9.19, 11.19, 9.12, 9.53, 11.53, 10.24, 9.14, 11.24};
constexpr double kFillX4[] = {10.17, 9.84, 10.6, 9.75, 11.42, 10.42, 10.59, 10.76, 10.58, 10.28};
constexpr ExampleColumn kFillSubgroups[] = {
    {"X1", "X1", kFillX1}, {"X2", "X2", kFillX2}, {"X3", "X3", kFillX3}, {"X4", "X4", kFillX4}};
constexpr const char* kEWMAEnglish[] = {
    "Fill weight of a bottle, in g above 490 g: 10 subgroups of 4 bottles, one row per subgroup in filling order; "
    "the filler drifted up slightly from subgroup 7.",
    "1. Select the data with its labels, A1:D11; the example opens with it selected.",
    "2. Choose Tavo Stat > SPC > EWMA Control Chart.",
    "3. Keep \"First cell in data ranges contain label\" ticked and Group By \"Column\": each row is a subgroup.",
    "4. Type λ 0.2; keep \"2. Average\" for the starting mean and pick \"3. Range\" to estimate sigma.",
    "5. Press OK: the chart information with the estimates, the coefficient table, the datasheet, the EWMA with its "
    "limits, the signals and the chart are written from the target cell F1 on.",
    "6. With \"Include formula\" ticked, pick another method in the cyan method cells or change λ: the limits and "
    "the chart follow.",
};
constexpr const char* kEWMAChinese[] = {
    "瓶子的灌装重量（超出490 g的克数）：10个子组，每组4瓶，按灌装顺序每行一个子组；从第7组起灌装机略有上漂。",
    "1. 选中含标志的数据A1:D11；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > SPC > EWMA控制图。",
    "3. 保持勾选“标志位于第一行”，分组方式选“逐列”：每行是一个子组。",
    "4. λ填0.2；估计均值的方法保留“2. 平均值”，估计标准差的方法选“3. 极差”。",
    "5. 单击“确定”：从目标单元格F1起输出含估计值的控制图信息、系数表、数据表、EWMA及其控制限、不受控信号和控制图。",
    "6. 勾选“包含公式”时，可在青色的方法单元格中选择其它方法或修改λ，控制限和控制图随之更新。",
};
constexpr const char* kCuSumEnglish[] = {
    "Fill weight of a bottle, in g above 490 g: 10 subgroups of 4 bottles, one row per subgroup in filling order; "
    "the filler drifted up slightly from subgroup 7.",
    "1. Select the data with its labels, A1:D11; the example opens with it selected.",
    "2. Choose Tavo Stat > SPC > One Side CuSum Control Chart.",
    "3. Keep \"First cell in data ranges contain label\" ticked and Group By \"Column\": each row is a subgroup.",
    "4. Type Target 10, h 4 and k 0.5 (in σ of a subgroup average) and pick \"3. Range\" to estimate sigma.",
    "5. Press OK: the upper and lower cumulative sums, their decision lines ±h·σ, the signals and the chart are "
    "written from the target cell F1 on.",
    "6. The upper sum reaches its line from subgroup 7 on: the shift is marked A.",
};
constexpr const char* kCuSumChinese[] = {
    "瓶子的灌装重量（超出490 g的克数）：10个子组，每组4瓶，按灌装顺序每行一个子组；从第7组起灌装机略有上漂。",
    "1. 选中含标志的数据A1:D11；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > SPC > 单侧累积和图。",
    "3. 保持勾选“标志位于第一行”，分组方式选“逐列”：每行是一个子组。",
    "4. 目标填10，h填4，k填0.5（以子组平均值的σ为单位），估计标准差的方法选“3. 极差”。",
    "5. 单击“确定”：从目标单元格F1起输出上侧和下侧累积和、决策线±h·σ、不受控信号和控制图。",
    "6. 上侧累积和从第7组起达到决策线：漂移被标为A。",
};
constexpr const char* kVMaskEnglish[] = {
    "Fill weight of a bottle, in g above 490 g: 10 subgroups of 4 bottles, one row per subgroup in filling order; "
    "the filler drifted up slightly from subgroup 7.",
    "1. Select the data with its labels, A1:D11; the example opens with it selected.",
    "2. Choose Tavo Stat > SPC > V Mask CuSum Control Chart.",
    "3. Keep \"First cell in data ranges contain label\" ticked and Group By \"Column\": each row is a subgroup.",
    "4. Type Target 10, h 4 and k 0.5 (in σ of a subgroup average) and pick \"3. Range\" to estimate sigma.",
    "5. Press OK: the cumulative sum, the arms of the V mask laid on the last subgroup, the signals and the chart are "
    "written from the target cell F1 on.",
    "6. The early sums lie below the lower arm: the process has moved up since then.",
};
constexpr const char* kVMaskChinese[] = {
    "瓶子的灌装重量（超出490 g的克数）：10个子组，每组4瓶，按灌装顺序每行一个子组；从第7组起灌装机略有上漂。",
    "1. 选中含标志的数据A1:D11；打开本范例时已选中。",
    "2. 选择菜单 Tavo统计 > SPC > V形控制线累积和图。",
    "3. 保持勾选“标志位于第一行”，分组方式选“逐列”：每行是一个子组。",
    "4. 目标填10，h填4，k填0.5（以子组平均值的σ为单位），估计标准差的方法选“3. 极差”。",
    "5. 单击“确定”：从目标单元格F1起输出累积和、放在最后一个子组上的V形模板两臂、不受控信号和控制图。",
    "6. 前面的累积和低于下臂：过程自那以后已经上移。",
};

// Short runs of three parts on one gauge, in mm: five runs of three measurements (the layout
// of the Z-MR template's own example rows).
constexpr double kShortRunRuns[] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5};
constexpr double kShortRunParts[] = {134, 134, 134, 221, 221, 221, 134, 134, 134, 221, 221, 221, 77, 77, 77};
constexpr double kShortRunData[] = {1.435, 1.572, 1.486, 1.883, 1.715, 1.799, 1.511, 1.457,
                                    1.548, 1.768, 1.711, 1.832, 1.427, 1.344, 1.404};
constexpr ExampleColumn kShortRuns[] = {
    {"Run", "运行", kShortRunRuns}, {"Part", "零件", kShortRunParts}, {"Data", "数据", kShortRunData}};
constexpr const char* kZMREnglish[] = {
    "Short runs on one machine: three parts (134, 221, 77) of different sizes, five runs of three measurements in "
    "mm, in production order.",
    "1. Choose Tavo Stat > SPC > Z-MR Control Chart.",
    "2. Tick \"Output to New Sheet\" and keep \"1. By Runs (no pooling)\" to estimate sigma.",
    "3. Press OK: the Z-MR template with its example rows (these measurements), the part means, the pooled sigma, Z, "
    "MR, the signals and the Z and MR charts are written on a new sheet.",
    "4. Type your own runs into the cyan cells of the datasheet and drag the formulas of the last row down; pick "
    "another method in the method cell to pool sigma by parts, over all data or on the log scale.",
};
constexpr const char* kZMRChinese[] = {
    "同一台机器上的小批量生产：三种尺寸不同的零件（134、221、77），按生产顺序五次运行，每次三个测量值，单位mm。",
    "1. 选择菜单 Tavo统计 > SPC > Z-MR控制图。",
    "2. 勾选“输出到新的工作表”，σ估计方法保留“1. 按运行”。",
    "3. 单击“确定”：在新工作表上输出Z-MR模板及其示例行（即这些测量值）、零件平均值、合并的标准差、Z、MR、不受控信号以及Z图和MR图。",
    "4. 在数据表的青色单元格中输入自己的运行数据并向下拖动最后一行的公式；在方法单元格中选择其它方法，可按零件、全部数据或对数合并标准差。",
};

constexpr Example kExamples[] = {
    {"frmDescStat", "0.000", kLathes, "Example: Descriptive Statistics", "范例：描述统计", kDescStatEnglish,
     kDescStatChinese},
    {"frmDescGraphSummary", "0.000", kGroundShafts, "Example: Graphical Summary", "范例：图形化汇总",
     kGraphSummaryEnglish, kGraphSummaryChinese},
    {"frmDescStatDotScale", "0.00", kGroundPins, "Example: Dot Scale Diagram", "范例：点距图", kDotScaleEnglish,
     kDotScaleChinese},
    {"frmHypoEstiOneT", "0.0", kFillWeightColumn, "Example: One Sample t Test", "范例：单样本t检验", kOneTEnglish,
     kOneTChinese},
    {"frmHypoEstiOneZ", "0.0", kBreakingForceColumn, "Example: One Sample Z Test", "范例：单样本Z检验", kOneZEnglish,
     kOneZChinese},
    {"frmHypoEstiPairedT", "0.0", kHardness, "Example: Paired t Test", "范例：配对t检验", kPairedEnglish,
     kPairedChinese},
    {"frmHypoEstiTwoSmpT", "0.00", kExtruders, "Example: Two Samples t Test", "范例：双样本t检验", kTwoSmpEnglish,
     kTwoSmpChinese},
    {"frmNormalAD", "0.0", kPackWeights, "Example: Anderson-Darling Test for Normality", "范例：正态性安德森-达令检验",
     kNormalADEnglish, kNormalADChinese},
    {"frmNormalKS", "0", kTensiles, "Example: Kolmogorov-Smirnov Test for Normality",
     "范例：正态性柯尔莫哥洛夫-斯米诺夫检验", kNormalKSEnglish, kNormalKSChinese},
    {"frmNormalJB", "0.00", kResistances, "Example: Jarque-Bera Test for Normality", "范例：正态性雅克-贝拉检验",
     kNormalJBEnglish, kNormalJBChinese},
    {"frmNormalSkewQ", "0.000", kFlatnesses, "Example: Skewness Test for Normality", "范例：正态性偏度检验",
     kNormalSkewEnglish, kNormalSkewChinese},
    {"frmNormalKurtQ", "0.000", kBores, "Example: Kurtosis Test for Normality", "范例：正态性峰度检验",
     kNormalKurtEnglish, kNormalKurtChinese},
    {"frmNormalEppsPulleyQ", "0.0", kCoatings, "Example: Epps-Pulley Test for Normality", "范例：爱泼斯-普利正态性检验",
     kNormalEppsPulleyEnglish, kNormalEppsPulleyChinese},
    {"frmNormalShapiroWilkQ", "0.000", kPins8, "Example: Shapiro-Wilk Test for Normality",
     "范例：夏皮洛-威尔克正态性检验", kNormalShapiroWilkEnglish, kNormalShapiroWilkChinese},
    {"frmOutlyingNairQ", "0.00", kBarLengths, "Example: Nair Test for Outlying Detection", "范例：异常值判断奈尔检验法",
     kNairEnglish, kNairChinese},
    {"frmOutlyingGrubbsQ", "0.0", kPinHardnesses, "Example: Grubbs Test for Outlying Detection",
     "范例：异常值判断格拉布斯检验法", kGrubbsEnglish, kGrubbsChinese},
    {"frmOutlyingDixonQ", "0.00", kCapsuleMasses, "Example: Dixon Test for Outlying Detection",
     "范例：异常值判断狄克逊检验法", kDixonEnglish, kDixonChinese},
    {"frmOutlyingSkewQ", "0.000", kVoltages, "Example: Skewness Test for Outlying Detection",
     "范例：异常值判断偏度检验法", kOutlyingSkewEnglish, kOutlyingSkewChinese},
    {"frmOutlyingKurtQ", "0.00", kRodLengths, "Example: Kurtosis Test for Outlying Detection",
     "范例：异常值判断峰度检验法", kOutlyingKurtEnglish, kOutlyingKurtChinese},
    {"frmHypoEstiOneVar", "0.0", kFillVolumes, "Example: One Variance Test", "范例：单方差检验", kOneVarEnglish,
     kOneVarChinese},
    {"frmHypoEstiTwoVar", "0.00", kGrinders, "Example: Two Variances Test", "范例：双方差检验", kTwoVarEnglish,
     kTwoVarChinese},
    {"frmHypoEstiOneProp", "0", kInspection, "Example: One Proportion Test", "范例：单比例检验", kOnePropEnglish,
     kOnePropChinese},
    {"frmHypoEstiTwoProp", "0", kSolderJoints, "Example: Two Proportions Test", "范例：双比例检验", kTwoPropEnglish,
     kTwoPropChinese},
    {"frmHypoEstiOnePoisson", "0", kShiftA, "Example: One Sample Poisson Rate", "范例：单样本Poisson率",
     kOnePoissonEnglish, kOnePoissonChinese},
    {"frmHypoEstiTwoPoisson", "0", kShifts, "Example: Two Sample Poisson Rate", "范例：双样本Poisson率",
     kTwoPoissonEnglish, kTwoPoissonChinese},
    {"frmMSAStability", "0.00", kShiftReadings, "Example: MSA Stability", "范例：测量系统稳定性", kStabilityEnglish,
     kStabilityChinese},
    {"frmMSABias", "0.0", kBiasColumns, "Example: MSA Bias", "范例：测量系统偏倚", kBiasEnglish, kBiasChinese},
    {"frmMSALinearity", "0.0", kLinearityParts, "Example: MSA Linearity", "范例：测量系统线性", kLinearityEnglish,
     kLinearityChinese},
    {"frmMSARange", "0.00", kAppraisers, "Example: MSA Range Method", "范例：极差法", kRangeEnglish, kRangeChinese},
    {"frmMSAGRR", "0.00", {}, "Example: Gage R&R (Average and Range Method)", "范例：量具R＆R（均值极差法）", kGRREnglish,
     kGRRChinese, LayOutGRRExample, 19, 13},
    {"frmSPCBoxCoxTran", "0.00", kRepairs, "Example: Box-Cox Transformation", "范例：Box-Cox转换", kBoxCoxEnglish,
     kBoxCoxChinese},
    {"frmSPCVarXBarR", "0.000", kShaftSubgroups, "Example: X Bar-R Control Chart", "范例：均值-极差控制图",
     kXBarREnglish, kXBarRChinese},
    {"frmSPCVarXBarS", "0.000", kShaftSubgroups, "Example: Average and Standard Deviation Control Chart",
     "范例：均值-标准差控制图", kXBarSEnglish, kXBarSChinese},
    {"frmSPCVarMR", "0.000", kShaftSubgroups, "Example: Median and Range Control Chart", "范例：中位数-极差控制图",
     kMedianREnglish, kMedianRChinese},
    {"frmSPCVarImR", "0.0", kBags, "Example: Individuals and Moving Range Control Chart", "范例：单值-移动极差控制图",
     kIndividualsEnglish, kIndividualsChinese},
    {"frmSPCEWMA", "0.00", kFillSubgroups, "Example: EWMA Control Chart", "范例：EWMA控制图", kEWMAEnglish,
     kEWMAChinese},
    {"frmSPCCuSum", "0.00", kFillSubgroups, "Example: One Side CuSum Control Chart", "范例：单侧累积和控制图",
     kCuSumEnglish, kCuSumChinese},
    {"frmSPCCuSumVMask", "0.00", kFillSubgroups, "Example: V Mask CuSum Control Chart",
     "范例：V形控制线累积和控制图", kVMaskEnglish, kVMaskChinese},
    {"frmSPCZMR", "0.000", kShortRuns, "Example: Z-MR Control Chart", "范例：Z-MR控制图", kZMREnglish, kZMRChinese},
};

}  // namespace

std::span<const Example> Examples() { return kExamples; }

}  // namespace samplegen
