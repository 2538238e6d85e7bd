// reference_evaluator.h - the evaluator contract written as loops over a network description.
//
//   evaluate(F, J, p, x, s, w): the MismatchVector F (n_eq) and the dense ExtendedJacobian J
//   (n_eq x 2 n_x, column-major) of the network at parameters p, state x, injections s and
//   direction w, from the closed forms with T_ij = G_ij c_ij + B_ij s_ij and
//   U_ij = G_ij s_ij - B_ij c_ij:
//     P_i = V_i^2 G_ii + sum_j V_i V_j T_ij        Q_i = -V_i^2 B_ii + sum_j V_i V_j U_ij
//   first block: the derivatives of P_i and Q_i by theta and V; second block: column m holds
//   sum_k d2F/(dx_m dx_k) w_k. Structural zeros are +0.0.
//
// It shares no code with the straight-line evaluators: it is their test oracle and the
// baseline of their benchmarks.
#ifndef PF_EVALUATORS_REFERENCE_EVALUATOR_H
#define PF_EVALUATORS_REFERENCE_EVALUATOR_H

#include <vector>

#include "evaluators/common/network.h"

namespace powerflow {

class ReferenceEvaluator {
 public:
  explicit ReferenceEvaluator(const NetworkDescription& network);

  const NetworkIndex& index() const { return index_; }

  // Writes every element of F and J (J dense, structural zeros included).
  void evaluate(double* F, double* J, const double* p, const double* x, const double* s,
                const double* w) const;

  // The dense J's structurally nonzero cells in the order of a compressed-column sparse
  // matrix: column by column, the rows of NetworkIndex::columnRows.
  std::vector<double> patternValues(const double* J) const;

 private:
  // One directed term (i, j): where its quantities lie.
  struct Term {
    int i, j;
    int g, b;              // G_ij, B_ij in NetworkParameters
    int pRow, qRow;        // rows of bus i (qRow -1 for a fixed bus)
    int angleI, angleJ;    // state offsets of theta_i, theta_j (-1 when absent)
    int magI, magJ;        // state offsets of V_i, V_j (-1 when fixed)
    int vParamI, vParamJ;  // NetworkParameters offsets of V_i, V_j (-1 when PQ)
  };
  struct Bus {
    int pRow, qRow, angle, mag, vParam, g, b;
  };

  NetworkIndex index_;
  std::vector<Bus> buses_;    // [bus - 1]
  std::vector<Term> terms_;   // every directed term
};

}  // namespace powerflow

#endif  // PF_EVALUATORS_REFERENCE_EVALUATOR_H
