// .xlsx and .ods into the workbook model: .xlsx through our own package reader, .ods through
// liborcus, whose numbers are then taken from the file's own text. Both hand what they read
// to the import model (workbook_import.h), which builds the workbook at the end.

#include <orcus/orcus_ods.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/formula/address.h"
#include "platform/formula/function.h"
#include "platform/formula/number_text.h"
#include "platform/io/io_error.h"
#include "platform/io/open_budget.h"
#include "platform/io/package.h"
#include "platform/io/readers.h"
#include "platform/io/text_encoding.h"
#include "platform/io/workbook_import.h"
#include "platform/io/xml_scanner.h"
#include "platform/sheet/comment.h"
#include "platform/sheet/host_error.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::io::detail {

namespace {

// ---------------------------------------------------------------- formula text of .ods

// A reference of .ods formula text without its brackets ([.A1], [.A1:.B2], [$Sheet.A1:.B2],
// ['My sheet'.A1], [$Sheet.A1:$Other.B2]) as the A1 syntax writes it: the first part's sheet
// before "!", the parts joined by ":".
void appendOdsReference(std::string_view body, std::string& out) {
  bool first = true;
  std::size_t pos = 0;
  while (pos <= body.size()) {
    std::size_t colon = std::string_view::npos;
    bool inQuote = false;
    for (std::size_t k = pos; k < body.size(); ++k) {
      if (body[k] == '\'') inQuote = !inQuote;
      if (body[k] == ':' && !inQuote) {
        colon = k;
        break;
      }
    }
    std::string_view part = body.substr(pos, colon == std::string_view::npos ? body.npos : colon - pos);
    // The sheet part ends at the last '.' outside quotes.
    std::size_t dot = std::string_view::npos;
    inQuote = false;
    for (std::size_t k = 0; k < part.size(); ++k) {
      if (part[k] == '\'') inQuote = !inQuote;
      if (part[k] == '.' && !inQuote) dot = k;
    }
    std::string_view sheet = dot == std::string_view::npos ? std::string_view{} : part.substr(0, dot);
    std::string_view cell = dot == std::string_view::npos ? part : part.substr(dot + 1);
    if (sheet.starts_with("$")) sheet.remove_prefix(1);
    if (!first) out += ':';
    if (first && !sheet.empty()) {
      out += sheet;
      out += '!';
    }
    out.append(cell);
    first = false;
    if (colon == std::string_view::npos) break;
    pos = colon + 1;
  }
}


// A cell range address of an attribute ("'My Data'.A1:'My Data'.B3"), which names the same
// cells wherever it is read, with its columns and rows absolute ("'My Data'.$A$1:'My Data'.$B$3").
std::string absoluteCells(std::string_view range) {
  std::string out;
  std::size_t from = 0;
  for (std::size_t i = 0, quoted = 0; i <= range.size(); ++i) {
    if (i < range.size() && range[i] == '\'') quoted ^= 1;
    if (i < range.size() && (quoted || range[i] != ':')) continue;
    const std::string_view part = range.substr(from, i - from);
    // The cell follows the last "." outside quotes.
    std::size_t dot = std::string_view::npos;
    for (std::size_t k = 0, q = 0; k < part.size(); ++k) {
      if (part[k] == '\'') q ^= 1;
      if (part[k] == '.' && !q) dot = k;
    }
    const std::size_t cell = dot == std::string_view::npos ? 0 : dot + 1;
    out.append(part.substr(0, cell));
    bool digits = false;
    for (char c : part.substr(cell)) {
      if (c == '$') continue;
      const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
      if (out.empty() || out.back() == '.' || out.back() == ':' || (digit && !digits)) out += '$';
      digits = digit;
      out += c;
    }
    if (i < range.size()) out += ':';
    from = i + 1;
  }
  return out;
}

// Where the arguments opened by the parenthesis at `open` close, when they are two; nullopt
// for any other count. Texts and references are passed over whole.
std::optional<std::size_t> closeOfTwoArguments(std::string_view text, std::size_t open) {
  int depth = 0, separators = 0;
  for (std::size_t k = open; k < text.size(); ++k) {
    const char c = text[k];
    if (c == '"' || c == '[') {
      const std::size_t end = text.find(c == '"' ? '"' : ']', k + 1);
      if (end == std::string_view::npos) return std::nullopt;
      k = end;  // a doubled quote opens the next piece at once
    } else if (c == '(' || c == '{') {
      ++depth;
    } else if (c == ')' || c == '}') {
      if (--depth == 0) return separators == 1 ? std::optional<std::size_t>(k) : std::nullopt;
    } else if (c == ';' && depth == 1) {
      ++separators;
    }
  }
  return std::nullopt;
}

}  // namespace

std::string odsFormulaToA1(std::string_view text) {
  if (text.starts_with("of:")) text.remove_prefix(3);
  std::string out;
  out.reserve(text.size());
  if (!text.starts_with("=")) out += '=';
  bool inArray = false;
  std::vector<std::size_t> defaultTrueAt;  // closing parentheses before which ",TRUE()" goes
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {  // strings pass through, doubled quotes included
      std::size_t j = i + 1;
      while (j < text.size()) {
        if (text[j] == '"') {
          if (j + 1 < text.size() && text[j + 1] == '"') {
            j += 2;
            continue;
          }
          break;
        }
        ++j;
      }
      out.append(text.substr(i, std::min(j + 1, text.size()) - i));
      i = j;
      continue;
    }
    // OpenFormula qualifies functions the host knows by their plain names: LEGACY.TDIST is
    // TDIST, COM.MICROSOFT.X is X, and Gnumeric's ORG.GNUMERIC.X is X where the host computes
    // an X. A few of its own names are the host's newer ones: FDIST is F.DIST, FINV F.INV,
    // SKEWP SKEW.P, FORMULA FORMULATEXT, B (Gnumeric's) BINOM.DIST.RANGE, CHISQDIST and
    // CHISQINV CHISQ.DIST and CHISQ.INV; LEGACY.FDIST and LEGACY.FINV are the host's FDIST
    // and FINV of the right tail, so a qualified name is copied whole, never renamed again.
    if (out.empty() || !(std::isalnum(static_cast<unsigned char>(out.back())) || out.back() == '.' ||
                         out.back() == '_')) {
      std::size_t end = i;  // the word beginning here
      while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '.' || text[end] == '_'))
        ++end;
      const std::string_view word = text.substr(i, end - i);
      std::size_t name = 0;
      for (std::string_view prefix : {std::string_view("LEGACY."), std::string_view("COM.MICROSOFT.")})
        if (word.starts_with(prefix)) name = prefix.size();
      if (constexpr std::string_view gnumeric = "ORG.GNUMERIC.";
          word.starts_with(gnumeric) && end < text.size() && text[end] == '(' && formula::findFunction(word.substr(gnumeric.size())))
        name = gnumeric.size();
      if (name > 0) {
        out.append(word.substr(name));
        i = end - 1;
        continue;
      }
      static constexpr std::pair<std::string_view, std::string_view> kOwnNames[] = {
          {"FDIST(", "F.DIST("},          {"FINV(", "F.INV("},          {"SKEWP(", "SKEW.P("},
          {"FORMULA(", "FORMULATEXT("}, {"CHISQDIST(", "CHISQ.DIST("}, {"CHISQINV(", "CHISQ.INV("},
          {"B(", "BINOM.DIST.RANGE("}};
      bool renamed = false;
      for (const auto& [own, host] : kOwnNames)
        if (text.substr(i).starts_with(own)) {
          out += host;
          i += own.size() - 1;
          renamed = true;
          // CHISQDIST's third argument may be left out, cumulative; CHISQ.DIST's may not.
          if (own == "CHISQDIST(")
            if (const std::optional<std::size_t> close = closeOfTwoArguments(text, i)) defaultTrueAt.push_back(*close);
          break;
        }
      if (renamed) continue;
    }
    if (c == ')' && std::erase(defaultTrueAt, i) > 0) out += ",TRUE()";
    // Argument separators, and inside an array constant the column (";") and row ("|")
    // separators, become the A1 syntax's "," and ";".
    if (c == '{') inArray = true;
    if (c == '}') inArray = false;
    if (c == ';') {
      out += ',';
      continue;
    }
    if (c == '|' && inArray) {
      out += ';';
      continue;
    }
    // The reference operators: "~" joins references, "!" after one intersects it with the
    // next (in an error value it is its own character: "#NULL!").
    if (c == '~') {
      out += ',';
      continue;
    }
    if (c == '!' && !out.empty() && (out.back() == ')' || out.back() == ']' || std::isalnum(static_cast<unsigned char>(out.back())))) {
      const std::size_t hash = out.rfind('#');
      const bool inError = hash != std::string::npos && out.find_first_of(" ,()", hash) == std::string::npos;
      if (!inError) {
        out += ' ';
        continue;
      }
    }
    if (c == '[') {
      std::size_t close = text.find(']', i);
      if (close == std::string_view::npos) {
        out.append(text.substr(i));
        break;
      }
      appendOdsReference(text.substr(i + 1, close - i - 1), out);
      i = close;
      continue;
    }
    out += c;
  }
  return out;
}


namespace {

// A repeat count of rows or cells as the file writes it; 1 for anything but a whole number from
// 1 ("-3", "2.5", ""), which liborcus and the cells' reading must take alike.
std::uint64_t repeatCount(std::string_view digits) {
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return 1;
  std::uint64_t n = 0;
  for (char c : digits) n = std::min<std::uint64_t>(n * 10 + std::uint64_t(c - '0'), 1ULL << 40);
  return std::max<std::uint64_t>(n, 1);
}

// A length of an OpenDocument file ("0.8299in", "2.5cm", "12pt") in points; nullopt for none.
std::optional<double> odsPoints(std::string_view text) {
  std::size_t digits = 0;
  while (digits < text.size() && (std::isdigit(static_cast<unsigned char>(text[digits])) || text[digits] == '.' ||
                                  text[digits] == '-'))
    ++digits;
  const std::optional<double> v = formula::parseDecimal(text.substr(0, digits));
  if (!v || *v < 0) return std::nullopt;
  const std::string_view unit = text.substr(digits);
  if (unit == "in") return *v * 72;
  if (unit == "cm") return *v * 72 / 2.54;
  if (unit == "mm") return *v * 72 / 25.4;
  if (unit == "pt") return *v;
  if (unit == "pc") return *v * 12;
  if (unit == "px") return *v * 0.75;
  return std::nullopt;
}

// The looks a text style's properties give characters, from the attributes of its
// style:text-properties (Western ones, else the Asian ones a Chinese text is set in).
template <class Attr>
sheet::CharacterFont textLooks(const Attr& attr) {
  auto either = [&](std::string_view western, std::string_view asian) {
    const std::string_view v = attr(western);
    return v.empty() ? attr(asian) : v;
  };
  sheet::CharacterFont f;
  if (const std::string_view w = either("font-weight", "font-weight-asian"); !w.empty())
    f.bold = w == "bold" || formula::parseDecimal(w).value_or(0) >= 600;
  if (const std::string_view s = either("font-style", "font-style-asian"); !s.empty()) f.italic = s != "normal";
  if (const std::string_view c = attr("color"); c.size() == 7 && c[0] == '#') {
    unsigned v = 0;
    if (std::from_chars(c.data() + 1, c.data() + 7, v, 16).ptr == c.data() + 7)
      f.color = sheet::rgb(int(v >> 16), int((v >> 8) & 0xFF), int(v & 0xFF));
  }
  if (const std::string_view n = either("font-name", "font-name-asian"); !n.empty()) f.name = std::string(n);
  if (const auto size = odsPoints(either("font-size", "font-size-asian")); size && *size > 0 && *size < 410) f.size = *size;
  if (const std::string_view u = attr("text-underline-style"); !u.empty())
    f.underline = u == "none" ? sheet::xlUnderlineStyleNone
                  : attr("text-underline-type") == "double" ? sheet::xlUnderlineStyleDouble
                                                            : sheet::xlUnderlineStyleSingle;
  // A line through in a style of its own or of its count ("solid", "single").
  const std::string_view through = attr("text-line-through-style"), lines = attr("text-line-through-type");
  if (!through.empty() || !lines.empty())
    f.strikethrough = (!through.empty() && through != "none") || (!lines.empty() && lines != "none");
  // "super", "sub" or a raise in percent ("-33% 58%", "0% 100%" for none).
  if (const std::string_view p = attr("text-position"); !p.empty()) {
    const double raise = p.starts_with("super") ? 1 : p.starts_with("sub") ? -1 : formula::leadingDecimal(p);
    if (raise > 0) f.superscript = true;
    if (raise < 0) f.subscript = true;
  }
  // Of a plain cell's own look: no change.
  if (f.bold == false) f.bold.reset();
  if (f.italic == false) f.italic.reset();
  if (f.strikethrough == false) f.strikethrough.reset();
  if (f.underline == sheet::xlUnderlineStyleNone) f.underline.reset();
  return f;
}

// The styles of an .ods file that liborcus leaves out or reads amiss: the data styles (number
// formats) as the host's format codes, the cell styles' data style and text wrapping, and the
// column and row styles' sizes. Fed the automatic styles of content.xml and the styles of
// styles.xml.
class OdsStyles {
 public:
  struct CellStyle {
    std::string parent, dataStyle;
    std::optional<bool> wrap;
    std::optional<sheet::Rgb> background;  // of the cells, "#rrggbb"
    sheet::CharacterFont looks;            // of their text
  };
  struct LineStyle {
    std::optional<double> points;  // a column's width, or a row's height
    bool optimal = false;          // a row of the height its contents take
  };

