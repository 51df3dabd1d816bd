#pragma once
// Drawing the cells of a worksheet: values through their number formats, fonts, fills,
// borders, alignment and merged cells, and the grid lines where they are shown. The sheet
// view draws through it on screen and the printed pages on paper.

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/formula/number_format.h"
#include "platform/formula/reference.h"
#include "platform/formula/value.h"
#include "platform/sheet/sheet_fwd.h"

class QPainter;

namespace app::gui {

// The text a value shows under a number format, its dates counted in `system` (the
// workbook's), and where it goes by default.
struct Shown {
  QString text;
  bool number = false;
  bool centred = false;
};
Shown shownValue(const platform::formula::Value& v, const std::string& numberFormat,
                 platform::formula::DateSystem system = platform::formula::DateSystem::D1900);

// The merged area holding a cell, or null.
const platform::formula::Area* mergedAt(const std::vector<platform::formula::Area>& merges, std::int32_t r,
                                        std::int32_t c);

class SheetPainter {
 public:
  // `zoom` scales sizes and fonts: 1 draws at 96 pixels per inch.
  explicit SheetPainter(platform::sheet::Worksheet& ws, double zoom = 1.0) : ws_(&ws), zoom_(zoom) {}

  // Sheet pixels: the left edge of a column, the top edge of a row (0-based), and back.
  int columnX(std::int32_t col) const;
  int rowY(std::int32_t row) const;
  std::int32_t columnAt(int x) const;
  std::int32_t rowAt(int y) const;
  int pixels(double points) const;

  // Draws `cells` with the sheet's pixel (0, 0) at `origin` of the painter, inside `clip`.
  void paint(QPainter& p, const platform::formula::Area& cells, QPoint origin, const QRect& clip,
             bool gridlines) const;
  // The cells whose values paint() reads to draw `cells`: those left of them too, since their
  // text may run into them.
  static platform::formula::Area cellsRead(const platform::formula::Area& cells);

  // The text a cell is drawn with in its column: a number that does not fit shows fewer digits
  // (General) or "#"; empty for an empty cell.
  QString drawnText(std::int32_t row, std::int32_t col) const;

 private:
  // Where and how a cell's text is drawn.
  struct CellBox {
    QRect rect, textRect;
    QFont font;
    Qt::Alignment flags;
    Shown shown;
    QString text;
  };
  std::optional<CellBox> cellBox(std::int32_t row, std::int32_t col, const platform::formula::Value& v,
                                 const platform::formula::Area* merge, QPoint origin) const;

  platform::sheet::Worksheet* ws_;
  double zoom_;
};

}  // namespace app::gui
