// pf14.h - the evaluation of pf14, for tests and benchmarks.
// Emitted by evaluators/emitter from network "pf14" and plan "pf14". Do not edit: change those, re-run.
#ifndef PF_EVALUATORS_SMALL_PF14_H
#define PF_EVALUATORS_SMALL_PF14_H

namespace pf14 {

// Writes the MismatchVector F (23) and the ExtendedJacobian J (23 x 44, column-major) of
// NetworkParameters p (113), StateVector x (22), InjectionVector s (23) and DirectionVector w (22).
// The six arrays must not overlap.
void evaluateModel(double* F, double* J, const double* p, const double* x, const double* s,
                   const double* w);

}  // namespace pf14

#endif  // PF_EVALUATORS_SMALL_PF14_H
