// dense_entry.h - the entry shared by the evaluators with a dense ExtendedJacobian.
//
//   [F, J] = module(NetworkParameters, StateVector, InjectionVector, DirectionVector)
//
// It checks the call (entry_checks.h), creates F (n_eq x 1) and J (n_eq x 2 n_x) with
// mxCreateDoubleMatrix, takes the data pointers of F, J and the four inputs with mxGetPr in
// that order and hands them to the module's evaluateModel. A host passes max(nlhs, 1) output
// slots: J is stored only when its slot exists, and is otherwise left to the host.
#ifndef PF_EVALUATORS_DENSE_ENTRY_H
#define PF_EVALUATORS_DENSE_ENTRY_H

#include "evaluators/common/entry_checks.h"
#include "mex_api.h"

namespace powerflow {

// evaluateModel(F, J, NetworkParameters, StateVector, InjectionVector, DirectionVector)
using EvaluateModel = void (*)(double* F, double* J, const double* p, const double* x,
                               const double* s, const double* w);

struct DenseEvaluatorShape {
  int equations;   // n_eq
  int states;      // n_x
  int parameters;  // length of NetworkParameters
};

inline void runDenseEntry(const DenseEvaluatorShape& shape, EvaluateModel evaluateModel,
                          int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  const EvaluatorInputSizes sizes = {
      static_cast<std::size_t>(shape.parameters), static_cast<std::size_t>(shape.states),
      static_cast<std::size_t>(shape.equations), static_cast<std::size_t>(shape.states)};
  checkEvaluatorCall(sizes, nlhs, nrhs, prhs);

  mxArray* mismatch = mxCreateDoubleMatrix(shape.equations, 1, mxREAL);
  plhs[0] = mismatch;
  mxArray* jacobian = mxCreateDoubleMatrix(shape.equations, 2 * shape.states, mxREAL);
  if (nlhs >= 2) plhs[1] = jacobian;

  double* F = mxGetPr(mismatch);
  double* J = mxGetPr(jacobian);
  const double* p = mxGetPr(prhs[0]);
  const double* x = mxGetPr(prhs[1]);
  const double* s = mxGetPr(prhs[2]);
  const double* w = mxGetPr(prhs[3]);
  evaluateModel(F, J, p, x, s, w);
}

}  // namespace powerflow

#endif  // PF_EVALUATORS_DENSE_ENTRY_H
