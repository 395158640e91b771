// One-texel reads: hand-worked values, then seeded inputs against the reference.
#include <array>
#include <cstdint>
#include <vector>

#include "host/image.h"
#include "support/build_test.h"
#include "support/fenced_image.h"
#include "support/host_blocks.h"

namespace {

using Table = FunctionTableTransposed<>;
using reference::Index;
using reference::Point;

// The fields that serve one shape of image.
struct Fields {
  reference::Shape shape;
  decltype(&Table::read_2d_ff) ff;
  decltype(&Table::read_2d_if) toInt;
  decltype(&Table::read_2d_uf) toUint;
  decltype(&Table::read_2d_fi) fi;
  decltype(&Table::read_2d_ii) ii;
  decltype(&Table::read_2d_ui) ui;
};

#define FIELDS(floatStem, stem)                                                    \
  &Table::floatStem##_ff, &Table::stem##_if, &Table::stem##_uf, &Table::stem##_fi, \
      &Table::stem##_ii, &Table::stem##_ui

constexpr Fields k1d = {{1, false}, FIELDS(read_1d, read_2d)};
constexpr Fields k2d = {{2, false}, FIELDS(read_2d, read_2d)};
constexpr Fields k3d = {{3, false}, FIELDS(read_3d, read_3d)};
constexpr Fields k1dArray = {{1, true}, FIELDS(read_1d_arr, read_2d_arr)};
constexpr Fields k2dArray = {{2, true}, FIELDS(read_2d_arr, read_2d_arr)};

bool usesAxis(reference::Shape shape, int axis) {
  return axis < shape.axes || (axis == 2 && shape.layered);
}

testing::AssertionResult sameTexel(Float4 floats, Int4 ints, Uint4 uints, Texel expected) {
  for (int channel = 0; channel < 4; ++channel) {
    if (ints[channel] != expected[channel] || uints[channel] != std::uint16_t(expected[channel])) {
      return testing::AssertionFailure()
             << show(ints) << " and " << show(uints) << " are not " << show(expected);
    }
  }
  return sameBits(colorOf(floats), reference::toColor(expected));
}

class ReadOneTest : public BuildTest {
 protected:
  // Calls check(fields, image) for each shape on small images, with rubbish in the lanes of the
  // record on which no result may depend. Only the SSE3 build's layers read a constant of the
  // host's, its rounding limit; the record's blocks are out of reach for every other read, and hold
  // the largest limit that gives the same layers.
  template <class Check>
  static void forEachImage(Check check) {
    static const HostBlocks largestLimit = [] {
      HostBlocks blocks;
      blocks.sampling.roundingLimit = Float4{} + 0x1p31F;
      return blocks;
    }();
    for (const Fields& fields : {k1d, k2d, k3d, k1dArray, k2dArray}) {
      const auto cut = [&](Index extent) {
        for (int axis = 1; axis < 3; ++axis)
          extent[axis] = usesAxis(fields.shape, axis) ? extent[axis] : 1;
        return extent;
      };
      for (FencedImage& image : fencedImages({cut({1, 1, 1}), cut({7, 3, 3}), cut({4, 2, 2})})) {
        for (int lane = usesAxis(fields.shape, 2) ? 3 : 2; lane < 4; ++lane) {
          image.info.edgeLimits[lane] = -77;
          image.info.sizes[lane] = kNan;
        }
        const bool readsLimit = fields.shape.layered && GetParam() == Build::SSE3;
        image.info = readsLimit ? largestLimit.on(image.info) : withoutBlocks(image.info);
        SCOPED_TRACE(testing::Message() << fields.shape.axes << "D " << show(image.view.extent));
        ASSERT_NO_FATAL_FAILURE(check(fields, image));
      }
    }
  }

