// What a workbook may cost when it opens: ten million numeric cells (10 columns of 10^6 rows,
// as our writer saves them) open within the budget, and the hostile files of
// tests/platform/io/hostile/ are refused by it or read, each in a child process measuring its
// own time and peak memory. Two columns reading each other a row down (A(i) = B(i+1)+1,
// B(i) = A(i+1)+1) are computed at 10^5, 2·10^5 and 4·10^5 rows: the time should double with
// the rows, as one walk takes every other row of each column in turn.
//
// Environment: TAVO_BENCH_VALUES sets another number of rows (default 10^6).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/support/runner_bench.h"
#include "platform/io/io_error.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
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
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(dir);
  return 0;
}
