// An image as the routines see it, and where its texels lie.
#pragma once

#include <cstddef>
#include <cstdint>

#include "simd/simd.h"
#include "sint16_rgba/image_info.h"

namespace sint16_rgba::SINT16_BUILD {

// The extent that goes with each of four coordinates: x, y and z of one sample, or one axis of
// four samples.
struct Extents {
  Float4 size;
  Int4 limit;  // the last index
};

// Holds copies of the record's fields: the compiler would read the record again after every store.
struct Image {
  Image(const ImageInfo* info)
      : record(info),
        extents{info->sizes, info->edgeLimits},
        rowPitch(info->rowPitch),
        slicePitch(info->slicePitch),
        texelBase(static_cast<std::byte*>(info->texelBase)) {}

  // The extent of one axis in every lane.
  Extents along(int axis) const { return {splat(extents.size[axis]), splat(extents.limit[axis])}; }

  // In bytes, in 64 bits: down the rows an offset can pass 2^31 in a 32-bit build as well, where
  // only the address that it leads to wraps.
  std::int64_t offset(std::int64_t x, std::int64_t y, std::int64_t z = 0) const {
    return z * slicePitch + y * rowPitch + x * kTexelBytes;
  }

  std::byte* texel(std::int64_t x, std::int64_t y, std::int64_t z = 0) const {
    return texelBase + std::ptrdiff_t(offset(0, y, z)) + std::ptrdiff_t(offset(x, 0));
  }

  // The host's constants. A routine reads the slots that its own rules name and writes every other
  // constant itself, even one that a slot holds too: a line's tests read the half texel, the unit
  // step and the sign mask, but its taps take a 0.5 of their own, as every read does. With blocks
  // that hold what the host must put there, both give the same bits.
  const SamplingConstants& sampling() const { return *record->samplingConstants; }

  const ConversionConstants& conversion() const {
    return *reinterpret_cast<const ConversionConstants*>(record->conversionConstants -
                                                         kConversionAnchor);
  }

  const ImageInfo* record;
  Extents extents;
  std::int64_t rowPitch;
  std::int64_t slicePitch;
  std::byte* texelBase;
};

}  // namespace sint16_rgba::SINT16_BUILD
