// pf5a: straight-line evaluation of the MismatchVector and the ExtendedJacobian for
// one fixed 5-bus network.
//   [F, J] = pf5a(p, x, s, w)   p NetworkParameters (29), x StateVector (6),
//                               s InjectionVector (7), w DirectionVector (6);
//                               F MismatchVector 7 x 1, J ExtendedJacobian 7 x 12
// Network: 5 buses; buses 1..3 have a fixed magnitude (bus 1 is the angle reference,
//   theta_1 = 0); PQ buses 4..5 have V and theta in x. Layout packed: p = V_1..V_3, then
//   B and G on their pattern, column by column, rows ascending. 4 coupled pairs:
//   (1,4) (2,4) (3,5) (4,5)
//   x = [theta_2..theta_3, then V_k, theta_k of each PQ bus k]; w like x;
//   rows P_1..P_5, then Q_4..Q_5; J(:, m) = dF/dx_m, J(:, 6 + m) = d(J(:, 1:6) w)/dx_m.
// Closed forms, for bus i and each coupled bus j (c_i_j, s_i_j: cos, sin of theta_i - theta_j):
//   T_i_j = G_i_j c_i_j + B_i_j s_i_j           U_i_j = G_i_j s_i_j - B_i_j c_i_j
//   P_i = V_i^2 G_i_i + sum_j V_i V_j T_i_j     Q_i = -V_i^2 B_i_i + sum_j V_i V_j U_i_j
//   dP_i/dtheta_j = V_i V_j U_i_j   dP_i/dtheta_i = -sum_j V_i V_j U_i_j   dP_i/dV_j = V_i T_i_j
//   dP_i/dV_i = 2 V_i G_i_i + sum_j V_j T_i_j   dQ_i/dtheta_j = -V_i V_j T_i_j
//   dQ_i/dtheta_i = sum_j V_i V_j T_i_j   dQ_i/dV_j = V_i U_i_j   dQ_i/dV_i = -2 V_i B_i_i + sum_j V_j U_i_j
//   second block: each cell sum_k d2F/(dx_m dx_k) w_k, one product per direction component.
// Plan "pf5a": sines and cosines of
//   theta_4, theta_2 - theta_4, theta_5 - theta_3, theta_5 - theta_4;
//   second-block terms read back from first-block cells of the twin row, as
//   (row, second-block column, direction component) = +-(twin row, column):
//   every PQ bus i: the eight kinds with the same sign
// Emitted by evaluators/emitter from network "pf5a" and plan "pf5a". Do not edit: change those, re-run.
#include <cmath>

#include "evaluators/common/dense_entry.h"
#include "evaluators/common/structural_zeros.h"
#include "evaluators/small/pf5a.h"

