#include "platform/ui/scripted_ui.h"

#include <algorithm>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace platform::ui {
namespace {

std::string_view kindLabel(Record::Kind kind) {
  switch (kind) {
    case Record::Kind::Message: return "message";
    case Record::Kind::Input: return "input";
    case Record::Kind::FormShown: return "form shown";
    case Record::Kind::FormStep: return "form step";
    case Record::Kind::FormClosed: return "form closed";
    case Record::Kind::OpenFile: return "open file";
    case Record::Kind::SaveFile: return "save file";
    case Record::Kind::Folder: return "folder";
    case Record::Kind::Help: return "help";
    case Record::Kind::Link: return "link";
    case Record::Kind::Program: return "program";
    case Record::Kind::Problem: return "problem";
  }
  return "";
}

std::string describeStep(const FormStep& step) {
  switch (step.kind) {
    case FormStep::Kind::Set: return "set " + step.control + "=" + step.value;
    case FormStep::Kind::Click: return "click " + step.control;
    case FormStep::Kind::Pick: return "pick " + step.control + "=" + step.value;
    case FormStep::Kind::DoubleClick:
      return "double-click " + step.control + (step.value.empty() ? "" : " on " + step.value);
    case FormStep::Kind::PressEnter: return "press Enter";
    case FormStep::Kind::PressEscape: return "press Esc";
    case FormStep::Kind::Close: return "close";
  }
  return "";
}

// What a text, combo or list box shows; empty for other controls.
std::string shownText(const forms::Control* control) {
  if (!control) return {};
  if (auto* box = control->as<forms::TextBox>()) return box->text();
  if (auto* combo = control->as<forms::ComboBox>()) return combo->text();
  if (auto* list = control->as<forms::ListBox>()) return list->text();
  return {};
}

bool isWord(std::string_view text, std::string_view word) {
  auto a = answerFromName(text);
  auto b = answerFromName(word);
  return a && b && *a == *b;
}

}  // namespace

std::string describe(const Record& r) {
  std::string line = "[" + std::string(kindLabel(r.kind)) + "]";
  if (!r.title.empty() || r.kind == Record::Kind::Message || r.kind == Record::Kind::Input)
    line += " \"" + r.title + "\"";
  if (!r.text.empty()) line += ": " + r.text;
  if (!r.answer.empty()) line += " -> " + r.answer;
  return line;
}

std::vector<Record> ScriptedUi::questions() const {
  std::vector<Record> out;
  for (const auto& r : records_)
    if (r.kind == Record::Kind::Message || r.kind == Record::Kind::Input) out.push_back(r);
  return out;
}

std::optional<std::string> ScriptedUi::nextAnswer() {
  if (answers_.empty()) return std::nullopt;
  std::string a = std::move(answers_.front());
  answers_.pop_front();
  return a;
}

void ScriptedUi::problem(std::string text) {
  records_.push_back(Record{Record::Kind::Problem, {}, text});
  problems_.push_back(std::move(text));
}

int ScriptedUi::msgBox(std::string_view prompt, int style, std::string_view title) {
  int answer = defaultAnswer(style);
  if (auto given = nextAnswer()) {
    auto code = answerFromName(*given);
    auto buttons = buttonsOf(style);
    if (code && std::find(buttons.begin(), buttons.end(), *code) != buttons.end()) {
      answer = *code;
    } else {
      problem("answer \"" + *given + "\" fits no button of the message \"" + std::string(prompt) +
              "\"; its default button was taken");
    }
  }
  records_.push_back(
      Record{Record::Kind::Message, std::string(title), std::string(prompt), style, std::string(answerName(answer))});
  return answer;
}

void ScriptedUi::noteRefusal() {
  if (!records_.empty() && records_.back().kind == Record::Kind::Message) records_.back().refusal = true;
}

std::optional<std::string> ScriptedUi::inputBox(const InputRequest& request) {
  std::optional<std::string> result = request.defaultText;  // OK is the default button
  if (auto given = nextAnswer()) {
    if (isWord(*given, "Cancel"))
      result = std::nullopt;
    else if (!isWord(*given, "OK"))
      result = *given;
  }
  records_.push_back(Record{Record::Kind::Input, request.title, request.prompt, request.type,
                            result ? *result : std::string("Cancel")});
  return result;
}

