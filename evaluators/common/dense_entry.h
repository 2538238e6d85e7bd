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
#include "evaluators/common/evaluation_call.h"
#include "mex_api.h"

namespace powerflow {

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

  evaluateOnArrays(evaluateModel, mismatch, jacobian, prhs);
}

}  // namespace powerflow

#endif  // PF_EVALUATORS_DENSE_ENTRY_H
