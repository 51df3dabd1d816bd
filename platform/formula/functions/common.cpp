#include "platform/formula/functions/common.h"

#include <algorithm>

#include "platform/formula/area_cells.h"
#include "platform/formula/coercion.h"
#include "platform/formula/number_format.h"
#include "platform/formula/number_text.h"
#include "platform/formula/shared_results.h"

namespace platform::formula::functions {

// ---- lookup order ----

namespace {
int typeRank(const Value& v) {
  switch (v.type()) {
    case ValueType::Number:
      return 0;
    case ValueType::Text:
      return 1;
    case ValueType::Boolean:
      return 2;
    default:
      return 3;
  }
}
}  // namespace

int compareLookup(const Value& a, const Value& b) {
  int ra = typeRank(a), rb = typeRank(b);
  if (ra != rb) return ra < rb ? -1 : 1;
  switch (a.type()) {
    case ValueType::Number:
      return a.asNumber() < b.asNumber() ? -1 : a.asNumber() > b.asNumber() ? 1 : 0;
    case ValueType::Text:
      return compareTextNoCase(a.asText(), b.asText());
    case ValueType::Boolean:
      return int(a.asBoolean()) - int(b.asBoolean());
    default:
      return 0;
  }
}

bool sameLookupType(const Value& a, const Value& b) {
  int r = typeRank(a);
  return r < 3 && r == typeRank(b);
}

// ---- wildcards ----

Wildcard::Wildcard(std::string_view pattern) {
  // A pattern without wildcards or escapes, what most criteria are, keeps no kinds.
  const bool plain = pattern.find_first_of("*?~") == std::string_view::npos;
  auto read = [&](const auto& p) {
    pat_.reserve(p.size());
    if (plain) {
      for (auto c : p) pat_.push_back(upperChar(static_cast<char32_t>(c)));
      return;
    }
    kinds_.reserve(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
      const auto c = static_cast<char32_t>(p[i]);
      if (c == '~' && i + 1 < p.size() && (p[i + 1] == '*' || p[i + 1] == '?' || p[i + 1] == '~')) {
        pat_.push_back(static_cast<char32_t>(p[++i]));
        kinds_.push_back('c');
      } else if (c == '*' || c == '?') {
        pat_.push_back(c);
        kinds_.push_back(static_cast<char>(c));
      } else {
        pat_.push_back(upperChar(c));
        kinds_.push_back('c');
      }
    }
  };
  // ASCII text is its characters already.
  if (std::all_of(pattern.begin(), pattern.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    read(pattern);
  else
    read(decodeUtf8(pattern));
}

bool Wildcard::matchAt(const std::u32string& t, std::size_t ti, std::size_t pi, bool whole,
                       std::size_t* end, bool* starred) const {
  // Iterative matching with one backtrack point for the last '*'.
  std::size_t starP = std::string::npos, starT = 0;
  while (true) {
    if (pi == pat_.size()) {
      if (!whole || ti == t.size()) {
        if (end) *end = ti;
        return true;
      }
    } else if (!kinds_.empty() && kinds_[pi] == '*') {
      if (starred) *starred = true;
      starP = pi++;
      starT = ti;
      continue;
    } else if (ti < t.size() && ((!kinds_.empty() && kinds_[pi] == '?') || upperChar(t[ti]) == pat_[pi])) {
      ++pi;
      ++ti;
      continue;
    }
    if (starP == std::string::npos || starT >= t.size()) return false;
    pi = starP + 1;
    ti = ++starT;
  }
}

bool Wildcard::matches(std::string_view text) const {
  return matchAt(decodeUtf8(text), 0, 0, true, nullptr);
}

std::size_t Wildcard::find(const std::u32string& text, std::size_t from) const {
  for (std::size_t i = from; i <= text.size(); ++i) {
    // A try that got as far as a '*' and failed tried every place for the rest of the
    // pattern after it; a later start leaves fewer, so none can match.
    bool starred = false;
    if (matchAt(text, i, 0, false, nullptr, &starred)) return i;
    if (starred) break;
  }
  return std::u32string::npos;
}

// ---- criteria ----

Criterion::Criterion(const Value& c)
    : Criterion(c, [](std::string_view text, void*) { return textAsNumber(text); }, nullptr) {}

Criterion::Criterion(const Value& c, ReadNumber readNumber, void* reader) {
  switch (c.type()) {
    case ValueType::Empty:  // a reference to an empty cell means 0
      kind_ = Kind::Number;
      break;
    case ValueType::Number:
      kind_ = Kind::Number;
      number_ = c.asNumber();
      break;
    case ValueType::Boolean:
      kind_ = Kind::Boolean;
      boolean_ = c.asBoolean();
      break;
    case ValueType::Error:
      kind_ = Kind::Error;
      error_ = c.asError();
      break;
    case ValueType::Text: {
      std::string_view s = c.asText();
      if (s.starts_with("<="))
        op_ = Op::Le, s.remove_prefix(2);
      else if (s.starts_with(">="))
        op_ = Op::Ge, s.remove_prefix(2);
      else if (s.starts_with("<>"))
        op_ = Op::Ne, s.remove_prefix(2);
      else if (s.starts_with("<"))
        op_ = Op::Lt, s.remove_prefix(1);
      else if (s.starts_with(">"))
        op_ = Op::Gt, s.remove_prefix(1);
      else if (s.starts_with("="))
        op_ = Op::Eq, s.remove_prefix(1);
      if (s.empty() && (op_ == Op::Eq || op_ == Op::Ne)) {
        // "" meets empty cells and empty text; "=" alone meets empty cells only.
        kind_ = Kind::Empty;
        blankOnly_ = op_ == Op::Eq && !c.asText().empty();
      } else if (s.empty()) {
        // ">" and the other orders with nothing after them compare texts with the empty one:
        // ">" meets every text that is not empty.
        kind_ = Kind::Text;
      } else if (auto n = readNumber(s, reader)) {  // ">="&"1/1/2020" compares dates
        kind_ = Kind::Number;
        number_ = *n;
      } else if (compareTextNoCase(s, "TRUE") == 0 || compareTextNoCase(s, "FALSE") == 0) {
        kind_ = Kind::Boolean;
        boolean_ = compareTextNoCase(s, "TRUE") == 0;
      } else if (auto e = errorFromText(s)) {
        kind_ = Kind::Error;
        error_ = *e;
      } else {
        kind_ = Kind::Text;
        text_ = std::string(s);
        pattern_ = Wildcard(s);
      }
      break;
    }
  }
  // "" and "=" meet empty cells, "<>" and "<>x" meet them too; nothing else does.
  matchesEmpty_ = kind_ == Kind::Empty ? op_ == Op::Eq : op_ == Op::Ne;
}

// The text criteria read last on this thread, each in the place its text hashes to, one table
// per date system (a text's date is a serial of its workbook's system). A text is kept only
// when reading it asked no clock, so that what is kept is all its text says; a text changed in
// its cell is another text, read anew. A place is given to another text only when no call in
// progress read it: its stamp is older than the outermost call's.
struct KeptCriteria::Tables {
  static constexpr std::size_t kPlaces = 4096;
  struct Place {
    std::string text;
    std::optional<Criterion> criterion;
    std::uint64_t stamp = 0;
  };
  std::vector<Place> byText[2];
  std::uint64_t stamp = 0;      // the last call's
  std::uint64_t outermost = 0;  // the outermost call's in progress
  int inUse = 0;
};

namespace {

thread_local KeptCriteria::Tables tKeptCriteria;

// A text's number as the formula computed reads it (textAsNumber), noting whether the clock
// was asked.
struct CriterionReading {
  DateSystem dates;
  TextClock clock;
  bool askedClock = false;
  static int year(void* self) {
    auto* r = static_cast<CriterionReading*>(self);
    r->askedClock = true;
    return r->clock();
  }
  static std::optional<double> number(std::string_view text, void* self) {
    auto* r = static_cast<CriterionReading*>(self);
    return numberFromText(text, r->dates, TextClock{&CriterionReading::year, r});
  }
};

}  // namespace

KeptCriteria::KeptCriteria() : tables_(tKeptCriteria), stamp_(++tables_.stamp) {
  if (tables_.inUse++ == 0) tables_.outermost = stamp_;
}

KeptCriteria::~KeptCriteria() { --tables_.inUse; }

const Criterion& KeptCriteria::read(const Value& v, CallArgs& a, std::optional<Criterion>& own) {
  if (!v.isText()) return own.emplace(v);
  EvalContext& ctx = a.context();
  CriterionReading reading{ctx.dateSystem(a.caller().sheet), textClock(ctx)};
  std::vector<Tables::Place>& places = tables_.byText[reading.dates == DateSystem::D1904 ? 1 : 0];
  if (places.empty()) places.resize(Tables::kPlaces);
  const std::string_view text = v.asText();
  Tables::Place& place = places[std::hash<std::string_view>()(text) % Tables::kPlaces];
  if (place.criterion && place.text == text) {
    place.stamp = stamp_;
    return *place.criterion;
  }
  Criterion c(v, &CriterionReading::number, &reading);
  if (reading.askedClock || (place.criterion && place.stamp >= tables_.outermost)) return own.emplace(std::move(c));
  place.text.assign(text);
  place.criterion = std::move(c);
  place.stamp = stamp_;
  return *place.criterion;
}

bool Criterion::compare(int c) const {
  switch (op_) {
    case Op::Eq:
      return c == 0;
    case Op::Ne:
      return c != 0;
    case Op::Lt:
      return c < 0;
    case Op::Le:
      return c <= 0;
    case Op::Gt:
      return c > 0;
    case Op::Ge:
      return c >= 0;
  }
  return false;
}

std::optional<double> Criterion::countSorted(const std::vector<double>& sorted) const {
  if (kind_ != Kind::Number) return std::nullopt;
  const auto lower = std::lower_bound(sorted.begin(), sorted.end(), number_) - sorted.begin();
  const auto upper = std::upper_bound(sorted.begin(), sorted.end(), number_) - sorted.begin();
  const auto size = static_cast<std::ptrdiff_t>(sorted.size());
  switch (op_) {
    case Op::Eq: return double(upper - lower);
    case Op::Ne: return double(size - (upper - lower));
    case Op::Lt: return double(lower);
    case Op::Le: return double(upper);
    case Op::Gt: return double(size - upper);
    case Op::Ge: return double(size - lower);
  }
  return std::nullopt;
}

bool Wildcard::literal() const {
  return std::all_of(kinds_.begin(), kinds_.end(), [](char k) { return k == 'c'; });
}

bool EqualityCounts::answers(const Criterion& crit) {
  return crit.op_ == Criterion::Op::Eq && (crit.kind_ != Criterion::Kind::Text || crit.pattern_.literal());
}

void EqualityCounts::add(const Area& area, EvalContext& ctx, double sign) {
  double stored = 0;
  auto number = [&](double x) { numbers_[x == 0 ? 0.0 : x] += sign; };
  visitAreaCells(
      area, ctx,
      [&](std::int64_t, const Value& v) {
        if (v.isEmpty()) return true;
        ++stored;
        if (v.isNumber()) {
          number(v.asNumber());
        } else if (v.isText()) {
          if (v.asText().empty()) emptyTexts_ += sign;
          if (auto n = textAsNumber(v.asText())) number(*n);
          texts_[upperText(decodeUtf8(v.asText()))] += sign;
        } else if (v.isBoolean()) {
          (v.asBoolean() ? trues_ : falses_) += sign;
        } else if (v.isError()) {
          errors_[static_cast<int>(v.asError())] += sign;
        }
        return true;
      },
      [&](std::int64_t, const double* values, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) number(values[i]);
        stored += static_cast<double>(n);
        return true;
      });
  empties_ += sign * (static_cast<double>(area.count()) - stored);
}

std::optional<double> EqualityCounts::count(const Criterion& crit) const {
  if (crit.op_ != Criterion::Op::Eq) return std::nullopt;
  auto found = [](const auto& map, const auto& key) {
    auto it = map.find(key);
    return it == map.end() ? 0.0 : it->second;
  };
  switch (crit.kind_) {
    case Criterion::Kind::Empty:
      return empties_ + (crit.blankOnly_ ? 0 : emptyTexts_);
    case Criterion::Kind::Number:
      return found(numbers_, crit.number_ == 0 ? 0.0 : crit.number_);
    case Criterion::Kind::Boolean:
      return crit.boolean_ ? trues_ : falses_;
    case Criterion::Kind::Error:
      return found(errors_, static_cast<int>(crit.error_));
    case Criterion::Kind::Text:
      if (!crit.pattern_.literal()) return std::nullopt;
      return found(texts_, crit.pattern_.upperCased());
  }
  return std::nullopt;
}

bool Criterion::matches(const Value& cell) const {
  if (cell.isEmpty()) return matchesEmpty_;
  switch (kind_) {
    case Kind::Empty:
      // "" meets empty text as well as empty cells; "<>" meets every stored cell.
      if (op_ == Op::Eq) return !blankOnly_ && cell.isText() && cell.asText().empty();
      return op_ == Op::Ne;
    case Kind::Number: {
      double x;
      if (cell.isNumber()) {
        x = cell.asNumber();
      } else if (cell.isText() && op_ == Op::Eq) {
        // Text that reads as a number meets an equality with it ("3" meets "=3"), yet the host
        // counts every text as unequal to a number ("3" meets "<>3" too); a comparison of
        // order takes numbers only, so "3" is neither above nor below 2.
        auto n = textAsNumber(cell.asText());
        if (!n) return false;
        x = *n;
      } else {
        return op_ == Op::Ne;
      }
      return compare(x < number_ ? -1 : x > number_ ? 1 : 0);
    }
    case Kind::Boolean:
      if (!cell.isBoolean()) return op_ == Op::Ne;
      return compare(int(cell.asBoolean()) - int(boolean_));
    case Kind::Error:
      if (!cell.isError()) return op_ == Op::Ne;
      return compare(cell.asError() == error_ ? 0 : 1) && (op_ == Op::Eq || op_ == Op::Ne);
    case Kind::Text:
      if (op_ == Op::Eq || op_ == Op::Ne) {
        bool eq = cell.isText() && pattern_.matches(cell.asText());
        return op_ == Op::Eq ? eq : !eq;
      }
      if (!cell.isText()) return false;
      return compare(compareTextNoCase(cell.asText(), text_));
  }
  return false;
}

// ---- grids ----

Area clipToUsed(const Area& a, EvalContext& ctx) {
  Area used = ctx.usedArea(a.sheet);
  Area c = a;
  c.row2 = std::max(a.row1, std::min(a.row2, used.row2));
  c.col2 = std::max(a.col1, std::min(a.col2, used.col2));
  return c;
}

Array readArea(const Area& a, EvalContext& ctx) { return areaValues(clipToUsed(a, ctx), ctx); }

std::optional<Grid> Grid::from(const Operand& op, EvalContext& ctx) {
  Grid g;
  g.ctx_ = &ctx;
  if (op.isValue()) {
    g.scalar_ = op.value();
    g.rows_ = g.cols_ = g.fullRows_ = g.fullCols_ = 1;
  } else if (op.isArray()) {
    g.array_ = &op.array();
    g.rows_ = g.fullRows_ = op.array().rows();
    g.cols_ = g.fullCols_ = op.array().cols();
  } else {
    if (!op.reference().isSingleArea()) return std::nullopt;
    const Area& a = op.reference().areas[0];
    g.area_ = a;
    g.fullRows_ = a.rows();
    g.fullCols_ = a.cols();
    Area c = clipToUsed(a, ctx);
    g.rows_ = c.rows();
    g.cols_ = c.cols();
  }
  return g;
}

Value Grid::at(std::int32_t r, std::int32_t c) const {
  if (scalar_) return *scalar_;
  if (array_ && array_->isNumbers()) return array_->numbers()[static_cast<std::size_t>(r) * cols_ + c];
  if (array_) return array_->at(r, c);
  return ctx_->cellValue(CellRef{area_.sheet, area_.row1 + r, area_.col1 + c});
}

// ---- logical lists ----

std::optional<ErrorCode> forEachLogical(const Operand& op, EvalContext& ctx, bool& seen,
                                        const std::function<void(bool)>& f) {
  if (op.isValue()) {
    bool b = false;
    ErrorCode e = ErrorCode::Value;
    if (!coerceToBoolean(op.value(), b, e)) return e;
    seen = true;
    f(b);
    return std::nullopt;
  }
  std::optional<ErrorCode> err;
  forEachValue(op, ctx, [&](const Value& v) {
    if (v.isError()) {
      err = v.asError();
      return false;
    }
    if (v.isNumber()) {
      seen = true;
      f(v.asNumber() != 0);
    } else if (v.isBoolean()) {
      seen = true;
      f(v.asBoolean());
    }
    return true;
  });
  return err;
}

}  // namespace platform::formula::functions

namespace platform::formula {

using functions::Criterion;

CriteriaIndex::CriteriaIndex(const Area& area, EvalContext& ctx) {
  // The rows below the used ones are empty; the columns stay, so that an index counts as in
  // the whole area.
  Area cut = area;
  cut.row2 = functions::clipToUsed(area, ctx).row2;
  numbers_.assign(static_cast<std::size_t>(cut.count()), 0.0);
  kinds_.assign(numbers_.size(), kOther);
  auto number = [&](std::uint32_t i, double x) {
    numbers_[i] = x;
    kinds_[i] = kNumber;
    byNumber_[x == 0 ? 0.0 : x].push_back(i);
    sorted_.emplace_back(x, i);
  };
  // Cells arrive row by row, so each list of cells is ascending.
  visitAreaCells(
      cut, ctx,
      [&](std::int64_t at, const Value& v) {
        const auto i = static_cast<std::uint32_t>(at);
        if (v.isNumber()) {
          number(i, v.asNumber());
        } else if (v.isText()) {
          if (auto n = textAsNumber(v.asText())) byNumber_[*n == 0 ? 0.0 : *n].push_back(i);
          std::u32string upper = decodeUtf8(v.asText());
          for (char32_t& c : upper) c = upperChar(c);
          byText_[std::move(upper)].push_back(i);
        } else if (v.isBoolean()) {
          (v.asBoolean() ? trues_ : falses_).push_back(i);
        } else if (v.isError()) {
          kinds_[i] = static_cast<std::uint8_t>(kError + static_cast<int>(v.asError()));
          byError_[static_cast<int>(v.asError())].push_back(i);
        }
        return true;
      },
      [&](std::int64_t at, const double* x, std::size_t n) {
        for (std::size_t k = 0; k < n; ++k) number(static_cast<std::uint32_t>(at + std::int64_t(k)), x[k]);
        return true;
      });
  std::stable_sort(sorted_.begin(), sorted_.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  auto ascending = [](Cells& cells) {
    if (!std::is_sorted(cells.begin(), cells.end())) std::sort(cells.begin(), cells.end());
  };
  for (auto& [key, cells] : byNumber_) ascending(cells);
}

std::optional<std::span<const std::uint32_t>> CriteriaIndex::matching(const Criterion& crit,
                                                                      std::vector<std::uint32_t>& scratch) const {
  using Op = Criterion::Op;
  using Kind = Criterion::Kind;
  if (crit.matchesEmpty_) return std::nullopt;
  static const Cells none;
  auto found = [&](const auto& map, const auto& key) -> std::span<const std::uint32_t> {
    auto it = map.find(key);
    return it == map.end() ? std::span<const std::uint32_t>(none) : std::span<const std::uint32_t>(it->second);
  };
  if (crit.op_ == Op::Eq) {
    switch (crit.kind_) {
      case Kind::Number: return found(byNumber_, crit.number_ == 0 ? 0.0 : crit.number_);
      case Kind::Boolean: return std::span<const std::uint32_t>(crit.boolean_ ? trues_ : falses_);
      case Kind::Error: return found(byError_, static_cast<int>(crit.error_));
      case Kind::Text:
        if (!crit.pattern_.literal()) return std::nullopt;
        return found(byText_, crit.pattern_.upperCased());
      case Kind::Empty: return std::nullopt;
    }
    return std::nullopt;
  }
  if (crit.kind_ != Kind::Number || crit.op_ == Op::Ne) return std::nullopt;
  // An order of a number takes the numbers alone: a stretch of the sorted ones.
  auto below = [](const std::pair<double, std::uint32_t>& p, double x) { return p.first < x; };
  auto above = [](double x, const std::pair<double, std::uint32_t>& p) { return x < p.first; };
  const auto lower = std::lower_bound(sorted_.begin(), sorted_.end(), crit.number_, below);
  const auto upper = std::upper_bound(sorted_.begin(), sorted_.end(), crit.number_, above);
  auto from = sorted_.begin(), to = sorted_.end();
  switch (crit.op_) {
    case Op::Lt: to = lower; break;
    case Op::Le: to = upper; break;
    case Op::Gt: from = upper; break;
    default: from = lower; break;  // Ge
  }
  scratch.clear();
  scratch.reserve(static_cast<std::size_t>(to - from));
  for (auto it = from; it != to; ++it) scratch.push_back(it->second);
  std::sort(scratch.begin(), scratch.end());
  return std::span<const std::uint32_t>(scratch);
}

std::int64_t CriteriaIndex::firstEqual(const Value& key, const std::u32string& upper) const {
  auto first = [](const Cells& cells) { return cells.empty() ? std::int64_t(-1) : std::int64_t(cells.front()); };
  if (key.isBoolean()) return first(key.asBoolean() ? trues_ : falses_);
  if (key.isText()) {
    auto it = byText_.find(upper);
    return it == byText_.end() ? -1 : first(it->second);
  }
  if (!key.isNumber()) return -1;
  // Equal numbers stand in sheet order in the sorted ones, so the first of them is the first cell.
  const double x = key.asNumber();
  auto it = std::lower_bound(sorted_.begin(), sorted_.end(), x,
                             [](const std::pair<double, std::uint32_t>& p, double v) { return p.first < v; });
  return it == sorted_.end() || it->first != x ? -1 : std::int64_t(it->second);
}

bool CriteriaIndex::orders(const Criterion& crit) {
  using Op = Criterion::Op;
  return crit.kind_ == Criterion::Kind::Number && crit.op_ != Op::Eq && crit.op_ != Op::Ne;
}

void CriteriaIndex::keepOrdered(const Criterion& crit, std::span<const std::uint32_t> cells,
                                std::vector<std::uint32_t>& out) const {
  out.clear();
  out.reserve(cells.size());
  const double x = crit.number_;
  // One loop per operator, so that the test of each cell is a comparison alone.
  auto keep = [&](auto meets) {
    for (std::uint32_t i : cells)
      if (i < numbers_.size() && kinds_[i] == kNumber && meets(numbers_[i])) out.push_back(i);
  };
  using Op = Criterion::Op;
  switch (crit.op_) {
    case Op::Lt: return keep([x](double v) { return v < x; });
    case Op::Le: return keep([x](double v) { return v <= x; });
    case Op::Gt: return keep([x](double v) { return v > x; });
    case Op::Ge: return keep([x](double v) { return v >= x; });
    default: return keep([&](double v) { return crit.compare(v < x ? -1 : v > x ? 1 : 0); });
  }
}

std::shared_ptr<const CriteriaIndex> criteriaIndex(const Area& area, EvalContext& ctx) {
  // Larger areas than this are walked: their index would take more than it saves.
  constexpr std::int64_t kMostIndexed = std::int64_t(1) << 22;
  SharedResults* shared = ctx.sharedResults();
  if (!shared || area.count() < kKeyedArea) return nullptr;
  if (auto kept = shared->findIndex(area)) return kept;
  if (std::int64_t(functions::clipToUsed(area, ctx).rows()) * area.cols() > kMostIndexed) return nullptr;
  if (!shared->askedAgain(area, 'I', false)) return nullptr;
  const std::uint64_t circular = shared->circularCount();
  auto index = std::make_shared<const CriteriaIndex>(area, ctx);
  // A circle met on the way leaves values that may change within this recalculation.
  if (shared->circularCount() != circular) return nullptr;
  shared->keepIndex(area, index);
  return index;
}

}  // namespace platform::formula
