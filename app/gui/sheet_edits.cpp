// The person's edits in the sheet view: typing (checked against the cell's validation),
// clearing, copying, cutting, pasting (values alone too), filling and sorting, each one step
// of the edit history; the in-cell list and input message of a validated cell.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolButton>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "app/gui/edit_history.h"
#include "app/gui/host_text.h"
#include "app/gui/qt_convert.h"
#include "app/gui/sheet_painter.h"
#include "app/gui/sheet_view.h"
#include "platform/sheet/application.h"
#include "platform/sheet/area_snapshot.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/host_error.h"
#include "platform/sheet/typed_input.h"
#include "platform/sheet/validation_check.h"
#include "platform/sheet/workbook.h"
#include "platform/formula/number_format.h"

namespace app::gui {
namespace {

namespace sheet = platform::sheet;
namespace formula = platform::formula;
using formula::Area;

// The mark this program puts beside the text it copies, so that a paste knows its own cells.
constexpr const char* kCellsFormat = "application/x-tavostat-cells";

void warn(QWidget* parent, const QString& text) { showMessage(parent, QMessageBox::Warning, text); }

QString multipleSelections() {
  return hostMessage("不能对多重选定区域使用此命令。", "That command cannot be used on multiple selections.");
}

// The cells `area` holds that are in use, for the text of a copied column or row.
Area usedPart(const sheet::Worksheet& ws, Area area) {
  std::int32_t r1, c1, r2, c2;
  if (!ws.cellStore().usedBounds(r1, c1, r2, c2)) return Area{area.sheet, area.row1, area.col1, area.row1, area.col1};
  area.row2 = std::max(area.row1, std::min(area.row2, r2));
  area.col2 = std::max(area.col1, std::min(area.col2, c2));
  return area;
}

// Whether a number format code shows its numbers as percentages: a "%" in its first section
// outside quoted text, escapes and bracketed tags.
bool isPercentFormat(std::string_view code) {
  bool quoted = false;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '"') quoted = !quoted;
    else if (quoted) continue;
    else if (c == '\\' || c == '_' || c == '*') ++i;
    else if (c == '[') i = std::min(code.find(']', i), code.size());
    else if (c == ';') return false;
    else if (c == '%') return true;
  }
  return false;
}

// A plain number typed into a percentage cell is taken as percent, as a spreadsheet does:
// 50 is 50% and 0.5 is 50% too (numbers below 1 are read as the fraction already); a percent
// typed ("12.3%", as the cell is edited) is the same number. Nullopt for every other entry,
// which is written as typed.
std::optional<double> percentEntry(const std::string& text, const std::string& numberFormat) {
  if (!isPercentFormat(numberFormat)) return std::nullopt;
  sheet::TypedInput typed = sheet::parseTypedInput(text);
  if (typed.isFormula || !typed.value.isNumber()) return std::nullopt;
  double x = typed.value.asNumber();
  // The percent typed, to its 15 digits (12.3, not 12.300000000000001).
  if (typed.numberFormat.find('%') != std::string::npos) x *= 100;
  else if (std::fabs(x) < 1) return std::nullopt;
  // Moving the decimal point of the 15 digits typed gives the nearest double to x/100.
  char shifted[48];
  std::snprintf(shifted, sizeof shifted, "%.15ge-2", x);
  return std::strtod(shifted, nullptr);
}

// A number or date bound as the cell shows it, dates counted in `system`.
QString boundText(const formula::Value& v, const std::string& numberFormat, formula::DateSystem system) {
  if (v.isNumber()) return qs(formula::formatNumber(v.asNumber(), numberFormat, system));
  return v.isText() ? qs(v.asText()) : QString();
}

