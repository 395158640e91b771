// Scanline reads: hand-worked lines, seeded lines against the reference, and hostile lines.
#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "host/image.h"
#include "reference/line.h"
#include "support/build_test.h"
#include "support/fenced_image.h"
#include "support/host_blocks.h"

namespace {

using reference::Index;
using reference::Line;

std::string describe(const FencedImage& image, int sampler, Layout layout, const Line& line) {
  return (testing::Message() << show(image.view.extent) << " sampler " << sampler
                             << (layout == Layout::Plain ? "" : " transposed") << " start "
                             << line.start << " count " << line.count << " origin "
                             << show(line.origin) << " step " << show(line.step))
      .GetString();
}

class ReadLineTest : public BuildTest {
 protected:
  // Fails the test unless the call writes all its whole groups, and nothing beside them.
  static std::vector<Color> read(const ImageInfo& image, int sampler, Layout layout,
                                 const Line& line) {
    constexpr float kUntouched = -1e30F;
    constexpr std::size_t kMargin = 4;
    const std::size_t texels = (line.count + 3) / 4 * 4;
    const std::size_t room = texels + 2 * kMargin;
    std::vector<Float4> memory(room, Float4{} + kUntouched);
    const std::span values(reinterpret_cast<float*>(memory.data()), 4 * room);
    const auto at = [&](int channel) { return &values[placeOf(layout, room, kMargin, channel)]; };

    const Float4 origin = {line.origin[0], line.origin[1]};
    const Float4 step = {line.step[0], line.step[1]};
    EXPECT_EQ(0, layout == Layout::Plain ? plain().read_array_2d_ff[SamplerIndex(sampler)](
                                               &image, line.start, line.count, at(0), origin, step)
                                         : transposed().read_array_2d_ff[SamplerIndex(sampler)](
                                               &image, line.start, line.count, at(0), at(1), at(2),
                                               at(3), origin, step));

    const std::vector<Color> all = colorsOf(layout, values);
    for (std::size_t texel = 0; texel < room; ++texel) {
      const bool inMargin = texel < kMargin || texel >= kMargin + texels;
      EXPECT_EQ(std::count(all[texel].begin(), all[texel].end(), kUntouched), inMargin ? 4 : 0);
    }
    return {all.begin() + kMargin, all.end() - kMargin};
  }

  // Compares the library with the reference, and returns what the reference did.
  static reference::Scanline check(const FencedImage& image, int sampler, Layout layout,
                                   const Line& line) {
    auto expected =
        reference::readScanline(image.view, samplerOf(sampler), layout == Layout::Transposed, line);
    EXPECT_TRUE(sameBits(read(image.info, sampler, layout, line), expected.texels))
        << describe(image, sampler, layout, line) << ": " << expected.path << " " << expected.zones;
    return expected;
  }

  // A line in texels that passes through the image or close by, somewhere along its length.
  Line randomLine(Index extent) {
    Line line = {random.pick({0, 0, random.between(-40, 40), random.between(-70000, 70000)}),
                 std::size_t(random.between(0, 70)),
                 {},
                 {}};
    const auto whole = [&] {
      return random.pick({1.0F, 1.0F, 1.0F, -1.0F, -1.0F, 2.0F, -2.0F, 3.0F, -5.0F, 0.0F});
    };
    const auto any = [&] { return random.oneIn(2) ? random.between(-1.5F, 1.5F) : whole() / 4; };
    line.step[0] = random.oneIn(4) ? any() : whole();
    line.step[1] = random.pick({0.0F, 0.0F, 0.0F, -0.0F, whole(), whole(), any() / 3});

    const auto passesAt = float(line.start + random.between(0, int(line.count)));
    for (int axis = 0; axis < 2; ++axis) {
      line.origin[axis] = random.nudged(random.position(extent[axis]) - line.step[axis] * passesAt);
    }
    return line;
  }

