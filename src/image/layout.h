// A group of four texels as sixteen floats, and the two orders in which a caller can have them.
//
// All blending is done texel by texel, in the plain order, and the result arranged at the end: one
// transposition costs less than splitting every tap into channels.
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

// The minimum comes first, so NaN stores 32767.
inline Float8 belowPackMax(Float8 channels, const ConversionConstants& constants) {
  return min(channels, join(constants.packMax, constants.packMax));
}

// R0 G0 B0 A0, R1 G1 B1 A1, R2 G2 B2 A2, R3 G3 B3 A3
struct Plain {
  static Group arrange(Group plain) { return plain; }

  static Group fetch(const Addresses& texels) {
    const auto pair = [&](int k) {
      return toFloat(join(loadColor<Int4>(texels[k]), loadColor<Int4>(texels[k + 1])));
    };
    return join(pair(0), pair(2));
  }

  static PackedGroup pack(Group group, const ConversionConstants& constants) {
    // Narrowing supplies the lower bound.
    const Int8 texels01 = roundToInt(belowPackMax(half<0>(group), constants));
    const Int8 texels23 = roundToInt(belowPackMax(half<1>(group), constants));
    return {narrow(quad<0>(texels01), quad<1>(texels01)),
            narrow(quad<0>(texels23), quad<1>(texels23))};
  }

  // Two groups as the thirty-two floats of eight texels.
  static void storeEight(float* to, Group first, Group second) {
    store(to, first);
    store(to + 16, second);
  }

  // A caller's colours, indexed by texel.
  template <class Float>
  struct Buffer {
    Float4 color(std::size_t texel) const { return load<Float4>(colors + 4 * texel); }
    Group group(std::size_t texel) const { return load<Group>(colors + 4 * texel); }
    void put(std::size_t texel, Group group) const { storeInOrder(colors + 4 * texel, group); }

    Float* colors;
  };
};

// R0 R1 R2 R3, G0 G1 G2 G3, B0 B1 B2 B3, A0 A1 A2 A3
struct Transposed {
  static Group arrange(Group plain) { return transpose(plain); }

  // For texels that need no blend: they are cheaper to sort while they are still narrow.
  static Group fetch(const Addresses& texels) {
    const Int4 texels01 = Int4(loadHalves(texels[0], texels[1]));  // RG0 BA0 RG1 BA1
    const Int4 texels23 = Int4(loadHalves(texels[2], texels[3]));  // RG2 BA2 RG3 BA3
    return join(splitWords(shuffle<0, 2, 4, 6>(texels01, texels23)),
                splitWords(shuffle<1, 3, 5, 7>(texels01, texels23)));
  }

  // Nothing saturates here: the clamp to the packing range is the only bound.
  static PackedGroup pack(Group group, const ConversionConstants& constants) {
    const auto lowWords = [&](Float8 channels) {  // two channels of four texels
      const Float8 clamped =
          max(belowPackMax(channels, constants), join(constants.packMin, constants.packMin));
      return roundToInt(clamped) & join(constants.lowHalfMask, constants.lowHalfMask);
    };
    const Int8 rg = lowWords(half<0>(group));  // R0 R1 R2 R3 G0 G1 G2 G3
    const Int8 ba = lowWords(half<1>(group));  // B0 B1 B2 B3 A0 A1 A2 A3
    const auto pairs = [](Int8 words) {
      return quad<0>(words) | Int4(Uint4(quad<1>(words)) << 16);
    };
    const Int4 front = pairs(rg);  // RG0 RG1 RG2 RG3
    const Int4 back = pairs(ba);   // BA0 BA1 BA2 BA3
    return {Short8(shuffle<0, 4, 1, 5>(front, back)), Short8(shuffle<2, 6, 3, 7>(front, back))};
  }

  static void storeEight(float* to, Group first, Group second) {
    store(to, join(quad<0>(first), quad<0>(second), quad<1>(first), quad<1>(second)));
    store(to + 16, join(quad<2>(first), quad<2>(second), quad<3>(first), quad<3>(second)));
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

    Float *r, *g, *b, *a;
  };
};

}  // namespace sint16_rgba::SINT16_BUILD
