// pf118.h - the evaluation of pf118, for tests and benchmarks.
//
// evaluateModel runs evaluateStage1 to evaluateStage26 in order on F (182 mismatch rows) and J
// (the 2120 values of the sparse ExtendedJacobian, in the order of the JacobianPattern). The
// stages share the static SubtermCache: one call at a time.
#ifndef PF_EVALUATORS_PF118_H
#define PF_EVALUATORS_PF118_H

namespace pf118 {
void evaluateModel(double* F, double* J, const double* p, const double* x, const double* s,
                   const double* w);
}

#endif  // PF_EVALUATORS_PF118_H