  // What the element tells; false when it is none of the styles' elements.
  bool start(XmlName e, std::span<const XmlAttribute> attributes) {
    auto attr = [&](std::string_view local) -> std::string_view {
      for (const XmlAttribute& a : attributes)
        if (a.name.local == local) return a.value;
      return {};
    };
    if (e.prefix == "style" && e.local == "style") {
      current_ = std::string(attr("name"));
      family_ = std::string(attr("family"));
      if (family_ == "table-cell") cells_[current_] = {std::string(attr("parent-style-name")), std::string(attr("data-style-name")), {}, {}, {}};
      return true;
    }
    if (e.prefix == "style" && e.local == "text-properties" && family_ == "text") {
      texts_[current_] = textLooks(attr);
      return true;
    }
    if (e.prefix == "style" && e.local == "table-cell-properties" && family_ == "table-cell") {
      if (const std::string_view w = attr("wrap-option"); !w.empty()) cells_[current_].wrap = w == "wrap";
      if (const std::optional<sheet::Rgb> c = colour(attr("background-color"))) cells_[current_].background = c;
      return true;
    }
    if (e.prefix == "style" && e.local == "text-properties" && family_ == "table-cell") {
      cells_[current_].looks = textLooks(attr);
      return true;
    }
    if (e.prefix == "style" && e.local == "table-properties" && family_ == "table") {
      if (attr("display") == "false") hiddenTables_.insert(current_);
      return true;
    }
    if (e.prefix == "style" && (e.local == "table-column-properties" || e.local == "table-row-properties")) {
      LineStyle& line = lines_[current_];
      line.points = odsPoints(attr(e.local == "table-column-properties" ? "column-width" : "row-height"));
      line.optimal = attr("use-optimal-row-height") == "true";
      return true;
    }
    if (e.prefix == "style" && e.local == "text-properties" && data_) {
      // A section shown in a colour: the host's named colours.
      static constexpr std::pair<std::string_view, std::string_view> kColours[] = {
          {"#000000", "[Black]"}, {"#ff0000", "[Red]"},     {"#00ff00", "[Green]"},   {"#0000ff", "[Blue]"},
          {"#ffff00", "[Yellow]"}, {"#ff00ff", "[Magenta]"}, {"#00ffff", "[Cyan]"}, {"#ffffff", "[White]"}};
      std::string colour(attr("color"));
      for (char& c : colour) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      for (const auto& [rgb, tag] : kColours)
        if (colour == rgb) data_->code += tag;
      return true;
    }
    if (e.prefix != "number") return false;
    if (e.local.ends_with("-style")) {
      data_ = DataStyle{};
      data_->kind = e.local;
      data_->name = attr("name");
      data_->elapsed = attr("truncate-on-overflow") == "false";
      return true;
    }
    if (!data_) return true;
    DataStyle& d = *data_;
    const bool isLong = attr("style") == "long";
    if (e.local == "number" || e.local == "scientific-number") {
      const int minInt = static_cast<int>(formula::parseDecimal(attr("min-integer-digits")).value_or(1));
      const int places = static_cast<int>(formula::parseDecimal(attr("decimal-places")).value_or(0));
      const int minPlaces = static_cast<int>(formula::parseDecimal(attr("min-decimal-places")).value_or(places));
      std::string digits = attr("grouping") == "true" ? (minInt > 0 ? "#,##0" : "#,###")
                           : minInt > 0                 ? std::string(std::size_t(std::min(minInt, 30)), '0')
                                                        : "#";
      if (places > 0) digits += "." + std::string(std::size_t(std::clamp(minPlaces, 0, places)), '0') +
                                std::string(std::size_t(places - std::clamp(minPlaces, 0, places)), '#');
      if (e.local == "scientific-number") {
        // An exponent in steps of three (engineering, "##0.0E+0") shows up to that many
        // digits before the point: the code's digits there are that many.
        const int interval = static_cast<int>(formula::parseDecimal(attr("exponent-interval")).value_or(1));
        if (interval > std::max(minInt, 1) && interval <= 30)
          digits.insert(0, std::size_t(interval - std::max(minInt, 1)), '#');
        digits += "E+" + std::string(std::size_t(std::max(1.0, formula::parseDecimal(attr("min-exponent-digits")).value_or(2))), '0');
      }
      // A number shown in thousands or millions ("#,##0,"): a comma after the digits for each
      // thousand it is divided by; a divisor of no power of a thousand no code shows.
      if (const std::string_view factor = attr("display-factor"); !factor.empty()) {
        double f = formula::parseDecimal(factor).value_or(1);
        int commas = 0;
        while (f >= 1000 && commas < 4) f /= 1000, ++commas;
        if (f == 1) digits += std::string(std::size_t(commas), ',');
        else d.leftOut = true;
      }
      d.integerEnd = d.code.size() + std::min(digits.find_first_of(".E"), digits.size());
      d.code += digits;
    } else if (e.local == "embedded-text") {
      // A text among the digits ("000\-00\-0000"), at its position counted in digits
      // leftwards from the point.
      embedded_ = static_cast<int>(std::clamp(formula::parseDecimal(attr("position")).value_or(0), 0.0, 64.0));
      inText_ = true;
    } else if (e.local == "year") {
      d.code += isLong ? "yyyy" : "yy";
    } else if (e.local == "month") {
      d.code += attr("textual") == "true" ? (isLong ? "mmmm" : "mmm") : (isLong ? "mm" : "m");
    } else if (e.local == "day") {
      d.code += isLong ? "dd" : "d";
    } else if (e.local == "day-of-week") {
      d.code += isLong ? "dddd" : "ddd";
    } else if (e.local == "hours" || e.local == "minutes" || e.local == "seconds") {
      // A duration counts on past a day in its first part: [h]:mm, [mm]:ss, [ss].
      std::string part(isLong ? 2 : 1, e.local[0] == 'h' ? 'h' : e.local[0] == 'm' ? 'm' : 's');
      d.code += std::exchange(d.elapsed, false) ? "[" + part + "]" : part;
      if (const auto places = formula::parseDecimal(attr("decimal-places")); e.local == "seconds" && places && *places > 0)
        d.code += "." + std::string(std::size_t(std::min(*places, 3.0)), '0');
    } else if (e.local == "am-pm") {
      d.code += "AM/PM";
    } else if (e.local == "text" || e.local == "currency-symbol") {
      inText_ = true;
    } else if (e.local == "text-content") {
      d.code += "@";
    } else if (e.local == "fraction") {
      // "# ?/?", "0 ??/16": the whole part when asked for, the digits of each part.
      const auto digits = [&](std::string_view name) {
        return std::string(std::size_t(std::clamp(formula::parseDecimal(attr(name)).value_or(1), 1.0, 5.0)), '?');
      };
      const std::string_view whole = attr("min-integer-digits");
      const std::string_view denominator = attr("denominator-value");
      if (!whole.empty()) d.code += formula::parseDecimal(whole).value_or(0) > 0 ? "0 " : "# ";
      d.code += digits("min-numerator-digits") + "/";
      if (!denominator.empty() && formula::parseDecimal(denominator).value_or(0) >= 1)
        d.code += std::to_string(static_cast<long>(*formula::parseDecimal(denominator)));
      else
        d.code += digits("min-denominator-digits");
    } else if (e.local == "boolean") {
      d.code += "\"TRUE\";\"TRUE\";\"FALSE\"";  // as a logical value shows
    } else if (e.local == "quarter" || e.local == "week-of-year" || e.local == "era") {
      d.leftOut = true;  // no format code shows them: the rest of the style is kept
    }
    return true;
  }
  bool end(XmlName e) {
    if (e.prefix == "number" && e.local == "embedded-text") {
      inText_ = false;
      if (data_) insertAmongDigits(*data_, std::exchange(embedded_, -1), text_);
      text_.clear();
      return true;
    }
    if (e.prefix == "number" && (e.local == "text" || e.local == "currency-symbol")) {
      inText_ = false;
      if (data_) data_->code += literal(text_, data_->kind == "percentage-style");
      text_.clear();
      return true;
    }
    if (e.prefix == "number" && data_ && e.local == data_->kind) {
      if (data_->unread) data_->code.clear();
      if (data_->unread || data_->leftOut) lossy_.insert(data_->name);
      codes_[data_->name] = std::move(data_->code);
      data_.reset();
      return true;
    }
    if (e.prefix == "style" && e.local == "style") {
      current_.clear();
      family_.clear();
    }
    return false;
  }
  void text(std::string_view s) {
    if (inText_) text_ += s;
  }
  // A data style's negative or conditional parts come from style:map, each a condition on the
  // value and the style it applies; the style's own code is the last section. Up to two, as
  // a format code holds: ">=0" alone is the sections of positives and negatives, ">0" then
  // "<0" those of positives, negatives and zero; any other condition stands in brackets.
  void map(std::span<const XmlAttribute> attributes) {
    if (!data_) return;
    std::string_view condition, apply;
    for (const XmlAttribute& a : attributes) {
      if (a.name.local == "condition") condition = a.value;
      if (a.name.local == "apply-style-name") apply = a.value;
    }
    const auto code = codes_.find(std::string(apply));
    std::string test;
    if (condition.starts_with("value()")) {
      std::string_view rest = condition.substr(7);
      for (std::string_view op : {">=", "<=", "!=", "<>", ">", "<", "="})
        if (rest.starts_with(op)) {
          const std::string_view number = rest.substr(op.size());
          if (formula::parseDecimal(number)) test = std::string(op == "!=" ? "<>" : op) + std::string(number);
          break;
        }
    }
    // A text style's three conditions on the sign ("value()>0", "<0", "=0") are a code's
    // first three sections, its own the fourth (";;;" shows nothing at all).
    const bool fourSections = data_->kind == "text-style" && data_->maps.size() == 2 &&
                              data_->maps[0].first == ">0" && data_->maps[1].first == "<0" && test == "=0";
    if (code == codes_.end() || test.empty() || (data_->maps.size() == 2 && !fourSections) || data_->maps.size() == 3) {
      data_->unread = true;
      return;
    }
    data_->maps.push_back({test, code->second});
  }

