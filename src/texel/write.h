// Every write: one texel, or four, eight or any number along a row. None tests its coordinates.
#pragma once

#include <cstddef>
#include <cstdint>

#include "image/color.h"
#include "image/image.h"
#include "image/layout.h"

namespace sint16_rgba::SINT16_BUILD {

template <int Axes, class Color>
void writeOne(const Image& image, Color color, Int4 at) {
  storeLow(image.texel(at[0], at[1], Axes == 3 ? at[2] : 0), toTexel(color, image.conversion()));
}

inline void convertPixel(const void* color, void* texel) {
  storeLow(texel, toTexel(load<Int4>(color)));
}

template <class Layout>
void storeGroup(std::byte* to, Group group, const ConversionConstants& constants) {
  const PackedGroup packed = Layout::pack(group, constants);
  store(to, packed.texels01);
  store(to + sizeof(Short8), packed.texels23);
}

template <class Layout>
void writeFour(const Image& image, Group group, Int4 at) {
  storeGroup<Layout>(image.texel(at[0], at[1]), group, image.conversion());
}

// In both layouts the lower halves are texels 0 to 3 and the upper halves texels 4 to 7.
template <class Layout>
void writeEight(const Image& image, Float8 a, Float8 b, Float8 c, Float8 d, Int4 at) {
  writeFour<Layout>(image, join(quad<0>(a), quad<0>(b), quad<0>(c), quad<0>(d)), at);
  writeFour<Layout>(image, join(quad<1>(a), quad<1>(b), quad<1>(c), quad<1>(d)), at + Int4{4, 0});
}

// The constants are restricted so that they stay in registers across the stores.
template <class Layout, class Source>
void writeRun(std::byte* to, std::size_t count, Source source,
              const ConversionConstants& __restrict constants) {
  const auto writeSingle = [&](std::size_t texel) {
    storeLow(to + texel * kTexelBytes, toTexel(source.color(texel), constants));
  };
  // Groups go to 16-byte boundaries: at once, after one texel, or, where no texel starts at one,
  // never.
  const std::uintptr_t misalignment = reinterpret_cast<std::uintptr_t>(to) % 16;
  const std::size_t head = misalignment == 0 ? 0 : misalignment == kTexelBytes ? 1 : count;
  std::size_t done = 0;
  while (done < head && done < count) writeSingle(done++);
#pragma unroll 4
  for (std::size_t groups = (count - done) / 4; groups > 0; --groups, done += 4) {
    storeGroup<Layout>(to + done * kTexelBytes, source.group(done), constants);
  }
  while (done < count) writeSingle(done++);
}

template <class Layout>
int writeArray(const Image& image, std::int64_t x, std::int64_t y, std::uint64_t count,
               typename Layout::template Buffer<const float> source) {
  writeRun<Layout>(image.texel(x, y), std::size_t(count), source, image.conversion());
  return 1;
}

}  // namespace sint16_rgba::SINT16_BUILD
