// Saves score after score to Data/score.dat, under the folder it is started
// in, until it is killed. On Windows, which has no fork, ScoreFileTest's kill
// test starts it beside score_file_tests.exe and kills it at a random moment.
#include <cstdint>

#include "ScoreFile.h"

int main() {
  const std::int16_t scores[] = {1, 32767, 12, 0, 4567};
  for (int i = 0;; ++i) (void)totepon::SaveBestScore("Data/score.dat", scores[i % 5]);
}
