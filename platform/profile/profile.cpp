#include "platform/profile/profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

namespace platform::profile {
namespace {

namespace fs = std::filesystem;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// ASCII case folding: section and key names are matched case-insensitively, as the
// profile API does for the letters of the Latin alphabet.
bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// The first `count` code points of UTF-8 text.
std::string_view firstChars(std::string_view s, std::size_t count) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (chars == count) return s.substr(0, i);
      ++chars;
    }
  }
  return s;
}

enum class LineKind { Blank, Section, Key, Other };

struct Line {
  explicit Line(std::string t) : text(std::move(t)) {}
  std::string text;  // without its line end
  LineKind kind = LineKind::Other;
  std::string name;   // section or key name, trimmed
  std::string value;  // key value, trimmed
};

struct File {
  std::vector<Line> lines;
  std::string eol = "\n";
  bool endsWithEol = true;
};

void classify(Line& line) {
  std::string_view s = trim(line.text);
  if (s.empty()) {
    line.kind = LineKind::Blank;
    return;
  }
  if (s.front() == '[') {
    auto close = s.rfind(']');
    if (close != std::string_view::npos) {
      line.kind = LineKind::Section;
      line.name = std::string(trim(s.substr(1, close - 1)));
      return;
    }
  }
  auto eq = s.find('=');
  if (eq == std::string_view::npos) {
    line.kind = LineKind::Other;
    return;
  }
  line.kind = LineKind::Key;
  line.name = std::string(trim(s.substr(0, eq)));
  line.value = std::string(trim(s.substr(eq + 1)));
}

std::optional<std::string> readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buf;
  buf << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(buf).str();
}

File parse(std::string text) {
  File file;
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  auto crlf = text.find("\r\n");
  auto lf = text.find('\n');
  if (crlf != std::string::npos && crlf + 1 == lf) file.eol = "\r\n";
  file.endsWithEol = text.empty() || text.back() == '\n';
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::size_t stop = end;
    if (stop > start && text[stop - 1] == '\r') --stop;
    file.lines.push_back(Line{text.substr(start, stop - start)});
    start = end + 1;
  }
  for (auto& line : file.lines) classify(line);
  return file;
}

std::optional<File> load(const fs::path& path) {
  auto text = readAll(path);
  if (!text) return std::nullopt;
  return parse(std::move(*text));
}

// Index of the first section header named `section`, if any.
std::optional<std::size_t> findSection(const File& file, std::string_view section) {
  for (std::size_t i = 0; i < file.lines.size(); ++i)
    if (file.lines[i].kind == LineKind::Section && sameName(file.lines[i].name, section)) return i;
  return std::nullopt;
}

// One past the last line of the section whose header is at `header`.
std::size_t sectionEnd(const File& file, std::size_t header) {
  std::size_t i = header + 1;
  while (i < file.lines.size() && file.lines[i].kind != LineKind::Section) ++i;
  return i;
}

std::optional<std::size_t> findKey(const File& file, std::size_t header, std::string_view key) {
  for (std::size_t i = header + 1, end = sectionEnd(file, header); i < end; ++i)
    if (file.lines[i].kind == LineKind::Key && sameName(file.lines[i].name, key)) return i;
  return std::nullopt;
}

// A file beside `file` named after it: ".NAME" + suffix.
fs::path sibling(const fs::path& file, std::string_view suffix) {
  return file.parent_path() / ("." + file.filename().string() + std::string(suffix));
}

// Holds off every other writer of one profile file while it lives: an exclusive lock on
// a lock file beside it, which is never replaced (the file itself is, by each write).
class WriterLock {
 public:
  explicit WriterLock(const fs::path& file) {
    fd_ = ::open(sibling(file, ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      ::close(fd_);
      fd_ = -1;
      return;
    }
  }
  ~WriterLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
  }
  WriterLock(const WriterLock&) = delete;
  WriterLock& operator=(const WriterLock&) = delete;
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Writes the lines to a temporary file beside the target and renames it over the target,
// so that the file is whole or as it was. Called under the writer lock, which makes the
// temporary's name the lock holder's alone (one a killed writer left is overwritten).
bool save(const fs::path& path, const File& file) {
  std::string out;
  for (std::size_t i = 0; i < file.lines.size(); ++i) {
    out += file.lines[i].text;
    if (i + 1 < file.lines.size() || file.endsWithEol) out += file.eol;
  }
  const fs::path temp = sibling(path, ".tmp");
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  // A file replaced keeps its permissions.
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
  bool ok = writeAll(fd, out);
  ok = ::close(fd) == 0 && ok;
  if (ok && ::rename(temp.c_str(), path.c_str()) == 0) return true;
  ::unlink(temp.c_str());
  return false;
}

// The one way a file changes: under the writer lock, its lines (or, while it does not
// exist, those of `seed` when given, or none) go through `change`, and when that reports
// a change they are saved whole. False when the file cannot be locked, read or written.
template <class Change>
bool update(const fs::path& path, const fs::path* seed, Change change) {
  WriterLock lock(path);
  if (!lock.held()) return false;
  File parsed;
  std::error_code ec;
  if (fs::exists(path, ec)) {
    auto loaded = load(path);
    if (!loaded) return false;
    parsed = std::move(*loaded);
  } else if (seed && fs::exists(*seed, ec)) {
    auto loaded = load(*seed);
    if (!loaded) return false;
    parsed = std::move(*loaded);
  }
  if (!change(parsed)) return true;
  return save(path, parsed);
}

bool containsLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// The change of a write: key=value set in section, created as needed.
void setValue(File& parsed, std::string_view section, std::string_view key,
              std::string_view value) {
  auto header = findSection(parsed, section);
  if (!header) {
    if (!parsed.lines.empty()) parsed.endsWithEol = true;
    parsed.lines.push_back(Line{"[" + std::string(section) + "]"});
    parsed.lines.push_back(Line{std::string(key) + "=" + std::string(value)});
    parsed.endsWithEol = true;
    return;
  }
  if (auto line = findKey(parsed, *header, key)) {
    Line& l = parsed.lines[*line];
    l.text = l.name + "=" + std::string(value);
    return;
  }
  // A new key goes after the last non-blank line of its section.
  std::size_t at = sectionEnd(parsed, *header);
  while (at > *header + 1 && parsed.lines[at - 1].kind == LineKind::Blank) --at;
  if (at == parsed.lines.size()) parsed.endsWithEol = true;
  parsed.lines.insert(parsed.lines.begin() + static_cast<std::ptrdiff_t>(at),
                      Line{std::string(key) + "=" + std::string(value)});
}

bool validName(std::string_view section, std::string_view key, std::string_view value) {
  return !section.empty() && !key.empty() && !containsLineBreak(section) &&
         !containsLineBreak(key) && !containsLineBreak(value);
}

// The change of a key's deletion; false when there was no such key.
bool removeKey(File& parsed, std::string_view section, std::string_view key) {
  auto header = findSection(parsed, trim(section));
  if (!header) return false;
  auto line = findKey(parsed, *header, trim(key));
  if (!line) return false;
  parsed.lines.erase(parsed.lines.begin() + static_cast<std::ptrdiff_t>(*line));
  return true;
}

// The user's copy's folder, made when missing.
bool makeFolderOf(const fs::path& file) {
  if (!file.has_parent_path()) return true;
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  return !ec;
}

}  // namespace

