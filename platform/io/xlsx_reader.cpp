// The cells, formulas, styles, names and sheet properties of an .xlsx package, read by our
// own hand: parts found through their relationships as the package standard resolves them,
// every number converted correctly rounded, every cell of every sheet taken or refused by
// name. What is read goes to the same import model liborcus fills for .ods files.

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "platform/formula/address.h"
#include "platform/formula/number_format.h"
#include "platform/formula/number_text.h"
#include "platform/io/io_error.h"
#include "platform/io/open_budget.h"
#include "platform/io/package.h"
#include "platform/io/text_encoding.h"
#include "platform/io/workbook_import.h"
#include "platform/io/xlsx_style_words.h"
#include "platform/io/xml_scanner.h"

namespace platform::io::detail {

namespace {

using pugi::xml_node;

xml_node child(xml_node n, std::string_view name) {
  for (xml_node c = n.first_child(); c; c = c.next_sibling())
    if (localName(c.name()) == name) return c;
  return {};
}

template <typename F>
void eachChild(xml_node n, std::string_view name, F f) {
  for (xml_node c = n.first_child(); c; c = c.next_sibling())
    if (localName(c.name()) == name) f(c);
}

std::string_view attr(xml_node n, std::string_view name) {
  for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
    if (localName(a.name()) == name) return a.value();
  return {};
}

bool isTrue(std::string_view v) { return v == "1" || v == "true"; }
bool isFalse(std::string_view v) { return v == "0" || v == "false"; }

// A whole number attribute; `fallback` when absent or not a whole number.
long wholeNumber(std::string_view v, long fallback) {
  // Plain digits, as files write indexes and counts, read at once.
  if (!v.empty() && v.size() <= 9 && std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    long n = 0;
    for (char c : v) n = n * 10 + (c - '0');
    return n;
  }
  auto n = formula::parseDecimal(v);
  if (!n || *n != std::floor(*n) || std::fabs(*n) > 2e9) return fallback;
  return static_cast<long>(*n);
}

LocalText partMessage(const std::string& part, const LocalText& what) {
  return {"部件“" + part + "”" + what.zh, "the part \"" + part + "\" " + what.en};
}

LocalText notWellFormed() { return {"不是格式正确的 XML。", "is not well-formed XML."}; }

LocalText cellsDoNotEnd() { return {"不是格式正确的 XML（其单元格没有结束）。", "is not well-formed XML (its cells do not end)."}; }

// Text as the file format escapes characters XML cannot hold: "_x000D_" for a carriage
// return, "_x005F_" for the underscore that begins such a text.
std::string unescapeText(std::string s) {
  std::size_t at = s.find("_x");
  if (at == std::string::npos) return s;
  std::string out;
  out.reserve(s.size());
  std::size_t from = 0;
  for (; at != std::string::npos; at = s.find("_x", at + 1)) {
    if (at < from || at + 7 > s.size() || s[at + 6] != '_') continue;
    char* end = nullptr;
    std::string hex = s.substr(at + 2, 4);
    unsigned long cp = std::strtoul(hex.c_str(), &end, 16);
    if (end != hex.c_str() + 4) continue;
    out.append(s, from, at - from);
    from = at + 7;
    at += 6;
    // A character past U+FFFF escaped as its two UTF-16 halves is that one character.
    if (cp >= 0xD800 && cp <= 0xDBFF && from + 7 <= s.size() && s.compare(from, 2, "_x") == 0 && s[from + 6] == '_') {
      const std::string low = s.substr(from + 2, 4);
      const unsigned long half = std::strtoul(low.c_str(), &end, 16);
      if (end == low.c_str() + 4 && half >= 0xDC00 && half <= 0xDFFF) {
        cp = 0x10000 + ((cp - 0xD800) << 10) + (half - 0xDC00);
        from += 7;
        at += 7;
      }
    }
    appendUtf8(out, static_cast<char32_t>(cp));
  }
  out.append(s, from, std::string::npos);
  return out;
}

// "B12" as a zero-based row and column; false when it is no cell address of a worksheet.
bool parseCell(std::string_view ref, std::int32_t& row, std::int32_t& col) {
  std::size_t letters = 0;
  while (letters < ref.size() && std::isalpha(static_cast<unsigned char>(ref[letters]))) ++letters;
  if (letters == 0 || letters > 3 || letters == ref.size() || ref.size() - letters > 7) return false;
  auto c = formula::columnFromLetters(ref.substr(0, letters));
  long r = 0;
  for (std::size_t i = letters; i < ref.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(ref[i]))) return false;
    r = r * 10 + (ref[i] - '0');
  }
  if (!c || r < 1 || r > formula::kMaxRows) return false;
  row = static_cast<std::int32_t>(r - 1);
  col = *c;
  return true;
}

// "A1:C3" (or one cell) as a range of the import interfaces.
bool parseRange(std::string_view ref, ss::range_t& range) {
  std::size_t colon = ref.find(':');
  std::int32_t r1, c1, r2, c2;
  if (!parseCell(ref.substr(0, colon), r1, c1)) return false;
  if (colon == std::string_view::npos) {
    r2 = r1;
    c2 = c1;
  } else if (!parseCell(ref.substr(colon + 1), r2, c2)) {
    return false;
  }
  range.first = {std::min(r1, r2), std::min(c1, c2)};
  range.last = {std::max(r1, r2), std::max(c1, c2)};
  return true;
}

// Reads `xml` through `h`; a part that is not well-formed is refused by name.
void parseXml(const std::string& xml, const std::string& part, XmlHandler& h) {
  try {
    scanXml(xml, h);
  } catch (const XmlError& e) {
    // The scanner's reason exists in English only.
    throw IoError(partMessage(part, {std::string("不是格式正确的 XML（") + e.what() + "）。",
                                     std::string("is not well-formed XML (") + e.what() + ")."}));
  }
}

// The attributes of the element being opened, by their names without prefix.
class Attributes {
 public:
  void set(std::span<const XmlAttribute> attributes) { attributes_ = attributes; }
  std::string_view get(std::string_view name) const {
    for (const XmlAttribute& a : attributes_)
      if (a.name.local == name && a.name.prefix.empty()) return a.value;
    return {};
  }

 private:
  std::span<const XmlAttribute> attributes_;
};

// A colour of the file ("FFC00000", or "C00000") as the host's colour value.
std::optional<sheet::Rgb> hostColor(std::string_view rgb) {
  if (rgb.size() != 8 && rgb.size() != 6) return std::nullopt;
  std::uint32_t v = 0;
  auto [end, ec] = std::from_chars(rgb.data(), rgb.data() + rgb.size(), v, 16);
  if (ec != std::errc() || end != rgb.data() + rgb.size()) return std::nullopt;
  return sheet::rgb(static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF));
}

