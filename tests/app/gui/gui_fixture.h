/*
 * Builds the windows a GUI test drives and lets it act on them while a modal dialog blocks the
 * test's own call. A test makes a Bench, queues steps in a Script, calls start() and then triggers
 * a command; timers run the steps inside the dialog's event loop, and the find helpers give them
 * the widget to act on. StatCommand supplies such a command: its click shows frmStat, which reads
 * the selection, writes to the sheet and asks its questions through ui::current(). When the
 * triggering call returns, the test checks done() and then looks at the sheet and the form.
 */
#pragma once
// What the workbench tests share: one Qt application on the offscreen platform, a script
// that acts on the windows while a modal dialog runs, screenshots, a workbench set up as
// the program sets it up with helpers to find its menus, dialogs and cells, and a small
// dialog with a menu command that behaves like one of the add-in's commands.

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <unistd.h>

#include "app/gui/command_bar_view.h"
#include "app/gui/form_view.h"
#include "app/gui/qt_ui.h"
#include "app/gui/sheet_view.h"
#include "app/gui/workbench.h"
#include "platform/chart/chart_objects.h"
#include "platform/cmdbars/command_bars.h"
#include "platform/forms/form.h"
#include "platform/sheet/application.h"
#include "platform/ui/ui.h"

namespace gui_test {

namespace forms = platform::forms;
namespace ui = platform::ui;
namespace sheet = platform::sheet;

// The application is made on the first call and is not deleted, so it lives until the process
// ends. The environment has to be set before the constructor, which is where Qt picks its
// platform.
inline QApplication& qtApp() {
  static QApplication* app = [] {
    // The last argument 0 keeps a platform already set in the environment, so the tests can also
    // be run on a real display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
      // Qt wants a private runtime folder; a fresh one keeps its warning out of the log.
      static std::string runtime = (std::filesystem::temp_directory_path() / "tavo_gui_runtime").string();
      std::filesystem::create_directories(runtime);
      // create_directories accepts a folder that exists and gives a new one the mode the umask
      // allows; this makes it 0700 in both cases, which is what Qt checks for.
      std::filesystem::permissions(runtime, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
      setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    // Moves the standard writable locations to test folders, so that a run leaves the user's own
    // settings and data alone.
    QStandardPaths::setTestModeEnabled(true);
    // QApplication keeps references to argc and argv for as long as it lives, hence the statics;
    // name is a writable array because argv holds char*.
    static int argc = 1;
    static char name[] = "test_app_gui";
    static char* argv[] = {name, nullptr};
    auto* a = new QApplication(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("TavoStatTest"));
    QApplication::setApplicationName(QStringLiteral("TavoStatTest"));
    // Fusion is drawn by Qt itself, so sizes and screenshots do not follow the desktop's theme.
    QApplication::setStyle(QStringLiteral("Fusion"));
    return a;
  }();
  return *app;
}

// Where screenshots go: build/screenshots of the build tree the test runs from (the test
// program lives in build/tests).
inline std::filesystem::path screenshotFolder() {
  // applicationDirPath() needs the application object, so qtApp() must have run first.
  std::filesystem::path folder =
      std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()).parent_path() / "screenshots";
  std::filesystem::create_directories(folder);
  return folder;
}

// grab() renders the widget itself and needs no real screen. The result is false when the file
// cannot be written.
inline bool saveScreenshot(QWidget* w, const std::string& name) {
  return w->grab().save(QString::fromStdString((screenshotFolder() / name).string()), "PNG");
}

// The text of a PDF file through poppler's pdftotext, pages parted by form feeds; empty
// when it is not installed.
inline bool havePdfText() { return std::system("command -v pdftotext >/dev/null 2>&1") == 0; }
// The "-" sends the text to the pipe, and -layout keeps the cells of a table row on one line.
// Errors are dropped, so an unreadable file gives an empty string just as a missing tool does; ask
// havePdfText() first to tell them apart.
inline std::string pdfText(const std::filesystem::path& pdf) {
  std::string out;
  std::string command = "pdftotext -layout '" + pdf.string() + "' - 2>/dev/null";
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, p)) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

