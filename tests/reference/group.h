// The scalar reference for four samples at once. It differs from four one-texel reads only in which
// blends it leaves out, and so only where a coordinate is not finite.
#pragma once

#include "reference/texel.h"

namespace reference {

using Group = std::array<Color, 4>;
using Points = std::array<Point, 4>;

// All blends of one slice, except those along an axis that is to be skipped.
Color blendSlice(const Image& image, Taps x, Taps y, std::int64_t slice = 0, bool skipX = false,
                 bool skipY = false);

Group readFour(const Image& image, int axes, Sampler sampler, const Points& at);

}  // namespace reference
