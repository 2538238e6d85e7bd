// pf14_test - Unit tests for evaluators/small/pf14.cpp: worked elements and exact read-backs.
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "evaluators/common/networks.h"
#include "evaluators/common/sample_inputs.h"
#include "evaluators/small/pf14.h"

namespace {

using powerflow::EvaluatorInputs;

struct Outputs {
  std::vector<double> F = std::vector<double>(23);
  std::vector<double> J = std::vector<double>(23 * 44);
};

Outputs evaluate(const EvaluatorInputs& in) {
  Outputs out;
  pf14::evaluateModel(out.F.data(), out.J.data(), in.p.data(), in.x.data(), in.s.data(),
                      in.w.data());
  return out;
}

const powerflow::NetworkIndex& index14() {
  static const powerflow::NetworkIndex ix(powerflow::network14());
  return ix;
}

// Rows P_1 and Q_11 written out with the offsets of their quantities; the inputs are
// unsymmetric, so reading (j, i) for (i, j) would show.
TEST(Pf14, WorkedMismatchRows) {
  const EvaluatorInputs in = powerflow::randomInputs(index14(), 31);
  const Outputs out = evaluate(in);
  const auto& p = in.p;
  const auto& x = in.x;
  const double P1 = p[0] * p[0] * p[59] +
                    p[0] * p[1] * (p[62] * std::cos(x[0]) - p[8] * std::sin(x[0])) +
                    p[0] * x[6] * (p[83] * std::cos(x[7]) - p[29] * std::sin(x[7])) - in.s[0];
  const double d4 = x[2] - x[15], d10 = x[15] - x[13];  // theta_4 - theta_11, theta_11 - theta_10
  const double Q11 = -x[14] * x[14] * p[48] -
                     x[14] * p[3] * (p[72] * std::sin(d4) + p[18] * std::cos(d4)) +
                     x[14] * x[12] * (p[99] * std::sin(d10) - p[45] * std::cos(d10)) - in.s[19];
  EXPECT_NEAR(out.F[0], P1, 1e-12 * (1 + std::fabs(P1)));
  EXPECT_NEAR(out.F[19], Q11, 1e-12 * (1 + std::fabs(Q11)));
}

TEST(Pf14, FlatStartWithUnitMagnitudes) {
  EvaluatorInputs in = powerflow::randomInputs(index14(), 32);
  for (int bus = 1; bus <= 5; ++bus) in.p[bus - 1] = 1.0;
  for (int m = 0; m < 22; ++m) in.x[m] = index14().isAngleState(m) ? 0.0 : 1.0;
  const Outputs out = evaluate(in);
  EXPECT_NEAR(out.F[0], in.p[59] + in.p[62] + in.p[83] - in.s[0], 1e-13);
  EXPECT_EQ(out.J[index14().cellOffset(4, 3)], in.p[34]);  // (P_5, theta_5) = B(5,8)
}

// Bus 5 has the one coupled bus 8: (P_5, theta_8) is stored as the negated (P_5, theta_5),
// bit for bit whatever the inputs; in the second block the two agree to rounding.
TEST(Pf14, SingleNeighbourCellIsTheExactNegation) {
  const powerflow::NetworkIndex& ix = index14();
  const int row = ix.pRow(5);
  const int own = ix.cellOffset(row, ix.angleState(5));
  const int other = ix.cellOffset(row, ix.angleState(8));
  const double inf = std::numeric_limits<double>::infinity();
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    EvaluatorInputs in = powerflow::randomInputs(ix, seed);
    if (seed % 4 == 1) in.x[ix.angleState(8)] = 1e300;
    if (seed % 4 == 2) in.p[ix.conductanceParameter(5, 8)] = inf;
    if (seed % 4 == 3) in.x[ix.magnitudeState(8)] = -0.0;
    const Outputs out = evaluate(in);
    const double negated = -out.J[own];
    EXPECT_EQ(std::memcmp(&out.J[other], &negated, sizeof negated), 0) << "seed " << seed;
    const int second = 22 * 23;
    if (seed % 4 == 2) continue;  // an infinite G(5,8) leaves no finite difference to compare
    EXPECT_NEAR(out.J[second + other], -out.J[second + own],
                1e-13 * (1 + std::fabs(out.J[second + own])))
        << "seed " << seed;
  }
}

}  // namespace

#include "evaluator_suite.h"
REGISTER_EVALUATOR_CASE(pf14, powerflow::network14, pf14::evaluateModel);
