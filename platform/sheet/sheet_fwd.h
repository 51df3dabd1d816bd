#pragma once
// The sheet model's classes by name, for a header that passes them by reference or pointer
// and so need not take in their definitions.

namespace platform::sheet {

class Application;
class Range;
class SheetGeometry;
class Workbook;
class Worksheet;

}  // namespace platform::sheet
