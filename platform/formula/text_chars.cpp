#include "platform/formula/text_chars.h"

#include <algorithm>

namespace platform::formula {

std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size()) {
      out.push_back(0xFFFD);  // a stray byte stays one character
      ++i;
      continue;
    }
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      auto n = static_cast<unsigned char>(s[i + k]);
      if ((n & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (n & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(c);
    i += extra + 1;
  }
  return out;
}

std::string encodeUtf8(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::size_t characterCount(std::string_view s) {
  std::size_t n = 0;
  for (char ch : s)
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
  return n;
}

namespace {

// The Latin digraphs that have three cases: capital, title (capital and small letter) and
// small, as DŽ, Dž, dž; the capital starts each triple. 0 for other characters.
char32_t digraphCapital(char32_t c) {
  if (c >= 0x1C4 && c <= 0x1CC) return 0x1C4 + (c - 0x1C4) / 3 * 3;
  if (c >= 0x1F1 && c <= 0x1F3) return 0x1F1;
  return 0;
}

// Latin Extended-A (the letters of Central European and Baltic languages, U+0100 to U+017F):
// capitals and small letters in pairs, the capital first, but from Ĺ to ň and from Ź to ž
// where each pair starts on an odd code point. ĸ and ŉ have no other case; ı's capital is I,
// ſ's is S, İ's small letter is i and Ÿ's is ÿ.
char32_t latinExtendedA(char32_t c, bool upper) {
  if (c == 0x130) return upper ? c : U'i';
  if (c == 0x131) return upper ? U'I' : c;
  if (c == 0x138 || c == 0x149) return c;
  if (c == 0x17F) return upper ? U'S' : c;
  if (c == 0x178) return upper ? c : 0xFF;
  const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  const bool capital = oddCapitals ? c % 2 == 1 : c % 2 == 0;
  if (upper) return capital ? c : c - 1;
  return capital ? c + 1 : c;
}

}  // namespace

// Case mapping for ASCII, Latin-1, Latin Extended-A, the Latin digraphs, Greek and Cyrillic:
// the scripts whose case the host's text functions are asked to change.
char32_t upperChar(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c < 0x80) return c;
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F) return latinExtendedA(c, true);
  if (char32_t capital = digraphCapital(c)) return capital;
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  return c;
}

char32_t lowerChar(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c < 0x80) return c;
  if (c >= 0x100 && c <= 0x17F) return latinExtendedA(c, false);
  if (char32_t capital = digraphCapital(c)) return capital + 2;
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  return c;
}

char32_t titleChar(char32_t c) {
  if (char32_t capital = digraphCapital(c)) return capital + 1;
  return upperChar(c);
}

std::u32string upperText(std::u32string_view s) {
  std::u32string u(s);
  for (char32_t& c : u) c = upperChar(c);
  return u;
}

int compareTextNoCase(std::string_view a, std::string_view b) {
  // Characters compare lower-cased, so that the marks between Z and a ([ \ ] ^ _ `) come
  // before the letters, as the comparison operators order them; ASCII texts byte by byte.
  const auto ascii = [](std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  };
  if (ascii(a) && ascii(b)) {
    const auto low = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
      if (const char x = low(a[i]), y = low(b[i]); x != y) return x < y ? -1 : 1;
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
  }
  const std::u32string ua = decodeUtf8(a), ub = decodeUtf8(b);
  for (std::size_t i = 0; i < ua.size() && i < ub.size(); ++i)
    if (const char32_t x = lowerChar(ua[i]), y = lowerChar(ub[i]); x != y) return x < y ? -1 : 1;
  return ua.size() == ub.size() ? 0 : ua.size() < ub.size() ? -1 : 1;
}

}  // namespace platform::formula
