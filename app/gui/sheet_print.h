#pragma once
// Printing a worksheet: its used cells and its charts, cut into pages the way the host
// cuts them (down the rows first, then across), at the sheet's own sizes.

#include "platform/sheet/sheet_fwd.h"

class QPrinter;

namespace app::gui {

// Prints the sheet on `printer` (a printer or a PDF file); returns the number of pages.
// An empty sheet prints one empty page.
int printSheet(QPrinter& printer, platform::sheet::Application& app, platform::sheet::Worksheet& ws);

}  // namespace app::gui
