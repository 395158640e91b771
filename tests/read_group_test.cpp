// Four- and eight-texel reads: hand-worked values, then seeded inputs against the reference.
#include <vector>

#include "host/image.h"
#include "reference/group.h"
#include "support/build_test.h"
#include "support/fenced_image.h"
#include "support/host_blocks.h"

namespace {

using reference::Index;
using reference::Point;
using reference::Points;

Float4 lanesOf(const Points& at, int axis) {
  return Float4{at[0][axis], at[1][axis], at[2][axis], at[3][axis]};
}

std::string describe(int sampler, Layout layout, const Points& at) {
  return "sampler " + std::to_string(sampler) + (layout == Layout::Plain ? "" : " transposed") +
         " x " + show(lanesOf(at, 0)) + " y " + show(lanesOf(at, 1)) + " z " + show(lanesOf(at, 2));
}

class ReadGroupTest : public BuildTest {
 protected:
  static std::vector<Color> readFour(const ImageInfo& image, int axes, int sampler, Layout layout,
                                     const Points& at) {
    const Float4 vectors[] = {lanesOf(at, 0), lanesOf(at, 1), lanesOf(at, 2)};
    float values[16];
    wide().read4(library(), layout, SamplerIndex(sampler), &image, axes, vectors, values);
    return colorsOf(layout, values);
  }

  // Random positions almost never share a row, so most lanes are laid out evenly: no step, or one
  // or two texels. Some lanes then break the pattern.
  Points randomPoints(reference::Sampler sampler, Index extent) {
    Points at;
    for (int axis = 0; axis < 3; ++axis) {
      const float unit = sampler.normalized() ? 1 / float(extent[axis]) : 1;
      const float first = random.coordinate(sampler, extent[axis]);
      const float step = unit * (axis == 0 ? random.pick({1.0F, 1.0F, 2.0F, 2.0F, 0.0F, -1.0F})
                                           : random.pick({0.0F, 0.0F, 0.0F, 0.1F}));
      for (int k = 0; k < 4; ++k) {
        float& lane = at[k][axis] = first + step * float(k);
        if (random.oneIn(16) || !reference::withinLimits(sampler, lane, extent[axis])) {
          lane = random.coordinate(sampler, extent[axis]);
        }
      }
    }
    return at;
  }

  // With the host's lane offsets, the one slot that these reads may take from the host's blocks.
  template <class Check>
  void forEachCall(std::initializer_list<Index> extents, int rounds, Check check) {
    HostBlocks blocks;
    blocks.sampling.laneOffsets = SamplingConstants().laneOffsets;
    for (FencedImage& image : fencedImages(extents)) {
      image.info = blocks.on(image.info);
      for (const int sampler : kSamplers) {
        for (int round = 0; round < rounds; ++round) {
          ASSERT_TRUE(check(image, sampler, kLayouts[round % 2]))
              << " on " << show(image.view.extent);
        }
      }
    }
  }

