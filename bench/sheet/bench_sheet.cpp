// Recalculation of the descriptive statistics table over one column of a million numbers,
// against a plain loop computing the same statistics; the memory a numeric cell costs; and a
// block of a million formula cells written as one shared formula, with what a cell of it costs;
// names defined and deleted one by one.
// Prints the ratio of the two times after the benchmarks.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"

namespace {

using platform::formula::Value;
using platform::sheet::Application;
using platform::sheet::Range;
using platform::sheet::Worksheet;

// Builds a workbook with a million sample numbers in column A and a table of statistics formulas
// in column C, then times its recalculation against the same arithmetic done directly on a vector.
// The recalculation and memory benchmarks and the closing summary in main share one workbook
// through book(), so an edit to A1 carries over from one to the next. The benchmarks for writing
// cells, names and the formula block build objects of their own. main first looks for two
// profiling modes that bypass the benchmark library; otherwise it runs the benchmarks and then
// takes separate best-of-several timings for the printed ratio.
constexpr int kRows = 1000000;

std::vector<double> sample() {
  std::mt19937_64 rng(20240917);
  std::normal_distribution<double> normal(50, 10);
  std::vector<double> x(kRows);
  // The floor of 0.01 keeps each number positive, which the logarithms, the reciprocals and the
  // geometric and harmonic means need. Rounding to two decimals produces ties, so there is a mode
  // to find. The fixed seed gives repeated calls the same numbers, so the workbook and the plain
  // loop start from equal data.
  for (double& v : x) v = std::max(0.01, std::round(normal(rng) * 100) / 100);
  return x;
}

// The statistics of the table, as formulas over the sample ($A$1:$A$1000000) with the
// parameter cells the engine writes (trim 10 %, k 3 and 2, percentile 90 %, confidence 95 %,
// known variance 4, moment order 3, origin 10).
struct Row {
  // Row number in the table's own numbering, one less than the sheet row: 15 lives in C16. The <n>
  // placeholders in the text use the same numbering.
  int row;
  // True for formulas that must be entered as array formulas, because they work element by element
  // over the whole sample.
  bool array;
  const char* text;
};
// A formula refers to parameter cells or to rows listed before it, so keep that order when adding
// one. Row numbers missing here are either parameter cells, set in the Workbook constructor, or
// unused.
const Row kTable[] = {
    {2, false, "=Count(D)"},
    {3, false, "=IF(IsError(Average(D)),\"\",Average(D))"},
    {4, false, "=IF(IsError(GEOMEAN(D)),\"\",GEOMEAN(D))"},
    {5, false, "=IF(IsError(HarMean(D)),\"\",HarMean(D))"},
    {7, false, "=IF(IsError(TrimMean(D,<6>)),\"\",TrimMean(D,<6>))"},
    {8, false, "=IF(IsError(Mode(D)),\"\",Mode(D))"},
    {9, false, "=IF(IsError(Sum(D)),\"\",Sum(D))"},
    {11, false, "=IF(IsError(Min(D)),\"\",Min(D))"},
    {12, false, "=IF(IsError(Quartile(D,1)),\"\",Quartile(D,1))"},
    {13, false, "=IF(IsError(Median(D)),\"\",Median(D))"},
    {14, false, "=IF(IsError(Quartile(D,3)),\"\",Quartile(D,3))"},
    {15, false, "=IF(IsError(Max(D)),\"\",Max(D))"},
    {16, false, "=<15>-<11>"},
    {17, false, "=<14>-<12>"},
    {19, false, "=IF(IsError(Large(D,<18>)),\"\",Large(D,<18>))"},
    {21, false, "=IF(IsError(Small(D,<20>)),\"\",Small(D,<20>))"},
    {23, false, "=IF(IsError(Percentile(D,<22>)),\"\",Percentile(D,<22>))"},
    {24, false,
     "=If(IsError(Percentile(D,0.9)-Percentile(D,0.1)),\"\",Percentile(D,0.9)-Percentile(D,0.1))"},
    {26, false, "=IF(IsError(StDev(D)),\"\",StDev(D))"},
    {27, false, "=IF(IsError(Var(D)),\"\",Var(D))"},
    {28, false, "=IF(IsError(StDevP(D)),\"\",StDevP(D))"},
    {29, false, "=IF(IsError(VarP(D)),\"\",VarP(D))"},
    {30, false, "=IF(IsError(<26>/<2>^0.5),\"\",<26>/<2>^0.5)"},
    {31, false, "=IF(IsError(Kurt(D)),\"\",Kurt(D))"},
    {33, false, "=IF(IsError(Skew(D)),\"\",Skew(D))"},
    {35, false, "=IF(IsError(<26>/<3>),\"\",<26>/<3>)"},
    {39, false,
     "=IF(IsError(Tinv(1-<37>,<2>-1)*(<27>/<2>)^0.5),\"\",Tinv(1-<37>,<2>-1)*(<27>/<2>)^0.5)"},
    {40, false, "=IF(IsError(<3>-<39>),\"\",<3>-<39>)"},
    {41, false, "=IF(IsError(<3>+<39>),\"\",<3>+<39>)"},
    {44, false,
     "=IF(IsError(Confidence(1-<37>,<43>^0.5,<2>)),\"\",Confidence(1-<37>,<43>^0.5,<2>))"},
    {45, false, "=IF(IsError(<3>-<44>),\"\",<3>-<44>)"},
    {46, false, "=IF(IsError(<3>+<44>),\"\",<3>+<44>)"},
    {48, false, "=If(IsError(AveDev(D)),\"\",AveDev(D))"},
    {49, true, "=If(IsError((Average((D)^2))^0.5),\"\",(Average((D)^2))^0.5)"},
    // The moments and the Anderson-Darling statistic as the report writes them: over the
    // numbers alone, the central moment's deviations less their own average.
    {51, true, "=If(IsError(Sum(If(IsNumber(D),(D)^<50>))/<2>),\"\",Sum(If(IsNumber(D),(D)^<50>))/<2>)"},
    {53, true,
     "=If(IsError(Sum(If(IsNumber(D),(D-<3>-Average(If(IsNumber(D),D-<3>)))^<52>))/<2>),\"\","
     "Sum(If(IsNumber(D),(D-<3>-Average(If(IsNumber(D),D-<3>)))^<52>))/<2>)"},
    {56, true, "=If(IsError(Sum(If(IsNumber(D),(D-<54>)^<55>))/<2>),\"\",Sum(If(IsNumber(D),(D-<54>)^<55>))/<2>)"},
    {58, true,
     "=If(Count(D)<=1,\"\",If(StDev(D)=0,\"\",-Count(D)-(1/Count(D))*Sum((2*Row(Offset($A$1,,,Count(D)))-1)*"
     "(Ln(NormDist(Small(D,Row(Offset($A$1,,,Count(D)))),Average(D),StDev(D),1))"
     "+Ln(NormSDist((Average(D)-Large(D,Row(Offset($A$1,,,Count(D)))))/StDev(D)))))))"},
    {62, false, "=If(<12>-1.5*(<14>-<12>)<<11>,<11>,<12>-1.5*(<14>-<12>))"},
    {63, false, "=If(<14>+1.5*(<14>-<12>)><15>,<15>,<14>+1.5*(<14>-<12>))"},
};

// Turns a table text into a real formula in one pass: a standalone D becomes the data range and
// <n> becomes an absolute reference into column C.
std::string fill(const std::string& text, const std::string& data) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The following character tells the data marker from a D inside a function name: the D of
    // StDev is followed by e and stays, while the one in (D) or D-<3> is replaced. A new formula
    // that puts another character after the marker, such as D^2, needs it wrapped as (D)^2.
    if (text[i] == 'D' && (i + 1 == text.size() || text[i + 1] == ')' || text[i + 1] == ',' ||
                           text[i + 1] == '-')) {
      out += data;
    } else if (text[i] == '<' && i + 1 < text.size() && std::isdigit(text[i + 1])) {
      // A digit has to follow the bracket, so <= and the first bracket of <<11> are copied as
      // operators. A comparison with a literal number directly after < would be taken for a
      // placeholder.
      std::size_t close = text.find('>', i);
      // <15> becomes $C$16, the same shift by one that the cell lambda in Workbook applies.
      out += "$C$" + std::to_string(std::stoi(text.substr(i + 1, close - i - 1)) + 1);
      i = close;
    } else {
      out += text[i];
    }
  }
  return out;
}

