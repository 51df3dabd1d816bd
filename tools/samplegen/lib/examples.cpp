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

constexpr Example kExamples[] = {
    {"frmDescStat", "0.000", kLathes, "Example: Descriptive Statistics", "范例：描述统计", kDescStatEnglish,
     kDescStatChinese},
    {"frmDescGraphSummary", "0.000", kGroundShafts, "Example: Graphical Summary", "范例：图形化汇总",
     kGraphSummaryEnglish, kGraphSummaryChinese},
    {"frmDescStatDotScale", "0.00", kGroundPins, "Example: Dot Scale Diagram", "范例：点距图", kDotScaleEnglish,
     kDotScaleChinese},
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
};

}  // namespace

std::span<const Example> Examples() { return kExamples; }

}  // namespace samplegen
