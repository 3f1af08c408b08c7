#pragma once
// The best-score file: one line of text, " N " CR LF, in the Data folder.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "ScoreStore.h"

namespace totepon {

// The best score that a score file's text holds: the number its first line
// begins with (the text up to the first CR, or CR LF, or the end), rounded
// into a game value. An empty text gives 0.
std::int16_t BestScoreOfText(std::string_view text);

// The best score that the file holds, read as BestScoreOfText reads its
// text. A missing or unreadable file, or an empty one, gives 0.
std::int16_t ReadBestScore(const std::filesystem::path& file);

// The bytes of the file for a best score: a space (the sign place of a
// non-negative number), the digits, a space, CR LF. 12 gives " 12 \r\n".
std::string ScoreFileText(std::int16_t best);

// Replaces the file with the given best score. The Data folder is created
// when missing, and the new text is written to a temporary file beside the
// old one and renamed over it, so the file always holds either the old or
// the new score. The file keeps its permissions (a first save gets those the
// umask allows). A file marked read-only is left alone.
SaveOutcome SaveBestScore(const std::filesystem::path& file, std::int16_t best);

// The best score kept in a file (ReadBestScore, SaveBestScore).
class ScoreFile : public ScoreStore {
 public:
  explicit ScoreFile(std::filesystem::path file) : file_(std::move(file)) {}
  std::int16_t Read() override { return ReadBestScore(file_); }
  SaveOutcome Save(std::int16_t best) override { return SaveBestScore(file_, best); }

 private:
  std::filesystem::path file_;
};

}  // namespace totepon
