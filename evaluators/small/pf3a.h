// pf3a.h - the evaluation of pf3a, for tests and benchmarks.
// Emitted by evaluators/emitter from network "pf3a" and plan "pf3a". Do not edit: change those, re-run.
#ifndef PF_EVALUATORS_SMALL_PF3A_H
#define PF_EVALUATORS_SMALL_PF3A_H

namespace pf3a {

// Writes the MismatchVector F (4) and the ExtendedJacobian J (4 x 6, column-major) of
// NetworkParameters p (16), StateVector x (3), InjectionVector s (4) and DirectionVector w (3).
// The six arrays must not overlap.
void evaluateModel(double* F, double* J, const double* p, const double* x, const double* s,
                   const double* w);

}  // namespace pf3a

#endif  // PF_EVALUATORS_SMALL_PF3A_H
