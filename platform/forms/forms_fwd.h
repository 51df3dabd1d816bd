#pragma once
// The dialog toolkit's classes by name, for a header that passes them by reference or pointer
// and so need not take in their definitions.

namespace platform::forms {

class Form;
class TextBox;

}  // namespace platform::forms
