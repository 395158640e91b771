// Cuts a line of whole steps into zones, by where the taps of its groups lie. All of it is in 64
// bits, where no step, start or origin can overflow.
#pragma once

#include <cstddef>
#include <cstdint>

#include "image/axis.h"
#include "scanline/line.h"

namespace sint16_rgba::SINT16_BUILD {

// The zones in the order of the line, each given by its first group. Each ends where the next
// begins, and any can be empty. The paths rely on the boundaries coming in order, and they do: a
// tap reaches an index no earlier than a tap ahead of it, and a higher index no earlier than a
// lower one, so the front taps enter before the rear ones and the rear ones pass the last index
// after both have entered and after the front ones have. Intersecting two such lists keeps the
// order, as `intersect` holds every later boundary at or after the start of the inside run.
struct Zones {
  Run before() const { return {0, enteringFrom}; }             // every tap lies before the image
  Run entering() const { return {enteringFrom, insideFrom}; }  // some do
  Run inside() const { return {insideFrom, leavingFrom}; }
  Run leaving() const { return {leavingFrom, pastFrom}; }  // some tap lies past the image
  Run past() const { return {pastFrom, end}; }             // all do

  std::size_t enteringFrom, insideFrom, leavingFrom, pastFrom, end;
};

// A line is inside where it is inside along both axes.
inline Zones intersect(const Zones& x, const Zones& y) {
  const std::size_t insideFrom = max(x.insideFrom, y.insideFrom);
  return {max(x.enteringFrom, y.enteringFrom), insideFrom,
          max(insideFrom, min(x.leavingFrom, y.leavingFrom)),
          max(insideFrom, min(x.pastFrom, y.pastFrom)), x.end};
}

// The taps of a line along one axis.
struct SteppedAxis {
  template <class Layout>
  SteppedAxis(const Line<Layout>& line, const Taps& origin, int axis)
      : step(roundToInt(line.step)[axis]),
        first(origin.lower[axis] + step * line.start),
        span(origin.upper[axis] - origin.lower[axis]),
        limit(line.image.extents.limit[axis]),
        weight(origin.weight[axis]) {}

  // Of the first texel of a group.
  std::int64_t lowerTap(std::size_t group) const { return first + 4 * step * std::int64_t(group); }

  Zones zones(std::size_t groups) const {
    // A backward line is a forward line in the mirror.
    const std::int64_t pace = step < 0 ? -step : step;
    const std::int64_t rearTap = step < 0 ? limit - (first + span) : first;
    const std::int64_t frontTap = rearTap + 3 * pace + span;

    // The first group in which a tap of group 0 has come as far as `index`.
    const auto arrival = [&](std::int64_t tap, std::int64_t index) -> std::size_t {
      if (tap >= index) return 0;
      if (pace == 0) return groups;
      return min<std::uint64_t>((index - tap - 1) / (4 * pace) + 1, groups);
    };
    const std::size_t insideFrom = arrival(rearTap, 0);
    return {arrival(frontTap, 0), insideFrom, max(insideFrom, arrival(frontTap, limit + 1)),
            arrival(rearTap, limit + 1), groups};
  }

  std::int64_t step;
  std::int64_t first;  // the lower tap of texel 0
  std::int64_t span;   // from a lower tap to its upper tap: 0 or 1
  std::int64_t limit;
  float weight;
};

}  // namespace sint16_rgba::SINT16_BUILD
