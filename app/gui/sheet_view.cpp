#include "app/gui/sheet_view.h"

#include <QWheelEvent>

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/gui/chart_view.h"
#include "app/gui/host_text.h"
#include "app/gui/qt_convert.h"
#include "app/gui/series_source.h"
#include "app/gui/sheet_painter.h"
#include "platform/chart/chart_objects.h"
#include "platform/formula/number_format.h"
#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"

namespace app::gui {
namespace {

namespace sheet = platform::sheet;
namespace formula = platform::formula;
using formula::Area;

const QColor kHeaderColour(240, 240, 240);
const QColor kHeaderSelectedColour(255, 213, 141);

QString columnName(std::int32_t col) {
  QString name;
  for (std::int32_t c = col + 1; c > 0; c = (c - 1) / 26) name.prepend(QChar('A' + (c - 1) % 26));
  return name;
}

// A header's letters or number, centred in its cell; left out where they do not fit, so
// that narrow columns do not run their names together.
void drawHeaderText(QPainter& p, const QRect& cell, const QString& text) {
  const QSize need = p.fontMetrics().size(Qt::TextSingleLine, text);
  if (need.width() + 2 > cell.width() || need.height() > cell.height() + 4) return;
  p.drawText(cell, Qt::AlignCenter, text);
}

}  // namespace

SheetView::SheetView(sheet::Application& app, QWidget* parent) : QAbstractScrollArea(parent), app_(&app) {
  setFocusPolicy(Qt::StrongFocus);
  // The cursor changes over the borders of the headers, which drag to size.
  viewport()->setMouseTracking(true);
  viewport()->setAutoFillBackground(false);
  chartLayer_ = new QWidget(viewport());
  chartLayer_->setAttribute(Qt::WA_TransparentForMouseEvents);
  chartLayer_->setObjectName(QStringLiteral("chartLayer"));
  horizontalScrollBar()->setSingleStep(64);
  verticalScrollBar()->setSingleStep(17);
  listButton_ = new QToolButton(viewport());
  listButton_->setObjectName(QStringLiteral("cellListButton"));
  listButton_->setArrowType(Qt::DownArrow);
  listButton_->setFocusPolicy(Qt::NoFocus);
  listButton_->hide();
  connect(listButton_, &QToolButton::clicked, this, [this] { showList(); });
  inputMessage_ = new QLabel(viewport());
  inputMessage_->setObjectName(QStringLiteral("cellInputMessage"));
  inputMessage_->setWordWrap(true);
  inputMessage_->setAttribute(Qt::WA_TransparentForMouseEvents);
  inputMessage_->setStyleSheet(QStringLiteral("QLabel { background: #FFFFE1; border: 1px solid #767676; padding: 3px; }"));
  inputMessage_->hide();
  connect(this, &SheetView::selectionChanged, this, [this] { showCellAids(); });
  restOfCalculation_.setSingleShot(true);
  restOfCalculation_.setInterval(0);
  connect(&restOfCalculation_, &QTimer::timeout, this, [this] {
    try {
      app_->ensureCalculated();
    } catch (const std::exception&) {
      // A failed recalculation leaves the values it had.
    }
  });
}

SheetView::~SheetView() = default;

void SheetView::setSheet(sheet::Worksheet* ws) {
  closeEditor();
  if (sheet_ != ws) {
    // A sheet shown again comes back scrolled as it was left, its active cell in view.
    if (sheet_) scrolled_[sheet_->id()] = {horizontalScrollBar()->value(), verticalScrollBar()->value()};
    sheet_ = ws;
    chartSelected_.clear();
    tabStartCol_ = -1;
    fillDrag_ = {};
    zoomPercent_ = ws ? std::clamp(ws->settings().zoom, 10, 400) : 100;
    const auto it = ws ? scrolled_.find(ws->id()) : scrolled_.end();
    const QPoint at = it == scrolled_.end() ? QPoint() : it->second;
    updateScrollRanges();
    horizontalScrollBar()->setMaximum(std::max(horizontalScrollBar()->maximum(), at.x()));
    verticalScrollBar()->setMaximum(std::max(verticalScrollBar()->maximum(), at.y()));
    horizontalScrollBar()->setValue(at.x());
    verticalScrollBar()->setValue(at.y());
    refresh();
    if (ws) {
      const formula::CellRef a = activeCell();
      scrollTo(a.row, a.col);
    }
    return;
  }
  refresh();
}

void SheetView::refresh() {
  // The sheet's zoom may have come from elsewhere (a file read again, the add-in's work).
  if (sheet_ && std::clamp(sheet_->settings().zoom, 10, 400) != zoomPercent_) {
    zoomPercent_ = std::clamp(sheet_->settings().zoom, 10, 400);
    closeEditor();
  }
  if (sheet_) {
    calculateShown();
    formula::CellRef a = activeCell();
    cursorRow_ = std::clamp(cursorRow_, 0, formula::kMaxRows - 1);
    cursorCol_ = std::clamp(cursorCol_, 0, formula::kMaxCols - 1);
    if (selection().size() == 1 && selection().front().count() == 1) cursorRow_ = a.row, cursorCol_ = a.col;
  }
  updateRowHeaderWidth();
  updateScrollRanges();
  rebuildCharts();
  showCellAids();
  viewport()->update();
  // A timer of no interval fires after the drawing the update asked for.
  if (app_->calculator().hasDirty()) restOfCalculation_.start();
}

void SheetView::calculateShown() {
  if (!sheet_) return;
  try {
    for (const Pane& pane : panes()) app_->calculateFirst(SheetPainter::cellsRead(pane.cells));
  } catch (const std::exception&) {
    // A failed recalculation leaves the values it had; the grid shows those.
  }
}

// Row numbers of six digits and more (a sheet of 10^6 rows scrolled down) widen the header
// to fit the last one in view, as the headers' font draws it.
void SheetView::updateRowHeaderWidth() {
  const int bottom = verticalScrollBar()->value() + std::max(0, viewport()->height() - kColumnHeaderHeight);
  const QString last = QString::number(std::min(rowAt(bottom) + 1, formula::kMaxRows));
  const int need = QFontMetrics(makeFont("Arial", 9)).horizontalAdvance(last) + 10;
  rowHeaderWidth_ = std::max(kMinRowHeaderWidth, need);
}

// ---- geometry ----

int SheetView::columnX(std::int32_t col) const {
  return sheet_ ? SheetPainter(*sheet_, zoomPercent_ / 100.0).columnX(col) : col * 64 * zoomPercent_ / 100;
}
int SheetView::rowY(std::int32_t row) const {
  return sheet_ ? SheetPainter(*sheet_, zoomPercent_ / 100.0).rowY(row) : row * 17 * zoomPercent_ / 100;
}
std::int32_t SheetView::columnAt(int x) const {
  return sheet_ ? SheetPainter(*sheet_, zoomPercent_ / 100.0).columnAt(x) : std::max(0, x / 64);
}
std::int32_t SheetView::rowAt(int y) const {
  return sheet_ ? SheetPainter(*sheet_, zoomPercent_ / 100.0).rowAt(y) : std::max(0, y / 17);
}

QRect SheetView::cellRect(std::int32_t row, std::int32_t col) const {
  std::int32_t r2 = row, c2 = col;
  if (sheet_)
    if (const Area* m = mergedAt(sheet_->merges().all(), row, col)) row = m->row1, col = m->col1, r2 = m->row2, c2 = m->col2;
  return QRect(QPoint(rowHeaderWidth() - scrollXAt(col) + columnX(col), kColumnHeaderHeight - scrollYAt(row) + rowY(row)),
               QPoint(rowHeaderWidth() - scrollXAt(c2) + columnX(c2 + 1) - 1,
                      kColumnHeaderHeight - scrollYAt(r2) + rowY(r2 + 1) - 1));
}

std::int32_t SheetView::frozenRows() const { return sheet_ ? sheet_->settings().frozenRows : 0; }
std::int32_t SheetView::frozenColumns() const { return sheet_ ? sheet_->settings().frozenColumns : 0; }

int SheetView::scrollXAt(std::int32_t col) const { return col < frozenColumns() ? 0 : horizontalScrollBar()->value(); }
int SheetView::scrollYAt(std::int32_t row) const { return row < frozenRows() ? 0 : verticalScrollBar()->value(); }

SheetView::Hit SheetView::hitTest(QPoint p) const {
  Hit h;
  // Over the frozen panes the view does not scroll.
  const int px = p.x() - rowHeaderWidth(), py = p.y() - kColumnHeaderHeight;
  const int sx = px >= 0 && px < columnX(frozenColumns()) ? px : px + horizontalScrollBar()->value();
  const int sy = py >= 0 && py < rowY(frozenRows()) ? py : py + verticalScrollBar()->value();
  bool inColumns = p.x() >= rowHeaderWidth(), inRows = p.y() >= kColumnHeaderHeight;
  h.col = columnAt(std::max(0, sx));
  h.row = rowAt(std::max(0, sy));
  if (!inColumns && !inRows) h.kind = Hit::Kind::Corner;
  else if (!inRows) h.kind = Hit::Kind::ColumnHeader;
  else if (!inColumns) h.kind = Hit::Kind::RowHeader;
  else h.kind = Hit::Kind::Cell;
  return h;
}

void SheetView::updateScrollRanges() {
  std::int32_t lastRow = 100, lastCol = 26;
  if (sheet_) {
    std::int32_t r1, c1, r2, c2;
    if (sheet_->cellStore().usedBounds(r1, c1, r2, c2)) lastRow = std::max(lastRow, r2 + 50), lastCol = std::max(lastCol, c2 + 10);
    for (const auto& obj : sheet_->chartObjects()) {
      SheetPainter px(*sheet_, zoomPercent_ / 100.0);
      lastRow = std::max(lastRow, rowAt(px.pixels(obj.Top() + obj.Height())) + 20);
      lastCol = std::max(lastCol, columnAt(px.pixels(obj.Left() + obj.Width())) + 5);
    }
    lastRow = std::max(lastRow, cursorRow_ + 50);
    lastCol = std::max(lastCol, cursorCol_ + 10);
  }
  lastRow = std::min(lastRow, formula::kMaxRows - 1);
  lastCol = std::min(lastCol, formula::kMaxCols - 1);
  int w = viewport()->width() - rowHeaderWidth(), h = viewport()->height() - kColumnHeaderHeight;
  // The place scrolled to stays within reach.
  horizontalScrollBar()->setRange(0, std::max({0, columnX(lastCol + 1) - w, horizontalScrollBar()->value()}));
  horizontalScrollBar()->setPageStep(std::max(1, w));
  verticalScrollBar()->setRange(0, std::max({0, rowY(lastRow + 1) - h, verticalScrollBar()->value()}));
  verticalScrollBar()->setPageStep(std::max(1, h));
}

void SheetView::scrollTo(std::int32_t row, std::int32_t col) {
  int w = viewport()->width() - rowHeaderWidth(), h = viewport()->height() - kColumnHeaderHeight;
  cursorRow_ = std::max(cursorRow_, row);
  cursorCol_ = std::max(cursorCol_, col);
  updateScrollRanges();
  // A cell of the frozen panes is always in view; the others scroll into the part that moves.
  const int fw = columnX(frozenColumns()), fh = rowY(frozenRows());
  int x1 = columnX(col) - fw, x2 = columnX(col + 1) - fw, y1 = rowY(row) - fh, y2 = rowY(row + 1) - fh;
  w -= fw;
  h -= fh;
  auto* hs = horizontalScrollBar();
  auto* vs = verticalScrollBar();
  if (col >= frozenColumns()) {
    if (x1 < hs->value()) hs->setValue(x1);
    else if (x2 > hs->value() + w) hs->setValue(std::min(x1, x2 - w));
  }
  if (row >= frozenRows()) {
    if (y1 < vs->value()) vs->setValue(y1);
    else if (y2 > vs->value() + h) vs->setValue(std::min(y1, y2 - h));
  }
}

void SheetView::scrollToTopLeft(std::int32_t row, std::int32_t col) {
  int w = viewport()->width() - rowHeaderWidth(), h = viewport()->height() - kColumnHeaderHeight;
  auto* hs = horizontalScrollBar();
  auto* vs = verticalScrollBar();
  int x = columnX(col), y = rowY(row);
  // A cell already in the upper left part of the view stays where it is.
  bool near = x >= hs->value() && x - hs->value() < w / 2 && y >= vs->value() && y - vs->value() < h / 2;
  if (near) return;
  hs->setMaximum(std::max(hs->maximum(), x));
  vs->setMaximum(std::max(vs->maximum(), y));
  hs->setValue(x);
  vs->setValue(y);
  updateScrollRanges();
}

void SheetView::setZoom(int percent) {
  percent = std::clamp(percent, 10, 400);
  if (percent == zoomPercent_) return;
  formula::CellRef a = activeCell();
  zoomPercent_ = percent;
  // The zoom is the sheet's, saved with its workbook.
  if (sheet_ && sheet_->settings().zoom != percent) {
    sheet_->settings().zoom = percent;
    sheet_->parent().setSaved(false);
    Q_EMIT contentsChanged();
  }
  closeEditor();
  updateRowHeaderWidth();
  updateScrollRanges();
  layoutCharts();
  showCellAids();
  if (sheet_) scrollTo(a.row, a.col);
  viewport()->update();
}

// The gridlines are the sheet's own window setting, which code (a data-collection sheet's
// design) and files set too.
void SheetView::setGridlines(bool shown) {
  if (!sheet_) return;
  sheet_->setDisplayGridlines(shown);
  viewport()->update();
}

bool SheetView::gridlines() const { return !sheet_ || sheet_->displayGridlines(); }

void SheetView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateRowHeaderWidth();
  updateScrollRanges();
  layoutCharts();
  showCellAids();
}

