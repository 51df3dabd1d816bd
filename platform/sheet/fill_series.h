#pragma once
// How a series fill continues a line of text cells, as the host does: a text ending in a
// whole number counts on ("Week 29", "Week 30" -> "Week 31"), the names of the months and
// weekdays in English and Chinese follow their lists ("Jan" -> "Feb", "星期六" -> "星期日"),
// with the steps their source shows. Other text has no series: the fill repeats it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::sheet {

class TextSeries {
 public:
  // The series of the source texts of one line, in order; none when they make no series.
  static std::optional<TextSeries> of(const std::vector<std::string>& source);
  // The text at position k of the line (0 is the first source cell).
  std::string at(std::int32_t k) const;

 private:
  enum class Casing : std::uint8_t { AsListed, Upper, Lower };
  std::string prefix_;         // before the number
  std::int32_t digits_ = 0;    // the number's width, kept when it has leading zeros
  const std::vector<std::string>* list_ = nullptr;  // the list the texts follow, if any
  Casing casing_ = Casing::AsListed;
  double start_ = 0, step_ = 1;
};

}  // namespace platform::sheet
