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
template <class Layout, Shortcut Take, class Fetch>
Group blendFootprint(const Footprint& taps, Fetch fetch) {
  return blendAlong<Layout, Take>(taps.y, [&](Int4 rows) {
    return blendAlong<Layout, Take>(taps.x, [&](Int4 columns) { return fetch(columns, rows); });
  });
}

template <class Layout, Shortcut Take>
Group blendGathered(const Image& image, const Footprint& taps) {
  return blendFootprint<Layout, Take>(taps,
                                      [&](Int4 x, Int4 y) { return gather<Layout>(image, x, y); });
}

template <class Layout, Shortcut Take>
Group blendAtBorder(const Image& image, const Footprint& taps) {
  return blendFootprint<Layout, Take>(
      taps, [&](Int4 x, Int4 y) { return gatherAtBorder<Layout>(image, x, y); });
}

// For samples that share their rows and lie Spacing columns apart, so that each row is one block.
// The second block goes by its own row index: where repeat has wrapped it, it steps back to row 0.
template <class Layout, int Spacing>
Group blendBlocks(const Image& image, const Footprint& taps) {
  return blendFootprint<Layout, Shortcut::Yes>(taps, [&](Int4 x, Int4 y) {
    return fetchSpaced<Layout>(image.texel(x[0], y[0]), Spacing * kTexelBytes);
  });
}

template <Sampler S, class Layout>
Group readBilinear(const Image& image, Float4 x, Float4 y) {
  const Footprint taps = footprintAt<S>(image, x, y);
  if (kHasBorder<S> && taps.touchesBorder())
    return blendAtBorder<Layout, Shortcut::Yes>(image, taps);

  if (sameInAllLanes(taps.y.lower) && sameInAllLanes(taps.y.upper)) {
    const Int4 lanes = image.sampling().laneOffsets;
    const bool consecutive =
        sameInAllLanes(taps.x.lower - lanes) && sameInAllLanes(taps.x.upper - lanes);
    if (consecutive) return blendBlocks<Layout, 1>(image, taps);

    const bool paired =
        sameInAllLanes(taps.x.lower - 2 * lanes) && all(taps.x.upper == taps.x.lower + 1);
    if (paired) return blendBlocks<Layout, 2>(image, taps);
  }
  return blendGathered<Layout, Shortcut::Yes>(image, taps);
}

}  // namespace sint16_rgba::SINT16_BUILD
