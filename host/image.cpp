/*
 * Checks the extents and pitches of a caller's image and packs them into an ImageInfo, without
 * reading or writing a texel. The 2D record is the base of the others: a 1D image is a single row,
 * and the 3D and array forms add their third axis to the record of one slice. A failed check
 * throws before any record is returned. The records point to two constant blocks with static
 * storage, so copying a record is cheap and leaves the texels with their owner.
 */
#include "host/image.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace sint16_rgba::host {
namespace {

// Every record shares these.
constexpr SamplingConstants kSampling;
constexpr ConversionConstants kConversion;

void requireRange(const char* what, std::uint64_t value, std::uint64_t least, int limitBits) {
  // With 24 bits, 16777215 shifts down to 0 and passes, while 16777216 leaves 1 and fails.
  if (value < least || value >> limitBits != 0) {
    throw std::invalid_argument(std::string(what) + " is " + std::to_string(value) +
                                " but must be at least " + std::to_string(least) + " and below 2^" +
                                std::to_string(limitBits));
  }
}

std::int32_t checkedExtent(const char* what, std::uint64_t extent) {
  // Below 2^24 an extent fits an int32 and converts to float exactly, which the sizes lanes rely
  // on.
  requireRange(what, extent, 1, 24);
  return std::int32_t(extent);
}

std::int64_t checkedPitch(const char* what, std::uint64_t pitch, std::uint64_t least) {
  requireRange(what, pitch, least, 32);
  return std::int64_t(pitch);
}

// Adds the third axis to the record of one slice or layer.
ImageInfo stacked(ImageInfo image, const char* what, std::uint64_t count,
                  std::uint64_t slicePitch) {
  image.edgeLimits[2] = checkedExtent(what, count) - 1;
  image.sizes[2] = float(count);
  const std::int64_t sliceBytes = image.rowPitch * (image.edgeLimits[1] + 1);
  // A slice of 2^32 bytes or more would leave no valid slice pitch, so this names the real cause
  // first.
  requireRange("the size of a slice", sliceBytes, kTexelBytes, 32);
  image.slicePitch = checkedPitch("slice pitch", slicePitch, sliceBytes);
  return image;
}

}  // namespace

ImageInfo image1d(void* texels, std::uint64_t width) {
  // The product can wrap for a huge width, but image2d rejects that width before it looks at the
  // pitch.
  return image2d(texels, width, 1, width * kTexelBytes);
}

ImageInfo image2d(void* texels, std::uint64_t width, std::uint64_t height, std::uint64_t rowPitch) {
  if (texels == nullptr) throw std::invalid_argument("texels are null");
  const Int4 extents = {checkedExtent("width", width), checkedExtent("height", height), 1, 1};
  const std::int64_t pitch = checkedPitch("row pitch", rowPitch, width * kTexelBytes);
  return {
      .edgeLimits = extents - 1,
      .sizes = __builtin_convertvector(extents, Float4),
      .rowPitch = pitch,
      .slicePitch = pitch,  // there is no second slice, so any sound pitch serves
      .texelBase = texels,
      .samplingConstants = &kSampling,
      .conversionConstants = reinterpret_cast<const std::byte*>(&kConversion) + kConversionAnchor,
  };
}

ImageInfo image3d(void* texels, std::uint64_t width, std::uint64_t height, std::uint64_t depth,
                  std::uint64_t rowPitch, std::uint64_t slicePitch) {
  return stacked(image2d(texels, width, height, rowPitch), "depth", depth, slicePitch);
}

ImageInfo image1dArray(void* texels, std::uint64_t width, std::uint64_t layers,
                       std::uint64_t slicePitch) {
  return image2dArray(texels, width, 1, layers, width * kTexelBytes, slicePitch);
}

ImageInfo image2dArray(void* texels, std::uint64_t width, std::uint64_t height,
                       std::uint64_t layers, std::uint64_t rowPitch, std::uint64_t slicePitch) {
  return stacked(image2d(texels, width, height, rowPitch), "layer count", layers, slicePitch);
}

}  // namespace sint16_rgba::host
