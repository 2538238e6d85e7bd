// value_terms.h - every output of pf118 as a signed sum over nodes of the graph.
//
// The closed forms, for bus i, neighbour j, stored sine s of the pair (sine of the higher
// bus's angle minus the lower's; sigma = +1 when i is the higher bus, else -1):
//   T_ij = G_ij c + sigma B_ij s        U_ij = sigma G_ij s - B_ij c
//   P_i = V_i^2 G_ii + sum_j V_i V_j T_ij            Q_i = -V_i^2 B_ii + sum_j V_i V_j U_ij
// with the products held as (V_i G_ij)(V_j c), (V_i B_ij)(V_j s), ... The first block and the
// second block follow from them; a second-block coefficient that equals a first-block value,
// sign included, is that value read back from the value array.
#ifndef PF_EMITTER_PF118_VALUE_TERMS_H
#define PF_EMITTER_PF118_VALUE_TERMS_H

#include <map>
#include <tuple>
#include <vector>

#include "evaluators/common/network.h"
#include "evaluators/emitter/pf118/expression_graph.h"

namespace pf118emit {

// The quantities that first-block values and second-block coefficients are made of; the
// Sum kinds run over nbr(i) (j unused), and over a single neighbour they are that term.
enum class Quantity {
  VVT,     // V_i V_j T_ij
  VVU,     // V_i V_j U_ij
  ViT,     // V_i T_ij
  ViU,     // V_i U_ij
  VjT,     // V_j T_ij
  VjU,     // V_j U_ij
  T,       // T_ij
  U,       // U_ij
  SumVVT,  // sum_n V_i V_n T_in
  SumVVU,
  SumVjT,  // sum_n V_n T_in
  SumVjU
};

struct SignedQuantity {
  int sign;
  Quantity kind;
  int i, j;
  bool operator<(const SignedQuantity& o) const {
    return std::tie(sign, kind, i, j) < std::tie(o.sign, o.kind, o.i, o.j);
  }
};

class ValueTerms {
 public:
  ValueTerms(ExpressionGraph& graph, const powerflow::NetworkIndex& index);

  const powerflow::NetworkIndex& index() const { return ix_; }
  int firstBlockEntries() const { return columnStart_[ix_.stateCount()]; }
  int entryCount() const { return 2 * firstBlockEntries(); }
  // Value entry of (row, column); -1 for a structural zero.
  int entryOf(int row, int column) const;
  int columnOfEntry(int entry) const;
  int rowOfEntry(int entry) const;
  const std::vector<int>& columnStarts() const { return columnStart_; }

  // Mismatch row r, from products only (no sum is set aside).
  std::vector<Term> mismatchRow(int row);
  // First-block value: flat (products only) or from the quantities' sums.
  std::vector<Term> firstBlockValue(int entry, bool flat);
  // Second-block value in universe u; readBack: take coefficients equal to a first-block
  // value from the value array.
  std::vector<Term> secondBlockValue(int entry, int universe, bool readBack);

  // Sine and cosine nodes of a pair in a universe.
  int sineOf(int universe, int a, int b);
  int cosineOf(int universe, int a, int b);

  // Names for comments.
  std::string rowName(int row) const;
  std::string columnName(int column) const;

 private:
  int V(int u, int bus);
  int theta(int u, int bus);
  int G(int u, int i, int j);
  int B(int u, int i, int j);
  int wTheta(int u, int bus);
  int wV(int u, int bus);
  int difference(int u, int a, int b);
  int sigma(int i, int j) const { return i > j ? 1 : -1; }
  Term quantity(int u, Quantity kind, int i, int j);
  SignedQuantity canonical(SignedQuantity q) const;
  std::vector<Term> flatten(Term t) const;
  void addCoefficient(std::vector<Term>& terms, int u, bool readBack, SignedQuantity q, int w);

  ExpressionGraph& g_;
  const powerflow::NetworkIndex& ix_;
  std::vector<int> columnStart_;
  std::map<SignedQuantity, int> firstBlockEntryOf_;  // the value of each first-block entry
};

}  // namespace pf118emit

#endif  // PF_EMITTER_PF118_VALUE_TERMS_H