void SheetView::scrollContentsBy(int, int) {
  closeEditor();
  updateRowHeaderWidth();
  showCellAids();
  layoutCharts();
  viewport()->update();
}

// ---- charts ----

void SheetView::rebuildCharts() {
  // Hidden at once: until the event loop deletes them they would still be drawn.
  for (auto& c : charts_)
    if (c) {
      c->hide();
      c->deleteLater();
    }
  charts_.clear();
  sources_.clear();
  if (!sheet_) return;
  // A chart is built when it first comes into view: charts off screen (a long report's, far
  // down its sheet) cost nothing on a tab switch or an edit until they are scrolled to.
  for (const auto& obj : sheet_->chartObjects())
    if (obj.Visible()) {
      charts_.emplace_back();
      sources_.emplace_back();
    }
  layoutCharts();
}

void SheetView::buildChart(std::size_t i, const platform::chart::ChartObject& obj) {
  auto source = std::make_unique<WorkbookSeriesSource>(*app_, sheet_->id());
  auto* view = new ChartView(obj.Chart(), source.get(), qs(obj.Name()), chartLayer_, chartProgress_);
  view->setAttribute(Qt::WA_TransparentForMouseEvents);
  sources_[i] = std::move(source);
  charts_[i] = view;
  view->show();
}

