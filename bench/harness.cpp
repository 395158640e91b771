/*
 * Jobs are registered by name, timed by Google Benchmark, and compared in a table of ratios that
 * is printed at the end. A row is laid down before anything is timed, so it holds the names of its
 * jobs, and the map of timings links the two: job() enters a name, Collector fills in its best
 * time, and print() looks it up. A name in a row must therefore come from job(), or the lookup
 * throws. Picture and Rows supply the images and the row buffers that the jobs work on.
 */
#include "harness.h"

#include <benchmark/benchmark.h>

#include <sys/mman.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <map>
#include <new>
#include <string>

#include "host/image.h"
#include "wide_loops.h"

namespace bench {
namespace {

// The texels are those of one call of the work. The time stays infinite until the job has run,
// which is how print() tells that it never did.
struct Timing {
  std::size_t texels;
  double bestPerTexel = INFINITY;
};

struct Row {
  std::string label;
  Target target;
  std::vector<Ratio> ratios;  // none in the title of a section
};

std::map<std::string, Timing> timings;
std::vector<Row> table;

// Keeps the best repetition of each job: whatever else the machine does can only slow one down.
class Collector : public benchmark::BenchmarkReporter {
  bool ReportContext(const Context& /*context*/) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // With repetitions the library also reports aggregates such as the mean, which are no
      // measurements of their own.
      if (run.run_type != Run::RT_Iteration) continue;
      Timing& timing = timings.at(run.run_name.function_name);
      timing.bestPerTexel =
          std::min(timing.bestPerTexel, run.GetAdjustedRealTime() / double(timing.texels));
    }
  }
};

void print(const Row& row) {
  if (row.ratios.empty()) {
    std::printf("\n%s\n", row.label.c_str());
    return;
  }
  // A job that the command line's filter left out still has an infinite time, which makes the sum
  // infinite. One such job drops the whole row.
  const auto wasFilteredOut = [](const Ratio& ratio) {
    return std::isinf(timings.at(ratio.numerator).bestPerTexel +
                      timings.at(ratio.denominator).bestPerTexel);
  };
  if (std::any_of(row.ratios.begin(), row.ratios.end(), wasFilteredOut)) return;

  std::printf("  %-38s", row.label.c_str());
  // Nine characters, as many as a relation and its bound take, so that the ratios stay in their
  // columns.
  if (row.target.relation == nullptr) {
    std::printf(" %8s", "");
  } else {
    std::printf(" %s %-5.3g", row.target.relation, row.target.bound);
  }
  for (const auto& [numerator, denominator, judged] : row.ratios) {
    const double above = timings.at(numerator).bestPerTexel;
    const double below = timings.at(denominator).bestPerTexel;
    // Rounded before it is judged, so that the mark agrees with the printed figure: against a
    // bound of 1.3, 1.304 becomes 1.30 and passes, while 1.306 becomes 1.31 and misses.
    const double ratio = std::round(100 * above / below) / 100;
    const bool met =
        !judged || row.target.relation == nullptr ||
        (*row.target.relation == '>' ? ratio >= row.target.bound : ratio <= row.target.bound);
    std::printf(" %6.2f%c", ratio, met ? ' ' : '!');
    if (row.ratios.size() == 1) std::printf("  (%.3f / %.3f ns per texel)", above, below);
  }
  std::printf("\n");
}

}  // namespace

const host::Library& library() {
  // Loaded by the first call and kept until the program exits.
  static const host::Library loaded(SINT16_RGBA_PATH);
  return loaded;
}

std::string Variant::name() const {
  return std::string(host::nameOf(build)) + (transposed ? "/transposed" : "/plain");
}

std::string job(const std::string& name, std::size_t texels, std::function<void()> work) {
  // A second registration under a name is dropped along with its work and texel count, so equal
  // names must stand for equal work. Rows rely on this to share a timing.
  if (timings.emplace(name, Timing{texels}).second) {
    benchmark::RegisterBenchmark(name.c_str(), [work = std::move(work)](benchmark::State& state) {
      for ([[maybe_unused]] auto iteration : state) {
        work();
        benchmark::ClobberMemory();
      }
    });
  }
  return name;
}

void section(const std::string& title) { table.push_back({title, {}, {}}); }

void row(const std::string& label, Target target, const std::vector<Ratio>& ratios) {
  table.push_back({label, target, ratios});
}

void rowOfBuilds(const std::string& label, Target target,
                 const std::function<Ratio(Build)>& ratioOf) {
  std::vector<Ratio> ratios;
  for (const Build build : host::kBuilds) {
    if (host::canRun(build)) ratios.push_back(ratioOf(build));
  }
  row(label, target, ratios);
}

