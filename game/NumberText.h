#pragma once
// Reading a number from the start of a text, and rounding it into a game value.
#include <cstdint>
#include <string_view>

namespace totepon {

// The number that a text begins with. Blanks, tabs and line feeds are skipped
// wherever they stand ("1 2" is 12). Accepted: an optional sign, decimal
// digits, one decimal point (always '.', whatever the locale) and an exponent
// (E or D, with an optional sign), or a radix prefix &H (hexadecimal) or &O
// (octal) followed by its digits. Reading stops at the first character that
// cannot continue the number; a text that does not begin with a number gives 0.
double ReadNumber(std::string_view text);

// A real number as a signed 16-bit game value: rounded to the nearest integer,
// halfway cases to the even neighbour (2.5 gives 2, 3.5 gives 4), and held
// inside -32768..32767 (infinities and values beyond the range are clamped).
std::int16_t Rounded(double value);

}  // namespace totepon
