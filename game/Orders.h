#pragma once
// The eight orders, how a cleared order moves the flags, and how a turn's
// two random draws pick its order.
#include <array>
#include <cstdint>

#include "Clips.h"
#include "Keys.h"
#include "Lines.h"

namespace totepon {

struct Order {
  Clip clip;                                  // its voice, named by the order's code (WdoU...)
  Line caption;                               // shown over the picture while the order runs
  Key answer;                                 // the key that clears the turn
  std::array<Key, 3> losing;                  // the keys that lose it, in test order
  std::array<std::int16_t, 2> passAtTimeOut;  // flag states that clear it when time runs out
};

// OrderNo 1 to 8. A do-not order demands the opposite of the move it names,
// so order 3 is judged like order 2, 4 like 1, 7 like 6 and 8 like 5.
inline constexpr std::array<Order, 8> kOrders = {{
    {Clip::WdoU, Line::WdoU, Key::A, {Key::Z, Key::C, Key::F}, {2, 4}},
    {Clip::WdoD, Line::WdoD, Key::Z, {Key::A, Key::C, Key::F}, {1, 3}},
    {Clip::WdnU, Line::WdnU, Key::Z, {Key::A, Key::C, Key::F}, {1, 3}},
    {Clip::WdnD, Line::WdnD, Key::A, {Key::Z, Key::C, Key::F}, {2, 4}},
    {Clip::RdoU, Line::RdoU, Key::F, {Key::Z, Key::C, Key::A}, {3, 4}},
    {Clip::RdoD, Line::RdoD, Key::C, {Key::Z, Key::A, Key::F}, {1, 2}},
    {Clip::RdnU, Line::RdnU, Key::C, {Key::Z, Key::A, Key::F}, {1, 2}},
    {Clip::RdnD, Line::RdnD, Key::F, {Key::Z, Key::C, Key::A}, {3, 4}},
}};

constexpr const Order& OrderOf(std::int16_t orderNo) { return kOrders[orderNo - 1]; }

constexpr bool PassesAtTimeOut(const Order& order, std::int16_t flagState) {
  return flagState == order.passAtTimeOut[0] || flagState == order.passAtTimeOut[1];
}

// The flag state after an order has been answered correctly: the named flag
// takes the demanded position, the other stays. Rows: state 1 to 4; columns:
// order 1 to 8.
inline constexpr std::int16_t kTransitions[4][8] = {
    {2, 1, 1, 2, 3, 1, 1, 3},
    {2, 1, 1, 2, 4, 2, 2, 4},
    {4, 3, 3, 4, 3, 1, 1, 3},
    {4, 3, 3, 4, 4, 2, 2, 4},
};

constexpr std::int16_t NextFlagState(std::int16_t flagState, std::int16_t orderNo) {
  return kTransitions[flagState - 1][orderNo - 1];
}

// The order picked by the draws a (0 or 1) and b (0 to 4). Order 1 comes
// three times in ten, every other order once in ten.
inline constexpr std::int16_t kOrderByDraw[2][5] = {
    {1, 5, 6, 7, 8},
    {1, 1, 2, 3, 4},
};

constexpr std::int16_t OrderFromDraw(int a, int b) { return kOrderByDraw[a][b]; }

}  // namespace totepon
