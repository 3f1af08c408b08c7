#pragma once
// The game: its state, start-up, the new-game intro, the turns and the
// game-over sequence. It reaches the window, the keys, the voice, time, chance
// and the best score's keeping only through the interfaces it is given, and
// runs its sequences as coroutines on the scheduler, so it never blocks and
// never reads a clock.
#include <cstdint>
#include <optional>

#include "GameState.h"
#include "GameWindow.h"
#include "KeyState.h"
#include "Orders.h"
#include "Pause.h"
#include "RandomSource.h"
#include "Reporter.h"
#include "Scheduler.h"
#include "ScoreStore.h"
#include "SoundPlayer.h"
#include "Task.h"

namespace totepon {

struct Ports {
  GameWindow& window;
  KeyState& keys;
  SoundPlayer& sound;
  Scheduler& scheduler;
  RandomSource& random;
  Reporter& reporter;
  ScoreStore& scores;
};

// The state is the game's own: its steps read and write it by name, as
// members; everyone else reads it through State(). SystemTestAccess, which
// the game leaves undefined, lets the tests set it up (tests/support).
class System : private GameState {
 public:
  explicit System(Ports ports);
  ~System();
  System(const System&) = delete;
  System& operator=(const System&) = delete;

  // Start-up: reads the best score, shows the window and titles it.
  void Main();
  // The New game command: the running game is stopped, then a fresh one starts.
  void NewGame();
  // Stops the running game at once: no more steps, the voice cut. A game
  // already lost (in its game-over messages) is finished, so its score is
  // recorded first when it beats the best; a game stopped earlier records
  // nothing. Nothing happens when no game runs.
  void StopGame();
  bool GameRunning() const;

  // The game state as it stands, for reading: it changes as the game runs.
  const GameState& State() const { return *this; }

  // The passes of a turn: counted down from this at a new game...
  static constexpr std::int16_t kStartTimeLimit = 5100;
  // ...by this at every turn, the first included...
  static constexpr std::int16_t kTimeLimitStep = 120;
  // ...to no fewer than this.
  static constexpr std::int16_t kMinTimeLimit = 500;

 private:
  friend struct SystemTestAccess;
  enum class Verdict { Cleared, Lost };

  Task<> PlayGame();
  Task<> PlayTurns();
  void NextTurn();
  Task<Verdict> RunOrder();
  Task<> TurnClear();
  void ShowFlags();
  Task<> GameOver();
  void RecordScore();
  void Abandon();

  Pause Wait(int ms) { return Pause{ports_.scheduler, ms}; }
  void ShowScore();

  Ports ports_;
  std::optional<Task<>> game_;
  bool finished_ = false;  // the running game's last turn is over: its score is final
};

}  // namespace totepon