void SheetView::layoutCharts() {
  chartLayer_->setGeometry(rowHeaderWidth(), kColumnHeaderHeight, std::max(0, viewport()->width() - rowHeaderWidth()),
                           std::max(0, viewport()->height() - kColumnHeaderHeight));
  if (!sheet_) return;
  const QRect shown = chartLayer_->rect();
  const QPoint layer(rowHeaderWidth(), kColumnHeaderHeight);
  std::size_t i = 0;
  for (const auto& obj : sheet_->chartObjects()) {
    if (!obj.Visible()) continue;
    if (i >= charts_.size()) break;
    const QRect place = chartRect(obj.Left(), obj.Top(), obj.Width(), obj.Height()).translated(-layer);
    const QRect seen = place & chartPane(obj.Left(), obj.Top()).translated(-layer) & shown;
    if (!sources_[i] && !seen.isEmpty()) buildChart(i, obj);
    if (ChartView* v = charts_[i]) {
      v->setGeometry(place);
      if (seen == place) v->clearMask();
      else if (!seen.isEmpty()) v->setMask(QRegion(seen.translated(-place.topLeft())));
      v->setVisible(!seen.isEmpty());
    }
    ++i;
  }
  placeChartFrame();
}

std::vector<ChartView*> SheetView::chartViews() {
  // Charts not yet in view are built for the asker.
  if (sheet_) {
    std::size_t i = 0;
    for (const auto& obj : sheet_->chartObjects()) {
      if (!obj.Visible()) continue;
      if (i >= charts_.size()) break;
      if (!sources_[i]) buildChart(i, obj);
      ++i;
    }
    layoutCharts();
  }
  std::vector<ChartView*> out;
  for (const auto& c : charts_)
    if (c) out.push_back(c);
  return out;
}

// ---- painting ----

