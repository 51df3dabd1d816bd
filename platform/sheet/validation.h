#pragma once
// Data validation of one worksheet: rules (type, operator, bounds, in-cell lists, alert style,
// messages), each over a set of areas, no cell under two rules. Bounds are kept as the text
// given: a number ("0"), a formula ("=$B$3") or, for lists, the items ("1,2,3").

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sheet/area_index.h"
#include "platform/sheet/format_grid.h"

namespace platform::sheet {

struct ValidationRule {
  std::int32_t type = xlValidateInputOnly;  // an XlDVType
  std::int32_t alertStyle = xlValidAlertStop;
  std::int32_t op = xlBetween;  // an XlFormatConditionOperator
  std::string formula1;
  std::string formula2;
  bool ignoreBlank = true;
  bool inCellDropdown = true;
  bool showInput = true;
  bool showError = true;
  std::string inputTitle;
  std::string inputMessage;
  std::string errorTitle;
  std::string errorMessage;
  bool operator==(const ValidationRule&) const = default;
};

class ValidationStore {
 public:
  struct Entry {
    ValidationRule rule;
    std::vector<Area> areas;  // disjoint
  };

  // Validation.Add over a range's areas. The host refuses it with kObjectDefinedError when a
  // cell of the range has a validation already (Delete first), and when the arguments do not
  // suit the type: a list or custom rule needs formula1; a number, date, time or length rule
  // needs formula1 or formula2; formulas are at most 255 characters; alert style and
  // operator must be the host's values. Omitted alert style and operator take the defaults
  // (stop, between).
  void add(const std::vector<Area>& areas, std::int32_t type,
           std::optional<std::int32_t> alertStyle = std::nullopt,
           std::optional<std::int32_t> op = std::nullopt,
           std::optional<std::string> formula1 = std::nullopt,
           std::optional<std::string> formula2 = std::nullopt);

  // The same with a whole rule (its messages and switches too), as a file gives it: the rule's
  // type, alert style, operator and bounds are checked as by add.
  void add(const std::vector<Area>& areas, ValidationRule rule);

  // Validation.Delete: the cells of the areas lose their validation. Never fails.
  void remove(const std::vector<Area>& areas);
  void clear(const Area& area) { remove({area}); }

  // The rule of one cell, or nullptr.
  const ValidationRule* find(std::int32_t row, std::int32_t col) const;
  // True when some cell of `area` has a validation.
  bool holdsAny(const Area& area) const;
  // The rule every cell of the areas has, or nullptr when some cell has none or the cells
  // have different rules (the host then refuses to read the range's validation).
  const ValidationRule* common(const std::vector<Area>& areas) const;

  // Validation.Modify: a new type, alert style, operator and bounds, checked as by add, for
  // the areas' cells that have a validation; the messages and switches stay.
  void modifyRule(const std::vector<Area>& areas, std::int32_t type,
                  std::optional<std::int32_t> alertStyle = std::nullopt,
                  std::optional<std::int32_t> op = std::nullopt,
                  std::optional<std::string> formula1 = std::nullopt,
                  std::optional<std::string> formula2 = std::nullopt);

  // Sets a property of the validation of the areas' cells (IgnoreBlank, InCellDropdown,
  // ShowError, the titles and messages, or Modify). Cells without validation stay without;
  // when no cell has one the host refuses with kObjectDefinedError.
  void modify(const std::vector<Area>& areas, const std::function<void(ValidationRule&)>& fn);

  // Copies the validations of `source` in `from` so that its top-left cell lands on
  // (destRow, destCol); the destination's earlier validations are replaced.
  void copyFrom(const ValidationStore& from, const Area& source, std::int32_t destRow,
                std::int32_t destCol, bool transpose);

  // Areas follow inserted and deleted rows and columns.
  void shift(bool rows, std::int32_t at, std::int32_t count);

  const std::vector<Entry>& entries() const { return entries_; }

 private:
  void addChecked(ValidationRule rule, const std::vector<Area>& areas);
  void addEntry(ValidationRule rule, std::vector<Area> areas);
  void reindex();

  std::vector<Entry> entries_;
  // Every area by its entry, and the entries by their rule's hash: while indexed_, a rule
  // added is checked against its neighbours and joins its equal without a look at all of them.
  // A change of other kinds leaves them to be made again at the next add.
  AreaIndex<std::size_t> index_;
  std::unordered_map<std::size_t, std::vector<std::size_t>> byRule_;
  bool indexed_ = true;
};

// The Validation object a range hands out, over its sheet's store and its areas. Reading a
// property of a range whose cells do not share one validation is refused with
// kObjectDefinedError, as the host does.
class ValidationFormat {
 public:
  ValidationFormat(ValidationStore& store, std::vector<Area> areas)
      : store_(&store), areas_(std::move(areas)) {}

  void add(std::int32_t type, std::optional<std::int32_t> alertStyle = std::nullopt,
           std::optional<std::int32_t> op = std::nullopt,
           std::optional<std::string> formula1 = std::nullopt,
           std::optional<std::string> formula2 = std::nullopt) {
    store_->add(areas_, type, alertStyle, op, std::move(formula1), std::move(formula2));
  }
  void modify(std::int32_t type, std::optional<std::int32_t> alertStyle = std::nullopt,
              std::optional<std::int32_t> op = std::nullopt,
              std::optional<std::string> formula1 = std::nullopt,
              std::optional<std::string> formula2 = std::nullopt) {
    store_->modifyRule(areas_, type, alertStyle, op, std::move(formula1), std::move(formula2));
  }
  void remove() { store_->remove(areas_); }  // Validation.Delete

  const ValidationRule& rule() const;  // the shared rule, or refused
  std::int32_t type() const { return rule().type; }
  std::int32_t alertStyle() const { return rule().alertStyle; }
  std::int32_t op() const { return rule().op; }
  const std::string& formula1() const { return rule().formula1; }
  const std::string& formula2() const { return rule().formula2; }
  bool ignoreBlank() const { return rule().ignoreBlank; }
  bool inCellDropdown() const { return rule().inCellDropdown; }
  bool showInput() const { return rule().showInput; }
  bool showError() const { return rule().showError; }
  const std::string& inputTitle() const { return rule().inputTitle; }
  const std::string& inputMessage() const { return rule().inputMessage; }
  const std::string& errorTitle() const { return rule().errorTitle; }
  const std::string& errorMessage() const { return rule().errorMessage; }

  void setIgnoreBlank(bool on) {
    set([on](ValidationRule& r) { r.ignoreBlank = on; });
  }
  void setInCellDropdown(bool on) {
    set([on](ValidationRule& r) { r.inCellDropdown = on; });
  }
  void setShowInput(bool on) {
    set([on](ValidationRule& r) { r.showInput = on; });
  }
  void setShowError(bool on) {
    set([on](ValidationRule& r) { r.showError = on; });
  }
  void setInputTitle(std::string t) {
    set([&](ValidationRule& r) { r.inputTitle = t; });
  }
  void setInputMessage(std::string t) {
    set([&](ValidationRule& r) { r.inputMessage = t; });
  }
  void setErrorTitle(std::string t) {
    set([&](ValidationRule& r) { r.errorTitle = t; });
  }
  void setErrorMessage(std::string t) {
    set([&](ValidationRule& r) { r.errorMessage = t; });
  }

 private:
  void set(const std::function<void(ValidationRule&)>& fn) { store_->modify(areas_, fn); }

  ValidationStore* store_;
  std::vector<Area> areas_;
};

}  // namespace platform::sheet
