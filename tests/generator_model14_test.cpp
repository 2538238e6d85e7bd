// generator_model14_test - Unit tests for the text of generators/writers/c_writer.cpp as C:
// the model.c that pfgen_c writes for the 14-bus network, compiled into this program,
// computes the mismatch vector and the first Jacobian block of the reference evaluator.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "case14_point.h"
#include "evaluators/common/networks.h"
#include "evaluators/common/reference_evaluator.h"
#include "evaluators/common/sample_inputs.h"

namespace {

constexpr int kBuses = 14;
constexpr int kSize = kBuses + 1;    // bus arrays, counted from 1
constexpr int kRows = 23 + 1;        // n_eq rows and columns, counted from 1

// The arrays the generated text reads and assigns, named as it names them.
struct ModelArrays {
  double e[kSize], th[kSize], g[kSize][kSize], b[kSize][kSize], p[kSize], q[kSize];
  double f1[kSize], f2[kSize], j[kRows][kRows];
};

void evaluateGeneratedModel(ModelArrays& model) {
  const double* e = model.e;
  const double* th = model.th;
  const double(*g)[kSize] = model.g;
  const double(*b)[kSize] = model.b;
  const double* p = model.p;
  const double* q = model.q;
  double* f1 = model.f1;
  double* f2 = model.f2;
  double(*j)[kRows] = model.j;
#include "model.c"
}

// Fills the model's symbols from evaluator inputs; admittances of uncoupled pairs are NaN,
// so that reading one would show in every result that uses it.
ModelArrays modelArrays(const powerflow::NetworkIndex& index, const double* parameters,
                        const double* state, const double* injections) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  ModelArrays model;
  std::fill(&model.g[0][0], &model.g[0][0] + kSize * kSize, nan);
  std::fill(&model.b[0][0], &model.b[0][0] + kSize * kSize, nan);
  for (int i = 1; i <= kBuses; ++i) {
    model.e[i] = index.isPq(i) ? state[index.magnitudeState(i)] : parameters[index.magnitudeParameter(i)];
    model.th[i] = i == 1 ? 0.0 : state[index.angleState(i)];
    model.p[i] = injections[index.pRow(i)];
    model.q[i] = index.isPq(i) ? injections[index.qRow(i)] : nan;
    for (int k = 1; k <= kBuses; ++k) {
      if (k != i && !index.coupled(i, k)) continue;
      model.g[i][k] = parameters[index.conductanceParameter(i, k)];
      model.b[i][k] = parameters[index.susceptanceParameter(i, k)];
    }
  }
  return model;
}

void expectModelMatchesReference(const double* parameters, const double* state,
                                 const double* injections) {
  const powerflow::ReferenceEvaluator reference(powerflow::network14());
  const powerflow::NetworkIndex& index = reference.index();
  const int neq = index.equationCount();
  const int nx = index.stateCount();
  ASSERT_EQ(neq + 1, kRows);
  std::vector<double> F(neq), J(index.jacobianSize());
  const std::vector<double> direction(nx, 0.0);
  reference.evaluate(F.data(), J.data(), parameters, state, injections, direction.data());

  ModelArrays model = modelArrays(index, parameters, state, injections);
  evaluateGeneratedModel(model);

  for (int row = 0; row < neq; ++row) {
    const int bus = index.busOfRow(row);
    const double generated = index.isQRow(row) ? model.f2[bus - index.fixedCount()] : model.f1[bus];
    // Row r of the generated Jacobian is row r - 1 of the evaluators'; its column 1 is th[1],
    // its column m >= 2 the state element m - 2.
    double scale = std::fabs(F[row]);
    for (int m = 0; m < nx; ++m) scale = std::max(scale, std::fabs(J[index.cellOffset(row, m)]));
    const double tolerance = 1e-12 * std::max(scale, 1.0);
    EXPECT_NEAR(generated, F[row], tolerance) << "mismatch row " << row;
    double angleSum = 0.0;
    for (int m = 0; m < nx; ++m) {
      const double entry = model.j[row + 1][m + 2];
      EXPECT_NEAR(entry, J[index.cellOffset(row, m)], tolerance) << "row " << row << " state " << m;
      if (index.isAngleState(m)) angleSum += entry;
    }
    // Only angle differences enter: the derivative by th[1] balances the other angles'.
    EXPECT_NEAR(model.j[row + 1][1], -angleSum, tolerance) << "row " << row << " by th[1]";
  }
}

TEST(GeneratedModel14, AgreesWithTheReferenceAtTheIeeePoint) {
  expectModelMatchesReference(case14_point::kNetworkParameters, case14_point::kStateVector,
                              case14_point::kInjectionVector);
}

TEST(GeneratedModel14, AgreesWithTheReferenceAtRandomPoints) {
  const powerflow::NetworkIndex index(powerflow::network14());
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    const powerflow::EvaluatorInputs inputs = powerflow::randomInputs(index, seed);
    expectModelMatchesReference(inputs.p.data(), inputs.x.data(), inputs.s.data());
  }
}

}  // namespace
