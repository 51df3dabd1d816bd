#pragma once
// The grid of one worksheet, drawn from the model: values through their number formats,
// fonts, fills, borders, alignment, merged cells, column widths and row heights, the
// selection and the copy marquee, and the sheet's charts at their place. The selection a
// person makes here is the sheet's selection in the model; what the person types, clears,
// pastes, moves and sorts here is recorded so that it can be undone.

#include <QAbstractScrollArea>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/chart/chart_fwd.h"
#include "platform/formula/reference.h"
#include "platform/sheet/sheet_fwd.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace app::gui {

class ChartFrame;
class ChartView;
class EditHistory;
class WorkbookSeriesSource;

class SheetView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  // The row header is at least this wide, and wider where the row numbers in view need it.
  static constexpr int kMinRowHeaderWidth = 40;
  static constexpr int kColumnHeaderHeight = 20;

  explicit SheetView(platform::sheet::Application& app, QWidget* parent = nullptr);
  ~SheetView() override;

  // The sheet shown, or none.
  void setSheet(platform::sheet::Worksheet* sheet);
  platform::sheet::Worksheet* sheet() const { return sheet_; }
  // Where the person's edits are recorded (none: they are not).
  void setHistory(EditHistory* history) { history_ = history; }

  // Reads the model again: cells, sizes and selection are repainted and the charts are
  // drawn anew from the chart model. The formulas in view are computed before they are
  // drawn; the rest of a recalculation follows once the grid has been drawn.
  void refresh();
  // True while the grid is being drawn: nothing may draw the windows then.
  bool painting() const { return painting_; }
  // Called every so often while a chart of many points is built (it is built when it first
  // comes into view), so that the window can show that the work goes on.
  void setChartProgress(std::function<void()> tick) { chartProgress_ = std::move(tick); }
  // True while the rest of a recalculation waits for the grid to be drawn.
  bool calculationWaits() const { return restOfCalculation_.isActive(); }

  // The row header's width in pixels now: room for the longest row number in view.
  int rowHeaderWidth() const { return rowHeaderWidth_; }

  // A cell's rectangle in viewport pixels (0-based row and column); merged cells give
  // their whole area.
  QRect cellRect(std::int32_t row, std::int32_t col) const;
  // Brings a cell into view.
  void scrollTo(std::int32_t row, std::int32_t col);
  // Shows a cell at the top left of the view, unless it is in view near there already.
  void scrollToTopLeft(std::int32_t row, std::int32_t col);

  // The selection, as the model holds it; setting it updates the model.
  std::vector<platform::formula::Area> selection() const;
  platform::formula::CellRef activeCell() const;
  void select(const platform::formula::Area& area, std::int32_t activeRow, std::int32_t activeCol);

  // ---- The person's edits (each one step of the history) ----
  // Copy and Cut: the selection goes to the clipboard, its shown values also to the
  // system's clipboard as tab-separated text. Paste: cells copied here come with their
  // formulas and formats (cut cells move); text from elsewhere is typed in from the active
  // cell. False, with the host's message shown, when it cannot be done.
  bool copySelection();
  bool cutSelection();
  bool paste();
  // Paste Special > Values: the values of cells copied here without their formulas and
  // formats (a report's table with its numbers); text from elsewhere as Paste takes it.
  bool pasteValues();
  // Whether Paste has something to paste; Paste Values the same, but not cut cells.
  bool canPaste() const;
  bool canPasteValues() const;
  // Fill Down (Ctrl+D): the top row of the selection copied into the rows below it, its
  // formulas following each row; a single row takes the row above it.
  bool fillDown();
  // The fill handle's fill: `destination`, which extends `source` down or right, continued
  // from it as a spreadsheet's fill handle does (numbers by their step, counting texts on,
  // formulas following each cell, a single number copied).
  bool fillSeries(const platform::formula::Area& source, const platform::formula::Area& destination);
  // Delete: the contents of the selection.
  void clearSelection();
  // The current region of the active cell (or the selection when it is a block), sorted by
  // the active cell's column; a first line of labels stays on top.
  bool sortSelection(bool ascending);
  // Typed text committed to a cell, checked against the cell's validation first. False when
  // it was refused (the cell keeps what it held).
  bool enterText(std::int32_t row, std::int32_t col, const std::string& text);
  // Starts editing the active cell in place.
  void editActiveCell(const QString& initial = {}, bool replace = false);
  // The text a cell is edited with, in place and in the formula bar: its formula or constant,
  // an array formula in braces, a number of a percentage cell as its percent ("150%"), so
  // that entering the text again keeps the cell as it was.
  QString entryText(std::int32_t row, std::int32_t col) const;
  // Runs an edit of `touched` (areas of any sheet) as one step of the history named
  // `caption`. A refusal is shown as the host's message and leaves the cells as they were;
  // so does an edit that `accept`, asked once it is written, turns down.
  bool recordEdit(const QString& caption, const std::vector<platform::formula::Area>& touched,
                  const std::function<void()>& edit, const std::function<bool()>& accept = {});
  // Runs an edit of the model that is not recorded; a refusal is shown as the host's message.
  bool applyEdit(const std::function<void()>& edit);
  // Runs a change of the sheet's column widths or row heights as one step of the history.
  // A border of a column or row header dragged sizes it, double-clicked fits it to its
  // contents, each one step too.
  void recordSizes(const QString& caption, const std::function<void()>& change);

  // Enter's move after an entry: down (up with Shift), or to the next row at the column a
  // run of Tabs began in.
  void enterDown(bool up);

  // ---- What the view shows ----
  // The zoom of the sheet shown, which each sheet keeps (and its file with it).
  void setZoom(int percent);
  int zoom() const { return zoomPercent_; }
  // Grid lines of the sheet shown (each sheet keeps its own choice).
  void setGridlines(bool shown);
  bool gridlines() const;

  // The sheet's charts as drawn; those not yet scrolled into view are built for the asker.
  std::vector<ChartView*> chartViews();
  // ---- Charts as objects ----
  // The chart, or group of charts, a click selected (its handles shown), by name; empty when
  // none is. A drag moves it, its handles size it and Delete removes it, each one step of
  // the history.
  QString selectedChart() const;
  void selectChart(const QString& name);
  bool deleteSelectedChart();
  // Scrolls the chart named `name` to the top left of the view and selects it; false when
  // the sheet has no such chart.
  bool showChart(const QString& name);
  // The in-cell list of the active cell and its input message, where it has them.
  QToolButton* listButton() const { return listButton_; }
  QLabel* inputMessage() const { return inputMessage_; }
  // Opens the in-cell list of the active cell.
  void showList();

 Q_SIGNALS:
  void selectionChanged();
  void contentsChanged();
  // A right-click on the cells (0), a row header (1) or a column header (2), after what it
  // hit was selected.
  void contextMenuWanted(int area, const QPoint& globalPos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Ctrl+wheel zooms; the wheel alone scrolls.
  void wheelEvent(QWheelEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Hit {
    enum class Kind { None, Corner, ColumnHeader, RowHeader, Cell } kind = Kind::None;
    std::int32_t row = 0, col = 0;
  };
  enum class Verdict { Keep, Retry, Undo };

  int columnX(std::int32_t col) const;  // sheet pixels
  int rowY(std::int32_t row) const;
  std::int32_t columnAt(int x) const;   // sheet pixels
  std::int32_t rowAt(int y) const;
  // The sheet's frozen panes, and how far a line is scrolled: not at all in a frozen pane.
  std::int32_t frozenRows() const;
  std::int32_t frozenColumns() const;
  int scrollXAt(std::int32_t col) const;
  int scrollYAt(std::int32_t row) const;
  Hit hitTest(QPoint p) const;
  void updateScrollRanges();
  void updateRowHeaderWidth();
  void layoutCharts();
  void rebuildCharts();
  void buildChart(std::size_t i, const platform::chart::ChartObject& obj);
  void moveActive(int dRow, int dCol, bool extend);
  // Tab and Shift+Tab move across; Enter after them goes to the next row at the column the
  // Tabs started from, as a spreadsheet does for a row typed across.
  void tabAcross(int dCol);
  void jumpActive(int direction, bool extend);
  void setSelectionFrom(std::int32_t anchorRow, std::int32_t anchorCol, std::int32_t row, std::int32_t col,
                        bool addArea);
  void commitEditor(bool array);
  void closeEditor();
  void fitEditor();
  bool putOnClipboard(bool cut);
  void endCopyMode();
  bool pasteText(const QString& text);
  // Pastes the cells copied here with the host's Paste Special `what`.
  bool pasteCopied(std::int32_t what);
  // What the person says to an entry the cell's validation refuses.
  Verdict judgeEntry(std::int32_t row, std::int32_t col);
  // The input message and the list button of the active cell, placed or hidden.
  void showCellAids();

  // A chart's rectangle (points) in viewport pixels, and the part of the viewport where a chart
  // with that top-left corner can be seen (beside or below the frozen panes, or in them).
  QRect chartRect(double left, double top, double width, double height) const;
  QRect chartPane(double left, double top) const;
  void placeChartFrame();
  // A press on a chart or on a handle of the selected one starts a drag; false elsewhere.
  bool pressChart(QPoint at);
  void dragChart(QPoint at);
  void releaseChart();

  // The column (row) whose right (bottom) edge lies under a point of the column (row)
  // header, within a few pixels; index -1 elsewhere.
  struct Edge {
    bool rows = false;
    std::int32_t index = -1;
  };
  Edge edgeAt(QPoint p) const;
  // The edge's column or row fitted to its contents.
  void fitEdge(const Edge& edge);
  void dragEdge(QPoint at);
  void releaseEdge();
  // Pushes the step from the sizes `before` to the sheet's sizes now.
  void pushSizes(const QString& caption, const platform::sheet::SheetGeometry& before);

  void paintHeaders(QPainter& p);
  void paintSelection(QPainter& p);
  // The panes of the grid in viewport pixels, each with the cells it shows and how far it is
  // scrolled: up to four, as the frozen rows and columns part them.
  struct Pane {
    QRect rect;
    platform::formula::Area cells;
    int scrollX = 0, scrollY = 0;
  };
  std::vector<Pane> panes() const;
  // The formulas the panes show brought up to date, with what they read.
  void calculateShown();

  // The fill handle at the bottom right of a single selection, and its drag: the selection
  // it starts from and the cells it would fill (the source when none yet).
  QRect fillHandleRect() const;
  bool onFillHandle(QPoint p) const;
  void dragFill(QPoint at);
  void releaseFill();
  struct FillDrag {
    bool active = false;
    platform::formula::Area source, target;
  } fillDrag_;

  platform::sheet::Application* app_;
  platform::sheet::Worksheet* sheet_ = nullptr;
  EditHistory* history_ = nullptr;
  QWidget* chartLayer_;
  std::vector<QPointer<ChartView>> charts_;
  std::vector<std::unique_ptr<WorkbookSeriesSource>> sources_;
  QLineEdit* editor_ = nullptr;
  int rowHeaderWidth_ = kMinRowHeaderWidth;
  std::int32_t editRow_ = 0, editCol_ = 0;
  QToolButton* listButton_;
  QLabel* inputMessage_;
  // Dragging a selection: its fixed corner.
  bool dragging_ = false;
  Hit::Kind dragKind_ = Hit::Kind::None;
  std::int32_t anchorRow_ = 0, anchorCol_ = 0;
  // The far corner of the last area, moved by Shift+arrows.
  std::int32_t cursorRow_ = 0, cursorCol_ = 0;
  // What this view last put on the system's clipboard, and whether it was cut.
  qint64 clipboardSerial_ = 0;
  bool cutPending_ = false;
  int zoomPercent_ = 100;
  bool painting_ = false;
  std::function<void()> chartProgress_;
  // The rest of a recalculation, run when the event loop turns after the grid was drawn.
  QTimer restOfCalculation_;
  // The selected chart or group, its handles and the drag that moves or sizes it (handle -1
  // moves; the place in points as it was when pressed).
  std::string chartSelected_;
  ChartFrame* chartFrame_ = nullptr;
  struct ChartDrag {
    bool active = false;
    int handle = -1;
    QPoint from;
    double left = 0, top = 0, width = 0, height = 0;
    bool moved = false;
  } chartDrag_;
  // The column a run of Tabs started from; -1 when the last move was no Tab.
  std::int32_t tabStartCol_ = -1;
  // Where each sheet shown before was scrolled to, by its id.
  std::map<platform::formula::SheetId, QPoint> scrolled_;
  // A border of a header being dragged: its line, where the line's other border is (viewport
  // pixels) and the sizes before.
  struct SizeDrag {
    Edge edge;
    int origin = 0;
    std::shared_ptr<const platform::sheet::SheetGeometry> before;
  } sizeDrag_;
};

}  // namespace app::gui
