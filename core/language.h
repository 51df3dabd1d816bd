#pragma once
// The language rule every visible text follows: a text is written once per pair, Chinese and
// English, and chosen by the UI language where it is used.

#include <cstdint>

namespace Dorn_Func {

inline constexpr std::int32_t kLangChinese = 2052;
inline constexpr std::int32_t kLangEnglish = 1033;

// The Chinese form exactly when the language is 2052, the English form for every other value
// (0 and unknown LCIDs included).
template <class T>
T ByLang(std::int32_t langId, T zh, T en) {
  return langId == kLangChinese ? zh : en;
}

}  // namespace Dorn_Func
