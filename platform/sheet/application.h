#pragma once
// The host application: its open workbooks, the active workbook and sheet, the selection,
// the calculation mode and the copy marquee.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sheet/constants.h"
#include "platform/sheet/range.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::formula {
class EvalContext;
class SheetResolver;
}  // namespace platform::formula

namespace platform::sheet {

class Application;
class Calculator;

class WorkbookCollection {
 public:
  explicit WorkbookCollection(Application& app) : app_(&app) {}
  // A new workbook "Book<n>" with the application's number of sheets; it becomes active.
  Workbook& add();
  // The same named `name` (a file's): the numbers of Book<n> count blank workbooks alone.
  Workbook& add(std::string name);
  std::size_t count() const;
  Workbook& item(std::size_t index) const;  // 1-based
  Workbook& item(std::string_view name) const;
  void close(Workbook& book);

 private:
  Application* app_;
};

class Application {
 public:
  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  WorkbookCollection workbooks() { return WorkbookCollection(*this); }
  Workbook* activeWorkbook() const { return activeBook_; }
  Worksheet* activeSheet() const;
  // The selection of the active sheet; HostError when no workbook is open.
  Range selection() const;
  Range activeCell() const;

  // xlCalculationAutomatic or xlCalculationManual (semi-automatic counts as automatic here).
  std::int32_t calculation() const { return calculation_; }
  void setCalculation(std::int32_t mode);
  void calculate();

  // xlCopy while a copied range waits to be pasted, else 0 (False).
  std::int32_t cutCopyMode() const { return clipboard_ ? xlCopy : 0; }
  void setCutCopyMode(std::int32_t mode);  // 0 (False) removes the marquee

  std::string version() const { return "11.0"; }
  // The author of new comments.
  std::string userName() const { return userName_; }
  void setUserName(std::string name) { userName_ = std::move(name); }
  std::string path() const { return path_; }
  void setPath(std::string path) { path_ = std::move(path); }
  std::int32_t sheetsInNewWorkbook() const { return sheetsInNewWorkbook_; }
  void setSheetsInNewWorkbook(std::int32_t n);

  // Application.Range: address text or a name, resolved on the active sheet.
  Range range(std::string_view address) const;
  // Application.Evaluate: `text` (the leading "=" optional) as a formula of the active sheet,
  // relative references counted from its A1, evaluated as an array formula there; the values
  // of the result (a single value as 1 x 1, a reference as its cells' values). Text that is no
  // formula gives #VALUE!, as the host's Evaluate does; one that reads another workbook's
  // cells gives #REF! (no external link is followed). HostError without an active sheet.
  formula::Array evaluate(std::string_view text);
  // Nothing (nullopt) when the ranges share no cell; HostError when on different sheets.
  std::optional<Range> intersect(const Range& a, const Range& b) const;
  Range unionOf(const Range& a, const Range& b) const;

  // ---- Model internals ----
  // The calculator is held apart (calculator.h), so that what reaches the Application does not
  // take in the formula engine's insides; a source that drives it includes calculator.h.
  Calculator& calculator() { return *calc_; }
  // The calculator as a caller that does not include it sees it: the sheets by name, for
  // formula text read or written, and the context a chart's series text is read in.
  const formula::SheetResolver& sheetResolver() const;
  formula::EvalContext& evalContext();
  // A uniform number in [0, 1) from the generator RAND draws from.
  double random();
  Worksheet* sheetById(formula::SheetId id) const;
  formula::SheetId registerSheet(Worksheet* ws);
  void unregisterSheet(formula::SheetId id);
  // A detached sheet comes back under its old id.
  void reregisterSheet(formula::SheetId id, Worksheet* ws);
  std::uint32_t nextWorkbookId() { return nextBookId_++; }
  const std::vector<std::unique_ptr<Workbook>>& workbookList() const { return books_; }
  void setActiveWorkbook(Workbook* book) { activeBook_ = book; }
  // Reported by every edit: in automatic mode the next read recalculates first.
  void afterChange();
  // Brings values up to date before a read when calculation is automatic.
  void ensureCalculated();
  // In automatic calculation, the formulas of `area` brought up to date now, with what they
  // read, and the others left for the next ensureCalculated: what a front end shows comes
  // first. Everything at once where volatile formulas are (they change with every
  // calculation, so each cell computed twice would show two draws).
  void calculateFirst(const formula::Area& area);
  bool isAutomatic() const { return calculation_ != xlCalculationManual; }
  const std::optional<Range>& clipboard() const { return clipboard_; }
  void setClipboard(std::optional<Range> source) { clipboard_ = std::move(source); }

 private:
  friend class WorkbookCollection;

  std::unique_ptr<Calculator> calc_;
  std::vector<std::unique_ptr<Workbook>> books_;
  std::vector<Worksheet*> sheetsById_;
  Workbook* activeBook_ = nullptr;
  std::int32_t calculation_ = xlCalculationAutomatic;
  bool pending_ = false;
  bool calculating_ = false;
  std::optional<Range> clipboard_;
  std::string path_ = "/usr/lib/tavo";
  std::string userName_ = "User";
  std::int32_t sheetsInNewWorkbook_ = 3;
  std::uint32_t nextBookId_ = 1;
  std::uint32_t nextBookNumber_ = 1;
};

}  // namespace platform::sheet