namespace pf5a {

void evaluateModel(double* F, double* J, const double* p, const double* x, const double* s,
                   const double* w) {
  // -- NetworkParameters read: fixed magnitudes, then B and G --
  const double V_1 = p[0];
  const double V_2 = p[1];
  const double V_3 = p[2];
  const double B_4_1 = p[4];
  const double B_4_2 = p[6];
  const double B_5_3 = p[8];
  const double B_1_4 = p[9];
  const double B_2_4 = p[10];
  const double B_4_4 = p[11];
  const double B_5_4 = p[12];
  const double B_3_5 = p[13];
  const double B_4_5 = p[14];
  const double B_5_5 = p[15];
  const double G_1_1 = p[16];
  const double G_4_1 = p[17];
  const double G_2_2 = p[18];
  const double G_4_2 = p[19];
  const double G_3_3 = p[20];
  const double G_5_3 = p[21];
  const double G_1_4 = p[22];
  const double G_2_4 = p[23];
  const double G_4_4 = p[24];
  const double G_5_4 = p[25];
  const double G_3_5 = p[26];
  const double G_4_5 = p[27];
  const double G_5_5 = p[28];
  // -- StateVector: angles and magnitudes --
  const double theta_2 = x[0];
  const double theta_3 = x[1];
  const double V_4 = x[2];
  const double theta_4 = x[3];
  const double V_5 = x[4];
  const double theta_5 = x[5];
  // -- DirectionVector --
  const double wtheta_2 = w[0];
  const double wtheta_3 = w[1];
  const double wV_4 = w[2];
  const double wtheta_4 = w[3];
  const double wV_5 = w[4];
  const double wtheta_5 = w[5];
  // -- MismatchVector: rows P_1..P_5, then Q_4..Q_5 --
  const double VV_1_1 = V_1 * V_1;
  const double VV_1_4 = V_1 * V_4;
  const double c_4_1 = std::cos(theta_4);
  const double s_4_1 = std::sin(theta_4);
  const double T_1_4 = G_1_4 * c_4_1 - B_1_4 * s_4_1;
  const double VVT_1_4 = VV_1_4 * T_1_4;
  F[0] = VV_1_1 * G_1_1 + VVT_1_4 - s[0];  // P_1
  const double VV_2_2 = V_2 * V_2;
  const double VV_2_4 = V_2 * V_4;
  const double theta_2_4 = theta_2 - theta_4;
  const double c_2_4 = std::cos(theta_2_4);
  const double s_2_4 = std::sin(theta_2_4);
  const double T_2_4 = G_2_4 * c_2_4 + B_2_4 * s_2_4;
  const double VVT_2_4 = VV_2_4 * T_2_4;
  F[1] = VV_2_2 * G_2_2 + VVT_2_4 - s[1];  // P_2
  const double VV_3_3 = V_3 * V_3;
  const double VV_3_5 = V_3 * V_5;
  const double theta_5_3 = theta_5 - theta_3;
  const double c_5_3 = std::cos(theta_5_3);
  const double s_5_3 = std::sin(theta_5_3);
  const double T_3_5 = G_3_5 * c_5_3 - B_3_5 * s_5_3;
  const double VVT_3_5 = VV_3_5 * T_3_5;
  F[2] = VV_3_3 * G_3_3 + VVT_3_5 - s[2];  // P_3
  const double VV_4_4 = V_4 * V_4;
  const double T_4_1 = G_4_1 * c_4_1 + B_4_1 * s_4_1;
  const double VVT_4_1 = VV_1_4 * T_4_1;
  const double T_4_2 = G_4_2 * c_2_4 - B_4_2 * s_2_4;
  const double VVT_4_2 = VV_2_4 * T_4_2;
  const double VV_4_5 = V_4 * V_5;
  const double theta_5_4 = theta_5 - theta_4;
  const double c_5_4 = std::cos(theta_5_4);
  const double s_5_4 = std::sin(theta_5_4);
  const double T_4_5 = G_4_5 * c_5_4 - B_4_5 * s_5_4;
  const double VVT_4_5 = VV_4_5 * T_4_5;
  const double sumVVT_4 = VVT_4_1 + VVT_4_2 + VVT_4_5;
  F[3] = VV_4_4 * G_4_4 + sumVVT_4 - s[3];  // P_4
  const double VV_5_5 = V_5 * V_5;
  const double T_5_3 = G_5_3 * c_5_3 + B_5_3 * s_5_3;
  const double VVT_5_3 = VV_3_5 * T_5_3;
  const double T_5_4 = G_5_4 * c_5_4 + B_5_4 * s_5_4;
  const double VVT_5_4 = VV_4_5 * T_5_4;
  const double sumVVT_5 = VVT_5_3 + VVT_5_4;
  F[4] = VV_5_5 * G_5_5 + sumVVT_5 - s[4];  // P_5
  const double U_4_1 = G_4_1 * s_4_1 - B_4_1 * c_4_1;
  const double VVU_4_1 = VV_1_4 * U_4_1;
  const double U_4_2 = -G_4_2 * s_2_4 - B_4_2 * c_2_4;
  const double VVU_4_2 = VV_2_4 * U_4_2;
  const double U_4_5 = -G_4_5 * s_5_4 - B_4_5 * c_5_4;
  const double VVU_4_5 = VV_4_5 * U_4_5;
  const double sumVVU_4 = VVU_4_1 + VVU_4_2 + VVU_4_5;
  F[5] = -VV_4_4 * B_4_4 + sumVVU_4 - s[5];  // Q_4
  const double U_5_3 = G_5_3 * s_5_3 - B_5_3 * c_5_3;
  const double VVU_5_3 = VV_3_5 * U_5_3;
  const double U_5_4 = G_5_4 * s_5_4 - B_5_4 * c_5_4;
  const double VVU_5_4 = VV_4_5 * U_5_4;
  const double sumVVU_5 = VVU_5_3 + VVU_5_4;
  F[6] = -VV_5_5 * B_5_5 + sumVVU_5 - s[6];  // Q_5
  // -- first block, column theta_2 (J offsets 0-6) --
  J[0] = 0.0;
  const double U_2_4 = G_2_4 * s_2_4 - B_2_4 * c_2_4;
  const double VVU_2_4 = VV_2_4 * U_2_4;
  J[1] = -VVU_2_4;  // P_2
  J[2] = 0.0;
  J[3] = VVU_4_2;  // P_4
  J[4] = 0.0;
  J[5] = -VVT_4_2;  // Q_4
  J[6] = 0.0;
  // -- first block, column theta_3 (J offsets 7-13) --
  powerflow::storeZeroPair(J + 7);
  const double U_3_5 = -G_3_5 * s_5_3 - B_3_5 * c_5_3;
  const double VVU_3_5 = VV_3_5 * U_3_5;
  J[9] = -VVU_3_5;  // P_3
  J[10] = 0.0;
  J[11] = VVU_5_3;  // P_5
  J[12] = 0.0;
  J[13] = -VVT_5_3;  // Q_5
  // -- first block, column V_4 (J offsets 14-20) --
  const double V1T_1_4 = V_1 * T_1_4;
  J[14] = V1T_1_4;  // P_1
  const double V2T_2_4 = V_2 * T_2_4;
  J[15] = V2T_2_4;  // P_2
  J[16] = 0.0;
  const double twoG_4_4 = 2.0 * G_4_4;
  const double V1T_4_1 = V_1 * T_4_1;
  const double V2T_4_2 = V_2 * T_4_2;
  const double V5T_4_5 = V_5 * T_4_5;
  const double sumVT_4 = V1T_4_1 + V2T_4_2 + V5T_4_5;
  J[17] = twoG_4_4 * V_4 + sumVT_4;  // P_4
  const double V5T_5_4 = V_5 * T_5_4;
  J[18] = V5T_5_4;  // P_5
  const double twoB_4_4 = 2.0 * B_4_4;
  const double V1U_4_1 = V_1 * U_4_1;
  const double V2U_4_2 = V_2 * U_4_2;
  const double V5U_4_5 = V_5 * U_4_5;
  const double sumVU_4 = V1U_4_1 + V2U_4_2 + V5U_4_5;
  J[19] = -twoB_4_4 * V_4 + sumVU_4;  // Q_4
  const double V5U_5_4 = V_5 * U_5_4;
  J[20] = V5U_5_4;  // Q_5
  // -- first block, column theta_4 (J offsets 21-27) --
  const double U_1_4 = -G_1_4 * s_4_1 - B_1_4 * c_4_1;
  const double VVU_1_4 = VV_1_4 * U_1_4;
  J[21] = VVU_1_4;  // P_1
  J[22] = VVU_2_4;  // P_2
  J[23] = 0.0;
  J[24] = -sumVVU_4;  // P_4
  J[25] = VVU_5_4;  // P_5
  J[26] = sumVVT_4;  // Q_4
  J[27] = -VVT_5_4;  // Q_5
  // -- first block, column V_5 (J offsets 28-34) --
  powerflow::storeZeroPair(J + 28);
  const double V3T_3_5 = V_3 * T_3_5;
  J[30] = V3T_3_5;  // P_3
  const double V4T_4_5 = V_4 * T_4_5;
  J[31] = V4T_4_5;  // P_4
  const double twoG_5_5 = 2.0 * G_5_5;
  const double V3T_5_3 = V_3 * T_5_3;
  const double V4T_5_4 = V_4 * T_5_4;
  const double sumVT_5 = V3T_5_3 + V4T_5_4;
  J[32] = twoG_5_5 * V_5 + sumVT_5;  // P_5
  const double V4U_4_5 = V_4 * U_4_5;
  J[33] = V4U_4_5;  // Q_4
  const double twoB_5_5 = 2.0 * B_5_5;
  const double V3U_5_3 = V_3 * U_5_3;
  const double V4U_5_4 = V_4 * U_5_4;
  const double sumVU_5 = V3U_5_3 + V4U_5_4;
  J[34] = -twoB_5_5 * V_5 + sumVU_5;  // Q_5
  // -- first block, column theta_5 (J offsets 35-41) --
  powerflow::storeZeroPair(J + 35);
  J[37] = VVU_3_5;  // P_3
  J[38] = VVU_4_5;  // P_4
  J[39] = -sumVVU_5;  // P_5
  J[40] = -VVT_4_5;  // Q_4
  J[41] = sumVVT_5;  // Q_5
  // -- second block, column theta_2 (J offsets 42-48) --
  J[42] = 0.0;
  const double VVT_2_4_wtheta_2 = VVT_2_4 * wtheta_2;
  const double V2U_2_4 = V_2 * U_2_4;
  const double V2U_2_4_wV_4 = V2U_2_4 * wV_4;
  const double VVT_2_4_wtheta_4 = VVT_2_4 * wtheta_4;
  J[43] = -VVT_2_4_wtheta_2 - V2U_2_4_wV_4 + VVT_2_4_wtheta_4;  // P_2
  J[44] = 0.0;
  J[45] = J[5] * wtheta_2 + V2U_4_2 * wV_4 + VVT_4_2 * wtheta_4;  // P_4
  J[46] = 0.0;
  J[47] = -VVU_4_2 * wtheta_2 - V2T_4_2 * wV_4 + J[3] * wtheta_4;  // Q_4
  J[48] = 0.0;
  // -- second block, column theta_3 (J offsets 49-55) --
  powerflow::storeZeroPair(J + 49);
  const double VVT_3_5_wtheta_3 = VVT_3_5 * wtheta_3;
  const double V3U_3_5 = V_3 * U_3_5;
  const double V3U_3_5_wV_5 = V3U_3_5 * wV_5;
  const double VVT_3_5_wtheta_5 = VVT_3_5 * wtheta_5;
  J[51] = -VVT_3_5_wtheta_3 - V3U_3_5_wV_5 + VVT_3_5_wtheta_5;  // P_3
  J[52] = 0.0;
  J[53] = J[13] * wtheta_3 + V3U_5_3 * wV_5 + VVT_5_3 * wtheta_5;  // P_5
  J[54] = 0.0;
  J[55] = -VVU_5_3 * wtheta_3 - V3T_5_3 * wV_5 + J[11] * wtheta_5;  // Q_5
  // -- second block, column V_4 (J offsets 56-62) --
  const double V1U_1_4 = V_1 * U_1_4;
  J[56] = V1U_1_4 * wtheta_4;  // P_1
  J[57] = -V2U_2_4 * wtheta_2 + V2U_2_4 * wtheta_4;  // P_2
  J[58] = 0.0;
  J[59] = V2U_4_2 * wtheta_2 + twoG_4_4 * wV_4 - sumVU_4 * wtheta_4 + T_4_5 * wV_5
      + V5U_4_5 * wtheta_5;  // P_4
  J[60] = J[20] * wtheta_4 + T_5_4 * wV_5 - V5U_5_4 * wtheta_5;  // P_5
  J[61] = -V2T_4_2 * wtheta_2 - twoB_4_4 * wV_4 + sumVT_4 * wtheta_4 + U_4_5 * wV_5
      - V5T_4_5 * wtheta_5;  // Q_4
  J[62] = -V5T_5_4 * wtheta_4 + U_5_4 * wV_5 + J[18] * wtheta_5;  // Q_5
  // -- second block, column theta_4 (J offsets 63-69) --
  J[63] = V1U_1_4 * wV_4 - VVT_1_4 * wtheta_4;  // P_1
  J[64] = VVT_2_4_wtheta_2 + V2U_2_4_wV_4 - VVT_2_4_wtheta_4;  // P_2
  J[65] = 0.0;
  J[66] = VVT_4_2 * wtheta_2 - sumVU_4 * wV_4 - sumVVT_4 * wtheta_4 - V4U_4_5 * wV_5
      + VVT_4_5 * wtheta_5;  // P_4
  J[67] = J[20] * wV_4 + J[27] * wtheta_4 + V4U_5_4 * wV_5 + VVT_5_4 * wtheta_5;  // P_5
  J[68] = J[3] * wtheta_2 + sumVT_4 * wV_4 + J[24] * wtheta_4 + J[31] * wV_5 + J[38] * wtheta_5;  // Q_4
  J[69] = -V5T_5_4 * wV_4 - VVU_5_4 * wtheta_4 - V4T_5_4 * wV_5 + J[25] * wtheta_5;  // Q_5
  // -- second block, column V_5 (J offsets 70-76) --
  powerflow::storeZeroPair(J + 70);
  J[72] = -V3U_3_5 * wtheta_3 + V3U_3_5 * wtheta_5;  // P_3
  J[73] = T_4_5 * wV_4 - V4U_4_5 * wtheta_4 + J[33] * wtheta_5;  // P_4
  J[74] = V3U_5_3 * wtheta_3 + T_5_4 * wV_4 + V4U_5_4 * wtheta_4 + twoG_5_5 * wV_5
      - sumVU_5 * wtheta_5;  // P_5
  J[75] = U_4_5 * wV_4 + J[31] * wtheta_4 - V4T_4_5 * wtheta_5;  // Q_4
  J[76] = -V3T_5_3 * wtheta_3 + U_5_4 * wV_4 - V4T_5_4 * wtheta_4 - twoB_5_5 * wV_5
      + sumVT_5 * wtheta_5;  // Q_5
  // -- second block, column theta_5 (J offsets 77-83) --
  powerflow::storeZeroPair(J + 77);
  J[79] = VVT_3_5_wtheta_3 + V3U_3_5_wV_5 - VVT_3_5_wtheta_5;  // P_3
  J[80] = V5U_4_5 * wV_4 + VVT_4_5 * wtheta_4 + J[33] * wV_5 + J[40] * wtheta_5;  // P_4
  J[81] = VVT_5_3 * wtheta_3 - V5U_5_4 * wV_4 + VVT_5_4 * wtheta_4 - sumVU_5 * wV_5
      - sumVVT_5 * wtheta_5;  // P_5
  J[82] = -V5T_4_5 * wV_4 + J[38] * wtheta_4 - V4T_4_5 * wV_5 - VVU_4_5 * wtheta_5;  // Q_4
  J[83] = J[11] * wtheta_3 + J[18] * wV_4 + J[25] * wtheta_4 + sumVT_5 * wV_5 + J[39] * wtheta_5;  // Q_5
}

}  // namespace pf5a

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  static const powerflow::DenseEvaluatorShape kShape = {7, 6, 29};
  powerflow::runDenseEntry(kShape, pf5a::evaluateModel, nlhs, plhs, nrhs, prhs);
}