// The runs of a text written in runs (a shared text, or one held in its cell): where each
// starts in the text read so far and what it changes of its cell's font.
class RunReader {
 public:
  void clear() {
    runs_.clear();
    inRun_ = false;
  }
  // An element inside the text opens; `text` is the text read before it.
  void start(std::string_view local, const Attributes& attrs, const std::string& text) {
    if (local == "r") {
      inRun_ = true;
      runStart_ = sheet::characterCount(text);
      font_ = {};
      return;
    }
    if (!inRun_) return;
    // The looks of a run that the sheet keeps for characters (rPr's children).
    const std::string_view val = attrs.get("val");
    const bool on = val.empty() || (val != "0" && val != "false");
    if (local == "b") font_.bold = on;
    else if (local == "i") font_.italic = on;
    else if (local == "strike") font_.strikethrough = on;
    else if (local == "u")
      font_.underline = val == "none"               ? sheet::xlUnderlineStyleNone
                        : val == "double"           ? sheet::xlUnderlineStyleDouble
                        : val == "singleAccounting" ? sheet::xlUnderlineStyleSingleAccounting
                        : val == "doubleAccounting" ? sheet::xlUnderlineStyleDoubleAccounting
                                                    : sheet::xlUnderlineStyleSingle;
    else if (local == "vertAlign" && val == "subscript") font_.subscript = true;
    else if (local == "vertAlign" && val == "superscript") font_.superscript = true;
    else if (local == "color") font_.color = hostColor(attrs.get("rgb"));
    else if (local == "rFont" && !val.empty()) font_.name = std::string(val);
    else if (local == "sz")
      if (const auto size = formula::parseDecimal(val); size && *size > 0 && *size < 410) font_.size = *size;
  }
  void end(std::string_view local, const std::string& text) {
    if (local != "r" || !inRun_) return;
    inRun_ = false;
    // Runs of the cell's own look (bold off in a plain cell ...) are no runs of the sheet.
    if (font_.bold == false) font_.bold.reset();
    if (font_.italic == false) font_.italic.reset();
    if (font_.strikethrough == false) font_.strikethrough.reset();
    if (font_.underline == sheet::xlUnderlineStyleNone) font_.underline.reset();
    const std::int32_t length = sheet::characterCount(text) - runStart_;
    if (length > 0 && !font_.plain()) runs_.push_back({runStart_, length, font_});
  }
  std::vector<sheet::TextRun> take() { return std::move(runs_); }

 private:
  std::vector<sheet::TextRun> runs_;
  sheet::CharacterFont font_;
  std::int32_t runStart_ = 0;
  bool inRun_ = false;
};

// ---------------------------------------------------------------- shared strings

class SharedStringsReader : public XmlHandler {
 public:
  explicit SharedStringsReader(iface::import_shared_strings& strings)
      : strings_(strings), ours_(dynamic_cast<SharedStrings*>(&strings)) {}

  void startElement(XmlName e, std::span<const XmlAttribute> attributes) override {
    attrs_.set(attributes);
    if (e.local == "sst") {
      // A list that says it passes the budget is refused before it is read.
      const long declared = wholeNumber(attrs_.get("uniqueCount"), 0);
      if (declared > 0) checkSharedTexts(static_cast<std::uint64_t>(declared));
    } else if (e.local == "si") {
      text_.clear();
      runs_.clear();
      inItem_ = true;
    } else if (e.local == "rPh") {
      ++phonetic_;  // the reading of East Asian text, not the text itself
    } else if (e.local == "t") {
      inText_ = inItem_ && phonetic_ == 0;
      piece_.clear();
    } else if (inItem_ && phonetic_ == 0) {
      runs_.start(e.local, attrs_, text_);
    }
  }
  void endElement(XmlName e) override {
    if (e.local == "si") {
      if (ours_)
        ours_->appendRich(text_, runs_.take(), mended_);
      else
        strings_.append(text_);
      text_ = std::string();
      runs_.clear();
      inItem_ = mended_ = false;
    } else if (e.local == "rPh") {
      --phonetic_;
    } else if (e.local == "t") {
      // Each piece mended apart, so that the runs count the characters shown.
      if (inText_) {
        std::string piece = unescapeText(std::move(piece_));
        mended_ = makeValidUtf8(piece) || mended_;
        text_ += piece;
      }
      piece_ = std::string();
      inText_ = false;
    } else if (inItem_ && phonetic_ == 0) {
      runs_.end(e.local, text_);
    }
  }
  void text(std::string_view s) override {
    if (inText_) piece_.append(s);
  }

 private:
  iface::import_shared_strings& strings_;
  SharedStrings* ours_;
  Attributes attrs_;
  std::string text_, piece_;
  RunReader runs_;
  bool inItem_ = false, inText_ = false, mended_ = false;
  int phonetic_ = 0;
};

// ---------------------------------------------------------------- styles

std::optional<std::array<ss::color_elem_t, 4>> argb(xml_node color) {
  std::string_view rgb = attr(color, "rgb");
  if (rgb.size() != 8 && rgb.size() != 6) return std::nullopt;
  unsigned long v = 0;
  for (char c : rgb) {
    int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
            : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
            : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                        : -1;
    if (d < 0) return std::nullopt;
    v = v * 16 + static_cast<unsigned long>(d);
  }
  auto byte = [&](int shift) { return static_cast<ss::color_elem_t>((v >> shift) & 0xFF); };
  return std::array<ss::color_elem_t, 4>{rgb.size() == 8 ? byte(24) : ss::color_elem_t(255), byte(16),
                                         byte(8), byte(0)};
}

ss::border_style_t borderStyle(std::string_view s) {
  using B = ss::border_style_t;
  static const std::pair<std::string_view, B> styles[] = {
      {"thin", B::thin},         {"medium", B::medium},
      {"thick", B::thick},       {"hair", B::hair},
      {"dashed", B::dashed},     {"mediumDashed", B::medium_dashed},
      {"dotted", B::dotted},     {"dashDot", B::dash_dot},
      {"mediumDashDot", B::medium_dash_dot},   {"dashDotDot", B::dash_dot_dot},
      {"mediumDashDotDot", B::medium_dash_dot_dot}, {"slantDashDot", B::slant_dash_dot},
      {"double", B::double_border}};
  for (auto [name, style] : styles)
    if (name == s) return style;
  return B::none;
}

// How many formats, fonts, fills and borders the styles part holds, counted in its text before
// it is parsed: the parsed tree of a part past the budget would take its memory first.
std::uint64_t styleRecords(std::string_view xml) {
  std::uint64_t n = 0;
  for (std::size_t at = xml.find('<'); at != std::string_view::npos; at = xml.find('<', at + 1)) {
    std::size_t name = at + 1, end = name;
    while (end < xml.size() && (std::isalnum(static_cast<unsigned char>(xml[end])) || xml[end] == ':')) ++end;
    const std::string_view tag = xml.substr(name, end - name);
    const std::string_view local = tag.substr(tag.find(':') == std::string_view::npos ? 0 : tag.find(':') + 1);
    if (local == "xf" || local == "font" || local == "fill" || local == "border" || local == "numFmt" || local == "dxf") ++n;
  }
  return n;
}

// The host's orientation of a file's textRotation: 1..90 degrees up, 91..180 down by
// (value - 90), 255 letters stacked.
std::int32_t orientation(long rotation) {
  if (rotation == 255) return sheet::xlVertical;
  if (rotation > 0 && rotation <= 90) return static_cast<std::int32_t>(rotation);
  if (rotation > 90 && rotation <= 180) return static_cast<std::int32_t>(90 - rotation);
  return sheet::xlHorizontal;
}

