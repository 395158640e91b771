// The inside run of a line of whole steps: taps at a fixed stride, the origin's weights, no tests.
#pragma once

#include <cstddef>
#include <cstdint>

#include "quad/fetch.h"
#include "scanline/line.h"
#include "scanline/read_ahead.h"

namespace sint16_rgba::SINT16_BUILD {

// The left taps of a run's texels, in the upper or the lower of their two rows.
struct TapRow {
  const std::byte* first;
  std::int64_t stride;  // in bytes
};

constexpr TapRow kBorderRow = {kBorderTexels, 0};

struct InsideRun {
  Run run;
  TapRow rows[2];
  float weightX;
  float weightY;
  bool readsAhead;  // for a run across rows that lie far apart
};

// A pass along one row, which yields the x blend of group after group. Step is the stride in
// texels, or 0 for any; without TwoTaps the right tap has no weight and is never read.
template <int Step, bool TwoTaps>
class RowPass {
 public:
  RowPass(TapRow row, float weight)
      : first_(row.first),
        stride_(Step == 0 ? row.stride : Step * kTexelBytes),
        weight_(splat(weight)) {
    if constexpr (kSharesTaps) carried_ = loadColor<Float4>(first_ + kTexelBytes - kAhead);
  }

  Group next() {
    const Group weight = repeat(weight_);
    const std::byte* left = tap(texelsDone_);
    texelsDone_ += 4;
    if constexpr (kSharesTaps) {
      const Group ahead = fetchSpaced(left + kAhead, stride_);
      const Group behind = join(carried_, quad<0>(ahead), quad<1>(ahead), quad<2>(ahead));
      carried_ = quad<3>(ahead);
      return Step > 0 ? lerp(behind, ahead, weight) : lerp(ahead, behind, weight);
    } else if constexpr (TwoTaps) {
      return lerp(fetchSpaced(left, stride_), fetchSpaced(left + kTexelBytes, stride_), weight);
    } else {
      return fetchSpaced(left, stride_);
    }
  }

  // Asks for the left taps of the group that next() gives `kRunGroupsAhead` groups on.
  void readAhead() const {
    const std::int64_t first = texelsDone_ + std::int64_t{4} * kRunGroupsAhead;
    for (int lane = 0; lane < 4; ++lane) prefetch(tap(first + lane));
  }

 private:
  // The left tap of the run's texel with this index.
  const std::byte* tap(std::int64_t texel) const {
    return first_ + std::ptrdiff_t(texel * stride_);
  }

  // At a step of one, the tap ahead of a texel is the tap behind the next, and is fetched once.
  static constexpr bool kSharesTaps = TwoTaps && (Step == 1 || Step == -1);
  static constexpr std::ptrdiff_t kAhead = Step > 0 ? kTexelBytes : 0;

  const std::byte* first_;
  std::int64_t stride_;
  std::int64_t texelsDone_ = 0;
  Float4 weight_;
  Float4 carried_ = {};
};

// The two passes run side by side, so each group is stored once and never read back.
// Takes its own copies, which stay in registers: the stores could alias the caller's.
template <class Layout, class Pass>
void runPasses(const InsideRun inside, const Output<Layout> out) {
  // Only groups far enough from the end read ahead, so that they ask for taps inside the run.
  const bool longEnough = inside.run.end - inside.run.begin > kRunGroupsAhead;
  const std::size_t lastToReadAhead =
      inside.readsAhead && longEnough ? inside.run.end - kRunGroupsAhead : inside.run.begin;
  const auto putEach = [&](auto next, auto readAhead) {
    for (std::size_t group = inside.run.begin; group < inside.run.end; ++group) {
      if (group < lastToReadAhead) readAhead();
      out.put(4 * group, Layout::arrange(next()));
    }
  };
  Pass top(inside.rows[0], inside.weightX);
  if (inside.weightY == 0) return putEach([&] { return top.next(); }, [&] { top.readAhead(); });

  Pass bottom(inside.rows[1], inside.weightX);
  const Group weightY = repeat(splat(inside.weightY));
  putEach([&] { return lerp(top.next(), bottom.next(), weightY); },
          [&] {
            top.readAhead();
            bottom.readAhead();
          });
}

template <class Layout, int Step>
void blendRowsAtStep(const InsideRun& inside, const Output<Layout>& out) {
  inside.weightX == 0 ? runPasses<Layout, RowPass<Step, false>>(inside, out)
                      : runPasses<Layout, RowPass<Step, true>>(inside, out);
}

// One copy per layout serves the horizontal and the sloped paths of both clamp modes.
template <class Layout>
[[gnu::noinline]] void blendRows(const InsideRun inside, const Output<Layout> out) {
  const auto stepIs = [&](int step) {
    return inside.rows[0].stride == step * kTexelBytes &&
           inside.rows[1].stride == step * kTexelBytes;
  };
  if (stepIs(1)) return blendRowsAtStep<Layout, 1>(inside, out);
  if (stepIs(-1)) return blendRowsAtStep<Layout, -1>(inside, out);
  if (stepIs(2)) return blendRowsAtStep<Layout, 2>(inside, out);
  if (stepIs(-2)) return blendRowsAtStep<Layout, -2>(inside, out);
  blendRowsAtStep<Layout, 0>(inside, out);
}

}  // namespace sint16_rgba::SINT16_BUILD
