// evaluation_call.h - how an evaluator's entry hands its arrays to the evaluation.
#ifndef PF_EVALUATORS_EVALUATION_CALL_H
#define PF_EVALUATORS_EVALUATION_CALL_H

#include "mex_api.h"

namespace powerflow {

// evaluateModel(F, J, NetworkParameters, StateVector, InjectionVector, DirectionVector)
using EvaluateModel = void (*)(double* F, double* J, const double* p, const double* x,
                               const double* s, const double* w);

// Takes the data pointers of the two outputs and of the four inputs with mxGetPr, in that
// order, and runs the evaluation on them.
inline void evaluateOnArrays(EvaluateModel evaluateModel, const mxArray* mismatch,
                             const mxArray* jacobian, const mxArray* prhs[]) {
  double* F = mxGetPr(mismatch);
  double* J = mxGetPr(jacobian);
  const double* p = mxGetPr(prhs[0]);
  const double* x = mxGetPr(prhs[1]);
  const double* s = mxGetPr(prhs[2]);
  const double* w = mxGetPr(prhs[3]);
  evaluateModel(F, J, p, x, s, w);
}

}  // namespace powerflow

#endif  // PF_EVALUATORS_EVALUATION_CALL_H
