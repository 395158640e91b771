// The vector primitives: the only place where the routines differ by instruction set.
//
// Everything compiled per build lives in that build's own namespace and calls no function of the
// standard library's headers. The linker would merge such a function across the builds, and the
// SSE3 tables could end up running AVX code.
#pragma once

#include <immintrin.h>

#include <cstdint>

#include "sint16_rgba/entry.h"
#include "sint16_rgba/vectors.h"

namespace sint16_rgba::SINT16_BUILD {

constexpr Build kBuild = Build::SINT16_BUILD;

using Int8 = std::int32_t __attribute__((vector_size(32)));
using Long2 = std::int64_t __attribute__((vector_size(16)));
using Ushort8 = std::uint16_t __attribute__((vector_size(16)));

// ---- Memory, at any alignment

template <class Value>
Value load(const void* from) {
  Value value;
  __builtin_memcpy(&value, from, sizeof value);
  return value;
}

template <class Value>
void store(void* to, Value value) {
  __builtin_memcpy(to, &value, sizeof value);
}

// Asks for the cache line that holds an address. It never faults, but a stray address would start
// a page walk and evict a useful line, so callers ask only for texels of the image. The tests can
// have a load in its place, which faults on the unmapped pages beside their images.
#ifdef SINT16_RGBA_LOAD_WHAT_IS_READ_AHEAD
inline void prefetch(const void* address) { (void)*static_cast<const volatile char*>(address); }
#else
inline void prefetch(const void* address) { __builtin_prefetch(address, 0, 3); }
#endif

// Eight bytes, in the low half of a vector.
inline Short8 loadLow(const void* from) { return Short8(Long2{load<std::int64_t>(from), 0}); }
inline void storeLow(void* to, Short8 v) { store(to, Long2(v)[0]); }

// Eight bytes each for the low and the high half.
inline Short8 loadHalves(const void* low, const void* high) {
  return Short8(Long2{load<std::int64_t>(low), load<std::int64_t>(high)});
}

// ---- Moving lanes

constexpr Int4 kLaneNumbers = {0, 1, 2, 3};

// Lane k of the result is lane Lanes[k] of a and b laid end to end.
template <int... Lanes, class Vector>
auto shuffle(Vector a, Vector b) {
  return __builtin_shufflevector(a, b, Lanes...);
}

template <int... Lanes, class Vector>
auto shuffle(Vector v) {
  return shuffle<Lanes...>(v, v);
}

inline Float4 splat(float value) { return Float4{value, value, value, value}; }
inline Int4 splat(std::int32_t value) { return Int4{value, value, value, value}; }

inline Int8 join(Int4 a, Int4 b) { return shuffle<0, 1, 2, 3, 4, 5, 6, 7>(a, b); }
inline Float8 join(Float4 a, Float4 b) { return shuffle<0, 1, 2, 3, 4, 5, 6, 7>(a, b); }
inline Float16 join(Float8 a, Float8 b) {
  return shuffle<0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15>(a, b);
}
inline Float16 join(Float4 a, Float4 b, Float4 c, Float4 d) { return join(join(a, b), join(c, d)); }

// Lanes 4K to 4K + 3 of a wide vector.
template <int K, class Vector>
auto quad(Vector v) {
  return shuffle<4 * K, 4 * K + 1, 4 * K + 2, 4 * K + 3>(v);
}

// Lanes 8K to 8K + 7.
template <int K>
Float8 half(Float16 v) {
  return join(quad<2 * K>(v), quad<2 * K + 1>(v));
}

// Register by register at rising addresses. Clang splits one wide store from the top down, which
// slows a stream of them.
inline void storeInOrder(float* to, Float16 v) {
#ifdef __AVX__
  store(to, half<0>(v));
  store(to + 8, half<1>(v));
#else
  store(to, quad<0>(v));
  store(to + 4, quad<1>(v));
  store(to + 8, quad<2>(v));
  store(to + 12, quad<3>(v));
#endif
}

// v0 v0 v0 v0, v1 v1 v1 v1, v2 v2 v2 v2, v3 v3 v3 v3
inline Float16 spread(Float4 v) {
  return shuffle<0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3>(v);
}

// v, four times.
inline Float16 repeat(Float4 v) { return join(v, v, v, v); }

// a0 b0 a1 b1 and a2 b2 a3 b3, in each half.
inline Float8 zipLow(Float8 a, Float8 b) { return shuffle<0, 8, 1, 9, 4, 12, 5, 13>(a, b); }
inline Float8 zipHigh(Float8 a, Float8 b) { return shuffle<2, 10, 3, 11, 6, 14, 7, 15>(a, b); }

// Lane 4i + j goes to lane 4j + i. In steps that AVX has, or Clang 14 takes twice as many.
inline Float16 transpose(Float16 v) {
  const Float8 low = zipLow(half<0>(v), half<1>(v));    // 0 8 1 9, 4 12 5 13
  const Float8 high = zipHigh(half<0>(v), half<1>(v));  // 2 10 3 11, 6 14 7 15
  const Float8 even = join(quad<0>(low), quad<0>(high));
  const Float8 odd = join(quad<1>(low), quad<1>(high));
  const Float8 rows02 = zipLow(even, odd);   // 0 4 8 12, 2 6 10 14
  const Float8 rows13 = zipHigh(even, odd);  // 1 5 9 13, 3 7 11 15
  return join(quad<0>(rows02), quad<0>(rows13), quad<1>(rows02), quad<1>(rows13));
}

// ---- Masks: a lane counts when its sign bit is set, by a comparison or by a negative value

// Bit k is the sign of lane k.
inline int signs(Int4 mask) { return _mm_movemask_ps(Float4(mask)); }
inline bool any(Int4 mask) { return signs(mask) != 0; }
inline bool all(Int4 mask) { return signs(mask) == 0b1111; }

// ---- Arithmetic, on scalars or lane by lane

// Both give b when either side is NaN.
template <class Value>
Value min(Value a, Value b) {
  return a < b ? a : b;
}

template <class Value>
Value max(Value a, Value b) {
  return a > b ? a : b;
}

// Three roundings, in this order: any other form of a blend gives other bits.
template <class Vector>
Vector lerp(Vector a, Vector b, Vector weight) {
  return a + weight * (b - a);
}

inline Float4 abs(Float4 v) { return Float4(Int4(v) & 0x7FFFFFFF); }
inline Int4 wrappingAdd(Int4 a, Int4 b) { return Int4(Uint4(a) + Uint4(b)); }
inline Int4 wrappingSub(Int4 a, Int4 b) { return Int4(Uint4(a) - Uint4(b)); }

// ---- Conversions. To int, NaN and values out of range give -2^31.

inline Float4 toFloat(Int4 v) { return __builtin_convertvector(v, Float4); }
inline Float8 toFloat(Int8 v) { return __builtin_convertvector(v, Float8); }

// Toward zero.
inline Int4 truncate(Float4 v) { return Int4(_mm_cvttps_epi32(v)); }

// To nearest, ties to even.
inline Int4 roundToInt(Float4 v) { return Int4(_mm_cvtps_epi32(v)); }

inline Int8 roundToInt(Float8 v) {
#ifdef __AVX__
  return Int8(_mm256_cvtps_epi32(v));
#else
  return join(roundToInt(quad<0>(v)), roundToInt(quad<1>(v)));
#endif
}

// The low four lanes, sign-extended and zero-extended.
inline Int4 widen(Short8 v) { return __builtin_convertvector(quad<0>(v), Int4); }
inline Uint4 widen(Ushort8 v) { return __builtin_convertvector(quad<0>(v), Uint4); }

// The low int16 of each lane, then the high int16 of each lane.
inline Float8 splitWords(Int4 v) { return toFloat(join(Int4(Uint4(v) << 16) >> 16, v >> 16)); }

// The lanes of a, then those of b, each saturated to [-32768, 32767].
inline Short8 narrow(Int4 a, Int4 b) { return Short8(_mm_packs_epi32(__m128i(a), __m128i(b))); }

// ---- Rounding to whole floats: down, and to nearest with ties to even

#ifdef __SSE4_1__

inline Float4 floor(Float4 v) { return _mm_round_ps(v, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC); }
inline Float4 rint(Float4 v) {
  return _mm_round_ps(v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
}
inline Float4 rintAnySize(Float4 v, const Float4& /*wholeFrom*/) { return rint(v); }

#else

// SSE2 rounds by way of int32, so these two hold only for -2^31 <= v < 2^31.
inline Float4 floor(Float4 v) {
  const Int4 whole = truncate(v);
  return toFloat(wrappingAdd(whole, v < toFloat(whole)));
}
inline Float4 rint(Float4 v) { return toFloat(roundToInt(v)); }

// Magnitudes of wholeFrom and more are whole already.
inline Float4 rintAnySize(Float4 v, const Float4& wholeFrom) {
  return abs(v) < wholeFrom ? rint(v) : v;
}

#endif

}  // namespace sint16_rgba::SINT16_BUILD
