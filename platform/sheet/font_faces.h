#pragma once
// The font a name is drawn with on this machine: fontconfig's match for the family (what the
// desktop's programs draw it with, the workbench and LibreOffice among them), read with
// FreeType for its advance widths. Fitting a column to the font actually drawn keeps a number
// readable where the named font is not installed (宋体 drawn with another face).

#include <array>
#include <string_view>

namespace platform::sheet::font_faces {

struct Face {
  int unitsPerEm = 0;
  // Advances of the printable ASCII characters ' '..'~' in font units; -1 where the face has
  // no glyph (another face draws it).
  std::array<int, 95> ascii{};
  int average = 0;  // the face's average advance (OS/2 xAvgCharWidth), in font units
};

// The face `family` (bold or regular) is drawn with, read once per process and kept; nullptr
// when fontconfig names no font file that FreeType reads.
const Face* faceFor(std::string_view family, bool bold);

}  // namespace platform::sheet::font_faces
