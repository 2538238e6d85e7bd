// pf3a: straight-line evaluation of the MismatchVector and the ExtendedJacobian for
// one fixed 3-bus network.
//   [F, J] = pf3a(p, x, s, w)   p NetworkParameters (16), x StateVector (3),
//                               s InjectionVector (4), w DirectionVector (3);
//                               F MismatchVector 4 x 1, J ExtendedJacobian 4 x 6
// Network: 3 buses; buses 1..2 have a fixed magnitude (bus 1 is the angle reference,
//   theta_1 = 0); PQ bus 3 has V and theta in x. Layout packed: p = V_1..V_2, then
//   B and G on their pattern, column by column, rows ascending. 2 coupled pairs:
//   (1,3) (2,3)
//   x = [theta_2, then V_k, theta_k of each PQ bus k]; w like x;
//   rows P_1..P_3, then Q_3; J(:, m) = dF/dx_m, J(:, 3 + m) = d(J(:, 1:3) w)/dx_m.
// Closed forms, for bus i and each coupled bus j (c_i_j, s_i_j: cos, sin of theta_i - theta_j):
//   T_i_j = G_i_j c_i_j + B_i_j s_i_j           U_i_j = G_i_j s_i_j - B_i_j c_i_j
//   P_i = V_i^2 G_i_i + sum_j V_i V_j T_i_j     Q_i = -V_i^2 B_i_i + sum_j V_i V_j U_i_j
//   dP_i/dtheta_j = V_i V_j U_i_j   dP_i/dtheta_i = -sum_j V_i V_j U_i_j   dP_i/dV_j = V_i T_i_j
//   dP_i/dV_i = 2 V_i G_i_i + sum_j V_j T_i_j   dQ_i/dtheta_j = -V_i V_j T_i_j
//   dQ_i/dtheta_i = sum_j V_i V_j T_i_j   dQ_i/dV_j = V_i U_i_j   dQ_i/dV_i = -2 V_i B_i_i + sum_j V_j U_i_j
//   second block: each cell sum_k d2F/(dx_m dx_k) w_k, one product per direction component.
// Plan "pf3a": sines and cosines of
//   theta_3, theta_2 - theta_3;
//   no output is read back.
// Emitted by evaluators/emitter from network "pf3a" and plan "pf3a". Do not edit: change those, re-run.
#include <cmath>

#include "evaluators/common/dense_entry.h"
#include "evaluators/common/structural_zeros.h"
#include "evaluators/small/pf3a.h"

