// pf30: straight-line evaluation of the MismatchVector and the ExtendedJacobian for
// one fixed 30-bus network.
//   [F, J] = pf30(p, x, s, w)   p NetworkParameters (230), x StateVector (53),
//                               s InjectionVector (54), w DirectionVector (53);
//                               F MismatchVector 54 x 1, J ExtendedJacobian 54 x 106
// Network: 30 buses; buses 1..6 have a fixed magnitude (bus 1 is the angle reference,
//   theta_1 = 0); PQ buses 7..30 have V and theta in x. Layout packed: p = V_1..V_6, then
//   B and G on their pattern, column by column, rows ascending. 41 coupled pairs:
//   (1,6) (1,30) (2,17) (3,23) (4,24) (4,27) (5,6) (5,26) (6,27) (6,29) (7,8) (7,16) (8,9) (8,28)
//   (9,10) (9,11) (11,12) (11,19) (11,24) (12,19) (13,14) (13,20) (14,15) (15,16) (16,17) (16,18)
//   (17,18) (17,22) (17,29) (20,21) (20,23) (20,25) (20,27) (20,28) (21,22) (23,27) (24,27)
//   (25,28) (26,27) (27,29) (29,30)
//   x = [theta_2..theta_6, then V_k, theta_k of each PQ bus k]; w like x;
//   rows P_1..P_30, then Q_7..Q_30; J(:, m) = dF/dx_m, J(:, 53 + m) = d(J(:, 1:53) w)/dx_m.
// Closed forms, for bus i and each coupled bus j (c_i_j, s_i_j: cos, sin of theta_i - theta_j):
//   T_i_j = G_i_j c_i_j + B_i_j s_i_j           U_i_j = G_i_j s_i_j - B_i_j c_i_j
//   P_i = V_i^2 G_i_i + sum_j V_i V_j T_i_j     Q_i = -V_i^2 B_i_i + sum_j V_i V_j U_i_j
//   dP_i/dtheta_j = V_i V_j U_i_j   dP_i/dtheta_i = -sum_j V_i V_j U_i_j   dP_i/dV_j = V_i T_i_j
//   dP_i/dV_i = 2 V_i G_i_i + sum_j V_j T_i_j   dQ_i/dtheta_j = -V_i V_j T_i_j
//   dQ_i/dtheta_i = sum_j V_i V_j T_i_j   dQ_i/dV_j = V_i U_i_j   dQ_i/dV_i = -2 V_i B_i_i + sum_j V_j U_i_j
//   second block: each cell sum_k d2F/(dx_m dx_k) w_k, one product per direction component.
// Plan "pf30": sines and cosines of
//   theta_6, theta_30, theta_2 - theta_17, theta_3 - theta_23, theta_4 - theta_24,
//   theta_4 - theta_27, theta_5 - theta_6, theta_5 - theta_26, theta_6 - theta_27,
//   theta_6 - theta_29, theta_7 - theta_8, theta_7 - theta_16, theta_8 - theta_9,
//   theta_8 - theta_28, theta_9 - theta_10, theta_9 - theta_11, theta_11 - theta_12,
//   theta_11 - theta_19, theta_11 - theta_24, theta_12 - theta_19, theta_13 - theta_14,
//   theta_13 - theta_20, theta_14 - theta_15, theta_15 - theta_16, theta_16 - theta_17,
//   theta_16 - theta_18, theta_17 - theta_18, theta_17 - theta_22, theta_17 - theta_29,
//   theta_20 - theta_21, theta_20 - theta_23, theta_20 - theta_25, theta_20 - theta_27,
//   theta_20 - theta_28, theta_21 - theta_22, theta_23 - theta_27, theta_24 - theta_27,
//   theta_25 - theta_28, theta_26 - theta_27, theta_27 - theta_29, theta_29 - theta_30;
//   second-block terms read back from first-block cells of the twin row, as
//   (row, second-block column, direction component) = +-(twin row, column):
//   bus i = 8, neighbour j = 28: (P_i,2nd-theta_i,wtheta_j)=-(Q_i,theta_j)
//      (P_i,2nd-theta_i,wV_j)=-(Q_i,V_j) (Q_i,2nd-theta_i,wtheta_j)=+(P_i,theta_j)
//      (Q_i,2nd-theta_i,wV_j)=+(P_i,V_j)
//   bus i = 11, neighbour j = 24: (P_i,2nd-theta_i,wtheta_j)=-(Q_i,theta_j)
//      (P_i,2nd-theta_i,wV_j)=-(Q_i,V_j) (Q_i,2nd-theta_i,wtheta_j)=+(P_i,theta_j)
//      (Q_i,2nd-theta_i,wV_j)=+(P_i,V_j)
//   single neighbour: (P_2, theta_17) = -(P_2, theta_2), read back.
//   single neighbour: (P_10, theta_10) = -(P_10, theta_9), read back.
//   single neighbour: (Q_10, theta_10) = -(Q_10, theta_9), read back.
// Emitted by evaluators/emitter from network "pf30" and plan "pf30". Do not edit: change those, re-run.
#include <cmath>

#include "evaluators/common/dense_entry.h"
#include "evaluators/common/structural_zeros.h"
#include "evaluators/pf30/pf30.h"

namespace pf30 {

void evaluateModel(double* F, double* J, const double* p, const double* x, const double* s,
                   const double* w) {
  // -- NetworkParameters read: fixed magnitudes, then B and G --
  const double V_1 = p[0];
  const double V_2 = p[1];
  const double V_3 = p[2];
  const double V_4 = p[3];
  const double V_5 = p[4];
  const double V_6 = p[5];
  const double B_6_1 = p[7];
  const double B_30_1 = p[8];
  const double B_17_2 = p[10];
  const double B_23_3 = p[12];
  const double B_24_4 = p[14];
  const double B_27_4 = p[15];
  const double B_6_5 = p[17];
  const double B_26_5 = p[18];
  const double B_1_6 = p[19];
  const double B_5_6 = p[20];
  const double B_27_6 = p[22];
  const double B_29_6 = p[23];
  const double B_7_7 = p[24];
  const double B_8_7 = p[25];
  const double B_16_7 = p[26];
  const double B_7_8 = p[27];
  const double B_8_8 = p[28];
  const double B_9_8 = p[29];
  const double B_28_8 = p[30];
  const double B_8_9 = p[31];
  const double B_9_9 = p[32];
  const double B_10_9 = p[33];
  const double B_11_9 = p[34];
  const double B_9_10 = p[35];
  const double B_10_10 = p[36];
  const double B_9_11 = p[37];
  const double B_11_11 = p[38];
  const double B_12_11 = p[39];
  const double B_19_11 = p[40];
  const double B_24_11 = p[41];
  const double B_11_12 = p[42];
  const double B_12_12 = p[43];
  const double B_19_12 = p[44];
  const double B_13_13 = p[45];
  const double B_14_13 = p[46];
  const double B_20_13 = p[47];
  const double B_13_14 = p[48];
  const double B_14_14 = p[49];
  const double B_15_14 = p[50];
  const double B_14_15 = p[51];
  const double B_15_15 = p[52];
  const double B_16_15 = p[53];
  const double B_7_16 = p[54];
  const double B_15_16 = p[55];
  const double B_16_16 = p[56];
  const double B_17_16 = p[57];
  const double B_18_16 = p[58];
  const double B_2_17 = p[59];
  const double B_16_17 = p[60];
  const double B_17_17 = p[61];
  const double B_18_17 = p[62];
  const double B_22_17 = p[63];
  const double B_29_17 = p[64];
  const double B_16_18 = p[65];
  const double B_17_18 = p[66];
  const double B_18_18 = p[67];
  const double B_11_19 = p[68];
  const double B_12_19 = p[69];
  const double B_19_19 = p[70];
  const double B_13_20 = p[71];
  const double B_20_20 = p[72];
  const double B_21_20 = p[73];
  const double B_23_20 = p[74];
  const double B_25_20 = p[75];
  const double B_27_20 = p[76];
  const double B_28_20 = p[77];
  const double B_20_21 = p[78];
  const double B_21_21 = p[79];
  const double B_22_21 = p[80];
  const double B_17_22 = p[81];
  const double B_21_22 = p[82];
  const double B_22_22 = p[83];
  const double B_3_23 = p[84];
  const double B_20_23 = p[85];
  const double B_23_23 = p[86];
  const double B_27_23 = p[87];
  const double B_4_24 = p[88];
  const double B_11_24 = p[89];
  const double B_24_24 = p[90];
  const double B_27_24 = p[91];
  const double B_20_25 = p[92];
  const double B_25_25 = p[93];
  const double B_28_25 = p[94];
  const double B_5_26 = p[95];
  const double B_26_26 = p[96];
  const double B_27_26 = p[97];
  const double B_4_27 = p[98];
  const double B_6_27 = p[99];
  const double B_20_27 = p[100];
  const double B_23_27 = p[101];
  const double B_24_27 = p[102];
  const double B_26_27 = p[103];
  const double B_27_27 = p[104];
  const double B_29_27 = p[105];
  const double B_8_28 = p[106];
  const double B_20_28 = p[107];
  const double B_25_28 = p[108];
  const double B_28_28 = p[109];
  const double B_6_29 = p[110];
  const double B_17_29 = p[111];
  const double B_27_29 = p[112];
  const double B_29_29 = p[113];
  const double B_30_29 = p[114];
  const double B_1_30 = p[115];
  const double B_29_30 = p[116];
  const double B_30_30 = p[117];
  const double G_1_1 = p[118];
  const double G_6_1 = p[119];
  const double G_30_1 = p[120];
  const double G_2_2 = p[121];
  const double G_17_2 = p[122];
  const double G_3_3 = p[123];
  const double G_23_3 = p[124];
  const double G_4_4 = p[125];
  const double G_24_4 = p[126];
  const double G_27_4 = p[127];
  const double G_5_5 = p[128];
  const double G_6_5 = p[129];
  const double G_26_5 = p[130];
  const double G_1_6 = p[131];
  const double G_5_6 = p[132];
  const double G_6_6 = p[133];
  const double G_27_6 = p[134];
  const double G_29_6 = p[135];
  const double G_7_7 = p[136];
  const double G_8_7 = p[137];
  const double G_16_7 = p[138];
  const double G_7_8 = p[139];
  const double G_8_8 = p[140];
  const double G_9_8 = p[141];
  const double G_28_8 = p[142];
  const double G_8_9 = p[143];
  const double G_9_9 = p[144];
  const double G_10_9 = p[145];
  const double G_11_9 = p[146];
  const double G_9_10 = p[147];
  const double G_10_10 = p[148];
  const double G_9_11 = p[149];
  const double G_11_11 = p[150];
  const double G_12_11 = p[151];
  const double G_19_11 = p[152];
  const double G_24_11 = p[153];
  const double G_11_12 = p[154];
  const double G_12_12 = p[155];
  const double G_19_12 = p[156];
  const double G_13_13 = p[157];
  const double G_14_13 = p[158];
  const double G_20_13 = p[159];
  const double G_13_14 = p[160];
  const double G_14_14 = p[161];
  const double G_15_14 = p[162];
  const double G_14_15 = p[163];
  const double G_15_15 = p[164];
  const double G_16_15 = p[165];
  const double G_7_16 = p[166];
  const double G_15_16 = p[167];
  const double G_16_16 = p[168];
  const double G_17_16 = p[169];
  const double G_18_16 = p[170];
  const double G_2_17 = p[171];
  const double G_16_17 = p[172];
  const double G_17_17 = p[173];
  const double G_18_17 = p[174];
  const double G_22_17 = p[175];
  const double G_29_17 = p[176];
  const double G_16_18 = p[177];
  const double G_17_18 = p[178];
  const double G_18_18 = p[179];
  const double G_11_19 = p[180];
  const double G_12_19 = p[181];
  const double G_19_19 = p[182];
  const double G_13_20 = p[183];
  const double G_20_20 = p[184];
  const double G_21_20 = p[185];
  const double G_23_20 = p[186];
  const double G_25_20 = p[187];
  const double G_27_20 = p[188];
  const double G_28_20 = p[189];
  const double G_20_21 = p[190];
  const double G_21_21 = p[191];
  const double G_22_21 = p[192];
  const double G_17_22 = p[193];
  const double G_21_22 = p[194];
  const double G_22_22 = p[195];
  const double G_3_23 = p[196];
  const double G_20_23 = p[197];
  const double G_23_23 = p[198];
  const double G_27_23 = p[199];
  const double G_4_24 = p[200];
  const double G_11_24 = p[201];
  const double G_24_24 = p[202];
  const double G_27_24 = p[203];
  const double G_20_25 = p[204];
  const double G_25_25 = p[205];
  const double G_28_25 = p[206];
  const double G_5_26 = p[207];
  const double G_26_26 = p[208];
  const double G_27_26 = p[209];
  const double G_4_27 = p[210];
  const double G_6_27 = p[211];
  const double G_20_27 = p[212];
  const double G_23_27 = p[213];
  const double G_24_27 = p[214];
  const double G_26_27 = p[215];
  const double G_27_27 = p[216];
  const double G_29_27 = p[217];
  const double G_8_28 = p[218];
  const double G_20_28 = p[219];
  const double G_25_28 = p[220];
  const double G_28_28 = p[221];
  const double G_6_29 = p[222];
  const double G_17_29 = p[223];
  const double G_27_29 = p[224];
  const double G_29_29 = p[225];
  const double G_30_29 = p[226];
  const double G_1_30 = p[227];
  const double G_29_30 = p[228];
  const double G_30_30 = p[229];
  // -- StateVector: angles and magnitudes --
  const double theta_2 = x[0];
  const double theta_3 = x[1];
  const double theta_4 = x[2];
  const double theta_5 = x[3];
  const double theta_6 = x[4];
  const double V_7 = x[5];
  const double theta_7 = x[6];
  const double V_8 = x[7];
  const double theta_8 = x[8];
  const double V_9 = x[9];
  const double theta_9 = x[10];
  const double V_10 = x[11];
  const double theta_10 = x[12];
  const double V_11 = x[13];
  const double theta_11 = x[14];
  const double V_12 = x[15];
  const double theta_12 = x[16];
  const double V_13 = x[17];
  const double theta_13 = x[18];
  const double V_14 = x[19];
  const double theta_14 = x[20];
  const double V_15 = x[21];
  const double theta_15 = x[22];
  const double V_16 = x[23];
  const double theta_16 = x[24];
  const double V_17 = x[25];
  const double theta_17 = x[26];
  const double V_18 = x[27];
  const double theta_18 = x[28];
  const double V_19 = x[29];
  const double theta_19 = x[30];
  const double V_20 = x[31];
  const double theta_20 = x[32];
  const double V_21 = x[33];
  const double theta_21 = x[34];
  const double V_22 = x[35];
  const double theta_22 = x[36];
  const double V_23 = x[37];
  const double theta_23 = x[38];
  const double V_24 = x[39];
  const double theta_24 = x[40];
  const double V_25 = x[41];
  const double theta_25 = x[42];
  const double V_26 = x[43];
  const double theta_26 = x[44];
  const double V_27 = x[45];
  const double theta_27 = x[46];
  const double V_28 = x[47];
  const double theta_28 = x[48];
  const double V_29 = x[49];
  const double theta_29 = x[50];
  const double V_30 = x[51];
  const double theta_30 = x[52];
  // -- DirectionVector --
  const double wtheta_2 = w[0];
  const double wtheta_3 = w[1];
  const double wtheta_4 = w[2];
  const double wtheta_5 = w[3];
  const double wtheta_6 = w[4];
  const double wV_7 = w[5];
  const double wtheta_7 = w[6];
  const double wV_8 = w[7];
  const double wtheta_8 = w[8];
  const double wV_9 = w[9];
  const double wtheta_9 = w[10];
  const double wV_10 = w[11];
  const double wtheta_10 = w[12];
  const double wV_11 = w[13];
  const double wtheta_11 = w[14];
  const double wV_12 = w[15];
  const double wtheta_12 = w[16];
  const double wV_13 = w[17];
  const double wtheta_13 = w[18];
  const double wV_14 = w[19];
  const double wtheta_14 = w[20];
  const double wV_15 = w[21];
  const double wtheta_15 = w[22];
  const double wV_16 = w[23];
  const double wtheta_16 = w[24];
  const double wV_17 = w[25];
  const double wtheta_17 = w[26];
  const double wV_18 = w[27];
  const double wtheta_18 = w[28];
  const double wV_19 = w[29];
  const double wtheta_19 = w[30];
  const double wV_20 = w[31];
  const double wtheta_20 = w[32];
  const double wV_21 = w[33];
  const double wtheta_21 = w[34];
  const double wV_22 = w[35];
  const double wtheta_22 = w[36];
  const double wV_23 = w[37];
  const double wtheta_23 = w[38];
  const double wV_24 = w[39];
  const double wtheta_24 = w[40];
  const double wV_25 = w[41];
  const double wtheta_25 = w[42];
  const double wV_26 = w[43];
  const double wtheta_26 = w[44];
  const double wV_27 = w[45];
  const double wtheta_27 = w[46];
  const double wV_28 = w[47];
  const double wtheta_28 = w[48];
  const double wV_29 = w[49];
  const double wtheta_29 = w[50];
  const double wV_30 = w[51];
  const double wtheta_30 = w[52];
  // -- MismatchVector: rows P_1..P_30, then Q_7..Q_30 --
  const double VV_1_1 = V_1 * V_1;
  const double VV_1_6 = V_1 * V_6;
  const double c_6_1 = std::cos(theta_6);
  const double s_6_1 = std::sin(theta_6);
  const double T_1_6 = G_1_6 * c_6_1 - B_1_6 * s_6_1;
  const double VVT_1_6 = VV_1_6 * T_1_6;
  const double VV_1_30 = V_1 * V_30;
  const double c_30_1 = std::cos(theta_30);
  const double s_30_1 = std::sin(theta_30);
  const double T_1_30 = G_1_30 * c_30_1 - B_1_30 * s_30_1;
  const double VVT_1_30 = VV_1_30 * T_1_30;
  const double sumVVT_1 = VVT_1_6 + VVT_1_30;
  F[0] = VV_1_1 * G_1_1 + sumVVT_1 - s[0];  // P_1
  const double VV_2_2 = V_2 * V_2;
  const double VV_2_17 = V_2 * V_17;
  const double theta_2_17 = theta_2 - theta_17;
  const double c_2_17 = std::cos(theta_2_17);
  const double s_2_17 = std::sin(theta_2_17);
  const double T_2_17 = G_2_17 * c_2_17 + B_2_17 * s_2_17;
  const double VVT_2_17 = VV_2_17 * T_2_17;
  F[1] = VV_2_2 * G_2_2 + VVT_2_17 - s[1];  // P_2
  const double VV_3_3 = V_3 * V_3;
  const double VV_3_23 = V_3 * V_23;
  const double theta_3_23 = theta_3 - theta_23;
  const double c_3_23 = std::cos(theta_3_23);
  const double s_3_23 = std::sin(theta_3_23);
  const double T_3_23 = G_3_23 * c_3_23 + B_3_23 * s_3_23;
  const double VVT_3_23 = VV_3_23 * T_3_23;
  F[2] = VV_3_3 * G_3_3 + VVT_3_23 - s[2];  // P_3
  const double VV_4_4 = V_4 * V_4;
  const double VV_4_24 = V_4 * V_24;
  const double theta_4_24 = theta_4 - theta_24;
  const double c_4_24 = std::cos(theta_4_24);
  const double s_4_24 = std::sin(theta_4_24);
  const double T_4_24 = G_4_24 * c_4_24 + B_4_24 * s_4_24;
  const double VVT_4_24 = VV_4_24 * T_4_24;
  const double VV_4_27 = V_4 * V_27;
  const double theta_4_27 = theta_4 - theta_27;
  const double c_4_27 = std::cos(theta_4_27);
  const double s_4_27 = std::sin(theta_4_27);
  const double T_4_27 = G_4_27 * c_4_27 + B_4_27 * s_4_27;
  const double VVT_4_27 = VV_4_27 * T_4_27;
  const double sumVVT_4 = VVT_4_24 + VVT_4_27;
  F[3] = VV_4_4 * G_4_4 + sumVVT_4 - s[3];  // P_4
  const double VV_5_5 = V_5 * V_5;
  const double VV_5_6 = V_5 * V_6;
  const double theta_5_6 = theta_5 - theta_6;
  const double c_5_6 = std::cos(theta_5_6);
  const double s_5_6 = std::sin(theta_5_6);
  const double T_5_6 = G_5_6 * c_5_6 + B_5_6 * s_5_6;
  const double VVT_5_6 = VV_5_6 * T_5_6;
  const double VV_5_26 = V_5 * V_26;
  const double theta_5_26 = theta_5 - theta_26;
  const double c_5_26 = std::cos(theta_5_26);
  const double s_5_26 = std::sin(theta_5_26);
  const double T_5_26 = G_5_26 * c_5_26 + B_5_26 * s_5_26;
  const double VVT_5_26 = VV_5_26 * T_5_26;
  const double sumVVT_5 = VVT_5_6 + VVT_5_26;
  F[4] = VV_5_5 * G_5_5 + sumVVT_5 - s[4];  // P_5
  const double VV_6_6 = V_6 * V_6;
  const double T_6_1 = G_6_1 * c_6_1 + B_6_1 * s_6_1;
  const double VVT_6_1 = VV_1_6 * T_6_1;
  const double T_6_5 = G_6_5 * c_5_6 - B_6_5 * s_5_6;
  const double VVT_6_5 = VV_5_6 * T_6_5;
  const double VV_6_27 = V_6 * V_27;
  const double theta_6_27 = theta_6 - theta_27;
  const double c_6_27 = std::cos(theta_6_27);
  const double s_6_27 = std::sin(theta_6_27);
  const double T_6_27 = G_6_27 * c_6_27 + B_6_27 * s_6_27;
  const double VVT_6_27 = VV_6_27 * T_6_27;
  const double VV_6_29 = V_6 * V_29;
  const double theta_6_29 = theta_6 - theta_29;
  const double c_6_29 = std::cos(theta_6_29);
  const double s_6_29 = std::sin(theta_6_29);
  const double T_6_29 = G_6_29 * c_6_29 + B_6_29 * s_6_29;
  const double VVT_6_29 = VV_6_29 * T_6_29;
  const double sumVVT_6 = VVT_6_1 + VVT_6_5 + VVT_6_27 + VVT_6_29;
  F[5] = VV_6_6 * G_6_6 + sumVVT_6 - s[5];  // P_6
  const double VV_7_7 = V_7 * V_7;
  const double VV_7_8 = V_7 * V_8;
  const double theta_7_8 = theta_7 - theta_8;
  const double c_7_8 = std::cos(theta_7_8);
  const double s_7_8 = std::sin(theta_7_8);
  const double T_7_8 = G_7_8 * c_7_8 + B_7_8 * s_7_8;
  const double VVT_7_8 = VV_7_8 * T_7_8;
  const double VV_7_16 = V_7 * V_16;
  const double theta_7_16 = theta_7 - theta_16;
  const double c_7_16 = std::cos(theta_7_16);
  const double s_7_16 = std::sin(theta_7_16);
  const double T_7_16 = G_7_16 * c_7_16 + B_7_16 * s_7_16;
  const double VVT_7_16 = VV_7_16 * T_7_16;
  const double sumVVT_7 = VVT_7_8 + VVT_7_16;
  F[6] = VV_7_7 * G_7_7 + sumVVT_7 - s[6];  // P_7
  const double VV_8_8 = V_8 * V_8;
  const double T_8_7 = G_8_7 * c_7_8 - B_8_7 * s_7_8;
  const double VVT_8_7 = VV_7_8 * T_8_7;
  const double VV_8_9 = V_8 * V_9;
  const double theta_8_9 = theta_8 - theta_9;
  const double c_8_9 = std::cos(theta_8_9);
  const double s_8_9 = std::sin(theta_8_9);
  const double T_8_9 = G_8_9 * c_8_9 + B_8_9 * s_8_9;
  const double VVT_8_9 = VV_8_9 * T_8_9;
  const double VV_8_28 = V_8 * V_28;
  const double theta_8_28 = theta_8 - theta_28;
  const double c_8_28 = std::cos(theta_8_28);
  const double s_8_28 = std::sin(theta_8_28);
  const double T_8_28 = G_8_28 * c_8_28 + B_8_28 * s_8_28;
  const double VVT_8_28 = VV_8_28 * T_8_28;
  const double sumVVT_8 = VVT_8_7 + VVT_8_9 + VVT_8_28;
  F[7] = VV_8_8 * G_8_8 + sumVVT_8 - s[7];  // P_8
  const double VV_9_9 = V_9 * V_9;
  const double T_9_8 = G_9_8 * c_8_9 - B_9_8 * s_8_9;
  const double VVT_9_8 = VV_8_9 * T_9_8;
  const double VV_9_10 = V_9 * V_10;
  const double theta_9_10 = theta_9 - theta_10;
  const double c_9_10 = std::cos(theta_9_10);
  const double s_9_10 = std::sin(theta_9_10);
  const double T_9_10 = G_9_10 * c_9_10 + B_9_10 * s_9_10;
  const double VVT_9_10 = VV_9_10 * T_9_10;
  const double VV_9_11 = V_9 * V_11;
  const double theta_9_11 = theta_9 - theta_11;
  const double c_9_11 = std::cos(theta_9_11);
  const double s_9_11 = std::sin(theta_9_11);
  const double T_9_11 = G_9_11 * c_9_11 + B_9_11 * s_9_11;
  const double VVT_9_11 = VV_9_11 * T_9_11;
  const double sumVVT_9 = VVT_9_8 + VVT_9_10 + VVT_9_11;
  F[8] = VV_9_9 * G_9_9 + sumVVT_9 - s[8];  // P_9
  const double VV_10_10 = V_10 * V_10;
  const double T_10_9 = G_10_9 * c_9_10 - B_10_9 * s_9_10;
  const double VVT_10_9 = VV_9_10 * T_10_9;
  F[9] = VV_10_10 * G_10_10 + VVT_10_9 - s[9];  // P_10
  const double VV_11_11 = V_11 * V_11;
  const double T_11_9 = G_11_9 * c_9_11 - B_11_9 * s_9_11;
  const double VVT_11_9 = VV_9_11 * T_11_9;
  const double VV_11_12 = V_11 * V_12;
  const double theta_11_12 = theta_11 - theta_12;
  const double c_11_12 = std::cos(theta_11_12);
  const double s_11_12 = std::sin(theta_11_12);
  const double T_11_12 = G_11_12 * c_11_12 + B_11_12 * s_11_12;
  const double VVT_11_12 = VV_11_12 * T_11_12;
  const double VV_11_19 = V_11 * V_19;
  const double theta_11_19 = theta_11 - theta_19;
  const double c_11_19 = std::cos(theta_11_19);
  const double s_11_19 = std::sin(theta_11_19);
  const double T_11_19 = G_11_19 * c_11_19 + B_11_19 * s_11_19;
  const double VVT_11_19 = VV_11_19 * T_11_19;
  const double VV_11_24 = V_11 * V_24;
  const double theta_11_24 = theta_11 - theta_24;
  const double c_11_24 = std::cos(theta_11_24);
  const double s_11_24 = std::sin(theta_11_24);
  const double T_11_24 = G_11_24 * c_11_24 + B_11_24 * s_11_24;
  const double VVT_11_24 = VV_11_24 * T_11_24;
  const double sumVVT_11 = VVT_11_9 + VVT_11_12 + VVT_11_19 + VVT_11_24;
  F[10] = VV_11_11 * G_11_11 + sumVVT_11 - s[10];  // P_11
  const double VV_12_12 = V_12 * V_12;
  const double T_12_11 = G_12_11 * c_11_12 - B_12_11 * s_11_12;
  const double VVT_12_11 = VV_11_12 * T_12_11;
  const double VV_12_19 = V_12 * V_19;
  const double theta_12_19 = theta_12 - theta_19;
  const double c_12_19 = std::cos(theta_12_19);
  const double s_12_19 = std::sin(theta_12_19);
  const double T_12_19 = G_12_19 * c_12_19 + B_12_19 * s_12_19;
  const double VVT_12_19 = VV_12_19 * T_12_19;
  const double sumVVT_12 = VVT_12_11 + VVT_12_19;
  F[11] = VV_12_12 * G_12_12 + sumVVT_12 - s[11];  // P_12
  const double VV_13_13 = V_13 * V_13;
  const double VV_13_14 = V_13 * V_14;
  const double theta_13_14 = theta_13 - theta_14;
  const double c_13_14 = std::cos(theta_13_14);
  const double s_13_14 = std::sin(theta_13_14);
  const double T_13_14 = G_13_14 * c_13_14 + B_13_14 * s_13_14;
  const double VVT_13_14 = VV_13_14 * T_13_14;
  const double VV_13_20 = V_13 * V_20;
  const double theta_13_20 = theta_13 - theta_20;
  const double c_13_20 = std::cos(theta_13_20);
  const double s_13_20 = std::sin(theta_13_20);
  const double T_13_20 = G_13_20 * c_13_20 + B_13_20 * s_13_20;
  const double VVT_13_20 = VV_13_20 * T_13_20;
  const double sumVVT_13 = VVT_13_14 + VVT_13_20;
  F[12] = VV_13_13 * G_13_13 + sumVVT_13 - s[12];  // P_13
  const double VV_14_14 = V_14 * V_14;
  const double T_14_13 = G_14_13 * c_13_14 - B_14_13 * s_13_14;
  const double VVT_14_13 = VV_13_14 * T_14_13;
  const double VV_14_15 = V_14 * V_15;
  const double theta_14_15 = theta_14 - theta_15;
  const double c_14_15 = std::cos(theta_14_15);
  const double s_14_15 = std::sin(theta_14_15);
  const double T_14_15 = G_14_15 * c_14_15 + B_14_15 * s_14_15;
  const double VVT_14_15 = VV_14_15 * T_14_15;
  const double sumVVT_14 = VVT_14_13 + VVT_14_15;
  F[13] = VV_14_14 * G_14_14 + sumVVT_14 - s[13];  // P_14
  const double VV_15_15 = V_15 * V_15;
  const double T_15_14 = G_15_14 * c_14_15 - B_15_14 * s_14_15;
  const double VVT_15_14 = VV_14_15 * T_15_14;
  const double VV_15_16 = V_15 * V_16;
  const double theta_15_16 = theta_15 - theta_16;
  const double c_15_16 = std::cos(theta_15_16);
  const double s_15_16 = std::sin(theta_15_16);
  const double T_15_16 = G_15_16 * c_15_16 + B_15_16 * s_15_16;
  const double VVT_15_16 = VV_15_16 * T_15_16;
  const double sumVVT_15 = VVT_15_14 + VVT_15_16;
  F[14] = VV_15_15 * G_15_15 + sumVVT_15 - s[14];  // P_15
  const double VV_16_16 = V_16 * V_16;
  const double T_16_7 = G_16_7 * c_7_16 - B_16_7 * s_7_16;
  const double VVT_16_7 = VV_7_16 * T_16_7;
  const double T_16_15 = G_16_15 * c_15_16 - B_16_15 * s_15_16;
  const double VVT_16_15 = VV_15_16 * T_16_15;
  const double VV_16_17 = V_16 * V_17;
  const double theta_16_17 = theta_16 - theta_17;
  const double c_16_17 = std::cos(theta_16_17);
  const double s_16_17 = std::sin(theta_16_17);
  const double T_16_17 = G_16_17 * c_16_17 + B_16_17 * s_16_17;
  const double VVT_16_17 = VV_16_17 * T_16_17;
  const double VV_16_18 = V_16 * V_18;
  const double theta_16_18 = theta_16 - theta_18;
  const double c_16_18 = std::cos(theta_16_18);
  const double s_16_18 = std::sin(theta_16_18);
  const double T_16_18 = G_16_18 * c_16_18 + B_16_18 * s_16_18;
  const double VVT_16_18 = VV_16_18 * T_16_18;
  const double sumVVT_16 = VVT_16_7 + VVT_16_15 + VVT_16_17 + VVT_16_18;
  F[15] = VV_16_16 * G_16_16 + sumVVT_16 - s[15];  // P_16
  const double VV_17_17 = V_17 * V_17;
  const double T_17_2 = G_17_2 * c_2_17 - B_17_2 * s_2_17;
  const double VVT_17_2 = VV_2_17 * T_17_2;
  const double T_17_16 = G_17_16 * c_16_17 - B_17_16 * s_16_17;
  const double VVT_17_16 = VV_16_17 * T_17_16;
  const double VV_17_18 = V_17 * V_18;
  const double theta_17_18 = theta_17 - theta_18;
  const double c_17_18 = std::cos(theta_17_18);
  const double s_17_18 = std::sin(theta_17_18);
  const double T_17_18 = G_17_18 * c_17_18 + B_17_18 * s_17_18;
  const double VVT_17_18 = VV_17_18 * T_17_18;
  const double VV_17_22 = V_17 * V_22;
  const double theta_17_22 = theta_17 - theta_22;
  const double c_17_22 = std::cos(theta_17_22);
  const double s_17_22 = std::sin(theta_17_22);
  const double T_17_22 = G_17_22 * c_17_22 + B_17_22 * s_17_22;
  const double VVT_17_22 = VV_17_22 * T_17_22;
  const double VV_17_29 = V_17 * V_29;
  const double theta_17_29 = theta_17 - theta_29;
  const double c_17_29 = std::cos(theta_17_29);
  const double s_17_29 = std::sin(theta_17_29);
  const double T_17_29 = G_17_29 * c_17_29 + B_17_29 * s_17_29;
  const double VVT_17_29 = VV_17_29 * T_17_29;
  const double sumVVT_17 = VVT_17_2 + VVT_17_16 + VVT_17_18 + VVT_17_22 + VVT_17_29;
  F[16] = VV_17_17 * G_17_17 + sumVVT_17 - s[16];  // P_17
  const double VV_18_18 = V_18 * V_18;
  const double T_18_16 = G_18_16 * c_16_18 - B_18_16 * s_16_18;
  const double VVT_18_16 = VV_16_18 * T_18_16;
  const double T_18_17 = G_18_17 * c_17_18 - B_18_17 * s_17_18;
  const double VVT_18_17 = VV_17_18 * T_18_17;
  const double sumVVT_18 = VVT_18_16 + VVT_18_17;
  F[17] = VV_18_18 * G_18_18 + sumVVT_18 - s[17];  // P_18
  const double VV_19_19 = V_19 * V_19;
  const double T_19_11 = G_19_11 * c_11_19 - B_19_11 * s_11_19;
  const double VVT_19_11 = VV_11_19 * T_19_11;
  const double T_19_12 = G_19_12 * c_12_19 - B_19_12 * s_12_19;
  const double VVT_19_12 = VV_12_19 * T_19_12;
  const double sumVVT_19 = VVT_19_11 + VVT_19_12;
  F[18] = VV_19_19 * G_19_19 + sumVVT_19 - s[18];  // P_19
  const double VV_20_20 = V_20 * V_20;
  const double T_20_13 = G_20_13 * c_13_20 - B_20_13 * s_13_20;
  const double VVT_20_13 = VV_13_20 * T_20_13;
  const double VV_20_21 = V_20 * V_21;
  const double theta_20_21 = theta_20 - theta_21;
  const double c_20_21 = std::cos(theta_20_21);
  const double s_20_21 = std::sin(theta_20_21);
  const double T_20_21 = G_20_21 * c_20_21 + B_20_21 * s_20_21;
  const double VVT_20_21 = VV_20_21 * T_20_21;
  const double VV_20_23 = V_20 * V_23;
  const double theta_20_23 = theta_20 - theta_23;
  const double c_20_23 = std::cos(theta_20_23);
  const double s_20_23 = std::sin(theta_20_23);
  const double T_20_23 = G_20_23 * c_20_23 + B_20_23 * s_20_23;
  const double VVT_20_23 = VV_20_23 * T_20_23;
  const double VV_20_25 = V_20 * V_25;
  const double theta_20_25 = theta_20 - theta_25;
  const double c_20_25 = std::cos(theta_20_25);
  const double s_20_25 = std::sin(theta_20_25);
  const double T_20_25 = G_20_25 * c_20_25 + B_20_25 * s_20_25;
  const double VVT_20_25 = VV_20_25 * T_20_25;
  const double VV_20_27 = V_20 * V_27;
  const double theta_20_27 = theta_20 - theta_27;
  const double c_20_27 = std::cos(theta_20_27);
  const double s_20_27 = std::sin(theta_20_27);
  const double T_20_27 = G_20_27 * c_20_27 + B_20_27 * s_20_27;
  const double VVT_20_27 = VV_20_27 * T_20_27;
  const double VV_20_28 = V_20 * V_28;
  const double theta_20_28 = theta_20 - theta_28;
  const double c_20_28 = std::cos(theta_20_28);
  const double s_20_28 = std::sin(theta_20_28);
  const double T_20_28 = G_20_28 * c_20_28 + B_20_28 * s_20_28;
  const double VVT_20_28 = VV_20_28 * T_20_28;
  const double sumVVT_20 = VVT_20_13 + VVT_20_21 + VVT_20_23 + VVT_20_25 + VVT_20_27 + VVT_20_28;
  F[19] = VV_20_20 * G_20_20 + sumVVT_20 - s[19];  // P_20
  const double VV_21_21 = V_21 * V_21;
  const double T_21_20 = G_21_20 * c_20_21 - B_21_20 * s_20_21;
  const double VVT_21_20 = VV_20_21 * T_21_20;
  const double VV_21_22 = V_21 * V_22;
  const double theta_21_22 = theta_21 - theta_22;
  const double c_21_22 = std::cos(theta_21_22);
  const double s_21_22 = std::sin(theta_21_22);
  const double T_21_22 = G_21_22 * c_21_22 + B_21_22 * s_21_22;
  const double VVT_21_22 = VV_21_22 * T_21_22;
  const double sumVVT_21 = VVT_21_20 + VVT_21_22;
  F[20] = VV_21_21 * G_21_21 + sumVVT_21 - s[20];  // P_21
  const double VV_22_22 = V_22 * V_22;
  const double T_22_17 = G_22_17 * c_17_22 - B_22_17 * s_17_22;
  const double VVT_22_17 = VV_17_22 * T_22_17;
  const double T_22_21 = G_22_21 * c_21_22 - B_22_21 * s_21_22;
  const double VVT_22_21 = VV_21_22 * T_22_21;
  const double sumVVT_22 = VVT_22_17 + VVT_22_21;
  F[21] = VV_22_22 * G_22_22 + sumVVT_22 - s[21];  // P_22
  const double VV_23_23 = V_23 * V_23;
  const double T_23_3 = G_23_3 * c_3_23 - B_23_3 * s_3_23;
  const double VVT_23_3 = VV_3_23 * T_23_3;
  const double T_23_20 = G_23_20 * c_20_23 - B_23_20 * s_20_23;
  const double VVT_23_20 = VV_20_23 * T_23_20;
  const double VV_23_27 = V_23 * V_27;
  const double theta_23_27 = theta_23 - theta_27;
  const double c_23_27 = std::cos(theta_23_27);
  const double s_23_27 = std::sin(theta_23_27);
  const double T_23_27 = G_23_27 * c_23_27 + B_23_27 * s_23_27;
  const double VVT_23_27 = VV_23_27 * T_23_27;
  const double sumVVT_23 = VVT_23_3 + VVT_23_20 + VVT_23_27;
  F[22] = VV_23_23 * G_23_23 + sumVVT_23 - s[22];  // P_23
  const double VV_24_24 = V_24 * V_24;
  const double T_24_4 = G_24_4 * c_4_24 - B_24_4 * s_4_24;
  const double VVT_24_4 = VV_4_24 * T_24_4;
  const double T_24_11 = G_24_11 * c_11_24 - B_24_11 * s_11_24;
  const double VVT_24_11 = VV_11_24 * T_24_11;
  const double VV_24_27 = V_24 * V_27;
  const double theta_24_27 = theta_24 - theta_27;
  const double c_24_27 = std::cos(theta_24_27);
  const double s_24_27 = std::sin(theta_24_27);
  const double T_24_27 = G_24_27 * c_24_27 + B_24_27 * s_24_27;
  const double VVT_24_27 = VV_24_27 * T_24_27;
  const double sumVVT_24 = VVT_24_4 + VVT_24_11 + VVT_24_27;
  F[23] = VV_24_24 * G_24_24 + sumVVT_24 - s[23];  // P_24
  const double VV_25_25 = V_25 * V_25;
  const double T_25_20 = G_25_20 * c_20_25 - B_25_20 * s_20_25;
  const double VVT_25_20 = VV_20_25 * T_25_20;
  const double VV_25_28 = V_25 * V_28;
  const double theta_25_28 = theta_25 - theta_28;
  const double c_25_28 = std::cos(theta_25_28);
  const double s_25_28 = std::sin(theta_25_28);
  const double T_25_28 = G_25_28 * c_25_28 + B_25_28 * s_25_28;
  const double VVT_25_28 = VV_25_28 * T_25_28;
  const double sumVVT_25 = VVT_25_20 + VVT_25_28;
  F[24] = VV_25_25 * G_25_25 + sumVVT_25 - s[24];  // P_25
  const double VV_26_26 = V_26 * V_26;
  const double T_26_5 = G_26_5 * c_5_26 - B_26_5 * s_5_26;
  const double VVT_26_5 = VV_5_26 * T_26_5;
  const double VV_26_27 = V_26 * V_27;
  const double theta_26_27 = theta_26 - theta_27;
  const double c_26_27 = std::cos(theta_26_27);
  const double s_26_27 = std::sin(theta_26_27);
  const double T_26_27 = G_26_27 * c_26_27 + B_26_27 * s_26_27;
  const double VVT_26_27 = VV_26_27 * T_26_27;
  const double sumVVT_26 = VVT_26_5 + VVT_26_27;
  F[25] = VV_26_26 * G_26_26 + sumVVT_26 - s[25];  // P_26
  const double VV_27_27 = V_27 * V_27;
  const double T_27_4 = G_27_4 * c_4_27 - B_27_4 * s_4_27;
  const double VVT_27_4 = VV_4_27 * T_27_4;
  const double T_27_6 = G_27_6 * c_6_27 - B_27_6 * s_6_27;
  const double VVT_27_6 = VV_6_27 * T_27_6;
  const double T_27_20 = G_27_20 * c_20_27 - B_27_20 * s_20_27;
  const double VVT_27_20 = VV_20_27 * T_27_20;
  const double T_27_23 = G_27_23 * c_23_27 - B_27_23 * s_23_27;
  const double VVT_27_23 = VV_23_27 * T_27_23;
  const double T_27_24 = G_27_24 * c_24_27 - B_27_24 * s_24_27;
  const double VVT_27_24 = VV_24_27 * T_27_24;
  const double T_27_26 = G_27_26 * c_26_27 - B_27_26 * s_26_27;
  const double VVT_27_26 = VV_26_27 * T_27_26;
  const double VV_27_29 = V_27 * V_29;
  const double theta_27_29 = theta_27 - theta_29;
  const double c_27_29 = std::cos(theta_27_29);
  const double s_27_29 = std::sin(theta_27_29);
  const double T_27_29 = G_27_29 * c_27_29 + B_27_29 * s_27_29;
  const double VVT_27_29 = VV_27_29 * T_27_29;
  const double sumVVT_27 = VVT_27_4 + VVT_27_6 + VVT_27_20 + VVT_27_23 + VVT_27_24 + VVT_27_26 + VVT_27_29;
  F[26] = VV_27_27 * G_27_27 + sumVVT_27 - s[26];  // P_27
  const double VV_28_28 = V_28 * V_28;
  const double T_28_8 = G_28_8 * c_8_28 - B_28_8 * s_8_28;
  const double VVT_28_8 = VV_8_28 * T_28_8;
  const double T_28_20 = G_28_20 * c_20_28 - B_28_20 * s_20_28;
  const double VVT_28_20 = VV_20_28 * T_28_20;
  const double T_28_25 = G_28_25 * c_25_28 - B_28_25 * s_25_28;
  const double VVT_28_25 = VV_25_28 * T_28_25;
  const double sumVVT_28 = VVT_28_8 + VVT_28_20 + VVT_28_25;
  F[27] = VV_28_28 * G_28_28 + sumVVT_28 - s[27];  // P_28
  const double VV_29_29 = V_29 * V_29;
  const double T_29_6 = G_29_6 * c_6_29 - B_29_6 * s_6_29;
  const double VVT_29_6 = VV_6_29 * T_29_6;
  const double T_29_17 = G_29_17 * c_17_29 - B_29_17 * s_17_29;
  const double VVT_29_17 = VV_17_29 * T_29_17;
  const double T_29_27 = G_29_27 * c_27_29 - B_29_27 * s_27_29;
  const double VVT_29_27 = VV_27_29 * T_29_27;
  const double VV_29_30 = V_29 * V_30;
  const double theta_29_30 = theta_29 - theta_30;
  const double c_29_30 = std::cos(theta_29_30);
  const double s_29_30 = std::sin(theta_29_30);
  const double T_29_30 = G_29_30 * c_29_30 + B_29_30 * s_29_30;
  const double VVT_29_30 = VV_29_30 * T_29_30;
  const double sumVVT_29 = VVT_29_6 + VVT_29_17 + VVT_29_27 + VVT_29_30;
  F[28] = VV_29_29 * G_29_29 + sumVVT_29 - s[28];  // P_29
  const double VV_30_30 = V_30 * V_30;
  const double T_30_1 = G_30_1 * c_30_1 + B_30_1 * s_30_1;
  const double VVT_30_1 = VV_1_30 * T_30_1;
  const double T_30_29 = G_30_29 * c_29_30 - B_30_29 * s_29_30;
  const double VVT_30_29 = VV_29_30 * T_30_29;
  const double sumVVT_30 = VVT_30_1 + VVT_30_29;
  F[29] = VV_30_30 * G_30_30 + sumVVT_30 - s[29];  // P_30
  const double U_7_8 = G_7_8 * s_7_8 - B_7_8 * c_7_8;
  const double VVU_7_8 = VV_7_8 * U_7_8;
  const double U_7_16 = G_7_16 * s_7_16 - B_7_16 * c_7_16;
  const double VVU_7_16 = VV_7_16 * U_7_16;
  const double sumVVU_7 = VVU_7_8 + VVU_7_16;
  F[30] = -VV_7_7 * B_7_7 + sumVVU_7 - s[30];  // Q_7
  const double U_8_7 = -G_8_7 * s_7_8 - B_8_7 * c_7_8;
  const double VVU_8_7 = VV_7_8 * U_8_7;
  const double U_8_9 = G_8_9 * s_8_9 - B_8_9 * c_8_9;
  const double VVU_8_9 = VV_8_9 * U_8_9;
  const double U_8_28 = G_8_28 * s_8_28 - B_8_28 * c_8_28;
  const double VVU_8_28 = VV_8_28 * U_8_28;
  const double sumVVU_8 = VVU_8_7 + VVU_8_9 + VVU_8_28;
  F[31] = -VV_8_8 * B_8_8 + sumVVU_8 - s[31];  // Q_8
  const double U_9_8 = -G_9_8 * s_8_9 - B_9_8 * c_8_9;
  const double VVU_9_8 = VV_8_9 * U_9_8;
  const double U_9_10 = G_9_10 * s_9_10 - B_9_10 * c_9_10;
  const double VVU_9_10 = VV_9_10 * U_9_10;
  const double U_9_11 = G_9_11 * s_9_11 - B_9_11 * c_9_11;
  const double VVU_9_11 = VV_9_11 * U_9_11;
  const double sumVVU_9 = VVU_9_8 + VVU_9_10 + VVU_9_11;
  F[32] = -VV_9_9 * B_9_9 + sumVVU_9 - s[32];  // Q_9
  const double U_10_9 = -G_10_9 * s_9_10 - B_10_9 * c_9_10;
  const double VVU_10_9 = VV_9_10 * U_10_9;
  F[33] = -VV_10_10 * B_10_10 + VVU_10_9 - s[33];  // Q_10
  const double U_11_9 = -G_11_9 * s_9_11 - B_11_9 * c_9_11;
  const double VVU_11_9 = VV_9_11 * U_11_9;
  const double U_11_12 = G_11_12 * s_11_12 - B_11_12 * c_11_12;
  const double VVU_11_12 = VV_11_12 * U_11_12;
  const double U_11_19 = G_11_19 * s_11_19 - B_11_19 * c_11_19;
  const double VVU_11_19 = VV_11_19 * U_11_19;
  const double U_11_24 = G_11_24 * s_11_24 - B_11_24 * c_11_24;
  const double VVU_11_24 = VV_11_24 * U_11_24;
  const double sumVVU_11 = VVU_11_9 + VVU_11_12 + VVU_11_19 + VVU_11_24;
  F[34] = -VV_11_11 * B_11_11 + sumVVU_11 - s[34];  // Q_11
  const double U_12_11 = -G_12_11 * s_11_12 - B_12_11 * c_11_12;
  const double VVU_12_11 = VV_11_12 * U_12_11;
  const double U_12_19 = G_12_19 * s_12_19 - B_12_19 * c_12_19;
  const double VVU_12_19 = VV_12_19 * U_12_19;
  const double sumVVU_12 = VVU_12_11 + VVU_12_19;
  F[35] = -VV_12_12 * B_12_12 + sumVVU_12 - s[35];  // Q_12
  const double U_13_14 = G_13_14 * s_13_14 - B_13_14 * c_13_14;
  const double VVU_13_14 = VV_13_14 * U_13_14;
  const double U_13_20 = G_13_20 * s_13_20 - B_13_20 * c_13_20;
  const double VVU_13_20 = VV_13_20 * U_13_20;
  const double sumVVU_13 = VVU_13_14 + VVU_13_20;
  F[36] = -VV_13_13 * B_13_13 + sumVVU_13 - s[36];  // Q_13
  const double U_14_13 = -G_14_13 * s_13_14 - B_14_13 * c_13_14;
  const double VVU_14_13 = VV_13_14 * U_14_13;
  const double U_14_15 = G_14_15 * s_14_15 - B_14_15 * c_14_15;
  const double VVU_14_15 = VV_14_15 * U_14_15;
  const double sumVVU_14 = VVU_14_13 + VVU_14_15;
  F[37] = -VV_14_14 * B_14_14 + sumVVU_14 - s[37];  // Q_14
  const double U_15_14 = -G_15_14 * s_14_15 - B_15_14 * c_14_15;
  const double VVU_15_14 = VV_14_15 * U_15_14;
  const double U_15_16 = G_15_16 * s_15_16 - B_15_16 * c_15_16;
  const double VVU_15_16 = VV_15_16 * U_15_16;
  const double sumVVU_15 = VVU_15_14 + VVU_15_16;
  F[38] = -VV_15_15 * B_15_15 + sumVVU_15 - s[38];  // Q_15
  const double U_16_7 = -G_16_7 * s_7_16 - B_16_7 * c_7_16;
  const double VVU_16_7 = VV_7_16 * U_16_7;
  const double U_16_15 = -G_16_15 * s_15_16 - B_16_15 * c_15_16;
  const double VVU_16_15 = VV_15_16 * U_16_15;
  const double U_16_17 = G_16_17 * s_16_17 - B_16_17 * c_16_17;
  const double VVU_16_17 = VV_16_17 * U_16_17;
  const double U_16_18 = G_16_18 * s_16_18 - B_16_18 * c_16_18;
  const double VVU_16_18 = VV_16_18 * U_16_18;
  const double sumVVU_16 = VVU_16_7 + VVU_16_15 + VVU_16_17 + VVU_16_18;
  F[39] = -VV_16_16 * B_16_16 + sumVVU_16 - s[39];  // Q_16
  const double U_17_2 = -G_17_2 * s_2_17 - B_17_2 * c_2_17;
  const double VVU_17_2 = VV_2_17 * U_17_2;
  const double U_17_16 = -G_17_16 * s_16_17 - B_17_16 * c_16_17;
  const double VVU_17_16 = VV_16_17 * U_17_16;
  const double U_17_18 = G_17_18 * s_17_18 - B_17_18 * c_17_18;
  const double VVU_17_18 = VV_17_18 * U_17_18;
  const double U_17_22 = G_17_22 * s_17_22 - B_17_22 * c_17_22;
  const double VVU_17_22 = VV_17_22 * U_17_22;
  const double U_17_29 = G_17_29 * s_17_29 - B_17_29 * c_17_29;
  const double VVU_17_29 = VV_17_29 * U_17_29;
  const double sumVVU_17 = VVU_17_2 + VVU_17_16 + VVU_17_18 + VVU_17_22 + VVU_17_29;
  F[40] = -VV_17_17 * B_17_17 + sumVVU_17 - s[40];  // Q_17
  const double U_18_16 = -G_18_16 * s_16_18 - B_18_16 * c_16_18;
  const double VVU_18_16 = VV_16_18 * U_18_16;
  const double U_18_17 = -G_18_17 * s_17_18 - B_18_17 * c_17_18;
  const double VVU_18_17 = VV_17_18 * U_18_17;
  const double sumVVU_18 = VVU_18_16 + VVU_18_17;
  F[41] = -VV_18_18 * B_18_18 + sumVVU_18 - s[41];  // Q_18
  const double U_19_11 = -G_19_11 * s_11_19 - B_19_11 * c_11_19;
  const double VVU_19_11 = VV_11_19 * U_19_11;
  const double U_19_12 = -G_19_12 * s_12_19 - B_19_12 * c_12_19;
  const double VVU_19_12 = VV_12_19 * U_19_12;
  const double sumVVU_19 = VVU_19_11 + VVU_19_12;
  F[42] = -VV_19_19 * B_19_19 + sumVVU_19 - s[42];  // Q_19
  const double U_20_13 = -G_20_13 * s_13_20 - B_20_13 * c_13_20;
  const double VVU_20_13 = VV_13_20 * U_20_13;
  const double U_20_21 = G_20_21 * s_20_21 - B_20_21 * c_20_21;
  const double VVU_20_21 = VV_20_21 * U_20_21;
  const double U_20_23 = G_20_23 * s_20_23 - B_20_23 * c_20_23;
  const double VVU_20_23 = VV_20_23 * U_20_23;
  const double U_20_25 = G_20_25 * s_20_25 - B_20_25 * c_20_25;
  const double VVU_20_25 = VV_20_25 * U_20_25;
  const double U_20_27 = G_20_27 * s_20_27 - B_20_27 * c_20_27;
  const double VVU_20_27 = VV_20_27 * U_20_27;
  const double U_20_28 = G_20_28 * s_20_28 - B_20_28 * c_20_28;
  const double VVU_20_28 = VV_20_28 * U_20_28;
  const double sumVVU_20 = VVU_20_13 + VVU_20_21 + VVU_20_23 + VVU_20_25 + VVU_20_27 + VVU_20_28;
  F[43] = -VV_20_20 * B_20_20 + sumVVU_20 - s[43];  // Q_20
  const double U_21_20 = -G_21_20 * s_20_21 - B_21_20 * c_20_21;
  const double VVU_21_20 = VV_20_21 * U_21_20;
  const double U_21_22 = G_21_22 * s_21_22 - B_21_22 * c_21_22;
  const double VVU_21_22 = VV_21_22 * U_21_22;
  const double sumVVU_21 = VVU_21_20 + VVU_21_22;
  F[44] = -VV_21_21 * B_21_21 + sumVVU_21 - s[44];  // Q_21
  const double U_22_17 = -G_22_17 * s_17_22 - B_22_17 * c_17_22;
  const double VVU_22_17 = VV_17_22 * U_22_17;
  const double U_22_21 = -G_22_21 * s_21_22 - B_22_21 * c_21_22;
  const double VVU_22_21 = VV_21_22 * U_22_21;
  const double sumVVU_22 = VVU_22_17 + VVU_22_21;
  F[45] = -VV_22_22 * B_22_22 + sumVVU_22 - s[45];  // Q_22
  const double U_23_3 = -G_23_3 * s_3_23 - B_23_3 * c_3_23;
  const double VVU_23_3 = VV_3_23 * U_23_3;
  const double U_23_20 = -G_23_20 * s_20_23 - B_23_20 * c_20_23;
  const double VVU_23_20 = VV_20_23 * U_23_20;
  const double U_23_27 = G_23_27 * s_23_27 - B_23_27 * c_23_27;
  const double VVU_23_27 = VV_23_27 * U_23_27;
  const double sumVVU_23 = VVU_23_3 + VVU_23_20 + VVU_23_27;
  F[46] = -VV_23_23 * B_23_23 + sumVVU_23 - s[46];  // Q_23
  const double U_24_4 = -G_24_4 * s_4_24 - B_24_4 * c_4_24;
  const double VVU_24_4 = VV_4_24 * U_24_4;
  const double U_24_11 = -G_24_11 * s_11_24 - B_24_11 * c_11_24;
  const double VVU_24_11 = VV_11_24 * U_24_11;
  const double U_24_27 = G_24_27 * s_24_27 - B_24_27 * c_24_27;
  const double VVU_24_27 = VV_24_27 * U_24_27;
  const double sumVVU_24 = VVU_24_4 + VVU_24_11 + VVU_24_27;
  F[47] = -VV_24_24 * B_24_24 + sumVVU_24 - s[47];  // Q_24
  const double U_25_20 = -G_25_20 * s_20_25 - B_25_20 * c_20_25;
  const double VVU_25_20 = VV_20_25 * U_25_20;
  const double U_25_28 = G_25_28 * s_25_28 - B_25_28 * c_25_28;
  const double VVU_25_28 = VV_25_28 * U_25_28;
  const double sumVVU_25 = VVU_25_20 + VVU_25_28;
  F[48] = -VV_25_25 * B_25_25 + sumVVU_25 - s[48];  // Q_25
  const double U_26_5 = -G_26_5 * s_5_26 - B_26_5 * c_5_26;
  const double VVU_26_5 = VV_5_26 * U_26_5;
  const double U_26_27 = G_26_27 * s_26_27 - B_26_27 * c_26_27;
  const double VVU_26_27 = VV_26_27 * U_26_27;
  const double sumVVU_26 = VVU_26_5 + VVU_26_27;
  F[49] = -VV_26_26 * B_26_26 + sumVVU_26 - s[49];  // Q_26
  const double U_27_4 = -G_27_4 * s_4_27 - B_27_4 * c_4_27;
  const double VVU_27_4 = VV_4_27 * U_27_4;
  const double U_27_6 = -G_27_6 * s_6_27 - B_27_6 * c_6_27;
  const double VVU_27_6 = VV_6_27 * U_27_6;
  const double U_27_20 = -G_27_20 * s_20_27 - B_27_20 * c_20_27;
  const double VVU_27_20 = VV_20_27 * U_27_20;
  const double U_27_23 = -G_27_23 * s_23_27 - B_27_23 * c_23_27;
  const double VVU_27_23 = VV_23_27 * U_27_23;
  const double U_27_24 = -G_27_24 * s_24_27 - B_27_24 * c_24_27;
  const double VVU_27_24 = VV_24_27 * U_27_24;
  const double U_27_26 = -G_27_26 * s_26_27 - B_27_26 * c_26_27;
  const double VVU_27_26 = VV_26_27 * U_27_26;
  const double U_27_29 = G_27_29 * s_27_29 - B_27_29 * c_27_29;
  const double VVU_27_29 = VV_27_29 * U_27_29;
  const double sumVVU_27 = VVU_27_4 + VVU_27_6 + VVU_27_20 + VVU_27_23 + VVU_27_24 + VVU_27_26 + VVU_27_29;
  F[50] = -VV_27_27 * B_27_27 + sumVVU_27 - s[50];  // Q_27
  const double U_28_8 = -G_28_8 * s_8_28 - B_28_8 * c_8_28;
  const double VVU_28_8 = VV_8_28 * U_28_8;
  const double U_28_20 = -G_28_20 * s_20_28 - B_28_20 * c_20_28;
  const double VVU_28_20 = VV_20_28 * U_28_20;
  const double U_28_25 = -G_28_25 * s_25_28 - B_28_25 * c_25_28;
  const double VVU_28_25 = VV_25_28 * U_28_25;
  const double sumVVU_28 = VVU_28_8 + VVU_28_20 + VVU_28_25;
  F[51] = -VV_28_28 * B_28_28 + sumVVU_28 - s[51];  // Q_28
  const double U_29_6 = -G_29_6 * s_6_29 - B_29_6 * c_6_29;
  const double VVU_29_6 = VV_6_29 * U_29_6;
  const double U_29_17 = -G_29_17 * s_17_29 - B_29_17 * c_17_29;
  const double VVU_29_17 = VV_17_29 * U_29_17;
  const double U_29_27 = -G_29_27 * s_27_29 - B_29_27 * c_27_29;
  const double VVU_29_27 = VV_27_29 * U_29_27;
  const double U_29_30 = G_29_30 * s_29_30 - B_29_30 * c_29_30;
  const double VVU_29_30 = VV_29_30 * U_29_30;
  const double sumVVU_29 = VVU_29_6 + VVU_29_17 + VVU_29_27 + VVU_29_30;
  F[52] = -VV_29_29 * B_29_29 + sumVVU_29 - s[52];  // Q_29
  const double U_30_1 = G_30_1 * s_30_1 - B_30_1 * c_30_1;
  const double VVU_30_1 = VV_1_30 * U_30_1;
  const double U_30_29 = -G_30_29 * s_29_30 - B_30_29 * c_29_30;
  const double VVU_30_29 = VV_29_30 * U_30_29;
  const double sumVVU_30 = VVU_30_1 + VVU_30_29;
  F[53] = -VV_30_30 * B_30_30 + sumVVU_30 - s[53];  // Q_30
  // -- first block, column theta_2 (J offsets 0-53) --
  J[0] = 0.0;
  const double U_2_17 = G_2_17 * s_2_17 - B_2_17 * c_2_17;
  const double VVU_2_17 = VV_2_17 * U_2_17;
  J[1] = -VVU_2_17;  // P_2
  powerflow::storeZeroPair(J + 2);
  powerflow::storeZeroPair(J + 4);
  powerflow::storeZeroPair(J + 6);
  powerflow::storeZeroPair(J + 8);
  powerflow::storeZeroPair(J + 10);
  powerflow::storeZeroPair(J + 12);
  powerflow::storeZeroPair(J + 14);
  J[16] = VVU_17_2;  // P_17
  powerflow::storeZeroPair(J + 17);
  powerflow::storeZeroPair(J + 19);
  powerflow::storeZeroPair(J + 21);
  powerflow::storeZeroPair(J + 23);
  powerflow::storeZeroPair(J + 25);
  powerflow::storeZeroPair(J + 27);
  powerflow::storeZeroPair(J + 29);
  powerflow::storeZeroPair(J + 31);
  powerflow::storeZeroPair(J + 33);
  powerflow::storeZeroPair(J + 35);
  powerflow::storeZeroPair(J + 37);
  J[39] = 0.0;
  J[40] = -VVT_17_2;  // Q_17
  powerflow::storeZeroPair(J + 41);
  powerflow::storeZeroPair(J + 43);
  powerflow::storeZeroPair(J + 45);
  powerflow::storeZeroPair(J + 47);
  powerflow::storeZeroPair(J + 49);
  powerflow::storeZeroPair(J + 51);
  J[53] = 0.0;
  // -- first block, column theta_3 (J offsets 54-107) --
  powerflow::storeZeroPair(J + 54);
  const double U_3_23 = G_3_23 * s_3_23 - B_3_23 * c_3_23;
  const double VVU_3_23 = VV_3_23 * U_3_23;
  J[56] = -VVU_3_23;  // P_3
  powerflow::storeZeroPair(J + 57);
  powerflow::storeZeroPair(J + 59);
  powerflow::storeZeroPair(J + 61);
  powerflow::storeZeroPair(J + 63);
  powerflow::storeZeroPair(J + 65);
  powerflow::storeZeroPair(J + 67);
  powerflow::storeZeroPair(J + 69);
  powerflow::storeZeroPair(J + 71);
  powerflow::storeZeroPair(J + 73);
  J[75] = 0.0;
  J[76] = VVU_23_3;  // P_23
  powerflow::storeZeroPair(J + 77);
  powerflow::storeZeroPair(J + 79);
  powerflow::storeZeroPair(J + 81);
  powerflow::storeZeroPair(J + 83);
  powerflow::storeZeroPair(J + 85);
  powerflow::storeZeroPair(J + 87);
  powerflow::storeZeroPair(J + 89);
  powerflow::storeZeroPair(J + 91);
  powerflow::storeZeroPair(J + 93);
  powerflow::storeZeroPair(J + 95);
  powerflow::storeZeroPair(J + 97);
  J[99] = 0.0;
  J[100] = -VVT_23_3;  // Q_23
  powerflow::storeZeroPair(J + 101);
  powerflow::storeZeroPair(J + 103);
  powerflow::storeZeroPair(J + 105);
  J[107] = 0.0;
  // -- first block, column theta_4 (J offsets 108-161) --
  powerflow::storeZeroPair(J + 108);
  J[110] = 0.0;
  const double U_4_24 = G_4_24 * s_4_24 - B_4_24 * c_4_24;
  const double VVU_4_24 = VV_4_24 * U_4_24;
  const double U_4_27 = G_4_27 * s_4_27 - B_4_27 * c_4_27;
  const double VVU_4_27 = VV_4_27 * U_4_27;
  const double sumVVU_4 = VVU_4_24 + VVU_4_27;
  J[111] = -sumVVU_4;  // P_4
  powerflow::storeZeroPair(J + 112);
  powerflow::storeZeroPair(J + 114);
  powerflow::storeZeroPair(J + 116);
  powerflow::storeZeroPair(J + 118);
  powerflow::storeZeroPair(J + 120);
  powerflow::storeZeroPair(J + 122);
  powerflow::storeZeroPair(J + 124);
  powerflow::storeZeroPair(J + 126);
  powerflow::storeZeroPair(J + 128);
  J[130] = 0.0;
  J[131] = VVU_24_4;  // P_24
  powerflow::storeZeroPair(J + 132);
  J[134] = VVU_27_4;  // P_27
  powerflow::storeZeroPair(J + 135);
  powerflow::storeZeroPair(J + 137);
  powerflow::storeZeroPair(J + 139);
  powerflow::storeZeroPair(J + 141);
  powerflow::storeZeroPair(J + 143);
  powerflow::storeZeroPair(J + 145);
  powerflow::storeZeroPair(J + 147);
  powerflow::storeZeroPair(J + 149);
  powerflow::storeZeroPair(J + 151);
  powerflow::storeZeroPair(J + 153);
  J[155] = -VVT_24_4;  // Q_24
  powerflow::storeZeroPair(J + 156);
  J[158] = -VVT_27_4;  // Q_27
  powerflow::storeZeroPair(J + 159);
  J[161] = 0.0;
  // -- first block, column theta_5 (J offsets 162-215) --
  powerflow::storeZeroPair(J + 162);
  powerflow::storeZeroPair(J + 164);
  const double U_5_6 = G_5_6 * s_5_6 - B_5_6 * c_5_6;
  const double VVU_5_6 = VV_5_6 * U_5_6;
  const double U_5_26 = G_5_26 * s_5_26 - B_5_26 * c_5_26;
  const double VVU_5_26 = VV_5_26 * U_5_26;
  const double sumVVU_5 = VVU_5_6 + VVU_5_26;
  J[166] = -sumVVU_5;  // P_5
  const double U_6_5 = -G_6_5 * s_5_6 - B_6_5 * c_5_6;
  const double VVU_6_5 = VV_5_6 * U_6_5;
  J[167] = VVU_6_5;  // P_6
  powerflow::storeZeroPair(J + 168);
  powerflow::storeZeroPair(J + 170);
  powerflow::storeZeroPair(J + 172);
  powerflow::storeZeroPair(J + 174);
  powerflow::storeZeroPair(J + 176);
  powerflow::storeZeroPair(J + 178);
  powerflow::storeZeroPair(J + 180);
  powerflow::storeZeroPair(J + 182);
  powerflow::storeZeroPair(J + 184);
  J[186] = 0.0;
  J[187] = VVU_26_5;  // P_26
  powerflow::storeZeroPair(J + 188);
  powerflow::storeZeroPair(J + 190);
  powerflow::storeZeroPair(J + 192);
  powerflow::storeZeroPair(J + 194);
  powerflow::storeZeroPair(J + 196);
  powerflow::storeZeroPair(J + 198);
  powerflow::storeZeroPair(J + 200);
  powerflow::storeZeroPair(J + 202);
  powerflow::storeZeroPair(J + 204);
  powerflow::storeZeroPair(J + 206);
  powerflow::storeZeroPair(J + 208);
  J[210] = 0.0;
  J[211] = -VVT_26_5;  // Q_26
  powerflow::storeZeroPair(J + 212);
  powerflow::storeZeroPair(J + 214);
  // -- first block, column theta_6 (J offsets 216-269) --
  const double U_1_6 = -G_1_6 * s_6_1 - B_1_6 * c_6_1;
  const double VVU_1_6 = VV_1_6 * U_1_6;
  J[216] = VVU_1_6;  // P_1
  powerflow::storeZeroPair(J + 217);
  J[219] = 0.0;
  J[220] = VVU_5_6;  // P_5
  const double U_6_1 = G_6_1 * s_6_1 - B_6_1 * c_6_1;
  const double VVU_6_1 = VV_1_6 * U_6_1;
  const double U_6_27 = G_6_27 * s_6_27 - B_6_27 * c_6_27;
  const double VVU_6_27 = VV_6_27 * U_6_27;
  const double U_6_29 = G_6_29 * s_6_29 - B_6_29 * c_6_29;
  const double VVU_6_29 = VV_6_29 * U_6_29;
  const double sumVVU_6 = VVU_6_1 + VVU_6_5 + VVU_6_27 + VVU_6_29;
  J[221] = -sumVVU_6;  // P_6
  powerflow::storeZeroPair(J + 222);
  powerflow::storeZeroPair(J + 224);
  powerflow::storeZeroPair(J + 226);
  powerflow::storeZeroPair(J + 228);
  powerflow::storeZeroPair(J + 230);
  powerflow::storeZeroPair(J + 232);
  powerflow::storeZeroPair(J + 234);
  powerflow::storeZeroPair(J + 236);
  powerflow::storeZeroPair(J + 238);
  powerflow::storeZeroPair(J + 240);
  J[242] = VVU_27_6;  // P_27
  J[243] = 0.0;
  J[244] = VVU_29_6;  // P_29
  powerflow::storeZeroPair(J + 245);
  powerflow::storeZeroPair(J + 247);
  powerflow::storeZeroPair(J + 249);
  powerflow::storeZeroPair(J + 251);
  powerflow::storeZeroPair(J + 253);
  powerflow::storeZeroPair(J + 255);
  powerflow::storeZeroPair(J + 257);
  powerflow::storeZeroPair(J + 259);
  powerflow::storeZeroPair(J + 261);
  powerflow::storeZeroPair(J + 263);
  J[265] = 0.0;
  J[266] = -VVT_27_6;  // Q_27
  J[267] = 0.0;
  J[268] = -VVT_29_6;  // Q_29
  J[269] = 0.0;
  // -- first block, column V_7 (J offsets 270-323) --
  powerflow::storeZeroPair(J + 270);
  powerflow::storeZeroPair(J + 272);
  powerflow::storeZeroPair(J + 274);
  const double twoG_7_7 = 2.0 * G_7_7;
  const double V8T_7_8 = V_8 * T_7_8;
  const double V16T_7_16 = V_16 * T_7_16;
  const double sumVT_7 = V8T_7_8 + V16T_7_16;
  J[276] = twoG_7_7 * V_7 + sumVT_7;  // P_7
  const double V8T_8_7 = V_8 * T_8_7;
  J[277] = V8T_8_7;  // P_8
  powerflow::storeZeroPair(J + 278);
  powerflow::storeZeroPair(J + 280);
  powerflow::storeZeroPair(J + 282);
  J[284] = 0.0;
  const double V16T_16_7 = V_16 * T_16_7;
  J[285] = V16T_16_7;  // P_16
  powerflow::storeZeroPair(J + 286);
  powerflow::storeZeroPair(J + 288);
  powerflow::storeZeroPair(J + 290);
  powerflow::storeZeroPair(J + 292);
  powerflow::storeZeroPair(J + 294);
  powerflow::storeZeroPair(J + 296);
  powerflow::storeZeroPair(J + 298);
  const double twoB_7_7 = 2.0 * B_7_7;
  const double V8U_7_8 = V_8 * U_7_8;
  const double V16U_7_16 = V_16 * U_7_16;
  const double sumVU_7 = V8U_7_8 + V16U_7_16;
  J[300] = -twoB_7_7 * V_7 + sumVU_7;  // Q_7
  const double V8U_8_7 = V_8 * U_8_7;
  J[301] = V8U_8_7;  // Q_8
  powerflow::storeZeroPair(J + 302);
  powerflow::storeZeroPair(J + 304);
  powerflow::storeZeroPair(J + 306);
  J[308] = 0.0;
  const double V16U_16_7 = V_16 * U_16_7;
  J[309] = V16U_16_7;  // Q_16
  powerflow::storeZeroPair(J + 310);
  powerflow::storeZeroPair(J + 312);
  powerflow::storeZeroPair(J + 314);
  powerflow::storeZeroPair(J + 316);
  powerflow::storeZeroPair(J + 318);
  powerflow::storeZeroPair(J + 320);
  powerflow::storeZeroPair(J + 322);
  // -- first block, column theta_7 (J offsets 324-377) --
  powerflow::storeZeroPair(J + 324);
  powerflow::storeZeroPair(J + 326);
  powerflow::storeZeroPair(J + 328);
  J[330] = -sumVVU_7;  // P_7
  J[331] = VVU_8_7;  // P_8
  powerflow::storeZeroPair(J + 332);
  powerflow::storeZeroPair(J + 334);
  powerflow::storeZeroPair(J + 336);
  J[338] = 0.0;
  J[339] = VVU_16_7;  // P_16
  powerflow::storeZeroPair(J + 340);
  powerflow::storeZeroPair(J + 342);
  powerflow::storeZeroPair(J + 344);
  powerflow::storeZeroPair(J + 346);
  powerflow::storeZeroPair(J + 348);
  powerflow::storeZeroPair(J + 350);
  powerflow::storeZeroPair(J + 352);
  J[354] = sumVVT_7;  // Q_7
  J[355] = -VVT_8_7;  // Q_8
  powerflow::storeZeroPair(J + 356);
  powerflow::storeZeroPair(J + 358);
  powerflow::storeZeroPair(J + 360);
  J[362] = 0.0;
  J[363] = -VVT_16_7;  // Q_16
  powerflow::storeZeroPair(J + 364);
  powerflow::storeZeroPair(J + 366);
  powerflow::storeZeroPair(J + 368);
  powerflow::storeZeroPair(J + 370);
  powerflow::storeZeroPair(J + 372);
  powerflow::storeZeroPair(J + 374);
  powerflow::storeZeroPair(J + 376);
  // -- first block, column V_8 (J offsets 378-431) --
  powerflow::storeZeroPair(J + 378);
  powerflow::storeZeroPair(J + 380);
  powerflow::storeZeroPair(J + 382);
  const double V7T_7_8 = V_7 * T_7_8;
  J[384] = V7T_7_8;  // P_7
  const double twoG_8_8 = 2.0 * G_8_8;
  const double V7T_8_7 = V_7 * T_8_7;
  const double V9T_8_9 = V_9 * T_8_9;
  const double V28T_8_28 = V_28 * T_8_28;
  const double sumVT_8 = V7T_8_7 + V9T_8_9 + V28T_8_28;
  J[385] = twoG_8_8 * V_8 + sumVT_8;  // P_8
  const double V9T_9_8 = V_9 * T_9_8;
  J[386] = V9T_9_8;  // P_9
  powerflow::storeZeroPair(J + 387);
  powerflow::storeZeroPair(J + 389);
  powerflow::storeZeroPair(J + 391);
  powerflow::storeZeroPair(J + 393);
  powerflow::storeZeroPair(J + 395);
  powerflow::storeZeroPair(J + 397);
  powerflow::storeZeroPair(J + 399);
  powerflow::storeZeroPair(J + 401);
  powerflow::storeZeroPair(J + 403);
  const double V28T_28_8 = V_28 * T_28_8;
  J[405] = V28T_28_8;  // P_28
  powerflow::storeZeroPair(J + 406);
  const double V7U_7_8 = V_7 * U_7_8;
  J[408] = V7U_7_8;  // Q_7
  const double twoB_8_8 = 2.0 * B_8_8;
  const double V7U_8_7 = V_7 * U_8_7;
  const double V9U_8_9 = V_9 * U_8_9;
  const double V28U_8_28 = V_28 * U_8_28;
  const double sumVU_8 = V7U_8_7 + V9U_8_9 + V28U_8_28;
  J[409] = -twoB_8_8 * V_8 + sumVU_8;  // Q_8
  const double V9U_9_8 = V_9 * U_9_8;
  J[410] = V9U_9_8;  // Q_9
  powerflow::storeZeroPair(J + 411);
  powerflow::storeZeroPair(J + 413);
  powerflow::storeZeroPair(J + 415);
  powerflow::storeZeroPair(J + 417);
  powerflow::storeZeroPair(J + 419);
  powerflow::storeZeroPair(J + 421);
  powerflow::storeZeroPair(J + 423);
  powerflow::storeZeroPair(J + 425);
  powerflow::storeZeroPair(J + 427);
  const double V28U_28_8 = V_28 * U_28_8;
  J[429] = V28U_28_8;  // Q_28
  powerflow::storeZeroPair(J + 430);
  // -- first block, column theta_8 (J offsets 432-485) --
  powerflow::storeZeroPair(J + 432);
  powerflow::storeZeroPair(J + 434);
  powerflow::storeZeroPair(J + 436);
  J[438] = VVU_7_8;  // P_7
  J[439] = -sumVVU_8;  // P_8
  J[440] = VVU_9_8;  // P_9
  powerflow::storeZeroPair(J + 441);
  powerflow::storeZeroPair(J + 443);
  powerflow::storeZeroPair(J + 445);
  powerflow::storeZeroPair(J + 447);
  powerflow::storeZeroPair(J + 449);
  powerflow::storeZeroPair(J + 451);
  powerflow::storeZeroPair(J + 453);
  powerflow::storeZeroPair(J + 455);
  powerflow::storeZeroPair(J + 457);
  J[459] = VVU_28_8;  // P_28
  powerflow::storeZeroPair(J + 460);
  J[462] = -VVT_7_8;  // Q_7
  J[463] = sumVVT_8;  // Q_8
  J[464] = -VVT_9_8;  // Q_9
  powerflow::storeZeroPair(J + 465);
  powerflow::storeZeroPair(J + 467);
  powerflow::storeZeroPair(J + 469);
  powerflow::storeZeroPair(J + 471);
  powerflow::storeZeroPair(J + 473);
  powerflow::storeZeroPair(J + 475);
  powerflow::storeZeroPair(J + 477);
  powerflow::storeZeroPair(J + 479);
  powerflow::storeZeroPair(J + 481);
  J[483] = -VVT_28_8;  // Q_28
  powerflow::storeZeroPair(J + 484);
  // -- first block, column V_9 (J offsets 486-539) --
  powerflow::storeZeroPair(J + 486);
  powerflow::storeZeroPair(J + 488);
  powerflow::storeZeroPair(J + 490);
  J[492] = 0.0;
  const double V8T_8_9 = V_8 * T_8_9;
  J[493] = V8T_8_9;  // P_8
  const double twoG_9_9 = 2.0 * G_9_9;
  const double V8T_9_8 = V_8 * T_9_8;
  const double V10T_9_10 = V_10 * T_9_10;
  const double V11T_9_11 = V_11 * T_9_11;
  const double sumVT_9 = V8T_9_8 + V10T_9_10 + V11T_9_11;
  J[494] = twoG_9_9 * V_9 + sumVT_9;  // P_9
  const double V10T_10_9 = V_10 * T_10_9;
  J[495] = V10T_10_9;  // P_10
  const double V11T_11_9 = V_11 * T_11_9;
  J[496] = V11T_11_9;  // P_11
  powerflow::storeZeroPair(J + 497);
  powerflow::storeZeroPair(J + 499);
  powerflow::storeZeroPair(J + 501);
  powerflow::storeZeroPair(J + 503);
  powerflow::storeZeroPair(J + 505);
  powerflow::storeZeroPair(J + 507);
  powerflow::storeZeroPair(J + 509);
  powerflow::storeZeroPair(J + 511);
  powerflow::storeZeroPair(J + 513);
  powerflow::storeZeroPair(J + 515);
  const double V8U_8_9 = V_8 * U_8_9;
  J[517] = V8U_8_9;  // Q_8
  const double twoB_9_9 = 2.0 * B_9_9;
  const double V8U_9_8 = V_8 * U_9_8;
  const double V10U_9_10 = V_10 * U_9_10;
  const double V11U_9_11 = V_11 * U_9_11;
  const double sumVU_9 = V8U_9_8 + V10U_9_10 + V11U_9_11;
  J[518] = -twoB_9_9 * V_9 + sumVU_9;  // Q_9
  const double V10U_10_9 = V_10 * U_10_9;
  J[519] = V10U_10_9;  // Q_10
  const double V11U_11_9 = V_11 * U_11_9;
  J[520] = V11U_11_9;  // Q_11
  powerflow::storeZeroPair(J + 521);
  powerflow::storeZeroPair(J + 523);
  powerflow::storeZeroPair(J + 525);
  powerflow::storeZeroPair(J + 527);
  powerflow::storeZeroPair(J + 529);
  powerflow::storeZeroPair(J + 531);
  powerflow::storeZeroPair(J + 533);
  powerflow::storeZeroPair(J + 535);
  powerflow::storeZeroPair(J + 537);
  J[539] = 0.0;
  // -- first block, column theta_9 (J offsets 540-593) --
  powerflow::storeZeroPair(J + 540);
  powerflow::storeZeroPair(J + 542);
  powerflow::storeZeroPair(J + 544);
  J[546] = 0.0;
  J[547] = VVU_8_9;  // P_8
  J[548] = -sumVVU_9;  // P_9
  J[549] = VVU_10_9;  // P_10
  J[550] = VVU_11_9;  // P_11
  powerflow::storeZeroPair(J + 551);
  powerflow::storeZeroPair(J + 553);
  powerflow::storeZeroPair(J + 555);
  powerflow::storeZeroPair(J + 557);
  powerflow::storeZeroPair(J + 559);
  powerflow::storeZeroPair(J + 561);
  powerflow::storeZeroPair(J + 563);
  powerflow::storeZeroPair(J + 565);
  powerflow::storeZeroPair(J + 567);
  powerflow::storeZeroPair(J + 569);
  J[571] = -VVT_8_9;  // Q_8
  J[572] = sumVVT_9;  // Q_9
  J[573] = -VVT_10_9;  // Q_10
  J[574] = -VVT_11_9;  // Q_11
  powerflow::storeZeroPair(J + 575);
  powerflow::storeZeroPair(J + 577);
  powerflow::storeZeroPair(J + 579);
  powerflow::storeZeroPair(J + 581);
  powerflow::storeZeroPair(J + 583);
  powerflow::storeZeroPair(J + 585);
  powerflow::storeZeroPair(J + 587);
  powerflow::storeZeroPair(J + 589);
  powerflow::storeZeroPair(J + 591);
  J[593] = 0.0;
  // -- first block, column V_10 (J offsets 594-647) --
  powerflow::storeZeroPair(J + 594);
  powerflow::storeZeroPair(J + 596);
  powerflow::storeZeroPair(J + 598);
  powerflow::storeZeroPair(J + 600);
  const double V9T_9_10 = V_9 * T_9_10;
  J[602] = V9T_9_10;  // P_9
  const double twoG_10_10 = 2.0 * G_10_10;
  const double V9T_10_9 = V_9 * T_10_9;
  J[603] = twoG_10_10 * V_10 + V9T_10_9;  // P_10
  powerflow::storeZeroPair(J + 604);
  powerflow::storeZeroPair(J + 606);
  powerflow::storeZeroPair(J + 608);
  powerflow::storeZeroPair(J + 610);
  powerflow::storeZeroPair(J + 612);
  powerflow::storeZeroPair(J + 614);
  powerflow::storeZeroPair(J + 616);
  powerflow::storeZeroPair(J + 618);
  powerflow::storeZeroPair(J + 620);
  powerflow::storeZeroPair(J + 622);
  powerflow::storeZeroPair(J + 624);
  const double V9U_9_10 = V_9 * U_9_10;
  J[626] = V9U_9_10;  // Q_9
  const double twoB_10_10 = 2.0 * B_10_10;
  const double V9U_10_9 = V_9 * U_10_9;
  J[627] = -twoB_10_10 * V_10 + V9U_10_9;  // Q_10
  powerflow::storeZeroPair(J + 628);
  powerflow::storeZeroPair(J + 630);
  powerflow::storeZeroPair(J + 632);
  powerflow::storeZeroPair(J + 634);
  powerflow::storeZeroPair(J + 636);
  powerflow::storeZeroPair(J + 638);
  powerflow::storeZeroPair(J + 640);
  powerflow::storeZeroPair(J + 642);
  powerflow::storeZeroPair(J + 644);
  powerflow::storeZeroPair(J + 646);
  // -- first block, column theta_10 (J offsets 648-701) --
  powerflow::storeZeroPair(J + 648);
  powerflow::storeZeroPair(J + 650);
  powerflow::storeZeroPair(J + 652);
  powerflow::storeZeroPair(J + 654);
  J[656] = VVU_9_10;  // P_9
  J[657] = -J[549];  // P_10
  powerflow::storeZeroPair(J + 658);
  powerflow::storeZeroPair(J + 660);
  powerflow::storeZeroPair(J + 662);
  powerflow::storeZeroPair(J + 664);
  powerflow::storeZeroPair(J + 666);
  powerflow::storeZeroPair(J + 668);
  powerflow::storeZeroPair(J + 670);
  powerflow::storeZeroPair(J + 672);
  powerflow::storeZeroPair(J + 674);
  powerflow::storeZeroPair(J + 676);
  powerflow::storeZeroPair(J + 678);
  J[680] = -VVT_9_10;  // Q_9
  J[681] = -J[573];  // Q_10
  powerflow::storeZeroPair(J + 682);
  powerflow::storeZeroPair(J + 684);
  powerflow::storeZeroPair(J + 686);
  powerflow::storeZeroPair(J + 688);
  powerflow::storeZeroPair(J + 690);
  powerflow::storeZeroPair(J + 692);
  powerflow::storeZeroPair(J + 694);
  powerflow::storeZeroPair(J + 696);
  powerflow::storeZeroPair(J + 698);
  powerflow::storeZeroPair(J + 700);
  // -- first block, column V_11 (J offsets 702-755) --
  powerflow::storeZeroPair(J + 702);
  powerflow::storeZeroPair(J + 704);
  powerflow::storeZeroPair(J + 706);
  powerflow::storeZeroPair(J + 708);
  const double V9T_9_11 = V_9 * T_9_11;
  J[710] = V9T_9_11;  // P_9
  J[711] = 0.0;
  const double twoG_11_11 = 2.0 * G_11_11;
  const double V9T_11_9 = V_9 * T_11_9;
  const double V12T_11_12 = V_12 * T_11_12;
  const double V19T_11_19 = V_19 * T_11_19;
  const double V24T_11_24 = V_24 * T_11_24;
  const double sumVT_11 = V9T_11_9 + V12T_11_12 + V19T_11_19 + V24T_11_24;
  J[712] = twoG_11_11 * V_11 + sumVT_11;  // P_11
  const double V12T_12_11 = V_12 * T_12_11;
  J[713] = V12T_12_11;  // P_12
  powerflow::storeZeroPair(J + 714);
  powerflow::storeZeroPair(J + 716);
  powerflow::storeZeroPair(J + 718);
  const double V19T_19_11 = V_19 * T_19_11;
  J[720] = V19T_19_11;  // P_19
  powerflow::storeZeroPair(J + 721);
  powerflow::storeZeroPair(J + 723);
  const double V24T_24_11 = V_24 * T_24_11;
  J[725] = V24T_24_11;  // P_24
  powerflow::storeZeroPair(J + 726);
  powerflow::storeZeroPair(J + 728);
  powerflow::storeZeroPair(J + 730);
  powerflow::storeZeroPair(J + 732);
  const double V9U_9_11 = V_9 * U_9_11;
  J[734] = V9U_9_11;  // Q_9
  J[735] = 0.0;
  const double twoB_11_11 = 2.0 * B_11_11;
  const double V9U_11_9 = V_9 * U_11_9;
  const double V12U_11_12 = V_12 * U_11_12;
  const double V19U_11_19 = V_19 * U_11_19;
  const double V24U_11_24 = V_24 * U_11_24;
  const double sumVU_11 = V9U_11_9 + V12U_11_12 + V19U_11_19 + V24U_11_24;
  J[736] = -twoB_11_11 * V_11 + sumVU_11;  // Q_11
  const double V12U_12_11 = V_12 * U_12_11;
  J[737] = V12U_12_11;  // Q_12
  powerflow::storeZeroPair(J + 738);
  powerflow::storeZeroPair(J + 740);
  powerflow::storeZeroPair(J + 742);
  const double V19U_19_11 = V_19 * U_19_11;
  J[744] = V19U_19_11;  // Q_19
  powerflow::storeZeroPair(J + 745);
  powerflow::storeZeroPair(J + 747);
  const double V24U_24_11 = V_24 * U_24_11;
  J[749] = V24U_24_11;  // Q_24
  powerflow::storeZeroPair(J + 750);
  powerflow::storeZeroPair(J + 752);
  powerflow::storeZeroPair(J + 754);
  // -- first block, column theta_11 (J offsets 756-809) --
  powerflow::storeZeroPair(J + 756);
  powerflow::storeZeroPair(J + 758);
  powerflow::storeZeroPair(J + 760);
  powerflow::storeZeroPair(J + 762);
  J[764] = VVU_9_11;  // P_9
  J[765] = 0.0;
  J[766] = -sumVVU_11;  // P_11
  J[767] = VVU_12_11;  // P_12
  powerflow::storeZeroPair(J + 768);
  powerflow::storeZeroPair(J + 770);
  powerflow::storeZeroPair(J + 772);
  J[774] = VVU_19_11;  // P_19
  powerflow::storeZeroPair(J + 775);
  powerflow::storeZeroPair(J + 777);
  J[779] = VVU_24_11;  // P_24
  powerflow::storeZeroPair(J + 780);
  powerflow::storeZeroPair(J + 782);
  powerflow::storeZeroPair(J + 784);
  powerflow::storeZeroPair(J + 786);
  J[788] = -VVT_9_11;  // Q_9
  J[789] = 0.0;
  J[790] = sumVVT_11;  // Q_11
  J[791] = -VVT_12_11;  // Q_12
  powerflow::storeZeroPair(J + 792);
  powerflow::storeZeroPair(J + 794);
  powerflow::storeZeroPair(J + 796);
  J[798] = -VVT_19_11;  // Q_19
  powerflow::storeZeroPair(J + 799);
  powerflow::storeZeroPair(J + 801);
  J[803] = -VVT_24_11;  // Q_24
  powerflow::storeZeroPair(J + 804);
  powerflow::storeZeroPair(J + 806);
  powerflow::storeZeroPair(J + 808);
  // -- first block, column V_12 (J offsets 810-863) --
  powerflow::storeZeroPair(J + 810);
  powerflow::storeZeroPair(J + 812);
  powerflow::storeZeroPair(J + 814);
  powerflow::storeZeroPair(J + 816);
  powerflow::storeZeroPair(J + 818);
  const double V11T_11_12 = V_11 * T_11_12;
  J[820] = V11T_11_12;  // P_11
  const double twoG_12_12 = 2.0 * G_12_12;
  const double V11T_12_11 = V_11 * T_12_11;
  const double V19T_12_19 = V_19 * T_12_19;
  const double sumVT_12 = V11T_12_11 + V19T_12_19;
  J[821] = twoG_12_12 * V_12 + sumVT_12;  // P_12
  powerflow::storeZeroPair(J + 822);
  powerflow::storeZeroPair(J + 824);
  powerflow::storeZeroPair(J + 826);
  const double V19T_19_12 = V_19 * T_19_12;
  J[828] = V19T_19_12;  // P_19
  powerflow::storeZeroPair(J + 829);
  powerflow::storeZeroPair(J + 831);
  powerflow::storeZeroPair(J + 833);
  powerflow::storeZeroPair(J + 835);
  powerflow::storeZeroPair(J + 837);
  powerflow::storeZeroPair(J + 839);
  powerflow::storeZeroPair(J + 841);
  J[843] = 0.0;
  const double V11U_11_12 = V_11 * U_11_12;
  J[844] = V11U_11_12;  // Q_11
  const double twoB_12_12 = 2.0 * B_12_12;
  const double V11U_12_11 = V_11 * U_12_11;
  const double V19U_12_19 = V_19 * U_12_19;
  const double sumVU_12 = V11U_12_11 + V19U_12_19;
  J[845] = -twoB_12_12 * V_12 + sumVU_12;  // Q_12
  powerflow::storeZeroPair(J + 846);
  powerflow::storeZeroPair(J + 848);
  powerflow::storeZeroPair(J + 850);
  const double V19U_19_12 = V_19 * U_19_12;
  J[852] = V19U_19_12;  // Q_19
  powerflow::storeZeroPair(J + 853);
  powerflow::storeZeroPair(J + 855);
  powerflow::storeZeroPair(J + 857);
  powerflow::storeZeroPair(J + 859);
  powerflow::storeZeroPair(J + 861);
  J[863] = 0.0;
  // -- first block, column theta_12 (J offsets 864-917) --
  powerflow::storeZeroPair(J + 864);
  powerflow::storeZeroPair(J + 866);
  powerflow::storeZeroPair(J + 868);
  powerflow::storeZeroPair(J + 870);
  powerflow::storeZeroPair(J + 872);
  J[874] = VVU_11_12;  // P_11
  J[875] = -sumVVU_12;  // P_12
  powerflow::storeZeroPair(J + 876);
  powerflow::storeZeroPair(J + 878);
  powerflow::storeZeroPair(J + 880);
  J[882] = VVU_19_12;  // P_19
  powerflow::storeZeroPair(J + 883);
  powerflow::storeZeroPair(J + 885);
  powerflow::storeZeroPair(J + 887);
  powerflow::storeZeroPair(J + 889);
  powerflow::storeZeroPair(J + 891);
  powerflow::storeZeroPair(J + 893);
  powerflow::storeZeroPair(J + 895);
  J[897] = 0.0;
  J[898] = -VVT_11_12;  // Q_11
  J[899] = sumVVT_12;  // Q_12
  powerflow::storeZeroPair(J + 900);
  powerflow::storeZeroPair(J + 902);
  powerflow::storeZeroPair(J + 904);
  J[906] = -VVT_19_12;  // Q_19
  powerflow::storeZeroPair(J + 907);
  powerflow::storeZeroPair(J + 909);
  powerflow::storeZeroPair(J + 911);
  powerflow::storeZeroPair(J + 913);
  powerflow::storeZeroPair(J + 915);
  J[917] = 0.0;
  // -- first block, column V_13 (J offsets 918-971) --
  powerflow::storeZeroPair(J + 918);
  powerflow::storeZeroPair(J + 920);
  powerflow::storeZeroPair(J + 922);
  powerflow::storeZeroPair(J + 924);
  powerflow::storeZeroPair(J + 926);
  powerflow::storeZeroPair(J + 928);
  const double twoG_13_13 = 2.0 * G_13_13;
  const double V14T_13_14 = V_14 * T_13_14;
  const double V20T_13_20 = V_20 * T_13_20;
  const double sumVT_13 = V14T_13_14 + V20T_13_20;
  J[930] = twoG_13_13 * V_13 + sumVT_13;  // P_13
  const double V14T_14_13 = V_14 * T_14_13;
  J[931] = V14T_14_13;  // P_14
  powerflow::storeZeroPair(J + 932);
  powerflow::storeZeroPair(J + 934);
  J[936] = 0.0;
  const double V20T_20_13 = V_20 * T_20_13;
  J[937] = V20T_20_13;  // P_20
  powerflow::storeZeroPair(J + 938);
  powerflow::storeZeroPair(J + 940);
  powerflow::storeZeroPair(J + 942);
  powerflow::storeZeroPair(J + 944);
  powerflow::storeZeroPair(J + 946);
  powerflow::storeZeroPair(J + 948);
  powerflow::storeZeroPair(J + 950);
  powerflow::storeZeroPair(J + 952);
  const double twoB_13_13 = 2.0 * B_13_13;
  const double V14U_13_14 = V_14 * U_13_14;
  const double V20U_13_20 = V_20 * U_13_20;
  const double sumVU_13 = V14U_13_14 + V20U_13_20;
  J[954] = -twoB_13_13 * V_13 + sumVU_13;  // Q_13
  const double V14U_14_13 = V_14 * U_14_13;
  J[955] = V14U_14_13;  // Q_14
  powerflow::storeZeroPair(J + 956);
  powerflow::storeZeroPair(J + 958);
  J[960] = 0.0;
  const double V20U_20_13 = V_20 * U_20_13;
  J[961] = V20U_20_13;  // Q_20
  powerflow::storeZeroPair(J + 962);
  powerflow::storeZeroPair(J + 964);
  powerflow::storeZeroPair(J + 966);
  powerflow::storeZeroPair(J + 968);
  powerflow::storeZeroPair(J + 970);
  // -- first block, column theta_13 (J offsets 972-1025) --
  powerflow::storeZeroPair(J + 972);
  powerflow::storeZeroPair(J + 974);
  powerflow::storeZeroPair(J + 976);
  powerflow::storeZeroPair(J + 978);
  powerflow::storeZeroPair(J + 980);
  powerflow::storeZeroPair(J + 982);
  J[984] = -sumVVU_13;  // P_13
  J[985] = VVU_14_13;  // P_14
  powerflow::storeZeroPair(J + 986);
  powerflow::storeZeroPair(J + 988);
  J[990] = 0.0;
  J[991] = VVU_20_13;  // P_20
  powerflow::storeZeroPair(J + 992);
  powerflow::storeZeroPair(J + 994);
  powerflow::storeZeroPair(J + 996);
  powerflow::storeZeroPair(J + 998);
  powerflow::storeZeroPair(J + 1000);
  powerflow::storeZeroPair(J + 1002);
  powerflow::storeZeroPair(J + 1004);
  powerflow::storeZeroPair(J + 1006);
  J[1008] = sumVVT_13;  // Q_13
  J[1009] = -VVT_14_13;  // Q_14
  powerflow::storeZeroPair(J + 1010);
  powerflow::storeZeroPair(J + 1012);
  J[1014] = 0.0;
  J[1015] = -VVT_20_13;  // Q_20
  powerflow::storeZeroPair(J + 1016);
  powerflow::storeZeroPair(J + 1018);
  powerflow::storeZeroPair(J + 1020);
  powerflow::storeZeroPair(J + 1022);
  powerflow::storeZeroPair(J + 1024);
  // -- first block, column V_14 (J offsets 1026-1079) --
  powerflow::storeZeroPair(J + 1026);
  powerflow::storeZeroPair(J + 1028);
  powerflow::storeZeroPair(J + 1030);
  powerflow::storeZeroPair(J + 1032);
  powerflow::storeZeroPair(J + 1034);
  powerflow::storeZeroPair(J + 1036);
  const double V13T_13_14 = V_13 * T_13_14;
  J[1038] = V13T_13_14;  // P_13
  const double twoG_14_14 = 2.0 * G_14_14;
  const double V13T_14_13 = V_13 * T_14_13;
  const double V15T_14_15 = V_15 * T_14_15;
  const double sumVT_14 = V13T_14_13 + V15T_14_15;
  J[1039] = twoG_14_14 * V_14 + sumVT_14;  // P_14
  const double V15T_15_14 = V_15 * T_15_14;
  J[1040] = V15T_15_14;  // P_15
  powerflow::storeZeroPair(J + 1041);
  powerflow::storeZeroPair(J + 1043);
  powerflow::storeZeroPair(J + 1045);
  powerflow::storeZeroPair(J + 1047);
  powerflow::storeZeroPair(J + 1049);
  powerflow::storeZeroPair(J + 1051);
  powerflow::storeZeroPair(J + 1053);
  powerflow::storeZeroPair(J + 1055);
  powerflow::storeZeroPair(J + 1057);
  powerflow::storeZeroPair(J + 1059);
  J[1061] = 0.0;
  const double V13U_13_14 = V_13 * U_13_14;
  J[1062] = V13U_13_14;  // Q_13
  const double twoB_14_14 = 2.0 * B_14_14;
  const double V13U_14_13 = V_13 * U_14_13;
  const double V15U_14_15 = V_15 * U_14_15;
  const double sumVU_14 = V13U_14_13 + V15U_14_15;
  J[1063] = -twoB_14_14 * V_14 + sumVU_14;  // Q_14
  const double V15U_15_14 = V_15 * U_15_14;
  J[1064] = V15U_15_14;  // Q_15
  powerflow::storeZeroPair(J + 1065);
  powerflow::storeZeroPair(J + 1067);
  powerflow::storeZeroPair(J + 1069);
  powerflow::storeZeroPair(J + 1071);
  powerflow::storeZeroPair(J + 1073);
  powerflow::storeZeroPair(J + 1075);
  powerflow::storeZeroPair(J + 1077);
  J[1079] = 0.0;
  // -- first block, column theta_14 (J offsets 1080-1133) --
  powerflow::storeZeroPair(J + 1080);
  powerflow::storeZeroPair(J + 1082);
  powerflow::storeZeroPair(J + 1084);
  powerflow::storeZeroPair(J + 1086);
  powerflow::storeZeroPair(J + 1088);
  powerflow::storeZeroPair(J + 1090);
  J[1092] = VVU_13_14;  // P_13
  J[1093] = -sumVVU_14;  // P_14
  J[1094] = VVU_15_14;  // P_15
  powerflow::storeZeroPair(J + 1095);
  powerflow::storeZeroPair(J + 1097);
  powerflow::storeZeroPair(J + 1099);
  powerflow::storeZeroPair(J + 1101);
  powerflow::storeZeroPair(J + 1103);
  powerflow::storeZeroPair(J + 1105);
  powerflow::storeZeroPair(J + 1107);
  powerflow::storeZeroPair(J + 1109);
  powerflow::storeZeroPair(J + 1111);
  powerflow::storeZeroPair(J + 1113);
  J[1115] = 0.0;
  J[1116] = -VVT_13_14;  // Q_13
  J[1117] = sumVVT_14;  // Q_14
  J[1118] = -VVT_15_14;  // Q_15
  powerflow::storeZeroPair(J + 1119);
  powerflow::storeZeroPair(J + 1121);
  powerflow::storeZeroPair(J + 1123);
  powerflow::storeZeroPair(J + 1125);
  powerflow::storeZeroPair(J + 1127);
  powerflow::storeZeroPair(J + 1129);
  powerflow::storeZeroPair(J + 1131);
  J[1133] = 0.0;
  // -- first block, column V_15 (J offsets 1134-1187) --
  powerflow::storeZeroPair(J + 1134);
  powerflow::storeZeroPair(J + 1136);
  powerflow::storeZeroPair(J + 1138);
  powerflow::storeZeroPair(J + 1140);
  powerflow::storeZeroPair(J + 1142);
  powerflow::storeZeroPair(J + 1144);
  J[1146] = 0.0;
  const double V14T_14_15 = V_14 * T_14_15;
  J[1147] = V14T_14_15;  // P_14
  const double twoG_15_15 = 2.0 * G_15_15;
  const double V14T_15_14 = V_14 * T_15_14;
  const double V16T_15_16 = V_16 * T_15_16;
  const double sumVT_15 = V14T_15_14 + V16T_15_16;
  J[1148] = twoG_15_15 * V_15 + sumVT_15;  // P_15
  const double V16T_16_15 = V_16 * T_16_15;
  J[1149] = V16T_16_15;  // P_16
  powerflow::storeZeroPair(J + 1150);
  powerflow::storeZeroPair(J + 1152);
  powerflow::storeZeroPair(J + 1154);
  powerflow::storeZeroPair(J + 1156);
  powerflow::storeZeroPair(J + 1158);
  powerflow::storeZeroPair(J + 1160);
  powerflow::storeZeroPair(J + 1162);
  powerflow::storeZeroPair(J + 1164);
  powerflow::storeZeroPair(J + 1166);
  powerflow::storeZeroPair(J + 1168);
  J[1170] = 0.0;
  const double V14U_14_15 = V_14 * U_14_15;
  J[1171] = V14U_14_15;  // Q_14
  const double twoB_15_15 = 2.0 * B_15_15;
  const double V14U_15_14 = V_14 * U_15_14;
  const double V16U_15_16 = V_16 * U_15_16;
  const double sumVU_15 = V14U_15_14 + V16U_15_16;
  J[1172] = -twoB_15_15 * V_15 + sumVU_15;  // Q_15
  const double V16U_16_15 = V_16 * U_16_15;
  J[1173] = V16U_16_15;  // Q_16
  powerflow::storeZeroPair(J + 1174);
  powerflow::storeZeroPair(J + 1176);
  powerflow::storeZeroPair(J + 1178);
  powerflow::storeZeroPair(J + 1180);
  powerflow::storeZeroPair(J + 1182);
  powerflow::storeZeroPair(J + 1184);
  powerflow::storeZeroPair(J + 1186);
  // -- first block, column theta_15 (J offsets 1188-1241) --
  powerflow::storeZeroPair(J + 1188);
  powerflow::storeZeroPair(J + 1190);
  powerflow::storeZeroPair(J + 1192);
  powerflow::storeZeroPair(J + 1194);
  powerflow::storeZeroPair(J + 1196);
  powerflow::storeZeroPair(J + 1198);
  J[1200] = 0.0;
  J[1201] = VVU_14_15;  // P_14
  J[1202] = -sumVVU_15;  // P_15
  J[1203] = VVU_16_15;  // P_16
  powerflow::storeZeroPair(J + 1204);
  powerflow::storeZeroPair(J + 1206);
  powerflow::storeZeroPair(J + 1208);
  powerflow::storeZeroPair(J + 1210);
  powerflow::storeZeroPair(J + 1212);
  powerflow::storeZeroPair(J + 1214);
  powerflow::storeZeroPair(J + 1216);
  powerflow::storeZeroPair(J + 1218);
  powerflow::storeZeroPair(J + 1220);
  powerflow::storeZeroPair(J + 1222);
  J[1224] = 0.0;
  J[1225] = -VVT_14_15;  // Q_14
  J[1226] = sumVVT_15;  // Q_15
  J[1227] = -VVT_16_15;  // Q_16
  powerflow::storeZeroPair(J + 1228);
  powerflow::storeZeroPair(J + 1230);
  powerflow::storeZeroPair(J + 1232);
  powerflow::storeZeroPair(J + 1234);
  powerflow::storeZeroPair(J + 1236);
  powerflow::storeZeroPair(J + 1238);
  powerflow::storeZeroPair(J + 1240);
  // -- first block, column V_16 (J offsets 1242-1295) --
  powerflow::storeZeroPair(J + 1242);
  powerflow::storeZeroPair(J + 1244);
  powerflow::storeZeroPair(J + 1246);
  const double V7T_7_16 = V_7 * T_7_16;
  J[1248] = V7T_7_16;  // P_7
  powerflow::storeZeroPair(J + 1249);
  powerflow::storeZeroPair(J + 1251);
  powerflow::storeZeroPair(J + 1253);
  J[1255] = 0.0;
  const double V15T_15_16 = V_15 * T_15_16;
  J[1256] = V15T_15_16;  // P_15
  const double twoG_16_16 = 2.0 * G_16_16;
  const double V7T_16_7 = V_7 * T_16_7;
  const double V15T_16_15 = V_15 * T_16_15;
  const double V17T_16_17 = V_17 * T_16_17;
  const double V18T_16_18 = V_18 * T_16_18;
  const double sumVT_16 = V7T_16_7 + V15T_16_15 + V17T_16_17 + V18T_16_18;
  J[1257] = twoG_16_16 * V_16 + sumVT_16;  // P_16
  const double V17T_17_16 = V_17 * T_17_16;
  J[1258] = V17T_17_16;  // P_17
  const double V18T_18_16 = V_18 * T_18_16;
  J[1259] = V18T_18_16;  // P_18
  powerflow::storeZeroPair(J + 1260);
  powerflow::storeZeroPair(J + 1262);
  powerflow::storeZeroPair(J + 1264);
  powerflow::storeZeroPair(J + 1266);
  powerflow::storeZeroPair(J + 1268);
  powerflow::storeZeroPair(J + 1270);
  const double V7U_7_16 = V_7 * U_7_16;
  J[1272] = V7U_7_16;  // Q_7
  powerflow::storeZeroPair(J + 1273);
  powerflow::storeZeroPair(J + 1275);
  powerflow::storeZeroPair(J + 1277);
  J[1279] = 0.0;
  const double V15U_15_16 = V_15 * U_15_16;
  J[1280] = V15U_15_16;  // Q_15
  const double twoB_16_16 = 2.0 * B_16_16;
  const double V7U_16_7 = V_7 * U_16_7;
  const double V15U_16_15 = V_15 * U_16_15;
  const double V17U_16_17 = V_17 * U_16_17;
  const double V18U_16_18 = V_18 * U_16_18;
  const double sumVU_16 = V7U_16_7 + V15U_16_15 + V17U_16_17 + V18U_16_18;
  J[1281] = -twoB_16_16 * V_16 + sumVU_16;  // Q_16
  const double V17U_17_16 = V_17 * U_17_16;
  J[1282] = V17U_17_16;  // Q_17
  const double V18U_18_16 = V_18 * U_18_16;
  J[1283] = V18U_18_16;  // Q_18
  powerflow::storeZeroPair(J + 1284);
  powerflow::storeZeroPair(J + 1286);
  powerflow::storeZeroPair(J + 1288);
  powerflow::storeZeroPair(J + 1290);
  powerflow::storeZeroPair(J + 1292);
  powerflow::storeZeroPair(J + 1294);
  // -- first block, column theta_16 (J offsets 1296-1349) --
  powerflow::storeZeroPair(J + 1296);
  powerflow::storeZeroPair(J + 1298);
  powerflow::storeZeroPair(J + 1300);
  J[1302] = VVU_7_16;  // P_7
  powerflow::storeZeroPair(J + 1303);
  powerflow::storeZeroPair(J + 1305);
  powerflow::storeZeroPair(J + 1307);
  J[1309] = 0.0;
  J[1310] = VVU_15_16;  // P_15
  J[1311] = -sumVVU_16;  // P_16
  J[1312] = VVU_17_16;  // P_17
  J[1313] = VVU_18_16;  // P_18
  powerflow::storeZeroPair(J + 1314);
  powerflow::storeZeroPair(J + 1316);
  powerflow::storeZeroPair(J + 1318);
  powerflow::storeZeroPair(J + 1320);
  powerflow::storeZeroPair(J + 1322);
  powerflow::storeZeroPair(J + 1324);
  J[1326] = -VVT_7_16;  // Q_7
  powerflow::storeZeroPair(J + 1327);
  powerflow::storeZeroPair(J + 1329);
  powerflow::storeZeroPair(J + 1331);
  J[1333] = 0.0;
  J[1334] = -VVT_15_16;  // Q_15
  J[1335] = sumVVT_16;  // Q_16
  J[1336] = -VVT_17_16;  // Q_17
  J[1337] = -VVT_18_16;  // Q_18
  powerflow::storeZeroPair(J + 1338);
  powerflow::storeZeroPair(J + 1340);
  powerflow::storeZeroPair(J + 1342);
  powerflow::storeZeroPair(J + 1344);
  powerflow::storeZeroPair(J + 1346);
  powerflow::storeZeroPair(J + 1348);
  // -- first block, column V_17 (J offsets 1350-1403) --
  J[1350] = 0.0;
  const double V2T_2_17 = V_2 * T_2_17;
  J[1351] = V2T_2_17;  // P_2
  powerflow::storeZeroPair(J + 1352);
  powerflow::storeZeroPair(J + 1354);
  powerflow::storeZeroPair(J + 1356);
  powerflow::storeZeroPair(J + 1358);
  powerflow::storeZeroPair(J + 1360);
  powerflow::storeZeroPair(J + 1362);
  J[1364] = 0.0;
  const double V16T_16_17 = V_16 * T_16_17;
  J[1365] = V16T_16_17;  // P_16
  const double twoG_17_17 = 2.0 * G_17_17;
  const double V2T_17_2 = V_2 * T_17_2;
  const double V16T_17_16 = V_16 * T_17_16;
  const double V18T_17_18 = V_18 * T_17_18;
  const double V22T_17_22 = V_22 * T_17_22;
  const double V29T_17_29 = V_29 * T_17_29;
  const double sumVT_17 = V2T_17_2 + V16T_17_16 + V18T_17_18 + V22T_17_22 + V29T_17_29;
  J[1366] = twoG_17_17 * V_17 + sumVT_17;  // P_17
  const double V18T_18_17 = V_18 * T_18_17;
  J[1367] = V18T_18_17;  // P_18
  powerflow::storeZeroPair(J + 1368);
  J[1370] = 0.0;
  const double V22T_22_17 = V_22 * T_22_17;
  J[1371] = V22T_22_17;  // P_22
  powerflow::storeZeroPair(J + 1372);
  powerflow::storeZeroPair(J + 1374);
  powerflow::storeZeroPair(J + 1376);
  const double V29T_29_17 = V_29 * T_29_17;
  J[1378] = V29T_29_17;  // P_29
  powerflow::storeZeroPair(J + 1379);
  powerflow::storeZeroPair(J + 1381);
  powerflow::storeZeroPair(J + 1383);
  powerflow::storeZeroPair(J + 1385);
  powerflow::storeZeroPair(J + 1387);
  const double V16U_16_17 = V_16 * U_16_17;
  J[1389] = V16U_16_17;  // Q_16
  const double twoB_17_17 = 2.0 * B_17_17;
  const double V2U_17_2 = V_2 * U_17_2;
  const double V16U_17_16 = V_16 * U_17_16;
  const double V18U_17_18 = V_18 * U_17_18;
  const double V22U_17_22 = V_22 * U_17_22;
  const double V29U_17_29 = V_29 * U_17_29;
  const double sumVU_17 = V2U_17_2 + V16U_17_16 + V18U_17_18 + V22U_17_22 + V29U_17_29;
  J[1390] = -twoB_17_17 * V_17 + sumVU_17;  // Q_17
  const double V18U_18_17 = V_18 * U_18_17;
  J[1391] = V18U_18_17;  // Q_18
  powerflow::storeZeroPair(J + 1392);
  J[1394] = 0.0;
  const double V22U_22_17 = V_22 * U_22_17;
  J[1395] = V22U_22_17;  // Q_22
  powerflow::storeZeroPair(J + 1396);
  powerflow::storeZeroPair(J + 1398);
  powerflow::storeZeroPair(J + 1400);
  const double V29U_29_17 = V_29 * U_29_17;
  J[1402] = V29U_29_17;  // Q_29
  J[1403] = 0.0;
  // -- first block, column theta_17 (J offsets 1404-1457) --
  J[1404] = 0.0;
  J[1405] = -J[1];  // P_2
  powerflow::storeZeroPair(J + 1406);
  powerflow::storeZeroPair(J + 1408);
  powerflow::storeZeroPair(J + 1410);
  powerflow::storeZeroPair(J + 1412);
  powerflow::storeZeroPair(J + 1414);
  powerflow::storeZeroPair(J + 1416);
  J[1418] = 0.0;
  J[1419] = VVU_16_17;  // P_16
  J[1420] = -sumVVU_17;  // P_17
  J[1421] = VVU_18_17;  // P_18
  powerflow::storeZeroPair(J + 1422);
  J[1424] = 0.0;
  J[1425] = VVU_22_17;  // P_22
  powerflow::storeZeroPair(J + 1426);
  powerflow::storeZeroPair(J + 1428);
  powerflow::storeZeroPair(J + 1430);
  J[1432] = VVU_29_17;  // P_29
  powerflow::storeZeroPair(J + 1433);
  powerflow::storeZeroPair(J + 1435);
  powerflow::storeZeroPair(J + 1437);
  powerflow::storeZeroPair(J + 1439);
  powerflow::storeZeroPair(J + 1441);
  J[1443] = -VVT_16_17;  // Q_16
  J[1444] = sumVVT_17;  // Q_17
  J[1445] = -VVT_18_17;  // Q_18
  powerflow::storeZeroPair(J + 1446);
  J[1448] = 0.0;
  J[1449] = -VVT_22_17;  // Q_22
  powerflow::storeZeroPair(J + 1450);
  powerflow::storeZeroPair(J + 1452);
  powerflow::storeZeroPair(J + 1454);
  J[1456] = -VVT_29_17;  // Q_29
  J[1457] = 0.0;
  // -- first block, column V_18 (J offsets 1458-1511) --
  powerflow::storeZeroPair(J + 1458);
  powerflow::storeZeroPair(J + 1460);
  powerflow::storeZeroPair(J + 1462);
  powerflow::storeZeroPair(J + 1464);
  powerflow::storeZeroPair(J + 1466);
  powerflow::storeZeroPair(J + 1468);
  powerflow::storeZeroPair(J + 1470);
  J[1472] = 0.0;
  const double V16T_16_18 = V_16 * T_16_18;
  J[1473] = V16T_16_18;  // P_16
  const double V17T_17_18 = V_17 * T_17_18;
  J[1474] = V17T_17_18;  // P_17
  const double twoG_18_18 = 2.0 * G_18_18;
  const double V16T_18_16 = V_16 * T_18_16;
  const double V17T_18_17 = V_17 * T_18_17;
  const double sumVT_18 = V16T_18_16 + V17T_18_17;
  J[1475] = twoG_18_18 * V_18 + sumVT_18;  // P_18
  powerflow::storeZeroPair(J + 1476);
  powerflow::storeZeroPair(J + 1478);
  powerflow::storeZeroPair(J + 1480);
  powerflow::storeZeroPair(J + 1482);
  powerflow::storeZeroPair(J + 1484);
  powerflow::storeZeroPair(J + 1486);
  powerflow::storeZeroPair(J + 1488);
  powerflow::storeZeroPair(J + 1490);
  powerflow::storeZeroPair(J + 1492);
  powerflow::storeZeroPair(J + 1494);
  J[1496] = 0.0;
  const double V16U_16_18 = V_16 * U_16_18;
  J[1497] = V16U_16_18;  // Q_16
  const double V17U_17_18 = V_17 * U_17_18;
  J[1498] = V17U_17_18;  // Q_17
  const double twoB_18_18 = 2.0 * B_18_18;
  const double V16U_18_16 = V_16 * U_18_16;
  const double V17U_18_17 = V_17 * U_18_17;
  const double sumVU_18 = V16U_18_16 + V17U_18_17;
  J[1499] = -twoB_18_18 * V_18 + sumVU_18;  // Q_18
  powerflow::storeZeroPair(J + 1500);
  powerflow::storeZeroPair(J + 1502);
  powerflow::storeZeroPair(J + 1504);
  powerflow::storeZeroPair(J + 1506);
  powerflow::storeZeroPair(J + 1508);
  powerflow::storeZeroPair(J + 1510);
  // -- first block, column theta_18 (J offsets 1512-1565) --
  powerflow::storeZeroPair(J + 1512);
  powerflow::storeZeroPair(J + 1514);
  powerflow::storeZeroPair(J + 1516);
  powerflow::storeZeroPair(J + 1518);
  powerflow::storeZeroPair(J + 1520);
  powerflow::storeZeroPair(J + 1522);
  powerflow::storeZeroPair(J + 1524);
  J[1526] = 0.0;
  J[1527] = VVU_16_18;  // P_16
  J[1528] = VVU_17_18;  // P_17
  J[1529] = -sumVVU_18;  // P_18
  powerflow::storeZeroPair(J + 1530);
  powerflow::storeZeroPair(J + 1532);
  powerflow::storeZeroPair(J + 1534);
  powerflow::storeZeroPair(J + 1536);
  powerflow::storeZeroPair(J + 1538);
  powerflow::storeZeroPair(J + 1540);
  powerflow::storeZeroPair(J + 1542);
  powerflow::storeZeroPair(J + 1544);
  powerflow::storeZeroPair(J + 1546);
  powerflow::storeZeroPair(J + 1548);
  J[1550] = 0.0;
  J[1551] = -VVT_16_18;  // Q_16
  J[1552] = -VVT_17_18;  // Q_17
  J[1553] = sumVVT_18;  // Q_18
  powerflow::storeZeroPair(J + 1554);
  powerflow::storeZeroPair(J + 1556);
  powerflow::storeZeroPair(J + 1558);
  powerflow::storeZeroPair(J + 1560);
  powerflow::storeZeroPair(J + 1562);
  powerflow::storeZeroPair(J + 1564);
  // -- first block, column V_19 (J offsets 1566-1619) --
  powerflow::storeZeroPair(J + 1566);
  powerflow::storeZeroPair(J + 1568);
  powerflow::storeZeroPair(J + 1570);
  powerflow::storeZeroPair(J + 1572);
  powerflow::storeZeroPair(J + 1574);
  const double V11T_11_19 = V_11 * T_11_19;
  J[1576] = V11T_11_19;  // P_11
  const double V12T_12_19 = V_12 * T_12_19;
  J[1577] = V12T_12_19;  // P_12
  powerflow::storeZeroPair(J + 1578);
  powerflow::storeZeroPair(J + 1580);
  powerflow::storeZeroPair(J + 1582);
  const double twoG_19_19 = 2.0 * G_19_19;
  const double V11T_19_11 = V_11 * T_19_11;
  const double V12T_19_12 = V_12 * T_19_12;
  const double sumVT_19 = V11T_19_11 + V12T_19_12;
  J[1584] = twoG_19_19 * V_19 + sumVT_19;  // P_19
  powerflow::storeZeroPair(J + 1585);
  powerflow::storeZeroPair(J + 1587);
  powerflow::storeZeroPair(J + 1589);
  powerflow::storeZeroPair(J + 1591);
  powerflow::storeZeroPair(J + 1593);
  powerflow::storeZeroPair(J + 1595);
  powerflow::storeZeroPair(J + 1597);
  J[1599] = 0.0;
  const double V11U_11_19 = V_11 * U_11_19;
  J[1600] = V11U_11_19;  // Q_11
  const double V12U_12_19 = V_12 * U_12_19;
  J[1601] = V12U_12_19;  // Q_12
  powerflow::storeZeroPair(J + 1602);
  powerflow::storeZeroPair(J + 1604);
  powerflow::storeZeroPair(J + 1606);
  const double twoB_19_19 = 2.0 * B_19_19;
  const double V11U_19_11 = V_11 * U_19_11;
  const double V12U_19_12 = V_12 * U_19_12;
  const double sumVU_19 = V11U_19_11 + V12U_19_12;
  J[1608] = -twoB_19_19 * V_19 + sumVU_19;  // Q_19
  powerflow::storeZeroPair(J + 1609);
  powerflow::storeZeroPair(J + 1611);
  powerflow::storeZeroPair(J + 1613);
  powerflow::storeZeroPair(J + 1615);
  powerflow::storeZeroPair(J + 1617);
  J[1619] = 0.0;
  // -- first block, column theta_19 (J offsets 1620-1673) --
  powerflow::storeZeroPair(J + 1620);
  powerflow::storeZeroPair(J + 1622);
  powerflow::storeZeroPair(J + 1624);
  powerflow::storeZeroPair(J + 1626);
  powerflow::storeZeroPair(J + 1628);
  J[1630] = VVU_11_19;  // P_11
  J[1631] = VVU_12_19;  // P_12
  powerflow::storeZeroPair(J + 1632);
  powerflow::storeZeroPair(J + 1634);
  powerflow::storeZeroPair(J + 1636);
  J[1638] = -sumVVU_19;  // P_19
  powerflow::storeZeroPair(J + 1639);
  powerflow::storeZeroPair(J + 1641);
  powerflow::storeZeroPair(J + 1643);
  powerflow::storeZeroPair(J + 1645);
  powerflow::storeZeroPair(J + 1647);
  powerflow::storeZeroPair(J + 1649);
  powerflow::storeZeroPair(J + 1651);
  J[1653] = 0.0;
  J[1654] = -VVT_11_19;  // Q_11
  J[1655] = -VVT_12_19;  // Q_12
  powerflow::storeZeroPair(J + 1656);
  powerflow::storeZeroPair(J + 1658);
  powerflow::storeZeroPair(J + 1660);
  J[1662] = sumVVT_19;  // Q_19
  powerflow::storeZeroPair(J + 1663);
  powerflow::storeZeroPair(J + 1665);
  powerflow::storeZeroPair(J + 1667);
  powerflow::storeZeroPair(J + 1669);
  powerflow::storeZeroPair(J + 1671);
  J[1673] = 0.0;
  // -- first block, column V_20 (J offsets 1674-1727) --
  powerflow::storeZeroPair(J + 1674);
  powerflow::storeZeroPair(J + 1676);
  powerflow::storeZeroPair(J + 1678);
  powerflow::storeZeroPair(J + 1680);
  powerflow::storeZeroPair(J + 1682);
  powerflow::storeZeroPair(J + 1684);
  const double V13T_13_20 = V_13 * T_13_20;
  J[1686] = V13T_13_20;  // P_13
  powerflow::storeZeroPair(J + 1687);
  powerflow::storeZeroPair(J + 1689);
  powerflow::storeZeroPair(J + 1691);
  const double twoG_20_20 = 2.0 * G_20_20;
  const double V13T_20_13 = V_13 * T_20_13;
  const double V21T_20_21 = V_21 * T_20_21;
  const double V23T_20_23 = V_23 * T_20_23;
  const double V25T_20_25 = V_25 * T_20_25;
  const double V27T_20_27 = V_27 * T_20_27;
  const double V28T_20_28 = V_28 * T_20_28;
  const double sumVT_20 = V13T_20_13 + V21T_20_21 + V23T_20_23 + V25T_20_25 + V27T_20_27 + V28T_20_28;
  J[1693] = twoG_20_20 * V_20 + sumVT_20;  // P_20
  const double V21T_21_20 = V_21 * T_21_20;
  J[1694] = V21T_21_20;  // P_21
  J[1695] = 0.0;
  const double V23T_23_20 = V_23 * T_23_20;
  J[1696] = V23T_23_20;  // P_23
  J[1697] = 0.0;
  const double V25T_25_20 = V_25 * T_25_20;
  J[1698] = V25T_25_20;  // P_25
  J[1699] = 0.0;
  const double V27T_27_20 = V_27 * T_27_20;
  J[1700] = V27T_27_20;  // P_27
  const double V28T_28_20 = V_28 * T_28_20;
  J[1701] = V28T_28_20;  // P_28
  powerflow::storeZeroPair(J + 1702);
  powerflow::storeZeroPair(J + 1704);
  powerflow::storeZeroPair(J + 1706);
  powerflow::storeZeroPair(J + 1708);
  const double V13U_13_20 = V_13 * U_13_20;
  J[1710] = V13U_13_20;  // Q_13
  powerflow::storeZeroPair(J + 1711);
  powerflow::storeZeroPair(J + 1713);
  powerflow::storeZeroPair(J + 1715);
  const double twoB_20_20 = 2.0 * B_20_20;
  const double V13U_20_13 = V_13 * U_20_13;
  const double V21U_20_21 = V_21 * U_20_21;
  const double V23U_20_23 = V_23 * U_20_23;
  const double V25U_20_25 = V_25 * U_20_25;
  const double V27U_20_27 = V_27 * U_20_27;
  const double V28U_20_28 = V_28 * U_20_28;
  const double sumVU_20 = V13U_20_13 + V21U_20_21 + V23U_20_23 + V25U_20_25 + V27U_20_27 + V28U_20_28;
  J[1717] = -twoB_20_20 * V_20 + sumVU_20;  // Q_20
  const double V21U_21_20 = V_21 * U_21_20;
  J[1718] = V21U_21_20;  // Q_21
  J[1719] = 0.0;
  const double V23U_23_20 = V_23 * U_23_20;
  J[1720] = V23U_23_20;  // Q_23
  J[1721] = 0.0;
  const double V25U_25_20 = V_25 * U_25_20;
  J[1722] = V25U_25_20;  // Q_25
  J[1723] = 0.0;
  const double V27U_27_20 = V_27 * U_27_20;
  J[1724] = V27U_27_20;  // Q_27
  const double V28U_28_20 = V_28 * U_28_20;
  J[1725] = V28U_28_20;  // Q_28
  powerflow::storeZeroPair(J + 1726);
  // -- first block, column theta_20 (J offsets 1728-1781) --
  powerflow::storeZeroPair(J + 1728);
  powerflow::storeZeroPair(J + 1730);
  powerflow::storeZeroPair(J + 1732);
  powerflow::storeZeroPair(J + 1734);
  powerflow::storeZeroPair(J + 1736);
  powerflow::storeZeroPair(J + 1738);
  J[1740] = VVU_13_20;  // P_13
  powerflow::storeZeroPair(J + 1741);
  powerflow::storeZeroPair(J + 1743);
  powerflow::storeZeroPair(J + 1745);
  J[1747] = -sumVVU_20;  // P_20
  J[1748] = VVU_21_20;  // P_21
  J[1749] = 0.0;
  J[1750] = VVU_23_20;  // P_23
  J[1751] = 0.0;
  J[1752] = VVU_25_20;  // P_25
  J[1753] = 0.0;
  J[1754] = VVU_27_20;  // P_27
  J[1755] = VVU_28_20;  // P_28
  powerflow::storeZeroPair(J + 1756);
  powerflow::storeZeroPair(J + 1758);
  powerflow::storeZeroPair(J + 1760);
  powerflow::storeZeroPair(J + 1762);
  J[1764] = -VVT_13_20;  // Q_13
  powerflow::storeZeroPair(J + 1765);
  powerflow::storeZeroPair(J + 1767);
  powerflow::storeZeroPair(J + 1769);
  J[1771] = sumVVT_20;  // Q_20
  J[1772] = -VVT_21_20;  // Q_21
  J[1773] = 0.0;
  J[1774] = -VVT_23_20;  // Q_23
  J[1775] = 0.0;
  J[1776] = -VVT_25_20;  // Q_25
  J[1777] = 0.0;
  J[1778] = -VVT_27_20;  // Q_27
  J[1779] = -VVT_28_20;  // Q_28
  powerflow::storeZeroPair(J + 1780);
  // -- first block, column V_21 (J offsets 1782-1835) --
  powerflow::storeZeroPair(J + 1782);
  powerflow::storeZeroPair(J + 1784);
  powerflow::storeZeroPair(J + 1786);
  powerflow::storeZeroPair(J + 1788);
  powerflow::storeZeroPair(J + 1790);
  powerflow::storeZeroPair(J + 1792);
  powerflow::storeZeroPair(J + 1794);
  powerflow::storeZeroPair(J + 1796);
  powerflow::storeZeroPair(J + 1798);
  J[1800] = 0.0;
  const double V20T_20_21 = V_20 * T_20_21;
  J[1801] = V20T_20_21;  // P_20
  const double twoG_21_21 = 2.0 * G_21_21;
  const double V20T_21_20 = V_20 * T_21_20;
  const double V22T_21_22 = V_22 * T_21_22;
  const double sumVT_21 = V20T_21_20 + V22T_21_22;
  J[1802] = twoG_21_21 * V_21 + sumVT_21;  // P_21
  const double V22T_22_21 = V_22 * T_22_21;
  J[1803] = V22T_22_21;  // P_22
  powerflow::storeZeroPair(J + 1804);
  powerflow::storeZeroPair(J + 1806);
  powerflow::storeZeroPair(J + 1808);
  powerflow::storeZeroPair(J + 1810);
  powerflow::storeZeroPair(J + 1812);
  powerflow::storeZeroPair(J + 1814);
  powerflow::storeZeroPair(J + 1816);
  powerflow::storeZeroPair(J + 1818);
  powerflow::storeZeroPair(J + 1820);
  powerflow::storeZeroPair(J + 1822);
  J[1824] = 0.0;
  const double V20U_20_21 = V_20 * U_20_21;
  J[1825] = V20U_20_21;  // Q_20
  const double twoB_21_21 = 2.0 * B_21_21;
  const double V20U_21_20 = V_20 * U_21_20;
  const double V22U_21_22 = V_22 * U_21_22;
  const double sumVU_21 = V20U_21_20 + V22U_21_22;
  J[1826] = -twoB_21_21 * V_21 + sumVU_21;  // Q_21
  const double V22U_22_21 = V_22 * U_22_21;
  J[1827] = V22U_22_21;  // Q_22
  powerflow::storeZeroPair(J + 1828);
  powerflow::storeZeroPair(J + 1830);
  powerflow::storeZeroPair(J + 1832);
  powerflow::storeZeroPair(J + 1834);
  // -- first block, column theta_21 (J offsets 1836-1889) --
  powerflow::storeZeroPair(J + 1836);
  powerflow::storeZeroPair(J + 1838);
  powerflow::storeZeroPair(J + 1840);
  powerflow::storeZeroPair(J + 1842);
  powerflow::storeZeroPair(J + 1844);
  powerflow::storeZeroPair(J + 1846);
  powerflow::storeZeroPair(J + 1848);
  powerflow::storeZeroPair(J + 1850);
  powerflow::storeZeroPair(J + 1852);
  J[1854] = 0.0;
  J[1855] = VVU_20_21;  // P_20
  J[1856] = -sumVVU_21;  // P_21
  J[1857] = VVU_22_21;  // P_22
  powerflow::storeZeroPair(J + 1858);
  powerflow::storeZeroPair(J + 1860);
  powerflow::storeZeroPair(J + 1862);
  powerflow::storeZeroPair(J + 1864);
  powerflow::storeZeroPair(J + 1866);
  powerflow::storeZeroPair(J + 1868);
  powerflow::storeZeroPair(J + 1870);
  powerflow::storeZeroPair(J + 1872);
  powerflow::storeZeroPair(J + 1874);
  powerflow::storeZeroPair(J + 1876);
  J[1878] = 0.0;
  J[1879] = -VVT_20_21;  // Q_20
  J[1880] = sumVVT_21;  // Q_21
  J[1881] = -VVT_22_21;  // Q_22
  powerflow::storeZeroPair(J + 1882);
  powerflow::storeZeroPair(J + 1884);
  powerflow::storeZeroPair(J + 1886);
  powerflow::storeZeroPair(J + 1888);
  // -- first block, column V_22 (J offsets 1890-1943) --
  powerflow::storeZeroPair(J + 1890);
  powerflow::storeZeroPair(J + 1892);
  powerflow::storeZeroPair(J + 1894);
  powerflow::storeZeroPair(J + 1896);
  powerflow::storeZeroPair(J + 1898);
  powerflow::storeZeroPair(J + 1900);
  powerflow::storeZeroPair(J + 1902);
  powerflow::storeZeroPair(J + 1904);
  const double V17T_17_22 = V_17 * T_17_22;
  J[1906] = V17T_17_22;  // P_17
  powerflow::storeZeroPair(J + 1907);
  J[1909] = 0.0;
  const double V21T_21_22 = V_21 * T_21_22;
  J[1910] = V21T_21_22;  // P_21
  const double twoG_22_22 = 2.0 * G_22_22;
  const double V17T_22_17 = V_17 * T_22_17;
  const double V21T_22_21 = V_21 * T_22_21;
  const double sumVT_22 = V17T_22_17 + V21T_22_21;
  J[1911] = twoG_22_22 * V_22 + sumVT_22;  // P_22
  powerflow::storeZeroPair(J + 1912);
  powerflow::storeZeroPair(J + 1914);
  powerflow::storeZeroPair(J + 1916);
  powerflow::storeZeroPair(J + 1918);
  powerflow::storeZeroPair(J + 1920);
  powerflow::storeZeroPair(J + 1922);
  powerflow::storeZeroPair(J + 1924);
  powerflow::storeZeroPair(J + 1926);
  powerflow::storeZeroPair(J + 1928);
  const double V17U_17_22 = V_17 * U_17_22;
  J[1930] = V17U_17_22;  // Q_17
  powerflow::storeZeroPair(J + 1931);
  J[1933] = 0.0;
  const double V21U_21_22 = V_21 * U_21_22;
  J[1934] = V21U_21_22;  // Q_21
  const double twoB_22_22 = 2.0 * B_22_22;
  const double V17U_22_17 = V_17 * U_22_17;
  const double V21U_22_21 = V_21 * U_22_21;
  const double sumVU_22 = V17U_22_17 + V21U_22_21;
  J[1935] = -twoB_22_22 * V_22 + sumVU_22;  // Q_22
  powerflow::storeZeroPair(J + 1936);
  powerflow::storeZeroPair(J + 1938);
  powerflow::storeZeroPair(J + 1940);
  powerflow::storeZeroPair(J + 1942);
  // -- first block, column theta_22 (J offsets 1944-1997) --
  powerflow::storeZeroPair(J + 1944);
  powerflow::storeZeroPair(J + 1946);
  powerflow::storeZeroPair(J + 1948);
  powerflow::storeZeroPair(J + 1950);
  powerflow::storeZeroPair(J + 1952);
  powerflow::storeZeroPair(J + 1954);
  powerflow::storeZeroPair(J + 1956);
  powerflow::storeZeroPair(J + 1958);
  J[1960] = VVU_17_22;  // P_17
  powerflow::storeZeroPair(J + 1961);
  J[1963] = 0.0;
  J[1964] = VVU_21_22;  // P_21
  J[1965] = -sumVVU_22;  // P_22
  powerflow::storeZeroPair(J + 1966);
  powerflow::storeZeroPair(J + 1968);
  powerflow::storeZeroPair(J + 1970);
  powerflow::storeZeroPair(J + 1972);
  powerflow::storeZeroPair(J + 1974);
  powerflow::storeZeroPair(J + 1976);
  powerflow::storeZeroPair(J + 1978);
  powerflow::storeZeroPair(J + 1980);
  powerflow::storeZeroPair(J + 1982);
  J[1984] = -VVT_17_22;  // Q_17
  powerflow::storeZeroPair(J + 1985);
  J[1987] = 0.0;
  J[1988] = -VVT_21_22;  // Q_21
  J[1989] = sumVVT_22;  // Q_22
  powerflow::storeZeroPair(J + 1990);
  powerflow::storeZeroPair(J + 1992);
  powerflow::storeZeroPair(J + 1994);
  powerflow::storeZeroPair(J + 1996);
  // -- first block, column V_23 (J offsets 1998-2051) --
  powerflow::storeZeroPair(J + 1998);
  const double V3T_3_23 = V_3 * T_3_23;
  J[2000] = V3T_3_23;  // P_3
  powerflow::storeZeroPair(J + 2001);
  powerflow::storeZeroPair(J + 2003);
  powerflow::storeZeroPair(J + 2005);
  powerflow::storeZeroPair(J + 2007);
  powerflow::storeZeroPair(J + 2009);
  powerflow::storeZeroPair(J + 2011);
  powerflow::storeZeroPair(J + 2013);
  powerflow::storeZeroPair(J + 2015);
  const double V20T_20_23 = V_20 * T_20_23;
  J[2017] = V20T_20_23;  // P_20
  powerflow::storeZeroPair(J + 2018);
  const double twoG_23_23 = 2.0 * G_23_23;
  const double V3T_23_3 = V_3 * T_23_3;
  const double V20T_23_20 = V_20 * T_23_20;
  const double V27T_23_27 = V_27 * T_23_27;
  const double sumVT_23 = V3T_23_3 + V20T_23_20 + V27T_23_27;
  J[2020] = twoG_23_23 * V_23 + sumVT_23;  // P_23
  powerflow::storeZeroPair(J + 2021);
  J[2023] = 0.0;
  const double V27T_27_23 = V_27 * T_27_23;
  J[2024] = V27T_27_23;  // P_27
  powerflow::storeZeroPair(J + 2025);
  powerflow::storeZeroPair(J + 2027);
  powerflow::storeZeroPair(J + 2029);
  powerflow::storeZeroPair(J + 2031);
  powerflow::storeZeroPair(J + 2033);
  powerflow::storeZeroPair(J + 2035);
  powerflow::storeZeroPair(J + 2037);
  powerflow::storeZeroPair(J + 2039);
  const double V20U_20_23 = V_20 * U_20_23;
  J[2041] = V20U_20_23;  // Q_20
  powerflow::storeZeroPair(J + 2042);
  const double twoB_23_23 = 2.0 * B_23_23;
  const double V3U_23_3 = V_3 * U_23_3;
  const double V20U_23_20 = V_20 * U_23_20;
  const double V27U_23_27 = V_27 * U_23_27;
  const double sumVU_23 = V3U_23_3 + V20U_23_20 + V27U_23_27;
  J[2044] = -twoB_23_23 * V_23 + sumVU_23;  // Q_23
  powerflow::storeZeroPair(J + 2045);
  J[2047] = 0.0;
  const double V27U_27_23 = V_27 * U_27_23;
  J[2048] = V27U_27_23;  // Q_27
  powerflow::storeZeroPair(J + 2049);
  J[2051] = 0.0;
  // -- first block, column theta_23 (J offsets 2052-2105) --
  powerflow::storeZeroPair(J + 2052);
  J[2054] = VVU_3_23;  // P_3
  powerflow::storeZeroPair(J + 2055);
  powerflow::storeZeroPair(J + 2057);
  powerflow::storeZeroPair(J + 2059);
  powerflow::storeZeroPair(J + 2061);
  powerflow::storeZeroPair(J + 2063);
  powerflow::storeZeroPair(J + 2065);
  powerflow::storeZeroPair(J + 2067);
  powerflow::storeZeroPair(J + 2069);
  J[2071] = VVU_20_23;  // P_20
  powerflow::storeZeroPair(J + 2072);
  J[2074] = -sumVVU_23;  // P_23
  powerflow::storeZeroPair(J + 2075);
  J[2077] = 0.0;
  J[2078] = VVU_27_23;  // P_27
  powerflow::storeZeroPair(J + 2079);
  powerflow::storeZeroPair(J + 2081);
  powerflow::storeZeroPair(J + 2083);
  powerflow::storeZeroPair(J + 2085);
  powerflow::storeZeroPair(J + 2087);
  powerflow::storeZeroPair(J + 2089);
  powerflow::storeZeroPair(J + 2091);
  powerflow::storeZeroPair(J + 2093);
  J[2095] = -VVT_20_23;  // Q_20
  powerflow::storeZeroPair(J + 2096);
  J[2098] = sumVVT_23;  // Q_23
  powerflow::storeZeroPair(J + 2099);
  J[2101] = 0.0;
  J[2102] = -VVT_27_23;  // Q_27
  powerflow::storeZeroPair(J + 2103);
  J[2105] = 0.0;
  // -- first block, column V_24 (J offsets 2106-2159) --
  powerflow::storeZeroPair(J + 2106);
  J[2108] = 0.0;
  const double V4T_4_24 = V_4 * T_4_24;
  J[2109] = V4T_4_24;  // P_4
  powerflow::storeZeroPair(J + 2110);
  powerflow::storeZeroPair(J + 2112);
  powerflow::storeZeroPair(J + 2114);
  const double V11T_11_24 = V_11 * T_11_24;
  J[2116] = V11T_11_24;  // P_11
  powerflow::storeZeroPair(J + 2117);
  powerflow::storeZeroPair(J + 2119);
  powerflow::storeZeroPair(J + 2121);
  powerflow::storeZeroPair(J + 2123);
  powerflow::storeZeroPair(J + 2125);
  powerflow::storeZeroPair(J + 2127);
  const double twoG_24_24 = 2.0 * G_24_24;
  const double V4T_24_4 = V_4 * T_24_4;
  const double V11T_24_11 = V_11 * T_24_11;
  const double V27T_24_27 = V_27 * T_24_27;
  const double sumVT_24 = V4T_24_4 + V11T_24_11 + V27T_24_27;
  J[2129] = twoG_24_24 * V_24 + sumVT_24;  // P_24
  powerflow::storeZeroPair(J + 2130);
  const double V27T_27_24 = V_27 * T_27_24;
  J[2132] = V27T_27_24;  // P_27
  powerflow::storeZeroPair(J + 2133);
  powerflow::storeZeroPair(J + 2135);
  powerflow::storeZeroPair(J + 2137);
  J[2139] = 0.0;
  const double V11U_11_24 = V_11 * U_11_24;
  J[2140] = V11U_11_24;  // Q_11
  powerflow::storeZeroPair(J + 2141);
  powerflow::storeZeroPair(J + 2143);
  powerflow::storeZeroPair(J + 2145);
  powerflow::storeZeroPair(J + 2147);
  powerflow::storeZeroPair(J + 2149);
  powerflow::storeZeroPair(J + 2151);
  const double twoB_24_24 = 2.0 * B_24_24;
  const double V4U_24_4 = V_4 * U_24_4;
  const double V11U_24_11 = V_11 * U_24_11;
  const double V27U_24_27 = V_27 * U_24_27;
  const double sumVU_24 = V4U_24_4 + V11U_24_11 + V27U_24_27;
  J[2153] = -twoB_24_24 * V_24 + sumVU_24;  // Q_24
  powerflow::storeZeroPair(J + 2154);
  const double V27U_27_24 = V_27 * U_27_24;
  J[2156] = V27U_27_24;  // Q_27
  powerflow::storeZeroPair(J + 2157);
  J[2159] = 0.0;
  // -- first block, column theta_24 (J offsets 2160-2213) --
  powerflow::storeZeroPair(J + 2160);
  J[2162] = 0.0;
  J[2163] = VVU_4_24;  // P_4
  powerflow::storeZeroPair(J + 2164);
  powerflow::storeZeroPair(J + 2166);
  powerflow::storeZeroPair(J + 2168);
  J[2170] = VVU_11_24;  // P_11
  powerflow::storeZeroPair(J + 2171);
  powerflow::storeZeroPair(J + 2173);
  powerflow::storeZeroPair(J + 2175);
  powerflow::storeZeroPair(J + 2177);
  powerflow::storeZeroPair(J + 2179);
  powerflow::storeZeroPair(J + 2181);
  J[2183] = -sumVVU_24;  // P_24
  powerflow::storeZeroPair(J + 2184);
  J[2186] = VVU_27_24;  // P_27
  powerflow::storeZeroPair(J + 2187);
  powerflow::storeZeroPair(J + 2189);
  powerflow::storeZeroPair(J + 2191);
  J[2193] = 0.0;
  J[2194] = -VVT_11_24;  // Q_11
  powerflow::storeZeroPair(J + 2195);
  powerflow::storeZeroPair(J + 2197);
  powerflow::storeZeroPair(J + 2199);
  powerflow::storeZeroPair(J + 2201);
  powerflow::storeZeroPair(J + 2203);
  powerflow::storeZeroPair(J + 2205);
  J[2207] = sumVVT_24;  // Q_24
  powerflow::storeZeroPair(J + 2208);
  J[2210] = -VVT_27_24;  // Q_27
  powerflow::storeZeroPair(J + 2211);
  J[2213] = 0.0;
  // -- first block, column V_25 (J offsets 2214-2267) --
  powerflow::storeZeroPair(J + 2214);
  powerflow::storeZeroPair(J + 2216);
  powerflow::storeZeroPair(J + 2218);
  powerflow::storeZeroPair(J + 2220);
  powerflow::storeZeroPair(J + 2222);
  powerflow::storeZeroPair(J + 2224);
  powerflow::storeZeroPair(J + 2226);
  powerflow::storeZeroPair(J + 2228);
  powerflow::storeZeroPair(J + 2230);
  J[2232] = 0.0;
  const double V20T_20_25 = V_20 * T_20_25;
  J[2233] = V20T_20_25;  // P_20
  powerflow::storeZeroPair(J + 2234);
  powerflow::storeZeroPair(J + 2236);
  const double twoG_25_25 = 2.0 * G_25_25;
  const double V20T_25_20 = V_20 * T_25_20;
  const double V28T_25_28 = V_28 * T_25_28;
  const double sumVT_25 = V20T_25_20 + V28T_25_28;
  J[2238] = twoG_25_25 * V_25 + sumVT_25;  // P_25
  powerflow::storeZeroPair(J + 2239);
  const double V28T_28_25 = V_28 * T_28_25;
  J[2241] = V28T_28_25;  // P_28
  powerflow::storeZeroPair(J + 2242);
  powerflow::storeZeroPair(J + 2244);
  powerflow::storeZeroPair(J + 2246);
  powerflow::storeZeroPair(J + 2248);
  powerflow::storeZeroPair(J + 2250);
  powerflow::storeZeroPair(J + 2252);
  powerflow::storeZeroPair(J + 2254);
  J[2256] = 0.0;
  const double V20U_20_25 = V_20 * U_20_25;
  J[2257] = V20U_20_25;  // Q_20
  powerflow::storeZeroPair(J + 2258);
  powerflow::storeZeroPair(J + 2260);
  const double twoB_25_25 = 2.0 * B_25_25;
  const double V20U_25_20 = V_20 * U_25_20;
  const double V28U_25_28 = V_28 * U_25_28;
  const double sumVU_25 = V20U_25_20 + V28U_25_28;
  J[2262] = -twoB_25_25 * V_25 + sumVU_25;  // Q_25
  powerflow::storeZeroPair(J + 2263);
  const double V28U_28_25 = V_28 * U_28_25;
  J[2265] = V28U_28_25;  // Q_28
  powerflow::storeZeroPair(J + 2266);
  // -- first block, column theta_25 (J offsets 2268-2321) --
  powerflow::storeZeroPair(J + 2268);
  powerflow::storeZeroPair(J + 2270);
  powerflow::storeZeroPair(J + 2272);
  powerflow::storeZeroPair(J + 2274);
  powerflow::storeZeroPair(J + 2276);
  powerflow::storeZeroPair(J + 2278);
  powerflow::storeZeroPair(J + 2280);
  powerflow::storeZeroPair(J + 2282);
  powerflow::storeZeroPair(J + 2284);
  J[2286] = 0.0;
  J[2287] = VVU_20_25;  // P_20
  powerflow::storeZeroPair(J + 2288);
  powerflow::storeZeroPair(J + 2290);
  J[2292] = -sumVVU_25;  // P_25
  powerflow::storeZeroPair(J + 2293);
  J[2295] = VVU_28_25;  // P_28
  powerflow::storeZeroPair(J + 2296);
  powerflow::storeZeroPair(J + 2298);
  powerflow::storeZeroPair(J + 2300);
  powerflow::storeZeroPair(J + 2302);
  powerflow::storeZeroPair(J + 2304);
  powerflow::storeZeroPair(J + 2306);
  powerflow::storeZeroPair(J + 2308);
  J[2310] = 0.0;
  J[2311] = -VVT_20_25;  // Q_20
  powerflow::storeZeroPair(J + 2312);
  powerflow::storeZeroPair(J + 2314);
  J[2316] = sumVVT_25;  // Q_25
  powerflow::storeZeroPair(J + 2317);
  J[2319] = -VVT_28_25;  // Q_28
  powerflow::storeZeroPair(J + 2320);
  // -- first block, column V_26 (J offsets 2322-2375) --
  powerflow::storeZeroPair(J + 2322);
  powerflow::storeZeroPair(J + 2324);
  const double V5T_5_26 = V_5 * T_5_26;
  J[2326] = V5T_5_26;  // P_5
  powerflow::storeZeroPair(J + 2327);
  powerflow::storeZeroPair(J + 2329);
  powerflow::storeZeroPair(J + 2331);
  powerflow::storeZeroPair(J + 2333);
  powerflow::storeZeroPair(J + 2335);
  powerflow::storeZeroPair(J + 2337);
  powerflow::storeZeroPair(J + 2339);
  powerflow::storeZeroPair(J + 2341);
  powerflow::storeZeroPair(J + 2343);
  powerflow::storeZeroPair(J + 2345);
  const double twoG_26_26 = 2.0 * G_26_26;
  const double V5T_26_5 = V_5 * T_26_5;
  const double V27T_26_27 = V_27 * T_26_27;
  const double sumVT_26 = V5T_26_5 + V27T_26_27;
  J[2347] = twoG_26_26 * V_26 + sumVT_26;  // P_26
  const double V27T_27_26 = V_27 * T_27_26;
  J[2348] = V27T_27_26;  // P_27
  powerflow::storeZeroPair(J + 2349);
  powerflow::storeZeroPair(J + 2351);
  powerflow::storeZeroPair(J + 2353);
  powerflow::storeZeroPair(J + 2355);
  powerflow::storeZeroPair(J + 2357);
  powerflow::storeZeroPair(J + 2359);
  powerflow::storeZeroPair(J + 2361);
  powerflow::storeZeroPair(J + 2363);
  powerflow::storeZeroPair(J + 2365);
  powerflow::storeZeroPair(J + 2367);
  powerflow::storeZeroPair(J + 2369);
  const double twoB_26_26 = 2.0 * B_26_26;
  const double V5U_26_5 = V_5 * U_26_5;
  const double V27U_26_27 = V_27 * U_26_27;
  const double sumVU_26 = V5U_26_5 + V27U_26_27;
  J[2371] = -twoB_26_26 * V_26 + sumVU_26;  // Q_26
  const double V27U_27_26 = V_27 * U_27_26;
  J[2372] = V27U_27_26;  // Q_27
  powerflow::storeZeroPair(J + 2373);
  J[2375] = 0.0;
  // -- first block, column theta_26 (J offsets 2376-2429) --
  powerflow::storeZeroPair(J + 2376);
  powerflow::storeZeroPair(J + 2378);
  J[2380] = VVU_5_26;  // P_5
  powerflow::storeZeroPair(J + 2381);
  powerflow::storeZeroPair(J + 2383);
  powerflow::storeZeroPair(J + 2385);
  powerflow::storeZeroPair(J + 2387);
  powerflow::storeZeroPair(J + 2389);
  powerflow::storeZeroPair(J + 2391);
  powerflow::storeZeroPair(J + 2393);
  powerflow::storeZeroPair(J + 2395);
  powerflow::storeZeroPair(J + 2397);
  powerflow::storeZeroPair(J + 2399);
  J[2401] = -sumVVU_26;  // P_26
  J[2402] = VVU_27_26;  // P_27
  powerflow::storeZeroPair(J + 2403);
  powerflow::storeZeroPair(J + 2405);
  powerflow::storeZeroPair(J + 2407);
  powerflow::storeZeroPair(J + 2409);
  powerflow::storeZeroPair(J + 2411);
  powerflow::storeZeroPair(J + 2413);
  powerflow::storeZeroPair(J + 2415);
  powerflow::storeZeroPair(J + 2417);
  powerflow::storeZeroPair(J + 2419);
  powerflow::storeZeroPair(J + 2421);
  powerflow::storeZeroPair(J + 2423);
  J[2425] = sumVVT_26;  // Q_26
  J[2426] = -VVT_27_26;  // Q_27
  powerflow::storeZeroPair(J + 2427);
  J[2429] = 0.0;
  // -- first block, column V_27 (J offsets 2430-2483) --
  powerflow::storeZeroPair(J + 2430);
  J[2432] = 0.0;
  const double V4T_4_27 = V_4 * T_4_27;
  J[2433] = V4T_4_27;  // P_4
  J[2434] = 0.0;
  const double V6T_6_27 = V_6 * T_6_27;
  J[2435] = V6T_6_27;  // P_6
  powerflow::storeZeroPair(J + 2436);
  powerflow::storeZeroPair(J + 2438);
  powerflow::storeZeroPair(J + 2440);
  powerflow::storeZeroPair(J + 2442);
  powerflow::storeZeroPair(J + 2444);
  powerflow::storeZeroPair(J + 2446);
  J[2448] = 0.0;
  const double V20T_20_27 = V_20 * T_20_27;
  J[2449] = V20T_20_27;  // P_20
  powerflow::storeZeroPair(J + 2450);
  const double V23T_23_27 = V_23 * T_23_27;
  J[2452] = V23T_23_27;  // P_23
  const double V24T_24_27 = V_24 * T_24_27;
  J[2453] = V24T_24_27;  // P_24
  J[2454] = 0.0;
  const double V26T_26_27 = V_26 * T_26_27;
  J[2455] = V26T_26_27;  // P_26
  const double twoG_27_27 = 2.0 * G_27_27;
  const double V4T_27_4 = V_4 * T_27_4;
  const double V6T_27_6 = V_6 * T_27_6;
  const double V20T_27_20 = V_20 * T_27_20;
  const double V23T_27_23 = V_23 * T_27_23;
  const double V24T_27_24 = V_24 * T_27_24;
  const double V26T_27_26 = V_26 * T_27_26;
  const double V29T_27_29 = V_29 * T_27_29;
  const double sumVT_27 = V4T_27_4 + V6T_27_6 + V20T_27_20 + V23T_27_23 + V24T_27_24 + V26T_27_26 + V29T_27_29;
  J[2456] = twoG_27_27 * V_27 + sumVT_27;  // P_27
  J[2457] = 0.0;
  const double V29T_29_27 = V_29 * T_29_27;
  J[2458] = V29T_29_27;  // P_29
  powerflow::storeZeroPair(J + 2459);
  powerflow::storeZeroPair(J + 2461);
  powerflow::storeZeroPair(J + 2463);
  powerflow::storeZeroPair(J + 2465);
  powerflow::storeZeroPair(J + 2467);
  powerflow::storeZeroPair(J + 2469);
  powerflow::storeZeroPair(J + 2471);
  const double V20U_20_27 = V_20 * U_20_27;
  J[2473] = V20U_20_27;  // Q_20
  powerflow::storeZeroPair(J + 2474);
  const double V23U_23_27 = V_23 * U_23_27;
  J[2476] = V23U_23_27;  // Q_23
  const double V24U_24_27 = V_24 * U_24_27;
  J[2477] = V24U_24_27;  // Q_24
  J[2478] = 0.0;
  const double V26U_26_27 = V_26 * U_26_27;
  J[2479] = V26U_26_27;  // Q_26
  const double twoB_27_27 = 2.0 * B_27_27;
  const double V4U_27_4 = V_4 * U_27_4;
  const double V6U_27_6 = V_6 * U_27_6;
  const double V20U_27_20 = V_20 * U_27_20;
  const double V23U_27_23 = V_23 * U_27_23;
  const double V24U_27_24 = V_24 * U_27_24;
  const double V26U_27_26 = V_26 * U_27_26;
  const double V29U_27_29 = V_29 * U_27_29;
  const double sumVU_27 = V4U_27_4 + V6U_27_6 + V20U_27_20 + V23U_27_23 + V24U_27_24 + V26U_27_26 + V29U_27_29;
  J[2480] = -twoB_27_27 * V_27 + sumVU_27;  // Q_27
  J[2481] = 0.0;
  const double V29U_29_27 = V_29 * U_29_27;
  J[2482] = V29U_29_27;  // Q_29
  J[2483] = 0.0;
  // -- first block, column theta_27 (J offsets 2484-2537) --
  powerflow::storeZeroPair(J + 2484);
  J[2486] = 0.0;
  J[2487] = VVU_4_27;  // P_4
  J[2488] = 0.0;
  J[2489] = VVU_6_27;  // P_6
  powerflow::storeZeroPair(J + 2490);
  powerflow::storeZeroPair(J + 2492);
  powerflow::storeZeroPair(J + 2494);
  powerflow::storeZeroPair(J + 2496);
  powerflow::storeZeroPair(J + 2498);
  powerflow::storeZeroPair(J + 2500);
  J[2502] = 0.0;
  J[2503] = VVU_20_27;  // P_20
  powerflow::storeZeroPair(J + 2504);
  J[2506] = VVU_23_27;  // P_23
  J[2507] = VVU_24_27;  // P_24
  J[2508] = 0.0;
  J[2509] = VVU_26_27;  // P_26
  J[2510] = -sumVVU_27;  // P_27
  J[2511] = 0.0;
  J[2512] = VVU_29_27;  // P_29
  powerflow::storeZeroPair(J + 2513);
  powerflow::storeZeroPair(J + 2515);
  powerflow::storeZeroPair(J + 2517);
  powerflow::storeZeroPair(J + 2519);
  powerflow::storeZeroPair(J + 2521);
  powerflow::storeZeroPair(J + 2523);
  powerflow::storeZeroPair(J + 2525);
  J[2527] = -VVT_20_27;  // Q_20
  powerflow::storeZeroPair(J + 2528);
  J[2530] = -VVT_23_27;  // Q_23
  J[2531] = -VVT_24_27;  // Q_24
  J[2532] = 0.0;
  J[2533] = -VVT_26_27;  // Q_26
  J[2534] = sumVVT_27;  // Q_27
  J[2535] = 0.0;
  J[2536] = -VVT_29_27;  // Q_29
  J[2537] = 0.0;
  // -- first block, column V_28 (J offsets 2538-2591) --
  powerflow::storeZeroPair(J + 2538);
  powerflow::storeZeroPair(J + 2540);
  powerflow::storeZeroPair(J + 2542);
  J[2544] = 0.0;
  const double V8T_8_28 = V_8 * T_8_28;
  J[2545] = V8T_8_28;  // P_8
  powerflow::storeZeroPair(J + 2546);
  powerflow::storeZeroPair(J + 2548);
  powerflow::storeZeroPair(J + 2550);
  powerflow::storeZeroPair(J + 2552);
  powerflow::storeZeroPair(J + 2554);
  J[2556] = 0.0;
  const double V20T_20_28 = V_20 * T_20_28;
  J[2557] = V20T_20_28;  // P_20
  powerflow::storeZeroPair(J + 2558);
  powerflow::storeZeroPair(J + 2560);
  const double V25T_25_28 = V_25 * T_25_28;
  J[2562] = V25T_25_28;  // P_25
  powerflow::storeZeroPair(J + 2563);
  const double twoG_28_28 = 2.0 * G_28_28;
  const double V8T_28_8 = V_8 * T_28_8;
  const double V20T_28_20 = V_20 * T_28_20;
  const double V25T_28_25 = V_25 * T_28_25;
  const double sumVT_28 = V8T_28_8 + V20T_28_20 + V25T_28_25;
  J[2565] = twoG_28_28 * V_28 + sumVT_28;  // P_28
  powerflow::storeZeroPair(J + 2566);
  J[2568] = 0.0;
  const double V8U_8_28 = V_8 * U_8_28;
  J[2569] = V8U_8_28;  // Q_8
  powerflow::storeZeroPair(J + 2570);
  powerflow::storeZeroPair(J + 2572);
  powerflow::storeZeroPair(J + 2574);
  powerflow::storeZeroPair(J + 2576);
  powerflow::storeZeroPair(J + 2578);
  J[2580] = 0.0;
  const double V20U_20_28 = V_20 * U_20_28;
  J[2581] = V20U_20_28;  // Q_20
  powerflow::storeZeroPair(J + 2582);
  powerflow::storeZeroPair(J + 2584);
  const double V25U_25_28 = V_25 * U_25_28;
  J[2586] = V25U_25_28;  // Q_25
  powerflow::storeZeroPair(J + 2587);
  const double twoB_28_28 = 2.0 * B_28_28;
  const double V8U_28_8 = V_8 * U_28_8;
  const double V20U_28_20 = V_20 * U_28_20;
  const double V25U_28_25 = V_25 * U_28_25;
  const double sumVU_28 = V8U_28_8 + V20U_28_20 + V25U_28_25;
  J[2589] = -twoB_28_28 * V_28 + sumVU_28;  // Q_28
  powerflow::storeZeroPair(J + 2590);
  // -- first block, column theta_28 (J offsets 2592-2645) --
  powerflow::storeZeroPair(J + 2592);
  powerflow::storeZeroPair(J + 2594);
  powerflow::storeZeroPair(J + 2596);
  J[2598] = 0.0;
  J[2599] = VVU_8_28;  // P_8
  powerflow::storeZeroPair(J + 2600);
  powerflow::storeZeroPair(J + 2602);
  powerflow::storeZeroPair(J + 2604);
  powerflow::storeZeroPair(J + 2606);
  powerflow::storeZeroPair(J + 2608);
  J[2610] = 0.0;
  J[2611] = VVU_20_28;  // P_20
  powerflow::storeZeroPair(J + 2612);
  powerflow::storeZeroPair(J + 2614);
  J[2616] = VVU_25_28;  // P_25
  powerflow::storeZeroPair(J + 2617);
  J[2619] = -sumVVU_28;  // P_28
  powerflow::storeZeroPair(J + 2620);
  J[2622] = 0.0;
  J[2623] = -VVT_8_28;  // Q_8
  powerflow::storeZeroPair(J + 2624);
  powerflow::storeZeroPair(J + 2626);
  powerflow::storeZeroPair(J + 2628);
  powerflow::storeZeroPair(J + 2630);
  powerflow::storeZeroPair(J + 2632);
  J[2634] = 0.0;
  J[2635] = -VVT_20_28;  // Q_20
  powerflow::storeZeroPair(J + 2636);
  powerflow::storeZeroPair(J + 2638);
  J[2640] = -VVT_25_28;  // Q_25
  powerflow::storeZeroPair(J + 2641);
  J[2643] = sumVVT_28;  // Q_28
  powerflow::storeZeroPair(J + 2644);
  // -- first block, column V_29 (J offsets 2646-2699) --
  powerflow::storeZeroPair(J + 2646);
  powerflow::storeZeroPair(J + 2648);
  J[2650] = 0.0;
  const double V6T_6_29 = V_6 * T_6_29;
  J[2651] = V6T_6_29;  // P_6
  powerflow::storeZeroPair(J + 2652);
  powerflow::storeZeroPair(J + 2654);
  powerflow::storeZeroPair(J + 2656);
  powerflow::storeZeroPair(J + 2658);
  powerflow::storeZeroPair(J + 2660);
  const double V17T_17_29 = V_17 * T_17_29;
  J[2662] = V17T_17_29;  // P_17
  powerflow::storeZeroPair(J + 2663);
  powerflow::storeZeroPair(J + 2665);
  powerflow::storeZeroPair(J + 2667);
  powerflow::storeZeroPair(J + 2669);
  J[2671] = 0.0;
  const double V27T_27_29 = V_27 * T_27_29;
  J[2672] = V27T_27_29;  // P_27
  J[2673] = 0.0;
  const double twoG_29_29 = 2.0 * G_29_29;
  const double V6T_29_6 = V_6 * T_29_6;
  const double V17T_29_17 = V_17 * T_29_17;
  const double V27T_29_27 = V_27 * T_29_27;
  const double V30T_29_30 = V_30 * T_29_30;
  const double sumVT_29 = V6T_29_6 + V17T_29_17 + V27T_29_27 + V30T_29_30;
  J[2674] = twoG_29_29 * V_29 + sumVT_29;  // P_29
  const double V30T_30_29 = V_30 * T_30_29;
  J[2675] = V30T_30_29;  // P_30
  powerflow::storeZeroPair(J + 2676);
  powerflow::storeZeroPair(J + 2678);
  powerflow::storeZeroPair(J + 2680);
  powerflow::storeZeroPair(J + 2682);
  powerflow::storeZeroPair(J + 2684);
  const double V17U_17_29 = V_17 * U_17_29;
  J[2686] = V17U_17_29;  // Q_17
  powerflow::storeZeroPair(J + 2687);
  powerflow::storeZeroPair(J + 2689);
  powerflow::storeZeroPair(J + 2691);
  powerflow::storeZeroPair(J + 2693);
  J[2695] = 0.0;
  const double V27U_27_29 = V_27 * U_27_29;
  J[2696] = V27U_27_29;  // Q_27
  J[2697] = 0.0;
  const double twoB_29_29 = 2.0 * B_29_29;
  const double V6U_29_6 = V_6 * U_29_6;
  const double V17U_29_17 = V_17 * U_29_17;
  const double V27U_29_27 = V_27 * U_29_27;
  const double V30U_29_30 = V_30 * U_29_30;
  const double sumVU_29 = V6U_29_6 + V17U_29_17 + V27U_29_27 + V30U_29_30;
  J[2698] = -twoB_29_29 * V_29 + sumVU_29;  // Q_29
  const double V30U_30_29 = V_30 * U_30_29;
  J[2699] = V30U_30_29;  // Q_30
  // -- first block, column theta_29 (J offsets 2700-2753) --
  powerflow::storeZeroPair(J + 2700);
  powerflow::storeZeroPair(J + 2702);
  J[2704] = 0.0;
  J[2705] = VVU_6_29;  // P_6
  powerflow::storeZeroPair(J + 2706);
  powerflow::storeZeroPair(J + 2708);
  powerflow::storeZeroPair(J + 2710);
  powerflow::storeZeroPair(J + 2712);
  powerflow::storeZeroPair(J + 2714);
  J[2716] = VVU_17_29;  // P_17
  powerflow::storeZeroPair(J + 2717);
  powerflow::storeZeroPair(J + 2719);
  powerflow::storeZeroPair(J + 2721);
  powerflow::storeZeroPair(J + 2723);
  J[2725] = 0.0;
  J[2726] = VVU_27_29;  // P_27
  J[2727] = 0.0;
  J[2728] = -sumVVU_29;  // P_29
  J[2729] = VVU_30_29;  // P_30
  powerflow::storeZeroPair(J + 2730);
  powerflow::storeZeroPair(J + 2732);
  powerflow::storeZeroPair(J + 2734);
  powerflow::storeZeroPair(J + 2736);
  powerflow::storeZeroPair(J + 2738);
  J[2740] = -VVT_17_29;  // Q_17
  powerflow::storeZeroPair(J + 2741);
  powerflow::storeZeroPair(J + 2743);
  powerflow::storeZeroPair(J + 2745);
  powerflow::storeZeroPair(J + 2747);
  J[2749] = 0.0;
  J[2750] = -VVT_27_29;  // Q_27
  J[2751] = 0.0;
  J[2752] = sumVVT_29;  // Q_29
  J[2753] = -VVT_30_29;  // Q_30
  // -- first block, column V_30 (J offsets 2754-2807) --
  const double V1T_1_30 = V_1 * T_1_30;
  J[2754] = V1T_1_30;  // P_1
  powerflow::storeZeroPair(J + 2755);
  powerflow::storeZeroPair(J + 2757);
  powerflow::storeZeroPair(J + 2759);
  powerflow::storeZeroPair(J + 2761);
  powerflow::storeZeroPair(J + 2763);
  powerflow::storeZeroPair(J + 2765);
  powerflow::storeZeroPair(J + 2767);
  powerflow::storeZeroPair(J + 2769);
  powerflow::storeZeroPair(J + 2771);
  powerflow::storeZeroPair(J + 2773);
  powerflow::storeZeroPair(J + 2775);
  powerflow::storeZeroPair(J + 2777);
  powerflow::storeZeroPair(J + 2779);
  J[2781] = 0.0;
  const double V29T_29_30 = V_29 * T_29_30;
  J[2782] = V29T_29_30;  // P_29
  const double twoG_30_30 = 2.0 * G_30_30;
  const double V1T_30_1 = V_1 * T_30_1;
  const double V29T_30_29 = V_29 * T_30_29;
  const double sumVT_30 = V1T_30_1 + V29T_30_29;
  J[2783] = twoG_30_30 * V_30 + sumVT_30;  // P_30
  powerflow::storeZeroPair(J + 2784);
  powerflow::storeZeroPair(J + 2786);
  powerflow::storeZeroPair(J + 2788);
  powerflow::storeZeroPair(J + 2790);
  powerflow::storeZeroPair(J + 2792);
  powerflow::storeZeroPair(J + 2794);
  powerflow::storeZeroPair(J + 2796);
  powerflow::storeZeroPair(J + 2798);
  powerflow::storeZeroPair(J + 2800);
  powerflow::storeZeroPair(J + 2802);
  powerflow::storeZeroPair(J + 2804);
  const double V29U_29_30 = V_29 * U_29_30;
  J[2806] = V29U_29_30;  // Q_29
  const double twoB_30_30 = 2.0 * B_30_30;
  const double V1U_30_1 = V_1 * U_30_1;
  const double V29U_30_29 = V_29 * U_30_29;
  const double sumVU_30 = V1U_30_1 + V29U_30_29;
  J[2807] = -twoB_30_30 * V_30 + sumVU_30;  // Q_30
  // -- first block, column theta_30 (J offsets 2808-2861) --
  const double U_1_30 = -G_1_30 * s_30_1 - B_1_30 * c_30_1;
  const double VVU_1_30 = VV_1_30 * U_1_30;
  J[2808] = VVU_1_30;  // P_1
  powerflow::storeZeroPair(J + 2809);
  powerflow::storeZeroPair(J + 2811);
  powerflow::storeZeroPair(J + 2813);
  powerflow::storeZeroPair(J + 2815);
  powerflow::storeZeroPair(J + 2817);
  powerflow::storeZeroPair(J + 2819);
  powerflow::storeZeroPair(J + 2821);
  powerflow::storeZeroPair(J + 2823);
  powerflow::storeZeroPair(J + 2825);
  powerflow::storeZeroPair(J + 2827);
  powerflow::storeZeroPair(J + 2829);
  powerflow::storeZeroPair(J + 2831);
  powerflow::storeZeroPair(J + 2833);
  J[2835] = 0.0;
  J[2836] = VVU_29_30;  // P_29
  J[2837] = -sumVVU_30;  // P_30
  powerflow::storeZeroPair(J + 2838);
  powerflow::storeZeroPair(J + 2840);
  powerflow::storeZeroPair(J + 2842);
  powerflow::storeZeroPair(J + 2844);
  powerflow::storeZeroPair(J + 2846);
  powerflow::storeZeroPair(J + 2848);
  powerflow::storeZeroPair(J + 2850);
  powerflow::storeZeroPair(J + 2852);
  powerflow::storeZeroPair(J + 2854);
  powerflow::storeZeroPair(J + 2856);
  powerflow::storeZeroPair(J + 2858);
  J[2860] = -VVT_29_30;  // Q_29
  J[2861] = sumVVT_30;  // Q_30
  // -- second block, column theta_2 (J offsets 2862-2915) --
  J[2862] = 0.0;
  const double VVT_2_17_wtheta_2 = VVT_2_17 * wtheta_2;
  const double V2U_2_17 = V_2 * U_2_17;
  const double V2U_2_17_wV_17 = V2U_2_17 * wV_17;
  const double VVT_2_17_wtheta_17 = VVT_2_17 * wtheta_17;
  J[2863] = -VVT_2_17_wtheta_2 - V2U_2_17_wV_17 + VVT_2_17_wtheta_17;  // P_2
  powerflow::storeZeroPair(J + 2864);
  powerflow::storeZeroPair(J + 2866);
  powerflow::storeZeroPair(J + 2868);
  powerflow::storeZeroPair(J + 2870);
  powerflow::storeZeroPair(J + 2872);
  powerflow::storeZeroPair(J + 2874);
  powerflow::storeZeroPair(J + 2876);
  const double VVT_17_2_wtheta_2 = VVT_17_2 * wtheta_2;
  J[2878] = -VVT_17_2_wtheta_2 + V2U_17_2 * wV_17 + VVT_17_2 * wtheta_17;  // P_17
  powerflow::storeZeroPair(J + 2879);
  powerflow::storeZeroPair(J + 2881);
  powerflow::storeZeroPair(J + 2883);
  powerflow::storeZeroPair(J + 2885);
  powerflow::storeZeroPair(J + 2887);
  powerflow::storeZeroPair(J + 2889);
  powerflow::storeZeroPair(J + 2891);
  powerflow::storeZeroPair(J + 2893);
  powerflow::storeZeroPair(J + 2895);
  powerflow::storeZeroPair(J + 2897);
  powerflow::storeZeroPair(J + 2899);
  J[2901] = 0.0;
  const double VVU_17_2_wtheta_2 = VVU_17_2 * wtheta_2;
  J[2902] = -VVU_17_2_wtheta_2 - V2T_17_2 * wV_17 + VVU_17_2 * wtheta_17;  // Q_17
  powerflow::storeZeroPair(J + 2903);
  powerflow::storeZeroPair(J + 2905);
  powerflow::storeZeroPair(J + 2907);
  powerflow::storeZeroPair(J + 2909);
  powerflow::storeZeroPair(J + 2911);
  powerflow::storeZeroPair(J + 2913);
  J[2915] = 0.0;
  // -- second block, column theta_3 (J offsets 2916-2969) --
  powerflow::storeZeroPair(J + 2916);
  const double VVT_3_23_wtheta_3 = VVT_3_23 * wtheta_3;
  const double V3U_3_23 = V_3 * U_3_23;
  const double V3U_3_23_wV_23 = V3U_3_23 * wV_23;
  const double VVT_3_23_wtheta_23 = VVT_3_23 * wtheta_23;
  J[2918] = -VVT_3_23_wtheta_3 - V3U_3_23_wV_23 + VVT_3_23_wtheta_23;  // P_3
  powerflow::storeZeroPair(J + 2919);
  powerflow::storeZeroPair(J + 2921);
  powerflow::storeZeroPair(J + 2923);
  powerflow::storeZeroPair(J + 2925);
  powerflow::storeZeroPair(J + 2927);
  powerflow::storeZeroPair(J + 2929);
  powerflow::storeZeroPair(J + 2931);
  powerflow::storeZeroPair(J + 2933);
  powerflow::storeZeroPair(J + 2935);
  J[2937] = 0.0;
  const double VVT_23_3_wtheta_3 = VVT_23_3 * wtheta_3;
  J[2938] = -VVT_23_3_wtheta_3 + V3U_23_3 * wV_23 + VVT_23_3 * wtheta_23;  // P_23
  powerflow::storeZeroPair(J + 2939);
  powerflow::storeZeroPair(J + 2941);
  powerflow::storeZeroPair(J + 2943);
  powerflow::storeZeroPair(J + 2945);
  powerflow::storeZeroPair(J + 2947);
  powerflow::storeZeroPair(J + 2949);
  powerflow::storeZeroPair(J + 2951);
  powerflow::storeZeroPair(J + 2953);
  powerflow::storeZeroPair(J + 2955);
  powerflow::storeZeroPair(J + 2957);
  powerflow::storeZeroPair(J + 2959);
  J[2961] = 0.0;
  const double VVU_23_3_wtheta_3 = VVU_23_3 * wtheta_3;
  J[2962] = -VVU_23_3_wtheta_3 - V3T_23_3 * wV_23 + VVU_23_3 * wtheta_23;  // Q_23
  powerflow::storeZeroPair(J + 2963);
  powerflow::storeZeroPair(J + 2965);
  powerflow::storeZeroPair(J + 2967);
  J[2969] = 0.0;
  // -- second block, column theta_4 (J offsets 2970-3023) --
  powerflow::storeZeroPair(J + 2970);
  J[2972] = 0.0;
  const double V4U_4_24 = V_4 * U_4_24;
  const double V4U_4_24_wV_24 = V4U_4_24 * wV_24;
  const double VVT_4_24_wtheta_24 = VVT_4_24 * wtheta_24;
  const double V4U_4_27 = V_4 * U_4_27;
  const double V4U_4_27_wV_27 = V4U_4_27 * wV_27;
  const double VVT_4_27_wtheta_27 = VVT_4_27 * wtheta_27;
  J[2973] = -sumVVT_4 * wtheta_4 - V4U_4_24_wV_24 + VVT_4_24_wtheta_24 - V4U_4_27_wV_27
      + VVT_4_27_wtheta_27;  // P_4
  powerflow::storeZeroPair(J + 2974);
  powerflow::storeZeroPair(J + 2976);
  powerflow::storeZeroPair(J + 2978);
  powerflow::storeZeroPair(J + 2980);
  powerflow::storeZeroPair(J + 2982);
  powerflow::storeZeroPair(J + 2984);
  powerflow::storeZeroPair(J + 2986);
  powerflow::storeZeroPair(J + 2988);
  powerflow::storeZeroPair(J + 2990);
  J[2992] = 0.0;
  const double VVT_24_4_wtheta_4 = VVT_24_4 * wtheta_4;
  J[2993] = -VVT_24_4_wtheta_4 + V4U_24_4 * wV_24 + VVT_24_4 * wtheta_24;  // P_24
  powerflow::storeZeroPair(J + 2994);
  const double VVT_27_4_wtheta_4 = VVT_27_4 * wtheta_4;
  J[2996] = -VVT_27_4_wtheta_4 + V4U_27_4 * wV_27 + VVT_27_4 * wtheta_27;  // P_27
  powerflow::storeZeroPair(J + 2997);
  powerflow::storeZeroPair(J + 2999);
  powerflow::storeZeroPair(J + 3001);
  powerflow::storeZeroPair(J + 3003);
  powerflow::storeZeroPair(J + 3005);
  powerflow::storeZeroPair(J + 3007);
  powerflow::storeZeroPair(J + 3009);
  powerflow::storeZeroPair(J + 3011);
  powerflow::storeZeroPair(J + 3013);
  powerflow::storeZeroPair(J + 3015);
  const double VVU_24_4_wtheta_4 = VVU_24_4 * wtheta_4;
  J[3017] = -VVU_24_4_wtheta_4 - V4T_24_4 * wV_24 + VVU_24_4 * wtheta_24;  // Q_24
  powerflow::storeZeroPair(J + 3018);
  const double VVU_27_4_wtheta_4 = VVU_27_4 * wtheta_4;
  J[3020] = -VVU_27_4_wtheta_4 - V4T_27_4 * wV_27 + VVU_27_4 * wtheta_27;  // Q_27
  powerflow::storeZeroPair(J + 3021);
  J[3023] = 0.0;
  // -- second block, column theta_5 (J offsets 3024-3077) --
  powerflow::storeZeroPair(J + 3024);
  powerflow::storeZeroPair(J + 3026);
  const double VVT_5_6_wtheta_6 = VVT_5_6 * wtheta_6;
  const double V5U_5_26 = V_5 * U_5_26;
  const double V5U_5_26_wV_26 = V5U_5_26 * wV_26;
  const double VVT_5_26_wtheta_26 = VVT_5_26 * wtheta_26;
  J[3028] = -sumVVT_5 * wtheta_5 + VVT_5_6_wtheta_6 - V5U_5_26_wV_26 + VVT_5_26_wtheta_26;  // P_5
  const double VVT_6_5_wtheta_5 = VVT_6_5 * wtheta_5;
  J[3029] = -VVT_6_5_wtheta_5 + VVT_6_5 * wtheta_6;  // P_6
  powerflow::storeZeroPair(J + 3030);
  powerflow::storeZeroPair(J + 3032);
  powerflow::storeZeroPair(J + 3034);
  powerflow::storeZeroPair(J + 3036);
  powerflow::storeZeroPair(J + 3038);
  powerflow::storeZeroPair(J + 3040);
  powerflow::storeZeroPair(J + 3042);
  powerflow::storeZeroPair(J + 3044);
  powerflow::storeZeroPair(J + 3046);
  J[3048] = 0.0;
  const double VVT_26_5_wtheta_5 = VVT_26_5 * wtheta_5;
  J[3049] = -VVT_26_5_wtheta_5 + V5U_26_5 * wV_26 + VVT_26_5 * wtheta_26;  // P_26
  powerflow::storeZeroPair(J + 3050);
  powerflow::storeZeroPair(J + 3052);
  powerflow::storeZeroPair(J + 3054);
  powerflow::storeZeroPair(J + 3056);
  powerflow::storeZeroPair(J + 3058);
  powerflow::storeZeroPair(J + 3060);
  powerflow::storeZeroPair(J + 3062);
  powerflow::storeZeroPair(J + 3064);
  powerflow::storeZeroPair(J + 3066);
  powerflow::storeZeroPair(J + 3068);
  powerflow::storeZeroPair(J + 3070);
  J[3072] = 0.0;
  const double VVU_26_5_wtheta_5 = VVU_26_5 * wtheta_5;
  J[3073] = -VVU_26_5_wtheta_5 - V5T_26_5 * wV_26 + VVU_26_5 * wtheta_26;  // Q_26
  powerflow::storeZeroPair(J + 3074);
  powerflow::storeZeroPair(J + 3076);
  // -- second block, column theta_6 (J offsets 3078-3131) --
  J[3078] = -VVT_1_6 * wtheta_6;  // P_1
  powerflow::storeZeroPair(J + 3079);
  J[3081] = 0.0;
  J[3082] = VVT_5_6 * wtheta_5 - VVT_5_6_wtheta_6;  // P_5
  const double V6U_6_27 = V_6 * U_6_27;
  const double V6U_6_27_wV_27 = V6U_6_27 * wV_27;
  const double VVT_6_27_wtheta_27 = VVT_6_27 * wtheta_27;
  const double V6U_6_29 = V_6 * U_6_29;
  const double V6U_6_29_wV_29 = V6U_6_29 * wV_29;
  const double VVT_6_29_wtheta_29 = VVT_6_29 * wtheta_29;
  J[3083] = VVT_6_5_wtheta_5 - sumVVT_6 * wtheta_6 - V6U_6_27_wV_27 + VVT_6_27_wtheta_27
      - V6U_6_29_wV_29 + VVT_6_29_wtheta_29;  // P_6
  powerflow::storeZeroPair(J + 3084);
  powerflow::storeZeroPair(J + 3086);
  powerflow::storeZeroPair(J + 3088);
  powerflow::storeZeroPair(J + 3090);
  powerflow::storeZeroPair(J + 3092);
  powerflow::storeZeroPair(J + 3094);
  powerflow::storeZeroPair(J + 3096);
  powerflow::storeZeroPair(J + 3098);
  powerflow::storeZeroPair(J + 3100);
  powerflow::storeZeroPair(J + 3102);
  const double VVT_27_6_wtheta_6 = VVT_27_6 * wtheta_6;
  J[3104] = -VVT_27_6_wtheta_6 + V6U_27_6 * wV_27 + VVT_27_6 * wtheta_27;  // P_27
  J[3105] = 0.0;
  const double VVT_29_6_wtheta_6 = VVT_29_6 * wtheta_6;
  J[3106] = -VVT_29_6_wtheta_6 + V6U_29_6 * wV_29 + VVT_29_6 * wtheta_29;  // P_29
  powerflow::storeZeroPair(J + 3107);
  powerflow::storeZeroPair(J + 3109);
  powerflow::storeZeroPair(J + 3111);
  powerflow::storeZeroPair(J + 3113);
  powerflow::storeZeroPair(J + 3115);
  powerflow::storeZeroPair(J + 3117);
  powerflow::storeZeroPair(J + 3119);
  powerflow::storeZeroPair(J + 3121);
  powerflow::storeZeroPair(J + 3123);
  powerflow::storeZeroPair(J + 3125);
  J[3127] = 0.0;
  const double VVU_27_6_wtheta_6 = VVU_27_6 * wtheta_6;
  J[3128] = -VVU_27_6_wtheta_6 - V6T_27_6 * wV_27 + VVU_27_6 * wtheta_27;  // Q_27
  J[3129] = 0.0;
  const double VVU_29_6_wtheta_6 = VVU_29_6 * wtheta_6;
  J[3130] = -VVU_29_6_wtheta_6 - V6T_29_6 * wV_29 + VVU_29_6 * wtheta_29;  // Q_29
  J[3131] = 0.0;
  // -- second block, column V_7 (J offsets 3132-3185) --
  powerflow::storeZeroPair(J + 3132);
  powerflow::storeZeroPair(J + 3134);
  powerflow::storeZeroPair(J + 3136);
  J[3138] = twoG_7_7 * wV_7 - sumVU_7 * wtheta_7 + T_7_8 * wV_8 + V8U_7_8 * wtheta_8
      + T_7_16 * wV_16 + V16U_7_16 * wtheta_16;  // P_7
  J[3139] = V8U_8_7 * wtheta_7 + T_8_7 * wV_8 - V8U_8_7 * wtheta_8;  // P_8
  powerflow::storeZeroPair(J + 3140);
  powerflow::storeZeroPair(J + 3142);
  powerflow::storeZeroPair(J + 3144);
  J[3146] = 0.0;
  J[3147] = V16U_16_7 * wtheta_7 + T_16_7 * wV_16 - V16U_16_7 * wtheta_16;  // P_16
  powerflow::storeZeroPair(J + 3148);
  powerflow::storeZeroPair(J + 3150);
  powerflow::storeZeroPair(J + 3152);
  powerflow::storeZeroPair(J + 3154);
  powerflow::storeZeroPair(J + 3156);
  powerflow::storeZeroPair(J + 3158);
  powerflow::storeZeroPair(J + 3160);
  J[3162] = -twoB_7_7 * wV_7 + sumVT_7 * wtheta_7 + U_7_8 * wV_8 - V8T_7_8 * wtheta_8
      + U_7_16 * wV_16 - V16T_7_16 * wtheta_16;  // Q_7
  J[3163] = -V8T_8_7 * wtheta_7 + U_8_7 * wV_8 + V8T_8_7 * wtheta_8;  // Q_8
  powerflow::storeZeroPair(J + 3164);
  powerflow::storeZeroPair(J + 3166);
  powerflow::storeZeroPair(J + 3168);
  J[3170] = 0.0;
  J[3171] = -V16T_16_7 * wtheta_7 + U_16_7 * wV_16 + V16T_16_7 * wtheta_16;  // Q_16
  powerflow::storeZeroPair(J + 3172);
  powerflow::storeZeroPair(J + 3174);
  powerflow::storeZeroPair(J + 3176);
  powerflow::storeZeroPair(J + 3178);
  powerflow::storeZeroPair(J + 3180);
  powerflow::storeZeroPair(J + 3182);
  powerflow::storeZeroPair(J + 3184);
  // -- second block, column theta_7 (J offsets 3186-3239) --
  powerflow::storeZeroPair(J + 3186);
  powerflow::storeZeroPair(J + 3188);
  powerflow::storeZeroPair(J + 3190);
  const double V7U_7_8_wV_8 = V7U_7_8 * wV_8;
  const double VVT_7_8_wtheta_8 = VVT_7_8 * wtheta_8;
  const double V7U_7_16_wV_16 = V7U_7_16 * wV_16;
  const double VVT_7_16_wtheta_16 = VVT_7_16 * wtheta_16;
  J[3192] = -sumVU_7 * wV_7 - sumVVT_7 * wtheta_7 - V7U_7_8_wV_8 + VVT_7_8_wtheta_8
      - V7U_7_16_wV_16 + VVT_7_16_wtheta_16;  // P_7
  const double V8U_8_7_wV_7 = V8U_8_7 * wV_7;
  const double VVT_8_7_wtheta_7 = VVT_8_7 * wtheta_7;
  J[3193] = V8U_8_7_wV_7 - VVT_8_7_wtheta_7 + V7U_8_7 * wV_8 + VVT_8_7 * wtheta_8;  // P_8
  powerflow::storeZeroPair(J + 3194);
  powerflow::storeZeroPair(J + 3196);
  powerflow::storeZeroPair(J + 3198);
  J[3200] = 0.0;
  const double V16U_16_7_wV_7 = V16U_16_7 * wV_7;
  const double VVT_16_7_wtheta_7 = VVT_16_7 * wtheta_7;
  J[3201] = V16U_16_7_wV_7 - VVT_16_7_wtheta_7 + V7U_16_7 * wV_16 + VVT_16_7 * wtheta_16;  // P_16
  powerflow::storeZeroPair(J + 3202);
  powerflow::storeZeroPair(J + 3204);
  powerflow::storeZeroPair(J + 3206);
  powerflow::storeZeroPair(J + 3208);
  powerflow::storeZeroPair(J + 3210);
  powerflow::storeZeroPair(J + 3212);
  powerflow::storeZeroPair(J + 3214);
  const double V7T_7_8_wV_8 = V7T_7_8 * wV_8;
  const double VVU_7_8_wtheta_8 = VVU_7_8 * wtheta_8;
  const double V7T_7_16_wV_16 = V7T_7_16 * wV_16;
  const double VVU_7_16_wtheta_16 = VVU_7_16 * wtheta_16;
  J[3216] = sumVT_7 * wV_7 - sumVVU_7 * wtheta_7 + V7T_7_8_wV_8 + VVU_7_8_wtheta_8
      + V7T_7_16_wV_16 + VVU_7_16_wtheta_16;  // Q_7
  const double V8T_8_7_wV_7 = V8T_8_7 * wV_7;
  const double VVU_8_7_wtheta_7 = VVU_8_7 * wtheta_7;
  J[3217] = -V8T_8_7_wV_7 - VVU_8_7_wtheta_7 - V7T_8_7 * wV_8 + VVU_8_7 * wtheta_8;  // Q_8
  powerflow::storeZeroPair(J + 3218);
  powerflow::storeZeroPair(J + 3220);
  powerflow::storeZeroPair(J + 3222);
  J[3224] = 0.0;
  const double V16T_16_7_wV_7 = V16T_16_7 * wV_7;
  const double VVU_16_7_wtheta_7 = VVU_16_7 * wtheta_7;
  J[3225] = -V16T_16_7_wV_7 - VVU_16_7_wtheta_7 - V7T_16_7 * wV_16 + VVU_16_7 * wtheta_16;  // Q_16
  powerflow::storeZeroPair(J + 3226);
  powerflow::storeZeroPair(J + 3228);
  powerflow::storeZeroPair(J + 3230);
  powerflow::storeZeroPair(J + 3232);
  powerflow::storeZeroPair(J + 3234);
  powerflow::storeZeroPair(J + 3236);
  powerflow::storeZeroPair(J + 3238);
  // -- second block, column V_8 (J offsets 3240-3293) --
  powerflow::storeZeroPair(J + 3240);
  powerflow::storeZeroPair(J + 3242);
  powerflow::storeZeroPair(J + 3244);
  J[3246] = T_7_8 * wV_7 - V7U_7_8 * wtheta_7 + V7U_7_8 * wtheta_8;  // P_7
  J[3247] = T_8_7 * wV_7 + V7U_8_7 * wtheta_7 + twoG_8_8 * wV_8 - sumVU_8 * wtheta_8
      + T_8_9 * wV_9 + V9U_8_9 * wtheta_9 + T_8_28 * wV_28 + V28U_8_28 * wtheta_28;  // P_8
  J[3248] = V9U_9_8 * wtheta_8 + T_9_8 * wV_9 - V9U_9_8 * wtheta_9;  // P_9
  powerflow::storeZeroPair(J + 3249);
  powerflow::storeZeroPair(J + 3251);
  powerflow::storeZeroPair(J + 3253);
  powerflow::storeZeroPair(J + 3255);
  powerflow::storeZeroPair(J + 3257);
  powerflow::storeZeroPair(J + 3259);
  powerflow::storeZeroPair(J + 3261);
  powerflow::storeZeroPair(J + 3263);
  powerflow::storeZeroPair(J + 3265);
  J[3267] = V28U_28_8 * wtheta_8 + T_28_8 * wV_28 - V28U_28_8 * wtheta_28;  // P_28
  powerflow::storeZeroPair(J + 3268);
  J[3270] = U_7_8 * wV_7 + V7T_7_8 * wtheta_7 - V7T_7_8 * wtheta_8;  // Q_7
  J[3271] = U_8_7 * wV_7 - V7T_8_7 * wtheta_7 - twoB_8_8 * wV_8 + sumVT_8 * wtheta_8
      + U_8_9 * wV_9 - V9T_8_9 * wtheta_9 + U_8_28 * wV_28 - V28T_8_28 * wtheta_28;  // Q_8
  J[3272] = -V9T_9_8 * wtheta_8 + U_9_8 * wV_9 + V9T_9_8 * wtheta_9;  // Q_9
  powerflow::storeZeroPair(J + 3273);
  powerflow::storeZeroPair(J + 3275);
  powerflow::storeZeroPair(J + 3277);
  powerflow::storeZeroPair(J + 3279);
  powerflow::storeZeroPair(J + 3281);
  powerflow::storeZeroPair(J + 3283);
  powerflow::storeZeroPair(J + 3285);
  powerflow::storeZeroPair(J + 3287);
  powerflow::storeZeroPair(J + 3289);
  J[3291] = -V28T_28_8 * wtheta_8 + U_28_8 * wV_28 + V28T_28_8 * wtheta_28;  // Q_28
  powerflow::storeZeroPair(J + 3292);
  // -- second block, column theta_8 (J offsets 3294-3347) --
  powerflow::storeZeroPair(J + 3294);
  powerflow::storeZeroPair(J + 3296);
  powerflow::storeZeroPair(J + 3298);
  J[3300] = V8U_7_8 * wV_7 + VVT_7_8 * wtheta_7 + V7U_7_8_wV_8 - VVT_7_8_wtheta_8;  // P_7
  const double V8U_8_9_wV_9 = V8U_8_9 * wV_9;
  const double VVT_8_9_wtheta_9 = VVT_8_9 * wtheta_9;
  J[3301] = -V8U_8_7_wV_7 + VVT_8_7_wtheta_7 - sumVU_8 * wV_8 - sumVVT_8 * wtheta_8 - V8U_8_9_wV_9
      + VVT_8_9_wtheta_9 - J[2569] * wV_28 - J[2623] * wtheta_28;  // P_8
  const double V9U_9_8_wV_8 = V9U_9_8 * wV_8;
  const double VVT_9_8_wtheta_8 = VVT_9_8 * wtheta_8;
  J[3302] = V9U_9_8_wV_8 - VVT_9_8_wtheta_8 + V8U_9_8 * wV_9 + VVT_9_8 * wtheta_9;  // P_9
  powerflow::storeZeroPair(J + 3303);
  powerflow::storeZeroPair(J + 3305);
  powerflow::storeZeroPair(J + 3307);
  powerflow::storeZeroPair(J + 3309);
  powerflow::storeZeroPair(J + 3311);
  powerflow::storeZeroPair(J + 3313);
  powerflow::storeZeroPair(J + 3315);
  powerflow::storeZeroPair(J + 3317);
  powerflow::storeZeroPair(J + 3319);
  const double V28U_28_8_wV_8 = V28U_28_8 * wV_8;
  const double VVT_28_8_wtheta_8 = VVT_28_8 * wtheta_8;
  J[3321] = V28U_28_8_wV_8 - VVT_28_8_wtheta_8 + V8U_28_8 * wV_28 + VVT_28_8 * wtheta_28;  // P_28
  powerflow::storeZeroPair(J + 3322);
  J[3324] = -V8T_7_8 * wV_7 + VVU_7_8 * wtheta_7 - V7T_7_8_wV_8 - VVU_7_8_wtheta_8;  // Q_7
  const double V8T_8_9_wV_9 = V8T_8_9 * wV_9;
  const double VVU_8_9_wtheta_9 = VVU_8_9 * wtheta_9;
  J[3325] = V8T_8_7_wV_7 + VVU_8_7_wtheta_7 + sumVT_8 * wV_8 - sumVVU_8 * wtheta_8 + V8T_8_9_wV_9
      + VVU_8_9_wtheta_9 + J[2545] * wV_28 + J[2599] * wtheta_28;  // Q_8
  const double V9T_9_8_wV_8 = V9T_9_8 * wV_8;
  const double VVU_9_8_wtheta_8 = VVU_9_8 * wtheta_8;
  J[3326] = -V9T_9_8_wV_8 - VVU_9_8_wtheta_8 - V8T_9_8 * wV_9 + VVU_9_8 * wtheta_9;  // Q_9
  powerflow::storeZeroPair(J + 3327);
  powerflow::storeZeroPair(J + 3329);
  powerflow::storeZeroPair(J + 3331);
  powerflow::storeZeroPair(J + 3333);
  powerflow::storeZeroPair(J + 3335);
  powerflow::storeZeroPair(J + 3337);
  powerflow::storeZeroPair(J + 3339);
  powerflow::storeZeroPair(J + 3341);
  powerflow::storeZeroPair(J + 3343);
  const double V28T_28_8_wV_8 = V28T_28_8 * wV_8;
  const double VVU_28_8_wtheta_8 = VVU_28_8 * wtheta_8;
  J[3345] = -V28T_28_8_wV_8 - VVU_28_8_wtheta_8 - V8T_28_8 * wV_28 + VVU_28_8 * wtheta_28;  // Q_28
  powerflow::storeZeroPair(J + 3346);
  // -- second block, column V_9 (J offsets 3348-3401) --
  powerflow::storeZeroPair(J + 3348);
  powerflow::storeZeroPair(J + 3350);
  powerflow::storeZeroPair(J + 3352);
  J[3354] = 0.0;
  J[3355] = T_8_9 * wV_8 - V8U_8_9 * wtheta_8 + V8U_8_9 * wtheta_9;  // P_8
  J[3356] = T_9_8 * wV_8 + V8U_9_8 * wtheta_8 + twoG_9_9 * wV_9 - sumVU_9 * wtheta_9
      + T_9_10 * wV_10 + V10U_9_10 * wtheta_10 + T_9_11 * wV_11 + V11U_9_11 * wtheta_11;  // P_9
  J[3357] = V10U_10_9 * wtheta_9 + T_10_9 * wV_10 - V10U_10_9 * wtheta_10;  // P_10
  J[3358] = V11U_11_9 * wtheta_9 + T_11_9 * wV_11 - V11U_11_9 * wtheta_11;  // P_11
  powerflow::storeZeroPair(J + 3359);
  powerflow::storeZeroPair(J + 3361);
  powerflow::storeZeroPair(J + 3363);
  powerflow::storeZeroPair(J + 3365);
  powerflow::storeZeroPair(J + 3367);
  powerflow::storeZeroPair(J + 3369);
  powerflow::storeZeroPair(J + 3371);
  powerflow::storeZeroPair(J + 3373);
  powerflow::storeZeroPair(J + 3375);
  powerflow::storeZeroPair(J + 3377);
  J[3379] = U_8_9 * wV_8 + V8T_8_9 * wtheta_8 - V8T_8_9 * wtheta_9;  // Q_8
  J[3380] = U_9_8 * wV_8 - V8T_9_8 * wtheta_8 - twoB_9_9 * wV_9 + sumVT_9 * wtheta_9
      + U_9_10 * wV_10 - V10T_9_10 * wtheta_10 + U_9_11 * wV_11 - V11T_9_11 * wtheta_11;  // Q_9
  J[3381] = -V10T_10_9 * wtheta_9 + U_10_9 * wV_10 + V10T_10_9 * wtheta_10;  // Q_10
  J[3382] = -V11T_11_9 * wtheta_9 + U_11_9 * wV_11 + V11T_11_9 * wtheta_11;  // Q_11
  powerflow::storeZeroPair(J + 3383);
  powerflow::storeZeroPair(J + 3385);
  powerflow::storeZeroPair(J + 3387);
  powerflow::storeZeroPair(J + 3389);
  powerflow::storeZeroPair(J + 3391);
  powerflow::storeZeroPair(J + 3393);
  powerflow::storeZeroPair(J + 3395);
  powerflow::storeZeroPair(J + 3397);
  powerflow::storeZeroPair(J + 3399);
  J[3401] = 0.0;
  // -- second block, column theta_9 (J offsets 3402-3455) --
  powerflow::storeZeroPair(J + 3402);
  powerflow::storeZeroPair(J + 3404);
  powerflow::storeZeroPair(J + 3406);
  J[3408] = 0.0;
  J[3409] = V9U_8_9 * wV_8 + VVT_8_9 * wtheta_8 + V8U_8_9_wV_9 - VVT_8_9_wtheta_9;  // P_8
  const double V9U_9_10_wV_10 = V9U_9_10 * wV_10;
  const double VVT_9_10_wtheta_10 = VVT_9_10 * wtheta_10;
  const double V9U_9_11_wV_11 = V9U_9_11 * wV_11;
  const double VVT_9_11_wtheta_11 = VVT_9_11 * wtheta_11;
  J[3410] = -V9U_9_8_wV_8 + VVT_9_8_wtheta_8 - sumVU_9 * wV_9 - sumVVT_9 * wtheta_9
      - V9U_9_10_wV_10 + VVT_9_10_wtheta_10 - V9U_9_11_wV_11 + VVT_9_11_wtheta_11;  // P_9
  const double V10U_10_9_wV_9 = V10U_10_9 * wV_9;
  const double VVT_10_9_wtheta_9 = VVT_10_9 * wtheta_9;
  const double V9U_10_9_wV_10 = V9U_10_9 * wV_10;
  const double VVT_10_9_wtheta_10 = VVT_10_9 * wtheta_10;
  J[3411] = V10U_10_9_wV_9 - VVT_10_9_wtheta_9 + V9U_10_9_wV_10 + VVT_10_9_wtheta_10;  // P_10
  const double V11U_11_9_wV_9 = V11U_11_9 * wV_9;
  const double VVT_11_9_wtheta_9 = VVT_11_9 * wtheta_9;
  J[3412] = V11U_11_9_wV_9 - VVT_11_9_wtheta_9 + V9U_11_9 * wV_11 + VVT_11_9 * wtheta_11;  // P_11
  powerflow::storeZeroPair(J + 3413);
  powerflow::storeZeroPair(J + 3415);
  powerflow::storeZeroPair(J + 3417);
  powerflow::storeZeroPair(J + 3419);
  powerflow::storeZeroPair(J + 3421);
  powerflow::storeZeroPair(J + 3423);
  powerflow::storeZeroPair(J + 3425);
  powerflow::storeZeroPair(J + 3427);
  powerflow::storeZeroPair(J + 3429);
  powerflow::storeZeroPair(J + 3431);
  J[3433] = -V9T_8_9 * wV_8 + VVU_8_9 * wtheta_8 - V8T_8_9_wV_9 - VVU_8_9_wtheta_9;  // Q_8
  const double V9T_9_10_wV_10 = V9T_9_10 * wV_10;
  const double VVU_9_10_wtheta_10 = VVU_9_10 * wtheta_10;
  const double V9T_9_11_wV_11 = V9T_9_11 * wV_11;
  const double VVU_9_11_wtheta_11 = VVU_9_11 * wtheta_11;
  J[3434] = V9T_9_8_wV_8 + VVU_9_8_wtheta_8 + sumVT_9 * wV_9 - sumVVU_9 * wtheta_9
      + V9T_9_10_wV_10 + VVU_9_10_wtheta_10 + V9T_9_11_wV_11 + VVU_9_11_wtheta_11;  // Q_9
  const double V10T_10_9_wV_9 = V10T_10_9 * wV_9;
  const double VVU_10_9_wtheta_9 = VVU_10_9 * wtheta_9;
  const double V9T_10_9_wV_10 = V9T_10_9 * wV_10;
  const double VVU_10_9_wtheta_10 = VVU_10_9 * wtheta_10;
  J[3435] = -V10T_10_9_wV_9 - VVU_10_9_wtheta_9 - V9T_10_9_wV_10 + VVU_10_9_wtheta_10;  // Q_10
  const double V11T_11_9_wV_9 = V11T_11_9 * wV_9;
  const double VVU_11_9_wtheta_9 = VVU_11_9 * wtheta_9;
  J[3436] = -V11T_11_9_wV_9 - VVU_11_9_wtheta_9 - V9T_11_9 * wV_11 + VVU_11_9 * wtheta_11;  // Q_11
  powerflow::storeZeroPair(J + 3437);
  powerflow::storeZeroPair(J + 3439);
  powerflow::storeZeroPair(J + 3441);
  powerflow::storeZeroPair(J + 3443);
  powerflow::storeZeroPair(J + 3445);
  powerflow::storeZeroPair(J + 3447);
  powerflow::storeZeroPair(J + 3449);
  powerflow::storeZeroPair(J + 3451);
  powerflow::storeZeroPair(J + 3453);
  J[3455] = 0.0;
  // -- second block, column V_10 (J offsets 3456-3509) --
  powerflow::storeZeroPair(J + 3456);
  powerflow::storeZeroPair(J + 3458);
  powerflow::storeZeroPair(J + 3460);
  powerflow::storeZeroPair(J + 3462);
  J[3464] = T_9_10 * wV_9 - V9U_9_10 * wtheta_9 + V9U_9_10 * wtheta_10;  // P_9
  J[3465] = T_10_9 * wV_9 + V9U_10_9 * wtheta_9 + twoG_10_10 * wV_10 - V9U_10_9 * wtheta_10;  // P_10
  powerflow::storeZeroPair(J + 3466);
  powerflow::storeZeroPair(J + 3468);
  powerflow::storeZeroPair(J + 3470);
  powerflow::storeZeroPair(J + 3472);
  powerflow::storeZeroPair(J + 3474);
  powerflow::storeZeroPair(J + 3476);
  powerflow::storeZeroPair(J + 3478);
  powerflow::storeZeroPair(J + 3480);
  powerflow::storeZeroPair(J + 3482);
  powerflow::storeZeroPair(J + 3484);
  powerflow::storeZeroPair(J + 3486);
  J[3488] = U_9_10 * wV_9 + V9T_9_10 * wtheta_9 - V9T_9_10 * wtheta_10;  // Q_9
  J[3489] = U_10_9 * wV_9 - V9T_10_9 * wtheta_9 - twoB_10_10 * wV_10 + V9T_10_9 * wtheta_10;  // Q_10
  powerflow::storeZeroPair(J + 3490);
  powerflow::storeZeroPair(J + 3492);
  powerflow::storeZeroPair(J + 3494);
  powerflow::storeZeroPair(J + 3496);
  powerflow::storeZeroPair(J + 3498);
  powerflow::storeZeroPair(J + 3500);
  powerflow::storeZeroPair(J + 3502);
  powerflow::storeZeroPair(J + 3504);
  powerflow::storeZeroPair(J + 3506);
  powerflow::storeZeroPair(J + 3508);
  // -- second block, column theta_10 (J offsets 3510-3563) --
  powerflow::storeZeroPair(J + 3510);
  powerflow::storeZeroPair(J + 3512);
  powerflow::storeZeroPair(J + 3514);
  powerflow::storeZeroPair(J + 3516);
  J[3518] = V10U_9_10 * wV_9 + VVT_9_10 * wtheta_9 + V9U_9_10_wV_10 - VVT_9_10_wtheta_10;  // P_9
  J[3519] = -V10U_10_9_wV_9 + VVT_10_9_wtheta_9 - V9U_10_9_wV_10 - VVT_10_9_wtheta_10;  // P_10
  powerflow::storeZeroPair(J + 3520);
  powerflow::storeZeroPair(J + 3522);
  powerflow::storeZeroPair(J + 3524);
  powerflow::storeZeroPair(J + 3526);
  powerflow::storeZeroPair(J + 3528);
  powerflow::storeZeroPair(J + 3530);
  powerflow::storeZeroPair(J + 3532);
  powerflow::storeZeroPair(J + 3534);
  powerflow::storeZeroPair(J + 3536);
  powerflow::storeZeroPair(J + 3538);
  powerflow::storeZeroPair(J + 3540);
  J[3542] = -V10T_9_10 * wV_9 + VVU_9_10 * wtheta_9 - V9T_9_10_wV_10 - VVU_9_10_wtheta_10;  // Q_9
  J[3543] = V10T_10_9_wV_9 + VVU_10_9_wtheta_9 + V9T_10_9_wV_10 - VVU_10_9_wtheta_10;  // Q_10
  powerflow::storeZeroPair(J + 3544);
  powerflow::storeZeroPair(J + 3546);
  powerflow::storeZeroPair(J + 3548);
  powerflow::storeZeroPair(J + 3550);
  powerflow::storeZeroPair(J + 3552);
  powerflow::storeZeroPair(J + 3554);
  powerflow::storeZeroPair(J + 3556);
  powerflow::storeZeroPair(J + 3558);
  powerflow::storeZeroPair(J + 3560);
  powerflow::storeZeroPair(J + 3562);
  // -- second block, column V_11 (J offsets 3564-3617) --
  powerflow::storeZeroPair(J + 3564);
  powerflow::storeZeroPair(J + 3566);
  powerflow::storeZeroPair(J + 3568);
  powerflow::storeZeroPair(J + 3570);
  J[3572] = T_9_11 * wV_9 - V9U_9_11 * wtheta_9 + V9U_9_11 * wtheta_11;  // P_9
  J[3573] = 0.0;
  J[3574] = T_11_9 * wV_9 + V9U_11_9 * wtheta_9 + twoG_11_11 * wV_11 - sumVU_11 * wtheta_11
      + T_11_12 * wV_12 + V12U_11_12 * wtheta_12 + T_11_19 * wV_19 + V19U_11_19 * wtheta_19
      + T_11_24 * wV_24 + V24U_11_24 * wtheta_24;  // P_11
  J[3575] = V12U_12_11 * wtheta_11 + T_12_11 * wV_12 - V12U_12_11 * wtheta_12;  // P_12
  powerflow::storeZeroPair(J + 3576);
  powerflow::storeZeroPair(J + 3578);
  powerflow::storeZeroPair(J + 3580);
  J[3582] = V19U_19_11 * wtheta_11 + T_19_11 * wV_19 - V19U_19_11 * wtheta_19;  // P_19
  powerflow::storeZeroPair(J + 3583);
  powerflow::storeZeroPair(J + 3585);
  J[3587] = V24U_24_11 * wtheta_11 + T_24_11 * wV_24 - V24U_24_11 * wtheta_24;  // P_24
  powerflow::storeZeroPair(J + 3588);
  powerflow::storeZeroPair(J + 3590);
  powerflow::storeZeroPair(J + 3592);
  powerflow::storeZeroPair(J + 3594);
  J[3596] = U_9_11 * wV_9 + V9T_9_11 * wtheta_9 - V9T_9_11 * wtheta_11;  // Q_9
  J[3597] = 0.0;
  J[3598] = U_11_9 * wV_9 - V9T_11_9 * wtheta_9 - twoB_11_11 * wV_11 + sumVT_11 * wtheta_11
      + U_11_12 * wV_12 - V12T_11_12 * wtheta_12 + U_11_19 * wV_19 - V19T_11_19 * wtheta_19
      + U_11_24 * wV_24 - V24T_11_24 * wtheta_24;  // Q_11
  J[3599] = -V12T_12_11 * wtheta_11 + U_12_11 * wV_12 + V12T_12_11 * wtheta_12;  // Q_12
  powerflow::storeZeroPair(J + 3600);
  powerflow::storeZeroPair(J + 3602);
  powerflow::storeZeroPair(J + 3604);
  J[3606] = -V19T_19_11 * wtheta_11 + U_19_11 * wV_19 + V19T_19_11 * wtheta_19;  // Q_19
  powerflow::storeZeroPair(J + 3607);
  powerflow::storeZeroPair(J + 3609);
  J[3611] = -V24T_24_11 * wtheta_11 + U_24_11 * wV_24 + V24T_24_11 * wtheta_24;  // Q_24
  powerflow::storeZeroPair(J + 3612);
  powerflow::storeZeroPair(J + 3614);
  powerflow::storeZeroPair(J + 3616);
  // -- second block, column theta_11 (J offsets 3618-3671) --
  powerflow::storeZeroPair(J + 3618);
  powerflow::storeZeroPair(J + 3620);
  powerflow::storeZeroPair(J + 3622);
  powerflow::storeZeroPair(J + 3624);
  J[3626] = V11U_9_11 * wV_9 + VVT_9_11 * wtheta_9 + V9U_9_11_wV_11 - VVT_9_11_wtheta_11;  // P_9
  J[3627] = 0.0;
  const double V11U_11_12_wV_12 = V11U_11_12 * wV_12;
  const double VVT_11_12_wtheta_12 = VVT_11_12 * wtheta_12;
  const double V11U_11_19_wV_19 = V11U_11_19 * wV_19;
  const double VVT_11_19_wtheta_19 = VVT_11_19 * wtheta_19;
  J[3628] = -V11U_11_9_wV_9 + VVT_11_9_wtheta_9 - sumVU_11 * wV_11 - sumVVT_11 * wtheta_11
      - V11U_11_12_wV_12 + VVT_11_12_wtheta_12 - V11U_11_19_wV_19 + VVT_11_19_wtheta_19
      - J[2140] * wV_24 - J[2194] * wtheta_24;  // P_11
  const double V12U_12_11_wV_11 = V12U_12_11 * wV_11;
  const double VVT_12_11_wtheta_11 = VVT_12_11 * wtheta_11;
  J[3629] = V12U_12_11_wV_11 - VVT_12_11_wtheta_11 + V11U_12_11 * wV_12 + VVT_12_11 * wtheta_12;  // P_12
  powerflow::storeZeroPair(J + 3630);
  powerflow::storeZeroPair(J + 3632);
  powerflow::storeZeroPair(J + 3634);
  const double V19U_19_11_wV_11 = V19U_19_11 * wV_11;
  const double VVT_19_11_wtheta_11 = VVT_19_11 * wtheta_11;
  J[3636] = V19U_19_11_wV_11 - VVT_19_11_wtheta_11 + V11U_19_11 * wV_19 + VVT_19_11 * wtheta_19;  // P_19
  powerflow::storeZeroPair(J + 3637);
  powerflow::storeZeroPair(J + 3639);
  const double V24U_24_11_wV_11 = V24U_24_11 * wV_11;
  const double VVT_24_11_wtheta_11 = VVT_24_11 * wtheta_11;
  J[3641] = V24U_24_11_wV_11 - VVT_24_11_wtheta_11 + V11U_24_11 * wV_24 + VVT_24_11 * wtheta_24;  // P_24
  powerflow::storeZeroPair(J + 3642);
  powerflow::storeZeroPair(J + 3644);
  powerflow::storeZeroPair(J + 3646);
  powerflow::storeZeroPair(J + 3648);
  J[3650] = -V11T_9_11 * wV_9 + VVU_9_11 * wtheta_9 - V9T_9_11_wV_11 - VVU_9_11_wtheta_11;  // Q_9
  J[3651] = 0.0;
  const double V11T_11_12_wV_12 = V11T_11_12 * wV_12;
  const double VVU_11_12_wtheta_12 = VVU_11_12 * wtheta_12;
  const double V11T_11_19_wV_19 = V11T_11_19 * wV_19;
  const double VVU_11_19_wtheta_19 = VVU_11_19 * wtheta_19;
  J[3652] = V11T_11_9_wV_9 + VVU_11_9_wtheta_9 + sumVT_11 * wV_11 - sumVVU_11 * wtheta_11
      + V11T_11_12_wV_12 + VVU_11_12_wtheta_12 + V11T_11_19_wV_19 + VVU_11_19_wtheta_19
      + J[2116] * wV_24 + J[2170] * wtheta_24;  // Q_11
  const double V12T_12_11_wV_11 = V12T_12_11 * wV_11;
  const double VVU_12_11_wtheta_11 = VVU_12_11 * wtheta_11;
  J[3653] = -V12T_12_11_wV_11 - VVU_12_11_wtheta_11 - V11T_12_11 * wV_12 + VVU_12_11 * wtheta_12;  // Q_12
  powerflow::storeZeroPair(J + 3654);
  powerflow::storeZeroPair(J + 3656);
  powerflow::storeZeroPair(J + 3658);
  const double V19T_19_11_wV_11 = V19T_19_11 * wV_11;
  const double VVU_19_11_wtheta_11 = VVU_19_11 * wtheta_11;
  J[3660] = -V19T_19_11_wV_11 - VVU_19_11_wtheta_11 - V11T_19_11 * wV_19 + VVU_19_11 * wtheta_19;  // Q_19
  powerflow::storeZeroPair(J + 3661);
  powerflow::storeZeroPair(J + 3663);
  const double V24T_24_11_wV_11 = V24T_24_11 * wV_11;
  const double VVU_24_11_wtheta_11 = VVU_24_11 * wtheta_11;
  J[3665] = -V24T_24_11_wV_11 - VVU_24_11_wtheta_11 - V11T_24_11 * wV_24 + VVU_24_11 * wtheta_24;  // Q_24
  powerflow::storeZeroPair(J + 3666);
  powerflow::storeZeroPair(J + 3668);
  powerflow::storeZeroPair(J + 3670);
  // -- second block, column V_12 (J offsets 3672-3725) --
  powerflow::storeZeroPair(J + 3672);
  powerflow::storeZeroPair(J + 3674);
  powerflow::storeZeroPair(J + 3676);
  powerflow::storeZeroPair(J + 3678);
  powerflow::storeZeroPair(J + 3680);
  J[3682] = T_11_12 * wV_11 - V11U_11_12 * wtheta_11 + V11U_11_12 * wtheta_12;  // P_11
  J[3683] = T_12_11 * wV_11 + V11U_12_11 * wtheta_11 + twoG_12_12 * wV_12 - sumVU_12 * wtheta_12
      + T_12_19 * wV_19 + V19U_12_19 * wtheta_19;  // P_12
  powerflow::storeZeroPair(J + 3684);
  powerflow::storeZeroPair(J + 3686);
  powerflow::storeZeroPair(J + 3688);
  J[3690] = V19U_19_12 * wtheta_12 + T_19_12 * wV_19 - V19U_19_12 * wtheta_19;  // P_19
  powerflow::storeZeroPair(J + 3691);
  powerflow::storeZeroPair(J + 3693);
  powerflow::storeZeroPair(J + 3695);
  powerflow::storeZeroPair(J + 3697);
  powerflow::storeZeroPair(J + 3699);
  powerflow::storeZeroPair(J + 3701);
  powerflow::storeZeroPair(J + 3703);
  J[3705] = 0.0;
  J[3706] = U_11_12 * wV_11 + V11T_11_12 * wtheta_11 - V11T_11_12 * wtheta_12;  // Q_11
  J[3707] = U_12_11 * wV_11 - V11T_12_11 * wtheta_11 - twoB_12_12 * wV_12 + sumVT_12 * wtheta_12
      + U_12_19 * wV_19 - V19T_12_19 * wtheta_19;  // Q_12
  powerflow::storeZeroPair(J + 3708);
  powerflow::storeZeroPair(J + 3710);
  powerflow::storeZeroPair(J + 3712);
  J[3714] = -V19T_19_12 * wtheta_12 + U_19_12 * wV_19 + V19T_19_12 * wtheta_19;  // Q_19
  powerflow::storeZeroPair(J + 3715);
  powerflow::storeZeroPair(J + 3717);
  powerflow::storeZeroPair(J + 3719);
  powerflow::storeZeroPair(J + 3721);
  powerflow::storeZeroPair(J + 3723);
  J[3725] = 0.0;
  // -- second block, column theta_12 (J offsets 3726-3779) --
  powerflow::storeZeroPair(J + 3726);
  powerflow::storeZeroPair(J + 3728);
  powerflow::storeZeroPair(J + 3730);
  powerflow::storeZeroPair(J + 3732);
  powerflow::storeZeroPair(J + 3734);
  J[3736] = V12U_11_12 * wV_11 + VVT_11_12 * wtheta_11 + V11U_11_12_wV_12 - VVT_11_12_wtheta_12;  // P_11
  const double V12U_12_19_wV_19 = V12U_12_19 * wV_19;
  const double VVT_12_19_wtheta_19 = VVT_12_19 * wtheta_19;
  J[3737] = -V12U_12_11_wV_11 + VVT_12_11_wtheta_11 - sumVU_12 * wV_12 - sumVVT_12 * wtheta_12
      - V12U_12_19_wV_19 + VVT_12_19_wtheta_19;  // P_12
  powerflow::storeZeroPair(J + 3738);
  powerflow::storeZeroPair(J + 3740);
  powerflow::storeZeroPair(J + 3742);
  const double V19U_19_12_wV_12 = V19U_19_12 * wV_12;
  const double VVT_19_12_wtheta_12 = VVT_19_12 * wtheta_12;
  J[3744] = V19U_19_12_wV_12 - VVT_19_12_wtheta_12 + V12U_19_12 * wV_19 + VVT_19_12 * wtheta_19;  // P_19
  powerflow::storeZeroPair(J + 3745);
  powerflow::storeZeroPair(J + 3747);
  powerflow::storeZeroPair(J + 3749);
  powerflow::storeZeroPair(J + 3751);
  powerflow::storeZeroPair(J + 3753);
  powerflow::storeZeroPair(J + 3755);
  powerflow::storeZeroPair(J + 3757);
  J[3759] = 0.0;
  J[3760] = -V12T_11_12 * wV_11 + VVU_11_12 * wtheta_11 - V11T_11_12_wV_12 - VVU_11_12_wtheta_12;  // Q_11
  const double V12T_12_19_wV_19 = V12T_12_19 * wV_19;
  const double VVU_12_19_wtheta_19 = VVU_12_19 * wtheta_19;
  J[3761] = V12T_12_11_wV_11 + VVU_12_11_wtheta_11 + sumVT_12 * wV_12 - sumVVU_12 * wtheta_12
      + V12T_12_19_wV_19 + VVU_12_19_wtheta_19;  // Q_12
  powerflow::storeZeroPair(J + 3762);
  powerflow::storeZeroPair(J + 3764);
  powerflow::storeZeroPair(J + 3766);
  const double V19T_19_12_wV_12 = V19T_19_12 * wV_12;
  const double VVU_19_12_wtheta_12 = VVU_19_12 * wtheta_12;
  J[3768] = -V19T_19_12_wV_12 - VVU_19_12_wtheta_12 - V12T_19_12 * wV_19 + VVU_19_12 * wtheta_19;  // Q_19
  powerflow::storeZeroPair(J + 3769);
  powerflow::storeZeroPair(J + 3771);
  powerflow::storeZeroPair(J + 3773);
  powerflow::storeZeroPair(J + 3775);
  powerflow::storeZeroPair(J + 3777);
  J[3779] = 0.0;
  // -- second block, column V_13 (J offsets 3780-3833) --
  powerflow::storeZeroPair(J + 3780);
  powerflow::storeZeroPair(J + 3782);
  powerflow::storeZeroPair(J + 3784);
  powerflow::storeZeroPair(J + 3786);
  powerflow::storeZeroPair(J + 3788);
  powerflow::storeZeroPair(J + 3790);
  J[3792] = twoG_13_13 * wV_13 - sumVU_13 * wtheta_13 + T_13_14 * wV_14 + V14U_13_14 * wtheta_14
      + T_13_20 * wV_20 + V20U_13_20 * wtheta_20;  // P_13
  J[3793] = V14U_14_13 * wtheta_13 + T_14_13 * wV_14 - V14U_14_13 * wtheta_14;  // P_14
  powerflow::storeZeroPair(J + 3794);
  powerflow::storeZeroPair(J + 3796);
  J[3798] = 0.0;
  J[3799] = V20U_20_13 * wtheta_13 + T_20_13 * wV_20 - V20U_20_13 * wtheta_20;  // P_20
  powerflow::storeZeroPair(J + 3800);
  powerflow::storeZeroPair(J + 3802);
  powerflow::storeZeroPair(J + 3804);
  powerflow::storeZeroPair(J + 3806);
  powerflow::storeZeroPair(J + 3808);
  powerflow::storeZeroPair(J + 3810);
  powerflow::storeZeroPair(J + 3812);
  powerflow::storeZeroPair(J + 3814);
  J[3816] = -twoB_13_13 * wV_13 + sumVT_13 * wtheta_13 + U_13_14 * wV_14 - V14T_13_14 * wtheta_14
      + U_13_20 * wV_20 - V20T_13_20 * wtheta_20;  // Q_13
  J[3817] = -V14T_14_13 * wtheta_13 + U_14_13 * wV_14 + V14T_14_13 * wtheta_14;  // Q_14
  powerflow::storeZeroPair(J + 3818);
  powerflow::storeZeroPair(J + 3820);
  J[3822] = 0.0;
  J[3823] = -V20T_20_13 * wtheta_13 + U_20_13 * wV_20 + V20T_20_13 * wtheta_20;  // Q_20
  powerflow::storeZeroPair(J + 3824);
  powerflow::storeZeroPair(J + 3826);
  powerflow::storeZeroPair(J + 3828);
  powerflow::storeZeroPair(J + 3830);
  powerflow::storeZeroPair(J + 3832);
  // -- second block, column theta_13 (J offsets 3834-3887) --
  powerflow::storeZeroPair(J + 3834);
  powerflow::storeZeroPair(J + 3836);
  powerflow::storeZeroPair(J + 3838);
  powerflow::storeZeroPair(J + 3840);
  powerflow::storeZeroPair(J + 3842);
  powerflow::storeZeroPair(J + 3844);
  const double V13U_13_14_wV_14 = V13U_13_14 * wV_14;
  const double VVT_13_14_wtheta_14 = VVT_13_14 * wtheta_14;
  const double V13U_13_20_wV_20 = V13U_13_20 * wV_20;
  const double VVT_13_20_wtheta_20 = VVT_13_20 * wtheta_20;
  J[3846] = -sumVU_13 * wV_13 - sumVVT_13 * wtheta_13 - V13U_13_14_wV_14 + VVT_13_14_wtheta_14
      - V13U_13_20_wV_20 + VVT_13_20_wtheta_20;  // P_13
  const double V14U_14_13_wV_13 = V14U_14_13 * wV_13;
  const double VVT_14_13_wtheta_13 = VVT_14_13 * wtheta_13;
  J[3847] = V14U_14_13_wV_13 - VVT_14_13_wtheta_13 + V13U_14_13 * wV_14 + VVT_14_13 * wtheta_14;  // P_14
  powerflow::storeZeroPair(J + 3848);
  powerflow::storeZeroPair(J + 3850);
  J[3852] = 0.0;
  const double V20U_20_13_wV_13 = V20U_20_13 * wV_13;
  const double VVT_20_13_wtheta_13 = VVT_20_13 * wtheta_13;
  J[3853] = V20U_20_13_wV_13 - VVT_20_13_wtheta_13 + V13U_20_13 * wV_20 + VVT_20_13 * wtheta_20;  // P_20
  powerflow::storeZeroPair(J + 3854);
  powerflow::storeZeroPair(J + 3856);
  powerflow::storeZeroPair(J + 3858);
  powerflow::storeZeroPair(J + 3860);
  powerflow::storeZeroPair(J + 3862);
  powerflow::storeZeroPair(J + 3864);
  powerflow::storeZeroPair(J + 3866);
  powerflow::storeZeroPair(J + 3868);
  const double V13T_13_14_wV_14 = V13T_13_14 * wV_14;
  const double VVU_13_14_wtheta_14 = VVU_13_14 * wtheta_14;
  const double V13T_13_20_wV_20 = V13T_13_20 * wV_20;
  const double VVU_13_20_wtheta_20 = VVU_13_20 * wtheta_20;
  J[3870] = sumVT_13 * wV_13 - sumVVU_13 * wtheta_13 + V13T_13_14_wV_14 + VVU_13_14_wtheta_14
      + V13T_13_20_wV_20 + VVU_13_20_wtheta_20;  // Q_13
  const double V14T_14_13_wV_13 = V14T_14_13 * wV_13;
  const double VVU_14_13_wtheta_13 = VVU_14_13 * wtheta_13;
  J[3871] = -V14T_14_13_wV_13 - VVU_14_13_wtheta_13 - V13T_14_13 * wV_14 + VVU_14_13 * wtheta_14;  // Q_14
  powerflow::storeZeroPair(J + 3872);
  powerflow::storeZeroPair(J + 3874);
  J[3876] = 0.0;
  const double V20T_20_13_wV_13 = V20T_20_13 * wV_13;
  const double VVU_20_13_wtheta_13 = VVU_20_13 * wtheta_13;
  J[3877] = -V20T_20_13_wV_13 - VVU_20_13_wtheta_13 - V13T_20_13 * wV_20 + VVU_20_13 * wtheta_20;  // Q_20
  powerflow::storeZeroPair(J + 3878);
  powerflow::storeZeroPair(J + 3880);
  powerflow::storeZeroPair(J + 3882);
  powerflow::storeZeroPair(J + 3884);
  powerflow::storeZeroPair(J + 3886);
  // -- second block, column V_14 (J offsets 3888-3941) --
  powerflow::storeZeroPair(J + 3888);
  powerflow::storeZeroPair(J + 3890);
  powerflow::storeZeroPair(J + 3892);
  powerflow::storeZeroPair(J + 3894);
  powerflow::storeZeroPair(J + 3896);
  powerflow::storeZeroPair(J + 3898);
  J[3900] = T_13_14 * wV_13 - V13U_13_14 * wtheta_13 + V13U_13_14 * wtheta_14;  // P_13
  J[3901] = T_14_13 * wV_13 + V13U_14_13 * wtheta_13 + twoG_14_14 * wV_14 - sumVU_14 * wtheta_14
      + T_14_15 * wV_15 + V15U_14_15 * wtheta_15;  // P_14
  J[3902] = V15U_15_14 * wtheta_14 + T_15_14 * wV_15 - V15U_15_14 * wtheta_15;  // P_15
  powerflow::storeZeroPair(J + 3903);
  powerflow::storeZeroPair(J + 3905);
  powerflow::storeZeroPair(J + 3907);
  powerflow::storeZeroPair(J + 3909);
  powerflow::storeZeroPair(J + 3911);
  powerflow::storeZeroPair(J + 3913);
  powerflow::storeZeroPair(J + 3915);
  powerflow::storeZeroPair(J + 3917);
  powerflow::storeZeroPair(J + 3919);
  powerflow::storeZeroPair(J + 3921);
  J[3923] = 0.0;
  J[3924] = U_13_14 * wV_13 + V13T_13_14 * wtheta_13 - V13T_13_14 * wtheta_14;  // Q_13
  J[3925] = U_14_13 * wV_13 - V13T_14_13 * wtheta_13 - twoB_14_14 * wV_14 + sumVT_14 * wtheta_14
      + U_14_15 * wV_15 - V15T_14_15 * wtheta_15;  // Q_14
  J[3926] = -V15T_15_14 * wtheta_14 + U_15_14 * wV_15 + V15T_15_14 * wtheta_15;  // Q_15
  powerflow::storeZeroPair(J + 3927);
  powerflow::storeZeroPair(J + 3929);
  powerflow::storeZeroPair(J + 3931);
  powerflow::storeZeroPair(J + 3933);
  powerflow::storeZeroPair(J + 3935);
  powerflow::storeZeroPair(J + 3937);
  powerflow::storeZeroPair(J + 3939);
  J[3941] = 0.0;
  // -- second block, column theta_14 (J offsets 3942-3995) --
  powerflow::storeZeroPair(J + 3942);
  powerflow::storeZeroPair(J + 3944);
  powerflow::storeZeroPair(J + 3946);
  powerflow::storeZeroPair(J + 3948);
  powerflow::storeZeroPair(J + 3950);
  powerflow::storeZeroPair(J + 3952);
  J[3954] = V14U_13_14 * wV_13 + VVT_13_14 * wtheta_13 + V13U_13_14_wV_14 - VVT_13_14_wtheta_14;  // P_13
  const double V14U_14_15_wV_15 = V14U_14_15 * wV_15;
  const double VVT_14_15_wtheta_15 = VVT_14_15 * wtheta_15;
  J[3955] = -V14U_14_13_wV_13 + VVT_14_13_wtheta_13 - sumVU_14 * wV_14 - sumVVT_14 * wtheta_14
      - V14U_14_15_wV_15 + VVT_14_15_wtheta_15;  // P_14
  const double V15U_15_14_wV_14 = V15U_15_14 * wV_14;
  const double VVT_15_14_wtheta_14 = VVT_15_14 * wtheta_14;
  J[3956] = V15U_15_14_wV_14 - VVT_15_14_wtheta_14 + V14U_15_14 * wV_15 + VVT_15_14 * wtheta_15;  // P_15
  powerflow::storeZeroPair(J + 3957);
  powerflow::storeZeroPair(J + 3959);
  powerflow::storeZeroPair(J + 3961);
  powerflow::storeZeroPair(J + 3963);
  powerflow::storeZeroPair(J + 3965);
  powerflow::storeZeroPair(J + 3967);
  powerflow::storeZeroPair(J + 3969);
  powerflow::storeZeroPair(J + 3971);
  powerflow::storeZeroPair(J + 3973);
  powerflow::storeZeroPair(J + 3975);
  J[3977] = 0.0;
  J[3978] = -V14T_13_14 * wV_13 + VVU_13_14 * wtheta_13 - V13T_13_14_wV_14 - VVU_13_14_wtheta_14;  // Q_13
  const double V14T_14_15_wV_15 = V14T_14_15 * wV_15;
  const double VVU_14_15_wtheta_15 = VVU_14_15 * wtheta_15;
  J[3979] = V14T_14_13_wV_13 + VVU_14_13_wtheta_13 + sumVT_14 * wV_14 - sumVVU_14 * wtheta_14
      + V14T_14_15_wV_15 + VVU_14_15_wtheta_15;  // Q_14
  const double V15T_15_14_wV_14 = V15T_15_14 * wV_14;
  const double VVU_15_14_wtheta_14 = VVU_15_14 * wtheta_14;
  J[3980] = -V15T_15_14_wV_14 - VVU_15_14_wtheta_14 - V14T_15_14 * wV_15 + VVU_15_14 * wtheta_15;  // Q_15
  powerflow::storeZeroPair(J + 3981);
  powerflow::storeZeroPair(J + 3983);
  powerflow::storeZeroPair(J + 3985);
  powerflow::storeZeroPair(J + 3987);
  powerflow::storeZeroPair(J + 3989);
  powerflow::storeZeroPair(J + 3991);
  powerflow::storeZeroPair(J + 3993);
  J[3995] = 0.0;
  // -- second block, column V_15 (J offsets 3996-4049) --
  powerflow::storeZeroPair(J + 3996);
  powerflow::storeZeroPair(J + 3998);
  powerflow::storeZeroPair(J + 4000);
  powerflow::storeZeroPair(J + 4002);
  powerflow::storeZeroPair(J + 4004);
  powerflow::storeZeroPair(J + 4006);
  J[4008] = 0.0;
  J[4009] = T_14_15 * wV_14 - V14U_14_15 * wtheta_14 + V14U_14_15 * wtheta_15;  // P_14
  J[4010] = T_15_14 * wV_14 + V14U_15_14 * wtheta_14 + twoG_15_15 * wV_15 - sumVU_15 * wtheta_15
      + T_15_16 * wV_16 + V16U_15_16 * wtheta_16;  // P_15
  J[4011] = V16U_16_15 * wtheta_15 + T_16_15 * wV_16 - V16U_16_15 * wtheta_16;  // P_16
  powerflow::storeZeroPair(J + 4012);
  powerflow::storeZeroPair(J + 4014);
  powerflow::storeZeroPair(J + 4016);
  powerflow::storeZeroPair(J + 4018);
  powerflow::storeZeroPair(J + 4020);
  powerflow::storeZeroPair(J + 4022);
  powerflow::storeZeroPair(J + 4024);
  powerflow::storeZeroPair(J + 4026);
  powerflow::storeZeroPair(J + 4028);
  powerflow::storeZeroPair(J + 4030);
  J[4032] = 0.0;
  J[4033] = U_14_15 * wV_14 + V14T_14_15 * wtheta_14 - V14T_14_15 * wtheta_15;  // Q_14
  J[4034] = U_15_14 * wV_14 - V14T_15_14 * wtheta_14 - twoB_15_15 * wV_15 + sumVT_15 * wtheta_15
      + U_15_16 * wV_16 - V16T_15_16 * wtheta_16;  // Q_15
  J[4035] = -V16T_16_15 * wtheta_15 + U_16_15 * wV_16 + V16T_16_15 * wtheta_16;  // Q_16
  powerflow::storeZeroPair(J + 4036);
  powerflow::storeZeroPair(J + 4038);
  powerflow::storeZeroPair(J + 4040);
  powerflow::storeZeroPair(J + 4042);
  powerflow::storeZeroPair(J + 4044);
  powerflow::storeZeroPair(J + 4046);
  powerflow::storeZeroPair(J + 4048);
  // -- second block, column theta_15 (J offsets 4050-4103) --
  powerflow::storeZeroPair(J + 4050);
  powerflow::storeZeroPair(J + 4052);
  powerflow::storeZeroPair(J + 4054);
  powerflow::storeZeroPair(J + 4056);
  powerflow::storeZeroPair(J + 4058);
  powerflow::storeZeroPair(J + 4060);
  J[4062] = 0.0;
  J[4063] = V15U_14_15 * wV_14 + VVT_14_15 * wtheta_14 + V14U_14_15_wV_15 - VVT_14_15_wtheta_15;  // P_14
  const double V15U_15_16_wV_16 = V15U_15_16 * wV_16;
  const double VVT_15_16_wtheta_16 = VVT_15_16 * wtheta_16;
  J[4064] = -V15U_15_14_wV_14 + VVT_15_14_wtheta_14 - sumVU_15 * wV_15 - sumVVT_15 * wtheta_15
      - V15U_15_16_wV_16 + VVT_15_16_wtheta_16;  // P_15
  const double V16U_16_15_wV_15 = V16U_16_15 * wV_15;
  const double VVT_16_15_wtheta_15 = VVT_16_15 * wtheta_15;
  J[4065] = V16U_16_15_wV_15 - VVT_16_15_wtheta_15 + V15U_16_15 * wV_16 + VVT_16_15 * wtheta_16;  // P_16
  powerflow::storeZeroPair(J + 4066);
  powerflow::storeZeroPair(J + 4068);
  powerflow::storeZeroPair(J + 4070);
  powerflow::storeZeroPair(J + 4072);
  powerflow::storeZeroPair(J + 4074);
  powerflow::storeZeroPair(J + 4076);
  powerflow::storeZeroPair(J + 4078);
  powerflow::storeZeroPair(J + 4080);
  powerflow::storeZeroPair(J + 4082);
  powerflow::storeZeroPair(J + 4084);
  J[4086] = 0.0;
  J[4087] = -V15T_14_15 * wV_14 + VVU_14_15 * wtheta_14 - V14T_14_15_wV_15 - VVU_14_15_wtheta_15;  // Q_14
  const double V15T_15_16_wV_16 = V15T_15_16 * wV_16;
  const double VVU_15_16_wtheta_16 = VVU_15_16 * wtheta_16;
  J[4088] = V15T_15_14_wV_14 + VVU_15_14_wtheta_14 + sumVT_15 * wV_15 - sumVVU_15 * wtheta_15
      + V15T_15_16_wV_16 + VVU_15_16_wtheta_16;  // Q_15
  const double V16T_16_15_wV_15 = V16T_16_15 * wV_15;
  const double VVU_16_15_wtheta_15 = VVU_16_15 * wtheta_15;
  J[4089] = -V16T_16_15_wV_15 - VVU_16_15_wtheta_15 - V15T_16_15 * wV_16 + VVU_16_15 * wtheta_16;  // Q_16
  powerflow::storeZeroPair(J + 4090);
  powerflow::storeZeroPair(J + 4092);
  powerflow::storeZeroPair(J + 4094);
  powerflow::storeZeroPair(J + 4096);
  powerflow::storeZeroPair(J + 4098);
  powerflow::storeZeroPair(J + 4100);
  powerflow::storeZeroPair(J + 4102);
  // -- second block, column V_16 (J offsets 4104-4157) --
  powerflow::storeZeroPair(J + 4104);
  powerflow::storeZeroPair(J + 4106);
  powerflow::storeZeroPair(J + 4108);
  J[4110] = T_7_16 * wV_7 - V7U_7_16 * wtheta_7 + V7U_7_16 * wtheta_16;  // P_7
  powerflow::storeZeroPair(J + 4111);
  powerflow::storeZeroPair(J + 4113);
  powerflow::storeZeroPair(J + 4115);
  J[4117] = 0.0;
  J[4118] = T_15_16 * wV_15 - V15U_15_16 * wtheta_15 + V15U_15_16 * wtheta_16;  // P_15
  J[4119] = T_16_7 * wV_7 + V7U_16_7 * wtheta_7 + T_16_15 * wV_15 + V15U_16_15 * wtheta_15
      + twoG_16_16 * wV_16 - sumVU_16 * wtheta_16 + T_16_17 * wV_17 + V17U_16_17 * wtheta_17
      + T_16_18 * wV_18 + V18U_16_18 * wtheta_18;  // P_16
  J[4120] = V17U_17_16 * wtheta_16 + T_17_16 * wV_17 - V17U_17_16 * wtheta_17;  // P_17
  J[4121] = V18U_18_16 * wtheta_16 + T_18_16 * wV_18 - V18U_18_16 * wtheta_18;  // P_18
  powerflow::storeZeroPair(J + 4122);
  powerflow::storeZeroPair(J + 4124);
  powerflow::storeZeroPair(J + 4126);
  powerflow::storeZeroPair(J + 4128);
  powerflow::storeZeroPair(J + 4130);
  powerflow::storeZeroPair(J + 4132);
  J[4134] = U_7_16 * wV_7 + V7T_7_16 * wtheta_7 - V7T_7_16 * wtheta_16;  // Q_7
  powerflow::storeZeroPair(J + 4135);
  powerflow::storeZeroPair(J + 4137);
  powerflow::storeZeroPair(J + 4139);
  J[4141] = 0.0;
  J[4142] = U_15_16 * wV_15 + V15T_15_16 * wtheta_15 - V15T_15_16 * wtheta_16;  // Q_15
  J[4143] = U_16_7 * wV_7 - V7T_16_7 * wtheta_7 + U_16_15 * wV_15 - V15T_16_15 * wtheta_15
      - twoB_16_16 * wV_16 + sumVT_16 * wtheta_16 + U_16_17 * wV_17 - V17T_16_17 * wtheta_17
      + U_16_18 * wV_18 - V18T_16_18 * wtheta_18;  // Q_16
  J[4144] = -V17T_17_16 * wtheta_16 + U_17_16 * wV_17 + V17T_17_16 * wtheta_17;  // Q_17
  J[4145] = -V18T_18_16 * wtheta_16 + U_18_16 * wV_18 + V18T_18_16 * wtheta_18;  // Q_18
  powerflow::storeZeroPair(J + 4146);
  powerflow::storeZeroPair(J + 4148);
  powerflow::storeZeroPair(J + 4150);
  powerflow::storeZeroPair(J + 4152);
  powerflow::storeZeroPair(J + 4154);
  powerflow::storeZeroPair(J + 4156);
  // -- second block, column theta_16 (J offsets 4158-4211) --
  powerflow::storeZeroPair(J + 4158);
  powerflow::storeZeroPair(J + 4160);
  powerflow::storeZeroPair(J + 4162);
  J[4164] = V16U_7_16 * wV_7 + VVT_7_16 * wtheta_7 + V7U_7_16_wV_16 - VVT_7_16_wtheta_16;  // P_7
  powerflow::storeZeroPair(J + 4165);
  powerflow::storeZeroPair(J + 4167);
  powerflow::storeZeroPair(J + 4169);
  J[4171] = 0.0;
  J[4172] = V16U_15_16 * wV_15 + VVT_15_16 * wtheta_15 + V15U_15_16_wV_16 - VVT_15_16_wtheta_16;  // P_15
  const double V16U_16_17_wV_17 = V16U_16_17 * wV_17;
  const double VVT_16_17_wtheta_17 = VVT_16_17 * wtheta_17;
  const double V16U_16_18_wV_18 = V16U_16_18 * wV_18;
  const double VVT_16_18_wtheta_18 = VVT_16_18 * wtheta_18;
  J[4173] = -V16U_16_7_wV_7 + VVT_16_7_wtheta_7 - V16U_16_15_wV_15 + VVT_16_15_wtheta_15
      - sumVU_16 * wV_16 - sumVVT_16 * wtheta_16 - V16U_16_17_wV_17 + VVT_16_17_wtheta_17
      - V16U_16_18_wV_18 + VVT_16_18_wtheta_18;  // P_16
  const double V17U_17_16_wV_16 = V17U_17_16 * wV_16;
  const double VVT_17_16_wtheta_16 = VVT_17_16 * wtheta_16;
  J[4174] = V17U_17_16_wV_16 - VVT_17_16_wtheta_16 + V16U_17_16 * wV_17 + VVT_17_16 * wtheta_17;  // P_17
  const double V18U_18_16_wV_16 = V18U_18_16 * wV_16;
  const double VVT_18_16_wtheta_16 = VVT_18_16 * wtheta_16;
  J[4175] = V18U_18_16_wV_16 - VVT_18_16_wtheta_16 + V16U_18_16 * wV_18 + VVT_18_16 * wtheta_18;  // P_18
  powerflow::storeZeroPair(J + 4176);
  powerflow::storeZeroPair(J + 4178);
  powerflow::storeZeroPair(J + 4180);
  powerflow::storeZeroPair(J + 4182);
  powerflow::storeZeroPair(J + 4184);
  powerflow::storeZeroPair(J + 4186);
  J[4188] = -V16T_7_16 * wV_7 + VVU_7_16 * wtheta_7 - V7T_7_16_wV_16 - VVU_7_16_wtheta_16;  // Q_7
  powerflow::storeZeroPair(J + 4189);
  powerflow::storeZeroPair(J + 4191);
  powerflow::storeZeroPair(J + 4193);
  J[4195] = 0.0;
  J[4196] = -V16T_15_16 * wV_15 + VVU_15_16 * wtheta_15 - V15T_15_16_wV_16 - VVU_15_16_wtheta_16;  // Q_15
  const double V16T_16_17_wV_17 = V16T_16_17 * wV_17;
  const double VVU_16_17_wtheta_17 = VVU_16_17 * wtheta_17;
  const double V16T_16_18_wV_18 = V16T_16_18 * wV_18;
  const double VVU_16_18_wtheta_18 = VVU_16_18 * wtheta_18;
  J[4197] = V16T_16_7_wV_7 + VVU_16_7_wtheta_7 + V16T_16_15_wV_15 + VVU_16_15_wtheta_15
      + sumVT_16 * wV_16 - sumVVU_16 * wtheta_16 + V16T_16_17_wV_17 + VVU_16_17_wtheta_17
      + V16T_16_18_wV_18 + VVU_16_18_wtheta_18;  // Q_16
  const double V17T_17_16_wV_16 = V17T_17_16 * wV_16;
  const double VVU_17_16_wtheta_16 = VVU_17_16 * wtheta_16;
  J[4198] = -V17T_17_16_wV_16 - VVU_17_16_wtheta_16 - V16T_17_16 * wV_17 + VVU_17_16 * wtheta_17;  // Q_17
  const double V18T_18_16_wV_16 = V18T_18_16 * wV_16;
  const double VVU_18_16_wtheta_16 = VVU_18_16 * wtheta_16;
  J[4199] = -V18T_18_16_wV_16 - VVU_18_16_wtheta_16 - V16T_18_16 * wV_18 + VVU_18_16 * wtheta_18;  // Q_18
  powerflow::storeZeroPair(J + 4200);
  powerflow::storeZeroPair(J + 4202);
  powerflow::storeZeroPair(J + 4204);
  powerflow::storeZeroPair(J + 4206);
  powerflow::storeZeroPair(J + 4208);
  powerflow::storeZeroPair(J + 4210);
  // -- second block, column V_17 (J offsets 4212-4265) --
  J[4212] = 0.0;
  J[4213] = -V2U_2_17 * wtheta_2 + V2U_2_17 * wtheta_17;  // P_2
  powerflow::storeZeroPair(J + 4214);
  powerflow::storeZeroPair(J + 4216);
  powerflow::storeZeroPair(J + 4218);
  powerflow::storeZeroPair(J + 4220);
  powerflow::storeZeroPair(J + 4222);
  powerflow::storeZeroPair(J + 4224);
  J[4226] = 0.0;
  J[4227] = T_16_17 * wV_16 - V16U_16_17 * wtheta_16 + V16U_16_17 * wtheta_17;  // P_16
  J[4228] = V2U_17_2 * wtheta_2 + T_17_16 * wV_16 + V16U_17_16 * wtheta_16 + twoG_17_17 * wV_17
      - sumVU_17 * wtheta_17 + T_17_18 * wV_18 + V18U_17_18 * wtheta_18 + T_17_22 * wV_22
      + V22U_17_22 * wtheta_22 + T_17_29 * wV_29 + V29U_17_29 * wtheta_29;  // P_17
  J[4229] = V18U_18_17 * wtheta_17 + T_18_17 * wV_18 - V18U_18_17 * wtheta_18;  // P_18
  powerflow::storeZeroPair(J + 4230);
  J[4232] = 0.0;
  J[4233] = V22U_22_17 * wtheta_17 + T_22_17 * wV_22 - V22U_22_17 * wtheta_22;  // P_22
  powerflow::storeZeroPair(J + 4234);
  powerflow::storeZeroPair(J + 4236);
  powerflow::storeZeroPair(J + 4238);
  J[4240] = V29U_29_17 * wtheta_17 + T_29_17 * wV_29 - V29U_29_17 * wtheta_29;  // P_29
  powerflow::storeZeroPair(J + 4241);
  powerflow::storeZeroPair(J + 4243);
  powerflow::storeZeroPair(J + 4245);
  powerflow::storeZeroPair(J + 4247);
  powerflow::storeZeroPair(J + 4249);
  J[4251] = U_16_17 * wV_16 + V16T_16_17 * wtheta_16 - V16T_16_17 * wtheta_17;  // Q_16
  J[4252] = -V2T_17_2 * wtheta_2 + U_17_16 * wV_16 - V16T_17_16 * wtheta_16 - twoB_17_17 * wV_17
      + sumVT_17 * wtheta_17 + U_17_18 * wV_18 - V18T_17_18 * wtheta_18 + U_17_22 * wV_22
      - V22T_17_22 * wtheta_22 + U_17_29 * wV_29 - V29T_17_29 * wtheta_29;  // Q_17
  J[4253] = -V18T_18_17 * wtheta_17 + U_18_17 * wV_18 + V18T_18_17 * wtheta_18;  // Q_18
  powerflow::storeZeroPair(J + 4254);
  J[4256] = 0.0;
  J[4257] = -V22T_22_17 * wtheta_17 + U_22_17 * wV_22 + V22T_22_17 * wtheta_22;  // Q_22
  powerflow::storeZeroPair(J + 4258);
  powerflow::storeZeroPair(J + 4260);
  powerflow::storeZeroPair(J + 4262);
  J[4264] = -V29T_29_17 * wtheta_17 + U_29_17 * wV_29 + V29T_29_17 * wtheta_29;  // Q_29
  J[4265] = 0.0;
  // -- second block, column theta_17 (J offsets 4266-4319) --
  J[4266] = 0.0;
  J[4267] = VVT_2_17_wtheta_2 + V2U_2_17_wV_17 - VVT_2_17_wtheta_17;  // P_2
  powerflow::storeZeroPair(J + 4268);
  powerflow::storeZeroPair(J + 4270);
  powerflow::storeZeroPair(J + 4272);
  powerflow::storeZeroPair(J + 4274);
  powerflow::storeZeroPair(J + 4276);
  powerflow::storeZeroPair(J + 4278);
  J[4280] = 0.0;
  J[4281] = V17U_16_17 * wV_16 + VVT_16_17 * wtheta_16 + V16U_16_17_wV_17 - VVT_16_17_wtheta_17;  // P_16
  const double V17U_17_18_wV_18 = V17U_17_18 * wV_18;
  const double VVT_17_18_wtheta_18 = VVT_17_18 * wtheta_18;
  const double V17U_17_22_wV_22 = V17U_17_22 * wV_22;
  const double VVT_17_22_wtheta_22 = VVT_17_22 * wtheta_22;
  const double V17U_17_29_wV_29 = V17U_17_29 * wV_29;
  const double VVT_17_29_wtheta_29 = VVT_17_29 * wtheta_29;
  J[4282] = VVT_17_2_wtheta_2 - V17U_17_16_wV_16 + VVT_17_16_wtheta_16 - sumVU_17 * wV_17
      - sumVVT_17 * wtheta_17 - V17U_17_18_wV_18 + VVT_17_18_wtheta_18 - V17U_17_22_wV_22
      + VVT_17_22_wtheta_22 - V17U_17_29_wV_29 + VVT_17_29_wtheta_29;  // P_17
  const double V18U_18_17_wV_17 = V18U_18_17 * wV_17;
  const double VVT_18_17_wtheta_17 = VVT_18_17 * wtheta_17;
  J[4283] = V18U_18_17_wV_17 - VVT_18_17_wtheta_17 + V17U_18_17 * wV_18 + VVT_18_17 * wtheta_18;  // P_18
  powerflow::storeZeroPair(J + 4284);
  J[4286] = 0.0;
  const double V22U_22_17_wV_17 = V22U_22_17 * wV_17;
  const double VVT_22_17_wtheta_17 = VVT_22_17 * wtheta_17;
  J[4287] = V22U_22_17_wV_17 - VVT_22_17_wtheta_17 + V17U_22_17 * wV_22 + VVT_22_17 * wtheta_22;  // P_22
  powerflow::storeZeroPair(J + 4288);
  powerflow::storeZeroPair(J + 4290);
  powerflow::storeZeroPair(J + 4292);
  const double V29U_29_17_wV_17 = V29U_29_17 * wV_17;
  const double VVT_29_17_wtheta_17 = VVT_29_17 * wtheta_17;
  J[4294] = V29U_29_17_wV_17 - VVT_29_17_wtheta_17 + V17U_29_17 * wV_29 + VVT_29_17 * wtheta_29;  // P_29
  powerflow::storeZeroPair(J + 4295);
  powerflow::storeZeroPair(J + 4297);
  powerflow::storeZeroPair(J + 4299);
  powerflow::storeZeroPair(J + 4301);
  powerflow::storeZeroPair(J + 4303);
  J[4305] = -V17T_16_17 * wV_16 + VVU_16_17 * wtheta_16 - V16T_16_17_wV_17 - VVU_16_17_wtheta_17;  // Q_16
  const double V17T_17_18_wV_18 = V17T_17_18 * wV_18;
  const double VVU_17_18_wtheta_18 = VVU_17_18 * wtheta_18;
  const double V17T_17_22_wV_22 = V17T_17_22 * wV_22;
  const double VVU_17_22_wtheta_22 = VVU_17_22 * wtheta_22;
  const double V17T_17_29_wV_29 = V17T_17_29 * wV_29;
  const double VVU_17_29_wtheta_29 = VVU_17_29 * wtheta_29;
  J[4306] = VVU_17_2_wtheta_2 + V17T_17_16_wV_16 + VVU_17_16_wtheta_16 + sumVT_17 * wV_17
      - sumVVU_17 * wtheta_17 + V17T_17_18_wV_18 + VVU_17_18_wtheta_18 + V17T_17_22_wV_22
      + VVU_17_22_wtheta_22 + V17T_17_29_wV_29 + VVU_17_29_wtheta_29;  // Q_17
  const double V18T_18_17_wV_17 = V18T_18_17 * wV_17;
  const double VVU_18_17_wtheta_17 = VVU_18_17 * wtheta_17;
  J[4307] = -V18T_18_17_wV_17 - VVU_18_17_wtheta_17 - V17T_18_17 * wV_18 + VVU_18_17 * wtheta_18;  // Q_18
  powerflow::storeZeroPair(J + 4308);
  J[4310] = 0.0;
  const double V22T_22_17_wV_17 = V22T_22_17 * wV_17;
  const double VVU_22_17_wtheta_17 = VVU_22_17 * wtheta_17;
  J[4311] = -V22T_22_17_wV_17 - VVU_22_17_wtheta_17 - V17T_22_17 * wV_22 + VVU_22_17 * wtheta_22;  // Q_22
  powerflow::storeZeroPair(J + 4312);
  powerflow::storeZeroPair(J + 4314);
  powerflow::storeZeroPair(J + 4316);
  const double V29T_29_17_wV_17 = V29T_29_17 * wV_17;
  const double VVU_29_17_wtheta_17 = VVU_29_17 * wtheta_17;
  J[4318] = -V29T_29_17_wV_17 - VVU_29_17_wtheta_17 - V17T_29_17 * wV_29 + VVU_29_17 * wtheta_29;  // Q_29
  J[4319] = 0.0;
  // -- second block, column V_18 (J offsets 4320-4373) --
  powerflow::storeZeroPair(J + 4320);
  powerflow::storeZeroPair(J + 4322);
  powerflow::storeZeroPair(J + 4324);
  powerflow::storeZeroPair(J + 4326);
  powerflow::storeZeroPair(J + 4328);
  powerflow::storeZeroPair(J + 4330);
  powerflow::storeZeroPair(J + 4332);
  J[4334] = 0.0;
  J[4335] = T_16_18 * wV_16 - V16U_16_18 * wtheta_16 + V16U_16_18 * wtheta_18;  // P_16
  J[4336] = T_17_18 * wV_17 - V17U_17_18 * wtheta_17 + V17U_17_18 * wtheta_18;  // P_17
  J[4337] = T_18_16 * wV_16 + V16U_18_16 * wtheta_16 + T_18_17 * wV_17 + V17U_18_17 * wtheta_17
      + twoG_18_18 * wV_18 - sumVU_18 * wtheta_18;  // P_18
  powerflow::storeZeroPair(J + 4338);
  powerflow::storeZeroPair(J + 4340);
  powerflow::storeZeroPair(J + 4342);
  powerflow::storeZeroPair(J + 4344);
  powerflow::storeZeroPair(J + 4346);
  powerflow::storeZeroPair(J + 4348);
  powerflow::storeZeroPair(J + 4350);
  powerflow::storeZeroPair(J + 4352);
  powerflow::storeZeroPair(J + 4354);
  powerflow::storeZeroPair(J + 4356);
  J[4358] = 0.0;
  J[4359] = U_16_18 * wV_16 + V16T_16_18 * wtheta_16 - V16T_16_18 * wtheta_18;  // Q_16
  J[4360] = U_17_18 * wV_17 + V17T_17_18 * wtheta_17 - V17T_17_18 * wtheta_18;  // Q_17
  J[4361] = U_18_16 * wV_16 - V16T_18_16 * wtheta_16 + U_18_17 * wV_17 - V17T_18_17 * wtheta_17
      - twoB_18_18 * wV_18 + sumVT_18 * wtheta_18;  // Q_18
  powerflow::storeZeroPair(J + 4362);
  powerflow::storeZeroPair(J + 4364);
  powerflow::storeZeroPair(J + 4366);
  powerflow::storeZeroPair(J + 4368);
  powerflow::storeZeroPair(J + 4370);
  powerflow::storeZeroPair(J + 4372);
  // -- second block, column theta_18 (J offsets 4374-4427) --
  powerflow::storeZeroPair(J + 4374);
  powerflow::storeZeroPair(J + 4376);
  powerflow::storeZeroPair(J + 4378);
  powerflow::storeZeroPair(J + 4380);
  powerflow::storeZeroPair(J + 4382);
  powerflow::storeZeroPair(J + 4384);
  powerflow::storeZeroPair(J + 4386);
  J[4388] = 0.0;
  J[4389] = V18U_16_18 * wV_16 + VVT_16_18 * wtheta_16 + V16U_16_18_wV_18 - VVT_16_18_wtheta_18;  // P_16
  J[4390] = V18U_17_18 * wV_17 + VVT_17_18 * wtheta_17 + V17U_17_18_wV_18 - VVT_17_18_wtheta_18;  // P_17
  J[4391] = -V18U_18_16_wV_16 + VVT_18_16_wtheta_16 - V18U_18_17_wV_17 + VVT_18_17_wtheta_17
      - sumVU_18 * wV_18 - sumVVT_18 * wtheta_18;  // P_18
  powerflow::storeZeroPair(J + 4392);
  powerflow::storeZeroPair(J + 4394);
  powerflow::storeZeroPair(J + 4396);
  powerflow::storeZeroPair(J + 4398);
  powerflow::storeZeroPair(J + 4400);
  powerflow::storeZeroPair(J + 4402);
  powerflow::storeZeroPair(J + 4404);
  powerflow::storeZeroPair(J + 4406);
  powerflow::storeZeroPair(J + 4408);
  powerflow::storeZeroPair(J + 4410);
  J[4412] = 0.0;
  J[4413] = -V18T_16_18 * wV_16 + VVU_16_18 * wtheta_16 - V16T_16_18_wV_18 - VVU_16_18_wtheta_18;  // Q_16
  J[4414] = -V18T_17_18 * wV_17 + VVU_17_18 * wtheta_17 - V17T_17_18_wV_18 - VVU_17_18_wtheta_18;  // Q_17
  J[4415] = V18T_18_16_wV_16 + VVU_18_16_wtheta_16 + V18T_18_17_wV_17 + VVU_18_17_wtheta_17
      + sumVT_18 * wV_18 - sumVVU_18 * wtheta_18;  // Q_18
  powerflow::storeZeroPair(J + 4416);
  powerflow::storeZeroPair(J + 4418);
  powerflow::storeZeroPair(J + 4420);
  powerflow::storeZeroPair(J + 4422);
  powerflow::storeZeroPair(J + 4424);
  powerflow::storeZeroPair(J + 4426);
  // -- second block, column V_19 (J offsets 4428-4481) --
  powerflow::storeZeroPair(J + 4428);
  powerflow::storeZeroPair(J + 4430);
  powerflow::storeZeroPair(J + 4432);
  powerflow::storeZeroPair(J + 4434);
  powerflow::storeZeroPair(J + 4436);
  J[4438] = T_11_19 * wV_11 - V11U_11_19 * wtheta_11 + V11U_11_19 * wtheta_19;  // P_11
  J[4439] = T_12_19 * wV_12 - V12U_12_19 * wtheta_12 + V12U_12_19 * wtheta_19;  // P_12
  powerflow::storeZeroPair(J + 4440);
  powerflow::storeZeroPair(J + 4442);
  powerflow::storeZeroPair(J + 4444);
  J[4446] = T_19_11 * wV_11 + V11U_19_11 * wtheta_11 + T_19_12 * wV_12 + V12U_19_12 * wtheta_12
      + twoG_19_19 * wV_19 - sumVU_19 * wtheta_19;  // P_19
  powerflow::storeZeroPair(J + 4447);
  powerflow::storeZeroPair(J + 4449);
  powerflow::storeZeroPair(J + 4451);
  powerflow::storeZeroPair(J + 4453);
  powerflow::storeZeroPair(J + 4455);
  powerflow::storeZeroPair(J + 4457);
  powerflow::storeZeroPair(J + 4459);
  J[4461] = 0.0;
  J[4462] = U_11_19 * wV_11 + V11T_11_19 * wtheta_11 - V11T_11_19 * wtheta_19;  // Q_11
  J[4463] = U_12_19 * wV_12 + V12T_12_19 * wtheta_12 - V12T_12_19 * wtheta_19;  // Q_12
  powerflow::storeZeroPair(J + 4464);
  powerflow::storeZeroPair(J + 4466);
  powerflow::storeZeroPair(J + 4468);
  J[4470] = U_19_11 * wV_11 - V11T_19_11 * wtheta_11 + U_19_12 * wV_12 - V12T_19_12 * wtheta_12
      - twoB_19_19 * wV_19 + sumVT_19 * wtheta_19;  // Q_19
  powerflow::storeZeroPair(J + 4471);
  powerflow::storeZeroPair(J + 4473);
  powerflow::storeZeroPair(J + 4475);
  powerflow::storeZeroPair(J + 4477);
  powerflow::storeZeroPair(J + 4479);
  J[4481] = 0.0;
  // -- second block, column theta_19 (J offsets 4482-4535) --
  powerflow::storeZeroPair(J + 4482);
  powerflow::storeZeroPair(J + 4484);
  powerflow::storeZeroPair(J + 4486);
  powerflow::storeZeroPair(J + 4488);
  powerflow::storeZeroPair(J + 4490);
  J[4492] = V19U_11_19 * wV_11 + VVT_11_19 * wtheta_11 + V11U_11_19_wV_19 - VVT_11_19_wtheta_19;  // P_11
  J[4493] = V19U_12_19 * wV_12 + VVT_12_19 * wtheta_12 + V12U_12_19_wV_19 - VVT_12_19_wtheta_19;  // P_12
  powerflow::storeZeroPair(J + 4494);
  powerflow::storeZeroPair(J + 4496);
  powerflow::storeZeroPair(J + 4498);
  J[4500] = -V19U_19_11_wV_11 + VVT_19_11_wtheta_11 - V19U_19_12_wV_12 + VVT_19_12_wtheta_12
      - sumVU_19 * wV_19 - sumVVT_19 * wtheta_19;  // P_19
  powerflow::storeZeroPair(J + 4501);
  powerflow::storeZeroPair(J + 4503);
  powerflow::storeZeroPair(J + 4505);
  powerflow::storeZeroPair(J + 4507);
  powerflow::storeZeroPair(J + 4509);
  powerflow::storeZeroPair(J + 4511);
  powerflow::storeZeroPair(J + 4513);
  J[4515] = 0.0;
  J[4516] = -V19T_11_19 * wV_11 + VVU_11_19 * wtheta_11 - V11T_11_19_wV_19 - VVU_11_19_wtheta_19;  // Q_11
  J[4517] = -V19T_12_19 * wV_12 + VVU_12_19 * wtheta_12 - V12T_12_19_wV_19 - VVU_12_19_wtheta_19;  // Q_12
  powerflow::storeZeroPair(J + 4518);
  powerflow::storeZeroPair(J + 4520);
  powerflow::storeZeroPair(J + 4522);
  J[4524] = V19T_19_11_wV_11 + VVU_19_11_wtheta_11 + V19T_19_12_wV_12 + VVU_19_12_wtheta_12
      + sumVT_19 * wV_19 - sumVVU_19 * wtheta_19;  // Q_19
  powerflow::storeZeroPair(J + 4525);
  powerflow::storeZeroPair(J + 4527);
  powerflow::storeZeroPair(J + 4529);
  powerflow::storeZeroPair(J + 4531);
  powerflow::storeZeroPair(J + 4533);
  J[4535] = 0.0;
  // -- second block, column V_20 (J offsets 4536-4589) --
  powerflow::storeZeroPair(J + 4536);
  powerflow::storeZeroPair(J + 4538);
  powerflow::storeZeroPair(J + 4540);
  powerflow::storeZeroPair(J + 4542);
  powerflow::storeZeroPair(J + 4544);
  powerflow::storeZeroPair(J + 4546);
  J[4548] = T_13_20 * wV_13 - V13U_13_20 * wtheta_13 + V13U_13_20 * wtheta_20;  // P_13
  powerflow::storeZeroPair(J + 4549);
  powerflow::storeZeroPair(J + 4551);
  powerflow::storeZeroPair(J + 4553);
  J[4555] = T_20_13 * wV_13 + V13U_20_13 * wtheta_13 + twoG_20_20 * wV_20 - sumVU_20 * wtheta_20
      + T_20_21 * wV_21 + V21U_20_21 * wtheta_21 + T_20_23 * wV_23 + V23U_20_23 * wtheta_23
      + T_20_25 * wV_25 + V25U_20_25 * wtheta_25 + T_20_27 * wV_27 + V27U_20_27 * wtheta_27
      + T_20_28 * wV_28 + V28U_20_28 * wtheta_28;  // P_20
  J[4556] = V21U_21_20 * wtheta_20 + T_21_20 * wV_21 - V21U_21_20 * wtheta_21;  // P_21
  J[4557] = 0.0;
  J[4558] = V23U_23_20 * wtheta_20 + T_23_20 * wV_23 - V23U_23_20 * wtheta_23;  // P_23
  J[4559] = 0.0;
  J[4560] = V25U_25_20 * wtheta_20 + T_25_20 * wV_25 - V25U_25_20 * wtheta_25;  // P_25
  J[4561] = 0.0;
  J[4562] = V27U_27_20 * wtheta_20 + T_27_20 * wV_27 - V27U_27_20 * wtheta_27;  // P_27
  J[4563] = V28U_28_20 * wtheta_20 + T_28_20 * wV_28 - V28U_28_20 * wtheta_28;  // P_28
  powerflow::storeZeroPair(J + 4564);
  powerflow::storeZeroPair(J + 4566);
  powerflow::storeZeroPair(J + 4568);
  powerflow::storeZeroPair(J + 4570);
  J[4572] = U_13_20 * wV_13 + V13T_13_20 * wtheta_13 - V13T_13_20 * wtheta_20;  // Q_13
  powerflow::storeZeroPair(J + 4573);
  powerflow::storeZeroPair(J + 4575);
  powerflow::storeZeroPair(J + 4577);
  J[4579] = U_20_13 * wV_13 - V13T_20_13 * wtheta_13 - twoB_20_20 * wV_20 + sumVT_20 * wtheta_20
      + U_20_21 * wV_21 - V21T_20_21 * wtheta_21 + U_20_23 * wV_23 - V23T_20_23 * wtheta_23
      + U_20_25 * wV_25 - V25T_20_25 * wtheta_25 + U_20_27 * wV_27 - V27T_20_27 * wtheta_27
      + U_20_28 * wV_28 - V28T_20_28 * wtheta_28;  // Q_20
  J[4580] = -V21T_21_20 * wtheta_20 + U_21_20 * wV_21 + V21T_21_20 * wtheta_21;  // Q_21
  J[4581] = 0.0;
  J[4582] = -V23T_23_20 * wtheta_20 + U_23_20 * wV_23 + V23T_23_20 * wtheta_23;  // Q_23
  J[4583] = 0.0;
  J[4584] = -V25T_25_20 * wtheta_20 + U_25_20 * wV_25 + V25T_25_20 * wtheta_25;  // Q_25
  J[4585] = 0.0;
  J[4586] = -V27T_27_20 * wtheta_20 + U_27_20 * wV_27 + V27T_27_20 * wtheta_27;  // Q_27
  J[4587] = -V28T_28_20 * wtheta_20 + U_28_20 * wV_28 + V28T_28_20 * wtheta_28;  // Q_28
  powerflow::storeZeroPair(J + 4588);
  // -- second block, column theta_20 (J offsets 4590-4643) --
  powerflow::storeZeroPair(J + 4590);
  powerflow::storeZeroPair(J + 4592);
  powerflow::storeZeroPair(J + 4594);
  powerflow::storeZeroPair(J + 4596);
  powerflow::storeZeroPair(J + 4598);
  powerflow::storeZeroPair(J + 4600);
  J[4602] = V20U_13_20 * wV_13 + VVT_13_20 * wtheta_13 + V13U_13_20_wV_20 - VVT_13_20_wtheta_20;  // P_13
  powerflow::storeZeroPair(J + 4603);
  powerflow::storeZeroPair(J + 4605);
  powerflow::storeZeroPair(J + 4607);
  const double V20U_20_21_wV_21 = V20U_20_21 * wV_21;
  const double VVT_20_21_wtheta_21 = VVT_20_21 * wtheta_21;
  const double V20U_20_23_wV_23 = V20U_20_23 * wV_23;
  const double VVT_20_23_wtheta_23 = VVT_20_23 * wtheta_23;
  const double V20U_20_25_wV_25 = V20U_20_25 * wV_25;
  const double VVT_20_25_wtheta_25 = VVT_20_25 * wtheta_25;
  const double V20U_20_27_wV_27 = V20U_20_27 * wV_27;
  const double VVT_20_27_wtheta_27 = VVT_20_27 * wtheta_27;
  const double V20U_20_28_wV_28 = V20U_20_28 * wV_28;
  const double VVT_20_28_wtheta_28 = VVT_20_28 * wtheta_28;
  J[4609] = -V20U_20_13_wV_13 + VVT_20_13_wtheta_13 - sumVU_20 * wV_20 - sumVVT_20 * wtheta_20
      - V20U_20_21_wV_21 + VVT_20_21_wtheta_21 - V20U_20_23_wV_23 + VVT_20_23_wtheta_23
      - V20U_20_25_wV_25 + VVT_20_25_wtheta_25 - V20U_20_27_wV_27 + VVT_20_27_wtheta_27
      - V20U_20_28_wV_28 + VVT_20_28_wtheta_28;  // P_20
  const double V21U_21_20_wV_20 = V21U_21_20 * wV_20;
  const double VVT_21_20_wtheta_20 = VVT_21_20 * wtheta_20;
  J[4610] = V21U_21_20_wV_20 - VVT_21_20_wtheta_20 + V20U_21_20 * wV_21 + VVT_21_20 * wtheta_21;  // P_21
  J[4611] = 0.0;
  const double V23U_23_20_wV_20 = V23U_23_20 * wV_20;
  const double VVT_23_20_wtheta_20 = VVT_23_20 * wtheta_20;
  J[4612] = V23U_23_20_wV_20 - VVT_23_20_wtheta_20 + V20U_23_20 * wV_23 + VVT_23_20 * wtheta_23;  // P_23
  J[4613] = 0.0;
  const double V25U_25_20_wV_20 = V25U_25_20 * wV_20;
  const double VVT_25_20_wtheta_20 = VVT_25_20 * wtheta_20;
  J[4614] = V25U_25_20_wV_20 - VVT_25_20_wtheta_20 + V20U_25_20 * wV_25 + VVT_25_20 * wtheta_25;  // P_25
  J[4615] = 0.0;
  const double V27U_27_20_wV_20 = V27U_27_20 * wV_20;
  const double VVT_27_20_wtheta_20 = VVT_27_20 * wtheta_20;
  J[4616] = V27U_27_20_wV_20 - VVT_27_20_wtheta_20 + V20U_27_20 * wV_27 + VVT_27_20 * wtheta_27;  // P_27
  const double V28U_28_20_wV_20 = V28U_28_20 * wV_20;
  const double VVT_28_20_wtheta_20 = VVT_28_20 * wtheta_20;
  J[4617] = V28U_28_20_wV_20 - VVT_28_20_wtheta_20 + V20U_28_20 * wV_28 + VVT_28_20 * wtheta_28;  // P_28
  powerflow::storeZeroPair(J + 4618);
  powerflow::storeZeroPair(J + 4620);
  powerflow::storeZeroPair(J + 4622);
  powerflow::storeZeroPair(J + 4624);
  J[4626] = -V20T_13_20 * wV_13 + VVU_13_20 * wtheta_13 - V13T_13_20_wV_20 - VVU_13_20_wtheta_20;  // Q_13
  powerflow::storeZeroPair(J + 4627);
  powerflow::storeZeroPair(J + 4629);
  powerflow::storeZeroPair(J + 4631);
  const double V20T_20_21_wV_21 = V20T_20_21 * wV_21;
  const double VVU_20_21_wtheta_21 = VVU_20_21 * wtheta_21;
  const double V20T_20_23_wV_23 = V20T_20_23 * wV_23;
  const double VVU_20_23_wtheta_23 = VVU_20_23 * wtheta_23;
  const double V20T_20_25_wV_25 = V20T_20_25 * wV_25;
  const double VVU_20_25_wtheta_25 = VVU_20_25 * wtheta_25;
  const double V20T_20_27_wV_27 = V20T_20_27 * wV_27;
  const double VVU_20_27_wtheta_27 = VVU_20_27 * wtheta_27;
  const double V20T_20_28_wV_28 = V20T_20_28 * wV_28;
  const double VVU_20_28_wtheta_28 = VVU_20_28 * wtheta_28;
  J[4633] = V20T_20_13_wV_13 + VVU_20_13_wtheta_13 + sumVT_20 * wV_20 - sumVVU_20 * wtheta_20
      + V20T_20_21_wV_21 + VVU_20_21_wtheta_21 + V20T_20_23_wV_23 + VVU_20_23_wtheta_23
      + V20T_20_25_wV_25 + VVU_20_25_wtheta_25 + V20T_20_27_wV_27 + VVU_20_27_wtheta_27
      + V20T_20_28_wV_28 + VVU_20_28_wtheta_28;  // Q_20
  const double V21T_21_20_wV_20 = V21T_21_20 * wV_20;
  const double VVU_21_20_wtheta_20 = VVU_21_20 * wtheta_20;
  J[4634] = -V21T_21_20_wV_20 - VVU_21_20_wtheta_20 - V20T_21_20 * wV_21 + VVU_21_20 * wtheta_21;  // Q_21
  J[4635] = 0.0;
  const double V23T_23_20_wV_20 = V23T_23_20 * wV_20;
  const double VVU_23_20_wtheta_20 = VVU_23_20 * wtheta_20;
  J[4636] = -V23T_23_20_wV_20 - VVU_23_20_wtheta_20 - V20T_23_20 * wV_23 + VVU_23_20 * wtheta_23;  // Q_23
  J[4637] = 0.0;
  const double V25T_25_20_wV_20 = V25T_25_20 * wV_20;
  const double VVU_25_20_wtheta_20 = VVU_25_20 * wtheta_20;
  J[4638] = -V25T_25_20_wV_20 - VVU_25_20_wtheta_20 - V20T_25_20 * wV_25 + VVU_25_20 * wtheta_25;  // Q_25
  J[4639] = 0.0;
  const double V27T_27_20_wV_20 = V27T_27_20 * wV_20;
  const double VVU_27_20_wtheta_20 = VVU_27_20 * wtheta_20;
  J[4640] = -V27T_27_20_wV_20 - VVU_27_20_wtheta_20 - V20T_27_20 * wV_27 + VVU_27_20 * wtheta_27;  // Q_27
  const double V28T_28_20_wV_20 = V28T_28_20 * wV_20;
  const double VVU_28_20_wtheta_20 = VVU_28_20 * wtheta_20;
  J[4641] = -V28T_28_20_wV_20 - VVU_28_20_wtheta_20 - V20T_28_20 * wV_28 + VVU_28_20 * wtheta_28;  // Q_28
  powerflow::storeZeroPair(J + 4642);
  // -- second block, column V_21 (J offsets 4644-4697) --
  powerflow::storeZeroPair(J + 4644);
  powerflow::storeZeroPair(J + 4646);
  powerflow::storeZeroPair(J + 4648);
  powerflow::storeZeroPair(J + 4650);
  powerflow::storeZeroPair(J + 4652);
  powerflow::storeZeroPair(J + 4654);
  powerflow::storeZeroPair(J + 4656);
  powerflow::storeZeroPair(J + 4658);
  powerflow::storeZeroPair(J + 4660);
  J[4662] = 0.0;
  J[4663] = T_20_21 * wV_20 - V20U_20_21 * wtheta_20 + V20U_20_21 * wtheta_21;  // P_20
  J[4664] = T_21_20 * wV_20 + V20U_21_20 * wtheta_20 + twoG_21_21 * wV_21 - sumVU_21 * wtheta_21
      + T_21_22 * wV_22 + V22U_21_22 * wtheta_22;  // P_21
  J[4665] = V22U_22_21 * wtheta_21 + T_22_21 * wV_22 - V22U_22_21 * wtheta_22;  // P_22
  powerflow::storeZeroPair(J + 4666);
  powerflow::storeZeroPair(J + 4668);
  powerflow::storeZeroPair(J + 4670);
  powerflow::storeZeroPair(J + 4672);
  powerflow::storeZeroPair(J + 4674);
  powerflow::storeZeroPair(J + 4676);
  powerflow::storeZeroPair(J + 4678);
  powerflow::storeZeroPair(J + 4680);
  powerflow::storeZeroPair(J + 4682);
  powerflow::storeZeroPair(J + 4684);
  J[4686] = 0.0;
  J[4687] = U_20_21 * wV_20 + V20T_20_21 * wtheta_20 - V20T_20_21 * wtheta_21;  // Q_20
  J[4688] = U_21_20 * wV_20 - V20T_21_20 * wtheta_20 - twoB_21_21 * wV_21 + sumVT_21 * wtheta_21
      + U_21_22 * wV_22 - V22T_21_22 * wtheta_22;  // Q_21
  J[4689] = -V22T_22_21 * wtheta_21 + U_22_21 * wV_22 + V22T_22_21 * wtheta_22;  // Q_22
  powerflow::storeZeroPair(J + 4690);
  powerflow::storeZeroPair(J + 4692);
  powerflow::storeZeroPair(J + 4694);
  powerflow::storeZeroPair(J + 4696);
  // -- second block, column theta_21 (J offsets 4698-4751) --
  powerflow::storeZeroPair(J + 4698);
  powerflow::storeZeroPair(J + 4700);
  powerflow::storeZeroPair(J + 4702);
  powerflow::storeZeroPair(J + 4704);
  powerflow::storeZeroPair(J + 4706);
  powerflow::storeZeroPair(J + 4708);
  powerflow::storeZeroPair(J + 4710);
  powerflow::storeZeroPair(J + 4712);
  powerflow::storeZeroPair(J + 4714);
  J[4716] = 0.0;
  J[4717] = V21U_20_21 * wV_20 + VVT_20_21 * wtheta_20 + V20U_20_21_wV_21 - VVT_20_21_wtheta_21;  // P_20
  const double V21U_21_22_wV_22 = V21U_21_22 * wV_22;
  const double VVT_21_22_wtheta_22 = VVT_21_22 * wtheta_22;
  J[4718] = -V21U_21_20_wV_20 + VVT_21_20_wtheta_20 - sumVU_21 * wV_21 - sumVVT_21 * wtheta_21
      - V21U_21_22_wV_22 + VVT_21_22_wtheta_22;  // P_21
  const double V22U_22_21_wV_21 = V22U_22_21 * wV_21;
  const double VVT_22_21_wtheta_21 = VVT_22_21 * wtheta_21;
  J[4719] = V22U_22_21_wV_21 - VVT_22_21_wtheta_21 + V21U_22_21 * wV_22 + VVT_22_21 * wtheta_22;  // P_22
  powerflow::storeZeroPair(J + 4720);
  powerflow::storeZeroPair(J + 4722);
  powerflow::storeZeroPair(J + 4724);
  powerflow::storeZeroPair(J + 4726);
  powerflow::storeZeroPair(J + 4728);
  powerflow::storeZeroPair(J + 4730);
  powerflow::storeZeroPair(J + 4732);
  powerflow::storeZeroPair(J + 4734);
  powerflow::storeZeroPair(J + 4736);
  powerflow::storeZeroPair(J + 4738);
  J[4740] = 0.0;
  J[4741] = -V21T_20_21 * wV_20 + VVU_20_21 * wtheta_20 - V20T_20_21_wV_21 - VVU_20_21_wtheta_21;  // Q_20
  const double V21T_21_22_wV_22 = V21T_21_22 * wV_22;
  const double VVU_21_22_wtheta_22 = VVU_21_22 * wtheta_22;
  J[4742] = V21T_21_20_wV_20 + VVU_21_20_wtheta_20 + sumVT_21 * wV_21 - sumVVU_21 * wtheta_21
      + V21T_21_22_wV_22 + VVU_21_22_wtheta_22;  // Q_21
  const double V22T_22_21_wV_21 = V22T_22_21 * wV_21;
  const double VVU_22_21_wtheta_21 = VVU_22_21 * wtheta_21;
  J[4743] = -V22T_22_21_wV_21 - VVU_22_21_wtheta_21 - V21T_22_21 * wV_22 + VVU_22_21 * wtheta_22;  // Q_22
  powerflow::storeZeroPair(J + 4744);
  powerflow::storeZeroPair(J + 4746);
  powerflow::storeZeroPair(J + 4748);
  powerflow::storeZeroPair(J + 4750);
  // -- second block, column V_22 (J offsets 4752-4805) --
  powerflow::storeZeroPair(J + 4752);
  powerflow::storeZeroPair(J + 4754);
  powerflow::storeZeroPair(J + 4756);
  powerflow::storeZeroPair(J + 4758);
  powerflow::storeZeroPair(J + 4760);
  powerflow::storeZeroPair(J + 4762);
  powerflow::storeZeroPair(J + 4764);
  powerflow::storeZeroPair(J + 4766);
  J[4768] = T_17_22 * wV_17 - V17U_17_22 * wtheta_17 + V17U_17_22 * wtheta_22;  // P_17
  powerflow::storeZeroPair(J + 4769);
  J[4771] = 0.0;
  J[4772] = T_21_22 * wV_21 - V21U_21_22 * wtheta_21 + V21U_21_22 * wtheta_22;  // P_21
  J[4773] = T_22_17 * wV_17 + V17U_22_17 * wtheta_17 + T_22_21 * wV_21 + V21U_22_21 * wtheta_21
      + twoG_22_22 * wV_22 - sumVU_22 * wtheta_22;  // P_22
  powerflow::storeZeroPair(J + 4774);
  powerflow::storeZeroPair(J + 4776);
  powerflow::storeZeroPair(J + 4778);
  powerflow::storeZeroPair(J + 4780);
  powerflow::storeZeroPair(J + 4782);
  powerflow::storeZeroPair(J + 4784);
  powerflow::storeZeroPair(J + 4786);
  powerflow::storeZeroPair(J + 4788);
  powerflow::storeZeroPair(J + 4790);
  J[4792] = U_17_22 * wV_17 + V17T_17_22 * wtheta_17 - V17T_17_22 * wtheta_22;  // Q_17
  powerflow::storeZeroPair(J + 4793);
  J[4795] = 0.0;
  J[4796] = U_21_22 * wV_21 + V21T_21_22 * wtheta_21 - V21T_21_22 * wtheta_22;  // Q_21
  J[4797] = U_22_17 * wV_17 - V17T_22_17 * wtheta_17 + U_22_21 * wV_21 - V21T_22_21 * wtheta_21
      - twoB_22_22 * wV_22 + sumVT_22 * wtheta_22;  // Q_22
  powerflow::storeZeroPair(J + 4798);
  powerflow::storeZeroPair(J + 4800);
  powerflow::storeZeroPair(J + 4802);
  powerflow::storeZeroPair(J + 4804);
  // -- second block, column theta_22 (J offsets 4806-4859) --
  powerflow::storeZeroPair(J + 4806);
  powerflow::storeZeroPair(J + 4808);
  powerflow::storeZeroPair(J + 4810);
  powerflow::storeZeroPair(J + 4812);
  powerflow::storeZeroPair(J + 4814);
  powerflow::storeZeroPair(J + 4816);
  powerflow::storeZeroPair(J + 4818);
  powerflow::storeZeroPair(J + 4820);
  J[4822] = V22U_17_22 * wV_17 + VVT_17_22 * wtheta_17 + V17U_17_22_wV_22 - VVT_17_22_wtheta_22;  // P_17
  powerflow::storeZeroPair(J + 4823);
  J[4825] = 0.0;
  J[4826] = V22U_21_22 * wV_21 + VVT_21_22 * wtheta_21 + V21U_21_22_wV_22 - VVT_21_22_wtheta_22;  // P_21
  J[4827] = -V22U_22_17_wV_17 + VVT_22_17_wtheta_17 - V22U_22_21_wV_21 + VVT_22_21_wtheta_21
      - sumVU_22 * wV_22 - sumVVT_22 * wtheta_22;  // P_22
  powerflow::storeZeroPair(J + 4828);
  powerflow::storeZeroPair(J + 4830);
  powerflow::storeZeroPair(J + 4832);
  powerflow::storeZeroPair(J + 4834);
  powerflow::storeZeroPair(J + 4836);
  powerflow::storeZeroPair(J + 4838);
  powerflow::storeZeroPair(J + 4840);
  powerflow::storeZeroPair(J + 4842);
  powerflow::storeZeroPair(J + 4844);
  J[4846] = -V22T_17_22 * wV_17 + VVU_17_22 * wtheta_17 - V17T_17_22_wV_22 - VVU_17_22_wtheta_22;  // Q_17
  powerflow::storeZeroPair(J + 4847);
  J[4849] = 0.0;
  J[4850] = -V22T_21_22 * wV_21 + VVU_21_22 * wtheta_21 - V21T_21_22_wV_22 - VVU_21_22_wtheta_22;  // Q_21
  J[4851] = V22T_22_17_wV_17 + VVU_22_17_wtheta_17 + V22T_22_21_wV_21 + VVU_22_21_wtheta_21
      + sumVT_22 * wV_22 - sumVVU_22 * wtheta_22;  // Q_22
  powerflow::storeZeroPair(J + 4852);
  powerflow::storeZeroPair(J + 4854);
  powerflow::storeZeroPair(J + 4856);
  powerflow::storeZeroPair(J + 4858);
  // -- second block, column V_23 (J offsets 4860-4913) --
  powerflow::storeZeroPair(J + 4860);
  J[4862] = -V3U_3_23 * wtheta_3 + V3U_3_23 * wtheta_23;  // P_3
  powerflow::storeZeroPair(J + 4863);
  powerflow::storeZeroPair(J + 4865);
  powerflow::storeZeroPair(J + 4867);
  powerflow::storeZeroPair(J + 4869);
  powerflow::storeZeroPair(J + 4871);
  powerflow::storeZeroPair(J + 4873);
  powerflow::storeZeroPair(J + 4875);
  powerflow::storeZeroPair(J + 4877);
  J[4879] = T_20_23 * wV_20 - V20U_20_23 * wtheta_20 + V20U_20_23 * wtheta_23;  // P_20
  powerflow::storeZeroPair(J + 4880);
  J[4882] = V3U_23_3 * wtheta_3 + T_23_20 * wV_20 + V20U_23_20 * wtheta_20 + twoG_23_23 * wV_23
      - sumVU_23 * wtheta_23 + T_23_27 * wV_27 + V27U_23_27 * wtheta_27;  // P_23
  powerflow::storeZeroPair(J + 4883);
  J[4885] = 0.0;
  J[4886] = V27U_27_23 * wtheta_23 + T_27_23 * wV_27 - V27U_27_23 * wtheta_27;  // P_27
  powerflow::storeZeroPair(J + 4887);
  powerflow::storeZeroPair(J + 4889);
  powerflow::storeZeroPair(J + 4891);
  powerflow::storeZeroPair(J + 4893);
  powerflow::storeZeroPair(J + 4895);
  powerflow::storeZeroPair(J + 4897);
  powerflow::storeZeroPair(J + 4899);
  powerflow::storeZeroPair(J + 4901);
  J[4903] = U_20_23 * wV_20 + V20T_20_23 * wtheta_20 - V20T_20_23 * wtheta_23;  // Q_20
  powerflow::storeZeroPair(J + 4904);
  J[4906] = -V3T_23_3 * wtheta_3 + U_23_20 * wV_20 - V20T_23_20 * wtheta_20 - twoB_23_23 * wV_23
      + sumVT_23 * wtheta_23 + U_23_27 * wV_27 - V27T_23_27 * wtheta_27;  // Q_23
  powerflow::storeZeroPair(J + 4907);
  J[4909] = 0.0;
  J[4910] = -V27T_27_23 * wtheta_23 + U_27_23 * wV_27 + V27T_27_23 * wtheta_27;  // Q_27
  powerflow::storeZeroPair(J + 4911);
  J[4913] = 0.0;
  // -- second block, column theta_23 (J offsets 4914-4967) --
  powerflow::storeZeroPair(J + 4914);
  J[4916] = VVT_3_23_wtheta_3 + V3U_3_23_wV_23 - VVT_3_23_wtheta_23;  // P_3
  powerflow::storeZeroPair(J + 4917);
  powerflow::storeZeroPair(J + 4919);
  powerflow::storeZeroPair(J + 4921);
  powerflow::storeZeroPair(J + 4923);
  powerflow::storeZeroPair(J + 4925);
  powerflow::storeZeroPair(J + 4927);
  powerflow::storeZeroPair(J + 4929);
  powerflow::storeZeroPair(J + 4931);
  J[4933] = V23U_20_23 * wV_20 + VVT_20_23 * wtheta_20 + V20U_20_23_wV_23 - VVT_20_23_wtheta_23;  // P_20
  powerflow::storeZeroPair(J + 4934);
  const double V23U_23_27_wV_27 = V23U_23_27 * wV_27;
  const double VVT_23_27_wtheta_27 = VVT_23_27 * wtheta_27;
  J[4936] = VVT_23_3_wtheta_3 - V23U_23_20_wV_20 + VVT_23_20_wtheta_20 - sumVU_23 * wV_23
      - sumVVT_23 * wtheta_23 - V23U_23_27_wV_27 + VVT_23_27_wtheta_27;  // P_23
  powerflow::storeZeroPair(J + 4937);
  J[4939] = 0.0;
  const double V27U_27_23_wV_23 = V27U_27_23 * wV_23;
  const double VVT_27_23_wtheta_23 = VVT_27_23 * wtheta_23;
  J[4940] = V27U_27_23_wV_23 - VVT_27_23_wtheta_23 + V23U_27_23 * wV_27 + VVT_27_23 * wtheta_27;  // P_27
  powerflow::storeZeroPair(J + 4941);
  powerflow::storeZeroPair(J + 4943);
  powerflow::storeZeroPair(J + 4945);
  powerflow::storeZeroPair(J + 4947);
  powerflow::storeZeroPair(J + 4949);
  powerflow::storeZeroPair(J + 4951);
  powerflow::storeZeroPair(J + 4953);
  powerflow::storeZeroPair(J + 4955);
  J[4957] = -V23T_20_23 * wV_20 + VVU_20_23 * wtheta_20 - V20T_20_23_wV_23 - VVU_20_23_wtheta_23;  // Q_20
  powerflow::storeZeroPair(J + 4958);
  const double V23T_23_27_wV_27 = V23T_23_27 * wV_27;
  const double VVU_23_27_wtheta_27 = VVU_23_27 * wtheta_27;
  J[4960] = VVU_23_3_wtheta_3 + V23T_23_20_wV_20 + VVU_23_20_wtheta_20 + sumVT_23 * wV_23
      - sumVVU_23 * wtheta_23 + V23T_23_27_wV_27 + VVU_23_27_wtheta_27;  // Q_23
  powerflow::storeZeroPair(J + 4961);
  J[4963] = 0.0;
  const double V27T_27_23_wV_23 = V27T_27_23 * wV_23;
  const double VVU_27_23_wtheta_23 = VVU_27_23 * wtheta_23;
  J[4964] = -V27T_27_23_wV_23 - VVU_27_23_wtheta_23 - V23T_27_23 * wV_27 + VVU_27_23 * wtheta_27;  // Q_27
  powerflow::storeZeroPair(J + 4965);
  J[4967] = 0.0;
  // -- second block, column V_24 (J offsets 4968-5021) --
  powerflow::storeZeroPair(J + 4968);
  J[4970] = 0.0;
  J[4971] = -V4U_4_24 * wtheta_4 + V4U_4_24 * wtheta_24;  // P_4
  powerflow::storeZeroPair(J + 4972);
  powerflow::storeZeroPair(J + 4974);
  powerflow::storeZeroPair(J + 4976);
  J[4978] = T_11_24 * wV_11 - V11U_11_24 * wtheta_11 + V11U_11_24 * wtheta_24;  // P_11
  powerflow::storeZeroPair(J + 4979);
  powerflow::storeZeroPair(J + 4981);
  powerflow::storeZeroPair(J + 4983);
  powerflow::storeZeroPair(J + 4985);
  powerflow::storeZeroPair(J + 4987);
  powerflow::storeZeroPair(J + 4989);
  J[4991] = V4U_24_4 * wtheta_4 + T_24_11 * wV_11 + V11U_24_11 * wtheta_11 + twoG_24_24 * wV_24
      - sumVU_24 * wtheta_24 + T_24_27 * wV_27 + V27U_24_27 * wtheta_27;  // P_24
  powerflow::storeZeroPair(J + 4992);
  J[4994] = V27U_27_24 * wtheta_24 + T_27_24 * wV_27 - V27U_27_24 * wtheta_27;  // P_27
  powerflow::storeZeroPair(J + 4995);
  powerflow::storeZeroPair(J + 4997);
  powerflow::storeZeroPair(J + 4999);
  J[5001] = 0.0;
  J[5002] = U_11_24 * wV_11 + V11T_11_24 * wtheta_11 - V11T_11_24 * wtheta_24;  // Q_11
  powerflow::storeZeroPair(J + 5003);
  powerflow::storeZeroPair(J + 5005);
  powerflow::storeZeroPair(J + 5007);
  powerflow::storeZeroPair(J + 5009);
  powerflow::storeZeroPair(J + 5011);
  powerflow::storeZeroPair(J + 5013);
  J[5015] = -V4T_24_4 * wtheta_4 + U_24_11 * wV_11 - V11T_24_11 * wtheta_11 - twoB_24_24 * wV_24
      + sumVT_24 * wtheta_24 + U_24_27 * wV_27 - V27T_24_27 * wtheta_27;  // Q_24
  powerflow::storeZeroPair(J + 5016);
  J[5018] = -V27T_27_24 * wtheta_24 + U_27_24 * wV_27 + V27T_27_24 * wtheta_27;  // Q_27
  powerflow::storeZeroPair(J + 5019);
  J[5021] = 0.0;
  // -- second block, column theta_24 (J offsets 5022-5075) --
  powerflow::storeZeroPair(J + 5022);
  J[5024] = 0.0;
  J[5025] = VVT_4_24 * wtheta_4 + V4U_4_24_wV_24 - VVT_4_24_wtheta_24;  // P_4
  powerflow::storeZeroPair(J + 5026);
  powerflow::storeZeroPair(J + 5028);
  powerflow::storeZeroPair(J + 5030);
  J[5032] = V24U_11_24 * wV_11 + VVT_11_24 * wtheta_11 + V11U_11_24 * wV_24
      - VVT_11_24 * wtheta_24;  // P_11
  powerflow::storeZeroPair(J + 5033);
  powerflow::storeZeroPair(J + 5035);
  powerflow::storeZeroPair(J + 5037);
  powerflow::storeZeroPair(J + 5039);
  powerflow::storeZeroPair(J + 5041);
  powerflow::storeZeroPair(J + 5043);
  const double V24U_24_27_wV_27 = V24U_24_27 * wV_27;
  const double VVT_24_27_wtheta_27 = VVT_24_27 * wtheta_27;
  J[5045] = VVT_24_4_wtheta_4 - V24U_24_11_wV_11 + VVT_24_11_wtheta_11 - sumVU_24 * wV_24
      - sumVVT_24 * wtheta_24 - V24U_24_27_wV_27 + VVT_24_27_wtheta_27;  // P_24
  powerflow::storeZeroPair(J + 5046);
  const double V27U_27_24_wV_24 = V27U_27_24 * wV_24;
  const double VVT_27_24_wtheta_24 = VVT_27_24 * wtheta_24;
  J[5048] = V27U_27_24_wV_24 - VVT_27_24_wtheta_24 + V24U_27_24 * wV_27 + VVT_27_24 * wtheta_27;  // P_27
  powerflow::storeZeroPair(J + 5049);
  powerflow::storeZeroPair(J + 5051);
  powerflow::storeZeroPair(J + 5053);
  J[5055] = 0.0;
  J[5056] = -V24T_11_24 * wV_11 + VVU_11_24 * wtheta_11 - V11T_11_24 * wV_24
      - VVU_11_24 * wtheta_24;  // Q_11
  powerflow::storeZeroPair(J + 5057);
  powerflow::storeZeroPair(J + 5059);
  powerflow::storeZeroPair(J + 5061);
  powerflow::storeZeroPair(J + 5063);
  powerflow::storeZeroPair(J + 5065);
  powerflow::storeZeroPair(J + 5067);
  const double V24T_24_27_wV_27 = V24T_24_27 * wV_27;
  const double VVU_24_27_wtheta_27 = VVU_24_27 * wtheta_27;
  J[5069] = VVU_24_4_wtheta_4 + V24T_24_11_wV_11 + VVU_24_11_wtheta_11 + sumVT_24 * wV_24
      - sumVVU_24 * wtheta_24 + V24T_24_27_wV_27 + VVU_24_27_wtheta_27;  // Q_24
  powerflow::storeZeroPair(J + 5070);
  const double V27T_27_24_wV_24 = V27T_27_24 * wV_24;
  const double VVU_27_24_wtheta_24 = VVU_27_24 * wtheta_24;
  J[5072] = -V27T_27_24_wV_24 - VVU_27_24_wtheta_24 - V24T_27_24 * wV_27 + VVU_27_24 * wtheta_27;  // Q_27
  powerflow::storeZeroPair(J + 5073);
  J[5075] = 0.0;
  // -- second block, column V_25 (J offsets 5076-5129) --
  powerflow::storeZeroPair(J + 5076);
  powerflow::storeZeroPair(J + 5078);
  powerflow::storeZeroPair(J + 5080);
  powerflow::storeZeroPair(J + 5082);
  powerflow::storeZeroPair(J + 5084);
  powerflow::storeZeroPair(J + 5086);
  powerflow::storeZeroPair(J + 5088);
  powerflow::storeZeroPair(J + 5090);
  powerflow::storeZeroPair(J + 5092);
  J[5094] = 0.0;
  J[5095] = T_20_25 * wV_20 - V20U_20_25 * wtheta_20 + V20U_20_25 * wtheta_25;  // P_20
  powerflow::storeZeroPair(J + 5096);
  powerflow::storeZeroPair(J + 5098);
  J[5100] = T_25_20 * wV_20 + V20U_25_20 * wtheta_20 + twoG_25_25 * wV_25 - sumVU_25 * wtheta_25
      + T_25_28 * wV_28 + V28U_25_28 * wtheta_28;  // P_25
  powerflow::storeZeroPair(J + 5101);
  J[5103] = V28U_28_25 * wtheta_25 + T_28_25 * wV_28 - V28U_28_25 * wtheta_28;  // P_28
  powerflow::storeZeroPair(J + 5104);
  powerflow::storeZeroPair(J + 5106);
  powerflow::storeZeroPair(J + 5108);
  powerflow::storeZeroPair(J + 5110);
  powerflow::storeZeroPair(J + 5112);
  powerflow::storeZeroPair(J + 5114);
  powerflow::storeZeroPair(J + 5116);
  J[5118] = 0.0;
  J[5119] = U_20_25 * wV_20 + V20T_20_25 * wtheta_20 - V20T_20_25 * wtheta_25;  // Q_20
  powerflow::storeZeroPair(J + 5120);
  powerflow::storeZeroPair(J + 5122);
  J[5124] = U_25_20 * wV_20 - V20T_25_20 * wtheta_20 - twoB_25_25 * wV_25 + sumVT_25 * wtheta_25
      + U_25_28 * wV_28 - V28T_25_28 * wtheta_28;  // Q_25
  powerflow::storeZeroPair(J + 5125);
  J[5127] = -V28T_28_25 * wtheta_25 + U_28_25 * wV_28 + V28T_28_25 * wtheta_28;  // Q_28
  powerflow::storeZeroPair(J + 5128);
  // -- second block, column theta_25 (J offsets 5130-5183) --
  powerflow::storeZeroPair(J + 5130);
  powerflow::storeZeroPair(J + 5132);
  powerflow::storeZeroPair(J + 5134);
  powerflow::storeZeroPair(J + 5136);
  powerflow::storeZeroPair(J + 5138);
  powerflow::storeZeroPair(J + 5140);
  powerflow::storeZeroPair(J + 5142);
  powerflow::storeZeroPair(J + 5144);
  powerflow::storeZeroPair(J + 5146);
  J[5148] = 0.0;
  J[5149] = V25U_20_25 * wV_20 + VVT_20_25 * wtheta_20 + V20U_20_25_wV_25 - VVT_20_25_wtheta_25;  // P_20
  powerflow::storeZeroPair(J + 5150);
  powerflow::storeZeroPair(J + 5152);
  const double V25U_25_28_wV_28 = V25U_25_28 * wV_28;
  const double VVT_25_28_wtheta_28 = VVT_25_28 * wtheta_28;
  J[5154] = -V25U_25_20_wV_20 + VVT_25_20_wtheta_20 - sumVU_25 * wV_25 - sumVVT_25 * wtheta_25
      - V25U_25_28_wV_28 + VVT_25_28_wtheta_28;  // P_25
  powerflow::storeZeroPair(J + 5155);
  const double V28U_28_25_wV_25 = V28U_28_25 * wV_25;
  const double VVT_28_25_wtheta_25 = VVT_28_25 * wtheta_25;
  J[5157] = V28U_28_25_wV_25 - VVT_28_25_wtheta_25 + V25U_28_25 * wV_28 + VVT_28_25 * wtheta_28;  // P_28
  powerflow::storeZeroPair(J + 5158);
  powerflow::storeZeroPair(J + 5160);
  powerflow::storeZeroPair(J + 5162);
  powerflow::storeZeroPair(J + 5164);
  powerflow::storeZeroPair(J + 5166);
  powerflow::storeZeroPair(J + 5168);
  powerflow::storeZeroPair(J + 5170);
  J[5172] = 0.0;
  J[5173] = -V25T_20_25 * wV_20 + VVU_20_25 * wtheta_20 - V20T_20_25_wV_25 - VVU_20_25_wtheta_25;  // Q_20
  powerflow::storeZeroPair(J + 5174);
  powerflow::storeZeroPair(J + 5176);
  const double V25T_25_28_wV_28 = V25T_25_28 * wV_28;
  const double VVU_25_28_wtheta_28 = VVU_25_28 * wtheta_28;
  J[5178] = V25T_25_20_wV_20 + VVU_25_20_wtheta_20 + sumVT_25 * wV_25 - sumVVU_25 * wtheta_25
      + V25T_25_28_wV_28 + VVU_25_28_wtheta_28;  // Q_25
  powerflow::storeZeroPair(J + 5179);
  const double V28T_28_25_wV_25 = V28T_28_25 * wV_25;
  const double VVU_28_25_wtheta_25 = VVU_28_25 * wtheta_25;
  J[5181] = -V28T_28_25_wV_25 - VVU_28_25_wtheta_25 - V25T_28_25 * wV_28 + VVU_28_25 * wtheta_28;  // Q_28
  powerflow::storeZeroPair(J + 5182);
  // -- second block, column V_26 (J offsets 5184-5237) --
  powerflow::storeZeroPair(J + 5184);
  powerflow::storeZeroPair(J + 5186);
  J[5188] = -V5U_5_26 * wtheta_5 + V5U_5_26 * wtheta_26;  // P_5
  powerflow::storeZeroPair(J + 5189);
  powerflow::storeZeroPair(J + 5191);
  powerflow::storeZeroPair(J + 5193);
  powerflow::storeZeroPair(J + 5195);
  powerflow::storeZeroPair(J + 5197);
  powerflow::storeZeroPair(J + 5199);
  powerflow::storeZeroPair(J + 5201);
  powerflow::storeZeroPair(J + 5203);
  powerflow::storeZeroPair(J + 5205);
  powerflow::storeZeroPair(J + 5207);
  J[5209] = V5U_26_5 * wtheta_5 + twoG_26_26 * wV_26 - sumVU_26 * wtheta_26 + T_26_27 * wV_27
      + V27U_26_27 * wtheta_27;  // P_26
  J[5210] = V27U_27_26 * wtheta_26 + T_27_26 * wV_27 - V27U_27_26 * wtheta_27;  // P_27
  powerflow::storeZeroPair(J + 5211);
  powerflow::storeZeroPair(J + 5213);
  powerflow::storeZeroPair(J + 5215);
  powerflow::storeZeroPair(J + 5217);
  powerflow::storeZeroPair(J + 5219);
  powerflow::storeZeroPair(J + 5221);
  powerflow::storeZeroPair(J + 5223);
  powerflow::storeZeroPair(J + 5225);
  powerflow::storeZeroPair(J + 5227);
  powerflow::storeZeroPair(J + 5229);
  powerflow::storeZeroPair(J + 5231);
  J[5233] = -V5T_26_5 * wtheta_5 - twoB_26_26 * wV_26 + sumVT_26 * wtheta_26 + U_26_27 * wV_27
      - V27T_26_27 * wtheta_27;  // Q_26
  J[5234] = -V27T_27_26 * wtheta_26 + U_27_26 * wV_27 + V27T_27_26 * wtheta_27;  // Q_27
  powerflow::storeZeroPair(J + 5235);
  J[5237] = 0.0;
  // -- second block, column theta_26 (J offsets 5238-5291) --
  powerflow::storeZeroPair(J + 5238);
  powerflow::storeZeroPair(J + 5240);
  J[5242] = VVT_5_26 * wtheta_5 + V5U_5_26_wV_26 - VVT_5_26_wtheta_26;  // P_5
  powerflow::storeZeroPair(J + 5243);
  powerflow::storeZeroPair(J + 5245);
  powerflow::storeZeroPair(J + 5247);
  powerflow::storeZeroPair(J + 5249);
  powerflow::storeZeroPair(J + 5251);
  powerflow::storeZeroPair(J + 5253);
  powerflow::storeZeroPair(J + 5255);
  powerflow::storeZeroPair(J + 5257);
  powerflow::storeZeroPair(J + 5259);
  powerflow::storeZeroPair(J + 5261);
  const double V26U_26_27_wV_27 = V26U_26_27 * wV_27;
  const double VVT_26_27_wtheta_27 = VVT_26_27 * wtheta_27;
  J[5263] = VVT_26_5_wtheta_5 - sumVU_26 * wV_26 - sumVVT_26 * wtheta_26 - V26U_26_27_wV_27
      + VVT_26_27_wtheta_27;  // P_26
  const double V27U_27_26_wV_26 = V27U_27_26 * wV_26;
  const double VVT_27_26_wtheta_26 = VVT_27_26 * wtheta_26;
  J[5264] = V27U_27_26_wV_26 - VVT_27_26_wtheta_26 + V26U_27_26 * wV_27 + VVT_27_26 * wtheta_27;  // P_27
  powerflow::storeZeroPair(J + 5265);
  powerflow::storeZeroPair(J + 5267);
  powerflow::storeZeroPair(J + 5269);
  powerflow::storeZeroPair(J + 5271);
  powerflow::storeZeroPair(J + 5273);
  powerflow::storeZeroPair(J + 5275);
  powerflow::storeZeroPair(J + 5277);
  powerflow::storeZeroPair(J + 5279);
  powerflow::storeZeroPair(J + 5281);
  powerflow::storeZeroPair(J + 5283);
  powerflow::storeZeroPair(J + 5285);
  const double V26T_26_27_wV_27 = V26T_26_27 * wV_27;
  const double VVU_26_27_wtheta_27 = VVU_26_27 * wtheta_27;
  J[5287] = VVU_26_5_wtheta_5 + sumVT_26 * wV_26 - sumVVU_26 * wtheta_26 + V26T_26_27_wV_27
      + VVU_26_27_wtheta_27;  // Q_26
  const double V27T_27_26_wV_26 = V27T_27_26 * wV_26;
  const double VVU_27_26_wtheta_26 = VVU_27_26 * wtheta_26;
  J[5288] = -V27T_27_26_wV_26 - VVU_27_26_wtheta_26 - V26T_27_26 * wV_27 + VVU_27_26 * wtheta_27;  // Q_27
  powerflow::storeZeroPair(J + 5289);
  J[5291] = 0.0;
  // -- second block, column V_27 (J offsets 5292-5345) --
  powerflow::storeZeroPair(J + 5292);
  J[5294] = 0.0;
  J[5295] = -V4U_4_27 * wtheta_4 + V4U_4_27 * wtheta_27;  // P_4
  J[5296] = 0.0;
  J[5297] = -V6U_6_27 * wtheta_6 + V6U_6_27 * wtheta_27;  // P_6
  powerflow::storeZeroPair(J + 5298);
  powerflow::storeZeroPair(J + 5300);
  powerflow::storeZeroPair(J + 5302);
  powerflow::storeZeroPair(J + 5304);
  powerflow::storeZeroPair(J + 5306);
  powerflow::storeZeroPair(J + 5308);
  J[5310] = 0.0;
  J[5311] = T_20_27 * wV_20 - V20U_20_27 * wtheta_20 + V20U_20_27 * wtheta_27;  // P_20
  powerflow::storeZeroPair(J + 5312);
  J[5314] = T_23_27 * wV_23 - V23U_23_27 * wtheta_23 + V23U_23_27 * wtheta_27;  // P_23
  J[5315] = T_24_27 * wV_24 - V24U_24_27 * wtheta_24 + V24U_24_27 * wtheta_27;  // P_24
  J[5316] = 0.0;
  J[5317] = T_26_27 * wV_26 - V26U_26_27 * wtheta_26 + V26U_26_27 * wtheta_27;  // P_26
  J[5318] = V4U_27_4 * wtheta_4 + V6U_27_6 * wtheta_6 + T_27_20 * wV_20 + V20U_27_20 * wtheta_20
      + T_27_23 * wV_23 + V23U_27_23 * wtheta_23 + T_27_24 * wV_24 + V24U_27_24 * wtheta_24
      + T_27_26 * wV_26 + V26U_27_26 * wtheta_26 + twoG_27_27 * wV_27 - sumVU_27 * wtheta_27
      + T_27_29 * wV_29 + V29U_27_29 * wtheta_29;  // P_27
  J[5319] = 0.0;
  J[5320] = V29U_29_27 * wtheta_27 + T_29_27 * wV_29 - V29U_29_27 * wtheta_29;  // P_29
  powerflow::storeZeroPair(J + 5321);
  powerflow::storeZeroPair(J + 5323);
  powerflow::storeZeroPair(J + 5325);
  powerflow::storeZeroPair(J + 5327);
  powerflow::storeZeroPair(J + 5329);
  powerflow::storeZeroPair(J + 5331);
  powerflow::storeZeroPair(J + 5333);
  J[5335] = U_20_27 * wV_20 + V20T_20_27 * wtheta_20 - V20T_20_27 * wtheta_27;  // Q_20
  powerflow::storeZeroPair(J + 5336);
  J[5338] = U_23_27 * wV_23 + V23T_23_27 * wtheta_23 - V23T_23_27 * wtheta_27;  // Q_23
  J[5339] = U_24_27 * wV_24 + V24T_24_27 * wtheta_24 - V24T_24_27 * wtheta_27;  // Q_24
  J[5340] = 0.0;
  J[5341] = U_26_27 * wV_26 + V26T_26_27 * wtheta_26 - V26T_26_27 * wtheta_27;  // Q_26
  J[5342] = -V4T_27_4 * wtheta_4 - V6T_27_6 * wtheta_6 + U_27_20 * wV_20 - V20T_27_20 * wtheta_20
      + U_27_23 * wV_23 - V23T_27_23 * wtheta_23 + U_27_24 * wV_24 - V24T_27_24 * wtheta_24
      + U_27_26 * wV_26 - V26T_27_26 * wtheta_26 - twoB_27_27 * wV_27 + sumVT_27 * wtheta_27
      + U_27_29 * wV_29 - V29T_27_29 * wtheta_29;  // Q_27
  J[5343] = 0.0;
  J[5344] = -V29T_29_27 * wtheta_27 + U_29_27 * wV_29 + V29T_29_27 * wtheta_29;  // Q_29
  J[5345] = 0.0;
  // -- second block, column theta_27 (J offsets 5346-5399) --
  powerflow::storeZeroPair(J + 5346);
  J[5348] = 0.0;
  J[5349] = VVT_4_27 * wtheta_4 + V4U_4_27_wV_27 - VVT_4_27_wtheta_27;  // P_4
  J[5350] = 0.0;
  J[5351] = VVT_6_27 * wtheta_6 + V6U_6_27_wV_27 - VVT_6_27_wtheta_27;  // P_6
  powerflow::storeZeroPair(J + 5352);
  powerflow::storeZeroPair(J + 5354);
  powerflow::storeZeroPair(J + 5356);
  powerflow::storeZeroPair(J + 5358);
  powerflow::storeZeroPair(J + 5360);
  powerflow::storeZeroPair(J + 5362);
  J[5364] = 0.0;
  J[5365] = V27U_20_27 * wV_20 + VVT_20_27 * wtheta_20 + V20U_20_27_wV_27 - VVT_20_27_wtheta_27;  // P_20
  powerflow::storeZeroPair(J + 5366);
  J[5368] = V27U_23_27 * wV_23 + VVT_23_27 * wtheta_23 + V23U_23_27_wV_27 - VVT_23_27_wtheta_27;  // P_23
  J[5369] = V27U_24_27 * wV_24 + VVT_24_27 * wtheta_24 + V24U_24_27_wV_27 - VVT_24_27_wtheta_27;  // P_24
  J[5370] = 0.0;
  J[5371] = V27U_26_27 * wV_26 + VVT_26_27 * wtheta_26 + V26U_26_27_wV_27 - VVT_26_27_wtheta_27;  // P_26
  const double V27U_27_29_wV_29 = V27U_27_29 * wV_29;
  const double VVT_27_29_wtheta_29 = VVT_27_29 * wtheta_29;
  J[5372] = VVT_27_4_wtheta_4 + VVT_27_6_wtheta_6 - V27U_27_20_wV_20 + VVT_27_20_wtheta_20
      - V27U_27_23_wV_23 + VVT_27_23_wtheta_23 - V27U_27_24_wV_24 + VVT_27_24_wtheta_24
      - V27U_27_26_wV_26 + VVT_27_26_wtheta_26 - sumVU_27 * wV_27 - sumVVT_27 * wtheta_27
      - V27U_27_29_wV_29 + VVT_27_29_wtheta_29;  // P_27
  J[5373] = 0.0;
  const double V29U_29_27_wV_27 = V29U_29_27 * wV_27;
  const double VVT_29_27_wtheta_27 = VVT_29_27 * wtheta_27;
  J[5374] = V29U_29_27_wV_27 - VVT_29_27_wtheta_27 + V27U_29_27 * wV_29 + VVT_29_27 * wtheta_29;  // P_29
  powerflow::storeZeroPair(J + 5375);
  powerflow::storeZeroPair(J + 5377);
  powerflow::storeZeroPair(J + 5379);
  powerflow::storeZeroPair(J + 5381);
  powerflow::storeZeroPair(J + 5383);
  powerflow::storeZeroPair(J + 5385);
  powerflow::storeZeroPair(J + 5387);
  J[5389] = -V27T_20_27 * wV_20 + VVU_20_27 * wtheta_20 - V20T_20_27_wV_27 - VVU_20_27_wtheta_27;  // Q_20
  powerflow::storeZeroPair(J + 5390);
  J[5392] = -V27T_23_27 * wV_23 + VVU_23_27 * wtheta_23 - V23T_23_27_wV_27 - VVU_23_27_wtheta_27;  // Q_23
  J[5393] = -V27T_24_27 * wV_24 + VVU_24_27 * wtheta_24 - V24T_24_27_wV_27 - VVU_24_27_wtheta_27;  // Q_24
  J[5394] = 0.0;
  J[5395] = -V27T_26_27 * wV_26 + VVU_26_27 * wtheta_26 - V26T_26_27_wV_27 - VVU_26_27_wtheta_27;  // Q_26
  const double V27T_27_29_wV_29 = V27T_27_29 * wV_29;
  const double VVU_27_29_wtheta_29 = VVU_27_29 * wtheta_29;
  J[5396] = VVU_27_4_wtheta_4 + VVU_27_6_wtheta_6 + V27T_27_20_wV_20 + VVU_27_20_wtheta_20
      + V27T_27_23_wV_23 + VVU_27_23_wtheta_23 + V27T_27_24_wV_24 + VVU_27_24_wtheta_24
      + V27T_27_26_wV_26 + VVU_27_26_wtheta_26 + sumVT_27 * wV_27 - sumVVU_27 * wtheta_27
      + V27T_27_29_wV_29 + VVU_27_29_wtheta_29;  // Q_27
  J[5397] = 0.0;
  const double V29T_29_27_wV_27 = V29T_29_27 * wV_27;
  const double VVU_29_27_wtheta_27 = VVU_29_27 * wtheta_27;
  J[5398] = -V29T_29_27_wV_27 - VVU_29_27_wtheta_27 - V27T_29_27 * wV_29 + VVU_29_27 * wtheta_29;  // Q_29
  J[5399] = 0.0;
  // -- second block, column V_28 (J offsets 5400-5453) --
  powerflow::storeZeroPair(J + 5400);
  powerflow::storeZeroPair(J + 5402);
  powerflow::storeZeroPair(J + 5404);
  J[5406] = 0.0;
  J[5407] = T_8_28 * wV_8 - V8U_8_28 * wtheta_8 + V8U_8_28 * wtheta_28;  // P_8
  powerflow::storeZeroPair(J + 5408);
  powerflow::storeZeroPair(J + 5410);
  powerflow::storeZeroPair(J + 5412);
  powerflow::storeZeroPair(J + 5414);
  powerflow::storeZeroPair(J + 5416);
  J[5418] = 0.0;
  J[5419] = T_20_28 * wV_20 - V20U_20_28 * wtheta_20 + V20U_20_28 * wtheta_28;  // P_20
  powerflow::storeZeroPair(J + 5420);
  powerflow::storeZeroPair(J + 5422);
  J[5424] = T_25_28 * wV_25 - V25U_25_28 * wtheta_25 + V25U_25_28 * wtheta_28;  // P_25
  powerflow::storeZeroPair(J + 5425);
  J[5427] = T_28_8 * wV_8 + V8U_28_8 * wtheta_8 + T_28_20 * wV_20 + V20U_28_20 * wtheta_20
      + T_28_25 * wV_25 + V25U_28_25 * wtheta_25 + twoG_28_28 * wV_28 - sumVU_28 * wtheta_28;  // P_28
  powerflow::storeZeroPair(J + 5428);
  J[5430] = 0.0;
  J[5431] = U_8_28 * wV_8 + V8T_8_28 * wtheta_8 - V8T_8_28 * wtheta_28;  // Q_8
  powerflow::storeZeroPair(J + 5432);
  powerflow::storeZeroPair(J + 5434);
  powerflow::storeZeroPair(J + 5436);
  powerflow::storeZeroPair(J + 5438);
  powerflow::storeZeroPair(J + 5440);
  J[5442] = 0.0;
  J[5443] = U_20_28 * wV_20 + V20T_20_28 * wtheta_20 - V20T_20_28 * wtheta_28;  // Q_20
  powerflow::storeZeroPair(J + 5444);
  powerflow::storeZeroPair(J + 5446);
  J[5448] = U_25_28 * wV_25 + V25T_25_28 * wtheta_25 - V25T_25_28 * wtheta_28;  // Q_25
  powerflow::storeZeroPair(J + 5449);
  J[5451] = U_28_8 * wV_8 - V8T_28_8 * wtheta_8 + U_28_20 * wV_20 - V20T_28_20 * wtheta_20
      + U_28_25 * wV_25 - V25T_28_25 * wtheta_25 - twoB_28_28 * wV_28 + sumVT_28 * wtheta_28;  // Q_28
  powerflow::storeZeroPair(J + 5452);
  // -- second block, column theta_28 (J offsets 5454-5507) --
  powerflow::storeZeroPair(J + 5454);
  powerflow::storeZeroPair(J + 5456);
  powerflow::storeZeroPair(J + 5458);
  J[5460] = 0.0;
  J[5461] = V28U_8_28 * wV_8 + VVT_8_28 * wtheta_8 + V8U_8_28 * wV_28 - VVT_8_28 * wtheta_28;  // P_8
  powerflow::storeZeroPair(J + 5462);
  powerflow::storeZeroPair(J + 5464);
  powerflow::storeZeroPair(J + 5466);
  powerflow::storeZeroPair(J + 5468);
  powerflow::storeZeroPair(J + 5470);
  J[5472] = 0.0;
  J[5473] = V28U_20_28 * wV_20 + VVT_20_28 * wtheta_20 + V20U_20_28_wV_28 - VVT_20_28_wtheta_28;  // P_20
  powerflow::storeZeroPair(J + 5474);
  powerflow::storeZeroPair(J + 5476);
  J[5478] = V28U_25_28 * wV_25 + VVT_25_28 * wtheta_25 + V25U_25_28_wV_28 - VVT_25_28_wtheta_28;  // P_25
  powerflow::storeZeroPair(J + 5479);
  J[5481] = -V28U_28_8_wV_8 + VVT_28_8_wtheta_8 - V28U_28_20_wV_20 + VVT_28_20_wtheta_20
      - V28U_28_25_wV_25 + VVT_28_25_wtheta_25 - sumVU_28 * wV_28 - sumVVT_28 * wtheta_28;  // P_28
  powerflow::storeZeroPair(J + 5482);
  J[5484] = 0.0;
  J[5485] = -V28T_8_28 * wV_8 + VVU_8_28 * wtheta_8 - V8T_8_28 * wV_28 - VVU_8_28 * wtheta_28;  // Q_8
  powerflow::storeZeroPair(J + 5486);
  powerflow::storeZeroPair(J + 5488);
  powerflow::storeZeroPair(J + 5490);
  powerflow::storeZeroPair(J + 5492);
  powerflow::storeZeroPair(J + 5494);
  J[5496] = 0.0;
  J[5497] = -V28T_20_28 * wV_20 + VVU_20_28 * wtheta_20 - V20T_20_28_wV_28 - VVU_20_28_wtheta_28;  // Q_20
  powerflow::storeZeroPair(J + 5498);
  powerflow::storeZeroPair(J + 5500);
  J[5502] = -V28T_25_28 * wV_25 + VVU_25_28 * wtheta_25 - V25T_25_28_wV_28 - VVU_25_28_wtheta_28;  // Q_25
  powerflow::storeZeroPair(J + 5503);
  J[5505] = V28T_28_8_wV_8 + VVU_28_8_wtheta_8 + V28T_28_20_wV_20 + VVU_28_20_wtheta_20
      + V28T_28_25_wV_25 + VVU_28_25_wtheta_25 + sumVT_28 * wV_28 - sumVVU_28 * wtheta_28;  // Q_28
  powerflow::storeZeroPair(J + 5506);
  // -- second block, column V_29 (J offsets 5508-5561) --
  powerflow::storeZeroPair(J + 5508);
  powerflow::storeZeroPair(J + 5510);
  J[5512] = 0.0;
  J[5513] = -V6U_6_29 * wtheta_6 + V6U_6_29 * wtheta_29;  // P_6
  powerflow::storeZeroPair(J + 5514);
  powerflow::storeZeroPair(J + 5516);
  powerflow::storeZeroPair(J + 5518);
  powerflow::storeZeroPair(J + 5520);
  powerflow::storeZeroPair(J + 5522);
  J[5524] = T_17_29 * wV_17 - V17U_17_29 * wtheta_17 + V17U_17_29 * wtheta_29;  // P_17
  powerflow::storeZeroPair(J + 5525);
  powerflow::storeZeroPair(J + 5527);
  powerflow::storeZeroPair(J + 5529);
  powerflow::storeZeroPair(J + 5531);
  J[5533] = 0.0;
  J[5534] = T_27_29 * wV_27 - V27U_27_29 * wtheta_27 + V27U_27_29 * wtheta_29;  // P_27
  J[5535] = 0.0;
  J[5536] = V6U_29_6 * wtheta_6 + T_29_17 * wV_17 + V17U_29_17 * wtheta_17 + T_29_27 * wV_27
      + V27U_29_27 * wtheta_27 + twoG_29_29 * wV_29 - sumVU_29 * wtheta_29 + T_29_30 * wV_30
      + V30U_29_30 * wtheta_30;  // P_29
  J[5537] = V30U_30_29 * wtheta_29 + T_30_29 * wV_30 - V30U_30_29 * wtheta_30;  // P_30
  powerflow::storeZeroPair(J + 5538);
  powerflow::storeZeroPair(J + 5540);
  powerflow::storeZeroPair(J + 5542);
  powerflow::storeZeroPair(J + 5544);
  powerflow::storeZeroPair(J + 5546);
  J[5548] = U_17_29 * wV_17 + V17T_17_29 * wtheta_17 - V17T_17_29 * wtheta_29;  // Q_17
  powerflow::storeZeroPair(J + 5549);
  powerflow::storeZeroPair(J + 5551);
  powerflow::storeZeroPair(J + 5553);
  powerflow::storeZeroPair(J + 5555);
  J[5557] = 0.0;
  J[5558] = U_27_29 * wV_27 + V27T_27_29 * wtheta_27 - V27T_27_29 * wtheta_29;  // Q_27
  J[5559] = 0.0;
  J[5560] = -V6T_29_6 * wtheta_6 + U_29_17 * wV_17 - V17T_29_17 * wtheta_17 + U_29_27 * wV_27
      - V27T_29_27 * wtheta_27 - twoB_29_29 * wV_29 + sumVT_29 * wtheta_29 + U_29_30 * wV_30
      - V30T_29_30 * wtheta_30;  // Q_29
  J[5561] = -V30T_30_29 * wtheta_29 + U_30_29 * wV_30 + V30T_30_29 * wtheta_30;  // Q_30
  // -- second block, column theta_29 (J offsets 5562-5615) --
  powerflow::storeZeroPair(J + 5562);
  powerflow::storeZeroPair(J + 5564);
  J[5566] = 0.0;
  J[5567] = VVT_6_29 * wtheta_6 + V6U_6_29_wV_29 - VVT_6_29_wtheta_29;  // P_6
  powerflow::storeZeroPair(J + 5568);
  powerflow::storeZeroPair(J + 5570);
  powerflow::storeZeroPair(J + 5572);
  powerflow::storeZeroPair(J + 5574);
  powerflow::storeZeroPair(J + 5576);
  J[5578] = V29U_17_29 * wV_17 + VVT_17_29 * wtheta_17 + V17U_17_29_wV_29 - VVT_17_29_wtheta_29;  // P_17
  powerflow::storeZeroPair(J + 5579);
  powerflow::storeZeroPair(J + 5581);
  powerflow::storeZeroPair(J + 5583);
  powerflow::storeZeroPair(J + 5585);
  J[5587] = 0.0;
  J[5588] = V29U_27_29 * wV_27 + VVT_27_29 * wtheta_27 + V27U_27_29_wV_29 - VVT_27_29_wtheta_29;  // P_27
  J[5589] = 0.0;
  const double V29U_29_30_wV_30 = V29U_29_30 * wV_30;
  const double VVT_29_30_wtheta_30 = VVT_29_30 * wtheta_30;
  J[5590] = VVT_29_6_wtheta_6 - V29U_29_17_wV_17 + VVT_29_17_wtheta_17 - V29U_29_27_wV_27
      + VVT_29_27_wtheta_27 - sumVU_29 * wV_29 - sumVVT_29 * wtheta_29 - V29U_29_30_wV_30
      + VVT_29_30_wtheta_30;  // P_29
  const double V30U_30_29_wV_29 = V30U_30_29 * wV_29;
  const double VVT_30_29_wtheta_29 = VVT_30_29 * wtheta_29;
  J[5591] = V30U_30_29_wV_29 - VVT_30_29_wtheta_29 + V29U_30_29 * wV_30 + VVT_30_29 * wtheta_30;  // P_30
  powerflow::storeZeroPair(J + 5592);
  powerflow::storeZeroPair(J + 5594);
  powerflow::storeZeroPair(J + 5596);
  powerflow::storeZeroPair(J + 5598);
  powerflow::storeZeroPair(J + 5600);
  J[5602] = -V29T_17_29 * wV_17 + VVU_17_29 * wtheta_17 - V17T_17_29_wV_29 - VVU_17_29_wtheta_29;  // Q_17
  powerflow::storeZeroPair(J + 5603);
  powerflow::storeZeroPair(J + 5605);
  powerflow::storeZeroPair(J + 5607);
  powerflow::storeZeroPair(J + 5609);
  J[5611] = 0.0;
  J[5612] = -V29T_27_29 * wV_27 + VVU_27_29 * wtheta_27 - V27T_27_29_wV_29 - VVU_27_29_wtheta_29;  // Q_27
  J[5613] = 0.0;
  const double V29T_29_30_wV_30 = V29T_29_30 * wV_30;
  const double VVU_29_30_wtheta_30 = VVU_29_30 * wtheta_30;
  J[5614] = VVU_29_6_wtheta_6 + V29T_29_17_wV_17 + VVU_29_17_wtheta_17 + V29T_29_27_wV_27
      + VVU_29_27_wtheta_27 + sumVT_29 * wV_29 - sumVVU_29 * wtheta_29 + V29T_29_30_wV_30
      + VVU_29_30_wtheta_30;  // Q_29
  const double V30T_30_29_wV_29 = V30T_30_29 * wV_29;
  const double VVU_30_29_wtheta_29 = VVU_30_29 * wtheta_29;
  J[5615] = -V30T_30_29_wV_29 - VVU_30_29_wtheta_29 - V29T_30_29 * wV_30 + VVU_30_29 * wtheta_30;  // Q_30
  // -- second block, column V_30 (J offsets 5616-5669) --
  const double V1U_1_30 = V_1 * U_1_30;
  J[5616] = V1U_1_30 * wtheta_30;  // P_1
  powerflow::storeZeroPair(J + 5617);
  powerflow::storeZeroPair(J + 5619);
  powerflow::storeZeroPair(J + 5621);
  powerflow::storeZeroPair(J + 5623);
  powerflow::storeZeroPair(J + 5625);
  powerflow::storeZeroPair(J + 5627);
  powerflow::storeZeroPair(J + 5629);
  powerflow::storeZeroPair(J + 5631);
  powerflow::storeZeroPair(J + 5633);
  powerflow::storeZeroPair(J + 5635);
  powerflow::storeZeroPair(J + 5637);
  powerflow::storeZeroPair(J + 5639);
  powerflow::storeZeroPair(J + 5641);
  J[5643] = 0.0;
  J[5644] = T_29_30 * wV_29 - V29U_29_30 * wtheta_29 + V29U_29_30 * wtheta_30;  // P_29
  J[5645] = T_30_29 * wV_29 + V29U_30_29 * wtheta_29 + twoG_30_30 * wV_30 - sumVU_30 * wtheta_30;  // P_30
  powerflow::storeZeroPair(J + 5646);
  powerflow::storeZeroPair(J + 5648);
  powerflow::storeZeroPair(J + 5650);
  powerflow::storeZeroPair(J + 5652);
  powerflow::storeZeroPair(J + 5654);
  powerflow::storeZeroPair(J + 5656);
  powerflow::storeZeroPair(J + 5658);
  powerflow::storeZeroPair(J + 5660);
  powerflow::storeZeroPair(J + 5662);
  powerflow::storeZeroPair(J + 5664);
  powerflow::storeZeroPair(J + 5666);
  J[5668] = U_29_30 * wV_29 + V29T_29_30 * wtheta_29 - V29T_29_30 * wtheta_30;  // Q_29
  J[5669] = U_30_29 * wV_29 - V29T_30_29 * wtheta_29 - twoB_30_30 * wV_30 + sumVT_30 * wtheta_30;  // Q_30
  // -- second block, column theta_30 (J offsets 5670-5723) --
  J[5670] = V1U_1_30 * wV_30 - VVT_1_30 * wtheta_30;  // P_1
  powerflow::storeZeroPair(J + 5671);
  powerflow::storeZeroPair(J + 5673);
  powerflow::storeZeroPair(J + 5675);
  powerflow::storeZeroPair(J + 5677);
  powerflow::storeZeroPair(J + 5679);
  powerflow::storeZeroPair(J + 5681);
  powerflow::storeZeroPair(J + 5683);
  powerflow::storeZeroPair(J + 5685);
  powerflow::storeZeroPair(J + 5687);
  powerflow::storeZeroPair(J + 5689);
  powerflow::storeZeroPair(J + 5691);
  powerflow::storeZeroPair(J + 5693);
  powerflow::storeZeroPair(J + 5695);
  J[5697] = 0.0;
  J[5698] = V30U_29_30 * wV_29 + VVT_29_30 * wtheta_29 + V29U_29_30_wV_30 - VVT_29_30_wtheta_30;  // P_29
  J[5699] = -V30U_30_29_wV_29 + VVT_30_29_wtheta_29 - sumVU_30 * wV_30 - sumVVT_30 * wtheta_30;  // P_30
  powerflow::storeZeroPair(J + 5700);
  powerflow::storeZeroPair(J + 5702);
  powerflow::storeZeroPair(J + 5704);
  powerflow::storeZeroPair(J + 5706);
  powerflow::storeZeroPair(J + 5708);
  powerflow::storeZeroPair(J + 5710);
  powerflow::storeZeroPair(J + 5712);
  powerflow::storeZeroPair(J + 5714);
  powerflow::storeZeroPair(J + 5716);
  powerflow::storeZeroPair(J + 5718);
  powerflow::storeZeroPair(J + 5720);
  J[5722] = -V30T_29_30 * wV_29 + VVU_29_30 * wtheta_29 - V29T_29_30_wV_30 - VVU_29_30_wtheta_30;  // Q_29
  J[5723] = V30T_30_29_wV_29 + VVU_30_29_wtheta_29 + sumVT_30 * wV_30 - sumVVU_30 * wtheta_30;  // Q_30
}

}  // namespace pf30

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  static const powerflow::DenseEvaluatorShape kShape = {54, 53, 230};
  powerflow::runDenseEntry(kShape, pf30::evaluateModel, nlhs, plhs, nrhs, prhs);
}
