// Bilinear filtering of four samples of a 2D image. All paths give the same bits.
#pragma once

#include "image/axis.h"
#include "image/image.h"
#include "quad/fetch.h"

namespace sint16_rgba::SINT16_BUILD {

// The sixteen taps of four samples.
struct Footprint {
  // Under clamp to border: some tap is outside; every sample has all its taps outside.
  bool touchesBorder() const { return any(x.lower | x.upper | y.lower | y.upper); }
  bool missesImage() const { return all((x.lower & x.upper) | (y.lower & y.upper)); }

  Taps x;
  Taps y;
};

template <Sampler S>
Footprint footprintAt(const Image& image, Float4 x, Float4 y) {
  return {linearTaps<S>(x, image.along(0)), linearTaps<S>(y, image.along(1))};
}

// Along x, then along y. fetch(columns, rows) gives one tap of each sample.
template <Shortcut Take, class Fetch>
Group blendFootprint(const Footprint& taps, Fetch fetch) {
  return blendAlong<Take>(taps.y, [&](Int4 rows) {
    return blendAlong<Take>(taps.x, [&](Int4 columns) { return fetch(columns, rows); });
  });
}

template <Shortcut Take>
Group blendGathered(const Image& image, const Footprint& taps) {
  return blendFootprint<Take>(taps, [&](Int4 x, Int4 y) { return gather(image, x, y); });
}

template <Shortcut Take>
Group blendAtBorder(const Image& image, const Footprint& taps) {
  return blendFootprint<Take>(taps, [&](Int4 x, Int4 y) { return gatherAtBorder(image, x, y); });
}

// The two paths for samples that share their rows read one block of each. The second block goes by
// its own row index: where repeat has wrapped that, it steps back to row 0.

// One column apart: four texels of a row, and a fifth if the samples have two taps each.
inline Group blendConsecutive(const Image& image, const Footprint& taps) {
  return blendAlong<Shortcut::Yes>(taps.y, [&](Int4 rows) {
    const std::byte* block = image.texel(taps.x.lower[0], rows[0]);
    const Group left = fetchSpaced(block);
    if (all(taps.x.lower == taps.x.upper)) return left;
    const Float4 fifth = loadColor<Float4>(block + 4 * kTexelBytes);
    return lerp(left, join(quad<1>(left), quad<2>(left), quad<3>(left), fifth),
                spread(taps.x.weight));
  });
}

// Two columns apart, with two taps each: eight texels of a row.
inline Group blendPaired(const Image& image, const Footprint& taps) {
  return blendAlong<Shortcut::Yes>(taps.y, [&](Int4 rows) {
    const std::byte* block = image.texel(taps.x.lower[0], rows[0]);
    return lerp(fetchSpaced(block, 2 * kTexelBytes),
                fetchSpaced(block + kTexelBytes, 2 * kTexelBytes), spread(taps.x.weight));
  });
}

template <Sampler S>
Group readBilinear(const Image& image, Float4 x, Float4 y) {
  const Footprint taps = footprintAt<S>(image, x, y);
  if (kHasBorder<S> && taps.touchesBorder()) return blendAtBorder<Shortcut::Yes>(image, taps);

  // Only samples that share their rows can lie one or two columns apart, and only they need the
  // host's lane numbers.
  if (all(sameAsFirst(taps.y.lower) & sameAsFirst(taps.y.upper))) {
    const Int4 lanes = image.sampling().laneOffsets;
    const auto spaced = [&](Int4 offsets) {
      return all((wrappingSub(taps.x.lower, offsets) == splat(taps.x.lower[0])) &
                 (wrappingSub(taps.x.upper, offsets) == splat(taps.x.upper[0])));
    };
    if (spaced(lanes)) return blendConsecutive(image, taps);
    const Int4 twoTaps = taps.x.upper == wrappingAdd(taps.x.lower, splat(1));
    if (spaced(wrappingAdd(lanes, lanes)) && all(twoTaps)) return blendPaired(image, taps);
  }
  return blendGathered<Shortcut::Yes>(image, taps);
}

}  // namespace sint16_rgba::SINT16_BUILD
