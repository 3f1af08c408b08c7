// The voice's device on SDL's dummy driver, which plays in real time without
// a sound card: it rests whenever no game wants it, and a clip never waits
// for it.
#include "SdlSound.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace totepon {
namespace {

// Each test takes its own SdlSound through start, wake-up and rest, then checks whether the device
// is open. Those requests may still be under way when their calls return, so Settle comes between
// a request and the check that depends on it.
constexpr int kPatienceMs = 10000;  // a state is waited for, never a time

class SdlSoundTest : public ::testing::Test {
 protected:
  // Runs once for the suite, before any voice starts; the final 1 overwrites a driver already set
  // in the environment.
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SdlSoundTest, RestsAfterStartUpAndIsOpenOnlyWhileAGameWantsIt) {
  SdlSound sound;
  sound.Start(TOTEPON_SOUND_FOLDER);
  ASSERT_TRUE(sound.Settle(kPatienceMs));
  EXPECT_FALSE(sound.DeviceOpen()) << "the clips are loaded, and the device rests until a game";

  sound.WakeUp();
  ASSERT_TRUE(sound.Settle(kPatienceMs));
  EXPECT_TRUE(sound.DeviceOpen());
  sound.PlayClip(Clip::End002);
  // Asked right behind the clip, so Settle's wait has to cover the clip's end as well as the
  // close.
  sound.Rest();
  ASSERT_TRUE(sound.Settle(kPatienceMs));
  EXPECT_FALSE(sound.DeviceOpen());

  sound.WakeUp();
  ASSERT_TRUE(sound.Settle(kPatienceMs));
  EXPECT_TRUE(sound.DeviceOpen()) << "it opens again for the next game";
}

TEST_F(SdlSoundTest, IsSilentUntilStartedAndThenFollowsWhatTheGameAskedMeanwhile) {
  SdlSound sound;
  sound.WakeUp();
  ASSERT_TRUE(sound.Settle(kPatienceMs));
  sound.PlayClip(Clip::S001);
  EXPECT_FALSE(sound.DeviceOpen()) << "nothing is loaded before the start";

  sound.Start(TOTEPON_SOUND_FOLDER);
  ASSERT_TRUE(sound.Settle(kPatienceMs));
  EXPECT_TRUE(sound.DeviceOpen()) << "the game woke the voice before it started";
  // A second start while the device is open must not keep the following Rest from closing it.
  sound.Start(TOTEPON_SOUND_FOLDER);
  sound.Rest();
  ASSERT_TRUE(sound.Settle(kPatienceMs));
  EXPECT_FALSE(sound.DeviceOpen());
}

TEST_F(SdlSoundTest, AClipWhileTheDeviceRestsIsLost) {
  SdlSound sound;
  sound.Start(TOTEPON_SOUND_FOLDER);
  ASSERT_TRUE(sound.Settle(kPatienceMs));
  sound.PlayClip(Clip::S001);
  sound.StopClip();
  EXPECT_FALSE(sound.DeviceOpen());
}

TEST_F(SdlSoundTest, WithoutAnAudioDeviceEveryCallReturnsAndNothingOpens) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlSound sound;
  sound.Start(TOTEPON_SOUND_FOLDER);
  ASSERT_TRUE(sound.Settle(kPatienceMs));
  // Restored only after Settle, so the start has already met the bad name. The wake-up below then
  // shows that a working driver name doesn't revive a voice whose start failed. Later tests also
  // need it, as the suite's set-up isn't repeated.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  sound.WakeUp();
  ASSERT_TRUE(sound.Settle(kPatienceMs));
  sound.PlayClip(Clip::S001);
  EXPECT_FALSE(sound.DeviceOpen());
}

}  // namespace
}  // namespace totepon
