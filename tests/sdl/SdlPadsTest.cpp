// The gamepads through SDL's own GameController code: a virtual pad that
// SDL itself drives (SDL_JoystickAttachVirtualEx), read as the game reads a
// real one, feeding the same key state as the keyboard.
#include "SdlPads.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include "GameFakes.h"
#include "KeyLatch.h"
#include "ScoreFile.h"
#include "System.h"
#include "TempFolder.h"

namespace totepon {
namespace {

// Buttons of the virtual pad, as SDL maps a virtual game controller's:
// button i is SDL_GameControllerButton i, axis i is SDL_GameControllerAxis i.
class VirtualPad {
 public:
  VirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "totepon test pad";
    index_ = SDL_JoystickAttachVirtualEx(&desc);
    joystick_ = index_ >= 0 ? SDL_JoystickOpen(index_) : nullptr;
  }
  ~VirtualPad() { Unplug(); }
  bool Plugged() const { return joystick_ != nullptr; }
  void Button(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
  }
  // value from -1 (up) to 1 (down)
  void Axis(SDL_GameControllerAxis axis, double value) {
    SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(value * 32767));
  }
  void Unplug() {
    if (!joystick_) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
  }

 private:
  int index_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

class SdlPadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    pads.Start();
    ASSERT_EQ(pads.Connected(), 0) << "this machine has a pad of its own";
  }
  // Plugs a pad in and lets the game find it, as after the system's notice.
  std::unique_ptr<VirtualPad> PlugIn() {
    auto pad = std::make_unique<VirtualPad>();
    pads.DevicesChanged();
    return pad;
  }
  // What the game would read of each key now, as a string of letters.
  std::string Answers() {
    std::string answers;
    for (Key key : kAnswerKeys) {
      if (keys.Read(key)) answers += static_cast<char>(key);
    }
    return answers;
  }

  QWidget window;
  KeyLatch keys;
  int catchUps = 0;
  int starts = 0;
  bool playing = false;
  SdlPads pads{keys, {[this] { ++catchUps; }, [this] { ++starts; }, [this] { return playing; }}};
};

TEST_F(SdlPadsTest, EachButtonAnswersAsItsKeyWhileHeldAndOnceAfterATap) {
  auto pad = PlugIn();
  ASSERT_TRUE(pad->Plugged()) << SDL_GetError();
  ASSERT_EQ(pads.Connected(), 1);
  struct Case {
    SDL_GameControllerButton button;
    const char* answer;
  };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, "A"},  {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Z"}, {SDL_CONTROLLER_BUTTON_Y, "F"},
      {SDL_CONTROLLER_BUTTON_A, "C"},        {SDL_CONTROLLER_BUTTON_B, ""},          {SDL_CONTROLLER_BUTTON_X, ""},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, ""}, {SDL_CONTROLLER_BUTTON_BACK, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    pad->Button(c.button, true);
    pads.Read();
    EXPECT_EQ(Answers(), c.answer);
    EXPECT_EQ(Answers(), c.answer) << "still held";
    pad->Button(c.button, false);
    pads.Read();
    EXPECT_EQ(Answers(), "") << "let go";
    // Pressed and let go between two of the game's reads: counted once.
    pad->Button(c.button, true);
    pads.Read();
    pad->Button(c.button, false);
    pads.Read();
    EXPECT_EQ(Answers(), c.answer);
    EXPECT_EQ(Answers(), "");
  }
  EXPECT_EQ(starts, 0);
}

TEST_F(SdlPadsTest, TheGameCatchesUpBeforeAPadChangesTheKeys) {
  auto pad = PlugIn();
  const int before = catchUps;
  pad->Button(SDL_CONTROLLER_BUTTON_Y, true);
  pads.Read();
  EXPECT_EQ(catchUps, before + 1);
  pads.Read();  // nothing new
  EXPECT_EQ(catchUps, before + 1);
}

// The left stick is the white flag, the right the red; a stick counts past
// 0.6 of its travel and lets go within 0.35 of the middle.
TEST_F(SdlPadsTest, AStickAnswersPastItsThresholdAndARestingOrDriftingStickNever) {
  auto pad = PlugIn();
  struct Step {
    double left;
    double right;
    const char* held;
  };
  const Step travel[] = {
      {0.0, 0.0, ""},    {0.3, -0.3, ""},  {-0.3, 0.3, ""}, {0.55, -0.55, ""},  // resting, drifting
      {-0.9, 0.0, "A"},  {-0.5, 0.0, "A"},                                      // pushed up, eased back
      {-0.2, 0.9, "C"},  {0.0, 0.5, "C"},  {0.0, 0.1, ""},                      // let go; red down
      {0.9, -0.9, "ZF"}, {0.0, 0.0, ""},
  };
  for (const Step& step : travel) {
    pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, step.left);
    pad->Axis(SDL_CONTROLLER_AXIS_RIGHTY, step.right);
    pads.Read();
    // Read twice: the second read shows what is held, not what was pressed.
    Answers();
    EXPECT_EQ(Answers(), step.held) << "left " << step.left << ", right " << step.right;
  }
}

TEST_F(SdlPadsTest, APadPluggedInMidGameIsUsedAtOnceAndOneUnpluggedLetsGo) {
  playing = true;
  auto pad = PlugIn();
  ASSERT_EQ(pads.Connected(), 1);
  EXPECT_EQ(pads.ReadingEvery(), SdlPads::kFrameMs) << "a game runs: read at each frame";
  pad->Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
  pads.Read();
  EXPECT_EQ(Answers(), "Z");
  // (SDL itself lets go of a removed pad's buttons before it tells of the
  // removal; the game lets go of what the pad held either way.)
  pad->Unplug();
  pads.DevicesChanged();
  EXPECT_EQ(pads.Connected(), 0);
  EXPECT_EQ(Answers(), "") << "the button held on the pad unplugged is let go";
}

