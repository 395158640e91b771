// The jobs that resample one square picture into another, and the peer that they are timed against.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "harness.h"

namespace bench {

struct Resampling {
  std::string name;
  Sampler sampler;

  // In texels: texel (x, y) of the result is sampled at origin + x * across + y * down ...
  Float4 origin;
  Float4 across;
  Float4 down;

  // ... unless these hold the position of each.
  std::shared_ptr<float[]> mapX = nullptr;
  std::shared_ptr<float[]> mapY = nullptr;
};

// Defined only in a benchmark that is built with the peer.
std::string peerName();
std::function<void()> peerWork(const Resampling& job, const Picture& from, const Picture& to);

}  // namespace bench
