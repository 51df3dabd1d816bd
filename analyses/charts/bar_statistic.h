#pragma once
// The eight statistics of the bar charts of grouped Y: the dialogs' items, the number an engine
// reads from an item's first character and the name its tables show.

#include <cstdint>
#include <string>
#include <string_view>

namespace Dorn_Chart {

inline constexpr std::string_view kStatItemsEn[] = {"1. Average", "2. Count", "3. Sum", "4. Median",
                                                    "5. St. Dev.", "6. Min", "7. Max", "8. Sum of Square"};
inline constexpr std::string_view kStatItemsZh[] = {"1、平均值", "2、数据个数", "3、总和", "4、中位数",
                                                    "5、标准偏差", "6、最小值", "7、最大值", "8、平方和"};

// 1 to 8 from the item's first character; 0 when it is none of them.
std::int32_t StatNumber(std::string_view item);

// The item from its 4th character on in English ("Average"), from its 3rd in Chinese ("平均值").
std::string StatName(std::string_view item, std::int32_t lang);

// The in-cell list of a statistic cell: items 1 to 7 joined by ",".
std::string StatListSource(std::int32_t lang);

// Statistic `stat` (1 to 8) of the values {Y} in the rows that the condition {Cond} keeps, as
// a part of a formula: the other rows are "" to the first seven, 0 to the sum of squares.
// Empty for any other number.
std::string KeptStatistic(std::int32_t stat, const std::string& cond, const std::string& y);

// Whether `text` is exactly one of the items of the language's list.
bool IsStatItem(std::string_view text, std::int32_t lang);

}  // namespace Dorn_Chart
