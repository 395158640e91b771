// Writes. Each goes to one image through the library and to a twin through the reference; then all
// their bytes must agree, those beside the rows included.
#include <cstdint>
#include <cstring>
#include <vector>

#include "host/image.h"
#include "support/build_test.h"
#include "support/fenced_image.h"
#include "support/host_blocks.h"

namespace {

// The slots of the host's conversion block that a kind of write reads.
struct Reads {
  bool oneFloat = false;  // writeMax, and writeMin but in the SSE3 build
  bool oneUint = false;   // uintBias, uintRebias
  bool groupsOf = false;  // packMax, and for the transposed layout packMin and lowHalfMask
  Layout layout = Layout::Plain;
};

class WriteTest : public BuildTest {
 protected:
  // The writes see the host's values in the slots that they read, and values that would show a
  // wrong read in all others.
  template <class Write>
  static void expectSameBytes(reference::Index extent, Reads reads, Write write) {
    const ConversionConstants host;
    // Starts with telltale values in every slot; the lines below restore only what this kind of
    // write may read.
    HostBlocks blocks;
    ConversionConstants& slots = blocks.conversion;
    if (reads.oneFloat) {
      slots.writeMax = host.writeMax;
      // In the SSE3 build writeMin stays at -100, so a read of it would clamp large negative
      // channels and show up as a difference.
      if (GetParam() != Build::SSE3) slots.writeMin = host.writeMin;
    }
    if (reads.oneUint) {
      slots.uintBias = host.uintBias;
      slots.uintRebias = host.uintRebias;
    }
    if (reads.groupsOf) {
      slots.packMax = host.packMax;
      if (reads.layout == Layout::Transposed) {
        slots.packMin = host.packMin;
        slots.lowHalfMask = host.lowHalfMask;
      }
    }
    for (const Placement placement : kPlacements) {
      const FencedImage image(extent, placement);
      // Equal arguments give the twin the same bytes to begin with, so any later difference comes
      // from a write.
      const FencedImage twin(extent, placement);
      const ImageInfo info = blocks.on(image.info);
      // The rounds build on one another without a reset. Comparing after each one ties a
      // difference to the write that caused it.
      for (int round = 0; round < 200; ++round) {
        write(&info, twin.view);
        const std::vector<std::byte> bytes = image.bytes();
        ASSERT_EQ(std::memcmp(bytes.data(), twin.bytes().data(), bytes.size()), 0)
            << "placement " << int(placement) << ", round " << round;
      }
    }
  }

  // One value in eight is hostile; the rest are split between the wide range and the neighbourhood
  // of the limits and zero. There the steps are halves, as in 32767 - 0.5 = 32766.5, so ties in
  // rounding come up often, and so do the floats next to them.
  float randomChannel() {
    if (random.oneIn(8)) return random.hostile();
    if (random.oneIn(2)) return random.between(-40000.0F, 40000.0F);
    return random.nudged(float(random.pick({-32768, 0, 32767})) + float(random.between(-5, 5)) / 2);
  }

  // Writes random colours to the twin, and returns them in a layout, `stride` texels to a plane.
  std::vector<float> writeRow(const reference::Image& twin, Int4 at, int count, Layout layout,
                              int stride) {
    // The stride must be at least the count. Places beyond the count stay zero.
    std::vector<float> values(4 * std::size_t(stride));
    for (int texel = 0; texel < count; ++texel) {
      // A braced list is evaluated from left to right, so the channels draw their random values in
      // a fixed order.
      const Color color = {randomChannel(), randomChannel(), randomChannel(), randomChannel()};
      twin.set({at[0] + texel, at[1], 0}, reference::toTexel(color));
      for (int c = 0; c < 4; ++c) values[placeOf(layout, stride, texel, c)] = color[c];
    }
    return values;
  }

  // Not a multiple of four, so a run across the full width cannot be made of whole groups alone.
  static constexpr int kWidth = 21;
  static constexpr reference::Index kRows = {kWidth, 3, 1};

