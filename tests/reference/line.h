// The scalar reference for scanlines: the rules of each path, applied group by group.
#pragma once

#include <string>
#include <vector>

#include "reference/texel.h"

namespace reference {

struct Line {
  std::int32_t start;
  std::size_t count;
  std::array<float, 2> origin;
  std::array<float, 2> step;
};

struct Scanline {
  std::string path;
  // One letter per group, for what produced it. z: zeros; c: one clamped value; e: the four-texel
  // read; b: the general path's border blend; i: the inside run.
  std::string zones;
  std::vector<Color> texels;
};

Scanline readScanline(const Image& image, Sampler sampler, bool transposed, Line line);

}  // namespace reference
