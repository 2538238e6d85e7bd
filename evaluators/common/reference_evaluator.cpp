// reference_evaluator.cpp - every output element from its closed form, by loops.
#include "evaluators/common/reference_evaluator.h"

#include <cmath>
#include <cstddef>

namespace powerflow {

// Resolves every offset once, so evaluate does only arithmetic: one Bus per bus and one Term per
// ordered coupled pair (i, j). Each pair appears in both orientations because neighbour lists hold
// both ends. An offset of -1 marks an element the bus lacks.
ReferenceEvaluator::ReferenceEvaluator(const NetworkDescription& network) : index_(network) {
  const NetworkIndex& ix = index_;
  for (int bus = 1; bus <= ix.busCount(); ++bus) {
    buses_.push_back({ix.pRow(bus), ix.qRow(bus), ix.angleState(bus), ix.magnitudeState(bus),
                      ix.magnitudeParameter(bus), ix.conductanceParameter(bus, bus),
                      ix.susceptanceParameter(bus, bus)});
  }
  for (int i = 1; i <= ix.busCount(); ++i) {
    for (int j : ix.neighbours(i)) {
      terms_.push_back({i, j, ix.conductanceParameter(i, j), ix.susceptanceParameter(i, j),
                        ix.pRow(i), ix.qRow(i), ix.angleState(i), ix.angleState(j),
                        ix.magnitudeState(i), ix.magnitudeState(j), ix.magnitudeParameter(i),
                        ix.magnitudeParameter(j)});
    }
  }
}

void ReferenceEvaluator::evaluate(double* F, double* J, const double* p, const double* x,
                                  const double* s, const double* w) const {
  const int neq = index_.equationCount();
  const int nx = index_.stateCount();
  // F starts at -s, so each row ends as computed injection minus given injection. J is cleared
  // because every later step adds into it.
  for (int r = 0; r < neq; ++r) F[r] = -s[r];
  for (int k = 0; k < neq * 2 * nx; ++k) J[k] = 0.0;

  // first writes the dF/dx block at column state, and second writes the block n_x columns on. at
  // reads a -1 offset as 0, so bus 1's angle and fixed magnitudes add nothing to theta, delta or
  // the w terms.
  auto first = [&](int row, int state) -> double& { return J[state * neq + row]; };
  auto second = [&](int row, int state) -> double& { return J[(nx + state) * neq + row]; };
  auto at = [](const double* v, int k) { return k < 0 ? 0.0 : v[k]; };

  for (const Bus& bus : buses_) {
    // Fixed buses take V from NetworkParameters, PQ buses from the StateVector.
    const double V = bus.vParam >= 0 ? p[bus.vParam] : x[bus.mag];
    const double Gii = p[bus.g];
    F[bus.pRow] += V * V * Gii;
    if (bus.mag >= 0) {
      // d(V^2 G)/dV = 2 V G, and the derivative of its product with w_V is 2 G w_V.
      first(bus.pRow, bus.mag) += 2.0 * V * Gii;
      second(bus.pRow, bus.mag) += 2.0 * Gii * w[bus.mag];
    }
    if (bus.qRow >= 0) {
      const double Bii = p[bus.b];
      F[bus.qRow] += -V * V * Bii;
      first(bus.qRow, bus.mag) += -2.0 * V * Bii;
      second(bus.qRow, bus.mag) += -2.0 * Bii * w[bus.mag];
    }
  }

  for (const Term& t : terms_) {
    const double Vi = t.vParamI >= 0 ? p[t.vParamI] : x[t.magI];
    const double Vj = t.vParamJ >= 0 ? p[t.vParamJ] : x[t.magJ];
    const double theta = at(x, t.angleI) - at(x, t.angleJ);
    const double c = std::cos(theta);
    const double sn = std::sin(theta);
    // With theta = theta_i - theta_j, dT/dtheta = -U and dU/dtheta = T. At theta = 0, T = G_ij and
    // U = -B_ij.
    const double T = p[t.g] * c + p[t.b] * sn;
    const double U = p[t.g] * sn - p[t.b] * c;
    const double delta = at(w, t.angleI) - at(w, t.angleJ);  // Delta_ij
    const double wVi = at(w, t.magI);
    const double wVj = at(w, t.magJ);

    // Row P_i.
    F[t.pRow] += Vi * Vj * T;
    // Skipped when bus j is bus 1, which has no angle column; the checks below do the same for bus
    // i and for fixed magnitudes.
    if (t.angleJ >= 0) {
      first(t.pRow, t.angleJ) += Vi * Vj * U;
      second(t.pRow, t.angleJ) += Vi * Vj * T * delta + U * (Vj * wVi + Vi * wVj);
    }
    if (t.angleI >= 0) {
      first(t.pRow, t.angleI) += -Vi * Vj * U;
      second(t.pRow, t.angleI) += -(Vi * Vj * T * delta + U * (Vj * wVi + Vi * wVj));
    }
    if (t.magJ >= 0) {
      first(t.pRow, t.magJ) += Vi * T;
      second(t.pRow, t.magJ) += -Vi * U * delta + T * wVi;
    }
    if (t.magI >= 0) {
      first(t.pRow, t.magI) += Vj * T;
      second(t.pRow, t.magI) += T * wVj - Vj * U * delta;
    }
    if (t.qRow < 0) continue;

    // Row Q_i (bus i is a PQ bus, so theta_i and V_i are state elements).
    F[t.qRow] += Vi * Vj * U;
    if (t.angleJ >= 0) {
      first(t.qRow, t.angleJ) += -Vi * Vj * T;
      second(t.qRow, t.angleJ) += Vi * Vj * U * delta - T * (Vj * wVi + Vi * wVj);
    }
    first(t.qRow, t.angleI) += Vi * Vj * T;
    second(t.qRow, t.angleI) += -(Vi * Vj * U * delta - T * (Vj * wVi + Vi * wVj));
    if (t.magJ >= 0) {
      first(t.qRow, t.magJ) += Vi * U;
      second(t.qRow, t.magJ) += Vi * T * delta + U * wVi;
    }
    first(t.qRow, t.magI) += Vj * U;
    second(t.qRow, t.magI) += U * wVj + Vj * T * delta;
  }
}

// Reads J column by column over both blocks, in the pattern's row order. The result holds 2 x
// nonzerosPerBlock values and leaves out every structurally zero cell.
std::vector<double> ReferenceEvaluator::patternValues(const double* J) const {
  std::vector<double> values;
  const int nx = index_.stateCount();
  for (int column = 0; column < 2 * nx; ++column) {
    for (int row : index_.columnRows(column)) {
      values.push_back(J[index_.cellOffset(row, column)]);
    }
  }
  return values;
}

}  // namespace powerflow
