#include "app/gui/icons.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace app::gui {
namespace {

const QColor kInk(60, 72, 96);
const QColor kPaper(250, 250, 250);
const QColor kAccent(52, 101, 164);

void page(QPainter& p, QRectF r) {
  QPainterPath path;
  path.moveTo(r.topLeft());
  path.lineTo(r.right() - 4, r.top());
  path.lineTo(r.right(), r.top() + 4);
  path.lineTo(r.bottomRight());
  path.lineTo(r.bottomLeft());
  path.closeSubpath();
  p.setBrush(kPaper);
  p.drawPath(path);
}

void arrow(QPainter& p, bool forward) {
  QPainterPath path;
  if (forward) {
    path.moveTo(3, 11);
    path.cubicTo(3, 5, 9, 3, 12, 7);
  } else {
    path.moveTo(13, 11);
    path.cubicTo(13, 5, 7, 3, 4, 7);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kAccent, 1.8));
  p.drawPath(path);
  p.setBrush(kAccent);
  p.setPen(Qt::NoPen);
  QPolygonF head = forward ? QPolygonF({QPointF(14, 4.5), QPointF(14, 10), QPointF(9, 8.5)})
                           : QPolygonF({QPointF(2, 4.5), QPointF(2, 10), QPointF(7, 8.5)});
  p.drawPolygon(head);
}

// A 16-pixel picture of a host command, for a desktop without an icon theme.
QIcon drawn(int faceId) {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kInk, 1));
  switch (faceId) {
    case 2520: page(p, QRectF(3.5, 1.5, 9, 13)); break;  // new
    case 23:                                             // open
      p.setBrush(QColor(233, 185, 110));
      p.drawRect(QRectF(1.5, 4.5, 13, 9));
      p.drawRect(QRectF(1.5, 3.5, 5, 2));
      break;
    case 3:  // save
      p.setBrush(kAccent);
      p.drawRect(QRectF(2.5, 2.5, 11, 11));
      p.setBrush(kPaper);
      p.drawRect(QRectF(4.5, 2.5, 7, 4));
      p.drawRect(QRectF(5.5, 9.5, 5, 4));
      break;
    case 2521:  // print
      page(p, QRectF(4.5, 1.5, 7, 6));
      p.setBrush(QColor(180, 180, 180));
      p.drawRect(QRectF(1.5, 6.5, 13, 6));
      p.setBrush(kPaper);
      p.drawRect(QRectF(4.5, 10.5, 7, 4));
      break;
    case 109:  // print preview
      page(p, QRectF(2.5, 1.5, 9, 13));
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(kAccent, 1.5));
      p.drawEllipse(QRectF(7, 7, 5, 5));
      p.drawLine(QPointF(11.5, 11.5), QPointF(14.5, 14.5));
      break;
    case 21:  // cut
      p.setBrush(Qt::NoBrush);
      p.drawLine(QPointF(4, 2), QPointF(10, 11));
      p.drawLine(QPointF(12, 2), QPointF(6, 11));
      p.setPen(QPen(kAccent, 1.3));
      p.drawEllipse(QRectF(2.5, 10.5, 4, 4));
      p.drawEllipse(QRectF(9.5, 10.5, 4, 4));
      break;
    case 19:  // copy
      page(p, QRectF(1.5, 1.5, 8, 10));
      page(p, QRectF(6.5, 4.5, 8, 10));
      break;
    case 22:  // paste
      p.setBrush(QColor(193, 125, 17));
      p.drawRect(QRectF(2.5, 2.5, 10, 12));
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(QRectF(5.5, 1.5, 4, 3));
      page(p, QRectF(7.5, 6.5, 7, 8));
      break;
    case 128: arrow(p, false); break;  // undo
    case 129: arrow(p, true); break;   // redo
    case 210:                          // sort ascending: short bars to long bars
    case 211:
      p.setBrush(kAccent);
      p.setPen(Qt::NoPen);
      for (int i = 0; i < 4; ++i) {
        int length = faceId == 210 ? 3 + 3 * i : 12 - 3 * i;
        p.drawRect(QRectF(1, 2 + 3.5 * i, length, 2));
      }
      p.setBrush(kInk);
      p.drawPolygon(QPolygonF({QPointF(12, 9), QPointF(16, 9), QPointF(14, 14)}));
      p.fillRect(QRectF(13.3, 2, 1.4, 7), kInk);
      break;
    case 436:  // chart wizard: three columns on an axis
      p.setPen(Qt::NoPen);
      p.setBrush(kAccent);
      p.drawRect(QRectF(3, 8, 3, 6));
      p.setBrush(QColor(204, 0, 0));
      p.drawRect(QRectF(7, 3, 3, 11));
      p.setBrush(QColor(78, 154, 6));
      p.drawRect(QRectF(11, 6, 3, 8));
      p.setPen(QPen(kInk, 1));
      p.drawLine(QPointF(1.5, 14.5), QPointF(15, 14.5));
      break;
    case 49:
    case 984: {  // help: a question mark in a ring
      p.setBrush(kAccent);
      p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
      QFont f = p.font();
      f.setPixelSize(11);
      f.setBold(true);
      p.setFont(f);
      p.setPen(Qt::white);
      p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
    default: return {};
  }
  return QIcon(pm);
}

}  // namespace

const char* iconNameForFaceId(int faceId) {
  switch (faceId) {
    case 2520: return "document-new";
    case 23: return "document-open";
    case 3: return "document-save";
    case 2521: return "document-print";
    case 109: return "document-print-preview";
    case 21: return "edit-cut";
    case 19: return "edit-copy";
    case 22: return "edit-paste";
    case 128: return "edit-undo";
    case 129: return "edit-redo";
    case 210: case 97: return "view-sort-ascending";
    case 211: return "view-sort-descending";
    case 49: case 984: return "help-contents";
    case 351: return "help-about";
    case 1445: return "internet-web-browser";
    case 1611: return "preferences-desktop-locale";
    case 283: return "accessories-calculator";
    case 565: return "accessories-text-editor";
    case 417: return "applications-graphics";
    case 69: return "computer";
    case 32: return "folder";
    case 110: return "edit-delete";
    case 426: return "x-office-spreadsheet";
    default: return "";
  }
}

QIcon iconForFaceId(int faceId, bool allowDrawn) {
  if (faceId <= 0) return {};
  // Without a desktop naming its theme, Debian's Adwaita serves.
  static const bool themed = [] {
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
      QIcon::setThemeName(QStringLiteral("Adwaita"));
    return true;
  }();
  (void)themed;
  if (const char* name = iconNameForFaceId(faceId); *name) {
    QIcon icon = QIcon::fromTheme(QLatin1String(name));
    if (!icon.isNull()) return icon;
  }
  QStyle* style = QApplication::style();
  switch (faceId) {
    case 2520: return style->standardIcon(QStyle::SP_FileIcon);
    case 23: return style->standardIcon(QStyle::SP_DialogOpenButton);
    case 3: return style->standardIcon(QStyle::SP_DialogSaveButton);
    case 32: return style->standardIcon(QStyle::SP_DirIcon);
    case 69: return style->standardIcon(QStyle::SP_ComputerIcon);
    case 351: return style->standardIcon(QStyle::SP_MessageBoxInformation);
    default: break;
  }
  return allowDrawn ? drawn(faceId) : QIcon();
}

}  // namespace app::gui