  // The format code and wrapping of a cell style, through its parents; empty and nullopt
  // for what the styles do not say.
  std::pair<std::string, std::optional<bool>> cellFormat(const std::string& name) const {
    std::string code;
    std::optional<bool> wrap;
    std::string at = name;
    for (int depth = 0; depth < 16 && !at.empty(); ++depth) {
      auto it = cells_.find(at);
      if (it == cells_.end()) break;
      if (code.empty() && !it->second.dataStyle.empty())
        if (auto c = codes_.find(it->second.dataStyle); c != codes_.end()) code = c->second;
      if (!wrap) wrap = it->second.wrap;
      at = it->second.parent;
    }
    return {code, wrap};
  }
  // What the cell style `name` (a conditional format's) gives the cells it applies to: font
  // and fill, through its parents.
  sheet::ConditionFormat conditionLooks(const std::string& name) const {
    sheet::ConditionFormat f;
    std::string at = name;
    for (int depth = 0; depth < 16 && !at.empty(); ++depth) {
      auto it = cells_.find(at);
      if (it == cells_.end()) break;
      const CellStyle& c = it->second;
      if (!f.bold && c.looks.bold) f.bold = c.looks.bold;
      if (!f.italic && c.looks.italic) f.italic = c.looks.italic;
      if (!f.underline && c.looks.underline) f.underline = c.looks.underline;
      if (!f.fontColor && c.looks.color) f.fontColor = sheet::Color::fromRgb(*c.looks.color);
      if (!f.interiorColor && c.background) f.interiorColor = sheet::Color::fromRgb(*c.background);
      at = c.parent;
    }
    return f;
  }
  // Whether the table style `name` hides its table (a hidden sheet).
  bool hiddenTable(std::string_view name) const { return hiddenTables_.count(std::string(name)) > 0; }
  const LineStyle* line(const std::string& name) const {
    auto it = lines_.find(name);
    return it == lines_.end() ? nullptr : &it->second;
  }
  // What a text style (of a span of a cell's text) changes of the cell's font; null for none.
  const sheet::CharacterFont* text(const std::string& name) const {
    auto it = texts_.find(name);
    return it == texts_.end() || it->second.plain() ? nullptr : &it->second;
  }
  void finishCode() {
    if (!data_ || data_->maps.empty()) return;
    const auto& maps = data_->maps;
    const bool signs = (maps.size() == 1 && maps[0].first == ">=0") ||
                       (maps.size() >= 2 && maps[0].first == ">0" && maps[1].first == "<0");
    std::string code;
    for (const auto& [test, section] : maps) code += (signs ? "" : "[" + test + "]") + section + ";";
    data_->code = code + data_->code;
  }
  // Whether the data style of cell style `name` (through its parents) shows what no format
  // code can: a quarter, a week number, an era, a condition a code cannot hold.
  bool lossy(const std::string& name) const {
    std::string at = name;
    for (int depth = 0; depth < 16 && !at.empty(); ++depth) {
      auto it = cells_.find(at);
      if (it == cells_.end()) return false;
      if (!it->second.dataStyle.empty()) return lossy_.count(it->second.dataStyle) > 0;
      at = it->second.parent;
    }
    return false;
  }

 private:
  struct DataStyle {
    std::string kind, name, code;
    std::size_t integerEnd = 0;  // where the last number's whole digits end in `code`
    bool elapsed = false;
    bool unread = false;   // nothing of the style is read
    bool leftOut = false;  // a part of it is left out
    std::vector<std::pair<std::string, std::string>> maps;  // the conditions ("<0") and their codes
  };
  // A colour "#rrggbb"; nullopt for anything else ("transparent").
  static std::optional<sheet::Rgb> colour(std::string_view c) {
    unsigned v = 0;
    if (c.size() != 7 || c[0] != '#' || std::from_chars(c.data() + 1, c.data() + 7, v, 16).ptr != c.data() + 7)
      return std::nullopt;
    return sheet::rgb(int(v >> 16), int((v >> 8) & 0xFF), int(v & 0xFF));
  }
  // Literal text of a format code: quoted, but a percentage style's "%" is the sign itself.
  static std::string literal(const std::string& text, bool percentage) {
    std::string out, quoted;
    auto flush = [&] {
      if (!quoted.empty()) out += "\"" + quoted + "\"";
      quoted.clear();
    };
    for (char c : text) {
      if (percentage && c == '%') {
        flush();
        out += '%';
      } else if (c == '"') {
        flush();
        out += "\\\"";
      } else if (c == '-' || c == '/' || c == ':' || c == ' ' || c == '.' || c == ',' || c == '(' || c == ')') {
        flush();
        out += c;
      } else {
        quoted += c;
      }
    }
    flush();
    return out;
  }

  // `text` put into the whole digits of the style's number, `position` digits left of their
  // end, each character escaped; before them all where they are fewer.
  static void insertAmongDigits(DataStyle& d, int position, const std::string& text) {
    if (position < 0 || text.empty() || d.integerEnd > d.code.size()) return;
    std::string escaped;
    for (const char c : text) (escaped += '\\') += c;
    std::size_t at = d.integerEnd;
    for (int digits = 0; digits < position && at > 0;) {
      if (at >= 2 && d.code[at - 2] == '\\') {  // a text inserted before
        at -= 2;
        continue;
      }
      const char c = d.code[at - 1];
      if (c != '0' && c != '#' && c != '?' && c != ',') break;
      --at;
      if (c != ',') ++digits;
    }
    d.code.insert(at, escaped);
    d.integerEnd += escaped.size();
  }

  std::map<std::string, CellStyle> cells_;
  std::map<std::string, LineStyle> lines_;
  std::map<std::string, sheet::CharacterFont> texts_;
  std::map<std::string, std::string> codes_;
  std::set<std::string> lossy_;  // the data styles read in part or not at all
  std::set<std::string> hiddenTables_;
  std::optional<DataStyle> data_;
  std::string current_, family_, text_;
  bool inText_ = false;
  int embedded_ = -1;  // the position of the embedded text being read
};

// Feeds styles.xml to the styles.
class OdsStylesPart : public XmlHandler {
 public:
  explicit OdsStylesPart(OdsStyles& styles) : styles_(styles) {}
  void startElement(XmlName e, std::span<const XmlAttribute> attributes) override {
    if (e.prefix == "style" && e.local == "map") styles_.map(attributes);
    else styles_.start(e, attributes);
  }
  void endElement(XmlName e) override {
    if (e.prefix == "number" && e.local.ends_with("-style")) styles_.finishCode();
    styles_.end(e);
  }
  void text(std::string_view s) override { styles_.text(s); }

 private:
  OdsStyles& styles_;
};

// A bound of an .ods validation ("10", "[.B1]", "[$Other.A1]*2") as the model keeps it: a
// number as its text, anything else as A1 formula text.
std::string odsBound(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty() || formula::parseDecimal(text)) return std::string(text);
  return odsFormulaToA1("of:=" + std::string(text));
}

// The arguments of a call's text inside its parentheses, split at `separator` outside quotes
// and brackets.
std::vector<std::string_view> odsArguments(std::string_view inside, char separator) {
  std::vector<std::string_view> out;
  bool quoted = false;
  int depth = 0;
  std::size_t from = 0;
  for (std::size_t i = 0; i < inside.size(); ++i) {
    const char c = inside[i];
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '(' || c == '[') ++depth;
    if (c == ')' || c == ']') --depth;
    if (depth == 0 && c == separator) {
      out.push_back(inside.substr(from, i - from));
      from = i + 1;
    }
  }
  out.push_back(inside.substr(from));
  return out;
}

// The rule of an .ods validation condition ("of:cell-content-is-whole-number() and
// cell-content-is-between(1,10)", "of:cell-content-is-in-list("a";"b")"); nullopt for a
// condition the model has no rule for.
std::optional<sheet::ValidationRule> odsValidationRule(std::string_view condition) {
  if (const std::size_t colon = condition.find(':'); colon != std::string_view::npos && colon < 6)
    condition.remove_prefix(colon + 1);
  sheet::ValidationRule r;
  auto after = [&](std::string_view head) {
    if (!condition.starts_with(head)) return false;
    condition.remove_prefix(head.size());
    return true;
  };
  if (after("cell-content-is-in-list(")) {
    if (!condition.ends_with(")")) return std::nullopt;
    const std::string_view inside = condition.substr(0, condition.size() - 1);
    r.type = sheet::xlValidateList;
    if (!inside.empty() && inside.front() == '"') {
      for (std::string_view item : odsArguments(inside, ';')) {
        if (item.size() < 2 || item.front() != '"' || item.back() != '"') return std::nullopt;
        r.formula1 += (r.formula1.empty() ? "" : ",") + std::string(item.substr(1, item.size() - 2));
      }
    } else {
      r.formula1 = odsBound(inside);
    }
    return r;
  }
  if (after("cell-content-is-whole-number() and ")) r.type = sheet::xlValidateWholeNumber;
  else if (after("cell-content-is-decimal-number() and ")) r.type = sheet::xlValidateDecimal;
  else if (after("cell-content-is-date() and ")) r.type = sheet::xlValidateDate;
  else if (after("cell-content-is-time() and ")) r.type = sheet::xlValidateTime;
  else if (condition.starts_with("cell-content-text-length")) r.type = sheet::xlValidateTextLength;
  else return std::nullopt;
  const bool length = r.type == sheet::xlValidateTextLength;
  const std::string_view between = length ? "cell-content-text-length-is-between(" : "cell-content-is-between(";
  const std::string_view notBetween = length ? "cell-content-text-length-is-not-between(" : "cell-content-is-not-between(";
  const bool outside = after(notBetween);
  if (outside || after(between)) {
    r.op = outside ? sheet::xlNotBetween : sheet::xlBetween;
    if (!condition.ends_with(")")) return std::nullopt;
    const auto bounds = odsArguments(condition.substr(0, condition.size() - 1), ',');
    if (bounds.size() != 2) return std::nullopt;
    r.formula1 = odsBound(bounds[0]);
    r.formula2 = odsBound(bounds[1]);
    return r;
  }
  if (!after(length ? "cell-content-text-length()" : "cell-content()")) return std::nullopt;
  static constexpr std::pair<std::string_view, std::int32_t> kOps[] = {
      {"<=", sheet::xlLessEqual}, {">=", sheet::xlGreaterEqual}, {"!=", sheet::xlNotEqual},
      {"<", sheet::xlLess},       {">", sheet::xlGreater},       {"=", sheet::xlEqual}};
  for (const auto& [text, op] : kOps)
    if (after(text)) {
      r.op = op;
      r.formula1 = odsBound(condition);
      return r;
    }
  return std::nullopt;
}

// The cells of an .ods file's tables as its content part lays them out, rows and cells
// repeated as the file says. liborcus reads numbers only approximately, keeps the last
// paragraph of a text alone, and leaves out percentages, times and every formula result but
// numbers: each cell's value is put right here, from the file's own text, once liborcus has
// read the rest (formulas, styles, names, sizes).
class OdsCells : public XmlHandler {
 public:
  OdsCells(WorkbookImport& book, OdsStyles& styles) : book_(book), styles_(styles) {}

