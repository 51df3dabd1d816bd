/*
 * Keeps the process-wide export callback and forwards each export to it, failing while the
 * callback is empty.
 */
#include "platform/chart/chart_picture.h"

#include <utility>

#include "platform/chart/chart_error.h"

namespace platform::chart {

namespace {

// Built on first call, so even another file's static initialiser can install a writer.
PictureWriter& installed() {
  static PictureWriter writer;
  return writer;
}

}  // namespace

void setPictureWriter(PictureWriter writer) { installed() = std::move(writer); }

bool hasPictureWriter() { return static_cast<bool>(installed()); }

void ExportChart(const ChartObject& object, const std::filesystem::path& file, std::string_view filter) {
  if (!installed()) failMethod("Export", "Chart");
  installed()(object, file, filter);
}

}  // namespace platform::chart
