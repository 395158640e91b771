// The diagnostic entries, one for each rule that a sampler can break. All builds share them.
#pragma once

// Declares one function per sampler rule from a single list of rule names. The same list makes the
// definitions in diagnostics.cpp, and brokenRule returns these functions' addresses for fillField
// to store in unsupported slots.
#define DIAGNOSTIC(rule) __illegal_sampler_mode__##rule

#define FOR_EACH_SAMPLER_RULE(X)                              \
  X(unknown_mip_mode)                                         \
  X(anisotropic_mip_filtering_is_not_a_feature_of_OpenCL_1_0) \
  X(linear_mip_filtering_is_not_a_feature_of_OpenCL_1_0)      \
  X(unknown_filter_mode)                                      \
  X(anisotropic_filtering_is_not_a_feature_of_OpenCL_1_0)     \
  X(unknown_address_mode)                                     \
  X(clamp_repeat_must_use_normalized_coords)                  \
  X(clamp_mirrored_repeat_must_use_normalized_coords)         \
  X(integer_coords_may_not_use_clamp_repeat)                  \
  X(integer_coords_may_not_use_clamp_mirrored_repeat)         \
  X(integer_coords_may_not_use_normalized_coords)             \
  X(integer_coords_must_use_nearest_filter_mode)              \
  X(read_imagei_and_read_imageu_must_use_nearest_filter_mode)

// The definitions take C linkage and noreturn from here, so this must come first. The rule
// unknown_filter_mode gives __illegal_sampler_mode__unknown_filter_mode, which is also the text it
// prints.
#define DECLARE_DIAGNOSTIC(rule) extern "C" [[noreturn]] void DIAGNOSTIC(rule)();
FOR_EACH_SAMPLER_RULE(DECLARE_DIAGNOSTIC)
#undef DECLARE_DIAGNOSTIC