  // What the workbook does not keep of the tables: frames (pictures, charts, embedded
  // objects), shapes and comments, as counted; the cells under a data validation the model
  // has no rule for, by table.
  int frames = 0, shapes = 0, comments = 0, hyperlinks = 0;
  // Conditional formats of kinds the workbook does not keep (a colour scale, "duplicate").
  int otherConditions = 0;
  bool iterative = false;  // the file asks for iterative calculation
  std::map<std::size_t, std::uint64_t> unreadValidation;
  // The print ranges of each table ("Data.A1:Data.D20"), by the table's place.
  std::vector<std::pair<std::size_t, std::string>> printRanges;

  void startElement(XmlName e, std::span<const XmlAttribute> attributes) override {
    // The automatic styles come before the tables.
    if (depth_ == 0 && !inCell_) {
      if (e.prefix == "style" && e.local == "map") styles_.map(attributes);
      else if (styles_.start(e, attributes)) return;
      if (e.prefix == "table") validation(e, attributes);
      if (e.prefix == "table" && e.local == "null-date") nullDate(attributes);
      if (e.prefix == "table" && e.local == "iteration")
        for (const XmlAttribute& a : attributes)
          if (a.name.local == "status" && a.value == "enable") iterative = true;
    }
    if (e.prefix == "draw") {
      static constexpr std::string_view kShapes[] = {"custom-shape", "rect", "ellipse", "line", "polyline",
                                                     "polygon", "path", "connector", "circle", "caption"};
      if (e.local == "frame") ++frames;
      else if (std::find(std::begin(kShapes), std::end(kShapes), e.local) != std::end(kShapes)) ++shapes;
    } else if (e.prefix == "office" && e.local == "annotation" && !(inCell_ && cellDepth_ == 0 && book_.parts())) {
      ++comments;  // a cell's own note is read below
    }
    long repeat = 1;
    for (const XmlAttribute& a : attributes)
      if (a.name.local == "number-rows-repeated" || a.name.local == "number-columns-repeated" ||
          (a.name.local == "c" && a.name.prefix == "text"))
        repeat = static_cast<long>(std::min<std::uint64_t>(repeatCount(a.value), formula::kMaxRows));
    if (inCell_) {
      // A paragraph of the cell's text; a note's paragraphs lie deeper and are not its text.
      ++cellDepth_;
      if (cellDepth_ == 1 && e.prefix == "office" && e.local == "annotation") {
        note_ = sheet::Comment();
        for (const XmlAttribute& a : attributes)
          if (a.name.local == "display") note_->visible = a.value == "true";
        noteParagraphs_ = 0;
      } else if (note_ && cellDepth_ == 2 && e.prefix == "dc" && e.local == "creator") {
        noteAuthor_ = true;
      } else if (note_ && cellDepth_ == 2 && e.prefix == "text" && e.local == "p") {
        if (noteParagraphs_++) note_->text += '\n';
        noteText_ = true;
      } else if (noteText_ && e.local == "s") {
        appendNote(std::string(static_cast<std::size_t>(std::min<long>(repeat, kMostText)), ' '));
      } else if (noteText_ && (e.local == "tab" || e.local == "line-break")) {
        appendNote(e.local == "tab" ? "\t" : "\n");
      } else if (cellDepth_ == 1 && e.local == "p") {
        if (paragraphs_++) text_ += '\n';
        inParagraph_ = true;
      } else if (inParagraph_ && e.local == "a" && e.prefix == "text") {
        ++hyperlinks;  // its text is the cell's; where it leads is not kept
      } else if (inParagraph_ && e.local == "span" && e.prefix == "text") {
        std::string style;
        for (const XmlAttribute& a : attributes)
          if (a.name.local == "style-name") style = a.value;
        spans_.push_back({sheet::characterCount(text_), 0, std::move(style)});
        openSpans_.push_back(spans_.size() - 1);
      } else if (inParagraph_ && e.local == "s") {
        append(std::string(static_cast<std::size_t>(std::min<long>(repeat, kMostText)), ' '));
      } else if (inParagraph_ && e.local == "tab") {
        append("\t");
      } else if (inParagraph_ && e.local == "line-break") {
        append("\n");
      }
      return;
    }
    if (e.prefix == "calcext" && depth_ == 1 && !inCell_) {
      conditionalFormat(e, attributes);
    } else if (e.local == "table" && e.prefix == "table") {
      if (++depth_ == 1) {
        row_ = 0;
        column_ = 0;
        columnStyles_.clear();
        matrices_.clear();
        if (sheet_ < book_.sheets().size())
          if (WorkbookParts* parts = book_.parts()) parts->of(book_.sheets()[sheet_]->ws_.id()).geometry = sheet::SheetGeometry();
      }
      for (const XmlAttribute& a : attributes) {
        if (depth_ == 1 && a.name.local == "name" && !isValidUtf8(a.value))
          book_.mendedPlace({"工作表名称“" + toValidUtf8(a.value) + "”", "the sheet name \"" + toValidUtf8(a.value) + "\""});
        if (depth_ == 1 && a.name.local == "print-ranges" && !a.value.empty())
          printRanges.emplace_back(sheet_, std::string(a.value));
        if (depth_ == 1 && a.name.local == "style-name" && styles_.hiddenTable(a.value) && sheet_ < book_.sheets().size())
          book_.sheets()[sheet_]->ws_.setVisible(sheet::xlSheetHidden);
      }
    } else if (depth_ == 1 && e.local == "table-column") {
      std::string style, cellStyle;
      bool hidden = false;
      for (const XmlAttribute& a : attributes) {
        if (a.name.local == "style-name") style = a.value;
        if (a.name.local == "default-cell-style-name") cellStyle = a.value;
        if (a.name.local == "visibility") hidden = a.value != "visible";
      }
      const long first = column_, last = std::min<long>(column_ + repeat, formula::kMaxCols) - 1;
      column_ = last + 1;
      if (first > last) return;
      if (cellStyle != "Default" && !cellStyle.empty()) columnStyles_.push_back({first, last, cellStyle});
      lines(true, first, last, style, hidden);
    } else if (depth_ == 1 && e.local == "table-row") {
      rows_ = repeat;
      col_ = 0;
      std::string style;
      bool hidden = false;
      for (const XmlAttribute& a : attributes) {
        if (a.name.local == "style-name") style = a.value;
        if (a.name.local == "visibility") hidden = a.value != "visible";
      }
      lines(false, row_, std::min<long>(row_ + repeat, formula::kMaxRows) - 1, style, hidden);
    } else if (depth_ == 1 && (e.local == "table-cell" || e.local == "covered-table-cell")) {
      cell_ = Cell();
      note_.reset();
      noteText_ = noteAuthor_ = false;
      for (const XmlAttribute& a : attributes) {
        std::string_view n = a.name.local;
        if (n == "style-name") cell_.style.assign(a.value);
        else if (n == "number-columns-spanned") cell_.spanCols = repeatCount(a.value);
        else if (n == "number-rows-spanned") cell_.spanRows = repeatCount(a.value);
        else if (n == "content-validation-name") cell_.validation.assign(a.value);
        if (n == "value-type")
          (a.name.prefix == "office" ? cell_.type : cell_.calcType).assign(a.value);
        else if (a.name.prefix == "office" &&
                 (n == "value" || n == "boolean-value" || n == "date-value" || n == "time-value"))
          cell_.value.assign(a.value);
        else if (a.name.prefix == "office" && n == "string-value")
          cell_.stringValue.assign(a.value);
        else if (n == "formula")
          cell_.formula = true, cell_.formulaText.assign(a.value);
        else if (n == "number-matrix-columns-spanned")
          cell_.matrixCols = repeatCount(a.value), cell_.matrix = true;
        else if (n == "number-matrix-rows-spanned")
          cell_.matrixRows = repeatCount(a.value), cell_.matrix = true;
      }
      cols_ = repeat;
      inCell_ = true;
      cellDepth_ = 0;
      paragraphs_ = 0;
      text_.clear();
      spans_.clear();
      openSpans_.clear();
    }
  }
  void endElement(XmlName e) override {
    if (depth_ == 0 && !inCell_) {
      if (e.prefix == "number" && e.local.ends_with("-style")) styles_.finishCode();
      if (styles_.end(e)) return;
      endValidation(e);
    }
    if (inCell_ && cellDepth_ > 0) {
      if (cellDepth_ == 2 && e.prefix == "dc" && e.local == "creator") noteAuthor_ = false;
      if (cellDepth_ == 2 && e.prefix == "text" && e.local == "p") noteText_ = false;
      if (cellDepth_-- == 1 && e.local == "p") inParagraph_ = false;
      if (inParagraph_ && e.local == "span" && e.prefix == "text" && !openSpans_.empty()) {
        Span& span = spans_[openSpans_.back()];
        span.length = sheet::characterCount(text_) - span.start;
        openSpans_.pop_back();
      }
      return;
    }
    if (inCell_) {
      inCell_ = false;
      endCell();
    } else if (e.local == "table" && e.prefix == "table") {
      if (--depth_ == 0) {
        applyValidation();
        ++sheet_;
      }
    } else if (depth_ == 1 && e.local == "table-row") {
      row_ += rows_;
    }
  }
  void text(std::string_view s) override {
    if (inParagraph_) append(s);
    if (noteText_) appendNote(s);
    if (noteAuthor_ && note_->author.size() < 1024) note_->author.append(s.substr(0, 1024 - note_->author.size()));
    if (depth_ == 0) styles_.text(s);
    if (depth_ == 0 && message_) message_->append(s.substr(0, std::min<std::size_t>(s.size(), 1024)));
  }

  // Texts longer than a cell holds, cut to that length, and the first of them ("Data!A4").
  int cut = 0;
  std::string firstCut;
  // Cells whose number format shows what no format code can, and the first of them.
  int lossyFormats = 0;
  std::string firstLossyFormat;
  // Dates before the workbook's first day, and the first of them.
  int early = 0;
  std::string firstEarly;

 private:
  struct Cell {
    std::string type, calcType, value, stringValue, style, formulaText;
    std::uint64_t spanCols = 1, spanRows = 1;
    // An array formula's block (table:number-matrix-*-spanned), of one cell or more.
    std::uint64_t matrixCols = 1, matrixRows = 1;
    bool formula = false, matrix = false;
    std::string validation;
  };
  // An array formula of the table read so far whose block reaches the rows being read; its
  // other cells hold its results.
  struct Matrix {
    formula::Area area;
    bool unknown = false;  // its text may call a function the host does not know
  };
  struct ColumnStyle {
    long first, last;
    std::string style;
  };

  // The day the workbook's serial numbers count from: 1904-01-01 is the 1904 date system, as
  // Macintosh workbooks count; 1899-12-30 is the host's own. Any other leaves the dates as
  // they are, but numbers the workbook reads as dates count from another day: that is told.
  void nullDate(std::span<const XmlAttribute> attributes) {
    std::string_view day = "1899-12-30";
    for (const XmlAttribute& a : attributes)
      if (a.name.local == "date-value") day = a.value.substr(0, a.value.find('T'));
    // Gnumeric writes the day without leading zeros ("1904-1-1").
    int parts[3] = {0, 0, 0};
    std::size_t at = 0;
    for (int& part : parts) {
      const std::size_t end = std::min(day.find('-', at), day.size());
      part = static_cast<int>(formula::parseDecimal(day.substr(at, end - at)).value_or(0));
      at = end + 1;
    }
    const std::optional<double> serial = fileDate(std::to_string(10000 + parts[0]).substr(1) + "-" +
                                                  std::to_string(100 + parts[1]).substr(1) + "-" +
                                                  std::to_string(100 + parts[2]).substr(1));
    if (serial == formula::k1904Offset) {
      book_.workbook().setDateSystem(formula::DateSystem::D1904);
    } else if (!(parts[0] == 1899 && parts[1] == 12 && parts[2] == 30) && book_.parts()) {
      const std::string d(day);
      book_.parts()->notKept.push_back(
          {"工作簿的日期序号从 " + d + " 起算：日期保留不变，但作为数字显示的日期序号改为从 1899-12-30 起算",
           "the workbook counts the serial numbers of its dates from " + d +
               ": its dates are kept, but a date's serial number shown as a number counts from 1899-12-30"});
    }
  }

