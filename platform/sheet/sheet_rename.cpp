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

// A title linked to cells is a formula ("=..."); a typed title stays as it is.
void rewriteTitle(std::string& text, const FormulaTextRewrite& rewrite, const formula::CellRef& origin) {
  if (!text.empty() && text.front() == '=') text = rewrite(text, origin);
}

// Series text may be written without its "=": it is rewritten as a formula and keeps its form.
std::string rewriteSeriesText(const std::string& text, const FormulaTextRewrite& rewrite,
                              const formula::CellRef& origin) {
  if (!text.empty() && text.front() == '=') return rewrite(text, origin);
  std::string out = rewrite("=" + text, origin);
  return out.empty() || out.front() != '=' ? out : out.substr(1);
}

void rewriteChart(chart::Chart& c, const FormulaTextRewrite& rewrite, const formula::CellRef& origin) {
  for (long i = 1; i <= c.SeriesCollection().Count(); ++i) {
    chart::Series& s = c.SeriesCollection(i);
    if (s.Values().isFormula()) s.Values(chart::SeriesData(rewriteSeriesText(s.Values().formula(), rewrite, origin)));
    if (s.XValues().isFormula()) s.XValues(chart::SeriesData(rewriteSeriesText(s.XValues().formula(), rewrite, origin)));
    std::string name = s.Name();
    if (!name.empty() && name.front() == '=') s.Name(rewrite(name, origin));
  }
  if (c.HasTitle()) {
    std::string t = c.ChartTitle().Caption();
    rewriteTitle(t, rewrite, origin);
    c.ChartTitle().Caption(t);
  }
  for (int type : {chart::xlCategory, chart::xlValue})
    for (int group : {chart::xlPrimary, chart::xlSecondary}) {
      if (!c.HasAxis(type, group)) continue;
      chart::Axis& axis = c.Axes(type, group);
      if (!axis.HasTitle()) continue;
      std::string t = axis.AxisTitle().Caption();
      rewriteTitle(t, rewrite, origin);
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

void rewriteFormulaTexts(Workbook& book, const FormulaTextRewrite& rewrite) {
  for (const auto& ws : book.sheetList()) {
    for (const ValidationStore::Entry& e : std::vector<ValidationStore::Entry>(ws->validations().entries())) {
      if (e.areas.empty()) continue;
      const formula::CellRef origin{ws->id(), e.areas.front().row1, e.areas.front().col1};
      const std::string f1 = rewrite(e.rule.formula1, origin);
      const std::string f2 = rewrite(e.rule.formula2, origin);
      if (f1 == e.rule.formula1 && f2 == e.rule.formula2) continue;
      ws->validations().modify(e.areas, [&](ValidationRule& r) {
        r.formula1 = f1;
        r.formula2 = f2;
      });
    }
    for (const auto& condition : ws->conditions().all()) {
      if (condition->areas.empty()) continue;
      const formula::CellRef origin{ws->id(), condition->areas.front().row1, condition->areas.front().col1};
      rewriteTitle(condition->formula1, rewrite, origin);
      rewriteTitle(condition->formula2, rewrite, origin);
    }
    chart::ChartObjects& charts = ws->chartObjects();
    for (long i = 1; i <= charts.Count(); ++i) rewriteChart(charts.Item(i).Chart(), rewrite, {ws->id(), 0, 0});
  }
  const formula::CellRef first{book.sheetList().front()->id(), 0, 0};
  for (long i = 1; i <= book.charts().Count(); ++i) rewriteChart(book.charts().Item(i).Chart(), rewrite, first);
}

void carrySheetRename(Workbook& book, std::string_view oldName, std::string_view newName) {
  rewriteFormulaTexts(book, [&](const std::string& text, const formula::CellRef&) {
    return renameSheetInText(text, oldName, newName);
  });
}

}  // namespace platform::sheet
