/*
 * Runs ReadNumber and Rounded over tables of inputs with their expected results, one generated
 * test per row. The texts are split in two: those whose values a double can hold are compared with
 * a small tolerance, and those at or past its limits are compared exactly. Spelled turns an input
 * into a test name for the first table and for the rounding table, while the range table carries
 * its own names. Rounded gets its doubles directly, so a failure there never comes from
 * ReadNumber.
 */
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>

namespace totepon {
namespace {

struct ReadCase {
  // A std::string and not a char pointer, because one row holds a NUL byte in the middle that must
  // reach ReadNumber.
  std::string text;
  double value;
  friend void PrintTo(const ReadCase& c, std::ostream* out) { *out << '"' << c.text << "\" gives " << c.value; }
};

// A test name that spells out a text: "1 . 5" is 1_point_5, "&H10" ampH10.
std::string Spelled(const std::string& text) {
  // GoogleTest refuses an empty test name, so the empty text needs a word of its own.
  if (text.empty()) return "empty";
  std::string name;
  // Taken as unsigned char because std::isalnum is undefined for negative values, which a byte
  // such as 0x82 would be where char is signed.
  for (unsigned char c : text) {
    if (std::isalnum(c)) {
      name += static_cast<char>(c);
      continue;
    }
    // Names may hold only letters, digits and underscores and must differ within the suite, so
    // each separator gets its own spelling: "12", "1 2" and "1\n2" become 12, 1_2 and 1_lf_2.
    switch (c) {
      case ' ': name += "_"; break;
      case '.': name += "_point_"; break;
      case ',': name += "_comma_"; break;
      case '-': name += "_minus_"; break;
      case '+': name += "_plus_"; break;
      case '&': name += "amp"; break;
      case '\t': name += "_tab_"; break;
      case '\n': name += "_lf_"; break;
      case '\r': name += "_cr_"; break;
      case '\0': name += "_nul_"; break;
      // The byte's value is written in decimal, so 0x82 becomes _x130_.
      default: name += "_x" + std::to_string(c) + "_"; break;
    }
  }
  return name;
}

class ReadNumberTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ReadsTheNumberTheTextBeginsWith) {
  // Allows a few units in the last place, since a decimal such as 0.2 has no exact double.
  EXPECT_DOUBLE_EQ(ReadNumber(GetParam().text), GetParam().value) << "text: \"" << GetParam().text << '"';
}

// A new row needs a text whose spelled name is not taken yet. An exponent letter without digits is
// dropped, so "1e+" gives 1, and a prefix without a valid digit gives 0, as in "&o8", where 8 is
// not octal. A carriage return ends the number although a line feed does not: "9\r15" is 9 but
// "1\n2" is 12. The NUL row is written as two literals because "\07" would be one octal escape,
// and its length of 3 keeps the bytes after the NUL.
INSTANTIATE_TEST_SUITE_P(Texts, ReadNumberTest,
                         testing::Values(
                             // What the game writes, and plain numbers.
                             ReadCase{" 12 ", 12}, ReadCase{"12", 12}, ReadCase{"0", 0}, ReadCase{"-3", -3},
                             ReadCase{"+7", 7},
                             // Blanks, tabs and line feeds are skipped wherever they stand.
                             ReadCase{"1 2", 12}, ReadCase{"\t 4\t2", 42}, ReadCase{"1\n2", 12}, ReadCase{"- 3", -3},
                             ReadCase{"1 . 5", 1.5}, ReadCase{"1 e 2", 100},
                             // Decimal point, always '.', and only one.
                             ReadCase{"7.5", 7.5}, ReadCase{".5", 0.5}, ReadCase{"-.25", -0.25}, ReadCase{"5.", 5},
                             ReadCase{"1.2.3", 1.2}, ReadCase{"1,5", 1},
                             // Exponents, with E or D, either case, with or without a sign.
                             ReadCase{"1e3", 1000}, ReadCase{"2E-1", 0.2}, ReadCase{"1d2", 100}, ReadCase{"3D+1", 30},
                             ReadCase{"1e", 1}, ReadCase{"1e+", 1}, ReadCase{"1ex", 1},
                             // Radix prefixes.
                             ReadCase{"&H10", 16}, ReadCase{"&hff", 255}, ReadCase{"&O17", 15}, ReadCase{"&o8", 0},
                             ReadCase{"&H1G", 1}, ReadCase{"&", 0}, ReadCase{"&X12", 0},
                             // Reading stops at the first character that cannot continue a number.
                             ReadCase{"12abc", 12}, ReadCase{"3-4", 3}, ReadCase{"9\r15", 9},
                             ReadCase{std::string("5\0"
                                                  "7",
                                                  3),
                                      5},
                             // No number at the start gives 0.
                             ReadCase{"", 0}, ReadCase{"abc 12", 0}, ReadCase{"-", 0}, ReadCase{".", 0},
                             ReadCase{"e5", 0}, ReadCase{"\x82\xa0", 0}, ReadCase{"--1", 0}),
                         [](const testing::TestParamInfo<ReadCase>& info) { return Spelled(info.param.text); });

// Beyond a double's range the side is decided by the number's decimal
// magnitude (where its first significant digit stands, plus the exponent),
// whatever the exponent's sign.
struct RangeCase {
  // Written by hand, as spelling out these texts would give names of hundreds of characters.
  const char* name;
  std::string text;
  double value;
  friend void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }
};

class OutOfRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(OutOfRangeTest, TooSmallReadsAsZeroAndTooLargeAsInfinityOfItsSign) {
  // Exact on purpose: EXPECT_DOUBLE_EQ would accept the largest finite double as infinity and the
  // tiniest nonzero values as 0. A negative zero still equals 0 here.
  EXPECT_EQ(ReadNumber(GetParam().text), GetParam().value) << "text: \"" << GetParam().text << '"';
}

constexpr double kInf = std::numeric_limits<double>::infinity();
// Enough to leave the range either way, as doubles end near 1.8e308 and 4.9e-324.
const std::string k400Zeros(400, '0');

// The magnitudes add up: 400 zeros after the point put the 1 at 10^-401, and e5 lifts it only to
// 10^-396, still 0. A 1 with 400 zeros and E-1 is 10^399, still infinite. With e-400 it is exactly
// 1, so neither the digits nor the exponent may be judged alone.
INSTANTIATE_TEST_SUITE_P(
    Texts, OutOfRangeTest,
    testing::Values(RangeCase{"hugeExponent", "1e999", kInf}, RangeCase{"hugeNegative", "-1e999", -kInf},
                    RangeCase{"tinyExponent", "1e-999", 0}, RangeCase{"tinyNegative", "-1e-999", 0},
                    // Tiny without a negative exponent.
                    RangeCase{"tinyByItsDigits", "0." + k400Zeros + "1", 0},
                    RangeCase{"tinyNegativeByItsDigits", "-0." + k400Zeros + "1", 0},
                    RangeCase{"tinyDespiteAPositiveExponent", "0." + k400Zeros + "1e5", 0},
                    // Huge with a small negative exponent.
                    RangeCase{"hugeDespiteANegativeExponent", "1" + k400Zeros + "E-1", kInf},
                    RangeCase{"hugeNinesWithAD", std::string(400, '9') + "D-2", kInf},
                    RangeCase{"hugeNegativeDespiteANegativeExponent", "-1" + k400Zeros + "e-1", -kInf},
                    // Exponents too long for any integer type.
                    RangeCase{"endlessExponent", "1e" + std::string(30, '9'), kInf},
                    RangeCase{"endlessExponentNegative", "-1e" + std::string(30, '9'), -kInf},
                    RangeCase{"endlessNegativeExponent", "1e-" + std::string(30, '9'), 0},
                    RangeCase{"zeroWithAnEndlessExponent", "0e" + std::string(30, '9'), 0},
                    // Digits and exponent that cancel out stay in range.
                    RangeCase{"longDigitsCancelledByTheExponent", "1" + k400Zeros + "e-400", 1},
                    RangeCase{"longZerosCancelledByTheExponent", "0." + k400Zeros + "5e401", 5}),
    [](const testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

TEST(ReadNumberTest, AVeryLongRunOfDigitsStillGivesAValue) {
  EXPECT_EQ(ReadNumber(std::string(400, '9')), std::numeric_limits<double>::infinity());
  // Leading zeros add no magnitude, however many there are.
  EXPECT_DOUBLE_EQ(ReadNumber(std::string(100, '0') + "42"), 42);
}

struct RoundCase {
  double value;
  int rounded;
  friend void PrintTo(const RoundCase& c, std::ostream* out) { *out << c.value << " gives " << c.rounded; }
};

class RoundedTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundedTest, RoundsHalfToEvenInsideSixteenBits) {
  EXPECT_EQ(Rounded(GetParam().value), GetParam().rounded) << "value: " << GetParam().value;
}

// Ties go to the even neighbour: 7.5 gives 8 but 6.5 gives 6. Results outside -32768 to 32767 are
// held at the nearer end, infinities included, so 32768 gives 32767.
INSTANTIATE_TEST_SUITE_P(Values, RoundedTest,
                         testing::Values(RoundCase{7.5, 8}, RoundCase{6.5, 6}, RoundCase{2.5, 2}, RoundCase{3.5, 4},
                                         RoundCase{-2.5, -2}, RoundCase{-3.5, -4}, RoundCase{2.5192, 3},
                                         RoundCase{1.5115, 2}, RoundCase{1.49, 1}, RoundCase{0.5, 0},
                                         RoundCase{-0.5, 0}, RoundCase{32767, 32767}, RoundCase{32767.4, 32767},
                                         RoundCase{32768, 32767}, RoundCase{1e12, 32767}, RoundCase{-32768, -32768},
                                         RoundCase{-40000, -32768},
                                         RoundCase{std::numeric_limits<double>::infinity(), 32767},
                                         RoundCase{-std::numeric_limits<double>::infinity(), -32768}),
                         [](const testing::TestParamInfo<RoundCase>& info) {
                           std::ostringstream value;
                           // A stream prints 7.5 as "7.5", where std::to_string would give
                           // "7.500000". It keeps six significant digits, so rows that differ only
                           // beyond those would get the same name.
                           value << info.param.value;
                           return Spelled(value.str()) + "_gives_" + Spelled(std::to_string(info.param.rounded));
                         });

}  // namespace
}  // namespace totepon
