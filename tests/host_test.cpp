// The host layer: what it builds, what it picks and what it refuses.
#include <cstdlib>
#include <functional>
#include <stdexcept>

#include "host/image.h"
#include "support/build_test.h"

namespace {

// Passes only if the action throws Error or a type derived from it, and its text contains the
// message anywhere. Any other exception leaves this helper uncaught.
template <class Error>
void expectRefusal(const std::function<void()>& action, const std::string& message) {
  try {
    action();
    ADD_FAILURE() << "accepted, where the error should be: " << message;
  } catch (const Error& error) {
    EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
  }
}

TEST(Host, FormsSamplerIndices) {
  EXPECT_EQ(indexOf({AddressMode::Repeat, Coordinates::Normalized, Filter::Linear}),
            SamplerIndex{27});
  // The fields not named here take their defaults, so 65 depends on those too.
  EXPECT_EQ(indexOf({.address = AddressMode::ClampToBorder, .mipFilter = MipFilter::Linear}),
            SamplerIndex{65});
}

TEST(Host, FillsMissingAxesAsOneTexel) {
  Texel texels[1];
  // One texel backs an image said to be far larger, so building the descriptor must not read
  // texels. Each edge limit is its size less 1: 3 layers give 2, and a missing axis of size 1
  // gives 0.
  const ImageInfo array = host::image1dArray(texels, (1 << 24) - 1, 3, 0xFFFFFFFF);
  EXPECT_EQ(show(array.edgeLimits), "(16777214, 0, 2, 0)");
  EXPECT_EQ(show(array.sizes), "(16777215, 1, 3, 1)");
  EXPECT_EQ(array.slicePitch, 0xFFFFFFFF);
  // No slice pitch is passed here, yet the field must not stay 0.
  EXPECT_GT(host::image2d(texels, 2, 2, 16).slicePitch, 0);
}

TEST(Host, RefusesUnsoundImages) {
  Texel t[1];
  // Several cases sit right at a bound: 4 texels of 8 bytes need a row pitch of 32, so 31 fails,
  // and 3 rows of 10 bytes need a slice pitch of 30, so 29 fails. A width of 2^32 + 1 would pass
  // as 1 if it were cut to 32 bits before the test.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { host::image1d(nullptr, 1); }, "texels are null"},
      {[&] { host::image1d(t, 0); }, "width is 0"},
      {[&] { host::image1d(t, (1ULL << 32) + 1); }, "width is 4294967297"},
      {[&] { host::image2d(t, 1, 1 << 24, 8); }, "height is 16777216"},
      {[&] { host::image2d(t, 4, 1, 31); }, "row pitch is 31 but must be at least 32"},
      {[&] { host::image2d(t, 4, 1, 1ULL << 32); }, "below 2^32"},
      {[&] { host::image3d(t, 1, 1, 0, 8, 8); }, "depth is 0"},
      {[&] { host::image3d(t, 1, 3, 2, 10, 29); }, "slice pitch is 29 but must be at least 30"},
      {[&] { host::image3d(t, 1, 1 << 20, 2, 4096, 8); }, "the size of a slice is 4294967296"},
      {[&] { host::image2dArray(t, 1, 1, 1 << 24, 8, 8); }, "layer count is 16777216"},
      {[&] { host::image1dArray(t, 1, 2, 1ULL << 32); }, "slice pitch is 4294967296"},
  };
  for (const auto& [action, message] : cases) expectRefusal<std::invalid_argument>(action, message);
}

TEST(Host, RefusesWhatIsNotTheLibrary) {
  expectRefusal<std::runtime_error>([] { host::Library("/no/such.so"); },
                                    "cannot load /no/such.so");
  // This library does load, so the refusal has to come from the table lookup.
  expectRefusal<std::runtime_error>([] { host::Library("libm.so.6"); },
                                    "libm.so.6 lacks the table __FunctionTable_SSE3");
}

// The runs on emulated processors say which build is the best there.
TEST(Host, PicksTheBestBuildAndRefusesNewerOnes) {
  if (const char* best = std::getenv("SINT16_RGBA_BEST_BUILD")) {
    EXPECT_STREQ(host::nameOf(host::bestBuild()), best);
  }
  for (const Build build : host::kBuilds) {
    // Relies on the enumerators of Build rising from older to newer instruction sets.
    if (build <= host::bestBuild()) {
      EXPECT_NO_THROW(library().tables(build));
    } else {
      expectRefusal<std::runtime_error>([&] { library().tables(build); }, "cannot run the build");
    }
  }
}

}  // namespace
