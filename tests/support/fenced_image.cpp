/*
 * Reserves one stretch of inaccessible address space and opens only the pages that hold a row, so
 * the gaps between rows act as fences. The constructor works in a fixed order: the pitches, the
 * offset of the first row, the total size, the mapping, and last the pages and random bytes of
 * each row. Copies of an image share the mapping, which is released with the last of them.
 */
#include "support/fenced_image.h"

#include <sys/mman.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>

#include "host/image.h"
#include "support/random.h"

namespace {

constexpr std::int64_t kPage = 4096;

std::int64_t pageBelow(std::int64_t offset) { return offset / kPage * kPage; }
// 1 and 4096 both give 4096, and 4097 gives 8192.
std::int64_t pageAbove(std::int64_t offset) { return pageBelow(offset + kPage - 1); }

void require(bool done, const char* call) {
  if (!done) throw std::system_error(errno, std::generic_category(), call);
}

}  // namespace

FencedImage::FencedImage(reference::Index extent, Placement placement, std::int64_t pitch) {
  const auto [width, height, depth] = extent;
  const std::int64_t rowBytes = 8 * width;
  const int odd = placement == Placement::Odd ? 1 : 0;

  // A row of 21 texels takes 168 bytes, hence one page, and gets a pitch of 12288, or 12287 when
  // odd.
  std::int64_t rowPitch = pitch != 0 ? pitch : pageAbove(rowBytes) + 2 * kPage - odd;
  std::int64_t slicePitch = pageAbove(rowPitch * height) + kPage - odd;
  if (placement == Placement::Far && sizeof(void*) == 8) {
    // At least two steps, so three rows lie 2.5 GiB apart and the last is 5 GiB from the first.
    const std::int64_t steps = std::max<std::int64_t>((depth > 1 ? depth : height) - 1, 2);
    (depth > 1 ? slicePitch : rowPitch) = pageBelow((std::int64_t{5} << 30) / steps);
  }
  const std::int64_t first =
      2 * kPage + (placement == Placement::StartAtFence ? 0 : pageAbove(rowBytes) - rowBytes - odd);

  const std::int64_t lastRow = first + (depth - 1) * slicePitch + (height - 1) * rowPitch;
  const auto size = std::size_t(lastRow + rowBytes + 2 * kPage);
  void* mapped = mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  require(mapped != MAP_FAILED, "mmap");
  // Owned before anything else can throw, so a failed mprotect still unmaps it.
  mapping_.reset(mapped, [size](void* address) { munmap(address, size); });

  auto* memory = static_cast<std::byte*>(mapped);
  view = {memory + first, extent, {8, rowPitch, slicePitch}};
  info = depth > 1
             ? sint16_rgba::host::image3d(view.texels, width, height, depth, rowPitch, slicePitch)
             : sint16_rgba::host::image2d(view.texels, width, height, rowPitch);

  // A new generator for each image is what makes two images with equal arguments equal.
  Random random;
  for (std::int64_t row = 0; row < height * depth; ++row) {
    const std::int64_t start = first + row / height * slicePitch + row % height * rowPitch;
    const std::span pages(memory + pageBelow(start), memory + pageAbove(start + rowBytes));
    require(mprotect(pages.data(), pages.size(), PROT_READ | PROT_WRITE) == 0, "mprotect");
    rowPages_.push_back(pages);

    // Up to 64 pages the two ends meet and cover the whole row.
    const std::size_t end = std::min<std::size_t>(pages.size() / 2, 32 * kPage);
    std::ranges::generate(pages.first(end), [&] { return std::byte(random.bits()); });
    std::ranges::generate(pages.last(end), [&] { return std::byte(random.bits()); });
  }
}

std::vector<std::byte> FencedImage::bytes() const {
  std::vector<std::byte> all;
  for (const auto pages : rowPages_) all.insert(all.end(), pages.begin(), pages.end());
  return all;
}

std::vector<FencedImage> fencedImages(std::initializer_list<reference::Index> extents) {
  std::vector<FencedImage> images;
  for (const reference::Index extent : extents) {
    for (const Placement placement : kPlacements) images.emplace_back(extent, placement);
  }
  return images;
}
