// Fills the record of an image over texels that the caller owns.
//
// Extents are in texels and pitches in bytes. Each function throws std::invalid_argument for null
// texels, an extent of 0 or of 2^24 and more, and a pitch that is too small or 2^32 and more.
#pragma once

#include <cstdint>

#include "sint16_rgba/image_info.h"

namespace sint16_rgba::host {

ImageInfo image1d(void* texels, std::uint64_t width);
ImageInfo image2d(void* texels, std::uint64_t width, std::uint64_t height, std::uint64_t rowPitch);
ImageInfo image3d(void* texels, std::uint64_t width, std::uint64_t height, std::uint64_t depth,
                  std::uint64_t rowPitch, std::uint64_t slicePitch);

ImageInfo image1dArray(void* texels, std::uint64_t width, std::uint64_t layers,
                       std::uint64_t slicePitch);
ImageInfo image2dArray(void* texels, std::uint64_t width, std::uint64_t height,
                       std::uint64_t layers, std::uint64_t rowPitch, std::uint64_t slicePitch);

}  // namespace sint16_rgba::host
