#include "tools/samplegen/lib/example_workbooks.h"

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

// A load cell calibrated against reference loads of 10 to 200 kN in steps of 10, its readings
// to 0.01 kN (R's rnorm, seed 20261227: reading = 0.12 + 0.9985 load + noise of sigma 0.35).
constexpr double kLoadCellReading[] = {10.24,  20.07,  30.17,  40.17,  50.39,  59.85,  70.14,
                                       80.11,  89.67,  100.44, 110.02, 120.09, 130.15, 140.42,
                                       150.24, 159.73, 169.80, 179.31, 189.63, 199.74};
constexpr double kReferenceLoad[] = {10,  20,  30,  40,  50,  60,  70,  80,  90,  100,
                                     110, 120, 130, 140, 150, 160, 170, 180, 190, 200};
constexpr ExampleColumn kLoadCell[] = {
    {"Reading (kN)", "读数(kN)", kLoadCellReading},
    {"Reference load (kN)", "标准载荷(kN)", kReferenceLoad},
};
constexpr const char* kRegLinearEnglish[] = {
    "Calibration of a load cell: its readings in kN against 20 reference loads from 10 to 200 kN.",
    "1. Select the data with its labels, A1:B21; the example opens with it selected. The first column is Y, the "
    "second X.",
    "2. Choose Tavo Stat > Regression Analysis > Unitary Linear Regression Analysis.",
    "3. Keep \"First cell in data range contains label\" ticked, Group By \"Column\" and both confidence levels 95 (%).",
    "4. Press OK: from the target cell D1 on come the data block with predicted values, residuals and prediction "
    "limits, the regression statistics and equation, the tests of the correlation, of the regression and of the "
    "slope, the Durbin-Watson test and the interval calculator, with three charts below the data.",
    "5. With \"Include formula\" ticked, type a reference load into the green cell \"Please input X Value\" to read "
    "the expected reading with its confidence and prediction intervals.",
};
constexpr const char* kRegLinearChinese[] = {
    "称重传感器的校准：20个标准载荷（10至200 kN）下的读数，单位kN。",
    "1. 选中含标志的数据A1:B21；打开本范例时已选中。第一列为Y，第二列为X。",
    "2. 选择菜单 Tavo统计 > 回归分析 > 一元线性回归分析。",
    "3. 保持勾选“标志位于第一行”，分组方式选“逐列”，两个置信水平都保持95（％）。",
    "4. 单击“确定”：从目标单元格D1起输出含预测值、残差和预测区间的数据块，回归统计量和回归方程，相关系数、回归和斜率的检验，"
    "杜宾-沃森检验以及区间估计，数据下方绘制三个图表。",
    "5. 勾选“包含公式”时，在绿色单元格“请输入X的值”中输入标准载荷，即可读出预期读数及其置信区间和预测区间。",
};

// Tool life of a cutting insert at 12 cutting speeds (R's rnorm, seed 20261227: Taylor's
// T = 960000 v^-1.85 with a lognormal scatter of 5 %), to 0.1 min.
constexpr double kToolLife[] = {285.3, 232.9, 206.6, 159, 131.7, 113.8, 88.3, 79.3, 67.4, 53.8, 46, 34};
constexpr double kCuttingSpeed[] = {80, 90, 100, 110, 120, 135, 150, 165, 180, 200, 220, 240};
constexpr ExampleColumn kToolWear[] = {
    {"Tool life (min)", "刀具寿命(min)", kToolLife},
    {"Cutting speed (m/min)", "切削速度(m/min)", kCuttingSpeed},
};
constexpr const char* kRegCurveEnglish[] = {
    "Tool life of a cutting insert in minutes at 12 cutting speeds in m/min: life falls with a power of the speed.",
    "1. Select the data with its labels, A1:B13; the example opens with it selected. The first column is Y, the "
    "second X.",
    "2. Choose Tavo Stat > Regression Analysis > Unitary Curve Regression Analysis.",
    "3. Choose the curve type \"Power Function\" (Y = a·X^b); keep the label line ticked and both levels 95 (%).",
    "4. Press OK: from the target cell D1 on come the data with the transformed columns Ln(Y) and Ln(X), the LinEst "
    "output of the straight line through them, the curve's coefficients a and b (b near -1.87) and equation, the "
    "tests, the Durbin-Watson test and the interval calculator, with three charts below the data.",
    "5. Try the other families on the same data: the correlation index compares how well each curve fits.",
};
constexpr const char* kRegCurveChinese[] = {
    "刀片在12种切削速度（m/min）下的刀具寿命，单位min：寿命随切削速度的幂下降。",
    "1. 选中含标志的数据A1:B13；打开本范例时已选中。第一列为Y，第二列为X。",
    "2. 选择菜单 Tavo统计 > 回归分析 > 一元曲线回归分析。",
    "3. 曲线回归类型选择“幂函数”（Y = a·X^b）；保持勾选“标志位于第一行”，两个置信水平都保持95（％）。",
    "4. 单击“确定”：从目标单元格D1起输出含变换列Ln(Y)和Ln(X)的数据、拟合这两列的直线的LinEst函数输出、曲线的系数a和b（b约为-1.87）"
    "和回归方程、各项检验、杜宾-沃森检验以及区间估计，数据下方绘制三个图表。",
    "5. 可对同一数据尝试其它曲线类型：相关指数比较各曲线的拟合程度。",
};

