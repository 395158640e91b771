// The calling convention to the register. A caller compiled with the library's own types would
// agree with any mistake in them, so these calls come from assembly.
#include <bit>
#include <numeric>

#include "host/image.h"
#include "support/build_test.h"

using Call = long(const void* entry, const ImageInfo* image, const float* in, float* out);
extern "C" Call callRead4Sse, callRead4Avx, callRead8Sse, callRead8Avx;

namespace {

class ConventionTest : public BuildTest {
 protected:
  ConventionTest() { std::iota(std::begin(channels_), std::end(channels_), 0); }

  // `texels` are numbered through the image, whose channels count up from 0.
  void expectTexels(Call* sse, Call* avx, auto plainField, auto transposedField, const float* in,
                    std::initializer_list<float> texels) {
    std::vector<Color> expected;
    for (const float n : texels) expected.push_back({4 * n, 4 * n + 1, 4 * n + 2, 4 * n + 3});

    const ImageInfo image = host::image3d(channels_, 8, 4, 2, 64, 256);
    const bool isAvx = GetParam() == Build::AVX10;
    for (const Layout layout : kLayouts) {
      const auto entry =
          layout == Layout::Plain ? (plain().*plainField)[{}] : (transposed().*transposedField)[{}];
      alignas(32) float space[36] = {};
      float* out = isAvx ? space : space + 4;  // an SSE record is aligned to 16 bytes only
      EXPECT_EQ((isAvx ? avx : sse)(std::bit_cast<const void*>(entry), &image, in, out), 0);
      EXPECT_TRUE(sameBits(colorsOf(layout, {out, 4 * texels.size()}), expected));
    }
  }

 private:
  std::int16_t channels_[4 * 8 * 4 * 2] = {};
};

using Plain = FunctionTable<>;
using Transposed = FunctionTableTransposed<>;

TEST_P(ConventionTest, FourTexelsComeBackInVectorRegisters) {
  const float xyz[] = {7, 0, 3, 5, /**/ 1, 3, 0, 2, /**/ 1, 0, 1, 0};
  expectTexels(callRead4Sse, callRead4Avx, &Plain::read4_2d_ff, &Transposed::read4_2d_ff, xyz,
               {15, 24, 3, 21});
  expectTexels(callRead4Sse, callRead4Avx, &Plain::read4_3d_ff, &Transposed::read4_3d_ff, xyz,
               {47, 24, 35, 21});
}

TEST_P(ConventionTest, EightTexelsComeBackInTheCallersRecord) {
  const float xy[] = {7, 0, 3, 5, 1, 6, 2, 4, /**/ 1, 3, 0, 2, 2, 0, 3, 1};
  expectTexels(callRead8Sse, callRead8Avx, &Plain::read8_2d_ff, &Transposed::read8_2d_ff, xy,
               {15, 24, 3, 21, 17, 6, 26, 12});
}

TEST_ON_EACH_BUILD(ConventionTest);

}  // namespace
