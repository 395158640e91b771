// The path that serves any sampler and any line: the four-texel read, inlined, for each group. Only
// the lane numbers by which it finds neighbouring columns can differ from the entry's.
#pragma once

#include "quad/read.h"
#include "scanline/build_rules.h"
#include "scanline/line.h"
#include "scanline/read_ahead.h"

namespace sint16_rgba::SINT16_BUILD {

template <Sampler S, class Layout>
void readGeneric(const Line<Layout>& line) {
  // Without an address mode the caller vouches only for the texels it asked for. A last group that
  // holds more is clamped to the edge, which changes nothing for those. A count that wraps the
  // group count asks for no group at all.
  constexpr bool kUnguarded = S.address == AddressMode::None;
  const std::size_t groups = kUnguarded ? min(line.count / 4, line.groups()) : line.groups();

  const Int4 lanes =
      kFindsNeighboursByHostLanes<S> ? line.image.sampling().laneOffsets : kLaneNumbers;

  Walk walk(line);
  const ReadAhead<S, Layout> ahead(line);
  while (walk.group < groups) {
    ahead.request(walk.indices);
    walk.put(readFour<S, Layout>(line.image, walk.x(), walk.y(), lanes));
  }
  if constexpr (kUnguarded) {
    if (walk.more()) readByEntry<Sampler{AddressMode::ClampToEdge, S.coordinates, S.filter}>(walk);
  }
}

}  // namespace sint16_rgba::SINT16_BUILD
