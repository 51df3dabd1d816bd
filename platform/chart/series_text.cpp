#include "platform/chart/series_text.h"

#include <algorithm>

#include "platform/formula/area_cells.h"
#include "platform/formula/eval_context.h"
#include "platform/formula/evaluator.h"
#include "platform/formula/formula.h"
#include "platform/formula/functions/common.h"

namespace platform::chart {

namespace {

namespace fm = platform::formula;

constexpr const char* kNotValid = "Reference is not valid.";

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// An area's values row by row, empty cells included, written straight into `out`: runs of
// numbers down a column come as the sheet stores them, without a Value per stored cell read
// and copied. A whole row or column is cut to the used part of its sheet.
void appendValues(const fm::Area& area, fm::EvalContext& ctx, std::vector<fm::Value>& out) {
  if (area.rows() >= fm::kMaxRows || area.cols() >= fm::kMaxCols) {
    fm::Array values = fm::functions::readArea(area, ctx);
    out.insert(out.end(), std::make_move_iterator(values.values().begin()),
               std::make_move_iterator(values.values().end()));
    return;
  }
  const std::size_t base = out.size();
  out.resize(base + static_cast<std::size_t>(area.rows()) * static_cast<std::size_t>(area.cols()));
  fm::Value* at = out.data() + base;
  fm::visitAreaCells(
      area, ctx,
      [&](std::int64_t i, const fm::Value& v) {
        at[i] = v;
        return true;
      },
      [&](std::int64_t i, const double* numbers, std::size_t n) {
        for (std::size_t k = 0; k < n; ++k) at[i + static_cast<std::int64_t>(k)] = fm::Value(numbers[k]);
        return true;
      });
}

// The levels of a block of rows x cols values given row by row: by columns when the block is at
// least as high as wide, by rows otherwise; none for a single row or column.
std::vector<std::vector<fm::Value>> levelsOf(const std::vector<fm::Value>& values, std::int32_t rows, std::int32_t cols) {
  std::vector<std::vector<fm::Value>> levels;
  if (rows < 2 || cols < 2 || values.size() != static_cast<std::size_t>(rows) * cols) return levels;
  const bool byColumn = rows >= cols;
  const std::int32_t count = byColumn ? cols : rows, length = byColumn ? rows : cols;
  for (std::int32_t l = 0; l < count; ++l) {
    std::vector<fm::Value>& level = levels.emplace_back();
    for (std::int32_t i = 0; i < length; ++i)
      level.push_back(values[byColumn ? static_cast<std::size_t>(i) * cols + l : static_cast<std::size_t>(l) * cols + i]);
  }
  return levels;
}

}  // namespace

SeriesReading readSeriesText(std::string_view text, fm::EvalContext& ctx, fm::SheetId sheet, bool withValues) {
  SeriesReading out;
  std::string_view body = trimmed(text);
  if (!body.empty() && body.front() == '=') body = trimmed(body.substr(1));
  if (body.empty()) return out;
  const fm::CellRef origin{sheet, 0, 0};
  if (body.front() == '{') {
    // An array constant: the formula engine reads it, so texts and numbers come out typed.
    try {
      auto f = fm::parseFormula("=" + std::string(body), ctx, origin, fm::Dialect::A1);
      fm::Operand r = fm::evaluateFormula(*f, ctx, origin, true);
      if (r.isArray()) {
        out.values = r.array().values();
        out.levels = levelsOf(out.values, r.array().rows(), r.array().cols());
      } else if (r.isValue()) {
        out.values = {r.value()};
      }
    } catch (const std::exception&) {
    }
    out.literal = !out.values.empty();
    if (!out.literal) out.error = kNotValid;
    return out;
  }
  // The host takes "=A1,A5" in a series as the union "=(A1,A5)".
  const std::string source = body.find(',') != std::string_view::npos && body.front() != '('
                                 ? "=(" + std::string(body) + ")"
                                 : "=" + std::string(body);
  // R1C1 is tried when the text yields no reference in A1 ("R63C5" reads as a name there).
  for (fm::Dialect dialect : {fm::Dialect::A1, fm::Dialect::R1C1}) {
    try {
      auto f = fm::parseFormula(source, ctx, origin, dialect);
      fm::Operand r = fm::evaluateFormula(*f, ctx, origin, false);
      const bool viaName = !fm::formulaPrecedents(*f, origin).names.empty();
      if (viaName && !r.isReference()) {
        // A name that computes its values (an array formula over the cells) gives them, as
        // the host evaluates a name: as an array.
        r = fm::evaluateFormula(*f, ctx, origin, true);
        if (r.isArray())
          out.values = r.array().values();
        else if (r.isValue() && !r.value().isError())
          out.values = {r.value()};
        if (out.values.empty()) continue;
        out.viaName = out.computed = true;
        return out;
      }
      if (!r.isReference() || r.reference().areas.empty()) continue;
      out.reference = r.reference();
      out.viaName = viaName;
      if (!withValues) return out;
      for (const fm::Area& a : out.reference.areas) appendValues(a, ctx, out.values);
      if (out.reference.isSingleArea()) {
        const fm::Area& a = out.reference.areas.front();
        out.levels = levelsOf(out.values, static_cast<std::int32_t>(out.values.size() / std::max<std::int64_t>(a.cols(), 1)),
                              a.cols());
      }
      return out;
    } catch (const std::exception&) {
    }
  }
  out.values.clear();
  out.error = kNotValid;
  return out;
}

ResolvedData EvalSeriesSource::resolve(std::string_view text) const {
  SeriesReading r = readSeriesText(text, *ctx_, sheet_);
  return {std::move(r.values), std::move(r.error)};
}

SeriesReading EvalSeriesSource::read(std::string_view text, bool withValues) const {
  return readSeriesText(text, *ctx_, sheet_, withValues);
}

std::vector<std::vector<fm::Value>> categoryLevels(const SeriesData& data, const SeriesDataSource* source) {
  const auto* eval = dynamic_cast<const EvalSeriesSource*>(source);
  if (!data.isFormula() || !eval) return {};
  // Only a block of cells at least two wide and two high has levels: other texts are not read
  // through (a column of a million categories would be, only to find it has one list).
  const SeriesReading cells = eval->read(data.formula(), false);
  if (cells.literal || cells.computed) return cells.levels;
  if (!cells.ok() || !cells.reference.isSingleArea()) return {};
  const fm::Area& a = cells.reference.areas.front();
  if (a.rows() < 2 || a.cols() < 2) return {};
  return eval->read(data.formula()).levels;
}

}  // namespace platform::chart
