// What the cell reader does not take from an .xlsx package: data validation, comments and
// their visibility, conditional formats and charts. They are read here from the sheets' own
// parts, found through the workbook's relationships.

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/formula/address.h"
#include "platform/formula/number_text.h"
#include "platform/io/io_error.h"
#include "platform/io/package.h"
#include "platform/io/readers.h"
#include "platform/io/xml_scanner.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::io::detail {

namespace {

// One element's start tag: its attributes, and where its body starts and ends.
struct Element {
  std::map<std::string, std::string, std::less<>> attrs;
  std::size_t bodyStart = 0, bodyEnd = 0;
  std::size_t next = std::string::npos;
  std::string attr(std::string_view name, std::string fallback = {}) const {
    auto it = attrs.find(name);
    return it == attrs.end() ? fallback : it->second;
  }
};

// The next element named `tag` (any namespace prefix) at or after `from`.
std::optional<Element> nextElement(const std::string& xml, std::string_view tag, std::size_t from) {
  for (std::size_t at = xml.find('<', from); at != std::string::npos; at = xml.find('<', at + 1)) {
    std::size_t nameStart = at + 1;
    std::size_t nameEnd = xml.find_first_of(" \t\r\n/>", nameStart);
    if (nameEnd == std::string::npos) return std::nullopt;
    std::string_view qualified(xml.data() + nameStart, nameEnd - nameStart);
    std::string_view name = qualified;
    if (auto colon = name.find(':'); colon != std::string_view::npos) name.remove_prefix(colon + 1);
    if (name != tag) continue;
    std::size_t close = xml.find('>', nameEnd);
    if (close == std::string::npos) return std::nullopt;
    Element e;
    std::size_t p = nameEnd;
    while (p < close) {
      std::size_t eq = xml.find('=', p);
      if (eq == std::string::npos || eq > close) break;
      std::size_t keyStart = xml.find_first_not_of(" \t\r\n", p);
      std::string key = xml.substr(keyStart, eq - keyStart);
      while (!key.empty() && std::isspace(static_cast<unsigned char>(key.back()))) key.pop_back();
      std::size_t q = xml.find_first_of("\"'", eq);
      if (q == std::string::npos || q > close) break;
      std::size_t qe = xml.find(xml[q], q + 1);
      if (qe == std::string::npos) break;
      e.attrs[key] = xmlUnescape(std::string_view(xml).substr(q + 1, qe - q - 1));
      p = qe + 1;
      if (p > close) close = xml.find('>', p);
      if (close == std::string::npos) return std::nullopt;
    }
    e.bodyStart = close + 1;
    if (xml[close - 1] == '/') {
      e.bodyEnd = e.bodyStart;
      e.next = e.bodyStart;
      return e;
    }
    std::size_t end = xml.find("</" + std::string(qualified) + ">", close);
    if (end == std::string::npos) return std::nullopt;
    e.bodyEnd = end;
    e.next = end;
    return e;
  }
  return std::nullopt;
}

std::string bodyText(const std::string& xml, const Element& e, std::string_view tag) {
  auto inner = nextElement(xml, tag, e.bodyStart);
  if (!inner || inner->bodyStart > e.bodyEnd) return {};
  return xmlUnescape(std::string_view(xml).substr(inner->bodyStart, inner->bodyEnd - inner->bodyStart));
}

std::vector<formula::Area> sqrefAreas(const std::string& sqref, formula::SheetId sheet) {
  std::vector<formula::Area> out;
  std::size_t start = 0;
  while (start < sqref.size()) {
    std::size_t space = sqref.find(' ', start);
    std::string one = sqref.substr(start, space - start);
    if (!one.empty()) {
      formula::RefSpec spec;
      if (formula::scanRefBody(one, 0, formula::Dialect::A1, {sheet, 0, 0}, spec) == one.size())
        if (auto a = spec.resolve({sheet, 0, 0})) out.push_back(*a);
    }
    if (space == std::string::npos) break;
    start = space + 1;
  }
  return out;
}

// A bound as the model keeps it: a number as written, anything else as a formula.
std::string boundOf(std::string text) {
  if (text.empty() || formula::parseDecimal(text)) return text;
  return "=" + text;
}

// A comparison operator of validation and conditional formats; nullopt when unknown.
std::optional<std::int32_t> comparison(std::string_view name) {
  static const std::map<std::string, std::int32_t, std::less<>> ops = {
      {"between", sheet::xlBetween},        {"notBetween", sheet::xlNotBetween},
      {"equal", sheet::xlEqual},            {"notEqual", sheet::xlNotEqual},
      {"greaterThan", sheet::xlGreater},    {"lessThan", sheet::xlLess},
      {"greaterThanOrEqual", sheet::xlGreaterEqual}, {"lessThanOrEqual", sheet::xlLessEqual}};
  auto it = ops.find(name);
  if (it == ops.end()) return std::nullopt;
  return it->second;
}

void readValidation(const std::string& xml, sheet::Worksheet& ws, sheet::ValidationStore& store) {
  static const std::map<std::string, std::int32_t, std::less<>> types = {
      {"whole", sheet::xlValidateWholeNumber}, {"decimal", sheet::xlValidateDecimal},
      {"list", sheet::xlValidateList},         {"date", sheet::xlValidateDate},
      {"time", sheet::xlValidateTime},         {"textLength", sheet::xlValidateTextLength},
      {"custom", sheet::xlValidateCustom}};
  for (auto e = nextElement(xml, "dataValidation", 0); e; e = nextElement(xml, "dataValidation", e->next)) {
    auto areas = sqrefAreas(e->attr("sqref"), ws.id());
    if (areas.empty()) continue;
    auto t = types.find(e->attr("type"));
    std::int32_t type = t == types.end() ? sheet::xlValidateInputOnly : t->second;
    std::int32_t op = comparison(e->attr("operator", "between")).value_or(sheet::xlBetween);
    std::string style = e->attr("errorStyle", "stop");
    std::int32_t alert = style == "warning"       ? sheet::xlValidAlertWarning
                         : style == "information" ? sheet::xlValidAlertInformation
                                                  : sheet::xlValidAlertStop;
    std::string f1 = bodyText(xml, *e, "formula1"), f2 = bodyText(xml, *e, "formula2");
    if (type == sheet::xlValidateList && f1.size() >= 2 && f1.front() == '"' && f1.back() == '"')
      f1 = f1.substr(1, f1.size() - 2);
    else
      f1 = boundOf(f1);
    f2 = boundOf(f2);
    try {
      store.add(areas, type, alert, op,
                f1.empty() ? std::nullopt : std::optional<std::string>(f1),
                f2.empty() ? std::nullopt : std::optional<std::string>(f2));
    } catch (const std::exception&) {
      continue;  // a rule the host would refuse is left out, as the host would
    }
    store.modify(areas, [&](sheet::ValidationRule& r) {
      r.ignoreBlank = e->attr("allowBlank") == "1" || e->attr("allowBlank") == "true";
      // The file's flag says the list hides its arrow.
      r.inCellDropdown = !(e->attr("showDropDown") == "1" || e->attr("showDropDown") == "true");
      r.showInput = e->attr("showInputMessage") == "1" || e->attr("showInputMessage") == "true";
      r.showError = e->attr("showErrorMessage") == "1" || e->attr("showErrorMessage") == "true";
      r.inputTitle = e->attr("promptTitle");
      r.inputMessage = e->attr("prompt");
      r.errorTitle = e->attr("errorTitle");
      r.errorMessage = e->attr("error");
    });
  }
}

void readComments(const std::string& xml, sheet::CommentStore& store) {
  std::vector<std::string> authors;
  for (auto a = nextElement(xml, "author", 0); a; a = nextElement(xml, "author", a->next))
    authors.push_back(xmlUnescape(std::string_view(xml).substr(a->bodyStart, a->bodyEnd - a->bodyStart)));
  for (auto c = nextElement(xml, "comment", 0); c; c = nextElement(xml, "comment", c->next)) {
    formula::RefSpec spec;
    std::string ref = c->attr("ref");
    if (formula::scanRefBody(ref, 0, formula::Dialect::A1, {0, 0, 0}, spec) != ref.size()) continue;
    auto area = spec.resolve({0, 0, 0});
    if (!area) continue;
    std::string text;
    for (auto t = nextElement(xml, "t", c->bodyStart); t && t->bodyStart < c->bodyEnd;
         t = nextElement(xml, "t", t->next))
      text += xmlUnescape(std::string_view(xml).substr(t->bodyStart, t->bodyEnd - t->bodyStart));
    std::size_t id = std::strtoul(c->attr("authorId", "0").c_str(), nullptr, 10);
    if (store.find(area->row1, area->col1)) continue;
    store.add(area->row1, area->col1, text, id < authors.size() ? authors[id] : std::string());
  }
}

// A colour of the styles part: ARGB "FF9C0006" or a legacy palette index (8 is the first).
std::optional<sheet::Color> styleColor(const Element& e) {
  std::string rgb = e.attr("rgb");
  if (rgb.size() == 8 || rgb.size() == 6) {
    char* end = nullptr;
    unsigned long v = std::strtoul(rgb.c_str(), &end, 16);
    if (end != rgb.c_str() + rgb.size()) return std::nullopt;
    auto value = static_cast<sheet::Rgb>(((v >> 16) & 0xFF) | (v & 0xFF00) | ((v & 0xFF) << 16));
    return sheet::Color::fromRgb(value);
  }
  std::string indexed = e.attr("indexed");
  if (!indexed.empty()) {
    long i = std::strtol(indexed.c_str(), nullptr, 10) - 7;
    if (i >= 1 && i <= sheet::kPaletteSize) return sheet::Color::fromIndex(static_cast<std::int32_t>(i));
  }
  return std::nullopt;
}

// The first element `tag` inside `outer`, if any.
std::optional<Element> inside(const std::string& xml, const Element& outer, std::string_view tag) {
  auto e = nextElement(xml, tag, outer.bodyStart);
  if (!e || e->bodyStart > outer.bodyEnd) return std::nullopt;
  return e;
}

bool onFlag(const Element& e) {
  std::string v = e.attr("val", "1");
  return v == "1" || v == "true";
}

// The differential formats of the styles part, which conditional formats point into.
std::vector<sheet::ConditionFormat> readDifferentialFormats(const std::string& xml) {
  std::vector<sheet::ConditionFormat> out;
  auto dxfs = nextElement(xml, "dxfs", 0);
  if (!dxfs) return out;
  for (auto d = nextElement(xml, "dxf", dxfs->bodyStart); d && d->bodyStart <= dxfs->bodyEnd;
       d = nextElement(xml, "dxf", d->next)) {
    sheet::ConditionFormat f;
    if (auto font = inside(xml, *d, "font")) {
      if (auto b = inside(xml, *font, "b")) f.bold = onFlag(*b);
      if (auto i = inside(xml, *font, "i")) f.italic = onFlag(*i);
      if (auto u = inside(xml, *font, "u")) {
        std::string v = u->attr("val", "single");
        f.underline = v == "none" ? sheet::xlUnderlineStyleNone
                      : v == "double" ? sheet::xlUnderlineStyleDouble
                                      : sheet::xlUnderlineStyleSingle;
      }
      if (auto c = inside(xml, *font, "color")) f.fontColor = styleColor(*c);
    }
    if (auto fill = inside(xml, *d, "fill")) {
      // A solid fill of a differential format keeps its colour as the background colour.
      auto c = inside(xml, *fill, "bgColor");
      if (!c) c = inside(xml, *fill, "fgColor");
      if (c) f.interiorColor = styleColor(*c);
    }
    out.push_back(f);
  }
  return out;
}

void readConditions(const std::string& xml, formula::SheetId sheet,
                    const std::vector<sheet::ConditionFormat>& formats,
                    sheet::ConditionalFormatStore& store) {
  struct Rule {
    long priority;
    std::vector<formula::Area> areas;
    std::int32_t type, op;
    std::string f1, f2;
    std::optional<sheet::ConditionFormat> format;
  };
  std::vector<Rule> rules;
  for (auto cf = nextElement(xml, "conditionalFormatting", 0); cf;
       cf = nextElement(xml, "conditionalFormatting", cf->next)) {
    auto areas = sqrefAreas(cf->attr("sqref"), sheet);
    if (areas.empty()) continue;
    for (auto r = nextElement(xml, "cfRule", cf->bodyStart); r && r->bodyStart <= cf->bodyEnd;
         r = nextElement(xml, "cfRule", r->next)) {
      std::string type = r->attr("type");
      if (type != "cellIs" && type != "expression") continue;  // the kinds the host keeps
      Rule rule{std::strtol(r->attr("priority", "0").c_str(), nullptr, 10), areas,
                type == "cellIs" ? sheet::xlCellValue : sheet::xlExpression, sheet::xlBetween, {}, {}, {}};
      if (rule.type == sheet::xlCellValue) {
        auto op = comparison(r->attr("operator"));
        if (!op) continue;
        rule.op = *op;
      }
      std::vector<std::string> texts;
      for (auto f = nextElement(xml, "formula", r->bodyStart); f && f->bodyStart <= r->bodyEnd && texts.size() < 2;
           f = nextElement(xml, "formula", f->next))
        texts.push_back(xmlUnescape(std::string_view(xml).substr(f->bodyStart, f->bodyEnd - f->bodyStart)));
      if (texts.empty()) continue;
      // An expression is a formula; a compared value is a number as written or a formula.
      rule.f1 = rule.type == sheet::xlExpression ? "=" + texts[0] : boundOf(texts[0]);
      if (texts.size() > 1) rule.f2 = boundOf(texts[1]);
      std::string dxf = r->attr("dxfId");
      if (!dxf.empty()) {
        std::size_t id = std::strtoul(dxf.c_str(), nullptr, 10);
        if (id < formats.size()) rule.format = formats[id];
      }
      rules.push_back(std::move(rule));
    }
  }
  std::stable_sort(rules.begin(), rules.end(),
                   [](const Rule& a, const Rule& b) { return a.priority < b.priority; });
  for (const Rule& r : rules) {
    try {
      sheet::FormatCondition& c =
          store.add(r.areas, r.type, r.op, r.f1,
                    r.f2.empty() ? std::nullopt : std::optional<std::string>(r.f2));
      if (r.format) c.format = *r.format;
    } catch (const std::exception&) {
      continue;  // a fourth condition on a cell, say: the host would refuse it too
    }
  }
}

// The height of rows the sheet gives none of: its own default, else the spreadsheet
// programs' 15 points.
double defaultRowHeight(const std::string& xml) {
  auto f = nextElement(xml, "sheetFormatPr", 0);
  auto v = f ? formula::parseDecimal(f->attr("defaultRowHeight")) : std::nullopt;
  return v && *v > 0 && *v <= sheet::SheetGeometry::kMaxRowHeight ? *v : 15.0;
}

// The hidden sheet our writer keeps chart constants in: "TavoChartData", or with a number
// when the workbook had a sheet of that name.
bool isChartDataSheet(std::string_view name) {
  constexpr std::string_view base = "TavoChartData";
  if (!name.starts_with(base)) return false;
  name.remove_prefix(base.size());
  return std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Comment boxes shown all the time: the legacy drawing of the comments marks them visible, in
// the note's client data and in the shape's style.
void readCommentVisibility(const std::string& vml, sheet::CommentStore& store) {
  for (auto shape = nextElement(vml, "shape", 0); shape; shape = nextElement(vml, "shape", shape->next)) {
    auto d = inside(vml, *shape, "ClientData");
    if (!d || d->attr("ObjectType") != "Note") continue;
    auto row = inside(vml, *d, "Row");
    auto col = inside(vml, *d, "Column");
    if (!row || !col) continue;
    long r = std::strtol(vml.substr(row->bodyStart, row->bodyEnd - row->bodyStart).c_str(), nullptr, 10);
    long c = std::strtol(vml.substr(col->bodyStart, col->bodyEnd - col->bodyStart).c_str(), nullptr, 10);
    if (r < 0 || r >= formula::kMaxRows || c < 0 || c >= formula::kMaxCols) continue;
    std::string style = shape->attr("style");
    style.erase(std::remove_if(style.begin(), style.end(), [](unsigned char ch) { return std::isspace(ch); }),
                style.end());
    if (sheet::Comment* comment = store.find(static_cast<std::int32_t>(r), static_cast<std::int32_t>(c)))
      comment->visible = inside(vml, *d, "Visible").has_value() ||
                         style.find("visibility:visible") != std::string::npos;
  }
}

// What the workbook leaves out of a file, counted by kind and sheet, as one line each:
// "a pivot table on the sheet \"Data\"", "3 shapes on the sheet \"Data\"", "macros".
class NotKept {
 public:
  // `one` is the line for one; `many` the line for n ("%d shapes"), or empty when the kind
  // is not counted.
  void add(std::string one, std::string many, const std::string& sheet = {}, int n = 1) {
    if (n <= 0) return;
    for (Entry& e : entries_)
      if (e.one == one && e.sheet == sheet) {
        e.count += n;
        return;
      }
    entries_.push_back({std::move(one), std::move(many), sheet, n});
  }
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (const Entry& e : entries_) {
      std::string line = e.one;
      if (e.count > 1 && !e.many.empty()) {
        line = e.many;
        line.replace(line.find("%d"), 2, std::to_string(e.count));
      }
      if (!e.sheet.empty()) line += " on the sheet \"" + e.sheet + "\"";
      out.push_back(std::move(line));
    }
    return out;
  }

 private:
  struct Entry {
    std::string one, many, sheet;
    int count = 0;
  };
  std::vector<Entry> entries_;
};

bool isOn(const std::string& v) { return v == "1" || v == "true"; }

// How many elements named `tag` (any prefix) `xml` holds.
int countElements(const std::string& xml, std::string_view tag) {
  int n = 0;
  for (auto e = nextElement(xml, tag, 0); e; e = nextElement(xml, tag, e->next)) ++n;
  return n;
}

// What a sheet part says beyond what the workbook keeps of it.
void noteSheetContent(const std::string& xml, const std::string& sheet, NotKept& lost) {
  lost.add("a hyperlink", "%d hyperlinks", sheet, countElements(xml, "hyperlink"));
  lost.add("sparklines", "", sheet, countElements(xml, "sparklineGroup"));
  int otherRules = 0;
  for (auto r = nextElement(xml, "cfRule", 0); r; r = nextElement(xml, "cfRule", r->next))
    if (r->attr("type") != "cellIs" && r->attr("type") != "expression") ++otherRules;
  lost.add("a conditional format of a kind the program does not keep",
           "%d conditional formats of kinds the program does not keep", sheet, otherRules);
  if (nextElement(xml, "autoFilter", 0)) lost.add("a filter", "", sheet);
  // The protection itself is kept (the sheet reader reads it); its password is not, so a save
  // writes the sheet protected without one.
  if (auto p = nextElement(xml, "sheetProtection", 0);
      p && isOn(p->attr("sheet")) && (!p->attr("password").empty() || !p->attr("hashValue").empty()))
    lost.add("the password of the sheet's protection", "", sheet);
}

// The boxes of a legacy drawing that are no comment boxes.
int legacyObjects(const std::string& vml) {
  int n = 0;
  for (auto shape = nextElement(vml, "shape", 0); shape; shape = nextElement(vml, "shape", shape->next)) {
    auto d = inside(vml, *shape, "ClientData");
    if (!d || d->attr("ObjectType") != "Note") ++n;
  }
  return n;
}

}  // namespace

