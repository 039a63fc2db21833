#pragma once

// The test build runs every benchmark once at a tiny size (ctest label
// "bench"), so that each keeps building and running; its timings mean nothing.
// ./bench.sh builds them at their full size.

namespace velkon::bench {

#ifdef VELKON_BENCH_TINY
inline constexpr bool Tiny = true;
#else
inline constexpr bool Tiny = false;
#endif

// The full size, or the tiny one in the test build.
constexpr int Sized(int full, int tiny) {
    return Tiny ? tiny : full;
}

} // namespace velkon::bench
