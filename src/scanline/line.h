// A scanline call, and the two ways in which the paths go through its groups: in a walk that tests
// each group as it comes, or in runs whose ends are known beforehand.
#pragma once

#include <cstddef>
#include <cstdint>

#include "image/image.h"
#include "image/layout.h"
#include "quad/read.h"

namespace sint16_rgba::SINT16_BUILD {

// The groups from `begin` up to, but without, `end`.
struct Run {
  bool empty() const { return begin == end; }

  std::size_t begin;
  std::size_t end;
};

template <class Layout>
using Output = typename Layout::template Buffer<float>;

// Texel k lies at step * (start + k) + origin. Groups are written whole, even past `count`.
template <class Layout>
struct Line {
  std::size_t groups() const { return (count + 3) / 4; }

  // Indices wrap in 32 bits.
  std::int32_t index(std::size_t texel) const { return std::int32_t(start + std::uint32_t(texel)); }
  Float4 indices(std::size_t group) const {
    return toFloat(wrappingAdd(splat(index(4 * group)), image.sampling().laneOffsets));
  }

  // The position of one texel; one axis of the positions of four.
  Float4 position(std::size_t texel) const { return step * float(index(texel)) + origin; }
  Float4 along(int axis, Float4 indices) const { return step[axis] * indices + origin[axis]; }

  // One value in every group of a run.
  void fill(Run run, Group value) const {
    for (std::size_t group = run.begin; group < run.end; ++group) out.put(4 * group, value);
  }

  Image image;
  std::int32_t start;
  std::size_t count;
  Output<Layout> out;
  Float4 origin;
  Float4 step;
};

// Writes a line group by group. The indices advance by float additions, which round beyond 2^24.
template <class Layout>
struct Walk {
  explicit Walk(const Line<Layout>& walked)
      : line(walked), indices(line.indices(0)), groupStep(line.image.sampling().groupStep) {}

  bool more() const { return group < line.groups(); }
  Float4 x() const { return line.along(0, indices); }
  Float4 y() const { return line.along(1, indices); }

  void put(Group value) {
    line.out.put(4 * group++, value);
    indices += groupStep;
  }

  Line<Layout> line;
  std::size_t group = 0;
  Float4 indices;
  Float4 groupStep;
};

// The four-texel entry, for the few groups that a fast path does not serve itself: the next group
// of a walk, or each group of a run.
template <Sampler S, class Layout>
void readByEntry(Walk<Layout>& walk) {
  walk.put(kFourTexelEntry<S, Layout>(walk.line.image.record, walk.x(), walk.y()));
}

template <Sampler S, class Layout>
void readRunByEntry(const Line<Layout>& line, Run run) {
  for (std::size_t group = run.begin; group < run.end; ++group) {
    const Float4 indices = line.indices(group);
    line.out.put(4 * group, kFourTexelEntry<S, Layout>(line.image.record, line.along(0, indices),
                                                       line.along(1, indices)));
  }
}

}  // namespace sint16_rgba::SINT16_BUILD