struct Workbook {
  Application app;
  Worksheet* sheet = nullptr;
  std::size_t formulas = 0;

  Workbook() {
    sheet = &app.workbooks().add().worksheets().item(1);
    app.setCalculation(platform::sheet::xlCalculationManual);
    const std::vector<double> x = sample();
    // The cell store counts rows and columns from 0, whereas cells() and A1 references count from
    // 1, so (r, 0) is A(r+1).
    for (int r = 0; r < kRows; ++r) sheet->cellStore().setNumber(r, 0, x[r]);
    const std::string data = "$A$1:$A$" + std::to_string(kRows);
    // Maps a table row to its cell in column C; it must agree with the shift in fill(), or
    // formulas would read the wrong cells.
    auto cell = [&](int row) { return sheet->cells(row + 1, 3); };
    cell(6).setValue(Value(0.1));
    cell(18).setValue(Value(3.0));
    cell(20).setValue(Value(2.0));
    cell(22).setValue(Value(0.9));
    cell(37).setValue(Value(0.95));
    cell(43).setValue(Value(4.0));
    for (int r : {50, 52, 55}) cell(r).setValue(Value(3.0));
    cell(54).setValue(Value(10.0));
    for (const Row& row : kTable) {
      const std::string text = fill(row.text, data);
      if (row.array) cell(row.row).setFormulaArray(text);
      else cell(row.row).setFormula(text);
      ++formulas;
    }
  }

