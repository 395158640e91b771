#include "support/wide_calls.h"

#include <cstring>

namespace sint16_rgba::SINT16_BUILD {
namespace {

template <class Call>
void withTable(const host::Library& library, Layout layout, Call call) {
  const auto tables = library.tables<Build::SINT16_BUILD>();
  layout == Layout::Plain ? call(tables.plain) : call(tables.transposed);
}

template <class Vector>
Vector vectorAt(const float* values, std::size_t index) {
  Vector vector;
  std::memcpy(&vector, values + index * (sizeof vector / sizeof(float)), sizeof vector);
  return vector;
}

void write8(const host::Library& library, Layout layout, const ImageInfo* image, const float* v,
            Int4 at) {
  withTable(library, layout, [&](const auto& table) {
    table.write8_2d_fi(image, vectorAt<Float8>(v, 0), vectorAt<Float8>(v, 1),
                       vectorAt<Float8>(v, 2), vectorAt<Float8>(v, 3), at);
  });
}

}  // namespace

const WideCalls kWideCalls = {write8};

}  // namespace sint16_rgba::SINT16_BUILD
