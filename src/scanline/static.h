// Groups whose texels all read the same: a line that does not move, or a run clamped to one edge.
#pragma once

#include "scanline/line.h"
#include "texel/read.h"

namespace sint16_rgba::SINT16_BUILD {

template <Sampler S, class Layout>
void readStatic(const Line<Layout>& line, Run run) {
  if (run.empty()) return;
  line.fill(run, Layout::arrange(
                     repeat(readOne<Float4, k2d, S>(line.image, line.position(4 * run.begin)))));
}

}  // namespace sint16_rgba::SINT16_BUILD
