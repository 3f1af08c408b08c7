/*
 * Searches a four-entry table for the exact code, case included: "KeyA" gives Key::A, while "keya"
 * or "KeyB" gives nullopt.
 */
#include "KeyCodes.h"

#include <array>

namespace totepon {
namespace {

struct Place {
  std::string_view code;
  Key key;
};
constexpr std::array<Place, 4> kPlaces = {{{"KeyA", Key::A}, {"KeyZ", Key::Z}, {"KeyF", Key::F}, {"KeyC", Key::C}}};

}  // namespace

std::optional<Key> KeyAtCode(std::string_view code) {
  for (const Place& place : kPlaces) {
    if (place.code == code) return place.key;
  }
  return std::nullopt;
}

}  // namespace totepon
