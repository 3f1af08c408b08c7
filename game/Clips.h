#pragma once
// The voice clips: each is the WAV file of the Sound folder named by its stem.
// The rules name a clip by this enum, so a misspelt clip does not compile.
#include <array>
#include <string_view>

namespace totepon {

enum class Clip { S001, S002, WdoU, WdoD, WdnU, WdnD, RdoU, RdoD, RdnU, RdnD, End001, End002, End003 };

// The stem of each clip, in the enum's order.
inline constexpr std::array<std::string_view, 13> kClipStems = {
    "S001", "S002", "WdoU", "WdoD", "WdnU", "WdnD", "RdoU", "RdoD", "RdnU", "RdnD", "End001", "End002", "End003"};

constexpr std::string_view ClipStem(Clip clip) { return kClipStems[static_cast<std::size_t>(clip)]; }

}  // namespace totepon
