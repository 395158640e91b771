/*
 * Opens the library, looks up both tables of each build in kBuilds at once, and later hands out
 * addresses only for builds that the processor can run. A missing table therefore shows when a
 * Library is constructed, not at the first call.
 */
#include "host/library.h"

#include <dlfcn.h>

#include <cstddef>
#include <stdexcept>

namespace sint16_rgba::host {

const char* nameOf(Build build) {
  // Indexed by the enum's value, so the order must follow Build. These names also end the symbols
  // that the constructor looks up.
  constexpr std::array kNames = {"SSE3", "SSE41", "AVX10", "Any"};
  return kNames.at(std::size_t(build));
}

bool canRun(Build build) {
  __builtin_cpu_init();
  switch (build) {
    case Build::SSE3:
      return __builtin_cpu_supports("sse2");
    case Build::SSE41:
      return __builtin_cpu_supports("ssse3") && __builtin_cpu_supports("sse4.1");
    case Build::AVX10:
      return __builtin_cpu_supports("avx");  // false unless the system has enabled ymm registers
    default:
      return false;
  }
}

Build bestBuild() {
  if (canRun(Build::AVX10)) return Build::AVX10;
  // SSE3 is returned unchecked; addressesOf throws if even that cannot run.
  return canRun(Build::SSE41) ? Build::SSE41 : Build::SSE3;
}

Library::Library(const std::string& path)
    : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL), dlclose) {
  if (!handle_) throw std::runtime_error("cannot load " + path + ": " + dlerror());

  const auto find = [&](const std::string& table) {
    const void* address = dlsym(handle_.get(), table.c_str());
    if (address == nullptr) throw std::runtime_error(path + " lacks the table " + table);
    return address;
  };
  for (const Build build : kBuilds) {
    const std::string suffix = nameOf(build);
    // If find throws, handle_ is already built, so its deleter closes the library.
    addresses_.at(std::size_t(build)) = {find("__FunctionTable_" + suffix),
                                         find("__FunctionTableTransposed_" + suffix)};
  }
}

Library::Addresses Library::addressesOf(Build build) const {
  if (!canRun(build)) {
    throw std::runtime_error(std::string("this machine cannot run the build ") + nameOf(build));
  }
  return addresses_.at(std::size_t(build));
}

}  // namespace sint16_rgba::host
