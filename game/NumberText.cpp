#include "NumberText.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace totepon {
namespace {

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of c as a digit of the given radix, or -1.
int DigitValue(char c, int radix) {
  int value = -1;
  if (c >= '0' && c <= '9')
    value = c - '0';
  else if (c >= 'a' && c <= 'f')
    value = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F')
    value = c - 'A' + 10;
  return value < radix ? value : -1;
}

// Walks the text character by character, passing over the skipped blanks.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) { SkipBlanks(); }
  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  void Next() {
    ++pos_;
    SkipBlanks();
  }
  bool Take(char lower) {
    if (AtEnd() || (Peek() | 0x20) != lower) return false;
    Next();
    return true;
  }

 private:
  void SkipBlanks() {
    while (!AtEnd() && IsSkipped(text_[pos_])) ++pos_;
  }
  std::string_view text_;
  std::size_t pos_ = 0;
};

double ReadRadix(Cursor& in, int radix) {
  double value = 0;
  for (int digit; (digit = DigitValue(in.Peek(), radix)) >= 0; in.Next()) value = value * radix + digit;
  return value;
}

// Appends the digits at the cursor to out; tells whether there was any.
bool TakeDigits(Cursor& in, std::string& out) {
  const std::size_t before = out.size();
  for (; IsDigit(in.Peek()); in.Next()) out += in.Peek();
  return out.size() > before;
}

// The power of ten of the first non-zero digit of a number written as
// [-]digits[.digits][e[+-]digits], with at least one non-zero digit: 0 for
// "5.2", 2 for "123", -3 for "0.001", 1 for "1000e-2". The exponent is read
// with saturation, so any run of its digits is safe.
long long DecimalMagnitude(std::string_view number) {
  const std::size_t e = std::min(number.find('e'), number.size());
  const std::string_view mantissa = number.substr(0, e);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t lead = mantissa.find_first_of("123456789");
  if (lead == std::string_view::npos) return std::numeric_limits<long long>::min();  // zero: as small as can be
  long long magnitude = lead < point ? static_cast<long long>(point - lead) - 1 : -static_cast<long long>(lead - point);

  constexpr long long kLimit = 1'000'000'000'000;  // far beyond any double, far inside long long
  long long exponent = 0;
  bool negative = false;
  for (char c : number.substr(std::min(e + 1, number.size()))) {
    if (c == '-') negative = true;
    if (IsDigit(c)) exponent = std::min(exponent * 10 + (c - '0'), kLimit);
  }
  return magnitude + (negative ? -exponent : exponent);
}

// Converts number ([-]digits[.digits][e[+-]digits]) into value; tells
// whether it lies beyond a double's range, too large or too small, and then
// leaves value alone.
bool OutOfRange(const std::string& number, double& value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  const char* first = number.data();
  const auto [end, error] = std::from_chars(first, first + number.size(), value);
  return error == std::errc::result_out_of_range;
#else
  // A library without from_chars for doubles (the browser build's): strtod,
  // which reads the same text alike in the "C" locale, the only one there.
  errno = 0;
  const double read = std::strtod(number.c_str(), nullptr);
  if (errno == ERANGE) return true;
  value = read;
  return false;
#endif
}

double ReadDecimal(Cursor& in) {
  std::string number;  // the accepted characters, blanks left out
  if (in.Peek() == '+' || in.Peek() == '-') {
    if (in.Peek() == '-') number += '-';
    in.Next();
  }
  bool mantissa = TakeDigits(in, number);
  if (in.Peek() == '.') {
    number += '.';
    in.Next();
    mantissa = TakeDigits(in, number) || mantissa;
  }
  if (!mantissa) return 0;
  if (in.Take('e') || in.Take('d')) {
    std::string exponent = "e";
    if (in.Peek() == '+' || in.Peek() == '-') {
      exponent += in.Peek();
      in.Next();
    }
    if (TakeDigits(in, exponent)) number += exponent;
  }

  double value = 0;
  if (!OutOfRange(number, value)) return value;
  // Too large or too small for a double: the side is told by where the first
  // significant digit stands, so "0.000…1" is tiny and "1000…0E-1" is huge.
  if (DecimalMagnitude(number) < 0) return 0;
  const bool negative = number.front() == '-';
  return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

}  // namespace

double ReadNumber(std::string_view text) {
  Cursor in(text);
  if (in.Peek() == '&') {
    in.Next();
    if (in.Take('h')) return ReadRadix(in, 16);
    if (in.Take('o')) return ReadRadix(in, 8);
    return 0;
  }
  return ReadDecimal(in);
}

std::int16_t Rounded(double value) {
  constexpr double kLow = std::numeric_limits<std::int16_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int16_t>::max();
  if (std::isnan(value)) return 0;
  // nearbyint rounds in the current rounding mode, which is to-nearest-even.
  const double whole = std::nearbyint(value);
  if (whole <= kLow) return std::numeric_limits<std::int16_t>::min();
  if (whole >= kHigh) return std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(whole);
}

}  // namespace totepon
