// entry_checks.h - what every evaluator's entry checks before it creates or writes anything.
//
// A short input would be read past its end and a sparse, complex or non-double one misread,
// so the entry stops such a call with a message that names the input and what it needs. The
// host names the module (Octave: "pf2: ...").
#ifndef PF_EVALUATORS_ENTRY_CHECKS_H
#define PF_EVALUATORS_ENTRY_CHECKS_H

#include <cstddef>
#include <cstdio>

#include "input_checks.h"
#include "mex_api.h"

namespace powerflow {

// Minimum element counts of NetworkParameters, StateVector, InjectionVector, DirectionVector.
struct EvaluatorInputSizes {
  std::size_t parameters, state, injections, direction;
};

// Stops the call through mexErrMsgTxt unless it has at least four inputs, asks for at most two
// outputs and every input is a real, full double array of at least its minimum length.
// Written without objects that need destruction: an error stop may not unwind the stack.
inline void checkEvaluatorCall(const EvaluatorInputSizes& sizes, int nlhs, int nrhs,
                               const mxArray* prhs[]) {
  static const char* const kInputNames[4] = {"NetworkParameters", "StateVector",
                                             "InjectionVector", "DirectionVector"};
  const std::size_t minimum[4] = {sizes.parameters, sizes.state, sizes.injections,
                                  sizes.direction};
  char message[256];
  if (nrhs < 4) {
    std::snprintf(message, sizeof message,
                  "needs 4 inputs (NetworkParameters, StateVector, InjectionVector, "
                  "DirectionVector); got %d",
                  nrhs);
    mexErrMsgTxt(message);
  }
  if (nlhs > 2) {
    std::snprintf(message, sizeof message,
                  "returns 2 outputs (MismatchVector, ExtendedJacobian); %d requested", nlhs);
    mexErrMsgTxt(message);
  }
  for (int k = 0; k < 4; ++k) {
    checkFullRealDouble(prhs[k], k + 1, kInputNames[k]);
    checkElementCount(prhs[k], k + 1, kInputNames[k], minimum[k]);
  }
}

}  // namespace powerflow

#endif  // PF_EVALUATORS_ENTRY_CHECKS_H
