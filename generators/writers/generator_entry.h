// generator_entry.h - the mexFunction both generators share.
//
//   out = pfgen_x([n_gen, m_pv, s_pq], first_buses, second_buses, pair_count)
//
// It closes the stream of a call that the host ended, checks the call (generator_checks.h),
// creates output 1 as a 1 x 1 real matrix that stays 0, takes the data pointers of it and of
// the four inputs with mxGetPr in that order and hands them to the generator's driver. A call
// that comes back from the driver has written its whole file: every failed write ends the
// call with a message.
#ifndef PF_GENERATORS_GENERATOR_ENTRY_H
#define PF_GENERATORS_GENERATOR_ENTRY_H

#include "generators/core/generator_checks.h"
#include "generators/core/model_output.h"
#include "mex_api.h"

// generateXModel(output, counts, firstBuses, secondBuses, pairCount).
using GeneratorDriver = void (*)(double* output, const double* counts, const double* firstBuses,
                                 const double* secondBuses, const double* pairCount);

inline void runGeneratorEntry(GeneratorDriver driver, const GeneratorChecks& checks, int nlhs,
                              mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  dropEndedCallsFile();  // a call the host ended may have left its stream open
  checkGeneratorCall(nlhs, nrhs, prhs, checks);
  plhs[0] = mxCreateDoubleMatrix(1, 1, mxREAL);
  double* output = mxGetPr(plhs[0]);
  const double* counts = mxGetPr(prhs[0]);
  const double* firstBuses = mxGetPr(prhs[1]);
  const double* secondBuses = mxGetPr(prhs[2]);
  const double* pairCount = mxGetPr(prhs[3]);
  driver(output, counts, firstBuses, secondBuses, pairCount);
}

#endif  // PF_GENERATORS_GENERATOR_ENTRY_H
