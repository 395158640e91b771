// Four- and eight-texel reads. Lane k of each coordinate vector belongs to sample k.
#pragma once

#include "quad/bilinear.h"
#include "quad/nearest.h"
#include "quad/trilinear.h"
#include "sint16_rgba/tables.h"

namespace sint16_rgba::SINT16_BUILD {

// A nearest read asks whether four columns are neighbours by `lanes`; a bilinear one always by the
// host's lane offsets.
template <Sampler S, class Layout>
Group readFour(const Image& image, Float4 x, Float4 y, Int4 lanes = kLaneNumbers) {
  if constexpr (S.filter == Filter::Linear) {
    return Layout::arrange(readBilinear<S>(image, x, y));
  } else {
    return readNearest<S, Layout>(image, x, y, lanes);
  }
}

template <Sampler S, class Layout>
Group readFour(const Image& image, Float4 x, Float4 y, Float4 z) {
  if constexpr (S.filter == Filter::Linear) {
    return Layout::arrange(readTrilinear<S>(image, x, y, z));
  } else {
    return readNearest<S, Layout>(image, x, y, z);
  }
}

template <Sampler S, class Layout>
constexpr bool kNamesNoEntry = false;

// The four-texel entry of each sampler and layout, which the eight-texel and scanline reads call:
// the file that names the entries gives each its value. One that it does not name is an error.
template <Sampler S, class Layout>
constexpr ReadFour2d* kFourTexelEntry = [] {
  static_assert(kNamesNoEntry<S, Layout>, "no four-texel entry is named for this sampler");
  return nullptr;
}();

template <Sampler S, class Layout>
EightColors<kBuild> readEight(const ImageInfo* image, Float8 x, Float8 y) {
  const Group first = kFourTexelEntry<S, Layout>(image, quad<0>(x), quad<0>(y));
  const Group second = kFourTexelEntry<S, Layout>(image, quad<1>(x), quad<1>(y));
  EightColors<kBuild> colors;
  Layout::storeEight(colors.values, first, second);
  return colors;
}

}  // namespace sint16_rgba::SINT16_BUILD
