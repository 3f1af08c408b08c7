// The page's answer keys by their place, whatever the layout calls them.
#include "KeyCodes.h"

#include <gtest/gtest.h>

namespace totepon {
namespace {

TEST(KeyCodes, KeysGoByTheirPlaceWhateverTheLayoutCallsThem) {
  EXPECT_EQ(KeyAtCode("KeyA"), Key::A);
  EXPECT_EQ(KeyAtCode("KeyZ"), Key::Z);
  EXPECT_EQ(KeyAtCode("KeyF"), Key::F);
  EXPECT_EQ(KeyAtCode("KeyC"), Key::C);
  EXPECT_EQ(KeyAtCode("KeyQ"), std::nullopt);
  EXPECT_EQ(KeyAtCode("a"), std::nullopt) << "a key's name is not its place";
}

}  // namespace
}  // namespace totepon
