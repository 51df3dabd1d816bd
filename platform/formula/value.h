#pragma once
// Cell values as the host knows them: empty, number, text, logical or error.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::formula {

// The host's error values, numbered as its ERROR.TYPE numbers them.
enum class ErrorCode : std::uint8_t { Null = 1, Div0, Value, Ref, Name, Num, NA };

// "#NULL!", "#DIV/0!", "#VALUE!", "#REF!", "#NAME?", "#NUM!", "#N/A".
std::string_view errorText(ErrorCode e);
// The error whose text is `text` (case-insensitive), if any.
std::optional<ErrorCode> errorFromText(std::string_view text);

enum class ValueType : std::uint8_t { Empty, Number, Text, Boolean, Error };

class Value {
 public:
  Value() = default;
  Value(double n) : v_(n) {}
  Value(int n) : v_(static_cast<double>(n)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(ErrorCode e) : v_(e) {}
  Value(bool) = delete;  // use Value::boolean to say it on purpose
  static Value boolean(bool b) {
    Value v;
    v.v_ = Bool{b};
    return v;
  }

  ValueType type() const { return static_cast<ValueType>(v_.index()); }
  bool isEmpty() const { return v_.index() == 0; }
  bool isNumber() const { return v_.index() == 1; }
  bool isText() const { return v_.index() == 2; }
  bool isBoolean() const { return v_.index() == 3; }
  bool isError() const { return v_.index() == 4; }

  double asNumber() const { return std::get<double>(v_); }
  const std::string& asText() const { return std::get<std::string>(v_); }
  bool asBoolean() const { return std::get<Bool>(v_).b; }
  ErrorCode asError() const { return std::get<ErrorCode>(v_); }

  bool operator==(const Value& o) const = default;

 private:
  struct Bool {
    bool b;
    bool operator==(const Bool&) const = default;
  };
  std::variant<std::monostate, double, std::string, Bool, ErrorCode> v_;
};

// Large buffers of numbers are handed back after use and taken again by the next array of
// numbers, so a column of a million numbers is written into memory already mapped rather than
// into fresh pages each time. `takeNumbers` gives an empty buffer (a spare one when there is);
// `recycleNumbers` keeps a large one for the next taker (a few per thread).
std::vector<double> takeNumbers();
void recycleNumbers(std::vector<double>& v);


// A rectangular block of values (an array constant or an array result), row-major. An array
// of numbers only may be kept as plain doubles (`numbers`): arithmetic, matrix products and
// lists of numbers read them as they are, and the values are made only when an element is
// asked for as a value.
class Array {
 public:
  Array() = default;
  Array(std::int32_t rows, std::int32_t cols, Value fill = Value())
      : rows_(rows), cols_(cols), data_(static_cast<std::size_t>(rows) * cols, fill) {}
  Array(const Array&) = default;
  Array& operator=(const Array&) = default;
  // A filled array moved from is left empty, as a moved vector is.
  Array(Array&& o) noexcept
      : rows_(o.rows_), cols_(o.cols_), numeric_(o.numeric_), filled_(o.filled_), data_(std::move(o.data_)),
        nums_(std::move(o.nums_)) {
    o.filled_ = false;
  }
  Array& operator=(Array&& o) noexcept {
    if (this == &o) return *this;
    recycleNumbers(nums_);
    rows_ = o.rows_;
    cols_ = o.cols_;
    numeric_ = o.numeric_;
    filled_ = o.filled_;
    data_ = std::move(o.data_);
    nums_ = std::move(o.nums_);
    o.filled_ = false;
    return *this;
  }
  ~Array() { recycleNumbers(nums_); }
  // An array of rows x cols numbers, row-major.
  static Array numbers(std::int32_t rows, std::int32_t cols, std::vector<double> values) {
    Array a;
    a.rows_ = rows;
    a.cols_ = cols;
    a.nums_ = std::move(values);
    a.numeric_ = true;
    return a;
  }
  // An array of rows x cols copies of one value, held as that value until its elements are
  // asked for as a whole (`values`); `at` gives the value without making them.
  static Array filled(std::int32_t rows, std::int32_t cols, Value fill) {
    Array a;
    a.rows_ = rows;
    a.cols_ = cols;
    a.data_.push_back(std::move(fill));
    a.filled_ = true;
    return a;
  }

  std::int32_t rows() const { return rows_; }
  std::int32_t cols() const { return cols_; }
  std::size_t size() const {
    if (filled_) return static_cast<std::size_t>(rows_) * cols_;
    return numeric_ ? nums_.size() : data_.size();
  }
  // Whether the array is kept as numbers; numbers() holds them then.
  bool isNumbers() const { return numeric_; }
  const std::vector<double>& numbers() const { return nums_; }
  std::vector<double>& numbers() { return nums_; }

  Value& at(std::int32_t r, std::int32_t c) { return values()[static_cast<std::size_t>(r) * cols_ + c]; }
  const Value& at(std::int32_t r, std::int32_t c) const {
    if (filled_) return data_.front();
    return values()[static_cast<std::size_t>(r) * cols_ + c];
  }
  const std::vector<Value>& values() const {
    if (numeric_ || filled_) makeValues();
    return data_;
  }
  std::vector<Value>& values() {
    if (numeric_ || filled_) makeValues();
    return data_;
  }

  bool operator==(const Array& o) const;

 private:
  // Turns kept numbers, or the one value of a filled array, into values; the array holds
  // values from then on.
  void makeValues() const;

  std::int32_t rows_ = 0;
  std::int32_t cols_ = 0;
  mutable bool numeric_ = false;
  mutable bool filled_ = false;  // data_ holds the one value of every element
  mutable std::vector<Value> data_;
  mutable std::vector<double> nums_;
};

}  // namespace platform::formula
