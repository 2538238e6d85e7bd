// pf3_test - Unit tests for evaluators/small/pf3.cpp and pf3a.cpp: the worked 3-bus examples.
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "evaluators/common/dense_entry.h"
#include "evaluators/common/networks.h"
#include "evaluators/common/sample_inputs.h"
#include "evaluators/small/pf3.h"
#include "evaluators/small/pf3a.h"

namespace {

// Fills the parameter slots the evaluators never read; if either evaluator read one, the NaN would
// spread into its outputs and fail the seven-digit checks.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Outputs {
  std::vector<double> F = std::vector<double>(4);
  std::vector<double> J = std::vector<double>(24);
};

// Runs the evaluator on a fresh Outputs. It receives only raw pointers, so p, x, s and w must hold
// at least as many values as it reads.
Outputs evaluate(powerflow::EvaluateModel evaluateModel, const std::vector<double>& p,
                 const std::vector<double>& x, const std::vector<double>& s,
                 const std::vector<double>& w) {
  Outputs out;
  evaluateModel(out.F.data(), out.J.data(), p.data(), x.data(), s.data(), w.data());
  return out;
}

// The tolerance is half a unit in the seventh significant digit of each wanted value; for example,
// 9.235205 allows 5e-7 * 9.235205 ≈ 4.6e-6. A wanted 0 gives tolerance 0, so that entry must
// compare equal to zero.
void expectSevenDigits(const std::vector<double>& got, const std::vector<double>& want,
                       const char* what) {
  // ASSERT_EQ returns from this helper on a size mismatch, so the loop never indexes past the end
  // of got.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) {
    EXPECT_NEAR(got[k], want[k], 5e-7 * std::fabs(want[k])) << what << " offset " << k;
  }
}

// The same point for both evaluators; the NaNs sit in B_11 and B_22, which are never read.
const std::vector<double> kPf3Parameters = {1.02, 1.01, kNaN, 4.0,  3.0,  4.2,  kNaN,
                                            5.0,  3.1,  5.2,  -8.0, 2.0,  -1.0, -0.9,
                                            -1.1, 2.5,  -1.2, -0.8, -1.3, 2.2};
// The packed layout has four fewer entries than pf3's 20. Its NaNs sit at offsets 2 and 4.
const std::vector<double> kPf3aParameters = {1.02, 1.01, kNaN, 3.0,  kNaN, 5.0, 3.1, 5.2,
                                             -8.0, 2.0,  -0.9, 2.5,  -1.2, -0.8, -1.3, 2.2};
// Both evaluators share the state, injections and direction. As a result, F[2], F[3] and most
// Jacobian entries are expected to be the same for pf3 and pf3a.
const std::vector<double> kState = {-0.05, 0.97, -0.12};
const std::vector<double> kInjections = {0.6, 0.4, -0.9, -0.3};
const std::vector<double> kDirection = {0.2, -0.1, 0.4};

TEST(Pf3, WorkedPointToSevenDigits) {
  const Outputs out = evaluate(pf3::evaluateModel, kPf3Parameters, kState, kInjections, kDirection);
  expectSevenDigits(out.F, {0.1465943, 1.212031e-3, 0.2152180, 0.1826684}, "F");
  expectSevenDigits(out.J, {-4.378070, 9.235205,  -4.804276,  1.515376,   -0.4316018, -0.9424446,
                            1.428039,  7.639040,  -3.139838,  -5.171044,  7.644532,   -2.754762,
                            0.1831104, -0.4689582, 0.1922110, -1.117080,  -1.294778,  -1.066195,
                            1.721812,  -2.423536, 0.4911561,  0.7159315,  1.073360e-2, 2.380954},
                    "J");
}

