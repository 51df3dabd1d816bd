#pragma once
// The four variable control charts as data: each one's location statistic and spread (the
// words its datasheet, criteria, signals, chart information and charts show, and the formula
// that computes it from a subgroup row) and the factors its limits are set by. The engine,
// the chart information block, the charts and the dialogs read a chart's entry instead of
// asking which chart it is.

#include <array>
#include <cstdint>
#include <string_view>

#include "analyses/spc/Dorn_SPC.h"
#include "core/report_cells.h"

namespace Dorn_SPC {

// The moving range of the second datasheet row's statistic and the one above it (relative, so
// that every row below reads its own): a missing reading leaves the ranges beside it "".
inline constexpr std::string_view kMovingRangeOfRows =
    R"(=If(And(IsNumber({~SecondLoc}),IsNumber({~FirstLoc})),Abs({~SecondLoc}-{~FirstLoc}),""))";

// A statistic a chart plots, as each part of the report names it.
struct VarChartStatistic {
  Dorn_Func::Bilingual column;    // the head of its datasheet column
  Dorn_Func::Bilingual criteria;  // the title of its criteria table
  Dorn_Func::Bilingual signals;   // the head of its out-of-control signal column
  Dorn_Func::Bilingual info;      // its chart's name in the chart information block
  Dorn_Func::Bilingual chart;     // its chart's first series and value axis title
  const char* object;             // the word of its chart object, "TavoxStat_SPC<word>Chart"
  std::string_view formula;       // its datasheet formula
};

// A control-chart factor as the block shows it and as the factor table names it.
struct ControlFactor {
  std::string_view shown;
  std::string_view field;
};

struct VarChartKind {
  VarChartType code;
  VarChartStatistic location;
  VarChartStatistic spread;
  // The location factor, the σ divisor, the lower and the upper spread factors.
  std::array<ControlFactor, 4> factors;
  // The spread is the moving range of consecutive points rather than each subgroup's own: the
  // factors are those of two readings, its formula reads the row above, and its chart has
  // test 1 alone (spreadTests).
  bool movingRange;
  std::int32_t spreadTests;
  // The refusal of data that give the spread nothing to estimate the limits by.
  Dorn_Func::Bilingual noSpread;
};

inline constexpr Dorn_Func::Bilingual kNoSubgroupSpread{
    "没有一个子组含有两个或更多的读数，无法估计控制限！",
    "No subgroup holds two readings or more: the control limits cannot be estimated!"};

inline constexpr VarChartStatistic kAverage{.column = {"平均值", "Average"},
                                            .criteria = {"平均值图准则", "X Bar Criteria"},
                                            .signals = {"平均值图", "Average Chart"},
                                            .info = {"平均值图", "Average chart"},
                                            .chart = {"平均值", "Average"},
                                            .object = "Avg",
                                            .formula = kRowAverage};
inline constexpr VarChartStatistic kRange{.column = {"极差", "Range"},
                                          .criteria = {"极差图准则", "R Criteria"},
                                          .signals = {"极差图", "R Chart"},
                                          .info = {"极差图", "Range chart"},
                                          .chart = {"极差", "Range"},
                                          .object = "Range",
                                          .formula = kRowRange};

inline constexpr VarChartKind kVarChartKinds[] = {
    {.code = kXBarR,
     .location = kAverage,
     .spread = kRange,
     .factors = {{{"A2", "A2"}, {"d2", "d2"}, {"D3", "D3"}, {"D4", "D4"}}},
     .movingRange = false,
     .spreadTests = 8,
     .noSpread = kNoSubgroupSpread},
    {.code = kXBarS,
     .location = kAverage,
     .spread = {.column = {"标准偏差", "St. Dev."},
                .criteria = {"标准差图准则", "StDev. Criteria"},
                .signals = {"标准差图", "StDev. Chart"},
                .info = {"标准偏差图", "St. Dev. chart"},
                .chart = {"标准偏差", "Standard deviation"},
                .object = "StDev",
                .formula = kRowStDev},
     .factors = {{{"A3", "A3"}, {"c4", "c4"}, {"B3", "B3"}, {"B4", "B4"}}},
     .movingRange = false,
     .spreadTests = 8,
     .noSpread = kNoSubgroupSpread},
    {.code = kMedianR,
     .location = {.column = {"中位数", "Median"},
                  .criteria = {"中位数图准则", "Median Criteria"},
                  .signals = {"中位数图图", "Median Chart"},
                  .info = {"中位数图", "Median chart"},
                  .chart = {"中位数", "Median"},
                  .object = "Median",
                  .formula = kRowMedian},
     .spread = kRange,
     .factors = {{{"A2'", "A2dot"}, {"d2", "d2"}, {"D3", "D3"}, {"D4", "D4"}}},
     .movingRange = false,
     .spreadTests = 8,
     .noSpread = kNoSubgroupSpread},
    // Several columns plot the rows' averages.
    {.code = kIndividuals,
     .location = {.column = {"单值", "Individuals"},
                  .criteria = {"单值图准则", "Indi. Criteria"},
                  .signals = {"单值图", "Indi. Chart"},
                  .info = {"单值图", "Individuals chart"},
                  .chart = {"单值", "Individuals"},
                  .object = "Indi",
                  .formula = kRowAverage},
     .spread = {.column = {"移动极差", "MR"},
                .criteria = {"移动极差图准则", "MR Chart Criteria"},
                .signals = {"移动极差图", "MR Chart"},
                .info = {"移动极差图", "MR chart"},
                .chart = {"移动极差", "Moving Rannge"},
                .object = "MR",
                .formula = kMovingRangeOfRows},
     .factors = {{{"E2", "E2"}, {"d2", "d2"}, {"D3", "D3"}, {"D4", "D4"}}},
     .movingRange = true,
     .spreadTests = 1,
     .noSpread = {"数据中没有相邻的两个读数，无法计算移动极差！",
                  "The data hold no two consecutive readings: no moving range can be formed!"}},
};

// The entry of a chart code; an unknown code reads as X̄-R.
constexpr const VarChartKind& VarChartKindOf(std::int32_t code) {
  for (const VarChartKind& kind : kVarChartKinds)
    if (kind.code == code) return kind;
  return kVarChartKinds[0];
}

}  // namespace Dorn_SPC
