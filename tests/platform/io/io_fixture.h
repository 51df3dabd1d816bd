#pragma once
// A temporary folder per test and helpers to compare what the files held.

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace io_test {

class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("tavo-io-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One part of the package at `path`, empty when it has none.
inline std::string readPart(const std::string& path, const std::string& part) {
  int err = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &err);
  if (!z) return {};
  std::string data;
  zip_stat_t st;
  if (zip_stat(z, part.c_str(), 0, &st) == 0) {
    zip_file_t* f = zip_fopen(z, part.c_str(), 0);
    data.resize(st.size);
    zip_fread(f, data.data(), st.size);
    zip_fclose(f);
  }
  zip_close(z);
  return data;
}

// A copy of the package at `from` with `part` edited by `edit`.
template <typename F>
inline std::string editPart(const std::string& from, const std::string& part, F edit) {
  std::string bytes = readFile(from);
  std::string copy = from + ".edited.xlsx";
  writeFile(copy, bytes);
  int err = 0;
  zip_t* z = zip_open(copy.c_str(), 0, &err);
  zip_stat_t st;
  zip_stat(z, part.c_str(), 0, &st);
  std::string xml(st.size, '\0');
  zip_file_t* f = zip_fopen(z, part.c_str(), 0);
  zip_fread(f, xml.data(), st.size);
  zip_fclose(f);
  edit(xml);
  zip_source_t* src = zip_source_buffer(z, xml.data(), xml.size(), 0);
  zip_file_replace(z, zip_name_locate(z, part.c_str(), 0), src, 0);
  zip_close(z);
  return readFile(copy);
}

}  // namespace io_test
