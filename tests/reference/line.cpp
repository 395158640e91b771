/*
 * Produces a scanline in groups of four texels, each recorded with a letter for the zone that made
 * it. Reader first picks a path from the sampler, the steps and the fraction of the origin. The
 * path then runs through its zones in order, from the near side of the image to the far side. put
 * appends a group and moves the state on, so a question about position asked after it concerns the
 * next group.
 */
#include "reference/line.h"

#include <algorithm>
#include <cmath>

#include "reference/group.h"

namespace reference {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

class Reader {
 public:
  Reader(const Image& image, Sampler sampler, bool transposed, Line line)
      : image_(image), sampler_(sampler), transposed_(transposed), line_(line) {
    for (int k = 0; k < 4; ++k) indices_[k] = float(index(k));
  }

  Scanline read() {
    if (!sampler_.linear() && border() && isUnitStep()) {
      unitStep();
    } else if (sampler_.index == 17 || sampler_.index == 18) {
      bilinear();
    } else {
      generic();
    }
    return result_;
  }

 private:
  // ---- The group at hand

  std::size_t texel() const { return result_.texels.size(); }
  bool more() const { return texel() < line_.count; }
  bool border() const { return sampler_.mode() == kBorder; }
  float size(int axis) const { return float(image_.extent[axis]); }
  std::int32_t index(std::size_t texel) const {
    return std::int32_t(line_.start + std::uint32_t(texel));
  }

  Point pointAt(float t) const {
    return {line_.step[kX] * t + line_.origin[kX], line_.step[kY] * t + line_.origin[kY], 0};
  }
  Point point(int k) const { return pointAt(indices_[k]); }
  float x(int k) const { return point(k)[kX]; }

  static bool allLanes(auto test) { return test(0) && test(1) && test(2) && test(3); }
  static bool anyLane(auto test) { return test(0) || test(1) || test(2) || test(3); }

  void put(char zone, auto colorOfLane) {
    const Group group = {colorOfLane(0), colorOfLane(1), colorOfLane(2), colorOfLane(3)};
    result_.texels.insert(result_.texels.end(), group.begin(), group.end());
    result_.zones += zone;
    // The floats are stepped, not worked out again from the texel number, so they can drift from
    // it: from 2^26 on floats lie 8 apart, and 2^26 + 4 rounds back to 2^26.
    for (float& t : indices_) t += 4;
  }
  void putZeros() {
    put('z', [](int /*k*/) { return Color{}; });
  }
  void putFour(char zone, Sampler sampler) {
    const Group group = readFour(image_, 2, sampler, {point(0), point(1), point(2), point(3)});
    put(zone, [&](int k) { return group[k]; });
  }

  // The fraction must stay clear of 1 by 2^-23 a step, so 2^22 steps need a fraction below 0.5,
  // and 2^23 or more leave none that passes.
  bool isStable(float position, std::int32_t steps) const {
    return position - roundDown(position, sampler_.sse2()) < 1 - std::abs(float(steps) * 0x1p-23F);
  }

  // ---- Any sampler

  void generic() {
    result_.path = "generic";
    while (more()) {
      // A count of 6 leaves two lanes of the second group past the end of the line. Without an
      // addressing mode the whole group is then read clamped to the edge.
      const bool spills = sampler_.mode() == kNone && texel() + 4 > line_.count;
      putFour('e', {spills ? sampler_.index + kEdge : sampler_.index, sampler_.build});
    }
  }

  // ---- Nearest, clamp to border

  bool isUnitStep() const {
    return line_.step[kX] == 1 && line_.step[kY] == 0 &&
           isStable(line_.origin[kX], std::int32_t(line_.count - 1));
  }

