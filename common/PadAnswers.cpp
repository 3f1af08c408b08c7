/*
 * Turns whole pad readings into presses and releases of the answer keys. Each reading replaces
 * what its pad holds, and PadSet compares the union of its pads before and after. A key held on
 * two pads is therefore released only when the second lets go.
 */
#include "PadAnswers.h"

#include <cstddef>

namespace totepon {
namespace {

// A stick's side after reading `value`, given its side before.
int StickSide(int before, double value) {
  // A stick past the press line keeps its side until it is inside the release line, so jitter at
  // one line gives no repeated presses.
  if (value <= -kStickPress) return -1;
  if (value >= kStickPress) return +1;
  if (value > -kStickRelease && value < kStickRelease) return 0;
  return before;  // between the two lines: as it was
}

}  // namespace

void PadAnswers::Update(const PadReading& reading) {
  // The loops below only set keys, so old ones must go first; stickSides_ stays, as StickSide
  // needs the side before.
  keys_ = {};
  for (const PadButtonAnswer& answer : kPadButtonAnswers) {
    if (reading.buttons[static_cast<std::size_t>(answer.button)]) keys_[IndexOf(answer.key)] = true;
  }
  for (const PadStickAnswer& answer : kPadStickAnswers) {
    const auto stick = static_cast<std::size_t>(answer.stick);
    stickSides_[stick] = StickSide(stickSides_[stick], reading.sticks[stick]);
    if (stickSides_[stick] < 0) keys_[IndexOf(answer.up)] = true;
    if (stickSides_[stick] > 0) keys_[IndexOf(answer.down)] = true;
  }
  start_ = reading.buttons[static_cast<std::size_t>(PadButton::Start)];
}

bool PadAnswers::Holds(Key key) const { return keys_[IndexOf(key)]; }

PadChanges PadSet::Update(int pad, const PadReading& reading) {
  const Union before = Now();
  pads_[pad].Update(reading);
  return Between(before, Now());
}

PadChanges PadSet::Remove(int pad) {
  const Union before = Now();
  // Keys that only this pad held come out as released, so none stays down after it goes.
  pads_.erase(pad);
  return Between(before, Now());
}

PadSet::Union PadSet::Now() const {
  Union now;
  for (const auto& [pad, answers] : pads_) {
    for (std::size_t i = 0; i < kAnswerKeys.size(); ++i) now.keys[i] = now.keys[i] || answers.Holds(kAnswerKeys[i]);
    now.start = now.start || answers.HoldsStart();
  }
  return now;
}

PadChanges PadSet::Between(const Union& before, const Union& after) {
  PadChanges changes;
  for (std::size_t i = 0; i < kAnswerKeys.size(); ++i) {
    if (after.keys[i] && !before.keys[i]) changes.pressed.push_back(kAnswerKeys[i]);
    if (before.keys[i] && !after.keys[i]) changes.released.push_back(kAnswerKeys[i]);
  }
  changes.startPressed = after.start && !before.start;
  return changes;
}

}  // namespace totepon
