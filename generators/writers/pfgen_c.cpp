// pfgen_c: writes the power-flow equations of a network and their Jacobian as C, "model.c".
//   out = pfgen_c([n_gen, m_pv, s_pq], first_buses, second_buses, pair_count)
//   buses 1..n_gen are generator buses, then m_pv PV buses, then s_pq PQ buses; every ordered
//   pair (first_buses(k), second_buses(k)), k <= pair_count, is an absent connection whose
//   admittances are 0 in the equations of its first bus. out is the 1 x 1 matrix 0.
#include "generators/writers/c_writer.h"
#include "generators/writers/generator_entry.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  // Every listed pair's bus numbers are written into its b[a][b] and g[a][b] names, and the
  // Jacobian rows of the reactive-power equations follow the N real-power rows.
  const GeneratorChecks checks = {kCStyle.reactivePowerEquation, kCStyle.susceptanceName, true};
  runGeneratorEntry(generateCModel, checks, nlhs, plhs, nrhs, prhs);
}
