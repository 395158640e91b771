// What a scanline stores where it lies outside the image. This is the one place that decides it.
//
// Clamp to border stores the border colour, 0 in every channel. Clamp to edge stores what the
// texels clamp to: along a row, one edge texel for a whole run; on a sloped line, which goes on
// along the edge, the four-texel read of each group.
#pragma once

#include <cstddef>
#include <type_traits>

#include "scanline/line.h"
#include "scanline/static.h"

namespace sint16_rgba::SINT16_BUILD {

template <Sampler S>
struct Outside {
  // Whether a path that walks a line stores a group that lies wholly outside without reading it.
  // Under clamp to edge it reads the group, which clamps it.
  static constexpr bool kFillsWalks = kHasBorder<S>;

  // A run of groups outside the image, all on one side of it.
  template <class Layout>
  static void fill(const Line<Layout>& line, Run run) {
    if constexpr (kHasBorder<S>) {
      line.fill(run, Group{});
    } else if (line.step[1] == 0) {
      readStatic<S>(line, run);
    } else {
      readRunByEntry<S>(line, run);
    }
  }

  // The next group of a walk, which lies wholly outside.
  template <class Layout>
  static void put(Walk<Layout>& walk) {
    if constexpr (kFillsWalks) {
      walk.put(Group{});
    } else {
      readByEntry<S>(walk);
    }
  }

  // The groups of a walk from its next one to the end of the line.
  template <class Layout>
  static void fillRest(const Walk<Layout>& walk) {
    fill(walk.line, {walk.group, walk.line.groups()});
  }

  // A whole line beside the image, by the system's fills: the border colour is all zeros, and its
  // alpha plane a pattern of 0.0F.
  template <class Layout>
  static void fillLine(const Line<Layout>& line) {
    static_assert(kHasBorder<S>);
    const std::size_t texels = 4 * line.groups();
    if constexpr (std::is_same_v<Layout, Plain>) {
      __builtin_memset(line.out.colors, 0, texels * sizeof(Float4));
    } else {
      __builtin_memset(line.out.r, 0, texels * sizeof(float));
      __builtin_memset(line.out.g, 0, texels * sizeof(float));
      __builtin_memset(line.out.b, 0, texels * sizeof(float));
      fillPattern(line.out.a, 0.0F, texels);
    }
  }

 private:
  static void fillPattern(float* to, float pattern, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) to[k] = pattern;
  }
};

}  // namespace sint16_rgba::SINT16_BUILD
