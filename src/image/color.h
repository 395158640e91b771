// Conversions between one texel and a float, int or uint colour.
#pragma once

#include <cstddef>
#include <type_traits>

#include "simd/simd.h"
#include "sint16_rgba/image_info.h"

namespace sint16_rgba::SINT16_BUILD {

// Floats and ints carry the stored value, uints its bit pattern.
template <class Color>
Color loadColor(const std::byte* texel) {
  if constexpr (std::is_same_v<Color, Float4>) {
    return toFloat(loadColor<Int4>(texel));
  } else if constexpr (std::is_same_v<Color, Int4>) {
    return widen(loadLow(texel));
  } else {
    return widen(Ushort8(loadLow(texel)));
  }
}

// Each of these gives the texel in the low half of its result.

inline Short8 toTexel(Int4 color) { return narrow(color, color); }
inline Short8 toTexel(Int4 color, const ConversionConstants& /*constants*/) {
  return toTexel(color);
}

// The minimum comes first, so NaN stores 32767. The SSE3 build leaves the lower bound to the
// narrowing, which saturates.
inline Short8 toTexel(Float4 color, const ConversionConstants& constants) {
  const Float4 belowMax = min(color, constants.writeMax);
  if constexpr (kBuild == Build::SSE3) return toTexel(roundToInt(belowMax));
  return toTexel(roundToInt(max(belowMax, constants.writeMin)));
}

// The bias turns signed saturation into unsigned. Values of 2^31 and more store 0, not 65535.
inline Short8 toTexel(Uint4 color, const ConversionConstants& constants) {
  const Short8 biased = toTexel(max(Int4(color), Int4{}) - constants.uintBias);
  return Short8(Ushort8(biased) + Ushort8(constants.uintRebias));
}

}  // namespace sint16_rgba::SINT16_BUILD
