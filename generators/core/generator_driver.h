// generator_driver.h - the steps both drivers begin with.
#ifndef PF_GENERATORS_GENERATOR_DRIVER_H
#define PF_GENERATORS_GENERATOR_DRIVER_H

#include "generators/core/generator_style.h"

// Reads n_gen, m_pv, s_pq and the pair count, each truncated toward zero, into the roots and
// the returned list.
PairList decodeInputs(const double* counts, const double* firstBuses, const double* secondBuses,
                      const double* pairCount);
// Creates or empties fileName in the current directory, or ends the call before anything is
// written with "cannot open <file>: <the system's reason>".
void openModelFile(const char* fileName);

#endif  // PF_GENERATORS_GENERATOR_DRIVER_H
