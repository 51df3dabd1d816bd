#pragma once
// The profiles' types by name, for a header that passes them by reference or pointer and so
// need not take in their definitions.

namespace platform::profile {

struct UserProfile;

}  // namespace platform::profile
