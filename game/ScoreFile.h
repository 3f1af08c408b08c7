#pragma once
// The best-score file: one line of text, " N " CR LF, in the Data folder.
#include <cstdint>
#include <filesystem>
#include <string>

namespace totepon {

// The best score that the file holds: the number its first line begins with
// (the text up to the first CR, or CR LF, or the end of the file), rounded
// into a game value. A missing or unreadable file, or an empty one, gives 0.
std::int16_t ReadBestScore(const std::filesystem::path& file);

// The bytes of the file for a best score: a space (the sign place of a
// non-negative number), the digits, a space, CR LF. 12 gives " 12 \r\n".
std::string ScoreFileText(std::int16_t best);

// What came of a save: true when the score was saved; otherwise what went
// wrong, as one line ("could not save the best score to …: …").
struct [[nodiscard]] SaveOutcome {
  std::string problem;
  explicit operator bool() const { return problem.empty(); }
};

// Replaces the file with the given best score. The Data folder is created
// when missing, and the new text is written to a temporary file beside the
// old one and renamed over it, so the file always holds either the old or
// the new score. The file keeps its permissions (a first save gets those the
// umask allows). A file marked read-only is left alone.
SaveOutcome SaveBestScore(const std::filesystem::path& file, std::int16_t best);

// The main window's title for a best score: "とてぽんのはたあげゲーム<ハイスコア:12>".
std::string BestScoreTitle(std::int16_t best);

}  // namespace totepon
