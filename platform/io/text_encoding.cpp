#include "platform/io/text_encoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/io/io_error.h"

namespace platform::io {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// What a lead byte begins: the sequence's length and the range of its second byte, which
// excludes overlong forms, surrogates and values past U+10FFFF; length 0 for a byte that
// begins none.
struct Lead {
  std::size_t length;
  unsigned char low, high;
};
Lead leadOf(unsigned char c) {
  if (c >= 0xC2 && c <= 0xDF) return {2, 0x80, 0xBF};
  if (c == 0xE0) return {3, 0xA0, 0xBF};
  if (c == 0xED) return {3, 0x80, 0x9F};
  if (c >= 0xE1 && c <= 0xEF) return {3, 0x80, 0xBF};
  if (c == 0xF0) return {4, 0x90, 0xBF};
  if (c == 0xF4) return {4, 0x80, 0x8F};
  if (c >= 0xF1 && c <= 0xF3) return {4, 0x80, 0xBF};
  return {0, 0, 0};
}

}  // namespace

std::size_t utf8SequenceAt(std::string_view s, std::size_t at, bool& whole) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  whole = byte(at) < 0x80;
  if (whole) return 1;
  const Lead lead = leadOf(byte(at));
  if (lead.length == 0 || at + 1 >= s.size() || byte(at + 1) < lead.low || byte(at + 1) > lead.high) return 1;
  std::size_t n = 2;
  for (; n < lead.length && at + n < s.size() && (byte(at + n) & 0xC0) == 0x80;) ++n;
  whole = n == lead.length;
  return n;
}

bool isValidUtf8(std::string_view s) {
  // ASCII, what most texts are, eight bytes at a time.
  std::size_t i = 0;
  for (std::uint64_t word; i + 8 <= s.size(); i += 8) {
    std::memcpy(&word, s.data() + i, 8);
    if (word & 0x8080808080808080u) break;
  }
  while (i < s.size()) {
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++i;
      continue;
    }
    bool whole = false;
    i += utf8SequenceAt(s, i, whole);
    if (!whole) return false;
  }
  return true;
}

std::string toValidUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  for (std::size_t i = 0; i < s.size();) {
    bool whole = false;
    const std::size_t n = utf8SequenceAt(s, i, whole);
    if (whole) out.append(s, i, n);
    else out += kReplacementCharacter;
    i += n;
  }
  return out;
}

bool makeValidUtf8(std::string& s) {
  if (isValidUtf8(s)) return false;
  s = toValidUtf8(s);
  return true;
}

namespace {

// Converts with iconv, handing the text on a piece at a time to `sink`; false when the bytes
// hold an invalid or incomplete sequence.
template <class Sink>
bool convertInPieces(std::string_view bytes, const char* from, Sink sink) {
  iconv_t cd = iconv_open("UTF-8", from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  char piece[1 << 16];
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  bool ok = true;
  while (inLeft > 0) {
    char* o = piece;
    std::size_t outLeft = sizeof piece;
    const std::size_t r = iconv(cd, &in, &inLeft, &o, &outLeft);
    sink(std::string_view(piece, sizeof piece - outLeft));
    if (r != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) continue;
    ok = false;  // EILSEQ or EINVAL
    break;
  }
  iconv_close(cd);
  return ok;
}

// Whether the bytes decode in `from`: tried without keeping the text, so that weighing a large
// file costs no copy of it.
bool decodes(std::string_view bytes, const char* from) {
  return convertInPieces(bytes, from, [](std::string_view) {});
}

std::optional<std::string> convert(std::string_view bytes, const char* from) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 2 + 16);  // two bytes of any code take three at most
  if (!convertInPieces(bytes, from, [&](std::string_view piece) { out += piece; })) return std::nullopt;
  return out;
}

// Share of two-byte characters that lie in the code's frequent-character block.
double plausibility(std::string_view s, TextEncoding enc) {
  std::size_t pairs = 0, frequent = 0;
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (p[i] < 0x81) continue;
    if (i + 1 >= s.size()) break;
    unsigned char lead = p[i], trail = p[i + 1];
    ++pairs;
    if (enc != TextEncoding::Big5) {
      if (lead >= 0xB0 && lead <= 0xD7 && trail >= 0xA1 && trail <= 0xFE) ++frequent;
    } else if (lead >= 0xA4 && lead <= 0xC6) {
      ++frequent;
    }
    ++i;
  }
  return pairs == 0 ? 0 : double(frequent) / double(pairs);
}

// Share of two-byte characters that are of common use in the code: GB2312's area for the GB
// codes, Big5's symbols and level 1 for Big5. Text of a Western code read as Chinese falls
// mostly outside, an accented letter being followed by a plain one.
double commonShare(std::string_view s, TextEncoding enc) {
  std::size_t pairs = 0, common = 0;
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (p[i] < 0x81) continue;
    if (i + 1 >= s.size()) break;
    const unsigned char lead = p[i], trail = p[i + 1];
    ++pairs;
    if (enc == TextEncoding::Big5 ? lead >= 0xA1 && lead <= 0xC6
                                  : lead >= 0xA1 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE)
      ++common;
    ++i;
  }
  return pairs == 0 ? 1 : double(common) / double(pairs);
}

// The Chinese code that reads the bytes, the more plausible when both GB and Big5 do.
std::optional<TextEncoding> chineseCode(std::string_view bytes) {
  // GBK where it reads the bytes, else GB18030: glibc's GBK refuses the euro sign and the
  // four-byte characters that GB18030 files hold.
  std::optional<TextEncoding> gb;
  if (decodes(bytes, "GBK")) gb = TextEncoding::Gbk;
  else if (decodes(bytes, "GB18030")) gb = TextEncoding::Gb18030;
  const bool big5 = decodes(bytes, "BIG5");
  if (gb && big5)
    return plausibility(bytes, TextEncoding::Big5) > plausibility(bytes, *gb) ? TextEncoding::Big5 : *gb;
  if (gb) return gb;
  if (big5) return TextEncoding::Big5;
  return std::nullopt;
}

}  // namespace

