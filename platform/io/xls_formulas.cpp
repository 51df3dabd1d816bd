#include "platform/io/xls_formulas.h"

#include <cstring>
#include <utility>

#include "platform/formula/address.h"
#include "platform/formula/formula.h"
#include "platform/formula/number_text.h"
#include "platform/io/xls_records.h"
#include "platform/io/xml_scanner.h"

namespace platform::io::detail {

namespace {

std::uint16_t u16(std::string_view s, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(s[at]) | static_cast<unsigned char>(s[at + 1]) << 8);
}

struct Function {
  std::uint16_t index;
  const char* name;
  int args;  // how many a fixed function takes; -1 for one taking a count its token gives
};

// The worksheet functions by the number BIFF8 gives them, and the arguments of those whose
// count the token does not carry.
constexpr Function kFunctions[] = {
    {0, "COUNT", -1}, {1, "IF", -1}, {2, "ISNA", 1}, {3, "ISERROR", 1}, {4, "SUM", -1}, {5, "AVERAGE", -1},
    {6, "MIN", -1}, {7, "MAX", -1}, {8, "ROW", -1}, {9, "COLUMN", -1}, {10, "NA", 0}, {11, "NPV", -1},
    {12, "STDEV", -1}, {13, "DOLLAR", -1}, {14, "FIXED", -1}, {15, "SIN", 1}, {16, "COS", 1}, {17, "TAN", 1},
    {18, "ATAN", 1}, {19, "PI", 0}, {20, "SQRT", 1}, {21, "EXP", 1}, {22, "LN", 1}, {23, "LOG10", 1},
    {24, "ABS", 1}, {25, "INT", 1}, {26, "SIGN", 1}, {27, "ROUND", 2}, {28, "LOOKUP", -1}, {29, "INDEX", -1},
    {30, "REPT", 2}, {31, "MID", 3}, {32, "LEN", 1}, {33, "VALUE", 1}, {34, "TRUE", 0}, {35, "FALSE", 0},
    {36, "AND", -1}, {37, "OR", -1}, {38, "NOT", 1}, {39, "MOD", 2}, {40, "DCOUNT", 3}, {41, "DSUM", 3},
    {42, "DAVERAGE", 3}, {43, "DMIN", 3}, {44, "DMAX", 3}, {45, "DSTDEV", 3}, {46, "VAR", -1}, {47, "DVAR", 3},
    {48, "TEXT", 2}, {49, "LINEST", -1}, {50, "TREND", -1}, {51, "LOGEST", -1}, {52, "GROWTH", -1},
    {56, "PV", -1}, {57, "FV", -1}, {58, "NPER", -1}, {59, "PMT", -1}, {60, "RATE", -1}, {61, "MIRR", 3},
    {62, "IRR", -1}, {63, "RAND", 0}, {64, "MATCH", -1}, {65, "DATE", 3}, {66, "TIME", 3}, {67, "DAY", 1},
    {68, "MONTH", 1}, {69, "YEAR", 1}, {70, "WEEKDAY", -1}, {71, "HOUR", 1}, {72, "MINUTE", 1}, {73, "SECOND", 1},
    {74, "NOW", 0}, {75, "AREAS", 1}, {76, "ROWS", 1}, {77, "COLUMNS", 1}, {78, "OFFSET", -1}, {82, "SEARCH", -1},
    {83, "TRANSPOSE", 1}, {86, "TYPE", 1}, {97, "ATAN2", 2}, {98, "ASIN", 1}, {99, "ACOS", 1}, {100, "CHOOSE", -1},
    {101, "HLOOKUP", -1}, {102, "VLOOKUP", -1}, {105, "ISREF", 1}, {109, "LOG", -1}, {111, "CHAR", 1},
    {112, "LOWER", 1}, {113, "UPPER", 1}, {114, "PROPER", 1}, {115, "LEFT", -1}, {116, "RIGHT", -1},
    {117, "EXACT", 2}, {118, "TRIM", 1}, {119, "REPLACE", 4}, {120, "SUBSTITUTE", -1}, {121, "CODE", 1},
    {124, "FIND", -1}, {125, "CELL", -1}, {126, "ISERR", 1}, {127, "ISTEXT", 1}, {128, "ISNUMBER", 1},
    {129, "ISBLANK", 1}, {130, "T", 1}, {131, "N", 1}, {140, "DATEVALUE", 1}, {141, "TIMEVALUE", 1},
    {142, "SLN", 3}, {143, "SYD", 4}, {144, "DDB", -1}, {148, "INDIRECT", -1}, {162, "CLEAN", 1},
    {163, "MDETERM", 1}, {164, "MINVERSE", 1}, {165, "MMULT", 2}, {167, "IPMT", -1}, {168, "PPMT", -1},
    {169, "COUNTA", -1}, {183, "PRODUCT", -1}, {184, "FACT", 1}, {189, "DPRODUCT", 3}, {190, "ISNONTEXT", 1},
    {193, "STDEVP", -1}, {194, "VARP", -1}, {195, "DSTDEVP", 3}, {196, "DVARP", 3}, {197, "TRUNC", -1},
    {198, "ISLOGICAL", 1}, {199, "DCOUNTA", 3}, {205, "FINDB", -1}, {206, "SEARCHB", -1}, {207, "REPLACEB", 4},
    {208, "LEFTB", -1}, {209, "RIGHTB", -1}, {210, "MIDB", 3}, {211, "LENB", 1}, {212, "ROUNDUP", 2},
    {213, "ROUNDDOWN", 2}, {216, "RANK", -1}, {219, "ADDRESS", -1}, {220, "DAYS360", -1}, {221, "TODAY", 0},
    {222, "VDB", -1}, {227, "MEDIAN", -1}, {228, "SUMPRODUCT", -1}, {229, "SINH", 1}, {230, "COSH", 1},
    {231, "TANH", 1}, {232, "ASINH", 1}, {233, "ACOSH", 1}, {234, "ATANH", 1}, {235, "DGET", 3},
    {244, "INFO", 1}, {247, "DB", -1}, {252, "FREQUENCY", 2}, {261, "ERROR.TYPE", 1}, {269, "AVEDEV", -1},
    {270, "BETADIST", -1}, {271, "GAMMALN", 1}, {272, "BETAINV", -1}, {273, "BINOMDIST", 4}, {274, "CHIDIST", 2},
    {275, "CHIINV", 2}, {276, "COMBIN", 2}, {277, "CONFIDENCE", 3}, {278, "CRITBINOM", 3}, {279, "EVEN", 1},
    {280, "EXPONDIST", 3}, {281, "FDIST", 3}, {282, "FINV", 3}, {283, "FISHER", 1}, {284, "FISHERINV", 1},
    {285, "FLOOR", 2}, {286, "GAMMADIST", 4}, {287, "GAMMAINV", 3}, {288, "CEILING", 2}, {289, "HYPGEOMDIST", 4},
    {290, "LOGNORMDIST", 3}, {291, "LOGINV", 3}, {292, "NEGBINOMDIST", 3}, {293, "NORMDIST", 4},
    {294, "NORMSDIST", 1}, {295, "NORMINV", 3}, {296, "NORMSINV", 1}, {297, "STANDARDIZE", 3}, {298, "ODD", 1},
    {299, "PERMUT", 2}, {300, "POISSON", 3}, {301, "TDIST", 3}, {302, "WEIBULL", 4}, {303, "SUMXMY2", 2},
    {304, "SUMX2MY2", 2}, {305, "SUMX2PY2", 2}, {306, "CHITEST", 2}, {307, "CORREL", 2}, {308, "COVAR", 2},
    {309, "FORECAST", 3}, {310, "FTEST", 2}, {311, "INTERCEPT", 2}, {312, "PEARSON", 2}, {313, "RSQ", 2},
    {314, "STEYX", 2}, {315, "SLOPE", 2}, {316, "TTEST", 4}, {317, "PROB", -1}, {318, "DEVSQ", -1},
    {319, "GEOMEAN", -1}, {320, "HARMEAN", -1}, {321, "SUMSQ", -1}, {322, "KURT", -1}, {323, "SKEW", -1},
    {324, "ZTEST", -1}, {325, "LARGE", 2}, {326, "SMALL", 2}, {327, "QUARTILE", 2}, {328, "PERCENTILE", 2},
    {329, "PERCENTRANK", -1}, {330, "MODE", -1}, {331, "TRIMMEAN", 2}, {332, "TINV", 2}, {336, "CONCATENATE", -1},
    {337, "POWER", 2}, {342, "RADIANS", 1}, {343, "DEGREES", 1}, {344, "SUBTOTAL", -1}, {345, "SUMIF", -1},
    {346, "COUNTIF", 2}, {347, "COUNTBLANK", 1}, {350, "ISPMT", 4}, {351, "DATEDIF", 3}, {354, "ROMAN", -1},
    {359, "HYPERLINK", -1}, {361, "AVERAGEA", -1}, {362, "MAXA", -1}, {363, "MINA", -1}, {364, "STDEVPA", -1},
    {365, "VARPA", -1}, {366, "STDEVA", -1}, {367, "VARA", -1},
};

const Function* functionOf(std::uint16_t index) {
  for (const Function& f : kFunctions)
    if (f.index == index) return &f;
  return nullptr;
}

// The text of a BIFF8 error code, or null for a code that names no error.
const char* errorText(std::uint8_t code) {
  const std::optional<formula::ErrorCode> e = xlsErrorCode(code);
  return e ? formula::errorText(*e).data() : nullptr;
}

// Reads the tokens of one formula into text, operand by operand on a stack.
class Decoder {
 public:
  Decoder(std::string_view extra, std::uint16_t row, std::uint16_t col, const XlsFormulaBook& book, bool relative,
          bool name)
      : extra_(extra), row_(row), col_(col), book_(book), relative_(relative), name_(name) {}

