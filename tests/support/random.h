// Seeded inputs that favour the places where rules change. Every run sees the same ones, unless
// --gtest_shuffle or --gtest_random_seed=N asks for others.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <random>

#include "reference/texel.h"

inline constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
inline constexpr float kInf = std::numeric_limits<float>::infinity();

class Random {
 public:
  std::uint32_t bits() { return std::uint32_t(engine_()); }
  bool oneIn(std::uint32_t n) { return bits() % n == 0; }
  int between(int low, int high) { return low + int(bits() % std::uint32_t(high - low + 1)); }
  float between(float low, float high) { return low + (high - low) * float(bits() * 0x1p-32); }

  template <class Value>
  Value pick(std::initializer_list<Value> values) {
    return values.begin()[bits() % values.size()];
  }

  float hostile() {
    const float size = pick({kNan, kInf, 3.4e38F, 1e10F, 0x1p32F, 0x1p32F - 256, 3e9F, 0x1p31F,
                             0x1p31F - 128, 0x1p30F, 0x1p24F, 0x1p23F + 1, 0x1p-25F, 1e-40F, 0.0F});
    return oneIn(2) ? size : -size;
  }

  // The value, or now and then the float next to it.
  float nudged(float value) {
    return oneIn(4) ? std::nextafter(value, pick({-kInf, kInf})) : value;
  }

  // In texels, on and around an axis; often a whole number of quarter texels.
  float position(std::int64_t extent) {
    const float anywhere = between(-2.0F, float(extent) + 2);
    return oneIn(2) ? anywhere : nudged(std::round(anywhere * 4) / 4);
  }

  // Any coordinate that a caller may pass to the sampler.
  float coordinate(reference::Sampler sampler, std::int64_t extent) {
    for (;;) {
      float value = position(extent);
      if (sampler.normalized()) value /= float(extent);
      if (sampler.mode() >= reference::kRepeat && oneIn(2)) value += float(between(-3, 3));
      if (oneIn(10)) value = hostile();
      if (reference::withinLimits(sampler, value, extent)) return value;
    }
  }

 private:
  static std::uint32_t seed() {
    const bool asked = GTEST_FLAG_GET(shuffle) || GTEST_FLAG_GET(random_seed) != 0;
    return asked ? testing::UnitTest::GetInstance()->random_seed() : 1;
  }

  std::mt19937 engine_{seed()};
};
