#include "app/gui/find_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/gui/host_text.h"
#include "app/gui/qt_convert.h"
#include "app/gui/sheet_painter.h"
#include "app/gui/sheet_view.h"
#include "app/gui/workbench.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"

namespace app::gui {

namespace sheet = platform::sheet;
using platform::formula::Area;
using platform::formula::CellRef;

std::optional<CellRef> findNext(sheet::Worksheet& ws, CellRef from, const FindOptions& o) {
  if (o.what.isEmpty()) return std::nullopt;
  Area used{ws.id()};
  if (!ws.cellStore().usedBounds(used.row1, used.col1, used.row2, used.col2)) return std::nullopt;
  const Qt::CaseSensitivity cs = o.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
  auto matches = [&](std::int32_t r, std::int32_t c, const sheet::CellView& v) {
    const QString text = o.formulas ? qs(ws.cells(r + 1, c + 1).formula())
                                    : shownValue(v.value(), ws.formats().at(r, c).numberFormat, ws.parent().dateSystem()).text;
    return o.wholeCell ? text.compare(o.what, cs) == 0 : text.contains(o.what, cs);
  };
  std::optional<CellRef> next, wrapped;
  ws.cellStore().visit(used, [&](std::int32_t r, std::int32_t c, const sheet::CellView& v) {
    const bool after = r > from.row || (r == from.row && c > from.col);
    if (v.empty() || (!after && wrapped)) return true;
    if (!matches(r, c, v)) return true;
    if (!after) {
      wrapped = CellRef{ws.id(), r, c};
      return true;
    }
    next = CellRef{ws.id(), r, c};
    return false;
  });
  return next ? next : wrapped;
}

FindDialog::FindDialog(Workbench& bench) : QDialog(&bench), bench_(&bench) {
  setObjectName(QStringLiteral("findDialog"));
  setWindowTitle(hostText("查找", "Find"));
  auto* form = new QFormLayout;
  what_ = new QLineEdit(this);
  what_->setObjectName(QStringLiteral("findWhat"));
  form->addRow(hostText("查找内容(&N)：", "Fi&nd what:"), what_);
  lookIn_ = new QComboBox(this);
  lookIn_->setObjectName(QStringLiteral("lookIn"));
  lookIn_->addItem(hostText("值", "Values"));
  lookIn_->addItem(hostText("公式", "Formulas"));
  form->addRow(hostText("查找范围(&L)：", "&Look in:"), lookIn_);
  matchCase_ = new QCheckBox(hostText("区分大小写(&C)", "Match &case"), this);
  matchCase_->setObjectName(QStringLiteral("matchCase"));
  form->addRow(matchCase_);
  wholeCell_ = new QCheckBox(hostText("单元格匹配(&O)", "Match entire cell c&ontents"), this);
  wholeCell_->setObjectName(QStringLiteral("wholeCell"));
  form->addRow(wholeCell_);

  findNext_ = new QPushButton(hostText("查找下一个(&F)", "&Find Next"), this);
  findNext_->setObjectName(QStringLiteral("findNext"));
  findNext_->setDefault(true);
  findNext_->setEnabled(false);
  auto* close = new QPushButton(hostText("关闭", "Close"), this);
  close->setObjectName(QStringLiteral("close"));
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(findNext_);
  buttons->addWidget(close);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(form, 1);
  layout->addLayout(buttons);

  connect(what_, &QLineEdit::textChanged, this, [this](const QString& t) { findNext_->setEnabled(!t.isEmpty()); });
  connect(findNext_, &QPushButton::clicked, this, [this] { findNextCell(); });
  connect(close, &QPushButton::clicked, this, &QDialog::close);
}

FindOptions FindDialog::options() const {
  return {what_->text(), matchCase_->isChecked(), wholeCell_->isChecked(), lookIn_->currentIndex() == 1};
}

void FindDialog::findNextCell() {
  sheet::Worksheet* ws = bench_->application().activeSheet();
  SheetView* view = bench_->sheetView();
  if (!ws || !view) return;
  std::optional<CellRef> found = findNext(*ws, view->activeCell(), options());
  if (!found) {
    showMessage(this, QMessageBox::Information,
                hostMessage("找不到要查找的内容：活动工作表中没有单元格含有“", "No cell of the active sheet holds \"") +
                    what_->text() + hostMessage("”。", "\"."));
    return;
  }
  view->select(Area{ws->id(), found->row, found->col, found->row, found->col}, found->row, found->col);
  view->scrollTo(found->row, found->col);
}

FindDialog& showFind(Workbench& bench) {
  auto* dialog = bench.findChild<FindDialog*>(QStringLiteral("findDialog"), Qt::FindDirectChildrenOnly);
  if (!dialog) dialog = new FindDialog(bench);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  auto* what = dialog->findChild<QLineEdit*>(QStringLiteral("findWhat"));
  what->setFocus();
  what->selectAll();
  return *dialog;
}

}  // namespace app::gui