void readStyles(const std::string& xml, const std::string& part, Styles& styles) {
  checkStyles(styleRecords(xml));
  pugi::xml_document doc;
  if (!doc.load_buffer(xml.data(), xml.size()))
    throw IoError(partMessage(part, notWellFormed()));
  xml_node root = doc.document_element();
  eachChild(child(root, "numFmts"), "numFmt", [&](xml_node n) {
    styles.set_number_format_identifier(static_cast<std::size_t>(std::max(0L, wholeNumber(attr(n, "numFmtId"), 0))));
    styles.set_number_format_code(attr(n, "formatCode"));
    styles.commit_number_format();
  });
  eachChild(child(root, "fonts"), "font", [&](xml_node f) {
    auto flag = [&](std::string_view name) {
      xml_node e = child(f, name);
      return e && (attr(e, "val").empty() || isTrue(attr(e, "val")));
    };
    styles.set_font_bold(flag("b"));
    styles.set_font_italic(flag("i"));
    if (flag("strike")) styles.set_strikethrough_style(ss::strikethrough_style_t::solid);
    if (xml_node u = child(f, "u")) {
      std::string_view v = attr(u, "val");
      using U = ss::underline_t;
      styles.set_font_underline(v == "none"                ? U::none
                                : v == "double"            ? U::double_line
                                : v == "singleAccounting"  ? U::single_accounting
                                : v == "doubleAccounting"  ? U::double_accounting
                                                           : U::single_line);
    }
    if (auto size = formula::parseDecimal(attr(child(f, "sz"), "val")); size && *size > 0 && *size < 410)
      styles.set_font_size(*size);
    if (xml_node name = child(f, "name")) styles.set_font_name(attr(name, "val"));
    if (auto c = argb(child(f, "color"))) styles.set_font_color((*c)[0], (*c)[1], (*c)[2], (*c)[3]);
    styles.commit_font();
  });
  eachChild(child(root, "fills"), "fill", [&](xml_node f) {
    if (xml_node p = child(f, "patternFill")) {
      std::string_view type = attr(p, "patternType");
      // A fill without a type and one of a word the format lacks fill nothing.
      styles.setFillPattern(fillPattern(type).value_or(sheet::xlPatternNone));
      if (auto c = argb(child(p, "fgColor"))) styles.set_fill_fg_color((*c)[0], (*c)[1], (*c)[2], (*c)[3]);
      if (auto c = argb(child(p, "bgColor"))) styles.set_fill_bg_color((*c)[0], (*c)[1], (*c)[2], (*c)[3]);
    }
    if (child(f, "gradientFill")) styles.markGradient();
    styles.commit_fill();
  });
  eachChild(child(root, "borders"), "border", [&](xml_node b) {
    using D = ss::border_direction_t;
    auto side = [&](xml_node e, D dir) {
      if (!e) return;
      styles.set_border_style(dir, borderStyle(attr(e, "style")));
      if (auto c = argb(child(e, "color"))) styles.set_border_color(dir, (*c)[0], (*c)[1], (*c)[2], (*c)[3]);
    };
    side(child(b, "left") ? child(b, "left") : child(b, "start"), D::left);
    side(child(b, "right") ? child(b, "right") : child(b, "end"), D::right);
    side(child(b, "top"), D::top);
    side(child(b, "bottom"), D::bottom);
    if (isTrue(attr(b, "diagonalDown"))) side(child(b, "diagonal"), D::diagonal_tl_br);
    if (isTrue(attr(b, "diagonalUp"))) side(child(b, "diagonal"), D::diagonal_bl_tr);
    styles.commit_border();
  });
  eachChild(child(root, "cellXfs"), "xf", [&](xml_node x) {
    auto index = [&](std::string_view name) {
      return static_cast<std::size_t>(std::max(0L, wholeNumber(attr(x, name), 0)));
    };
    styles.set_xf_number_format(index("numFmtId"));
    styles.set_xf_font(index("fontId"));
    styles.set_xf_fill(index("fillId"));
    styles.set_xf_border(index("borderId"));
    if (xml_node a = child(x, "alignment")) {
      using H = ss::hor_alignment_t;
      using V = ss::ver_alignment_t;
      std::string_view h = attr(a, "horizontal"), v = attr(a, "vertical");
      styles.set_xf_horizontal_alignment(h == "left"          ? H::left
                                         : h == "center"      ? H::center
                                         : h == "right"       ? H::right
                                         : h == "justify"     ? H::justified
                                         : h == "distributed" ? H::distributed
                                         : h == "fill"        ? H::filled
                                                              : H::unknown);
      styles.set_xf_vertical_alignment(v == "top"           ? V::top
                                       : v == "center"      ? V::middle
                                       : v == "justify"     ? V::justified
                                       : v == "distributed" ? V::distributed
                                                            : V::bottom);
      styles.setXfText(isTrue(attr(a, "wrapText")), isTrue(attr(a, "shrinkToFit")),
                       orientation(wholeNumber(attr(a, "textRotation"), 0)),
                       static_cast<std::int32_t>(std::clamp(wholeNumber(attr(a, "indent"), 0), 0L, 250L)));
    }
    xml_node p = child(x, "protection");
    styles.set_cell_locked(!p || attr(p, "locked").empty() || isTrue(attr(p, "locked")));
    styles.set_cell_formula_hidden(p && isTrue(attr(p, "hidden")));
    styles.set_xf_protection(styles.commit_cell_protection());
    styles.commit_cell_xf();
  });
}

// ---------------------------------------------------------------- a worksheet

class SheetReader : public XmlHandler {
 public:
  SheetReader(WorkbookImport& book, SheetImport& sheet, std::string part)
      : book_(book), sheet_(sheet), part_(std::move(part)) {}

  void startElement(XmlName e, std::span<const XmlAttribute> attributes) override {
    std::string_view name = e.local;
    attrs_.set(attributes);
    if (!inData_) {
      // A part of another kind where the sheet should be (parts swapped, a root of its own)
      // would open as an empty sheet, which a save over the file would keep.
      if (!rootSeen_ && name != "worksheet")
        throw IoError(partMessage(part_, {"（应存放工作表“" + sheet_.ws_.name() + "”）不是工作表：其根元素为 <" + std::string(name) + ">。",
                                          "should hold the sheet \"" + sheet_.ws_.name() +
                                              "\" but is no worksheet: its root element is <" + std::string(name) + ">."}));
      rootSeen_ = true;
      // Outside the cells: column properties and merged cells; extensions may use the same
      // element names for their own things.
      if (name == "sheetData") inData_ = true;
      else if (name == "col") column();
      else if (name == "mergeCell") mergeCell();
      else if (name == "sheetView" && isFalse(attrs_.get("showGridLines"))) sheet_.hideGridlines();
      else if (name == "sheetProtection" && isTrue(attrs_.get("sheet"))) protection();
      return;
    }
    if (name == "c") {
      startCell();
    } else if (name == "v") {
      collect_ = &value_;
      hasValue_ = true;
    } else if (name == "f") {
      collect_ = &formula_;
      hasFormula_ = true;
      formulaType_.assign(attrs_.get("t"));
      formulaRef_.assign(attrs_.get("ref"));
      sharedIndex_.assign(attrs_.get("si"));
    } else if (name == "is") {
      inInline_ = true;
      hasInline_ = true;
    } else if (name == "rPh") {
      ++phonetic_;
    } else if (name == "t") {
      if (inInline_ && phonetic_ == 0) {
        piece_.clear();
        collect_ = &piece_;
      }
    } else if (name == "row") {
      startRow();
    } else if (inInline_ && phonetic_ == 0) {
      inlineRuns_.start(name, attrs_, inline_);
    }
  }

  void endElement(XmlName e) override {
    std::string_view name = e.local;
    if (!inData_) return;
    if (name == "sheetData") {
      inData_ = false;
    } else if (name == "c") {
      endCell();
    } else if (name == "t" && collect_ == &piece_) {
      // Each piece unescaped and mended apart, so that the runs count the characters shown.
      std::string piece = unescapeText(std::move(piece_));
      mended_ = makeValidUtf8(piece) || mended_;
      inline_ += piece;
      piece_ = std::string();
      collect_ = nullptr;
    } else if (name == "v" || name == "f" || name == "t") {
      collect_ = nullptr;
    } else if (name == "is") {
      inInline_ = false;
    } else if (name == "rPh") {
      --phonetic_;
    } else if (inInline_ && phonetic_ == 0) {
      inlineRuns_.end(name, inline_);
    }
  }

  void text(std::string_view s) override {
    if (collect_) collect_->append(s);
  }