// What a rule allows, in the person's language: "a decimal number between 0% and 100%".
QString allowedText(sheet::Application& app, const sheet::CellRule& rule, const formula::CellRef& cell,
                    const std::string& numberFormat) {
  const sheet::ValidationRule& r = *rule.rule;
  const formula::DateSystem system = app.calculator().dateSystem(cell.sheet);
  if (r.type == sheet::xlValidateList) {
    // A list names its items, as many as read well in a box.
    constexpr std::size_t kShown = 12;
    const std::vector<formula::Value> items = sheet::listItems(app, rule, cell);
    if (items.empty()) return {};
    QStringList shown;
    for (std::size_t i = 0; i < items.size() && i < kShown; ++i) shown << boundText(items[i], numberFormat, system);
    if (items.size() > kShown) shown << QStringLiteral("…");
    if (chineseMessages()) return QStringLiteral("允许的值：列表中的一项（") + shown.join(QStringLiteral("，")) + "）。";
    return QStringLiteral("Allowed: one of the list (") + shown.join(QStringLiteral(", ")) + ").";
  }
  const char* zhKind = nullptr;
  const char* enKind = nullptr;
  switch (r.type) {
    case sheet::xlValidateWholeNumber: zhKind = "整数", enKind = "a whole number"; break;
    case sheet::xlValidateDecimal: zhKind = "小数", enKind = "a decimal number"; break;
    case sheet::xlValidateDate: zhKind = "日期", enKind = "a date"; break;
    case sheet::xlValidateTime: zhKind = "时间", enKind = "a time"; break;
    case sheet::xlValidateTextLength: zhKind = "文本长度", enKind = "a text length"; break;
    default: return {};
  }
  auto [first, second] = sheet::ruleBounds(app, rule, cell);
  // A number rule over the whole range of numbers takes any number.
  constexpr double kAnyNumber = 1e307;
  if (r.type == sheet::xlValidateDecimal && r.op == sheet::xlBetween && first.isNumber() && second.isNumber() &&
      first.asNumber() <= -kAnyNumber && second.asNumber() >= kAnyNumber)
    return chineseMessages() ? QStringLiteral("允许的值：数字。") : QStringLiteral("Allowed: a number.");
  const std::string format = r.type == sheet::xlValidateTextLength ? std::string("General") : numberFormat;
  const QString a = boundText(first, format, system), b = boundText(second, format, system);
  QString zh, en;
  switch (r.op) {
    case sheet::xlBetween: zh = "介于 %1 和 %2 之间的"; en = " between %1 and %2"; break;
    case sheet::xlNotBetween: zh = "不介于 %1 和 %2 之间的"; en = " not between %1 and %2"; break;
    case sheet::xlEqual: zh = "等于 %1 的"; en = " equal to %1"; break;
    case sheet::xlNotEqual: zh = "不等于 %1 的"; en = " not equal to %1"; break;
    case sheet::xlGreater: zh = "大于 %1 的"; en = " greater than %1"; break;
    case sheet::xlLess: zh = "小于 %1 的"; en = " less than %1"; break;
    case sheet::xlGreaterEqual: zh = "大于或等于 %1 的"; en = " greater than or equal to %1"; break;
    case sheet::xlLessEqual: zh = "小于或等于 %1 的"; en = " less than or equal to %1"; break;
    default: return {};
  }
  const bool two = r.op == sheet::xlBetween || r.op == sheet::xlNotBetween;
  if (chineseMessages())
    return QStringLiteral("允许的值：") + (two ? zh.arg(a, b) : zh.arg(a)) + QString::fromUtf8(zhKind) + "。";
  return QStringLiteral("Allowed: ") + QString::fromUtf8(enKind) + (two ? en.arg(a, b) : en.arg(a)) + ".";
}

}  // namespace

// ---- edits and their history ----

void SheetView::endCopyMode() {
  // An edit other than a paste ends the marquee, as in the host.
  if (!app_->clipboard()) return;
  app_->setCutCopyMode(0);
  cutPending_ = false;
  viewport()->update();
}

bool SheetView::applyEdit(const std::function<void()>& edit) {
  try {
    edit();
  } catch (const std::exception& e) {
    warn(this, refusalText(e));
    refresh();
    return false;
  }
  refresh();
  Q_EMIT contentsChanged();
  return true;
}

