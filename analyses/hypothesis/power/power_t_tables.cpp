#include "analyses/hypothesis/power/power_t_tables.h"
#include "core/ordinal_table.h"
#include "core/references.h"
#include "core/report_run.h"
#include "core/report_style.h"

#include <array>
#include <span>
#include <string>
#include <vector>


namespace Dorn_HypoEsti {

namespace {

using namespace Dorn_Func;

// The critical term is the upper (1-c)/2 point for test type 1 and the upper 1-c point
// otherwise (the host's TInv is two-tailed); the power term the upper 1-P point.

// One sample, degrees of freedom m - 1 from the size m of the step before (at least 3 in
// step 2, at least 2 or 3 by the test type afterwards) or of the candidate.
constexpr std::string_view kNorm =
    R"(=RoundUp((NormSInv(If(Left({TestType},1)="1",1-(1-{Confidence})/2,{Confidence}))+NormSInv({Power}))^2*({StDev}/{Difference})^2,0))";
constexpr std::string_view kTRaw2 =
    R"(=(TInv((If(Left({TestType},1)="1",1,2)*(1-{Confidence})),Max(3,{Norm}-1))+TInv(2*(1-{Power}),Max(3,{Norm}-1)))^2*({StDev}/{Difference})^2)";
constexpr std::string_view kTRawK =
    R"(=(TInv(If(Left({TestType},1)="1",1,2)*(1-{Confidence}),Max(4-If(Left({TestType},1)="1",2,1),{~Prev}-1))+TInv(2*(1-{Power}),Max(4-If(Left({TestType},1)="1",2,1),({~Prev}-1))))^2*({StDev}/{Difference})^2)";
constexpr std::string_view kReq =
    R"(=(TInv((If(Left({TestType},1)="1",1,2)*(1-{Confidence})),{~Cand}-1)+TInv(2*(1-{Power}),{~Cand}-1))^2*({StDev}/{Difference})^2)";

// Two samples: per population 2(t + t)^2 (s1/d)^2 with 2m - 2 degrees of freedom when the
// deviations are equal, (t + t)^2 s_i (s1 + s2) / d^2 with m - 1 when not; {Sd} is the
// population's own deviation. Step 1 takes the normal terms in the unequal form.
constexpr std::string_view kNormRaw =
    R"(=(NormSInv(1-(1-{Confidence})/If(Left({TestType},1)="1",2,1))+NormSInv({Power}))^2*(({Sd}*({StDev1}+{StDev2}))/{Difference}^2))";
constexpr std::string_view kEqRaw2 =
    R"(=2*(TInv((If(Left({TestType},1)="1",1,2)*(1-{Confidence})),Max(3,2*{Norm1}-2))+TInv((2*(1-{Power})),Max(3,2*{Norm1}-2)))^2*({StDev1}/{Difference})^2)";
constexpr std::string_view kUnRaw2 =
    R"(=(TInv((If(Left({TestType},1)="1",1,2)*(1-{Confidence})),Max(3,{NormI}-1))+TInv(2*(1-{Power}),Max(3,{NormI}-1)))^2*{Sd}*({StDev1}+{StDev2})/{Difference}^2)";
constexpr std::string_view kEqRawK =
    R"(=2*(TInv((If(Left({TestType},1)="1",1,2)*(1-{Confidence})),Max(3,2*{~Prev}-2))+TInv((2*(1-{Power})),Max(3,2*{~Prev}-2)))^2*({StDev1}/{Difference})^2)";
constexpr std::string_view kUnRawK =
    R"(=(TInv((If(Left({TestType},1)="1",1,2)*(1-{Confidence})),{~Prev}-1)+TInv(2*(1-{Power}),{~Prev}-1))^2*{Sd}*({StDev1}+{StDev2})/{Difference}^2)";
constexpr std::string_view kEqReq =
    R"(=2*(TInv((If(Left({TestType},1)="1",1,2)*(1-{Confidence})),2*{~Cand}-2)+TInv((2*(1-{Power})),2*{~Cand}-2))^2*({StDev1}/{Difference})^2)";
constexpr std::string_view kUnReq =
    R"(=(TInv((If(Left({TestType},1)="1",1,2)*(1-{Confidence})),{~Cand}-1)+TInv(2*(1-{Power}),{~Cand}-1))^2*{Sd}*({StDev1}+{StDev2})/{Difference}^2)";

constexpr std::string_view kRound = "=RoundUp({~Raw},0)";
// A candidate is marked when it exceeds its requirement while the one before fell short.
constexpr std::string_view kFirstHit = R"(=If({~Cand}>{~Req},{~Cand},""))";
constexpr std::string_view kNextHit = R"(=If(And({~PrevCand}<{~PrevReq},{~Cand}>{~Req}),{~Cand},""))";

constexpr ReportCell kStepLabel[] = {LabelCell(0, 0, {"第{i}步", "Step {i}"})};

// A formula filled down its column, its names beside it: {~Raw} the cell left of it, {~Prev}
// the cell above right of it (the size of the step before).
template <const std::string_view& Formula>
constexpr ReportCell kFilled[] = {FormulaCell(0, 0, {}, Formula)};
constexpr PlanName kRawNames[] = {{.name = "Raw", .col = -1}};
constexpr PlanName kPrevNames[] = {{.name = "Prev", .row = -1, .col = 1}};

PlanEntry Filled(std::span<const ReportCell> cell, Sized row, std::int32_t col, std::int32_t count,
                 std::span<const PlanName> names = {}, std::string_view bind = {}) {
  return Named(BandCopies("Options", cell, {.count = count, .filled = true, .bind = bind}, row, col), names);
}

// The requirement of each candidate in column `Col` from the candidates' column, and its marks
// right of it: the first candidate's, then the others' against the one before. {~Cand} is the
// row's candidate, {~Req} its requirement.
template <std::int32_t Col>
constexpr PlanName kRequirementNames[] = {{"Cand"}, {.name = "Req", .col = Col}};
template <std::int32_t Col>
constexpr PlanName kNextHitNames[] = {{"Cand"}, {.name = "Req", .col = Col}, {.name = "PrevCand", .row = -1},
                                      {.name = "PrevReq", .row = -1, .col = Col}};
template <std::int32_t Col, const std::string_view& Formula>
constexpr ReportCell kRequirement[] = {FormulaCell(0, Col, {}, Formula)};
template <std::int32_t Col>
constexpr ReportCell kFirstHitCell[] = {FormulaCell(0, Col + 1, {}, kFirstHit)};
template <std::int32_t Col>
constexpr ReportCell kNextHitCell[] = {FormulaCell(0, Col + 1, {}, kNextHit)};

// The three entries of a requirement column over the 19 candidates from the row of the marks'
// column `hits`; `bind` names the population's deviation where the requirement reads one.
template <std::int32_t Col, const std::string_view& Formula>
std::array<PlanEntry, 3> Requirement(std::string_view hits, std::string_view bind = {}) {
  return {AtRowOf(Filled(kRequirement<Col, Formula>, 0, 0, 19, kRequirementNames<Col>, bind), hits),
          AtRowOf(Filled(kFirstHitCell<Col>, 0, 0, 1, kRequirementNames<Col>), hits),
          Over(Filled(kNextHitCell<Col>, 1, 0, 18, kNextHitNames<Col>))};
}

constexpr auto kStepsHead = Row(LabelCell({"中间计算1", "Intermediate Calculations 1"}, kBold));
constexpr auto kCandidatesHead = Row(LabelCell({"中间计算2", "Intermediate Calculations 2"}, kBold));

// The steps of one sample under their head, in one grid: step 1 the normal size,
// step 2 from it; the cells the "Sample Size" formulas read.
constexpr auto kOneSampleSteps = Rows(
    kStepsHead,
    Framed(3,
           Row(Skip(), FormulaCell("Norm", kNorm)),
           Row(Skip(), FormulaCell({}, kTRaw2)),
           EmptyRows(3),
           Row(Skip(2), NameArea("T6"))));
// The steps of two samples: the normal sizes of step 1, the unequal-deviation sizes of step 2
// and every size of step 6 named.
constexpr auto kTwoSampleSteps = Rows(
    kStepsHead,
    Framed(7,
           Row(Skip(2), NameArea("Norm1"), Skip(), NameArea("Norm2")),
           Row(Skip(4), NameArea("Un1_2"), Skip(), NameArea("Un2_2")),
           EmptyRows(3),
           Row(Skip(2), NameArea("Eq6"), Skip(), NameArea("Un1_6"), Skip(), NameArea("Un2_6"))));
// The candidates under their head, each requirement's marks named.
constexpr auto kOneSampleCandidates = Rows(
    kCandidatesHead,
    Framed(3, Row(Skip(2), NameArea("Hits", 19)), EmptyRows(18)));
constexpr auto kTwoSampleCandidates = Rows(
    kCandidatesHead,
    Framed(7, Row(Skip(2), NameArea("EqHits", 19), Skip(), NameArea("Un1Hits", 19), Skip(), NameArea("Un2Hits", 19)),
           EmptyRows(18)));

// The steps' table a row under the result and their labels beside the steps; the candidates'
// table a row under the steps and the candidates 2 to 20 in it (the engine's).
void AddSteps(std::vector<PlanEntry>& entries, std::span<const ReportCell> steps) {
  entries.push_back(Below(BandTable("Options", steps)));
  entries.push_back(Over(BandCopies("Options", kStepLabel, {.count = 6}, 1)));
}
void AddCandidates(std::vector<PlanEntry>& entries, std::span<const ReportCell> candidates) {
  entries.push_back(Below(BandTable("Options", candidates)));
  entries.push_back(Over(BandArea("Options", "Candidates", 1, 0, 19, 1)));
}

std::vector<PlanEntry> OneSampleTables() {
  std::vector<PlanEntry> e;
  AddSteps(e, kOneSampleSteps);
  // Steps 2 to 6 rounded beside them; steps 3 to 6 from the step above.
  e.push_back(AtRowOf(Filled(kFilled<kRound>, 1, 2, 5, kRawNames), "Norm"));
  e.push_back(AtRowOf(Filled(kFilled<kTRawK>, 2, 1, 4, kPrevNames), "Norm"));
  AddCandidates(e, kOneSampleCandidates);
  for (const PlanEntry& r : Requirement<1, kReq>("Hits")) e.push_back(r);
  return e;
}

std::vector<PlanEntry> TwoSampleTables() {
  std::vector<PlanEntry> e;
  AddSteps(e, kTwoSampleSteps);
  // Step 1 and the rounding columns of the two normal sizes, which round steps 2 to 6 too.
  e.push_back(AtRowOf(Filled(kFilled<kNormRaw>, 0, 1, 1, {}, "Population1"), "Norm1"));
  e.push_back(AtRowOf(Filled(kFilled<kRound>, 0, 2, 6, kRawNames), "Norm1"));
  e.push_back(AtRowOf(Filled(kFilled<kNormRaw>, 0, 3, 1, {}, "Population2"), "Norm1"));
  e.push_back(AtRowOf(Filled(kFilled<kRound>, 0, 4, 6, kRawNames), "Norm1"));
  // Step 2 from step 1, at least 3 degrees of freedom.
  e.push_back(AtRowOf(Filled(kFilled<kEqRaw2>, 0, 1, 1), "Un1_2"));
  e.push_back(AtRowOf(Filled(kFilled<kUnRaw2>, 0, 3, 1, {}, "Population1"), "Un1_2"));
  e.push_back(AtRowOf(Filled(kFilled<kUnRaw2>, 0, 5, 1, {}, "Population2"), "Un1_2"));
  e.push_back(AtRowOf(Filled(kFilled<kRound>, 0, 6, 5, kRawNames), "Un1_2"));
  // Steps 3 to 6 from the step above.
  e.push_back(AtRowOf(Filled(kFilled<kEqRawK>, 1, 1, 4, kPrevNames), "Un1_2"));
  e.push_back(AtRowOf(Filled(kFilled<kUnRawK>, 1, 3, 4, kPrevNames, "Population1"), "Un1_2"));
  e.push_back(AtRowOf(Filled(kFilled<kUnRawK>, 1, 5, 4, kPrevNames, "Population2"), "Un1_2"));
  AddCandidates(e, kTwoSampleCandidates);
  for (const PlanEntry& r : Requirement<1, kEqReq>("EqHits")) e.push_back(r);
  for (const PlanEntry& r : Requirement<3, kUnReq>("Un1Hits", "Population1")) e.push_back(r);
  for (const PlanEntry& r : Requirement<5, kUnReq>("Un2Hits", "Population2")) e.push_back(r);
  return e;
}

}  // namespace

std::span<const PlanEntry> TIterationTables(TCalculator calc) {
  static const std::vector<PlanEntry> one = OneSampleTables(), two = TwoSampleTables();
  return calc == TCalculator::OneSample ? one : two;
}

std::vector<PlanHook> TIterationHooks(Report& r, TCalculator calc) {
  std::vector<PlanHook> hooks = {{"Candidates", [](const Range& at) {
                                    for (std::int32_t n = 2; n <= 20; ++n)
                                      at.cells(n - 1, 1).setValue(platform::formula::Value(double(n)));
                                  }}};
  if (calc == TCalculator::TwoSample) {
    // Each population's own deviation, and its normal size in step 2.
    auto population = [&r](std::string_view sd, std::string_view norm) {
      return [&r, sd, norm](std::int32_t, ReportNames& row) {
        row.Text("Sd", r.Names().Fill(sd));
        row.Text("NormI", r.Names().Fill(norm));
      };
    };
    hooks.push_back({"Population1", {}, population("{StDev1}", "{Norm1}")});
    hooks.push_back({"Population2", {}, population("{StDev2}", "{Norm2}")});
  }
  return hooks;
}

}  // namespace Dorn_HypoEsti
