// pf30.h - the evaluation of pf30, for tests and benchmarks.
// Emitted by evaluators/emitter from network "pf30" and plan "pf30". Do not edit: change those, re-run.
#ifndef PF_EVALUATORS_PF30_PF30_H
#define PF_EVALUATORS_PF30_PF30_H

namespace pf30 {

// Writes the MismatchVector F (54) and the ExtendedJacobian J (54 x 106, column-major) of
// NetworkParameters p (230), StateVector x (53), InjectionVector s (54) and DirectionVector w (53).
// The six arrays must not overlap.
void evaluateModel(double* F, double* J, const double* p, const double* x, const double* s,
                   const double* w);

}  // namespace pf30

#endif  // PF_EVALUATORS_PF30_PF30_H
