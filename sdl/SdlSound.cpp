#include "SdlSound.h"

#include <QApplication>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

#include "SdlLibrary.h"

namespace totepon {
namespace {

constexpr int kChannel = 0;
// The voice is at 22050 Hz, mono: the clips need no converting, and their
// samples take little memory. 512 samples a buffer keep the voice within
// about 25 ms of its caption.
constexpr int kRate = 22050;
constexpr int kBufferSamples = 512;

// Closing the device throws away whatever it has not played yet: SDL's own
// buffer and the sound server's queue behind it (SDL does not drain a stream
// on close). So the device rests only once it has asked for this many
// buffers of silence after the clip's last sample (186 ms): by then that
// sample has gone through every buffer and been heard, however late a busy
// server plays. A device that stops asking (a suspended sink) is let go
// after kPlayOutCap.
constexpr unsigned kPlayOutBuffers = 8;
constexpr auto kPlayOutCap = std::chrono::seconds(1);
constexpr auto kPollInterval = std::chrono::milliseconds(20);

// Counts a buffer the mixer has filled (called on SDL's audio thread).
void SDLCALL CountMixed(void* counter, Uint8*, int) { ++*static_cast<std::atomic<unsigned>*>(counter); }

}  // namespace

// What the window's thread and the device's thread share. The window's thread
// calls the mixer only while `open` holds, and only with the mutex held; the
// device's thread changes `open` only with the mutex held. Nothing slow runs
// under the mutex: the device's thread loads SDL, starts and quits it, opens
// and closes the device with the mutex released, so the window never waits
// for the sound library or the server, and closing the game waits for the
// device's thread no longer than it means to.
struct SdlSound::Device {
  std::mutex mutex;
  std::condition_variable changed;
  bool wanted = false;   // WakeUp asked for the device, Rest let it go
  unsigned wakeUps = 0;  // WakeUps so far: tells a request from the one before
  bool open = false;     // the device is open and the clips can play
  bool started = false;  // start-up is over, whether the device opened or not
  bool finished = true;  // no device thread runs (none started yet, or it has ended)
  bool quit = false;
  // Loaded by the device's thread before the device first opens; set while
  // `open` is false, then only read.
  std::unique_ptr<const SdlLibrary> sdl;
  std::array<Mix_Chunk*, kClipStems.size()> clips{};  // by Clip; written before the first open, then only read
  // Buffers the mixer has filled for the device so far: the device's own
  // clock, which runs as fast as the device plays (counted on SDL's audio
  // thread).
  std::atomic<unsigned> mixed{0};

