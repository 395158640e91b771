// The fixture that runs a test on each build, through the tables of the loaded library.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "host/library.h"
#include "reference/texel.h"
#include "support/random.h"
#include "support/wide_calls.h"

using namespace sint16_rgba;  // NOLINT(google-build-using-namespace)
using reference::Color;
using reference::Texel;

// An index is the address mode plus 8 for normalized coordinates and 16 for linear filtering.
// Modes 3 and 4 appear only with the 8 added (11, 12, 27, 28), because the repeating modes need
// normalized coordinates.
inline constexpr int kSamplers[] = {0, 1, 2, 8, 9, 10, 11, 12, 16, 17, 18, 24, 25, 26, 27, 28};
inline constexpr Layout kLayouts[] = {Layout::Plain, Layout::Transposed};

// Loaded on the first call and then shared by every test in the process.
inline const host::Library& library() {
  static const host::Library loaded(SINT16_RGBA_PATH);
  return loaded;
}

class BuildTest : public testing::TestWithParam<Build> {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so no instruction that the processor lacks
    // is reached.
    if (!host::canRun(GetParam())) GTEST_SKIP() << "this processor cannot run the build";
  }

  static const FunctionTable<>& plain() { return library().tables(GetParam()).plain; }
  static const FunctionTableTransposed<>& transposed() {
    return library().tables(GetParam()).transposed;
  }
  static const WideCalls& wide() {
    if (GetParam() == Build::AVX10) return AVX10::kWideCalls;
    return GetParam() == Build::SSE41 ? SSE41::kWideCalls : SSE3::kWideCalls;
  }
  // The reference needs the build as well as the index, since some of its rules, such as rounding,
  // depend on it.
  static reference::Sampler samplerOf(int index) {
    if (GetParam() == Build::AVX10) return {index, reference::kAvx10};
    return {index, GetParam() == Build::SSE41 ? reference::kSse41 : reference::kSse3};
  }

  // Each test gets a fresh fixture and so starts the sequence anew: its inputs do not depend on
  // which tests ran before it.
  Random random;
};

#define TEST_ON_EACH_BUILD(Suite)                                     \
  INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(host::kBuilds), \
                           [](const auto& test) { return host::nameOf(test.param); })

inline Color colorOf(Float4 v) { return {v[0], v[1], v[2], v[3]}; }

// Where a channel of one of `count` texels stands in a layout.
inline std::size_t placeOf(Layout layout, std::size_t count, std::size_t texel, int channel) {
  // With 8 texels, channel 2 of texel 5 is at 4 * 5 + 2 = 22 in the plain layout and at 8 * 2 + 5
  // = 21 in the transposed one.
  return layout == Layout::Plain ? 4 * texel + channel : count * channel + texel;
}

// The planes of a transposed input must be exactly as long as the number of texels, because the
// count comes from the size alone. Padded planes would be read at the wrong places.
inline std::vector<Color> colorsOf(Layout layout, std::span<const float> values) {
  std::vector<Color> colors(values.size() / 4);
  for (std::size_t texel = 0; texel < colors.size(); ++texel) {
    for (int c = 0; c < 4; ++c) colors[texel][c] = values[placeOf(layout, colors.size(), texel, c)];
  }
  return colors;
}

// Bit for bit, except that any NaN equals any other.
inline testing::AssertionResult sameBits(std::span<const Color> actual,
                                         std::span<const Color> expected) {
  if (actual.size() != expected.size()) return testing::AssertionFailure() << "the counts differ";
  for (std::size_t texel = 0; texel < actual.size(); ++texel) {
    for (int channel = 0; channel < 4; ++channel) {
      const float got = actual[texel][channel];
      const float wanted = expected[texel][channel];
      // Comparing bits tells -0 from 0, which == on floats would not.
      if (std::bit_cast<std::uint32_t>(got) == std::bit_cast<std::uint32_t>(wanted)) continue;
      if (std::isnan(got) && std::isnan(wanted)) continue;
      return testing::AssertionFailure()
             << "texel " << texel << " channel " << channel << " is " << got << ", not " << wanted;
    }
  }
  return testing::AssertionSuccess();
}

inline testing::AssertionResult sameBits(Color actual, Color expected) {
  return sameBits(std::span(&actual, 1), std::span(&expected, 1));
}

// For failure messages: the lanes of a vector or the elements of an array, in full.
template <class Values>
std::string show(const Values& values) {
  testing::Message text;
  // The count comes from sizeof, so this suits vectors, C arrays and std::array, but not a
  // std::vector, whose elements are stored elsewhere.
  for (std::size_t k = 0; k < sizeof values / sizeof values[0]; ++k) {
    // The unary plus promotes byte elements to int, so that they print as numbers and not as
    // characters.
    text << (k == 0 ? "(" : ", ") << +values[k];
  }
  return text.GetString() + ")";
}
