// The path that serves any sampler and any line: the four-texel read, inlined, for each group.
#pragma once

#include "quad/read.h"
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

  // The nearest clamp-to-border walk of the AVX10 build finds neighbouring columns by the host's
  // lane numbers; that of the other builds, like the four-texel read, by its own.
  constexpr bool kHostLanes =
      S.filter == Filter::Nearest && kHasBorder<S> && kBuild == Build::AVX10;
  const Int4 lanes = kHostLanes ? line.image.sampling().laneOffsets : kLaneNumbers;

  Walk walk(line);
  const ReadAhead<S, Layout> ahead(line);
  while (walk.group < groups) {
    ahead.request(walk.indices);
    if constexpr (S.filter == Filter::Nearest) {
      walk.put(readNearest<S, Layout>(line.image, walk.x(), walk.y(), lanes));
    } else {
      walk.put(readFour<S, Layout>(line.image, walk.x(), walk.y()));
    }
  }
  if constexpr (kUnguarded) {
    if (walk.more()) readByEntry<Sampler{AddressMode::ClampToEdge, S.coordinates, S.filter}>(walk);
  }
}

}  // namespace sint16_rgba::SINT16_BUILD
