/*
 * Copies the contents, formats, validation, comments, rich text and merges of one area into an
 * object that can later write them back. The constructor first widens the area so that no array
 * formula is cut by its edge, and everything after works on that widened area. Restoring finds the
 * sheet by the id kept in the area, empties the cells, then writes contents, looks and merges in
 * that order.
 */
#include "platform/sheet/area_snapshot.h"

#include <algorithm>

#include "platform/sheet/application.h"
#include "platform/sheet/host_error.h"

namespace platform::sheet {

namespace {

// `area` grown until no array formula lies partly outside it.
formula::Area holdingArrays(const CellStore& store, formula::Area area) {
  // Growing may bring in cells of further arrays, so the walk starts over after each growth and
  // ends with a pass that finds none sticking out. From A3:B4, an array in A4:A6 gives A3:B6, and
  // one in B6:B8 then gives A3:B8.
  for (bool grown = true; grown;) {
    grown = false;
    store.visitRuns(area, [&](std::int32_t, const CellRun& run) {
      if (run.kind != CellKind::Formula) return true;
      for (std::int32_t i = 0; i < run.count; ++i) {
        const auto& g = run.formulas->shareOf(run.offset + i).array;
        if (!g) continue;
        const formula::Area& a = g->area;
        if (a.row1 < area.row1 || a.row2 > area.row2 || a.col1 < area.col1 || a.col2 > area.col2) {
          area.row1 = std::min(area.row1, a.row1);
          area.row2 = std::max(area.row2, a.row2);
          area.col1 = std::min(area.col1, a.col1);
          area.col2 = std::max(area.col2, a.col2);
          grown = true;
          return false;
        }
      }
      return true;
    });
  }
  return area;
}

}  // namespace

AreaSnapshot::AreaSnapshot(Worksheet& ws, const formula::Area& area)
    : area_(holdingArrays(ws.cellStore(), area)) {
  area_.sheet = ws.id();
  std::vector<CellCopy> all = snapshot(ws.cellStore(), area_);
  for (std::int32_t r = area_.row1; r <= area_.row2; ++r)
    for (std::int32_t c = area_.col1; c <= area_.col2; ++c) {
      // The copies lie row by row: in an area 3 columns wide, the cell one row down and two across
      // is at 1 * 3 + 2 = 5.
      CellCopy& copy = all[static_cast<std::size_t>(r - area_.row1) * area_.cols() + (c - area_.col1)];
      // Empty cells are left out; restore clears the whole area first, so they need no entry.
      if (copy.kind != CellKind::Empty) cells_.push_back({formula::CellRef{ws.id(), r, c}, std::move(copy)});
    }
  formats_.copyFrom(ws.formats(), area_, area_.row1, area_.col1, false);
  validations_.copyFrom(ws.validations(), area_, area_.row1, area_.col1, false);
  comments_.copyFrom(ws.comments(), area_, area_.row1, area_.col1, false);
  richText_.copyFrom(ws.richText(), area_, area_.row1, area_.col1, false);
  // Both corners must lie inside, so a merge crossing the edge is neither taken here nor undone by
  // restore.
  for (const formula::Area& m : ws.merges().touching(area_))
    if (area_.contains(m.row1, m.col1) && area_.contains(m.row2, m.col2)) merges_.push_back(m);
}

void AreaSnapshot::restore(Application& app) const {
  Worksheet* ws = app.sheetById(area_.sheet);
  if (!ws) throw HostError(messages::kSubscript);
  ws->releaseArrays(area_);
  ws->clearContents(area_);
  std::vector<const ArrayGroup*> groups;
  for (const auto& [cell, copy] : cells_) {
    if (copy.group) {
      // Cells of one array share a group, so the first one met enters the formula over the group's
      // whole area and the others are skipped.
      if (std::find(groups.begin(), groups.end(), copy.group.get()) == groups.end()) {
        groups.push_back(copy.group.get());
        ws->setArrayFormula(copy.group->area, copy.formula);
      }
    } else if (copy.arrayCell) {
      ws->setArrayFormula(formula::Area{area_.sheet, cell.row, cell.col, cell.row, cell.col}, copy.formula);
    } else if (copy.kind == CellKind::Formula) {
      ws->setCellFormula(cell.row, cell.col, copy.formula);
    } else {
      ws->setCellValue(cell.row, cell.col, copy.value);
    }
  }
  ws->formats().copyFrom(formats_, area_, area_.row1, area_.col1, false);
  ws->validations().copyFrom(validations_, area_, area_.row1, area_.col1, false);
  ws->comments().copyFrom(comments_, area_, area_.row1, area_.col1, false);
  ws->richText().copyFrom(richText_, area_, area_.row1, area_.col1, false);
  // The merges an edit made inside the area go; those taken come back.
  for (const formula::Area& m : ws->merges().touching(area_))
    if (area_.contains(m.row1, m.col1) && area_.contains(m.row2, m.col2)) ws->merges().unmerge(m);
  for (const formula::Area& m : merges_) ws->merges().merge(m);
}

}  // namespace platform::sheet