void SheetView::recordSizes(const QString& caption, const std::function<void()>& change) {
  if (!sheet_) return;
  const sheet::SheetGeometry before = sheet_->geometry();
  change();
  pushSizes(caption, before);
  refresh();
}

void SheetView::pushSizes(const QString& caption, const sheet::SheetGeometry& before) {
  sheet_->parent().setSaved(false);
  Q_EMIT contentsChanged();
  if (!history_) return;
  const formula::SheetId id = sheet_->id();
  sheet::Application& app = *app_;
  auto put = [&app, id](const sheet::SheetGeometry& sizes) {
    sheet::Worksheet* ws = app.sheetById(id);
    if (!ws) throw std::runtime_error(sheet::messages::kSheetOfStepClosed);
    ws->geometry() = sizes;
    ws->parent().setSaved(false);
  };
  history_->push({caption, [put, before] { put(before); }, [put, after = sheet_->geometry()] { put(after); }});
}

bool SheetView::recordEdit(const QString& caption, const std::vector<Area>& touched, const std::function<void()>& edit,
                           const std::function<bool()>& accept) {
  std::vector<sheet::AreaSnapshot> before;
  // What an edit wrote before it was refused, or an entry the person took back, is undone.
  auto takeBack = [&] {
    for (auto it = before.rbegin(); it != before.rend(); ++it) {
      try {
        it->restore(*app_);
      } catch (const std::exception&) {
      }
    }
  };
  try {
    for (const Area& a : touched)
      if (sheet::Worksheet* ws = app_->sheetById(a.sheet)) before.emplace_back(*ws, a);
    edit();
  } catch (const std::exception& e) {
    takeBack();
    warn(this, refusalText(e));
    refresh();
    return false;
  }
  if (accept && !accept()) {
    takeBack();
    refresh();
    Q_EMIT contentsChanged();
    return false;
  }
  if (history_) {
    std::vector<sheet::AreaSnapshot> after;
    for (const auto& b : before)
      if (sheet::Worksheet* ws = app_->sheetById(b.area().sheet)) after.emplace_back(*ws, b.area());
    // Undoing or redoing shows the cells it put back, on their sheet.
    auto put = [app = app_](const std::vector<sheet::AreaSnapshot>& snaps) {
      for (const auto& s : snaps) s.restore(*app);
      if (snaps.empty()) return;
      const Area& a = snaps.back().area();
      if (sheet::Worksheet* ws = app->sheetById(a.sheet)) {
        ws->parent().activate();
        ws->activate();
        ws->setSelection({a}, formula::CellRef{a.sheet, a.row1, a.col1});
      }
    };
    auto undo = std::make_shared<std::vector<sheet::AreaSnapshot>>(std::move(before));
    auto redo = std::make_shared<std::vector<sheet::AreaSnapshot>>(std::move(after));
    history_->push({caption, [put, undo] { put(*undo); }, [put, redo] { put(*redo); }});
  }
  refresh();
  Q_EMIT contentsChanged();
  return true;
}

void SheetView::clearSelection() {
  if (!sheet_) return;
  std::vector<Area> areas = selection();
  if (recordEdit(hostText("清除", "Clear"), areas, [&] { sheet::Range(*app_, sheet_->id(), areas).clearContents(); }))
    endCopyMode();
}

// ---- typing ----

bool SheetView::enterText(std::int32_t row, std::int32_t col, const std::string& text) {
  if (!sheet_) return false;
  const Area cell{sheet_->id(), row, col, row, col};
  Verdict verdict = Verdict::Keep;
  bool kept = recordEdit(
      hostText("键入", "Typing"), {cell},
      [&] {
        sheet::Range target = sheet_->cells(row + 1, col + 1);
        // An array formula is edited as a whole; a plain edit of one of its cells is refused
        // by the model with the host's message.
        if (text.empty()) target.clearContents();
        else if (auto percent = percentEntry(text, sheet_->formats().at(row, col).numberFormat))
          target.setValue(formula::Value(*percent));
        else target.setFormula(text);
      },
      [&] {
        verdict = judgeEntry(row, col);
        return verdict == Verdict::Keep;
      });
  if (!kept && verdict == Verdict::Retry) {
    select(cell, row, col);
    editActiveCell(qs(text), true);
  }
  if (kept) endCopyMode();
  return kept;
}

