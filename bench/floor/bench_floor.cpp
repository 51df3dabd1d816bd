// The floor of the descriptive benchmarks: a plain C++ program that does the work of a report
// with nothing of ours in between. It reads the .csv, computes the statistics the report
// shows (and, for the descriptive report, the standardised value of every number) and writes
// them as numbers into an .xlsx with libxlsxwriter, streaming rows as it goes.
//
//   bench_floor desc|graph data.csv out.xlsx
//
// bench_descriptive runs it beside our runner and prints our time over its time.

#include <xlsxwriter.h>

#include <algorithm>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// The numbers of the file's first column, after its label line.
std::vector<double> readColumn(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<double> x;
  const char* p = text.data();
  const char* end = p + text.size();
  p = std::find(p, end, '\n');
  while (p < end) {
    ++p;
    double v;
    auto [next, ec] = std::from_chars(p, end, v);
    if (ec == std::errc()) x.push_back(v);
    p = std::find(next, end, '\n');
  }
  return x;
}

double quantile(const std::vector<double>& s, double p) {
  const double h = static_cast<double>(s.size() - 1) * p;
  const auto lo = static_cast<std::size_t>(std::floor(h));
  const std::size_t hi = std::min(lo + 1, s.size() - 1);
  return s[lo] + (h - static_cast<double>(lo)) * (s[hi] - s[lo]);
}

struct Moments {
  double n = 0, sum = 0, mean = 0, m2 = 0, m3 = 0, m4 = 0, absDev = 0, sumSq = 0, sumLog = 0,
         sumInv = 0, origin3 = 0;
  double var() const { return m2 / (n - 1); }
  double sd() const { return std::sqrt(var()); }
  double skew() const { return n / ((n - 1) * (n - 2)) * m3 / (var() * sd()); }
  double kurt() const {
    return n * (n + 1) / ((n - 1) * (n - 2) * (n - 3)) * m4 / (var() * var()) -
           3 * (n - 1) * (n - 1) / ((n - 2) * (n - 3));
  }
};

Moments moments(const std::vector<double>& x) {
  Moments m;
  m.n = static_cast<double>(x.size());
  for (double v : x) {
    m.sum += v;
    m.sumSq += v * v;
    m.sumLog += std::log(v);
    m.sumInv += 1 / v;
  }
  m.mean = m.sum / m.n;
  for (double v : x) {
    const double d = v - m.mean, d2 = d * d;
    m.m2 += d2;
    m.m3 += d2 * d;
    m.m4 += d2 * d2;
    m.absDev += std::fabs(d);
    m.origin3 += (v - 10) * (v - 10) * (v - 10);
  }
  return m;
}

double mode(const std::vector<double>& x) {
  std::unordered_map<double, std::size_t> counts;
  counts.reserve(x.size());
  double best = 0;
  std::size_t most = 1;
  for (double v : x)
    if (std::size_t c = ++counts[v]; c > most) most = c, best = v;
  return best;
}

// The Anderson-Darling statistic of the sorted sample against the normal distribution of its
// mean and standard deviation, and its p value.
std::pair<double, double> andersonDarling(const std::vector<double>& s, const Moments& m) {
  const boost::math::normal dist(m.mean, m.sd());
  const double n = m.n;
  double sum = 0;
  for (std::size_t i = 0; i < s.size(); ++i)
    sum += (2.0 * static_cast<double>(i + 1) - 1) *
           (std::log(boost::math::cdf(dist, s[i])) +
            std::log(1 - boost::math::cdf(dist, s[s.size() - 1 - i])));
  const double a = -n - sum / n;
  const double z = a * (1 + 0.75 / n + 2.25 / (n * n));
  double p;
  if (z < 0.2) p = 1 - std::exp(-13.436 + 101.14 * z - 223.73 * z * z);
  else if (z < 0.34) p = 1 - std::exp(-8.318 + 42.796 * z - 59.938 * z * z);
  else if (z < 0.6) p = std::exp(0.9177 - 4.279 * z - 1.38 * z * z);
  else if (z < 10) p = std::exp(1.2937 - 5.709 * z + 0.0186 * z * z);
  else p = 3.7e-24;  // held from 10 on, as the reports hold it
  return {a, p};
}

void writeData(lxw_worksheet* ws, const std::vector<double>& x) {
  worksheet_write_string(ws, 0, 0, "x", nullptr);
  for (std::size_t i = 0; i < x.size(); ++i)
    worksheet_write_number(ws, static_cast<lxw_row_t>(i + 1), 0, x[i], nullptr);
}

