// The header that a host includes: the two tables that the library exports for each build, as
// __FunctionTable_<build> and __FunctionTableTransposed_<build>.
//
// A field is named like its entries: operation, shape, then two letters for the colour (f, i, u:
// float, int, uint) and the coordinates (f, i). A coordinate vector holds x, y and z or the layer.
// 1D images are read as images one texel high: pass y = 0.5, or y = 0 at integer coordinates.
#pragma once

#include <cstddef>
#include <cstdint>

#include "sint16_rgba/entry.h"
#include "sint16_rgba/image_info.h"
#include "sint16_rgba/sampler.h"
#include "sint16_rgba/vectors.h"

namespace sint16_rgba {

// What an eight-texel read returns, in the layout of its table.
template <Build B>
struct alignas(B == Build::AVX10 ? 32 : 16) EightColors {
  float values[32];
};

template <class Color, class Coordinate>
using ReadOne = Color(const ImageInfo*, Coordinate);

// Lane k of x, y and z is the position of texel k.
using ReadFour2d = Float16(const ImageInfo*, Float4 x, Float4 y);
using ReadFour3d = Float16(const ImageInfo*, Float4 x, Float4 y, Float4 z);
template <Build B>
using ReadEight = EightColors<B>(const ImageInfo*, Float8 x, Float8 y);

// Texel k is sampled at step * (start + k) + origin. Writes whole groups of four; returns 0.
template <class... Buffers>
using ReadScanline = int(const ImageInfo*, std::int32_t start, std::size_t count, Buffers...,
                         Float4 origin, Float4 step);

template <class Color>
using WriteOne = void(const ImageInfo*, Color, Int4 at);

// These write along a row, from `at` or from (x, y). An array write returns 1.
using WriteFour = void(const ImageInfo*, Float4, Float4, Float4, Float4, Int4 at);
using WriteEight = void(const ImageInfo*, Float8, Float8, Float8, Float8, Int4 at);
template <class... Buffers>
using WriteArray = int(const ImageInfo*, std::int64_t x, std::int64_t y, std::uint64_t count,
                       Buffers...);

// Four int32 to one texel; neither needs alignment.
using ConvertPixel = void(const void* color, void* texel);

// Plain layout: colours go texel by texel, R G B A. Vector k of a write holds texel k, and in the
// eight-texel write texel k + 4 in its upper half.
template <Build B = Build::Any>
struct FunctionTable {
  SamplerArray<ReadFour2d, wideConvention(B)> read4_2d_ff;
  SamplerArray<ReadFour3d, wideConvention(B)> read4_3d_ff;
  Entry<WriteFour> write4_2d_fi;
  SamplerArray<ReadScanline<float*>> read_array_2d_ff;
  Entry<WriteArray<const float*>> write_array_2d_fi;
  SamplerArray<ReadEight<B>, wideConvention(B)> read8_2d_ff;
  Entry<WriteEight, wideConvention(B)> write8_2d_fi;
};

// Transposed layout: colours go channel by channel, in one vector or plane each for R, G, B and A.
// For one texel the layouts coincide, so the one-texel entries are all here.
template <Build B = Build::Any>
struct FunctionTableTransposed {
  using WritePlanes = WriteArray<const float*, const float*, const float*, const float*>;

  SamplerArray<ReadOne<Float4, Float4>> read_1d_ff;
  SamplerArray<ReadOne<Float4, Int4>> read_2d_fi;
  SamplerArray<ReadOne<Float4, Float4>> read_2d_ff;
  SamplerArray<ReadFour2d, wideConvention(B)> read4_2d_ff;
  SamplerArray<ReadOne<Float4, Int4>> read_3d_fi;
  SamplerArray<ReadOne<Float4, Float4>> read_3d_ff;
  SamplerArray<ReadFour3d, wideConvention(B)> read4_3d_ff;
  SamplerArray<ReadOne<Float4, Float4>> read_1d_arr_ff;
  SamplerArray<ReadOne<Float4, Int4>> read_2d_arr_fi;
  SamplerArray<ReadOne<Float4, Float4>> read_2d_arr_ff;
  Entry<WriteOne<Float4>> write_2d_fi;
  Entry<WriteFour> write4_2d_fi;
  Entry<WriteOne<Float4>> write_3d_fi;
  SamplerArray<ReadScanline<float*, float*, float*, float*>> read_array_2d_ff;
  Entry<WritePlanes> write_array_2d_fi;

  SamplerArray<ReadOne<Int4, Int4>> read_2d_ii;
  SamplerArray<ReadOne<Int4, Float4>> read_2d_if;
  SamplerArray<ReadOne<Int4, Int4>> read_3d_ii;
  SamplerArray<ReadOne<Int4, Float4>> read_3d_if;
  SamplerArray<ReadOne<Int4, Int4>> read_2d_arr_ii;
  SamplerArray<ReadOne<Int4, Float4>> read_2d_arr_if;
  Entry<WriteOne<Int4>> write_2d_ii;
  Entry<WriteOne<Int4>> write_3d_ii;

