// Bilinear filtering along any line: each texel by its own position, with no tests for block paths.
#pragma once

#include "quad/bilinear.h"
#include "scanline/line.h"
#include "scanline/outside.h"
#include "scanline/read_ahead.h"

namespace sint16_rgba::SINT16_BUILD {

// Walks the line once, blending each group from a footprint computed at the walk's current
// position. With a border, consecutive loops split the line into stretches, and each resumes at
// the group where the last one stopped.
template <Sampler S, class Layout>
void readGeneral(const Line<Layout>& line) {
  Walk walk(line);
  const ReadAhead<S, Layout> ahead(line);
  const auto taps = [&] { return footprintAt<S>(line.image, walk.x(), walk.y()); };
  const auto inside = [&] {
    // Asks for taps 32 indices on, eight groups ahead, and must run before put advances the
    // indices.
    ahead.request(walk.indices);
    return Layout::arrange(blendGathered<Shortcut::No>(line.image, taps()));
  };
  const auto atBorder = [&] {
    ahead.request(walk.indices);
    return Layout::arrange(blendAtBorder<Shortcut::No>(line.image, taps()));
  };

  if constexpr (kHasBorder<S>) {
    while (walk.more() && taps().missesImage()) Outside<S>::put(walk);
    while (walk.more() && taps().touchesBorder()) walk.put(atBorder());
    while (walk.more() && !taps().touchesBorder()) walk.put(inside());
    while (walk.more() && !taps().missesImage()) walk.put(atBorder());
    // A straight line that has left the image cannot return, so the remaining groups need no test.
    Outside<S>::fillRest(walk);
  } else {
    while (walk.more()) walk.put(inside());
  }
}

}  // namespace sint16_rgba::SINT16_BUILD
