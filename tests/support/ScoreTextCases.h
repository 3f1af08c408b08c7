#pragma once
// Score files' texts and the best score each holds: the game's own text,
// texts edited by hand and texts broken. The page's storage holds the same
// text as the desktop's file, so the text's reader and the file's are tried
// on the same cases.
#include <ostream>
#include <string>
#include <vector>

namespace totepon::testing {

struct ScoreTextCase {
  const char* name;
  std::string bytes;
  int best;
  friend void PrintTo(const ScoreTextCase& c, std::ostream* out) { *out << c.name; }
};

inline std::vector<ScoreTextCase> ScoreTextCases() {
  return {{"asTheGameWritesIt", " 12 \r\n", 12},
          {"withNoLineEnd", "12", 12},
          {"onlyTheFirstLineCounts", " 3 \r\n 900 \r\n", 3},
          {"aCrAloneEndsTheLine", " 5 \r 900", 5},
          {"aLineFeedIsSkipped", "1\n2\r\n", 12},
          {"noNumber", "hello\r\n", 0},
          {"halfUpToEven", "7.5\r\n", 8},
          {"halfDownToEven", "6.5\r\n", 6},
          {"hexadecimal", "&H10\r\n", 16},
          {"digitsWithABlank", "1 2\r\n", 12},
          {"negative", "-3\r\n", -3},
          {"emptyFile", "", 0},
          {"emptyFirstLine", "\r\n 44 \r\n", 0},
          {"beyondSixteenBits", "99999\r\n", 32767},
          {"beyondSixteenBitsNegative", "-99999\r\n", -32768},
          {"tooSmallForADouble", "0." + std::string(400, '0') + "1 \r\n", 0},
          {"tooLargeForADouble", std::string(400, '9') + "D-2 \r\n", 32767},
          {"aNulByteEndsTheNumber",
           std::string("4\0"
                       "2",
                       3),
           4}};
}

}  // namespace totepon::testing
