#include "platform/io/zip_check.h"

#include <zip.h>

#include <string>

#include "platform/io/io_error.h"

namespace platform::io::detail {

namespace {

// The largest unpacked part a workbook we read may hold.
constexpr zip_uint64_t kMaxPartSize = zip_uint64_t(1) << 30;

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
  }
  zip_discard(zip);
  if (!ok) throw damaged();
}

}  // namespace platform::io::detail
