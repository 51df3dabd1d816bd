#include "platform/sheet/sheet_rename.h"

#include "platform/chart/chart_objects.h"
#include "platform/formula/address.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::sheet {

namespace {

// A byte that continues an unquoted sheet name or a function name: a prefix cannot begin
// after it.
bool continuesName(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return u >= 0x80 || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || c == '_' ||
         c == '.';
}

// Rewrites a text that is a formula ("=..."); any other text (a typed title) stays.
void rewriteFormula(std::string& text, std::string_view oldName, std::string_view newName) {
  if (!text.empty() && text.front() == '=') text = renameSheetInText(text, oldName, newName);
}

void rewriteSeriesData(chart::Series& s, std::string_view oldName, std::string_view newName) {
  if (s.Values().isFormula()) s.Values(chart::SeriesData(renameSheetInText(s.Values().formula(), oldName, newName)));
  if (s.XValues().isFormula())
    s.XValues(chart::SeriesData(renameSheetInText(s.XValues().formula(), oldName, newName)));
  std::string name = s.Name();
  if (!name.empty() && name.front() == '=') s.Name(renameSheetInText(name, oldName, newName));
}

void rewriteChart(chart::Chart& c, std::string_view oldName, std::string_view newName) {
  for (long i = 1; i <= c.SeriesCollection().Count(); ++i) rewriteSeriesData(c.SeriesCollection(i), oldName, newName);
  if (c.HasTitle()) {
    std::string t = c.ChartTitle().Caption();
    rewriteFormula(t, oldName, newName);
    c.ChartTitle().Caption(t);
  }
  for (int type : {chart::xlCategory, chart::xlValue})
    for (int group : {chart::xlPrimary, chart::xlSecondary}) {
      if (!c.HasAxis(type, group)) continue;
      chart::Axis& axis = c.Axes(type, group);
      if (!axis.HasTitle()) continue;
      std::string t = axis.AxisTitle().Caption();
      rewriteFormula(t, oldName, newName);
      axis.AxisTitle().Caption(t);
    }
}

}  // namespace

std::string renameSheetInText(std::string_view text, std::string_view oldName, std::string_view newName) {
  std::string out;
  out.reserve(text.size());
  std::string workbook, sheet;
  for (std::size_t p = 0; p < text.size();) {
    const char c = text[p];
    if (c == '"') {  // a string literal, its quotes doubled inside
      std::size_t end = p + 1;
      while (end < text.size()) {
        if (text[end] == '"') {
          if (end + 1 < text.size() && text[end + 1] == '"') {
            end += 2;
            continue;
          }
          ++end;
          break;
        }
        ++end;
      }
      out.append(text.substr(p, end - p));
      p = end;
      continue;
    }
    const bool boundary = p == 0 || !continuesName(text[p - 1]);
    if (boundary) {
      const std::size_t n = formula::scanSheetPrefix(text, p, workbook, sheet);
      if (n > 0) {
        if (workbook.empty() && sameName(sheet, oldName))
          out += formula::sheetPrefix({}, newName);
        else
          out.append(text.substr(p, n));
        p += n;
        continue;
      }
    }
    out += c;
    ++p;
  }
  return out;
}

void carrySheetRename(Workbook& book, std::string_view oldName, std::string_view newName) {
  for (const auto& ws : book.sheetList()) {
    for (const ValidationStore::Entry& e : std::vector<ValidationStore::Entry>(ws->validations().entries())) {
      const std::string f1 = renameSheetInText(e.rule.formula1, oldName, newName);
      const std::string f2 = renameSheetInText(e.rule.formula2, oldName, newName);
      if (f1 == e.rule.formula1 && f2 == e.rule.formula2) continue;
      ws->validations().modify(e.areas, [&](ValidationRule& r) {
        r.formula1 = f1;
        r.formula2 = f2;
      });
    }
    for (const auto& condition : ws->conditions().all()) {
      rewriteFormula(condition->formula1, oldName, newName);
      rewriteFormula(condition->formula2, oldName, newName);
    }
    chart::ChartObjects& charts = ws->chartObjects();
    for (long i = 1; i <= charts.Count(); ++i) rewriteChart(charts.Item(i).Chart(), oldName, newName);
  }
  for (long i = 1; i <= book.charts().Count(); ++i) rewriteChart(book.charts().Item(i).Chart(), oldName, newName);
}

}  // namespace platform::sheet
