/*
 * Formats blocks of cells: a reset to the plain report look, then line styles on outer edges and,
 * for the grid, on inside lines. The functions share the list of four outer edges and keep no
 * state between calls. The reset takes borders off, so it must run before any drawing on the same
 * block. A missing range gives false; host exceptions become false in the reset and pass through
 * the drawing functions.
 */
#include "core/report_style.h"

#include "core/language.h"
#include "platform/sheet/format.h"

namespace Dorn_Func {

namespace sh = platform::sheet;

namespace {
constexpr std::int32_t kOuterEdges[] = {sh::xlEdgeLeft, sh::xlEdgeTop, sh::xlEdgeBottom, sh::xlEdgeRight};
constexpr sh::Rgb kRed = 255;
}  // namespace

void SetReportFont(const Range& cells, std::int32_t LangID) {
  auto font = cells.font();
  font.setName(ByLang<std::string>(LangID, "宋体", "Arial"));
  font.setSize(ByLang(LangID, 9.0, 8.0));
}

bool ResetOutputStyle(const std::optional<Range>& Target, std::int32_t LangID) {
  if (!Target) return false;
  try {
    Range block = *Target;
    block.clear();
    block.setNumberFormat("General");
    block.setHorizontalAlignment(sh::xlGeneral);
    // The general alignment has no vertical counterpart; bottom is the host's default.
    block.setVerticalAlignment(sh::xlBottom);
    block.borders().setLineStyle(sh::xlLineStyleNone);
    SetReportFont(block, LangID);
    auto font = block.font();
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(sh::xlUnderlineStyleNone);
    font.setColorIndex(0);
    block.interior().setColorIndex(sh::xlColorIndexNone);
    return true;
  } catch (const std::exception&) {
    // Steps done before the refusal stay in place; nothing is rolled back.
    return false;
  }
}

bool DrawTableGrid(const std::optional<Range>& Target, bool InsideV, bool InsideH) {
  if (!Target) return false;
  for (auto edge : kOuterEdges) Target->borders(edge).setLineStyle(sh::xlContinuous);
  // Inside lines exist only where the first area has a second column or row: a block of one row
  // and five columns gets its vertical lines set and the horizontal ones left alone.
  const auto& area = Target->firstArea();
  if (area.cols() > 1)
    Target->borders(sh::xlInsideVertical).setLineStyle(InsideV ? sh::xlContinuous : sh::xlLineStyleNone);
  if (area.rows() > 1)
    Target->borders(sh::xlInsideHorizontal).setLineStyle(InsideH ? sh::xlContinuous : sh::xlLineStyleNone);
  return true;
}

bool DrawHighlightFrame(const std::optional<Range>& Target) {
  if (!Target) return false;
  for (auto edge : kOuterEdges) {
    auto border = Target->borders(edge);
    border.setLineStyle(sh::xlDouble);
    border.setColor(kRed);
  }
  return true;
}

bool DrawOutline(const std::optional<Range>& Target) {
  if (!Target) return false;
  for (auto edge : kOuterEdges) {
    auto border = Target->borders(edge);
    border.setLineStyle(sh::xlContinuous);
    border.setColorIndex(sh::xlColorIndexAutomatic);
    border.setWeight(sh::xlThin);
  }
  return true;
}

}  // namespace Dorn_Func
