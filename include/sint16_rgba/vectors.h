// The vectors in which entries take coordinates and colours and return texels.
#pragma once

#include <cstdint>

namespace sint16_rgba {

using Float4 = float __attribute__((vector_size(16)));
using Int4 = std::int32_t __attribute__((vector_size(16)));
using Uint4 = std::uint32_t __attribute__((vector_size(16)));
using Short8 = std::int16_t __attribute__((vector_size(16)));

// The wide vectors. Where they travel depends on the compiler and its flags: see entry.h.
using Float8 = float __attribute__((vector_size(32)));
using Float16 = float __attribute__((vector_size(64)));

}  // namespace sint16_rgba
