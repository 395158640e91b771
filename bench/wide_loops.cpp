/*
 * These loops are built for the instruction set that SINT16_BUILD names, which also selects the
 * namespace and the tables that readFours takes. kLoops hands them out as function pointers. One
 * loop drives four-texel reads; the other two convert rows without the library, as a measure for
 * it.
 */
#include "wide_loops.h"

#include <immintrin.h>

#include <cstring>

namespace sint16_rgba::SINT16_BUILD {
namespace {

void readFours(const host::Library& library, bool transposed, SamplerIndex sampler,
               const ImageInfo* image, const float* x, const float* y, std::size_t count,
               float* out, std::size_t planeSize) {
  const auto tables = library.tables<Build::SINT16_BUILD>();
  const auto read =
      (transposed ? tables.transposed.read4_2d_ff : tables.plain.read4_2d_ff)[sampler];
  // A result holds four quarters of four floats. Plain, they follow one another, so k = 4 starts
  // at out + 16; transposed, it starts at out + 4 and the quarters lie a plane apart.
  const std::size_t perTexel = transposed ? 1 : 4;
  const std::size_t perQuarter = transposed ? planeSize : 4;
  for (std::size_t k = 0; k < count; k += 4) {
    const Float16 c = read(image, _mm_loadu_ps(x + k), _mm_loadu_ps(y + k));
    float* to = out + k * perTexel;
    // Aligned stores: out must start on 16 bytes and a plane be a multiple of 4 floats.
    _mm_store_ps(to, __builtin_shufflevector(c, c, 0, 1, 2, 3));
    _mm_store_ps(to + perQuarter, __builtin_shufflevector(c, c, 4, 5, 6, 7));
    _mm_store_ps(to + 2 * perQuarter, __builtin_shufflevector(c, c, 8, 9, 10, 11));
    _mm_store_ps(to + 3 * perQuarter, __builtin_shufflevector(c, c, 12, 13, 14, 15));
  }
}

// The compiler vectorizes and unrolls this one as it sees fit.
void toFloats(const std::int16_t* from, float* to, std::size_t count) {
  for (std::size_t n = 0; n < 4 * count; ++n) to[n] = from[n];
}

// Without the minimum, NaN and values beyond int32 would come out as -32768.
void toTexels(const float* from, std::int16_t* to, std::size_t count) {
  // Two texels per pass, so the count must be even.
  for (std::size_t n = 0; n < 4 * count; n += 8) {
#ifdef __AVX__
    // The limit comes second because the minimum returns its second operand for NaN. The pack
    // below saturates the low end.
    const __m256i whole =
        _mm256_cvtps_epi32(_mm256_min_ps(_mm256_load_ps(from + n), _mm256_set1_ps(32767)));
    const __m128i texels =
        _mm_packs_epi32(_mm256_castsi256_si128(whole), _mm256_extractf128_si256(whole, 1));
#else
    const auto whole = [&](std::size_t k) {
      return _mm_cvtps_epi32(_mm_min_ps(_mm_load_ps(from + k), _mm_set1_ps(32767)));
    };
    const __m128i texels = _mm_packs_epi32(whole(n), whole(n + 4));
#endif
    std::memcpy(to + n, &texels, sizeof texels);
  }
}

}  // namespace

const WideLoops kLoops = {readFours, toFloats, toTexels};

}  // namespace sint16_rgba::SINT16_BUILD
