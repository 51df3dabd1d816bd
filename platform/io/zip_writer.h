#pragma once
// Writes a zip package in one pass: every part is added once with its final content, packed
// once at zlib's fastest level and written once. Parts are packed in pieces of a megabyte on
// all cores (each piece a deflate stream of its own, the pieces joined as one stream), so a
// large sheet costs its share of every core rather than one core's whole time.

#include <cstdint>
#include <string>
#include <vector>

namespace platform::io::detail {

class ZipWriter {
 public:
  // Adds part `name` (no leading "/") with `data`, in the order the package lists it.
  void add(std::string name, std::string data);

  // Packs every part and writes the package to `path`, replacing what is there. Throws
  // IoError naming `shownName` when the file cannot be written or a part is beyond what a
  // zip package without its 64-bit extension can hold (4 GiB).
  void write(const std::string& path, const std::string& shownName);

 private:
  struct Part {
    std::string name;
    std::string data;
  };
  std::vector<Part> parts_;
};

}  // namespace platform::io::detail