SheetView::Verdict SheetView::judgeEntry(std::int32_t row, std::int32_t col) {
  sheet::CellRule rule = sheet::ruleOf(*sheet_, row, col);
  if (!rule.rule || !rule.rule->showError) return Verdict::Keep;
  formula::Value entry;
  try {
    entry = sheet_->cells(row + 1, col + 1).value();
  } catch (const std::exception&) {
  }
  if (sheet::meetsRule(*app_, rule, formula::CellRef{sheet_->id(), row, col}, entry)) return Verdict::Keep;

  QString text = qs(rule.rule->errorMessage);
  if (text.isEmpty()) {
    // The host's own alert says what the cell takes, so the person need not guess.
    text = hostMessage("输入值非法。\n其他用户已经限定了可以输入该单元格的数值。",
                    "The value you entered is not valid.\n"
                    "A user has restricted values that can be entered into this cell.");
    const QString allowed = allowedText(*app_, rule, formula::CellRef{sheet_->id(), row, col},
                                        sheet_->formats().at(row, col).numberFormat);
    if (!allowed.isEmpty()) text += "\n" + allowed;
  }
  QString title = rule.rule->errorTitle.empty() ? QStringLiteral("TavoStat") : qs(rule.rule->errorTitle);
  QMessageBox box(this);
  box.setObjectName(QStringLiteral("validationAlert"));
  box.setWindowTitle(title);
  // Stop refuses the entry; a warning asks whether to keep it; information tells and keeps it.
  switch (rule.rule->alertStyle) {
    case sheet::xlValidAlertWarning:
      box.setIcon(QMessageBox::Warning);
      box.setText(text + "\n\n" + hostMessage("是否继续？", "Continue?"));
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::No);
      break;
    case sheet::xlValidAlertInformation:
      box.setIcon(QMessageBox::Information);
      box.setText(text);
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Ok);
      break;
    default:
      box.setIcon(QMessageBox::Critical);
      box.setText(text);
      box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Retry);
      break;
  }
  nameButtons(box);
  switch (box.exec()) {
    case QMessageBox::Yes: case QMessageBox::Ok: return Verdict::Keep;
    case QMessageBox::No: case QMessageBox::Retry: return Verdict::Retry;
    default: return Verdict::Undo;
  }
}

QString SheetView::entryText(std::int32_t row, std::int32_t col) const {
  if (!sheet_) return {};
  try {
    sheet::Range cell = sheet_->cells(row + 1, col + 1);
    if (cell.hasArray()) return qs("{" + cell.formulaArray() + "}");
    // A constant's value as stored: reading it computes nothing.
    const formula::Value v = cell.hasFormula() ? formula::Value() : sheet_->cellStore().get(row, col).value();
    if (v.isNumber() && isPercentFormat(sheet_->formats().at(row, col).numberFormat)) {
      // The percent to 15 digits, as the number itself is kept.
      char text[48];
      std::snprintf(text, sizeof text, "%.15g%%", v.asNumber() * 100);
      return QString::fromLatin1(text);
    }
    return qs(cell.formula());
  } catch (const std::exception&) {
    return {};
  }
}

void SheetView::editActiveCell(const QString& initial, bool replace) {
  if (!sheet_) return;
  formula::CellRef a = activeCell();
  scrollTo(a.row, a.col);
  closeEditor();
  editRow_ = a.row, editCol_ = a.col;
  editor_ = new QLineEdit(viewport());
  editor_->setObjectName(QStringLiteral("cellEditor"));
  editor_->setFrame(false);
  const sheet::CellFormat& f = sheet_->formats().at(a.row, a.col);
  const sheet::Font font = sheet::drawnFont(f.font, sheet_->parent().normalFont());
  editor_->setFont(makeFont(font.name, font.size * zoomPercent_ / 100.0, font.bold, font.italic));
  editor_->setText(replace ? initial : entryText(a.row, a.col));
  fitEditor();
  connect(editor_, &QLineEdit::textChanged, this, &SheetView::fitEditor);
  editor_->installEventFilter(this);
  editor_->show();
  editor_->setFocus();
  showCellAids();
}