// Steps run one after another as the event loop turns, each once its condition holds;
// a step may block in a modal loop while the next one waits for its own condition.
class Script {
 public:
  // ready is polled, perhaps many times, so it should only look; action runs once.
  struct Step {
    std::string name;
    std::function<bool()> ready;
    std::function<void()> action;
  };
  // Add the steps before start(): poll() holds a reference into steps_ while an action runs, and
  // an add() from that action could move the vector's contents.
  void add(std::string name, std::function<bool()> ready, std::function<void()> action) {
    steps_.push_back({std::move(name), std::move(ready), std::move(action)});
  }
  // Returns at once. Nothing runs until the caller enters an event loop, for example by triggering
  // a command that shows a modal dialog.
  void start() { schedule(); }
  // next_ moves on before a step's action runs, so this turns true when the last action begins,
  // not when it ends. Ask after the blocking call has returned.
  bool done() const { return next_ == steps_.size() && failure_.empty(); }
  const std::string& failure() const { return failure_; }
  std::size_t stepsRun() const { return next_; }
  // Ends what the steps left open (a dialog's form) when a step never comes ready.
  std::function<void()> onFailure;

 private:
  void schedule() {
    // A Script may be destroyed with its timer still pending. Its alive_ then goes too, lock()
    // fails, and the callback leaves the dangling this untouched.
    std::weak_ptr<bool> alive = alive_;
    QTimer::singleShot(10, qApp, [this, alive] {
      if (alive.lock()) poll();
    });
  }
  void poll() {
    if (next_ >= steps_.size() || !failure_.empty()) return;
    // Polls are 10 ms apart, so 2000 of them give a step at least 20 seconds.
    if (!steps_[next_].ready()) {
      // A step that never comes ready ends the script and closes what blocks the test.
      if (++polls_ > 2000) {
        failure_ = "step \"" + steps_[next_].name + "\" never became ready";
        // Runs before the dialogs are closed, so a form can still unload in its own way; done(0)
        // then ends the modal loops of the dialogs left visible.
        if (onFailure) onFailure();
        for (QWidget* w : QApplication::topLevelWidgets())
          if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->done(0);
        return;
      }
      return schedule();
    }
    // Each step gets the full wait for itself.
    polls_ = 0;
    Step& step = steps_[next_++];
    // The next poll must be pending before the action, which may not return for a while. If a step
    // clicks OK and the form opens its "Please confirm" box, the following step, waiting for that
    // box, can only run from the box's own loop; scheduled afterwards, it would never come.
    schedule();
    step.action();
  }

  std::vector<Step> steps_;
  // Only its lifetime counts; the value is not read.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::size_t next_ = 0;
  int polls_ = 0;
  std::string failure_;
};

// Takes the first match in Qt's list, whose order is not fixed; pass an object name where several
// windows of the type may be open. Null when none is visible, so it also serves as a step's
// condition.
template <class T>
T* visibleTopLevel(const char* objectName = nullptr) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* t = qobject_cast<T*>(w); t && t->isVisible() && (!objectName || t->objectName() == objectName)) return t;
  return nullptr;
}

inline QMessageBox* visibleMessageBox(const QString& containing) {
  auto* box = visibleTopLevel<QMessageBox>();
  return box && box->text().contains(containing) ? box : nullptr;
}

// ---- the workbench as the program sets it up ----

