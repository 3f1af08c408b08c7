#include "SdlPads.h"

#include <QDeadlineTimer>
#include <algorithm>
#include <iostream>

#include "KeyLatch.h"
#include "SdlLibrary.h"

#if defined(Q_OS_WIN)
#include <windows.h>

#include <QAbstractNativeEventFilter>
#elif defined(Q_OS_LINUX)
#include <QFileSystemWatcher>
#endif

namespace totepon {
namespace {

// SDL's buttons as the game reads them: SDL names a standard pad's buttons
// by place (with SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS off, a Nintendo
// pad's bottom button is A too).
struct ButtonPlace {
  SDL_GameControllerButton sdl;
  PadButton button;
};
constexpr ButtonPlace kButtonPlaces[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::FaceTop},      {SDL_CONTROLLER_BUTTON_A, PadButton::FaceBottom},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
};

struct StickAxis {
  SDL_GameControllerAxis sdl;
  PadStick stick;
};
constexpr StickAxis kStickAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTY, PadStick::Left},
    {SDL_CONTROLLER_AXIS_RIGHTY, PadStick::Right},
};

// SDL's axis values run from -32768 (up) to 32767 (down).
double StickValue(Sint16 value) { return std::clamp(value / 32767.0, -1.0, 1.0); }

#if defined(Q_OS_WIN)
// Every top-level window hears of a device added or removed.
class DeviceChanges : public QObject, public QAbstractNativeEventFilter {
 public:
  DeviceChanges(std::function<void()> changed, QObject* parent) : QObject(parent), changed_(std::move(changed)) {
    qApp->installNativeEventFilter(this);
  }
  ~DeviceChanges() override { qApp->removeNativeEventFilter(this); }
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type == "windows_generic_MSG" && static_cast<MSG*>(message)->message == WM_DEVICECHANGE) changed_();
    return false;
  }

 private:
  std::function<void()> changed_;
};
#endif

}  // namespace

SdlPads::SdlPads(KeyLatch& keys, Hooks hooks, QObject* parent)
    : QObject(parent), keys_(keys), hooks_(std::move(hooks)) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] {
    ++timerReads_;
    Read();
  });
}

SdlPads::~SdlPads() {
  if (!started_) return;
  for (auto& [id, pad] : pads_) sdl_->SDL_GameControllerClose(static_cast<SDL_GameController*>(pad.controller));
  std::lock_guard startStop(SdlStartStopLock());
  sdl_->SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (sdl_->SDL_WasInit(0) == 0) sdl_->SDL_Quit();
}

void SdlPads::Start() {
  if (sdl_) return;
  std::string error;
  sdl_ = SdlPadLibrary::Load(error);
  // Without SDL the voice has told already: the game runs silent, and
  // without pads.
  if (!sdl_) return;
  int failed = 0;
  {
    std::lock_guard startStop(SdlStartStopLock());
    // Qt runs the program: SDL must not take over SIGINT and SIGTERM.
    sdl_->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Buttons by place, whatever the pad prints on them.
    sdl_->SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // SDL has no window of its own here: whether the game's windows are
    // active is the keys' business, not SDL's.
    sdl_->SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    failed = sdl_->SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  if (failed != 0) {
    std::cerr << "totepon: no gamepads: " << sdl_->SDL_GetError() << '\n';
    return;
  }
  started_ = true;
  WatchForDevices();
  Read();  // the pads connected already: SDL tells of each as added
}

void SdlPads::WatchForDevices() {
#if defined(Q_OS_WIN)
  new DeviceChanges([this] { DevicesChanged(); }, this);  // owned by this
#elif defined(Q_OS_LINUX)
  auto* watcher = new QFileSystemWatcher(this);  // owned by this
  if (watcher->addPath(QStringLiteral("/dev/input"))) {
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, [this] { DevicesChanged(); });
  }
#endif
}

void SdlPads::DevicesChanged() {
  if (!started_) return;
  settleUntil_ = QDeadlineTimer::current().deadline() + kSettleMs;
  Read();
}

void SdlPads::Read() {
  if (!started_) return;
  SDL_Event event;
  while (sdl_->SDL_PollEvent(&event)) Take(event);
  Plan();
}

void SdlPads::Take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      Open(event.cdevice.which);  // a device index
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      Close(event.cdevice.which);  // an instance id
      return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const auto pad = pads_.find(event.cbutton.which);
      if (pad == pads_.end()) return;
      for (const ButtonPlace& place : kButtonPlaces) {
        if (place.sdl != event.cbutton.button) continue;
        pad->second.reading.buttons[static_cast<std::size_t>(place.button)] = event.cbutton.state == SDL_PRESSED;
        Apply(answers_.Update(pad->first, pad->second.reading));
      }
      return;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const auto pad = pads_.find(event.caxis.which);
      if (pad == pads_.end()) return;
      for (const StickAxis& axis : kStickAxes) {
        if (axis.sdl != event.caxis.axis) continue;
        pad->second.reading.sticks[static_cast<std::size_t>(axis.stick)] = StickValue(event.caxis.value);
        Apply(answers_.Update(pad->first, pad->second.reading));
      }
      return;
    }
    default: return;
  }
}

void SdlPads::Open(int deviceIndex) {
  SDL_GameController* controller = sdl_->SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
  const int id = sdl_->SDL_JoystickInstanceID(sdl_->SDL_GameControllerGetJoystick(controller));
  if (pads_.count(id) != 0) {  // told twice: SDL counts the opens
    sdl_->SDL_GameControllerClose(controller);
    return;
  }
  Pad& pad = pads_[id];
  pad.controller = controller;
  for (const ButtonPlace& place : kButtonPlaces) {
    pad.reading.buttons[static_cast<std::size_t>(place.button)] =
        sdl_->SDL_GameControllerGetButton(controller, place.sdl) != 0;
  }
  for (const StickAxis& axis : kStickAxes) {
    pad.reading.sticks[static_cast<std::size_t>(axis.stick)] =
        StickValue(sdl_->SDL_GameControllerGetAxis(controller, axis.sdl));
  }
  Apply(answers_.Update(id, pad.reading));
}

void SdlPads::Close(int id) {
  const auto pad = pads_.find(id);
  if (pad == pads_.end()) return;
  sdl_->SDL_GameControllerClose(static_cast<SDL_GameController*>(pad->second.controller));
  pads_.erase(pad);
  Apply(answers_.Remove(id));
}

void SdlPads::Apply(const PadChanges& changes) {
  if (changes.pressed.empty() && changes.released.empty() && !changes.startPressed) return;
  if (hooks_.beforeChange) hooks_.beforeChange();
  for (Key key : changes.released) keys_.Release(key);
  for (Key key : changes.pressed) keys_.Press(key);
  if (changes.startPressed && keys_.Active() && hooks_.start) hooks_.start();
}

// At each frame while a game runs, ten times a second at rest, and not at
// all with no pad, unless the system told of a device a moment ago.
void SdlPads::Plan() {
  int every = 0;
  if (!pads_.empty()) {
    every = hooks_.playing && hooks_.playing() ? kFrameMs : kRestMs;
  } else if (QDeadlineTimer::current().deadline() < settleUntil_) {
    every = kRestMs;
  }
  if (every == 0) {
    timer_.stop();
  } else if (!timer_.isActive() || timer_.interval() != every) {
    timer_.start(every);
  }
}

}  // namespace totepon
