// The coroutine type the step lists are written in.
#include "Task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "FrameScheduler.h"
#include "Pause.h"
#include "VirtualTime.h"

namespace totepon {
namespace {

Task<int> Answer(std::vector<int>& runs) {
  runs.push_back(1);
  co_return 42;
}

Task<> AwaitTwice(Task<int>& task, std::vector<int>& seen) {
  seen.push_back(co_await task);
  seen.push_back(co_await task);
}

TEST(TaskTest, AwaitingATaskThatHasEndedGivesItsResultWithoutRunningItAgain) {
  std::vector<int> runs, seen;
  Task<int> answer = Answer(runs);
  Task<> outer = AwaitTwice(answer, seen);
  outer.Start();
  EXPECT_TRUE(outer.Done());
  EXPECT_EQ(runs, std::vector<int>{1});
  EXPECT_EQ(seen, (std::vector<int>{42, 42}));
}

// How deep the stack is where a coroutine's step runs: the frame address of a
// plain function that it calls.
[[gnu::noinline]] std::uintptr_t StackDepth() { return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)); }

Task<> Step(std::vector<std::uintptr_t>& depths) {
  depths.push_back(StackDepth());
  co_return;
}

Task<> PausedStep(Scheduler& scheduler, std::vector<std::uintptr_t>& depths) {
  co_await Pause{scheduler, 1};
  depths.push_back(StackDepth());
}

// Sub-tasks that end without pausing, one after another, then sub-tasks
// that pause, as a game's turns do, but far more of them.
Task<> ManySteps(Scheduler& scheduler, int count, std::vector<std::uintptr_t>& quick,
                 std::vector<std::uintptr_t>& paused) {
  for (int i = 0; i < count; ++i) co_await Step(quick);
  for (int i = 0; i < count; ++i) co_await PausedStep(scheduler, paused);
}

TEST(TaskTest, AChainOfAnyLengthRunsAtConstantStackDepth) {
  FrameScheduler scheduler;
  std::vector<std::uintptr_t> quick, paused;
  Task<> steps = ManySteps(scheduler, 10000, quick, paused);
  steps.Start();
  testing::RunUntilIdle(scheduler);
  ASSERT_TRUE(steps.Done());
  ASSERT_EQ(quick.size(), 10000U);
  ASSERT_EQ(paused.size(), 10000U);
  // Each kind of step runs at one depth, the first time as the last.
  for (const auto* depths : {&quick, &paused}) {
    const auto [low, high] = std::minmax_element(depths->begin(), depths->end());
    EXPECT_EQ(*high - *low, 0U) << (depths == &quick ? "steps without a pause" : "steps after a pause");
  }
}

}  // namespace
}  // namespace totepon