  void unitStep() {
    result_.path = "unit step";
    const float scale = sampler_.normalized() ? size(kX) : 1;
    const float y = line_.origin[kY] * (sampler_.normalized() ? size(kY) : 1);
    const bool stepsPositions = transposed_ && !sampler_.normalized();
    if (stepsPositions) {
      // Positions take the place of texel numbers: with the origin at 0 and a step of 1, x(k)
      // returns them unchanged. They must be computed before the origin is cleared.
      indices_ = {x(0), x(1), x(2), x(3)};
      line_.origin[kX] = 0;
    }
    const auto entered = [&](int k) { return x(k) >= 0; };
    const auto inside = [&](int k) { return entered(k) && x(k) * scale < size(kX); };

    while (more() && !(y >= 0 && y < size(kY))) putZeros();
    while (more() && !anyLane(entered)) putZeros();
    if (more() && !allLanes(entered)) putFour('e', sampler_);

    const std::array<float, 4> first = indices_;
    // Whole groups left before the right edge: 10 columns from x = 0.25 give 10.25 / 4, so 2.
    const int length = toInt((size(kX) + 0.5F - x(0)) * 0.25F);
    int copied = 0;
    for (std::int64_t column = toInt(x(0)); more() && column + 3 < image_.extent[kX]; column += 4) {
      if (stepsPositions ? copied >= length : !allLanes(inside)) break;
      put('i', [&](int k) { return toColor(image_.texel({column + k, toInt(y), 0})); });
      ++copied;
    }
    // put has added 4 for each group; a single addition from the start replaces that sum and
    // rounds only once.
    for (int k = 0; stepsPositions && k < 4; ++k) indices_[k] = first[k] + float(copied) * 4;

    if (more() && anyLane(inside)) putFour('e', sampler_);
    while (more()) putZeros();
  }

  // ---- Bilinear, unnormalized, clamp to border or to edge

  bool missesImage(int axis) const {
    const float first = pointAt(float(index(0)))[axis];
    const float last = pointAt(float(index(line_.count - 1)))[axis];
    return (first > last ? first : last) <= -0.5F ||
           size(axis) <= (first < last ? first : last) - 0.5F;
  }

  // A whole step leaves the fraction, and so the weight, the same at each texel, provided rounding
  // cannot carry the position over a whole number. Steps are counted from index 0, where the
  // origin lies.
  bool qualifies(int axis) const {
    return float(toInt(line_.step[axis])) == line_.step[axis] &&
           isStable(line_.origin[axis] - 0.5F, index(line_.count - 1));
  }

  // The taps of lane k, stepped from the origin's and not clamped.
  Taps stepped(int axis, int k) const {
    Taps taps = linearTaps({16, sampler_.build}, line_.origin[axis], 0);
    // An origin of 2.75 has taps 2 and 3 with weight 0.25; at a step of 2, texel 3 moves them to 8
    // and 9. The sum is in 64 bits, so it does not wrap as index does.
    const std::int64_t moved = toInt(line_.step[axis]) * (line_.start + std::int64_t(texel()) + k);
    return {taps.lower + moved, taps.upper + moved, taps.weight};
  }

  void bilinear() {
    if (border() && (missesImage(kX) || missesImage(kY))) {
      result_.path = "outside";
      while (more()) putZeros();
      return;
    }
    for (float& origin : line_.origin) {
      // The negated test catches NaN too. Left at 2^31 or more, an origin would become INT32_MIN
      // in toInt, and stepped taps would clamp to the first texel instead of the last.
      if (!border() && !(origin < 0x1p30F)) origin = 0x1p30F;
    }
    const bool level = line_.step[kY] == 0;
    if (!qualifies(kY)) return general();
    if (!qualifies(kX)) {
      const Taps rows = stepped(kY, 0);
      return level && rows.lower >= 0 && rows.upper < image_.extent[kY] ? fixedRow() : general();
    }
    if (!level) return sloped();
    if (line_.step[kX] != 0) return horizontal();
    result_.path = "static";
    putClampedWhile([] { return true; });
  }

  // An outside tap is negative on either side, as linearTaps gives -1 past the end. A border line
  // that cuts a corner with no group wholly inside stays in the first b loop to its end. Under
  // clamp to edge each group is i.
  void general() {
    result_.path = "general";
    const auto taps = [&](int axis, int k) {
      return linearTaps(sampler_, point(k)[axis], image_.extent[axis]);
    };
    const auto blend = [&](int k) { return blendSlice(image_, taps(kX, k), taps(kY, k)); };
    const auto inside = [&](int k) {
      return std::min(
                 {taps(kX, k).lower, taps(kX, k).upper, taps(kY, k).lower, taps(kY, k).upper}) >= 0;
    };
    const auto outside = [&](int k) {
      return std::max(taps(kX, k).lower, taps(kX, k).upper) < 0 ||
             std::max(taps(kY, k).lower, taps(kY, k).upper) < 0;
    };
    while (more() && allLanes(outside)) putZeros();
    while (more() && !allLanes(inside)) put('b', blend);
    while (more() && allLanes(inside)) put('i', blend);
    while (more() && !allLanes(outside)) put('b', blend);
    while (more()) putZeros();
  }

  // Its zones decide nothing about its values.
  void fixedRow() {
    result_.path = "fixed row";
    while (more()) putFour('e', sampler_);
  }

