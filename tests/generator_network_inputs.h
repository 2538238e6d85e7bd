// generator_network_inputs.h - the generator inputs that describe one of the evaluators'
// networks: one generator bus, the other fixed-magnitude buses as PV buses, the rest PQ, and
// every ordered pair (i, j), i != j, that the network does not couple listed as absent.
#ifndef PF_TESTS_GENERATOR_NETWORK_INPUTS_H
#define PF_TESTS_GENERATOR_NETWORK_INPUTS_H

#include <vector>

#include "evaluators/common/network.h"

namespace generator_test {

struct NetworkGeneratorInputs {
  std::vector<double> counts;  // n_gen, m_pv, s_pq
  std::vector<double> first;   // first bus of each absent pair
  std::vector<double> second;  // second bus of each absent pair
  double pairCount = 0;
};

inline NetworkGeneratorInputs networkGeneratorInputs(const powerflow::NetworkDescription& network) {
  const powerflow::NetworkIndex index(network);
  const int N = index.busCount();
  const int nf = index.fixedCount();
  NetworkGeneratorInputs inputs;
  inputs.counts = {1.0, nf - 1.0, static_cast<double>(N - nf)};
  for (int i = 1; i <= N; ++i) {
    for (int j = 1; j <= N; ++j) {
      if (i == j || index.coupled(i, j)) continue;
      inputs.first.push_back(i);
      inputs.second.push_back(j);
    }
  }
  inputs.pairCount = static_cast<double>(inputs.first.size());
  return inputs;
}

}  // namespace generator_test

#endif  // PF_TESTS_GENERATOR_NETWORK_INPUTS_H