std::optional<std::filesystem::path> ScriptedUi::choosePath(Record::Kind kind, std::string title) {
  std::optional<std::filesystem::path> result;  // a chooser closed without a choice
  if (auto given = nextAnswer(); given && !isWord(*given, "Cancel") && !given->empty())
    result = std::filesystem::path(*given);
  records_.push_back(Record{kind, std::move(title), {}, 0, result ? result->string() : std::string("Cancel")});
  return result;
}

std::optional<std::filesystem::path> ScriptedUi::openFileName(const FileRequest& request) {
  return choosePath(Record::Kind::OpenFile, request.title);
}

std::vector<std::filesystem::path> ScriptedUi::openFileNames(const FileRequest& request) {
  std::vector<std::filesystem::path> files;
  if (std::optional<std::filesystem::path> chosen = choosePath(Record::Kind::OpenFile, request.title)) {
    const std::string all = chosen->string();
    for (std::size_t start = 0; start <= all.size();) {
      std::size_t end = all.find('\n', start);
      if (end == std::string::npos) end = all.size();
      if (end > start) files.emplace_back(all.substr(start, end - start));
      start = end + 1;
    }
  }
  return files;
}

std::optional<std::filesystem::path> ScriptedUi::saveFileName(const FileRequest& request) {
  return choosePath(Record::Kind::SaveFile, request.title);
}

std::optional<std::filesystem::path> ScriptedUi::browseForFolder(std::string_view title,
                                                                 const std::filesystem::path&) {
  return choosePath(Record::Kind::Folder, std::string(title));
}

void ScriptedUi::showHelp(const std::filesystem::path& helpFile, int topic) {
  records_.push_back(Record{Record::Kind::Help, helpFile.string(), std::to_string(topic)});
}

void ScriptedUi::openLink(std::string_view address) {
  records_.push_back(Record{Record::Kind::Link, {}, std::string(address)});
  if (!system_) return;
  try {
    system_->openWithDefaultHandler(address);
  } catch (const os::OsError&) {
    // A link that cannot be opened leaves no trace.
  }
}

int ScriptedUi::startProgram(const std::vector<std::string>& argv) {
  std::string line;
  for (const auto& a : argv) line += (line.empty() ? "" : " ") + ("\"" + a + "\"");
  records_.push_back(Record{Record::Kind::Program, {}, line});
  return system_ ? system_->startProgram(argv) : 0;
}

bool ScriptedUi::apply(forms::Form& form, const FormStep& step) {
  switch (step.kind) {
    case FormStep::Kind::Set: return form.userSetValue(step.control, step.value);
    case FormStep::Kind::Click: return form.userClick(step.control);
    case FormStep::Kind::Pick: {
      // A picked item that a multi-selection list already holds is taken out of the selection.
      auto* list = form.control(step.control).as<forms::ListBox>();
      const bool toggleOff = list && list->multiSelect() != forms::MultiSelect::None &&
                             list->list().find(step.value) >= 0 && list->selected(list->list().find(step.value));
      if (!form.userSelect(step.control, step.value)) return false;
      if (toggleOff) list->setSelected(list->list().find(step.value), false);
      return true;
    }
    case FormStep::Kind::DoubleClick:
      if (!step.value.empty() && !form.userSelect(step.control, step.value)) return false;
      return form.userDoubleClick(step.control);
    case FormStep::Kind::PressEnter: return form.pressEnter();
    case FormStep::Kind::PressEscape: return form.pressEscape();
    case FormStep::Kind::Close: return form.closeByUser();
  }
  return false;
}

std::string ScriptedUi::messagesSince(std::size_t record) const {
  std::string said;
  for (std::size_t i = record + 1; i < records_.size(); ++i)
    if (records_[i].kind == Record::Kind::Message) said += (said.empty() ? "\"" : " \"") + records_[i].text + "\"";
  return said;
}

