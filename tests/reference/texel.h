// The scalar reference for one texel: the rules step by step, with no thought for speed. It shares
// no code with the library, not even the public header.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace reference {

using Color = std::array<float, 4>;
using Texel = std::array<std::int16_t, 4>;
using Point = std::array<float, 3>;
using Index = std::array<std::int64_t, 3>;

struct Image {
  bool contains(Index at) const;
  Texel texel(Index at) const;  // zeros outside the image
  void set(Index at, Texel texel) const;

  std::byte* texels;
  Index extent;
  Index pitch;
};

enum Mode { kNone, kBorder, kEdge, kRepeat, kMirror };

// Where the builds follow rules of their own.
enum Build { kSse3, kSse41, kAvx10 };

struct Sampler {
  Mode mode() const { return Mode(index % 8); }
  bool normalized() const { return index / 8 % 2 == 1; }
  bool linear() const { return index >= 16; }
  bool sse2() const { return build == kSse3; }  // rounds as the SSE3 build does

  int index;
  Build build = kSse41;
};

struct Shape {
  int axes;
  bool layered;
};

struct Taps {
  std::int64_t lower;
  std::int64_t upper;
  float weight;
};

std::int32_t toInt(float value);
float roundDown(float value, bool sse2);
Color toColor(Texel texel);
Color lerp(Color a, Color b, float weight);

// Whether a caller may pass this coordinate on an axis of this extent.
bool withinLimits(Sampler sampler, float coordinate, std::int64_t extent);

Taps linearTaps(Sampler sampler, float coordinate, std::int64_t extent);

Texel readAtIndex(const Image& image, Shape shape, Mode mode, Index at);
Texel readNearest(const Image& image, Shape shape, Sampler sampler, Point at);
Color read(const Image& image, Shape shape, Sampler sampler, Point at);

std::int16_t toChannel(float value);
std::int16_t toChannel(std::int32_t value);
std::int16_t toChannel(std::uint32_t value);

template <class Channels>
Texel toTexel(Channels color) {
  return {toChannel(color[0]), toChannel(color[1]), toChannel(color[2]), toChannel(color[3])};
}

}  // namespace reference