  // Shortens the line to the texels that the caller may ask for. The limits of the two repeating
  // modes hold for whole groups. The indices go as in the loop over groups: they wrap, and round
  // beyond 2^24.
  static void keepWithinLimits(reference::Sampler sampler, Index extent, Line& line) {
    const std::size_t unit = sampler.mode() == reference::kNone ? 1 : 4;
    std::array<float, 4> indices{};
    for (std::uint32_t lane = 0; lane < 4; ++lane) {
      indices[lane] = float(std::int32_t(std::uint32_t(line.start) + lane));
    }
    for (std::size_t k = 0; k / unit * unit < line.count; ++k) {
      if (k > 0 && k % 4 == 0) {
        for (float& index : indices) index += 4;
      }
      for (int axis = 0; axis < 2; ++axis) {
        const float at = line.step[axis] * indices[k % 4] + line.origin[axis];
        if (!reference::withinLimits(sampler, at, extent[axis])) line.count = k / unit * unit;
      }
    }
  }
};

TEST_P(ReadLineTest, CutsHandWorkedLinesIntoTheirZones) {
  const struct {
    int sampler, width, height;
    Line line;
    std::string path, plainZones, transposedZones = plainZones;
  } cases[] = {
      {1, 10, 4, {0, 20, {-5.5F, 1.2F}, {1, 0}}, "unit step", "zeiiz"},
      {1, 10, 4, {0, 20, {-5.3F, 2}, {1, -0.0F}}, "unit step", "zeiiz", "zeiez"},
      {1, 10, 4, {0, 5, {0, 4}, {1, 0}}, "unit step", "zz"},
      {9, 8, 4, {0, 8, {-1.75F, 0.5F}, {1, 0}}, "unit step", "ez"},
      {1, 10, 4, {0, 4, {0, 1}, {1, kNan}}, "generic", "e"},
      {16, 5, 1, {0, 5, {0.5F, 0.5F}, {1, 0}}, "generic", "ee"},

      {17, 8, 6, {0, 1, {-1, 2.5F}, {1, 0}}, "outside", "z"},
      {17, 8, 6, {0, 8, {8.49F, 1.6F}, {0, 0}}, "static", "cc"},
      {17, 8, 6, {(1 << 23) - 7, 8, {2.3F, 1.6F}, {0, 0}}, "general", "ii"},
      {17, 16, 4, {0, 40, {-6, 1.5F}, {0.7F, 0.05F}}, "general", "zzbiiiibbz"},
      {17, 8, 6, {0, 8, {2.3F, 1.6F}, {3e38F, 0.1F}}, "general", "bb"},
      {17, 8, 6, {0, 8, {2.3F, kNan}, {1, 0}}, "general", "zz"},
      {17, 8, 6, {0, 4, {2.4999995F, 1.6F}, {0.25F, 0}}, "fixed row", "e"},
      {17, 8, 6, {0, 8, {2.4999995F, 1.6F}, {1, 0}}, "fixed row", "ee"},
      {18, 20, 10, {0, 4, {2.5F, 9.7F}, {0.25F, 0}}, "general", "i"},
      {18, 100, 4, {0, 4, {0x3p30F, 2}, {-0x1p31F, 0.5F}}, "general", "i"},

      {18, 16, 2, {-22, 33, {10.75F, 0.5F}, {1, 0}}, "horizontal", "cceiiiecc", "cceiiiicc"},
      {18, 30, 3, {-19, 28, {0.1F, 1.5F}, {-1, 0}}, "horizontal", "iiiiecc", "iiiiicc"},
      {18, 23, 5, {12, 32, {40.25F, 6}, {-1, 0}}, "horizontal", "ceiiiiie"},
      {17, 20, 3, {0, 24, {0.7F, 1.5F}, {1, 0}}, "horizontal", "iiiiez", "iiiiiz"},
      {17, 20, 3, {0, 24, {0.7F, 2.75F}, {1, 0}}, "horizontal", "iiiiez"},
      {17, 1, 3, {0, 12, {-3.2F, 1.5F}, {1, 0}}, "horizontal", "eez"},

      {17, 12, 10, {0, 24, {-2.25F, -5.25F}, {1, 1}}, "sloped", "zeiezz"},
      {17, 12, 10, {0, 24, {14.25F, 15.25F}, {-1, -1}}, "sloped", "zeiezz"},
      {18, 12, 10, {0, 24, {14.25F, -5.25F}, {-1, 1}}, "sloped", "eeieee"},
      {18, 12, 10, {0, 24, {-2.25F, 15.25F}, {1, -1}}, "sloped", "eeieee"},
      {17, 4, 10, {0, 20, {0, 0.25F}, {0, 1}}, "sloped", "eeeee"},
      {17, 4, 10, {0, 20, {4, 0.25F}, {0, 1}}, "sloped", "eeezz"},
  };
  for (const auto& c : cases) {
    const FencedImage image({c.width, c.height, 1}, Placement::EndAtFence);
    for (const Layout layout : kLayouts) {
      const reference::Scanline done = check(image, c.sampler, layout, c.line);
      EXPECT_EQ(done.path + " " + done.zones,
                c.path + " " + (layout == Layout::Plain ? c.plainZones : c.transposedZones))
          << describe(image, c.sampler, layout, c.line);
    }
  }
}

// Leftward at a step of -1 with two taps a texel, the transposed layout can take into the inside
// run the group whose last tap is column -1, with the origin's weights. With a border the SSE
// builds take it only after an even number of inside groups; other lines, and the AVX10 build,
// after any. That group's own positions round, so the layouts differ there and nowhere else.
TEST_P(ReadLineTest, TakesTheGroupBesideColumnZeroAsItsBuildDoes) {
  const struct {
    int sampler, width;
    Line line;
    std::string plainZones, sseZones, avxZones;  // the last two transposed
  } cases[] = {
      {17, 40, {-7, 20, {0.3F, 1.7F}, {-1, 0}}, "iezzz", "iezzz", "iizzz"},
      {17, 40, {-11, 20, {0.3F, 1.7F}, {-1, 0}}, "iiezz", "iiizz", "iiizz"},
      {17, 40, {-15, 20, {0.3F, 1.7F}, {-1, 0}}, "iiiez", "iiiez", "iiiiz"},
      {17, 40, {-19, 20, {0.3F, 1.7F}, {-1, 0}}, "iiiie", "iiiii", "iiiii"},
      {17, 40, {-19, 17, {0.3F, 1.7F}, {-1, 0}}, "iiiie", "iiiii", "iiiii"},
      {17, 40, {-19, 16, {0.3F, 1.7F}, {-1, 0}}, "iiii", "iiii", "iiii"},
      {17, 30, {-23, 28, {0.1F, 1.5F}, {-1, 0}}, "iiiiiez", "iiiiiez", "iiiiiiz"},
      // Only the lower row inside; only the upper.
      {17, 40, {-11, 20, {0.3F, 0.2F}, {-1, 0}}, "iiezz", "iiizz", "iiizz"},
      {17, 40, {-11, 20, {0.3F, 2.7F}, {-1, 0}}, "iiezz", "iiezz", "iiezz"},
      {18, 40, {-7, 20, {0.3F, 1.7F}, {-1, 0}}, "ieccc", "iiccc", "iiccc"},
  };
  for (const auto& c : cases) {
    const FencedImage image({c.width, 3, 1}, Placement::EndAtFence);
    const std::string& transposedZones = GetParam() == Build::AVX10 ? c.avxZones : c.sseZones;
    // Each layout matches the reference, so the reference's texels stand for it.
    const reference::Scanline plain = check(image, c.sampler, Layout::Plain, c.line);
    const reference::Scanline transposed = check(image, c.sampler, Layout::Transposed, c.line);
    EXPECT_EQ(plain.zones, c.plainZones);
    EXPECT_EQ(transposed.zones, transposedZones);
    for (std::size_t group = 0; group < transposedZones.size(); ++group) {
      const auto groupOf = [&](const reference::Scanline& line) {
        return std::span(line.texels).subspan(4 * group, 4);
      };
      EXPECT_EQ(bool(sameBits(groupOf(transposed), groupOf(plain))),
                transposedZones[group] == c.plainZones[group])
          << describe(image, c.sampler, Layout::Transposed, c.line) << ", group " << group;
    }
  }
}

// Lines that seeded inputs rarely find, on which a slightly wrong rule gives other bits.
TEST_P(ReadLineTest, MatchesTheReferenceOnTheBoundariesOfItsRules) {
  const struct {
    const char* what;
    int sampler, width, height;
    Line line;
  } cases[] = {
      {"further group, upper row is border", 17, 41, 1, {0, 39, {10.0829439F, 0}, {1, 0}}},
      {"fraction equals the bound", 18, 34, 6, {8, 9, {18.4999981F, 0.999999762F}, {1, 0}}},
      {"bound counts the last texel", 18, 65564, 1, {0, 2, {1.99987805F, -1.50000024F}, {1, 0}}},
      {"clamped run takes its first texel",
       18,
       27,
       40,
       {4792873, 68, {-23964478.0F, 24.9005375F}, {5, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const FencedImage& image : fencedImages({{c.width, c.height, 1}})) {
      for (const Layout layout : kLayouts) check(image, c.sampler, layout, c.line);
    }
  }
}

TEST_P(ReadLineTest, InsideRunsKeepTheOriginsWeightAndCountColumns) {
  // Red is 1 in the odd columns and so shows the weight; green is the column.
  std::vector<Texel> row(2100);
  for (int x = 0; x < 2100; ++x) row[x] = {std::int16_t(x % 2), std::int16_t(x), 0, 0};
  const Line line = {0, 20, {0.7F, 0.5F}, {1, 0}};
  const ImageInfo narrow = host::image1d(row.data(), 20);
  for (const int sampler : {17, 18}) {
    EXPECT_EQ(read(narrow, sampler, Layout::Plain, line)[4][0], 0.19999998807907104F);
    EXPECT_EQ(read(narrow, sampler, Layout::Plain, line)[16][0], 0.20000076293945312F);
    EXPECT_EQ(read(narrow, sampler, Layout::Transposed, line)[16][0], 0.19999998807907104F);
  }
  // The position of texel 8 rounds up to 2049.
  const ImageInfo wide = host::image1d(row.data(), 2100);
  for (const Layout layout : kLayouts) {
    EXPECT_EQ(read(wide, 1, layout, {0, 16, {2040.9999F, 0.5F}, {1, 0}})[8][1], 2048);
  }
  // Texel 4 is in an edge group, and the transposed layout rounds its position twice.
  const Line late = {2044, 8, {0.99985F, 0.5F}, {1, 0}};
  EXPECT_EQ(read(host::image1d(row.data(), 2050), 1, Layout::Plain, late)[4][1], 2048);
  EXPECT_EQ(read(host::image1d(row.data(), 2050), 1, Layout::Transposed, late)[4][1], 2049);
}

TEST_P(ReadLineTest, FastPathsMatchTheReference) {
  std::set<std::string> paths;
  for (const FencedImage& image : fencedImages({{1, 1, 1}, {5, 2, 1}, {16, 3, 1}, {27, 19, 1}})) {
    for (int round = 0; round < 3000 && !HasFailure(); ++round) {
      const int sampler = random.pick({1, 17, 17, 18, 18, 9});
      Line line = randomLine(image.view.extent);
      if (sampler == 9) line.origin[1] /= float(image.view.extent[1]);
      paths.insert(check(image, sampler, kLayouts[round % 2], line).path);
    }
  }
  EXPECT_EQ(paths.size(), 8U) << "the seeded lines must reach every path";
}

TEST_P(ReadLineTest, EverySamplerMatchesTheReference) {
  for (const FencedImage& image : fencedImages({{5, 1, 1}, {16, 4, 1}})) {
    for (const int sampler : kSamplers) {
      for (int round = 0; round < 150 && !HasFailure(); ++round) {
        Line line = randomLine(image.view.extent);
        if (samplerOf(sampler).mode() == reference::kNone) line.start = 0;
        for (int axis = 0; axis < 2; ++axis) {
          if (samplerOf(sampler).normalized()) line.step[axis] /= float(image.view.extent[axis]);
          line.origin[axis] = random.coordinate(samplerOf(sampler), image.view.extent[axis]);
        }
        keepWithinLimits(samplerOf(sampler), image.view.extent, line);
        check(image, sampler, kLayouts[round % 2], line);
      }
    }
  }
}

// Only the fences and the margins judge here: the values of such lines are free.
TEST_P(ReadLineTest, HostileLinesStayInsideTheImageAndTheOutput) {
  // These indices round so coarsely that two groups in a row straddle column 0.
  read(FencedImage({100, 1, 1}, Placement::StartAtFence).info, 1, Layout::Transposed,
       {2147483582, 24, {-0x1p31F, 0.5F}, {1, 0}});

  for (const FencedImage& image : fencedImages({{1, 1, 1}, {21, 5, 1}})) {
    for (int round = 0; round < 5000 && !HasFailure(); ++round) {
      Line line = randomLine(image.view.extent);
      if (random.oneIn(3)) {
        line.start = random.pick({INT32_MIN, INT32_MAX - 2, 1 << 24, 1 << 26, -(1 << 26)}) ^
                     random.between(0, 7);
      }
      for (int axis = 0; axis < 2; ++axis) {
        if (random.oneIn(4)) line.step[axis] = random.hostile();
        if (random.oneIn(4))
          line.step[axis] = random.pick({0x1p29F, -0x1p29F, 0x1.555556p30F, -0x1p31F});
        if (random.oneIn(2))
          line.origin[axis] = random.position(21) - line.step[axis] * float(line.start);
        if (random.oneIn(5)) line.origin[axis] = random.hostile();
      }
      const int sampler =
          random.pick({0, 1, 2, 8, 9, 10, 11, 12, 16, 17, 17, 17, 18, 18, 18, 24, 25, 26, 27, 28});
      const reference::Sampler rules = samplerOf(sampler);
      if (rules.mode() == reference::kNone) {
        // Such a line stays on the image's centre, as the caller vouches for.
        line.step = {0, 0};
        for (int axis = 0; axis < 2; ++axis) {
          line.origin[axis] = rules.normalized() ? 0.5F : float(image.view.extent[axis]) / 2;
        }
      }
      // A count this close to the top wraps the count of groups, and so asks for none.
      if (random.oneIn(8)) {
        line.count = SIZE_MAX - std::size_t(random.between(0, 2));
      } else if (rules.mode() >= reference::kRepeat) {
        keepWithinLimits(rules, image.view.extent, line);
      }
      read(image.info, sampler, kLayouts[round % 2], line);
      EXPECT_FALSE(HasFailure()) << describe(image, sampler, kLayouts[round % 2], line);
    }
  }
}

// Above 2^23 positions have no halves left, and the columns that a run counts drift from them.
TEST_P(ReadLineTest, StaysInsideAHugeRow) {
  for (const int width : {8388613, 8388614, (1 << 24) - 1}) {
    const FencedImage image({width, 1, 1}, Placement::EndAtFence);
    for (int back = 0; back < 24; ++back) {
      for (const int sampler : {1, 17, 18}) {
        for (const Layout layout : kLayouts) {
          check(image, sampler, layout, {width - back, 32, {0.5F, 0.5F}, {1, 0}});
          check(image, sampler, layout, {0, 32, {float(width - back), 0.5F}, {1, 0}});
        }
      }
    }
  }
}

// Rows a mebibyte apart, of which a line crosses enough to read ahead: that changes no bit. Half of
// the lines also run far past the image, where what a line reads ahead has to be clamped into it.
TEST_P(ReadLineTest, ReadsAheadAcrossFarRowsWithoutChangingABit) {
  const FencedImage image({40, 48, 1}, Placement::EndAtFence, std::int64_t{1} << 20);
  for (const int sampler : kSamplers) {
    for (int round = 0; round < 60 && !HasFailure(); ++round) {
      Line line = randomLine(image.view.extent);
      line.count = std::size_t(random.between(30, 90));
      line.step[1] = random.pick({1.0F, -1.0F, 2.0F, 0.5F, -0.3F, 0.75F});
      if (round % 2 == 0) line.step[0] = random.between(-1.5F, 1.5F);
      const reference::Sampler rules = samplerOf(sampler);
      for (int axis = 0; axis < 2; ++axis) {
        const auto extent = float(image.view.extent[axis]);
        line.origin[axis] = round % 4 == 1 ? random.between(-60.0F, 100.0F)
                                           : extent / 2 - line.step[axis] * float(line.start);
        if (rules.normalized()) {
          line.origin[axis] /= extent;
          line.step[axis] /= extent;
        }
      }
      if (rules.mode() == reference::kNone) {
        line.start = 0;
        line.count = 1;
        line.origin = rules.normalized() ? std::array{0.5F, 0.5F} : std::array{20.0F, 24.0F};
      }
      keepWithinLimits(rules, image.view.extent, line);
      check(image, sampler, kLayouts[round % 2], line);
    }
  }
}

// A scanline takes its tests' constants and the index of each texel from the host's blocks, and
// every other constant from its own code. Here the half texel of the bilinear lines is a little
// above 0.5, which moves no test of these lines but would move every tap, and the nearest lines
// read no half texel at all.
TEST_P(ReadLineTest, TakesOnlyTheConstantsOfItsTestsFromTheHost) {
  const SamplingConstants host;
  HostBlocks nearest;
  nearest.sampling.unitStep = host.unitStep;
  nearest.sampling.laneOffsets = host.laneOffsets;
  nearest.sampling.groupStep = host.groupStep;
  nearest.conversion.absMask = ConversionConstants().absMask;
  HostBlocks bilinear = nearest;
  bilinear.sampling.halfTexel = Float4{} + (0.5F + 0x1p-10F);

  // Just past a centre, so that a tap taken with the wrong half lands a column or a row short.
  const float x = 3.5F + 0x1p-12F;
  const float y = 2.5F + 0x1p-12F;
  const struct {
    int sampler;
    Line line;
    const char* path;
  } cases[] = {
      {18, {0, 28, {0.6F, y}, {0.75F, 0}}, "fixed row"},
      {17, {0, 28, {0.6F, y}, {0.75F, 0}}, "fixed row"},
      {17, {-3, 30, {x, y}, {1, 0}}, "horizontal"},
      {18, {-3, 30, {x, y}, {-2, 0}}, "horizontal"},
      {17, {-2, 24, {x, y}, {1, 1}}, "sloped"},
      {18, {-2, 24, {x, y}, {-1, 1}}, "sloped"},
      {17, {0, 8, {x, y}, {0, 0}}, "static"},
      {18, {0, 24, {x, y}, {0.7F, 0.3F}}, "general"},
      {17, {-4, 24, {x, y}, {0.7F, 0.3F}}, "general"},
      {16, {0, 24, {x, y}, {0.5F, 0.125F}}, "generic"},
      {25, {0, 24, {x / 16, y / 8}, {0.05F, 0.02F}}, "generic"},
      {1, {-5, 40, {0.25F, y}, {1, 0}}, "unit step"},
      {9, {0, 12, {0.25F / 16, 0.25F}, {1, 0}}, "unit step"},
      {1, {-5, 40, {0.25F, y}, {0.5F, 0}}, "generic"},
  };
  const FencedImage image({16, 8, 1}, Placement::EndAtFence);
  for (const auto& [sampler, line, path] : cases) {
    const ImageInfo info = (sampler == 17 || sampler == 18 ? bilinear : nearest).on(image.info);
    for (const Layout layout : kLayouts) {
      const reference::Scanline expected = reference::readScanline(
          image.view, samplerOf(sampler), layout == Layout::Transposed, line);
      EXPECT_EQ(expected.path, path);
      EXPECT_TRUE(sameBits(read(info, sampler, layout, line), expected.texels))
          << describe(image, sampler, layout, line);
    }
  }
}

// In a 32-bit build, offsets down the rows pass 2^31 here: at the 2048th row of the first image,
// and at the third row of the second. Only the rows' first texels are mapped.
TEST_P(ReadLineTest, ReachesRows2GiBAway) {
  const struct {
    std::int64_t height, rowPitch;
  } images[] = {{2056, std::int64_t{1} << 20}, {4, 0x2AAAB000}};
  for (const auto [height, rowPitch] : images) {
    const FencedImage image({1, height, 1}, Placement::EndAtFence, rowPitch);
    const auto count = std::size_t(height);
    for (const int sampler : {1, 2, 17, 18}) {
      for (const Layout layout : kLayouts) {
        check(image, sampler, layout, {0, count, {0.5F, 0.5F}, {0, 1}});
        check(image, sampler, layout, {0, count, {0.5F, float(height) - 0.5F}, {0, -1}});
      }
    }
  }
}

// The index of a texel counts from the host's lane offsets and grows by its group step, on the
// paths that form positions group by group. Offsets 5 to 8 and a step of 8 make group g the group
// 2g of a line that starts five texels later.
TEST_P(ReadLineTest, CountsByTheHostsLaneOffsetsAndGroupStep) {
  HostBlocks skewed = HostBlocks::filledByTheHost();
  skewed.sampling.laneOffsets = {5, 6, 7, 8};
  skewed.sampling.groupStep = Float4{} + 8;
  const FencedImage image({16, 8, 1}, Placement::EndAtFence);
  const struct {
    int sampler;
    Line line;
  } cases[] = {{1, {-3, 12, {2.3F, 3.6F}, {0.6F, 0.25F}}},
               {18, {-3, 12, {2.3F, 3.6F}, {0.6F, 0.25F}}},
               {17, {-3, 12, {2.3F, 3.6F}, {0.6F, 0}}},
               {27, {-3, 12, {0.15F, 0.45F}, {0.04F, 0.03F}}}};
  for (const auto& [sampler, line] : cases) {
    for (const Layout layout : kLayouts) {
      const std::vector<Color> groups = read(skewed.on(image.info), sampler, layout, line);
      const std::vector<Color> everyOther =
          read(image.info, sampler, layout, {line.start + 5, 20, line.origin, line.step});
      for (std::size_t texel = 0; texel < groups.size(); ++texel) {
        EXPECT_TRUE(sameBits(groups[texel], everyOther[texel / 4 * 8 + texel % 4]))
            << describe(image, sampler, layout, line) << ", texel " << texel;
      }
    }
  }
}

// The nearest clamp-to-border walk of the AVX10 build finds four neighbouring columns by the host's
// lane offsets, where the SSE builds and the other walks use their own numbers. Offsets 0, 1, 2, 4
// put the lanes at columns 0, 1, 2 and 4: by the host's numbers these are neighbours, read as a
// block, and lane 3 gets column 3. A slight slope keeps the lines off the unit-step path, in row 0.
TEST_P(ReadLineTest, FindsNeighbouringColumnsByTheLaneNumbersOfItsBuild) {
  std::vector<Texel> row(16);
  for (std::int16_t x = 0; x < 16; ++x) row[x] = {x, 0, 0, 0};
  HostBlocks skewed = HostBlocks::filledByTheHost();
  skewed.sampling.laneOffsets = {0, 1, 2, 4};
  const ImageInfo info = skewed.on(host::image1d(row.data(), 16));
  const float lane3 = GetParam() == Build::AVX10 ? 3 : 4;
  for (const Layout layout : kLayouts) {
    EXPECT_EQ(read(info, 1, layout, {0, 4, {0.5F, 0.5F}, {1, 0x1p-12F}})[3][0], lane3);
    EXPECT_EQ(read(info, 9, layout, {0, 4, {0.5F / 16, 0.5F}, {1.0F / 16, 0x1p-12F}})[3][0], lane3);
    EXPECT_EQ(read(info, 2, layout, {0, 4, {0.5F, 0.5F}, {1, 0x1p-12F}})[3][0], 4);
  }
}

// Without a whole step along x or y there is no stability to test, and no conversion constant to
// read; the SSE builds' clamp-to-border lines make the test all the same.
TEST_P(ReadLineTest, ReadsNoConversionBlockWithoutAWholeStep) {
  const FencedImage image({16, 8, 1}, Placement::EndAtFence);
  const ImageInfo info = withoutConversionBlock(image.info);
  const Line lines[] = {{-4, 24, {2.3F, 1.6F}, {0.7F, 0.3F}},
                        {0, 24, {-3.1F, 5.2F}, {0.9F, -0.45F}}};
  for (const int sampler : {17, 18}) {
    if (sampler == 17 && GetParam() != Build::AVX10) continue;
    for (const Line& line : lines) {
      for (const Layout layout : kLayouts) {
        const reference::Scanline expected = reference::readScanline(
            image.view, samplerOf(sampler), layout == Layout::Transposed, line);
        EXPECT_EQ(expected.path, "general");
        EXPECT_TRUE(sameBits(read(info, sampler, layout, line), expected.texels))
            << describe(image, sampler, layout, line);
      }
    }
  }
}

TEST_P(ReadLineTest, TheWholeLineTestLooksAtAllFourLanes) {
  FencedImage image({8, 2, 1}, Placement::EndAtFence);
  const Line line = {0, 4, {1, 1}, {1, 0}};
  HostBlocks noHalfInLane2 = HostBlocks::filledByTheHost();
  noHalfInLane2.sampling.halfTexel[2] = 0;
  EXPECT_TRUE(
      sameBits(read(noHalfInLane2.on(image.info), 17, Layout::Plain, line), std::vector<Color>(4)));
  image.info.sizes[3] = -0.5F;
  EXPECT_TRUE(sameBits(read(image.info, 17, Layout::Plain, line), std::vector<Color>(4)));
}

TEST_ON_EACH_BUILD(ReadLineTest);

}  // namespace