// The editor covers its cell and widens to the right as its text grows, up to the view's edge,
// so that a click on the cell beside a short entry lands on that cell.
void SheetView::fitEditor() {
  if (!editor_) return;
  const QRect r = cellRect(editRow_, editCol_);
  const int text = editor_->fontMetrics().horizontalAdvance(editor_->text()) + 8;
  const int room = std::max(0, viewport()->width() - r.right() - 1);
  editor_->setGeometry(r.adjusted(0, 0, std::clamp(text - r.width(), 0, room), 0));
}

bool SheetView::eventFilter(QObject* watched, QEvent* event) {
  // A click on the part of a long entry's editor that lies over another cell is a click on
  // that cell: the entry ends and that cell is selected.
  if (watched == editor_ && event->type() == QEvent::MouseButtonPress) {
    auto* press = static_cast<QMouseEvent*>(event);
    const QPoint at = editor_->mapTo(viewport(), press->position().toPoint());
    if (!cellRect(editRow_, editCol_).contains(at)) {
      QMouseEvent onGrid(QEvent::MouseButtonPress, QPointF(at), viewport()->mapToGlobal(QPointF(at)), press->button(),
                         press->buttons(), press->modifiers());
      mousePressEvent(&onGrid);
      dragging_ = false;
      return true;
    }
  }
  if (watched == editor_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool shift = key->modifiers() & Qt::ShiftModifier;
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    switch (key->key()) {
      case Qt::Key_Escape: closeEditor(); setFocus(); return true;
      case Qt::Key_Return: case Qt::Key_Enter:
        commitEditor(ctrl && shift);
        // An entry sent back to the person reopens the editor; the cell stays active.
        if (editor_) return true;
        setFocus();
        if (!(ctrl && shift)) enterDown(shift);
        return true;
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
        commitEditor(false);
        if (editor_) return true;
        setFocus();
        tabAcross(key->key() == Qt::Key_Tab ? 1 : -1);
        return true;
      default: break;
    }
  }
  if (watched == editor_ && event->type() == QEvent::FocusOut) {
    auto* focus = static_cast<QFocusEvent*>(event);
    if (focus->reason() != Qt::PopupFocusReason) commitEditor(false);
  }
  return QAbstractScrollArea::eventFilter(watched, event);
}

void SheetView::commitEditor(bool array) {
  if (!editor_ || !sheet_) return;
  QLineEdit* editor = editor_;
  editor_ = nullptr;
  std::string text = us(editor->text());
  editor->hide();
  editor->deleteLater();
  std::int32_t row = editRow_, col = editCol_;
  if (!array) {
    enterText(row, col, text);
    return;
  }
  Area block = selection().back();
  // Braces typed around an array formula are the display form, not the formula.
  if (text.size() >= 2 && text.front() == '{' && text.back() == '}') text = text.substr(1, text.size() - 2);
  recordEdit(hostText("键入", "Typing"), {block},
             [&] { sheet::Range(*app_, sheet_->id(), {block}).setFormulaArray(text); });
}

void SheetView::closeEditor() {
  if (!editor_) return;
  QLineEdit* editor = editor_;
  editor_ = nullptr;
  editor->hide();
  editor->deleteLater();
  showCellAids();
}

// ---- the clipboard ----

bool SheetView::copySelection() { return putOnClipboard(false); }
bool SheetView::cutSelection() { return putOnClipboard(true); }

