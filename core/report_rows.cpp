#include "core/report_rows.h"

#include <utility>

namespace Dorn_Func {

namespace {

// A name and how a template refers to it.
struct Ref {
  std::string name;
  bool relative;
  std::string operator()() const { return (relative ? "{~" : "{") + name + "}"; }
};

std::string Named(std::string_view prefix, std::string_view key) {
  return prefix.empty() ? std::string() : std::string(prefix) + std::string(key);
}

}  // namespace

std::string_view AnovaRows::Keep(std::string text) { return texts_.emplace_back(std::move(text)); }

AnovaRows::AnovaRows(const AnovaShape& shape, std::span<const AnovaSource> sources) {
  const AnovaColumns& c = shape.columns;
  const AnovaNaming& n = shape.naming;
  for (const AnovaSource& s : sources) {
    const std::int32_t row = s.row;
    cells_.push_back(LabelCell(row, 0, s.label, kCentre));
    const auto sum = [&](std::int32_t col, std::string_view prefix, const AnovaSum& x) {
      if (x.tmpl.empty()) return;
      const std::string_view name = Keep(Named(prefix, s.key));
      const std::string_view tmpl = x.remainder ? Keep("=Max(0," + std::string(x.tmpl.substr(1)) + ")") : x.tmpl;
      cells_.push_back(x.array ? ArrayCell(row, col, name, tmpl) : FormulaCell(row, col, name, tmpl));
    };
    sum(c.ss, n.ss, s.ss);
    sum(c.df, n.df, s.df);
    if (s.kind == SourceKind::Total) continue;

    const Ref ss{Named(n.ss, s.key), shape.relative}, df{Named(n.df, s.key), shape.relative},
        ms{Named(n.ms, s.key), shape.relative}, f{Named(n.f, s.key), shape.relative},
        p{Named(n.p, s.key), shape.relative};
    cells_.push_back(FormulaCell(row, c.ms, Keep(ms.name), Keep("=" + ss() + "/" + df())));
    if (s.kind == SourceKind::Error) continue;

    const std::string alpha = "{" + std::string(shape.alpha) + "}";
    const std::string markAlpha = "{" + std::string(s.markAlpha.empty() ? shape.alpha : s.markAlpha) + "}";
    const std::string errorMs(s.errorMs), errorDf(s.errorDf);
    const std::string_view below = shape.mark == MarkRule::AtMost ? "<=" : "<";
    std::string fTmpl = ms() + "/" + errorMs, pTmpl = "FDist(" + f() + "," + df() + "," + errorDf + ")",
                markTmpl = "If(" + p() + std::string(below) + markAlpha + R"(,"*","-"))";
    if (shape.emptyWhereUndefined) {
      fTmpl = "If(" + errorMs + "<=1E-12*(" + ms() + "+" + errorMs + R"(),"",)" + fTmpl + ")";
      pTmpl = "If(" + f() + R"(="","",)" + pTmpl + ")";
      markTmpl = "If(" + p() + R"(="","",)" + markTmpl + ")";
    }
    cells_.push_back(FormulaCell(row, c.f, Keep(f.name), Keep("=" + fTmpl)));
    cells_.push_back(FormulaCell(row, c.p, Keep(p.name), Keep("=" + pTmpl)));
    cells_.push_back(FormulaCell(row, c.fcrit, Keep(Named(n.fcrit, s.key)),
                                 Keep("=FInv(" + alpha + "," + df() + "," + errorDf + ")")));
    cells_.push_back(FormulaCell(row, c.mark, s.markName, Keep("=" + markTmpl), shape.markStyle));
  }
}

}  // namespace Dorn_Func