  bool backward(int axis) const { return line_.step[axis] < 0; }
  std::int64_t lowest(int axis) const { return stepped(axis, backward(axis) ? 3 : 0).lower; }
  std::int64_t highest(int axis) const { return stepped(axis, backward(axis) ? 0 : 3).upper; }

  // Near and far side swap with the direction. A group that is before also counts as entering, and
  // one that is past as leaving, so the groups wholly outside have to be used up first.
  bool before(int a) const { return backward(a) ? lowest(a) >= image_.extent[a] : highest(a) < 0; }
  bool entering(int a) const {
    return backward(a) ? highest(a) >= image_.extent[a] : lowest(a) < 0;
  }
  bool leaving(int a) const { return backward(a) ? lowest(a) < 0 : highest(a) >= image_.extent[a]; }
  bool past(int a) const { return backward(a) ? highest(a) < 0 : lowest(a) >= image_.extent[a]; }

  void putEdgeGroup() {
    // Starts again from the integer texel number, as the stepped floats may have drifted.
    for (int k = 0; k < 4; ++k) indices_[k] = float(index(texel() + k));
    putFour('e', sampler_);
  }

  void putInsideGroup() {
    const auto taps = [&](int axis, int k) {
      const auto [lower, upper, weight] = stepped(axis, k);
      const auto clamp = [&](std::int64_t tap) {
        return border() ? tap : std::clamp<std::int64_t>(tap, 0, image_.extent[axis] - 1);
      };
      return Taps{clamp(lower), clamp(upper), weight};
    };
    const bool oneRow = taps(kY, 0).lower == taps(kY, 0).upper;
    put('i', [&](int k) { return blendSlice(image_, taps(kX, k), taps(kY, k), 0, false, oneRow); });
  }

  void putClampedWhile(auto test) {
    // One read serves the whole run, so test may hold only for groups that share this value.
    const Color value =
        reference::read(image_, {2, false}, sampler_, pointAt(float(index(texel()))));
    while (more() && test()) put('c', [&](int /*k*/) { return value; });
  }

  void horizontal() {
    result_.path = "horizontal";
    while (border() && more() && before(kX)) putZeros();
    putClampedWhile([&] { return before(kX); });
    if (more() && entering(kX)) putEdgeGroup();
    const std::int64_t runStart = stepped(kX, 0).lower;
    while (more() && !leaving(kX)) putInsideGroup();

    // At a step of 1 or -1 with two taps a texel, the transposed layout can take one group more
    // into the inside run: the next, if its one tap outside is the last. Not where the lower row
    // is border. Leftward with a border, the SSE builds' loops reach that group only after their
    // pairs of groups, which needs a run that starts at column 10, 18, 26 and so on.
    const bool oneTapOut = line_.step[kX] == 1 ? highest(kX) == image_.extent[kX]
                                               : line_.step[kX] == -1 && lowest(kX) == -1;
    const bool lowerRowIsBorder = border() && stepped(kY, 0).upper >= image_.extent[kY];
    // From column 10 the lower taps 10 to 7 and 6 to 3 make one pair, and the next group, 2 to -1,
    // has one tap outside.
    const bool afterPairs = runStart >= 10 && runStart % 8 == 2;
    const bool reached = line_.step[kX] == 1 || !border() || sampler_.build == kAvx10 || afterPairs;
    if (more() && transposed_ && result_.zones.ends_with('i') && oneTapOut &&
        stepped(kX, 0).weight != 0 && !lowerRowIsBorder && reached) {
      putInsideGroup();
    }

    if (more() && !past(kX)) putEdgeGroup();
    while (border() && more()) putZeros();
    putClampedWhile([] { return true; });
  }

  // Either axis alone can end the inside run. Under clamp to edge the groups beyond it go through
  // the four-texel read until the count is reached.
  void sloped() {
    result_.path = "sloped";
    while (border() && more() && (before(kX) || before(kY))) putZeros();
    while (more() && (entering(kX) || entering(kY))) putEdgeGroup();
    while (more() && !leaving(kX) && !leaving(kY)) putInsideGroup();
    while (more() && !(border() && (past(kX) || past(kY)))) putEdgeGroup();
    while (more()) putZeros();
  }

  Image image_;
  Sampler sampler_;
  bool transposed_;
  Line line_;
  std::array<float, 4> indices_{};
  Scanline result_;
};

}  // namespace

// Groups are not cut short: a count of 6 gives 8 texels and two zone letters, and a count of 0
// gives none.
Scanline readScanline(const Image& image, Sampler sampler, bool transposed, Line line) {
  return Reader(image, sampler, transposed, line).read();
}

}  // namespace reference
