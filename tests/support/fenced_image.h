// An image of random texels whose every row has unmapped pages on both sides, so that a stray
// access crashes the test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "reference/texel.h"
#include "sint16_rgba/image_info.h"

enum class Placement {
  EndAtFence,    // each row ends with its last page
  StartAtFence,  // each row starts with its first page
  Odd,           // odd address and pitches, a few bytes short of the fence
  Far,  // the last of three or more rows or slices 5 GiB away; as EndAtFence in a 32-bit process
};

inline constexpr Placement kPlacements[] = {Placement::EndAtFence, Placement::StartAtFence,
                                            Placement::Odd, Placement::Far};

class FencedImage {
 public:
  // Equal arguments give equal texels. Of a very wide row only the two ends are not zero. A row
  // pitch, if given, takes the place of the placement's own.
  FencedImage(reference::Index extent, Placement placement, std::int64_t rowPitch = 0);

  // Every byte that is mapped, the margins of the rows included.
  std::vector<std::byte> bytes() const;

  reference::Image view{};
  sint16_rgba::ImageInfo info{};

 private:
  std::shared_ptr<void> mapping_;
  std::vector<std::span<std::byte>> rowPages_;
};

// Each extent in each placement.
std::vector<FencedImage> fencedImages(std::initializer_list<reference::Index> extents);