  // Columns (or rows) first..last of the table: their size as their style gives it, a row of
  // optimal height keeping the default, and hidden where the file collapses them.
  void lines(bool columns, long first, long last, const std::string& style, bool hidden) {
    WorkbookParts* parts = book_.parts();
    if (!parts || sheet_ >= book_.sheets().size() || first > last) return;
    SheetImport& sheet = *book_.sheets()[sheet_];
    sheet::SheetGeometry& g = parts->of(sheet.ws_.id()).geometry;
    const OdsStyles::LineStyle* line = styles_.line(style);
    if (columns) {
      if (line && line->points)
        static_cast<SheetProperties*>(sheet.get_sheet_properties())
            ->setColumnWidths(static_cast<ss::col_t>(first), static_cast<ss::col_t>(last), *line->points,
                              orcus::length_unit_t::point);
      if (hidden) g.setColumnHidden(std::int32_t(first), std::int32_t(last), true);
      return;
    }
    if (line && line->points && !line->optimal)
      g.setRowHeight(std::int32_t(first), std::int32_t(last), std::clamp(*line->points, 0.0, sheet::SheetGeometry::kMaxRowHeight));
    if (hidden) g.setRowHidden(std::int32_t(first), std::int32_t(last), true);
  }

  // A table's conditional formats (calcext:conditional-format, each a target and its
  // conditions in priority order): a cell value compared or a formula that is true, with the
  // font and fill of the cell style each applies, kept; the other kinds counted.
  void conditionalFormat(XmlName e, std::span<const XmlAttribute> attributes) {
    auto attr = [&](std::string_view local) -> std::string_view {
      for (const XmlAttribute& a : attributes)
        if (a.name.local == local) return a.value;
      return {};
    };
    if (e.local == "conditional-format") {
      conditionAreas_.clear();
      // "Data.A1:Data.A4 Data.C1": ranges apart by spaces outside quotes, each part's cell
      // after the last "." outside them.
      const std::string_view target = attr("target-range-address");
      std::string range;
      bool quoted = false, valid = true;
      for (std::size_t i = 0, dot = 0; i <= target.size(); ++i) {
        const char c = i < target.size() ? target[i] : ' ';
        if (c == '\'') quoted = !quoted;
        if (quoted) continue;
        if (c == '.') dot = i + 1;
        if (c != ':' && c != ' ') continue;
        range.append(target.substr(dot, i - dot));
        dot = i + 1;
        if (c == ':') {
          range += ':';
          continue;
        }
        formula::RefSpec spec;
        const std::size_t n = range.empty() ? 0 : formula::scanRefBody(range, 0, formula::Dialect::A1, {}, spec);
        const std::optional<formula::Area> area = n == range.size() && n > 0 ? spec.resolve({0, 0, 0}) : std::nullopt;
        if (area) conditionAreas_.push_back(*area);
        else if (!range.empty()) valid = false;
        range.clear();
      }
      if (!valid) conditionAreas_.clear();
      return;
    }
    if (e.local == "color-scale" || e.local == "data-bar" || e.local == "icon-set" || e.local == "date-is") {
      ++otherConditions;
      return;
    }
    if (e.local != "condition") return;
    std::string_view value = attr("value");
    std::int32_t type = sheet::xlCellValue, op = sheet::xlBetween;
    std::string f1, f2;
    auto inside = [&](std::string_view head) {
      if (!value.starts_with(head) || !value.ends_with(")")) return false;
      value = value.substr(head.size(), value.size() - head.size() - 1);
      return true;
    };
    if (inside("formula-is(")) {
      type = sheet::xlExpression;
      f1 = odsFormulaToA1("of:=" + std::string(value));
    } else if (const bool outside = inside("not-between("); outside || inside("between(")) {
      op = outside ? sheet::xlNotBetween : sheet::xlBetween;
      const auto bounds = odsArguments(value, ',');
      if (bounds.size() == 2) f1 = odsBound(bounds[0]), f2 = odsBound(bounds[1]);
    } else {
      static constexpr std::pair<std::string_view, std::int32_t> kOps[] = {
          {"<=", sheet::xlLessEqual}, {">=", sheet::xlGreaterEqual}, {"!=", sheet::xlNotEqual},
          {"<", sheet::xlLess},       {">", sheet::xlGreater},       {"=", sheet::xlEqual}};
      for (const auto& [text, o] : kOps)
        if (value.starts_with(text)) {
          op = o;
          f1 = odsBound(value.substr(text.size()));
          break;
        }
    }
    // A formula is read from its target's first cell: one based elsewhere is not kept.
    const std::string_view base = attr("base-cell-address");
    const std::string first = conditionAreas_.empty() ? std::string()
                                                      : formula::columnLetters(conditionAreas_.front().col1) +
                                                            std::to_string(conditionAreas_.front().row1 + 1);
    const bool baseFirst = base.empty() || base.ends_with("." + first) || base.ends_with(".$" + first);
    f1 = namedHere(std::move(f1));
    f2 = namedHere(std::move(f2));
    WorkbookParts* parts = book_.parts();
    if (f1.empty() || conditionAreas_.empty() || !baseFirst || !parts || sheet_ >= book_.sheets().size()) {
      ++otherConditions;
      return;
    }
    std::vector<formula::Area> areas = conditionAreas_;
    const formula::SheetId id = book_.sheets()[sheet_]->ws_.id();
    for (formula::Area& a : areas) a.sheet = id;
    try {
      sheet::FormatCondition& c = parts->of(id).conditions.add(areas, type, op, f1, f2.empty() ? std::nullopt : std::optional(f2));
      c.format = styles_.conditionLooks(std::string(attr("apply-style-name")));
    } catch (const std::exception&) {
      ++otherConditions;  // a fourth condition on a cell, say: the host would refuse it too
    }
  }

  // A formula of a bound or condition naming the sheets whose names were shortened by their
  // names here, as the cells' formulas do; a number or a list's items stay as they are.
  std::string namedHere(std::string text) const {
    return text.starts_with('=') ? book_.withShortNames(std::move(text)) : text;
  }

  // The validations of the file (table:content-validation and its messages), by name.
  void validation(XmlName e, std::span<const XmlAttribute> attributes) {
    auto attr = [&](std::string_view local) -> std::string_view {
      for (const XmlAttribute& a : attributes)
        if (a.name.local == local) return a.value;
      return {};
    };
    if (e.local == "content-validation") {
      current_ = std::string(attr("name"));
      std::optional<sheet::ValidationRule> r = odsValidationRule(attr("condition"));
      if (r) {
        r->formula1 = namedHere(std::move(r->formula1));
        r->formula2 = namedHere(std::move(r->formula2));
        r->ignoreBlank = attr("allow-empty-cell") != "false";
        r->inCellDropdown = attr("display-list") != "none";
        r->showInput = r->showError = false;
      }
      rules_[current_] = std::move(r);
    } else if ((e.local == "help-message" || e.local == "error-message") && rules_.count(current_) && rules_[current_]) {
      sheet::ValidationRule& r = *rules_[current_];
      const bool help = e.local == "help-message";
      (help ? r.showInput : r.showError) = attr("display") == "true";
      (help ? r.inputTitle : r.errorTitle) = std::string(attr("title"));
      if (!help) {
        const std::string_view type = attr("message-type");
        r.alertStyle = type == "warning"       ? sheet::xlValidAlertWarning
                       : type == "information" ? sheet::xlValidAlertInformation
                                               : sheet::xlValidAlertStop;
      }
      message_ = help ? &r.inputMessage : &r.errorMessage;
    }
  }
  void endValidation(XmlName e) {
    if (e.local == "p" && message_) {
      message_->append("\n");  // a paragraph is a line of the message
    } else if ((e.local == "help-message" || e.local == "error-message") && message_) {
      while (!message_->empty() && message_->back() == '\n') message_->pop_back();
      message_ = nullptr;
    }
  }
  // The table's validated cells take their rules; those the model has none for are counted.
  void applyValidation() {
    WorkbookParts* parts = book_.parts();
    if (parts && sheet_ < book_.sheets().size())
      for (auto& [name, areas] : validatedAreas_) {
        const sheet::Worksheet& ws = book_.sheets()[sheet_]->ws_;
        for (formula::Area& a : areas) a.sheet = ws.id();
        auto rule = rules_.find(name);
        bool kept = rule != rules_.end() && rule->second;
        if (kept) {
          try {
            parts->of(ws.id()).validation.add(areas, *rule->second);
          } catch (const std::exception&) {
            kept = false;  // a rule the host would refuse
          }
        }
        if (!kept)
          for (const formula::Area& a : areas) unreadValidation[sheet_] += std::uint64_t(a.count());
      }
    validatedAreas_.clear();
  }

  // The number format and wrapping of the cell's style (or its column's) laid over what
  // liborcus read; its merged area.
  void cellLayout(SheetImport& sheet, long row, long col, long rows, long cols) {
    std::string style = cell_.style;
    if (style.empty())
      for (const ColumnStyle& c : columnStyles_)
        if (col >= c.first && col <= c.last) style = c.style;
    const auto lastRow = static_cast<std::int32_t>(std::min<long>(row + rows, formula::kMaxRows) - 1);
    const auto lastCol = static_cast<std::int32_t>(std::min<long>(col + cols, formula::kMaxCols) - 1);
    if (!style.empty() && style != "Default") {
      auto [code, wrap] = styles_.cellFormat(style);
      if (styles_.lossy(style) && lossyFormats++ == 0)
        firstLossyFormat = formula::sheetPrefix({}, sheet.ws_.name()) + formula::columnLetters(std::int32_t(col)) +
                           std::to_string(row + 1);
      if (!code.empty() || wrap.value_or(false))
        book_.overrideFormat({sheet_, {0, std::int32_t(row), std::int32_t(col), lastRow, lastCol}, code, wrap.value_or(false)});
    }
    if (!cell_.validation.empty()) validatedAreas_[cell_.validation].push_back({0, std::int32_t(row), std::int32_t(col), lastRow, lastCol});
    if ((cell_.spanCols > 1 || cell_.spanRows > 1) && book_.parts() && rows == 1 && cols == 1) {
      const auto r2 = static_cast<std::int32_t>(std::min<std::uint64_t>(row + cell_.spanRows, formula::kMaxRows) - 1);
      const auto c2 = static_cast<std::int32_t>(std::min<std::uint64_t>(col + cell_.spanCols, formula::kMaxCols) - 1);
      const formula::Area area{sheet.ws_.id(), std::int32_t(row), std::int32_t(col), r2, c2};
      // One overlapping a merge before it would hide cells that one shows: left out, and told.
      sheet::MergeStore& merges = book_.parts()->of(sheet.ws_.id()).merges;
      if (merges.touching(area).empty()) merges.merge(area);
      else book_.overlappingMerge(sheet.ws_, area);
    }
  }