std::string ScriptedUi::refusal(forms::Form& form, const FormStep& step, const Focused& left,
                                std::size_t stepRecord) const {
  const std::string said = messagesSince(stepRecord);
  const std::string answer = said.empty() ? std::string() : ": " + said;
  // The control the focus would leave refused it (its check failed): the entry refused is
  // that control's, and the step itself never happened.
  const forms::Control* target = form.findControl(step.control);
  const forms::Control* now = form.activeControl();
  if (target && target->isUsable() && !left.name.empty() && !forms::sameControlName(left.name, step.control) && now &&
      forms::sameControlName(now->name(), left.name))
    return "control " + left.name + " of form " + form.name() + " refused \"" + left.text + "\"" + answer +
           "; the step \"" + describeStep(step) + "\" and those after it did not run";
  return "form " + form.name() + " refused the step \"" + describeStep(step) + "\"" +
         (said.empty() ? std::string(": the control cannot be used") : answer) + "; the steps after it did not run";
}

bool ScriptedUi::refusedAfterActing(forms::Form& form, const FormStep& step, std::size_t stepRecord) const {
  bool told = false;  // a message with an OK button alone: it tells, it asks nothing
  for (std::size_t i = stepRecord + 1; i < records_.size(); ++i) {
    if (records_[i].kind != Record::Kind::Message) continue;
    if (records_[i].refusal) return true;
    told = told || buttonsOf(records_[i].style).size() == 1;
  }
  if (!told || !form.isVisible()) return false;
  if (step.kind == FormStep::Kind::PressEnter) return true;
  const forms::Control* target = step.kind == FormStep::Kind::Click ? form.findControl(step.control) : nullptr;
  const auto* button = target ? target->as<forms::CommandButton>() : nullptr;
  return button && button->isDefault();
}

void ScriptedUi::runModal(forms::Form& form) {
  records_.push_back(Record{Record::Kind::FormShown, form.caption(), form.name()});
  std::optional<FormScript> script;
  if (!scripts_.empty() && (scripts_.front().form.empty() || forms::sameControlName(scripts_.front().form, form.name()))) {
    script = std::move(scripts_.front());
    scripts_.pop_front();
  } else {
    problem("form " + form.name() + " was shown without steps");
  }

  bool refused = false;  // the script ended at a refused step, which is the problem told
  std::optional<std::size_t> lastStep;
  if (script) {
    const auto& steps = script->steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const FormStep& step = steps[i];
      if (!form.isVisible()) {
        problem("form " + form.name() + " closed before the step \"" + describeStep(step) + "\"");
        break;
      }
      records_.push_back(Record{Record::Kind::FormStep, form.name(), describeStep(step)});
      std::size_t at = records_.size() - 1;
      lastStep = at;
      const forms::Control* focused = form.activeControl();
      const Focused left{focused ? focused->name() : std::string(), shownText(focused)};
      try {
        bool acted = apply(form, step);
        records_[at].answer = acted ? "done" : "refused";
        if (!acted && script->stopAtRefusal) {
          problem(refusal(form, step, left, at));
          refused = true;
          break;
        }
        // The step ran, and the dialog refused what it was for (the data it checks on OK).
        if (acted && script->stopAtRefusal && refusedAfterActing(form, step, at)) {
          records_[at].answer = "refused";
          problem("form " + form.name() + " refused the step \"" + describeStep(step) + "\": " + messagesSince(at) +
                  "; the steps after it did not run");
          refused = true;
          break;
        }
      } catch (const forms::FormError& e) {
        records_[at].answer = "failed";
        if (e.number() == 730)
          problem("form " + form.name() + " has no control " + step.control);
        else
          problem("control " + step.control + " of form " + form.name() + " cannot take \"" + step.value +
                  "\": " + e.what());
        break;
      } catch (const std::exception& e) {
        records_[at].answer = "failed";
        problem("error in form " + form.name() + " at \"" + describeStep(step) + "\": " + e.what());
        break;
      }
    }
  }

  if (form.isVisible()) {
    if (!refused) {
      // A dialog that stays open after its last click usually said why (an OK check's message).
      const std::string said = lastStep ? messagesSince(*lastStep) : std::string();
      problem("form " + form.name() + " is still open after its steps" +
              (said.empty() ? std::string() : "; its last step was answered with " + said));
    }
    try {
      form.closeByUser();
    } catch (const std::exception& e) {
      problem("error in form " + form.name() + " while closing: " + e.what());
    }
    if (form.isVisible()) form.hide();
  }
  records_.push_back(Record{Record::Kind::FormClosed, form.caption(), form.name()});
}

}  // namespace platform::ui
