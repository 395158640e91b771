// Bilinear filtering by whole steps that change the row, in any of the four directions.
#pragma once

#include <cstddef>

#include "scanline/line.h"
#include "scanline/row_passes.h"
#include "scanline/zones.h"

namespace sint16_rgba::SINT16_BUILD {

template <Sampler S, class Layout>
void readSloped(const Line<Layout>& line, const SteppedAxis& x, const SteppedAxis& y) {
  Zones zones = intersect(x.zones(line.groups()), y.zones(line.groups()));
  if constexpr (!kHasBorder<S>) {
    // Clamped to one edge, the line still moves along it: there is nothing to fill.
    zones.reaches = 0;
    zones.isPast = zones.end;
  }

  line.fill(zones.before(), Group{});
  readEdgeGroups<S>(line, zones.entering());
  if (const Run run = zones.inside(); !run.empty()) {
    const std::byte* first = line.image.texel(x.lowerTap(run.begin), y.lowerTap(run.begin));
    blendRows<Layout>({run,
                       {first, first + line.image.offset(0, y.span)},
                       line.image.offset(x.step, y.step),
                       x.weight,
                       y.weight},
                      line.out);
  }
  readEdgeGroups<S>(line, zones.leaving());
  line.fill(zones.past(), Group{});
}

}  // namespace sint16_rgba::SINT16_BUILD