  void matchFourTexelReads(int axes, std::initializer_list<Index> extents, int rounds) {
    forEachCall(extents, rounds, [&](const FencedImage& image, int sampler, Layout layout) {
      const Points at = randomPoints(samplerOf(sampler), image.view.extent);
      auto same = sameBits(readFour(image.info, axes, sampler, layout, at),
                           reference::readFour(image.view, axes, samplerOf(sampler), at));
      return same ? same : same << ": " << describe(sampler, layout, at);
    });
  }
};

TEST_P(ReadGroupTest, GivesHandWorkedValues) {
  // Every channel of texel (i, j) of an 8 x 4 image is 100j + 4i + 4.
  std::vector<Texel> texels(32);
  for (int n = 0; n < 32; ++n) texels[n].fill(std::int16_t(n / 8 * 100 + n % 8 * 4 + 4));
  const ImageInfo info = host::image2d(texels.data(), 8, 4, 64);
  const reference::Image view = {
      reinterpret_cast<std::byte*>(texels.data()), {8, 4, 1}, {8, 64, 0}};

  // Where no lane needs the blend, an infinite lane reads 0. The SSE3 build always needs it.
  const float skipped = GetParam() == Build::SSE3 ? kNan : 0;
  const struct {
    int axes, sampler;
    Color x;
    float y;
    Color expected;
  } cases[] = {
      {2, 0, {2.5F, 3.2F, 4.9F, 5}, 1.7F, {112, 116, 120, 124}},
      {2, 1, {-0.5F, -0.0F, kNan, 7.9F}, 0, {0, 4, 0, 32}},
      {2, 16, {3.75F, 4.75F, 5.75F, 6.75F}, 1.75F, {142, 146, 150, 154}},
      {2, 16, {0.75F, 2.75F, 4.75F, 6.75F}, 2.5F, {205, 213, 221, 229}},
      {2, 18, {kNan, -kInf, 7.75F, 1}, 9, {332, 304, 332, 306}},
      {2, 27, {1 / 16.0F, 3 / 16.0F, 5 / 16.0F, 7 / 16.0F}, 15 / 16.0F, {229, 233, 237, 241}},
      {2, 17, {0.25F, 1.5F, 8, 3e9F}, 0.5F, {3, 8, 16, 0}},
      {2, 17, {kInf, 1.75F, 2.5F, 3.5F}, 0.5F, {kNan, 9, 12, 16}},
      {2, 17, {kInf, 1.5F, 2.5F, 3.5F}, 0.5F, {skipped, 8, 12, 16}},
      {2, 17, {8.7F, 9.7F, 10.7F, -kInf}, 0.5F, {0, 0, 0, skipped}},
      {2, 17, {kNan, 1.5F, 2.5F, 3.5F}, -5, {kNan, 0, 0, 0}},
      {3, 17, {kInf, 1.5F, -5, 0}, 0.5F, {kNan, 8, 0, 2}},
  };
  for (const auto& [axes, sampler, x, y, expected] : cases) {
    Points at;
    reference::Group colors;
    for (int k = 0; k < 4; ++k) {
      at[k] = {x[k], y, 0.5F};
      colors[k].fill(expected[k]);
    }
    for (const Layout layout : kLayouts) {
      SCOPED_TRACE(describe(sampler, layout, at));
      EXPECT_TRUE(sameBits(readFour(info, axes, sampler, layout, at), colors));
      EXPECT_TRUE(sameBits(reference::readFour(view, axes, samplerOf(sampler), at), colors));
    }
  }
}

TEST_P(ReadGroupTest, FourTexelsOf2dImagesMatchTheReference) {
  matchFourTexelReads(2, {{1, 1, 1}, {4, 2, 1}, {8, 4, 1}, {13, 3, 1}}, 500);
}

TEST_P(ReadGroupTest, FourTexelsOf3dImagesMatchTheReference) {
  matchFourTexelReads(3, {{1, 1, 1}, {5, 2, 3}}, 200);
}

// The bilinear 2D reads test the host's lane offsets, and only for samples that share their rows.
// No other four-texel read looks at the host's blocks.
TEST_P(ReadGroupTest, ReadTheLaneOffsetsOnlyForSamplesThatShareRows) {
  for (const auto& [axes, extent] : {std::pair{2, Index{8, 4, 1}}, {3, Index{5, 4, 3}}}) {
    for (FencedImage& image : fencedImages({extent})) {
      image.info = withoutBlocks(image.info);
      for (const int sampler : kSamplers) {
        for (int round = 0; round < 40; ++round) {
          Points at = randomPoints(samplerOf(sampler), extent);
          const float unit = samplerOf(sampler).normalized() ? 0.25F : 1;
          for (int k = 0; axes == 2 && samplerOf(sampler).linear() && k < 4; ++k) {
            at[k][1] = (float(k) + 0.5F) * unit;
          }
          const Layout layout = kLayouts[round % 2];
          ASSERT_TRUE(sameBits(readFour(image.info, axes, sampler, layout, at),
                               reference::readFour(image.view, axes, samplerOf(sampler), at)))
              << describe(sampler, layout, at);
        }
      }
    }
  }

  // Under clamp to border a tap outside comes first, and such samples read no block.
  const FencedImage image({8, 4, 1}, Placement::EndAtFence);
  const ImageInfo info = withoutBlocks(image.info);
  for (const int sampler : {17, 25}) {
    const float unit = sampler == 25 ? 0.125F : 1;
    Points at;
    for (int k = 0; k < 4; ++k) at[k] = {(float(k) - 0.5F) * unit, 0.5F / 4};
    EXPECT_TRUE(sameBits(readFour(info, 2, sampler, Layout::Plain, at),
                         reference::readFour(image.view, 2, samplerOf(sampler), at)));
  }

  // Other offsets than the host's lead to other paths. Lane k is tested against lane 0's column:
  // offsets 0, 1, 2, 4 take columns 0 to 3, and with 1, 2, 3, 5 no lane 0 passes.
  std::vector<Texel> row(8);
  for (std::int16_t x = 0; x < 8; ++x) row[x] = {x, 0, 0, 0};
  const Points columns = {Point{0.5F, 0.5F}, Point{1.5F, 0.5F}, Point{2.5F, 0.5F},
                          Point{4.5F, 0.5F}};
  for (const auto& [offsets, lane3] : {std::pair{Int4{0, 1, 2, 4}, 3}, {Int4{1, 2, 3, 5}, 4}}) {
    HostBlocks skewed;
    skewed.sampling.laneOffsets = offsets;
    const ImageInfo skewedInfo = skewed.on(host::image1d(row.data(), 8));
    EXPECT_EQ(readFour(skewedInfo, 2, 16, Layout::Plain, columns)[3][0], float(lane3))
        << show(offsets);
  }
}

TEST_P(ReadGroupTest, EightTexelsAreTwoGroupsOfFour) {
  forEachCall({{9, 3, 1}}, 60, [&](const FencedImage& image, int sampler, Layout layout) {
    Float4 x[2];
    Float4 y[2];
    std::vector<Color> expected;
    for (int half = 0; half < 2; ++half) {
      const Points at = randomPoints(samplerOf(sampler), image.view.extent);
      x[half] = lanesOf(at, 0);
      y[half] = lanesOf(at, 1);
      const reference::Group group = reference::readFour(image.view, 2, samplerOf(sampler), at);
      expected.insert(expected.end(), group.begin(), group.end());
    }
    float values[32];
    wide().read8(library(), layout, SamplerIndex(sampler), &image.info, x, y, values);
    return sameBits(colorsOf(layout, values), expected) << ": sampler " << sampler;
  });
}

TEST_ON_EACH_BUILD(ReadGroupTest);

}  // namespace
