#pragma once
// Dialog set-up: run first at every activation of every dialog. Makes the dialog the
// current one, hands it the host's application and the UI language (Form::app,
// Form::language: what the dialog and the helpers it calls read), adds the "Read previous
// enter" link, switches captions to the UI
// language, applies the house fonts and colours, marks flagged boxes, wires the
// standard controls to the shared event class and records the dialog as the last
// command.

#include "platform/forms/form.h"

namespace Dorn_Func {

// House colours (0x00BBGGRR).
inline constexpr platform::forms::Colour kDialogBackColor = 16643312;  // pale blue
inline constexpr platform::forms::Colour kDefaultBoxColor = 65280;     // green
inline constexpr platform::forms::Colour kRequiredBoxColor = 65535;    // yellow
inline constexpr platform::forms::Colour kLinkColor = 16711680;        // blue

// Traps its own errors: a failure ends the set-up with a message box showing it.
void SetupDialog(platform::forms::Form& frm);

// The query-unload handler of every dialog: forgets the current dialog.
void ClearCurrentForm();

}  // namespace Dorn_Func
