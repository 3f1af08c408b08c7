/*
 * Writes a best score as its stored line and reads one back through the number reader.
 */
#include "ScoreText.h"

#include "NumberText.h"

namespace totepon {

std::int16_t BestScoreOfText(std::string_view text) { return Rounded(ReadNumber(text.substr(0, text.find('\r')))); }

std::string ScoreFileText(std::int16_t best) {
  std::string sign = best < 0 ? "-" : " ";
  // Negated as an int, since 32768, from -32768, exceeds 16 bits.
  return sign + std::to_string(best < 0 ? -static_cast<int>(best) : best) + " \r\n";
}

}  // namespace totepon
