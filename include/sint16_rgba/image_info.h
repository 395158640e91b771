// The record that describes an image, and the two blocks of constants that it points to.
// The host fills and owns all three; the library only reads them, and only during a call.
#pragma once

#include <cstddef>
#include <cstdint>

#include "sint16_rgba/vectors.h"

namespace sint16_rgba {

// A texel is R, G, B, A: four little-endian int16, at any address.
inline constexpr std::ptrdiff_t kTexelBytes = 8;

// Both blocks start out with the only values for which the entries work. The gaps are never read.
struct alignas(16) SamplingConstants {
  std::byte gap0[48] = {};
  Float4 halfTexel = {0.5F, 0.5F, 0.5F, 0.5F};
  std::byte gap1[32] = {};
  Float4 unitStep = {1, 1, 1, 1};
  Float4 roundingLimit = {0x1p23F, 0x1p23F, 0x1p23F, 0x1p23F};
  std::byte gap2[64] = {};
  Int4 laneOffsets = {0, 1, 2, 3};
  std::byte gap3[48] = {};
  Float4 groupStep = {4, 4, 4, 4};
};

struct alignas(16) ConversionConstants {
  Float4 writeMax = {32767, 32767, 32767, 32767};
  std::byte gap0[112] = {};
  Float4 writeMin = {-32768, -32768, -32768, -32768};
  std::byte gap1[64] = {};
  Float4 packMin = {-32768, -32768, -32768, -32768};
  Int4 lowHalfMask = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
  Float4 packMax = {32767, 32767, 32767, 32767};
  Int4 uintBias = {32768, 32768, 32768, 32768};
  Short8 uintRebias = {-0x8000, -0x8000, -0x8000, -0x8000, -0x8000, -0x8000, -0x8000, -0x8000};
  Int4 absMask = {0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF};
};

// A record points this many bytes into its ConversionConstants, not at their start.
inline constexpr int kConversionAnchor = 128;

// Lanes 0 to 2 are x, y and z, or x, y and the layer. An axis that the image lacks, and lane 3,
// are filled as an extent of one texel. Extents are below 2^24; pitches are positive and below
// 2^32.
struct alignas(16) ImageInfo {
  Int4 edgeLimits;          // each extent less one
  Float4 sizes;             // each extent
  std::int64_t rowPitch;    // bytes from a row to the next
  std::int64_t slicePitch;  // bytes from a slice or layer to the next
  void* texelBase;          // texel (0, 0, 0)
  const SamplingConstants* samplingConstants;
  const std::byte* conversionConstants;  // kConversionAnchor bytes into a ConversionConstants
};

static_assert(offsetof(SamplingConstants, halfTexel) == 48);
static_assert(offsetof(SamplingConstants, unitStep) == 96);
static_assert(offsetof(SamplingConstants, roundingLimit) == 112);
static_assert(offsetof(SamplingConstants, laneOffsets) == 192);
static_assert(offsetof(SamplingConstants, groupStep) == 256);

static_assert(offsetof(ConversionConstants, writeMax) == kConversionAnchor - 128);
static_assert(offsetof(ConversionConstants, writeMin) == kConversionAnchor);
static_assert(offsetof(ConversionConstants, packMin) == kConversionAnchor + 80);
static_assert(offsetof(ConversionConstants, lowHalfMask) == kConversionAnchor + 96);
static_assert(offsetof(ConversionConstants, packMax) == kConversionAnchor + 112);
static_assert(offsetof(ConversionConstants, uintBias) == kConversionAnchor + 128);
static_assert(offsetof(ConversionConstants, uintRebias) == kConversionAnchor + 144);
static_assert(offsetof(ConversionConstants, absMask) == kConversionAnchor + 160);

static_assert(offsetof(ImageInfo, edgeLimits) == 0);
static_assert(offsetof(ImageInfo, sizes) == 16);
static_assert(offsetof(ImageInfo, rowPitch) == 32);
static_assert(offsetof(ImageInfo, slicePitch) == 40);
static_assert(offsetof(ImageInfo, texelBase) == 48);
static_assert(offsetof(ImageInfo, samplingConstants) == 48 + sizeof(void*));
static_assert(offsetof(ImageInfo, conversionConstants) == 48 + 2 * sizeof(void*));

}  // namespace sint16_rgba