  // The cell's value as the file's text says it; nullopt for none.
  std::optional<formula::Value> value() const {
    const Cell& c = cell_;
    if (c.calcType == "error") {
      auto e = formula::errorFromText(text_);
      return e ? formula::Value(*e) : formula::Value(text_);
    }
    if (c.type == "float" || c.type == "percentage" || c.type == "currency") return fileNumber(c.value);
    if (c.type == "date")
      if (auto d = fileDate(c.value)) return formula::Value(inDateSystem(*d, book_.workbook().dateSystem()));
    if (c.type == "time")
      if (auto t = fileDuration(c.value)) return formula::Value(*t);
    if (c.type == "boolean") return formula::Value::boolean(c.value == "true");
    if (c.type == "string") return formula::Value(std::string(withinCellLimit(c.stringValue.empty() ? text_ : c.stringValue)));
    return std::nullopt;
  }

  void endCell() {
    const long rows = rows_, cols = cols_;
    const long row = row_, col = col_;
    col_ += cols;
    if (sheet_ >= book_.sheets().size() || row >= formula::kMaxRows || col >= formula::kMaxCols) return;
    // Bytes that are not UTF-8 in the cell's text, note or formula: each sequence is U+FFFD.
    {
      bool bad = makeValidUtf8(text_);
      bad = makeValidUtf8(cell_.stringValue) || bad;
      bad = makeValidUtf8(cell_.formulaText) || bad;
      if (note_) {
        bad = makeValidUtf8(note_->text) || bad;
        bad = makeValidUtf8(note_->author) || bad;
      }
      if (bad) book_.mendedCell(book_.sheets()[sheet_]->ws_, std::int32_t(row), std::int32_t(col));
    }
    cellLayout(*book_.sheets()[sheet_], row, col, rows, cols);
    if (note_)
      if (WorkbookParts* parts = book_.parts()) {
        sheet::CommentStore& store = parts->of(book_.sheets()[sheet_]->ws_.id()).comments;
        const auto r = static_cast<std::int32_t>(row), c = static_cast<std::int32_t>(col);
        if (!store.find(r, c)) store.add(r, c, std::move(note_->text), std::move(note_->author)).visible = note_->visible;
      }
    if (cell_.type.empty() && !cell_.formula) return;
    SheetImport& sheet = *book_.sheets()[sheet_];
    sheet.countCells(static_cast<std::uint64_t>(rows) * static_cast<std::uint64_t>(cols));
    std::optional<formula::Value> v = value();
    if (!v) return;
    // A value repeated past the grid's edge is refused as a cell outside it is, never cut.
    if (row + rows > formula::kMaxRows || col + cols > formula::kMaxCols)
    {
      const bool inside = col < formula::kMaxCols && row < formula::kMaxRows;
      const std::string at = inside ? formula::columnLetters(std::int32_t(col)) + std::to_string(row + 1) : std::string();
      throw IoError(LocalText{"工作表“" + sheet.ws_.name() + "”含有工作表 1048576 行和 16384 列之外的单元格：" +
                                  (inside ? at + " 的值重复到了这些行列之外。" : std::string("有一个单元格位于这些行列之外。")),
                              "The sheet \"" + sheet.ws_.name() + "\" has cells outside the worksheet's 1048576 rows and "
                              "16384 columns: the value of " +
                                  (inside ? at + " is repeated past them." : std::string("a cell past them."))});
    }
    if (v->isText() && cell_.type == "string" &&
        v->asText().size() < (cell_.stringValue.empty() ? text_ : cell_.stringValue).size() && cut++ == 0)
      firstCut = formula::sheetPrefix({}, sheet.ws_.name()) + formula::columnLetters(std::int32_t(col)) +
                 std::to_string(row + 1);
    // A date before the workbook's first day is kept as the negative serial other programs
    // save it as; the host shows such a serial as "#" signs, which the note says.
    if (!cell_.formula && cell_.type == "date" && v->isNumber() && v->asNumber() < 0 && early++ == 0)
      firstEarly = formula::sheetPrefix({}, sheet.ws_.name()) + formula::columnLetters(std::int32_t(col)) +
                   std::to_string(row + 1);
    if (cell_.formula && cell_.matrix) {
      arrayFormula(sheet, row, col, *v);
      return;
    }
    if (!cell_.formula && inMatrix(sheet, row, col, rows, cols, *v)) return;
    if (cell_.formula) {
      // An error of LibreOffice's own ("Err:504") is no result the host can hold.
      if (cell_.calcType != "error" || v->isError())
        sheet.storeMissedResult(static_cast<std::int32_t>(row), static_cast<std::int32_t>(col), *v);
      book_.setResult(sheet.ws_, static_cast<std::int32_t>(row), static_cast<std::int32_t>(col), std::move(*v));
      return;
    }
    if (rows * cols > kMaxRepeatedCells)
      throw IoError(LocalText{"表“" + sheet.ws_.name() + "”将一个值重复到超过 " + std::to_string(kMaxRepeatedCells) + " 个单元格。",
                              "the table \"" + sheet.ws_.name() + "\" repeats a value over more than " +
                                  std::to_string(kMaxRepeatedCells) + " cells."});
    for (long r = row; r < row + rows; ++r)
      for (long c = col; c < col + cols; ++c) {
        const auto rr = static_cast<std::int32_t>(r), cc = static_cast<std::int32_t>(c);
        switch (v->type()) {
          case formula::ValueType::Number: sheet.set_value(rr, cc, v->asNumber()); break;
          case formula::ValueType::Text:
            sheet.set_text(rr, cc, v->asText());
            if (!spans_.empty()) textRuns(sheet.ws_, rr, cc, v->asText());
            break;
          case formula::ValueType::Boolean: sheet.set_bool(rr, cc, v->asBoolean()); break;
          case formula::ValueType::Error: sheet.set_error(rr, cc, v->asError()); break;
          case formula::ValueType::Empty: break;
        }
      }
  }

  // The array formula at the cell, over its block, in place of the cell formula liborcus
  // read there.
  void arrayFormula(SheetImport& sheet, long row, long col, const formula::Value& v) {
    const auto r1 = static_cast<std::int32_t>(row), c1 = static_cast<std::int32_t>(col);
    const auto r2 = static_cast<std::int32_t>(std::min<std::uint64_t>(row + cell_.matrixRows, formula::kMaxRows) - 1);
    const auto c2 = static_cast<std::int32_t>(std::min<std::uint64_t>(col + cell_.matrixCols, formula::kMaxCols) - 1);
    ss::range_t range;
    range.first = {r1, c1};
    range.last = {r2, c2};
    sheet.array_.set_range(range);
    sheet.array_.set_formula(ss::formula_grammar_t::ods, cell_.formulaText);
    const bool unknown = sheet.array_.mayCallUnknown();
    sheet.array_.commit();
    sheet.arrayCorners.emplace(r1, c1);
    if (cell_.calcType != "error" || v.isError()) sheet.storeMissedResult(r1, c1, v);
    book_.setResult(sheet.ws_, r1, c1, v);
    if (r2 > r1 || c2 > c1) matrices_.push_back({{0, r1, c1, r2, c2}, unknown});
  }
  // Whether the cells (rows by cols from row, col) lie in an array formula's block read
  // before: their value is its result there, not a constant.
  bool inMatrix(SheetImport& sheet, long row, long col, long rows, long cols, const formula::Value& v) {
    std::erase_if(matrices_, [&](const Matrix& m) { return m.area.row2 < row; });
    const Matrix* in = nullptr;
    for (const Matrix& m : matrices_)
      if (m.area.contains(static_cast<std::int32_t>(row), static_cast<std::int32_t>(col))) in = &m;
    if (!in) return false;
    for (long r = row; r < row + rows && r <= in->area.row2; ++r)
      for (long c = col; c < col + cols && c <= in->area.col2; ++c) {
        const auto rr = static_cast<std::int32_t>(r), cc = static_cast<std::int32_t>(c);
        if (in->unknown) sheet.storeResult(rr, cc, v);
        book_.setResult(sheet.ws_, rr, cc, v);
      }
    // A value repeated past the block is stored as the constant it is there; the array
    // formula takes its own cells when it is built.
    return row + rows - 1 <= in->area.row2 && col + cols - 1 <= in->area.col2;
  }

  static constexpr long kMaxRepeatedCells = 1L << 24;
  // A cell's text is held to what a cell holds, a character taking four bytes at most: beyond
  // that nothing is added.
  static constexpr long kMostText = 4 * long(kMaxCellText) + 4;
  void append(std::string_view s) {
    if (text_.size() < std::size_t(kMostText)) text_.append(s.substr(0, std::size_t(kMostText) - text_.size()));
  }
  void appendNote(std::string_view s) {
    if (note_->text.size() < std::size_t(kMostText)) note_->text.append(s.substr(0, std::size_t(kMostText) - note_->text.size()));
  }
  // The spans of the cell's text set in text styles of other looks, the outer ones first,
  // as the cell's runs.
  void textRuns(sheet::Worksheet& ws, std::int32_t row, std::int32_t col, const std::string& text) {
    const std::int32_t length = sheet::characterCount(text);
    for (const Span& span : spans_)
      if (const sheet::CharacterFont* looks = std::as_const(styles_).text(span.style); looks && span.length > 0)
        ws.richText().apply(row, col, span.start, span.length, length, [&](sheet::CharacterFont& f) {
          if (looks->bold) f.bold = looks->bold;
          if (looks->italic) f.italic = looks->italic;
          if (looks->subscript) f.subscript = looks->subscript;
          if (looks->superscript) f.superscript = looks->superscript;
          if (looks->strikethrough) f.strikethrough = looks->strikethrough;
          if (looks->color) f.color = looks->color;
          if (looks->underline) f.underline = looks->underline;
          if (looks->name) f.name = looks->name;
          if (looks->size) f.size = looks->size;
        });
  }

  WorkbookImport& book_;
  OdsStyles& styles_;
  std::map<std::string, std::optional<sheet::ValidationRule>> rules_;
  std::map<std::string, std::vector<formula::Area>> validatedAreas_;  // of the table being read
  std::string current_;
  std::string* message_ = nullptr;  // the validation message being read
  std::vector<ColumnStyle> columnStyles_;
  std::vector<formula::Area> conditionAreas_;  // of the conditional format being read
  long column_ = 0;
  std::size_t sheet_ = 0;
  int depth_ = 0, cellDepth_ = 0;
  long row_ = 0, rows_ = 1, col_ = 0, cols_ = 1;
  Cell cell_;
  std::vector<Matrix> matrices_;
  bool inCell_ = false, inParagraph_ = false;
  int paragraphs_ = 0;
  // The note of the cell being read (office:annotation), kept as the cell's comment.
  std::optional<sheet::Comment> note_;
  bool noteText_ = false, noteAuthor_ = false;
  int noteParagraphs_ = 0;
  // The spans of the cell's text: where each begins and how many characters it holds.
  struct Span {
    std::int32_t start, length;
    std::string style;
  };
  std::vector<Span> spans_;
  std::vector<std::size_t> openSpans_;
  std::string text_;
};

// Reads nothing: a check that a part is well-formed XML.
class Nothing : public XmlHandler {
 public:
  void startElement(XmlName, std::span<const XmlAttribute>) override {}
  void endElement(XmlName) override {}
};

// content.xml as liborcus reads it, written while the part is read a piece at a time: the
// file's text without what the cells' own reading (OdsCells) takes from the file afterwards,
// so that the part is never held whole however many cells it holds. liborcus reads the
// tables, styles, names, formulas and cell styles from it.
//
// A cell without a formula keeps its style, spans, validation and repeat, not its value or
// text; a formula cell keeps its result and the text of its paragraphs, without their spans
// (a span inside another one makes liborcus refuse the file). Runs of cells that keep
// nothing are one cell, left out at a row's end; rows whose cells keep their styles alone and
// read alike one after another are one row repeated. A covered cell is written as a cell: liborcus walks past a covered cell
// without taking its column.
//
// The cells' column repeats are held to what their row has left. liborcus walks a repeated
// cell once per repeat, so a run of 2·10^9 empty cells would take it seconds a row: any run is
// cut at the sheet's last column (a value past it is refused by the import all the same). What
// runs are left is held to kMaxRepeatWalk columns in all, beyond which the file is refused.
constexpr std::uint64_t kMaxRepeatWalk = std::uint64_t(1) << 30;

