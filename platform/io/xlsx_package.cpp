// Edits to the package libxlsxwriter wrote: the chart object's name in its drawing, our own
// chart parts in place of the library's, and the cell values the library cannot write as
// they are.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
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

// The text between `open` and `close` from `at` on, tags included; empty when missing.
struct Element {
  std::size_t begin = std::string::npos, end = std::string::npos;
  bool found() const { return begin != std::string::npos && end != std::string::npos; }
};
Element element(const std::string& xml, const std::string& name, std::size_t from, std::size_t to) {
  Element e;
  e.begin = xml.find("<" + name, from);
  if (e.begin == std::string::npos || e.begin >= to) return {};
  std::size_t close = xml.find("</" + name + ">", e.begin);
  if (close == std::string::npos || close >= to) return {};
  e.end = close + name.size() + 3;
  return e;
}

// The whole number of element `name` inside [from, to).
long long numberIn(const std::string& xml, const std::string& name, std::size_t from, std::size_t to) {
  std::size_t at = xml.find("<" + name + ">", from);
  if (at == std::string::npos || at >= to) return 0;
  return std::atoll(xml.c_str() + at + name.size() + 2);
}

// One corner of an anchor: column, offset in it, row, offset in it.
struct Corner {
  long long col, colOff, row, rowOff;
};
Corner cornerIn(const std::string& xml, const Element& e) {
  return {numberIn(xml, "xdr:col", e.begin, e.end), numberIn(xml, "xdr:colOff", e.begin, e.end),
          numberIn(xml, "xdr:row", e.begin, e.end), numberIn(xml, "xdr:rowOff", e.begin, e.end)};
}
std::string cornerXml(const char* tag, const Corner& c) {
  return std::string("<xdr:") + tag + "><xdr:col>" + std::to_string(c.col) + "</xdr:col><xdr:colOff>" +
         std::to_string(c.colOff) + "</xdr:colOff><xdr:row>" + std::to_string(c.row) + "</xdr:row><xdr:rowOff>" +
         std::to_string(c.rowOff) + "</xdr:rowOff></xdr:" + tag + ">";
}
std::string xfrmXml(const char* ns, long long x, long long y, long long cx, long long cy) {
  std::string n(ns);
  return "<" + n + ":xfrm><a:off x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"/><a:ext cx=\"" +
         std::to_string(cx) + "\" cy=\"" + std::to_string(cy) + "\"/>";
}

