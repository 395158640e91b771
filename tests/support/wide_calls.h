// Lets the tests call the wide entries of every build. wide_calls.cpp is compiled once per build,
// and the vectors reach it through memory.
#pragma once

#include "host/library.h"

enum class Layout { Plain, Transposed };

struct WideCalls {
  using Library = sint16_rgba::host::Library;
  using ImageInfo = sint16_rgba::ImageInfo;
  using SamplerIndex = sint16_rgba::SamplerIndex;
  using Float4 = sint16_rgba::Float4;

  // `at` holds one vector per axis; x and y hold two each.
  void (*read4)(const Library&, Layout, SamplerIndex, const ImageInfo*, int axes, const Float4* at,
                float* out);
  void (*read8)(const Library&, Layout, SamplerIndex, const ImageInfo*, const Float4* x,
                const Float4* y, float* out);

  // `vectors` holds the four eight-lane arguments.
  void (*write8)(const Library&, Layout, const ImageInfo*, const float* vectors, sint16_rgba::Int4);
};

namespace sint16_rgba {
namespace SSE3 {
extern const WideCalls kWideCalls;
}
namespace SSE41 {
extern const WideCalls kWideCalls;
}
namespace AVX10 {
extern const WideCalls kWideCalls;
}
}  // namespace sint16_rgba
