// pf14: straight-line evaluation of the MismatchVector and the ExtendedJacobian for
// one fixed 14-bus network.
//   [F, J] = pf14(p, x, s, w)   p NetworkParameters (113), x StateVector (22),
//                               s InjectionVector (23), w DirectionVector (22);
//                               F MismatchVector 23 x 1, J ExtendedJacobian 23 x 44
// Network: 14 buses; buses 1..5 have a fixed magnitude (bus 1 is the angle reference,
//   theta_1 = 0); PQ buses 6..14 have V and theta in x. Layout packed: p = V_1..V_5, then
//   B and G on their pattern, column by column, rows ascending. 20 coupled pairs:
//   (1,2) (1,7) (2,3) (2,6) (2,7) (3,6) (4,7) (4,11) (4,12) (4,13) (5,8) (6,7) (6,8) (6,9) (8,9)
//   (9,10) (9,14) (10,11) (12,13) (13,14)
//   x = [theta_2..theta_5, then V_k, theta_k of each PQ bus k]; w like x;
//   rows P_1..P_14, then Q_6..Q_14; J(:, m) = dF/dx_m, J(:, 22 + m) = d(J(:, 1:22) w)/dx_m.
// Closed forms, for bus i and each coupled bus j (c_i_j, s_i_j: cos, sin of theta_i - theta_j):
//   T_i_j = G_i_j c_i_j + B_i_j s_i_j           U_i_j = G_i_j s_i_j - B_i_j c_i_j
//   P_i = V_i^2 G_i_i + sum_j V_i V_j T_i_j     Q_i = -V_i^2 B_i_i + sum_j V_i V_j U_i_j
//   dP_i/dtheta_j = V_i V_j U_i_j   dP_i/dtheta_i = -sum_j V_i V_j U_i_j   dP_i/dV_j = V_i T_i_j
//   dP_i/dV_i = 2 V_i G_i_i + sum_j V_j T_i_j   dQ_i/dtheta_j = -V_i V_j T_i_j
//   dQ_i/dtheta_i = sum_j V_i V_j T_i_j   dQ_i/dV_j = V_i U_i_j   dQ_i/dV_i = -2 V_i B_i_i + sum_j V_j U_i_j
//   second block: each cell sum_k d2F/(dx_m dx_k) w_k, one product per direction component.
// Plan "pf14": sines and cosines of
//   theta_2, theta_7, theta_3 - theta_2, theta_2 - theta_6, theta_2 - theta_7, theta_3 - theta_6,
//   theta_4 - theta_7, theta_4 - theta_11, theta_4 - theta_12, theta_4 - theta_13,
//   theta_8 - theta_5, theta_7 - theta_6, theta_8 - theta_6, theta_9 - theta_6, theta_9 - theta_8,
//   theta_10 - theta_9, theta_14 - theta_9, theta_11 - theta_10, theta_13 - theta_12,
//   theta_14 - theta_13;
//   second-block terms read back from first-block cells of the twin row, as
//   (row, second-block column, direction component) = +-(twin row, column):
//   every PQ bus i: all sixteen kinds
//   single neighbour: (P_5, theta_8) = -(P_5, theta_5), read back.
// Emitted by evaluators/emitter from network "pf14" and plan "pf14". Do not edit: change those, re-run.
#include <cmath>

#include "evaluators/common/dense_entry.h"
#include "evaluators/common/structural_zeros.h"
#include "evaluators/small/pf14.h"

