// Doubles the size of an image. Pass the library's path, such as ~/.local/lib/libsint16_rgba.so.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "host/image.h"
#include "host/library.h"

int main(int argc, char** argv) try {
  using namespace sint16_rgba;
  const host::Library library(argc > 1 ? argv[1] : "libsint16_rgba.so");
  const auto tables = library.tables();  // the best build for this processor

  std::vector<std::int16_t> small(std::size_t{4} * 64 * 64);  // R G B A, R G B A, ...
  std::vector<std::int16_t> large(std::size_t{4} * 128 * 128);
  for (std::size_t n = 0; n < small.size(); ++n) small[n] = std::int16_t(n % 256 * 100);
  const ImageInfo from = host::image2d(small.data(), 64, 64, 64 * kTexelBytes);
  const ImageInfo to = host::image2d(large.data(), 128, 128, 128 * kTexelBytes);
  const SamplerIndex sampler =
      indexOf({.address = AddressMode::ClampToEdge, .filter = Filter::Linear});

  alignas(16) float row[4 * 128];
  for (int y = 0; y < 128; ++y) {
    const Float4 origin = {0.25F, 0.25F + 0.5F * float(y)};
    const Float4 step = {0.5F, 0};
    tables.plain.read_array_2d_ff[sampler](&from, 0, 128, row, origin, step);
    tables.plain.write_array_2d_fi(&to, 0, y, 128, row);
  }
  std::printf("R G B A of texel (2, 0): %d %d %d %d\n", large[8], large[9], large[10], large[11]);
  return 0;
} catch (const std::runtime_error& error) {  // the library was not found, or is not this one
  std::fprintf(stderr, "%s; give the library's full path, or put its folder on LD_LIBRARY_PATH\n",
               error.what());
  return 1;
}
