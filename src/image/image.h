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

  // The host's constants. Scanline reads and writes take from these blocks every value that has a
  // place there; one- and four-texel reads, which are short, write them as literals. Both give the
  // same bits, as the blocks hold the only values for which the entries work.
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
