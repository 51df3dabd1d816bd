#include "platform/io/zip_check.h"

#include <zip.h>

#include <string>

#include "platform/io/io_error.h"

namespace platform::io::detail {

namespace {

// The largest unpacked part a workbook we read may hold.
constexpr zip_uint64_t kMaxPartSize = zip_uint64_t(1) << 30;

bool unpacksWhole(zip_t* zip, zip_uint64_t index, zip_uint64_t size) {
  zip_file_t* f = zip_fopen_index(zip, index, 0);
  if (!f) return false;
  char buffer[1 << 16];
  zip_uint64_t total = 0;
  zip_int64_t got = 0;
  while ((got = zip_fread(f, buffer, sizeof buffer)) > 0) total += static_cast<zip_uint64_t>(got);
  zip_fclose(f);
  return got == 0 && total == size;
}

}  // namespace

void checkZipDirectory(std::string_view bytes, std::string_view what) {
  auto damaged = [&] { return IoError("the file is damaged or is not a valid " + std::string(what) + "."); };
  zip_error_t err;
  zip_error_init(&err);
  zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &err);
  zip_t* zip = src ? zip_open_from_source(src, ZIP_RDONLY, &err) : nullptr;
  zip_error_fini(&err);
  if (!zip) {
    if (src) zip_source_free(src);
    throw damaged();
  }
  bool ok = true;
  const zip_int64_t entries = zip_get_num_entries(zip, 0);
  for (zip_int64_t i = 0; ok && i < entries; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st) != 0) {
      ok = false;
    } else {
      if ((st.valid & ZIP_STAT_COMP_SIZE) && st.comp_size > bytes.size()) ok = false;
      if ((st.valid & ZIP_STAT_SIZE) && st.size > kMaxPartSize) ok = false;
    }
    // Every part unpacks whole and matches its checksum: a reader handed a damaged stream
    // may read past what it got.
    if (ok) ok = unpacksWhole(zip, static_cast<zip_uint64_t>(i), st.size);
  }
  zip_discard(zip);
  if (!ok) throw damaged();
}

}  // namespace platform::io::detail
