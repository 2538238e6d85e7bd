// pf2.h - the evaluation of pf2, for tests and benchmarks.
#ifndef PF_EVALUATORS_SMALL_PF2_H
#define PF_EVALUATORS_SMALL_PF2_H

namespace pf2 {
void evaluateModel(double* F, double* J, const double* p, const double* x, const double* s,
                   const double* w);
}

#endif  // PF_EVALUATORS_SMALL_PF2_H
