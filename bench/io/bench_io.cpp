// Workbooks in and out at scale, end to end: open (which recalculates every formula), save,
// side by side with LibreOffice Calc loading the same file with forced recalculation of
// every formula and saving it (`soffice --convert-to xlsx`), in the same run. Two workbooks:
// 10^6 values in one column under 23 statistics formulas, and the descriptive statistics
// report over 10^6 values as the runner saves it. Also: liborcus alone reading the first
// workbook, a .csv of 10^6 rows opened, and zlib against libdeflate on a sheet part of the
// first workbook, inflating and deflating it whole.
//
// Each of our runs happens in a child process, so its peak memory (maximum resident set
// size) is its own. The inputs (fixed seed) are written once into a temporary folder. Calc's
// runs are skipped with a line when LibreOffice is not installed.
//
// Environment: TAVO_BENCH_VALUES sets another number of values (profiling); TAVO_BENCH_LIMIT
// the time limit of one run in seconds (default 1800).

#include <benchmark/benchmark.h>

#include <libdeflate.h>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/document.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <zip.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/options.h"
#include "app/cli/runner.h"
#include "host/Connect.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "support/child_run.h"

namespace {

namespace fs = std::filesystem;
using bench_support::Run;
using Clock = std::chrono::steady_clock;

long valueCount() {
  const char* n = std::getenv("TAVO_BENCH_VALUES");
  return n ? std::strtol(n, nullptr, 10) : 1000000;
}

fs::path benchDir() {
  static const fs::path dir = fs::temp_directory_path() / ("tavo_bench_io_" + std::to_string(::getpid()));
  return dir;
}

double since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// Makes `file` with `make` in a child, once: the benchmark's own process stays small, so the
// children forked from it later measure their own memory only.
fs::path madeOnce(const fs::path& file, void (*make)(const fs::path&)) {
  if (!fs::exists(file)) bench_support::inChild([&](std::vector<double>&) {
      make(file);
      return true;
    });
  return file;
}

// Measurements in the child, normal with mean 50 and sd 5, two decimals, fixed seed.
std::vector<double> sample() {
  std::mt19937_64 rng(20261217);
  std::normal_distribution<double> normal(50.0, 5.0);
  std::vector<double> x(static_cast<std::size_t>(valueCount()));
  for (double& v : x) v = std::round(normal(rng) * 100) / 100;
  return x;
}

void makeSampleCsv(const fs::path& f) {
  {
    std::ofstream out(f);
    out << "x\n";
    char buf[32];
    for (double v : sample()) {
      std::snprintf(buf, sizeof buf, "%.2f\n", v);
      out << buf;
    }
  }
}

fs::path sampleCsv() {
  fs::create_directories(benchDir() / "addin");
  std::ofstream(benchDir() / "addin" / "Hand.cur") << "x";
  return madeOnce(benchDir() / "data.csv", makeSampleCsv);
}

// 10^6 values in column A and 23 statistics over them in column C, as our writer saves it.
void makeValuesWorkbook(const fs::path& f) {
  {
    platform::sheet::Application app;
    auto& book = app.workbooks().add();
    app.setCalculation(platform::sheet::xlCalculationManual);
    auto& ws = book.worksheets().item(1);
    const std::vector<double> x = sample();
    for (std::size_t r = 0; r < x.size(); ++r) ws.cellStore().setNumber(static_cast<std::int32_t>(r), 0, x[r]);
    const std::string d = "$A$1:$A$" + std::to_string(x.size());
    const char* stats[] = {"COUNT", "AVERAGE", "GEOMEAN", "HARMEAN", "MODE",   "SUM",   "MIN",
                           "MEDIAN", "MAX",    "STDEV",   "VAR",     "STDEVP", "VARP",  "KURT",
                           "SKEW",  "AVEDEV",  "DEVSQ",   "SUMSQ"};
    int row = 1;
    for (const char* f : stats) ws.range("C" + std::to_string(row++)).setFormula(std::string("=") + f + "(" + d + ")");
    for (const char* f : {"=QUARTILE(D,1)", "=QUARTILE(D,3)", "=PERCENTILE(D,0.9)", "=LARGE(D,3)", "=SMALL(D,3)"}) {
      std::string text = f;
      text.replace(text.find('D'), 1, d);
      ws.range("C" + std::to_string(row++)).setFormula(text);
    }
    app.calculate();
    platform::io::saveXlsx(book, f.string());
  }
}

fs::path valuesWorkbook() {
  fs::create_directories(benchDir());
  return madeOnce(benchDir() / "values.xlsx", makeValuesWorkbook);
}

// The descriptive statistics report over the sample, as the runner saves it.
void makeReportWorkbook(const fs::path& f) {
  {
    const std::string selection = "data!A1:A" + std::to_string(valueCount() + 1);
    std::vector<std::string> args = {"--open", sampleCsv().string(), "--select", selection,
                                     "--command", "ShowfrmDescStat", "--set", "chkIncludeFormula=1",
                                     "--save", f.string()};
    std::ostringstream out, err;
    TavoxStat::Connect connect;
    app::cli::RunnerServices services;
    services.addinFolder = benchDir() / "addin";
    services.addIn = &connect;
    services.out = &out;
    services.err = &err;
    if (app::cli::Runner(app::cli::parseRunOptions(args), services).run() != 0)
      std::fprintf(stderr, "the report could not be made:\n%s%s\n", out.str().c_str(), err.str().c_str());
  }
}

fs::path reportWorkbook() {
  sampleCsv();
  return madeOnce(benchDir() / "report.xlsx", makeReportWorkbook);
}

std::map<std::string, Run> results;

void report(benchmark::State& state, const std::string& key, const Run& run) {
  if (bench_support::record(state, run)) results[key] = run;
}

// Ours: open (reading and recalculating every formula), then save; the two times apart.
Run openAndSave(const fs::path& input) {
  return bench_support::inChild([&](std::vector<double>& parts) {
    platform::sheet::Application app;
    auto t0 = Clock::now();
    platform::sheet::Workbook& book = platform::io::openWorkbook(app, input.string());
    parts.push_back(since(t0));
    auto t1 = Clock::now();
    platform::io::saveXlsx(book, (benchDir() / ("ours-" + input.filename().string())).string());
    parts.push_back(since(t1));
    return true;
  });
}

void ours(benchmark::State& state, const std::string& key, const fs::path& input) {
  for (auto _ : state) report(state, key, openAndSave(input));
}

void calc(benchmark::State& state, const std::string& key, const fs::path& input) {
  const std::string soffice = test_support::findSoffice();
  if (soffice.empty()) {
    state.SkipWithError("soffice is not installed");
    for (auto _ : state) {
    }
    return;
  }
  for (auto _ : state) report(state, key, bench_support::convertWithCalc(soffice, benchDir() / "calc", input));
}

void BM_OursValues(benchmark::State& s) { ours(s, "values", valuesWorkbook()); }
void BM_CalcValues(benchmark::State& s) { calc(s, "calc-values", valuesWorkbook()); }
void BM_OursReport(benchmark::State& s) { ours(s, "report", reportWorkbook()); }
void BM_CalcReport(benchmark::State& s) { calc(s, "calc-report", reportWorkbook()); }

// liborcus alone reading the values workbook into its own document model: what our reader is
// measured against.
void BM_LiborcusValues(benchmark::State& state) {
  const fs::path input = valuesWorkbook();
  for (auto _ : state)
    report(state, "liborcus-values", bench_support::inChild([&](std::vector<double>&) {
             orcus::spreadsheet::document doc({1048576, 16384});
             orcus::spreadsheet::import_factory factory(doc);
             orcus::orcus_xlsx filter(&factory);
             filter.read_file(input.string());
             return true;
           }));
}

void BM_OpenCsv(benchmark::State& state) {
  const fs::path csv = sampleCsv();  // made before the clock starts
  for (auto _ : state)
    report(state, "csv", bench_support::inChild([&](std::vector<double>&) {
             platform::sheet::Application app;
             platform::io::openWorkbook(app, csv.string());
             return true;
           }));
}

BENCHMARK(BM_OursValues)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcValues)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursReport)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcReport)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiborcusValues)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCsv)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// --- zlib against libdeflate on the largest part of the values workbook

