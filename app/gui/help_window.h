#pragma once
// The workbench's help viewer: the add-in's HTML help pages read by Qt's text browser,
// links between pages and their pictures included, so that help works on a machine
// without a web browser. Web addresses still go to the desktop's opener.

#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace app::gui {

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  // Shows `file` in the help window of `owner` (made on first use) and brings it forward.
  // A window over a modal dialog belongs to the dialog, so that it can be read and used
  // while the dialog waits.
  static HelpWindow* showPage(const QString& file, QWidget* owner);

  QTextBrowser* browser() const { return browser_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  explicit HelpWindow(QWidget* owner);
  void open(const QString& file);
  // Sized to fit the screen of `owner` and placed over it, inside the screen's edges.
  void placeOnScreen(QWidget* owner);
  // A page of the help folder at the half of the messages' language.
  static QUrl inLanguage(QUrl page);

  QTextBrowser* browser_;
};

}  // namespace app::gui
