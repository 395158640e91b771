/*
 * Adapts the table entries that take or return wide vectors to plain functions that pass those
 * vectors through memory. SINT16_BUILD names both the namespace and the build whose tables are
 * used. Each adapter picks the table of the requested layout, loads its arguments, calls the entry
 * and copies any result out.
 */
#include "support/wide_calls.h"

#include <cstring>

namespace sint16_rgba::SINT16_BUILD {
namespace {

template <class Call>
void withTable(const host::Library& library, Layout layout, Call call) {
  const auto tables = library.tables<Build::SINT16_BUILD>();
  // The callback is generic because the two tables are different types.
  layout == Layout::Plain ? call(tables.plain) : call(tables.transposed);
}

// The copy lets callers pass memory without the alignment of a Float8.
Float8 loadEight(const void* from) {
  Float8 vector;
  std::memcpy(&vector, from, sizeof vector);
  return vector;
}

void read4(const host::Library& library, Layout layout, SamplerIndex sampler,
           const ImageInfo* image, int axes, const Float4* at, float* out) {
  withTable(library, layout, [&](const auto& table) {
    const Float16 colors = axes == 2 ? table.read4_2d_ff[sampler](image, at[0], at[1])
                                     : table.read4_3d_ff[sampler](image, at[0], at[1], at[2]);
    std::memcpy(out, &colors, sizeof colors);
  });
}

void read8(const host::Library& library, Layout layout, SamplerIndex sampler,
           const ImageInfo* image, const Float4* x, const Float4* y, float* out) {
  withTable(library, layout, [&](const auto& table) {
    const auto colors = table.read8_2d_ff[sampler](image, loadEight(x), loadEight(y));
    std::memcpy(out, colors.values, sizeof colors);
  });
}

void write8(const host::Library& library, Layout layout, const ImageInfo* image, const float* v,
            Int4 at) {
  withTable(library, layout, [&](const auto& table) {
    table.write8_2d_fi(image, loadEight(v), loadEight(v + 8), loadEight(v + 16), loadEight(v + 24),
                       at);
  });
}

}  // namespace

// A const at namespace scope is local to its file by default; the extern declaration in the header
// is what lets other files link to it.
const WideCalls kWideCalls = {read4, read8, write8};

}  // namespace sint16_rgba::SINT16_BUILD
