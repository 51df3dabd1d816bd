#pragma once
// A small add-in for the runner tests, connected in-process. Its menu "Test" on the
// worksheet menu bar holds "ShowfrmTest", which shows the dialog frmTest, a button
// whose click does nothing ("ShowNothing"), one that only shows a message
// ("ShowMessage"), one whose click throws ("ThrowTest"), one that adds a chart whose
// series names nothing and says so ("ChartTest": the saved file cannot keep that series)
// and a disabled one ("DisabledTest").
//
// frmTest: txtValue (a number), chkFormula, cmdOK, cmdCancel. A negative value is refused
// when the box is left: it says so and empties the box. OK with an empty value says so and
// keeps the dialog open; otherwise it asks for a label (input
// box, default "Value"), asks "Write <value>?" (Yes/No) and on Yes writes the label
// in the selection's first cell, the value right of it and, with chkFormula ticked,
// twice the value as a formula below the value.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/addin/addin.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/cmdbars/command_bars.h"
#include "platform/forms/form.h"
#include "platform/profile/profile.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"
#include "platform/ui/ui.h"

namespace runner_test {

namespace forms = platform::forms;
namespace ui = platform::ui;

inline constexpr forms::ControlSpec kTestControls[] = {
    {.kind = forms::ControlKind::TextBox, .name = "txtValue"},
    {.kind = forms::ControlKind::CheckBox, .name = "chkFormula", .caption = "Formula"},
    {.kind = forms::ControlKind::CommandButton,
     .name = "cmdOK",
     .caption = "OK",
     .isDefault = true},
    {.kind = forms::ControlKind::CommandButton,
     .name = "cmdCancel",
     .caption = "Cancel",
     .isCancel = true},
};
inline constexpr forms::FormLayout kTestLayout{.caption = "Test dialog", .controls = kTestControls};

class frmTest : public forms::Form {
 public:
  explicit frmTest(platform::sheet::Application& app) : Form("frmTest", &kTestLayout), app_(&app) {
    onClick("cmdOK", [this] { cmdOK_Click(); });
    onClick("cmdCancel", [this] { unload(); });
    onValidate("txtValue", [this](bool& cancel) {
      auto& box = get<forms::TextBox>("txtValue");
      if (!box.text().starts_with('-')) return;
      ui::current().msgBox("The value must not be negative!", ui::vbOKOnly | ui::vbExclamation, "Test");
      box.setText("");
      cancel = true;
    });
  }

 private:
  void cmdOK_Click() {
    std::string value = get<forms::TextBox>("txtValue").text();
    if (value.empty()) {
      ui::current().msgBox("Please enter a value!", ui::vbOKOnly | ui::vbExclamation, "Test");
      return;
    }
    std::string label = ui::current().inputText("Label of the value:", "Test", "Value");
    if (ui::current().msgBox("Write " + value + "?", ui::vbYesNo | ui::vbQuestion, "Test") ==
        ui::vbYes) {
      platform::sheet::Range first = app_->selection().cells(1, 1);
      first.setValue(label);
      first.offset(0, 1).setValue(std::stod(value));
      if (get<forms::CheckBox>("chkFormula").value() == 1)
        first.offset(1, 1).setFormula("=" + first.offset(0, 1).address({}) + "*2");
    }
    unload();
  }

  platform::sheet::Application* app_;
};

class TestDialogAddIn : public platform::addin::AddIn {
 public:
  void OnConnection(platform::addin::HostApplication& host, platform::addin::ConnectMode,
                    const platform::addin::AddInInfo& info) override {
    host_ = &host;
    folder_ = info.folder;
    ++connections;
  }
  void OnStartupComplete() override {
    // The language the host asks for, else the add-in's own setting.
    languageSeen = host_->language != 0 ? std::to_string(host_->language)
                                        : platform::profile::readString(folder_ / "Config.ini",
                                                                        "Configs", "Lang", "", 501);
    using platform::cmdbars::ControlType;
    menu_ = host_->commandBars->item("Worksheet Menu Bar")
                .controls()
                .add(ControlType::Popup, 0, {}, 0, true);
    menu_->setCaption("Test");
    auto addButton = [this](const char* tag) {
      auto button = menu_->controls().add(ControlType::Button);
      button->setTag(tag);
      button->setCaption(tag);
      return button;
    };
    clicks_[0] = addButton("ShowfrmTest")->subscribeClick([this](auto&, bool& cancelDefault) {
      cancelDefault = true;
      if (!dialog_) dialog_ = forms::Form::create<frmTest>(*host_->application);
      dialog_->show();
    });
    clicks_[1] = addButton("ShowNothing")->subscribeClick([](auto&, bool& cancelDefault) {
      cancelDefault = true;
    });
    clicks_[2] = addButton("ShowMessage")->subscribeClick([](auto&, bool& cancelDefault) {
      cancelDefault = true;
      ui::current().msgBox("Nothing to ask.", ui::vbOKOnly, "Test");
    });
    clicks_[3] = addButton("ThrowTest")->subscribeClick([](auto&, bool&) {
      throw std::runtime_error("boom");
    });
    clicks_[4] = addButton("ChartTest")->subscribeClick([this](auto&, bool& cancelDefault) {
      cancelDefault = true;
      auto& object = host_->application->activeSheet()->chartObjects().Add(10, 10, 200, 150);
      object.Name("TavoxStat_Test");
      object.Chart().SeriesCollection().NewSeries().Values(platform::chart::SeriesData("=NoSuchName"));
      ui::current().msgBox("Chart added.", ui::vbOKOnly, "Test");
    });
    addButton("DisabledTest")->setEnabled(false);
  }
  void OnDisconnection(platform::addin::DisconnectMode) override {
    for (auto& c : clicks_) c.reset();
    if (menu_ && !menu_->deleted()) menu_->remove();
    menu_.reset();
    dialog_.reset();
    ++disconnections;
  }

  std::string languageSeen;
  int connections = 0;
  int disconnections = 0;

 private:
  platform::addin::HostApplication* host_ = nullptr;
  std::filesystem::path folder_;
  platform::cmdbars::ControlPtr menu_;
  forms::Subscription clicks_[5];
  std::unique_ptr<frmTest> dialog_;
};

}  // namespace runner_test
