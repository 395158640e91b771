// The resampling jobs as OpenCV does them, on one thread.
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "resampling.h"

namespace bench {

std::string peerName() { return "OpenCV " + cv::getVersionString(); }

std::function<void()> peerWork(const Resampling& job, const Picture& from, const Picture& to) {
  // The setting holds for the whole process, not just for this job.
  cv::setNumThreads(1);
  const auto matOf = [](const Picture& picture) {
    // The matrix wraps the picture's memory without copying or owning it. The closures below keep
    // the pictures, and with them the memory, alive.
    return cv::Mat(picture.height, picture.width, CV_16SC4, picture.channels.get());
  };
  const int filter = job.sampler.filter == Filter::Linear ? cv::INTER_LINEAR : cv::INTER_NEAREST;
  int border = cv::BORDER_CONSTANT;
  if (job.sampler.address == AddressMode::ClampToEdge) border = cv::BORDER_REPLICATE;
  if (job.sampler.address == AddressMode::Repeat) border = cv::BORDER_WRAP;

  // The peer counts from the centre of texel 0, not from its corner.
  if (job.mapX) {
    // The subtraction makes new matrices, so the job's own maps stay as they are.
    const cv::Mat x = cv::Mat(to.height, to.width, CV_32F, job.mapX.get()) - 0.5;
    const cv::Mat y = cv::Mat(to.height, to.width, CV_32F, job.mapY.get()) - 0.5;
    return [=] { cv::remap(matOf(from), matOf(to), x, y, filter, border); };
  }
  // Moving the origin is enough, as the steps are differences: a centre at 0.5 becomes 0.
  const cv::Matx23d map(job.across[0], job.down[0], job.origin[0] - 0.5,  //
                        job.across[1], job.down[1], job.origin[1] - 0.5);
  return [=] {
    // The map leads from the result to the source; without the flag the peer would invert it
    // first.
    cv::warpAffine(matOf(from), matOf(to), map, {to.width, to.height},
                   filter | cv::WARP_INVERSE_MAP, border);
  };
}

}  // namespace bench
