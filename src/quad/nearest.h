// Nearest filtering of four samples.
#pragma once

#include "image/axis.h"
#include "image/image.h"
#include "quad/fetch.h"

namespace sint16_rgba::SINT16_BUILD {

// Four neighbouring texels of a row are one block. Whether the columns are neighbours is asked by
// subtracting lane numbers: the read's own, unless a scanline passes the host's.
template <Sampler S, class Layout>
Group readNearest(const Image& image, Float4 x, Float4 y, Int4 lanes = kLaneNumbers) {
  const Int4 columns = nearestIndex<S>(x, image.along(0));
  const Int4 rows = nearestIndex<S>(y, image.along(1));
  if (kHasBorder<S> && any(columns | rows)) return gatherAtBorder<Layout>(image, columns, rows);
  if (all(sameAsFirst(rows) & sameAsFirst(wrappingSub(columns, lanes)))) {
    return fetchSpaced<Layout>(image.texel(columns[0], rows[0]));
  }
  return gather<Layout>(image, columns, rows);
}

template <Sampler S, class Layout>
Group readNearest(const Image& image, Float4 x, Float4 y, Float4 z) {
  const Int4 columns = nearestIndex<S>(x, image.along(0));
  const Int4 rows = nearestIndex<S>(y, image.along(1));
  const Int4 slices = nearestIndex<S>(z, image.along(2));
  if (kHasBorder<S> && any(columns | rows | slices)) {
    return gatherAtBorder<Layout>(image, columns, rows, slices);
  }
  return gather<Layout>(image, columns, rows, slices);
}

}  // namespace sint16_rgba::SINT16_BUILD
