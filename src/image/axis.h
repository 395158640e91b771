// From coordinates to texel indices: the per-axis rules behind every read. Each works on four
// independent lanes. Under clamp to border an index outside the image comes out negative.
#pragma once

#include "image/image.h"
#include "simd/simd.h"
#include "sint16_rgba/sampler.h"

namespace sint16_rgba::SINT16_BUILD {

template <Sampler S>
constexpr bool kHasBorder = S.address == AddressMode::ClampToBorder;

// The rule for integer coordinates.
template <AddressMode Mode>
Int4 clampIndex(Int4 index, Extents extents) {
  if constexpr (Mode == AddressMode::ClampToBorder) return index | (index > extents.limit);
  if constexpr (Mode == AddressMode::ClampToEdge) return max(min(index, extents.limit), Int4{});
  return index;
}

// The position in texels. The two repeating modes fold it into [0, size], both ends included.
template <Sampler S>
Float4 position(Float4 coordinate, Extents extents) {
  if constexpr (S.address == AddressMode::Repeat) {
    coordinate -= floor(coordinate);
  } else if constexpr (S.address == AddressMode::MirroredRepeat) {
    coordinate = abs(coordinate - 2 * rint(0.5F * coordinate));
  }
  return S.coordinates == Coordinates::Normalized ? coordinate * extents.size : coordinate;
}

// Into [0, last index]; NaN goes to the last index.
inline Float4 clampPosition(Float4 at, Extents extents) {
  return max(min(at, extents.size - 1), Float4{});
}

template <Sampler S>
Int4 nearestIndex(Float4 coordinate, Extents extents) {
  const Float4 at = position<S>(coordinate, extents);
  if constexpr (S.address == AddressMode::ClampToBorder) {
    return truncate(at) | (at < 0) | (at >= extents.size);
  } else if constexpr (S.address == AddressMode::ClampToEdge) {
    return truncate(clampPosition(at, extents));
  } else if constexpr (S.address == AddressMode::Repeat) {
    return truncate(at) & (at != extents.size);
  } else {
    return truncate(min(at, extents.size - 1));
  }
}

// The two texels that linear filtering blends along an axis. They coincide on a texel's centre.
struct Taps {
  Int4 lower;
  Int4 upper;
  Float4 weight;  // of the upper tap
};

// `centred` counts from the centre of texel 0; `whole` is its floor, and `lower` that as an index.
inline Taps tapsFrom(Float4 centred, Float4 whole, Int4 lower) {
  return {lower, lower - (centred != whole), centred - whole};
}

inline Taps tapsAround(Float4 centred) {
  const Float4 whole = floor(centred);
  return tapsFrom(centred, whole, truncate(whole));
}

// For positions between the first and the last centre, where truncation is the floor.
inline Taps tapsInside(Float4 centred) {
  const Int4 lower = truncate(centred);
  return tapsFrom(centred, toFloat(lower), lower);
}

template <AddressMode Mode>
Taps clampTaps(Taps taps, Extents extents) {
  return {clampIndex<Mode>(taps.lower, extents), clampIndex<Mode>(taps.upper, extents),
          taps.weight};
}

template <Sampler S>
Taps linearTaps(Float4 coordinate, Extents extents) {
  const Float4 centred = position<S>(coordinate, extents) - 0.5F;
  if constexpr (S.address == AddressMode::None) {
    return tapsInside(centred);
  } else if constexpr (S.address == AddressMode::ClampToBorder) {
    return clampTaps<S.address>(tapsAround(centred), extents);
  } else if constexpr (S.address == AddressMode::Repeat) {
    // The lower tap can pass the limit too: on an even extent above 2^23, size - 0.5 rounds to
    // size.
    const Taps taps = tapsAround(centred);
    const Int4 lower = taps.lower + ((taps.lower < 0) & (extents.limit + 1));
    return {lower & (lower <= extents.limit), taps.upper & (taps.upper <= extents.limit),
            taps.weight};
  } else {
    // Beyond the outer centres both taps are the edge texel, whatever the weight.
    return tapsInside(clampPosition(centred, extents));
  }
}

// The layer of an image array, from lane 2: never scaled, wrapped or outside.
inline int layerIndex(Int4 coordinate, const Image& image) {
  return clampIndex<AddressMode::ClampToEdge>(coordinate, image.extents)[2];
}

// Only the SSE3 build looks at the host's rounding limit, beyond which it takes a float as whole;
// the conversion rounds whatever that leaves.
inline int layerIndex(Float4 coordinate, const Image& image) {
  const Float4 whole = rintAnySize(coordinate, image.sampling().roundingLimit);
  return roundToInt(clampPosition(whole, image.extents))[2];
}

}  // namespace sint16_rgba::SINT16_BUILD
