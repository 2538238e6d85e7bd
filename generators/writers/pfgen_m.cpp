// pfgen_m: writes the power-flow equations of a network as a Maple procedure, "model.src".
//   out = pfgen_m([n_gen, m_pv, s_pq], first_buses, second_buses, pair_count)
//   buses 1..n_gen are generator buses, then m_pv PV buses, then s_pq PQ buses; every ordered
//   pair (first_buses(k), second_buses(k)), k <= pair_count, is an absent connection whose
//   term leaves the equations of its first bus. out is the 1 x 1 matrix 0.
#include "generators/writers/generator_entry.h"
#include "generators/writers/maple_writer.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  // Listed pairs are only compared with the terms, never written into names; there is no
  // Jacobian.
  const GeneratorChecks checks = {kMapleStyle.reactivePowerEquation, nullptr, false};
  runGeneratorEntry(generateMapleModel, checks, nlhs, plhs, nrhs, prhs);
}
