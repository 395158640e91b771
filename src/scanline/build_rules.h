// Where the scanlines of one build follow rules of their own. None of these is about instruction
// sets: each is part of what that build's lines give, to the bit, and of which host constants they
// read.
#pragma once

#include "image/axis.h"
#include "simd/simd.h"
#include "sint16_rgba/sampler.h"

namespace sint16_rgba::SINT16_BUILD {

// Whether a bilinear line makes the stability test even where neither x nor y steps by whole
// texels, and so reads the host's constants for it.
template <Sampler S>
constexpr bool kTestsEveryLine = (kBuild != Build::AVX10 && kHasBorder<S>);

// Whether a transposed line going left by one texel takes the group beside column 0 into its inside
// run only at the end of a pair of inside groups: after an even number of them.
template <Sampler S>
constexpr bool kExtendsAfterPairsOnly = (kBuild != Build::AVX10 && kHasBorder<S>);

// Whether the nearest walk asks whether four columns are neighbours by the host's lane numbers,
// rather than by its own.
template <Sampler S>
constexpr bool kFindsNeighboursByHostLanes = (kBuild == Build::AVX10 &&
                                              S.filter == Filter::Nearest && kHasBorder<S>);

}  // namespace sint16_rgba::SINT16_BUILD