class TempFolder {
 public:
  TempFolder() {
    // The process id keeps test programs running side by side apart, the counter the folders of
    // one program: tavo_gui_4321_0, then tavo_gui_4321_1.
    path_ = std::filesystem::temp_directory_path() / ("tavo_gui_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    // The overload with an error code does not throw for a file that cannot be removed, which
    // matters in a destructor.
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  static inline int counter_ = 0;
  std::filesystem::path path_;
};

// Searches depth first and compares the whole text, "&" included, so "&Values" is found but
// "Values" is not. An entry that opens a submenu can match by its own text. A menu filled on
// aboutToShow needs that signal emitted first.
inline QAction* findAction(const QList<QAction*>& actions, const QString& text) {
  for (QAction* a : actions) {
    if (a->text() == text) return a;
    if (QMenu* m = a->menu())
      if (QAction* found = findAction(m->actions(), text)) return found;
  }
  return nullptr;
}

// The menu item whose command tag is `tag`, anywhere below `actions`.
inline QAction* commandAction(const QList<QAction*>& actions, const QString& tag) {
  for (QAction* a : actions) {
    // An entry with a submenu is searched below but not returned itself, even if it carries the
    // tag.
    if (!a->menu() && a->data().toString() == tag) return a;
    if (QMenu* m = a->menu())
      if (QAction* found = commandAction(m->actions(), tag)) return found;
  }
  return nullptr;
}

inline QMenu* findMenu(QMenuBar* bar, const QString& title) {
  for (QAction* a : bar->actions())
    if (a->menu() && a->menu()->title() == title) return a->menu();
  return nullptr;
}

// The toolbar button drawing a model control now.
inline QToolButton* toolButton(app::gui::Workbench& w, const platform::cmdbars::ControlPtr& control) {
  QAction* action = w.commandBarView().actionFor(control.get());
  return action ? qobject_cast<QToolButton*>(w.standardToolBar()->widgetForAction(action)) : nullptr;
}

inline app::gui::FormDialog* shownDialog() { return visibleTopLevel<app::gui::FormDialog>(); }

template <class T>
T* dialogWidget(const char* control) {
  auto* d = shownDialog();
  return d ? qobject_cast<T*>(d->widgetFor(control)) : nullptr;
}

// Row and column count from 0, while Worksheet::cells counts from 1: cell B3 is (2, 1) here and
// (3, 2) there. The point is in viewport coordinates, so the cell must be scrolled into view for a
// click to hit it.
inline QPoint cellCentre(app::gui::SheetView* view, int row, int col) { return view->cellRect(row, col).center(); }

// A workbench with its services, as the program sets it up.
struct Bench {
  // The order of the members matters: widgets need the application first, and each later member
  // uses one above it. Destruction runs backwards, so scoped goes before the services it refers
  // to, and those before the window.
  QApplication& qt = qtApp();
  sheet::Application app;
  platform::cmdbars::CommandBars bars;
  app::gui::Workbench window{app, bars};
  app::gui::QtUi services{&window};
  ui::ScopedUi scoped{services};

  Bench() {
    window.resize(1000, 680);
    window.show();
    // Lets the show and layout events through, so that cell positions are settled before a test
    // clicks.
    QCoreApplication::processEvents();
  }
};

// ---- a dialog like the add-in's ----

inline constexpr forms::ControlSpec kStatControls[] = {
    {.kind = forms::ControlKind::Label, .name = "lblDataRange", .caption = "Data Range:", .tag = "数据范围：",
     .left = 240, .top = 330, .width = 1300, .height = 255},
    {.kind = forms::ControlKind::TextBox, .name = "txtDataRange", .tag = "IsRange,Required,", .left = 1600, .top = 300,
     .width = 2600, .height = 300},
    {.kind = forms::ControlKind::CommandButton, .name = "cmdDataRange", .caption = "'''", .tag = "-", .left = 4250,
     .top = 300, .width = 400, .height = 300},
    {.kind = forms::ControlKind::Label, .name = "lblLevel", .caption = "Significance level:", .tag = "显著性水平：",
     .left = 240, .top = 780, .width = 1300, .height = 255},
    {.kind = forms::ControlKind::TextBox, .name = "txtLevel", .tag = "IsDefa,", .left = 1600, .top = 750, .width = 1200,
     .height = 300, .text = "0.05"},
    {.kind = forms::ControlKind::Frame, .name = "fraChart", .caption = "Chart", .tag = "图表", .left = 240, .top = 1200,
     .width = 4400, .height = 1150},
    {.kind = forms::ControlKind::OptionButton, .name = "optColumn", .caption = "Column chart", .tag = "柱形图",
     .left = 150, .top = 300, .width = 1900, .height = 300, .container = "fraChart", .value = 1},
    {.kind = forms::ControlKind::OptionButton, .name = "optLine", .caption = "Line chart", .tag = "折线图", .left = 2200,
     .top = 300, .width = 1900, .height = 300, .container = "fraChart"},
    {.kind = forms::ControlKind::ComboBox, .name = "cboTitle", .tag = "LimitInList,", .left = 150, .top = 700,
     .width = 2500, .height = 300, .container = "fraChart", .style = int(forms::ComboStyle::DropDownList)},
    {.kind = forms::ControlKind::CheckBox, .name = "chkIncludeFormula", .caption = "Include formula", .tag = "包含公式",
     .left = 240, .top = 2500, .width = 2200, .height = 300, .value = 1},
    {.kind = forms::ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 4900,
     .top = 300, .width = 1100, .height = 360, .isDefault = true},
    {.kind = forms::ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 4900,
     .top = 800, .width = 1100, .height = 360, .isCancel = true},
};
// A caption is the English text. The tag of a captioned control is its Chinese text, while that of
// a text or combo box holds flags. Controls with a container are placed relative to it:
// optColumn's top of 300 lies inside fraChart, which itself starts at 1200.
inline constexpr forms::FormLayout kStatLayout{
    .caption = "Descriptive Statistics", .tag = "描述统计", .width = 6400, .height = 3400, .controls = kStatControls};

// frmStat: its data range from the range picker, a level checked on leaving its box,
// a chart kind and title; OK asks before covering the target, then writes a framed
// report right of the data with live formulas and a chart of the data.
class frmStat : public forms::Form {
 public:
  frmStat(sheet::Application& app, bool chinese) : Form("frmStat", &kStatLayout), app_(&app), chinese_(chinese) {
    onActivate([this] { dress(); });
    onClick("cmdDataRange", [this] { pickRange(); });
    onValidate("txtLevel", [this](bool& cancel) { txtLevel_Validate(cancel); });
    onClick("cmdOK", [this] { cmdOK_Click(); });
    onClick("cmdCancel", [this] {
      cancelled = true;
      unload();
    });
  }

  // These belong to the form object, which StatCommand keeps between shows, so their values carry
  // over from one show to the next.
  bool cancelled = false;
  int validationRefusals = 0;

 private:
  // The add-in's dialog set-up in small: language, house font and colours, flags.
  void dress() {
    if (chinese_) setCaption(tag());
    forms::Font font{chinese_ ? "宋体" : "Tahoma", chinese_ ? 9.0 : 8.0};
    setFont(font);
    setBackColor(0xFDF4F0);
    for (forms::Control& c : controls()) {
      c.setFont(font);
      if (c.kind() != forms::ControlKind::CommandButton) c.setBackColor(0xFDF4F0);
      // Only these kinds take their tag as caption; a text box's "IsRange,Required," must not end
      // up on the screen.
      bool captioned = c.kind() == forms::ControlKind::Label || c.kind() == forms::ControlKind::CommandButton ||
                       c.kind() == forms::ControlKind::CheckBox || c.kind() == forms::ControlKind::OptionButton ||
                       c.kind() == forms::ControlKind::Frame;
      if (chinese_ && captioned) c.setCaption(c.tag());
    }
    // Has to follow the loop, which has just given both boxes the common back colour and would
    // overwrite theirs.
    auto& range = get<forms::TextBox>("txtDataRange");
    range.setBackColor(0x00FFFF);
    range.setToolTipText(chinese_ ? "填写单元格地址！" : "Fill with range address!");
    auto& level = get<forms::TextBox>("txtLevel");
    level.setBackColor(0x00FF00);
    level.setToolTipText(chinese_ ? "默认值" : "Default Value");
    get<forms::CommandButton>("cmdDataRange").setToolTipText(chinese_ ? "选择数据范围" : "Select Data Range");
    auto& titles = get<forms::ComboBox>("cboTitle");
    // dress() runs on each activation; filling only an empty list avoids double entries and keeps
    // the user's choice. The first entry is selected so that the chart has a title from the start.
    if (titles.listCount() == 0) {
      titles.addItem(chinese_ ? "数据" : "Data");
      titles.addItem(chinese_ ? "样本" : "Sample");
      titles.setListIndex(0);
    }
    // Added at run time, not in the layout, so a later activation must find the link and not add a
    // second one.
    if (!findControl("lblReadSettings")) {
      auto& link = add<forms::Label>("lblReadSettings");
      link.setCaption(chinese_ ? "读取前次输入" : "Read previous enter");
      link.move(width() - 1500 - 200, 20, 1500, 200);
      link.setForeColor(0xFF0000);
      link.setFont(font);
      link.setFontUnderline(true);
      link.setAlignment(forms::Alignment::Right);
      link.setMouseIcon(forms::Picture{"/nonexistent/Hand.cur"});
      link.setMousePointer(forms::MousePointer::Custom);
      link.setToolTipText(chinese_ ? "单击读取前次您作的选择和输入" : "Click for reading previous choice and enter.");
      link.setBackColor(0xFDF4F0);
      link.setVisible(true);
    }
    // Offers the selection, such as $A$2:$A$4, only while the box is empty, so a range already
    // entered survives another activation. If the selection gives no address, the box stays empty.
    if (auto* data = app_->activeSheet(); data && get<forms::TextBox>("txtDataRange").text().empty()) {
      try {
        get<forms::TextBox>("txtDataRange").setText(app_->selection().address());
      } catch (const std::exception&) {
      }
    }
  }

  void pickRange() {
    auto& box = get<forms::TextBox>("txtDataRange");
    auto picked = ui::current().pickReference(get<forms::Label>("lblDataRange").caption(),
                                              chinese_ ? "请选择" : "Please Select", box.text());
    // A cancelled pick leaves the box as it was, and so does a text that range() rejects with an
    // exception below.
    if (!picked) return;
    try {
      box.setText(app_->range(*picked).address());
    } catch (const std::exception&) {
    }
  }

  void txtLevel_Validate(bool& cancel) {
    const std::string& text = get<forms::TextBox>("txtLevel").text();
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot read, so "0.05x" leaves end at the x and is
    // refused. The bounds are refused as well: 0 and 1 are not levels.
    if (text.empty() || *end != '\0' || v <= 0 || v >= 1) {
      // Counted before the message box blocks, so a step acting on that box already sees the new
      // count.
      ++validationRefusals;
      ui::current().msgBox("Significance level must be a number between 0 and 1!", ui::vbOKOnly | ui::vbExclamation, "^_^");
      cancel = true;
    }
  }

  void cmdOK_Click() {
    sheet::Range data = app_->range(get<forms::TextBox>("txtDataRange").text());
    sheet::Worksheet& ws = data.worksheet();
    // The report starts in row 1 of the first column right of the data, whichever row the data
    // starts in: for A2:A4 that is column 1 + 1, so B1.
    sheet::Range anchor = ws.cells(1, data.column() + static_cast<std::int32_t>(data.columns().count()));
    // A second run on the same data finds "Mean" here and asks. No is the default button; it
    // leaves the dialog open and the sheet unchanged.
    if (!anchor.value().isEmpty() &&
        ui::current().msgBox("Target range have data, are you sure to cover them?",
                             ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, "Please confirm") != ui::vbYes)
      return;
    std::string address = data.address();
    std::string level = get<forms::TextBox>("txtLevel").text();
    // For A2:A4 and level 0.05 the formulas are =AVERAGE($A$2:$A$4), the same for STDEV and COUNT,
    // and =0.05.
    const std::pair<const char*, std::string> rows[] = {
        {"Mean", "=AVERAGE(" + address + ")"},
        {"Standard Deviation", "=STDEV(" + address + ")"},
        {"Count", "=COUNT(" + address + ")"},
        {"Level", "=" + level},
    };
    for (int i = 0; i < 4; ++i) {
      anchor.offset(i, 0).setValue(rows[i].first);
      anchor.offset(i, 1).setFormula(rows[i].second);
    }
    // Three rows only: the level below them keeps its own format.
    anchor.offset(0, 1).resize(3, 1).setNumberFormat("0.000");
    sheet::Range block = anchor.resize(4, 2);
    block.borders().setLineStyle(sheet::xlContinuous);
    anchor.offset(3, 1).interior().setColorIndex(34);
    anchor.font().setBold(true);
    // Must come after the block's continuous borders, which would replace the double line at the
    // bottom.
    anchor.offset(3, 0).resize(1, 2).borders(sheet::xlEdgeBottom).setLineStyle(sheet::xlDouble);
    // The geometry counts columns from 0 and Range from 1, hence the - 1: column B is 2 there and
    // 1 here.
    ws.geometry().setColumnWidth(anchor.column() - 1, anchor.column() - 1, 18);
    // The chart: delete the earlier one, draw the data, give it the house style.
    if (auto* old = ws.chartObjects().find("TavoxStat_Data")) old->Delete();
    // Six rows below the anchor: the report fills rows 1 to 4, two stay free, and the chart's top
    // is that of row 7.
    auto& object = ws.chartObjects().Add(anchor.left(), anchor.offset(6, 0).top(), 320, 200);
    // The name is how the next run finds this chart to delete it, so repeated runs leave one chart
    // and not a pile.
    object.Name("TavoxStat_Data");
    auto& chart = object.Chart();
    bool line = get<forms::OptionButton>("optLine").value();
    chart.ChartType(line ? platform::chart::xlLineMarkers : platform::chart::xlColumnClustered);
    auto& series = chart.SeriesCollection().NewSeries();
    // Unlike the cell formulas, the series names its sheet: ='Sheet1'!$A$2:$A$4 for a sheet called
    // Sheet1. The quotes allow names with spaces.
    series.Values("='" + ws.name() + "'!" + address);
    series.Name(get<forms::ComboBox>("cboTitle").text());
    chart.HasTitle(true);
    chart.ChartTitle().Text(get<forms::ComboBox>("cboTitle").text());
    chart.ChartArea().Font().Name("Arial");
    chart.ChartArea().Font().Size(8);
    chart.Legend().Position(platform::chart::xlLegendPositionTop);
    chart.Axes(platform::chart::xlValue).HasMajorGridlines(false);
    chart.PlotArea().ClearFormats();
    chart.ChartArea().Fill().TwoColorGradient(platform::chart::msoGradientHorizontal, 1);
    chart.ChartArea().Fill().ForeColor().SchemeColor(2);
    chart.ChartArea().Fill().BackColor().SchemeColor(15);
    chart.ChartTitle().Font().Bold(true);
    chart.ChartTitle().Font().Size(10);
    // Read while the form is still loaded and kept in a member, so a test can check it after the
    // dialog has closed.
    formulaIncluded = get<forms::CheckBox>("chkIncludeFormula").value() == 1;
    unload();
  }

 public:
  bool formulaIncluded = true;

 private:
  sheet::Application* app_;
  bool chinese_;
};

// A menu "Tavo &Stat" with the command "Descriptive Statistics" that shows frmStat.
class StatCommand {
 public:
  // Make it after the Bench whose app and bars it uses, so that it is destroyed first and can
  // still take its menu away.
  StatCommand(sheet::Application& app, platform::cmdbars::CommandBars& bars, bool chinese = false) : app_(&app) {
    using platform::cmdbars::ControlType;
    menu_ = bars.item("Worksheet Menu Bar").controls().add(ControlType::Popup, 0, {}, 0, true);
    menu_->setCaption("Tavo &Stat");
    auto sub = menu_->controls().add(ControlType::Popup, 0, {}, 0, true);
    sub->setCaption("&Basic Statistics");
    button_ = sub->controls().add(ControlType::Button, 0, {}, 0, true);
    button_->setCaption("Descriptive Statistics");
    button_->setTag("ShowfrmStat");
    click_ = button_->subscribeClick([this, chinese](auto&, bool& cancelDefault) {
      cancelDefault = true;
      // Made on the first click and then reused, so dialog is null before that and still readable
      // after the form has unloaded. show() holds the click handler until the dialog closes, which
      // is why a Script must be started beforehand.
      if (!dialog) dialog = forms::Form::create<frmStat>(*app_, chinese);
      dialog->show();
    });
  }
  ~StatCommand() {
    // Ends the subscription first, since its handler uses this object; the menu is removed only if
    // nobody has deleted it already.
    click_.reset();
    if (menu_ && !menu_->deleted()) menu_->remove();
  }
  std::unique_ptr<frmStat> dialog;

 private:
  sheet::Application* app_;
  platform::cmdbars::ControlPtr menu_, button_;
  forms::Subscription click_;
};

}  // namespace gui_test
