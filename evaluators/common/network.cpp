// network.cpp - index maps of a network description.
#include "evaluators/common/network.h"

#include <algorithm>
#include <stdexcept>

namespace powerflow {

// n_x counts n_f - 1 fixed-bus angles plus V and theta per PQ bus, n_eq one P row per bus plus one
// Q row per PQ bus, and nnz the diagonal plus both orientations of each pair. For pf3a (N 3, n_f
// 2, pairs {1, 3}, {2, 3}): n_x = 1 + 2 = 3, n_eq = 3 + 1 = 4, nnz = 3 + 4 = 7.
NetworkIndex::NetworkIndex(const NetworkDescription& network)
    : network_(network),
      N_(network.busCount),
      nf_(network.fixedCount),
      nx_((network.fixedCount - 1) + 2 * (network.busCount - network.fixedCount)),
      neq_(network.busCount + (network.busCount - network.fixedCount)),
      nnz_(network.busCount + 2 * static_cast<int>(network.pairs.size())),
      neighbours_(static_cast<std::size_t>(network.busCount) + 1),
      columnStart_(static_cast<std::size_t>(network.busCount) + 2, 0) {
  for (const BusPair& pair : network.pairs) {
    if (pair.a < 1 || pair.b > N_ || pair.a >= pair.b) {
      throw std::invalid_argument(network.name + ": bad pair");
    }
    neighbours_[pair.a].push_back(pair.b);
    neighbours_[pair.b].push_back(pair.a);
  }
  for (auto& list : neighbours_) std::sort(list.begin(), list.end());
  // Prefix sums: column bus holds its diagonal plus one entry per neighbour. For pf3a,
  // columnStart_[1..4] = 0, 2, 4, 7.
  for (int bus = 1; bus <= N_; ++bus) {
    columnStart_[bus + 1] = columnStart_[bus] + 1 + static_cast<int>(neighbours_[bus].size());
  }
  // Every state element gets its own row list, so a V and a theta of the same bus hold equal
  // lists.
  for (int m = 0; m < nx_; ++m) {
    const int bus = busOfState(m);
    std::vector<int> buses = neighbours_[bus];
    buses.push_back(bus);
    std::sort(buses.begin(), buses.end());
    std::vector<int> rows;
    for (int b : buses) rows.push_back(pRow(b));
    for (int b : buses) {
      if (isPq(b)) rows.push_back(qRow(b));
    }
    columnRows_.push_back(rows);
  }
}

bool NetworkIndex::coupled(int i, int j) const {
  const auto& list = neighbours_[i];
  return std::binary_search(list.begin(), list.end(), j);
}

// Counts, from the start of column j, the diagonal and the neighbours whose row lies above i. For
// pf3a, (2, 3) gives 4 plus neighbour 1 = 5; (3, 1) gives 0 plus the diagonal = 1; (3, 3) gives 4
// plus neighbours 1 and 2 = 6.
int NetworkIndex::packedPosition(int i, int j) const {
  if (i != j && !coupled(i, j)) return -1;
  int place = columnStart_[j];
  if (j < i) ++place;  // the diagonal entry precedes the rows below it
  for (int n : neighbours_[j]) {
    if (n < i) ++place;
  }
  return place;
}

int NetworkIndex::parameterCount() const {
  return network_.layout == ParameterLayout::Full ? nf_ + 2 * N_ * N_ : nf_ + 2 * nnz_;
}

int NetworkIndex::susceptanceParameter(int i, int j) const {
  if (network_.layout == ParameterLayout::Full) return nf_ + (j - 1) * N_ + (i - 1);
  const int k = packedPosition(i, j);
  return k < 0 ? -1 : nf_ + k;
}

int NetworkIndex::conductanceParameter(int i, int j) const {
  if (network_.layout == ParameterLayout::Full) return nf_ + N_ * N_ + (j - 1) * N_ + (i - 1);
  const int k = packedPosition(i, j);
  return k < 0 ? -1 : nf_ + nnz_ + k;
}

// Bus 1 has no angle and buses 2..n_f take offsets 0..n_f-2. PQ bus k's V sits at (n_f - 1) + 2 (k
// - n_f - 1) with its theta just after, so in pf3a bus 3 has V at 1 and theta at 2.
int NetworkIndex::angleState(int bus) const {
  if (bus <= 1) return -1;
  if (bus <= nf_) return bus - 2;
  return (nf_ - 1) + 2 * (bus - nf_ - 1) + 1;
}

int NetworkIndex::magnitudeState(int bus) const {
  return isPq(bus) ? (nf_ - 1) + 2 * (bus - nf_ - 1) : -1;
}

// Inverse of angleState and magnitudeState: in pf3a, m = 1 and m = 2 both give 2 + 1 + 0 = 3.
int NetworkIndex::busOfState(int m) const {
  if (m < nf_ - 1) return m + 2;
  return nf_ + 1 + (m - (nf_ - 1)) / 2;
}

bool NetworkIndex::isAngleState(int m) const {
  return m < nf_ - 1 || (m - (nf_ - 1)) % 2 == 1;
}

bool NetworkIndex::structurallyNonzero(int row, int column) const {
  const auto& rows = columnRows(column);
  return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// Counts one block only, since both blocks share the pattern: columnRows takes m modulo n_x.
int NetworkIndex::nonzerosPerBlock() const {
  int count = 0;
  for (const auto& rows : columnRows_) count += static_cast<int>(rows.size());
  return count;
}

}  // namespace powerflow
