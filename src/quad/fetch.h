// The ways to fetch four texels, and to blend them along an axis. Lane k belongs to texel k.
#pragma once

#include <cstddef>
#include <cstdint>

#include "image/axis.h"
#include "image/image.h"
#include "image/layout.h"

namespace sint16_rgba::SINT16_BUILD {

// What stands in for a tap outside the image, and for the tap beside it.
constexpr std::byte kBorderTexels[2 * kTexelBytes] = {};

// Four texels, each from its own place inside the image.
template <class Layout = Plain>
Group gather(const Image& image, Int4 x, Int4 y, Int4 z = {}) {
  const auto address = [&](int k) { return image.texel(x[k], y[k], z[k]); };
  return Layout::fetch({address(0), address(1), address(2), address(3)});
}

// The same, but a lane with a negative index takes the border colour.
template <class Layout = Plain>
Group gatherAtBorder(const Image& image, Int4 x, Int4 y, Int4 z = {}) {
  const int outside = signs(x | y | z);
  const auto address = [&](int k) {
    return (outside >> k & 1) != 0 ? kBorderTexels : image.texel(x[k], y[k], z[k]);
  };
  return Layout::fetch({address(0), address(1), address(2), address(3)});
}

// Four texels `stride` bytes apart, from one address. The offsets are formed in 64 bits, as in
// `Image::offset`.
template <class Layout = Plain>
Group fetchSpaced(const std::byte* first, std::int64_t stride = kTexelBytes) {
  const auto at = [&](std::int64_t k) { return first + std::ptrdiff_t(k * stride); };
  return Layout::fetch({first, at(1), at(2), at(3)});
}

inline Int4 sameAsFirst(Int4 v) { return v == splat(v[0]); }

// Whether a blend is left out when its taps coincide in all four lanes. For finite weights that
// saves work and changes nothing.
enum class Shortcut { No, Yes };

template <Shortcut Take, class ValueAt>
Group blendAlong(const Taps& taps, ValueAt valueAt) {
  const Group lower = valueAt(taps.lower);
  if (Take == Shortcut::Yes && all(taps.lower == taps.upper)) return lower;
  return lerp(lower, valueAt(taps.upper), spread(taps.weight));
}

}  // namespace sint16_rgba::SINT16_BUILD
