#pragma once
// A stand-in for SDL2 and SDL2_mixer, for tests: two small shared libraries
// with the real sonames (libSDL2-2.0.so.0, libSDL2_mixer-2.0.so.0), found
// before the real ones through LD_LIBRARY_PATH or loaded first by path. They
// play nothing. Starting the audio subsystem, opening and closing the device
// and SDL_Quit each follow a plan: each can be made slow, fail, or wait until
// the test lets it go. They also check how they are called, and report every
// call out of turn: a mixer call before SDL starts, after SDL_Quit or while
// the device is closed, and a device opened twice.
//
// Plans come from the environment when the library loads, or from
// StandIn_Plan:
//   STANDIN_SDL_INIT, STANDIN_SDL_OPEN, STANDIN_SDL_CLOSE, STANDIN_SDL_QUIT
// Each is a comma-separated list of steps, one per call, the last repeating:
//   ok | fail | MS:ok | MS:fail | hold:ok | hold:fail
// (MS: take that many milliseconds first; hold: wait for StandIn_Release).
// The default is ok. STANDIN_SDL_LOG names a file to which every call that
// matters is appended as "MS EVENT" (milliseconds since the library loaded):
// init ok/fail, open ok/fail, close, quit, play STEM, halt, and
// "protocol: WHAT" for a call out of turn (also told on stderr).

extern "C" {
// Sets the plan of "init", "open", "close" or "quit" and restarts its count.
void StandIn_Plan(const char* call, const char* steps);
// Waits up to timeoutMs until a call of that kind is held; tells whether one is.
bool StandIn_AwaitHeld(const char* call, int timeoutMs);
// Lets the held call of that kind go on.
void StandIn_Release(const char* call);
// Every call out of turn so far, one per line; empty when there was none.
const char* StandIn_Violations();
// How many calls of that kind have returned so far.
int StandIn_Count(const char* call);
// Forgets the plans, the counts and the violations (between tests).
void StandIn_Reset();
// How many buffers of silence the device had mixed after the last clip ended
// when it was last closed (-1: not closed since the reset). The stand-in
// mixes one buffer at each Mix_Playing while the device is open.
int StandIn_SilenceBeforeClose();
}

namespace standin {

enum class Call { Init, Open, Close, Quit };

// Runs one call of that kind along its plan (delay or hold included) and
// tells whether it succeeds. Not under any lock.
bool Perform(Call call);
// Records a call out of turn (under the guard or not).
void Violation(const char* what);
// Appends an event to the log (under the guard or not).
void Log(const char* event);

// The state the two libraries share, read and written under a Guard.
struct State {
  bool started = false;  // the audio subsystem is up
  bool opening = false;  // Mix_OpenAudioDevice is running
  bool open = false;     // the device is open
  long long playingUntilMs = 0;
  int silentBuffers = 0;        // mixed since the last clip ended
  int silenceBeforeClose = -1;  // silentBuffers at the last close
};
State& Shared();
class Guard {
 public:
  Guard();
  ~Guard();
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;
};
long long NowMs();
void SetError(const char* error);

}  // namespace standin
