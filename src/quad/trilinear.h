// Trilinear filtering of four samples of a 3D image: always thirty-two taps and seven blends.
#pragma once

#include "image/axis.h"
#include "image/image.h"
#include "quad/bilinear.h"
#include "quad/fetch.h"

namespace sint16_rgba::SINT16_BUILD {

template <Sampler S>
Group readTrilinear(const Image& image, Float4 x, Float4 y, Float4 z) {
  const Footprint inSlice = footprintAt<S>(image, x, y);
  return blendAlong<Shortcut::No>(linearTaps<S>(z, image.along(2)), [&](Int4 slices) {
    return blendFootprint<Shortcut::No>(inSlice, [&](Int4 columns, Int4 rows) {
      return kHasBorder<S> ? gatherAtBorder(image, columns, rows, slices)
                           : gather(image, columns, rows, slices);
    });
  });
}

}  // namespace sint16_rgba::SINT16_BUILD
