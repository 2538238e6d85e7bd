// sample_inputs.cpp - reproducible evaluator inputs.
#include "evaluators/common/sample_inputs.h"

#include <limits>
#include <random>

namespace powerflow {

// Collects the offsets of B_ii for buses 1 to fixedCount. In the full layout it also collects both
// B_ij and G_ij of each ordered pair i != j that is not coupled. The packed layout adds nothing
// beyond those fixed diagonals.
std::vector<int> unreadParameters(const NetworkIndex& index) {
  std::vector<int> unread;
  const int N = index.busCount();
  for (int bus = 1; bus <= index.fixedCount(); ++bus) {
    unread.push_back(index.susceptanceParameter(bus, bus));
  }
  if (index.network().layout == ParameterLayout::Full) {
    for (int i = 1; i <= N; ++i) {
      for (int j = 1; j <= N; ++j) {
        if (i != j && !index.coupled(i, j)) {
          unread.push_back(index.susceptanceParameter(i, j));
          unread.push_back(index.conductanceParameter(i, j));
        }
      }
    }
  }
  return unread;
}

EvaluatorInputs randomInputs(const NetworkIndex& index, std::uint32_t seed) {
  // Seeded generator: the same seed reproduces the same draws, and the fixed loop order below
  // fixes which draw lands in which entry.
  std::mt19937 random(seed);
  auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  EvaluatorInputs in;
  in.p.resize(static_cast<std::size_t>(index.parameterCount()));
  // The first fixedCount entries of p are the fixed magnitudes; the rest are admittances.
  for (int k = 0; k < index.fixedCount(); ++k) in.p[k] = uniform(0.9, 1.1);
  for (std::size_t k = index.fixedCount(); k < in.p.size(); ++k) in.p[k] = uniform(-10.0, 10.0);
  // Writing NaN over the unread entries makes any read of them show up as NaN in F or J.
  for (int k : unreadParameters(index)) {
    in.p[k] = std::numeric_limits<double>::quiet_NaN();
  }
  in.x.resize(static_cast<std::size_t>(index.stateCount()));
  for (int m = 0; m < index.stateCount(); ++m) {
    // Angle states and magnitude states draw from different ranges, chosen per state offset.
    in.x[m] = index.isAngleState(m) ? uniform(-0.5, 0.5) : uniform(0.9, 1.1);
  }
  in.s.resize(static_cast<std::size_t>(index.equationCount()));
  for (double& v : in.s) v = uniform(-1.0, 1.0);
  in.w.resize(static_cast<std::size_t>(index.stateCount()));
  for (double& v : in.w) v = uniform(-1.0, 1.0);
  return in;
}

}  // namespace powerflow
