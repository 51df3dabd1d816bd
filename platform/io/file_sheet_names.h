#pragma once
// The names a workbook file gives its sheets, as the host holds them. A file of another program
// may name a sheet as the host does not allow: such a sheet takes a name it does, the note says
// so, and formula text naming the sheet by its file's name is given the new one.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/common/local_text.h"

namespace platform::io::detail {

class FileSheetNames {
 public:
  // Whether a sheet here already has a name (any case).
  using Taken = std::function<bool(std::string_view)>;
  // What is mended: a name longer than the 31 characters a sheet's name holds alone (.ods), or
  // also one the host refuses otherwise or that a sheet before it has (.xls).
  enum class Mend : unsigned char { TooLong, Any };

  // The name here of the sheet at `place` (counted from 1) that the file names `name`. A name
  // too long is cut to 31 characters (fewer, and " (2)" after, where that name is taken); with
  // Mend::Any, one that is taken takes the number likewise, and one that is empty or holds what
  // a sheet's name may not is "Sheet<place>". Each renamed sheet is told in `notes`. `name`
  // itself when it is valid and free, or when it cannot be mended as asked.
  std::string take(const std::string& name, std::size_t place, Mend mend, const Taken& taken,
                   std::vector<LocalText>* notes);
  // The name here of the sheet the file names `name`.
  std::string_view here(std::string_view name) const;
  // A1 formula text naming the renamed sheets by their names here.
  std::string inFormula(std::string text) const;

 private:
  std::vector<std::pair<std::string, std::string>> renamed_;  // a sheet's name in the file, and here
};

}  // namespace platform::io::detail
