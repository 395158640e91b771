// Bilinear filtering by whole steps that change the row, in any of the four directions.
#pragma once

#include <cstdint>

#include "scanline/inside_run.h"
#include "scanline/line.h"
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
    const auto tapRow = [&](std::int64_t below) {
      return TapRow{line.image.texel(x.lowerTap(run.begin), y.lowerTap(run.begin) + below),
                    line.image.offset(x.step, y.step)};
    };
    blendRows<Layout>({run, {tapRow(0), tapRow(y.span)}, x.weight, y.weight}, line.out);
  }
  readEdgeGroups<S>(line, zones.leaving());
  line.fill(zones.past(), Group{});
}

}  // namespace sint16_rgba::SINT16_BUILD
