/*
 * Reads single texels by the sampler's rules in scalar steps, with a defined result for NaN,
 * infinite and huge coordinates. A coordinate becomes a position in texels, then one index or two
 * taps with a weight, then a value. Image::texel turns an index outside the image into zeros,
 * which serve as the border colour.
 */
#include "reference/texel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace reference {
namespace {

std::byte* addressOf(const Image& image, Index at) {
  return image.texels + (at[0] * image.pitch[0] + at[1] * image.pitch[1] + at[2] * image.pitch[2]);
}

// NaN gives the upper bound.
float clampTo(float value, float bound) {
  const float capped = value < bound ? value : bound;
  return capped > 0 ? capped : 0;
}

float texelPosition(Sampler sampler, float s, float size) {
  switch (sampler.mode()) {
    case kEdge:
      return sampler.normalized() ? clampTo(s, 1) * size : clampTo(s, size);
    case kRepeat:
      return (s - std::floor(s)) * size;
    case kMirror:
      // A coordinate of 1.25 is halved to 0.625 and rounded to 1, which gives |1.25 - 2| = 0.75;
      // 2.25 gives 0.25.
      return std::abs(s - 2 * std::rint(0.5F * s)) * size;
    default:
      return sampler.normalized() ? s * size : s;
  }
}

std::int64_t nearestIndex(Sampler sampler, float coordinate, std::int64_t extent) {
  const auto size = float(extent);
  const float u = texelPosition(sampler, coordinate, size);
  if (sampler.mode() == kBorder) return u >= 0 && u < size ? toInt(u) : -1;
  if (u < size) return toInt(u);
  // Repeat's u can reach size, as -1e-20 less its floor rounds to 1; that is column 0 of the next
  // period. NaN ends here too.
  return sampler.mode() == kRepeat ? 0 : extent - 1;
}

std::int64_t layerOf(const Image& image, Shape shape, Point at) {
  return shape.layered ? toInt(clampTo(std::rint(at[2]), float(image.extent[2] - 1))) : 0;
}

Color readLinear(const Image& image, Shape shape, Sampler sampler, Point at) {
  const std::int64_t layer = layerOf(image, shape, at);
  const Taps x = linearTaps(sampler, at[0], image.extent[0]);
  const Taps y = shape.axes > 1 ? linearTaps(sampler, at[1], image.extent[1]) : Taps{0, 0, 0};
  const Taps z =
      shape.axes > 2 ? linearTaps(sampler, at[2], image.extent[2]) : Taps{layer, layer, 0};
  // A NaN coordinate with a border has two different negative taps; without this line their zeros
  // would be blended with a NaN weight and give NaN.
  if (shape.axes == 1 && x.lower < 0 && x.upper < 0) return {};

  const auto blend = [](Taps taps, auto valueAt) {
    // An outside tap leaves the inner axes unread, so a NaN weight there does not reach the
    // result.
    const Color lower = taps.lower < 0 ? Color{} : valueAt(taps.lower);
    const Color upper = taps.upper < 0 ? Color{} : valueAt(taps.upper);
    return taps.lower == taps.upper ? lower : lerp(lower, upper, taps.weight);
  };
  return blend(z, [&](std::int64_t k) {
    return blend(y, [&](std::int64_t j) {
      return blend(x, [&](std::int64_t i) { return toColor(image.texel({i, j, k})); });
    });
  });
}

}  // namespace

bool Image::contains(Index at) const {
  for (int axis = 0; axis < 3; ++axis) {
    if (at[axis] < 0 || at[axis] >= extent[axis]) return false;
  }
  return true;
}

Texel Image::texel(Index at) const {
  Texel value = {};
  if (contains(at)) std::memcpy(value.data(), addressOf(*this, at), sizeof value);
  return value;
}

// Does no bounds check, unlike texel: the index must lie inside the image.
void Image::set(Index at, Texel texel) const {
  std::memcpy(addressOf(*this, at), texel.data(), sizeof texel);
}

