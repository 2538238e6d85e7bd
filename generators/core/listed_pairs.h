// listed_pairs.h - an index of the listed pairs, built once per call, so that asking whether
// (a, j) is listed costs the same for one pair as for thirteen thousand.
#ifndef PF_GENERATORS_LISTED_PAIRS_H
#define PF_GENERATORS_LISTED_PAIRS_H

#include "generators/core/generator_style.h"

// Indexes the pairs of the list whose two bus numbers, truncated toward zero, both lie in
// 1 to busCount (no other pair can match a term); an empty list indexes nothing.
void indexListedPairs(const PairList* pairs, int busCount);
// Whether some listed pair is (a, j).
bool isListedPair(int a, int j);

#endif  // PF_GENERATORS_LISTED_PAIRS_H
