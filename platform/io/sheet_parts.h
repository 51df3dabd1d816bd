#pragma once
// What a worksheet carries beside its cells and formats: merged cells, comments, validation,
// conditional formats, column widths and row heights, and its chart objects. The worksheet
// owns its own; this set, one per sheet id, lets a caller hand others to open and save (the
// readers copy into it, the writer prefers it where it holds a sheet).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/chart/chart_objects.h"
#include "platform/common/local_text.h"
#include "platform/formula/reference.h"
#include "platform/sheet/comment.h"
#include "platform/sheet/conditional_format.h"
#include "platform/sheet/geometry.h"
#include "platform/sheet/merge.h"
#include "platform/sheet/validation.h"

namespace platform::io {

struct SheetParts {
  sheet::MergeStore merges;
  sheet::CommentStore comments;
  sheet::ValidationStore validation;
  sheet::ConditionalFormatStore conditions;
  sheet::SheetGeometry geometry;
  chart::ChartObjects charts;
};

class WorkbookParts {
 public:
  // The parts of a sheet, made empty on first use.
  SheetParts& of(formula::SheetId sheet) {
    auto& p = parts_[sheet];
    if (!p) p = std::make_unique<SheetParts>();
    return *p;
  }
  const SheetParts* find(formula::SheetId sheet) const {
    auto it = parts_.find(sheet);
    return it == parts_.end() ? nullptr : it->second.get();
  }
  void erase(formula::SheetId sheet) { parts_.erase(sheet); }

  // What the file held that the workbook does not keep, one line each in both languages
  // ("3 shapes on the sheet \"Data\"", "macros"): the readers fill it.
  std::vector<LocalText> notKept;
  // The functions of its formulas the host does not compute, whose cells keep the results
  // the file stored.
  std::vector<std::string> notComputed;
  // Those whose cells the file stored no result for, which show #NAME?.
  std::vector<std::string> notComputedWithoutResult;

 private:
  std::map<formula::SheetId, std::unique_ptr<SheetParts>> parts_;
};

}  // namespace platform::io
