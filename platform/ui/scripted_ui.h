#pragma once
// The user interface answered from a script, for tests and the headless runner.
// Message, input and chooser boxes take the next scripted answer ("Yes", "No",
// "OK", "Cancel", ... or the text typed into an input box, or a path); with no
// answer left a box takes its default button. Each modal form runs the next form
// script: control values set and controls clicked in order, as a person would.
// Everything asked and shown is recorded.

#include <deque>
#include <string>
#include <vector>

#include "platform/os/system.h"
#include "platform/ui/ui.h"

namespace platform::ui {

struct FormStep {
  enum class Kind {
    Set,          // value: the control's new value (text, 0/1/2, True/False, item)
    Click,        // a click on the control ("Form": the form's surface)
    Pick,         // value: an item of a combo or list box, picked as a click does (its Click
                  // runs); in a multi-selection list the item is toggled
    DoubleClick,  // value: the item double-clicked, or empty
    PressEnter,
    PressEscape,
    Close,  // the window's close box
  };
  Kind kind;
  std::string control = {};
  std::string value = {};
};

struct FormScript {
  std::string form;  // the form this script is for; empty: whichever form shows next
  std::vector<FormStep> steps;
  // A step the dialog refuses ends the script as a problem that names the control, the value
  // and what the dialog said: a control that would not let the focus go (its check failed), a
  // control that could not be used, a click on the default button (or Enter) after which the
  // dialog is still open and said something with an OK button alone (its check of the data
  // failed), or a step whose message the dialog called a refusal (Ui::noteRefusal).
  bool stopAtRefusal = false;
};

struct Record {
  enum class Kind { Message, Input, FormShown, FormStep, FormClosed, OpenFile, SaveFile, Folder, Help, Link, Program, Problem };
  Kind kind;
  std::string title = {};
  std::string text = {};
  int style = 0;            // message style, or input type
  std::string answer = {};  // the answer given; "Cancel" for a cancelled box
  bool refusal = false;     // a message the dialog called a refusal
};

// One printable line: title, text and answer.
std::string describe(const Record& record);

class ScriptedUi : public Ui {
 public:
  // Links and program starts are recorded; they reach `system` only when given,
  // so that no test starts a real program by accident.
  explicit ScriptedUi(os::System* system = nullptr) : system_(system) {}

  void addAnswer(std::string answer) { answers_.push_back(std::move(answer)); }
  void addFormScript(FormScript script) { scripts_.push_back(std::move(script)); }
  std::size_t answersLeft() const { return answers_.size(); }
  std::size_t formScriptsLeft() const { return scripts_.size(); }

  const std::vector<Record>& records() const { return records_; }
  // Where the script and what happened disagree: an answer that fits no button, an
  // unknown control, a value a control cannot take, a form left open after its
  // steps, steps left when a form closed, a form shown without a script.
  const std::vector<std::string>& problems() const { return problems_; }
  // The records of messages and input boxes only.
  std::vector<Record> questions() const;

  int msgBox(std::string_view prompt, int style = vbOKOnly, std::string_view title = {}) override;
  void noteRefusal() override;
  std::optional<std::string> inputBox(const InputRequest& request) override;
  void runModal(forms::Form& form) override;
  std::optional<std::filesystem::path> openFileName(const FileRequest& request) override;
  // The next answer's lines are the files chosen.
  std::vector<std::filesystem::path> openFileNames(const FileRequest& request) override;
  std::optional<std::filesystem::path> saveFileName(const FileRequest& request) override;
  std::optional<std::filesystem::path> browseForFolder(std::string_view title,
                                                       const std::filesystem::path& start) override;
  void showHelp(const std::filesystem::path& helpFile, int topic) override;
  void openLink(std::string_view address) override;
  int startProgram(const std::vector<std::string>& argv) override;

 private:
  std::optional<std::string> nextAnswer();
  std::optional<std::filesystem::path> choosePath(Record::Kind kind, std::string title);
  void problem(std::string text);
  bool apply(forms::Form& form, const FormStep& step);
  struct Focused {
    std::string name;
    std::string text;
  };
  // Why a step that did not act was refused, for a script that stops there.
  std::string refusal(forms::Form& form, const FormStep& step, const Focused& left, std::size_t stepRecord) const;
  std::string messagesSince(std::size_t record) const;
  // Whether a step that acted was refused all the same: see FormScript::stopAtRefusal.
  bool refusedAfterActing(forms::Form& form, const FormStep& step, std::size_t stepRecord) const;

  os::System* system_;
  std::deque<std::string> answers_;
  std::deque<FormScript> scripts_;
  std::vector<Record> records_;
  std::vector<std::string> problems_;
};

}  // namespace platform::ui
