#pragma once
// The game's fixed pauses, in milliseconds. The time a turn allows is counted
// in polling passes instead (System::kStartTimeLimit and its neighbours).
namespace totepon::timing {

// New game: the first intro line, the second, then the first turn.
inline constexpr int kBeforeFirstLine = 100;
inline constexpr int kFirstLine = 1600;
inline constexpr int kSecondLine = 2000;
inline constexpr int kIntro = kBeforeFirstLine + kFirstLine + kSecondLine;  // 3700

// A polling pass of a turn, and the pause after a cleared turn.
inline constexpr int kPass = 1;
inline constexpr int kAfterClearedTurn = 500;

// Game over: how long each message stands before the next.
inline constexpr int kBlankLine = 1000;    // "………"
inline constexpr int kFailureLine = 3000;  // "…しっぱいしちゃった……"
inline constexpr int kButLine = 1000;      // "でも…"
inline constexpr int kGoodbyeLine = 3000;  // "またあそんでね♪"
inline constexpr int kGameOver = kBlankLine + kFailureLine + kButLine + kGoodbyeLine;  // 8000

}  // namespace totepon::timing
