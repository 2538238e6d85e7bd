// pf118: the MismatchVector and the sparse ExtendedJacobian of one fixed 118-bus network.
//   [F, J] = pf118(p, x, s, w)   p NetworkParameters (1006), x StateVector (181),
//                                s InjectionVector (182), w DirectionVector (181);
//                                F dense 182 x 1; J sparse 182 x 362 with capacity 4240 and the
//                                2120 entries of the JacobianPattern
// The entry checks the call, creates both outputs, copies the pattern into J's index arrays
// and runs the emitted stages (pf118_*_phase.cpp) on the six data pointers.
#include "evaluators/pf118/pf118.h"

#include "evaluators/common/entry_checks.h"
#include "evaluators/common/evaluation_call.h"
#include "evaluators/pf118/pf118_stages.h"
#include "mex_api.h"

namespace pf118 {

void evaluateModel(double* F, double* J, const double* p, const double* x, const double* s,
                   const double* w) {
  evaluateStage1(F, J, p, x, s, w);
  evaluateStage2(F, J, p, x, s, w);
  evaluateStage3(F, J, p, x, s, w);
  evaluateStage4(F, J, p, x, s, w);
  evaluateStage5(F, J, p, x, s, w);
  evaluateStage6(F, J, p, x, s, w);
  evaluateStage7(F, J, p, x, s, w);
  evaluateStage8(F, J, p, x, s, w);
  evaluateStage9(F, J, p, x, s, w);
  evaluateStage10(F, J, p, x, s, w);
  evaluateStage11(F, J, p, x, s, w);
  evaluateStage12(F, J, p, x, s, w);
  evaluateStage13(F, J, p, x, s, w);
  evaluateStage14(F, J, p, x, s, w);
  evaluateStage15(F, J, p, x, s, w);
  evaluateStage16(F, J, p, x, s, w);
  evaluateStage17(F, J, p, x, s, w);
  evaluateStage18(F, J, p, x, s, w);
  evaluateStage19(F, J, p, x, s, w);
  evaluateStage20(F, J, p, x, s, w);
  evaluateStage21(F, J, p, x, s, w);
  evaluateStage22(F, J, p, x, s, w);
  evaluateStage23(F, J, p, x, s, w);
  evaluateStage24(F, J, p, x, s, w);
  evaluateStage25(F, J, p, x, s, w);
  evaluateStage26(F, J, p, x, s, w);
}

}  // namespace pf118

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  static const powerflow::EvaluatorInputSizes kSizes = {1006, pf118::kColumns / 2,
                                                        pf118::kRows, pf118::kColumns / 2};
  powerflow::checkEvaluatorCall(kSizes, nlhs, nrhs, prhs);

  mxArray* mismatch = mxCreateDoubleMatrix(pf118::kRows, 1, mxREAL);
  plhs[0] = mismatch;
  mxArray* jacobian = mxCreateSparse(pf118::kRows, pf118::kColumns, pf118::kCapacity, mxREAL);
  if (nlhs >= 2) plhs[1] = jacobian;  // otherwise the host reclaims it

  // Element by element: the host's index type may be wider than the tables' 32 bits.
  mwIndex* rowIndices = mxGetIr(jacobian);
  for (int k = 0; k < pf118::kEntries; ++k) rowIndices[k] = pf118::jacobianRowIndices[k];
  mwIndex* columnStarts = mxGetJc(jacobian);
  for (int k = 0; k <= pf118::kColumns; ++k) columnStarts[k] = pf118::jacobianColumnStarts[k];

  powerflow::evaluateOnArrays(pf118::evaluateModel, mismatch, jacobian, prhs);
}
