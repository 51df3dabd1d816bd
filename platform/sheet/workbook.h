#pragma once
// A workbook: its worksheets in tab order, its names, its file name and saved state.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/common/local_text.h"
#include "platform/formula/number_format.h"
#include "platform/sheet/format.h"
#include "platform/sheet/line_shift.h"
#include "platform/sheet/names.h"
#include "platform/sheet/sheet_settings.h"

namespace platform::chart {
class ChartSheets;
}

namespace platform::sheet {

class Application;
class Worksheet;
class Workbook;

// The Worksheets (or Sheets) collection of a workbook.
class SheetCollection {
 public:
  explicit SheetCollection(Workbook& book) : book_(&book) {}
  std::size_t count() const;
  Worksheet& item(std::size_t index) const;  // 1-based; HostError "Subscript out of range"
  Worksheet& item(std::string_view name) const;
  Worksheet* find(std::string_view name) const;
  // A new worksheet named "Sheet" + the next number, before `before` or after `after`
  // (neither: before the active sheet). It becomes the active sheet.
  Worksheet& add(Worksheet* before = nullptr, Worksheet* after = nullptr);

 private:
  Workbook* book_;
};

class Workbook {
 public:
  Workbook(Application& app, std::uint32_t id, std::string name);
  ~Workbook();
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  Application& application() const { return *app_; }
  std::uint32_t id() const { return id_; }

  std::string name() const { return name_; }
  // The name a save gives it ("Report.xlsx"), and its folder.
  void setFileName(std::string folder, std::string name);
  std::string path() const { return path_; }
  std::string fullName() const;
  bool saved() const { return saved_; }
  void setSaved(bool saved) { saved_ = saved; }
  // What the file the workbook was opened from holds that the workbook does not keep, one
  // line each ("2 shapes on the sheet \"Data\""), in English or in Chinese, and that file:
  // saving over it loses them.
  const std::vector<std::string>& notKept(bool chinese = false) const { return chinese ? notKeptZh_ : notKept_; }
  // The document's title, author and the like.
  DocumentProperties& properties() { return properties_; }
  const DocumentProperties& properties() const { return properties_; }
  const std::string& openedFrom() const { return openedFrom_; }
  void setOpenedFrom(std::string file, const std::vector<LocalText>& notKept) {
    openedFrom_ = std::move(file);
    notKept_.clear();
    notKeptZh_.clear();
    for (const LocalText& line : notKept) {
      notKept_.push_back(line.en);
      notKeptZh_.push_back(line.zh);
    }
  }
  // The functions of the file's formulas the host does not compute ("XLOOKUP", a macro
  // add-in's "MyFunc"), whose cells keep the results the file stored.
  const std::vector<std::string>& notComputed() const { return notComputed_; }
  void setNotComputed(std::vector<std::string> functions) { notComputed_ = std::move(functions); }
  // Those of them in cells the file stored no result for, which show #NAME?.
  const std::vector<std::string>& notComputedWithoutResult() const { return notComputedWithoutResult_; }
  void setNotComputedWithoutResult(std::vector<std::string> functions) {
    notComputedWithoutResult_ = std::move(functions);
  }
  // The font of the Normal style of the file the workbook was opened from, which the cells
  // without a format of their own show in the programs that open it: written back as it was.
  // The host's standard font (Font's defaults) for a workbook of its own.
  const Font& normalFont() const { return normalFont_; }
  void setNormalFont(Font font) { normalFont_ = std::move(font); }
  // The date system its serials count in: 1900, or 1904 as its file says (Macintosh
  // workbooks); date functions, number formats and typed dates read it, a save keeps it.
  formula::DateSystem dateSystem() const { return dateSystem_; }
  void setDateSystem(formula::DateSystem system) { dateSystem_ = system; }
  // Opened read-only: a save must go to another file.
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

  SheetCollection worksheets() { return SheetCollection(*this); }
  SheetCollection sheets() { return SheetCollection(*this); }
  NameCollection names() { return NameCollection(*this, formula::kNoSheet); }
  Worksheet* activeSheet() const { return active_; }
  void activate();

  // Tab order access for the collection and the model.
  const std::vector<std::unique_ptr<Worksheet>>& sheetList() const { return sheets_; }
  std::size_t indexOf(const Worksheet& ws) const;  // 1-based
  Worksheet& insertSheet(std::size_t position, std::string name);  // 0-based position
  void removeSheet(Worksheet& ws);
  // A sheet taken out of the workbook whole, with its sheet-level names, its tab position
  // (0-based) and the formulas elsewhere that named it as they read before (sheet_removal.h),
  // so that undoing its deletion can put it back.
  struct DetachedSheet {
    std::unique_ptr<Worksheet> sheet;
    std::size_t position = 0;
    std::vector<NameDef> names;
    ShiftedFormulas rewritten;
  };
  // removeSheet, handing the sheet over instead of destroying it.
  DetachedSheet detachSheet(Worksheet& ws);
  // Puts a detached sheet back at its position: formulas that read it read it again.
  Worksheet& restoreSheet(DetachedSheet detached);
  void setActiveSheet(Worksheet* ws) { active_ = ws; }
  // The workbook's chart sheets (the host's Charts collection).
  chart::ChartSheets& charts() { return *charts_; }
  NameTable& nameTable() { return names_; }
  const NameTable& nameTable() const { return names_; }
  // The next free "Sheet<n>" name.
  std::string nextSheetName() const;

 private:
  Application* app_;
  std::uint32_t id_;
  std::string name_;
  std::string path_;
  bool saved_ = true;
  bool readOnly_ = false;
  formula::DateSystem dateSystem_ = formula::DateSystem::D1900;
  std::string openedFrom_;
  std::vector<std::string> notKept_, notKeptZh_;
  std::vector<std::string> notComputed_;
  std::vector<std::string> notComputedWithoutResult_;
  DocumentProperties properties_;
  Font normalFont_;
  std::vector<std::unique_ptr<Worksheet>> sheets_;
  Worksheet* active_ = nullptr;
  NameTable names_;
  // Held apart, so that the workbook's users need not read the chart model.
  std::unique_ptr<chart::ChartSheets> charts_;
};

}  // namespace platform::sheet
