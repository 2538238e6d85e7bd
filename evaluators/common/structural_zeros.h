// structural_zeros.h - how the straight-line evaluators store two adjacent structural zeros.
//
// A dense Jacobian is mostly structural zeros, and one store statement per zero makes them
// the largest part of an evaluator's code, which runs at the rate instructions can be
// fetched. Two adjacent zero cells therefore go out in one 16-byte store: each cell is still
// written once, as +0.0 and without arithmetic, in ascending order.
#ifndef PF_EVALUATORS_STRUCTURAL_ZEROS_H
#define PF_EVALUATORS_STRUCTURAL_ZEROS_H

namespace powerflow {

// Two doubles stored together; the output is only known to be 8-byte aligned.
typedef double CellPair __attribute__((vector_size(16), aligned(8), may_alias));

// cells[0] = cells[1] = +0.0 in one store.
inline void storeZeroPair(double* cells) {
  *reinterpret_cast<CellPair*>(cells) = CellPair{0.0, 0.0};
}

}  // namespace powerflow

#endif  // PF_EVALUATORS_STRUCTURAL_ZEROS_H
