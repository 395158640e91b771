// Each fast path of the scanline reads against the general path, on the same line.
#include "harness.h"

namespace bench {

void addScanlinePaths() {
  constexpr std::size_t kCount = 256;
  const Picture picture(3 * kCount, kCount);

  const auto compare = [&](const std::string& path, SamplerIndex sampler, Float4 origin,
                           Float4 step) {
    // A y step that is not quite whole moves no texel, but leaves only the general path.
    const Float4 nudged = step + Float4{0, step[1] == 0 ? 0x1p-60F : 0x1p-23F};
    rowOfVariants(path, atLeast(1), [&](Variant variant) {
      const auto timed = [&](const char* kind, Float4 by) {
        return job(kind + path + "/" + variant.name(), kCount, [=, rows = Rows(variant)] {
          rows.read(picture, sampler, 0, kCount, origin, by);
        });
      };
      return Ratio{timed("general/", nudged), timed("fast/", step)};
    });
  };

  section("The general path over each fast path: SSE3, SSE41, AVX10, each plain and transposed");
  compare("nearest border: unit step", kNearestBorder, Float4{-5.5F, 9.5F}, Float4{1, 0});
  for (const SamplerIndex sampler : {kLinearBorder, kLinearEdge}) {
    const std::string mode = sampler == kLinearBorder ? "linear border: " : "linear edge: ";
    compare(mode + "fixed row", sampler, Float4{-1.3F, 9.7F}, Float4{0.7F, 0});
    compare(mode + "static", sampler, Float4{5.3F, 9.7F}, Float4{0, 0});
    for (const int step : {1, -1, 2, -2, 3}) {
      compare(mode + "horizontal, step " + std::to_string(step), sampler,
              Float4{step > 0 ? -1.3F : float(picture.width) + 1.3F, 9.7F}, Float4{float(step), 0});
    }
    compare(mode + "sloped down", sampler, Float4{-1.3F, 1.7F}, Float4{1, 1});
    compare(mode + "sloped up", sampler, Float4{600.3F, 254.7F}, Float4{-2, -1});
  }
}

}  // namespace bench
