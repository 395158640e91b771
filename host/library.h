// Loads the library and hands out the tables of a build that this machine can run.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "sint16_rgba/tables.h"

namespace sint16_rgba::host {

inline constexpr std::array kBuilds = {Build::SSE3, Build::SSE41, Build::AVX10};

const char* nameOf(Build build);

// Whether the processor has the build's instructions and the system saves its registers.
bool canRun(Build build);
Build bestBuild();

// Valid for as long as their Library.
template <Build B = Build::Any>
struct Tables {
  const FunctionTable<B>& plain;
  const FunctionTableTransposed<B>& transposed;
};

class Library {
 public:
  // Throws std::runtime_error if the file cannot be loaded or lacks one of the six tables.
  explicit Library(const std::string& path);

  // The tables of a build chosen at run time. Throws std::runtime_error unless canRun(build).
  Tables<> tables(Build build = bestBuild()) const { return typed<Build::Any>(build); }

  // The tables of a named build, whose wide entries a file compiled for that build can call too.
  template <Build B>
  Tables<B> tables() const {
    return typed<B>(B);
  }

 private:
  struct Addresses {
    const void* plain;
    const void* transposed;
  };

  Addresses addressesOf(Build build) const;

  template <Build B>
  Tables<B> typed(Build build) const {
    const Addresses addresses = addressesOf(build);
    return {*static_cast<const FunctionTable<B>*>(addresses.plain),
            *static_cast<const FunctionTableTransposed<B>*>(addresses.transposed)};
  }

  std::unique_ptr<void, int (*)(void*)> handle_;
  std::array<Addresses, kBuilds.size()> addresses_{};
};

}  // namespace sint16_rgba::host
