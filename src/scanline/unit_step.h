// Nearest filtering with clamp to border, for a step of (1, 0): zeros, a copy of the row, zeros.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "quad/fetch.h"
#include "scanline/line.h"
#include "scanline/outside.h"

namespace sint16_rgba::SINT16_BUILD {

// A step of one texel along the row, from an origin whose fraction stays short of the next column
// over the count of the line: then the columns can be counted rather than found.
template <class Layout>
bool isUnitStep(const Line<Layout>& line) {
  const float unitStep = line.image.sampling().unitStep[0];
  if (line.step[0] != unitStep || line.step[1] != 0) return false;
  const Int4 steps = Int4(splat(float(std::int32_t(line.count - 1))));
  const float bound = unitStep + Float4(steps & line.image.conversion().absMask)[0] * -0x1p-23F;
  return (line.origin - floor(line.origin))[0] < bound;
}

// How many groups to copy, from the walk's own on. The positions end the run, each layout in its
// own way; but they round and can stall, so the columns left in the row always bound it.
template <class Layout>
std::size_t insideGroups(const Walk<Layout>& walk) {
  const float width = walk.line.image.extents.size[0];
  const Float4 x = walk.x();
  if (!(all(x >= 0) && x[0] < width)) return 0;

  const int columnsLeft = int(width) - truncate(x)[0];
  std::size_t groups = min<std::size_t>(columnsLeft / 4, walk.line.groups() - walk.group);
  if constexpr (std::is_same_v<Layout, Transposed>) {
    return min(groups, std::size_t((width + 0.5F - x[0]) * 0.25F));
  } else {
    const auto xOf = [&](std::size_t k) {
      return walk.line.along(0, walk.indices + float(k) * walk.groupStep);
    };
    while (groups > 0 && !all(xOf(groups - 1) < width)) --groups;
    return groups;
  }
}

// Columns are counted from the first, not taken from each texel's own rounded position.
template <class Layout>
void copyInsideRun(Walk<Layout>& walk, int row) {
  const std::size_t groups = insideGroups(walk);
  if (groups == 0) return;
  const std::byte* first = walk.line.image.texel(truncate(walk.x())[0], row);
#pragma unroll 4
  for (std::size_t k = 0; k < groups; ++k) {
    walk.line.out.put(4 * (walk.group + k), fetchSpaced<Layout>(first + 4 * k * kTexelBytes));
  }
  // In one jump, which is the same as group by group while the indices are exact.
  walk.group += groups;
  walk.indices += float(groups) * walk.groupStep;
}

template <Sampler S, class Layout>
void readUnitStep(const Line<Layout>& line) {
  const int row = nearestIndex<S>(line.origin, line.image.extents)[1];
  if (row < 0) return Outside<S>::fillLine(line);

  // A normalized step of 1 is a whole image, so such a line has nothing to copy.
  constexpr bool kInTexels = S.coordinates == Coordinates::Unnormalized;
  Walk walk(line);
  walk.line.step[0] = 1;  // which the test found the step to be
  if constexpr (kInTexels && std::is_same_v<Layout, Transposed>) {
    // This layout advances the positions themselves, by a 4 of its own, so they keep the first
    // group's rounding.
    walk.indices = walk.x();
    walk.groupStep = splat(4.0F);
    walk.line.origin[0] = 0;
  }

  while (walk.more() && !any(walk.x() >= 0)) Outside<S>::put(walk);
  if (walk.more() && !all(walk.x() >= 0)) readByEntry<S>(walk);
  if constexpr (kInTexels) copyInsideRun(walk, row);
  if (walk.more()) readByEntry<S>(walk);
  Outside<S>::fillRest(walk);
}

}  // namespace sint16_rgba::SINT16_BUILD
