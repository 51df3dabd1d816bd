// What a workbook may cost when it opens: ten million numeric cells (10 columns of 10^6 rows,
// as our writer saves them) open within the budget, and the hostile files of
// tests/platform/io/hostile/ are refused by it or read, each in a child process measuring its
// own time and peak memory. Two columns reading each other a row down (A(i) = B(i+1)+1,
// B(i) = A(i+1)+1) are computed at 10^5, 2·10^5 and 4·10^5 rows: the time should double with
// the rows, as one walk takes every other row of each column in turn. A remaining balance read
// through OFFSET from the row below (B(i) = OFFSET(B(i),1,0)+A(i)) is computed at 10^4, 10^5
// and 2·10^5 rows, in passes of a bounded depth: linear too. 30 names each using the next
// twice, each evaluated once; MMULT of a product larger than an array may be, refused at once;
// 10^5 merged ranges, conditional formats and validations written, saved and opened; a .csv
// of one 200 MB field opened. Workbooks of 10^4, 3·10^4 and 10^5 defined names opened: the
// time should grow as the names do, and the ratios between the sizes are printed.
//
// Environment: TAVO_BENCH_VALUES sets another number of rows (default 10^6).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <string>

#include "bench/support/runner_bench.h"
#include "platform/io/io_error.h"
#include "platform/io/workbook_io.h"
#include "platform/formula/formula.h"
#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/names.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace {

namespace fs = std::filesystem;

fs::path hostile(const std::string& name) {
  const char* src = std::getenv("TAVO_SOURCE_DIR");
  return fs::path(src ? src : TAVO_SOURCE_DIR) / "tests/platform/io/hostile" / name;
}

void makeCells(const fs::path& f, long rows) {
  platform::sheet::Application app;
  auto& book = app.workbooks().add();
  auto& cells = book.worksheets().item(1).cellStore();
  for (std::int32_t c = 0; c < 10; ++c)
    for (std::int32_t r = 0; r < rows; ++r) cells.setNumber(r, c, r * 10.0 + c + 0.25);
  platform::io::saveXlsx(book, f.string());
}

// Computes the two columns reading each other a row down, `rows` rows each.
bool zigzag(long rows) {
  platform::sheet::Application app;
  auto& sheet = app.workbooks().add().worksheets().item(1);
  app.setCalculation(platform::sheet::xlCalculationManual);
  const std::string n = std::to_string(rows), last = std::to_string(rows + 1);
  sheet.range("A" + last).setValue(0.0);
  sheet.range("B" + last).setValue(100.0);
  sheet.range("A1:A" + n).setFormula("=B2+1");
  sheet.range("B1:B" + n).setFormula("=A2+1");
  app.calculate();
  return sheet.range("A1").value().asNumber() == (rows % 2 ? 100.0 + rows : double(rows));
}

// The balance down `rows` rows, each cell reading the one below through OFFSET.
bool offsetChain(long rows) {
  platform::sheet::Application app;
  auto& sheet = app.workbooks().add().worksheets().item(1);
  app.setCalculation(platform::sheet::xlCalculationManual);
  const std::string n = std::to_string(rows);
  sheet.range("A1:A" + n).setValue(1.0);
  sheet.range("B1:B" + n).setFormula("=OFFSET(B1,1,0)+A1");
  app.calculate();
  return sheet.range("B1").value().asNumber() == double(rows);
}

// 30 names, each the next one twice over: 2^29 uses, 30 evaluations.
bool namesFan() {
  platform::sheet::Application app;
  auto& book = app.workbooks().add();
  auto& sheet = book.worksheets().item(1);
  sheet.range("A1").setValue(1.0);
  for (int i = 1; i < 30; ++i)
    book.names().add("Fan_" + std::to_string(i), "=Fan_" + std::to_string(i + 1) + "+Fan_" + std::to_string(i + 1));
  book.names().add("Fan_30", "=Sheet1!$A$1");
  sheet.range("B1").setFormula("=Fan_1");
  return sheet.range("B1").value().asNumber() == double(1 << 29);
}

// MMULT of a column of 4096 numbers and its transpose: 16.8 million cells, #NUM! at once.
bool mmultOverBudget() {
  platform::sheet::Application app;
  auto& sheet = app.workbooks().add().worksheets().item(1);
  sheet.range("A1:A4096").setValue(2.0);
  sheet.range("B1").setFormula("=ISERROR(MMULT(A1:A4096,TRANSPOSE(A1:A4096)))");
  return sheet.range("B1").value().asBoolean();
}

// `n` merged ranges, conditional formats and validations, each on cells of its own, saved to
// `f` and opened again.
bool stores(const fs::path& f, long n) {
  platform::sheet::Application app;
  auto& sheet = app.workbooks().add().worksheets().item(1);
  for (long i = 0; i < n; ++i) {
    const std::string row = std::to_string(2 * i + 1);
    sheet.range("A" + row + ":B" + row).merge();
    sheet.range("C" + row).formatConditions().add(platform::sheet::xlCellValue, platform::sheet::xlGreater, "0");
    sheet.range("D" + row).validation().add(platform::sheet::xlValidateWholeNumber, std::nullopt, std::nullopt, "0",
                                            std::to_string(i));
  }
  platform::io::saveXlsx(*app.activeWorkbook(), f.string());
  platform::sheet::Application again;
  auto& back = platform::io::openWorkbook(again, f.string()).worksheets().item(1);
  return back.merges().all().size() == std::size_t(n) && back.conditions().all().size() == std::size_t(n) &&
         back.validations().entries().size() == std::size_t(n);
}