namespace pf3a {

void evaluateModel(double* F, double* J, const double* p, const double* x, const double* s,
                   const double* w) {
  // -- NetworkParameters read: fixed magnitudes, then B and G --
  const double V_1 = p[0];
  const double V_2 = p[1];
  const double B_3_1 = p[3];
  const double B_3_2 = p[5];
  const double B_1_3 = p[6];
  const double B_2_3 = p[7];
  const double B_3_3 = p[8];
  const double G_1_1 = p[9];
  const double G_3_1 = p[10];
  const double G_2_2 = p[11];
  const double G_3_2 = p[12];
  const double G_1_3 = p[13];
  const double G_2_3 = p[14];
  const double G_3_3 = p[15];
  // -- StateVector: angles and magnitudes --
  const double theta_2 = x[0];
  const double V_3 = x[1];
  const double theta_3 = x[2];
  // -- DirectionVector --
  const double wtheta_2 = w[0];
  const double wV_3 = w[1];
  const double wtheta_3 = w[2];
  // -- MismatchVector: rows P_1..P_3, then Q_3 --
  const double VV_1_1 = V_1 * V_1;
  const double VV_1_3 = V_1 * V_3;
  const double c_3_1 = std::cos(theta_3);
  const double s_3_1 = std::sin(theta_3);
  const double T_1_3 = G_1_3 * c_3_1 - B_1_3 * s_3_1;
  const double VVT_1_3 = VV_1_3 * T_1_3;
  F[0] = VV_1_1 * G_1_1 + VVT_1_3 - s[0];  // P_1
  const double VV_2_2 = V_2 * V_2;
  const double VV_2_3 = V_2 * V_3;
  const double theta_2_3 = theta_2 - theta_3;
  const double c_2_3 = std::cos(theta_2_3);
  const double s_2_3 = std::sin(theta_2_3);
  const double T_2_3 = G_2_3 * c_2_3 + B_2_3 * s_2_3;
  const double VVT_2_3 = VV_2_3 * T_2_3;
  F[1] = VV_2_2 * G_2_2 + VVT_2_3 - s[1];  // P_2
  const double VV_3_3 = V_3 * V_3;
  const double T_3_1 = G_3_1 * c_3_1 + B_3_1 * s_3_1;
  const double VVT_3_1 = VV_1_3 * T_3_1;
  const double T_3_2 = G_3_2 * c_2_3 - B_3_2 * s_2_3;
  const double VVT_3_2 = VV_2_3 * T_3_2;
  const double sumVVT_3 = VVT_3_1 + VVT_3_2;
  F[2] = VV_3_3 * G_3_3 + sumVVT_3 - s[2];  // P_3
  const double U_3_1 = G_3_1 * s_3_1 - B_3_1 * c_3_1;
  const double VVU_3_1 = VV_1_3 * U_3_1;
  const double U_3_2 = -G_3_2 * s_2_3 - B_3_2 * c_2_3;
  const double VVU_3_2 = VV_2_3 * U_3_2;
  const double sumVVU_3 = VVU_3_1 + VVU_3_2;
  F[3] = -VV_3_3 * B_3_3 + sumVVU_3 - s[3];  // Q_3
  // -- first block, column theta_2 (J offsets 0-3) --
  J[0] = 0.0;
  const double U_2_3 = G_2_3 * s_2_3 - B_2_3 * c_2_3;
  const double VVU_2_3 = VV_2_3 * U_2_3;
  J[1] = -VVU_2_3;  // P_2
  J[2] = VVU_3_2;  // P_3
  J[3] = -VVT_3_2;  // Q_3
  // -- first block, column V_3 (J offsets 4-7) --
  const double V1T_1_3 = V_1 * T_1_3;
  J[4] = V1T_1_3;  // P_1
  const double V2T_2_3 = V_2 * T_2_3;
  J[5] = V2T_2_3;  // P_2
  const double twoG_3_3 = 2.0 * G_3_3;
  const double V1T_3_1 = V_1 * T_3_1;
  const double V2T_3_2 = V_2 * T_3_2;
  const double sumVT_3 = V1T_3_1 + V2T_3_2;
  J[6] = twoG_3_3 * V_3 + sumVT_3;  // P_3
  const double twoB_3_3 = 2.0 * B_3_3;
  const double V1U_3_1 = V_1 * U_3_1;
  const double V2U_3_2 = V_2 * U_3_2;
  const double sumVU_3 = V1U_3_1 + V2U_3_2;
  J[7] = -twoB_3_3 * V_3 + sumVU_3;  // Q_3
  // -- first block, column theta_3 (J offsets 8-11) --
  const double U_1_3 = -G_1_3 * s_3_1 - B_1_3 * c_3_1;
  const double VVU_1_3 = VV_1_3 * U_1_3;
  J[8] = VVU_1_3;  // P_1
  J[9] = VVU_2_3;  // P_2
  J[10] = -sumVVU_3;  // P_3
  J[11] = sumVVT_3;  // Q_3
  // -- second block, column theta_2 (J offsets 12-15) --
  J[12] = 0.0;
  const double VVT_2_3_wtheta_2 = VVT_2_3 * wtheta_2;
  const double V2U_2_3 = V_2 * U_2_3;
  const double V2U_2_3_wV_3 = V2U_2_3 * wV_3;
  const double VVT_2_3_wtheta_3 = VVT_2_3 * wtheta_3;
  J[13] = -VVT_2_3_wtheta_2 - V2U_2_3_wV_3 + VVT_2_3_wtheta_3;  // P_2
  const double VVT_3_2_wtheta_2 = VVT_3_2 * wtheta_2;
  J[14] = -VVT_3_2_wtheta_2 + V2U_3_2 * wV_3 + VVT_3_2 * wtheta_3;  // P_3
  const double VVU_3_2_wtheta_2 = VVU_3_2 * wtheta_2;
  J[15] = -VVU_3_2_wtheta_2 - V2T_3_2 * wV_3 + VVU_3_2 * wtheta_3;  // Q_3
  // -- second block, column V_3 (J offsets 16-19) --
  const double V1U_1_3 = V_1 * U_1_3;
  J[16] = V1U_1_3 * wtheta_3;  // P_1
  J[17] = -V2U_2_3 * wtheta_2 + V2U_2_3 * wtheta_3;  // P_2
  J[18] = V2U_3_2 * wtheta_2 + twoG_3_3 * wV_3 - sumVU_3 * wtheta_3;  // P_3
  J[19] = -V2T_3_2 * wtheta_2 - twoB_3_3 * wV_3 + sumVT_3 * wtheta_3;  // Q_3
  // -- second block, column theta_3 (J offsets 20-23) --
  J[20] = V1U_1_3 * wV_3 - VVT_1_3 * wtheta_3;  // P_1
  J[21] = VVT_2_3_wtheta_2 + V2U_2_3_wV_3 - VVT_2_3_wtheta_3;  // P_2
  J[22] = VVT_3_2_wtheta_2 - sumVU_3 * wV_3 - sumVVT_3 * wtheta_3;  // P_3
  J[23] = VVU_3_2_wtheta_2 + sumVT_3 * wV_3 - sumVVU_3 * wtheta_3;  // Q_3
}

}  // namespace pf3a

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  static const powerflow::DenseEvaluatorShape kShape = {4, 3, 16};
  powerflow::runDenseEntry(kShape, pf3a::evaluateModel, nlhs, plhs, nrhs, prhs);
}
