#pragma once
// The cells of one area of a worksheet as they stand: contents (formulas and array formulas
// as entered), the looks of their texts' characters, formats, validation and comments, lifted
// and the merged areas lying in it, out so that they can be put back. A front end takes one before and one after a person's
// edit to undo and redo it.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/sheet/cell_copy.h"
#include "platform/sheet/comment.h"
#include "platform/sheet/format_grid.h"
#include "platform/sheet/rich_text.h"
#include "platform/sheet/validation.h"

namespace platform::sheet {

class Application;
class Worksheet;

class AreaSnapshot {
 public:
  // Takes `area` of `ws`, grown to hold whole every array formula it touches.
  AreaSnapshot(Worksheet& ws, const formula::Area& area);

  // The area taken, on its sheet.
  const formula::Area& area() const { return area_; }
  // Puts the cells back as they were taken. HostError when the sheet is gone or its cells
  // cannot be written (a protected sheet).
  void restore(Application& app) const;

 private:
  formula::Area area_;
  std::vector<std::pair<formula::CellRef, CellCopy>> cells_;  // the cells that held something
  FormatGrid formats_;
  ValidationStore validations_;
  CommentStore comments_;
  RichTextStore richText_;
  std::vector<formula::Area> merges_;  // lying wholly in the area
};

}  // namespace platform::sheet
