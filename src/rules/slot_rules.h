// Which samplers a field supports, and what its other slots hold. All of it runs at compile time.
#pragma once

#include <initializer_list>
#include <type_traits>

#include "rules/diagnostics.h"
#include "sint16_rgba/entry.h"
#include "sint16_rgba/sampler.h"

namespace sint16_rgba {

enum class FieldKind { Float, IntegerCoordinates, IntegerResults };

// The diagnostic entry of the first rule that a sampler breaks, or null if it breaks none.
constexpr DiagnosticEntry* brokenRule(FieldKind kind, Sampler sampler) {
  const auto [address, coordinates, filter, mipFilter] = sampler;
  const bool normalized = coordinates == Coordinates::Normalized;
  const bool linear = filter == Filter::Linear;
  const bool repeat = address == AddressMode::Repeat;
  const bool mirrored = address == AddressMode::MirroredRepeat;

  if (mipFilter > MipFilter::Anisotropic) return DIAGNOSTIC(unknown_mip_mode);
  if (mipFilter == MipFilter::Anisotropic) {
    return DIAGNOSTIC(anisotropic_mip_filtering_is_not_a_feature_of_OpenCL_1_0);
  }
  if (mipFilter == MipFilter::Linear) {
    return DIAGNOSTIC(linear_mip_filtering_is_not_a_feature_of_OpenCL_1_0);
  }
  if (filter > Filter::Anisotropic) return DIAGNOSTIC(unknown_filter_mode);
  if (filter == Filter::Anisotropic) {
    return DIAGNOSTIC(anisotropic_filtering_is_not_a_feature_of_OpenCL_1_0);
  }
  if (address > AddressMode::MirroredRepeat) return DIAGNOSTIC(unknown_address_mode);

  if (kind == FieldKind::IntegerCoordinates) {
    if (repeat) return DIAGNOSTIC(integer_coords_may_not_use_clamp_repeat);
    if (mirrored) return DIAGNOSTIC(integer_coords_may_not_use_clamp_mirrored_repeat);
    if (normalized) return DIAGNOSTIC(integer_coords_may_not_use_normalized_coords);
    if (linear) return DIAGNOSTIC(integer_coords_must_use_nearest_filter_mode);
  }
  if (kind == FieldKind::IntegerResults && linear) {
    return DIAGNOSTIC(read_imagei_and_read_imageu_must_use_nearest_filter_mode);
  }
  if (repeat && !normalized) return DIAGNOSTIC(clamp_repeat_must_use_normalized_coords);
  if (mirrored && !normalized) return DIAGNOSTIC(clamp_mirrored_repeat_must_use_normalized_coords);
  return nullptr;
}

// How many samplers a field supports.
constexpr int supportedSamplers(FieldKind kind) {
  int count = 0;
  for (int index = 0; index < 256; ++index) {
    count += brokenRule(kind, samplerAt(SamplerIndex(index))) == nullptr ? 1 : 0;
  }
  return count;
}

// `entries` go to the supported samplers, in the order of their indices: one for each.
template <class Signature, Convention C>
constexpr void fillField(SamplerArray<Signature, C>& field, FieldKind kind,
                         std::initializer_list<std::type_identity_t<Signature>*> entries) {
  auto next = entries.begin();
  for (int index = 0; index < 256; ++index) {
    if (DiagnosticEntry* diagnostic = brokenRule(kind, samplerAt(SamplerIndex(index)))) {
      field.slots[index] = diagnostic;
    } else {
      field.slots[index] = *next++;
    }
  }
}

}  // namespace sint16_rgba
