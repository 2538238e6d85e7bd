// equation_builder.h - the power-flow equations of the model as expression trees.
//
//   f1 of bus i:     sum over j of T(i, j, '1') - p[i]
//   f2 of PQ bus i:  sum over j of T(i, j, '2') - q[i]
//   T(a, j, '1') = (B_aj e_a)(e_j sin(th_a - th_j)) + (cos(th_a - th_j) e_j)(e_a G_aj)
//   T(a, j, '2') = (G_aj e_a)(e_j sin(th_a - th_j)) - (cos(th_a - th_j) e_j)(e_a B_aj)
//
// A listed pair (a, j) drops the j-term from bus a's sums, either because initModel bound
// its admittances to the constant 0 (the terms then simplify away) or because buildEquations
// was handed the list and leaves the terms out; both give the same equations.
#ifndef PF_GENERATORS_EQUATION_BUILDER_H
#define PF_GENERATORS_EQUATION_BUILDER_H

#include "generators/core/generator_style.h"

struct ExprNode;

// Sets up the store for a call of the given style: the three constants, empty lists, and,
// when boundPairs is given, the admittance names of every listed pair bound to constZero.
void initModel(const GeneratorStyle& style, const PairList* boundPairs);
// The term of the ordered pair (a, j); powerSelector '1' real power, '2' reactive power.
ExprNode* buildBranchTerm(int a, int j, char powerSelector);
// The left-leaning sum of bus a's terms j = 1 to n, without the terms of omittedPairs.
ExprNode* buildBusSum(const PairList* omittedPairs, int a, int n, char powerSelector);
// Builds, simplifies and appends every equation, bus by bus.
void buildEquations(const PairList* omittedPairs);
// The magnitudes of buses 1 to n_gen + m_pv (those of them that exist) become named constants.
void freezeGivenMagnitudes();

// The number of buses, n_gen + m_pv + s_pq.
int busCount();

#endif  // PF_GENERATORS_EQUATION_BUILDER_H