class OdsSkeleton : public XmlHandler {
 public:
  std::string out;

  OdsSkeleton() { out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"; }

  void startElement(XmlName e, std::span<const XmlAttribute> attributes) override {
    if (inCell_) {
      ++cellDepth_;
      if (formulaCell_ && cellDepth_ == 1 && e.local == "p") {
        row_.body += '<' + qualified(e) + '>';
        inParagraph_ = true;
      }
      return;
    }
    if (tables_ > 0 && !inRow_ && e.local == "table-row") {
      inRow_ = true;
      col_ = bare_ = 0;
      row_.repeat = 1;
      row_.head = '<' + qualified(e);
      for (const XmlAttribute& a : attributes)
        if (a.name.local == "number-rows-repeated") row_.repeat = repeatCount(a.value);
        else attribute(row_.head, a);
      row_.name = qualified(e);
      row_.body.clear();
      row_.plain = true;
      return;
    }
    if (inRow_ && (e.local == "table-cell" || e.local == "covered-table-cell")) {
      cell(e, attributes);
      return;
    }
    std::string& to = inRow_ ? row_.body : out;
    if (!inRow_) flushRow();
    if (e.local == "table" && e.prefix == "table" && !inRow_ && ++tables_ == 1)
      for (const XmlAttribute& a : attributes)
        if (a.name.local == "name") table_.assign(a.value);
    to += '<' + qualified(e);
    for (const XmlAttribute& a : attributes) attribute(to, a);
    to += '>';
  }

  void endElement(XmlName e) override {
    if (inCell_) {
      if (cellDepth_ > 0) {
        if (cellDepth_-- == 1 && inParagraph_) {
          row_.body += "</" + qualified(e) + '>';
          inParagraph_ = false;
        }
        return;
      }
      inCell_ = false;
      if (formulaCell_) row_.body += "</" + cellName_ + '>';
      return;
    }
    if (inRow_ && e.local == "table-row") {
      inRow_ = false;  // a run of empty cells at its end is left out
      if (last_ && row_.plain && last_->plain && last_->head == row_.head && last_->body == row_.body) {
        last_->repeat += row_.repeat;
      } else {
        flushRow();
        last_ = std::move(row_);
        row_ = {};
      }
      return;
    }
    std::string& to = inRow_ ? row_.body : out;
    if (!inRow_) flushRow();
    to += "</" + qualified(e) + '>';
    if (e.local == "table" && e.prefix == "table" && !inRow_) --tables_;
  }

  void text(std::string_view s) override {
    if (inCell_) {
      if (inParagraph_) escaped(row_.body, s, false);
      return;
    }
    if (inRow_) return;
    if (tables_ > 0 && s.find_first_not_of(" \t\r\n") == std::string_view::npos) return;
    flushRow();
    escaped(out, s, false);
  }

 private:
  struct Row {
    std::string head, body, name;  // the start tag without its repeat and ">", the cells, the name
    std::uint64_t repeat = 1;
    bool plain = true;  // its cells keep their styles alone: no formula, span or validation
  };

  static std::string qualified(XmlName n) {
    return n.prefix.empty() ? std::string(n.local) : std::string(n.prefix) + ":" + std::string(n.local);
  }
  // Text or an attribute's value as XML writes it, as valid UTF-8.
  static void escaped(std::string& to, std::string_view s, bool attribute) {
    std::string valid;
    if (std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
      valid.assign(s);
      if (makeValidUtf8(valid)) s = valid;
    }
    for (const char c : s) switch (c) {
        case '&': to += "&amp;"; break;
        case '<': to += "&lt;"; break;
        case '>': to += "&gt;"; break;
        case '"': to += attribute ? "&quot;" : "\""; break;
        case '\t': to += attribute ? "&#9;" : "\t"; break;
        case '\n': to += attribute ? "&#10;" : "\n"; break;
        case '\r': to += "&#13;"; break;
        default: to += c;
      }
  }
  static void attribute(std::string& to, const XmlAttribute& a) {
    to += ' ' + qualified(a.name) + "=\"";
    escaped(to, a.value, true);
    to += '"';
  }

  void cell(XmlName e, std::span<const XmlAttribute> attributes) {
    inCell_ = true;
    cellDepth_ = 0;
    inParagraph_ = false;
    formulaCell_ = false;
    std::uint64_t n = 1;
    for (const XmlAttribute& a : attributes) {
      if (a.name.local == "number-columns-repeated") n = repeatCount(a.value);
      if (a.name.local == "formula") formulaCell_ = true;
    }
    static constexpr std::string_view kKept[] = {"style-name", "formula", "number-columns-spanned",
                                                 "number-rows-spanned", "number-matrix-columns-spanned",
                                                 "number-matrix-rows-spanned", "content-validation-name"};
    static constexpr std::string_view kResult[] = {"value-type", "value", "date-value", "time-value",
                                                   "boolean-value", "string-value", "currency"};
    std::string kept;
    for (const XmlAttribute& a : attributes)
      if (std::find(std::begin(kKept), std::end(kKept), a.name.local) != std::end(kKept) ||
          (formulaCell_ && std::find(std::begin(kResult), std::end(kResult), a.name.local) != std::end(kResult))) {
        attribute(kept, a);
        if (a.name.local != "style-name") row_.plain = false;
      }
    const std::uint64_t left = col_ < std::uint64_t(formula::kMaxCols) ? formula::kMaxCols - col_ : 1;
    n = std::clamp<std::uint64_t>(n, 1, left);
    cellName_ = (e.prefix.empty() ? "" : std::string(e.prefix) + ":") + "table-cell";
    repeatName_ = (e.prefix.empty() ? "" : std::string(e.prefix) + ":") + "number-columns-repeated";
    if (kept.empty()) {
      bare_ += n;
      col_ += n;
      return;
    }
    if (bare_ > 0) {
      walked(bare_);
      row_.body += '<' + cellName_ + (bare_ > 1 ? ' ' + repeatName_ + "=\"" + std::to_string(bare_) + '"' : "") + "/>";
      bare_ = 0;
    }
    walked(n);
    row_.body += '<' + cellName_ + (n > 1 ? ' ' + repeatName_ + "=\"" + std::to_string(n) + '"' : "") + kept +
                 (formulaCell_ ? ">" : "/>");
    col_ += n;
  }

  void walked(std::uint64_t n) {
    if ((walk_ += n) > kMaxRepeatWalk)
      throw IoError(LocalText{"表“" + table_ + "”的单元格重复后共超过 " + groupedCount(kMaxRepeatWalk) + " 列，超出了工作簿所能容纳的范围。",
                              "the table \"" + table_ + "\" repeats its cells over more than " +
                                  groupedCount(kMaxRepeatWalk) + " columns in all, more than a workbook may."});
  }

  void flushRow() {
    if (!last_) return;
    out += last_->head;
    if (last_->repeat > 1) {
      const std::string_view name = last_->name;
      const std::size_t colon = name.find(':');
      out += ' ' + std::string(colon == std::string_view::npos ? "" : name.substr(0, colon + 1)) +
             "number-rows-repeated=\"" + std::to_string(last_->repeat) + '"';
    }
    out += '>' + last_->body + "</" + last_->name + '>';
    last_.reset();
  }

  int tables_ = 0, cellDepth_ = 0;
  bool inRow_ = false, inCell_ = false, formulaCell_ = false, inParagraph_ = false;
  std::uint64_t col_ = 0, bare_ = 0, walk_ = 0;
  Row row_;
  std::optional<Row> last_;  // the row read last, which the next may repeat
  std::string table_, cellName_, repeatName_;
};

// Reads part `name` of the package through `handler` as it is unpacked, a piece at a time.
void streamXml(const Package& package, const std::string& name, XmlHandler& handler) {
  XmlStream xml(handler);
  try {
    package.stream(name, [&](std::string_view piece) {
      xml.feed(piece);
      if (xml.held() > partLimits().held)
        throw IoError(LocalText{"部件“" + name + "”含有超过一个部件单次最多可容纳的 " + groupedCount(partLimits().held) +
                                    " 字节的标记或文本。",
                                "the part \"" + name + "\" holds a tag or text of more than the " +
                                    groupedCount(partLimits().held) + " bytes a part may hold in one piece."});
    });
    xml.finish();
  } catch (const XmlError& e) {
    // The scanner's reason exists in English only.
    throw IoError(LocalText{"部件“" + name + "”不是格式正确的 XML（" + e.what() + "）。",
                            "the part \"" + name + "\" is not well-formed XML (" + e.what() + ")."});
  }
}

// The window settings of each table from settings.xml: frozen panes, zoom and tab colour.
void readOdsSettings(const Package& package, WorkbookImport& book) {
  std::optional<std::string> text = package.read("settings.xml");
  if (!text) return;
  const XmlTree xml(*text);  // found well-formed before
  using Element = XmlTree::Element;
  auto number = [&](const Element& entry, std::string_view name) -> std::optional<double> {
    for (const Element* item : xml.children(entry, "config-item"))
      if (item->attr("config:name") == name) return formula::parseDecimal(item->text);
    return std::nullopt;
  };
  for (const Element* map : xml.descendants(xml.root(), "config-item-map-named")) {
    if (map->attr("config:name") != "Tables") continue;
    for (const Element* entry : xml.children(*map, "config-item-map-entry")) {
      auto* sheet = static_cast<SheetImport*>(book.get_sheet(entry->attr("config:name")));
      if (!sheet) continue;
      sheet::SheetSettings& settings = sheet->ws_.settings();
      auto whole = [&](std::string_view name, double lo, double hi) -> std::optional<std::int32_t> {
        auto v = number(*entry, name);
        if (!v || *v < lo || *v > hi) return std::nullopt;
        return static_cast<std::int32_t>(*v);
      };
      // A split mode of 2 is a frozen pane; its position counts columns or rows.
      if (whole("HorizontalSplitMode", 0, 2) == 2)
        settings.frozenColumns = whole("HorizontalSplitPosition", 0, formula::kMaxCols - 1).value_or(0);
      if (whole("VerticalSplitMode", 0, 2) == 2)
        settings.frozenRows = whole("VerticalSplitPosition", 0, formula::kMaxRows - 1).value_or(0);
      if (auto zoom = whole("ZoomValue", 10, 400)) settings.zoom = *zoom;
      if (auto tab = whole("TabColor", 0, 0xFFFFFF)) settings.tabColor = static_cast<std::uint32_t>(*tab);
    }
  }
}

// The document's properties from meta.xml.
void readOdsProperties(const Package& package, sheet::DocumentProperties& props, bool& notUtf8) {
  std::optional<std::string> text = package.read("meta.xml");
  if (!text) return;
  notUtf8 = makeValidUtf8(*text);
  const XmlTree xml(*text);
  auto take = [&](std::string_view name, std::string& to) {
    for (const auto* e : xml.descendants(xml.root(), name)) {
      if (e->text.empty()) continue;
      to += (to.empty() ? "" : "; ") + e->text;
    }
  };
  take("title", props.title);
  take("subject", props.subject);
  take("initial-creator", props.author);
  take("keyword", props.keywords);
  take("description", props.comments);
}

void readOds(const Package& package, WorkbookImport& book) {
  if (!package.has("content.xml"))
    throw IoError(LocalText{"文件已损坏，或不是有效的 .ods 工作簿：其中没有部件“content.xml”。",
                            "the file is damaged or is not a valid .ods workbook: it has no part \"content.xml\"."});
  // Every XML part is well-formed before liborcus reads any, for its parser reads past the
  // end of an unclosed quote; content.xml is read as it is unpacked, the others whole.
  for (const std::string& name : package.partNames()) {
    if (!name.ends_with(".xml") && !name.ends_with(".rdf")) continue;
    if (name == "content.xml") continue;
    const std::string xml = package.read(name).value_or("");
    if (xml.empty()) continue;
    Nothing nothing;
    try {
      scanXml(xml, nothing);
    } catch (const XmlError& e) {
      // The scanner's reason exists in English only.
      throw IoError(LocalText{"部件“" + name + "”不是格式正确的 XML（" + e.what() + "）。",
                              "the part \"" + name + "\" is not well-formed XML (" + e.what() + ")."});
    }
  }
  {
    OdsSkeleton skeleton;
    streamXml(package, "content.xml", skeleton);
    // liborcus unpacks the package itself: every other part is checked as it is repacked.
    orcus::orcus_ods filter(&book);
    filter.read_stream(package.repackedWith("content.xml", skeleton.out));
  }
  // The cells are stored again from the file's own text below, held to the same budget.
  book.heldInAll = 0;
  for (const auto& sheet : book.sheets()) {
    sheet->source = {"部件“content.xml”中的表“" + sheet->ws_.name() + "”",
                     "the table \"" + sheet->ws_.name() + "\" of the part \"content.xml\""};
    sheet->held = 0;
  }
  // The data styles and cell styles of styles.xml first: content.xml's own refer to them.
  OdsStyles styles;
  bool stylesNotUtf8 = false;
  if (std::optional<std::string> stylesXml = package.read("styles.xml")) {
    stylesNotUtf8 = makeValidUtf8(*stylesXml);
    OdsStylesPart part(styles);
    scanXml(*stylesXml, part);
  }
  OdsCells cells(book, styles);
  streamXml(package, "content.xml", cells);
  // A table's print ranges are its print area, as in the other files.
  // A print area is one range here: a table printing several keeps its first, and says so.
  for (const auto& [sheet, ranges] : cells.printRanges) {
    // The ranges are apart by spaces outside the quotes of a sheet's name ("'My Data'.A1:...").
    std::size_t space = std::string::npos;
    for (std::size_t k = 0, quoted = 0; k < ranges.size() && space == std::string::npos; ++k)
      if (ranges[k] == '\'') quoted ^= 1;
      else if (ranges[k] == ' ' && !quoted) space = k;
    PendingName name{"_xlnm.Print_Area", absoluteCells(ranges.substr(0, space)), sheet, ss::formula_grammar_t::ods, true};
    book.setPrintArea(std::move(name));
    if (space != std::string::npos && book.parts() && sheet < book.sheets().size())
      book.parts()->notKept.push_back({"工作表“" + book.sheets()[sheet]->ws_.name() + "”上第一个之后的打印区域",
                                       "the print ranges after the first on the sheet \"" +
                                           book.sheets()[sheet]->ws_.name() + "\""});
  }
  readOdsSettings(package, book);
  bool propertiesNotUtf8 = false;
  readOdsProperties(package, book.workbook().properties(), propertiesNotUtf8);
  if (propertiesNotUtf8) book.mendedPlace({"文档属性", "the document's properties"});
  if (stylesNotUtf8) book.mendedPlace({"部件“styles.xml”", "the part \"styles.xml\""});
  if (WorkbookParts* parts = book.parts()) {
    auto note = [&](int n, const LocalText& one, const LocalText& many) {
      if (n == 1) parts->notKept.push_back(one);
      if (n > 1) parts->notKept.push_back({std::to_string(n) + " " + many.zh, std::to_string(n) + " " + many.en});
    };
    note(cells.frames, {"一个图片、图表或嵌入对象", "a picture, chart or embedded object"},
         {"个图片、图表和嵌入对象", "pictures, charts and embedded objects"});
    note(cells.shapes, {"一个形状", "a shape"}, {"个形状", "shapes"});
    note(cells.comments, {"一条批注", "a comment"}, {"条批注", "comments"});
    note(cells.hyperlinks, {"一个超链接（其文本保留）", "a hyperlink (its text is kept)"},
         {"个超链接（其文本保留）", "hyperlinks (their texts are kept)"});
    note(cells.otherConditions, {"程序不保留的一种条件格式", "a conditional format of a kind the program does not keep"},
         {"个程序不保留的条件格式", "conditional formats of kinds the program does not keep"});
    for (const auto& [sheet, count] : cells.unreadValidation)
      if (sheet < book.sheets().size())
        parts->notKept.push_back({"工作表“" + book.sheets()[sheet]->ws_.name() + "”上 " + groupedCount(count) +
                                      " 个单元格的数据验证，程序没有其条件的规则",
                                  "the data validation of " + groupedCount(count) + (count == 1 ? " cell" : " cells") +
                                      " on the sheet \"" + book.sheets()[sheet]->ws_.name() +
                                      "\", whose condition the program has no rule for"});
    if (cells.cut > 0)
      parts->notKept.push_back(
          {(cells.cut == 1 ? "一个" : std::to_string(cells.cut) + " 个") + "长于 " + groupedCount(kMaxCellText) +
               " 个字符的文本（" + (cells.cut == 1 ? "" : "第一个在 ") + cells.firstCut + "），已截断为单元格能容纳的长度",
           (cells.cut == 1 ? "a text" : std::to_string(cells.cut) + " texts") + " longer than " +
               groupedCount(kMaxCellText) + " characters (" + cells.firstCut +
               (cells.cut == 1 ? ")" : " the first)") + ", cut to what a cell holds"});
    if (cells.lossyFormats > 0)
      parts->notKept.push_back(
          {(cells.lossyFormats == 1 ? "一个" : std::to_string(cells.lossyFormats) + " 个") + "单元格（" +
               (cells.lossyFormats == 1 ? "" : "第一个在 ") + cells.firstLossyFormat +
               "）的数字格式中无法显示的部分（季度、周数、纪元或多于两个的条件）",
           "what the number format of " + (cells.lossyFormats == 1 ? "a cell" : std::to_string(cells.lossyFormats) + " cells") +
               " (" + cells.firstLossyFormat + (cells.lossyFormats == 1 ? ")" : " the first)") +
               " shows that no format code can (a quarter, a week number, an era, or more than two conditions)"});
    if (cells.early > 0) {
      const std::string first = book.workbook().dateSystem() == formula::DateSystem::D1904 ? "1904-01-01" : "1900-01-01";
      parts->notKept.push_back(
          {(cells.early == 1 ? "一个" : std::to_string(cells.early) + " 个") + "早于 " + first + " 的日期（" +
               (cells.early == 1 ? "" : "第一个在 ") + cells.firstEarly + "）：保留为负的日期序号，显示为“#”号",
           (cells.early == 1 ? "a date" : std::to_string(cells.early) + " dates") + " before " + first + " (" +
               cells.firstEarly + (cells.early == 1 ? ")" : " the first)") +
               (cells.early == 1 ? ": kept as a negative serial number, which shows as \"#\" signs"
                                 : ": kept as negative serial numbers, which show as \"#\" signs")});
    }
    if (!package.partNames("Basic/").empty() || !package.partNames("Scripts/").empty()) parts->notKept.push_back({"宏", "macros"});
    // Circular references are not iterated here: their cells show 0 and the circle is told.
    if (cells.iterative)
      parts->notKept.push_back({"迭代计算（循环引用不迭代：其单元格显示 0，并予提示）",
                                "iterative calculation (a circular reference is not iterated: its cells show 0, and it is told)"});
    // The page layouts are not read: one a person changed from the program's own is told.
    const std::string styles = package.read("styles.xml").value_or("");
    bool scaled = false;
    for (std::size_t at = styles.find("style:scale-to"); at != std::string::npos && !scaled;
         at = styles.find("style:scale-to", at + 1))
      scaled = !std::string_view(styles).substr(at).starts_with("style:scale-to=\"100%\"");
    if (scaled || styles.find("style:print-orientation=\"landscape\"") != std::string::npos)
      parts->notKept.push_back({".ods 工作簿的页面设置（方向、缩放）", "the page setup of the .ods workbook (orientation, scale)"});
  }
}

}  // namespace

