#pragma once
// Uniform random numbers for drawing the orders.

namespace totepon {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Seeds the generator afresh from the clock.
  virtual void Reseed() = 0;
  // A number in [0, 1).
  virtual double Next() = 0;
};

}  // namespace totepon
