#pragma once
// Text as characters (code points of UTF-8): their count, the host's case rules and its
// comparison without case. Below the evaluator and the worksheet functions, which both read
// text so (a join too long for a cell, the comparison operators, the text functions).

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::formula {

std::u32string decodeUtf8(std::string_view s);
std::string encodeUtf8(std::u32string_view s);
// Number of characters in UTF-8 text.
std::size_t characterCount(std::string_view s);
// The longest text a cell holds, in characters; a longer result is #VALUE!.
inline constexpr std::size_t kMaxTextLength = 32767;
// Whether a text is longer than a cell holds. Bytes are bounded too (four to a character), so
// that stray continuation bytes, which count as no character, cannot grow a text without end.
inline bool textTooLong(std::string_view s) {
  return s.size() > 4 * kMaxTextLength || characterCount(s) > kMaxTextLength;
}
char32_t upperChar(char32_t c);
char32_t lowerChar(char32_t c);
// The letter that starts a word: upperChar, but the title case of a digraph (Dž for dž).
char32_t titleChar(char32_t c);
std::u32string upperText(std::u32string_view s);

// Case-insensitive comparison of texts: <0, 0, >0.
int compareTextNoCase(std::string_view a, std::string_view b);

}  // namespace platform::formula
