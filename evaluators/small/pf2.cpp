// pf2: straight-line evaluation of the MismatchVector and the ExtendedJacobian of one fixed
// 2-bus network.
//   [F, J] = pf2(p, x, s, w)    p NetworkParameters (9), x StateVector (2: V_2, theta_2),
//                               s InjectionVector (3), w DirectionVector (2: wV_2, wtheta_2);
//                               F 3 x 1 (rows P_1, P_2, Q_2), J 3 x 4 (columns V_2, theta_2,
//                               then the second block of both)
// Network: 2 buses, 1 fixed-magnitude bus (the reference, theta_1 = 0); pair (1,2); layout
// full: p = [V_1, B_11 (never read), B_21, B_12, B_22, G_11, G_21, G_12, G_22].
// Closed forms, with c = cos theta_2 and s = sin theta_2 (theta_12 = -theta_2):
//   T_12 = G_12 c - B_12 s     U_12 = -G_12 s - B_12 c
//   T_21 = G_21 c + B_21 s     U_21 =  G_21 s - B_21 c
//   P_1 = V_1^2 G_11 + V_1 V_2 T_12    P_2 = V_2^2 G_22 + V_1 V_2 T_21
//   Q_2 = -V_2^2 B_22 + V_1 V_2 U_21
#include <cmath>

#include "evaluators/common/dense_entry.h"
#include "evaluators/small/pf2.h"

namespace pf2 {

void evaluateModel(double* F, double* J, const double* p, const double* x, const double* s,
                   const double* w) {
  // Inputs.
  const double V_1 = p[0];
  const double B_21 = p[2];
  const double B_12 = p[3];
  const double B_22 = p[4];
  const double G_11 = p[5];
  const double G_21 = p[6];
  const double G_12 = p[7];
  const double G_22 = p[8];
  const double V_2 = x[0];
  const double theta_2 = x[1];
  const double wV_2 = w[0];
  const double wtheta_2 = w[1];

  // The one cosine and the one sine of the call.
  const double c_12 = std::cos(theta_2);
  const double s_21 = std::sin(theta_2);

  // Pair factors and their products with magnitudes.
  const double T_12 = G_12 * c_12 - B_12 * s_21;
  const double U_12 = -G_12 * s_21 - B_12 * c_12;
  const double T_21 = G_21 * c_12 + B_21 * s_21;
  const double U_21 = G_21 * s_21 - B_21 * c_12;
  const double V_1V_2 = V_1 * V_2;
  const double V_2V_2 = V_2 * V_2;  // rows P_2 and Q_2 share it
  const double V_1T_12 = V_1 * T_12;
  const double V_1U_12 = V_1 * U_12;
  const double V_1T_21 = V_1 * T_21;
  const double V_1U_21 = V_1 * U_21;
  const double V_1V_2T_12 = V_1V_2 * T_12;
  const double V_1V_2T_21 = V_1V_2 * T_21;
  const double V_1V_2U_21 = V_1V_2 * U_21;
  const double twoG_22 = 2.0 * G_22;
  const double twoB_22 = 2.0 * B_22;

  // -- MismatchVector: rows P_1, P_2, Q_2 --
  F[0] = V_1 * V_1 * G_11 + V_1V_2T_12 - s[0];
  F[1] = V_2V_2 * G_22 + V_1V_2T_21 - s[1];
  F[2] = -(V_2V_2 * B_22) + V_1V_2U_21 - s[2];

  // -- column 1: V_2 --
  J[0] = V_1T_12;                      // row P_1
  J[1] = twoG_22 * V_2 + V_1T_21;      // row P_2
  J[2] = -(twoB_22 * V_2) + V_1U_21;   // row Q_2
  // -- column 2: theta_2 --
  J[3] = V_1V_2 * U_12;                // row P_1
  J[4] = -V_1V_2U_21;                  // row P_2
  J[5] = V_1V_2T_21;                   // row Q_2
  // -- column 3: second-block V_2 --
  J[6] = V_1U_12 * wtheta_2;                     // row P_1
  J[7] = twoG_22 * wV_2 - V_1U_21 * wtheta_2;    // row P_2
  J[8] = -(twoB_22 * wV_2) + V_1T_21 * wtheta_2; // row Q_2
  // -- column 4: second-block theta_2 --
  J[9] = V_1U_12 * wV_2 - V_1V_2T_12 * wtheta_2;   // row P_1
  J[10] = -(V_1U_21 * wV_2) - V_1V_2T_21 * wtheta_2; // row P_2
  J[11] = V_1T_21 * wV_2 - V_1V_2U_21 * wtheta_2;  // row Q_2
}

}  // namespace pf2

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  static const powerflow::DenseEvaluatorShape kShape = {3, 2, 9};
  powerflow::runDenseEntry(kShape, pf2::evaluateModel, nlhs, plhs, nrhs, prhs);
}