TEST_F(SdlPadsTest, PadsAreReadAtEachFrameInAGameTenTimesASecondAtRestAndNeverWithoutAPad) {
  EXPECT_EQ(pads.ReadingEvery(), 0) << "no pad, no notice: nothing is read";
  auto pad = PlugIn();
  EXPECT_EQ(pads.ReadingEvery(), SdlPads::kRestMs);
  EXPECT_EQ(SdlPads::kRestMs, 100);
  playing = true;
  pads.Read();
  EXPECT_EQ(pads.ReadingEvery(), SdlPads::kFrameMs);
  playing = false;
  pads.Read();
  EXPECT_EQ(pads.ReadingEvery(), SdlPads::kRestMs);
  pad->Unplug();
  pads.Read();
  EXPECT_EQ(pads.Connected(), 0);
  // The system's notice of a device keeps the game reading a little while
  // (the pad may need a moment), then it stops.
  EXPECT_EQ(pads.ReadingEvery(), SdlPads::kRestMs);
}

TEST_F(SdlPadsTest, StartCountsOncePerPressWhileTheGameIsActive) {
  auto pad = PlugIn();
  pad->Button(SDL_CONTROLLER_BUTTON_START, true);
  pads.Read();
  EXPECT_EQ(starts, 1);
  pads.Read();
  EXPECT_EQ(starts, 1) << "held, not pressed again";
  pad->Button(SDL_CONTROLLER_BUTTON_START, false);
  pads.Read();
  pad->Button(SDL_CONTROLLER_BUTTON_START, true);
  pads.Read();
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(Answers(), "") << "Start is no answer";
}

TEST_F(SdlPadsTest, APadCountsOnlyWhileAWindowOfTheGameIsActive) {
  auto pad = PlugIn();
  // Another program takes the keyboard and the focus.
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  pad->Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
  pad->Button(SDL_CONTROLLER_BUTTON_START, true);
  pads.Read();
  EXPECT_EQ(starts, 0);
  pad->Button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
  pads.Read();
  emit qApp->applicationStateChanged(Qt::ApplicationActive);
  EXPECT_EQ(Answers(), "") << "a press made while away does not count on return";
  pad->Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
  pads.Read();
  EXPECT_EQ(Answers(), "A");
}

TEST_F(SdlPadsTest, APressWhileAMenuIsOpenIsNoAnswer) {
  auto pad = PlugIn();
  QMenu menu(&window);
  menu.addAction(QStringLiteral("&New game"));
  menu.popup(window.geometry().center());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  pad->Button(SDL_CONTROLLER_BUTTON_Y, true);
  pads.Read();
  EXPECT_EQ(Answers(), "");
  pad->Button(SDL_CONTROLLER_BUTTON_Y, false);
  pads.Read();
  menu.close();
  EXPECT_EQ(Answers(), "") << "nor once the menu has closed";
}

// The whole way, in virtual time: Start begins a game, the D-pad and a
// stick each clear a turn, and a stick drifting near its middle through a
// whole turn whose order wants a change does not save it.
TEST_F(SdlPadsTest, TurnsAreAnsweredByPadAndADriftingStickNeverAnswers) {
  testing::TempFolder folder;
  FrameScheduler clock;
  testing::EventLog log{clock};
  testing::FakeWindow shown{log};
  testing::FakeSound sound{log};
  testing::ScriptedRandom random;
  testing::FakeReporter reporter;
  ScoreFile scores(folder / "Data/score.dat");
  System system({shown, keys, sound, clock, random, reporter, scores});
  SdlPads game(keys, {[] {},
                      [&system] {
                        if (!system.GameRunning()) system.NewGame();
                      },
                      [&system] { return system.GameRunning(); }});
  game.Start();
  auto pad = std::make_unique<VirtualPad>();
  game.DevicesChanged();
  random.Draw(1);  // 「しろ」あげて♪: white up
  random.Draw(5);  // 「あか」あげて♪: red up
  random.Draw(2);  // 「しろ」さげて♪: white down

  pad->Button(SDL_CONTROLLER_BUTTON_START, true);
  game.Read();
  ASSERT_TRUE(system.GameRunning());
  pad->Button(SDL_CONTROLLER_BUTTON_START, false);
  game.Read();
  clock.AdvanceTo(timing::kIntro + 200);
  EXPECT_EQ(shown.titleL, "「しろ」あげて♪");
  pad->Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
  game.Read();
  testing::AdvanceBy(clock, 10);
  pad->Button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
  game.Read();

  testing::AdvanceBy(clock, timing::kAfterClearedTurn + 200);
  EXPECT_EQ(shown.maruInt, "1");
  EXPECT_EQ(shown.titleL, "「あか」あげて♪");
  pad->Axis(SDL_CONTROLLER_AXIS_RIGHTY, -0.9);
  game.Read();
  testing::AdvanceBy(clock, 10);
  pad->Axis(SDL_CONTROLLER_AXIS_RIGHTY, 0.0);
  game.Read();

  testing::AdvanceBy(clock, timing::kAfterClearedTurn + 200);
  EXPECT_EQ(shown.maruInt, "2");
  EXPECT_EQ(shown.titleL, "「しろ」さげて♪");
  for (int frame = 0; frame < 5000 / 16 && shown.titleL == "「しろ」さげて♪"; ++frame) {
    pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, frame % 2 == 0 ? 0.3 : 0.55);  // drifting down, never past 0.6
    game.Read();
    testing::AdvanceBy(clock, 16);
  }
  EXPECT_EQ(shown.titleL, "………") << "the turn was lost";
  EXPECT_EQ(shown.maruInt, "2");
}

}  // namespace
}  // namespace totepon
