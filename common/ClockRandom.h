#pragma once
// Random numbers from the standard library, seeded from the clock.
#include <chrono>
#include <random>

#include "RandomSource.h"

namespace totepon {

class ClockRandom : public RandomSource {
 public:
  void Reseed() override {
    engine_.seed(static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                                        std::random_device{}()));
  }
  // 32 random bits over 2^32: exactly representable, and never 1.
  double Next() override { return engine_() / 4294967296.0; }

 private:
  std::mt19937 engine_;
};

}  // namespace totepon
