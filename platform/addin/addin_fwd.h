#pragma once
// The add-in registry's classes by name, for a header that passes them by reference or
// pointer and so need not take in their definitions.

namespace platform::addin {

class AddIn;
class AddInManager;

}  // namespace platform::addin
