#include "wide_loops.h"

#include <cstring>

namespace sint16_rgba::SINT16_BUILD {

void readFours(const host::Library& library, bool transposed, SamplerIndex sampler,
               const ImageInfo* image, const float* x, const float* y, std::size_t count,
               float* out) {
  const auto tables = library.tables<Build::SINT16_BUILD>();
  const auto read =
      (transposed ? tables.transposed.read4_2d_ff : tables.plain.read4_2d_ff)[sampler];
  for (std::size_t k = 0; k < count; k += 4) {
    const Float16 colors = read(image, Float4{x[k], x[k + 1], x[k + 2], x[k + 3]},
                                Float4{y[k], y[k + 1], y[k + 2], y[k + 3]});
    std::memcpy(out + 4 * k, &colors, sizeof colors);
  }
}

}  // namespace sint16_rgba::SINT16_BUILD
