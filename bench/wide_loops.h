// The loop over four-texel reads, which must be compiled for the build that it calls.
#pragma once

#include <cstddef>

#include "host/library.h"

namespace sint16_rgba {

// Reads `count` positions, a multiple of four, and stores each result as it comes.
using ReadFours = void(const host::Library& library, bool transposed, SamplerIndex sampler,
                       const ImageInfo* image, const float* x, const float* y, std::size_t count,
                       float* out);

namespace SSE3 {
ReadFours readFours;
}
namespace SSE41 {
ReadFours readFours;
}
namespace AVX10 {
ReadFours readFours;
}

inline ReadFours* readFoursOf(Build build) {
  if (build == Build::AVX10) return AVX10::readFours;
  return build == Build::SSE41 ? SSE41::readFours : SSE3::readFours;
}

}  // namespace sint16_rgba
