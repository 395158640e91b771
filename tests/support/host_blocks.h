// Constant blocks of the tests' own, to show which slots a routine reads. Every slot starts with a
// value that would change some result; a test puts back the host's value in the slots that the
// routines under test read, and expects the results of the host's blocks.
#pragma once

#include <sys/mman.h>

#include <cstddef>

#include "sint16_rgba/image_info.h"

struct HostBlocks {
  HostBlocks() {
    using sint16_rgba::Float4;
    sampling.halfTexel = Float4{} - 8;
    sampling.unitStep = Float4{} + 3;
    sampling.roundingLimit = Float4{};
    sampling.laneOffsets = {3, 2, 1, 0};
    sampling.groupStep = Float4{} + 1;
    conversion.writeMax = Float4{} + 100;
    conversion.writeMin = Float4{} - 100;
    conversion.packMin = Float4{} - 100;
    conversion.lowHalfMask = sint16_rgba::Int4{} + 0xFF;
    conversion.packMax = Float4{} + 100;
    conversion.uintBias = sint16_rgba::Int4{};
    conversion.uintRebias = sint16_rgba::Short8{} + 0x1234;
    conversion.absMask = sint16_rgba::Int4{};
  }

  // Blocks with the host's values in every slot, for a test to change one.
  static HostBlocks filledByTheHost() {
    HostBlocks blocks;
    blocks.sampling = sint16_rgba::SamplingConstants();
    blocks.conversion = sint16_rgba::ConversionConstants();
    return blocks;
  }

  // The record of the same image, pointing at these blocks.
  sint16_rgba::ImageInfo on(sint16_rgba::ImageInfo image) const {
    image.samplingConstants = &sampling;
    image.conversionConstants =
        reinterpret_cast<const std::byte*>(&conversion) + sint16_rgba::kConversionAnchor;
    return image;
  }

  sint16_rgba::SamplingConstants sampling;
  sint16_rgba::ConversionConstants conversion;
};

// A page that any read faults on, for blocks out of reach.
inline const std::byte* unreadablePage() {
  static const std::byte* const page = static_cast<const std::byte*>(
      mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  return page;
}

// The record of the same image, pointing at a conversion block on a page that cannot be read: a
// routine that reads any of its slots crashes.
inline sint16_rgba::ImageInfo withoutConversionBlock(sint16_rgba::ImageInfo image) {
  image.conversionConstants = unreadablePage() + 1024;
  return image;
}

// The same for both blocks.
inline sint16_rgba::ImageInfo withoutBlocks(sint16_rgba::ImageInfo image) {
  image.samplingConstants =
      reinterpret_cast<const sint16_rgba::SamplingConstants*>(unreadablePage());
  return withoutConversionBlock(image);
}
