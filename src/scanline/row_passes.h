// The inside run of a line of whole steps: taps at a fixed stride, the origin's weights, no tests.
// A first pass stores the x blend of the upper taps; a second reads it back and blends in the
// lower.
#pragma once

#include <cstddef>

#include "quad/fetch.h"
#include "scanline/line.h"

namespace sint16_rgba::SINT16_BUILD {

struct InsideRun {
  Run run;
  const std::byte* rows[2];  // the left tap of the first texel in each row; null for the border
  std::ptrdiff_t stride;     // bytes from a texel's taps to the next texel's
  float weightX;
  float weightY;
};

// Hands use(texel, value) the x blend of each group. Step is the stride in texels, or 0 for any.
template <class Layout, int Step, class Use>
void sweep(const InsideRun& inside, const std::byte* row, Use use) {
  const std::ptrdiff_t stride = Step == 0 ? inside.stride : Step * kTexelBytes;
  const Group weight = Layout::perTexel(splat(inside.weightX));
  const auto forEachGroup = [&](auto valueAt) {
    const std::byte* left = row;
    for (std::size_t group = inside.run.begin; group < inside.run.end;
         ++group, left += 4 * stride) {
      use(4 * group, valueAt(left));
    }
  };
  const auto fetch = [&](const std::byte* first) { return fetchSpaced<Layout>(first, stride); };

  if (inside.weightX == 0) {
    forEachGroup(fetch);
  } else if constexpr (Step == 1 || Step == -1) {
    // Neighbours share a tap, so each texel is fetched once, as the tap ahead, and then shifted in.
    constexpr int kAhead = Step > 0 ? kTexelBytes : 0;
    Group ahead = Layout::repeat(loadColor<Float4>(row + kTexelBytes - kAhead));
    forEachGroup([&](const std::byte* left) {
      const Group previous = ahead;
      ahead = fetch(left + kAhead);
      const Group behind = Layout::shiftIn(previous, ahead);
      return Step > 0 ? lerp(behind, ahead, weight) : lerp(ahead, behind, weight);
    });
  } else {
    forEachGroup([&](const std::byte* left) {
      return lerp(fetch(left), fetch(left + kTexelBytes), weight);
    });
  }
}

template <class Layout, class Use>
void rowPass(const InsideRun& inside, const std::byte* row, Use use) {
  if (row == nullptr) {
    for (std::size_t group = inside.run.begin; group < inside.run.end; ++group)
      use(4 * group, Group{});
    return;
  }
  switch (inside.stride) {
    case kTexelBytes:
      return sweep<Layout, 1>(inside, row, use);
    case -kTexelBytes:
      return sweep<Layout, -1>(inside, row, use);
    case 2 * kTexelBytes:
      return sweep<Layout, 2>(inside, row, use);
    case -2 * kTexelBytes:
      return sweep<Layout, -2>(inside, row, use);
    default:
      return sweep<Layout, 0>(inside, row, use);
  }
}

// One copy per layout serves the horizontal and sloped paths of both clamp modes.
template <class Layout>
[[gnu::noinline]] void blendRows(const InsideRun inside, const Output<Layout> out) {
  rowPass<Layout>(inside, inside.rows[0],
                  [&](std::size_t texel, Group top) { out.put(texel, top); });
  if (inside.weightY == 0) return;
  const Group weight = Layout::perTexel(splat(inside.weightY));
  rowPass<Layout>(inside, inside.rows[1], [&](std::size_t texel, Group bottom) {
    out.put(texel, lerp(out.group(texel), bottom, weight));
  });
}

}  // namespace sint16_rgba::SINT16_BUILD