  // Reads the rows of cells in `body`, the text inside a sheetData element. Rows in the shapes
  // every writer uses (cells with r, s and t, a value, a formula) are read straight from the
  // text, without the generic scanner's callbacks: the part of a large file that costs. A row
  // holding anything else (inline text, comments, extensions, prefixed names, what is not
  // well-formed) goes through the scanner, and so does the rest when that row's end cannot be
  // told apart. `body` is all of that text, or with `last` false a stretch of whole rows of it
  // with more to come: then the rest that is to be read whole is not read, and its offset in
  // `body` is returned (npos when every row was read).
  std::size_t readRows(std::string_view body, bool last = true) {
    std::size_t p = 0;
    for (;;) {
      inData_ = true;
      const std::size_t rowStart = p;
      p = skipSpace(body, p);
      if (p == body.size()) break;
      if (parseRow(body, p)) {
        commitRow();
        continue;
      }
      const std::size_t end = body.find("</row>", rowStart);
      if (end != std::string_view::npos) {
        try {
          scanXml("<sheetData>" + std::string(body.substr(rowStart, end + 6 - rowStart)) + "</sheetData>", *this);
          p = end + 6;
          continue;
        } catch (const XmlError&) {
          // A row whose end is not where it seemed: the scanner reads the rest whole.
        }
      }
      if (!last) {
        inData_ = false;
        return rowStart;
      }
      parseXml("<sheetData>" + std::string(body.substr(rowStart)) + "</sheetData>", part_, *this);
      break;
    }
    inData_ = false;
    return std::string_view::npos;
  }

 private:
  // A multi-cell array formula whose later cells are to come.
  struct OpenArray {
    ss::range_t range;
    bool linked;   // its formula refers outside the workbook
    bool unknown;  // its formula may call a function the host does not know
  };
  // One cell of a row the direct reader has parsed, committed once the whole row is read.
  struct RawCell {
    XmlAttribute attrs[4];  // r, s, t and cm as the file gives them
    std::size_t attrCount = 0;
    bool hasValue = false, hasFormula = false;
    std::string_view value, formula, formulaType, formulaRef, sharedIndex;
    std::string decoded[2];  // value and formula text whose entities were decoded
  };

  static bool isSpace(char c) { return tagChar(c) & kBlank; }
  static std::size_t skipSpace(std::string_view s, std::size_t p) {
    while (p < s.size() && isSpace(s[p])) ++p;
    return p;
  }
  // Whether an element `name` starts at p ("<name" followed by a space, '>' or '/').
  static bool opens(std::string_view s, std::size_t p, std::string_view name) {
    if (p + name.size() + 1 >= s.size() || s[p] != '<') return false;
    for (std::size_t i = 0; i < name.size(); ++i)
      if (s[p + 1 + i] != name[i]) return false;
    const char next = s[p + 1 + name.size()];
    return isSpace(next) || next == '>' || next == '/';
  }
  // Whether `tag` ("</c>") stands at p.
  static bool at(std::string_view s, std::size_t p, std::string_view tag) {
    if (p + tag.size() > s.size()) return false;
    for (std::size_t i = 0; i < tag.size(); ++i)
      if (s[p + i] != tag[i]) return false;
    return true;
  }
  // How a start tag's characters are read: a blank, a character that ends a name, a colon
  // within one, and what a value is looked at for (its quotes, and what the scanner reads).
  enum : unsigned char { kBlank = 1, kEndsName = 2, kColon = 4, kInValue = 8 };
  static constexpr std::array<unsigned char, 256> kTagChars = [] {
    std::array<unsigned char, 256> t{};
    for (char c : {' ', '\t', '\n', '\r'}) t[static_cast<unsigned char>(c)] = kBlank;
    for (char c : {'=', '>', '/', '<', '"', '\''}) t[static_cast<unsigned char>(c)] |= kEndsName;
    for (char c : {'"', '\'', '&', '<'}) t[static_cast<unsigned char>(c)] |= kInValue;
    t[static_cast<unsigned char>(':')] = kColon;
    return t;
  }();
  static unsigned char tagChar(char c) { return kTagChars[static_cast<unsigned char>(c)]; }
  // The attributes of a start tag from p, past its name, to its end; false for anything the
  // generic scanner must read. `empty` tells a tag that closes itself.
  bool tagAttributes(std::string_view s, std::size_t& p, bool& empty) {
    rawAttrCount_ = 0;
    const std::size_t n = s.size();
    for (;;) {
      const std::size_t before = p;
      p = skipSpace(s, p);
      if (p >= n) return false;
      if (s[p] == '>' || s[p] == '/') {
        empty = s[p] == '/';
        if (empty && (p + 1 >= n || s[p + 1] != '>')) return false;
        p += empty ? 2 : 1;
        return true;
      }
      if (p == before) return false;  // attributes not apart
      const std::size_t nameStart = p;
      std::size_t colon = std::string_view::npos;
      for (unsigned char k; p < n && !((k = tagChar(s[p])) & (kBlank | kEndsName)); ++p)
        if ((k & kColon) && colon == std::string_view::npos) colon = p - nameStart;
      std::string_view name = s.substr(nameStart, p - nameStart);
      p = skipSpace(s, p);
      if (name.empty() || p >= n || s[p] != '=') return false;
      p = skipSpace(s, p + 1);
      if (p >= n || (s[p] != '"' && s[p] != '\'')) return false;
      // The value up to its closing quote, in one pass: a value with an entity or a '<' is
      // left to the scanner.
      const char quote = s[p];
      std::size_t close = p + 1;
      for (; close < n; ++close)
        if (tagChar(s[close]) & kInValue) {
          if (s[close] == quote) break;
          if (s[close] == '&' || s[close] == '<') return false;
        }
      if (close == n) return false;
      std::string_view value = s.substr(p + 1, close - p - 1);
      p = close + 1;
      if (rawAttrCount_ == std::size(rawAttrs_)) return false;
      rawAttrs_[rawAttrCount_++] = colon == std::string_view::npos
                                       ? XmlAttribute{{{}, name}, value}
                                       : XmlAttribute{{name.substr(0, colon), name.substr(colon + 1)}, value};
    }
  }
  std::string_view rawAttr(std::string_view name) const {
    for (std::size_t i = 0; i < rawAttrCount_; ++i)
      if (rawAttrs_[i].name.local == name && rawAttrs_[i].name.prefix.empty()) return rawAttrs_[i].value;
    return {};
  }
  // The text of an element from p up to its end tag `close` ("</v>"), its entities decoded
  // into `decoded` when it has any; false when it holds markup, or an entity the scanner
  // would refuse.
  static bool elementText(std::string_view s, std::size_t& p, std::string_view close, std::string_view& text,
                          std::string& decoded) {
    const std::size_t lt = s.find('<', p);
    if (lt == std::string_view::npos || s.compare(lt, close.size(), close) != 0) return false;
    text = s.substr(p, lt - p);
    p = lt + close.size();
    if (text.find('&') == std::string_view::npos) return true;
    if (!decodeEntities(text, decoded)) return false;
    text = decoded;
    return true;
  }

