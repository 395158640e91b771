// Reading ahead along a line that crosses rows. Past the caches such a line waits on memory at
// every row that it meets: rows lie a pitch apart, each on pages of its own, and the processor's
// prefetcher follows none of them. But a call knows each position before it reads the first, so
// it asks for the taps of a group some groups before it reads them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "image/axis.h"
#include "image/image.h"
#include "scanline/line.h"

namespace sint16_rgba::SINT16_BUILD {

// How far ahead to ask, in groups. A row that has left a core's own caches takes, with the walk of
// its page, a few times as long to arrive as a group takes to blend: the request has to go out
// that many groups early. Much earlier and it costs more than it saves, as the processor has only
// a few page walks and missing lines in flight, and the lines asked for crowd out those in use.
constexpr int kGroupsAhead = 8;

// The same for a run of whole steps, whose groups take a fraction of the time: every tap is known
// without a test, and blends are all that a group does.
constexpr int kRunGroupsAhead = 2;

// Which lanes of a group to ask for, as a distance between them: 4 for lane 0 alone, 2 for lanes 0
// and 2, 1 for all four. Each lane asks for its two tap rows, so the lanes asked for may lie at
// most two rows apart, counting the first lane of the next group, and at most one cache line of
// texels apart. `step` is in texels.
inline int laneDistance(Float4 step) {
  const Float4 size = abs(step);
  if (size[1] <= 0.5F && size[0] <= 2) return 4;
  return size[1] <= 1 && size[0] <= 4 ? 2 : 1;
}

// Whether a line's rows lie so far apart that each costs a page walk: when they span more than a
// second-level translation buffer reaches, 2048 pages of 4 KiB. Rows that lie closer stay in the
// caches from one line to the next, where the requests would only cost; and a line that keeps to
// its rows for many texels reads them in an order that the processor follows.
template <class Layout>
bool spansFarRows(const Line<Layout>& line, Float4 step) {
  constexpr float kFarBytes = 0x1p23F;
  const float rowsPerTexel = abs(step)[1];
  const float rows = rowsPerTexel * float(line.count);
  return rowsPerTexel >= 0.125F && rows * float(line.image.rowPitch) >= kFarBytes;
}

// Whether the lines of a run's taps fall into different sets of a first-level cache, whose sets
// repeat every 4 KiB. Down a column of a wide image they share one set, which holds only a few of
// them: lines read ahead would evict those still in use.
inline bool spreadsOverCacheSets(std::int64_t stride) { return stride % 4096 != 0; }

// For a walk over a line's groups: asks for the lower taps of the group `kGroupsAhead` groups on,
// in both of their rows. Every address lies inside the image, whatever the position, so that no
// page walk starts on a stray address; a line that keeps to its row needs none of it.
template <Sampler S, class Layout>
class ReadAhead {
 public:
  explicit ReadAhead(const Line<Layout>& line) : line_(line) {
    const bool normalized = S.coordinates == Coordinates::Normalized;
    const Float4 step = normalized ? line.step * line.image.extents.size : line.step;
    distance_ = spansFarRows(line, step) ? laneDistance(step) : 0;
  }

  // `indices` are those of the walk's next group.
  void request(Float4 indices) const {
    // Marked unlikely, so that a walk that does not read ahead keeps the registers it had.
    if (distance_ != 0) [[unlikely]]
      requestAhead(indices);
  }

 private:
  void requestAhead(Float4 indices) const {
    const Float4 ahead = indices + float(4 * kGroupsAhead);
    const Int4 columns = lowerTap(line_.along(0, ahead), line_.image.along(0));
    const Int4 rows = lowerTap(line_.along(1, ahead), line_.image.along(1));
    const Int4 nextRows = min(rows + 1, splat(line_.image.extents.limit[1]));
    const auto ask = [&](int lane) {
      prefetch(line_.image.texel(columns[lane], rows[lane]));
      prefetch(line_.image.texel(columns[lane], nextRows[lane]));
    };
    ask(0);
    if (distance_ > 2) return;
    ask(2);
    if (distance_ > 1) return;
    ask(1);
    ask(3);
  }

  // The tap before a position, or for nearest filtering the texel or the one before it.
  static Int4 lowerTap(Float4 coordinate, Extents extents) {
    return truncate(clampPosition(position<S>(coordinate, extents) - 0.5F, extents));
  }

  const Line<Layout>& line_;
  int distance_;
};

}  // namespace sint16_rgba::SINT16_BUILD
