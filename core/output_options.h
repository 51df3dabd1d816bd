#pragma once
// Where and how a report goes: what a range dialog reads from its output boxes and hands to
// its engine. Apart from the report protocol (report_run.h), so that the options a dialog
// fills do not bring the whole protocol into every dialog.

#include <cstdint>
#include <optional>

#include "core/language.h"
#include "platform/sheet/range.h"
#include "platform/sheet/sheet_fwd.h"

namespace Dorn_Func {

using platform::sheet::Range;

// Where and how a report goes, as every range dialog reads it.
struct OutputOptions {
  std::optional<Range> target;  // the target cell (its first cell counts); unused with newSheet
  bool newSheet = false;        // a new worksheet after the last one, from A1
  // With newSheet: the sheet the new one follows instead of the last (the input's own).
  platform::sheet::Worksheet* newSheetAfter = nullptr;
  bool includeFormula = true;   // keep the live formulas; false freezes the report to values
  bool hasLabel = false;        // the data ranges begin with a label line
  bool byColumn = true;         // variables in columns (the label line is the first row)
  std::int32_t language = kLangEnglish;  // of every text the report writes
  // The application the report writes into (its dialog's); null: the target's, or the one of
  // `newSheetAfter`, else the host's connected one.
  platform::sheet::Application* app = nullptr;
  // Calculation manual while the report is written; an input template laid out for the user
  // to fill leaves the host's calculation mode as it is.
  bool holdCalculation = true;
};

// The report an engine writes (report_run.h); headers that declare functions over it need no
// more than this.
class Report;

}  // namespace Dorn_Func
