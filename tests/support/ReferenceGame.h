#pragma once
// One game played on the reference clock, the game's scheduler woken every
// millisecond, and the inputs of that game with their times, to be played
// again on a clock that wakes seldom: the logs must be the same.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "FrameScheduler.h"
#include "GameFakes.h"
#include "LatchedKeys.h"
#include "ScoreFile.h"
#include "System.h"
#include "TempFolder.h"

namespace totepon::testing {

inline constexpr std::int64_t kNewGameAt = 1000;  // the front end's clock when New game is chosen
inline constexpr std::int64_t kEnd = 40000;       // the game is over long before

// A key going down or up at a time of the front end's clock.
struct KeyAction {
  std::int64_t ms;
  Key key;
  bool down;
};

// A pause of the game, as a dialog open from `from` to `to` makes it.
struct Hold {
  std::int64_t from = -1;
  std::int64_t to = -1;
};

struct Outcome {
  std::vector<Event> events;
  long passes = 0;  // one bar update a pass
  int score = 0;
  int best = 0;
};

// The player: reacts to each order as the turn plan says, a while after it
// shows, and writes down when each key went down and up.
class Player {
 public:
  // Turn 1, 「しろ」さげて♪ with both flags down: wait for the time-out.
  // Turn 2, 「しろ」あげて♪: tap A. Turn 3, 「あか」あげて♪: press F and keep it
  // down into turn 4, 「あか」さげないで♪, which held F clears at its first
  // pass. Turn 5, 「あか」さげて♪: press A, which loses.
  static constexpr std::array<int, 5> kOrders = {2, 1, 5, 8, 6};

  void OnOrder(std::int64_t now, int turn) {
    switch (turn) {
      case 1: break;
      case 2: Tap(now + 250, Key::A); break;
      case 3: actions.push_back({now + 200, Key::F, true}); break;
      case 4: actions.push_back({now + 100, Key::F, false}); break;
      default: Tap(now + 400, Key::A); break;
    }
  }
  std::vector<KeyAction> actions;

 private:
  void Tap(std::int64_t at, Key key) {
    actions.push_back({at, key, true});
    actions.push_back({at + 80, key, false});
  }
};

inline void Apply(LatchedKeys& keys, const KeyAction& action) {
  if (action.down) {
    keys.Down(action.key, KeyHolder::Keyboard);
  } else {
    keys.Up(action.key, KeyHolder::Keyboard);
  }
}

// The reference: the scheduler woken every millisecond; the player reacts to
// what the window shows. Fills in the player's key actions.
inline Outcome PlayEveryMillisecond(const Hold& hold, std::vector<KeyAction>& actions) {
  TempFolder folder;
  FrameScheduler clock;
  EventLog log(clock);
  FakeWindow window(log);
  FakeSound sound(log);
  ScriptedRandom random;
  FakeReporter reporter;
  LatchedKeys keys;
  ScoreFile scores(folder / "score.dat");
  System system({window, keys, sound, clock, random, reporter, scores});
  for (int order : Player::kOrders) random.Draw(order);
  Player player;
  int turn = 0;
  window.onTitleL = [&](Line line) {
    const bool anOrder =
        std::any_of(kOrders.begin(), kOrders.end(), [line](const Order& o) { return o.caption == line; });
    if (anOrder) player.OnOrder(log.Now(), ++turn);
  };
  system.Main();
  std::size_t next = 0;
  for (std::int64_t ms = 0; ms <= kEnd; ++ms) {
    clock.AdvanceTo(ms);
    if (ms == kNewGameAt) system.NewGame();
    if (ms == hold.from) clock.Hold();
    if (ms == hold.to) clock.Release();
    for (; next < player.actions.size() && player.actions[next].ms == ms; ++next) Apply(keys, player.actions[next]);
  }
  actions = player.actions;
  return {log.events(), window.barSets, system.State().MaruCount, system.State().HiScore};
}

// Everything the front end is told of, by time: New game, the dialog's
// opening and closing, and the keys.
struct Input {
  std::int64_t ms;
  std::function<void()> what;
  bool key = false;  // a key event, which the front end stamps with its time
};

inline std::vector<Input> InputsOf(System& system, Scheduler& clock, LatchedKeys& keys, const Hold& hold,
                                   const std::vector<KeyAction>& actions) {
  std::vector<Input> inputs = {{kNewGameAt, [&system] { system.NewGame(); }}};
  if (hold.from >= 0) {
    inputs.push_back({hold.from, [&clock] { clock.Hold(); }});
    inputs.push_back({hold.to, [&clock] { clock.Release(); }});
  }
  for (const KeyAction& action : actions) {
    inputs.push_back({action.ms, [&keys, action] { Apply(keys, action); }, true});
  }
  std::stable_sort(inputs.begin(), inputs.end(), [](const Input& a, const Input& b) { return a.ms < b.ms; });
  return inputs;
}

}  // namespace totepon::testing