bool SheetView::putOnClipboard(bool cut) {
  if (!sheet_) return false;
  std::vector<Area> areas = selection();
  if (areas.size() != 1) {
    warn(this, multipleSelections());
    return false;
  }
  const Area a = areas.front();
  // The system's clipboard gets the shown values as tab-separated lines, every one computed.
  app_->ensureCalculated();
  const Area text = usedPart(*sheet_, a);
  QStringList lines;
  for (std::int32_t r = text.row1; r <= text.row2; ++r) {
    QStringList cells;
    for (std::int32_t c = text.col1; c <= text.col2; ++c)
      cells << shownValue(sheet_->cellStore().get(r, c).value(), sheet_->formats().at(r, c).numberFormat,
                          sheet_->parent().dateSystem())
                   .text;
    lines << cells.join('\t');
  }
  auto* mime = new QMimeData;
  mime->setText(lines.join('\n') + '\n');
  mime->setData(QLatin1String(kCellsFormat), QByteArray::number(++clipboardSerial_));
  QApplication::clipboard()->setMimeData(mime);
  try {
    sheet::Range(*app_, sheet_->id(), {a}).copy();
  } catch (const std::exception& e) {
    warn(this, refusalText(e));
    return false;
  }
  cutPending_ = cut;
  viewport()->update();
  return true;
}

bool SheetView::canPaste() const {
  const QMimeData* mime = QApplication::clipboard()->mimeData();
  return mime && (mime->hasFormat(QLatin1String(kCellsFormat)) ? app_->clipboard().has_value()
                                                                 : !mime->text().isEmpty());
}

bool SheetView::canPasteValues() const {
  if (!canPaste()) return false;
  // Cut cells move whole: their values alone are not offered.
  return !(cutPending_ && QApplication::clipboard()->mimeData()->hasFormat(QLatin1String(kCellsFormat)));
}

bool SheetView::paste() { return pasteCopied(sheet::xlPasteAll); }
bool SheetView::pasteValues() { return pasteCopied(sheet::xlPasteValues); }

bool SheetView::pasteCopied(std::int32_t what) {
  if (!sheet_) return false;
  const QMimeData* mime = QApplication::clipboard()->mimeData();
  if (!mime) return false;
  const bool ours = mime->hasFormat(QLatin1String(kCellsFormat)) &&
                    mime->data(QLatin1String(kCellsFormat)).toLongLong() == clipboardSerial_;
  const std::optional<sheet::Range> source = app_->clipboard();
  if (!ours || !source) return pasteText(mime->text());
  std::vector<Area> areas = selection();
  if (areas.size() != 1) {
    warn(this, multipleSelections());
    return false;
  }
  sheet::Range target(*app_, sheet_->id(), {areas.front()});
  const Area src = source->firstArea();
  if (cutPending_ && what != sheet::xlPasteAll) {
    warn(this, hostMessage("剪切的单元格只能整体粘贴：请复制它们，再粘贴数值。",
                           "Cut cells are pasted whole: copy them to paste their values."));
    return false;
  }
  if (cutPending_) {
    const Area dest{sheet_->id(), areas.front().row1, areas.front().col1,
                    std::min(areas.front().row1 + src.rows() - 1, formula::kMaxRows - 1),
                    std::min(areas.front().col1 + src.cols() - 1, formula::kMaxCols - 1)};
    // The formulas that follow the moved cells are put back by an undo too.
    std::vector<Area> touched{src, dest};
    for (const Area& a : source->cutReaders(target)) touched.push_back(a);
    if (!recordEdit(hostText("粘贴", "Paste"), touched, [&] { source->cut(target); })) return false;
    // Cut cells are pasted once.
    cutPending_ = false;
    app_->setCutCopyMode(0);
    select(dest, dest.row1, dest.col1);
    return true;
  }
  Area dest;
  try {
    dest = target.pasteArea(*source);
  } catch (const std::exception& e) {
    warn(this, refusalText(e));
    return false;
  }
  const QString caption = what == sheet::xlPasteValues ? hostText("粘贴数值", "Paste Values") : hostText("粘贴", "Paste");
  if (!recordEdit(caption, {dest}, [&] { target.pasteSpecial(what); })) return false;
  select(dest, dest.row1, dest.col1);
  return true;
}

