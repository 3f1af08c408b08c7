#pragma once
// The desktop's best-score file: one line of text, " N " CR LF
// (ScoreFileText), in the Data folder, read back and saved in one step on
// POSIX systems and on Windows alike. Plain C++: the rules' Windows build
// tests it too.
#include <cstdint>
#include <filesystem>
#include <utility>

#include "ScoreStore.h"

namespace totepon {

// The best score that the file holds, read as BestScoreOfText reads its
// text. A missing or unreadable file, or an empty one, gives 0.
std::int16_t ReadBestScore(const std::filesystem::path& file);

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
