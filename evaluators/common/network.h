// network.h - the network an evaluator encodes, and every index map of its inputs and outputs.
//
//   A network is fixed by N (buses 1..N), n_f (buses 1..n_f have a given magnitude, bus 1 is
//   the angle reference), the coupled bus pairs {a, b} and the layout of NetworkParameters.
//
//   NetworkParameters  V_1..V_nf, then B, then G: every entry column by column (full layout)
//                      or only the pattern entries (packed layout: diagonal and both
//                      orientations of every pair, column by column, rows ascending)
//   StateVector        theta_2..theta_nf, then V_k, theta_k of every PQ bus k      (n_x)
//   DirectionVector    indexed like the StateVector                                 (n_x)
//   InjectionVector    P of buses 1..N, then Q of every PQ bus                      (n_eq)
//   MismatchVector     row P_i = i-1, row Q_k = N + (k - n_f - 1)                   (n_eq)
//   ExtendedJacobian   n_eq x 2 n_x, column-major: columns 0..n_x-1 are dF/dx, column
//                      n_x + m is d(F_x w)/dx_m; cell (r, q) lies at q * n_eq + r
//
// All offsets are 0-based; bus numbers count from 1. An index of -1 means "no such element".
#ifndef PF_EVALUATORS_NETWORK_H
#define PF_EVALUATORS_NETWORK_H

#include <string>
#include <vector>

namespace powerflow {

enum class ParameterLayout { Full, Packed };

struct BusPair {
  int a;  // lower bus number
  int b;  // higher bus number
};

// The data that fixes an evaluator.
struct NetworkDescription {
  std::string name;
  int busCount;            // N
  int fixedCount;          // n_f
  std::vector<BusPair> pairs;
  ParameterLayout layout;
};

// Index maps of one network, computed once from its description.
class NetworkIndex {
 public:
  explicit NetworkIndex(const NetworkDescription& network);

  const NetworkDescription& network() const { return network_; }
  int busCount() const { return N_; }          // N
  int fixedCount() const { return nf_; }       // n_f
  int pqCount() const { return N_ - nf_; }     // n_pq
  int stateCount() const { return nx_; }       // n_x
  int equationCount() const { return neq_; }   // n_eq
  int patternCount() const { return nnz_; }    // nnz of each matrix's pattern
  bool isPq(int bus) const { return bus > nf_; }

  // Buses coupled to bus, ascending.
  const std::vector<int>& neighbours(int bus) const { return neighbours_[bus]; }
  bool coupled(int i, int j) const;

  // k(i, j): place of entry (i, j) in the compressed-column enumeration of the pattern.
  int packedPosition(int i, int j) const;

  // NetworkParameters.
  int parameterCount() const;
  int magnitudeParameter(int bus) const { return bus <= nf_ ? bus - 1 : -1; }
  int susceptanceParameter(int i, int j) const;  // B_ij
  int conductanceParameter(int i, int j) const;  // G_ij

  // StateVector and DirectionVector.
  int angleState(int bus) const;      // theta_bus; -1 for bus 1
  int magnitudeState(int bus) const;  // V_bus; -1 for fixed-magnitude buses
  int busOfState(int m) const;
  bool isAngleState(int m) const;

  // InjectionVector, MismatchVector and Jacobian rows.
  int pRow(int bus) const { return bus - 1; }
  int qRow(int bus) const { return isPq(bus) ? N_ + (bus - nf_ - 1) : -1; }
  int busOfRow(int r) const { return r < N_ ? r + 1 : r - N_ + nf_ + 1; }
  bool isQRow(int r) const { return r >= N_; }

  // ExtendedJacobian (dense): offset of cell (row, column), 0 <= column < 2 n_x.
  int cellOffset(int row, int column) const { return column * neq_ + row; }
  int jacobianSize() const { return neq_ * 2 * nx_; }

  // Structural pattern: the rows of the column of state element m (either block): P rows of
  // the state's bus and of its neighbours ascending, then the Q rows of the PQ buses among
  // them ascending.
  const std::vector<int>& columnRows(int m) const { return columnRows_[m % nx_]; }
  bool structurallyNonzero(int row, int column) const;
  int nonzerosPerBlock() const;

 private:
  NetworkDescription network_;
  int N_, nf_, nx_, neq_, nnz_;
  std::vector<std::vector<int>> neighbours_;   // [bus], bus 1..N
  std::vector<int> columnStart_;               // [bus]: first pattern place of column bus
  std::vector<std::vector<int>> columnRows_;   // [m]
};

}  // namespace powerflow

#endif  // PF_EVALUATORS_NETWORK_H
