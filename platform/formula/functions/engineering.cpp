// The engineering functions a quality workbook uses: numbers between the binary, octal,
// decimal and hexadecimal systems, CONVERT between units of measure, DELTA and GESTEP. (The
// error functions ERF and ERFC are with the distributions.)

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/formula/functions/categories.h"
#include "platform/formula/functions/common.h"

namespace platform::formula::functions {
namespace {

// ---- number systems ----

// A system's radix and the range of ten of its digits: a tenth digit's top bit is the sign, as
// in two's complement.
struct Radix {
  int base;
  int bitsPerDigit;
  std::int64_t low() const { return -(std::int64_t{1} << (bitsPerDigit * 10 - 1)); }
  std::int64_t high() const { return (std::int64_t{1} << (bitsPerDigit * 10 - 1)) - 1; }
};
constexpr Radix kBinary{2, 1}, kOctal{8, 3}, kHex{16, 4};

// The number written in `r`: at most ten digits, the empty text 0; none for anything else.
std::optional<std::int64_t> readDigits(std::string_view t, Radix r) {
  if (t.size() > 10) return std::nullopt;
  std::int64_t v = 0;
  for (char c : t) {
    const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : 99;
    if (d >= r.base) return std::nullopt;
    v = v * r.base + d;
  }
  // Ten digits with the top bit set are negative.
  const std::int64_t span = std::int64_t{1} << (r.bitsPerDigit * 10);
  if (t.size() == 10 && v > r.high()) v -= span;
  return v;
}

// `v` written in `r`: a negative number as ten digits of two's complement (places not
// considered), else padded with zeros to `places` (1 to 10) when given. #NUM! outside the
// system's range or when the digits need more places than given.
Operand writeDigits(std::int64_t v, Radix r, std::optional<double> places) {
  if (v < r.low() || v > r.high()) return ErrorCode::Num;
  std::uint64_t u = v < 0 ? static_cast<std::uint64_t>(v + (std::int64_t{1} << (r.bitsPerDigit * 10))) : static_cast<std::uint64_t>(v);
  std::string digits;
  do {
    const auto d = static_cast<int>(u % static_cast<std::uint64_t>(r.base));
    digits.insert(digits.begin(), static_cast<char>(d < 10 ? '0' + d : 'A' + d - 10));
    u /= static_cast<std::uint64_t>(r.base);
  } while (u > 0);
  if (v < 0 || !places) return Value(digits);
  const double p = std::trunc(*places);
  if (!(p >= 1 && p <= 10) || static_cast<double>(digits.size()) > p) return ErrorCode::Num;
  digits.insert(0, static_cast<std::size_t>(p) - digits.size(), '0');
  return Value(digits);
}

std::optional<double> placesOf(CallArgs& a) {
  if (a.size() < 2 || a.isMissing(1)) return std::nullopt;
  return a.number(1);
}

// DEC2BIN, DEC2OCT, DEC2HEX: the number truncated.
template <const Radix& To>
Operand fromDecimal(CallArgs& a) {
  const double x = wholeNumber(a.number(0));
  if (!(x >= static_cast<double>(To.low()) && x <= static_cast<double>(To.high()))) return ErrorCode::Num;
  return writeDigits(static_cast<std::int64_t>(x), To, placesOf(a));
}

// BIN2DEC and the like: the digits as text, or a number written as its digits.
template <const Radix& From>
Operand toDecimal(CallArgs& a) {
  auto v = readDigits(a.text(0), From);
  if (!v) return ErrorCode::Num;
  return static_cast<double>(*v);
}

template <const Radix& From, const Radix& To>
Operand between(CallArgs& a) {
  auto v = readDigits(a.text(0), From);
  if (!v) return ErrorCode::Num;
  return writeDigits(*v, To, placesOf(a));
}

// ---- units of measure ----

enum class Quantity { Mass, Length, Time, Pressure, Force, Energy, Power, Magnetism, Temperature, Volume, Area, Information, Speed };

// A unit: its size in the quantity's base unit (gram, metre, second, pascal, newton, joule,
// watt, tesla, kelvin for temperature differences, cubic metre, square metre, bit, metre per
// second), the power its length is raised to (2 for an area, 3 for a volume: a prefix scales
// the length), and whether it takes the decimal or also the binary prefixes.
struct Unit {
  std::string_view name;
  Quantity quantity;
  double size;
  int power = 1;
  bool prefixes = false;
  bool binary = false;
};

constexpr double kPound = 0.45359237;       // kg, exactly
constexpr double kPoundForce = kPound * 9.80665;  // N, the standard gravity exactly
constexpr double kFoot = 0.3048, kInch = 0.0254, kMile = 1609.344, kNauticalMile = 1852;
constexpr double kLightYear = 9460730472580800, kPica = kInch / 72;
constexpr double kHorsepower = 550 * kFoot * kPoundForce;
constexpr double kGallon = 231 * kInch * kInch * kInch;

constexpr Unit kUnits[] = {
    // mass, in grams
    {"g", Quantity::Mass, 1, 1, true},
    {"sg", Quantity::Mass, kPoundForce / kFoot * 1000},
    {"lbm", Quantity::Mass, kPound * 1000},
    {"u", Quantity::Mass, 1.66053906660e-24, 1, true},
    {"ozm", Quantity::Mass, kPound * 1000 / 16},
    {"grain", Quantity::Mass, kPound * 1000 / 7000},
    {"cwt", Quantity::Mass, 100 * kPound * 1000},
    {"shweight", Quantity::Mass, 100 * kPound * 1000},
    {"uk_cwt", Quantity::Mass, 112 * kPound * 1000},
    {"lcwt", Quantity::Mass, 112 * kPound * 1000},
    {"hweight", Quantity::Mass, 112 * kPound * 1000},
    {"stone", Quantity::Mass, 14 * kPound * 1000},
    {"ton", Quantity::Mass, 2000 * kPound * 1000},
    {"uk_ton", Quantity::Mass, 2240 * kPound * 1000},
    {"LTON", Quantity::Mass, 2240 * kPound * 1000},
    {"brton", Quantity::Mass, 2240 * kPound * 1000},
    // length, in metres
    {"m", Quantity::Length, 1, 1, true},
    {"mi", Quantity::Length, kMile},
    {"Nmi", Quantity::Length, kNauticalMile},
    {"in", Quantity::Length, kInch},
    {"ft", Quantity::Length, kFoot},
    {"yd", Quantity::Length, 3 * kFoot},
    {"ang", Quantity::Length, 1e-10, 1, true},
    {"ell", Quantity::Length, 45 * kInch},
    {"ly", Quantity::Length, kLightYear, 1, true},
    {"parsec", Quantity::Length, 3.0856775814913673e16, 1, true},
    {"pc", Quantity::Length, 3.0856775814913673e16, 1, true},
    {"Picapt", Quantity::Length, kPica},
    {"Pica", Quantity::Length, kPica},
    {"pica", Quantity::Length, kInch / 6},
    {"survey_mi", Quantity::Length, 5280 * 1200.0 / 3937},
    // time, in seconds
    {"yr", Quantity::Time, 365.25 * 86400},
    {"day", Quantity::Time, 86400},
    {"d", Quantity::Time, 86400},
    {"hr", Quantity::Time, 3600},
    {"mn", Quantity::Time, 60},
    {"min", Quantity::Time, 60},
    {"sec", Quantity::Time, 1, 1, true},
    {"s", Quantity::Time, 1, 1, true},
    // pressure, in pascals
    {"Pa", Quantity::Pressure, 1, 1, true},
    {"p", Quantity::Pressure, 1, 1, true},
    {"atm", Quantity::Pressure, 101325, 1, true},
    {"at", Quantity::Pressure, 101325, 1, true},
    {"mmHg", Quantity::Pressure, 133.322387415, 1, true},
    {"psi", Quantity::Pressure, kPoundForce / (kInch * kInch)},
    {"Torr", Quantity::Pressure, 101325.0 / 760},
    // force, in newtons
    {"N", Quantity::Force, 1, 1, true},
    {"dyn", Quantity::Force, 1e-5, 1, true},
    {"dy", Quantity::Force, 1e-5, 1, true},
    {"lbf", Quantity::Force, kPoundForce},
    {"pond", Quantity::Force, 9.80665e-3, 1, true},
    // energy, in joules
    {"J", Quantity::Energy, 1, 1, true},
    {"e", Quantity::Energy, 1e-7, 1, true},
    {"c", Quantity::Energy, 4.184, 1, true},
    {"cal", Quantity::Energy, 4.1868, 1, true},
    {"eV", Quantity::Energy, 1.602176634e-19, 1, true},
    {"ev", Quantity::Energy, 1.602176634e-19, 1, true},
    {"HPh", Quantity::Energy, kHorsepower * 3600},
    {"hh", Quantity::Energy, kHorsepower * 3600},
    {"Wh", Quantity::Energy, 3600, 1, true},
    {"wh", Quantity::Energy, 3600, 1, true},
    {"flb", Quantity::Energy, kFoot * kPoundForce},
    {"BTU", Quantity::Energy, 1055.05585262},
    {"btu", Quantity::Energy, 1055.05585262},
    // power, in watts
    {"HP", Quantity::Power, kHorsepower},
    {"h", Quantity::Power, kHorsepower},
    {"PS", Quantity::Power, 735.49875},
    {"W", Quantity::Power, 1, 1, true},
    {"w", Quantity::Power, 1, 1, true},
    // magnetism, in teslas
    {"T", Quantity::Magnetism, 1, 1, true},
    {"ga", Quantity::Magnetism, 1e-4, 1, true},
    // temperature: the size of a degree in kelvins (the offsets are in toKelvin)
    {"C", Quantity::Temperature, 1},
    {"cel", Quantity::Temperature, 1},
    {"F", Quantity::Temperature, 5.0 / 9},
    {"fah", Quantity::Temperature, 5.0 / 9},
    {"K", Quantity::Temperature, 1, 1, true},
    {"kel", Quantity::Temperature, 1, 1, true},
    {"Rank", Quantity::Temperature, 5.0 / 9},
    {"Reau", Quantity::Temperature, 1.25},
    // volume, in cubic metres
    {"tsp", Quantity::Volume, kGallon / 768},
    {"tspm", Quantity::Volume, 5e-6},
    {"tbs", Quantity::Volume, kGallon / 256},
    {"oz", Quantity::Volume, kGallon / 128},
    {"cup", Quantity::Volume, kGallon / 16},
    {"pt", Quantity::Volume, kGallon / 8},
    {"us_pt", Quantity::Volume, kGallon / 8},
    {"uk_pt", Quantity::Volume, 4.54609e-3 / 8},
    {"qt", Quantity::Volume, kGallon / 4},
    {"uk_qt", Quantity::Volume, 4.54609e-3 / 4},
    {"gal", Quantity::Volume, kGallon},
    {"uk_gal", Quantity::Volume, 4.54609e-3},
    {"l", Quantity::Volume, 1e-3, 1, true},
    {"L", Quantity::Volume, 1e-3, 1, true},
    {"lt", Quantity::Volume, 1e-3, 1, true},
    {"ang3", Quantity::Volume, 1e-30, 3, true},
    {"ang^3", Quantity::Volume, 1e-30, 3, true},
    {"barrel", Quantity::Volume, 42 * kGallon},
    {"bushel", Quantity::Volume, 2150.42 * kInch * kInch * kInch},
    {"ft3", Quantity::Volume, kFoot * kFoot * kFoot},
    {"ft^3", Quantity::Volume, kFoot * kFoot * kFoot},
    {"in3", Quantity::Volume, kInch * kInch * kInch},
    {"in^3", Quantity::Volume, kInch * kInch * kInch},
    {"ly3", Quantity::Volume, kLightYear * kLightYear * kLightYear, 3, true},
    {"ly^3", Quantity::Volume, kLightYear * kLightYear * kLightYear, 3, true},
    {"m3", Quantity::Volume, 1, 3, true},
    {"m^3", Quantity::Volume, 1, 3, true},
    {"mi3", Quantity::Volume, kMile * kMile * kMile},
    {"mi^3", Quantity::Volume, kMile * kMile * kMile},
    {"yd3", Quantity::Volume, 27 * kFoot * kFoot * kFoot},
    {"yd^3", Quantity::Volume, 27 * kFoot * kFoot * kFoot},
    {"Nmi3", Quantity::Volume, kNauticalMile * kNauticalMile * kNauticalMile},
    {"Nmi^3", Quantity::Volume, kNauticalMile * kNauticalMile * kNauticalMile},
    {"Picapt3", Quantity::Volume, kPica * kPica * kPica},
    {"Picapt^3", Quantity::Volume, kPica * kPica * kPica},
    {"Pica3", Quantity::Volume, kPica * kPica * kPica},
    {"Pica^3", Quantity::Volume, kPica * kPica * kPica},
    {"GRT", Quantity::Volume, 100 * kFoot * kFoot * kFoot},
    {"regton", Quantity::Volume, 100 * kFoot * kFoot * kFoot},
    {"MTON", Quantity::Volume, 40 * kFoot * kFoot * kFoot},
    // area, in square metres
    {"uk_acre", Quantity::Area, 4840 * 9 * kFoot * kFoot},
    {"us_acre", Quantity::Area, 43560 * (1200.0 / 3937) * (1200.0 / 3937)},
    {"ang2", Quantity::Area, 1e-20, 2, true},
    {"ang^2", Quantity::Area, 1e-20, 2, true},
    {"ar", Quantity::Area, 100, 1, true},
    {"ft2", Quantity::Area, kFoot * kFoot},
    {"ft^2", Quantity::Area, kFoot * kFoot},
    {"ha", Quantity::Area, 10000},
    {"in2", Quantity::Area, kInch * kInch},
    {"in^2", Quantity::Area, kInch * kInch},
    {"ly2", Quantity::Area, kLightYear * kLightYear, 2, true},
    {"ly^2", Quantity::Area, kLightYear * kLightYear, 2, true},
    {"m2", Quantity::Area, 1, 2, true},
    {"m^2", Quantity::Area, 1, 2, true},
    {"Morgen", Quantity::Area, 2500},
    {"mi2", Quantity::Area, kMile * kMile},
    {"mi^2", Quantity::Area, kMile * kMile},
    {"Nmi2", Quantity::Area, kNauticalMile * kNauticalMile},
    {"Nmi^2", Quantity::Area, kNauticalMile * kNauticalMile},
    {"Picapt2", Quantity::Area, kPica * kPica},
    {"Pica2", Quantity::Area, kPica * kPica},
    {"Pica^2", Quantity::Area, kPica * kPica},
    {"Picapt^2", Quantity::Area, kPica * kPica},
    {"yd2", Quantity::Area, 9 * kFoot * kFoot},
    {"yd^2", Quantity::Area, 9 * kFoot * kFoot},
    // information, in bits
    {"bit", Quantity::Information, 1, 1, true, true},
    {"byte", Quantity::Information, 8, 1, true, true},
    // speed, in metres per second
    {"admkn", Quantity::Speed, 6080 * kFoot / 3600},
    {"kn", Quantity::Speed, kNauticalMile / 3600},
    {"m/h", Quantity::Speed, 1.0 / 3600, 1, true},
    {"m/hr", Quantity::Speed, 1.0 / 3600, 1, true},
    {"m/s", Quantity::Speed, 1, 1, true},
    {"m/sec", Quantity::Speed, 1, 1, true},
    {"mph", Quantity::Speed, kMile / 3600},
};

struct Prefix {
  std::string_view text;
  double factor;
};
constexpr Prefix kDecimalPrefixes[] = {
    {"Y", 1e24}, {"Z", 1e21}, {"E", 1e18}, {"P", 1e15}, {"T", 1e12}, {"G", 1e9}, {"M", 1e6},
    {"k", 1e3},  {"h", 1e2},  {"da", 1e1}, {"e", 1e1},  {"d", 1e-1}, {"c", 1e-2}, {"m", 1e-3},
    {"u", 1e-6}, {"n", 1e-9}, {"p", 1e-12}, {"f", 1e-15}, {"a", 1e-18}, {"z", 1e-21}, {"y", 1e-24}};
constexpr Prefix kBinaryPrefixes[] = {{"ki", 0x1p10}, {"Mi", 0x1p20}, {"Gi", 0x1p30}, {"Ti", 0x1p40},
                                      {"Pi", 0x1p50}, {"Ei", 0x1p60}, {"Zi", 0x1p70}, {"Yi", 0x1p80}};

// A unit as written: a unit's own name, else a prefix before a unit that takes it.
struct Found {
  const Unit* unit = nullptr;
  double factor = 1;  // the prefix, raised to the unit's power
};

std::optional<Found> findUnit(std::string_view name) {
  for (const Unit& u : kUnits)
    if (u.name == name) return Found{&u, 1};
  for (const Prefix& p : kBinaryPrefixes)
    if (name.starts_with(p.text))
      for (const Unit& u : kUnits)
        if (u.binary && u.name == name.substr(p.text.size())) return Found{&u, p.factor};
  for (const Prefix& p : kDecimalPrefixes)
    if (name.starts_with(p.text))
      for (const Unit& u : kUnits)
        if (u.prefixes && u.name == name.substr(p.text.size())) return Found{&u, std::pow(p.factor, u.power)};
  return std::nullopt;
}

// Degrees of a temperature scale from and to kelvins: the scale's zero in kelvins.
double zeroInKelvin(const Unit& u) {
  if (u.name == "C" || u.name == "cel" || u.name == "Reau") return 273.15;
  if (u.name == "F" || u.name == "fah") return 273.15 - 32 * 5.0 / 9;
  return 0;
}

// CONVERT: #N/A for a unit it does not know or units of different quantities.
Operand CONVERT(CallArgs& a) {
  const double x = a.number(0);
  auto from = findUnit(a.text(1)), to = findUnit(a.text(2));
  if (!from || !to || from->unit->quantity != to->unit->quantity) return ErrorCode::NA;
  if (from->unit->quantity == Quantity::Temperature) {
    const double kelvin = x * from->factor * from->unit->size + zeroInKelvin(*from->unit);
    return numberResult((kelvin - zeroInKelvin(*to->unit)) / (to->factor * to->unit->size));
  }
  // The ratio first, so that a unit converts to itself exactly.
  return numberResult(x * ((from->factor * from->unit->size) / (to->factor * to->unit->size)));
}

Operand DELTA(CallArgs& a) {
  const double y = a.size() > 1 && !a.isMissing(1) ? a.number(1) : 0;
  return a.number(0) == y ? 1.0 : 0.0;
}

Operand GESTEP(CallArgs& a) {
  const double step = a.size() > 1 && !a.isMissing(1) ? a.number(1) : 0;
  return a.number(0) >= step ? 1.0 : 0.0;
}

const FunctionSpec kEngineering[] = {
    {"DEC2BIN", 1, 2, "nn", fromDecimal<kBinary>},
    {"DEC2OCT", 1, 2, "nn", fromDecimal<kOctal>},
    {"DEC2HEX", 1, 2, "nn", fromDecimal<kHex>},
    {"BIN2DEC", 1, 1, "t", toDecimal<kBinary>},
    {"OCT2DEC", 1, 1, "t", toDecimal<kOctal>},
    {"HEX2DEC", 1, 1, "t", toDecimal<kHex>},
    {"BIN2OCT", 1, 2, "tn", between<kBinary, kOctal>},
    {"BIN2HEX", 1, 2, "tn", between<kBinary, kHex>},
    {"OCT2BIN", 1, 2, "tn", between<kOctal, kBinary>},
    {"OCT2HEX", 1, 2, "tn", between<kOctal, kHex>},
    {"HEX2BIN", 1, 2, "tn", between<kHex, kBinary>},
    {"HEX2OCT", 1, 2, "tn", between<kHex, kOctal>},
    {"CONVERT", 3, 3, "ntt", CONVERT},
    {"DELTA", 1, 2, "nn", DELTA},
    {"GESTEP", 1, 2, "nn", GESTEP},
};

}  // namespace

void registerEngineeringFunctions() { registerFunctions(kEngineering); }

}  // namespace platform::formula::functions