// ---- filling ----

bool SheetView::fillDown() {
  if (!sheet_) return false;
  const std::vector<Area> areas = selection();
  if (areas.size() != 1) {
    warn(this, multipleSelections());
    return false;
  }
  Area dest = areas.front();
  // Whole columns (rows) are filled as far as the sheet is used.
  std::int32_t r1, c1, r2, c2;
  if (sheet_->cellStore().usedBounds(r1, c1, r2, c2)) {
    if (dest.row2 >= formula::kMaxRows - 1) dest.row2 = std::max(dest.row1, r2);
    if (dest.col2 >= formula::kMaxCols - 1) dest.col2 = std::max(dest.col1, c2);
  }
  Area source = dest;
  if (dest.rows() == 1) {
    if (dest.row1 == 0) return false;
    source.row1 = source.row2 = --dest.row1;
  } else {
    source.row2 = source.row1;
  }
  const bool filled = recordEdit(hostText("向下填充", "Fill Down"), {dest}, [&] {
    sheet::Range(*app_, sheet_->id(), {source}).autoFill(sheet::Range(*app_, sheet_->id(), {dest}), sheet::xlFillCopy);
  });
  if (filled) endCopyMode();
  return filled;
}

bool SheetView::fillSeries(const Area& source, const Area& destination) {
  if (!sheet_) return false;
  const bool down = destination.row2 > source.row2;
  const bool filled = recordEdit(hostText("填充", "Fill"), {destination}, [&] {
    // Each line (a column filled down, a row filled right) goes on from its own cells: a
    // single number is copied, everything else continues as a series.
    const std::int32_t lines = down ? source.cols() : source.rows();
    for (std::int32_t i = 0; i < lines; ++i) {
      Area from = source, to = destination;
      if (down) from.col1 = from.col2 = to.col1 = to.col2 = source.col1 + i;
      else from.row1 = from.row2 = to.row1 = to.row2 = source.row1 + i;
      const bool singleNumber =
          from.count() == 1 && sheet_->cellStore().get(from.row1, from.col1).value().isNumber();
      sheet::Range(*app_, sheet_->id(), {from})
          .autoFill(sheet::Range(*app_, sheet_->id(), {to}), singleNumber ? sheet::xlFillDefault : sheet::xlFillSeries);
    }
  });
  if (!filled) return false;
  const formula::CellRef a = activeCell();
  select(destination, a.row, a.col);
  endCopyMode();
  return true;
}

bool SheetView::pasteText(const QString& clipped) {
  QString text = clipped;
  if (text.isEmpty()) return false;
  if (text.endsWith('\n')) text.chop(1);
  const QStringList lines = text.split('\n');
  int width = 1;
  for (const QString& line : lines) width = std::max<int>(width, int(line.split('\t').size()));
  formula::CellRef a = activeCell();
  const Area dest{sheet_->id(), a.row, a.col, std::min<std::int32_t>(a.row + int(lines.size()) - 1, formula::kMaxRows - 1),
                  std::min<std::int32_t>(a.col + width - 1, formula::kMaxCols - 1)};
  if (!recordEdit(hostText("粘贴", "Paste"), {dest}, [&] {
        for (int i = 0; i < lines.size() && a.row + i <= dest.row2; ++i) {
          const QStringList cells = lines[i].split('\t');
          for (int j = 0; j < cells.size() && a.col + j <= dest.col2; ++j) {
            QString cell = cells[j];
            if (cell.endsWith('\r')) cell.chop(1);
            sheet::Range target = sheet_->cells(a.row + i + 1, a.col + j + 1);
            // Pasted text is a value: a leading "=" stays text.
            if (cell.startsWith('=')) target.setValue(formula::Value(us("'" + cell)));
            else if (cell.isEmpty()) target.clearContents();
            else target.setValue(formula::Value(us(cell)));
          }
        }
      }))
    return false;
  select(dest, dest.row1, dest.col1);
  return true;
}

// ---- sorting ----

