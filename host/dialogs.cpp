#include "host/dialogs.h"

#include <map>
#include <string>

#include "core/template_manager.h"
#include "host/frmOtherAbout.h"

namespace TavoxStat {
namespace {

using platform::forms::Form;

// Name, owning subsystem, help topic, English title, Chinese title.
constexpr DialogInfo kDialogs[] = {
    {"frmTemplate", 1, 20001, "Templates", "模板"},
    {"frmOtherAbout", 2, 14003, "About Tavo Statistics", "关于Tavo统计"},
    {"frmDescStat", 3, 1001, "Descriptive Statistics", "描述统计"},
    {"frmDescGraphSummary", 3, 1003, "Graphical Summary", "图形化汇总"},
    {"frmDescStatDotScale", 3, 1002, "Dot Scale Diagram", "点距图"},
    {"frmSPCBoxCoxTran", 4, 11001, "Box-Cox Transformation", "Box-Cox转换"},
    {"frmSPCVarXBarR", 5, 11002, "X Bar-R Control Chart", "均值和极差图"},
    {"frmSPCVarXBarS", 5, 11003, "Average and Standard Deviation Control Chart", "均值和标准偏差图"},
    {"frmSPCVarMR", 5, 11004, "Median and Range Control Chart", "中位数和极差图"},
    {"frmSPCVarImR", 5, 11005, "Individuals and Moving Range Control Chart", "单值和移动极差图"},
    {"frmSPCAttp", 6, 11006, "p Chart", "p图"},
    {"frmSPCAttnp", 6, 11007, "np Chart", "np图"},
    {"frmSPCAttUChart", 6, 11008, "u Chart", "u图"},
    {"frmSPCAttc", 6, 11009, "c Chart", "c图"},
    {"frmSPCEWMA", 7, 11010, "EWMA Control Chart", "EWMA(指数加权移动均值)控制图"},
    {"frmSPCCuSum", 7, 11011, "One Side CuSum Control Chart", "单侧累积和图"},
    {"frmSPCCuSumVMask", 7, 11012, "V Mask CuSum Control Chart", "V形控制线累积和图"},
    {"frmSPCZMR", 8, 11013, "Z-MR Control Chart", "Z-MR控制图"},
    {"frmQToolCapability", 9, 15001, "Process Capability Analysis", "过程能力分析"},
    {"frmMSAStability", 10, 12001, "MSA: Stability", "稳定性"},
    {"frmMSABias", 10, 12002, "MSA: Bias", "偏倚"},
    {"frmMSALinearity", 10, 12003, "MSA: Linearity", "线性"},
    {"frmMSARange", 10, 12004, "MSA: Range", "极差法"},
    {"frmMSAGRR", 11, 12005, "MSA: GRR", "量具R＆R（均值极差法）"},
    {"frmMSAAnova", 12, 12006, "MSA: ANOVA", "量具R＆R（方差分析法）"},
    {"frmMSAGPC", 12, 12008, "MSA: GPC", "量具性能曲线"},
    {"frmMSAGRRNested", 13, 12010, "MSA: GRR (Nested)", "量具R＆R（嵌套的）"},
    {"frmMSAAttribute", 14, 12009, "MSA: Attribute MSA", "计数型测量系统研究"},
    {"frmHypoEstiOneZ", 15, 6019, "One Sample Z Test", "单样本Z检验"},
    {"frmHypoEstiOneT", 15, 6016, "One Sample t Test", "单样本t检验"},
    {"frmHypoEstiTwoSmpT", 16, 6027, "Two Samples t Test", "双样本t检验"},
    {"frmHypoEstiPairedT", 16, 6021, "Paired t Test", "配对t检验"},
    {"frmHypoEstiOneProp", 17, 6014, "One Proportion Test", "单比例检验"},
    {"frmHypoEstiTwoProp", 17, 6025, "Two Proportions Test", "双比例检验"},
    {"frmHypoEstiOneVar", 18, 6018, "One Variance Test ", "单方差检验"},
    {"frmHypoEstiTwoVar", 18, 6029, "Two Variances Test", "双方差检验"},
    {"frmHypoEstiOnePoisson", 19, 6013, "One Sample Poisson Rate", "单样本Poisson率"},
    {"frmHypoEstiTwoPoisson", 19, 6024, "Two Sample Poisson Rate", "双样本Poisson率"},
    {"frmHypoEstiOneZPower", 20, 6020, "Power and Sample Size for One Sample Z Test", "单样本Z检验"},
    {"frmHypoEstiOneTPower", 20, 6017, "Power and Sample Size for One Sample t Test", "单样本t检验"},
    {"frmHypoEstiOnePropPower", 20, 6015, "Power and Sample Size for One Proportion Test", "单比例检验"},
    {"frmHypoEstiTwoPropPower", 20, 6026, "Power and Sample Size for Two Proportion Test", "双比例检验"},
    {"frmHypoEstiTwoTPower", 20, 6028, "Power and Sample Size for Two Sample t Test", "双样本t检验"},
    {"frmHypoEstiNpWilcoxonRankSum", 21, 6012, "Wilcoxon Rank Sum Test", "威尔科克逊秩和检验"},
    {"frmHypoEstiNpWallisRank", 21, 6011, "Kruskal-Wallis Rank Test", "克鲁斯卡尔-沃利斯秩检验"},
    {"frmHypoEstiNpSignTest", 21, 6010, "Sign Test", "符号检验"},
    {"frmHypoEstiNpMannWhitney", 21, 6005, "Mann-Whitney Test", "曼-惠特尼检验"},
    {"frmHypoEstiNpRunTest", 21, 6008, "Run Test for Randomicity", "随机性的游程检验"},
    {"frmHypoEstiNpRunTestDiff", 21, 6009, "Run Test for Difference", "差异的游程检验"},
    {"frmHypoEstiNpMedianOneSmp", 21, 6006, "One Sample Test for Median", "单样本中位数检验"},
    {"frmHypoEstiNpMedianTwoSmp", 21, 6007, "Two Sample Test for Median", "双样本中位数检验"},
    {"frmHypoEstiTotalAmount", 22, 6022, "Estimate for the Population Total", "总体容量的置信区间"},
    {"frmHypoEstiTotalDiff", 22, 6023, "CI Estimate for the Total Difference", "总体差异的置信区间"},
    {"frmHypoEstiGoodnessBino", 22, 6001, "Goodness-of-Fit Test for Binomial", "二项分布"},
    {"frmHypoEstiGoodnessUniform", 22, 6004, "Goodness-of-Fit Test for Uniform", "均匀分布"},
    {"frmHypoEstiGoodnessPoisson", 22, 6003, "Goodness-of-Fit Test for Poisson", "泊松分布"},
    {"frmHypoEstiGoodnessNormal", 22, 6002, "Goodness-of-Fit Test for Normal", "正态分布"},
    {"frmNormalAD", 23, 3001, "Anderson-Darling Test for Normality", "安德森-达令检验"},
    {"frmNormalKS", 23, 3002, "Kolmogorov-Smirnov Test for Normality", "柯尔莫哥洛夫-斯米诺夫检验"},
    {"frmNormalJB", 23, 3003, "Jarque-Bera Test for Normality", "雅克-贝拉检验"},
    {"frmNormalSkewQ", 23, 3004, "Skewness Test for Normality", "偏度检验"},
    {"frmNormalKurtQ", 23, 3005, "Kurtosis Test for Normality", "峰度检验"},
    {"frmNormalEppsPulleyQ", 23, 3006, "Epps-Pulley Test for Normality", "爱泼斯-普利检验"},
    {"frmNormalShapiroWilkQ", 23, 3007, "Shapiro-Wilk Test for Normality", "夏皮洛-威尔克检验"},
    {"frmOutlyingNairQ", 24, 4001, "Nair Test for Outlying Detection", "奈尔检验"},
    {"frmOutlyingGrubbsQ", 24, 4002, "Grubbs Test for Outlying Detection", "格拉布斯检验"},
    {"frmOutlyingDixonQ", 24, 4003, "Dixon Test for Outlying Detection", "狄克逊检验"},
    {"frmOutlyingSkewQ", 24, 4004, "Skewness Test for Outlying Detection", "偏度检验"},
    {"frmOutlyingKurtQ", 24, 4005, "Kurtosis Test for Outlying Detection", "峰度检验"},
    {"frmANOVAFactorOne", 25, 7001, "ANOVA: Single Factor", "单因素方差分析"},
    {"frmANOVAFactorTwoCrossed", 25, 7002, "ANOVA: Two-Factors and Crossed", "双因素方差分析（交叉的）"},
    {"frmANOVAFactorTwoNested", 25, 7003, "ANOVA: Two-Factors and Nested", "双因素方差分析（嵌套的）"},
    {"frmANOVAFactorThreeCrossed", 26, 7004, "ANOVA: Three-Factors and Crossed", "三因素方差分析（交叉的）"},
    {"frmANOVAFactorThreeNested", 26, 7005, "ANOVA: Three-Factors and Nested", "三因素方差分析（嵌套的）"},
    {"frmRegLinear", 27, 8001, "Unitary Linear Regression Analysis", "一元线性回归分析"},
    {"frmRegCurve", 27, 8002, "Unitary Curve Regression Analysis", "一元曲线回归分析"},
    {"frmRegMulti", 28, 8003, "Multi-Linear Regression Analysis", "多元线性回归分析"},
    {"frmRegPolynomial", 29, 8004, "Polynomial Regression Analysis", "多项式回归分析"},
    {"frmRegAuto", 30, 8006, "Autoregression", "自回归"},
    {"frmRegStepwise", 31, 8005, "Stepwise Regression Analysis", "逐步回归分析"},
    {"frmRegBestSubset", 31, 8007, "Best Subsets Regression", "最佳子集回归"},
    {"frmDOEFactorDesignLevel2", 32, 9002, "DOE: 2 Level Factorial Experiment Designs", "2水平因子设计"},
    {"frmDOEClassic", 33, 9001, "Classic DOE", "经典"},
    {"frmDistProbBinomial", 34, 2001, "Binomial Distribution Probability", "二项分布"},
    {"frmDistProbPoisson", 34, 2002, "Poisson Distribution Probability", "泊松分布"},
    {"frmDistProbHGeometric", 34, 2003, "Hypergeometric Distribution Probability", "超几何分布"},
    {"frmDistProbNormCalc", 34, 2004, "Normal Distribution Probability Calculation", "正态概率计算"},
    {"frmDistProbNormChart", 34, 2005, "Normal Distribution Probability Chart", "正态概率图"},
    {"frmDistProbNormPPChart", 34, 2006, "Normal Distribution P-P Plot", "正态P-P图"},
    {"frmDistProbNormQQChart", 34, 2007, "Normal Distribution Quantile-Quantile Plot", "正态分位数-分位数图"},
    {"frmDistProbExponential", 34, 2008, "Exponential Distribution Probability", "指数分布"},
    {"frmTsMA1", 35, 10001, "Time Series: Simple Moving Average", "一次移动平均"},
    {"frmTsMA2", 35, 10002, "Time Series: Quadratic Moving Average", "二次移动平均"},
    {"frmTsEs1", 36, 10003, "Time Series: Simple Exponential Smoothing", "一次指数平滑"},
    {"frmTsBrownEs2", 36, 10004, "Time Series: Brown Quadratic  Exponential Smoothing", "布朗二次指数平滑"},
    {"frmTsHoltEs2", 36, 10005, "Time Series: Holt Quadratic  Exponential Smoothing", "霍尔特二次指数平滑"},
    {"frmTsBrownEs3", 36, 10006, "Time Series: Brown Cubic Exponential Smoothing", "布朗三次指数平滑"},
    {"frmQToolParetoGenStat", 37, 15003, "Generate Statistical Table for Pareto", "柏拉图统计表"},
    {"frmQToolPareto", 37, 15004, "Pareto Diagram", "柏拉图"},
    {"frmQToolGantt", 37, 15007, "Gantt Chart", "甘特图"},
    {"frmQToolRunChart", 38, 15002, "Run Chart", "运行图"},
    {"frmQToolMVarChart", 38, 15005, "Multi-Vari Chart", "多变异图"},
    {"frmQToolSpecChart", 38, 15006, "Spec Line Chart", "规格线图"},
    {"frmEDAStemLeaf", 39, 16001, "Stem-and -leaf display", "茎叶图（枝叶图）"},
    {"frmEDABoxWhisker", 39, 16002, "Box-and-Whisker Plot", "箱线图（盒须图）"},
    {"frmEDALetterValue", 39, 16003, "Letter Values", "字母值"},
    {"frmChartHistogram", 40, 17001, "Histogram", "直方图"},
    {"frmChartDot", 40, 17005, "Dot Plot", "点图"},
    {"frmChartProb", 40, 17006, "Probability Chart", "概率图"},
    {"frmChartInterval", 40, 17007, "Confidence Interval Plots", "置信区间图"},
    {"frmChartIndi", 40, 17008, "Individual Value Plots", "单值图"},
    {"frmChartScatter", 41, 17002, "Scatter Chart", "散点图"},
    {"frmChartMatrix", 41, 17003, "Matrix of Plots", "图的矩阵"},
    {"frmChartMatrixXY", 41, 17004, "Matrix Plots of Each Y Versus Each X", "每个Y与每个X的矩阵图"},
    {"frmChartBarCategory", 42, 17012, "Bar Chart of Counts of Unique Values", "唯一值计数"},
    {"frmChartBarOneY", 42, 17013, "Bar Chart of One Y", "一个Y的条形图"},
    {"frmChartBarMultiY", 42, 17014, "Bar Chart of Multiple Y", "多个Y的条形图"},
    {"frmChartBarTableOneColumn", 42, 17015, "Bar Chart of One Column Value from a Table", "来自表格的单列值的条形图"},
    {"frmChartBarTableTwoWay", 42, 17016, "Bar Chart of Values from a Two Way Table", "来自双向表格的值的条形图"},
    {"frmChartLine1", 43, 17009, "Line Plot of One Y", "一个Y的线条图"},
    {"frmChartLine2", 43, 17010, "Line Plot of Multiple Y", "多个Y的线条图"},
    {"frmChartLineTwoWay", 43, 17011, "Line Plot of Series in Rows or Columns", "行或列中的序列的线条图"},
    {"frmChartPie", 43, 17017, "Pie Chart", "饼图"},
    {"frmChartArea", 43, 17018, "Area Graph", "区域图"},
    {"frmTableTallyIndiVariable", 44, 19002, "Tally Individual Variables", "单变量计数"},
    {"frmTableDesc", 44, 19006, "Descriptive Statistics", "描述性统计"},
    {"frmTableContingency", 45, 19001, "Contingency Table", "相依表"},
    {"frmTableCrossTable", 45, 19003, "Cross Tabulation and Chi-Square", "交叉分组表和卡方"},
    {"frmTableChiSqGoodnessFit", 45, 19004, "Chi-Square Goodness-of-Fit Test (One Variable)", "卡方拟合优度检验（单变量）"},
    {"frmTableChiSqTest", 45, 19005, "Chi-Square Test (Two-Way Table)", "卡方检验（双向表）"},
    {"frmTableRidit", 45, 19007, "Ridit Test (Two-Way Table)", "Ridit检验（双向表）"},
    {"frmDataOpenMDB", 46, 18001, "Read Data From Access Database", "从Access数据库获取数据"},
    {"frmDataColRow", 46, 18002, "Column / Row Transpose", "行列互换"},
    {"frmDataDelEmptyRow", 46, 18005, "Delete Empty Rows / Columns", "删除空行/空列"},
    {"frmDataTran", 46, 18003, "Data Linear Transformation", "线性变换"},
    {"frmDataRank", 46, 18004, "Sort Rank", "排秩"},
    {"frmDataStack", 46, 18006, "Stack", "堆叠"},
    {"frmDataUnStack", 46, 18007, "Unstack", "拆分"},
    {"frmToolChartToPic", 46, 13001, "Tools: Convert Chart to Picture", "图表转换为图片"},
    {"frmToolRandomizer", 46, 13002, "Random Number Generation", "随机数发生器"},
    {"frmToolGbToBig", 46, 0, "GB<=>Big5 for Excel workbooks", "简繁转换"},
};

std::map<std::string, DialogFactory, std::less<>>& factories() {
  // The host's own dialogs are known from the start; the families add theirs.
  static std::map<std::string, DialogFactory, std::less<>> map{
      {"frmTemplate", [] { return Form::create<::frmTemplate>(); }},
      {"frmOtherAbout", [] { return Form::create<frmOtherAbout>(); }},
  };
  return map;
}

// The object slots; they live until the add-in unloads.
std::map<std::string, std::unique_ptr<Form>, std::less<>>& slots() {
  static std::map<std::string, std::unique_ptr<Form>, std::less<>> map;
  return map;
}

}  // namespace

std::span<const DialogInfo> DialogTable() { return kDialogs; }

const DialogInfo* FindDialog(std::string_view name) {
  for (const auto& d : kDialogs)
    if (name == d.name) return &d;
  return nullptr;
}

bool RegisterDialog(std::string_view name, DialogFactory factory) {
  if (!FindDialog(name) || !factory) return false;
  factories()[std::string(name)] = std::move(factory);
  return true;
}

bool HasDialogFactory(std::string_view name) { return factories().contains(name); }

std::unique_ptr<Form> MakeDialog(std::string_view name) {
  auto f = factories().find(name);
  return f == factories().end() ? nullptr : f->second();
}

Form* DialogObject(std::string_view name) {
  auto it = slots().find(name);
  return it == slots().end() ? nullptr : it->second.get();
}

void ShowDialog(std::string_view name) {
  Form* form = DialogObject(name);
  if (!form) {
    auto f = factories().find(name);
    if (f == factories().end()) return;  // no family registered it
    std::unique_ptr<Form> made = f->second();
    form = made.get();
    slots()[std::string(name)] = std::move(made);
  }
  form->show(platform::forms::ShowMode::Modal);
}

}  // namespace TavoxStat
