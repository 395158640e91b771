// One-texel reads. The lanes of the coordinate vector are the axes of one sample.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "image/axis.h"
#include "image/color.h"
#include "image/image.h"

namespace sint16_rgba::SINT16_BUILD {

struct Shape {
  int axes;      // that the sampler applies to
  bool layered;  // lane 2 picks a layer
};

constexpr Shape k1d = {1, false};
constexpr Shape k2d = {2, false};
constexpr Shape k3d = {3, false};
constexpr Shape k1dArray = {1, true};
constexpr Shape k2dArray = {2, true};

template <Shape Of>
bool outsideOnAnyAxis(Int4 index) {
  return (signs(index) & ((1 << Of.axes) - 1)) != 0;
}

// Blends the first `Axes` axes, from `corner` on, x innermost. It leaves out what coinciding or
// outside taps do not need; for NaN and infinite coordinates that decides between 0 and NaN.
template <int Axes, bool AtBorder>
Float4 blendAxes(const Image& image, const std::byte* corner, const Taps& taps) {
  if constexpr (Axes == 0) {
    return loadColor<Float4>(corner);
  } else {
    constexpr int kAxis = Axes - 1;
    const auto valueAt = [&](std::int64_t tap) {
      if (AtBorder && tap < 0) return Float4{};
      const std::int64_t offset =
          image.offset(kAxis == 0 ? tap : 0, kAxis == 1 ? tap : 0, kAxis == 2 ? tap : 0);
      return blendAxes<kAxis, AtBorder>(image, corner + std::ptrdiff_t(offset), taps);
    };
    const Float4 lower = valueAt(taps.lower[kAxis]);
    if (taps.lower[kAxis] == taps.upper[kAxis]) return lower;
    return lerp(lower, valueAt(taps.upper[kAxis]), splat(taps.weight[kAxis]));
  }
}

template <Shape Of, Sampler S>
Float4 readLinear(const Image& image, Float4 coordinate, int layer) {
  const Taps taps = linearTaps<S>(coordinate, image.extents);
  const std::byte* corner = image.texel(0, 0, layer);
  if (kHasBorder<S> && outsideOnAnyAxis<Of>(taps.lower | taps.upper)) {
    // A 1D read never blends border with border, so it gives 0 even for NaN.
    if (Of.axes == 1 && outsideOnAnyAxis<Of>(taps.lower & taps.upper)) return Float4{};
    return blendAxes<Of.axes, true>(image, corner, taps);
  }
  return blendAxes<Of.axes, false>(image, corner, taps);
}

template <class Color, Shape Of, Sampler S>
Color readIndexed(const Image& image, Int4 index, int layer) {
  if (kHasBorder<S> && outsideOnAnyAxis<Of>(index)) return Color{};
  return loadColor<Color>(image.texel(index[0], index[1], Of.axes == 3 ? index[2] : layer));
}

template <class Color, Shape Of, Sampler S, class Coordinate>
Color readOne(const Image& image, Coordinate coordinate) {
  const int layer = Of.layered ? layerIndex(coordinate, image) : 0;
  if constexpr (std::is_same_v<Coordinate, Int4>) {
    return readIndexed<Color, Of, S>(image, clampIndex<S.address>(coordinate, image.extents),
                                     layer);
  } else if constexpr (S.filter == Filter::Nearest) {
    return readIndexed<Color, Of, S>(image, nearestIndex<S>(coordinate, image.extents), layer);
  } else {
    return readLinear<Of, S>(image, coordinate, layer);
  }
}

}  // namespace sint16_rgba::SINT16_BUILD