// Tensile strength of 25 welds against welding current, arc voltage and travel speed (R's
// rnorm, seed 20261228: strength = 180 + 0.9 current + 6 voltage - 9 speed + noise of sigma 6).
constexpr double kWeldStrength[] = {393.2, 457.1, 489.1, 485,   405.8, 499.8, 391.1, 390.1, 388.4,
                                    471.2, 444.8, 388.4, 463.5, 427.7, 420.6, 490.5, 442.3, 432.8,
                                    437,   444.5, 452.9, 453.9, 473.8, 432.9, 443};
constexpr double kWeldCurrent[] = {172, 190, 237, 230, 162, 236, 200, 159, 176, 215, 208, 157, 231,
                                   166, 155, 199, 183, 172, 153, 227, 241, 203, 203, 171, 184};
constexpr double kWeldVoltage[] = {21.2, 25.9, 27.7, 28.3, 27.7, 24.8, 20.8, 24,   21.7, 28.6, 23,   26.4, 27.2,
                                   26.7, 29.4, 28.2, 25,   24.8, 29.4, 27.9, 26,   23.6, 26.2, 29.8, 24.9};
constexpr double kWeldSpeed[] = {7,   5.6, 7.1, 7.9, 9.9, 4.9, 9.8, 9,   8.5, 8.3, 6.7, 9.5, 9.3,
                                 7.8, 8.9, 4.1, 5.3, 5.7, 7.8, 9.8, 9.9, 4.6, 4.7, 8.6, 5.9};
constexpr ExampleColumn kWelds[] = {
    {"Tensile strength (MPa)", "抗拉强度(MPa)", kWeldStrength},
    {"Current (A)", "电流(A)", kWeldCurrent},
    {"Voltage (V)", "电压(V)", kWeldVoltage},
    {"Travel speed (mm/s)", "焊接速度(mm/s)", kWeldSpeed},
};
constexpr const char* kRegMultiEnglish[] = {
    "Tensile strength of 25 welds in MPa against the welding current, the arc voltage and the travel speed. Which "
    "settings drive the strength, by how much and how surely?",
    "1. Select the data with its labels, A1:D26; the example opens with it selected. The first column is Y, the "
    "other three the X variables.",
    "2. Choose Tavo Stat > Regression Analysis > Multi-Linear Regression Analysis.",
    "3. Keep the label line ticked, Group By \"Column\" and both confidence levels 95 (%).",
    "4. Press OK: from the target cell F1 on come the data block with predicted values, residuals and prediction "
    "limits, the LinEst output, the sums of squares, the models with one X left out, the regression statistics and "
    "equation, the analysis of variance, the t tests of the coefficients, the standardised coefficients (the "
    "largest marked), the partial F tests, the Durbin-Watson test and the interval calculator, with seven charts "
    "below the data.",
    "5. With \"Include formula\" ticked, type settings into the green cells of the calculator to read the expected "
    "strength with its confidence and prediction intervals.",
};
constexpr const char* kRegMultiChinese[] = {
    "25个焊缝的抗拉强度（MPa）与焊接电流、电弧电压和焊接速度的关系。哪些参数影响强度，影响多大，把握多大？",
    "1. 选中含标志的数据A1:D26；打开本范例时已选中。第一列为Y，其余三列为自变量。",
    "2. 选择菜单 Tavo统计 > 回归分析 > 多元线性回归分析。",
    "3. 保持勾选“标志位于第一行”，分组方式选“逐列”，两个置信水平都保持95（％）。",
    "4. 单击“确定”：从目标单元格F1起输出含预测值、残差和预测区间的数据块，LinEst函数的输出、平方和矩阵、忽略某自变量后的回归系数、"
    "回归统计量和回归方程、方差分析、回归系数的t检验、标准回归系数（绝对值最大者加以标记）、偏F检验、杜宾-沃森检验以及区间估计，"
    "数据下方绘制七个图表。",
    "5. 勾选“包含公式”时，在区间估计的绿色单元格中输入参数，即可读出预期强度及其置信区间和预测区间。",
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
    {"frmRegLinear", "0.00", kLoadCell, "Example: Unitary Linear Regression Analysis", "范例：一元线性回归分析",
     kRegLinearEnglish, kRegLinearChinese},
    {"frmRegCurve", "0.0", kToolWear, "Example: Unitary Curve Regression Analysis", "范例：一元曲线回归分析",
     kRegCurveEnglish, kRegCurveChinese},
    {"frmRegMulti", "0.0", kWelds, "Example: Multi-Linear Regression Analysis", "范例：多元线性回归分析",
     kRegMultiEnglish, kRegMultiChinese},
};

}  // namespace

std::span<const Example> Examples() { return kExamples; }

}  // namespace samplegen