std::vector<SheetView::Pane> SheetView::panes() const {
  std::vector<Pane> out;
  if (!sheet_) return out;
  const QRect cells(rowHeaderWidth(), kColumnHeaderHeight, viewport()->width() - rowHeaderWidth(),
                    viewport()->height() - kColumnHeaderHeight);
  const int scrollX = horizontalScrollBar()->value(), scrollY = verticalScrollBar()->value();
  // The frozen rows and columns stay, the rest scrolls.
  const std::int32_t fr = frozenRows(), fc = frozenColumns();
  const int fw = columnX(fc), fh = rowY(fr);
  for (bool frozenY : {true, false}) {
    for (bool frozenX : {true, false}) {
      if ((frozenY && fr == 0) || (frozenX && fc == 0)) continue;
      const int sx = frozenX ? 0 : scrollX, sy = frozenY ? 0 : scrollY;
      QRect pane(rowHeaderWidth() + (frozenX ? 0 : fw), kColumnHeaderHeight + (frozenY ? 0 : fh),
                 frozenX ? fw : cells.width() - fw, frozenY ? fh : cells.height() - fh);
      pane = pane.intersected(cells);
      if (pane.isEmpty()) continue;
      const Area shown{sheet_->id(), frozenY ? 0 : rowAt(sy + fh), frozenX ? 0 : columnAt(sx + fw),
                       frozenY ? fr - 1 : rowAt(sy + cells.height()), frozenX ? fc - 1 : columnAt(sx + cells.width())};
      out.push_back({pane, shown, sx, sy});
    }
  }
  return out;
}

void SheetView::paintEvent(QPaintEvent*) {
  // What scrolled into view before the rest of a recalculation ran is computed first.
  painting_ = true;
  calculateShown();
  painting_ = false;
  QPainter p(viewport());
  p.fillRect(viewport()->rect(), Qt::white);
  if (!sheet_) return;
  const QRect cells(rowHeaderWidth(), kColumnHeaderHeight, viewport()->width() - rowHeaderWidth(),
                    viewport()->height() - kColumnHeaderHeight);
  for (const Pane& pane : panes()) {
    p.save();
    p.setClipRect(pane.rect);
    SheetPainter(*sheet_, zoomPercent_ / 100.0)
        .paint(p, pane.cells, QPoint(rowHeaderWidth() - pane.scrollX, kColumnHeaderHeight - pane.scrollY), pane.rect,
               gridlines());
    p.restore();
  }
  const std::int32_t fr = frozenRows(), fc = frozenColumns();
  const int fw = columnX(fc), fh = rowY(fr);
  p.save();
  p.setClipRect(cells);
  paintSelection(p);
  // The edges of the frozen panes.
  p.setPen(QPen(Qt::black, 1));
  if (fr > 0) p.drawLine(cells.left(), cells.top() + fh, cells.right(), cells.top() + fh);
  if (fc > 0) p.drawLine(cells.left() + fw, cells.top(), cells.left() + fw, cells.bottom());
  p.restore();
  paintHeaders(p);
}

void SheetView::paintSelection(QPainter& p) {
  std::vector<Area> areas = selection();
  formula::CellRef active = activeCell();
  QColor shade(49, 106, 197, 50);
  for (const Area& a : areas) {
    QRect r = cellRect(a.row1, a.col1).united(cellRect(a.row2, a.col2));
    QRegion region(r);
    if (a.contains(active.row, active.col)) region -= cellRect(active.row, active.col);
    p.save();
    p.setClipRegion(region, Qt::IntersectClip);
    p.fillRect(r, shade);
    p.restore();
    if (areas.size() == 1) {
      p.setPen(QPen(Qt::black, 2));
      p.setBrush(Qt::NoBrush);
      p.drawRect(r.adjusted(-1, -1, 0, 0));
    }
  }
  // The fill handle, and the cells its drag would fill.
  if (const QRect handle = fillHandleRect(); !handle.isEmpty()) {
    p.fillRect(handle.adjusted(-1, -1, 1, 1), Qt::white);
    p.fillRect(handle, Qt::black);
  }
  if (fillDrag_.active && !(fillDrag_.target == fillDrag_.source)) {
    const Area& t = fillDrag_.target;
    QRect r = cellRect(t.row1, t.col1).united(cellRect(t.row2, t.col2));
    p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(-1, -1, 0, 0));
  }
  QRect ar = cellRect(active.row, active.col);
  p.setPen(QPen(Qt::black, areas.size() == 1 && areas.front().count() > 1 ? 1 : 2));
  p.drawRect(ar.adjusted(-1, -1, 0, 0));
  // The copy marquee.
  if (const auto& clip = app_->clipboard(); clip && clip->sheetId() == sheet_->id()) {
    for (const Area& a : clip->areaList()) {
      QRect r = cellRect(a.row1, a.col1).united(cellRect(a.row2, a.col2));
      p.setPen(QPen(Qt::black, 1, Qt::DashLine));
      p.drawRect(r.adjusted(-1, -1, 0, 0));
    }
  }
}

