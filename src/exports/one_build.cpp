// The two tables of one build. Compiled once per instruction set, with SINT16_BUILD naming it.
#include "sint16_rgba/tables.h"

#include "exports/entries.h"
#include "exports/names.h"
#include "rules/diagnostics.h"
#include "rules/slot_rules.h"

namespace sint16_rgba::SINT16_BUILD {
namespace {

#define LIST_ENTRY(index, sampler, stem, Layout) NAME(stem##_##sampler, Layout),
#define REPLACE_ENTRY(index, sampler, stem) \
  table.stem.slots[index] = NAME(stem##_##sampler, Transposed);

#define COUNT_ENTRY(...) +1
#define FIELD(stem, Layout, kind, SAMPLERS)                                                  \
  static_assert((0 SAMPLERS(COUNT_ENTRY)) == supportedSamplers(FieldKind::kind),             \
                #stem ": the list of entries does not match the samplers that it supports"); \
  fillField(table.stem, FieldKind::kind, {SAMPLERS(LIST_ENTRY, stem, Layout)})
#define WRITE(stem, Layout) table.stem = NAME(stem##_clamp_none, Layout)

// The fields that both tables have.
#define LAYOUT_FIELDS(Layout)                             \
  FIELD(read4_2d_ff, Layout, Float, FLOAT_SAMPLERS);      \
  FIELD(read4_3d_ff, Layout, Float, FLOAT_SAMPLERS);      \
  FIELD(read8_2d_ff, Layout, Float, FLOAT_SAMPLERS);      \
  FIELD(read_array_2d_ff, Layout, Float, FLOAT_SAMPLERS); \
  WRITE(write4_2d_fi, Layout);                            \
  WRITE(write8_2d_fi, Layout);                            \
  WRITE(write_array_2d_fi, Layout)

#define SHAPE_FIELDS(stem)                                            \
  FIELD(stem##_ff, Transposed, Float, FLOAT_SAMPLERS);                \
  FIELD(stem##_if, Transposed, IntegerResults, NEAREST_SAMPLERS);     \
  FIELD(stem##_uf, Transposed, IntegerResults, NEAREST_SAMPLERS);     \
  FIELD(stem##_fi, Transposed, IntegerCoordinates, INTEGER_SAMPLERS); \
  FIELD(stem##_ii, Transposed, IntegerCoordinates, INTEGER_SAMPLERS); \
  FIELD(stem##_ui, Transposed, IntegerCoordinates, INTEGER_SAMPLERS)

constexpr FunctionTable<kBuild> plainTable() {
  FunctionTable<kBuild> table;
  LAYOUT_FIELDS(Plain);
  return table;
}

constexpr FunctionTableTransposed<kBuild> transposedTable() {
  FunctionTableTransposed<kBuild> table;
  LAYOUT_FIELDS(Transposed);
  SHAPE_FIELDS(read_2d);
  SHAPE_FIELDS(read_3d);
  SHAPE_FIELDS(read_2d_arr);

  // 1D images go through the 2D entries, except where those would blend in the border above and
  // below the row.
  table.read_1d_ff = table.read_2d_ff;
  table.read_1d_arr_ff = table.read_2d_arr_ff;
  LINEAR_BORDER_SAMPLERS(REPLACE_ENTRY, read_1d_ff)
  LINEAR_BORDER_SAMPLERS(REPLACE_ENTRY, read_1d_arr_ff)

  // Sampler 20 breaks two rules. These two fields name the second, and hosts may rely on it.
  table.read_3d_if.slots[20] = DIAGNOSTIC(clamp_mirrored_repeat_must_use_normalized_coords);
  table.read_2d_arr_if.slots[20] = DIAGNOSTIC(clamp_mirrored_repeat_must_use_normalized_coords);

  WRITE(write_2d_fi, Transposed);
  WRITE(write_2d_ii, Transposed);
  WRITE(write_2d_ui, Transposed);
  WRITE(write_3d_fi, Transposed);
  WRITE(write_3d_ii, Transposed);
  WRITE(write_3d_ui, Transposed);
  WRITE(write8_array_2d_fi, Transposed);
  table.convert_pixel = NAME(convert_pixel, Transposed);
  return table;
}

}  // namespace

#define EXPORT extern "C" [[gnu::visibility("default")]] constexpr

EXPORT FunctionTable<kBuild> TABLE_NAME(__FunctionTable) = plainTable();
EXPORT FunctionTableTransposed<kBuild> TABLE_NAME(__FunctionTableTransposed) = transposedTable();

}  // namespace sint16_rgba::SINT16_BUILD
