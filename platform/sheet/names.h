#pragma once
// Defined names. A name belongs to its workbook or to one of its sheets; what it refers to is
// any formula (a range, an OFFSET over a count cell, another name, a constant). Redefining a
// name replaces it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/formula/formula.h"

namespace platform::sheet {

class Range;
class Workbook;

struct NameDef {
  std::string name;                          // as given when defined
  formula::SheetId scope = formula::kNoSheet;  // kNoSheet: workbook level
  formula::FormulaPtr formula;
  formula::CellRef origin;  // the cell relative references count from
  bool visible = true;
};

// The names of one workbook. A file may define tens of thousands: a name is found through an
// index by scope and name, any case, and the list is put in the host's order only when it is
// read whole. A name removed leaves its place empty until then, so that removing many is
// linear.
class NameTable {
 public:
  NameDef* find(formula::SheetId scope, std::string_view name);
  const NameDef* find(formula::SheetId scope, std::string_view name) const;
  // Sheet-level first, then workbook-level, as a formula on sheet `scope` sees a name.
  const NameDef* lookup(formula::SheetId scope, std::string_view name) const;
  void define(NameDef def);
  bool remove(formula::SheetId scope, std::string_view name);
  std::vector<NameDef> removeScope(formula::SheetId scope);
  // In the order the host lists them: by name, any case; names alike but for their scope in
  // the order they were defined.
  const std::vector<NameDef>& all() const;

 private:
  static std::size_t keyOf(formula::SheetId scope, std::string_view name);
  void reindex() const;

  // Drops the places of removed names.
  void compact() const;

  // Kept in order, or appended since it was (`sorted_` false); the index maps a scope and
  // name's key to its places in `defs_`. A removed name's place has an empty name (no name is
  // empty) and is in no index; `removed_` counts them.
  mutable std::vector<NameDef> defs_;
  mutable std::unordered_multimap<std::size_t, std::size_t> index_;
  mutable bool sorted_ = true;
  mutable std::size_t removed_ = 0;
};

// True when `name` may be defined: letters, digits, "_", "." and "\" starting with a letter,
// "_" or "\", no cell address and not "R" or "C".
bool isValidName(std::string_view name);

// One defined name, as the object model hands it out.
class Name {
 public:
  Name(Workbook& book, formula::SheetId scope, std::string name)
      : book_(&book), scope_(scope), name_(std::move(name)) {}

  // "Total", or "Sheet1!Total" for a sheet-level name.
  std::string name() const;
  std::string refersTo() const;       // "=Sheet1!$A$1:$A$10"
  std::string refersToR1C1() const;   // "=Sheet1!R1C1:R10C1"
  void setRefersTo(std::string_view text);
  // The range the name refers to; throws HostError when it refers to no range.
  Range refersToRange() const;
  bool visible() const;
  void setVisible(bool on);
  void remove();  // the host's Delete
  formula::SheetId scope() const { return scope_; }

 private:
  const NameDef& def() const;

  Workbook* book_;
  formula::SheetId scope_;
  std::string name_;
};

// A Names collection: a workbook's (every name of the workbook and of its sheets) or a
// worksheet's (its sheet-level names).
class NameCollection {
 public:
  NameCollection(Workbook& book, formula::SheetId scope) : book_(&book), scope_(scope) {}

  // Defines or redefines a name. `name` may carry a sheet ("Sheet1!Total") to make a
  // sheet-level name from the workbook's collection. Throws HostError for a bad name or a
  // definition that does not parse.
  Name add(std::string_view name, std::string_view refersTo);
  Name addR1C1(std::string_view name, std::string_view refersToR1C1);
  std::size_t count() const;
  Name item(std::size_t index) const;  // 1-based
  Name item(std::string_view name) const;
  std::optional<Name> find(std::string_view name) const;

 private:
  std::vector<const NameDef*> members() const;
  Name define(std::string_view name, std::string_view text, formula::Dialect dialect);

  Workbook* book_;
  formula::SheetId scope_;  // kNoSheet for the workbook's collection
};

}  // namespace platform::sheet
