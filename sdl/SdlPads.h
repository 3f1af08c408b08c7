#pragma once
// Gamepads, read with SDL's GameController: every pad SDL knows a mapping
// for (its own database names most pads, adaptive controllers and a Steam
// Deck among them) reads as a standard pad, its buttons named by place. The
// pads' answers feed the keys' state; Start asks for a new game.
//
// SDL is loaded after the window's first frame, as the voice is; without it
// the game runs as before, without pads. The pads are read by a timer on the
// window's thread, and only while one is connected: at each frame while a
// game runs, ten times a second at rest. With no pad nothing is read: the
// game hears of a new pad from the system (Linux: a change in /dev/input;
// Windows: the device-change message every window gets), then reads until
// SDL has it ready or a few seconds have passed.
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

#include "PadAnswers.h"

union SDL_Event;

namespace totepon {

class KeyLatch;
struct SdlPadLibrary;

class SdlPads : public QObject {
 public:
  struct Hooks {
    // A pad is about to change the keys' state: the game catches up first.
    std::function<void()> beforeChange;
    // Start was pressed while one of the game's windows was active.
    std::function<void()> start;
    // Whether a game runs, so the pads are read at every frame.
    std::function<bool()> playing;
  };
  static constexpr int kFrameMs = 16;
  static constexpr int kRestMs = 100;
  // How long the game reads after the system tells of a new device.
  static constexpr int kSettleMs = 3000;

  SdlPads(KeyLatch& keys, Hooks hooks, QObject* parent = nullptr);
  ~SdlPads() override;
  SdlPads(const SdlPads&) = delete;
  SdlPads& operator=(const SdlPads&) = delete;

  // Loads SDL and opens the pads connected; once only. Tells on stderr why
  // there are no pads, if SDL is missing or will not start.
  void Start();
  // Reads what the pads did since the last read, in order, and plans the
  // next read. The timer calls it; so does a system's notice of a device.
  void Read();
  // The system tells of a device added or removed: read for a while, until
  // SDL has the pad ready.
  void DevicesChanged();

  int Connected() const { return static_cast<int>(pads_.size()); }
  // The interval of the timer that reads the pads, or 0 when it is stopped.
  int ReadingEvery() const { return timer_.isActive() ? timer_.interval() : 0; }
  // Reads so far by the timer (the bench counts them).
  long TimerReads() const { return timerReads_; }

 private:
  struct Pad {
    void* controller = nullptr;  // an SDL_GameController*, kept out of this header with SDL's
    PadReading reading;
  };
  void Open(int deviceIndex);
  void Close(int pad);
  void Take(const SDL_Event& event);
  void Apply(const PadChanges& changes);
  void Plan();
  void WatchForDevices();

  KeyLatch& keys_;
  Hooks hooks_;
  std::unique_ptr<const SdlPadLibrary> sdl_;
  bool started_ = false;
  std::map<int, Pad> pads_;  // by SDL's joystick instance id
  PadSet answers_;
  QTimer timer_;
  long timerReads_ = 0;
  qint64 settleUntil_ = 0;  // ms on the monotonic clock
};

}  // namespace totepon
