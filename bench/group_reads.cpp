// Bilinear four-texel reads against one-texel reads, and their block paths against the gathers.
#include <cstring>
#include <string>

#include "harness.h"

namespace bench {
namespace {

constexpr int kCount = 512;
constexpr double kBlockPathGain = 1.1;

// Positions at even steps, which decide the path that a four-texel read takes.
struct Positions {
  // y starts over with each group of four, so all groups share one pattern: with both steps at 1
  // the four lanes lie at y = 1.7, 2.7, 3.7 and 4.7, each on another row. With stepY at 0 the
  // whole run stays at 1.7.
  Positions(const char* path, float stepX, float stepY) : name(path) {
    for (int k = 0; k < kCount; ++k) {
      x[k] = 1.3F + stepX * float(k);
      y[k] = 1.7F + stepY * float(k % 4);
    }
  }

  std::string name;
  std::shared_ptr<float[]> x = allocate<float>(kCount);
  std::shared_ptr<float[]> y = allocate<float>(kCount);
};

}  // namespace

void addGroupReads() {
  // At a step of 2 the last x is 1.3 + 2 * 511 = 1023.3, inside the 1028 columns, so the longest
  // run never meets the edge.
  const Picture picture(2 * kCount + 4, 8);
  const auto out = allocate<float>(std::size_t{4} * kCount);

  // The name leaves the layout out, so both variants of a build share one job and one timing:
  // job() drops the second registration.
  const auto byOnes = [&](const Positions& at, Variant variant) {
    const auto read = library().tables(variant.build).transposed.read_2d_ff[kLinearEdge];
    // Jobs run after this function has returned, so they hold copies, which share the memory of
    // the positions and the output.
    return job("read/" + at.name + "/" + host::nameOf(variant.build), kCount, [=] {
      for (std::ptrdiff_t k = 0; k < kCount; ++k) {
        const Float4 color = read(&picture.info, Float4{at.x[k], at.y[k]});
        std::memcpy(&out[4 * k], &color, sizeof color);
      }
    });
  };
  // The sampler is part of the name because the gathers are timed with linear and with nearest
  // filtering.
  const auto byFours = [&](const Positions& at, Variant variant, SamplerIndex sampler) {
    const std::string name = "read4/sampler " + std::to_string(int(sampler)) + "/";
    return job(name + at.name + "/" + variant.name(), kCount, [=, rows = Rows(variant)] {
      rows.readAt(picture, sampler, at.x.get(), at.y.get(), kCount);
    });
  };

  const Positions consecutive("consecutive lanes", 1, 0);
  const Positions paired("paired lanes", 2, 0);
  const Positions gathers("gathers", 1, 1);

  section("Bilinear four-texel reads: SSE3, SSE41, AVX10, each plain and transposed");
  for (const Positions& at : {consecutive, paired, gathers}) {
    rowOfVariants("one-texel reads / " + at.name, atLeast(1), [&](Variant variant) {
      return Ratio{byOnes(at, variant), byFours(at, variant, kLinearEdge)};
    });
  }
  // Without its block path, a pattern takes the gathers and comes out at 1.
  const auto blockPathRow = [&](const std::string& label, const Positions& at,
                                SamplerIndex sampler) {
    rowOfVariants(label, atLeast(kBlockPathGain), [&](Variant variant) {
      return Ratio{byFours(gathers, variant, sampler), byFours(at, variant, sampler)};
    });
  };
  blockPathRow("gathers / consecutive lanes", consecutive, kLinearEdge);
  blockPathRow("gathers / paired lanes", paired, kLinearEdge);
  blockPathRow("nearest: gathers / consecutive lanes", consecutive, kNearestEdge);
}

}  // namespace bench
