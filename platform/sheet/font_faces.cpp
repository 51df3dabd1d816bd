#include "platform/sheet/font_faces.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace platform::sheet::font_faces {

namespace {

// fontconfig's best match for the family: its file and face index.
std::optional<std::pair<std::string, int>> matchFile(std::string_view family, bool bold) {
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return std::nullopt;
  const std::string name(family);
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;
  std::optional<std::pair<std::string, int>> found;
  FcChar8* file = nullptr;
  int index = 0;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    found.emplace(reinterpret_cast<const char*>(file), index);
  }
  FcPatternDestroy(match);
  return found;
}

std::unique_ptr<Face> readFace(const std::string& file, int index) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return nullptr;
  std::unique_ptr<Face> out;
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.c_str(), index, &face) == 0) {
    if (face->units_per_EM > 0) {
      out = std::make_unique<Face>();
      out->unitsPerEm = face->units_per_EM;
      long sum = 0;
      int counted = 0;
      for (FT_ULong c = 32; c < 127; ++c) {
        const FT_UInt glyph = FT_Get_Char_Index(face, c);
        FT_Fixed advance = 0;
        if (glyph == 0 || FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance) != 0) {
          out->ascii[c - 32] = -1;
          continue;
        }
        out->ascii[c - 32] = int(advance);
        sum += advance;
        ++counted;
      }
      const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
      out->average = os2 && os2->xAvgCharWidth > 0 ? os2->xAvgCharWidth
                     : counted > 0                 ? int(sum / counted)
                                                   : out->unitsPerEm / 2;
    }
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return out;
}

}  // namespace

const Face* faceFor(std::string_view family, bool bold) {
  static std::mutex mutex;
  static std::map<std::pair<std::string, bool>, std::unique_ptr<Face>> faces;
  std::lock_guard<std::mutex> lock(mutex);
  auto [it, added] = faces.try_emplace({std::string(family), bold});
  if (added)
    if (auto file = matchFile(family, bold)) it->second = readFace(file->first, file->second);
  return it->second.get();
}

}  // namespace platform::sheet::font_faces
