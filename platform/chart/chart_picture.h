#pragma once
// A chart object saved as a picture file (the host's Chart.Export): the model cannot draw, so
// the front end that draws charts installs the writer; without one the export is refused as
// the host refuses an export filter it lacks.

#include <filesystem>
#include <functional>
#include <string_view>

namespace platform::chart {

class ChartObject;

// Draws `object` at its size on the sheet and writes it to `file` in `filter`'s format
// ("jpg", "gif"); throws ChartError when the filter is unknown or the file cannot be written.
using PictureWriter =
    std::function<void(const ChartObject& object, const std::filesystem::path& file, std::string_view filter)>;

// Installs the writer of this process (none: exports are refused).
void setPictureWriter(PictureWriter writer);
bool hasPictureWriter();

// Chart.Export(Filename, FilterName): the picture written through the installed writer.
// ChartError "Export method of Chart class failed" without a writer, or the writer's error.
void ExportChart(const ChartObject& object, const std::filesystem::path& file, std::string_view filter);

}  // namespace platform::chart
