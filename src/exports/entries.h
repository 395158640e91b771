// Gives every routine its names: each entry is one instantiation of a template, as a C function.
// Included by one_build.cpp alone.
#pragma once

#include <cstddef>
#include <cstdint>

#include "exports/names.h"
#include "quad/read.h"
#include "scanline/read.h"
#include "sint16_rgba/tables.h"
#include "texel/read.h"
#include "texel/write.h"

namespace sint16_rgba::SINT16_BUILD {

// Turns a table index into its Sampler as a constant expression, so that it can be a template
// argument and each entry has its addressing and filter fixed when compiled. Index 18 is binary 00
// 01 0 010: mip filter None, filter Linear, coordinates Unnormalized, address mode ClampToEdge.
// The sampler's name in a function is passed separately from the number, so the two must be kept
// in agreement.
#define SAMPLER(index) samplerAt(SamplerIndex(index))

// How each layout takes a caller's buffer, and hands it on.
#define BUFFER_PARAMETERS_Plain(Pointer) Pointer colors
// The entry macros pick this or the Plain form by pasting the layout's name onto the prefix, so
// Layout must reach them as the bare word. The four pointers become separate C parameters, in the
// order of the Buffers of ReadScanline and WriteArray in the table.
#define BUFFER_PARAMETERS_Transposed(Pointer) Pointer r, Pointer g, Pointer b, Pointer a
// Used inside braces, so one macro body serves both layouts: a plain entry passes {colors} and a
// transposed one {r, g, b, a}. The names must match those that BUFFER_PARAMETERS declares.
#define BUFFER_Plain colors
#define BUFFER_Transposed r, g, b, a

extern "C" {

// ---- One-texel reads

#define READ_ONE(index, sampler, stem, Layout, Color, Coordinate, shape)        \
  Color NAME(stem##_##sampler, Layout)(const ImageInfo* image, Coordinate at) { \
    return readOne<Color, shape, SAMPLER(index)>(image, at);                    \
  }

// Makes the six kinds of one-texel read for a shape. The suffix gives the colour and then the
// coordinate, so read_2d with _fi returns Float4 at an Int4 position. C names carry no types, so
// suffix and types must be changed together. Integer colours at float coordinates use a sampler
// list of their own, apart from the one for float colours, and the three kinds with integer
// coordinates share another.
#define READS_OF_SHAPE(stem, shape)                                       \
  FLOAT_SAMPLERS(READ_ONE, stem##_ff, Transposed, Float4, Float4, shape)  \
  NEAREST_SAMPLERS(READ_ONE, stem##_if, Transposed, Int4, Float4, shape)  \
  NEAREST_SAMPLERS(READ_ONE, stem##_uf, Transposed, Uint4, Float4, shape) \
  INTEGER_SAMPLERS(READ_ONE, stem##_fi, Transposed, Float4, Int4, shape)  \
  INTEGER_SAMPLERS(READ_ONE, stem##_ii, Transposed, Int4, Int4, shape)    \
  INTEGER_SAMPLERS(READ_ONE, stem##_ui, Transposed, Uint4, Int4, shape)

// These three shapes have all six kinds as fields of the transposed table. The 1D shapes have only
// the _ff field there, so they are written out singly, with their own list of samplers.
READS_OF_SHAPE(read_2d, k2d)
READS_OF_SHAPE(read_3d, k3d)
READS_OF_SHAPE(read_2d_arr, k2dArray)
LINEAR_BORDER_SAMPLERS(READ_ONE, read_1d_ff, Transposed, Float4, Float4, k1d)
LINEAR_BORDER_SAMPLERS(READ_ONE, read_1d_arr_ff, Transposed, Float4, Float4, k1dArray)

// ---- Four- and eight-texel reads

// The eight-texel read calls the four-texel entry rather than holding two more copies of it, and
// so do the scanline reads for the groups that their fast paths leave.
#define GROUP_READS(index, sampler, Layout)                                                       \
  [[gnu::noinline]] Float16 NAME(read4_2d_ff_##sampler, Layout)(const ImageInfo* image, Float4 x, \
                                                                Float4 y) {                       \
    return readFour<SAMPLER(index), Layout>(image, x, y);                                         \
  }                                                                                               \
  extern "C++" template <>                                                                        \
  constexpr ReadFour2d* kFourTexelEntry<SAMPLER(index), Layout> =                                 \
      NAME(read4_2d_ff_##sampler, Layout);                                                        \
  Float16 NAME(read4_3d_ff_##sampler, Layout)(const ImageInfo* image, Float4 x, Float4 y,         \
                                              Float4 z) {                                         \
    return readFour<SAMPLER(index), Layout>(image, x, y, z);                                      \
  }                                                                                               \
  EightColors<kBuild> NAME(read8_2d_ff_##sampler, Layout)(const ImageInfo* image, Float8 x,       \
                                                          Float8 y) {                             \
    return readEight<SAMPLER(index), Layout>(image, x, y);                                        \
  }

FLOAT_SAMPLERS(GROUP_READS, Plain)
FLOAT_SAMPLERS(GROUP_READS, Transposed)

// ---- Scanline reads

#define SCANLINE_READ(index, sampler, Layout)                           \
  int NAME(read_array_2d_ff_##sampler, Layout)(                         \
      const ImageInfo* image, std::int32_t start, std::size_t count,    \
      BUFFER_PARAMETERS_##Layout(float*), Float4 origin, Float4 step) { \
    return readScanline<SAMPLER(index), Layout>(                        \
        {image, start, count, {BUFFER_##Layout}, origin, step});        \
  }

FLOAT_SAMPLERS(SCANLINE_READ, Plain)
FLOAT_SAMPLERS(SCANLINE_READ, Transposed)

// ---- One-texel writes

#define WRITE_ONE(stem, Color, axes)                                                       \
  void NAME(stem##_clamp_none, Transposed)(const ImageInfo* image, Color color, Int4 at) { \
    writeOne<axes>(image, color, at);                                                      \
  }

WRITE_ONE(write_2d_fi, Float4, 2)
WRITE_ONE(write_2d_ii, Int4, 2)
WRITE_ONE(write_2d_ui, Uint4, 2)
WRITE_ONE(write_3d_fi, Float4, 3)
WRITE_ONE(write_3d_ii, Int4, 3)
WRITE_ONE(write_3d_ui, Uint4, 3)

void NAME(convert_pixel, Transposed)(const void* color, void* texel) { convertPixel(color, texel); }

// ---- Writes along a row

#define WRITE_ARRAY(stem, Layout)                                                             \
  int NAME(stem##_clamp_none, Layout)(const ImageInfo* image, std::int64_t x, std::int64_t y, \
                                      std::uint64_t count,                                    \
                                      BUFFER_PARAMETERS_##Layout(const float*)) {             \
    return writeArray<Layout>(image, x, y, count, {BUFFER_##Layout});                         \
  }

// The layout changes only the template argument: a to d are four texels when plain, and the R, G,
// B and A of all the texels when transposed. The four-texel write takes four Float4 and joins them
// inside, which keeps it a narrow entry that callers of any build can use. The eight-texel write
// takes Float8, whose registers depend on the flags of the file being compiled, so the file that
// includes this header must be compiled with the flags of its own build.
#define ROW_WRITES(Layout)                                                                         \
  void NAME(write4_2d_fi_clamp_none, Layout)(const ImageInfo* image, Float4 a, Float4 b, Float4 c, \
                                             Float4 d, Int4 at) {                                  \
    writeFour<Layout>(image, join(a, b, c, d), at);                                                \
  }                                                                                                \
  void NAME(write8_2d_fi_clamp_none, Layout)(const ImageInfo* image, Float8 a, Float8 b, Float8 c, \
                                             Float8 d, Int4 at) {                                  \
    writeEight<Layout>(image, a, b, c, d, at);                                                     \
  }                                                                                                \
  WRITE_ARRAY(write_array_2d_fi, Layout)

// Each layout gets a four-texel, an eight-texel and an array write. The transposed layout then
// gets its array write under a second name, with the same body, because its table has a field for
// each name. FunctionTable has no such field, so the plain twin is made below under KEPT.
ROW_WRITES(Plain)
ROW_WRITES(Transposed)
WRITE_ARRAY(write8_array_2d_fi, Transposed)

// ---- The two entries that no table holds, which a linker would otherwise be free to drop

#define KEPT(...) [[gnu::used, gnu::retain]] __VA_ARGS__
KEPT(READ_ONE(18, unnormalized_linear_clamp_edge, read_2d_ff, Plain, Float4, Float4, k2d))
KEPT(WRITE_ARRAY(write8_array_2d_fi, Plain))

}  // extern "C"

}  // namespace sint16_rgba::SINT16_BUILD
