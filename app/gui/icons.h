#pragma once
// Faces of command-bar controls: the picture of the desktop's icon theme for a FaceId (by
// its freedesktop name, Adwaita where the desktop names no theme), else one of the style's
// own, else, for the host's buttons, a small picture drawn here.

#include <QIcon>

namespace app::gui {

// The theme name standing for a FaceId, or "" when there is none.
const char* iconNameForFaceId(int faceId);
// The face of a control; `drawn` allows the drawn picture where the theme has none.
QIcon iconForFaceId(int faceId, bool drawn);

}  // namespace app::gui
