#pragma once
// A text the person reads, held in both of the program's languages until it is shown: the
// model keeps the pair and the front end picks the language of the message it goes in.

#include <string>

namespace platform {

struct LocalText {
  std::string zh;  // Simplified Chinese
  std::string en;  // English
  const std::string& in(bool chinese) const { return chinese ? zh : en; }
  bool operator==(const LocalText&) const = default;
};

}  // namespace platform