std::int32_t toInt(float value) {
  // NaN and values beyond int32 give INT32_MIN, as x86's truncating conversions do; a plain cast
  // of them is undefined.
  return value >= -0x1p31F && value < 0x1p31F ? std::int32_t(value) : INT32_MIN;
}

float roundDown(float value, bool sse2) {
  if (!sse2 || std::abs(value) < 0x1p31F) return std::floor(value);
  // The results of a detour through int32: NaN and 2^31 or more become -2^31, and values below
  // -2^31 become 2^31. The value less this result is then no fraction.
  return value < -0x1p31F ? 0x1p31F : -0x1p31F;
}

Color toColor(Texel texel) {
  return {float(texel[0]), float(texel[1]), float(texel[2]), float(texel[3])};
}

Color lerp(Color a, Color b, float weight) {
  for (int channel = 0; channel < 4; ++channel) a[channel] += weight * (b[channel] - a[channel]);
  return a;
}

bool withinLimits(Sampler sampler, float coordinate, std::int64_t extent) {
  if (sampler.mode() == kBorder || sampler.mode() == kEdge) return true;
  if (sampler.mode() == kNone) {
    const double u = texelPosition(sampler, coordinate, float(extent));
    // With 4 texels a linear read needs 0.5 to 3.5 to keep its taps inside. A nearest read
    // truncates, so -0.75 still gives texel 0.
    return sampler.linear() ? u >= 0.5 && u <= double(extent) - 0.5 : !(u <= -1);
  }
  if (!sampler.sse2()) return std::isfinite(coordinate);
  // Mirror halves the coordinate before rounding it, so its bound is twice repeat's.
  const float bound = sampler.mode() == kRepeat ? 0x1p31F : 0x1p32F;
  return coordinate >= -bound && coordinate < bound;
}

Taps linearTaps(Sampler sampler, float coordinate, std::int64_t extent) {
  const float shifted = texelPosition(sampler, coordinate, float(extent)) - 0.5F;
  const float whole = roundDown(shifted, sampler.sse2());
  const auto adjust = [&](std::int64_t tap) {
    if (sampler.mode() == kNone) return tap;
    if (sampler.mode() == kBorder) return tap >= extent ? -1 : tap;
    // With 4 texels, coordinate 0 has taps -1 and 0, which become 3 and 0.
    if (sampler.mode() == kRepeat) return (tap + extent) % extent;
    return std::clamp<std::int64_t>(tap, 0, extent - 1);
  };
  const std::int64_t lower = toInt(whole);
  // A position on a texel's centre takes one tap, so the last centre does not reach past the
  // image.
  return {adjust(lower), adjust(whole == shifted ? lower : lower + 1), shifted - whole};
}

Texel readAtIndex(const Image& image, Shape shape, Mode mode, Index at) {
  for (int axis = 0; axis < 3; ++axis) {
    if (mode == kEdge || (axis == 2 && shape.axes < 3)) {
      at[axis] = std::clamp<std::int64_t>(at[axis], 0, image.extent[axis] - 1);
    }
  }
  return image.texel(at);
}

Texel readNearest(const Image& image, Shape shape, Sampler sampler, Point at) {
  Index index = {0, 0, layerOf(image, shape, at)};
  for (int axis = 0; axis < shape.axes; ++axis) {
    index[axis] = nearestIndex(sampler, at[axis], image.extent[axis]);
  }
  return image.texel(index);
}

Color read(const Image& image, Shape shape, Sampler sampler, Point at) {
  return sampler.linear() ? readLinear(image, shape, sampler, at)
                          : toColor(readNearest(image, shape, sampler, at));
}

std::int16_t toChannel(float value) {
  if (std::isnan(value)) return 32767;
  return std::int16_t(std::rint(std::clamp(value, -32768.0F, 32767.0F)));
}

std::int16_t toChannel(std::int32_t value) {
  return std::int16_t(std::clamp(value, -32768, 32767));
}

std::int16_t toChannel(std::uint32_t value) {
  // Values from 2^31 up give 0. The rest are capped at 65535 and keep their low 16 bits, so 40000
  // is stored as -25536.
  return std::int16_t(value >= 0x80000000U ? 0 : std::min(value, 65535U));
}

}  // namespace reference
