#pragma once
// The voice, played with SDL_mixer on one channel: starting a clip halts the
// one playing. SDL mixes on its own thread; starting a clip takes a few
// microseconds and never waits for the audio device.
//
// The device is opened and closed on a thread of its own, so the window never
// waits for the sound server, however slow it is: at start-up to load the
// clips, when a game wakes the voice up, and when the game lets it rest and
// the last clip has ended. While it rests no stream runs on the sound server,
// so neither the game nor the server wakes up for silence, and the sound card
// may sleep. A clip that falls due while the device is not open is lost.
#include <filesystem>
#include <memory>

#include "SoundPlayer.h"

namespace totepon {

class SdlSound : public SoundPlayer {
 public:
  // Silent until started.
  SdlSound();
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  // Loads SDL, opens the audio device, loads the clips of soundFolder and
  // lets the device rest, all on the device's thread; once only. Without an
  // audio device the game is silent; a clip that cannot be loaded plays the
  // desktop's beep instead. Each problem is told once on stderr.
  void Start(const std::filesystem::path& soundFolder);

  void PlayClip(Clip clip) override;
  void StopClip() override;
  void WakeUp() override;
  void Rest() override;

  // Whether the device is open now, ready for a clip (for tests).
  bool DeviceOpen() const;
  // Waits up to timeoutMs for the device thread to reach what was last asked
  // (open after WakeUp, closed after Rest); tells whether it did (for tests).
  bool Settle(int timeoutMs) const;

 private:
  struct Device;
  // Shared with the device's thread, which may outlive this object when a
  // sound server never answers: the program then ends without waiting for it.
  std::shared_ptr<Device> device_;
};

}  // namespace totepon
