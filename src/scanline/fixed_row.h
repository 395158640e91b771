// Bilinear filtering along a row by any step, when both tap rows lie inside the image. The rows and
// their weight are settled once; the results are those of the general path.
#pragma once

#include <cstddef>

#include "quad/fetch.h"
#include "scanline/line.h"
#include "scanline/outside.h"

namespace sint16_rgba::SINT16_BUILD {

// `origin` holds the taps of the line's origin, unclamped.
template <Sampler S, class Layout>
void readFixedRow(const Line<Layout>& line, const Taps& origin) {
  Walk walk(line);
  const Extents width = line.image.along(0);
  const Float4 halfTexel = line.image.sampling().halfTexel;
  // The tests take the host's half texel, the taps their own 0.5. A NaN position is neither inside
  // nor outside, so its group is an edge group.
  const auto inside = [&] {
    return all((walk.x() >= halfTexel) & (walk.x() - halfTexel <= toFloat(width.limit)));
  };
  const auto outside = [&] {
    return Outside<S>::kFillsWalks &&
           all((walk.x() <= -halfTexel) | (walk.x() - halfTexel >= width.size));
  };
  const auto blendRow = [&](int row) {
    return blendAlong<Shortcut::No>(tapsInside(walk.x() - 0.5F), [&](Int4 columns) {
      return gather(line.image, columns, splat(row));
    });
  };
  const int upperRow = origin.lower[1];
  const Group weight = repeat(splat(origin.weight[1]));

  while (walk.more() && outside()) Outside<S>::put(walk);
  while (walk.more() && !inside()) readByEntry<S>(walk);
  if (origin.upper[1] == upperRow) {
    while (walk.more() && inside()) walk.put(Layout::arrange(blendRow(upperRow)));
  } else {
    while (walk.more() && inside()) {
      walk.put(Layout::arrange(lerp(blendRow(upperRow), blendRow(upperRow + 1), weight)));
    }
  }
  while (walk.more() && !outside()) readByEntry<S>(walk);
  Outside<S>::fillRest(walk);
}

}  // namespace sint16_rgba::SINT16_BUILD
