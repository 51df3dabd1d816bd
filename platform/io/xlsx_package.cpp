// Edits to the package libxlsxwriter wrote: the chart object's name in its drawing, our own
// chart parts in place of the library's, and the cell values the library cannot write as
// they are.

#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/formula/address.h"
#include "platform/formula/number_text.h"
#include "platform/io/io_error.h"
#include "platform/io/package.h"
#include "platform/io/workbook_io.h"
#include "platform/io/xlsx_detail.h"
#include "platform/io/xml_scanner.h"

namespace platform::io::detail {

std::string xmlEscape(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\t': case '\n': case '\r': out += c; break;
      default:
        // Other control characters cannot stand in XML 1.0 at all.
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
  }
  return out;
}

namespace {

// Gives the drawing's frame with description `marker` the name `name`.
bool renameFrame(std::string& xml, const std::string& marker, const std::string& name) {
  std::string descr = " descr=\"" + marker + "\"";
  std::size_t at = xml.find(descr);
  if (at == std::string::npos) return false;
  std::size_t open = xml.rfind('<', at);
  std::size_t nameAt = xml.find(" name=\"", open);
  if (nameAt == std::string::npos || nameAt > at) return false;
  std::size_t valueStart = nameAt + 7;
  std::size_t valueEnd = xml.find('"', valueStart);
  xml.erase(at, descr.size());
  xml.replace(valueStart, valueEnd - valueStart, xmlEscape(name));
  return true;
}

}  // namespace

void applyChartFixes(const std::string& path, const std::vector<ChartFix>& fixes) {
  Package pkg(path);
  std::vector<std::string> drawings = pkg.partNames("xl/drawings/drawing");
  std::vector<std::pair<std::string, std::string>> drawingXml;
  for (const auto& d : drawings) drawingXml.emplace_back(d, pkg.read(d).value_or(""));
  for (const ChartFix& f : fixes) {
    for (auto& [name, xml] : drawingXml)
      if (renameFrame(xml, f.marker, f.objectName)) break;
    if (!f.part.empty())
      pkg.replace("xl/charts/chart" + std::to_string(f.chartNumber) + ".xml", f.part);
  }
  for (auto& [name, xml] : drawingXml) pkg.replace(name, std::move(xml));
  pkg.commit();
}

namespace {

// Sets the type and shown value of the cells of `fixes` (in row, then column order, as the
// library writes cells) in one sheet part.
std::string fixCachedValues(const std::string& xml, const std::vector<CachedValueFix>& fixes) {
  std::string out;
  out.reserve(xml.size() + fixes.size() * 16);
  std::size_t at = 0;
  for (const CachedValueFix& f : fixes) {
    const std::string open = "<c r=\"" + formula::columnLetters(f.col) + std::to_string(f.row + 1) + "\"";
    std::size_t cell = xml.find(open, at);
    if (cell == std::string::npos) continue;
    std::size_t tagEnd = xml.find('>', cell);
    std::size_t valueStart = xml.find("<v>", tagEnd);
    std::size_t cellEnd = xml.find("</c>", tagEnd);
    if (tagEnd == std::string::npos || valueStart == std::string::npos || cellEnd == std::string::npos ||
        valueStart > cellEnd)
      continue;
    std::size_t valueEnd = xml.find("</v>", valueStart);
    std::string tag = xml.substr(cell, tagEnd - cell);
    std::size_t type = tag.find(" t=\"");
    if (type != std::string::npos) tag.erase(type, tag.find('"', type + 4) + 1 - type);
    if (f.type) tag += std::string(" t=\"") + f.type + "\"";
    out.append(xml, at, cell - at);
    out += tag;
    out.append(xml, tagEnd, valueStart + 3 - tagEnd);
    out += f.type ? xmlEscape(f.text) : formula::shortestNumberText(f.number);
    at = valueEnd;
  }
  out.append(xml, at, std::string::npos);
  return out;
}

}  // namespace

void applyCachedValueFixes(const std::string& path,
                           const std::vector<std::pair<std::size_t, std::vector<CachedValueFix>>>& fixes) {
  Package pkg(path);
  for (const auto& [sheet, cells] : fixes) {
    if (cells.empty()) continue;
    const std::string part = "xl/worksheets/sheet" + std::to_string(sheet) + ".xml";
    pkg.replace(part, fixCachedValues(pkg.read(part).value_or(""), cells));
  }
  pkg.commit();
}

bool libraryWritesExactly(double x) {
  char buf[32];
  auto end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 16).ptr;
  auto back = formula::parseDecimal(std::string_view(buf, static_cast<std::size_t>(end - buf)));
  return back && std::memcmp(&*back, &x, sizeof x) == 0;
}

}  // namespace platform::io::detail

namespace platform::io {

std::vector<std::string> chartObjectNames(const std::string& path) {
  detail::Package pkg(path);
  std::vector<std::string> out;
  for (const auto& part : pkg.partNames("xl/drawings/drawing")) {
    if (!part.ends_with(".xml")) continue;
    std::string xml = pkg.read(part).value_or("");
    // Each chart is a graphic frame; its non-visual properties carry the object's name.
    for (std::size_t at = xml.find("graphicFrame"); at != std::string::npos;
         at = xml.find("graphicFrame", at + 1)) {
      std::size_t props = xml.find("cNvPr", at);
      if (props == std::string::npos) break;
      std::size_t name = xml.find("name=\"", props);
      if (name == std::string::npos) break;
      name += 6;
      std::size_t end = xml.find('"', name);
      out.push_back(detail::xmlUnescape(xml.substr(name, end - name)));
      at = end;
    }
  }
  return out;
}

}  // namespace platform::io
