// name_index.cpp - open addressing over the entries' names, grown by doubling.
//
// The slots come from mxCalloc like the entries, so an error stop leaves nothing behind;
// running out of memory while growing is running out of memory for a new name. Outgrown
// slots are not freed: the host reclaims them with everything else when the call ends (the
// old ones together hold fewer slots than the new), and the generators return no memory
// but an equation's written tree.
#include "generators/core/name_index.h"

#include <cstdint>
#include <cstring>

#include "generators/core/expr_store.h"
#include "generators/core/memory_messages.h"
#include "mex_api.h"

namespace {

NameEntry** slots = nullptr;  // capacity slots, a power of two; null where empty
std::uint32_t capacity = 0;
std::uint32_t used = 0;

std::uint32_t hashName(const char* name) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (; *name; ++name) {
    hash ^= static_cast<unsigned char>(*name);
    hash *= 16777619u;
  }
  return hash;
}

// The slot that holds name, or the empty slot where it would go.
NameEntry** slotOf(NameEntry** table, std::uint32_t size, const char* name) {
  std::uint32_t k = hashName(name) & (size - 1);
  while (table[k] && std::strcmp(table[k]->name, name) != 0) k = (k + 1) & (size - 1);
  return &table[k];
}

void grow() {
  const std::uint32_t size = capacity ? 2 * capacity : 1024;
  NameEntry** table = static_cast<NameEntry**>(mxCalloc(size, sizeof(NameEntry*)));
  if (!table) stopOutOfMemory(kOutOfMemoryForName);
  for (std::uint32_t k = 0; k < capacity; ++k) {
    if (slots[k]) *slotOf(table, size, slots[k]->name) = slots[k];
  }
  slots = table;
  capacity = size;
}

}  // namespace

void clearNameIndex() {
  slots = nullptr;
  capacity = 0;
  used = 0;
}

NameEntry* findIndexedName(const char* name) {
  return capacity ? *slotOf(slots, capacity, name) : nullptr;
}

void indexName(NameEntry* entry) {
  if (2 * (used + 1) > capacity) grow();
  NameEntry** slot = slotOf(slots, capacity, entry->name);
  if (*slot) return;  // a name listed twice: the first entry stays the one that is found
  *slot = entry;
  ++used;
}