void readXlsxExtras(const Package& package, sheet::Workbook& book, WorkbookParts& parts) {
  auto read = [&](const std::string& part) { return package.read(part).value_or(""); };
  auto root = findRelationship(readRelationships(package, ""), "officeDocument");
  if (!root) return;
  const std::string workbookPart = root->target;
  std::string workbook = read(workbookPart);
  const std::vector<Relationship> rels = readRelationships(package, workbookPart);
  std::vector<sheet::ConditionFormat> formats;
  if (auto styles = findRelationship(rels, "styles")) formats = readDifferentialFormats(read(styles->target));
  NotKept lost;
  for (const Relationship& r : rels) {
    if (r.is("vbaProject")) lost.add("macros", "macros");
    if (r.is("externalLink")) lost.add("a link to another workbook", "links to other workbooks");
    if (r.is("connections")) lost.add("data connections", "data connections");
    if (r.is("slicerCache") || r.is("timelineCache")) lost.add("a slicer", "slicers");
  }
  // An element without a lock set protects nothing (some writers always write one).
  if (auto p = nextElement(workbook, "workbookProtection", 0);
      p && (isOn(p->attr("lockStructure")) || isOn(p->attr("lockWindows")) || isOn(p->attr("lockRevision"))))
    lost.add("the workbook's protection", "");
  sheet::Worksheet* chartData = nullptr;
  // The sheet the workbook was saved on is the one it opens on.
  auto view = nextElement(workbook, "workbookView", 0);
  auto activeTab = view ? formula::parseDecimal(view->attr("activeTab")) : std::nullopt;
  std::size_t index = 0;
  for (auto s = nextElement(workbook, "sheet", 0); s; s = nextElement(workbook, "sheet", s->next), ++index) {
    sheet::Worksheet* ws = book.worksheets().find(s->attr("name"));
    if (ws && activeTab && *activeTab == static_cast<double>(index)) book.setActiveSheet(ws);
    // The relationship's id, whatever prefix the file gives its namespace.
    std::string rid;
    for (const auto& [key, value] : s->attrs)
      if (key.ends_with(":id")) rid = value;
    auto rel = std::find_if(rels.begin(), rels.end(), [&](const Relationship& r) { return r.id == rid; });
    if (rel != rels.end() && !rel->is("worksheet")) {
      // Chart sheets, dialog sheets and macro sheets are no worksheets of the workbook.
      lost.add((rel->is("chartsheet") ? "the chart sheet \"" : "the sheet \"") + s->attr("name") + "\"", "");
      continue;
    }
    if (!ws || rel == rels.end() || rel->external) continue;
    if (s->attr("state") == "hidden" && isChartDataSheet(ws->name())) chartData = ws;
    const std::string& part = rel->target;
    std::string xml = read(part);
    SheetParts& p = parts.of(ws->id());
    readValidation(xml, *ws, p.validation);
    readConditions(xml, ws->id(), formats, p.conditions);
    noteSheetContent(xml, ws->name(), lost);
    const std::vector<Relationship> sheetRels = readRelationships(package, part);
    for (const Relationship& r : sheetRels) {
      if (!r.is("comments") || r.external) continue;
      // Comments are the user's text: a comments part the sheet names but the file lacks is
      // refused by name, as a sheet's part is.
      std::optional<std::string> comments = package.read(r.target);
      if (!comments)
        throw IoError("the comments of the sheet \"" + ws->name() + "\" should be in the part \"" +
                      r.target + "\", which the file does not hold.");
      readComments(*comments, p.comments);
    }
    for (const Relationship& r : sheetRels) {
      const std::string& sheet = ws->name();
      if (r.is("pivotTable")) lost.add("a pivot table", "%d pivot tables", sheet);
      if (r.is("table")) lost.add("a table", "%d tables", sheet);
      if (r.is("oleObject") || r.is("package")) lost.add("an embedded object", "%d embedded objects", sheet);
      if (r.is("control")) lost.add("a form control", "%d form controls", sheet);
      if (r.is("slicer") || r.is("timeline")) lost.add("a slicer", "%d slicers", sheet);
      if (r.is("image")) lost.add("a background picture", "", sheet);
      if (r.external) continue;
      if (r.is("vmlDrawing")) {
        const std::string vml = read(r.target);
        readCommentVisibility(vml, p.comments);
        // Boxes of the legacy drawing other than comments: buttons, check boxes, shapes.
        if (int n = legacyObjects(vml)) lost.add("a form control", "%d form controls", sheet, n);
      }
      if (r.is("drawing")) {
        DrawingContent d = readDrawing(package, r.target, p.geometry, defaultRowHeight(xml), ws->chartObjects());
        for (sheet::Picture& picture : d.pictures) ws->pictures().push_back(std::move(picture));
        lost.add("a shape", "%d shapes", sheet, d.shapes);
        lost.add("a chart that cannot be read", "%d charts that cannot be read", sheet, d.unreadCharts);
        lost.add("a picture whose image is missing", "%d pictures whose images are missing", sheet,
                 d.unreadPictures);
        if (d.unreadable) lost.add("a drawing that cannot be read", "", sheet);
      }
    }
  }
  // The sheet of chart constants was the file's, never the workbook's.
  if (chartData && book.sheetList().size() > 1 && restoreChartConstants(book, *chartData)) {
    parts.erase(chartData->id());
    book.removeSheet(*chartData);
  }
  parts.notKept = lost.lines();
}

}  // namespace platform::io::detail