  // Changes a number of the sample, which makes every statistic dirty, and recalculates.
  void recalculate(double v) {
    // The replaced number stays in A1, so callers pass a different value each time to give the
    // engine a real change.
    sheet->range("A1").setValue(Value(v));
    app.calculate();
  }
};

Workbook& book() {
  // Built on the first call and kept until the program ends. Callers fetch it before their timed
  // section, so filling a million cells is not measured.
  static Workbook b;
  return b;
}

// The same statistics by hand: moments in two passes, order statistics from one sorted copy.
struct Stats {
  double values[40];
};

// Interpolates between the two nearest order statistics; s must be sorted and not empty. With
// 1,000,000 values and p = 0.25, h is 249999.75, so the result lies three quarters of the way from
// s[249999] to s[250000].
double quantile7(const std::vector<double>& s, double p) {
  const double h = (s.size() - 1) * p;
  const auto lo = static_cast<std::size_t>(std::floor(h));
  // Clamped so that p = 1, where lo is already the last index, does not read past the end.
  const std::size_t hi = std::min(lo + 1, s.size() - 1);
  return s[lo] + (h - lo) * (s[hi] - s[lo]);
}

// Needs at least four values: the first is read unconditionally, and the kurtosis divides by n -
// 3. The central moments wait for a second pass because they need the finished mean.
Stats plainLoop(const std::vector<double>& x) {
  Stats st{};
  double* o = st.values;
  const double n = static_cast<double>(x.size());
  double sum = 0, sumLog = 0, sumInv = 0, sumSq = 0, sumCube = 0;
  double lo = x[0], hi = x[0];
  for (double v : x) {
    sum += v;
    sumLog += std::log(v);
    sumInv += 1 / v;
    sumSq += v * v;
    sumCube += v * v * v;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  const double mean = sum / n;
  double m2 = 0, m3 = 0, m4 = 0, absDev = 0, origin3 = 0;
  for (double v : x) {
    const double d = v - mean, d2 = d * d;
    m2 += d2;
    m3 += d2 * d;
    m4 += d2 * d2;
    absDev += std::fabs(d);
    // The 10 and the third power match the origin and order in parameter cells 54 and 55.
    origin3 += (v - 10) * (v - 10) * (v - 10);
  }
  std::unordered_map<double, std::size_t> counts;
  counts.reserve(x.size());
  double mode = 0;
  // Starting at 1 means a value must occur twice to become the mode; without repeats the mode
  // stays 0. On a tie, the value that reached the higher count first is kept.
  std::size_t best = 1;
  for (double v : x)
    if (std::size_t c = ++counts[v]; c > best) best = c, mode = v;
  std::vector<double> s(x);
  std::sort(s.begin(), s.end());
  const double var = m2 / (n - 1), sd = std::sqrt(var);
  // The 10 % is shared between both ends and truncated to whole values: for a million numbers,
  // 50,000 are dropped at each end and 900,000 are averaged.
  const std::size_t cut = static_cast<std::size_t>(std::floor(n * 0.1) / 2);
  double trimmed = 0;
  for (std::size_t i = cut; i < s.size() - cut; ++i) trimmed += s[i];
  trimmed /= n - 2.0 * cut;
  const double q1 = quantile7(s, 0.25), q3 = quantile7(s, 0.75);
  // The upper tail of 0.025 is half of 1 - 0.95, which corresponds to the two-tailed Tinv(1-<37>,
  // ...) of the table.
  const double t = boost::math::quantile(
      boost::math::complement(boost::math::students_t(n - 1), 0.025));
  const double z = boost::math::quantile(boost::math::complement(boost::math::normal(), 0.025));
  // Sample excess kurtosis with the small-sample correction, as Kurt defines it; the subtracted
  // term brings a normal sample close to 0.
  const double kurt = n * (n + 1) / ((n - 1) * (n - 2) * (n - 3)) * m4 / (var * var) -
                      3 * (n - 1) * (n - 1) / ((n - 2) * (n - 3));
  const double skew = n / ((n - 1) * (n - 2)) * m3 / (var * sd);
  const double iqr = q3 - q1;
  double ad = 0;
  // With i counted from 0, 2i + 1 is the table's 2k - 1 for k = i + 1, and s[size - 1 - i] is the
  // k-th largest value. The upper tail is taken as the normal probability of the negated
  // deviation, which keeps precision that 1 - cdf would lose.
  for (std::size_t i = 0; i < s.size(); ++i)
    ad += (2.0 * i + 1) * (std::log(boost::math::cdf(boost::math::normal(mean, sd), s[i])) +
                           std::log(boost::math::cdf(boost::math::normal(), (mean - s[s.size() - 1 - i]) / sd)));
  ad = -n - ad / n;
  // In the order of kTable, without the four interval limits (rows 40, 41, 45 and 46), which are
  // just the mean minus or plus a half-width. These 36 values must fit in Stats::values; the slots
  // left over stay zero. In z * 2, the 2 is the square root of the known variance 4.
  double all[] = {n, mean, std::exp(sumLog / n), n / sumInv, trimmed, mode, sum, lo, q1,
                  quantile7(s, 0.5), q3, hi, hi - lo, iqr, s[s.size() - 3], s[1],
                  quantile7(s, 0.9), quantile7(s, 0.9) - quantile7(s, 0.1), sd, var,
                  std::sqrt(m2 / n), m2 / n, sd / std::sqrt(n), kurt, skew, sd / mean,
                  t * std::sqrt(var / n), z * 2 / std::sqrt(n), absDev / n, std::sqrt(sumSq / n),
                  sumCube / n, m3 / n, origin3 / n, ad, std::max(lo, q1 - 1.5 * iqr),
                  std::min(hi, q3 + 1.5 * iqr)};
  std::copy(std::begin(all), std::end(all), o);
  return st;
}

void BM_RecalculateStatisticsTable(benchmark::State& state) {
  Workbook& b = book();
  double v = 50;
  // The step makes every iteration write a new number to A1.
  for (auto _ : state) b.recalculate(v += 0.01);
  state.counters["formulas"] = static_cast<double>(b.formulas);
}
BENCHMARK(BM_RecalculateStatisticsTable)->Unit(benchmark::kMillisecond);

void BM_PlainLoopStatistics(benchmark::State& state) {
  const std::vector<double> x = sample();
  for (auto _ : state) benchmark::DoNotOptimize(plainLoop(x));
}
BENCHMARK(BM_PlainLoopStatistics)->Unit(benchmark::kMillisecond);

void BM_NumericColumnMemory(benchmark::State& state) {
  Workbook& b = book();
  for (auto _ : state) benchmark::DoNotOptimize(b.sheet->cellStore().memoryBytes());
  // Column 0 is A, which holds nothing but the sample, so dividing by kRows gives the cost of one
  // number.
  const double bytes = static_cast<double>(b.sheet->cellStore().findColumn(0)->memoryBytes());
  state.counters["bytes_per_numeric_cell"] = bytes / kRows;
}
BENCHMARK(BM_NumericColumnMemory);

// Writing a column of numbers through the object model, one Range.Value at a time, while
// calculation is manual (as the engines write).
void BM_WriteNumbersThroughRange(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // A new application per iteration, so no run writes over cells left by the last; its
    // construction is part of the measured time.
    Application app;
    Worksheet& ws = app.workbooks().add().worksheets().item(1);
    app.setCalculation(platform::sheet::xlCalculationManual);
    // Gives the column a dependent formula, so the writes below happen under a formula that reads
    // all of column A.
    ws.range("B1").setFormula("=SUM(A:A)");
    for (int r = 1; r <= n; ++r) ws.cells(r, 1).setValue(Value(r * 0.5));
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_WriteNumbersThroughRange)->Arg(100000)->Unit(benchmark::kMillisecond);

// Defining names one by one through the object model and deleting each again by its name, as
// a reader dropping names or a user's loop does: linear in the names.
void BM_DefineAndDeleteNames(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Application app;
    // Qualified because this namespace has a Workbook struct of its own; the local variable also
    // hides the book() function.
    platform::sheet::Workbook& book = app.workbooks().add();
    app.setCalculation(platform::sheet::xlCalculationManual);
    for (int i = 0; i < n; ++i) book.names().add("Name_" + std::to_string(i), "=Sheet1!$A$1");
    // Looked up by name rather than by position, so earlier removals do not affect which entry is
    // found. One item in the reported rate is therefore an add, a lookup and a removal.
    for (int i = 0; i < n; ++i) book.names().item("Name_" + std::to_string(i)).remove();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DefineAndDeleteNames)->Arg(20000)->Unit(benchmark::kMillisecond);

// The standardised value of every number of a million, as the descriptive report writes
// them: the first row's formula written, then pasted over the rows below (manual calculation,
// so the block is computed as it is written). The block is one shared formula.
struct StandardisedBlock {
  Application app;
  Worksheet* sheet = nullptr;

  StandardisedBlock() {
    sheet = &app.workbooks().add().worksheets().item(1);
    app.setCalculation(platform::sheet::xlCalculationManual);
    const std::vector<double> x = sample();
    for (int r = 0; r < kRows; ++r) sheet->cellStore().setNumber(r, 0, x[r]);
    const std::string data = "$A$1:$A$" + std::to_string(kRows);
    sheet->range("B1").setFormula("=AVERAGE(" + data + ")");
    sheet->range("B2").setFormula("=STDEV(" + data + ")");
  }
  void write() {
    // A1 is relative and moves with the paste, so D2 reads A2, while $B$1 and $B$2 keep pointing
    // at the mean and standard deviation.
    sheet->range("D1").setFormula("=(A1-$B$1)/$B$2");
    sheet->range("D1").copy();
    sheet->range("D2:D" + std::to_string(kRows)).pasteSpecial(platform::sheet::xlPasteAll);
  }
  // Column 3 is D when counted from 0, so this is meaningful after write() has filled it.
  double bytesPerCell() const {
    return static_cast<double>(sheet->cellStore().findColumn(3)->memoryBytes()) / kRows;
  }
};

void BM_WriteSharedFormulaBlock(benchmark::State& state) {
  StandardisedBlock b;
  for (auto _ : state) {
    // Each pass starts from an empty column D; the clearing is included in the time.
    b.sheet->range("D:D").clearContents();
    b.write();
  }
  state.SetItemsProcessed(state.iterations() * kRows);
  state.counters["bytes_per_formula_cell"] = b.bytesPerCell();
  state.counters["units"] = static_cast<double>(b.app.calculator().dependencies().unitCount());
}
BENCHMARK(BM_WriteSharedFormulaBlock)->Unit(benchmark::kMillisecond);

// Keeps the fastest of the runs, the one least disturbed by other activity on the machine. reps
// must be at least 1, or the starting value of 1e300 is returned.
template <typename F>
double bestSeconds(int reps, F&& f) {
  double best = 1e300;
  for (int i = 0; i < reps; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  // Both special modes are handled before benchmark::Initialize, so the library does not see their
  // arguments.
  if (argc > 2 && std::string(argv[1]) == "--row") {
    // One formula over and over, for a profiler.
    Workbook& b = book();
    // The argument is a row number of kTable: --row 13 calculates the median in C14.
    Range cell = b.sheet->cells(std::stoi(argv[2]) + 1, 3);
    for (int i = 0; i < 3; ++i) cell.calculate();
    return 0;
  }
  if (argc > 1 && std::string(argv[1]) == "--each") {
    // Time of each formula alone, to see where a recalculation goes.
    Workbook& b = book();
    for (const Row& row : kTable) {
      Range cell = b.sheet->cells(row.row + 1, 3);
      // Calculates this cell without editing the data first, and reports the better of two runs.
      const double t = bestSeconds(2, [&] { cell.calculate(); });
      std::printf("%3d %8.1f ms  %s\n", row.row, t * 1e3, row.text);
    }
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Workbook& b = book();
  const std::vector<double> x = sample();
  double v = 60;
  // The workbook already exists here, so its construction is outside the timing. Both sides get
  // five runs, which keeps the ratio even-handed.
  const double engine = bestSeconds(5, [&] { b.recalculate(v += 0.01); });
  const double plain = bestSeconds(5, [&] { benchmark::DoNotOptimize(plainLoop(x)); });
  const double bytes =
      static_cast<double>(b.sheet->cellStore().findColumn(0)->memoryBytes()) / kRows;
  // The ratio is engine time over plain loop time, so 2.00 means that recalculation took twice as
  // long.
  std::printf("statistics table over %d numbers: recalculation %.1f ms, plain loop %.1f ms, "
              "ratio %.2f\n",
              kRows, engine * 1e3, plain * 1e3, engine / plain);
  std::printf("memory per numeric cell: %.2f bytes\n", bytes);
  // Has its own application, so the statistics table does not add to the dependency count printed
  // below.
  StandardisedBlock block;
  const double write = bestSeconds(3, [&] {
    block.sheet->range("D:D").clearContents();
    block.write();
  });
  std::printf("standardised block of %d formula cells: written and computed in %.1f ms, %.2f bytes "
              "per formula cell, %zu dependency entries\n",
              kRows, write * 1e3, block.bytesPerCell(), block.app.calculator().dependencies().areaCount());
  return 0;
}
