// The best score as text: what the score file and the page's storage hold,
// how it reads back, and the window's title.
#include "ScoreText.h"

#include <gtest/gtest.h>

#include "ScoreTextCases.h"

namespace totepon {
namespace {

using testing::ScoreTextCase;

class BestScoreOfTextTest : public ::testing::TestWithParam<ScoreTextCase> {};

TEST_P(BestScoreOfTextTest, ReadsTheFirstLineAsARoundedNumber) {
  EXPECT_EQ(BestScoreOfText(GetParam().bytes), GetParam().best);
}

INSTANTIATE_TEST_SUITE_P(Texts, BestScoreOfTextTest, ::testing::ValuesIn(testing::ScoreTextCases()),
                         [](const ::testing::TestParamInfo<ScoreTextCase>& info) { return info.param.name; });

TEST(ScoreFileTextTest, IsASpaceTheDigitsASpaceAndCrLf) {
  EXPECT_EQ(ScoreFileText(0), std::string("\x20\x30\x20\x0D\x0A"));
  EXPECT_EQ(ScoreFileText(12), std::string("\x20\x31\x32\x20\x0D\x0A"));
  EXPECT_EQ(ScoreFileText(32767), " 32767 \r\n");
}

}  // namespace
}  // namespace totepon