// The descriptive report: the statistics down column B and the standardised values in column D.
void descriptive(lxw_workbook* book, const std::vector<double>& x) {
  const Moments m = moments(x);
  std::vector<double> s(x);
  std::sort(s.begin(), s.end());
  const double n = m.n;
  const auto cut = static_cast<std::size_t>(std::floor(n * 0.1) / 2);
  const double trimmed =
      std::accumulate(s.begin() + static_cast<std::ptrdiff_t>(cut), s.end() - static_cast<std::ptrdiff_t>(cut), 0.0) /
      (n - 2.0 * static_cast<double>(cut));
  const double t = boost::math::quantile(boost::math::complement(boost::math::students_t(n - 1), 0.025));
  const double zq = boost::math::quantile(boost::math::complement(boost::math::normal(), 0.025));
  const double q1 = quantile(s, 0.25), q3 = quantile(s, 0.75), iqr = q3 - q1;
  const double half = t * std::sqrt(m.var() / n), known = zq * 2 / std::sqrt(n);
  const auto [ad, p] = andersonDarling(s, m);
  const std::vector<double> stats = {
      n, m.mean, std::exp(m.sumLog / n), n / m.sumInv, trimmed, mode(x), m.sum, s.front(), q1,
      quantile(s, 0.5), q3, s.back(), s.back() - s.front(), iqr, s[s.size() - 3], s[1], quantile(s, 0.9),
      quantile(s, 0.9) - quantile(s, 0.1), m.sd(), m.var(), std::sqrt(m.m2 / n), m.m2 / n,
      m.sd() / std::sqrt(n), m.kurt(), m.skew(), m.sd() / m.mean, half, m.mean - half, m.mean + half,
      known, m.mean - known, m.mean + known, m.absDev / n, std::sqrt(m.sumSq / n), m.m3 / n,
      m.origin3 / n, ad, p, std::max(s.front(), q1 - 1.5 * iqr), std::min(s.back(), q3 + 1.5 * iqr)};
  lxw_worksheet* ws = workbook_add_worksheet(book, "report");
  const double sd = m.sd();
  for (std::size_t r = 0; r < std::max(stats.size(), x.size()); ++r) {
    const auto row = static_cast<lxw_row_t>(r + 3);
    if (r < stats.size()) worksheet_write_number(ws, row, 1, stats[r], nullptr);
    if (r < x.size()) worksheet_write_number(ws, row, 3, (x[r] - m.mean) / sd, nullptr);
  }
}

// The graphical summary: the data copied, the statistics and intervals, the histogram table
// and the values beyond the whiskers.
void graphical(lxw_workbook* book, const std::vector<double>& x) {
  const Moments m = moments(x);
  std::vector<double> s(x);
  std::sort(s.begin(), s.end());
  const double n = m.n;
  const double q1 = quantile(s, 0.25), q3 = quantile(s, 0.75);
  const double lower = std::max(s.front(), q1 - 1.5 * (q3 - q1));
  const double upper = std::min(s.back(), q3 + 1.5 * (q3 - q1));
  const double t = boost::math::quantile(boost::math::complement(boost::math::students_t(n - 1), 0.025));
  const double zq = boost::math::quantile(boost::math::complement(boost::math::normal(), 0.025));
  const auto k = static_cast<std::size_t>(std::floor(0.5 * (n + 1 - zq * std::sqrt(n - 0.5))));
  const boost::math::chi_squared chi(n - 1);
  const auto [ad, p] = andersonDarling(s, m);
// Boost returns its unset error value only after a domain error, which its default policy
// throws: GCC sees the unset value through the inlining.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
  std::vector<double> stats = {
      n, m.mean, m.sd(), m.var(), m.skew(), m.kurt(), s.front(), q1, quantile(s, 0.5), q3, s.back(),
      m.mean - m.sd() / std::sqrt(n) * t, m.mean + m.sd() / std::sqrt(n) * t, s[k - 1], s[s.size() - k],
      std::sqrt(m.var() * (n - 1) / boost::math::quantile(boost::math::complement(chi, 0.025))),
      std::sqrt(m.var() * (n - 1) / boost::math::quantile(chi, 0.025)), lower, upper, ad, p};
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
  // Ten classes from the minimum, counted on the sorted numbers.
  const double width = (s.back() - s.front() + 0.01) / 10;
  for (int c = 0; c < 10; ++c) {
    const double lo = s.front() + c * width, hi = lo + width;
    const auto count = std::lower_bound(s.begin(), s.end(), hi) - std::lower_bound(s.begin(), s.end(), lo);
    stats.insert(stats.end(), {lo, hi, (lo + hi) / 2, static_cast<double>(count)});
  }
  std::vector<double> outliers;
  for (double v : s)
    if (v < lower || v > upper) outliers.push_back(v);
  lxw_worksheet* ws = workbook_add_worksheet(book, "report");
  for (std::size_t r = 0; r < x.size() || r < stats.size(); ++r) {
    const auto row = static_cast<lxw_row_t>(r + 2);
    if (r < x.size()) worksheet_write_number(ws, row, 0, x[r], nullptr);
    if (r < stats.size()) worksheet_write_number(ws, row, 3, stats[r], nullptr);
    if (r < outliers.size()) worksheet_write_number(ws, row, 11, outliers[r], nullptr);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || (std::string_view(argv[1]) != "desc" && std::string_view(argv[1]) != "graph")) {
    std::fprintf(stderr, "usage: bench_floor desc|graph data.csv out.xlsx\n");
    return 2;
  }
  const std::vector<double> x = readColumn(argv[2]);
  if (x.size() < 4) return 1;
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  lxw_workbook* book = workbook_new_opt(argv[3], &options);
  writeData(workbook_add_worksheet(book, "data"), x);
  if (std::string_view(argv[1]) == "desc") descriptive(book, x);
  else graphical(book, x);
  return workbook_close(book) == LXW_NO_ERROR ? 0 : 1;
}
