#include "platform/cmdbars/command_bars.h"

#include <algorithm>

namespace platform::cmdbars {
namespace {

const char* const kInvalidCall = "Invalid procedure call or argument";

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

bool matches(const CommandBarControl& c, const FindCriteria& f) {
  if (f.type && c.type() != *f.type) return false;
  if (f.id && c.id() != *f.id) return false;
  if (f.tag && c.tag() != *f.tag) return false;
  return true;
}

// Depth first, a popup before its contents; stops at the first match when `first`.
void collect(const CommandBarControls& controls, const FindCriteria& f, bool first,
             std::vector<ControlPtr>& out) {
  for (const auto& c : controls) {
    if (f.visibleOnly && !c->visible()) continue;
    if (matches(*c, f)) {
      out.push_back(c);
      if (first) return;
    }
    if (f.recursive && c->type() == ControlType::Popup) {
      collect(c->controls(), f, first, out);
      if (first && !out.empty()) return;
    }
  }
}

}  // namespace

std::string captionWithoutAccessKeys(std::string_view caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += caption[i];
  }
  return out;
}

// ---- CommandBarControls ----

ControlPtr CommandBarControls::item(int index) const {
  if (index < 1 || index > count()) throw CommandBarError(kInvalidCall);
  return items_[static_cast<std::size_t>(index - 1)];
}

ControlPtr CommandBarControls::item(std::string_view caption) const {
  for (const auto& c : items_)
    if (c->caption() == caption) return c;
  std::string plain = captionWithoutAccessKeys(caption);
  for (const auto& c : items_)
    if (sameText(captionWithoutAccessKeys(c->caption()), plain)) return c;
  throw CommandBarError(kInvalidCall);
}

ControlPtr CommandBarControls::add(ControlType type, int id, std::string_view parameter, int before,
                                   bool temporary) {
  if (!bar_ || (owner_ && owner_->deleted())) throw CommandBarError(kInvalidCall);
  if (type != ControlType::Button && type != ControlType::Popup) throw CommandBarError(kInvalidCall);
  if (before < 0 || before > count() + 1) throw CommandBarError(kInvalidCall);
  int realId = (id == 0) ? kCustomControlId : id;
  auto control = std::make_shared<CommandBarControl>(bar_, owner_, type, realId);
  if (control->builtIn()) control->caption_ = bar_->commandBars().builtInCaption(realId);
  control->parameter_ = std::string(parameter);
  control->temporary_ = temporary;
  auto at = (before == 0) ? items_.end() : items_.begin() + (before - 1);
  items_.insert(at, control);
  bar_->commandBars().notify(bar_, owner_, "Controls");
  return control;
}

// ---- CommandBarControl ----

CommandBarControl::CommandBarControl(CommandBar* bar, CommandBarControl* parent, ControlType type, int id)
    : bar_(bar), parent_(parent), type_(type), id_(id) {
  if (type == ControlType::Popup)
    controls_ = std::unique_ptr<CommandBarControls>(new CommandBarControls(bar, this));
}

void CommandBarControl::checkAlive() const {
  if (deleted_ || !bar_) throw CommandBarError("The control has been deleted");
}

void CommandBarControl::changed(std::string_view what) { bar_->commandBars().notify(bar_, this, what); }

void CommandBarControl::setCaption(std::string v) { setProperty(caption_, std::move(v), "Caption"); }
void CommandBarControl::setTag(std::string v) { setProperty(tag_, std::move(v), "Tag"); }
void CommandBarControl::setOnAction(std::string v) { setProperty(onAction_, std::move(v), "OnAction"); }
void CommandBarControl::setParameter(std::string v) { setProperty(parameter_, std::move(v), "Parameter"); }
void CommandBarControl::setTooltipText(std::string v) { setProperty(tooltipText_, std::move(v), "TooltipText"); }
void CommandBarControl::setFaceId(int v) { setProperty(faceId_, v, "FaceId"); }
void CommandBarControl::setBeginGroup(bool v) { setProperty(beginGroup_, v, "BeginGroup"); }
void CommandBarControl::setStyle(ButtonStyle v) { setProperty(style_, v, "Style"); }
void CommandBarControl::setEnabled(bool v) { setProperty(enabled_, v, "Enabled"); }
void CommandBarControl::setVisible(bool v) { setProperty(visible_, v, "Visible"); }

int CommandBarControl::index() const {
  checkAlive();
  const auto& siblings = parent_ ? parent_->controls_->items_ : bar_->controls_.items_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i + 1);
  throw CommandBarError("The control has been deleted");
}

CommandBarControls& CommandBarControl::controls() {
  checkAlive();
  if (!controls_) throw CommandBarError("Object doesn't support this property or method");
  return *controls_;
}

const CommandBarControls& CommandBarControl::controls() const {
  return const_cast<CommandBarControl*>(this)->controls();
}

CommandBar& CommandBarControl::bar() const {
  checkAlive();
  return *bar_;
}

void CommandBarControl::detach() {
  deleted_ = true;
  bar_ = nullptr;
  parent_ = nullptr;
  if (controls_) {
    for (auto& c : controls_->items_) c->detach();
    controls_->items_.clear();
    controls_->bar_ = nullptr;
  }
}

