#pragma once
// Private-profile (INI) files read and written with the semantics of the classic
// profile API: a line "[Section]" opens a section, "key=value" lines follow;
// section and key names match without regard to letter case; the text is UTF-8.
//
// Every change is a read-modify-write of the whole file under an exclusive lock (a
// lock file ".NAME.lock" beside it), written to a temporary file that is renamed over
// the file: a reader sees the old text or the new one, never a part, and
// two processes changing one file at once both keep their change.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform::profile {

// Reads section/key from `file` into a buffer of `bufferSize` characters, as the
// classic call does:
// - a missing file, section or key gives `defaultValue` with its trailing blanks
//   removed;
// - blanks (spaces and tabs) around the stored value are dropped, and one pair of
//   matching single or double quotes around it is removed;
// - at most bufferSize - 1 characters come back (characters are Unicode code
//   points; a character is never split); a bufferSize of 0 gives "".
// The section and key arguments are matched after trimming their blanks; the first
// section of that name holds the key, later sections of the same name are ignored.
std::string readString(const std::filesystem::path& file, std::string_view section,
                       std::string_view key, std::string_view defaultValue,
                       std::size_t bufferSize);

// Writes key=value into section of `file`, creating the file, the section and the
// key as needed; an existing key keeps its place and its spelling and takes the new
// value. Every other line of the file stays as it was. The value is stored as given.
// Returns false when the file cannot be read or written (as the classic call
// returns 0); nothing is thrown.
bool writeString(const std::filesystem::path& file, std::string_view section,
                 std::string_view key, std::string_view value);

// Removes one key (the write call with no value) or a whole section with its keys
// (the write call with no key). A missing file, section or key is no failure.
bool deleteKey(const std::filesystem::path& file, std::string_view section, std::string_view key);
bool deleteSection(const std::filesystem::path& file, std::string_view section);

// The names of the sections, and of the keys of one section, in file order.
std::vector<std::string> sectionNames(const std::filesystem::path& file);
std::vector<std::string> keyNames(const std::filesystem::path& file, std::string_view section);

// A profile file of the user's own over defaults that ship with the program, in a folder
// the user may not write. Reads take the user's copy when there is one and the defaults
// otherwise; the first change starts the user's copy from the defaults (making its folder
// as needed). The defaults are never written.
struct UserProfile {
  std::filesystem::path user;
  std::filesystem::path defaults;
};

std::string readString(const UserProfile& file, std::string_view section, std::string_view key,
                       std::string_view defaultValue, std::size_t bufferSize);
bool writeString(const UserProfile& file, std::string_view section, std::string_view key,
                 std::string_view value);
bool deleteKey(const UserProfile& file, std::string_view section, std::string_view key);

}  // namespace platform::profile
