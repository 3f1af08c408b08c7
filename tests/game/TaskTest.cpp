// The coroutine type the step lists are written in.
#include "Task.h"

#include <gtest/gtest.h>

#include <vector>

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

}  // namespace
}  // namespace totepon