  void Run(const std::filesystem::path& soundFolder);
  bool StartUp(const std::filesystem::path& soundFolder);
  bool OpenDevice();
  void LoadClips(const std::filesystem::path& soundFolder);
  void Follow(std::unique_lock<std::mutex>& lock);
  bool WaitPlayedOut(std::unique_lock<std::mutex>& lock);
  void ShutDown(std::unique_lock<std::mutex>& lock);
};

// Opens the device at the clips' own format, every time the same, so clips
// loaded once stay valid across a close and an open, and counts its buffers.
bool SdlSound::Device::OpenDevice() {
  if (sdl->Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) return false;
  sdl->Mix_AllocateChannels(1);
  sdl->Mix_SetPostMix(CountMixed, &mixed);
  return true;
}

void SdlSound::Device::Run(const std::filesystem::path& soundFolder) {
  const bool usable = StartUp(soundFolder);
  std::unique_lock lock(mutex);
  started = true;
  open = usable;
  changed.notify_all();
  if (usable) {
    Follow(lock);
    ShutDown(lock);
  }
  lock.unlock();
  // The voice is done with SDL; SDL ends whole, hints and all, unless the
  // gamepads still use it.
  if (sdl) {
    std::lock_guard startStop(SdlStartStopLock());
    sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (sdl->SDL_WasInit(0) == 0) sdl->SDL_Quit();
  }
  lock.lock();
  finished = true;
  changed.notify_all();
}

// Opens the device and loads every clip; without a device the game is silent.
bool SdlSound::Device::StartUp(const std::filesystem::path& soundFolder) {
  std::string error;
  sdl = SdlLibrary::Load(error);
  if (!sdl) {
    std::cerr << "totepon: no sound: " << error << '\n';
    return false;
  }
  sdl->SDL_SetMainReady();
  int started = 0;
  {
    std::lock_guard startStop(SdlStartStopLock());
    // Qt runs the program: SDL must not take over SIGINT and SIGTERM, which
    // it would turn into events that nobody reads, leaving the game
    // unkillable.
    sdl->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    started = sdl->SDL_InitSubSystem(SDL_INIT_AUDIO);
  }
  if (started != 0) {
    std::cerr << "totepon: no sound: " << sdl->SDL_GetError() << '\n';
    return false;
  }
  if (!OpenDevice()) {
    std::cerr << "totepon: no sound: " << sdl->SDL_GetError() << '\n';
    return false;
  }
  LoadClips(soundFolder);
  return true;
}

void SdlSound::Device::LoadClips(const std::filesystem::path& soundFolder) {
  std::error_code error;
  if (!std::filesystem::is_directory(soundFolder, error)) {
    std::cerr << "totepon: no voice clips: the folder " << soundFolder.string() << " is missing\n";
    return;
  }
  for (std::size_t clip = 0; clip < kClipStems.size(); ++clip) {
    const std::filesystem::path file = soundFolder / (std::string(kClipStems[clip]) + ".wav");
    // The path goes to SDL as UTF-8, whatever the folder is called.
    const std::u8string name = file.u8string();
    Mix_Chunk* chunk = sdl->Mix_LoadWAV(reinterpret_cast<const char*>(name.c_str()));
    if (!chunk && !std::filesystem::exists(file, error)) {
      std::cerr << "totepon: clip " << file.string() << " is missing\n";
    } else if (!chunk) {
      std::cerr << "totepon: clip " << file.string() << " cannot be played: " << sdl->SDL_GetError() << '\n';
    }
    clips[clip] = chunk;
  }
}

// Opens the device when a game wakes the voice up, and closes it when the
// game lets it rest and the clip playing has ended, until asked to quit.
void SdlSound::Device::Follow(std::unique_lock<std::mutex>& lock) {
  bool told = false;  // a device that will not open again is told once
  for (;;) {
    changed.wait(lock, [this] { return quit || wanted != open; });
    if (quit) return;
    if (wanted) {
      const unsigned request = wakeUps;
      lock.unlock();
      const bool opened = OpenDevice();
      lock.lock();
      open = opened;
      if (!opened && !told) std::cerr << "totepon: no sound: " << sdl->SDL_GetError() << '\n';
      told = told || !opened;
      // The next game tries again; a game that asked while this open ran
      // gets a try of its own now.
      if (!opened && wakeUps == request) wanted = false;
    } else {
      // Rest once the clip has played out, unless a game wakes the voice
      // first.
      if (!WaitPlayedOut(lock)) continue;
      open = false;  // from here on the window leaves the mixer alone
      lock.unlock();
      sdl->Mix_CloseAudio();
      lock.lock();
    }
    changed.notify_all();
  }
}

// Waits until the clip playing has ended and the device has played it out
// (see kPlayOutBuffers); tells whether it has, or whether a quit or a game
// came first. (Only this thread closes the device, so the mixer can be asked
// without the window's lock.)
bool SdlSound::Device::WaitPlayedOut(std::unique_lock<std::mutex>& lock) {
  bool ended = false;
  unsigned endedAt = 0;  // buffers mixed when the clip was found ended
  std::chrono::steady_clock::time_point letGo;
  for (;;) {
    lock.unlock();
    const bool playing = sdl->Mix_Playing(kChannel) != 0;
    lock.lock();
    if (quit || wanted) return false;
    const unsigned now = mixed;
    if (playing) {
      ended = false;
    } else if (!ended) {
      ended = true;
      endedAt = now;
      letGo = std::chrono::steady_clock::now() + kPlayOutCap;
    } else if (now - endedAt >= kPlayOutBuffers || std::chrono::steady_clock::now() >= letGo) {
      return true;
    }
    changed.wait_for(lock, kPollInterval);
  }
}

void SdlSound::Device::ShutDown(std::unique_lock<std::mutex>& lock) {
  const bool wasOpen = open;
  open = false;
  lock.unlock();
  if (wasOpen) {
    sdl->Mix_HaltChannel(-1);
    sdl->Mix_CloseAudio();
  }
  for (Mix_Chunk* chunk : clips) sdl->Mix_FreeChunk(chunk);
  lock.lock();
}

SdlSound::SdlSound() : device_(std::make_shared<Device>()) {}

void SdlSound::Start(const std::filesystem::path& soundFolder) {
  std::lock_guard lock(device_->mutex);
  if (device_->started || !device_->finished) return;
  device_->finished = false;
  std::thread([device = device_, soundFolder] { device->Run(soundFolder); }).detach();
}

SdlSound::~SdlSound() {
  std::unique_lock lock(device_->mutex);
  device_->quit = true;
  device_->changed.notify_all();
  // A sound server or library that never answers keeps the thread: the
  // program ends without it. The thread holds the mutex only for moments, so
  // this wait ends on time; what the thread still uses is shared with it.
  device_->changed.wait_for(lock, std::chrono::seconds(2), [this] { return device_->finished; });
}

void SdlSound::PlayClip(Clip clip) {
  std::unique_lock lock(device_->mutex);
  if (!device_->open) return;  // resting, or no device: the clip is lost
  if (Mix_Chunk* chunk = device_->clips[static_cast<std::size_t>(clip)]) {
    device_->sdl->Mix_PlayChannel(kChannel, chunk, 0);
    return;
  }
  device_->sdl->Mix_HaltChannel(kChannel);
  lock.unlock();
  QApplication::beep();
}

void SdlSound::StopClip() {
  std::lock_guard lock(device_->mutex);
  if (device_->open) device_->sdl->Mix_HaltChannel(kChannel);
}

void SdlSound::WakeUp() {
  std::lock_guard lock(device_->mutex);
  device_->wanted = true;
  ++device_->wakeUps;
  device_->changed.notify_all();
}

void SdlSound::Rest() {
  std::lock_guard lock(device_->mutex);
  device_->wanted = false;
  device_->changed.notify_all();
}

bool SdlSound::DeviceOpen() const {
  std::lock_guard lock(device_->mutex);
  return device_->open;
}

bool SdlSound::Settle(int timeoutMs) const {
  std::unique_lock lock(device_->mutex);
  return device_->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] {
    return device_->finished || (device_->started && device_->open == device_->wanted);
  });
}

}  // namespace totepon