  bool parseRow(std::string_view s, std::size_t& p) {
    cellCount_ = 0;
    if (!opens(s, p, "row")) return false;
    p += 4;
    bool empty = false;
    if (!tagAttributes(s, p, empty)) return false;
    rowAttrCount_ = rawAttrCount_;
    std::copy(rawAttrs_, rawAttrs_ + rawAttrCount_, rowAttrs_);
    if (empty) return true;
    for (;;) {
      p = skipSpace(s, p);
      if (at(s, p, "</row>")) {
        p += 6;
        return true;
      }
      if (!opens(s, p, "c")) return false;
      p += 2;
      if (!tagAttributes(s, p, empty)) return false;
      if (cellCount_ == rawCells_.size()) rawCells_.emplace_back();
      RawCell& cell = rawCells_[cellCount_++];
      cell.attrCount = 0;
      cell.hasValue = cell.hasFormula = false;
      cell.value = cell.formula = cell.formulaType = cell.formulaRef = cell.sharedIndex = {};
      for (std::string_view name : {"r", "s", "t", "cm"})
        if (std::string_view v = rawAttr(name); !v.empty()) cell.attrs[cell.attrCount++] = {{{}, name}, v};
      if (empty) continue;
      for (;;) {
        p = skipSpace(s, p);
        if (at(s, p, "</c>")) {
          p += 4;
          break;
        }
        if (opens(s, p, "v")) {
          p += 2;
          if (!tagAttributes(s, p, empty) || cell.hasValue) return false;
          cell.hasValue = true;
          if (!empty && !elementText(s, p, "</v>", cell.value, cell.decoded[0])) return false;
        } else if (opens(s, p, "f")) {
          p += 2;
          if (!tagAttributes(s, p, empty) || cell.hasFormula) return false;
          cell.hasFormula = true;
          cell.formulaType = rawAttr("t");
          cell.formulaRef = rawAttr("ref");
          cell.sharedIndex = rawAttr("si");
          if (!empty && !elementText(s, p, "</f>", cell.formula, cell.decoded[1])) return false;
        } else {
          return false;
        }
      }
    }
  }

  // A row that says no more than its number starts here at once.
  bool quickRow() {
    std::string_view r;
    for (std::size_t i = 0; i < rowAttrCount_; ++i) {
      std::string_view name = rowAttrs_[i].name.local;
      if (name == "ht" || name == "hidden" || name == "customHeight" || name == "outlineLevel") return false;
      if (name == "r" && rowAttrs_[i].name.prefix.empty()) r = rowAttrs_[i].value;
    }
    long n = 0;
    auto [end, ec] = std::from_chars(r.data(), r.data() + r.size(), n);
    if (r.empty() || ec != std::errc() || end != r.data() + r.size() || n < 1 || n > formula::kMaxRows) return false;
    row_ = static_cast<std::int32_t>(n - 1);
    col_ = -1;
    return true;
  }

  // A number cell, the most common by far, stored at once; false for any other cell, which
  // goes the generic way (and is refused there if it must be).
  bool quickNumber(const RawCell& cell) {
    if (cell.hasFormula || !cell.hasValue || cell.value.empty() || !arrays_.empty()) return false;
    std::string_view r, style;
    for (std::size_t i = 0; i < cell.attrCount; ++i) {
      std::string_view name = cell.attrs[i].name.local, v = cell.attrs[i].value;
      if (name == "t" && v != "n") return false;
      if (name == "r") r = v;
      if (name == "s") style = v;
    }
    std::int32_t row = row_, col = col_ + 1;
    if (!r.empty() && !parseCell(r, row, col)) return false;
    if (r.empty() && (col >= formula::kMaxCols || row < 0)) return false;
    std::size_t xf = 0;
    if (!style.empty()) {
      auto [end, ec] = std::from_chars(style.data(), style.data() + style.size(), xf);
      if (ec != std::errc() || end != style.data() + style.size()) return false;
    }
    const auto x = formula::parseDecimal(cell.value, formula::BeyondRange::Largest);
    if (!x) return false;
    row_ = row;
    col_ = col;
    sheet_.countCells(1);
    sheet_.set_format(row_, col_, xf);
    sheet_.set_value(row_, col_, *x);
    return true;
  }

  void commitRow() {
    if (!quickRow()) {
      attrs_.set(std::span<const XmlAttribute>(rowAttrs_, rowAttrCount_));
      startRow();
    }
    for (std::size_t i = 0; i < cellCount_; ++i) {
      const RawCell& cell = rawCells_[i];
      if (quickNumber(cell)) continue;
      attrs_.set(std::span<const XmlAttribute>(cell.attrs, cell.attrCount));
      startCell();
      hasValue_ = cell.hasValue;
      value_.assign(cell.value);
      hasFormula_ = cell.hasFormula;
      formula_.assign(cell.formula);
      formulaType_.assign(cell.formulaType);
      formulaRef_.assign(cell.formulaRef);
      sharedIndex_.assign(cell.sharedIndex);
      endCell();
    }
  }

  [[noreturn]] void badAddress(std::string_view ref, const char* what = "cell") const {
    // A cell that gives no address stands after the one before it in its row.
    if (ref.empty() && row_ >= 0)
      throw IoError(partMessage(part_, {"在其行中 XFD" + std::to_string(row_ + 1) + " 之后还有单元格，超出了工作表的 16384 列。",
                                        "holds a cell after XFD" + std::to_string(row_ + 1) +
                                            " in its row, past a worksheet's 16384 columns."}));
    const std::string_view kind = what;
    const char* kindZh = kind == "row" ? "行" : kind == "range" ? "区域" : "单元格";
    throw IoError(partMessage(part_, {std::string("指定的") + kindZh + "“" + std::string(ref) +
                                          "”不在工作表的 1048576 行和 16384 列之内。",
                                      std::string("names the ") + what + " \"" + std::string(ref) +
                                          "\", which is not one of a worksheet's 1048576 rows "
                                          "and 16384 columns."}));
  }
  std::string cellName() const { return formula::columnLetters(col_) + std::to_string(row_ + 1); }
  [[noreturn]] void badCell(const LocalText& what) const {
    throw IoError(LocalText{"部件“" + part_ + "”的单元格 " + cellName() + what.zh,
                            "cell " + cellName() + " of " + partMessage(part_, what).en});
  }

  void startRow() {
    std::string_view r = attrs_.get("r");
    long n = r.empty() ? row_ + 2 : wholeNumber(r, -1);
    if (n < 1 || n > formula::kMaxRows) badAddress(r, "row");
    row_ = static_cast<std::int32_t>(n - 1);
    col_ = -1;
    auto* props = sheet_.get_sheet_properties();
    std::string_view custom = attrs_.get("customHeight");
    // A height the writer worked out itself (customHeight false) is not the row's own.
    if (auto ht = formula::parseDecimal(attrs_.get("ht")); ht && (custom.empty() || isTrue(custom)))
      props->set_row_height(row_, *ht, orcus::length_unit_t::point);
    if (isTrue(attrs_.get("hidden"))) props->set_row_hidden(row_, true);
    if (long level = wholeNumber(attrs_.get("outlineLevel"), 0); level > 0)
      static_cast<SheetProperties*>(props)->setOutlineLevel(true, row_, row_, level);
  }

  void column() {
    long first = wholeNumber(attrs_.get("min"), 0), last = wholeNumber(attrs_.get("max"), 0);
    if (first < 1 || last < first || last > formula::kMaxCols) return;  // says nothing of a column
    auto* props = static_cast<SheetProperties*>(sheet_.get_sheet_properties());
    auto c1 = static_cast<ss::col_t>(first - 1), c2 = static_cast<ss::col_t>(last - 1);
    if (auto width = formula::parseDecimal(attrs_.get("width")); width && *width >= 0)
      props->setColumnWidths(c1, c2, *width, orcus::length_unit_t::xlsx_column_digit);
    if (isTrue(attrs_.get("hidden"))) props->setColumnsHidden(c1, c2);
    if (long level = wholeNumber(attrs_.get("outlineLevel"), 0); level > 0) props->setOutlineLevel(false, c1, c2, level);
  }