void SheetView::paintHeaders(QPainter& p) {
  const int scrollX = horizontalScrollBar()->value(), scrollY = verticalScrollBar()->value();
  const int w = viewport()->width(), h = viewport()->height();
  std::vector<Area> areas = selection();
  auto columnSelected = [&](std::int32_t c) {
    return std::any_of(areas.begin(), areas.end(), [&](const Area& a) { return c >= a.col1 && c <= a.col2; });
  };
  auto rowSelected = [&](std::int32_t r) {
    return std::any_of(areas.begin(), areas.end(), [&](const Area& a) { return r >= a.row1 && r <= a.row2; });
  };
  QFont font = makeFont("Arial", 9);
  p.setFont(font);
  p.fillRect(QRect(0, 0, w, kColumnHeaderHeight), kHeaderColour);
  p.fillRect(QRect(0, 0, rowHeaderWidth(), h), kHeaderColour);
  // The frozen columns first, unscrolled, then the scrolled ones beside them.
  const std::int32_t fr = frozenRows(), fc = frozenColumns();
  const int fw = columnX(fc), fh = rowY(fr);
  for (std::int32_t c = fc > 0 ? 0 : columnAt(scrollX); c < formula::kMaxCols; ++c) {
    if (c == fc && fc > 0) c = columnAt(scrollX + fw);
    const int sx = c < fc ? 0 : scrollX, left = rowHeaderWidth() + (c < fc ? 0 : fw);
    int x1 = rowHeaderWidth() + columnX(c) - sx, x2 = rowHeaderWidth() + columnX(c + 1) - sx;
    if (x1 > w) break;
    if (x2 <= x1) continue;
    QRect r(x1, 0, x2 - x1, kColumnHeaderHeight);
    if (r.right() < left) continue;
    p.save();
    p.setClipRect(QRect(left, 0, w, kColumnHeaderHeight));
    if (columnSelected(c)) p.fillRect(r, kHeaderSelectedColour);
    p.setPen(Qt::gray);
    p.drawLine(r.right(), 0, r.right(), kColumnHeaderHeight - 1);
    p.setPen(Qt::black);
    drawHeaderText(p, r, columnName(c));
    p.restore();
  }
  for (std::int32_t row = fr > 0 ? 0 : rowAt(scrollY); row < formula::kMaxRows; ++row) {
    if (row == fr && fr > 0) row = rowAt(scrollY + fh);
    const int sy = row < fr ? 0 : scrollY, top = kColumnHeaderHeight + (row < fr ? 0 : fh);
    int y1 = kColumnHeaderHeight + rowY(row) - sy, y2 = kColumnHeaderHeight + rowY(row + 1) - sy;
    if (y1 > h) break;
    if (y2 <= y1) continue;
    QRect r(0, y1, rowHeaderWidth(), y2 - y1);
    if (r.bottom() < top) continue;
    p.save();
    p.setClipRect(QRect(0, top, rowHeaderWidth(), h));
    if (rowSelected(row)) p.fillRect(r, kHeaderSelectedColour);
    p.setPen(Qt::gray);
    p.drawLine(0, r.bottom(), rowHeaderWidth() - 1, r.bottom());
    p.setPen(Qt::black);
    drawHeaderText(p, r, QString::number(row + 1));
    p.restore();
  }
  p.setPen(Qt::gray);
  p.drawLine(0, kColumnHeaderHeight - 1, w, kColumnHeaderHeight - 1);
  p.drawLine(rowHeaderWidth() - 1, 0, rowHeaderWidth() - 1, h);
}

// ---- selection ----

std::vector<Area> SheetView::selection() const {
  if (!sheet_) return {};
  std::vector<Area> areas = sheet_->selectionAreas();
  if (areas.empty()) {
    formula::CellRef a = activeCell();
    areas.push_back(Area{sheet_->id(), a.row, a.col, a.row, a.col});
  }
  return areas;
}

formula::CellRef SheetView::activeCell() const {
  if (!sheet_) return {};
  formula::CellRef a = sheet_->activeCell();
  a.sheet = sheet_->id();
  return a;
}

void SheetView::select(const Area& area, std::int32_t activeRow, std::int32_t activeCol) {
  if (!sheet_) return;
  closeEditor();
  tabStartCol_ = -1;
  Area a = area;
  a.sheet = sheet_->id();
  sheet_->setSelection({a}, formula::CellRef{sheet_->id(), activeRow, activeCol});
  anchorRow_ = activeRow, anchorCol_ = activeCol;
  cursorRow_ = a.row1 == activeRow ? a.row2 : a.row1;
  cursorCol_ = a.col1 == activeCol ? a.col2 : a.col1;
  viewport()->update();
  Q_EMIT selectionChanged();
}

void SheetView::setSelectionFrom(std::int32_t anchorRow, std::int32_t anchorCol, std::int32_t row, std::int32_t col,
                                 bool addArea) {
  Area a{sheet_->id(), std::min(anchorRow, row), std::min(anchorCol, col), std::max(anchorRow, row),
         std::max(anchorCol, col)};
  // A selection takes in the whole of every merged area it touches.
  for (bool grown = true; grown;) {
    grown = false;
    for (const Area& m : sheet_->merges().all()) {
      if (m.row2 < a.row1 || m.row1 > a.row2 || m.col2 < a.col1 || m.col1 > a.col2) continue;
      Area u{a.sheet, std::min(a.row1, m.row1), std::min(a.col1, m.col1), std::max(a.row2, m.row2), std::max(a.col2, m.col2)};
      if (!(u == a)) a = u, grown = true;
    }
  }
  tabStartCol_ = -1;
  std::vector<Area> areas = addArea ? sheet_->selectionAreas() : std::vector<Area>{};
  if (addArea && !areas.empty()) areas.pop_back();
  areas.push_back(a);
  sheet_->setSelection(areas, formula::CellRef{sheet_->id(), anchorRow, anchorCol});
  cursorRow_ = row, cursorCol_ = col;
  viewport()->update();
  Q_EMIT selectionChanged();
}

void SheetView::moveActive(int dRow, int dCol, bool extend) {
  if (!sheet_) return;
  formula::CellRef a = activeCell();
  if (extend) {
    std::int32_t r = std::clamp(cursorRow_ + dRow, 0, formula::kMaxRows - 1);
    std::int32_t c = std::clamp(cursorCol_ + dCol, 0, formula::kMaxCols - 1);
    setSelectionFrom(a.row, a.col, r, c, false);
    scrollTo(r, c);
    return;
  }
  std::int32_t r = a.row, c = a.col;
  // Leaving a merged area goes past its far side.
  if (const Area* m = mergedAt(sheet_->merges().all(), r, c)) {
    if (dRow > 0) r = m->row2;
    if (dCol > 0) c = m->col2;
  }
  r = std::clamp(r + dRow, 0, formula::kMaxRows - 1);
  c = std::clamp(c + dCol, 0, formula::kMaxCols - 1);
  if (const Area* m = mergedAt(sheet_->merges().all(), r, c)) r = m->row1, c = m->col1;
  setSelectionFrom(r, c, r, c, false);
  scrollTo(r, c);
}

