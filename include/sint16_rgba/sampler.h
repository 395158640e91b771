// A sampler, and the byte that selects its entry in a field of a table.
#pragma once

#include <cstdint>

namespace sint16_rgba {

enum class AddressMode : std::uint8_t { None, ClampToBorder, ClampToEdge, Repeat, MirroredRepeat };
enum class Coordinates : std::uint8_t { Unnormalized, Normalized };
enum class Filter : std::uint8_t { Nearest, Linear, Anisotropic };
enum class MipFilter : std::uint8_t { None, Linear, Anisotropic };

struct Sampler {
  AddressMode address = AddressMode::None;
  Coordinates coordinates = Coordinates::Unnormalized;
  Filter filter = Filter::Nearest;
  MipFilter mipFilter = MipFilter::None;
};

// Bits 0-2: address mode. Bit 3: coordinates. Bits 4-5: filter. Bits 6-7: mip filter.
enum class SamplerIndex : std::uint8_t {};

constexpr SamplerIndex indexOf(Sampler sampler) {
  return SamplerIndex(int(sampler.address) | int(sampler.coordinates) << 3 |
                      int(sampler.filter) << 4 | int(sampler.mipFilter) << 6);
}

constexpr Sampler samplerAt(SamplerIndex index) {
  const int bits = int(index);
  return {AddressMode(bits & 7), Coordinates(bits >> 3 & 1), Filter(bits >> 4 & 3),
          MipFilter(bits >> 6)};
}

}  // namespace sint16_rgba
