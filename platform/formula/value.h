#pragma once
// Cell values as the host knows them: empty, number, text, logical or error.

#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::formula {

// The host's error values, numbered as its ERROR.TYPE numbers them. Those from #GETTING_DATA
// on are the values later programs store (a formula that spills, a FILTER of nothing): they
// come only from files, and no formula here writes them, so the formula language names the
// first seven alone.
enum class ErrorCode : std::uint8_t {
  Null = 1, Div0, Value, Ref, Name, Num, NA,
  GettingData, Spill, Connect, Blocked, Unknown, Field, Calc
};

// "#NULL!", "#DIV/0!", "#VALUE!", "#REF!", "#NAME?", "#NUM!", "#N/A"; then "#GETTING_DATA",
// "#SPILL!", "#CONNECT!", "#BLOCKED!", "#UNKNOWN!", "#FIELD!", "#CALC!".
std::string_view errorText(ErrorCode e);
// The error whose text is `text` (case-insensitive), if any.
std::optional<ErrorCode> errorFromText(std::string_view text);
// Whether `e` is one of the seven error values formulas and typed entries name.
inline bool isClassicError(ErrorCode e) { return e <= ErrorCode::NA; }

enum class ValueType : std::uint8_t { Empty, Number, Text, Boolean, Error };

// A tagged union rather than a std::variant: copying and moving a value that is not text is a
// few inline moves, where the evaluator moves values through every step of a formula.
class Value {
 public:
  Value() : type_(ValueType::Empty) { u_.n = 0; }
  Value(double n) : type_(ValueType::Number) { u_.n = n; }
  Value(int n) : type_(ValueType::Number) { u_.n = static_cast<double>(n); }
  Value(std::string s) : type_(ValueType::Text) { new (&u_.s) std::string(std::move(s)); }
  Value(const char* s) : type_(ValueType::Text) { new (&u_.s) std::string(s); }
  Value(ErrorCode e) : type_(ValueType::Error) { u_.e = e; }
  Value(bool) = delete;  // use Value::boolean to say it on purpose
  static Value boolean(bool b) {
    Value v;
    v.type_ = ValueType::Boolean;
    v.u_.b = b;
    return v;
  }

  Value(const Value& o) : type_(o.type_) {
    if (type_ == ValueType::Text)
      new (&u_.s) std::string(o.u_.s);
    else
      copyScalar(o);
  }
  Value(Value&& o) noexcept : type_(o.type_) {
    if (type_ == ValueType::Text)
      new (&u_.s) std::string(std::move(o.u_.s));
    else
      copyScalar(o);
  }
  Value& operator=(const Value& o) {
    if (this == &o) return *this;
    if (type_ == ValueType::Text && o.type_ == ValueType::Text) {
      u_.s = o.u_.s;
      return *this;
    }
    if (o.type_ == ValueType::Text) {
      new (&u_.s) std::string(o.u_.s);
      type_ = ValueType::Text;
      return *this;
    }
    dropText();
    type_ = o.type_;
    copyScalar(o);
    return *this;
  }
  Value& operator=(Value&& o) noexcept {
    if (this == &o) return *this;
    if (type_ == ValueType::Text && o.type_ == ValueType::Text) {
      u_.s = std::move(o.u_.s);
      return *this;
    }
    if (o.type_ == ValueType::Text) {
      new (&u_.s) std::string(std::move(o.u_.s));
      type_ = ValueType::Text;
      return *this;
    }
    dropText();
    type_ = o.type_;
    copyScalar(o);
    return *this;
  }
  ~Value() { dropText(); }

  ValueType type() const { return type_; }
  bool isEmpty() const { return type_ == ValueType::Empty; }
  bool isNumber() const { return type_ == ValueType::Number; }
  bool isText() const { return type_ == ValueType::Text; }
  bool isBoolean() const { return type_ == ValueType::Boolean; }
  bool isError() const { return type_ == ValueType::Error; }

  double asNumber() const {
    check(ValueType::Number);
    return u_.n;
  }
  const std::string& asText() const {
    check(ValueType::Text);
    return u_.s;
  }
  bool asBoolean() const {
    check(ValueType::Boolean);
    return u_.b;
  }
  ErrorCode asError() const {
    check(ValueType::Error);
    return u_.e;
  }

  bool operator==(const Value& o) const {
    if (type_ != o.type_) return false;
    switch (type_) {
      case ValueType::Empty: return true;
      case ValueType::Number: return u_.n == o.u_.n;
      case ValueType::Text: return u_.s == o.u_.s;
      case ValueType::Boolean: return u_.b == o.u_.b;
      case ValueType::Error: return u_.e == o.u_.e;
    }
    return false;
  }

 private:
  // Asking a value for what it does not hold is a fault of the caller, as std::get made it.
  void check(ValueType t) const {
    if (type_ != t) throw std::bad_variant_access();
  }
  void copyScalar(const Value& o) {
    switch (o.type_) {
      case ValueType::Number: u_.n = o.u_.n; break;
      case ValueType::Boolean: u_.b = o.u_.b; break;
      case ValueType::Error: u_.e = o.u_.e; break;
      default: u_.n = 0; break;
    }
  }
  void dropText() {
    if (type_ == ValueType::Text) {
      u_.s.~basic_string();
      type_ = ValueType::Empty;
    }
  }
  union Storage {
    Storage() {}
    ~Storage() {}
    double n;
    bool b;
    ErrorCode e;
    std::string s;
  } u_;
  ValueType type_;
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
  // Whether every element is one value held once (`filled`); at(0, 0) gives it.
  bool isFilled() const { return filled_; }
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
