// The loops that must be compiled for one build: over four-texel reads, and the bare conversions.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/library.h"

namespace sint16_rgba {

// Each handles `count` texels, a multiple of four.
struct WideLoops {
  // Stores plain colours at `out`, or transposed ones in four planes `planeSize` floats apart.
  void (*readFours)(const host::Library&, bool transposed, SamplerIndex, const ImageInfo*,
                    const float* x, const float* y, std::size_t count, float* out,
                    std::size_t planeSize);

  void (*toFloats)(const std::int16_t* from, float* to, std::size_t count);
  void (*toTexels)(const float* from, std::int16_t* to, std::size_t count);
};

namespace SSE3 {
extern const WideLoops kLoops;
}
namespace SSE41 {
extern const WideLoops kLoops;
}
namespace AVX10 {
extern const WideLoops kLoops;
}

inline const WideLoops& loopsOf(Build build) {
  if (build == Build::AVX10) return AVX10::kLoops;
  return build == Build::SSE41 ? SSE41::kLoops : SSE3::kLoops;
}

}  // namespace sint16_rgba
