// generator_sizes_native - one call of pfgen_m or pfgen_c through the native host, for
// bench/generator_sizes.py: the largest number of mxCalloc bytes held at once, the number of
// mxCalloc calls and the wall time of the call. The model file goes to the current directory.
//
//   generator_sizes_native m|c n_gen m_pv s_pq full|ring
//
// "ring" couples every bus with its two neighbours on a ring and lists every other ordered
// pair (i, j), i != j, in the order the Octave side lists them (i outer, j inner).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "native_host.h"

DECLARE_NATIVE_MODULE(pfgen_m);
DECLARE_NATIVE_MODULE(pfgen_c);

int main(int argc, char** argv) {
  if (argc != 6 || (std::strcmp(argv[1], "m") != 0 && std::strcmp(argv[1], "c") != 0) ||
      (std::strcmp(argv[5], "full") != 0 && std::strcmp(argv[5], "ring") != 0)) {
    std::fprintf(stderr, "usage: %s m|c n_gen m_pv s_pq full|ring\n", argv[0]);
    return 2;
  }
  const native_host::MexFunction entry =
      argv[1][0] == 'm' ? pfgen_m_mexFunction : pfgen_c_mexFunction;
  const std::vector<double> counts = {std::atof(argv[2]), std::atof(argv[3]), std::atof(argv[4])};
  const int N = static_cast<int>(counts[0] + counts[1] + counts[2]);

  std::vector<double> first, second;
  if (std::strcmp(argv[5], "ring") == 0) {
    for (int i = 1; i <= N; ++i) {
      for (int j = 1; j <= N; ++j) {
        const int d = ((j - i) % N + N) % N;
        if (d == 0 || d == 1 || d == N - 1) continue;
        first.push_back(i);
        second.push_back(j);
      }
    }
  }
  const double pairCount = static_cast<double>(first.size());
  auto countsArray = native_host::makeVector(counts);
  auto firstArray = native_host::makeVector(first);
  auto secondArray = native_host::makeVector(second);
  auto pairCountArray = native_host::makeVector({pairCount});
  // The inputs' own copies are no longer needed while the call runs.
  std::vector<double>().swap(first);
  std::vector<double>().swap(second);

  const auto start = std::chrono::steady_clock::now();
  const native_host::CallResult result = native_host::callModule(
      entry, 1, {countsArray.get(), firstArray.get(), secondArray.get(), pairCountArray.get()});
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  if (result.stopped) {
    std::fprintf(stderr, "the call stopped: %s\n", result.message.c_str());
    return 1;
  }
  std::printf("NATIVE peak_bytes=%zu allocations=%ld pairs=%.0f seconds=%.3f\n",
              native_host::peakAllocatedBytes(), native_host::allocationCount(), pairCount,
              seconds.count());
  return 0;
}