namespace {

// A workbook the model refused while it was read: the model's reason is in English only.
IoError unreadWorkbook(const std::exception& e) {
  return IoError(LocalText{std::string("无法读取该工作簿：") + e.what(), std::string("The workbook cannot be read: ") + e.what()});
}

// The workbook of `package` into `book`.
void readPackage(const Package& package, sheet::Workbook& book, FileFormat format,
                 WorkbookParts* parts, std::vector<FormulaResult>* results) {
  const char* what = format == FileFormat::Xlsx ? ".xlsx workbook" : ".ods workbook";
  WorkbookImport import(book, parts, format, results);
  try {
    if (format == FileFormat::Xlsx)
      readXlsx(package, import);
    else
      readOds(package, import);
  } catch (const IoError&) {
    throw;
  } catch (const sheet::HostError& e) {
    throw unreadWorkbook(e);
  } catch (const std::exception& e) {
    if (outOfMemory(e)) throw;  // the file may be sound: the open is refused as too large for the memory
    // The parser's reason exists in English only.
    const std::string detail = e.what(), extension = format == FileFormat::Xlsx ? ".xlsx" : ".ods";
    throw IoError(LocalText{"文件已损坏，或不是有效的 " + extension + " 工作簿" + (detail.empty() ? "。" : "（" + detail + "）。"),
                            std::string("the file is damaged or is not a valid ") + what +
                                (detail.empty() ? "." : " (" + detail + ").")});
  }
  if (book.sheetList().empty() || import.get_sheet(0) == nullptr)
    throw IoError(LocalText{"文件中没有工作表。", "The file holds no worksheet."});
  try {
    import.build();
  } catch (const IoError&) {
    throw;
  } catch (const std::exception& e) {
    if (outOfMemory(e)) throw;
    throw unreadWorkbook(e);
  }
  // A sheet whose file holds cells never opens blank: that would lose them on the next save.
  for (const auto& sheet : import.sheets()) {
    std::int32_t r1, c1, r2, c2;
    if (sheet->fileCells > 0 && !sheet->ws_.cellStore().usedBounds(r1, c1, r2, c2))
      throw IoError(LocalText{"工作表“" + sheet->ws_.name() + "”读取为空，但" + sheet->source.zh + "含有 " +
                                  std::to_string(sheet->fileCells) + " 个单元格。",
                              "the sheet \"" + sheet->ws_.name() + "\" reads empty, although " + sheet->source.en +
                                  " holds " + std::to_string(sheet->fileCells) + " cells."});
  }
  if (format == FileFormat::Xlsx && parts) readXlsxExtras(package, book, *parts);
}

}  // namespace

void readSpreadsheet(sheet::Workbook& book, std::string_view bytes, FileFormat format,
                     WorkbookParts* parts, std::vector<FormulaResult>* results) {
  const Package package(bytes, format == FileFormat::Xlsx ? ".xlsx workbook" : ".ods workbook");
  readPackage(package, book, format, parts, results);
}

void readXlsxFile(sheet::Workbook& book, const std::string& path, WorkbookParts* parts) {
  const Package package(Package::File{path}, ".xlsx workbook");
  readPackage(package, book, FileFormat::Xlsx, parts, nullptr);
}

}  // namespace platform::io::detail
