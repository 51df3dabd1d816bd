#pragma once
// The probability plot's plotting-position methods and distributions as the dialog's lists
// and the report's in-cell lists offer them; the formulas read the first character of a
// method and the first two of a distribution.

#include <cstdint>
#include <span>
#include <string_view>

#include "core/language.h"

namespace Dorn_Chart {

inline constexpr std::string_view kMethodsEn[] = {
    "1. Median Rank(Benard)", "2. Mean Rank(Herd - Johnson)", "3. Modified Kaplan - Meier(Hazen)", "4. Kaplan -Meier"};
inline constexpr std::string_view kMethodsZh[] = {"1、中位数秩 (Benard)", "2、平均值秩 (Herd - Johnson)",
                                                  "3、修正后 Kaplan-Meier 秩 (Hazen)", "4、Kaplan-Meier 秩"};
inline constexpr std::string_view kDistributionsEn[] = {
    "01. Normal",           "02. Lognormal",          "03. 3-parameter lognormal",   "04. Gamma",
    "05. 3-parameter gamma", "06. Exponential",       "07. 2-parameter exponential", "08. Smallest extreme value",
    "09. Weibull",          "10. 3-parameter Weibull", "11. Largest extreme value",  "12. Logistic",
    "13. Loglogistic",      "14. 3-parameter loglogistic"};
inline constexpr std::string_view kDistributionsZh[] = {
    "01、正态分布",   "02、对数正态分布", "03、3参数对数正态分布", "04、伽玛分布",        "05、3参数伽玛分布",
    "06、指数分布",   "07、2参数指数分布", "08、最小极值分布",    "09、韦伯分布",        "10、3参数韦伯分布",
    "11、最大极值分布", "12、Logistic分布", "13、对数Logistic分布", "14、3参数对数Logistic分布"};

inline std::span<const std::string_view> MethodItems(std::int32_t lang) {
  if (lang == Dorn_Func::kLangChinese) return kMethodsZh;
  return kMethodsEn;
}
inline std::span<const std::string_view> DistributionItems(std::int32_t lang) {
  if (lang == Dorn_Func::kLangChinese) return kDistributionsZh;
  return kDistributionsEn;
}

}  // namespace Dorn_Chart
