#pragma once
// The add-in's help: one bilingual HTML page per help topic (a page per dialog,
// the contents 30001 and the frequently asked questions 30002) and index.html,
// a copy of the contents, in the add-in folder's Help/. Each dialog page is made
// from the dialog's titles, a short description, what its report holds where that
// is written down, and, for dialogs already built, the captions of its controls.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace helpgen {

struct Description {
  const char* dialog;
  const char* english;
  const char* chinese;
  // What the report holds: its tables and charts, in a few sentences; null when not written.
  const char* reportEnglish = nullptr;
  const char* reportChinese = nullptr;
};

std::span<const Description> Descriptions();
const Description* FindDescription(std::string_view dialog);

// Text made safe for HTML.
std::string Escape(std::string_view text);

std::string DialogPage(std::string_view dialog);
std::string ContentsPage();
std::string FaqPage();

// Writes every page into `folder` (created when missing) and returns the file
// names written. Throws std::runtime_error when a file cannot be written.
std::vector<std::string> WriteHelpPages(const std::filesystem::path& folder);

}  // namespace helpgen
