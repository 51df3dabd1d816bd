#pragma once
// FakeContext: a small in-memory EvalContext for formula and function tests.
//
//   FakeContext ctx;                     // workbook "Book1.xlsx": Sheet1 (kSheet1),
//                                        //   Sheet2 (kSheet2), "My Sheet" (kMySheet);
//                                        // workbook "Book2.xlsx": Data (kData)
//   ctx.set("A1", 3);                    // a value; address text as Range() takes it,
//   ctx.set("Sheet2!B2", "text");        //   unqualified addresses are on Sheet1
//   ctx.set("A1:A3", {1, 2, 3});         // a range, filled row by row
//   ctx.setFormula("A4", "=SUM(A1:A3)"); // computed at every read (no caching); a cell
//                                        //   that reads itself while computing gives #REF!
//   ctx.setFormula("B1", "=A1:A3*2", true);  // an array formula of one cell (top-left shown)
//   ctx.defineName("Rate", "=$A$1");     // workbook level (Book1), Sheet1!$A$1
//   ctx.defineName("Local", "=$B$1", FakeContext::kSheet2);  // sheet level, Sheet2!$B$1
//   Value v = ctx.eval("=A1+1");         // result value of a formula held by a cell
//   Value w = ctx.eval("=A1:A3", "C2");  //   (default caller Sheet1!Z100; give another)
//   Operand a = ctx.evalArray("=A1:A3*2");  // array formula; references become arrays
//   Operand r = ctx.evalRaw("=OFFSET(A1,1,0)");  // undereferenced result, not array context
//   ctx.nowSerial = 45000.5;             // NOW(); random() hands out randomValues in turn
//
// Parse errors propagate as FormulaError, so EXPECT_THROW works on eval().

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/formula/address.h"
#include "platform/formula/eval_context.h"
#include "platform/formula/evaluator.h"
#include "platform/formula/formula.h"

namespace platform::formula::testing {

class FakeContext : public EvalContext {
 public:
  static constexpr SheetId kSheet1 = 1, kSheet2 = 2, kMySheet = 3, kData = 4;
  static constexpr const char* kDefaultCaller = "Sheet1!Z100";

  double nowSerial = 45000.5;  // 2023-03-15 12:00
  std::vector<double> randomValues = {0.25, 0.5, 0.75, 0.125};

  FakeContext() {
    addSheet("Book1.xlsx", "Sheet1");
    addSheet("Book1.xlsx", "Sheet2");
    addSheet("Book1.xlsx", "My Sheet");
    addSheet("Book2.xlsx", "Data");
  }

  SheetId addSheet(std::string workbook, std::string name) {
    sheets_.push_back({std::move(workbook), std::move(name)});
    return static_cast<SheetId>(sheets_.size());
  }
  void renameSheet(SheetId sheet, std::string name) { sheets_[sheet - 1].name = std::move(name); }

  // Every cell of `address` gets `v`.
  void set(std::string_view address, const Value& v) {
    for (const Area& a : areas(address))
      for (std::int32_t r = a.row1; r <= a.row2; ++r)
        for (std::int32_t c = a.col1; c <= a.col2; ++c) cells_[key(a.sheet, r, c)] = Cell{v, nullptr, false};
  }
  // The cells of `address` row by row from `values`.
  void set(std::string_view address, std::initializer_list<Value> values) {
    Area a = areas(address).at(0);
    auto it = values.begin();
    for (std::int32_t r = a.row1; r <= a.row2; ++r)
      for (std::int32_t c = a.col1; c <= a.col2 && it != values.end(); ++c, ++it)
        cells_[key(a.sheet, r, c)] = Cell{*it, nullptr, false};
  }
  void clear(std::string_view address) {
    for (const Area& a : areas(address))
      for (std::int32_t r = a.row1; r <= a.row2; ++r)
        for (std::int32_t c = a.col1; c <= a.col2; ++c) cells_.erase(key(a.sheet, r, c));
  }
  // A formula in one cell (the first cell of `address`), parsed there.
  void setFormula(std::string_view address, std::string_view formula, bool array = false) {
    Area a = areas(address).at(0);
    CellRef at{a.sheet, a.row1, a.col1};
    cells_[key(a.sheet, a.row1, a.col1)] = Cell{Value(), parseFormula(formula, *this, at), array};
  }
  // A name whose definition is read as the host reads RefersTo, at A1 of its scope sheet
  // (Sheet1 for workbook names): references without a sheet are on that sheet.
  // scope 0 means workbook level of Book1.xlsx.
  void defineName(const std::string& name, std::string_view formula, SheetId scope = 0) {
    CellRef at{scope == 0 ? kSheet1 : scope, 0, 0};
    names_[{scope, upper(name)}] = parseNameFormula(formula, *this, at);
  }

  CellRef cell(std::string_view address) const {
    Area a = areas(address).at(0);
    return CellRef{a.sheet, a.row1, a.col1};
  }

  Value eval(std::string_view formula, std::string_view caller = kDefaultCaller) {
    CellRef at = cell(caller);
    auto f = parseFormula(formula, *this, at);
    return resultValue(evaluateFormula(*f, *this, at, false), *this, at);
  }
  Operand evalArray(std::string_view formula, std::string_view caller = kDefaultCaller) {
    CellRef at = cell(caller);
    auto f = parseFormula(formula, *this, at);
    Operand r = evaluateFormula(*f, *this, at, true);
    if (r.isReference()) return Operand(resultArray(r, *this));
    return r;
  }
  Operand evalRaw(std::string_view formula, std::string_view caller = kDefaultCaller) {
    CellRef at = cell(caller);
    auto f = parseFormula(formula, *this, at);
    return evaluateFormula(*f, *this, at, false);
  }

