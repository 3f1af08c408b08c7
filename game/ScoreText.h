#pragma once
// The best score as text: the score file's one line, " N " CR LF, which the
// page keeps in its storage too, and how it is read back.
#include <cstdint>
#include <string>
#include <string_view>

namespace totepon {

// The best score that a score file's text holds: the number its first line
// begins with (the text up to the first CR, or CR LF, or the end), rounded
// into a game value. An empty text gives 0.
std::int16_t BestScoreOfText(std::string_view text);

// The bytes of the file for a best score: a space (the sign place of a
// non-negative number), the digits, a space, CR LF. 12 gives " 12 \r\n".
std::string ScoreFileText(std::int16_t best);

}  // namespace totepon
