// listed_pairs.cpp - open addressing over the packed pair (a, j); slots from mxCalloc.
#include "generators/core/listed_pairs.h"

#include <cstdint>

#include "generators/core/expr_store.h"
#include "generators/core/memory_messages.h"
#include "mex_api.h"

namespace {

std::uint64_t* slots = nullptr;  // capacity slots, a power of two; 0 where empty
std::uint32_t capacity = 0;

// Bus numbers are at least 1 here, so no key is 0.
std::uint64_t keyOf(int a, int j) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) |
         static_cast<std::uint32_t>(j);
}

std::uint32_t slotOf(std::uint64_t key) {
  std::uint64_t hash = key * 0x9E3779B97F4A7C15ull;
  std::uint32_t k = static_cast<std::uint32_t>(hash >> 32) & (capacity - 1);
  while (slots[k] != 0 && slots[k] != key) k = (k + 1) & (capacity - 1);
  return k;
}

bool inNetwork(int bus, int busCount) { return bus >= 1 && bus <= busCount; }

}  // namespace

void indexListedPairs(const PairList* pairs, int busCount) {
  slots = nullptr;
  capacity = 0;
  if (!pairs) return;
  std::uint64_t inRange = 0;
  for (int k = 0; k < pairs->count; ++k) {
    if (inNetwork(static_cast<int>(pairs->first[k]), busCount) &&
        inNetwork(static_cast<int>(pairs->second[k]), busCount)) {
      ++inRange;
    }
  }
  if (inRange == 0) return;
  // A pair listed twice takes one slot, and there are at most busCount^2 different pairs.
  const std::uint64_t distinct = static_cast<std::uint64_t>(busCount) * busCount;
  if (inRange > distinct) inRange = distinct;
  std::uint32_t size = 16;
  while (size < 2 * inRange) size *= 2;
  slots = static_cast<std::uint64_t*>(mxCalloc(size, sizeof(std::uint64_t)));
  if (!slots) stopOutOfMemory(kOutOfMemory);
  capacity = size;
  for (int k = 0; k < pairs->count; ++k) {
    const int a = static_cast<int>(pairs->first[k]);
    const int j = static_cast<int>(pairs->second[k]);
    if (inNetwork(a, busCount) && inNetwork(j, busCount)) slots[slotOf(keyOf(a, j))] = keyOf(a, j);
  }
}

bool isListedPair(int a, int j) {
  return capacity != 0 && slots[slotOf(keyOf(a, j))] != 0;
}
