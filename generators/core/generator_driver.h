// generator_driver.h - the decoding both drivers begin with (the file is opened with
// openModelFile, model_output.h).
#ifndef PF_GENERATORS_GENERATOR_DRIVER_H
#define PF_GENERATORS_GENERATOR_DRIVER_H

#include "generators/core/generator_style.h"

// Reads n_gen, m_pv, s_pq and the pair count, each truncated toward zero, into the roots and
// the returned list.
PairList decodeInputs(const double* counts, const double* firstBuses, const double* secondBuses,
                      const double* pairCount);

#endif  // PF_GENERATORS_GENERATOR_DRIVER_H