void CommandBarControl::remove() {
  checkAlive();
  ControlPtr self = shared_from_this();
  auto& siblings = parent_ ? parent_->controls_->items_ : bar_->controls_.items_;
  std::erase(siblings, self);
  CommandBar* bar = bar_;
  CommandBarControl* parent = parent_;
  detach();
  bar->commandBars().notify(bar, parent, "Controls");
}

bool CommandBarControl::execute() {
  if (deleted_ || !bar_ || type_ != ControlType::Button || !enabled_ || !visible_) return false;
  ControlPtr self = shared_from_this();  // a handler may delete the button it serves
  bool cancelDefault = false;
  click_.emit(*this, cancelDefault);
  // A built-in control without an OnAction of its own runs the host's command.
  if (!cancelDefault && !deleted_ && bar_ && (!onAction_.empty() || builtIn())) {
    auto& runner = bar_->commandBars().actionRunner_;
    if (runner) runner(*this);
  }
  return true;
}

Subscription CommandBarControl::subscribeClick(std::function<void(CommandBarControl&, bool&)> handler) {
  checkAlive();
  return click_.connect(std::move(handler));
}

// ---- CommandBar ----

CommandBar::CommandBar(CommandBars* bars, std::string name, bool visible)
    : bars_(bars), name_(std::move(name)), visible_(visible), controls_(this, nullptr) {}

void CommandBar::setVisible(bool v) {
  platform::setProperty(visible_, v, [&] { bars_->notify(this, nullptr, "Visible"); });
}

ControlPtr CommandBar::findControl(const FindCriteria& criteria) const {
  std::vector<ControlPtr> found;
  collect(controls_, criteria, true, found);
  return found.empty() ? nullptr : found.front();
}

std::vector<ControlPtr> CommandBar::findControls(const FindCriteria& criteria) const {
  std::vector<ControlPtr> found;
  collect(controls_, criteria, false, found);
  return found;
}

// ---- CommandBars ----

CommandBars::CommandBars() {
  struct BuiltIn {
    int id;
    const char* caption;
  };
  static const BuiltIn menus[] = {
      {30002, "&File"},   {30003, "&Edit"},  {30004, "&View"},   {30005, "&Insert"}, {30006, "F&ormat"},
      {30007, "&Tools"}, {30011, "&Data"},  {30009, "&Window"}, {30010, "&Help"},
  };
  static const BuiltIn buttons[] = {
      {2520, "&New"},          {23, "&Open..."},         {3, "&Save"},  {2521, "&Print"},
      {109, "Print Pre&view"}, {21, "Cu&t"},             {19, "&Copy"}, {22, "&Paste"},
      {128, "&Undo"},          {129, "&Redo"},           {210, "Sort &Ascending"},
      {211, "Sort &Descending"}, {436, "&Chart Wizard..."}, {984, "TavoStat &Help"},
  };
  auto& menuBar = add("Worksheet Menu Bar");
  for (const auto& m : menus) {
    auto c = std::make_shared<CommandBarControl>(&menuBar, nullptr, ControlType::Popup, m.id);
    c->caption_ = m.caption;
    menuBar.controls_.items_.push_back(c);
  }
  auto& standard = add("Standard");
  for (const auto& b : buttons) {
    auto c = std::make_shared<CommandBarControl>(&standard, nullptr, ControlType::Button, b.id);
    c->caption_ = b.caption;
    c->tooltipText_ = captionWithoutAccessKeys(b.caption);
    c->faceId_ = b.id;
    standard.controls_.items_.push_back(c);
  }
}

CommandBars::~CommandBars() {
  // Controls an add-in still holds must not reach the destroyed bars.
  for (auto& bar : bars_) {
    for (auto& c : bar->controls_.items_) c->detach();
    bar->controls_.items_.clear();
  }
}

CommandBar& CommandBars::item(std::string_view name) {
  if (auto* bar = find(name)) return *bar;
  throw CommandBarError(kInvalidCall);
}

CommandBar* CommandBars::find(std::string_view name) {
  for (auto& bar : bars_)
    if (sameText(bar->name(), name)) return bar.get();
  return nullptr;
}

CommandBar& CommandBars::add(std::string name) {
  if (find(name)) throw CommandBarError(kInvalidCall);
  bars_.push_back(std::make_unique<CommandBar>(this, std::move(name), true));
  notify(bars_.back().get(), nullptr, "CommandBars");
  return *bars_.back();
}

ControlPtr CommandBars::findControl(FindCriteria criteria) const {
  criteria.recursive = true;
  for (const auto& bar : bars_)
    if (auto c = bar->findControl(criteria)) return c;
  return nullptr;
}

std::vector<ControlPtr> CommandBars::findControls(FindCriteria criteria) const {
  criteria.recursive = true;
  std::vector<ControlPtr> found;
  for (const auto& bar : bars_) {
    auto more = bar->findControls(criteria);
    found.insert(found.end(), more.begin(), more.end());
  }
  return found;
}

Subscription CommandBars::subscribeChanges(std::function<void(const ModelChange&)> observer) {
  return changes_.connect(std::move(observer));
}

void CommandBars::notify(const CommandBar* bar, const CommandBarControl* control, std::string_view what) const {
  changes_.emit(ModelChange{bar, control, what});
}

std::string CommandBars::builtInCaption(int id) const {
  FindCriteria f;
  f.id = id;
  auto c = findControl(f);
  return c ? c->caption() : std::string();
}

}  // namespace platform::cmdbars
