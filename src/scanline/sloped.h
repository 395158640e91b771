// Bilinear filtering by whole steps that change the row, in any of the four directions.
#pragma once

#include <cstdint>

#include "scanline/inside_run.h"
#include "scanline/line.h"
#include "scanline/outside.h"
#include "scanline/read_ahead.h"
#include "scanline/zones.h"

namespace sint16_rgba::SINT16_BUILD {

// Out of line, so that the short paths of the same entry keep the code that they had.
template <Sampler S, class Layout>
[[gnu::noinline]] void readSloped(const Line<Layout>& line, const SteppedAxis& x,
                                  const SteppedAxis& y) {
  const Zones zones = intersect(x.zones(line.groups()), y.zones(line.groups()));
  Outside<S>::fill(line, zones.before());
  readRunByEntry<S>(line, zones.entering());
  if (const Run run = zones.inside(); !run.empty()) {
    const std::int64_t stride = line.image.offset(x.step, y.step);
    const auto tapRow = [&](std::int64_t below) {
      return TapRow{line.image.texel(x.lowerTap(run.begin), y.lowerTap(run.begin) + below), stride};
    };
    const bool readsAhead = spansFarRows(line, line.step) && spreadsOverCacheSets(stride);
    blendRows<Layout>({run, {tapRow(0), tapRow(y.span)}, x.weight, y.weight, readsAhead}, line.out);
  }
  readRunByEntry<S>(line, zones.leaving());
  Outside<S>::fill(line, zones.past());
}

}  // namespace sint16_rgba::SINT16_BUILD