bool SheetView::sortSelection(bool ascending) {
  if (!sheet_) return false;
  std::vector<Area> areas = selection();
  if (areas.size() != 1) {
    warn(this, multipleSelections());
    return false;
  }
  formula::CellRef a = activeCell();
  sheet::Range region = areas.front().count() == 1 ? sheet_->cells(a.row + 1, a.col + 1).currentRegion()
                                                   : sheet::Range(*app_, sheet_->id(), {areas.front()});
  const Area block = region.firstArea();
  if (block.count() == 1 && sheet_->cellStore().get(block.row1, block.col1).empty()) {
    warn(this, hostMessage("请先选定要排序的数据中的一个单元格。", "Select a cell inside the data to sort, then try again."));
    return false;
  }
  sheet::Range key = sheet_->cells(a.row + 1, a.col + 1);
  bool sorted = recordEdit(hostText("排序", "Sort"), {block}, [&] {
    region.sort(&key, ascending ? sheet::xlAscending : sheet::xlDescending, nullptr, sheet::xlAscending, sheet::xlGuess);
  });
  if (sorted) endCopyMode();
  return sorted;
}

// ---- the in-cell list and the input message ----

void SheetView::showCellAids() {
  listButton_->hide();
  inputMessage_->hide();
  if (!sheet_ || editor_) return;
  formula::CellRef a = activeCell();
  sheet::CellRule rule = sheet::ruleOf(*sheet_, a.row, a.col);
  if (!rule.rule) return;
  QRect r = cellRect(a.row, a.col);
  QRect cells(rowHeaderWidth(), kColumnHeaderHeight, viewport()->width() - rowHeaderWidth(),
              viewport()->height() - kColumnHeaderHeight);
  if (!cells.intersects(r)) return;
  if (rule.rule->type == sheet::xlValidateList && rule.rule->inCellDropdown) {
    listButton_->setGeometry(r.right() + 1, r.top(), std::max(14, r.height()), r.height());
    listButton_->setToolTip(hostText("从列表中选择", "Pick from the list"));
    listButton_->show();
    listButton_->raise();
  }
  if (rule.rule->showInput && (!rule.rule->inputTitle.empty() || !rule.rule->inputMessage.empty())) {
    QString html;
    if (!rule.rule->inputTitle.empty()) html += "<b>" + qs(rule.rule->inputTitle).toHtmlEscaped() + "</b><br>";
    html += qs(rule.rule->inputMessage).toHtmlEscaped().replace('\n', QStringLiteral("<br>"));
    inputMessage_->setText(html);
    inputMessage_->setMaximumWidth(240);
    inputMessage_->adjustSize();
    inputMessage_->move(r.left() + r.width() / 2, r.bottom() + 6);
    inputMessage_->show();
    inputMessage_->raise();
  }
}

void SheetView::showList() {
  if (!sheet_) return;
  formula::CellRef a = activeCell();
  sheet::CellRule rule = sheet::ruleOf(*sheet_, a.row, a.col);
  if (!rule.rule || rule.rule->type != sheet::xlValidateList || !rule.rule->inCellDropdown) return;
  std::vector<formula::Value> items = sheet::listItems(*app_, rule, a);
  if (items.empty()) return;
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("cellList"));
  for (std::size_t i = 0; i < items.size(); ++i)
    menu.addAction(shownValue(items[i], "General").text)->setData(int(i));
  QAction* chosen = nullptr;
  connect(&menu, &QMenu::triggered, this, [&chosen](QAction* action) { chosen = action; });
  if (QAction* picked = menu.exec(viewport()->mapToGlobal(cellRect(a.row, a.col).bottomLeft()))) chosen = picked;
  if (!chosen) return;
  const formula::Value item = items[std::size_t(chosen->data().toInt())];
  const Area cell{sheet_->id(), a.row, a.col, a.row, a.col};
  // An item of the list is stored as it is, not read again as typed text.
  recordEdit(hostText("键入", "Typing"), {cell}, [&] { sheet_->setCellValue(a.row, a.col, item); });
}

}  // namespace app::gui