  // A protected sheet, and what its protection allows beside unlocked cells.
  void protection() {
    sheet_.protectedSheet = true;
    sheet::SheetProtection& p = sheet_.ws_.settings().protection;
    for (const ProtectionWord& w : kProtectionWords) {
      const std::string_view v = attrs_.get(w.name);
      p.*w.flag = v.empty() ? w.fileDefault : isTrue(v);
    }
  }

  void mergeCell() {
    ss::range_t range;
    if (!parseRange(attrs_.get("ref"), range)) badAddress(attrs_.get("ref"), "range");
    sheet_.get_sheet_properties()->set_merge_cell_range(range);
  }

  void startCell() {
    std::string_view r = attrs_.get("r");
    if (r.empty()) {
      ++col_;
    } else {
      std::int32_t row = 0;
      if (!parseCell(r, row, col_)) badAddress(r);
      if (row != row_) row_ = row;  // a cell outside its row element: its own address holds
    }
    if (col_ >= formula::kMaxCols || row_ < 0) badAddress(r);
    type_.assign(attrs_.get("t"));
    style_ = static_cast<std::size_t>(std::max(0L, wholeNumber(attrs_.get("s"), 0)));
    spills_ = !attrs_.get("cm").empty();  // the cell metadata of a dynamic array formula
    value_.clear();
    formula_.clear();
    inline_.clear();
    inlineRuns_.clear();
    hasValue_ = hasFormula_ = hasInline_ = mended_ = false;
  }

  // The value the cell element holds, typed by its t attribute; empty when it holds none.
  formula::Value cellValue() {
    static constexpr std::string_view known[] = {"", "n", "s", "str", "b", "e", "d", "inlineStr"};
    // Compared as a view: a length first, where the string's own == measures each literal.
    const std::string_view type = type_;
    if ((hasValue_ || hasInline_) && std::find(std::begin(known), std::end(known), type) == std::end(known))
      badCell({"的类型为“" + type_ + "”，本程序不读取此类型。", "has the type \"" + type_ + "\", which the program does not read."});
    if (type == "inlineStr") return hasInline_ ? formula::Value(inline_) : formula::Value();
    // An empty value element says nothing, but for a text result: the empty text.
    if (!hasValue_ || (value_.empty() && type != "str")) return {};
    if (type.empty() || type == "n") {
      if (auto n = fileNumber(value_)) return *n;
      badCell({"含有“" + value_ + "”，它不是数字。", "holds \"" + value_ + "\", which is not a number."});
    }
    if (type == "s") {
      long i = wholeNumber(value_, -1);
      const std::string* s = i < 0 ? nullptr : book_.strings().at(static_cast<std::size_t>(i));
      if (!s) badCell({"引用了文件中没有的文本。", "refers to a text that the file does not hold."});
      return *s;
    }
    if (type == "str") {
      std::string text = unescapeText(value_);
      mended_ = makeValidUtf8(text) || mended_;
      return text;
    }
    if (type == "b") {
      if (value_ == "1" || value_ == "true") return formula::Value::boolean(true);
      if (value_ == "0" || value_ == "false") return formula::Value::boolean(false);
      badCell({"含有“" + value_ + "”，它不是逻辑值。", "holds \"" + value_ + "\", which is not a logical value."});
    }
    if (type == "e") {
      if (auto e = formula::errorFromText(value_)) return *e;
      // An error value no program here knows: kept as the text it shows.
      std::string text = value_;
      mended_ = makeValidUtf8(text) || mended_;
      return text;
    }
    // Type "d": a date as text, a serial of the workbook's date system.
    if (auto serial = fileDate(value_)) {
      const double inSystem = inDateSystem(*serial, book_.workbook().dateSystem());
      if (inSystem >= 0) return inSystem;
    }
    badCell({"含有“" + value_ + "”，它不是日期。", "holds \"" + value_ + "\", which is not a date."});
  }

  // The multi-cell array formula whose later cell the current cell is; null when none is.
  const OpenArray* inArray() {
    while (!arrays_.empty() && arrays_.front().range.last.row < row_) arrays_.erase(arrays_.begin());
    for (const OpenArray& a : arrays_)
      if (row_ >= a.range.first.row && row_ <= a.range.last.row && col_ >= a.range.first.column &&
          col_ <= a.range.last.column)
        return &a;
    return nullptr;
  }

  void endCell() {
    collect_ = nullptr;
    formula::Value v = cellValue();
    // A formula's text (a string in it, a sheet's name) and the cell's text, mended.
    if (hasFormula_ && makeValidUtf8(formula_)) mended_ = true;
    if (mended_ || (book_.strings().anyMended() && std::string_view(type_) == "s" &&
                    book_.strings().mendedAt(static_cast<std::size_t>(wholeNumber(value_, -1)))))
      book_.mendedCell(sheet_.ws_, row_, col_);
    if (!v.isEmpty() || hasFormula_) sheet_.countCells(1);
    sheet_.set_format(row_, col_, style_);
    const std::string_view formulaType = formulaType_;
    const bool shared = formulaType == "shared";
    const bool formula = hasFormula_ && formulaType != "dataTable" && (!formula_.empty() || shared);
    if (formula && formulaType == "array") {
      ss::range_t range;
      if (!parseRange(formulaRef_, range)) badAddress(formulaRef_, "range");
      auto* array = static_cast<ArrayImport*>(sheet_.get_array_formula());
      array->set_range(range);
      array->set_formula(ss::formula_grammar_t::xlsx, formula_);
      array->result(row_ - range.first.row, col_ - range.first.column, v);
      array->commit();
      if (spills_) book_.dynamicArrayAt(formula::sheetPrefix({}, sheet_.ws_.name()) + formula::columnLetters(col_) +
                                        std::to_string(row_ + 1));
      // The other cells of the range hold the array's results, not constants of their own.
      if (range.last.row > range.first.row || range.last.column > range.first.column)
        arrays_.push_back({range, linksOutside(formula_), array->mayCallUnknown()});
      return;
    }
    if (formula) {
      auto* f = static_cast<FormulaImport*>(sheet_.get_formula());
      f->set_position(row_, col_);
      f->set_formula(ss::formula_grammar_t::xlsx, formula_);
      if (shared) {
        long si = wholeNumber(sharedIndex_, -1);
        if (si < 0) badCell({"含有缺少索引的共享公式。", "has a shared formula without its index."});
        f->set_shared_formula_index(static_cast<std::size_t>(si));
      }
      switch (v.type()) {
        case formula::ValueType::Number: f->set_result_value(v.asNumber()); break;
        case formula::ValueType::Text: f->set_result_string(v.asText()); break;
        case formula::ValueType::Boolean: f->set_result_bool(v.asBoolean()); break;
        case formula::ValueType::Error: f->set_result_error(v.asError()); break;
        case formula::ValueType::Empty: break;
      }
      f->commit();
      return;
    }
    if (const OpenArray* array = inArray()) {
      if (array->linked) sheet_.linkedValues[{row_, col_}] = v;
      if (array->unknown) sheet_.storeResult(row_, col_, v);
      sheet_.storeArrayResult(row_, col_, v);
      if (!v.isEmpty()) book_.addResult(sheet_.ws_, row_, col_, std::move(v));
      return;
    }
    switch (v.type()) {
      case formula::ValueType::Number: sheet_.set_value(row_, col_, v.asNumber()); break;
      case formula::ValueType::Text:
        // A shared text brings the looks of its characters with it.
        if (std::string_view(type_) == "s") {
          sheet_.set_string(row_, col_, static_cast<ss::string_id_t>(wholeNumber(value_, -1)));
        } else {
          sheet_.set_text(row_, col_, v.asText());
          // A text held in its cell brings the looks of its characters too.
          if (std::vector<sheet::TextRun> runs = inlineRuns_.take(); !runs.empty())
            sheet_.ws_.richText().set(row_, col_, std::move(runs));
        }
        break;
      case formula::ValueType::Boolean: sheet_.set_bool(row_, col_, v.asBoolean()); break;
      case formula::ValueType::Error: sheet_.set_error(row_, col_, v.asError()); break;
      case formula::ValueType::Empty: break;
    }
  }