// Puts the frames of the charts of one group (identified by their markers) into one group
// shape: one anchor spanning them all, where the first of them stood, whose group keeps each
// chart's place in EMU.
void groupFrames(std::string& xml, const std::string& name, const std::vector<const ChartFix*>& members) {
  struct Member {
    Element anchor;
    std::string frame;
    Corner from, to;
  };
  std::vector<Member> found;
  long long left = 0, top = 0, right = 0, bottom = 0;
  for (const ChartFix* f : members) {
    std::size_t at = xml.find(" descr=\"" + f->marker + "\"");
    if (at == std::string::npos) continue;
    Member m;
    m.anchor.begin = xml.rfind("<xdr:twoCellAnchor", at);
    std::size_t close = xml.find("</xdr:twoCellAnchor>", at);
    if (m.anchor.begin == std::string::npos || close == std::string::npos) continue;
    m.anchor.end = close + 20;
    Element frame = element(xml, "xdr:graphicFrame", m.anchor.begin, m.anchor.end);
    Element from = element(xml, "xdr:from", m.anchor.begin, m.anchor.end);
    Element to = element(xml, "xdr:to", m.anchor.begin, m.anchor.end);
    if (!frame.found() || !from.found() || !to.found()) continue;
    m.frame = xml.substr(frame.begin, frame.end - frame.begin);
    m.from = cornerIn(xml, from);
    m.to = cornerIn(xml, to);
    // The frame's own place within the group.
    Element xfrm = element(m.frame, "xdr:xfrm", 0, m.frame.size());
    const auto x = std::llround(f->emu[0]), y = std::llround(f->emu[1]);
    const auto cx = std::llround(f->emu[2]), cy = std::llround(f->emu[3]);
    if (xfrm.found()) m.frame.replace(xfrm.begin, xfrm.end - xfrm.begin, xfrmXml("xdr", x, y, cx, cy) + "</xdr:xfrm>");
    if (found.empty()) left = x, top = y, right = x + cx, bottom = y + cy;
    left = std::min(left, x), top = std::min(top, y);
    right = std::max(right, x + cx), bottom = std::max(bottom, y + cy);
    found.push_back(std::move(m));
  }
  if (found.size() < 2) return;
  auto before = [](long long a, long long aOff, long long b, long long bOff) { return a < b || (a == b && aOff < bOff); };
  Corner from = found[0].from, to = found[0].to;
  for (const Member& m : found) {
    if (before(m.from.col, m.from.colOff, from.col, from.colOff)) from.col = m.from.col, from.colOff = m.from.colOff;
    if (before(m.from.row, m.from.rowOff, from.row, from.rowOff)) from.row = m.from.row, from.rowOff = m.from.rowOff;
    if (before(to.col, to.colOff, m.to.col, m.to.colOff)) to.col = m.to.col, to.colOff = m.to.colOff;
    if (before(to.row, to.rowOff, m.to.row, m.to.rowOff)) to.row = m.to.row, to.rowOff = m.to.rowOff;
  }
  // A shape id the drawing does not use yet.
  long long id = 1;
  for (std::size_t at = xml.find(" id=\""); at != std::string::npos; at = xml.find(" id=\"", at + 1))
    id = std::max(id, std::atoll(xml.c_str() + at + 5) + 1);
  const std::size_t openEnd = xml.find('>', found[0].anchor.begin);
  std::string anchor = xml.substr(found[0].anchor.begin, openEnd + 1 - found[0].anchor.begin);
  anchor += cornerXml("from", from) + cornerXml("to", to);
  anchor += "<xdr:grpSp><xdr:nvGrpSpPr><xdr:cNvPr id=\"" + std::to_string(id) + "\" name=\"" + xmlEscape(name) +
            "\"/><xdr:cNvGrpSpPr/></xdr:nvGrpSpPr><xdr:grpSpPr>" +
            xfrmXml("a", left, top, right - left, bottom - top) + "<a:chOff x=\"" + std::to_string(left) + "\" y=\"" +
            std::to_string(top) + "\"/><a:chExt cx=\"" + std::to_string(right - left) + "\" cy=\"" +
            std::to_string(bottom - top) + "\"/></a:xfrm></xdr:grpSpPr>";
  for (const Member& m : found) anchor += m.frame;
  anchor += "</xdr:grpSp><xdr:clientData/></xdr:twoCellAnchor>";
  // The anchors go from the last to the first, the group taking the first one's place.
  std::vector<Element> anchors;
  for (const Member& m : found) anchors.push_back(m.anchor);
  std::sort(anchors.begin(), anchors.end(), [](const Element& a, const Element& b) { return a.begin > b.begin; });
  for (std::size_t i = 0; i < anchors.size(); ++i) {
    const Element& a = anchors[i];
    if (i + 1 == anchors.size())
      xml.replace(a.begin, a.end - a.begin, anchor);
    else
      xml.erase(a.begin, a.end - a.begin);
  }
}

}  // namespace

void applyChartFixes(const std::string& path, const std::vector<ChartFix>& fixes) {
  Package pkg(path);
  std::vector<std::string> drawings = pkg.partNames("xl/drawings/drawing");
  std::vector<std::pair<std::string, std::string>> drawingXml;
  for (const auto& d : drawings) drawingXml.emplace_back(d, pkg.read(d).value_or(""));
  // Groups first, while the frames are still known by their markers; each group's charts
  // lie in one drawing, the drawing of their sheet.
  for (auto& [name, xml] : drawingXml) {
    std::vector<std::pair<std::string, std::vector<const ChartFix*>>> groups;
    for (const ChartFix& f : fixes) {
      if (f.group.empty() || xml.find(" descr=\"" + f.marker + "\"") == std::string::npos) continue;
      auto g = std::find_if(groups.begin(), groups.end(), [&](const auto& p) { return p.first == f.group; });
      if (g == groups.end()) g = groups.insert(groups.end(), {f.group, {}});
      g->second.push_back(&f);
    }
    for (const auto& [group, members] : groups) groupFrames(xml, group, members);
  }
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
      // An opening tag only: after a closing one the next name may be a group's.
      std::size_t open = xml.rfind('<', at);
      if (open == std::string::npos || xml[open + 1] == '/') continue;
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
