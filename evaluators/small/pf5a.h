// pf5a.h - the evaluation of pf5a, for tests and benchmarks.
// Emitted by evaluators/emitter from network "pf5a" and plan "pf5a". Do not edit: change those, re-run.
#ifndef PF_EVALUATORS_SMALL_PF5A_H
#define PF_EVALUATORS_SMALL_PF5A_H

namespace pf5a {

// Writes the MismatchVector F (7) and the ExtendedJacobian J (7 x 12, column-major) of
// NetworkParameters p (29), StateVector x (6), InjectionVector s (7) and DirectionVector w (6).
// The six arrays must not overlap.
void evaluateModel(double* F, double* J, const double* p, const double* x, const double* s,
                   const double* w);

}  // namespace pf5a

#endif  // PF_EVALUATORS_SMALL_PF5A_H