  Int4 randomStart(int count) {
    // The start leaves room for the whole run: 21 texels can only start at 0. The last two lanes
    // lie outside the image, and a two-dimensional write must ignore them.
    return Int4{random.between(0, kWidth - count), random.between(0, 2), 9, -9};
  }
};

TEST_P(WriteTest, StoresHandWorkedValues) {
  Texel texel = {};
  const ImageInfo image = host::image1d(&texel, 1);
  // Checks the library and the reference against the same worked values, so an error common to
  // both would still be found.
  const auto expectStored = [&](const auto& entry, auto color, Texel expected) {
    entry(&image, color, Int4{});
    EXPECT_EQ(texel, expected) << show(color);
    EXPECT_EQ(reference::toTexel(color), expected) << show(color);
  };
  const auto& table = transposed();
  // NaN is stored as the maximum, the infinities saturate, and -0 becomes 0.
  expectStored(table.write_2d_fi, Float4{kNan, kInf, -kInf, -0.0F}, {32767, 32767, -32768, 0});
  // Ties round to the even neighbour: 0.5 goes to 0, while 1.5 and 2.5 both go to 2.
  expectStored(table.write_2d_fi, Float4{0.5F, 1.5F, 2.5F, -2.5F}, {0, 2, 2, -2});
  expectStored(table.write_2d_fi, Float4{32766.5F, 32767.5F, -32767.5F, -1e10F},
               {32766, 32767, -32768, -32768});
  expectStored(table.write_2d_ii, Int4{40000, -70000, INT32_MIN, -5}, {32767, -32768, -32768, -5});
  // The results are those of taking each lane as signed, limiting it to 0..65535 and keeping the
  // 16 bits. So 65536 becomes 0xFFFF, which reads back as -1, and 0x80000000 counts as negative
  // and becomes 0.
  expectStored(table.write_2d_ui, Uint4{40000, 65536, 0x7FFFFFFF, 0x80000000},
               {40000 - 65536, -1, -1, 0});
}

TEST_P(WriteTest, ConvertsAPixelBetweenOddAddresses) {
  const std::int32_t color[] = {70000, -70000, 5, -5};
  // The array starts at a 16-byte boundary, so one byte further is an odd address. In the output,
  // a 9 on each side of the eight bytes written shows any store outside them.
  alignas(16) unsigned char from[17] = {};
  std::memcpy(from + 1, color, sizeof color);
  alignas(16) std::array<unsigned char, 10> to = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
  transposed().convert_pixel(from + 1, &to[1]);
  // In little-endian order: 70000 saturates to 0x7FFF, -70000 to 0x8000, and -5 is 0xFFFB.
  EXPECT_EQ(to, (std::array<unsigned char, 10>{9, 0xFF, 0x7F, 0, 0x80, 5, 0, 0xFB, 0xFF, 9}));
}

TEST_P(WriteTest, WritesOneTexel) {
  const auto check = [&](int depth, const auto& entry, auto color) {
    // For Int4 both flags stay false: the signed write must give the right result with no host
    // value in the block.
    const Reads reads = {.oneFloat = std::is_same_v<decltype(color), Float4>,
                         .oneUint = std::is_same_v<decltype(color), Uint4>};
    expectSameBytes(
        {3, 3, depth}, reads, [&](const ImageInfo* image, const reference::Image& twin) {
          for (int c = 0; c < 4; ++c) {
            if constexpr (std::is_same_v<decltype(color), Float4>) {
              color[c] = randomChannel();
            } else {
              // The shift sets the range: 0 gives full 32-bit values, 14 gives -131072..131071,
              // which passes the limits of a channel by a few times, and 16 gives values that all
              // fit in a signed channel.
              color[c] = std::int32_t(random.bits()) >> random.pick({0, 14, 16});
            }
          }
          const Int4 at = {random.between(0, 2), random.between(0, 2), random.between(0, 2), -9};
          // With a depth of 1 the slice becomes 0 whatever the third lane holds, so the
          // two-dimensional entries are shown to ignore it. With a depth of 3 it is unchanged.
          twin.set({at[0], at[1], at[2] % depth}, reference::toTexel(color));
          entry(image, color, at);
        });
  };
  check(1, transposed().write_2d_fi, Float4{});
  check(1, transposed().write_2d_ii, Int4{});
  check(1, transposed().write_2d_ui, Uint4{});
  check(3, transposed().write_3d_fi, Float4{});
  check(3, transposed().write_3d_ii, Int4{});
  check(3, transposed().write_3d_ui, Uint4{});
}

TEST_P(WriteTest, WritesFourTexels) {
  for (const Layout layout : kLayouts) {
    const auto& entry = layout == Layout::Plain ? plain().write4_2d_fi : transposed().write4_2d_fi;
    const Reads reads = {.groupsOf = true, .layout = layout};
    expectSameBytes(kRows, reads, [&](const ImageInfo* image, const reference::Image& twin) {
      const Int4 at = randomStart(4);
      Float4 v[4];
      // No reordering is needed here: four floats in a row are one texel in the plain layout and
      // one channel of four texels in the transposed one, and each makes one argument.
      std::memcpy(v, writeRow(twin, at, 4, layout, 4).data(), sizeof v);
      entry(image, v[0], v[1], v[2], v[3], at);
    });
  }
}

TEST_P(WriteTest, WritesEightTexels) {
  for (const Layout layout : kLayouts) {
    const Reads reads = {.groupsOf = true, .layout = layout};
    expectSameBytes(kRows, reads, [&](const ImageInfo* image, const reference::Image& twin) {
      const Int4 at = randomStart(8);
      const std::vector<float> values = writeRow(twin, at, 8, layout, 8);
      std::vector<float> vectors = values;
      // Plain: vector k holds texels k and k + 4.
      for (int n = 0; layout == Layout::Plain && n < 32; ++n) {
        // For n = 13, lane 5 of vector 1, the texel is 1 + 4 = 5 and the channel 1, so the value
        // comes from place 21. A transposed vector is already one channel of eight texels and
        // stays as it is.
        vectors[n] = values[placeOf(layout, 8, n / 8 + (n & 4), n % 4)];
      }
      wide().write8(library(), layout, image, vectors.data(), at);
    });
  }
}

TEST_P(WriteTest, WritesArraysOfAnyLength) {
  // A run may use the one-texel conversion as well as the group packer, so the slots of both hold
  // the host's values.
  const Reads plainRun = {.oneFloat = true, .groupsOf = true};
  expectSameBytes(kRows, plainRun, [&](const ImageInfo* image, const reference::Image& twin) {
    // Zero is included: such a call must leave the image as it was and still return 1.
    const int count = random.between(0, kWidth);
    const Int4 at = randomStart(count);
    const std::vector<float> colors = writeRow(twin, at, count, Layout::Plain, count);
    EXPECT_EQ(plain().write_array_2d_fi(image, at[0], at[1], count, colors.data()), 1);
  });
  const Reads transposedRun = {.oneFloat = true, .groupsOf = true, .layout = Layout::Transposed};
  for (const auto& entry : {transposed().write_array_2d_fi, transposed().write8_array_2d_fi}) {
    expectSameBytes(
        kRows, transposedRun, [&](const ImageInfo* image, const reference::Image& twin) {
          const int count = random.between(0, kWidth);
          const Int4 at = randomStart(count);
          // The planes are 24 floats apart whatever the count, which gives the offsets 24, 48 and
          // 72 below.
          const std::vector<float> v = writeRow(twin, at, count, Layout::Transposed, 24);
          EXPECT_EQ(entry(image, at[0], at[1], count, v.data(), &v[24], &v[48], &v[72]), 1);
        });
  }
}

// A texel of an array write goes through the one-texel conversion where it is stored alone, and
// through the group packer where it is stored in a group of four at a 16-byte boundary. With a
// writeMax of 100, the red stored tells which: s for alone, g for in a group.
TEST_P(WriteTest, StoresEachTexelOfARunAloneOrInAGroup) {
  // A texel is 8 bytes, so from 8 bytes past a boundary one texel alone reaches the next. Five
  // texels then leave a full group, while four leave only three, which are stored alone. From 1 or
  // 4 bytes past, steps of 8 do not arrive at a boundary, so no group forms.
  const struct {
    int misalignment;
    const char* texels;
  } cases[] = {{0, "ggggs"}, {8, "sgggg"}, {8, "ssss"}, {1, "sssss"}, {4, "ss"}};
  HostBlocks blocks;
  blocks.conversion = ConversionConstants();
  // Only the one-texel limit is lowered; packMax keeps the host's value, so 1000 passes through
  // the packer unchanged and becomes 100 elsewhere.
  blocks.conversion.writeMax = Float4{} + 100;
  alignas(16) std::array<float, 32> colors{};
  // With every channel equal, the same buffer serves both layouts; its 32 floats make four planes
  // of eight.
  colors.fill(1000);
  for (const auto& [misalignment, texels] : cases) {
    for (const Layout layout : kLayouts) {
      // Room for the 64 bytes of the image at the largest misalignment, 8.
      alignas(16) std::array<std::byte, 80> memory{};
      const ImageInfo info = blocks.on(host::image1d(memory.data() + misalignment, 8));
      const auto count = std::uint64_t(std::strlen(texels));
      if (layout == Layout::Plain) {
        plain().write_array_2d_fi(&info, 0, 0, count, colors.data());
      } else {
        float* plane = colors.data();
        transposed().write_array_2d_fi(&info, 0, 0, count, plane, plane + 8, plane + 16,
                                       plane + 24);
      }
      for (std::size_t texel = 0; texel < count; ++texel) {
        std::int16_t red = 0;
        // Copied out because the texel may be at an odd address.
        std::memcpy(&red, &memory[misalignment + 8 * texel], sizeof red);
        EXPECT_EQ(red, texels[texel] == 's' ? 100 : 1000)
            << "texel " << texel << " of " << texels << ", " << misalignment << " bytes past 16";
      }
    }
  }
}

TEST_ON_EACH_BUILD(WriteTest);

}  // namespace
