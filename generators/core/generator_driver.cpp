// generator_driver.cpp - decoding of the inputs.
#include "generators/core/generator_driver.h"

#include "generators/core/expr_store.h"

PairList decodeInputs(const double* counts, const double* firstBuses, const double* secondBuses,
                      const double* pairCount) {
  n_gen = static_cast<int>(counts[0]);
  m_pv = static_cast<int>(counts[1]);
  s_pq = static_cast<int>(counts[2]);
  // The list only points at the caller's arrays, and its count truncates the same way.
  return PairList{firstBuses, secondBuses, static_cast<int>(pairCount[0])};
}