void SheetView::tabAcross(int dCol) {
  if (!sheet_) return;
  const std::int32_t start = tabStartCol_ >= 0 ? tabStartCol_ : activeCell().col;
  moveActive(0, dCol, false);
  tabStartCol_ = start;
}

void SheetView::enterDown(bool up) {
  if (!sheet_) return;
  if (tabStartCol_ < 0 || up) return moveActive(up ? -1 : 1, 0, false);
  formula::CellRef a = activeCell();
  std::int32_t r = a.row, c = tabStartCol_;
  if (const Area* m = mergedAt(sheet_->merges().all(), r, a.col)) r = m->row2;
  r = std::min(r + 1, formula::kMaxRows - 1);
  if (const Area* m = mergedAt(sheet_->merges().all(), r, c)) r = m->row1, c = m->col1;
  setSelectionFrom(r, c, r, c, false);
  scrollTo(r, c);
}

void SheetView::jumpActive(int direction, bool extend) {
  if (!sheet_) return;
  formula::CellRef a = activeCell();
  std::int32_t fromRow = extend ? cursorRow_ : a.row, fromCol = extend ? cursorCol_ : a.col;
  try {
    sheet::Range to = sheet_->cells(fromRow + 1, fromCol + 1).end(direction);
    std::int32_t r = to.row() - 1, c = to.column() - 1;
    if (extend) setSelectionFrom(a.row, a.col, r, c, false);
    else setSelectionFrom(r, c, r, c, false);
    scrollTo(r, c);
  } catch (const std::exception&) {
  }
}

// ---- mouse ----