  std::optional<std::string> run(std::string_view t) {
    for (std::size_t p = 0; p < t.size();) {
      const auto ptg = static_cast<unsigned char>(t[p++]);
      const bool afterUnion = std::exchange(union_, false);
      // Operand tokens come in three classes (reference, value, array) of one meaning.
      const unsigned base = ptg >= 0x20 && ptg < 0x80 ? (ptg & 0x1F) | 0x20 : ptg;
      auto need = [&](std::size_t n) { return p + n <= t.size(); };
      switch (base) {
        case 0x03: case 0x04: case 0x05: case 0x06: case 0x07: case 0x08: case 0x09: case 0x0A: case 0x0B:
        case 0x0C: case 0x0D: case 0x0E: case 0x0F: case 0x11: {
          static constexpr const char* kOps[] = {"+", "-", "*", "/", "^", "&", "<", "<=", "=", ">=", ">", "<>", " ", ",", ":"};
          if (!binary(kOps[base - 0x03])) return std::nullopt;
          break;
        }
        case 0x10:  // a union, which stands in parentheses not to read as arguments
          if (!binary(",")) return std::nullopt;
          stack_.back() = "(" + stack_.back() + ")";
          union_ = true;
          break;
        case 0x12: case 0x13:
          if (stack_.empty()) return std::nullopt;
          stack_.back() = (base == 0x12 ? "+" : "-") + stack_.back();
          break;
        case 0x14:
          if (stack_.empty()) return std::nullopt;
          stack_.back() += "%";
          break;
        case 0x15:  // parentheses, which a union has already
          if (stack_.empty()) return std::nullopt;
          if (!afterUnion) stack_.back() = "(" + stack_.back() + ")";
          break;
        case 0x16: stack_.emplace_back(); break;
        case 0x17: {  // a text: a count of characters, a byte saying how wide they are
          if (!need(2)) return std::nullopt;
          const std::size_t count = static_cast<unsigned char>(t[p]);
          const bool wide = t[p + 1] & 1;
          p += 2;
          if (!need(count * (wide ? 2 : 1))) return std::nullopt;
          std::string text;
          for (std::size_t i = 0; i < count; ++i, p += wide ? 2 : 1)
            appendUtf8(text, wide ? u16(t, p) : static_cast<unsigned char>(t[p]));
          stack_.push_back(formula::textLiteral(text));
          break;
        }
        case 0x19: {  // attributes: of them only a SUM of one argument adds to the text
          if (!need(3)) return std::nullopt;
          const auto bits = static_cast<unsigned char>(t[p]);
          const std::uint16_t w = u16(t, p + 1);
          p += 3;
          if (bits & 0x04) {
            if (!need(2 * (std::size_t(w) + 1))) return std::nullopt;
            p += 2 * (std::size_t(w) + 1);  // CHOOSE's table of jumps
          }
          if (bits & 0x10) {
            if (stack_.empty()) return std::nullopt;
            stack_.back() = "SUM(" + stack_.back() + ")";
          }
          break;
        }
        case 0x1C:
          if (!need(1) || !errorText(static_cast<unsigned char>(t[p]))) return std::nullopt;
          stack_.emplace_back(errorText(static_cast<unsigned char>(t[p++])));
          break;
        case 0x1D:
          if (!need(1)) return std::nullopt;
          stack_.emplace_back(t[p++] ? "TRUE" : "FALSE");
          break;
        case 0x1E:
          if (!need(2)) return std::nullopt;
          stack_.push_back(std::to_string(u16(t, p)));
          p += 2;
          break;
        case 0x1F: {
          if (!need(8)) return std::nullopt;
          double x;
          std::memcpy(&x, t.data() + p, 8);
          p += 8;
          stack_.push_back(formula::shortestNumberText(x));
          break;
        }
        case 0x20: {  // a constant array, whose values follow the tokens
          if (!need(7)) return std::nullopt;
          p += 7;
          std::optional<std::string> a = array();
          if (!a) return std::nullopt;
          stack_.push_back(std::move(*a));
          break;
        }
        case 0x21: case 0x22: {
          const bool var = base == 0x22;
          if (!need(var ? 3 : 2)) return std::nullopt;
          int args = var ? static_cast<unsigned char>(t[p]) & 0x7F : 0;
          const std::uint16_t index = u16(t, p + (var ? 1 : 0)) & 0x7FFF;
          p += var ? 3 : 2;
          // A function the format has no number for (one of later versions, an add-in's) is
          // called by number 255, its name the first argument: a defined name.
          if (var && index == 255) {
            if (args < 1 || stack_.size() < std::size_t(args)) return std::nullopt;
            std::string name = stack_[stack_.size() - std::size_t(args)];
            if (name.starts_with("_xlfn.")) name.erase(0, 6);
            if (name.empty() || name.find_first_of("(\"'!:, ") != std::string::npos) return std::nullopt;
            std::string call = name + "(";
            for (int i = 1; i < args; ++i) call += (i > 1 ? "," : "") + stack_[stack_.size() - std::size_t(args) + std::size_t(i)];
            stack_.resize(stack_.size() - std::size_t(args));
            stack_.push_back(call + ")");
            break;
          }
          const Function* f = functionOf(index);
          if (!f || (!var && f->args < 0)) return std::nullopt;
          if (!var) args = f->args;
          if (stack_.size() < std::size_t(args)) return std::nullopt;
          std::string call = std::string(f->name) + "(";
          for (int i = 0; i < args; ++i) call += (i ? "," : "") + stack_[stack_.size() - std::size_t(args) + std::size_t(i)];
          stack_.resize(stack_.size() - std::size_t(args));
          stack_.push_back(call + ")");
          break;
        }
        case 0x23: {
          if (!need(4)) return std::nullopt;
          const std::uint16_t index = u16(t, p);
          p += 4;
          if (index == 0 || index > book_.names.size() || book_.names[index - 1].empty()) return std::nullopt;
          stack_.push_back(book_.names[index - 1]);
          break;
        }
        case 0x39: {  // an external name: a name of this workbook's, or an add-in's function, by its name
          if (!need(6)) return std::nullopt;
          const std::uint16_t ixti = u16(t, p), index = u16(t, p + 2);
          p += 6;
          if (ixti >= book_.references.size()) return std::nullopt;
          const std::uint16_t supbook = book_.references[ixti].book;
          // A name of this workbook named from elsewhere: a sheet's own name (from another
          // sheet) carries its sheet's name before it.
          if (supbook < book_.ownBooks.size() && book_.ownBooks[supbook]) {
            if (index == 0 || index > book_.names.size() || book_.names[index - 1].empty()) return std::nullopt;
            const std::uint16_t sheet = index <= book_.nameSheets.size() ? book_.nameSheets[index - 1] : 0;
            if (sheet > book_.sheets.size()) return std::nullopt;
            stack_.push_back((sheet ? formula::sheetPrefix({}, book_.sheets[sheet - 1]) : std::string()) +
                             book_.names[index - 1]);
            break;
          }
          if (supbook >= book_.addInFunctions.size() || index == 0 || index > book_.addInFunctions[supbook].size())
            return std::nullopt;
          const std::string& name = book_.addInFunctions[supbook][index - 1];
          if (name.empty()) return std::nullopt;
          stack_.push_back(name);
          break;
        }
        case 0x24: case 0x2C:
          if (!need(4)) return std::nullopt;
          stack_.push_back(cell(u16(t, p), u16(t, p + 2), base == 0x2C));
          p += 4;
          break;
        case 0x25: case 0x2D:
          if (!need(8)) return std::nullopt;
          stack_.push_back(area(t, p, base == 0x2D));
          p += 8;
          break;
        case 0x26: case 0x27: case 0x28:  // the area a part of the formula covers: its tokens follow
          if (!need(6)) return std::nullopt;
          if (base == 0x26 && !skipAreas()) return std::nullopt;
          p += 6;
          break;
        case 0x29: case 0x2E: case 0x2F:  // the same in a shared formula, its tokens following
          if (!need(2)) return std::nullopt;
          p += 2;
          break;
        case 0x2A:
          if (!need(4)) return std::nullopt;
          p += 4;
          stack_.emplace_back("#REF!");
          break;
        case 0x2B:
          if (!need(8)) return std::nullopt;
          p += 8;
          stack_.emplace_back("#REF!");
          break;
        case 0x3A: case 0x3B: case 0x3C: case 0x3D: {
          const std::size_t size = base == 0x3A || base == 0x3C ? 6 : 10;
          if (!need(size)) return std::nullopt;
          std::optional<std::string> prefix = sheets(u16(t, p));
          if (!prefix) return std::nullopt;
          if (base == 0x3C || base == 0x3D) stack_.push_back(*prefix + "#REF!");
          else stack_.push_back(*prefix + (base == 0x3A ? cell(u16(t, p + 2), u16(t, p + 4), relative_) : area(t, p + 2, relative_)));
          p += size;
          break;
        }
        default:  // a data table, and what BIFF8 does not define
          return std::nullopt;
      }
    }
    if (stack_.size() != 1) return std::nullopt;
    return "=" + stack_.front();
  }

