// pf2_test - Unit tests for evaluators/small/pf2.cpp: the worked 2-bus examples.
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "evaluators/small/pf2.h"

namespace {

struct Outputs {
  // Three rows, and J holds 3 rows by 4 columns, two blocks of the 2 states.
  std::vector<double> F = std::vector<double>(3);
  std::vector<double> J = std::vector<double>(12);
};

Outputs evaluate(const std::vector<double>& p, const std::vector<double>& x,
                 const std::vector<double>& s, const std::vector<double>& w) {
  Outputs out;
  pf2::evaluateModel(out.F.data(), out.J.data(), p.data(), x.data(), s.data(), w.data());
  return out;
}

TEST(Pf2, FlatStartIsExact) {
  // With small integer inputs and zero angles every product is exact, so whole vectors are
  // compared with ==.
  const Outputs out = evaluate({1, -9, 5, 5, -10, 2, -1, -1, 2}, {1, 0}, {0.5, -0.5, 0.25}, {1, 2});
  EXPECT_EQ(out.F, (std::vector<double>{0.5, 1.5, 4.75}));
  EXPECT_EQ(out.J, (std::vector<double>{-1, 3, 15, -5, 5, -1, -10, 14, 18, -3, 7, 9}));
}

TEST(Pf2, GeneralPointToSevenDigitsAndB11NeverRead) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // p[1] is NaN, so any read of it would turn results NaN; the expected values carry seven
  // significant digits, hence the relative 5e-7 tolerance.
  const Outputs out = evaluate({1.05, nan, 4.9, 5.1, -10.2, 1.9, -1.1, -0.9, 2.05}, {0.98, -0.1},
                               {0.5, -0.5, 0.25}, {0.3, -0.7});
  const std::vector<double> F = {1.197192, 0.8392047, 4.642171};
  const std::vector<double> J = {-0.4056710, 2.355127,  14.98801,  -5.314138,
                                 4.903909,   -1.629615, 3.795813,  -2.272792,
                                 7.284011,   -1.905067, 0.3604660, -3.931598};
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(out.F[k], F[k], 5e-7 * std::fabs(F[k])) << "F " << k;
  for (int k = 0; k < 12; ++k) EXPECT_NEAR(out.J[k], J[k], 5e-7 * std::fabs(J[k])) << "J " << k;
}

}  // namespace

#include "evaluator_suite.h"
// pf2 writes a dense J itself, so its evaluateModel is registered directly.
REGISTER_EVALUATOR_CASE(pf2, powerflow::network2, pf2::evaluateModel);