void SheetView::mousePressEvent(QMouseEvent* event) {
  if (!sheet_ || event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
  commitEditor(false);
  setFocus();
  tabStartCol_ = -1;
  if (pressChart(event->position().toPoint())) return;
  if (onFillHandle(event->position().toPoint())) {
    const Area a = selection().front();
    fillDrag_ = {true, a, a};
    return;
  }
  if (const Edge edge = edgeAt(event->position().toPoint()); edge.index >= 0) {
    const int origin = edge.rows ? kColumnHeaderHeight - scrollYAt(edge.index) + rowY(edge.index)
                                 : rowHeaderWidth() - scrollXAt(edge.index) + columnX(edge.index);
    sizeDrag_ = {edge, origin, std::make_shared<sheet::SheetGeometry>(sheet_->geometry())};
    return;
  }
  Hit h = hitTest(event->position().toPoint());
  bool shift = event->modifiers() & Qt::ShiftModifier;
  bool ctrl = event->modifiers() & Qt::ControlModifier;
  formula::CellRef a = activeCell();
  dragging_ = true;
  dragKind_ = h.kind;
  switch (h.kind) {
    case Hit::Kind::Corner:
      setSelectionFrom(0, 0, formula::kMaxRows - 1, formula::kMaxCols - 1, false);
      dragging_ = false;
      break;
    case Hit::Kind::ColumnHeader:
      if (!shift) anchorCol_ = h.col;
      sheet_->setSelection({Area{sheet_->id(), 0, std::min(anchorCol_, h.col), formula::kMaxRows - 1, std::max(anchorCol_, h.col)}},
                           formula::CellRef{sheet_->id(), shift ? a.row : 0, shift ? a.col : h.col});
      viewport()->update();
      Q_EMIT selectionChanged();
      break;
    case Hit::Kind::RowHeader:
      if (!shift) anchorRow_ = h.row;
      sheet_->setSelection({Area{sheet_->id(), std::min(anchorRow_, h.row), 0, std::max(anchorRow_, h.row), formula::kMaxCols - 1}},
                           formula::CellRef{sheet_->id(), shift ? a.row : h.row, shift ? a.col : 0});
      viewport()->update();
      Q_EMIT selectionChanged();
      break;
    case Hit::Kind::Cell:
      if (shift) {
        setSelectionFrom(a.row, a.col, h.row, h.col, false);
      } else {
        std::int32_t r = h.row, c = h.col;
        if (const Area* m = mergedAt(sheet_->merges().all(), r, c)) r = m->row1, c = m->col1;
        if (ctrl) {
          std::vector<Area> areas = selection();
          areas.push_back(Area{sheet_->id(), r, c, r, c});
          sheet_->setSelection(areas, formula::CellRef{sheet_->id(), r, c});
        }
        anchorRow_ = r, anchorCol_ = c;
        setSelectionFrom(r, c, h.row, h.col, ctrl);
      }
      break;
    default: break;
  }
}

void SheetView::mouseMoveEvent(QMouseEvent* event) {
  if (chartDrag_.active) return dragChart(event->position().toPoint());
  if (sizeDrag_.before) return dragEdge(event->position().toPoint());
  if (fillDrag_.active) return dragFill(event->position().toPoint());
  if (!dragging_ && sheet_) {
    const Edge edge = edgeAt(event->position().toPoint());
    if (edge.index >= 0) viewport()->setCursor(edge.rows ? Qt::SplitVCursor : Qt::SplitHCursor);
    else if (onFillHandle(event->position().toPoint())) viewport()->setCursor(Qt::CrossCursor);
    else viewport()->unsetCursor();
  }
  if (!dragging_ || !sheet_) return;
  Hit h = hitTest(event->position().toPoint());
  formula::CellRef a = activeCell();
  switch (dragKind_) {
    case Hit::Kind::Cell: setSelectionFrom(a.row, a.col, h.row, h.col, sheet_->selectionAreas().size() > 1); break;
    case Hit::Kind::ColumnHeader:
      sheet_->setSelection({Area{sheet_->id(), 0, std::min(anchorCol_, h.col), formula::kMaxRows - 1, std::max(anchorCol_, h.col)}},
                           formula::CellRef{sheet_->id(), 0, anchorCol_});
      viewport()->update();
      Q_EMIT selectionChanged();
      break;
    case Hit::Kind::RowHeader:
      sheet_->setSelection({Area{sheet_->id(), std::min(anchorRow_, h.row), 0, std::max(anchorRow_, h.row), formula::kMaxCols - 1}},
                           formula::CellRef{sheet_->id(), anchorRow_, 0});
      viewport()->update();
      Q_EMIT selectionChanged();
      break;
    default: break;
  }
}

void SheetView::mouseReleaseEvent(QMouseEvent*) {
  dragging_ = false;
  if (chartDrag_.active) releaseChart();
  if (sizeDrag_.before) releaseEdge();
  if (fillDrag_.active) releaseFill();
}

// ---- the fill handle ----

QRect SheetView::fillHandleRect() const {
  if (!sheet_ || editor_ || !chartSelected_.empty()) return {};
  const std::vector<Area> areas = selection();
  if (areas.size() != 1) return {};
  const Area& a = areas.front();
  // Whole rows and columns have nothing beyond them to fill.
  if (a.row2 >= formula::kMaxRows - 1 || a.col2 >= formula::kMaxCols - 1) return {};
  const QRect corner = cellRect(a.row2, a.col2);
  const QRect cells(rowHeaderWidth(), kColumnHeaderHeight, viewport()->width() - rowHeaderWidth(),
                    viewport()->height() - kColumnHeaderHeight);
  if (!cells.contains(corner.bottomRight())) return {};
  return QRect(corner.right() - 2, corner.bottom() - 2, 5, 5);
}

bool SheetView::onFillHandle(QPoint p) const {
  const QRect handle = fillHandleRect();
  return !handle.isEmpty() && handle.adjusted(-2, -2, 2, 2).contains(p);
}

void SheetView::dragFill(QPoint at) {
  const Hit h = hitTest(at);
  const Area& s = fillDrag_.source;
  Area t = s;
  // The fill goes the way the pointer went further past the selection: down or right.
  const std::int32_t down = h.row - s.row2, right = h.col - s.col2;
  if (down > 0 && down >= right) t.row2 = h.row;
  else if (right > 0) t.col2 = h.col;
  if (t == fillDrag_.target) return;
  fillDrag_.target = t;
  // Past the edge of the view the cells scroll to meet the pointer.
  if (!viewport()->rect().contains(at)) scrollTo(t.row2, t.col2);
  viewport()->update();
}

void SheetView::releaseFill() {
  const FillDrag drag = fillDrag_;
  fillDrag_ = {};
  viewport()->update();
  if (!(drag.target == drag.source)) fillSeries(drag.source, drag.target);
}

// ---- sizing columns and rows at their header's borders ----

SheetView::Edge SheetView::edgeAt(QPoint p) const {
  constexpr int kGrip = 3;
  if (!sheet_) return {};
  const bool columns = p.y() >= 0 && p.y() < kColumnHeaderHeight && p.x() >= rowHeaderWidth();
  const bool rows = p.x() >= 0 && p.x() < rowHeaderWidth() && p.y() >= kColumnHeaderHeight;
  if (!columns && !rows) return {};
  const Hit h = hitTest(p);
  const std::int32_t at = rows ? h.row : h.col;
  // The line under the point, or the one before it, whose far border is nearest.
  for (std::int32_t line : {at, at - 1}) {
    if (line < 0) continue;
    const int border = rows ? kColumnHeaderHeight - scrollYAt(line) + rowY(line + 1)
                            : rowHeaderWidth() - scrollXAt(line) + columnX(line + 1);
    if (std::abs((rows ? p.y() : p.x()) - border) <= kGrip) return {rows, line};
  }
  return {};
}

void SheetView::dragEdge(QPoint at) {
  const Edge& edge = sizeDrag_.edge;
  // Model pixels: the view draws them zoomed.
  const int pixels = int(std::lround(std::max(0, (edge.rows ? at.y() : at.x()) - sizeDrag_.origin) * 100.0 / zoomPercent_));
  sheet::SheetGeometry& sizes = sheet_->geometry();
  if (edge.rows)
    sizes.setRowHeight(edge.index, edge.index, std::min(pixels * 0.75, sheet::SheetGeometry::kMaxRowHeight));
  else
    sizes.setColumnWidth(edge.index, edge.index,
                         std::min(sheet::SheetGeometry::columnWidthForPixels(pixels), sheet::SheetGeometry::kMaxColumnWidth));
  updateScrollRanges();
  layoutCharts();
  showCellAids();
  viewport()->update();
}

void SheetView::releaseEdge() {
  std::shared_ptr<const sheet::SheetGeometry> before = std::move(sizeDrag_.before);
  const Edge edge = sizeDrag_.edge;
  sizeDrag_ = {};
  const bool changed = edge.rows ? before->rowHeight(edge.index) != sheet_->geometry().rowHeight(edge.index)
                                 : before->columnWidth(edge.index) != sheet_->geometry().columnWidth(edge.index);
  if (changed) pushSizes(edge.rows ? hostText("行高", "Row Height") : hostText("列宽", "Column Width"), *before);
  refresh();
}

void SheetView::fitEdge(const Edge& edge) {
  const Area line = edge.rows ? Area{sheet_->id(), edge.index, 0, edge.index, formula::kMaxCols - 1}
                              : Area{sheet_->id(), 0, edge.index, formula::kMaxRows - 1, edge.index};
  recordSizes(edge.rows ? hostText("自动调整行高", "AutoFit Row Height") : hostText("自动调整列宽", "AutoFit"), [&] {
    try {
      sheet::Range(*app_, sheet_->id(), {line}).autoFit();
    } catch (const std::exception&) {
      // A line without text keeps its size.
    }
  });
}

void SheetView::contextMenuEvent(QContextMenuEvent* event) {
  if (!sheet_) return;
  commitEditor(false);
  setFocus();
  Hit h = hitTest(event->pos());
  // A right-click outside the selection selects what it hit first, as a spreadsheet does.
  std::vector<Area> areas = selection();
  auto selected = [&](const Area& target) {
    return std::any_of(areas.begin(), areas.end(), [&](const Area& a) {
      return a.row1 <= target.row1 && a.row2 >= target.row2 && a.col1 <= target.col1 && a.col2 >= target.col2;
    });
  };
  int area = 0;  // the cells
  switch (h.kind) {
    case Hit::Kind::RowHeader: {
      area = 1;
      const Area row{sheet_->id(), h.row, 0, h.row, formula::kMaxCols - 1};
      if (!selected(row)) select(row, h.row, 0);
      break;
    }
    case Hit::Kind::ColumnHeader: {
      area = 2;
      const Area column{sheet_->id(), 0, h.col, formula::kMaxRows - 1, h.col};
      if (!selected(column)) select(column, 0, h.col);
      break;
    }
    case Hit::Kind::Cell:
      if (!selected(Area{sheet_->id(), h.row, h.col, h.row, h.col})) setSelectionFrom(h.row, h.col, h.row, h.col, false);
      break;
    default: break;
  }
  Q_EMIT contextMenuWanted(area, event->globalPos());
  event->accept();
}

void SheetView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!chartSelected_.empty()) return;
  if (const Edge edge = edgeAt(event->position().toPoint()); edge.index >= 0) {
    sizeDrag_ = {};
    return fitEdge(edge);
  }
  Hit h = hitTest(event->position().toPoint());
  if (h.kind == Hit::Kind::Cell) editActiveCell();
}

