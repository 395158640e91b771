// The tests that are made once per line, to choose its path. Lanes 0 and 1 are x and y.
#pragma once

#include <cstdint>

#include "scanline/build_rules.h"
#include "scanline/line.h"

namespace sint16_rgba::SINT16_BUILD {

inline Int4 isWhole(Float4 step) { return toFloat(roundToInt(step)) == step; }

// The stability test: whether the fraction of a position stays short of the next texel when whole
// steps, `steps` of them, are added to it and the sum is rounded.
inline Int4 isStable(const Image& image, Float4 position, std::int32_t steps) {
  const auto error = Float4(Int4(splat(float(steps) * 0x1p-23F)) & image.conversion().absMask);
  return position - floor(position) < image.sampling().unitStep - error;
}

// The axes along which the taps of every texel can be stepped from those of the origin. Without a
// whole step along x or y there is nothing to test, though some builds test all the same.
template <Sampler S, class Layout>
Int4 qualifiedAxes(const Line<Layout>& line) {
  const Int4 whole = isWhole(line.step);
  if (!kTestsEveryLine<S> && whole[0] == 0 && whole[1] == 0) return whole;
  const Float4 centred = line.origin - line.image.sampling().halfTexel;
  return whole & isStable(line.image, centred, line.index(line.count - 1));
}

// The whole-line test: both ends lie beyond the same edge by half a texel or more. All four lanes
// take part, which is why the lanes that an image lacks must describe one texel.
template <class Layout>
bool missesImage(const Line<Layout>& line) {
  const Float4 first = line.position(0);
  const Float4 last = line.position(line.count - 1);
  const Float4 halfTexel = line.image.sampling().halfTexel;
  return any((max(first, last) <= -halfTexel) |
             (min(first, last) - halfTexel >= line.image.extents.size));
}

}  // namespace sint16_rgba::SINT16_BUILD
