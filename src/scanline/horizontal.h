// Bilinear filtering by whole steps along a row. Every texel shares the origin's weights, so only
// the groups that straddle an edge need positions of their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "quad/bilinear.h"
#include "scanline/build_rules.h"
#include "scanline/inside_run.h"
#include "scanline/line.h"
#include "scanline/outside.h"
#include "scanline/zones.h"

namespace sint16_rgba::SINT16_BUILD {

// `rows` holds the line's two rows in every lane, already clamped.
template <class Layout>
void readInsideRun(const Line<Layout>& line, const SteppedAxis& x, const Taps& rows, Run run) {
  if (run.empty()) return;
  const auto tapRow = [&](int row) {
    if (row < 0) return kBorderRow;
    return TapRow{line.image.texel(x.lowerTap(run.begin), row), line.image.offset(x.step, 0)};
  };
  const float weightY = rows.lower[0] == rows.upper[0] ? 0 : rows.weight[0];
  blendRows<Layout>({run, {tapRow(rows.lower[0]), tapRow(rows.upper[0])}, x.weight, weightY, false},
                    line.out);
}

// At a step of 1 or -1 the transposed layout keeps the origin's weights for one group after the
// inside run, if only its very last tap is outside. Not so when the lower row is border, nor,
// going left in some builds, after an odd number of inside groups.
template <Sampler S, class Layout>
void extendInsideRun(const Line<Layout>& line, const SteppedAxis& x, const Taps& rows,
                     Zones& zones) {
  if (zones.inside().empty() || zones.leaving().empty() || x.span == 0 || rows.upper[0] < 0) return;
  const std::int64_t first = x.lowerTap(zones.leavingFrom);
  if (!(x.step == 1 && first + 3 == x.limit) && !(x.step == -1 && first - 3 == -1)) return;
  if (kExtendsAfterPairsOnly<S> && x.step == -1 &&
      (zones.leavingFrom - zones.insideFrom) % 2 != 0) {
    return;
  }

  const Int4 lower = int(first) + int(x.step) * kLaneNumbers;
  const Taps columns =
      clampTaps<S.address>({lower, lower + 1, splat(x.weight)}, line.image.along(0));
  line.out.put(4 * zones.leavingFrom++,
               Layout::arrange(blendAtBorder<Shortcut::No>(line.image, {columns, rows})));
}

template <Sampler S, class Layout>
void readHorizontal(const Line<Layout>& line, const SteppedAxis& x) {
  const Taps rows = linearTaps<S>(splat(line.origin[1]), line.image.along(1));
  Zones zones = x.zones(line.groups());
  Outside<S>::fill(line, zones.before());
  readRunByEntry<S>(line, zones.entering());
  readInsideRun(line, x, rows, zones.inside());
  if constexpr (std::is_same_v<Layout, Transposed>) extendInsideRun<S>(line, x, rows, zones);
  readRunByEntry<S>(line, zones.leaving());
  Outside<S>::fill(line, zones.past());
}

}  // namespace sint16_rgba::SINT16_BUILD