std::string readString(const fs::path& file, std::string_view section, std::string_view key,
                       std::string_view defaultValue, std::size_t bufferSize) {
  if (bufferSize == 0) return {};
  const std::size_t room = bufferSize - 1;
  std::string_view def = defaultValue;
  while (!def.empty() && (def.back() == ' ' || def.back() == '\t')) def.remove_suffix(1);

  auto parsed = load(file);
  if (!parsed) return std::string(firstChars(def, room));
  auto header = findSection(*parsed, trim(section));
  if (!header) return std::string(firstChars(def, room));
  auto line = findKey(*parsed, *header, trim(key));
  if (!line) return std::string(firstChars(def, room));

  std::string_view value = parsed->lines[*line].value;
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return std::string(firstChars(value, room));
}

bool writeString(const fs::path& file, std::string_view section, std::string_view key,
                 std::string_view value) {
  section = trim(section);
  key = trim(key);
  if (!validName(section, key, value)) return false;
  return update(file, nullptr, [&](File& parsed) {
    setValue(parsed, section, key, value);
    return true;
  });
}

bool deleteKey(const fs::path& file, std::string_view section, std::string_view key) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return true;
  return update(file, nullptr, [&](File& parsed) { return removeKey(parsed, section, key); });
}

bool deleteSection(const fs::path& file, std::string_view section) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return true;
  return update(file, nullptr, [&](File& parsed) {
    auto header = findSection(parsed, trim(section));
    if (!header) return false;
    auto end = sectionEnd(parsed, *header);
    parsed.lines.erase(parsed.lines.begin() + static_cast<std::ptrdiff_t>(*header),
                       parsed.lines.begin() + static_cast<std::ptrdiff_t>(end));
    return true;
  });
}

std::vector<std::string> sectionNames(const fs::path& file) {
  std::vector<std::string> names;
  auto parsed = load(file);
  if (!parsed) return names;
  for (const auto& line : parsed->lines)
    if (line.kind == LineKind::Section) names.emplace_back(line.name);
  return names;
}

std::vector<std::string> keyNames(const fs::path& file, std::string_view section) {
  std::vector<std::string> names;
  auto parsed = load(file);
  if (!parsed) return names;
  auto header = findSection(*parsed, trim(section));
  if (!header) return names;
  for (std::size_t i = *header + 1, end = sectionEnd(*parsed, *header); i < end; ++i)
    if (parsed->lines[i].kind == LineKind::Key) names.emplace_back(parsed->lines[i].name);
  return names;
}

std::string readString(const UserProfile& file, std::string_view section, std::string_view key,
                       std::string_view defaultValue, std::size_t bufferSize) {
  std::error_code ec;
  const fs::path& from = fs::exists(file.user, ec) ? file.user : file.defaults;
  return readString(from, section, key, defaultValue, bufferSize);
}

bool writeString(const UserProfile& file, std::string_view section, std::string_view key,
                 std::string_view value) {
  section = trim(section);
  key = trim(key);
  if (!validName(section, key, value) || !makeFolderOf(file.user)) return false;
  return update(file.user, &file.defaults, [&](File& parsed) {
    setValue(parsed, section, key, value);
    return true;
  });
}

bool deleteKey(const UserProfile& file, std::string_view section, std::string_view key) {
  std::error_code ec;
  if (!fs::exists(file.user, ec) && !fs::exists(file.defaults, ec)) return true;
  if (!makeFolderOf(file.user)) return false;
  return update(file.user, &file.defaults,
                [&](File& parsed) { return removeKey(parsed, section, key); });
}

}  // namespace platform::profile
