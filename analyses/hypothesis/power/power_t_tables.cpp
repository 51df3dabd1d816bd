#include "analyses/hypothesis/power/power_t_tables.h"
#include "core/references.h"
#include "core/report_run.h"
#include "core/report_style.h"

#include <initializer_list>
#include <string>
#include <utility>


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
    R"(=(TInv(If(Left({TestType},1)="1",1,2)*(1-{Confidence}),Max(4-If(Left({TestType},1)="1",2,1),{Prev}-1))+TInv(2*(1-{Power}),Max(4-If(Left({TestType},1)="1",2,1),({Prev}-1))))^2*({StDev}/{Difference})^2)";
constexpr std::string_view kReq =
    R"(=(TInv((If(Left({TestType},1)="1",1,2)*(1-{Confidence})),{Cand}-1)+TInv(2*(1-{Power}),{Cand}-1))^2*({StDev}/{Difference})^2)";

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
    R"(=2*(TInv((If(Left({TestType},1)="1",1,2)*(1-{Confidence})),Max(3,2*{Prev}-2))+TInv((2*(1-{Power})),Max(3,2*{Prev}-2)))^2*({StDev1}/{Difference})^2)";
constexpr std::string_view kUnRawK =
    R"(=(TInv((If(Left({TestType},1)="1",1,2)*(1-{Confidence})),{Prev}-1)+TInv(2*(1-{Power}),{Prev}-1))^2*{Sd}*({StDev1}+{StDev2})/{Difference}^2)";
constexpr std::string_view kEqReq =
    R"(=2*(TInv((If(Left({TestType},1)="1",1,2)*(1-{Confidence})),2*{Cand}-2)+TInv((2*(1-{Power})),2*{Cand}-2))^2*({StDev1}/{Difference})^2)";
constexpr std::string_view kUnReq =
    R"(=(TInv((If(Left({TestType},1)="1",1,2)*(1-{Confidence})),{Cand}-1)+TInv(2*(1-{Power}),{Cand}-1))^2*{Sd}*({StDev1}+{StDev2})/{Difference}^2)";

constexpr std::string_view kRound = "=RoundUp({Raw},0)";
// A candidate is marked when it exceeds its requirement while the one before fell short.
constexpr std::string_view kFirstHit = R"(=If({Cand}>{Req},{Cand},""))";
constexpr std::string_view kNextHit = R"(=If(And({PrevCand}<{PrevReq},{Cand}>{Req}),{Cand},""))";

constexpr ReportCell kStepLabel[] = {LabelCell(0, 0, {"第{i}步", "Step {i}"})};

// The cells the "Sample Size" formulas read.
constexpr ReportCell kOneSampleNames[] = {
    NameArea(14, 1, 1, 1, "Norm"),
    NameArea(19, 2, 1, 1, "T6"),
    NameArea(22, 2, 19, 1, "Hits"),
};
constexpr ReportCell kTwoSampleNames[] = {
    NameArea(16, 2, 1, 1, "Norm1"),  NameArea(16, 4, 1, 1, "Norm2"),   NameArea(21, 2, 1, 1, "Eq6"),
    NameArea(17, 4, 1, 1, "Un1_2"),  NameArea(21, 4, 1, 1, "Un1_6"),   NameArea(17, 6, 1, 1, "Un2_2"),
    NameArea(21, 6, 1, 1, "Un2_6"),  NameArea(24, 2, 19, 1, "EqHits"), NameArea(24, 4, 19, 1, "Un1Hits"),
    NameArea(24, 6, 19, 1, "Un2Hits"),
};

using Bindings = std::initializer_list<std::pair<std::string_view, std::string>>;

std::string Relative(const Range& cell) { return LocalRef(cell, RefForm::A1Relative); }

// `tmpl` written into `first` and filled down `count` rows, its relative references following
// each row; `bindings` names what the first row's formula reads.
void FillDown(Report& r, const Range& first, std::int32_t count, std::string_view tmpl, Bindings bindings) {
  const ReportCell cell[] = {FormulaCell(0, 0, {}, tmpl)};
  r.Write(cell, first,
          {.count = count,
           .bind =
               [&](std::int32_t, ReportNames& row) {
                 for (const auto& [name, text] : bindings) row.Text(name, text);
               },
           .filled = true});
}

// The header of a table at `at` and "Step 1" to "Step 6" below it.
void WriteStepHead(Report& r, const Range& at) {
  const ReportCell head[] = {LabelCell(0, 0, {"中间计算1", "Intermediate Calculations 1"}, kBold)};
  r.Write(head, at);
  r.Write(kStepLabel, at.offset(1, 0), {.count = 6});
}