const char* encodingName(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8: return "UTF-8";
    case TextEncoding::Utf16LE: return "UTF-16LE";
    case TextEncoding::Utf16BE: return "UTF-16BE";
    case TextEncoding::Utf32LE: return "UTF-32LE";
    case TextEncoding::Utf32BE: return "UTF-32BE";
    case TextEncoding::Gbk: return "GBK";
    case TextEncoding::Gb18030: return "GB18030";
    case TextEncoding::Big5: return "Big5";
    case TextEncoding::Windows1252: return "Windows-1252";
  }
  return "UTF-8";
}

TextEncoding detectEncoding(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Bom)) return TextEncoding::Utf8;
  if (bytes.starts_with(std::string_view("\xFF\xFE\0\0", 4))) return TextEncoding::Utf32LE;
  if (bytes.starts_with(std::string_view("\0\0\xFE\xFF", 4))) return TextEncoding::Utf32BE;
  if (bytes.starts_with("\xFF\xFE")) return TextEncoding::Utf16LE;
  if (bytes.starts_with("\xFE\xFF")) return TextEncoding::Utf16BE;
  if (isValidUtf8(bytes)) return TextEncoding::Utf8;
  const std::optional<TextEncoding> chinese = chineseCode(bytes);
  if (chinese && commonShare(bytes, *chinese) >= 0.5) return *chinese;
  if (decodes(bytes, "Windows-1252")) return TextEncoding::Windows1252;
  if (chinese) return *chinese;
  throw IoError(LocalText{"文件文本的编码本程序无法读取。请将其另存为 UTF-8、GBK、GB18030、Big5 或 Windows-1252 编码后再打开。",
                          "The text of the file is in an encoding the program does not read. Save it as UTF-8, "
                          "GBK, GB18030, Big5 or Windows-1252 and open it again."});
}

std::vector<TextEncoding> alsoDecodesAs(std::string_view bytes, TextEncoding chosen) {
  std::vector<TextEncoding> out;
  if (!isGuessed(chosen)) return out;
  for (TextEncoding e : {TextEncoding::Gbk, TextEncoding::Gb18030, TextEncoding::Big5, TextEncoding::Windows1252}) {
    // GB18030 reads all GBK reads: it is named only where GBK is not.
    const bool gbk = chosen == TextEncoding::Gbk || (!out.empty() && out.front() == TextEncoding::Gbk);
    if (e == chosen || (e == TextEncoding::Gb18030 && gbk)) continue;
    if (decodes(bytes, encodingName(e))) out.push_back(e);
  }
  return out;
}

std::string_view utf8Text(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
  if (!isValidUtf8(bytes))
    throw IoError(LocalText{"文件含有不是有效 UTF-8 文本的字节。", "The file holds bytes that are not valid UTF-8 text."});
  return bytes;
}

std::string_view withinCellLimit(std::string_view text) {
  if (text.size() <= kMaxCellText) return text;  // a byte at least per unit
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c & 0xC0) == 0x80) continue;
    const std::size_t width = c >= 0xF0 ? 2 : 1;  // beyond the basic plane: a surrogate pair
    if (units + width > kMaxCellText) return text.substr(0, i);
    units += width;
  }
  return text;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
  std::size_t chars = 0, i = 0;
  for (; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && ++chars > count) break;
  return text.substr(0, i);
}

std::string toUtf8(std::string_view bytes, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return std::string(utf8Text(bytes));
  if (encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE)
    bytes.remove_prefix(2);
  if (encoding == TextEncoding::Utf32LE || encoding == TextEncoding::Utf32BE)
    bytes.remove_prefix(4);
  auto out = convert(bytes, encodingName(encoding));
  if (!out)
    throw IoError(LocalText{std::string("文件含有不是有效 ") + encodingName(encoding) + " 文本的字节。",
                            std::string("The file holds bytes that are not valid ") + encodingName(encoding) + " text."});
  return std::move(*out);
}

CodePageText::CodePageText(std::uint16_t codePage) {
  // Code page 367 is US-ASCII; 10000 and 32768 the Macintosh's Roman; 32769 Windows-1252.
  const std::string name = codePage == 367                        ? "ASCII"
                           : codePage == 10000 || codePage == 32768 ? "MACINTOSH"
                           : codePage == 32769                      ? "CP1252"
                                                                    : "CP" + std::to_string(codePage);
  iconv_t cd = iconv_open("UTF-8", name.c_str());
  if (cd != reinterpret_cast<iconv_t>(-1)) cd_ = cd;
}

CodePageText::~CodePageText() {
  if (cd_) iconv_close(static_cast<iconv_t>(cd_));
}

std::string CodePageText::toUtf8(std::string_view bytes) {
  std::string out;
  if (!cd_) return out;
  const auto cd = static_cast<iconv_t>(cd_);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char piece[1024];
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  while (inLeft > 0) {
    char* o = piece;
    std::size_t outLeft = sizeof piece;
    const std::size_t rc = iconv(cd, &in, &inLeft, &o, &outLeft);
    out.append(piece, static_cast<std::size_t>(o - piece));
    if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
      // An invalid or incomplete sequence: one byte of it reads as U+FFFD.
      out += kReplacementCharacter;
      ++in;
      --inLeft;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return out;
}

}  // namespace platform::io