  Point randomPoint(reference::Shape shape, reference::Sampler sampler, Index extent) {
    Point at = {0, 0.5F, random.oneIn(4) ? random.hostile() : random.position(extent[2])};
    for (int axis = 0; axis < shape.axes; ++axis)
      at[axis] = random.coordinate(sampler, extent[axis]);
    if (shape.axes == 1 && sampler.linear() && sampler.mode() == reference::kBorder) {
      at[1] = random.hostile();  // these entries ignore y
    }
    return at;
  }
};

TEST_P(ReadOneTest, GivesHandWorkedValues) {
  // Texel (i, j, k) of a 4 x 3 x 5 image is (100i + 10j + k, -i, 1000j, k - 5).
  std::vector<Texel> texels;
  for (int n = 0; n < 60; ++n) {
    const int i = n % 4;
    const int j = n / 4 % 3;
    const int k = n / 12;
    texels.push_back(reference::toTexel(std::array{100 * i + 10 * j + k, -i, 1000 * j, k - 5}));
  }
  const ImageInfo info = host::image3d(texels.data(), 4, 3, 5, 32, 96);
  const reference::Image view = {
      reinterpret_cast<std::byte*>(texels.data()), {4, 3, 5}, {8, 32, 96}};

  constexpr Color kNans = {kNan, kNan, kNan, kNan};
  const Color afterInfinity = GetParam() == Build::SSE3 ? kNans : Color{};
  const struct {
    Fields fields;
    int sampler;
    Point at;
    Color expected;
  } cases[] = {
      {k2d, 0, {kNan, -0.5F}, {300, -3, 0, -5}},
      {k2d, 1, {-0.0F, 2.99F}, {20, 0, 2000, -5}},
      {k2d, 1, {-1e-30F, 1}, {}},
      {k2d, 9, {0.5F, 1}, {}},
      {k2d, 10, {kNan, -kInf}, {300, -3, 0, -5}},
      {k2d, 11, {-0.25F, -0x1p-30F}, {300, -3, 0, -5}},
      {k2d, 12, {-0.25F, 3}, {120, -1, 2000, -5}},
      {k2dArray, 8, {0.25F, 0.5F, 0.75F}, {111, -1, 1000, -4}},
      {k2dArray, 1, {0, 0, 2.5F}, {2, 0, 0, -3}},
      {k2dArray, 1, {0, 0, kNan}, {4, 0, 0, -1}},
      {k2dArray, 17, {0, 0, 1.5F}, {0.5F, 0, 0, -0.75F}},
      {k1d, 17, {4, kNan}, {150, -1.5F, 0, -2.5F}},
      {k1d, 17, {kNan, 0.5F}, {}},
      {k1dArray, 25, {kInf, 0.5F, 1}, {}},
      {k2d, 17, {1.5F, kNan}, kNans},
      {k2d, 17, {kNan, -5}, {}},
      {k2d, 17, {kInf, 1.7F}, afterInfinity},
      {k2d, 17, {3e9F, 1.7F}, {}},
      {k3d, 16, {1.75F, 1.25F, 1}, {133, -1.25F, 750, -4.5F}},
      {k3d, 17, {1.5F, 1.5F, 0}, {55, -0.5F, 500, -2.5F}},
      {k3d, 17, {-3.3F, kNan, 1}, kNans},
      {k3d, 17, {1, kNan, -3.3F}, {}},
      {k3d, 26, {1.5F, 0.5F, -2}, {310, -3, 1000, -5}},
      {k3d, 27, {0, 1, -0x1p-25F}, {162, -1.5F, 1000, -3}},
      {k3d, 28, {1.5F, -0.25F, 3}, {156.5F, -1.5F, 250, -1}},
  };
  for (const auto& [fields, sampler, at, expected] : cases) {
    SCOPED_TRACE(testing::Message() << "sampler " << sampler << " at " << show(at));
    const auto& entry = (transposed().*fields.ff)[SamplerIndex(sampler)];
    EXPECT_TRUE(sameBits(colorOf(entry(&info, Float4{at[0], at[1], at[2]})), expected));
    EXPECT_TRUE(sameBits(reference::read(view, fields.shape, samplerOf(sampler), at), expected));
  }
}

TEST_P(ReadOneTest, MatchesTheReferenceAtFloatCoordinates) {
  forEachImage([&](const Fields& fields, const FencedImage& image) {
    for (const int index : kSamplers) {
      const reference::Sampler sampler = samplerOf(index);
      for (int round = 0; round < 150; ++round) {
        const Point at = randomPoint(fields.shape, sampler, image.view.extent);
        const auto read = [&](auto field) {
          return (transposed().*field)[SamplerIndex(index)](&image.info,
                                                            Float4{at[0], at[1], at[2], kNan});
        };
        ASSERT_TRUE(sampler.linear()
                        ? sameBits(colorOf(read(fields.ff)),
                                   reference::read(image.view, fields.shape, sampler, at))
                        : sameTexel(read(fields.ff), read(fields.toInt), read(fields.toUint),
                                    reference::readNearest(image.view, fields.shape, sampler, at)))
            << "sampler " << index << " at " << show(at);
      }
    }
  });
}

TEST_P(ReadOneTest, MatchesTheReferenceAtIntegerCoordinates) {
  forEachImage([&](const Fields& fields, const FencedImage& image) {
    for (int round = 0; round < 300; ++round) {
      const auto mode = reference::Mode(round % 3);
      Int4 at = {0, 0, 0, INT32_MIN};
      for (int axis = 0; axis < 3; ++axis) {
        const int last = int(image.view.extent[axis]) - 1;
        const bool mayLeave = mode != reference::kNone || (axis == 2 && fields.shape.axes < 3);
        at[axis] = mayLeave && random.oneIn(3) ? random.pick({-1, last + 1, INT32_MIN, INT32_MAX})
                                               : random.between(0, last);
      }
      const auto read = [&](auto field) {
        return (transposed().*field)[SamplerIndex(mode)](&image.info, at);
      };
      ASSERT_TRUE(
          sameTexel(read(fields.fi), read(fields.ii), read(fields.ui),
                    reference::readAtIndex(image.view, fields.shape, mode, {at[0], at[1], at[2]})))
          << "mode " << mode << " at " << show(at);
    }
  });
}

// On an even extent above 2^23, size - 0.5 rounds to size.
TEST_P(ReadOneTest, KeepsTheLowerTapInsideAHugeImage) {
  for (const std::int64_t width : {(1 << 23) + 2, (1 << 24) - 2}) {
    const FencedImage image({width, 1, 1}, Placement::EndAtFence);
    const struct {
      int sampler;
      float x;
      std::int64_t column;
    } cases[] = {{18, kInf, width - 1}, {26, 1, width - 1}, {28, 1, width - 1}, {27, -1e-20F, 0}};
    for (const auto [sampler, x, column] : cases) {
      const Float4 color =
          transposed().read_2d_ff[SamplerIndex(sampler)](&image.info, Float4{x, 0.5F});
      EXPECT_TRUE(sameBits(colorOf(color), reference::toColor(image.view.texel({column, 0, 0}))))
          << "sampler " << sampler;
    }
  }
}

// An offset of 2 GiB or more overflows a signed 32-bit pointer difference: it is formed in 64
// bits, and only the address wraps.
TEST_P(ReadOneTest, ReachesRowsAndSlices2GiBAway) {
  constexpr std::uint64_t kPitch = std::uint64_t{1} << 30;
  Texel texel = {1, -2, 3, -4};
  // Only the texel read is there: it lies two pitches past the record's first texel.
  auto* const first = reinterpret_cast<void*>(  // NOLINT(performance-no-int-to-ptr)
      reinterpret_cast<std::uintptr_t>(&texel) - std::uintptr_t(2 * kPitch));
  const ImageInfo tall = host::image2d(first, 1, 3, kPitch);
  const ImageInfo deep = host::image3d(first, 1, 1, 3, kTexelBytes, kPitch);
  const Color expected = reference::toColor(texel);
  for (const int sampler : {16, 18}) {
    const auto at = SamplerIndex(sampler);
    EXPECT_TRUE(
        sameBits(colorOf(transposed().read_2d_ff[at](&tall, Float4{0.5F, 2.5F})), expected));
    EXPECT_TRUE(
        sameBits(colorOf(transposed().read_3d_ff[at](&deep, Float4{0.5F, 0.5F, 2.5F})), expected));
  }
}

// Below the limit the SSE3 build rounds a layer by way of int32, and beyond it takes a float as a
// whole number, which the last conversion rounds. Any limit up to 2^31 gives the same layers; past
// 2^31 the int32 overflows, and shows which build reads the limit.
TEST_P(ReadOneTest, RoundsTheLayerBelowTheHostsLimit) {
  std::array<Texel, 3> layers = {Texel{10}, Texel{11}, Texel{12}};
  const struct {
    float limit, layer;
    std::int16_t red, redInSse3;
  } cases[] = {{0, 1.75F, 12, 12}, {0x1p31F, 1.25F, 11, 11}, {0x1p32F, 3e9F, 12, 10}};
  for (const auto [limit, layer, red, redInSse3] : cases) {
    HostBlocks blocks;
    blocks.sampling.roundingLimit = Float4{} + limit;
    const ImageInfo info = blocks.on(host::image1dArray(layers.data(), 1, 3, kTexelBytes));
    const Color expected = reference::toColor(Texel{GetParam() == Build::SSE3 ? redInSse3 : red});
    for (const int sampler : {0, 16}) {
      const Float4 color =
          transposed().read_1d_arr_ff[SamplerIndex(sampler)](&info, Float4{0.5F, 0.5F, layer});
      EXPECT_TRUE(sameBits(colorOf(color), expected))
          << "sampler " << sampler << " limit " << limit;
    }
  }
}

// A blend whose difference is inexact can round past the stored range. Just below a whole
// coordinate, repeat's weight rounds to 1.
TEST_P(ReadOneTest, ABlendCanEndPastTheLargestStoredValue) {
  std::array<Texel, 4> texels = {Texel{32767}, Texel{32767}, Texel{-32768}, Texel{0}};
  const ImageInfo info = host::image2d(texels.data(), 2, 2, 2 * kTexelBytes);
  const reference::Image view = {
      reinterpret_cast<std::byte*>(texels.data()), {2, 2, 1}, {8, 16, 0}};
  const Point at = {0x1.47ae14p-10F, 0x1.fffffep-3F, 0};
  const Color expected = reference::read(view, {2, false}, samplerOf(27), at);
  EXPECT_GT(expected[0], 32767);
  EXPECT_TRUE(sameBits(
      colorOf(transposed().read_2d_ff[SamplerIndex(27)](&info, Float4{at[0], at[1]})), expected));
}

TEST_ON_EACH_BUILD(ReadOneTest);

}  // namespace
