#pragma once
// Simplified and Traditional Chinese: the two text conversions (OpenCC's s2tw and tw2s
// tables), the folder chooser, and the conversion of whole workbook files into a target
// folder, each opened in a private host of its own and saved as .xlsx.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Dorn_GbToBig {

// Simplified to Traditional ("GB to Big5") and back ("Big5 to GB"); the text unchanged when
// the conversion tables cannot be loaded.
std::string GbToBig5Text(std::string_view text);
std::string Big5ToGbText(std::string_view text);

// The folder chosen with the platform's folder chooser, or "" when cancelled.
std::string PickFolder(std::string_view title);

// Direction 1 converts GB to Big5, 2 Big5 to GB.
std::string ConvertText(std::string_view text, int direction);

// What a run of ConvertWorkbookFiles did: how many workbooks were written, and one line per
// file that was passed over or what did not carry over into its target, in the run's language.
struct ConversionResult {
  bool started = false;  // false: refused before any file was handled (told by `refusal`)
  std::string refusal;
  int converted = 0;
  int total = 0;
  std::vector<std::string> notes;
};

// Converts each source into `target` (created when missing, one level) under its own name,
// as .xlsx: texts of the used cells that are constants (not numbers, dates, logical or error
// values, nor texts that read as numbers), chart and axis titles, and worksheet names, hidden
// sheets too; a protected worksheet stays as it is. A target that is the folder of a source
// is refused before any file is handled. Each target is written to a temporary file in the
// target folder and renamed into place, so a failed save leaves what was there. `progress`
// is called after each file with the number handled. Texts are in `language` (an LCID).
ConversionResult ConvertWorkbooks(const std::vector<std::filesystem::path>& sources,
                                  const std::filesystem::path& target, int direction,
                                  std::int32_t language,
                                  const std::function<void(int done, int total)>& progress = {});

// The closing message of a run, in `language`: the count converted, then the notes.
std::string ConversionMessage(const ConversionResult& result, std::int32_t language);

}  // namespace Dorn_GbToBig
