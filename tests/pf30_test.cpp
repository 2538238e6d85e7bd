// pf30_test - Unit tests for evaluators/pf30/pf30.cpp: worked elements, exact negations, zeros.
#include <cmath>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "evaluators/common/networks.h"
#include "evaluators/common/sample_inputs.h"
#include "evaluators/pf30/pf30.h"

namespace {

using powerflow::EvaluatorInputs;

struct Outputs {
  // 54 rows, and J is dense and column-major with 54 rows by 106 = 2·53 columns.
  std::vector<double> F = std::vector<double>(54);
  std::vector<double> J = std::vector<double>(54 * 106);
};

Outputs evaluate(const EvaluatorInputs& in) {
  Outputs out;
  pf30::evaluateModel(out.F.data(), out.J.data(), in.p.data(), in.x.data(), in.s.data(),
                      in.w.data());
  return out;
}

const powerflow::NetworkIndex& index30() {
  static const powerflow::NetworkIndex ix(powerflow::network30());
  return ix;
}

// Compares the representations, so -0.0 and 0.0 differ.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void expectClose(double got, double want, const char* what) {
  // About 1e-12 absolute near zero and relative for large values.
  EXPECT_NEAR(got, want, 1e-12 * (1 + std::fabs(want))) << what;
}

// The worked elements, written with the offsets of their quantities; B and G are unsymmetric,
// so reading (j, i) for (i, j) would show.
TEST(Pf30, WorkedElements) {
  const EvaluatorInputs in = powerflow::randomInputs(index30(), 41);
  const Outputs out = evaluate(in);
  const auto& p = in.p;
  const auto& x = in.x;
  const auto& w = in.w;
  // p[118] = 6 leading parameters + 112 pattern places + packed place 0, the G of (1,1); a pair's
  // B and G sit 112 apart, e.g. p[19] and p[131].
  const double P1 = p[0] * p[0] * p[118] +
                    p[0] * p[5] * (p[131] * std::cos(x[4]) - p[19] * std::sin(x[4])) +
                    p[0] * x[51] * (p[227] * std::cos(x[52]) - p[115] * std::sin(x[52])) - in.s[0];
  const double d = x[52] - x[50];  // theta_30 - theta_29
  const double Q30 = x[51] * p[0] * (p[120] * std::sin(x[52]) - p[8] * std::cos(x[52])) +
                     x[51] * x[49] * (p[226] * std::sin(d) - p[114] * std::cos(d)) -
                     x[51] * x[51] * p[117] - in.s[53];
  const double d2 = x[0] - x[26];  // theta_2 - theta_17
  const double c = std::cos(d2), s = std::sin(d2);
  const double V2V17 = p[1] * x[25];
  expectClose(out.F[0], P1, "P_1");
  expectClose(out.F[53], Q30, "Q_30");
  // Column-major offsets: J[1], J[16] and J[40] are rows 1, 16 and 40 of column 0, the theta_2
  // column.
  expectClose(out.J[1], V2V17 * (p[59] * c - p[171] * s), "(P_2, theta_2)");
  expectClose(out.J[16], V2V17 * (-p[122] * s - p[10] * c), "(P_17, theta_2)");
  expectClose(out.J[40], -V2V17 * (p[122] * c - p[10] * s), "(Q_17, theta_2)");
  // The second block starts at column 53, offset 53·54; its entry is the first-block entry
  // differentiated along w, by the product rule over theta_17 − theta_2 and V_17.
  expectClose(out.J[53 * 54 + 1],
              V2V17 * (p[171] * c + p[59] * s) * (w[26] - w[0]) +
                  p[1] * (p[59] * c - p[171] * s) * w[25],
              "second-block (P_2, theta_2)");
}

// Single-neighbour buses 2, 3 and 10: their cells in the two angle columns are exact
// negatives, three of them stored as negated read-backs.
TEST(Pf30, SingleNeighbourCellsAreExactNegations) {
  const powerflow::NetworkIndex& ix = index30();
  struct Pair {
    int row, column, negatedColumn;
  };
  // In each row the two angle columns must hold exact negatives for every seed.
  const Pair pairs[] = {
      {ix.pRow(2), ix.angleState(17), ix.angleState(2)},
      {ix.pRow(3), ix.angleState(23), ix.angleState(3)},
      {ix.pRow(10), ix.angleState(9), ix.angleState(10)},
      {ix.qRow(10), ix.angleState(9), ix.angleState(10)},
  };
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    const Outputs out = evaluate(powerflow::randomInputs(ix, seed));
    for (const Pair& pair : pairs) {
      EXPECT_TRUE(sameBits(out.J[ix.cellOffset(pair.row, pair.column)],
                           -out.J[ix.cellOffset(pair.row, pair.negatedColumn)]))
          << "seed " << seed << ", row " << pair.row << ", column " << pair.column;
    }
  }
}

TEST(Pf30, ZeroMatricesGiveNegatedInjectionsAndZeroJacobian) {
  EvaluatorInputs in = powerflow::randomInputs(index30(), 43);
  // Keeping only the 6 leading parameters and zeroing every B and G makes each row exactly −s and
  // every J value exactly 0.
  for (std::size_t k = 6; k < in.p.size(); ++k) in.p[k] = 0.0;
  const Outputs out = evaluate(in);
  for (int r = 0; r < 54; ++r) EXPECT_EQ(out.F[r], -in.s[r]) << "row " << r;
  for (std::size_t k = 0; k < out.J.size(); ++k) EXPECT_EQ(out.J[k], 0.0) << "J offset " << k;
}

TEST(Pf30, FlatStartWithUnitMagnitudes) {
  EvaluatorInputs in = powerflow::randomInputs(index30(), 44);
  for (int bus = 1; bus <= 6; ++bus) in.p[bus - 1] = 1.0;
  for (int m = 0; m < 53; ++m) in.x[m] = index30().isAngleState(m) ? 0.0 : 1.0;
  const Outputs out = evaluate(in);
  // Unit magnitudes and zero angles make cos 1 and sin 0, so P_1 reduces to its G values minus
  // s[0].
  EXPECT_NEAR(out.F[0], in.p[118] + in.p[131] + in.p[227] - in.s[0], 1e-13);
  // p[59] = 6 leading parameters + packed place 53, and the flat start leaves it exact.
  EXPECT_EQ(out.J[1], in.p[59]);  // (P_2, theta_2) = B(2,17)
}

}  // namespace

#include "evaluator_suite.h"
REGISTER_EVALUATOR_CASE(pf30, powerflow::network30, pf30::evaluateModel);