 private:
  bool binary(const char* op) {
    if (stack_.size() < 2) return false;
    std::string right = std::move(stack_.back());
    stack_.pop_back();
    stack_.back() += op + right;
    return true;
  }

  // A cell of a reference token: its row, and its column with the bits saying which of the
  // two are relative; in a shared formula a relative one is an offset from the cell.
  std::string cell(std::uint16_t rw, std::uint16_t colBits, bool offsets) const {
    const bool rowRelative = colBits & 0x8000, colRelative = colBits & 0x4000;
    long r = rw, c = colBits & 0xFF;
    if (offsets && rowRelative) r = (row_ + static_cast<std::int16_t>(rw)) & 0xFFFF;
    if (offsets && colRelative) c = (col_ + static_cast<std::int8_t>(colBits & 0xFF)) & 0xFF;
    // A name's relative reference is an offset from the cell using it: from A1, as .xlsx
    // writes it, one before the first row or column being the grid's last.
    if (name_ && rowRelative) r = (static_cast<std::int16_t>(rw) + formula::kMaxRows) % formula::kMaxRows;
    if (name_ && colRelative) c = (static_cast<std::int8_t>(colBits & 0xFF) + formula::kMaxCols) % formula::kMaxCols;
    return (colRelative ? "" : "$") + formula::columnLetters(static_cast<std::int32_t>(c)) + (rowRelative ? "" : "$") +
           std::to_string(r + 1);
  }
  // An area: first and last row, first and last column. The format's every row (1 to
  // 65,536) is a whole column, as the larger grid reads it, and its every column a whole row.
  std::string area(std::string_view t, std::size_t p, bool offsets) const {
    const std::uint16_t r1 = u16(t, p), r2 = u16(t, p + 2), c1 = u16(t, p + 4), c2 = u16(t, p + 6);
    const std::string a = cell(r1, c1, offsets), b = cell(r2, c2, offsets);
    // Where the row part of a cell's text ("$A$1", "B2") begins.
    auto rowAt = [](const std::string& ref) {
      const std::size_t digit = ref.find_first_of("0123456789");
      return ref[digit - 1] == '$' ? digit - 1 : digit;
    };
    if (!(c1 & 0x8000) && !(c2 & 0x8000) && r1 == 0 && r2 == 0xFFFF)
      return a.substr(0, rowAt(a)) + ":" + b.substr(0, rowAt(b));
    if (!(c1 & 0x4000) && !(c2 & 0x4000) && (c1 & 0xFF) == 0 && (c2 & 0xFF) == 0xFF)
      return a.substr(rowAt(a)) + ":" + b.substr(rowAt(b));
    return a + ":" + b;
  }

