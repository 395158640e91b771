// A group of four texels as sixteen floats, and the two orders in which they can stand. Code that
// handles groups is written once, over a Layout that is one of the two types here.
#pragma once

#include <cstddef>

#include "image/color.h"
#include "simd/simd.h"
#include "sint16_rgba/image_info.h"

namespace sint16_rgba::SINT16_BUILD {

using Group = Float16;

// Where each texel of a group lies.
using Addresses = const std::byte* const[4];

// Four texels as an image stores them.
struct PackedGroup {
  Short8 texels01;
  Short8 texels23;
};

inline void fillPattern(float* to, float pattern, std::size_t count) {
  for (std::size_t k = 0; k < count; ++k) to[k] = pattern;
}

// R0 G0 B0 A0, R1 G1 B1 A1, R2 G2 B2 A2, R3 G3 B3 A3
struct Plain {
  static Group fetch(const Addresses& texels) {
    const auto pair = [&](int k) {
      return toFloat(join(loadColor<Int4>(texels[k]), loadColor<Int4>(texels[k + 1])));
    };
    return join(pair(0), pair(2));
  }

  // Lane k goes to every channel of texel k.
  static Group perTexel(Float4 v) {
    return shuffle<0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3>(v);
  }

  static Group repeat(Float4 color) { return join(color, color, color, color); }

  // The last texel of `previous`, then the first three of `group`.
  static Group shiftIn(Group previous, Group group) {
    return join(quad<3>(previous), quad<0>(group), quad<1>(group), quad<2>(group));
  }

  // Two groups as the thirty-two floats of eight texels.
  static void storeEight(float* to, Group first, Group second) {
    store(to, first);
    store(to + 16, second);
  }

  // Narrowing supplies the lower bound.
  static PackedGroup pack(Group group, const ConversionConstants& constants) {
    const auto packPair = [&](Float8 colors) {
      const Int8 whole = roundToInt(min(colors, join(constants.packMax, constants.packMax)));
      return narrow(quad<0>(whole), quad<1>(whole));
    };
    return {packPair(half<0>(group)), packPair(half<1>(group))};
  }

  // A caller's colours, indexed by texel.
  template <class Float>
  struct Buffer {
    Float4 color(std::size_t texel) const { return load<Float4>(colors + 4 * texel); }
    Group group(std::size_t texel) const { return load<Group>(colors + 4 * texel); }
    void put(std::size_t texel, Group group) const { store(colors + 4 * texel, group); }
    void clear(std::size_t texels) const { __builtin_memset(colors, 0, texels * sizeof(Float4)); }

    Float* colors;
  };
};

// R0 R1 R2 R3, G0 G1 G2 G3, B0 B1 B2 B3, A0 A1 A2 A3
struct Transposed {
  static Group fetch(const Addresses& texels) {
    const Int4 texels01 = Int4(loadHalves(texels[0], texels[1]));  // RG0 BA0 RG1 BA1
    const Int4 texels23 = Int4(loadHalves(texels[2], texels[3]));  // RG2 BA2 RG3 BA3
    return join(splitWords(shuffle<0, 2, 4, 6>(texels01, texels23)),
                splitWords(shuffle<1, 3, 5, 7>(texels01, texels23)));
  }

  static Group perTexel(Float4 v) { return Plain::repeat(v); }
  static Group repeat(Float4 color) { return Plain::perTexel(color); }

  static Group shiftIn(Group previous, Group group) {
    return shuffle<3, 16, 17, 18, 7, 20, 21, 22, 11, 24, 25, 26, 15, 28, 29, 30>(previous, group);
  }

  static void storeEight(float* to, Group first, Group second) {
    store(to, join(quad<0>(first), quad<0>(second), quad<1>(first), quad<1>(second)));
    store(to + 16, join(quad<2>(first), quad<2>(second), quad<3>(first), quad<3>(second)));
  }

  static PackedGroup pack(Group group, const ConversionConstants& constants) {
    const auto toInt = [&](Float4 channel) {
      return roundToInt(max(min(channel, constants.packMax), constants.packMin));
    };
    const auto merge = [&](Float4 low, Float4 high) {
      return (toInt(low) & constants.lowHalfMask) | Int4(Uint4(toInt(high)) << 16);
    };
    const Int4 rg = merge(quad<0>(group), quad<1>(group));
    const Int4 ba = merge(quad<2>(group), quad<3>(group));
    return {Short8(shuffle<0, 4, 1, 5>(rg, ba)), Short8(shuffle<2, 6, 3, 7>(rg, ba))};
  }

  template <class Float>
  struct Buffer {
    Float4 color(std::size_t texel) const { return Float4{r[texel], g[texel], b[texel], a[texel]}; }
    Group group(std::size_t texel) const {
      return join(load<Float4>(r + texel), load<Float4>(g + texel), load<Float4>(b + texel),
                  load<Float4>(a + texel));
    }
    void put(std::size_t texel, Group group) const {
      store(r + texel, quad<0>(group));
      store(g + texel, quad<1>(group));
      store(b + texel, quad<2>(group));
      store(a + texel, quad<3>(group));
    }

    // With the border colour: no red, green or blue, and its alpha as a pattern.
    void clear(std::size_t texels) const {
      __builtin_memset(r, 0, texels * sizeof(float));
      __builtin_memset(g, 0, texels * sizeof(float));
      __builtin_memset(b, 0, texels * sizeof(float));
      fillPattern(a, 0.0F, texels);
    }

    Float *r, *g, *b, *a;
  };
};

}  // namespace sint16_rgba::SINT16_BUILD