// `n` names, each of one cell of the first sheet, saved at `f`.
void makeNames(const fs::path& f, long n) {
  platform::sheet::Application app;
  auto& book = app.workbooks().add();
  const platform::formula::CellRef origin{book.worksheets().item(1).id(), 0, 0};
  for (long i = 1; i <= n; ++i) {
    platform::sheet::NameDef d;
    d.name = "Name_" + std::to_string(i);
    d.origin = origin;
    d.formula = platform::formula::parseNameFormula("Sheet1!$A$" + std::to_string(i), app.calculator(), origin);
    book.nameTable().define(std::move(d));
  }
  platform::io::saveXlsx(book, f.string());
}

// Opens `f`; true when it opens (`refused` false) or is refused (`refused` true).
bool open(const fs::path& f, bool refused) {
  platform::sheet::Application app;
  try {
    platform::io::openWorkbook(app, f.string());
    return !refused;
  } catch (const platform::io::IoError& e) {
    if (!refused) std::fprintf(stderr, "%s\n", e.what());
    return refused;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const long rows = bench_support::sampleSize(1000000);
  const fs::path dir = fs::temp_directory_path() / "tavo_bench_open_budget";
  fs::create_directories(dir);
  const fs::path cells = dir / "cells.xlsx";
  bench_support::inChild([&](std::vector<double>&) {
    makeCells(cells, rows);
    return true;
  });
  bench_support::add("Open/ten-million-cells", [&](benchmark::State& s) {
    for (auto _ : s) bench_support::report(s, "cells", bench_support::inChild([&](std::vector<double>&) { return open(cells, false); }));
  });
  for (const char* file : {"cells65m.xlsx", "repeated.ods", "fullarray.xlsx", "table_cut.xls", "styles.xlsx",
                           "strings.xlsx", "wholesheet.xlsx"}) {
    const bool refused = std::string(file) != "repeated.ods" && std::string(file) != "wholesheet.xlsx";
    bench_support::add(std::string(refused ? "Refuse/" : "Open/") + file, [&, file, refused](benchmark::State& s) {
      for (auto _ : s)
        bench_support::report(s, file, bench_support::inChild([&](std::vector<double>&) { return open(hostile(file), refused); }));
    });
  }
  for (long n : {100000L, 200000L, 400000L})
    bench_support::add("Calc/zigzag-" + std::to_string(n), [n](benchmark::State& s) {
      for (auto _ : s)
        bench_support::report(s, "zigzag-" + std::to_string(n),
                              bench_support::inChild([&](std::vector<double>&) { return zigzag(n); }));
    });
  for (long n : {10000L, 100000L, 200000L})
    bench_support::add("Calc/offset-chain-" + std::to_string(n), [n](benchmark::State& s) {
      for (auto _ : s)
        bench_support::report(s, "offset-chain-" + std::to_string(n),
                              bench_support::inChild([&](std::vector<double>&) { return offsetChain(n); }));
    });
  bench_support::add("Calc/names-fan-30", [](benchmark::State& s) {
    for (auto _ : s) bench_support::report(s, "names-fan-30", bench_support::inChild([](std::vector<double>&) { return namesFan(); }));
  });
  bench_support::add("Refuse/mmult-16m", [](benchmark::State& s) {
    for (auto _ : s)
      bench_support::report(s, "mmult-16m", bench_support::inChild([](std::vector<double>&) { return mmultOverBudget(); }));
  });
  bench_support::add("Open/stores-100000", [&](benchmark::State& s) {
    for (auto _ : s)
      bench_support::report(s, "stores-100000",
                            bench_support::inChild([&](std::vector<double>&) { return stores(dir / "stores.xlsx", 100000); }));
  });
  const fs::path field = dir / "field.csv";
  {
    std::ofstream out(field, std::ios::binary);
    const std::string block(1 << 20, 'x');
    for (int k = 0; k < 200; ++k) out << block;
    out << "\n";
  }
  bench_support::add("Open/csv-field-200MB", [&](benchmark::State& s) {
    for (auto _ : s) bench_support::report(s, "csv-field-200MB", bench_support::inChild([&](std::vector<double>&) { return open(field, false); }));
  });
  const long nameCounts[] = {10000, 30000, 100000};
  for (long n : nameCounts) {
    const fs::path f = dir / ("names-" + std::to_string(n) + ".xlsx");
    bench_support::inChild([&](std::vector<double>&) {
      makeNames(f, n);
      return true;
    });
    bench_support::add("Open/names-" + std::to_string(n), [f, n](benchmark::State& s) {
      for (auto _ : s)
        bench_support::report(s, "names-" + std::to_string(n),
                              bench_support::inChild([&](std::vector<double>&) { return open(f, false); }));
    });
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Opening names in linear time: each ratio of times about the ratio of the counts.
  for (std::size_t i = 1; i < std::size(nameCounts); ++i) {
    const auto& r = bench_support::results();
    auto a = r.find("names-" + std::to_string(nameCounts[i - 1])), b = r.find("names-" + std::to_string(nameCounts[i]));
    if (a == r.end() || b == r.end() || a->second.seconds <= 0 || b->second.seconds < 0) continue;
    std::printf("names %ld -> %ld: %.3f s -> %.3f s, time ratio %.2f for %.2f times the names (peak %.0f MiB)\n",
                nameCounts[i - 1], nameCounts[i], a->second.seconds, b->second.seconds,
                b->second.seconds / a->second.seconds, double(nameCounts[i]) / double(nameCounts[i - 1]),
                b->second.peakMiB);
  }
  fs::remove_all(dir);
  return 0;
}
