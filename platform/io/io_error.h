#pragma once
// A workbook file that could not be read or written. The message is shown to the person in
// their language: what went wrong and with which file, never a library's internal wording alone.
// `what()` is the English text (for logs and for callers that show one language); `text()` holds
// both.

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/common/local_text.h"

namespace platform::io {

class IoError : public std::runtime_error {
 public:
  explicit IoError(LocalText text) : std::runtime_error(text.en), zh_(std::move(text.zh)) {}
  LocalText text() const { return {zh_, what()}; }

 private:
  std::string zh_;
};

// The text of `e` in both languages: an IoError's own pair, else what() in both.
inline LocalText localText(const std::exception& e) {
  if (const auto* io = dynamic_cast<const IoError*>(&e)) return io->text();
  return {e.what(), e.what()};
}

// Runs `f`, handing an IoError on as a std::runtime_error in one language: for callers that
// show what() alone (the add-in's messages).
template <class F>
decltype(auto) inOneLanguage(bool chinese, F&& f) {
  try {
    return std::forward<F>(f)();
  } catch (const IoError& e) {
    throw std::runtime_error(e.text().in(chinese));
  }
}

}  // namespace platform::io
