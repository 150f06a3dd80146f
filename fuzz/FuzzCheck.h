#pragma once
// A broken promise found by a fuzz driver: says which, then stops the process the way libFuzzer reports
// a crash (and saves the input).

#include <cstdio>
#include <cstdlib>

#define VOLTRIX_FUZZ_CHECK(condition, what)                                                                            \
  do {                                                                                                                 \
    if (!(condition)) {                                                                                                \
      std::fprintf(stderr, "fuzz check failed: %s (%s)\n", what, #condition);                                          \
      std::abort();                                                                                                    \
    }                                                                                                                  \
  } while (false)
