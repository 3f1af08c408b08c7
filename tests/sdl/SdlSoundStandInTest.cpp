// The voice against a sound library that is slow or fails on purpose (the
// stand-in SDL, loaded in place of the real one): the window's calls never
// wait for the library, and a game that asks for the voice gets a try of
// its own. Each test holds the library in one call and checks what the voice
// does meanwhile; nothing here waits out a time.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>

#include "SdlSound.h"
#include "StandIn.h"

namespace totepon {
namespace {

constexpr int kPatienceMs = 10000;  // a state is waited for, never a time

// Runs a call of the window's on another thread and tells whether it
// returned while the library is still held. A call that did not is let go
// on by releasing every held call, so the test can end.
template <typename Call>
bool ReturnsAtOnce(Call call) {
  auto done = std::async(std::launch::async, call);
  if (done.wait_for(std::chrono::milliseconds(kPatienceMs)) == std::future_status::ready) return true;
  for (const char* held : {"init", "open", "close", "quit"}) StandIn_Release(held);
  return false;
}

class SdlSoundStandInTest : public ::testing::Test {
 protected:
  // The stand-in goes in by path before the voice asks the loader for SDL by
  // soname: the loader then hands out the one already there.
  static void SetUpTestSuite() {
    for (const char* file : {"/libSDL2-2.0.so.0", "/libSDL2_mixer-2.0.so.0"}) {
      const std::string path = std::string(TOTEPON_STANDIN_SDL_DIR) + file;
      ASSERT_NE(dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL), nullptr) << dlerror();
    }
  }
  void SetUp() override { StandIn_Reset(); }
  void TearDown() override { EXPECT_STREQ(StandIn_Violations(), "") << "the mixer was called out of turn"; }
};

TEST_F(SdlSoundStandInTest, TheWindowNeverWaitsWhileSdlQuitsAfterAFailedStart) {
  StandIn_Plan("init", "fail");
  StandIn_Plan("quit", "hold:ok");
  {
    SdlSound sound;
    sound.Start(TOTEPON_SOUND_FOLDER);
    ASSERT_TRUE(StandIn_AwaitHeld("quit", kPatienceMs));

    EXPECT_TRUE(ReturnsAtOnce([&] {
      sound.WakeUp();
      sound.PlayClip(Clip::S001);
      sound.StopClip();
      sound.Rest();
      return sound.DeviceOpen();
    })) << "a game's call waited for SDL_Quit";
    EXPECT_FALSE(sound.DeviceOpen());
    StandIn_Release("quit");
  }
  EXPECT_EQ(StandIn_Count("open"), 0);
}

TEST_F(SdlSoundStandInTest, AGameThatAsksDuringAFailingOpenGetsATryOfItsOwn) {
  StandIn_Plan("open", "ok,hold:fail,ok");  // start-up, the first game's, the next
  SdlSound sound;
  sound.Start(TOTEPON_SOUND_FOLDER);
  ASSERT_TRUE(sound.Settle(kPatienceMs));

  sound.WakeUp();  // a game starts; its open hangs
  ASSERT_TRUE(StandIn_AwaitHeld("open", kPatienceMs));
  EXPECT_TRUE(ReturnsAtOnce([&] {
    sound.Rest();    // New game again: the first game stops...
    sound.WakeUp();  // ...and the new one asks for the voice
    return true;
  })) << "the window waited for the device to open";
  StandIn_Release("open");  // the first game's open fails

  ASSERT_TRUE(sound.Settle(kPatienceMs));
  EXPECT_TRUE(sound.DeviceOpen()) << "the new game's request was dropped with the failed one";
  EXPECT_EQ(StandIn_Count("open"), 3);
}

TEST_F(SdlSoundStandInTest, AFailedOpenWithNoNewRequestIsNotTriedAgain) {
  StandIn_Plan("open", "ok,fail,ok");
  SdlSound sound;
  sound.Start(TOTEPON_SOUND_FOLDER);
  ASSERT_TRUE(sound.Settle(kPatienceMs));
  sound.WakeUp();
  ASSERT_TRUE(sound.Settle(kPatienceMs));
  EXPECT_FALSE(sound.DeviceOpen());
  EXPECT_EQ(StandIn_Count("open"), 2) << "a device that would not open is not tried again until the next game";

  sound.Rest();
  sound.WakeUp();
  ASSERT_TRUE(sound.Settle(kPatienceMs));
  EXPECT_TRUE(sound.DeviceOpen()) << "the next game tries again";
}

TEST_F(SdlSoundStandInTest, ClipsPlayOnlyOnceTheSlowOpenHasFinished) {
  StandIn_Plan("open", "ok,hold:ok");
  SdlSound sound;
  sound.Start(TOTEPON_SOUND_FOLDER);
  ASSERT_TRUE(sound.Settle(kPatienceMs));
  sound.WakeUp();
  ASSERT_TRUE(StandIn_AwaitHeld("open", kPatienceMs));
  EXPECT_TRUE(ReturnsAtOnce([&] {
    sound.PlayClip(Clip::S001);  // lost: the device is still opening
    return sound.DeviceOpen();
  }));
  EXPECT_FALSE(sound.DeviceOpen());
  StandIn_Release("open");
  ASSERT_TRUE(sound.Settle(kPatienceMs));
  EXPECT_TRUE(sound.DeviceOpen());
  sound.PlayClip(Clip::S002);
}

// Closing a device throws away what it has not played yet (SDL does not
// drain a stream on close): the voice rests only once the device has asked
// for buffers of silence after the last clip, so that clip has been heard
// to its end.
TEST_F(SdlSoundStandInTest, RestsOnlyOnceTheDeviceHasPlayedTheLastClipOut) {
  SdlSound sound;
  sound.Start(TOTEPON_SOUND_FOLDER);
  ASSERT_TRUE(sound.Settle(kPatienceMs));
  sound.WakeUp();
  ASSERT_TRUE(sound.Settle(kPatienceMs));
  sound.PlayClip(Clip::End003);
  sound.Rest();
  ASSERT_TRUE(sound.Settle(kPatienceMs));
  EXPECT_FALSE(sound.DeviceOpen());
  EXPECT_GE(StandIn_SilenceBeforeClose(), 8) << "buffers of silence mixed after the clip before the device closed";
}

}  // namespace
}  // namespace totepon
