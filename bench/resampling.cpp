// Whole pictures, a read and an array write per row: against the peer, and among our own variants.
#include "resampling.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "wide_loops.h"

namespace bench {
namespace {

// Normalized positions are fractions of the picture; readRow scales the texel positions of a job
// to match.
constexpr Sampler kRepeat = {AddressMode::Repeat, Coordinates::Normalized, Filter::Linear};

// A job, and by how many times it must be faster than the peer.
struct Goal {
  Resampling job;
  double speedUp;
};

// Bends the picture by up to 8 texels either way, so positions near the border can fall outside
// and depend on the edge mode. Each map has one entry per texel of the result, row by row.
Resampling smoothWarp(int size) {
  const std::size_t texels = std::size_t(size) * size;
  Resampling warp = {"smooth warp by maps",   samplerAt(kLinearEdge), {}, {}, {},
                     allocate<float>(texels), allocate<float>(texels)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // The 0.5 aims at the centre of a texel. Texel (0, 0) of the result is read at x = 0.5 + 8 *
      // sin 0 = 0.5 and y = 0.5 + 8 * cos 0 = 8.5.
      warp.mapX[y * size + x] = float(x + 0.5 + 8 * std::sin(y / 50.0 + x / 90.0));
      warp.mapY[y * size + x] = float(y + 0.5 + 8 * std::cos(x / 60.0 - y / 110.0));
    }
  }
  return warp;
}

// The order and the names are the same for every size: comparePastTheCaches pairs the lists of two
// sizes by index, and tells their jobs apart by a prefix.
std::vector<Goal> goals(int size) {
  const Float4 right = {1, 0};
  const Float4 down = {0, 1};
  const Float4 firstCentre = {0.5F, 0.5F};
  // The cosine and sine of 30 degrees. The step down is the same vector turned by a right angle,
  // so the picture keeps its scale.
  const Float4 turnedRight = {std::numbers::sqrt3_v<float> / 2, 0.5F};
  const Float4 turnedDown = {-turnedRight[1], turnedRight[0]};
  // Places the origin so that the picture turns about its middle. At size 256 the middle of the
  // result is x = y = 127.5, and origin + 127.5 * (right + down) comes to (128, 128), the middle
  // of the source.
  const Float4 turnedOrigin =
      float(size) * firstCentre - float(size - 1) / 2 * (turnedRight + turnedDown);

  std::vector<Goal> all = {
      {{"copy, nearest", samplerAt(kNearestBorder), firstCentre, right, down}, 3}};
  for (const auto& [name, origin, across, below, speedUp] :
       {std::tuple{"shift by a quarter", 1.5F * firstCentre, right, down, 6.0},
        std::tuple{"enlarge, step 0.7", 0.7F * firstCentre, 0.7F * right, 0.7F * down, 3.0},
        std::tuple{"rotate by 30 degrees", turnedOrigin, turnedRight, turnedDown, 2.5}}) {
    all.push_back(
        {{name + std::string(", border"), samplerAt(kLinearBorder), origin, across, below},
         speedUp});
    all.push_back(
        {{name + std::string(", edge"), samplerAt(kLinearEdge), origin, across, below}, speedUp});
  }
  all.push_back(
      {{"rotate by 30 degrees, repeat", kRepeat, turnedOrigin, turnedRight, turnedDown}, 1.5});
  all.push_back({smoothWarp(size), 1.5});
  return all;
}

// Reads part of a row into the buffer of rows. The source's width also serves as the row length of
// the maps and as the scale of both axes, which holds because pictures are square and the result
// is as large as the source.
void readRow(const Resampling& job, const Rows& rows, const Picture& from, int y, int start,
             int count) {
  if (job.mapX) {
    const std::ptrdiff_t first = std::ptrdiff_t{y} * from.width + start;
    return rows.readAt(from, indexOf(job.sampler), &job.mapX[first], &job.mapY[first], count);
  }
  // Origin and steps are scaled alike. For a width of 256, the centre at 0.5 becomes 1/512 and a
  // step of one texel 1/256.
  const float unit = job.sampler.coordinates == Coordinates::Normalized ? 1 / float(from.width) : 1;
  rows.read(from, indexOf(job.sampler), start, count, unit * (job.origin + float(y) * job.down),
            unit * job.across);
}

std::function<void()> ourWork(const Resampling& job, Variant variant, const Picture& from,
                              const Picture& to) {
  // The buffer is made once, with the closure, so timing excludes its allocation. It grows with
  // the result: a row of 4096 texels would overrun the usual 1024.
  return [=, rows = Rows(variant, std::max(Rows::kLongest, std::size_t(to.width)))] {
    for (int y = 0; y < to.height; ++y) {
      // Each row goes out before the next one is read, since they share the buffer.
      readRow(job, rows, from, y, 0, to.width);
      rows.write(to, y);
    }
  };
}

#ifdef SINT16_RGBA_PEER

// The peer rounds positions to a 32nd of a texel. That shows by a few units on the picture's
// slopes, and by up to a 32nd of the whole range where it meets the border. A shift by an eighth of
// a texel would show by 80 units on average.
void requireSamePicture(const std::string& name, const Picture& ours, const Picture& theirs) {
  const int count = 4 * ours.width * ours.height;
  // A 4096 x 4096 picture has 67108864 channels, whose differences can add up to far more than 32
  // bits hold.
  std::int64_t sum = 0;
  int worst = 0;
  for (int n = 0; n < count; ++n) {
    // The channels are widened to int before the subtraction, so even 32767 and -32768 give 65535
    // without wrapping.
    const int difference = std::abs(ours.channels[n] - theirs.channels[n]);
    sum += difference;
    worst = std::max(worst, difference);
  }
  const double average = double(sum) / count;
  // The second limit is 2048 units, the 32nd of the range described above.
  if (average > 12 || worst > 65536 / 32) {
    throw std::runtime_error(name + ": the peer's picture differs by " + std::to_string(average) +
                             " on average and by up to " + std::to_string(worst));
  }
}

void compareWithPeer(const Picture& from) {
  const Picture ours(from.width, from.height);
  const Picture theirs(from.width, from.height);
  const Variant variant = {host::bestBuild(), false};
  section(peerName() + " over " + variant.name() + ", 256 x 256");
  for (const auto& [resampling, speedUp] : goals(from.width)) {
    const auto peer = peerWork(resampling, from, theirs);
    const auto work = ourWork(resampling, variant, from, ours);
    // A new picture already holds the same waves as the source, so a copy that wrote nothing would
    // pass the check. Clearing ours first rules that out.
    std::fill_n(ours.channels.get(), 4 * ours.texels(), 0);
    peer();
    work();
    requireSamePicture(resampling.name, ours, theirs);
    // The peer's time is the numerator, so a ratio of 6 means that ours takes a sixth of its time.
    row(resampling.name, atLeast(speedUp),
        {{job("peer/" + resampling.name, ours.texels(), peer),
          job("ours/" + resampling.name, ours.texels(), work)}});
  }
}

// Each job at 4096 x 4096, past every cache, over the same at 256 x 256: ours, the peer's, and for
// the copy memcpy's. Only our bilinear lines have a target; the pictures at 4096 are checked once.
// Then the rotations again, from a source on 2 MiB pages where the kernel grants them, over the
// same from the allocator's pages. Which pages to use is the runtime's choice; this is what it
// gains.
void comparePastTheCaches(const Picture& small, const Picture& large) {
  const Variant variant = {host::bestBuild(), false};
  const Picture smallTo(small.width, small.height);
  const Picture ours(large.width, large.height);
  const Picture theirs(large.width, large.height);
  const Picture onHugePages(large.width, large.height, Pages::Huge);
  // Constructing the picture has written to all its pages, so the kernel has placed them by now.
  const double hugeShare = onHugePages.shareOnHugePages();
  std::vector<std::pair<std::string, Ratio>> hugeOverUsual;
  const std::vector<Goal> smallGoals = goals(small.width);
  const std::vector<Goal> largeGoals = goals(large.width);
  // Times are per texel, so the sizes cancel out: 1 means that the large picture costs no more per
  // texel than the small one.
  const auto ratio = [&](const std::string& name, const std::function<void()>& atLarge,
                         const std::function<void()>& atSmall, bool judged) {
    return Ratio{job("large/" + name, large.texels(), atLarge),
                 job("small/" + name, small.texels(), atSmall), judged};
  };
  const auto copying = [](const Picture& from, const Picture& to) {
    return
        [=] { std::memcpy(to.channels.get(), from.channels.get(), kTexelBytes * from.texels()); };
  };

  section("Past the caches: 4096 x 4096 over 256 x 256: ours, " + peerName() +
          ", memcpy beside the copy");
  for (std::size_t k = 0; k < largeGoals.size(); ++k) {
    const Resampling& atLarge = largeGoals[k].job;
    const Resampling& atSmall = smallGoals[k].job;
    const auto work = ourWork(atLarge, variant, large, ours);
    const auto peer = peerWork(atLarge, large, theirs);
    // Both run once here, outside the timing. The jobs share these two results, so the check has
    // to follow before the next pair overwrites them.
    work();
    peer();
    requireSamePicture(atLarge.name + " at 4096 x 4096", ours, theirs);

    std::vector<Ratio> ratios = {
        ratio("ours/" + atLarge.name, work, ourWork(atSmall, variant, small, smallTo), true),
        ratio("peer/" + atLarge.name, peer, peerWork(atSmall, small, smallTo), false)};
    const bool bilinearLine = atLarge.sampler.filter == Filter::Linear && !atLarge.mapX;
    // The nearest job is the plain copy, the one that memcpy can stand beside.
    if (atLarge.sampler.filter == Filter::Nearest) {
      ratios.push_back(ratio("memcpy", copying(large, ours), copying(small, smallTo), false));
    }
    row(atLarge.name, bilinearLine ? atMost(1.5) : noTarget(), ratios);

    // A step across that also changes y marks the rotations. They are timed again only if at least
    // half of the source lies on huge pages, as the comparison would otherwise say little about
    // them.
    const bool sloped = !atLarge.mapX && atLarge.across[1] != 0;
    if (sloped && hugeShare >= 0.5) {
      // Only the source moves to huge pages; the result is the same picture as before. The
      // denominator is the large job registered above, so it is not timed twice.
      const std::string onHuge = job("huge/ours/" + atLarge.name, large.texels(),
                                     ourWork(atLarge, variant, onHugePages, ours));
      hugeOverUsual.push_back({atLarge.name, {onHuge, ratios[0].numerator}});
    }
  }

  const auto percent = [](double share) { return std::to_string(int(100 * share)) + " %"; };
  // With too small a share the section is just a title that says so, with no rows under it.
  if (hugeShare < 0.5) {
    section("The kernel put " + percent(hugeShare) +
            " of a picture on the 2 MiB pages it was asked for: no rotation is timed on them");
    return;
  }
  section("Past the caches, from a source on 2 MiB pages over one on the usual pages (" +
          percent(hugeShare) + " and " + percent(large.shareOnHugePages()) +
          " of them on 2 MiB pages)");
  for (const auto& [label, over] : hugeOverUsual) row(label, noTarget(), {over});
}

#endif

void compareVariants() {
  const Picture from(256, 256);
  const Picture to(from.width, from.height);
  std::vector<Goal> bilinear = goals(from.width);
  // The nearest copy is dropped here, but comes back in the second section, which calls goals()
  // again.
  std::erase_if(bilinear,
                [](const Goal& goal) { return goal.job.sampler.filter != Filter::Linear; });
  // Both sections name their jobs through this, so a variant that occurs in both is timed once.
  const auto timed = [&](const Resampling& resampling, Variant variant) {
    return job("cached/" + resampling.name + "/" + variant.name(), to.texels(),
               ourWork(resampling, variant, from, to));
  };

  section("Transposed over plain, 256 x 256: SSE3, SSE41, AVX10");
  for (const Goal& goal : bilinear) {
    rowOfBuilds(goal.job.name, atMost(1.3), [&](Build build) {
      return Ratio{timed(goal.job, {build, true}), timed(goal.job, {build, false})};
    });
  }

  const Build best = host::bestBuild();
  section(std::string("SSE3 over ") + host::nameOf(best) + ", 256 x 256: plain, transposed");
  for (const Goal& goal : goals(from.width)) {
    const auto ratio = [&](bool transposed) {
      // Where the best build is SSE3 itself, both names are equal and the ratio is 1.
      return Ratio{timed(goal.job, {Build::SSE3, transposed}), timed(goal.job, {best, transposed})};
    };
    row(goal.job.name, atMost(2), {ratio(false), ratio(true)});
  }
}

// The same band of rows, few enough to stay in the cache, read in one call each and in four.
void compareLengths(const Picture& from) {
  constexpr int kBand = 16;
  section("Lines of 1024 texels over lines of 256");
  for (const Goal& goal : goals(from.width)) {
    if (goal.job.mapX) continue;
    const auto timed = [&](int length) {
      return job("length " + std::to_string(length) + "/" + goal.job.name,
                 std::size_t{kBand} * from.width, [=, rows = Rows({host::bestBuild(), false})] {
                   // n counts texels through the band: n / width gives the row and n % width the
                   // start. A length of 256 makes four calls at 0, 256, 512 and 768 in a row of
                   // 1024. The length must divide the width, or a line would run past the end of
                   // its row.
                   for (int n = 0; n < kBand * from.width; n += length) {
                     readRow(goal.job, rows, from, from.height / 2 + n / from.width, n % from.width,
                             length);
                   }
                 });
    };
    row(goal.job.name, atMost(1), {{timed(1024), timed(256)}});
  }
}

void compareWithBareLoops() {
  const Picture picture(Rows::kLongest, 1);
  const std::size_t count = picture.texels();
  // Both jobs get the same row buffer, so they differ in the conversion alone and not in where
  // their memory lies.
  const auto compare = [&](const std::string& name, auto ours, auto bare) {
    rowOfBuilds(name, atMost(1.15), [&](Build build) {
      const Rows rows({build, false});
      const std::string suffix = name + "/" + host::nameOf(build);
      return Ratio{job("row/" + suffix, count, [=] { ours(rows); }),
                   job("bare/" + suffix, count, [=] { bare(loopsOf(build), rows.colors()); })};
    });
  };
  section("One row over a bare loop that converts it: SSE3, SSE41, AVX10");
  compare(
      "unit-step nearest read",
      [=](const Rows& rows) {
        // Starting at a centre and moving by one texel visits each texel once, which makes the
        // read a pure conversion to floats, like the bare loop.
        rows.read(picture, kNearestBorder, 0, count, Float4{0.5F, 0.5F}, Float4{1, 0});
      },
      [=](const WideLoops& loops, float* colors) {
        loops.toFloats(picture.channels.get(), colors, count);
      });
  compare(
      "array write", [=](const Rows& rows) { rows.write(picture, 0); },
      [=](const WideLoops& loops, float* colors) {
        loops.toTexels(colors, picture.channels.get(), count);
      });
}

}  // namespace

void addResampling() {
#ifdef SINT16_RGBA_PEER
  const Picture cached(256, 256);
  compareWithPeer(cached);
  // The large picture is a temporary; the jobs keep its memory through their copies.
  comparePastTheCaches(cached, Picture(4096, 4096));
#endif
  compareWithBareLoops();
  compareVariants();
  compareLengths(Picture(1024, 1024));
}

}  // namespace bench
