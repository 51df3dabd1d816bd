#pragma once
// How a family makes its dialogs known to the command dispatcher: it registers each one
// beside its definition,
//
//   static TavoxStat::DialogRegistration<frmDescStat> registerFrmDescStat("frmDescStat");
//
// The dispatcher's table of dialogs (host/dialogs.h) keeps what is recorded here; a family
// needs only this header.

#include <functional>
#include <memory>
#include <string_view>

#include "platform/forms/form.h"

namespace TavoxStat {

using DialogFactory = std::function<std::unique_ptr<platform::forms::Form>()>;

// Records how a dialog is made. False (and nothing recorded) for a name that is
// not one of the add-in's dialogs.
bool RegisterDialog(std::string_view name, DialogFactory factory);

template <class T>
struct DialogRegistration {
  explicit DialogRegistration(std::string_view name) {
    RegisterDialog(name, [] { return platform::forms::Form::create<T>(); });
  }
};

}  // namespace TavoxStat