  WorkbookImport& book_;
  SheetImport& sheet_;
  std::string part_;
  Attributes attrs_;
  std::int32_t row_ = -1, col_ = -1;
  std::string type_, value_, formula_, inline_, piece_, formulaType_, formulaRef_, sharedIndex_;
  RunReader inlineRuns_;
  std::string* collect_ = nullptr;
  std::size_t style_ = 0;
  bool inData_ = false, hasValue_ = false, hasFormula_ = false, hasInline_ = false, inInline_ = false;
  bool spills_ = false;
  bool rootSeen_ = false;
  bool mended_ = false;  // a text of the cell held bytes that are not UTF-8
  int phonetic_ = 0;
  std::vector<OpenArray> arrays_;
  // The direct reader's row: its attributes and its cells, views into the part's text.
  XmlAttribute rawAttrs_[24], rowAttrs_[24];
  std::size_t rawAttrCount_ = 0, rowAttrCount_ = 0;
  std::deque<RawCell> rawCells_;  // stable: a cell's texts may point into its own decoded copies
  std::size_t cellCount_ = 0;
};

// A sheet part split at its cells: the part with an empty sheetData in their place, which
// holds everything else (sizes, merged cells, validation, conditional formats, drawings), and
// the text inside sheetData. The skeleton is empty when the part has no such element.
std::pair<std::string, std::string_view> splitCells(const std::string& xml) {
  std::size_t open = xml.find("<sheetData>");
  std::size_t close = xml.rfind("</sheetData>");
  if (open == std::string::npos || close == std::string::npos || close < open) return {};
  const std::size_t bodyStart = open + 11;
  return {xml.substr(0, open) + "<sheetData/>" + xml.substr(close + 12),
          std::string_view(xml).substr(bodyStart, close - bodyStart)};
}

// A sheet part read as it is unpacked, a piece at a time, never held whole: the text before
// its cells is held until they begin, the rows are read a stretch of whole rows at a time
// (each stretch ends where the last row begun in it starts), and the text after the cells is
// held. The part without its cells is read once they are, and is what `finish` returns. What
// the direct reader hands to the scanner to read whole from some row on is held from there.
// Each held text is refused past `held` bytes: one row, or the text beside the cells, that
// large is a bomb, not a sheet.
class StreamedSheet {
 public:
  StreamedSheet(SheetReader& reader, std::string part, std::uint64_t held)
      : reader_(reader), part_(std::move(part)), held_(held) {}

  void take(std::string_view piece) {
    switch (phase_) {
      case Phase::Head: {
        const std::size_t from = head_.size() < 10 ? 0 : head_.size() - 10;
        head_.append(piece);
        const std::size_t open = head_.find("<sheetData>", from);
        if (open == std::string::npos) return check(head_);
        rows_.assign(head_, open + 11);
        head_.resize(open);
        phase_ = Phase::Rows;
        return readStretch(0);
      }
      case Phase::Rows: {
        const std::size_t from = rows_.size() < 11 ? 0 : rows_.size() - 11;
        rows_.append(piece);
        return readStretch(from);
      }
      case Phase::Tail: tail_.append(piece); return check(tail_);
      case Phase::Whole: rows_.append(piece); return check(rows_);
    }
  }

  // Reads what is left; the part without its cells, for the readers after.
  std::string finish() {
    switch (phase_) {
      case Phase::Head:
        // No cells in the usual form: the part is read whole, as it is small.
        parseXml(head_, part_, reader_);
        return std::move(head_);
      case Phase::Rows:
        throw IoError(partMessage(part_, cellsDoNotEnd()));
      case Phase::Whole: {
        // The cells from the row the direct reader could not tell apart, read whole as a part
        // held whole is.
        const std::size_t close = rows_.rfind("</sheetData>");
        if (close == std::string::npos)
          throw IoError(partMessage(part_, cellsDoNotEnd()));
        tail_.assign(rows_, close + 12);
        rows_.resize(close);
        reader_.readRows(rows_);
        break;
      }
      case Phase::Tail: break;
    }
    std::string skeleton = std::move(head_);
    skeleton += "<sheetData/>";
    skeleton += tail_;
    parseXml(skeleton, part_, reader_);
    return skeleton;
  }

 private:
  enum class Phase { Head, Rows, Tail, Whole };

  void check(const std::string& heldText) const {
    if (heldText.size() > held_)
      throw IoError(partMessage(part_, {"含有超过一个部件单次最多可容纳的 " + megabytes(held_) + " 的行或单元格旁的文本。",
                                        "holds a row, or text beside its cells, of more than the " + megabytes(held_) +
                                            " a part may hold in one piece."}));
  }

  // Whether a row's start tag stands at `at` of rows_.
  bool rowStartsAt(std::size_t at) const {
    if (at + 4 >= rows_.size()) return false;
    const char next = rows_[at + 4];
    return next == ' ' || next == '>' || next == '/' || next == '\t' || next == '\n' || next == '\r';
  }

  // Reads the whole rows of rows_ (searched for the end of the cells from `from`).
  void readStretch(std::size_t from) {
    // memmem passes over the text at once; find would stop at every '<' of it.
    const void* close =
        from < rows_.size() ? ::memmem(rows_.data() + from, rows_.size() - from, "</sheetData>", 12) : nullptr;
    std::size_t end =
        close ? static_cast<std::size_t>(static_cast<const char*>(close) - rows_.data()) : std::string::npos;
    const bool last = end != std::string::npos;
    if (!last) {
      end = rows_.rfind("<row");
      while (end != std::string::npos && end > 0 && !rowStartsAt(end)) end = rows_.rfind("<row", end - 1);
      if (end == std::string::npos || end == 0) return check(rows_);
    }
    // The end of the cells is the end of the stretch: the rest of the part beside them.
    const std::size_t rest = reader_.readRows(std::string_view(rows_).substr(0, end), false);
    if (rest != std::string_view::npos) {
      rows_.erase(0, rest);
      phase_ = Phase::Whole;
      return check(rows_);
    }
    if (last) {
      tail_.assign(rows_, end + 12);
      std::string().swap(rows_);
      phase_ = Phase::Tail;
      return check(tail_);
    }
    rows_.erase(0, end);
  }

  SheetReader& reader_;
  std::string part_;
  std::uint64_t held_;
  Phase phase_ = Phase::Head;
  std::string head_, rows_, tail_;
};

IoError missingPart(const LocalText& what, const std::string& part) {
  return IoError(LocalText{what.zh + "应位于部件“" + part + "”中，但文件中没有该部件。",
                           what.en + " should be in the part \"" + part + "\", which the file does not hold."});
}

std::string requirePart(const Package& package, const std::string& part, const LocalText& what) {
  std::optional<std::string> data = package.read(part);
  if (!data) throw missingPart(what, part);
  return std::move(*data);
}

}  // namespace

