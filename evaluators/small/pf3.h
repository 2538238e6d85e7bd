// pf3.h - the evaluation of pf3, for tests and benchmarks.
// Emitted by evaluators/emitter from network "pf3" and plan "pf3". Do not edit: change those, re-run.
#ifndef PF_EVALUATORS_SMALL_PF3_H
#define PF_EVALUATORS_SMALL_PF3_H

namespace pf3 {

// Writes the MismatchVector F (4) and the ExtendedJacobian J (4 x 6, column-major) of
// NetworkParameters p (20), StateVector x (3), InjectionVector s (4) and DirectionVector w (3).
// The six arrays must not overlap.
void evaluateModel(double* F, double* J, const double* p, const double* x, const double* s,
                   const double* w);

}  // namespace pf3

#endif  // PF_EVALUATORS_SMALL_PF3_H
