// A diagnostic entry writes its own name to standard error and aborts.
#include "rules/diagnostics.h"

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void stop(const char* name) {
  // The host may have given the stream a buffer, which abort would drop.
  (void)std::fprintf(stderr, "%s\n", name);
  (void)std::fflush(stderr);
  std::abort();
}

}  // namespace

#define DEFINE_DIAGNOSTIC(rule) \
  void DIAGNOSTIC(rule)() { stop(__func__); }
FOR_EACH_SAMPLER_RULE(DEFINE_DIAGNOSTIC)
