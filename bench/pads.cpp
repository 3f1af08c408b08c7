// The gamepads' cost at rest and Start's answer time, with a pad that SDL
// itself drives (a virtual game controller), on the window's thread as the
// game runs it:
//  - no pad connected: the window thread's wake-ups a second at rest;
//  - one pad connected and idle: the same;
//  - Start pressed at random moments from another thread: the time until the
//    game's Start hook (New game) runs.
// Wake-ups are the window thread's voluntary context switches, from /proc,
// so every timer and socket the thread sleeps on counts, not only the pads'.
#include <SDL.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "KeyLatch.h"
#include "SdlPads.h"

namespace {

using Clock = std::chrono::steady_clock;

long VoluntarySwitches() {
  std::ifstream status("/proc/thread-self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0) return std::stol(line.substr(24));
  }
  return -1;
}

void RunFor(int ms) {
  QTimer::singleShot(ms, qApp, &QCoreApplication::quit);
  QApplication::exec();
}

// The window thread's wake-ups a second over ms of rest (less the one that
// ends the span).
double WakeUpsPerSecond(int ms) {
  const long before = VoluntarySwitches();
  RunFor(ms);
  return (VoluntarySwitches() - before - 1) * 1000.0 / ms;
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace totepon;
  QApplication app(argc, argv);
  QWidget window;
  window.resize(400, 300);
  window.show();
  KeyLatch keys;
  std::atomic<long long> startedNs{0};
  SdlPads pads(keys,
               {[] {}, [&startedNs] { startedNs = Clock::now().time_since_epoch().count(); }, [] { return false; }});
  window.activateWindow();  // pads count only while a window of the game is active
  RunFor(500);              // the window shown and settled
  if (!keys.Active()) std::printf("(the window is not active: Start will not count)\n");
  pads.Start();
  RunFor(500);
  if (pads.Connected() != 0) std::printf("(this machine has a pad of its own connected)\n");

  const int spanMs = 5000;
  const long readsBefore = pads.TimerReads();
  const double none = WakeUpsPerSecond(spanMs);
  std::printf("at rest, no pad: the window thread wakes %.1f times a second; the pads were read %ld times\n", none,
              pads.TimerReads() - readsBefore);

  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "bench pad";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  SDL_Joystick* pad = SDL_JoystickOpen(index);
  if (!pad) {
    std::printf("no virtual pad: %s\n", SDL_GetError());
    return 1;
  }
  pads.DevicesChanged();             // as the system tells of a new device
  RunFor(SdlPads::kSettleMs + 200);  // past the reads that follow a device's notice
  const long idleReads = pads.TimerReads();
  const double idle = WakeUpsPerSecond(spanMs);
  std::printf(
      "at rest, one idle pad: the window thread wakes %.1f times a second; the pads were read %.1f times a second\n",
      idle, (pads.TimerReads() - idleReads) * 1000.0 / spanMs);

  // Start at random moments, pressed from another thread as a pad's driver
  // would; each press is let go before the next.
  const int presses = 30;
  std::vector<double> answers;
  std::mt19937 random(20261214);
  for (int i = 0; i < presses; ++i) {
    const int wait = std::uniform_int_distribution<int>(50, 350)(random);
    startedNs = 0;
    std::atomic<long long> pressedNs{0};
    std::thread presser([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(wait));
      pressedNs = Clock::now().time_since_epoch().count();
      SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    });
    RunFor(wait + 250);
    presser.join();
    if (startedNs != 0) answers.push_back((startedNs - pressedNs) / 1e6);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, SDL_RELEASED);
    RunFor(150);
  }
  std::sort(answers.begin(), answers.end());
  if (answers.empty()) {
    std::printf("Start: never answered\n");
    return 1;
  }
  std::printf("Start, %zu of %d presses answered: median %.1f ms, 90th %.1f ms, most %.1f ms after the press\n",
              answers.size(), presses, answers[answers.size() / 2], answers[answers.size() * 9 / 10], answers.back());
  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(index);
  return 0;
}