// ---- keyboard ----

void SheetView::keyPressEvent(QKeyEvent* event) {
  if (!sheet_) return QAbstractScrollArea::keyPressEvent(event);
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  // A selected chart takes Delete and Escape; any other key goes back to the cells.
  if (!chartSelected_.empty()) {
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) return void(deleteSelectedChart());
    selectChart({});
    if (event->key() == Qt::Key_Escape) return;
  }
  int page = std::max(1, (viewport()->height() - kColumnHeaderHeight) / 17);
  // Where the window's menus hold these commands their shortcuts come first.
  if (event->matches(QKeySequence::Copy)) return void(copySelection());
  if (event->matches(QKeySequence::Cut)) return void(cutSelection());
  if (event->matches(QKeySequence::Paste)) return void(paste());
  if (ctrl && !shift && event->key() == Qt::Key_D) return void(fillDown());
  if ((event->modifiers() & Qt::AltModifier) && event->key() == Qt::Key_Down) return showList();
  if (event->matches(QKeySequence::SelectAll)) return setSelectionFrom(0, 0, formula::kMaxRows - 1, formula::kMaxCols - 1, false);
  switch (event->key()) {
    case Qt::Key_Up: return ctrl ? jumpActive(sheet::xlUp, shift) : moveActive(-1, 0, shift);
    case Qt::Key_Down: return ctrl ? jumpActive(sheet::xlDown, shift) : moveActive(1, 0, shift);
    case Qt::Key_Left: return ctrl ? jumpActive(sheet::xlToLeft, shift) : moveActive(0, -1, shift);
    case Qt::Key_Right: return ctrl ? jumpActive(sheet::xlToRight, shift) : moveActive(0, 1, shift);
    case Qt::Key_PageUp: return moveActive(-page, 0, shift);
    case Qt::Key_PageDown: return moveActive(page, 0, shift);
    case Qt::Key_Home: {
      formula::CellRef a = activeCell();
      std::int32_t r = ctrl ? 0 : a.row;
      // Home in a frozen row (column) brings the panes that scroll back to their start too.
      if (!shift) {
        horizontalScrollBar()->setValue(0);
        if (r < frozenRows()) verticalScrollBar()->setValue(0);
      }
      return shift ? setSelectionFrom(a.row, a.col, r, 0, false) : (setSelectionFrom(r, 0, r, 0, false), scrollTo(r, 0));
    }
    case Qt::Key_End:
      if (ctrl) {
        std::int32_t r1, c1, r2, c2;
        if (!sheet_->cellStore().usedBounds(r1, c1, r2, c2)) r2 = c2 = 0;
        setSelectionFrom(r2, c2, r2, c2, false);
        return scrollTo(r2, c2);
      }
      break;
    case Qt::Key_Return: case Qt::Key_Enter: return enterDown(shift);
    case Qt::Key_Tab: return tabAcross(1);
    case Qt::Key_Backtab: return tabAcross(-1);
    case Qt::Key_F2: return editActiveCell();
    case Qt::Key_Delete: return clearSelection();
    case Qt::Key_Escape: return endCopyMode();
    default: break;
  }
  QString text = event->text();
  if (!text.isEmpty() && text.at(0).isPrint() && !ctrl) return editActiveCell(text, true);
  QAbstractScrollArea::keyPressEvent(event);
}

bool SheetView::focusNextPrevChild(bool) { return false; }

void SheetView::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) return QAbstractScrollArea::wheelEvent(event);
  // Each notch of the wheel is 10% more or less, within the zoom's limits.
  const int notches = event->angleDelta().y() / 120;
  if (notches != 0) setZoom(zoomPercent_ + 10 * notches);
  event->accept();
}

}  // namespace app::gui
