#include "platform/sheet/fill_series.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/formula/number_text.h"

namespace platform::sheet {

namespace {

// The host's built-in lists.
const std::vector<std::vector<std::string>>& Lists() {
  static const std::vector<std::vector<std::string>> lists = {
      {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
      {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
      {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
      {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
       "November", "December"},
      {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"},
      {"周日", "周一", "周二", "周三", "周四", "周五", "周六"},
      {"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"},
  };
  return lists;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The linear trend of the values over positions 0, 1, ... as the host's numeric fill takes it.
void Trend(const std::vector<double>& y, double& start, double& step) {
  const double n = static_cast<double>(y.size());
  if (y.size() == 1) {
    start = y[0];
    step = 1;
    return;
  }
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (std::size_t k = 0; k < y.size(); ++k) {
    sx += double(k);
    sy += y[k];
    sxx += double(k) * double(k);
    sxy += double(k) * y[k];
  }
  step = (n * sxy - sx * sy) / (n * sxx - sx * sx);
  start = (sy - step * sx) / n;
}

}  // namespace

std::optional<TextSeries> TextSeries::of(const std::vector<std::string>& source) {
  if (source.empty()) return std::nullopt;
  TextSeries s;
  // Items of one list, matched without regard to case.
  for (const std::vector<std::string>& list : Lists()) {
    std::vector<double> positions;
    for (const std::string& text : source) {
      auto it = std::find_if(list.begin(), list.end(), [&](const std::string& item) { return Lower(item) == Lower(text); });
      if (it == list.end()) break;
      positions.push_back(double(it - list.begin()));
    }
    if (positions.size() != source.size()) continue;
    // Each step is taken the short way round the list: December to January is one month on.
    const double size = double(list.size());
    for (std::size_t k = 1; k < positions.size(); ++k)
      while (positions[k] < positions[k - 1]) positions[k] += size;
    s.list_ = &list;
    Trend(positions, s.start_, s.step_);
    const std::string& first = source.front();
    if (first == Upper(first) && first != Lower(first) && first.size() > 1)
      s.casing_ = Casing::Upper;
    else if (first == Lower(first) && first != Upper(first))
      s.casing_ = Casing::Lower;
    return s;
  }
  // A common text before a trailing whole number.
  std::vector<double> numbers;
  for (const std::string& text : source) {
    std::size_t begin = text.size();
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(text[begin - 1]))) --begin;
    if (begin == text.size() || text.size() - begin > 15) return std::nullopt;
    const std::string prefix = text.substr(0, begin);
    if (numbers.empty()) {
      s.prefix_ = prefix;
      if (text[begin] == '0' && text.size() - begin > 1) s.digits_ = static_cast<std::int32_t>(text.size() - begin);
    } else if (prefix != s.prefix_) {
      return std::nullopt;
    }
    numbers.push_back(*platform::formula::parseDecimal(std::string_view(text).substr(begin)));
  }
  Trend(numbers, s.start_, s.step_);
  return s;
}

std::string TextSeries::at(std::int32_t k) const {
  const double value = std::round(start_ + step_ * k);
  if (list_) {
    const auto size = static_cast<long long>(list_->size());
    const long long i = ((static_cast<long long>(value) % size) + size) % size;
    const std::string& item = (*list_)[static_cast<std::size_t>(i)];
    return casing_ == Casing::Upper ? Upper(item) : casing_ == Casing::Lower ? Lower(item) : item;
  }
  // The number counts on without a sign, as the host's does below zero.
  std::string number = std::to_string(static_cast<long long>(std::fabs(value)));
  if (static_cast<std::int32_t>(number.size()) < digits_) number.insert(0, digits_ - number.size(), '0');
  return prefix_ + number;
}

}  // namespace platform::sheet