std::string largestPart(const fs::path& file) {
  int err = 0;
  zip_t* z = zip_open(file.c_str(), ZIP_RDONLY, &err);
  std::string data;
  if (!z) return data;
  for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
    zip_stat_t st;
    if (zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st) != 0 || st.size <= data.size()) continue;
    data.assign(st.size, '\0');
    zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
    zip_fread(f, data.data(), st.size);
    zip_fclose(f);
  }
  zip_close(z);
  return data;
}

std::string zlibDeflate(const std::string& in, int level) {
  z_stream zs{};
  deflateInit2(&zs, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&zs, in.size()), '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  zs.avail_in = static_cast<uInt>(in.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

void zlibInflate(const std::string& in, std::string& out) {
  z_stream zs{};
  inflateInit2(&zs, -MAX_WBITS);
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  zs.avail_in = static_cast<uInt>(in.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  inflate(&zs, Z_FINISH);
  inflateEnd(&zs);
}

void compressors() {
  const std::string part = largestPart(valuesWorkbook());
  if (part.empty()) return;
  const double mb = part.size() / 1e6;
  std::printf("A sheet part of %.1f MB, one core:\n", mb);
  for (int level : {1, 6}) {
    auto t0 = Clock::now();
    std::string z = zlibDeflate(part, level);
    const double zt = since(t0);
    libdeflate_compressor* c = libdeflate_alloc_compressor(level);
    std::string d(libdeflate_deflate_compress_bound(c, part.size()), '\0');
    t0 = Clock::now();
    d.resize(libdeflate_deflate_compress(c, part.data(), part.size(), d.data(), d.size()));
    const double dt = since(t0);
    libdeflate_free_compressor(c);
    std::printf("  deflate level %d: zlib %.0f MB/s (%.1f MB), libdeflate %.0f MB/s (%.1f MB)\n", level, mb / zt,
                z.size() / 1e6, mb / dt, d.size() / 1e6);
    if (level != 1) continue;
    std::string back(part.size(), '\0');
    t0 = Clock::now();
    zlibInflate(z, back);
    const double zi = since(t0);
    libdeflate_decompressor* dec = libdeflate_alloc_decompressor();
    t0 = Clock::now();
    libdeflate_deflate_decompress(dec, z.data(), z.size(), back.data(), back.size(), nullptr);
    const double di = since(t0);
    libdeflate_free_decompressor(dec);
    std::printf("  inflate: zlib %.0f MB/s, libdeflate %.0f MB/s\n", mb / zi, mb / di);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("%ld values, time limit %.0f s per run\n", valueCount(), bench_support::limitSeconds());
  for (const char* key : {"values", "report"}) {
    auto a = results.find(key), b = results.find(std::string("calc-") + key);
    if (a == results.end() || a->second.seconds <= 0) continue;
    const Run& o = a->second;
    std::printf("%-7s %s\n", key, bench_support::comparison(o, b == results.end() ? nullptr : &b->second).c_str());
    if (o.parts.size() == 2) std::printf("        open %.2f s (recalculation included), save %.2f s\n", o.parts[0], o.parts[1]);
  }
  if (auto o = results.find("liborcus-values"), v = results.find("values");
      o != results.end() && v != results.end() && v->second.parts.size() == 2)
    std::printf("values  liborcus alone reads it in %.2f s (peak %.0f MiB); our open, recalculation included, %.2f s\n",
                o->second.seconds, o->second.peakMiB, v->second.parts[0]);
  if (auto c = results.find("csv"); c != results.end() && c->second.seconds > 0)
    std::printf("csv     open %.2f s per million rows (peak %.0f MiB)\n", c->second.seconds * 1e6 / valueCount(),
                c->second.peakMiB);
  compressors();
  fs::remove_all(benchDir());
  return 0;
}