TEST(Pf3a, WorkedPointToSevenDigitsWithStructuralZeros) {
  const Outputs out =
      evaluate(pf3a::evaluateModel, kPf3aParameters, kState, kInjections, kDirection);
  expectSevenDigits(out.F, {1.062146, 1.236079, 0.2152180, 0.1826684}, "F");
  expectSevenDigits(out.J, {0,         5.171044,  -4.804276,  1.515376,   -0.4316018, -0.9424446,
                            1.428039,  7.639040,  -3.139838,  -5.171044,  7.644532,   -2.754762,
                            0,         -0.7159315, 0.1922110, -1.117080,  -1.294778,  -1.066195,
                            1.721812,  -2.423536, 0.4911561,  0.7159315,  1.073360e-2, 2.380954},
                    "J");
  // EXPECT_NEAR with a wanted 0 accepts -0.0. The signbit test also requires offsets 0 and 12 to
  // be positive zero.
  for (int k : {0, 12}) {
    EXPECT_TRUE(out.J[k] == 0.0 && !std::signbit(out.J[k])) << "offset " << k;
  }
}

// Bus 2 of pf3a has the one coupled bus 3: (P_2, theta_2) and (P_2, theta_3) are negatives.
TEST(Pf3a, SingleNeighbourCellsAreExactNegatives) {
  // The network3a index is used only to draw random inputs sized for pf3a.
  const powerflow::NetworkIndex index(powerflow::network3a());
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    const powerflow::EvaluatorInputs in = powerflow::randomInputs(index, seed);
    const Outputs out = evaluate(pf3a::evaluateModel, in.p, in.x, in.s, in.w);
    // Comparing bytes demands a bit-identical negation. Plain == would also accept +0.0 against
    // -0.0.
    const double negated = -out.J[9];
    EXPECT_EQ(std::memcmp(&out.J[1], &negated, sizeof negated), 0) << "seed " << seed;
  }
}

// pf3 without the coupling of buses 1 and 2 is pf3a: the full layout with those four entries
// zero gives pf3a's outputs for the same remaining values.
TEST(Pf3, PairOneTwoZeroedAgreesWithPf3a) {
  const powerflow::NetworkIndex full(powerflow::network3());
  const powerflow::NetworkIndex packed(powerflow::network3a());
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    const powerflow::EvaluatorInputs in = powerflow::randomInputs(packed, seed);
    // The vector starts at zero, so the full-layout entries that have no packed counterpart stay
    // zero.
    std::vector<double> p(static_cast<std::size_t>(full.parameterCount()), 0.0);
    // The first two parameters sit at the same offsets in both layouts.
    p[0] = in.p[0];
    p[1] = in.p[1];
    for (int i = 1; i <= 3; ++i) {
      for (int j = 1; j <= 3; ++j) {
        // A negative packed position means pf3a stores nothing for the pair (i, j), so the zero is
        // left in place.
        if (packed.packedPosition(i, j) < 0) continue;
        p[full.susceptanceParameter(i, j)] = in.p[packed.susceptanceParameter(i, j)];
        p[full.conductanceParameter(i, j)] = in.p[packed.conductanceParameter(i, j)];
      }
    }
    const Outputs got = evaluate(pf3::evaluateModel, p, in.x, in.s, in.w);
    const Outputs want = evaluate(pf3a::evaluateModel, in.p, in.x, in.s, in.w);
    // The absolute tolerance of 1e-13 allows rounding differences between the two evaluators
    // rather than demanding equal bits.
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(got.F[k], want.F[k], 1e-13) << "F " << k;
    for (int k = 0; k < 24; ++k) EXPECT_NEAR(got.J[k], want.J[k], 1e-13) << "J " << k;
  }
}

}  // namespace

#include "evaluator_suite.h"
// Runs the shared suite from evaluator_suite.h on each evaluator together with its network.
REGISTER_EVALUATOR_CASE(pf3, powerflow::network3, pf3::evaluateModel);
REGISTER_EVALUATOR_CASE(pf3a, powerflow::network3a, pf3a::evaluateModel);