  // SheetResolver
  std::optional<SheetId> findSheet(std::string_view workbook, std::string_view sheet,
                                   SheetId near) const override {
    std::string wb = workbook.empty() ? workbookName(near < 1 || near > sheets_.size() ? kSheet1 : near)
                                      : std::string(workbook);
    for (std::size_t i = 0; i < sheets_.size(); ++i)
      if (upper(sheets_[i].workbook) == upper(wb) && upper(sheets_[i].name) == upper(sheet))
        return static_cast<SheetId>(i + 1);
    return std::nullopt;
  }
  std::string sheetName(SheetId sheet) const override {
    return sheet >= 1 && sheet <= sheets_.size() ? sheets_[sheet - 1].name : "#REF";
  }
  std::string workbookName(SheetId sheet) const override {
    return sheet >= 1 && sheet <= sheets_.size() ? sheets_[sheet - 1].workbook : "";
  }
  // Tables by their names, as findTable finds them.
  std::vector<TableShape> tables;
  std::optional<TableShape> findTable(std::string_view name, SheetId) const override {
    for (const TableShape& t : tables)
      if (upper(t.name) == upper(name)) return t;
    return std::nullopt;
  }
  // Sheets lie in the order they were added.
  std::vector<SheetId> sheetSpan(SheetId first, SheetId last) override {
    if (first < 1 || last < 1 || first > sheets_.size() || last > sheets_.size() ||
        workbookName(first) != workbookName(last))
      return {};
    std::vector<SheetId> out;
    for (SheetId s = std::min(first, last); s <= std::max(first, last); ++s) out.push_back(s);
    return out;
  }

  // EvalContext
  Value cellValue(const CellRef& c) override {
    auto it = cells_.find(key(c.sheet, c.row, c.col));
    if (it == cells_.end()) return Value();
    return compute(c, it->second);
  }
  bool visitArea(const Area& a, CellVisitor& visitor) override {
    auto it = cells_.lower_bound(key(a.sheet, a.row1, 0));
    auto end = cells_.upper_bound(key(a.sheet, a.row2, kMaxCols));
    // Copy the keys first: computing a formula may not change the map, but stay safe.
    std::vector<std::tuple<SheetId, std::int32_t, std::int32_t>> keys;
    for (; it != end; ++it) {
      auto [s, r, c] = it->first;
      if (c >= a.col1 && c <= a.col2) keys.push_back(it->first);
    }
    for (const auto& k : keys) {
      auto [s, r, c] = k;
      Value v = compute(CellRef{s, r, c}, cells_.at(k));
      if (v.isEmpty()) continue;
      if (!visitor.cell(r, c, v)) return false;
    }
    return true;
  }
  Area usedArea(SheetId sheet) const override {
    Area a{sheet, 0, 0, 0, 0};
    bool any = false;
    for (const auto& [k, cell] : cells_) {
      auto [s, r, c] = k;
      if (s != sheet) continue;
      if (!any) a = Area{sheet, r, c, r, c};
      any = true;
      a.row1 = std::min(a.row1, r);
      a.row2 = std::max(a.row2, r);
      a.col1 = std::min(a.col1, c);
      a.col2 = std::max(a.col2, c);
    }
    return a;
  }
  std::shared_ptr<const Formula> findName(SheetId scope, std::string_view name) const override {
    auto it = names_.find({scope, upper(name)});
    if (it != names_.end()) return it->second;
    it = names_.find({0, upper(name)});
    return it != names_.end() ? it->second : nullptr;
  }
  double now() override { return nowSerial; }
  void nameCircle(const std::vector<const Formula*>& chain) override {
    ++nameCircles;
    circleLength = chain.size();
  }
  int nameCircles = 0;           // names met reading themselves
  std::size_t circleLength = 0;  // of the last one's chain, the name met again counted twice
  double random() override {
    double r = randomValues.empty() ? 0.5 : randomValues[nextRandom_ % randomValues.size()];
    ++nextRandom_;
    return r;
  }

 private:
  struct SheetInfo {
    std::string workbook, name;
  };
  struct Cell {
    Value value;
    FormulaPtr formula;
    bool array = false;
  };
  using Key = std::tuple<SheetId, std::int32_t, std::int32_t>;

  static Key key(SheetId s, std::int32_t r, std::int32_t c) { return {s, r, c}; }
  static std::string upper(std::string_view s) {
    std::string u(s);
    for (char& ch : u)
      if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return u;
  }

  std::vector<Area> areas(std::string_view address) const {
    auto r = parseAddress(address, *this, CellRef{kSheet1, 0, 0});
    if (!r) throw std::invalid_argument("FakeContext: bad address " + std::string(address));
    return r->areas;
  }

  Value compute(const CellRef& at, const Cell& cell) {
    if (!cell.formula) return cell.value;
    Key k = key(at.sheet, at.row, at.col);
    if (busy_.count(k)) return Value(ErrorCode::Ref);
    busy_.insert(k);
    FormulaPtr f = cell.formula;  // keep alive while computing
    Value v = resultValue(evaluateFormula(*f, *this, at, cell.array), *this, at, cell.array);
    busy_.erase(k);
    return v;
  }

  std::vector<SheetInfo> sheets_;
  std::map<Key, Cell> cells_;
  std::map<std::pair<SheetId, std::string>, FormulaPtr> names_;
  std::set<Key> busy_;
  std::size_t nextRandom_ = 0;
};

}  // namespace platform::formula::testing
