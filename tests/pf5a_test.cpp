// pf5a_test - Unit tests for evaluators/small/pf5a.cpp: a worked 5-bus identity and the suite.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "evaluators/common/networks.h"
#include "evaluators/common/sample_inputs.h"
#include "evaluators/small/pf5a.h"

namespace {

// The second-block cell (Q_4, theta_4) is wtheta_2 (P_4, theta_2) + wtheta_4 (P_4, theta_4)
// + wV_5 (P_4, V_5) + wtheta_5 (P_4, theta_5) + wV_4 (V_1 T_41 + V_2 T_42 + V_5 T_45).
TEST(Pf5a, SecondBlockQ4Theta4FromFirstBlockCells) {
  const powerflow::NetworkIndex ix(powerflow::network5a());
  const powerflow::EvaluatorInputs in = powerflow::randomInputs(ix, 4);
  std::vector<double> F(7), J(84);
  pf5a::evaluateModel(F.data(), J.data(), in.p.data(), in.x.data(), in.s.data(), in.w.data());
  const auto& p = in.p;
  const auto& x = in.x;
  const auto& w = in.w;
  const double V[6] = {0, p[0], p[1], p[2], x[2], x[4]};
  const double theta[6] = {0, 0, x[0], x[1], x[3], x[5]};
  // T_4j with G_4j, B_4j at their packed offsets: (4,1) 17/4, (4,2) 19/6, (4,5) 27/14.
  auto T = [&](int j, int g, int b) {
    return p[g] * std::cos(theta[4] - theta[j]) + p[b] * std::sin(theta[4] - theta[j]);
  };
  const double sumVT = V[1] * T(1, 17, 4) + V[2] * T(2, 19, 6) + V[5] * T(5, 27, 14);
  auto cell = [&](int row, int column) { return J[7 * column + row]; };  // 0-based
  const double want = w[0] * cell(3, 0) + w[3] * cell(3, 3) + w[4] * cell(3, 4) +
                      w[5] * cell(3, 5) + w[2] * sumVT;
  EXPECT_NEAR(cell(5, 9), want, 1e-12 * (1 + std::fabs(want)));
}

}  // namespace

#include "evaluator_suite.h"
REGISTER_EVALUATOR_CASE(pf5a, powerflow::network5a, pf5a::evaluateModel);
