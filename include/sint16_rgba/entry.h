// One slot of a table, and the guard that keeps a caller from using the wrong registers.
//
// Entries that take or return a wide vector (four- and eight-texel reads, eight-texel writes) keep
// it in ymm registers in the AVX10 build, and in xmm registers or on the stack in the other two. A
// compiler chooses between these by the flags of the calling file, so such a call compiles only
// where the two agree. The guard cannot see a function's own `target` attribute: use none on a
// function that makes such a call.
#pragma once

#include <cstdint>

#include "sint16_rgba/sampler.h"

namespace sint16_rgba {

// The builds by the instructions that they use: SSE3 uses SSE2 alone, SSE41 adds SSSE3 and SSE4.1,
// and AVX10 is first-generation AVX. `Any` stands for a build chosen at run time; its tables serve
// all but the wide entries.
enum class Build { SSE3, SSE41, AVX10, Any };

enum class Convention { Narrow, WideSse, WideAvx, WideUnknown };

constexpr Convention wideConvention(Build build) {
  if (build == Build::Any) return Convention::WideUnknown;
  return build == Build::AVX10 ? Convention::WideAvx : Convention::WideSse;
}

// Whether the file being compiled follows a convention. GCC returns sixteen floats through memory,
// and with AVX-512 Clang expects them in zmm0.
static constexpr bool thisFileFollows([[maybe_unused]] Convention convention) {
#if !defined(__SSE2__)
  return false;
#elif !defined(__clang__) || defined(__AVX512F__)
  return convention == Convention::Narrow;
#elif defined(__AVX__)
  return convention == Convention::Narrow || convention == Convention::WideAvx;
#else
  return convention == Convention::Narrow || convention == Convention::WideSse;
#endif
}

// Sits where a sampler is not supported: writes its own name to standard error and aborts.
using DiagnosticEntry = void();

template <class Signature, Convention C = Convention::Narrow>
class Entry;

template <class Result, class... Arguments, Convention C>
class Entry<Result(Arguments...), C> {
 public:
  constexpr Entry() : routine_(nullptr) {}
  constexpr Entry(Result (*routine)(Arguments...)) : routine_(routine) {}
  constexpr Entry(DiagnosticEntry* diagnostic) : diagnostic_(diagnostic) {}

  // Always inlined, so that the linker cannot swap in a copy compiled with another file's flags.
  [[gnu::always_inline]] Result operator()(Arguments... arguments) const {
    static_assert(thisFileFollows(C),
                  "this file would pass the entry's vectors in the wrong registers: every entry "
                  "needs SSE2; a wide one needs the tables of a named build and Clang, with -mavx "
                  "for AVX10 alone and without AVX-512");
    // The platform's convention, whatever -mabi or -mregparm have made this file's default.
#ifdef __x86_64__
    using Routine = Result(__attribute__((sysv_abi))*)(Arguments...);
#else
    using Routine = Result(__attribute__((cdecl, regparm(0)))*)(Arguments...);
#endif
    return reinterpret_cast<Routine>(routine_)(arguments...);
  }

 private:
  union {
    Result (*routine_)(Arguments...);
    DiagnosticEntry* diagnostic_;
  };
};

template <class Signature, Convention C = Convention::Narrow>
struct SamplerArray {
  [[gnu::always_inline]] constexpr const Entry<Signature, C>& operator[](SamplerIndex index) const {
    return slots[std::uint8_t(index)];
  }

  Entry<Signature, C> slots[256];
};

}  // namespace sint16_rgba
