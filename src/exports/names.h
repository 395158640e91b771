// Spells the symbol names of the entries and tables.
#pragma once

#define PASTE_EXPANDED(a, b) a##b
#define PASTE(a, b) PASTE_EXPANDED(a, b)

#define TABLE_NAME(stem) PASTE(stem##_, SINT16_BUILD)

// NAME(write4_2d_fi_clamp_none, Transposed) is
// __write4_2d_fi_clamp_none_transposed_sint16_rgba_<build>.
#define NAME(stem, Layout) PASTE(PASTE(__##stem, SUFFIX_##Layout), SINT16_BUILD)
#define SUFFIX_Plain _sint16_rgba_
#define SUFFIX_Transposed _transposed_sint16_rgba_

// Each list calls X(sampler index, the sampler's part of the name, ...) in the order of the
// indices.

#define INTEGER_SAMPLERS(X, ...) \
  X(0, clamp_none, __VA_ARGS__)  \
  X(1, clamp, __VA_ARGS__)       \
  X(2, clamp_edge, __VA_ARGS__)

#define SAMPLERS_OF_FILTER(X, first, filter, ...)                  \
  X((first) + 0, unnormalized_##filter##_clamp_none, __VA_ARGS__)  \
  X((first) + 1, unnormalized_##filter##_clamp, __VA_ARGS__)       \
  X((first) + 2, unnormalized_##filter##_clamp_edge, __VA_ARGS__)  \
  X((first) + 8, normalized_##filter##_clamp_none, __VA_ARGS__)    \
  X((first) + 9, normalized_##filter##_clamp, __VA_ARGS__)         \
  X((first) + 10, normalized_##filter##_clamp_edge, __VA_ARGS__)   \
  X((first) + 11, normalized_##filter##_clamp_repeat, __VA_ARGS__) \
  X((first) + 12, normalized_##filter##_clamp_mirrored_repeat, __VA_ARGS__)

#define NEAREST_SAMPLERS(X, ...) SAMPLERS_OF_FILTER(X, 0, nearest, __VA_ARGS__)

#define FLOAT_SAMPLERS(X, ...) \
  NEAREST_SAMPLERS(X, __VA_ARGS__) SAMPLERS_OF_FILTER(X, 16, linear, __VA_ARGS__)

#define LINEAR_BORDER_SAMPLERS(X, ...)          \
  X(17, unnormalized_linear_clamp, __VA_ARGS__) \
  X(25, normalized_linear_clamp, __VA_ARGS__)
