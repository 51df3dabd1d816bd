#include "app/gui/host_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

namespace app::gui {
namespace {

bool desktopChinese = false;
bool addinChinese = false;

}  // namespace

bool chineseUi() { return desktopChinese; }
void setChineseUi(bool on) { desktopChinese = on; }
void setAddinChinese(bool on) { addinChinese = on; }
bool chineseMessages() { return desktopChinese || addinChinese; }

QString hostText(const char* zh, const char* en) { return QString::fromUtf8(chineseMessages() ? zh : en); }
QString hostMessage(const char* zh, const char* en) { return QString::fromUtf8(chineseMessages() ? zh : en); }

bool isChineseText(const QString& text) {
  for (QChar c : text)
    if (c.unicode() >= 0x2E80 && c.unicode() <= 0x9FFF) return true;
  return false;
}

void nameButtons(QMessageBox& box) {
  if (!chineseMessages() && !isChineseText(box.text()) && !isChineseText(box.windowTitle())) return;
  // Each with its access key, as the Chinese desktop's buttons carry it; OK answers Enter.
  static const std::pair<QMessageBox::StandardButton, const char*> kNames[] = {
      {QMessageBox::Ok, "确定"},          {QMessageBox::Cancel, "取消(&C)"}, {QMessageBox::Yes, "是(&Y)"},
      {QMessageBox::No, "否(&N)"},        {QMessageBox::Abort, "中止(&A)"},  {QMessageBox::Retry, "重试(&R)"},
      {QMessageBox::Ignore, "忽略(&I)"},  {QMessageBox::Close, "关闭(&C)"},  {QMessageBox::Save, "保存(&S)"},
      {QMessageBox::Discard, "不保存(&N)"},
  };
  for (const auto& [which, name] : kNames)
    if (QAbstractButton* b = box.button(which)) b->setText(QString::fromUtf8(name));
}

void nameButtons(QDialogButtonBox& buttons, const QString& text) {
  if (!chineseMessages() && !isChineseText(text)) return;
  if (QPushButton* ok = buttons.button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("确定"));
  if (QPushButton* cancel = buttons.button(QDialogButtonBox::Cancel)) cancel->setText(QStringLiteral("取消"));
}

void roomForTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  QFont titleFont = QApplication::font();
  titleFont.setBold(true);
  // The frame's icon and its three buttons, with their margins, beside the title.
  constexpr int kFrame = 140;
  const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kFrame;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                grid->columnCount());
}

int showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, QStringLiteral("TavoStat"), text, buttons, parent);
  box.setObjectName(QStringLiteral("messageBox"));
  nameButtons(box);
  roomForTitle(box);
  return box.exec();
}

}  // namespace app::gui