// The candidates 2 to 20 in the column from `first` down, as plain numbers, under the header.
void WriteCandidates(Report& r, const Range& first) {
  const ReportCell head[] = {LabelCell(0, 0, {"中间计算2", "Intermediate Calculations 2"}, kBold)};
  r.Write(head, first.offset(-1, 0));
  for (std::int32_t n = 2; n <= 20; ++n) first.offset(n - 2, 0).setValue(platform::formula::Value(double(n)));
}

// A requirement column right of the candidates and its marks right of it, from the row of
// candidate 2; `sd` is the population's deviation where the requirement reads one.
void WriteRequirement(Report& r, const Range& cand, std::int32_t column, std::string_view tmpl, const std::string& sd) {
  const Range req = cand.offset(0, column);
  FillDown(r, req, 19, tmpl, {{"Cand", Relative(cand)}, {"Sd", sd}});
  FillDown(r, req.offset(0, 1), 1, kFirstHit, {{"Cand", Relative(cand)}, {"Req", Relative(req)}});
  FillDown(r, req.offset(1, 1), 18, kNextHit,
           {{"PrevCand", Relative(cand)},
            {"PrevReq", Relative(req)},
            {"Cand", Relative(cand.offset(1, 0))},
            {"Req", Relative(req.offset(1, 0))}});
}

void WriteOneSample(Report& r, const Range& A) {
  WriteStepHead(r, A.offset(13, 0));
  const ReportCell steps[] = {FormulaCell(14, 1, "Norm", kNorm), FormulaCell(15, 1, {}, kTRaw2)};
  r.Write(steps, A);
  FillDown(r, A.offset(15, 2), 5, kRound, {{"Raw", Relative(A.offset(15, 1))}});
  FillDown(r, A.offset(16, 1), 4, kTRawK, {{"Prev", Relative(A.offset(15, 2))}});
  DrawTableGrid(A.offset(14, 0).resize(6, 3), true, true);

  const Range cand = A.offset(22, 0);
  WriteCandidates(r, cand);
  WriteRequirement(r, cand, 1, kReq, {});
  DrawTableGrid(cand.resize(19, 3), true, true);
}

void WriteTwoSample(Report& r, const Range& A) {
  const std::string sd1 = r.Names().Fill("{StDev1}");
  const std::string sd2 = r.Names().Fill("{StDev2}");
  WriteStepHead(r, A.offset(15, 0));
  // Step 1 and the rounding columns of the two normal sizes, which round steps 2 to 6 too.
  FillDown(r, A.offset(16, 1), 1, kNormRaw, {{"Sd", sd1}});
  FillDown(r, A.offset(16, 2), 6, kRound, {{"Raw", Relative(A.offset(16, 1))}});
  FillDown(r, A.offset(16, 3), 1, kNormRaw, {{"Sd", sd2}});
  FillDown(r, A.offset(16, 4), 6, kRound, {{"Raw", Relative(A.offset(16, 3))}});
  // Step 2 from step 1, at least 3 degrees of freedom.
  FillDown(r, A.offset(17, 1), 1, kEqRaw2, {});
  FillDown(r, A.offset(17, 3), 1, kUnRaw2, {{"NormI", r.Names().Fill("{Norm1}")}, {"Sd", sd1}});
  FillDown(r, A.offset(17, 5), 1, kUnRaw2, {{"NormI", r.Names().Fill("{Norm2}")}, {"Sd", sd2}});
  FillDown(r, A.offset(17, 6), 5, kRound, {{"Raw", Relative(A.offset(17, 5))}});
  // Steps 3 to 6 from the step above.
  FillDown(r, A.offset(18, 1), 4, kEqRawK, {{"Prev", Relative(A.offset(17, 2))}});
  FillDown(r, A.offset(18, 3), 4, kUnRawK, {{"Prev", Relative(A.offset(17, 4))}, {"Sd", sd1}});
  FillDown(r, A.offset(18, 5), 4, kUnRawK, {{"Prev", Relative(A.offset(17, 6))}, {"Sd", sd2}});
  DrawTableGrid(A.offset(16, 0).resize(6, 7), true, true);

  const Range cand = A.offset(24, 0);
  WriteCandidates(r, cand);
  WriteRequirement(r, cand, 1, kEqReq, {});
  WriteRequirement(r, cand, 3, kUnReq, sd1);
  WriteRequirement(r, cand, 5, kUnReq, sd2);
  DrawTableGrid(cand.resize(19, 7), true, true);
}

}  // namespace

void PlaceTIterationTables(Report& r, const Range& anchor, TCalculator calc) {
  if (calc == TCalculator::OneSample)
    r.Place(kOneSampleNames, anchor);
  else
    r.Place(kTwoSampleNames, anchor);
}

void WriteTIterationTables(Report& r, const Range& anchor, TCalculator calc) {
  if (calc == TCalculator::OneSample)
    WriteOneSample(r, anchor);
  else
    WriteTwoSample(r, anchor);
}

}  // namespace Dorn_HypoEsti