void readXlsx(const Package& package, WorkbookImport& book) {
  auto root = findRelationship(readRelationships(package, ""), "officeDocument");
  if (!root)
    throw IoError(LocalText{"文件已损坏，或不是有效的 .xlsx 工作簿：其中未指定工作簿部件。",
                            "the file is damaged or is not a valid .xlsx workbook: it names no workbook part."});
  const std::string workbookPart = root->target;
  const std::string workbookXml = requirePart(package, workbookPart, {"工作簿", "the workbook"});
  pugi::xml_document workbook;
  if (!workbook.load_buffer(workbookXml.data(), workbookXml.size()))
    throw IoError(partMessage(workbookPart, notWellFormed()));
  const std::vector<Relationship> rels = readRelationships(package, workbookPart);
  auto byId = [&](std::string_view id) -> const Relationship* {
    for (const Relationship& r : rels)
      if (r.id == id) return &r;
    return nullptr;
  };

  // Every part the cells need, unpacked at once on all cores.
  xml_node top = workbook.document_element();
  // Serials count from 1904 in a workbook that says so, as Macintosh workbooks do.
  const std::string_view date1904 = attr(child(top, "workbookPr"), "date1904");
  book.workbook().setDateSystem(date1904 == "1" || date1904 == "true" ? formula::DateSystem::D1904
                                                                     : formula::DateSystem::D1900);
  struct SheetEntry {
    std::string name;
    const Relationship* rel = nullptr;  // null: no worksheet (a chart sheet, say)
    std::int32_t visible = sheet::xlSheetVisible;
  };
  std::vector<SheetEntry> entries;
  eachChild(child(top, "sheets"), "sheet", [&](xml_node s) {
    std::string name(attr(s, "name"));
    if (makeValidUtf8(name)) book.mendedPlace({"工作表名称“" + name + "”", "the sheet name \"" + name + "\""});
    std::string_view id;
    for (pugi::xml_attribute a = s.first_attribute(); a; a = a.next_attribute())
      if (std::string_view(a.name()).find(':') != std::string_view::npos && localName(a.name()) == "id")
        id = a.value();
    const Relationship* rel = byId(id);
    if (!rel || rel->external)
      throw IoError(LocalText{"工作表“" + name + "”未指定文件中存放它的部件。",
                              "the sheet \"" + name + "\" names no part of the file that holds it."});
    // Chart sheets and the like hold no cells: they are not worksheets of the workbook.
    const std::string_view state = attr(s, "state");
    entries.push_back({std::move(name), rel->is("worksheet") ? rel : nullptr,
                       state == "hidden"       ? sheet::xlSheetHidden
                       : state == "veryHidden" ? sheet::xlSheetVeryHidden
                                               : sheet::xlSheetVisible});
  });
  auto strings = findRelationship(rels, "sharedStrings");
  auto styles = findRelationship(rels, "styles");
  std::vector<std::string> wanted = {strings ? strings->target : "", styles ? styles->target : ""};
  // A sheet part beyond what is held whole is read as it unpacks, after the others.
  const PartLimits& limits = partLimits();
  auto streamed = [&](const SheetEntry& e) {
    return e.rel && package.unpackedSize(e.rel->target).value_or(0) > limits.streamAbove;
  };
  for (const SheetEntry& e : entries) wanted.push_back(e.rel && !streamed(e) ? e.rel->target : "");
  std::vector<std::optional<std::string>> parts = package.readMany(wanted);
  auto take = [&](std::size_t i, const LocalText& what) {
    if (!parts[i]) throw missingPart(what, wanted[i]);
    return std::move(*parts[i]);
  };

  if (strings) {
    SharedStringsReader reader(*book.get_shared_strings());
    parseXml(take(0, {"共享文本", "the shared texts"}), strings->target, reader);
  }
  if (styles) readStyles(take(1, {"样式", "the styles"}), styles->target, book.styles());

  // Sheets in the workbook's order; sheet-level names refer to them by that position.
  std::vector<SheetImport*> byPosition;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const SheetEntry& e = entries[i];
    if (!e.rel) {
      byPosition.push_back(nullptr);
      continue;
    }
    auto* sheet = static_cast<SheetImport*>(
        book.append_sheet(static_cast<ss::sheet_t>(book.sheets().size()), e.name));
    byPosition.push_back(sheet);
    sheet->ws_.setVisible(e.visible);
    sheet->source = {"部件“" + e.rel->target + "”", "the part \"" + e.rel->target + "\""};
    SheetReader reader(book, *sheet, e.rel->target);
    if (streamed(e)) {
      StreamedSheet stream(reader, e.rel->target, limits.held);
      package.stream(e.rel->target, [&](std::string_view piece) { stream.take(piece); });
      package.keep(e.rel->target, stream.finish());
      continue;
    }
    std::string xml = take(2 + i, {"工作表“" + e.name + "”", "the sheet \"" + e.name + "\""});
    // The sheet without its cells through the scanner (column sizes, merged cells), then the
    // cells by the direct reader; what it leaves goes through the scanner after all.
    auto [skeleton, body] = splitCells(xml);
    if (skeleton.empty()) {
      parseXml(xml, e.rel->target, reader);
      package.keep(e.rel->target, std::move(xml));
      continue;
    }
    parseXml(skeleton, e.rel->target, reader);
    reader.readRows(body);
    package.keep(e.rel->target, std::move(skeleton));
  }

  // The sheets' tables, whose parts formulas name.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!byPosition[i]) continue;
    for (const Relationship& r : readRelationships(package, entries[i].rel->target)) {
      if (!r.is("table") || r.external) continue;
      const std::optional<std::string> xml = package.read(r.target);
      pugi::xml_document doc;
      if (!xml || !doc.load_buffer(xml->data(), xml->size())) continue;
      const xml_node t = doc.document_element();
      auto& table = static_cast<TableImport&>(*byPosition[i]->get_table());
      table.set_name(attr(t, "name"));
      table.set_display_name(attr(t, "displayName"));
      table.set_range(attr(t, "ref"));
      table.setHeaderRows(wholeNumber(attr(t, "headerRowCount"), 1));
      table.set_totals_row_count(static_cast<std::size_t>(std::max(0L, wholeNumber(attr(t, "totalsRowCount"), 0))));
      eachChild(child(t, "tableColumns"), "tableColumn", [&](xml_node c) {
        table.set_column_name(attr(c, "name"));
        table.set_column_totals_row_label(attr(c, "totalsRowLabel"));
        const xml_node totals = child(c, "totalsRowFormula"), calculated = child(c, "calculatedColumnFormula");
        table.setColumnTotals(attr(c, "totalsRowFunction"), totals.text().get(), isTrue(attr(totals, "array")));
        table.setColumnFormula(calculated.text().get(), isTrue(attr(calculated, "array")));
        table.commit_column();
      });
      if (const xml_node style = child(t, "tableStyleInfo")) {
        table.set_style_name(attr(style, "name"));
        table.set_style_show_first_column(isTrue(attr(style, "showFirstColumn")));
        table.set_style_show_last_column(isTrue(attr(style, "showLastColumn")));
        table.set_style_show_row_stripes(isTrue(attr(style, "showRowStripes")));
        table.set_style_show_column_stripes(isTrue(attr(style, "showColumnStripes")));
      }
      table.commit();
    }
  }

  eachChild(child(top, "definedNames"), "definedName", [&](xml_node n) {
    NamedExpressions* names = book.get_named_expression();
    if (std::string_view local = attr(n, "localSheetId"); !local.empty()) {
      long i = wholeNumber(local, -1);
      if (i < 0 || static_cast<std::size_t>(i) >= byPosition.size() || !byPosition[i]) return;
      names = byPosition[i]->get_named_expression();
    }
    // A name and its definition (which may name a sheet whose name was mended) mended alike.
    std::string name(attr(n, "name")), text(n.text().get());
    const bool mendedName = makeValidUtf8(name);
    if (makeValidUtf8(text) || mendedName) book.mendedPlace({"名称“" + name + "”", "the name \"" + name + "\""});
    names->set_named_expression(name, text);
    if (isTrue(attr(n, "hidden"))) names->set_hidden();
    names->commit();
  });
}

}  // namespace platform::io::detail
