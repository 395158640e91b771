/*
 * Samples four points together, reading each on its own, and in a 2D image drops the linear blend
 * along an axis only when the two taps coincide there for all four points.
 */
#include "reference/group.h"

#include <algorithm>

namespace reference {

Color blendSlice(const Image& image, Taps x, Taps y, std::int64_t slice, bool skipX, bool skipY) {
  const auto row = [&](std::int64_t j) {
    const Color left = toColor(image.texel({x.lower, j, slice}));
    return skipX ? left : lerp(left, toColor(image.texel({x.upper, j, slice})), x.weight);
  };
  return skipY ? row(y.lower) : lerp(row(y.lower), row(y.upper), y.weight);
}

Group readFour(const Image& image, int axes, Sampler sampler, const Points& at) {
  const auto taps = [&](Point point, int axis) {
    return linearTaps(sampler, point[axis], image.extent[axis]);
  };
  const auto allCoincide = [&](int axis) {
    return std::all_of(at.begin(), at.end(), [&](Point point) {
      return taps(point, axis).lower == taps(point, axis).upper;
    });
  };
  const auto sample = [&](Point point) {
    if (!sampler.linear()) return read(image, {axes, false}, sampler, point);
    const Taps x = taps(point, 0);
    const Taps y = taps(point, 1);
    // One point with two distinct taps keeps the blend for the whole group, so a NaN weight in
    // another lane still gives NaN there. In 3D no blend is left out.
    if (axes == 2) return blendSlice(image, x, y, 0, allCoincide(0), allCoincide(1));
    const Taps z = taps(point, 2);
    return lerp(blendSlice(image, x, y, z.lower), blendSlice(image, x, y, z.upper), z.weight);
  };
  return {sample(at[0]), sample(at[1]), sample(at[2]), sample(at[3])};
}

}  // namespace reference
