// Analysis of variance for three factors, crossed and nested: the input templates. The crossed
// template names the levels of A, B and C side by side; the nested one gives each level of A a
// band of b levels of B, each of them a band of c levels of C. Both take one observation a row
// (A outer, then B, then C, replicates innermost) beside its Levene transform, every label and
// transform relative to the block, so that a report's copy reads itself.

#include <algorithm>
#include <string>

#include "analyses/anova/Dorn_ANOVA.h"
#include "analyses/anova/anova_frame.h"
#include "core/Dorn_Func.h"
#include "platform/common/xl_constants.h"

namespace Dorn_ANOVA {

namespace {

using namespace Dorn_Func;

// The counts of a three-factor design.
struct ThreeFactors {
  std::int64_t a, b, c, r;
  std::int64_t abc() const { return a * b * c; }
  std::int64_t N() const { return abc() * r; }
};

}  // namespace

std::string AnovaFactorThreeCrossedTemplate(const Range& Anchor, std::int32_t LevelsA, std::int32_t LevelsB,
                                            std::int32_t LevelsC, std::int32_t RepeatTimes) {
  const ThreeFactors d{LevelsA, LevelsB, LevelsC, RepeatTimes};
  const std::int64_t L = std::max({d.a, d.b, d.c});
  return LayOutTemplate(Anchor, L + d.N() + 5, 5, [&](Report& r, const Range& at) {
    const std::int32_t lang = r.Language(), l = static_cast<std::int32_t>(L);
    const std::int32_t counts[] = {LevelsA, LevelsB, LevelsC}, b = LevelsB, c = LevelsC;
    PutText(at, "水平描述", "Level Description", lang);
    at.font().setBold(true);
    PutText(at.offset(1, 0), "水平", "Level", lang);
    PutText(at.offset(1, 1), "因素A", "Factor A", lang);
    PutText(at.offset(1, 2), "因素B", "Factor B", lang);
    PutText(at.offset(1, 3), "因素C", "Factor C", lang);
    at.offset(1, 0).resize(1, 4).font().setBold(true);
    for (std::int32_t i = 1; i <= l; ++i) {
      const std::string n = std::to_string(i);
      PutText(at.offset(1 + i, 0), "水平" + n, "Level " + n, lang);
      for (std::int32_t f = 0; f < 3; ++f)
        if (i <= counts[f]) PutText(at.offset(1 + i, 1 + f), "描述" + n, "Desc. " + n, lang);
    }
    at.offset(1, 0).resize(l + 1, 4).setHorizontalAlignment(platform::xl::xlCenter);
    for (std::int32_t f = 0; f < 3; ++f) at.offset(2, 1 + f).resize(counts[f], 1).interior().setColorIndex(InputCellColorIndex);
    DrawTableGrid(at.offset(1, 0).resize(l + 1, 4), true, true);
    // Cell g (from 0) is level g / (b c) of A, (g / c) mod b of B and g mod c of C.
    const FactorColumn factors[] = {
        {{"因素A", "Factor A"}, [&](std::int32_t g) { return at.offset(2 + g / (b * c), 1); }},
        {{"因素B", "Factor B"}, [&](std::int32_t g) { return at.offset(2 + g / c % b, 2); }},
        {{"因素C", "Factor C"}, [&](std::int32_t g) { return at.offset(2 + g % c, 3); }}};
    WriteObservationRows(r, at.offset(l + 3, 0), {"试验数据表", "ANAVA Data Sheet"}, static_cast<std::int32_t>(d.N()),
                         RepeatTimes, factors);
  });
}

std::string AnovaFactorThreeNestedTemplate(const Range& Anchor, std::int32_t LevelsA, std::int32_t LevelsB,
                                           std::int32_t LevelsC, std::int32_t RepeatTimes) {
  const ThreeFactors d{LevelsA, LevelsB, LevelsC, RepeatTimes};
  const std::int64_t L = d.abc();
  return LayOutTemplate(Anchor, L + d.N() + 5, 6, [&](Report& r, const Range& at) {
    const std::int32_t lang = r.Language(), l = static_cast<std::int32_t>(L);
    const std::int32_t a = LevelsA, b = LevelsB, c = LevelsC;
    PutText(at, "水平描述", "Level Description", lang);
    at.font().setBold(true);
    const char* const heads[][2] = {{"因素A", "Factor A"}, {"描述", "Description"}, {"因素B", "Factor B"},
                                    {"描述", "Description"}, {"因素C", "Factor C"}, {"描述", "Description"}};
    for (std::int32_t k = 0; k < 6; ++k) PutText(at.offset(1, k), heads[k][0], heads[k][1], lang);
    at.offset(1, 0).resize(1, 6).font().setBold(true);
    // A level's band over its b c rows, a level of B's over its c rows: a label and a cyan
    // description, each merged over the band.
    auto band = [&](const Range& top, std::int32_t rows, std::int32_t number) {
      const std::string n = std::to_string(number);
      PutText(top, "水平" + n, "Level " + n, lang);
      PutText(top.offset(0, 1), "描述" + n, "Desc. " + n, lang);
      top.offset(0, 1).interior().setColorIndex(InputCellColorIndex);
      top.resize(rows, 1).merge();
      top.offset(0, 1).resize(rows, 1).merge();
    };
    for (std::int32_t i = 0; i < a; ++i) {
      band(at.offset(2 + i * b * c, 0), b * c, i + 1);
      for (std::int32_t j = 0; j < b; ++j) band(at.offset(2 + (i * b + j) * c, 2), c, i * b + j + 1);
    }
    for (std::int32_t q = 0; q < l; ++q) band(at.offset(2 + q, 4), 1, q + 1);
    at.offset(1, 0).resize(l + 1, 6).setHorizontalAlignment(platform::xl::xlCenter);
    at.offset(1, 0).resize(l + 1, 6).setVerticalAlignment(platform::xl::xlCenter);
    DrawTableGrid(at.offset(1, 0).resize(l + 1, 6), true, true);
    // Cell g (from 0) is level g / (b c) of A, g / c of B and g of C, counted through the design;
    // the C labels relative like the others, so that a copy shows its own descriptions.
    const FactorColumn factors[] = {
        {{"因素A", "Factor A"}, [&](std::int32_t g) { return at.offset(2 + g / (b * c) * b * c, 1); }},
        {{"因素B", "Factor B"}, [&](std::int32_t g) { return at.offset(2 + g / c * c, 3); }},
        {{"因素C", "Factor C"}, [&](std::int32_t g) { return at.offset(2 + g, 5); }}};
    WriteObservationRows(r, at.offset(l + 3, 0), {"试验数据表", "Testing Data"}, static_cast<std::int32_t>(d.N()),
                         RepeatTimes, factors);
  });
}

}  // namespace Dorn_ANOVA