  SamplerArray<ReadOne<Uint4, Int4>> read_2d_ui;
  SamplerArray<ReadOne<Uint4, Float4>> read_2d_uf;
  SamplerArray<ReadOne<Uint4, Int4>> read_3d_ui;
  SamplerArray<ReadOne<Uint4, Float4>> read_3d_uf;
  SamplerArray<ReadOne<Uint4, Int4>> read_2d_arr_ui;
  SamplerArray<ReadOne<Uint4, Float4>> read_2d_arr_uf;
  Entry<WriteOne<Uint4>> write_2d_ui;
  Entry<WriteOne<Uint4>> write_3d_ui;

  Entry<ConvertPixel> convert_pixel;
  SamplerArray<ReadEight<B>, wideConvention(B)> read8_2d_ff;
  Entry<WriteEight, wideConvention(B)> write8_2d_fi;
  Entry<WritePlanes> write8_array_2d_fi;  // does what write_array_2d_fi does
};

#define SINT16_RGBA_SLOT(Table, field, slot) \
  static_assert(offsetof(Table<>, field) == (slot) * sizeof(void*))

SINT16_RGBA_SLOT(FunctionTable, read4_2d_ff, 0);
SINT16_RGBA_SLOT(FunctionTable, read4_3d_ff, 256);
SINT16_RGBA_SLOT(FunctionTable, write4_2d_fi, 512);
SINT16_RGBA_SLOT(FunctionTable, read_array_2d_ff, 513);
SINT16_RGBA_SLOT(FunctionTable, write_array_2d_fi, 769);
SINT16_RGBA_SLOT(FunctionTable, read8_2d_ff, 770);
SINT16_RGBA_SLOT(FunctionTable, write8_2d_fi, 1026);
static_assert(sizeof(FunctionTable<>) == 1027 * sizeof(void*));

SINT16_RGBA_SLOT(FunctionTableTransposed, read_1d_ff, 0);
SINT16_RGBA_SLOT(FunctionTableTransposed, read_2d_fi, 256);
SINT16_RGBA_SLOT(FunctionTableTransposed, read_2d_ff, 512);
SINT16_RGBA_SLOT(FunctionTableTransposed, read4_2d_ff, 768);
SINT16_RGBA_SLOT(FunctionTableTransposed, read_3d_fi, 1024);
SINT16_RGBA_SLOT(FunctionTableTransposed, read_3d_ff, 1280);
SINT16_RGBA_SLOT(FunctionTableTransposed, read4_3d_ff, 1536);
SINT16_RGBA_SLOT(FunctionTableTransposed, read_1d_arr_ff, 1792);
SINT16_RGBA_SLOT(FunctionTableTransposed, read_2d_arr_fi, 2048);
SINT16_RGBA_SLOT(FunctionTableTransposed, read_2d_arr_ff, 2304);
SINT16_RGBA_SLOT(FunctionTableTransposed, write_2d_fi, 2560);
SINT16_RGBA_SLOT(FunctionTableTransposed, write4_2d_fi, 2561);
SINT16_RGBA_SLOT(FunctionTableTransposed, write_3d_fi, 2562);
SINT16_RGBA_SLOT(FunctionTableTransposed, read_array_2d_ff, 2563);
SINT16_RGBA_SLOT(FunctionTableTransposed, write_array_2d_fi, 2819);
SINT16_RGBA_SLOT(FunctionTableTransposed, read_2d_ii, 2820);
SINT16_RGBA_SLOT(FunctionTableTransposed, read_2d_if, 3076);
SINT16_RGBA_SLOT(FunctionTableTransposed, read_3d_ii, 3332);
SINT16_RGBA_SLOT(FunctionTableTransposed, read_3d_if, 3588);
SINT16_RGBA_SLOT(FunctionTableTransposed, read_2d_arr_ii, 3844);
SINT16_RGBA_SLOT(FunctionTableTransposed, read_2d_arr_if, 4100);
SINT16_RGBA_SLOT(FunctionTableTransposed, write_2d_ii, 4356);
SINT16_RGBA_SLOT(FunctionTableTransposed, write_3d_ii, 4357);
SINT16_RGBA_SLOT(FunctionTableTransposed, read_2d_ui, 4358);
SINT16_RGBA_SLOT(FunctionTableTransposed, read_2d_uf, 4614);
SINT16_RGBA_SLOT(FunctionTableTransposed, read_3d_ui, 4870);
SINT16_RGBA_SLOT(FunctionTableTransposed, read_3d_uf, 5126);
SINT16_RGBA_SLOT(FunctionTableTransposed, read_2d_arr_ui, 5382);
SINT16_RGBA_SLOT(FunctionTableTransposed, read_2d_arr_uf, 5638);
SINT16_RGBA_SLOT(FunctionTableTransposed, write_2d_ui, 5894);
SINT16_RGBA_SLOT(FunctionTableTransposed, write_3d_ui, 5895);
SINT16_RGBA_SLOT(FunctionTableTransposed, convert_pixel, 5896);
SINT16_RGBA_SLOT(FunctionTableTransposed, read8_2d_ff, 5897);
SINT16_RGBA_SLOT(FunctionTableTransposed, write8_2d_fi, 6153);
SINT16_RGBA_SLOT(FunctionTableTransposed, write8_array_2d_fi, 6154);
static_assert(sizeof(FunctionTableTransposed<>) == 6155 * sizeof(void*));

#undef SINT16_RGBA_SLOT

}  // namespace sint16_rgba
