#include "analyses/hypothesis/power/power_t_tables.h"
#include "core/references.h"
#include "core/report_run.h"
#include "core/report_style.h"

#include <array>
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

constexpr ReportCell kStepsHead[] = {LabelCell(0, 0, {"中间计算1", "Intermediate Calculations 1"}, kBold)};
constexpr ReportCell kStepLabel[] = {LabelCell(0, 0, {"第{i}步", "Step {i}"})};
constexpr ReportCell kCandidatesHead[] = {LabelCell(0, 0, {"中间计算2", "Intermediate Calculations 2"}, kBold)};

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

// The three entries of a requirement column over the 19 candidates from `row`; `bind` names
// the population's deviation where the requirement reads one.
template <std::int32_t Col, const std::string_view& Formula>
std::array<PlanEntry, 3> Requirement(std::int32_t row, std::string_view bind = {}) {
  return {Filled(kRequirement<Col, Formula>, row, 0, 19, kRequirementNames<Col>, bind),
          Filled(kFirstHitCell<Col>, row, 0, 1, kRequirementNames<Col>),
          Over(Filled(kNextHitCell<Col>, 1, 0, 18, kNextHitNames<Col>))};
}

// The cells the "Sample Size" formulas read, and the first step of one sample.
constexpr ReportCell kOneSampleSteps[] = {
    FormulaCell(14, 1, "Norm", kNorm),
    FormulaCell(15, 1, {}, kTRaw2),
    NameArea(19, 2, 1, 1, "T6"),
    NameArea(22, 2, 19, 1, "Hits"),
};
constexpr ReportCell kTwoSampleNames[] = {
    NameArea(16, 2, 1, 1, "Norm1"),  NameArea(16, 4, 1, 1, "Norm2"),   NameArea(21, 2, 1, 1, "Eq6"),
    NameArea(17, 4, 1, 1, "Un1_2"),  NameArea(21, 4, 1, 1, "Un1_6"),   NameArea(17, 6, 1, 1, "Un2_2"),
    NameArea(21, 6, 1, 1, "Un2_6"),  NameArea(24, 2, 19, 1, "EqHits"), NameArea(24, 4, 19, 1, "Un1Hits"),
    NameArea(24, 6, 19, 1, "Un2Hits"),
};

// The steps' head at `row` and their labels under it; the candidates' head at `row` and the
// candidates 2 to 20 under it (the engine's).
void AddSteps(std::vector<PlanEntry>& entries, std::int32_t row) {
  entries.push_back(BandTable("Options", kStepsHead, row));
  entries.push_back(Over(BandCopies("Options", kStepLabel, {.count = 6}, 1)));
}
void AddCandidates(std::vector<PlanEntry>& entries, std::int32_t row) {
  entries.push_back(BandTable("Options", kCandidatesHead, row));
  entries.push_back(Over(BandArea("Options", "Candidates", 1, 0, 19, 1)));
}

std::vector<PlanEntry> OneSampleTables() {
  std::vector<PlanEntry> e;
  AddSteps(e, 13);
  e.push_back(BandTable("Options", kOneSampleSteps));
  e.push_back(Filled(kFilled<kRound>, 15, 2, 5, kRawNames));
  e.push_back(Filled(kFilled<kTRawK>, 16, 1, 4, kPrevNames));
  e.push_back(BandFrame("Options", 14, 0, 6, 3));
  AddCandidates(e, 21);
  for (const PlanEntry& r : Requirement<1, kReq>(22)) e.push_back(r);
  e.push_back(BandFrame("Options", 22, 0, 19, 3));
  return e;
}

std::vector<PlanEntry> TwoSampleTables() {
  std::vector<PlanEntry> e = {BandTable("Options", kTwoSampleNames)};
  AddSteps(e, 15);
  // Step 1 and the rounding columns of the two normal sizes, which round steps 2 to 6 too.
  e.push_back(Filled(kFilled<kNormRaw>, 16, 1, 1, {}, "Population1"));
  e.push_back(Filled(kFilled<kRound>, 16, 2, 6, kRawNames));
  e.push_back(Filled(kFilled<kNormRaw>, 16, 3, 1, {}, "Population2"));
  e.push_back(Filled(kFilled<kRound>, 16, 4, 6, kRawNames));
  // Step 2 from step 1, at least 3 degrees of freedom.
  e.push_back(Filled(kFilled<kEqRaw2>, 17, 1, 1));
  e.push_back(Filled(kFilled<kUnRaw2>, 17, 3, 1, {}, "Population1"));
  e.push_back(Filled(kFilled<kUnRaw2>, 17, 5, 1, {}, "Population2"));
  e.push_back(Filled(kFilled<kRound>, 17, 6, 5, kRawNames));
  // Steps 3 to 6 from the step above.
  e.push_back(Filled(kFilled<kEqRawK>, 18, 1, 4, kPrevNames));
  e.push_back(Filled(kFilled<kUnRawK>, 18, 3, 4, kPrevNames, "Population1"));
  e.push_back(Filled(kFilled<kUnRawK>, 18, 5, 4, kPrevNames, "Population2"));
  e.push_back(BandFrame("Options", 16, 0, 6, 7));
  AddCandidates(e, 23);
  for (const PlanEntry& r : Requirement<1, kEqReq>(24)) e.push_back(r);
  for (const PlanEntry& r : Requirement<3, kUnReq>(24, "Population1")) e.push_back(r);
  for (const PlanEntry& r : Requirement<5, kUnReq>(24, "Population2")) e.push_back(r);
  e.push_back(BandFrame("Options", 24, 0, 19, 7));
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
