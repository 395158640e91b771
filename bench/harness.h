// Jobs to time, and the table of ratios between them that ends a run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/library.h"

namespace bench {

using namespace sint16_rgba;

const host::Library& library();

struct Variant {
  std::string name() const;

  Build build;
  bool transposed;
};

// Registers work that handles `texels` texels, unless a job has the name already. Returns the name.
std::string job(const std::string& name, std::size_t texels, std::function<void()> work);

// The time per texel of one job over that of another.
struct Ratio {
  std::string numerator;
  std::string denominator;
  bool judged = true;  // against the target of its row, or only shown beside the others
};

// With no relation, a row only shows its ratios.
struct Target {
  const char* relation = nullptr;  // ">=" or "<="
  double bound = 0;
};

inline Target atLeast(double bound) { return {">=", bound}; }
inline Target atMost(double bound) { return {"<=", bound}; }
inline Target noTarget() { return {}; }

void section(const std::string& title);
void row(const std::string& label, Target target, const std::vector<Ratio>& ratios);

// Rows with one ratio for each build that this machine can run, and for each in both layouts.
void rowOfBuilds(const std::string& label, Target target,
                 const std::function<Ratio(Build)>& ratioOf);
void rowOfVariants(const std::string& label, Target target,
                   const std::function<Ratio(Variant)>& ratioOf);

// Memory that starts a cache line and is shared by its copies, so that jobs can capture it.
template <class Value>
std::shared_ptr<Value[]> allocate(std::size_t count) {
  constexpr std::align_val_t kLine{64};
  return {new (kLine) Value[count](), [](Value* values) { operator delete[](values, kLine); }};
}

// The pages that a picture's memory lies on: those the allocator gives, or 2 MiB ones where the
// kernel grants them. Past the caches a sloped line meets a page in every row, and each is a page
// walk.
enum class Pages { Usual, Huge };

// An image of smooth waves, with no gaps between its rows.
struct Picture {
  Picture(int columns, int rows, Pages pages = Pages::Usual);
  std::size_t texels() const { return std::size_t(width) * height; }
  double shareOnHugePages() const;  // of its bytes, as the kernel has placed them

  int width;
  int height;
  std::shared_ptr<std::int16_t[]> channels;
  ImageInfo info;
};

// Reads and writes rows of up to `longest` texels through one variant, by way of a row of floats.
class Rows {
 public:
  static constexpr std::size_t kLongest = 1024;

  explicit Rows(Variant variant, std::size_t longest = kLongest);

  void read(const Picture& from, SamplerIndex sampler, int start, std::size_t count, Float4 origin,
            Float4 step) const;
  void readAt(const Picture& from, SamplerIndex sampler, const float* x, const float* y,
              std::size_t count) const;
  void write(const Picture& to, int y) const;
  float* colors() const { return colors_.get(); }

 private:
  host::Tables<> tables_;
  Variant variant_;
  // The planes are a little more than a row apart, or all four would share their cache sets.
  std::size_t plane_;
  std::shared_ptr<float[]> colors_;
};

constexpr SamplerIndex kNearestBorder = indexOf({AddressMode::ClampToBorder});
constexpr SamplerIndex kNearestEdge = indexOf({AddressMode::ClampToEdge});
constexpr SamplerIndex kLinearBorder = indexOf({AddressMode::ClampToBorder, {}, Filter::Linear});
constexpr SamplerIndex kLinearEdge = indexOf({AddressMode::ClampToEdge, {}, Filter::Linear});

void addResampling();
void addGroupReads();
void addScanlinePaths();

}  // namespace bench
