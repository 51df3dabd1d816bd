#pragma once
// A sanity check of a zip package before a reader unpacks it: every entry's stored size must
// lie inside the file, its unpacked size within what a workbook part can be, and its data must
// unpack whole with the right checksum. Readers that trust the directory would otherwise
// reserve whatever size a damaged file claims, or parse past the end of a damaged part.

#include <string_view>

namespace platform::io::detail {

// Throws IoError("the file is damaged ...") when the package's directory cannot be true.
void checkZipDirectory(std::string_view bytes, std::string_view what);

}  // namespace platform::io::detail
