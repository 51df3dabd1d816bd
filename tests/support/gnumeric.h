#pragma once
// Gnumeric's ssconvert for tests that check our saved workbooks against a second spreadsheet
// program: it loads a report, recalculates every formula (--recalc) and writes what it
// computed to a workbook of its own, whose results the agreement check reads back.

#include <string>

#include "support/libreoffice.h"

namespace test_support {

// The ssconvert executable on PATH, or empty when Gnumeric is not installed.
inline std::string findSsconvert() { return findOnPath("ssconvert"); }

// Gnumeric's recalculated copy of `input` at `output` (.xlsx); its exit status, -1 when it
// could not run. A process limit of `seconds` ends a run that hangs: the check never times
// how long a report takes, it only keeps a stuck conversion from holding the suite.
inline int recalcWithGnumeric(const std::string& ssconvert, const std::string& input, const std::string& output,
                              int seconds = 600) {
  // What ssconvert prints about chart parts it does not read is no result: left out.
  return runToEnd({"sh", "-c", "exec timeout \"$0\" \"$1\" --recalc \"$2\" \"$3\" 2>/dev/null", std::to_string(seconds),
                   ssconvert, input, output});
}

// Skips the calling test when Gnumeric is not installed, and fails it on CI.
#define TAVO_REQUIRE_SSCONVERT(ssconvert)                                                          \
  do {                                                                                             \
    if (!(ssconvert).empty()) break;                                                               \
    if (test_support::onCi()) FAIL() << "ssconvert (Gnumeric) is not installed and CI=true";       \
    GTEST_SKIP() << "ssconvert (Gnumeric) is not installed; scripts/setup.sh installs gnumeric";   \
  } while (false)

}  // namespace test_support