namespace pf14 {

void evaluateModel(double* F, double* J, const double* p, const double* x, const double* s,
                   const double* w) {
  // -- NetworkParameters read: fixed magnitudes, then B and G --
  const double V_1 = p[0];
  const double V_2 = p[1];
  const double V_3 = p[2];
  const double V_4 = p[3];
  const double V_5 = p[4];
  const double B_2_1 = p[6];
  const double B_7_1 = p[7];
  const double B_1_2 = p[8];
  const double B_3_2 = p[10];
  const double B_6_2 = p[11];
  const double B_7_2 = p[12];
  const double B_2_3 = p[13];
  const double B_6_3 = p[15];
  const double B_7_4 = p[17];
  const double B_11_4 = p[18];
  const double B_12_4 = p[19];
  const double B_13_4 = p[20];
  const double B_8_5 = p[22];
  const double B_2_6 = p[23];
  const double B_3_6 = p[24];
  const double B_6_6 = p[25];
  const double B_7_6 = p[26];
  const double B_8_6 = p[27];
  const double B_9_6 = p[28];
  const double B_1_7 = p[29];
  const double B_2_7 = p[30];
  const double B_4_7 = p[31];
  const double B_6_7 = p[32];
  const double B_7_7 = p[33];
  const double B_5_8 = p[34];
  const double B_6_8 = p[35];
  const double B_8_8 = p[36];
  const double B_9_8 = p[37];
  const double B_6_9 = p[38];
  const double B_8_9 = p[39];
  const double B_9_9 = p[40];
  const double B_10_9 = p[41];
  const double B_14_9 = p[42];
  const double B_9_10 = p[43];
  const double B_10_10 = p[44];
  const double B_11_10 = p[45];
  const double B_4_11 = p[46];
  const double B_10_11 = p[47];
  const double B_11_11 = p[48];
  const double B_4_12 = p[49];
  const double B_12_12 = p[50];
  const double B_13_12 = p[51];
  const double B_4_13 = p[52];
  const double B_12_13 = p[53];
  const double B_13_13 = p[54];
  const double B_14_13 = p[55];
  const double B_9_14 = p[56];
  const double B_13_14 = p[57];
  const double B_14_14 = p[58];
  const double G_1_1 = p[59];
  const double G_2_1 = p[60];
  const double G_7_1 = p[61];
  const double G_1_2 = p[62];
  const double G_2_2 = p[63];
  const double G_3_2 = p[64];
  const double G_6_2 = p[65];
  const double G_7_2 = p[66];
  const double G_2_3 = p[67];
  const double G_3_3 = p[68];
  const double G_6_3 = p[69];
  const double G_4_4 = p[70];
  const double G_7_4 = p[71];
  const double G_11_4 = p[72];
  const double G_12_4 = p[73];
  const double G_13_4 = p[74];
  const double G_5_5 = p[75];
  const double G_8_5 = p[76];
  const double G_2_6 = p[77];
  const double G_3_6 = p[78];
  const double G_6_6 = p[79];
  const double G_7_6 = p[80];
  const double G_8_6 = p[81];
  const double G_9_6 = p[82];
  const double G_1_7 = p[83];
  const double G_2_7 = p[84];
  const double G_4_7 = p[85];
  const double G_6_7 = p[86];
  const double G_7_7 = p[87];
  const double G_5_8 = p[88];
  const double G_6_8 = p[89];
  const double G_8_8 = p[90];
  const double G_9_8 = p[91];
  const double G_6_9 = p[92];
  const double G_8_9 = p[93];
  const double G_9_9 = p[94];
  const double G_10_9 = p[95];
  const double G_14_9 = p[96];
  const double G_9_10 = p[97];
  const double G_10_10 = p[98];
  const double G_11_10 = p[99];
  const double G_4_11 = p[100];
  const double G_10_11 = p[101];
  const double G_11_11 = p[102];
  const double G_4_12 = p[103];
  const double G_12_12 = p[104];
  const double G_13_12 = p[105];
  const double G_4_13 = p[106];
  const double G_12_13 = p[107];
  const double G_13_13 = p[108];
  const double G_14_13 = p[109];
  const double G_9_14 = p[110];
  const double G_13_14 = p[111];
  const double G_14_14 = p[112];
  // -- StateVector: angles and magnitudes --
  const double theta_2 = x[0];
  const double theta_3 = x[1];
  const double theta_4 = x[2];
  const double theta_5 = x[3];
  const double V_6 = x[4];
  const double theta_6 = x[5];
  const double V_7 = x[6];
  const double theta_7 = x[7];
  const double V_8 = x[8];
  const double theta_8 = x[9];
  const double V_9 = x[10];
  const double theta_9 = x[11];
  const double V_10 = x[12];
  const double theta_10 = x[13];
  const double V_11 = x[14];
  const double theta_11 = x[15];
  const double V_12 = x[16];
  const double theta_12 = x[17];
  const double V_13 = x[18];
  const double theta_13 = x[19];
  const double V_14 = x[20];
  const double theta_14 = x[21];
  // -- DirectionVector --
  const double wtheta_2 = w[0];
  const double wtheta_3 = w[1];
  const double wtheta_4 = w[2];
  const double wtheta_5 = w[3];
  const double wV_6 = w[4];
  const double wtheta_6 = w[5];
  const double wV_7 = w[6];
  const double wtheta_7 = w[7];
  const double wV_8 = w[8];
  const double wtheta_8 = w[9];
  const double wV_9 = w[10];
  const double wtheta_9 = w[11];
  const double wV_10 = w[12];
  const double wtheta_10 = w[13];
  const double wV_11 = w[14];
  const double wtheta_11 = w[15];
  const double wV_12 = w[16];
  const double wtheta_12 = w[17];
  const double wV_13 = w[18];
  const double wtheta_13 = w[19];
  const double wV_14 = w[20];
  const double wtheta_14 = w[21];
  // -- MismatchVector: rows P_1..P_14, then Q_6..Q_14 --
  const double VV_1_1 = V_1 * V_1;
  const double VV_1_2 = V_1 * V_2;
  const double c_2_1 = std::cos(theta_2);
  const double s_2_1 = std::sin(theta_2);
  const double T_1_2 = G_1_2 * c_2_1 - B_1_2 * s_2_1;
  const double VVT_1_2 = VV_1_2 * T_1_2;
  const double VV_1_7 = V_1 * V_7;
  const double c_7_1 = std::cos(theta_7);
  const double s_7_1 = std::sin(theta_7);
  const double T_1_7 = G_1_7 * c_7_1 - B_1_7 * s_7_1;
  const double VVT_1_7 = VV_1_7 * T_1_7;
  const double sumVVT_1 = VVT_1_2 + VVT_1_7;
  F[0] = VV_1_1 * G_1_1 + sumVVT_1 - s[0];  // P_1
  const double VV_2_2 = V_2 * V_2;
  const double T_2_1 = G_2_1 * c_2_1 + B_2_1 * s_2_1;
  const double VVT_2_1 = VV_1_2 * T_2_1;
  const double VV_2_3 = V_2 * V_3;
  const double theta_3_2 = theta_3 - theta_2;
  const double c_3_2 = std::cos(theta_3_2);
  const double s_3_2 = std::sin(theta_3_2);
  const double T_2_3 = G_2_3 * c_3_2 - B_2_3 * s_3_2;
  const double VVT_2_3 = VV_2_3 * T_2_3;
  const double VV_2_6 = V_2 * V_6;
  const double theta_2_6 = theta_2 - theta_6;
  const double c_2_6 = std::cos(theta_2_6);
  const double s_2_6 = std::sin(theta_2_6);
  const double T_2_6 = G_2_6 * c_2_6 + B_2_6 * s_2_6;
  const double VVT_2_6 = VV_2_6 * T_2_6;
  const double VV_2_7 = V_2 * V_7;
  const double theta_2_7 = theta_2 - theta_7;
  const double c_2_7 = std::cos(theta_2_7);
  const double s_2_7 = std::sin(theta_2_7);
  const double T_2_7 = G_2_7 * c_2_7 + B_2_7 * s_2_7;
  const double VVT_2_7 = VV_2_7 * T_2_7;
  const double sumVVT_2 = VVT_2_1 + VVT_2_3 + VVT_2_6 + VVT_2_7;
  F[1] = VV_2_2 * G_2_2 + sumVVT_2 - s[1];  // P_2
  const double VV_3_3 = V_3 * V_3;
  const double T_3_2 = G_3_2 * c_3_2 + B_3_2 * s_3_2;
  const double VVT_3_2 = VV_2_3 * T_3_2;
  const double VV_3_6 = V_3 * V_6;
  const double theta_3_6 = theta_3 - theta_6;
  const double c_3_6 = std::cos(theta_3_6);
  const double s_3_6 = std::sin(theta_3_6);
  const double T_3_6 = G_3_6 * c_3_6 + B_3_6 * s_3_6;
  const double VVT_3_6 = VV_3_6 * T_3_6;
  const double sumVVT_3 = VVT_3_2 + VVT_3_6;
  F[2] = VV_3_3 * G_3_3 + sumVVT_3 - s[2];  // P_3
  const double VV_4_4 = V_4 * V_4;
  const double VV_4_7 = V_4 * V_7;
  const double theta_4_7 = theta_4 - theta_7;
  const double c_4_7 = std::cos(theta_4_7);
  const double s_4_7 = std::sin(theta_4_7);
  const double T_4_7 = G_4_7 * c_4_7 + B_4_7 * s_4_7;
  const double VVT_4_7 = VV_4_7 * T_4_7;
  const double VV_4_11 = V_4 * V_11;
  const double theta_4_11 = theta_4 - theta_11;
  const double c_4_11 = std::cos(theta_4_11);
  const double s_4_11 = std::sin(theta_4_11);
  const double T_4_11 = G_4_11 * c_4_11 + B_4_11 * s_4_11;
  const double VVT_4_11 = VV_4_11 * T_4_11;
  const double VV_4_12 = V_4 * V_12;
  const double theta_4_12 = theta_4 - theta_12;
  const double c_4_12 = std::cos(theta_4_12);
  const double s_4_12 = std::sin(theta_4_12);
  const double T_4_12 = G_4_12 * c_4_12 + B_4_12 * s_4_12;
  const double VVT_4_12 = VV_4_12 * T_4_12;
  const double VV_4_13 = V_4 * V_13;
  const double theta_4_13 = theta_4 - theta_13;
  const double c_4_13 = std::cos(theta_4_13);
  const double s_4_13 = std::sin(theta_4_13);
  const double T_4_13 = G_4_13 * c_4_13 + B_4_13 * s_4_13;
  const double VVT_4_13 = VV_4_13 * T_4_13;
  const double sumVVT_4 = VVT_4_7 + VVT_4_11 + VVT_4_12 + VVT_4_13;
  F[3] = VV_4_4 * G_4_4 + sumVVT_4 - s[3];  // P_4
  const double VV_5_5 = V_5 * V_5;
  const double VV_5_8 = V_5 * V_8;
  const double theta_8_5 = theta_8 - theta_5;
  const double c_8_5 = std::cos(theta_8_5);
  const double s_8_5 = std::sin(theta_8_5);
  const double T_5_8 = G_5_8 * c_8_5 - B_5_8 * s_8_5;
  const double VVT_5_8 = VV_5_8 * T_5_8;
  F[4] = VV_5_5 * G_5_5 + VVT_5_8 - s[4];  // P_5
  const double VV_6_6 = V_6 * V_6;
  const double T_6_2 = G_6_2 * c_2_6 - B_6_2 * s_2_6;
  const double VVT_6_2 = VV_2_6 * T_6_2;
  const double T_6_3 = G_6_3 * c_3_6 - B_6_3 * s_3_6;
  const double VVT_6_3 = VV_3_6 * T_6_3;
  const double VV_6_7 = V_6 * V_7;
  const double theta_7_6 = theta_7 - theta_6;
  const double c_7_6 = std::cos(theta_7_6);
  const double s_7_6 = std::sin(theta_7_6);
  const double T_6_7 = G_6_7 * c_7_6 - B_6_7 * s_7_6;
  const double VVT_6_7 = VV_6_7 * T_6_7;
  const double VV_6_8 = V_6 * V_8;
  const double theta_8_6 = theta_8 - theta_6;
  const double c_8_6 = std::cos(theta_8_6);
  const double s_8_6 = std::sin(theta_8_6);
  const double T_6_8 = G_6_8 * c_8_6 - B_6_8 * s_8_6;
  const double VVT_6_8 = VV_6_8 * T_6_8;
  const double VV_6_9 = V_6 * V_9;
  const double theta_9_6 = theta_9 - theta_6;
  const double c_9_6 = std::cos(theta_9_6);
  const double s_9_6 = std::sin(theta_9_6);
  const double T_6_9 = G_6_9 * c_9_6 - B_6_9 * s_9_6;
  const double VVT_6_9 = VV_6_9 * T_6_9;
  const double sumVVT_6 = VVT_6_2 + VVT_6_3 + VVT_6_7 + VVT_6_8 + VVT_6_9;
  F[5] = VV_6_6 * G_6_6 + sumVVT_6 - s[5];  // P_6
  const double VV_7_7 = V_7 * V_7;
  const double T_7_1 = G_7_1 * c_7_1 + B_7_1 * s_7_1;
  const double VVT_7_1 = VV_1_7 * T_7_1;
  const double T_7_2 = G_7_2 * c_2_7 - B_7_2 * s_2_7;
  const double VVT_7_2 = VV_2_7 * T_7_2;
  const double T_7_4 = G_7_4 * c_4_7 - B_7_4 * s_4_7;
  const double VVT_7_4 = VV_4_7 * T_7_4;
  const double T_7_6 = G_7_6 * c_7_6 + B_7_6 * s_7_6;
  const double VVT_7_6 = VV_6_7 * T_7_6;
  const double sumVVT_7 = VVT_7_1 + VVT_7_2 + VVT_7_4 + VVT_7_6;
  F[6] = VV_7_7 * G_7_7 + sumVVT_7 - s[6];  // P_7
  const double VV_8_8 = V_8 * V_8;
  const double T_8_5 = G_8_5 * c_8_5 + B_8_5 * s_8_5;
  const double VVT_8_5 = VV_5_8 * T_8_5;
  const double T_8_6 = G_8_6 * c_8_6 + B_8_6 * s_8_6;
  const double VVT_8_6 = VV_6_8 * T_8_6;
  const double VV_8_9 = V_8 * V_9;
  const double theta_9_8 = theta_9 - theta_8;
  const double c_9_8 = std::cos(theta_9_8);
  const double s_9_8 = std::sin(theta_9_8);
  const double T_8_9 = G_8_9 * c_9_8 - B_8_9 * s_9_8;
  const double VVT_8_9 = VV_8_9 * T_8_9;
  const double sumVVT_8 = VVT_8_5 + VVT_8_6 + VVT_8_9;
  F[7] = VV_8_8 * G_8_8 + sumVVT_8 - s[7];  // P_8
  const double VV_9_9 = V_9 * V_9;
  const double T_9_6 = G_9_6 * c_9_6 + B_9_6 * s_9_6;
  const double VVT_9_6 = VV_6_9 * T_9_6;
  const double T_9_8 = G_9_8 * c_9_8 + B_9_8 * s_9_8;
  const double VVT_9_8 = VV_8_9 * T_9_8;
  const double VV_9_10 = V_9 * V_10;
  const double theta_10_9 = theta_10 - theta_9;
  const double c_10_9 = std::cos(theta_10_9);
  const double s_10_9 = std::sin(theta_10_9);
  const double T_9_10 = G_9_10 * c_10_9 - B_9_10 * s_10_9;
  const double VVT_9_10 = VV_9_10 * T_9_10;
  const double VV_9_14 = V_9 * V_14;
  const double theta_14_9 = theta_14 - theta_9;
  const double c_14_9 = std::cos(theta_14_9);
  const double s_14_9 = std::sin(theta_14_9);
  const double T_9_14 = G_9_14 * c_14_9 - B_9_14 * s_14_9;
  const double VVT_9_14 = VV_9_14 * T_9_14;
  const double sumVVT_9 = VVT_9_6 + VVT_9_8 + VVT_9_10 + VVT_9_14;
  F[8] = VV_9_9 * G_9_9 + sumVVT_9 - s[8];  // P_9
  const double VV_10_10 = V_10 * V_10;
  const double T_10_9 = G_10_9 * c_10_9 + B_10_9 * s_10_9;
  const double VVT_10_9 = VV_9_10 * T_10_9;
  const double VV_10_11 = V_10 * V_11;
  const double theta_11_10 = theta_11 - theta_10;
  const double c_11_10 = std::cos(theta_11_10);
  const double s_11_10 = std::sin(theta_11_10);
  const double T_10_11 = G_10_11 * c_11_10 - B_10_11 * s_11_10;
  const double VVT_10_11 = VV_10_11 * T_10_11;
  const double sumVVT_10 = VVT_10_9 + VVT_10_11;
  F[9] = VV_10_10 * G_10_10 + sumVVT_10 - s[9];  // P_10
  const double VV_11_11 = V_11 * V_11;
  const double T_11_4 = G_11_4 * c_4_11 - B_11_4 * s_4_11;
  const double VVT_11_4 = VV_4_11 * T_11_4;
  const double T_11_10 = G_11_10 * c_11_10 + B_11_10 * s_11_10;
  const double VVT_11_10 = VV_10_11 * T_11_10;
  const double sumVVT_11 = VVT_11_4 + VVT_11_10;
  F[10] = VV_11_11 * G_11_11 + sumVVT_11 - s[10];  // P_11
  const double VV_12_12 = V_12 * V_12;
  const double T_12_4 = G_12_4 * c_4_12 - B_12_4 * s_4_12;
  const double VVT_12_4 = VV_4_12 * T_12_4;
  const double VV_12_13 = V_12 * V_13;
  const double theta_13_12 = theta_13 - theta_12;
  const double c_13_12 = std::cos(theta_13_12);
  const double s_13_12 = std::sin(theta_13_12);
  const double T_12_13 = G_12_13 * c_13_12 - B_12_13 * s_13_12;
  const double VVT_12_13 = VV_12_13 * T_12_13;
  const double sumVVT_12 = VVT_12_4 + VVT_12_13;
  F[11] = VV_12_12 * G_12_12 + sumVVT_12 - s[11];  // P_12
  const double VV_13_13 = V_13 * V_13;
  const double T_13_4 = G_13_4 * c_4_13 - B_13_4 * s_4_13;
  const double VVT_13_4 = VV_4_13 * T_13_4;
  const double T_13_12 = G_13_12 * c_13_12 + B_13_12 * s_13_12;
  const double VVT_13_12 = VV_12_13 * T_13_12;
  const double VV_13_14 = V_13 * V_14;
  const double theta_14_13 = theta_14 - theta_13;
  const double c_14_13 = std::cos(theta_14_13);
  const double s_14_13 = std::sin(theta_14_13);
  const double T_13_14 = G_13_14 * c_14_13 - B_13_14 * s_14_13;
  const double VVT_13_14 = VV_13_14 * T_13_14;
  const double sumVVT_13 = VVT_13_4 + VVT_13_12 + VVT_13_14;
  F[12] = VV_13_13 * G_13_13 + sumVVT_13 - s[12];  // P_13
  const double VV_14_14 = V_14 * V_14;
  const double T_14_9 = G_14_9 * c_14_9 + B_14_9 * s_14_9;
  const double VVT_14_9 = VV_9_14 * T_14_9;
  const double T_14_13 = G_14_13 * c_14_13 + B_14_13 * s_14_13;
  const double VVT_14_13 = VV_13_14 * T_14_13;
  const double sumVVT_14 = VVT_14_9 + VVT_14_13;
  F[13] = VV_14_14 * G_14_14 + sumVVT_14 - s[13];  // P_14
  const double U_6_2 = -G_6_2 * s_2_6 - B_6_2 * c_2_6;
  const double VVU_6_2 = VV_2_6 * U_6_2;
  const double U_6_3 = -G_6_3 * s_3_6 - B_6_3 * c_3_6;
  const double VVU_6_3 = VV_3_6 * U_6_3;
  const double U_6_7 = -G_6_7 * s_7_6 - B_6_7 * c_7_6;
  const double VVU_6_7 = VV_6_7 * U_6_7;
  const double U_6_8 = -G_6_8 * s_8_6 - B_6_8 * c_8_6;
  const double VVU_6_8 = VV_6_8 * U_6_8;
  const double U_6_9 = -G_6_9 * s_9_6 - B_6_9 * c_9_6;
  const double VVU_6_9 = VV_6_9 * U_6_9;
  const double sumVVU_6 = VVU_6_2 + VVU_6_3 + VVU_6_7 + VVU_6_8 + VVU_6_9;
  F[14] = -VV_6_6 * B_6_6 + sumVVU_6 - s[14];  // Q_6
  const double U_7_1 = G_7_1 * s_7_1 - B_7_1 * c_7_1;
  const double VVU_7_1 = VV_1_7 * U_7_1;
  const double U_7_2 = -G_7_2 * s_2_7 - B_7_2 * c_2_7;
  const double VVU_7_2 = VV_2_7 * U_7_2;
  const double U_7_4 = -G_7_4 * s_4_7 - B_7_4 * c_4_7;
  const double VVU_7_4 = VV_4_7 * U_7_4;
  const double U_7_6 = G_7_6 * s_7_6 - B_7_6 * c_7_6;
  const double VVU_7_6 = VV_6_7 * U_7_6;
  const double sumVVU_7 = VVU_7_1 + VVU_7_2 + VVU_7_4 + VVU_7_6;
  F[15] = -VV_7_7 * B_7_7 + sumVVU_7 - s[15];  // Q_7
  const double U_8_5 = G_8_5 * s_8_5 - B_8_5 * c_8_5;
  const double VVU_8_5 = VV_5_8 * U_8_5;
  const double U_8_6 = G_8_6 * s_8_6 - B_8_6 * c_8_6;
  const double VVU_8_6 = VV_6_8 * U_8_6;
  const double U_8_9 = -G_8_9 * s_9_8 - B_8_9 * c_9_8;
  const double VVU_8_9 = VV_8_9 * U_8_9;
  const double sumVVU_8 = VVU_8_5 + VVU_8_6 + VVU_8_9;
  F[16] = -VV_8_8 * B_8_8 + sumVVU_8 - s[16];  // Q_8
  const double U_9_6 = G_9_6 * s_9_6 - B_9_6 * c_9_6;
  const double VVU_9_6 = VV_6_9 * U_9_6;
  const double U_9_8 = G_9_8 * s_9_8 - B_9_8 * c_9_8;
  const double VVU_9_8 = VV_8_9 * U_9_8;
  const double U_9_10 = -G_9_10 * s_10_9 - B_9_10 * c_10_9;
  const double VVU_9_10 = VV_9_10 * U_9_10;
  const double U_9_14 = -G_9_14 * s_14_9 - B_9_14 * c_14_9;
  const double VVU_9_14 = VV_9_14 * U_9_14;
  const double sumVVU_9 = VVU_9_6 + VVU_9_8 + VVU_9_10 + VVU_9_14;
  F[17] = -VV_9_9 * B_9_9 + sumVVU_9 - s[17];  // Q_9
  const double U_10_9 = G_10_9 * s_10_9 - B_10_9 * c_10_9;
  const double VVU_10_9 = VV_9_10 * U_10_9;
  const double U_10_11 = -G_10_11 * s_11_10 - B_10_11 * c_11_10;
  const double VVU_10_11 = VV_10_11 * U_10_11;
  const double sumVVU_10 = VVU_10_9 + VVU_10_11;
  F[18] = -VV_10_10 * B_10_10 + sumVVU_10 - s[18];  // Q_10
  const double U_11_4 = -G_11_4 * s_4_11 - B_11_4 * c_4_11;
  const double VVU_11_4 = VV_4_11 * U_11_4;
  const double U_11_10 = G_11_10 * s_11_10 - B_11_10 * c_11_10;
  const double VVU_11_10 = VV_10_11 * U_11_10;
  const double sumVVU_11 = VVU_11_4 + VVU_11_10;
  F[19] = -VV_11_11 * B_11_11 + sumVVU_11 - s[19];  // Q_11
  const double U_12_4 = -G_12_4 * s_4_12 - B_12_4 * c_4_12;
  const double VVU_12_4 = VV_4_12 * U_12_4;
  const double U_12_13 = -G_12_13 * s_13_12 - B_12_13 * c_13_12;
  const double VVU_12_13 = VV_12_13 * U_12_13;
  const double sumVVU_12 = VVU_12_4 + VVU_12_13;
  F[20] = -VV_12_12 * B_12_12 + sumVVU_12 - s[20];  // Q_12
  const double U_13_4 = -G_13_4 * s_4_13 - B_13_4 * c_4_13;
  const double VVU_13_4 = VV_4_13 * U_13_4;
  const double U_13_12 = G_13_12 * s_13_12 - B_13_12 * c_13_12;
  const double VVU_13_12 = VV_12_13 * U_13_12;
  const double U_13_14 = -G_13_14 * s_14_13 - B_13_14 * c_14_13;
  const double VVU_13_14 = VV_13_14 * U_13_14;
  const double sumVVU_13 = VVU_13_4 + VVU_13_12 + VVU_13_14;
  F[21] = -VV_13_13 * B_13_13 + sumVVU_13 - s[21];  // Q_13
  const double U_14_9 = G_14_9 * s_14_9 - B_14_9 * c_14_9;
  const double VVU_14_9 = VV_9_14 * U_14_9;
  const double U_14_13 = G_14_13 * s_14_13 - B_14_13 * c_14_13;
  const double VVU_14_13 = VV_13_14 * U_14_13;
  const double sumVVU_14 = VVU_14_9 + VVU_14_13;
  F[22] = -VV_14_14 * B_14_14 + sumVVU_14 - s[22];  // Q_14
  // -- first block, column theta_2 (J offsets 0-22) --
  const double U_1_2 = -G_1_2 * s_2_1 - B_1_2 * c_2_1;
  const double VVU_1_2 = VV_1_2 * U_1_2;
  J[0] = VVU_1_2;  // P_1
  const double U_2_1 = G_2_1 * s_2_1 - B_2_1 * c_2_1;
  const double VVU_2_1 = VV_1_2 * U_2_1;
  const double U_2_3 = -G_2_3 * s_3_2 - B_2_3 * c_3_2;
  const double VVU_2_3 = VV_2_3 * U_2_3;
  const double U_2_6 = G_2_6 * s_2_6 - B_2_6 * c_2_6;
  const double VVU_2_6 = VV_2_6 * U_2_6;
  const double U_2_7 = G_2_7 * s_2_7 - B_2_7 * c_2_7;
  const double VVU_2_7 = VV_2_7 * U_2_7;
  const double sumVVU_2 = VVU_2_1 + VVU_2_3 + VVU_2_6 + VVU_2_7;
  J[1] = -sumVVU_2;  // P_2
  const double U_3_2 = G_3_2 * s_3_2 - B_3_2 * c_3_2;
  const double VVU_3_2 = VV_2_3 * U_3_2;
  J[2] = VVU_3_2;  // P_3
  powerflow::storeZeroPair(J + 3);
  J[5] = VVU_6_2;  // P_6
  J[6] = VVU_7_2;  // P_7
  powerflow::storeZeroPair(J + 7);
  powerflow::storeZeroPair(J + 9);
  powerflow::storeZeroPair(J + 11);
  J[13] = 0.0;
  J[14] = -VVT_6_2;  // Q_6
  J[15] = -VVT_7_2;  // Q_7
  powerflow::storeZeroPair(J + 16);
  powerflow::storeZeroPair(J + 18);
  powerflow::storeZeroPair(J + 20);
  J[22] = 0.0;
  // -- first block, column theta_3 (J offsets 23-45) --
  J[23] = 0.0;
  J[24] = VVU_2_3;  // P_2
  const double U_3_6 = G_3_6 * s_3_6 - B_3_6 * c_3_6;
  const double VVU_3_6 = VV_3_6 * U_3_6;
  const double sumVVU_3 = VVU_3_2 + VVU_3_6;
  J[25] = -sumVVU_3;  // P_3
  powerflow::storeZeroPair(J + 26);
  J[28] = VVU_6_3;  // P_6
  powerflow::storeZeroPair(J + 29);
  powerflow::storeZeroPair(J + 31);
  powerflow::storeZeroPair(J + 33);
  powerflow::storeZeroPair(J + 35);
  J[37] = -VVT_6_3;  // Q_6
  powerflow::storeZeroPair(J + 38);
  powerflow::storeZeroPair(J + 40);
  powerflow::storeZeroPair(J + 42);
  powerflow::storeZeroPair(J + 44);
  // -- first block, column theta_4 (J offsets 46-68) --
  powerflow::storeZeroPair(J + 46);
  J[48] = 0.0;
  const double U_4_7 = G_4_7 * s_4_7 - B_4_7 * c_4_7;
  const double VVU_4_7 = VV_4_7 * U_4_7;
  const double U_4_11 = G_4_11 * s_4_11 - B_4_11 * c_4_11;
  const double VVU_4_11 = VV_4_11 * U_4_11;
  const double U_4_12 = G_4_12 * s_4_12 - B_4_12 * c_4_12;
  const double VVU_4_12 = VV_4_12 * U_4_12;
  const double U_4_13 = G_4_13 * s_4_13 - B_4_13 * c_4_13;
  const double VVU_4_13 = VV_4_13 * U_4_13;
  const double sumVVU_4 = VVU_4_7 + VVU_4_11 + VVU_4_12 + VVU_4_13;
  J[49] = -sumVVU_4;  // P_4
  powerflow::storeZeroPair(J + 50);
  J[52] = VVU_7_4;  // P_7
  powerflow::storeZeroPair(J + 53);
  J[55] = 0.0;
  J[56] = VVU_11_4;  // P_11
  J[57] = VVU_12_4;  // P_12
  J[58] = VVU_13_4;  // P_13
  powerflow::storeZeroPair(J + 59);
  J[61] = -VVT_7_4;  // Q_7
  powerflow::storeZeroPair(J + 62);
  J[64] = 0.0;
  J[65] = -VVT_11_4;  // Q_11
  J[66] = -VVT_12_4;  // Q_12
  J[67] = -VVT_13_4;  // Q_13
  J[68] = 0.0;
  // -- first block, column theta_5 (J offsets 69-91) --
  powerflow::storeZeroPair(J + 69);
  powerflow::storeZeroPair(J + 71);
  const double U_5_8 = -G_5_8 * s_8_5 - B_5_8 * c_8_5;
  const double VVU_5_8 = VV_5_8 * U_5_8;
  J[73] = -VVU_5_8;  // P_5
  powerflow::storeZeroPair(J + 74);
  J[76] = VVU_8_5;  // P_8
  powerflow::storeZeroPair(J + 77);
  powerflow::storeZeroPair(J + 79);
  powerflow::storeZeroPair(J + 81);
  powerflow::storeZeroPair(J + 83);
  J[85] = -VVT_8_5;  // Q_8
  powerflow::storeZeroPair(J + 86);
  powerflow::storeZeroPair(J + 88);
  powerflow::storeZeroPair(J + 90);
  // -- first block, column V_6 (J offsets 92-114) --
  J[92] = 0.0;
  const double V2T_2_6 = V_2 * T_2_6;
  J[93] = V2T_2_6;  // P_2
  const double V3T_3_6 = V_3 * T_3_6;
  J[94] = V3T_3_6;  // P_3
  powerflow::storeZeroPair(J + 95);
  const double twoG_6_6 = 2.0 * G_6_6;
  const double V2T_6_2 = V_2 * T_6_2;
  const double V3T_6_3 = V_3 * T_6_3;
  const double V7T_6_7 = V_7 * T_6_7;
  const double V8T_6_8 = V_8 * T_6_8;
  const double V9T_6_9 = V_9 * T_6_9;
  const double sumVT_6 = V2T_6_2 + V3T_6_3 + V7T_6_7 + V8T_6_8 + V9T_6_9;
  J[97] = twoG_6_6 * V_6 + sumVT_6;  // P_6
  const double V7T_7_6 = V_7 * T_7_6;
  J[98] = V7T_7_6;  // P_7
  const double V8T_8_6 = V_8 * T_8_6;
  J[99] = V8T_8_6;  // P_8
  const double V9T_9_6 = V_9 * T_9_6;
  J[100] = V9T_9_6;  // P_9
  powerflow::storeZeroPair(J + 101);
  powerflow::storeZeroPair(J + 103);
  J[105] = 0.0;
  const double twoB_6_6 = 2.0 * B_6_6;
  const double V2U_6_2 = V_2 * U_6_2;
  const double V3U_6_3 = V_3 * U_6_3;
  const double V7U_6_7 = V_7 * U_6_7;
  const double V8U_6_8 = V_8 * U_6_8;
  const double V9U_6_9 = V_9 * U_6_9;
  const double sumVU_6 = V2U_6_2 + V3U_6_3 + V7U_6_7 + V8U_6_8 + V9U_6_9;
  J[106] = -twoB_6_6 * V_6 + sumVU_6;  // Q_6
  const double V7U_7_6 = V_7 * U_7_6;
  J[107] = V7U_7_6;  // Q_7
  const double V8U_8_6 = V_8 * U_8_6;
  J[108] = V8U_8_6;  // Q_8
  const double V9U_9_6 = V_9 * U_9_6;
  J[109] = V9U_9_6;  // Q_9
  powerflow::storeZeroPair(J + 110);
  powerflow::storeZeroPair(J + 112);
  J[114] = 0.0;
  // -- first block, column theta_6 (J offsets 115-137) --
  J[115] = 0.0;
  J[116] = VVU_2_6;  // P_2
  J[117] = VVU_3_6;  // P_3
  powerflow::storeZeroPair(J + 118);
  J[120] = -sumVVU_6;  // P_6
  J[121] = VVU_7_6;  // P_7
  J[122] = VVU_8_6;  // P_8
  J[123] = VVU_9_6;  // P_9
  powerflow::storeZeroPair(J + 124);
  powerflow::storeZeroPair(J + 126);
  J[128] = 0.0;
  J[129] = sumVVT_6;  // Q_6
  J[130] = -VVT_7_6;  // Q_7
  J[131] = -VVT_8_6;  // Q_8
  J[132] = -VVT_9_6;  // Q_9
  powerflow::storeZeroPair(J + 133);
  powerflow::storeZeroPair(J + 135);
  J[137] = 0.0;
  // -- first block, column V_7 (J offsets 138-160) --
  const double V1T_1_7 = V_1 * T_1_7;
  J[138] = V1T_1_7;  // P_1
  const double V2T_2_7 = V_2 * T_2_7;
  J[139] = V2T_2_7;  // P_2
  J[140] = 0.0;
  const double V4T_4_7 = V_4 * T_4_7;
  J[141] = V4T_4_7;  // P_4
  J[142] = 0.0;
  const double V6T_6_7 = V_6 * T_6_7;
  J[143] = V6T_6_7;  // P_6
  const double twoG_7_7 = 2.0 * G_7_7;
  const double V1T_7_1 = V_1 * T_7_1;
  const double V2T_7_2 = V_2 * T_7_2;
  const double V4T_7_4 = V_4 * T_7_4;
  const double V6T_7_6 = V_6 * T_7_6;
  const double sumVT_7 = V1T_7_1 + V2T_7_2 + V4T_7_4 + V6T_7_6;
  J[144] = twoG_7_7 * V_7 + sumVT_7;  // P_7
  powerflow::storeZeroPair(J + 145);
  powerflow::storeZeroPair(J + 147);
  powerflow::storeZeroPair(J + 149);
  J[151] = 0.0;
  const double V6U_6_7 = V_6 * U_6_7;
  J[152] = V6U_6_7;  // Q_6
  const double twoB_7_7 = 2.0 * B_7_7;
  const double V1U_7_1 = V_1 * U_7_1;
  const double V2U_7_2 = V_2 * U_7_2;
  const double V4U_7_4 = V_4 * U_7_4;
  const double V6U_7_6 = V_6 * U_7_6;
  const double sumVU_7 = V1U_7_1 + V2U_7_2 + V4U_7_4 + V6U_7_6;
  J[153] = -twoB_7_7 * V_7 + sumVU_7;  // Q_7
  powerflow::storeZeroPair(J + 154);
  powerflow::storeZeroPair(J + 156);
  powerflow::storeZeroPair(J + 158);
  J[160] = 0.0;
  // -- first block, column theta_7 (J offsets 161-183) --
  const double U_1_7 = -G_1_7 * s_7_1 - B_1_7 * c_7_1;
  const double VVU_1_7 = VV_1_7 * U_1_7;
  J[161] = VVU_1_7;  // P_1
  J[162] = VVU_2_7;  // P_2
  J[163] = 0.0;
  J[164] = VVU_4_7;  // P_4
  J[165] = 0.0;
  J[166] = VVU_6_7;  // P_6
  J[167] = -sumVVU_7;  // P_7
  powerflow::storeZeroPair(J + 168);
  powerflow::storeZeroPair(J + 170);
  powerflow::storeZeroPair(J + 172);
  J[174] = 0.0;
  J[175] = -VVT_6_7;  // Q_6
  J[176] = sumVVT_7;  // Q_7
  powerflow::storeZeroPair(J + 177);
  powerflow::storeZeroPair(J + 179);
  powerflow::storeZeroPair(J + 181);
  J[183] = 0.0;
  // -- first block, column V_8 (J offsets 184-206) --
  powerflow::storeZeroPair(J + 184);
  powerflow::storeZeroPair(J + 186);
  const double V5T_5_8 = V_5 * T_5_8;
  J[188] = V5T_5_8;  // P_5
  const double V6T_6_8 = V_6 * T_6_8;
  J[189] = V6T_6_8;  // P_6
  J[190] = 0.0;
  const double twoG_8_8 = 2.0 * G_8_8;
  const double V5T_8_5 = V_5 * T_8_5;
  const double V6T_8_6 = V_6 * T_8_6;
  const double V9T_8_9 = V_9 * T_8_9;
  const double sumVT_8 = V5T_8_5 + V6T_8_6 + V9T_8_9;
  J[191] = twoG_8_8 * V_8 + sumVT_8;  // P_8
  const double V9T_9_8 = V_9 * T_9_8;
  J[192] = V9T_9_8;  // P_9
  powerflow::storeZeroPair(J + 193);
  powerflow::storeZeroPair(J + 195);
  J[197] = 0.0;
  const double V6U_6_8 = V_6 * U_6_8;
  J[198] = V6U_6_8;  // Q_6
  J[199] = 0.0;
  const double twoB_8_8 = 2.0 * B_8_8;
  const double V5U_8_5 = V_5 * U_8_5;
  const double V6U_8_6 = V_6 * U_8_6;
  const double V9U_8_9 = V_9 * U_8_9;
  const double sumVU_8 = V5U_8_5 + V6U_8_6 + V9U_8_9;
  J[200] = -twoB_8_8 * V_8 + sumVU_8;  // Q_8
  const double V9U_9_8 = V_9 * U_9_8;
  J[201] = V9U_9_8;  // Q_9
  powerflow::storeZeroPair(J + 202);
  powerflow::storeZeroPair(J + 204);
  J[206] = 0.0;
  // -- first block, column theta_8 (J offsets 207-229) --
  powerflow::storeZeroPair(J + 207);
  powerflow::storeZeroPair(J + 209);
  J[211] = -J[73];  // P_5
  J[212] = VVU_6_8;  // P_6
  J[213] = 0.0;
  J[214] = -sumVVU_8;  // P_8
  J[215] = VVU_9_8;  // P_9
  powerflow::storeZeroPair(J + 216);
  powerflow::storeZeroPair(J + 218);
  J[220] = 0.0;
  J[221] = -VVT_6_8;  // Q_6
  J[222] = 0.0;
  J[223] = sumVVT_8;  // Q_8
  J[224] = -VVT_9_8;  // Q_9
  powerflow::storeZeroPair(J + 225);
  powerflow::storeZeroPair(J + 227);
  J[229] = 0.0;
  // -- first block, column V_9 (J offsets 230-252) --
  powerflow::storeZeroPair(J + 230);
  powerflow::storeZeroPair(J + 232);
  J[234] = 0.0;
  const double V6T_6_9 = V_6 * T_6_9;
  J[235] = V6T_6_9;  // P_6
  J[236] = 0.0;
  const double V8T_8_9 = V_8 * T_8_9;
  J[237] = V8T_8_9;  // P_8
  const double twoG_9_9 = 2.0 * G_9_9;
  const double V6T_9_6 = V_6 * T_9_6;
  const double V8T_9_8 = V_8 * T_9_8;
  const double V10T_9_10 = V_10 * T_9_10;
  const double V14T_9_14 = V_14 * T_9_14;
  const double sumVT_9 = V6T_9_6 + V8T_9_8 + V10T_9_10 + V14T_9_14;
  J[238] = twoG_9_9 * V_9 + sumVT_9;  // P_9
  const double V10T_10_9 = V_10 * T_10_9;
  J[239] = V10T_10_9;  // P_10
  powerflow::storeZeroPair(J + 240);
  J[242] = 0.0;
  const double V14T_14_9 = V_14 * T_14_9;
  J[243] = V14T_14_9;  // P_14
  const double V6U_6_9 = V_6 * U_6_9;
  J[244] = V6U_6_9;  // Q_6
  J[245] = 0.0;
  const double V8U_8_9 = V_8 * U_8_9;
  J[246] = V8U_8_9;  // Q_8
  const double twoB_9_9 = 2.0 * B_9_9;
  const double V6U_9_6 = V_6 * U_9_6;
  const double V8U_9_8 = V_8 * U_9_8;
  const double V10U_9_10 = V_10 * U_9_10;
  const double V14U_9_14 = V_14 * U_9_14;
  const double sumVU_9 = V6U_9_6 + V8U_9_8 + V10U_9_10 + V14U_9_14;
  J[247] = -twoB_9_9 * V_9 + sumVU_9;  // Q_9
  const double V10U_10_9 = V_10 * U_10_9;
  J[248] = V10U_10_9;  // Q_10
  powerflow::storeZeroPair(J + 249);
  J[251] = 0.0;
  const double V14U_14_9 = V_14 * U_14_9;
  J[252] = V14U_14_9;  // Q_14
  // -- first block, column theta_9 (J offsets 253-275) --
  powerflow::storeZeroPair(J + 253);
  powerflow::storeZeroPair(J + 255);
  J[257] = 0.0;
  J[258] = VVU_6_9;  // P_6
  J[259] = 0.0;
  J[260] = VVU_8_9;  // P_8
  J[261] = -sumVVU_9;  // P_9
  J[262] = VVU_10_9;  // P_10
  powerflow::storeZeroPair(J + 263);
  J[265] = 0.0;
  J[266] = VVU_14_9;  // P_14
  J[267] = -VVT_6_9;  // Q_6
  J[268] = 0.0;
  J[269] = -VVT_8_9;  // Q_8
  J[270] = sumVVT_9;  // Q_9
  J[271] = -VVT_10_9;  // Q_10
  powerflow::storeZeroPair(J + 272);
  J[274] = 0.0;
  J[275] = -VVT_14_9;  // Q_14
  // -- first block, column V_10 (J offsets 276-298) --
  powerflow::storeZeroPair(J + 276);
  powerflow::storeZeroPair(J + 278);
  powerflow::storeZeroPair(J + 280);
  powerflow::storeZeroPair(J + 282);
  const double V9T_9_10 = V_9 * T_9_10;
  J[284] = V9T_9_10;  // P_9
  const double twoG_10_10 = 2.0 * G_10_10;
  const double V9T_10_9 = V_9 * T_10_9;
  const double V11T_10_11 = V_11 * T_10_11;
  const double sumVT_10 = V9T_10_9 + V11T_10_11;
  J[285] = twoG_10_10 * V_10 + sumVT_10;  // P_10
  const double V11T_11_10 = V_11 * T_11_10;
  J[286] = V11T_11_10;  // P_11
  powerflow::storeZeroPair(J + 287);
  powerflow::storeZeroPair(J + 289);
  powerflow::storeZeroPair(J + 291);
  const double V9U_9_10 = V_9 * U_9_10;
  J[293] = V9U_9_10;  // Q_9
  const double twoB_10_10 = 2.0 * B_10_10;
  const double V9U_10_9 = V_9 * U_10_9;
  const double V11U_10_11 = V_11 * U_10_11;
  const double sumVU_10 = V9U_10_9 + V11U_10_11;
  J[294] = -twoB_10_10 * V_10 + sumVU_10;  // Q_10
  const double V11U_11_10 = V_11 * U_11_10;
  J[295] = V11U_11_10;  // Q_11
  powerflow::storeZeroPair(J + 296);
  J[298] = 0.0;
  // -- first block, column theta_10 (J offsets 299-321) --
  powerflow::storeZeroPair(J + 299);
  powerflow::storeZeroPair(J + 301);
  powerflow::storeZeroPair(J + 303);
  powerflow::storeZeroPair(J + 305);
  J[307] = VVU_9_10;  // P_9
  J[308] = -sumVVU_10;  // P_10
  J[309] = VVU_11_10;  // P_11
  powerflow::storeZeroPair(J + 310);
  powerflow::storeZeroPair(J + 312);
  powerflow::storeZeroPair(J + 314);
  J[316] = -VVT_9_10;  // Q_9
  J[317] = sumVVT_10;  // Q_10
  J[318] = -VVT_11_10;  // Q_11
  powerflow::storeZeroPair(J + 319);
  J[321] = 0.0;
  // -- first block, column V_11 (J offsets 322-344) --
  powerflow::storeZeroPair(J + 322);
  J[324] = 0.0;
  const double V4T_4_11 = V_4 * T_4_11;
  J[325] = V4T_4_11;  // P_4
  powerflow::storeZeroPair(J + 326);
  powerflow::storeZeroPair(J + 328);
  J[330] = 0.0;
  const double V10T_10_11 = V_10 * T_10_11;
  J[331] = V10T_10_11;  // P_10
  const double twoG_11_11 = 2.0 * G_11_11;
  const double V4T_11_4 = V_4 * T_11_4;
  const double V10T_11_10 = V_10 * T_11_10;
  const double sumVT_11 = V4T_11_4 + V10T_11_10;
  J[332] = twoG_11_11 * V_11 + sumVT_11;  // P_11
  powerflow::storeZeroPair(J + 333);
  powerflow::storeZeroPair(J + 335);
  powerflow::storeZeroPair(J + 337);
  J[339] = 0.0;
  const double V10U_10_11 = V_10 * U_10_11;
  J[340] = V10U_10_11;  // Q_10
  const double twoB_11_11 = 2.0 * B_11_11;
  const double V4U_11_4 = V_4 * U_11_4;
  const double V10U_11_10 = V_10 * U_11_10;
  const double sumVU_11 = V4U_11_4 + V10U_11_10;
  J[341] = -twoB_11_11 * V_11 + sumVU_11;  // Q_11
  powerflow::storeZeroPair(J + 342);
  J[344] = 0.0;
  // -- first block, column theta_11 (J offsets 345-367) --
  powerflow::storeZeroPair(J + 345);
  J[347] = 0.0;
  J[348] = VVU_4_11;  // P_4
  powerflow::storeZeroPair(J + 349);
  powerflow::storeZeroPair(J + 351);
  J[353] = 0.0;
  J[354] = VVU_10_11;  // P_10
  J[355] = -sumVVU_11;  // P_11
  powerflow::storeZeroPair(J + 356);
  powerflow::storeZeroPair(J + 358);
  powerflow::storeZeroPair(J + 360);
  J[362] = 0.0;
  J[363] = -VVT_10_11;  // Q_10
  J[364] = sumVVT_11;  // Q_11
  powerflow::storeZeroPair(J + 365);
  J[367] = 0.0;
  // -- first block, column V_12 (J offsets 368-390) --
  powerflow::storeZeroPair(J + 368);
  J[370] = 0.0;
  const double V4T_4_12 = V_4 * T_4_12;
  J[371] = V4T_4_12;  // P_4
  powerflow::storeZeroPair(J + 372);
  powerflow::storeZeroPair(J + 374);
  powerflow::storeZeroPair(J + 376);
  J[378] = 0.0;
  const double twoG_12_12 = 2.0 * G_12_12;
  const double V4T_12_4 = V_4 * T_12_4;
  const double V13T_12_13 = V_13 * T_12_13;
  const double sumVT_12 = V4T_12_4 + V13T_12_13;
  J[379] = twoG_12_12 * V_12 + sumVT_12;  // P_12
  const double V13T_13_12 = V_13 * T_13_12;
  J[380] = V13T_13_12;  // P_13
  powerflow::storeZeroPair(J + 381);
  powerflow::storeZeroPair(J + 383);
  powerflow::storeZeroPair(J + 385);
  J[387] = 0.0;
  const double twoB_12_12 = 2.0 * B_12_12;
  const double V4U_12_4 = V_4 * U_12_4;
  const double V13U_12_13 = V_13 * U_12_13;
  const double sumVU_12 = V4U_12_4 + V13U_12_13;
  J[388] = -twoB_12_12 * V_12 + sumVU_12;  // Q_12
  const double V13U_13_12 = V_13 * U_13_12;
  J[389] = V13U_13_12;  // Q_13
  J[390] = 0.0;
  // -- first block, column theta_12 (J offsets 391-413) --
  powerflow::storeZeroPair(J + 391);
  J[393] = 0.0;
  J[394] = VVU_4_12;  // P_4
  powerflow::storeZeroPair(J + 395);
  powerflow::storeZeroPair(J + 397);
  powerflow::storeZeroPair(J + 399);
  J[401] = 0.0;
  J[402] = -sumVVU_12;  // P_12
  J[403] = VVU_13_12;  // P_13
  powerflow::storeZeroPair(J + 404);
  powerflow::storeZeroPair(J + 406);
  powerflow::storeZeroPair(J + 408);
  J[410] = 0.0;
  J[411] = sumVVT_12;  // Q_12
  J[412] = -VVT_13_12;  // Q_13
  J[413] = 0.0;
  // -- first block, column V_13 (J offsets 414-436) --
  powerflow::storeZeroPair(J + 414);
  J[416] = 0.0;
  const double V4T_4_13 = V_4 * T_4_13;
  J[417] = V4T_4_13;  // P_4
  powerflow::storeZeroPair(J + 418);
  powerflow::storeZeroPair(J + 420);
  powerflow::storeZeroPair(J + 422);
  J[424] = 0.0;
  const double V12T_12_13 = V_12 * T_12_13;
  J[425] = V12T_12_13;  // P_12
  const double twoG_13_13 = 2.0 * G_13_13;
  const double V4T_13_4 = V_4 * T_13_4;
  const double V12T_13_12 = V_12 * T_13_12;
  const double V14T_13_14 = V_14 * T_13_14;
  const double sumVT_13 = V4T_13_4 + V12T_13_12 + V14T_13_14;
  J[426] = twoG_13_13 * V_13 + sumVT_13;  // P_13
  const double V14T_14_13 = V_14 * T_14_13;
  J[427] = V14T_14_13;  // P_14
  powerflow::storeZeroPair(J + 428);
  powerflow::storeZeroPair(J + 430);
  powerflow::storeZeroPair(J + 432);
  const double V12U_12_13 = V_12 * U_12_13;
  J[434] = V12U_12_13;  // Q_12
  const double twoB_13_13 = 2.0 * B_13_13;
  const double V4U_13_4 = V_4 * U_13_4;
  const double V12U_13_12 = V_12 * U_13_12;
  const double V14U_13_14 = V_14 * U_13_14;
  const double sumVU_13 = V4U_13_4 + V12U_13_12 + V14U_13_14;
  J[435] = -twoB_13_13 * V_13 + sumVU_13;  // Q_13
  const double V14U_14_13 = V_14 * U_14_13;
  J[436] = V14U_14_13;  // Q_14
  // -- first block, column theta_13 (J offsets 437-459) --
  powerflow::storeZeroPair(J + 437);
  J[439] = 0.0;
  J[440] = VVU_4_13;  // P_4
  powerflow::storeZeroPair(J + 441);
  powerflow::storeZeroPair(J + 443);
  powerflow::storeZeroPair(J + 445);
  J[447] = 0.0;
  J[448] = VVU_12_13;  // P_12
  J[449] = -sumVVU_13;  // P_13
  J[450] = VVU_14_13;  // P_14
  powerflow::storeZeroPair(J + 451);
  powerflow::storeZeroPair(J + 453);
  powerflow::storeZeroPair(J + 455);
  J[457] = -VVT_12_13;  // Q_12
  J[458] = sumVVT_13;  // Q_13
  J[459] = -VVT_14_13;  // Q_14
  // -- first block, column V_14 (J offsets 460-482) --
  powerflow::storeZeroPair(J + 460);
  powerflow::storeZeroPair(J + 462);
  powerflow::storeZeroPair(J + 464);
  powerflow::storeZeroPair(J + 466);
  const double V9T_9_14 = V_9 * T_9_14;
  J[468] = V9T_9_14;  // P_9
  powerflow::storeZeroPair(J + 469);
  J[471] = 0.0;
  const double V13T_13_14 = V_13 * T_13_14;
  J[472] = V13T_13_14;  // P_13
  const double twoG_14_14 = 2.0 * G_14_14;
  const double V9T_14_9 = V_9 * T_14_9;
  const double V13T_14_13 = V_13 * T_14_13;
  const double sumVT_14 = V9T_14_9 + V13T_14_13;
  J[473] = twoG_14_14 * V_14 + sumVT_14;  // P_14
  powerflow::storeZeroPair(J + 474);
  J[476] = 0.0;
  const double V9U_9_14 = V_9 * U_9_14;
  J[477] = V9U_9_14;  // Q_9
  powerflow::storeZeroPair(J + 478);
  J[480] = 0.0;
  const double V13U_13_14 = V_13 * U_13_14;
  J[481] = V13U_13_14;  // Q_13
  const double twoB_14_14 = 2.0 * B_14_14;
  const double V9U_14_9 = V_9 * U_14_9;
  const double V13U_14_13 = V_13 * U_14_13;
  const double sumVU_14 = V9U_14_9 + V13U_14_13;
  J[482] = -twoB_14_14 * V_14 + sumVU_14;  // Q_14
  // -- first block, column theta_14 (J offsets 483-505) --
  powerflow::storeZeroPair(J + 483);
  powerflow::storeZeroPair(J + 485);
  powerflow::storeZeroPair(J + 487);
  powerflow::storeZeroPair(J + 489);
  J[491] = VVU_9_14;  // P_9
  powerflow::storeZeroPair(J + 492);
  J[494] = 0.0;
  J[495] = VVU_13_14;  // P_13
  J[496] = -sumVVU_14;  // P_14
  powerflow::storeZeroPair(J + 497);
  J[499] = 0.0;
  J[500] = -VVT_9_14;  // Q_9
  powerflow::storeZeroPair(J + 501);
  J[503] = 0.0;
  J[504] = -VVT_13_14;  // Q_13
  J[505] = sumVVT_14;  // Q_14
  // -- second block, column theta_2 (J offsets 506-528) --
  J[506] = -VVT_1_2 * wtheta_2;  // P_1
  const double VVT_2_3_wtheta_3 = VVT_2_3 * wtheta_3;
  const double V2U_2_6 = V_2 * U_2_6;
  const double V2U_2_6_wV_6 = V2U_2_6 * wV_6;
  const double VVT_2_6_wtheta_6 = VVT_2_6 * wtheta_6;
  const double V2U_2_7 = V_2 * U_2_7;
  const double V2U_2_7_wV_7 = V2U_2_7 * wV_7;
  const double VVT_2_7_wtheta_7 = VVT_2_7 * wtheta_7;
  J[507] = -sumVVT_2 * wtheta_2 + VVT_2_3_wtheta_3 - V2U_2_6_wV_6 + VVT_2_6_wtheta_6
      - V2U_2_7_wV_7 + VVT_2_7_wtheta_7;  // P_2
  const double VVT_3_2_wtheta_2 = VVT_3_2 * wtheta_2;
  J[508] = -VVT_3_2_wtheta_2 + VVT_3_2 * wtheta_3;  // P_3
  powerflow::storeZeroPair(J + 509);
  const double J14_wtheta_2 = J[14] * wtheta_2;
  J[511] = J14_wtheta_2 + V2U_6_2 * wV_6 - J[14] * wtheta_6;  // P_6
  const double J15_wtheta_2 = J[15] * wtheta_2;
  J[512] = J15_wtheta_2 + V2U_7_2 * wV_7 - J[15] * wtheta_7;  // P_7
  powerflow::storeZeroPair(J + 513);
  powerflow::storeZeroPair(J + 515);
  powerflow::storeZeroPair(J + 517);
  J[519] = 0.0;
  const double J5_wtheta_2 = J[5] * wtheta_2;
  J[520] = -J5_wtheta_2 - V2T_6_2 * wV_6 + J[5] * wtheta_6;  // Q_6
  const double J6_wtheta_2 = J[6] * wtheta_2;
  J[521] = -J6_wtheta_2 - V2T_7_2 * wV_7 + J[6] * wtheta_7;  // Q_7
  powerflow::storeZeroPair(J + 522);
  powerflow::storeZeroPair(J + 524);
  powerflow::storeZeroPair(J + 526);
  J[528] = 0.0;
  // -- second block, column theta_3 (J offsets 529-551) --
  J[529] = 0.0;
  J[530] = VVT_2_3 * wtheta_2 - VVT_2_3_wtheta_3;  // P_2
  const double V3U_3_6 = V_3 * U_3_6;
  const double V3U_3_6_wV_6 = V3U_3_6 * wV_6;
  const double VVT_3_6_wtheta_6 = VVT_3_6 * wtheta_6;
  J[531] = VVT_3_2_wtheta_2 - sumVVT_3 * wtheta_3 - V3U_3_6_wV_6 + VVT_3_6_wtheta_6;  // P_3
  powerflow::storeZeroPair(J + 532);
  const double J37_wtheta_3 = J[37] * wtheta_3;
  J[534] = J37_wtheta_3 + V3U_6_3 * wV_6 - J[37] * wtheta_6;  // P_6
  powerflow::storeZeroPair(J + 535);
  powerflow::storeZeroPair(J + 537);
  powerflow::storeZeroPair(J + 539);
  powerflow::storeZeroPair(J + 541);
  const double J28_wtheta_3 = J[28] * wtheta_3;
  J[543] = -J28_wtheta_3 - V3T_6_3 * wV_6 + J[28] * wtheta_6;  // Q_6
  powerflow::storeZeroPair(J + 544);
  powerflow::storeZeroPair(J + 546);
  powerflow::storeZeroPair(J + 548);
  powerflow::storeZeroPair(J + 550);
  // -- second block, column theta_4 (J offsets 552-574) --
  powerflow::storeZeroPair(J + 552);
  J[554] = 0.0;
  const double V4U_4_7 = V_4 * U_4_7;
  const double V4U_4_7_wV_7 = V4U_4_7 * wV_7;
  const double VVT_4_7_wtheta_7 = VVT_4_7 * wtheta_7;
  const double V4U_4_11 = V_4 * U_4_11;
  const double V4U_4_11_wV_11 = V4U_4_11 * wV_11;
  const double VVT_4_11_wtheta_11 = VVT_4_11 * wtheta_11;
  const double V4U_4_12 = V_4 * U_4_12;
  const double V4U_4_12_wV_12 = V4U_4_12 * wV_12;
  const double VVT_4_12_wtheta_12 = VVT_4_12 * wtheta_12;
  const double V4U_4_13 = V_4 * U_4_13;
  const double V4U_4_13_wV_13 = V4U_4_13 * wV_13;
  const double VVT_4_13_wtheta_13 = VVT_4_13 * wtheta_13;
  J[555] = -sumVVT_4 * wtheta_4 - V4U_4_7_wV_7 + VVT_4_7_wtheta_7 - V4U_4_11_wV_11
      + VVT_4_11_wtheta_11 - V4U_4_12_wV_12 + VVT_4_12_wtheta_12 - V4U_4_13_wV_13
      + VVT_4_13_wtheta_13;  // P_4
  powerflow::storeZeroPair(J + 556);
  const double J61_wtheta_4 = J[61] * wtheta_4;
  J[558] = J61_wtheta_4 + V4U_7_4 * wV_7 - J[61] * wtheta_7;  // P_7
  powerflow::storeZeroPair(J + 559);
  J[561] = 0.0;
  const double J65_wtheta_4 = J[65] * wtheta_4;
  J[562] = J65_wtheta_4 + V4U_11_4 * wV_11 - J[65] * wtheta_11;  // P_11
  const double J66_wtheta_4 = J[66] * wtheta_4;
  J[563] = J66_wtheta_4 + V4U_12_4 * wV_12 - J[66] * wtheta_12;  // P_12
  const double J67_wtheta_4 = J[67] * wtheta_4;
  J[564] = J67_wtheta_4 + V4U_13_4 * wV_13 - J[67] * wtheta_13;  // P_13
  powerflow::storeZeroPair(J + 565);
  const double J52_wtheta_4 = J[52] * wtheta_4;
  J[567] = -J52_wtheta_4 - V4T_7_4 * wV_7 + J[52] * wtheta_7;  // Q_7
  powerflow::storeZeroPair(J + 568);
  J[570] = 0.0;
  const double J56_wtheta_4 = J[56] * wtheta_4;
  J[571] = -J56_wtheta_4 - V4T_11_4 * wV_11 + J[56] * wtheta_11;  // Q_11
  const double J57_wtheta_4 = J[57] * wtheta_4;
  J[572] = -J57_wtheta_4 - V4T_12_4 * wV_12 + J[57] * wtheta_12;  // Q_12
  const double J58_wtheta_4 = J[58] * wtheta_4;
  J[573] = -J58_wtheta_4 - V4T_13_4 * wV_13 + J[58] * wtheta_13;  // Q_13
  J[574] = 0.0;
  // -- second block, column theta_5 (J offsets 575-597) --
  powerflow::storeZeroPair(J + 575);
  powerflow::storeZeroPair(J + 577);
  const double VVT_5_8_wtheta_5 = VVT_5_8 * wtheta_5;
  const double V5U_5_8 = V_5 * U_5_8;
  const double V5U_5_8_wV_8 = V5U_5_8 * wV_8;
  const double VVT_5_8_wtheta_8 = VVT_5_8 * wtheta_8;
  J[579] = -VVT_5_8_wtheta_5 - V5U_5_8_wV_8 + VVT_5_8_wtheta_8;  // P_5
  powerflow::storeZeroPair(J + 580);
  const double J85_wtheta_5 = J[85] * wtheta_5;
  J[582] = J85_wtheta_5 + V5U_8_5 * wV_8 - J[85] * wtheta_8;  // P_8
  powerflow::storeZeroPair(J + 583);
  powerflow::storeZeroPair(J + 585);
  powerflow::storeZeroPair(J + 587);
  powerflow::storeZeroPair(J + 589);
  const double J76_wtheta_5 = J[76] * wtheta_5;
  J[591] = -J76_wtheta_5 - V5T_8_5 * wV_8 + J[76] * wtheta_8;  // Q_8
  powerflow::storeZeroPair(J + 592);
  powerflow::storeZeroPair(J + 594);
  powerflow::storeZeroPair(J + 596);
  // -- second block, column V_6 (J offsets 598-620) --
  J[598] = 0.0;
  J[599] = -V2U_2_6 * wtheta_2 + V2U_2_6 * wtheta_6;  // P_2
  J[600] = -V3U_3_6 * wtheta_3 + V3U_3_6 * wtheta_6;  // P_3
  powerflow::storeZeroPair(J + 601);
  J[603] = V2U_6_2 * wtheta_2 + V3U_6_3 * wtheta_3 + twoG_6_6 * wV_6 - sumVU_6 * wtheta_6
      + T_6_7 * wV_7 + V7U_6_7 * wtheta_7 + T_6_8 * wV_8 + V8U_6_8 * wtheta_8 + T_6_9 * wV_9
      + V9U_6_9 * wtheta_9;  // P_6
  J[604] = J[107] * wtheta_6 + T_7_6 * wV_7 - J[107] * wtheta_7;  // P_7
  J[605] = J[108] * wtheta_6 + T_8_6 * wV_8 - J[108] * wtheta_8;  // P_8
  J[606] = J[109] * wtheta_6 + T_9_6 * wV_9 - J[109] * wtheta_9;  // P_9
  powerflow::storeZeroPair(J + 607);
  powerflow::storeZeroPair(J + 609);
  J[611] = 0.0;
  J[612] = -V2T_6_2 * wtheta_2 - V3T_6_3 * wtheta_3 - twoB_6_6 * wV_6 + sumVT_6 * wtheta_6
      + U_6_7 * wV_7 - V7T_6_7 * wtheta_7 + U_6_8 * wV_8 - V8T_6_8 * wtheta_8 + U_6_9 * wV_9
      - V9T_6_9 * wtheta_9;  // Q_6
  J[613] = -J[98] * wtheta_6 + U_7_6 * wV_7 + J[98] * wtheta_7;  // Q_7
  J[614] = -J[99] * wtheta_6 + U_8_6 * wV_8 + J[99] * wtheta_8;  // Q_8
  J[615] = -J[100] * wtheta_6 + U_9_6 * wV_9 + J[100] * wtheta_9;  // Q_9
  powerflow::storeZeroPair(J + 616);
  powerflow::storeZeroPair(J + 618);
  J[620] = 0.0;
  // -- second block, column theta_6 (J offsets 621-643) --
  J[621] = 0.0;
  J[622] = VVT_2_6 * wtheta_2 + V2U_2_6_wV_6 - VVT_2_6_wtheta_6;  // P_2
  J[623] = VVT_3_6 * wtheta_3 + V3U_3_6_wV_6 - VVT_3_6_wtheta_6;  // P_3
  powerflow::storeZeroPair(J + 624);
  const double J152_wV_7 = J[152] * wV_7;
  const double J175_wtheta_7 = J[175] * wtheta_7;
  const double J198_wV_8 = J[198] * wV_8;
  const double J221_wtheta_8 = J[221] * wtheta_8;
  const double J244_wV_9 = J[244] * wV_9;
  const double J267_wtheta_9 = J[267] * wtheta_9;
  J[626] = -J14_wtheta_2 - J37_wtheta_3 - sumVU_6 * wV_6 - J[129] * wtheta_6 - J152_wV_7
      - J175_wtheta_7 - J198_wV_8 - J221_wtheta_8 - J244_wV_9 - J267_wtheta_9;  // P_6
  const double J107_wV_6 = J[107] * wV_6;
  const double J130_wtheta_6 = J[130] * wtheta_6;
  J[627] = J107_wV_6 + J130_wtheta_6 + V6U_7_6 * wV_7 - J[130] * wtheta_7;  // P_7
  const double J108_wV_6 = J[108] * wV_6;
  const double J131_wtheta_6 = J[131] * wtheta_6;
  J[628] = J108_wV_6 + J131_wtheta_6 + V6U_8_6 * wV_8 - J[131] * wtheta_8;  // P_8
  const double J109_wV_6 = J[109] * wV_6;
  const double J132_wtheta_6 = J[132] * wtheta_6;
  J[629] = J109_wV_6 + J132_wtheta_6 + V6U_9_6 * wV_9 - J[132] * wtheta_9;  // P_9
  powerflow::storeZeroPair(J + 630);
  powerflow::storeZeroPair(J + 632);
  J[634] = 0.0;
  const double J143_wV_7 = J[143] * wV_7;
  const double J166_wtheta_7 = J[166] * wtheta_7;
  const double J189_wV_8 = J[189] * wV_8;
  const double J212_wtheta_8 = J[212] * wtheta_8;
  const double J235_wV_9 = J[235] * wV_9;
  const double J258_wtheta_9 = J[258] * wtheta_9;
  J[635] = J5_wtheta_2 + J28_wtheta_3 + sumVT_6 * wV_6 + J[120] * wtheta_6 + J143_wV_7
      + J166_wtheta_7 + J189_wV_8 + J212_wtheta_8 + J235_wV_9 + J258_wtheta_9;  // Q_6
  const double J98_wV_6 = J[98] * wV_6;
  const double J121_wtheta_6 = J[121] * wtheta_6;
  J[636] = -J98_wV_6 - J121_wtheta_6 - V6T_7_6 * wV_7 + J[121] * wtheta_7;  // Q_7
  const double J99_wV_6 = J[99] * wV_6;
  const double J122_wtheta_6 = J[122] * wtheta_6;
  J[637] = -J99_wV_6 - J122_wtheta_6 - V6T_8_6 * wV_8 + J[122] * wtheta_8;  // Q_8
  const double J100_wV_6 = J[100] * wV_6;
  const double J123_wtheta_6 = J[123] * wtheta_6;
  J[638] = -J100_wV_6 - J123_wtheta_6 - V6T_9_6 * wV_9 + J[123] * wtheta_9;  // Q_9
  powerflow::storeZeroPair(J + 639);
  powerflow::storeZeroPair(J + 641);
  J[643] = 0.0;
  // -- second block, column V_7 (J offsets 644-666) --
  const double V1U_1_7 = V_1 * U_1_7;
  J[644] = V1U_1_7 * wtheta_7;  // P_1
  J[645] = -V2U_2_7 * wtheta_2 + V2U_2_7 * wtheta_7;  // P_2
  J[646] = 0.0;
  J[647] = -V4U_4_7 * wtheta_4 + V4U_4_7 * wtheta_7;  // P_4
  J[648] = 0.0;
  J[649] = T_6_7 * wV_6 - J[152] * wtheta_6 + J[152] * wtheta_7;  // P_6
  J[650] = V2U_7_2 * wtheta_2 + V4U_7_4 * wtheta_4 + T_7_6 * wV_6 + V6U_7_6 * wtheta_6
      + twoG_7_7 * wV_7 - sumVU_7 * wtheta_7;  // P_7
  powerflow::storeZeroPair(J + 651);
  powerflow::storeZeroPair(J + 653);
  powerflow::storeZeroPair(J + 655);
  J[657] = 0.0;
  J[658] = U_6_7 * wV_6 + J[143] * wtheta_6 - J[143] * wtheta_7;  // Q_6
  J[659] = -V2T_7_2 * wtheta_2 - V4T_7_4 * wtheta_4 + U_7_6 * wV_6 - V6T_7_6 * wtheta_6
      - twoB_7_7 * wV_7 + sumVT_7 * wtheta_7;  // Q_7
  powerflow::storeZeroPair(J + 660);
  powerflow::storeZeroPair(J + 662);
  powerflow::storeZeroPair(J + 664);
  J[666] = 0.0;
  // -- second block, column theta_7 (J offsets 667-689) --
  J[667] = V1U_1_7 * wV_7 - VVT_1_7 * wtheta_7;  // P_1
  J[668] = VVT_2_7 * wtheta_2 + V2U_2_7_wV_7 - VVT_2_7_wtheta_7;  // P_2
  J[669] = 0.0;
  J[670] = VVT_4_7 * wtheta_4 + V4U_4_7_wV_7 - VVT_4_7_wtheta_7;  // P_4
  J[671] = 0.0;
  J[672] = V7U_6_7 * wV_6 - J[175] * wtheta_6 + J152_wV_7 + J175_wtheta_7;  // P_6
  J[673] = -J15_wtheta_2 - J61_wtheta_4 - J107_wV_6 - J130_wtheta_6 - sumVU_7 * wV_7
      - J[176] * wtheta_7;  // P_7
  powerflow::storeZeroPair(J + 674);
  powerflow::storeZeroPair(J + 676);
  powerflow::storeZeroPair(J + 678);
  J[680] = 0.0;
  J[681] = -V7T_6_7 * wV_6 + J[166] * wtheta_6 - J143_wV_7 - J166_wtheta_7;  // Q_6
  J[682] = J6_wtheta_2 + J52_wtheta_4 + J98_wV_6 + J121_wtheta_6 + sumVT_7 * wV_7
      + J[167] * wtheta_7;  // Q_7
  powerflow::storeZeroPair(J + 683);
  powerflow::storeZeroPair(J + 685);
  powerflow::storeZeroPair(J + 687);
  J[689] = 0.0;
  // -- second block, column V_8 (J offsets 690-712) --
  powerflow::storeZeroPair(J + 690);
  powerflow::storeZeroPair(J + 692);
  J[694] = -V5U_5_8 * wtheta_5 + V5U_5_8 * wtheta_8;  // P_5
  J[695] = T_6_8 * wV_6 - J[198] * wtheta_6 + J[198] * wtheta_8;  // P_6
  J[696] = 0.0;
  J[697] = V5U_8_5 * wtheta_5 + T_8_6 * wV_6 + V6U_8_6 * wtheta_6 + twoG_8_8 * wV_8
      - sumVU_8 * wtheta_8 + T_8_9 * wV_9 + V9U_8_9 * wtheta_9;  // P_8
  J[698] = J[201] * wtheta_8 + T_9_8 * wV_9 - J[201] * wtheta_9;  // P_9
  powerflow::storeZeroPair(J + 699);
  powerflow::storeZeroPair(J + 701);
  J[703] = 0.0;
  J[704] = U_6_8 * wV_6 + J[189] * wtheta_6 - J[189] * wtheta_8;  // Q_6
  J[705] = 0.0;
  J[706] = -V5T_8_5 * wtheta_5 + U_8_6 * wV_6 - V6T_8_6 * wtheta_6 - twoB_8_8 * wV_8
      + sumVT_8 * wtheta_8 + U_8_9 * wV_9 - V9T_8_9 * wtheta_9;  // Q_8
  J[707] = -J[192] * wtheta_8 + U_9_8 * wV_9 + J[192] * wtheta_9;  // Q_9
  powerflow::storeZeroPair(J + 708);
  powerflow::storeZeroPair(J + 710);
  J[712] = 0.0;
  // -- second block, column theta_8 (J offsets 713-735) --
  powerflow::storeZeroPair(J + 713);
  powerflow::storeZeroPair(J + 715);
  J[717] = VVT_5_8_wtheta_5 + V5U_5_8_wV_8 - VVT_5_8_wtheta_8;  // P_5
  J[718] = V8U_6_8 * wV_6 - J[221] * wtheta_6 + J198_wV_8 + J221_wtheta_8;  // P_6
  J[719] = 0.0;
  const double J246_wV_9 = J[246] * wV_9;
  const double J269_wtheta_9 = J[269] * wtheta_9;
  J[720] = -J85_wtheta_5 - J108_wV_6 - J131_wtheta_6 - sumVU_8 * wV_8 - J[223] * wtheta_8
      - J246_wV_9 - J269_wtheta_9;  // P_8
  const double J201_wV_8 = J[201] * wV_8;
  const double J224_wtheta_8 = J[224] * wtheta_8;
  J[721] = J201_wV_8 + J224_wtheta_8 + V8U_9_8 * wV_9 - J[224] * wtheta_9;  // P_9
  powerflow::storeZeroPair(J + 722);
  powerflow::storeZeroPair(J + 724);
  J[726] = 0.0;
  J[727] = -V8T_6_8 * wV_6 + J[212] * wtheta_6 - J189_wV_8 - J212_wtheta_8;  // Q_6
  J[728] = 0.0;
  const double J237_wV_9 = J[237] * wV_9;
  const double J260_wtheta_9 = J[260] * wtheta_9;
  J[729] = J76_wtheta_5 + J99_wV_6 + J122_wtheta_6 + sumVT_8 * wV_8 + J[214] * wtheta_8
      + J237_wV_9 + J260_wtheta_9;  // Q_8
  const double J192_wV_8 = J[192] * wV_8;
  const double J215_wtheta_8 = J[215] * wtheta_8;
  J[730] = -J192_wV_8 - J215_wtheta_8 - V8T_9_8 * wV_9 + J[215] * wtheta_9;  // Q_9
  powerflow::storeZeroPair(J + 731);
  powerflow::storeZeroPair(J + 733);
  J[735] = 0.0;
  // -- second block, column V_9 (J offsets 736-758) --
  powerflow::storeZeroPair(J + 736);
  powerflow::storeZeroPair(J + 738);
  J[740] = 0.0;
  J[741] = T_6_9 * wV_6 - J[244] * wtheta_6 + J[244] * wtheta_9;  // P_6
  J[742] = 0.0;
  J[743] = T_8_9 * wV_8 - J[246] * wtheta_8 + J[246] * wtheta_9;  // P_8
  J[744] = T_9_6 * wV_6 + V6U_9_6 * wtheta_6 + T_9_8 * wV_8 + V8U_9_8 * wtheta_8 + twoG_9_9 * wV_9
      - sumVU_9 * wtheta_9 + T_9_10 * wV_10 + V10U_9_10 * wtheta_10 + T_9_14 * wV_14
      + V14U_9_14 * wtheta_14;  // P_9
  J[745] = J[248] * wtheta_9 + T_10_9 * wV_10 - J[248] * wtheta_10;  // P_10
  powerflow::storeZeroPair(J + 746);
  J[748] = 0.0;
  J[749] = J[252] * wtheta_9 + T_14_9 * wV_14 - J[252] * wtheta_14;  // P_14
  J[750] = U_6_9 * wV_6 + J[235] * wtheta_6 - J[235] * wtheta_9;  // Q_6
  J[751] = 0.0;
  J[752] = U_8_9 * wV_8 + J[237] * wtheta_8 - J[237] * wtheta_9;  // Q_8
  J[753] = U_9_6 * wV_6 - V6T_9_6 * wtheta_6 + U_9_8 * wV_8 - V8T_9_8 * wtheta_8 - twoB_9_9 * wV_9
      + sumVT_9 * wtheta_9 + U_9_10 * wV_10 - V10T_9_10 * wtheta_10 + U_9_14 * wV_14
      - V14T_9_14 * wtheta_14;  // Q_9
  J[754] = -J[239] * wtheta_9 + U_10_9 * wV_10 + J[239] * wtheta_10;  // Q_10
  powerflow::storeZeroPair(J + 755);
  J[757] = 0.0;
  J[758] = -J[243] * wtheta_9 + U_14_9 * wV_14 + J[243] * wtheta_14;  // Q_14
  // -- second block, column theta_9 (J offsets 759-781) --
  powerflow::storeZeroPair(J + 759);
  powerflow::storeZeroPair(J + 761);
  J[763] = 0.0;
  J[764] = V9U_6_9 * wV_6 - J[267] * wtheta_6 + J244_wV_9 + J267_wtheta_9;  // P_6
  J[765] = 0.0;
  J[766] = V9U_8_9 * wV_8 - J[269] * wtheta_8 + J246_wV_9 + J269_wtheta_9;  // P_8
  const double J293_wV_10 = J[293] * wV_10;
  const double J316_wtheta_10 = J[316] * wtheta_10;
  const double J477_wV_14 = J[477] * wV_14;
  const double J500_wtheta_14 = J[500] * wtheta_14;
  J[767] = -J109_wV_6 - J132_wtheta_6 - J201_wV_8 - J224_wtheta_8 - sumVU_9 * wV_9
      - J[270] * wtheta_9 - J293_wV_10 - J316_wtheta_10 - J477_wV_14 - J500_wtheta_14;  // P_9
  const double J248_wV_9 = J[248] * wV_9;
  const double J271_wtheta_9 = J[271] * wtheta_9;
  J[768] = J248_wV_9 + J271_wtheta_9 + V9U_10_9 * wV_10 - J[271] * wtheta_10;  // P_10
  powerflow::storeZeroPair(J + 769);
  J[771] = 0.0;
  const double J252_wV_9 = J[252] * wV_9;
  const double J275_wtheta_9 = J[275] * wtheta_9;
  J[772] = J252_wV_9 + J275_wtheta_9 + V9U_14_9 * wV_14 - J[275] * wtheta_14;  // P_14
  J[773] = -V9T_6_9 * wV_6 + J[258] * wtheta_6 - J235_wV_9 - J258_wtheta_9;  // Q_6
  J[774] = 0.0;
  J[775] = -V9T_8_9 * wV_8 + J[260] * wtheta_8 - J237_wV_9 - J260_wtheta_9;  // Q_8
  const double J284_wV_10 = J[284] * wV_10;
  const double J307_wtheta_10 = J[307] * wtheta_10;
  const double J468_wV_14 = J[468] * wV_14;
  const double J491_wtheta_14 = J[491] * wtheta_14;
  J[776] = J100_wV_6 + J123_wtheta_6 + J192_wV_8 + J215_wtheta_8 + sumVT_9 * wV_9
      + J[261] * wtheta_9 + J284_wV_10 + J307_wtheta_10 + J468_wV_14 + J491_wtheta_14;  // Q_9
  const double J239_wV_9 = J[239] * wV_9;
  const double J262_wtheta_9 = J[262] * wtheta_9;
  J[777] = -J239_wV_9 - J262_wtheta_9 - V9T_10_9 * wV_10 + J[262] * wtheta_10;  // Q_10
  powerflow::storeZeroPair(J + 778);
  J[780] = 0.0;
  const double J243_wV_9 = J[243] * wV_9;
  const double J266_wtheta_9 = J[266] * wtheta_9;
  J[781] = -J243_wV_9 - J266_wtheta_9 - V9T_14_9 * wV_14 + J[266] * wtheta_14;  // Q_14
  // -- second block, column V_10 (J offsets 782-804) --
  powerflow::storeZeroPair(J + 782);
  powerflow::storeZeroPair(J + 784);
  powerflow::storeZeroPair(J + 786);
  powerflow::storeZeroPair(J + 788);
  J[790] = T_9_10 * wV_9 - J[293] * wtheta_9 + J[293] * wtheta_10;  // P_9
  J[791] = T_10_9 * wV_9 + V9U_10_9 * wtheta_9 + twoG_10_10 * wV_10 - sumVU_10 * wtheta_10
      + T_10_11 * wV_11 + V11U_10_11 * wtheta_11;  // P_10
  J[792] = J[295] * wtheta_10 + T_11_10 * wV_11 - J[295] * wtheta_11;  // P_11
  powerflow::storeZeroPair(J + 793);
  powerflow::storeZeroPair(J + 795);
  powerflow::storeZeroPair(J + 797);
  J[799] = U_9_10 * wV_9 + J[284] * wtheta_9 - J[284] * wtheta_10;  // Q_9
  J[800] = U_10_9 * wV_9 - V9T_10_9 * wtheta_9 - twoB_10_10 * wV_10 + sumVT_10 * wtheta_10
      + U_10_11 * wV_11 - V11T_10_11 * wtheta_11;  // Q_10
  J[801] = -J[286] * wtheta_10 + U_11_10 * wV_11 + J[286] * wtheta_11;  // Q_11
  powerflow::storeZeroPair(J + 802);
  J[804] = 0.0;
  // -- second block, column theta_10 (J offsets 805-827) --
  powerflow::storeZeroPair(J + 805);
  powerflow::storeZeroPair(J + 807);
  powerflow::storeZeroPair(J + 809);
  powerflow::storeZeroPair(J + 811);
  J[813] = V10U_9_10 * wV_9 - J[316] * wtheta_9 + J293_wV_10 + J316_wtheta_10;  // P_9
  const double J340_wV_11 = J[340] * wV_11;
  const double J363_wtheta_11 = J[363] * wtheta_11;
  J[814] = -J248_wV_9 - J271_wtheta_9 - sumVU_10 * wV_10 - J[317] * wtheta_10 - J340_wV_11
      - J363_wtheta_11;  // P_10
  const double J295_wV_10 = J[295] * wV_10;
  const double J318_wtheta_10 = J[318] * wtheta_10;
  J[815] = J295_wV_10 + J318_wtheta_10 + V10U_11_10 * wV_11 - J[318] * wtheta_11;  // P_11
  powerflow::storeZeroPair(J + 816);
  powerflow::storeZeroPair(J + 818);
  powerflow::storeZeroPair(J + 820);
  J[822] = -V10T_9_10 * wV_9 + J[307] * wtheta_9 - J284_wV_10 - J307_wtheta_10;  // Q_9
  const double J331_wV_11 = J[331] * wV_11;
  const double J354_wtheta_11 = J[354] * wtheta_11;
  J[823] = J239_wV_9 + J262_wtheta_9 + sumVT_10 * wV_10 + J[308] * wtheta_10 + J331_wV_11
      + J354_wtheta_11;  // Q_10
  const double J286_wV_10 = J[286] * wV_10;
  const double J309_wtheta_10 = J[309] * wtheta_10;
  J[824] = -J286_wV_10 - J309_wtheta_10 - V10T_11_10 * wV_11 + J[309] * wtheta_11;  // Q_11
  powerflow::storeZeroPair(J + 825);
  J[827] = 0.0;
  // -- second block, column V_11 (J offsets 828-850) --
  powerflow::storeZeroPair(J + 828);
  J[830] = 0.0;
  J[831] = -V4U_4_11 * wtheta_4 + V4U_4_11 * wtheta_11;  // P_4
  powerflow::storeZeroPair(J + 832);
  powerflow::storeZeroPair(J + 834);
  J[836] = 0.0;
  J[837] = T_10_11 * wV_10 - J[340] * wtheta_10 + J[340] * wtheta_11;  // P_10
  J[838] = V4U_11_4 * wtheta_4 + T_11_10 * wV_10 + V10U_11_10 * wtheta_10 + twoG_11_11 * wV_11
      - sumVU_11 * wtheta_11;  // P_11
  powerflow::storeZeroPair(J + 839);
  powerflow::storeZeroPair(J + 841);
  powerflow::storeZeroPair(J + 843);
  J[845] = 0.0;
  J[846] = U_10_11 * wV_10 + J[331] * wtheta_10 - J[331] * wtheta_11;  // Q_10
  J[847] = -V4T_11_4 * wtheta_4 + U_11_10 * wV_10 - V10T_11_10 * wtheta_10 - twoB_11_11 * wV_11
      + sumVT_11 * wtheta_11;  // Q_11
  powerflow::storeZeroPair(J + 848);
  J[850] = 0.0;
  // -- second block, column theta_11 (J offsets 851-873) --
  powerflow::storeZeroPair(J + 851);
  J[853] = 0.0;
  J[854] = VVT_4_11 * wtheta_4 + V4U_4_11_wV_11 - VVT_4_11_wtheta_11;  // P_4
  powerflow::storeZeroPair(J + 855);
  powerflow::storeZeroPair(J + 857);
  J[859] = 0.0;
  J[860] = V11U_10_11 * wV_10 - J[363] * wtheta_10 + J340_wV_11 + J363_wtheta_11;  // P_10
  J[861] = -J65_wtheta_4 - J295_wV_10 - J318_wtheta_10 - sumVU_11 * wV_11 - J[364] * wtheta_11;  // P_11
  powerflow::storeZeroPair(J + 862);
  powerflow::storeZeroPair(J + 864);
  powerflow::storeZeroPair(J + 866);
  J[868] = 0.0;
  J[869] = -V11T_10_11 * wV_10 + J[354] * wtheta_10 - J331_wV_11 - J354_wtheta_11;  // Q_10
  J[870] = J56_wtheta_4 + J286_wV_10 + J309_wtheta_10 + sumVT_11 * wV_11 + J[355] * wtheta_11;  // Q_11
  powerflow::storeZeroPair(J + 871);
  J[873] = 0.0;
  // -- second block, column V_12 (J offsets 874-896) --
  powerflow::storeZeroPair(J + 874);
  J[876] = 0.0;
  J[877] = -V4U_4_12 * wtheta_4 + V4U_4_12 * wtheta_12;  // P_4
  powerflow::storeZeroPair(J + 878);
  powerflow::storeZeroPair(J + 880);
  powerflow::storeZeroPair(J + 882);
  J[884] = 0.0;
  J[885] = V4U_12_4 * wtheta_4 + twoG_12_12 * wV_12 - sumVU_12 * wtheta_12 + T_12_13 * wV_13
      + V13U_12_13 * wtheta_13;  // P_12
  J[886] = J[389] * wtheta_12 + T_13_12 * wV_13 - J[389] * wtheta_13;  // P_13
  powerflow::storeZeroPair(J + 887);
  powerflow::storeZeroPair(J + 889);
  powerflow::storeZeroPair(J + 891);
  J[893] = 0.0;
  J[894] = -V4T_12_4 * wtheta_4 - twoB_12_12 * wV_12 + sumVT_12 * wtheta_12 + U_12_13 * wV_13
      - V13T_12_13 * wtheta_13;  // Q_12
  J[895] = -J[380] * wtheta_12 + U_13_12 * wV_13 + J[380] * wtheta_13;  // Q_13
  J[896] = 0.0;
  // -- second block, column theta_12 (J offsets 897-919) --
  powerflow::storeZeroPair(J + 897);
  J[899] = 0.0;
  J[900] = VVT_4_12 * wtheta_4 + V4U_4_12_wV_12 - VVT_4_12_wtheta_12;  // P_4
  powerflow::storeZeroPair(J + 901);
  powerflow::storeZeroPair(J + 903);
  powerflow::storeZeroPair(J + 905);
  J[907] = 0.0;
  const double J434_wV_13 = J[434] * wV_13;
  const double J457_wtheta_13 = J[457] * wtheta_13;
  J[908] = -J66_wtheta_4 - sumVU_12 * wV_12 - J[411] * wtheta_12 - J434_wV_13 - J457_wtheta_13;  // P_12
  const double J389_wV_12 = J[389] * wV_12;
  const double J412_wtheta_12 = J[412] * wtheta_12;
  J[909] = J389_wV_12 + J412_wtheta_12 + V12U_13_12 * wV_13 - J[412] * wtheta_13;  // P_13
  powerflow::storeZeroPair(J + 910);
  powerflow::storeZeroPair(J + 912);
  powerflow::storeZeroPair(J + 914);
  J[916] = 0.0;
  const double J425_wV_13 = J[425] * wV_13;
  const double J448_wtheta_13 = J[448] * wtheta_13;
  J[917] = J57_wtheta_4 + sumVT_12 * wV_12 + J[402] * wtheta_12 + J425_wV_13 + J448_wtheta_13;  // Q_12
  const double J380_wV_12 = J[380] * wV_12;
  const double J403_wtheta_12 = J[403] * wtheta_12;
  J[918] = -J380_wV_12 - J403_wtheta_12 - V12T_13_12 * wV_13 + J[403] * wtheta_13;  // Q_13
  J[919] = 0.0;
  // -- second block, column V_13 (J offsets 920-942) --
  powerflow::storeZeroPair(J + 920);
  J[922] = 0.0;
  J[923] = -V4U_4_13 * wtheta_4 + V4U_4_13 * wtheta_13;  // P_4
  powerflow::storeZeroPair(J + 924);
  powerflow::storeZeroPair(J + 926);
  powerflow::storeZeroPair(J + 928);
  J[930] = 0.0;
  J[931] = T_12_13 * wV_12 - J[434] * wtheta_12 + J[434] * wtheta_13;  // P_12
  J[932] = V4U_13_4 * wtheta_4 + T_13_12 * wV_12 + V12U_13_12 * wtheta_12 + twoG_13_13 * wV_13
      - sumVU_13 * wtheta_13 + T_13_14 * wV_14 + V14U_13_14 * wtheta_14;  // P_13
  J[933] = J[436] * wtheta_13 + T_14_13 * wV_14 - J[436] * wtheta_14;  // P_14
  powerflow::storeZeroPair(J + 934);
  powerflow::storeZeroPair(J + 936);
  powerflow::storeZeroPair(J + 938);
  J[940] = U_12_13 * wV_12 + J[425] * wtheta_12 - J[425] * wtheta_13;  // Q_12
  J[941] = -V4T_13_4 * wtheta_4 + U_13_12 * wV_12 - V12T_13_12 * wtheta_12 - twoB_13_13 * wV_13
      + sumVT_13 * wtheta_13 + U_13_14 * wV_14 - V14T_13_14 * wtheta_14;  // Q_13
  J[942] = -J[427] * wtheta_13 + U_14_13 * wV_14 + J[427] * wtheta_14;  // Q_14
  // -- second block, column theta_13 (J offsets 943-965) --
  powerflow::storeZeroPair(J + 943);
  J[945] = 0.0;
  J[946] = VVT_4_13 * wtheta_4 + V4U_4_13_wV_13 - VVT_4_13_wtheta_13;  // P_4
  powerflow::storeZeroPair(J + 947);
  powerflow::storeZeroPair(J + 949);
  powerflow::storeZeroPair(J + 951);
  J[953] = 0.0;
  J[954] = V13U_12_13 * wV_12 - J[457] * wtheta_12 + J434_wV_13 + J457_wtheta_13;  // P_12
  const double J481_wV_14 = J[481] * wV_14;
  const double J504_wtheta_14 = J[504] * wtheta_14;
  J[955] = -J67_wtheta_4 - J389_wV_12 - J412_wtheta_12 - sumVU_13 * wV_13 - J[458] * wtheta_13
      - J481_wV_14 - J504_wtheta_14;  // P_13
  const double J436_wV_13 = J[436] * wV_13;
  const double J459_wtheta_13 = J[459] * wtheta_13;
  J[956] = J436_wV_13 + J459_wtheta_13 + V13U_14_13 * wV_14 - J[459] * wtheta_14;  // P_14
  powerflow::storeZeroPair(J + 957);
  powerflow::storeZeroPair(J + 959);
  powerflow::storeZeroPair(J + 961);
  J[963] = -V13T_12_13 * wV_12 + J[448] * wtheta_12 - J425_wV_13 - J448_wtheta_13;  // Q_12
  const double J472_wV_14 = J[472] * wV_14;
  const double J495_wtheta_14 = J[495] * wtheta_14;
  J[964] = J58_wtheta_4 + J380_wV_12 + J403_wtheta_12 + sumVT_13 * wV_13 + J[449] * wtheta_13
      + J472_wV_14 + J495_wtheta_14;  // Q_13
  const double J427_wV_13 = J[427] * wV_13;
  const double J450_wtheta_13 = J[450] * wtheta_13;
  J[965] = -J427_wV_13 - J450_wtheta_13 - V13T_14_13 * wV_14 + J[450] * wtheta_14;  // Q_14
  // -- second block, column V_14 (J offsets 966-988) --
  powerflow::storeZeroPair(J + 966);
  powerflow::storeZeroPair(J + 968);
  powerflow::storeZeroPair(J + 970);
  powerflow::storeZeroPair(J + 972);
  J[974] = T_9_14 * wV_9 - J[477] * wtheta_9 + J[477] * wtheta_14;  // P_9
  powerflow::storeZeroPair(J + 975);
  J[977] = 0.0;
  J[978] = T_13_14 * wV_13 - J[481] * wtheta_13 + J[481] * wtheta_14;  // P_13
  J[979] = T_14_9 * wV_9 + V9U_14_9 * wtheta_9 + T_14_13 * wV_13 + V13U_14_13 * wtheta_13
      + twoG_14_14 * wV_14 - sumVU_14 * wtheta_14;  // P_14
  powerflow::storeZeroPair(J + 980);
  J[982] = 0.0;
  J[983] = U_9_14 * wV_9 + J[468] * wtheta_9 - J[468] * wtheta_14;  // Q_9
  powerflow::storeZeroPair(J + 984);
  J[986] = 0.0;
  J[987] = U_13_14 * wV_13 + J[472] * wtheta_13 - J[472] * wtheta_14;  // Q_13
  J[988] = U_14_9 * wV_9 - V9T_14_9 * wtheta_9 + U_14_13 * wV_13 - V13T_14_13 * wtheta_13
      - twoB_14_14 * wV_14 + sumVT_14 * wtheta_14;  // Q_14
  // -- second block, column theta_14 (J offsets 989-1011) --
  powerflow::storeZeroPair(J + 989);
  powerflow::storeZeroPair(J + 991);
  powerflow::storeZeroPair(J + 993);
  powerflow::storeZeroPair(J + 995);
  J[997] = V14U_9_14 * wV_9 - J[500] * wtheta_9 + J477_wV_14 + J500_wtheta_14;  // P_9
  powerflow::storeZeroPair(J + 998);
  J[1000] = 0.0;
  J[1001] = V14U_13_14 * wV_13 - J[504] * wtheta_13 + J481_wV_14 + J504_wtheta_14;  // P_13
  J[1002] = -J252_wV_9 - J275_wtheta_9 - J436_wV_13 - J459_wtheta_13 - sumVU_14 * wV_14
      - J[505] * wtheta_14;  // P_14
  powerflow::storeZeroPair(J + 1003);
  J[1005] = 0.0;
  J[1006] = -V14T_9_14 * wV_9 + J[491] * wtheta_9 - J468_wV_14 - J491_wtheta_14;  // Q_9
  powerflow::storeZeroPair(J + 1007);
  J[1009] = 0.0;
  J[1010] = -V14T_13_14 * wV_13 + J[495] * wtheta_13 - J472_wV_14 - J495_wtheta_14;  // Q_13
  J[1011] = J243_wV_9 + J266_wtheta_9 + J427_wV_13 + J450_wtheta_13 + sumVT_14 * wV_14
      + J[496] * wtheta_14;  // Q_14
}

}  // namespace pf14

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  static const powerflow::DenseEvaluatorShape kShape = {23, 22, 113};
  powerflow::runDenseEntry(kShape, pf14::evaluateModel, nlhs, plhs, nrhs, prhs);
}