void rowOfVariants(const std::string& label, Target target,
                   const std::function<Ratio(Variant)>& ratioOf) {
  std::vector<Ratio> ratios;
  for (const Build build : host::kBuilds) {
    // A build that cannot run is skipped before ratioOf is called, so none of its jobs is
    // registered. Plain comes before transposed.
    if (host::canRun(build))
      ratios.insert(ratios.end(), {ratioOf({build, false}), ratioOf({build, true})});
  }
  row(label, target, ratios);
}

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Memory on 2 MiB pages where the kernel grants them. They are asked for before the first touch,
// which is when the kernel makes pages, and need a start on a 2 MiB boundary: the mapping has room
// to move up to one.
std::shared_ptr<std::int16_t[]> allocateOnHugePages(std::size_t count) {
  const std::size_t bytes = count * sizeof(std::int16_t);
  const std::size_t mapped = bytes + kHugePage;
  void* const mapping =
      mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) throw std::bad_alloc();
  // The outer remainder turns a full page into 0 when the mapping is aligned already. Otherwise it
  // moves up: from 0x201000 by 0x1FF000 to 0x400000.
  std::byte* const start = static_cast<std::byte*>(mapping) +
                           (kHugePage - std::uintptr_t(mapping) % kHugePage) % kHugePage;
  (void)madvise(start, bytes, MADV_HUGEPAGE);  // refused by a kernel that has none
  // The deleter keeps the mapping's own address and length, since the start that callers see may
  // lie further in.
  return {reinterpret_cast<std::int16_t*>(start),
          [mapping, mapped](std::int16_t* /*channels*/) { munmap(mapping, mapped); }};
}

}  // namespace

Picture::Picture(int columns, int rows, Pages pages)
    : width(columns),
      height(rows),
      channels(pages == Pages::Huge ? allocateOnHugePages(4 * texels())
                                    : allocate<std::int16_t>(4 * texels())),
      info(host::image2d(channels.get(), width, height, std::size_t{kTexelBytes} * width)) {
  // A wave across plus a wave down, each worked out once, so that large pictures are quick to make.
  std::vector<double> across(std::size_t{4} * width);
  for (int x = 0; x < width; ++x) {
    // Adding c to the phase gives the four channels different values, so that swapped channels
    // would show.
    for (int c = 0; c < 4; ++c) across[4 * x + c] = std::sin(x / 16.0 + c);
  }
  std::int16_t* channel = channels.get();
  for (int y = 0; y < height; ++y) {
    const double down = std::cos(y / 23.0);
    // The two waves add up to between -2 and 2, so a channel stays within -32000 and 32000 and
    // fits 16 bits.
    for (const double wave : across) *channel++ = std::int16_t(16000 * (wave + down));
  }
}

// The kernel lists each mapping's share on huge pages in smaps, as "AnonHugePages: N kB".
double Picture::shareOnHugePages() const {
  const auto begin = std::uintptr_t(channels.get());
  const std::uintptr_t end = begin + std::size_t{kTexelBytes} * texels();
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  bool inPicture = false;
  std::size_t hugeBytes = 0;
  while (std::getline(smaps, line)) {
    std::uintptr_t from = 0;
    std::uintptr_t to = 0;
    // Both numbers must match to make this the header of a mapping: "AnonHugePages" starts with a
    // hexadecimal digit too, but yields one number at most. The lines after a header belong to its
    // mapping until the next header.
    if (std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR " ", &from, &to) == 2) {
      inPicture = from < end && to > begin;
    } else if (std::size_t kibibytes = 0;
               inPicture && std::sscanf(line.c_str(), "AnonHugePages: %zu kB", &kibibytes) == 1) {
      hugeBytes += kibibytes << 10;
    }
  }
  return double(hugeBytes) / double(end - begin);
}

// Four planes of floats hold a row in either layout; plain rows use them as one run. With 1024
// texels a plane takes 1040 floats, or 4160 bytes, one cache line more than 4096. Copies of a Rows
// share this buffer.
Rows::Rows(Variant variant, std::size_t longest)
    : tables_(library().tables(variant.build)),
      variant_(variant),
      plane_(longest + 16),
      colors_(allocate<float>(4 * plane_)) {}

// The count must not exceed the length given to the constructor. The row stays in colors() until
// the next read overwrites it.
void Rows::read(const Picture& from, SamplerIndex sampler, int start, std::size_t count,
                Float4 origin, Float4 step) const {
  float* c = colors();
  if (variant_.transposed) {
    tables_.transposed.read_array_2d_ff[sampler](&from.info, start, count, c, c + plane_,
                                                 c + 2 * plane_, c + 3 * plane_, origin, step);
  } else {
    tables_.plain.read_array_2d_ff[sampler](&from.info, start, count, c, origin, step);
  }
}

// The count must be a multiple of 4, because the loop behind this takes positions and stores
// texels in fours.
void Rows::readAt(const Picture& from, SamplerIndex sampler, const float* x, const float* y,
                  std::size_t count) const {
  loopsOf(variant_.build)
      .readFours(library(), variant_.transposed, sampler, &from.info, x, y, count, colors(),
                 plane_);
}

// Writes the whole width of the picture from colors(), so a read of that many texels has to come
// first.
void Rows::write(const Picture& to, int y) const {
  const float* c = colors();
  if (variant_.transposed) {
    tables_.transposed.write_array_2d_fi(&to.info, 0, y, to.width, c, c + plane_, c + 2 * plane_,
                                         c + 3 * plane_);
  } else {
    tables_.plain.write_array_2d_fi(&to.info, 0, y, to.width, c);
  }
}

}  // namespace bench

int main(int argc, char** argv) try {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  // These calls register jobs and rows, and may already run some work once to check its result. A
  // failed check throws and ends the program with 1 before anything is timed.
  bench::addResampling();
  bench::addGroupReads();
  bench::addScanlinePaths();

  bench::Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  std::printf("Ratios of time per texel; ! marks a missed target.\n");
  for (const auto& row : bench::table) print(row);
  return 0;
} catch (const std::exception& error) {
  (void)std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