  // The sheet prefix of a 3-D token's reference; nullopt for another workbook's.
  std::optional<std::string> sheets(std::uint16_t index) const {
    if (index >= book_.references.size()) return std::nullopt;
    const XlsFormulaBook::Sheets& s = book_.references[index];
    if (!s.own || s.first >= book_.sheets.size() || s.last >= book_.sheets.size()) return std::nullopt;
    if (s.first == s.last) return formula::sheetPrefix({}, book_.sheets[s.first]);
    return formula::sheetSpanPrefix({}, book_.sheets[s.first], book_.sheets[s.last]);
  }

  // A constant array from the extra data: columns less one, rows less one, then each value.
  std::optional<std::string> array() {
    std::string_view& x = extra_;
    if (x.size() < 3) return std::nullopt;
    const std::size_t cols = std::size_t(static_cast<unsigned char>(x[0])) + 1, rows = std::size_t(u16(x, 1)) + 1;
    x.remove_prefix(3);
    std::string out = "{";
    for (std::size_t r = 0; r < rows; ++r)
      for (std::size_t c = 0; c < cols; ++c) {
        if (r || c) out += c ? "," : ";";
        if (x.empty()) return std::nullopt;
        const auto type = static_cast<unsigned char>(x[0]);
        if (type == 0x02) {
          if (x.size() < 4) return std::nullopt;
          const std::size_t count = u16(x, 1);
          const bool wide = x[3] & 1;
          if (x.size() < 4 + count * (wide ? 2 : 1)) return std::nullopt;
          std::string text;
          for (std::size_t i = 0, at = 4; i < count; ++i, at += wide ? 2 : 1)
            appendUtf8(text, wide ? u16(x, at) : static_cast<unsigned char>(x[at]));
          out += formula::textLiteral(text);
          x.remove_prefix(4 + count * (wide ? 2 : 1));
          continue;
        }
        if (x.size() < 9) return std::nullopt;
        if (type == 0x01) {
          double v;
          std::memcpy(&v, x.data() + 1, 8);
          out += formula::shortestNumberText(v);
        } else if (type == 0x04) {
          out += x[1] ? "TRUE" : "FALSE";
        } else if (type == 0x10 && errorText(static_cast<unsigned char>(x[1]))) {
          out += errorText(static_cast<unsigned char>(x[1]));
        } else if (type != 0x00) {
          return std::nullopt;
        }
        x.remove_prefix(9);
      }
    return out + "}";
  }
  // The rectangles an area token lists in the extra data, passed over.
  bool skipAreas() {
    if (extra_.size() < 2) return false;
    const std::size_t bytes = 2 + 8 * std::size_t(u16(extra_, 0));
    if (extra_.size() < bytes) return false;
    extra_.remove_prefix(bytes);
    return true;
  }

  std::string_view extra_;
  std::uint16_t row_, col_;
  const XlsFormulaBook& book_;
  bool relative_, name_;
  std::vector<std::string> stack_;
  bool union_ = false;  // whether the last token was a union
};

}  // namespace

std::optional<std::string> xlsFormulaText(std::string_view tokens, std::string_view extra, std::uint16_t row,
                                          std::uint16_t col, const XlsFormulaBook& book, bool relative) {
  return Decoder(extra, row, col, book, relative, false).run(tokens);
}

std::optional<std::string> xlsNameText(std::string_view tokens, std::string_view extra, const XlsFormulaBook& book) {
  return Decoder(extra, 0, 0, book, false, true).run(tokens);
}

}  // namespace platform::io::detail
