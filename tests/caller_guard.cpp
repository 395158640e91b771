// Compiled with various compilers and flags, to see which calls the header lets through.
#include "sint16_rgba/tables.h"

using sint16_rgba::Build;

void call(const sint16_rgba::FunctionTableTransposed<Build::BUILD>& table,
          const sint16_rgba::ImageInfo* image) {
  table.read_2d_ff[{}](image, sint16_rgba::Float4{});
#ifdef WIDE
  table.read4_2d_ff[{}](image, sint16_rgba::Float4{}, sint16_rgba::Float4{});
#endif
}
