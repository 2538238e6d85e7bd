// value_terms.cpp - the closed forms of pf118's outputs over shared nodes.
#include "evaluators/emitter/pf118/value_terms.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace pf118emit {

namespace {
// Joins two bus numbers as "i,j" for labels.
std::string pairName(int i, int j) { return std::to_string(i) + "," + std::to_string(j); }
}  // namespace

// columnStart_ gets one entry per column of both blocks plus a final total. Column sizes 3 and 2
// give 0, 3, 5, so columnStart_[m] is column m's first entry and the last element is the entry
// count.
ValueTerms::ValueTerms(ExpressionGraph& graph, const powerflow::NetworkIndex& index)
    : g_(graph), ix_(index) {
  columnStart_.push_back(0);
  for (int m = 0; m < 2 * ix_.stateCount(); ++m) {
    columnStart_.push_back(columnStart_.back() + static_cast<int>(ix_.columnRows(m).size()));
  }
  // What each first-block value is, so that a coefficient equal to one can be read back.
  for (int column = 0; column < ix_.stateCount(); ++column) {
    // Only first-block columns (below stateCount) are keyed.
    const int b = ix_.busOfState(column);
    const bool angle = ix_.isAngleState(column);
    for (int row : ix_.columnRows(column)) {
      const int i = ix_.busOfRow(row);
      const bool q = ix_.isQRow(row);
      SignedQuantity value{};
      // Off the diagonal a value is one per-pair quantity; on the diagonal of an angle column it
      // is a signed neighbour sum.
      if (i != b) {
        value = angle ? (q ? SignedQuantity{-1, Quantity::VVT, i, b}
                           : SignedQuantity{+1, Quantity::VVU, i, b})
                      : (q ? SignedQuantity{+1, Quantity::ViU, i, b}
                           : SignedQuantity{+1, Quantity::ViT, i, b});
      } else if (angle) {
        value = q ? SignedQuantity{+1, Quantity::SumVVT, i, 0}
                  : SignedQuantity{-1, Quantity::SumVVU, i, 0};
      } else {
        continue;  // the own-magnitude values hold a doubled diagonal term: no coefficient
      }
      // canonical gives a one-neighbour sum the key of its single term. The sign is part of the
      // key, so a coefficient matches only a value of the same sign.
      firstBlockEntryOf_[canonical(value)] = entryOf(row, column);
    }
  }
}

// A linear search of the column's row list finds the row, and its position is added to the
// column's first entry.
int ValueTerms::entryOf(int row, int column) const {
  const std::vector<int>& rows = ix_.columnRows(column);
  const auto at = std::find(rows.begin(), rows.end(), row);
  if (at == rows.end()) return -1;
  return columnStart_[column] + static_cast<int>(at - rows.begin());
}

int ValueTerms::columnOfEntry(int entry) const {
  // upper_bound gives the first column start past entry, and the column before it holds entry:
  // with starts 0, 3, 5, entry 3 gives column 1. An empty column shares its start with the next
  // column, and upper_bound passes both, so the entry lands in the non-empty one.
  return static_cast<int>(std::upper_bound(columnStart_.begin(), columnStart_.end(), entry) -
                          columnStart_.begin()) -
         1;
}

int ValueTerms::rowOfEntry(int entry) const {
  const int column = columnOfEntry(entry);
  // The offset within the column picks the row from the column's row list.
  return ix_.columnRows(column)[entry - columnStart_[column]];
}

std::string ValueTerms::rowName(int row) const {
  return (ix_.isQRow(row) ? "Q_" : "P_") + std::to_string(ix_.busOfRow(row));
}

std::string ValueTerms::columnName(int column) const {
  // Columns at stateCount and above form the second block; the remainder gives the state they
  // refer to.
  const int m = column % ix_.stateCount();
  return std::string(column >= ix_.stateCount() ? "second-block column " : "column ") +
         (ix_.isAngleState(m) ? "theta_" : "V_") + std::to_string(ix_.busOfState(m));
}

// ---- inputs -------------------------------------------------------------------------------

int ValueTerms::V(int u, int bus) {
  const std::string label = "V_" + std::to_string(bus);
  // A bus that is not PQ takes its magnitude from the parameter array 'p'; a PQ bus takes it from
  // the state array 'x'.
  if (!ix_.isPq(bus)) return g_.input(u, 'p', ix_.magnitudeParameter(bus), label);
  return g_.input(u, 'x', ix_.magnitudeState(bus), label);
}

int ValueTerms::theta(int u, int bus) {
  return g_.input(u, 'x', ix_.angleState(bus), "theta_" + std::to_string(bus));
}

int ValueTerms::G(int u, int i, int j) {
  return g_.input(u, 'p', ix_.conductanceParameter(i, j), "G_" + pairName(i, j));
}

int ValueTerms::B(int u, int i, int j) {
  return g_.input(u, 'p', ix_.susceptanceParameter(i, j), "B_" + pairName(i, j));
}

int ValueTerms::wTheta(int u, int bus) {
  // Bus 1 has no angle direction component and gets -1, which addCoefficient treats as an absent
  // term.
  if (bus == 1) return -1;
  return g_.input(u, 'w', ix_.angleState(bus), "wtheta_" + std::to_string(bus));
}

int ValueTerms::wV(int u, int bus) {
  // In the same way, only PQ buses have a magnitude direction component.
  if (!ix_.isPq(bus)) return -1;
  return g_.input(u, 'w', ix_.magnitudeState(bus), "wV_" + std::to_string(bus));
}

// The pair's angle: the higher bus's angle minus the lower's (the angle itself for bus 1).
int ValueTerms::difference(int u, int a, int b) {
  // Argument order does not matter, and bus 1's angle is never subtracted: difference(u, 1, 7) is
  // theta_7's node, and difference(u, 5, 2) is theta_5 - theta_2.
  const int lo = std::min(a, b), hi = std::max(a, b);
  if (lo == 1) return theta(u, hi);
  return g_.difference(theta(u, hi), theta(u, lo),
                       "theta_" + std::to_string(hi) + " - theta_" + std::to_string(lo));
}

int ValueTerms::sineOf(int u, int a, int b) {
  const int lo = std::min(a, b), hi = std::max(a, b);
  // Labels put the higher bus first, as in s_5,2.
  return g_.sine(difference(u, lo, hi), "s_" + pairName(hi, lo));
}

int ValueTerms::cosineOf(int u, int a, int b) {
  const int lo = std::min(a, b), hi = std::max(a, b);
  return g_.cosine(difference(u, lo, hi), "c_" + pairName(hi, lo));
}

// ---- quantities ---------------------------------------------------------------------------

SignedQuantity ValueTerms::canonical(SignedQuantity q) const {
  // A Sum kind over a bus with exactly one neighbour becomes the per-pair kind with j set to that
  // neighbour. SumVVT of bus 3, whose only neighbour is 4, becomes VVT(3, 4) and finds the same
  // first-block entry as the off-diagonal form. The table follows the enum's order SumVVT, SumVVU,
  // SumVjT, SumVjU.
  if (q.kind >= Quantity::SumVVT && ix_.neighbours(q.i).size() == 1) {
    static const Quantity single[] = {Quantity::VVT, Quantity::VVU, Quantity::VjT,
                                      Quantity::VjU};
    q.kind = single[static_cast<int>(q.kind) - static_cast<int>(Quantity::SumVVT)];
    q.j = ix_.neighbours(q.i).front();
  }
  return q;
}

Term ValueTerms::quantity(int u, Quantity kind, int i, int j) {
  const std::string ij = pairName(i, j);
  const std::string Vi = "V_" + std::to_string(i), Vj = "V_" + std::to_string(j);
  // A Sum kind builds one sum node over every neighbour n of i with the matching per-pair kind; j
  // is ignored.
  if (kind >= Quantity::SumVVT) {
    static const Quantity perPair[] = {Quantity::VVT, Quantity::VVU, Quantity::VjT,
                                       Quantity::VjU};
    static const char* const names[] = {"V_i V_n T_in", "V_i V_n U_in", "V_n T_in",
                                        "V_n U_in"};
    const int k = static_cast<int>(kind) - static_cast<int>(Quantity::SumVVT);
    std::vector<Term> terms;
    for (int n : ix_.neighbours(i)) terms.push_back(quantity(u, perPair[k], i, n));
    return g_.sum(terms, std::string("sum of ") + names[k] + ", i = " + std::to_string(i));
  }
  // sigma is +1 when i is the higher bus, matching the stored sine's orientation.
  const int s = sigma(i, j);
  const int c = cosineOf(u, i, j), sn = sineOf(u, i, j);
  // These four products are formed first so that the V_i V_j kinds are held as products of two
  // factors, e.g. VVT = (V_i G_ij)(V_j c) + sigma (V_i B_ij)(V_j s).
  const int ViG = g_.product(V(u, i), G(u, i, j)), ViB = g_.product(V(u, i), B(u, i, j));
  const int Vjc = g_.product(V(u, j), c), Vjs = g_.product(V(u, j), sn);
  switch (kind) {
    case Quantity::VVT:
      return g_.sum({{1, g_.product(ViG, Vjc)}, {s, g_.product(ViB, Vjs)}},
                    Vi + " " + Vj + " T_" + ij);
    case Quantity::VVU:
      return g_.sum({{s, g_.product(ViG, Vjs)}, {-1, g_.product(ViB, Vjc)}},
                    Vi + " " + Vj + " U_" + ij);
    case Quantity::ViT:
      return g_.sum({{1, g_.product(ViG, c)}, {s, g_.product(ViB, sn)}}, Vi + " T_" + ij);
    case Quantity::ViU:
      return g_.sum({{s, g_.product(ViG, sn)}, {-1, g_.product(ViB, c)}}, Vi + " U_" + ij);
    case Quantity::VjT:
      return g_.sum({{1, g_.product(G(u, i, j), Vjc)}, {s, g_.product(B(u, i, j), Vjs)}},
                    Vj + " T_" + ij);
    case Quantity::VjU:
      return g_.sum({{s, g_.product(G(u, i, j), Vjs)}, {-1, g_.product(B(u, i, j), Vjc)}},
                    Vj + " U_" + ij);
    case Quantity::T:
      return g_.sum({{1, g_.product(G(u, i, j), c)}, {s, g_.product(B(u, i, j), sn)}},
                    "T_" + ij);
    case Quantity::U:
      return g_.sum({{s, g_.product(G(u, i, j), sn)}, {-1, g_.product(B(u, i, j), c)}},
                    "U_" + ij);
    default:
      throw std::logic_error("quantity");
  }
}

// Expands nested sum nodes into their terms, multiplying the factors down: -1 times sum{+1 a, -1
// b} gives -1 a and +1 b. A non-sum node comes back unchanged as one term.
std::vector<Term> ValueTerms::flatten(Term t) const {
  const Node& n = g_.node(t.node);
  if (n.kind != NodeKind::Sum) return {t};
  std::vector<Term> out;
  for (const Term& sub : n.terms) {
    for (const Term& f : flatten(Term{t.factor * sub.factor, sub.node})) out.push_back(f);
  }
  return out;
}

// ---- outputs ------------------------------------------------------------------------------

std::vector<Term> ValueTerms::mismatchRow(int row) {
  // Every mismatch row uses universe 0.
  const int i = ix_.busOfRow(row);
  const bool q = ix_.isQRow(row);
  const int Vi = V(0, i);
  std::vector<Term> terms;
  if (q) {
    // The own term is V_i V_i times -B_ii for a Q row and times G_ii for a P row.
    terms.push_back({-1, g_.product(g_.product(Vi, Vi), B(0, i, i))});
  } else {
    terms.push_back({1, g_.product(g_.product(Vi, Vi), G(0, i, i))});
  }
  // The neighbour sum is flattened, so a row holds only products and no sum node of its own.
  for (const Term& t : flatten(quantity(0, q ? Quantity::SumVVU : Quantity::SumVVT, i, 0))) {
    terms.push_back(t);
  }
  const std::string given = (q ? "Q_" : "P_") + std::to_string(i) + " given";
  // The given value comes from the 's' array at the row's own index and is subtracted.
  terms.push_back({-1, g_.input(0, 's', row, given)});
  return terms;
}

std::vector<Term> ValueTerms::firstBlockValue(int entry, bool flat) {
  const int row = rowOfEntry(entry), column = columnOfEntry(entry);
  const int i = ix_.busOfRow(row), b = ix_.busOfState(column);
  const bool q = ix_.isQRow(row), angle = ix_.isAngleState(column);
  std::vector<Term> terms;
  auto add = [&](int sign, Quantity kind, int j) {
    const Term t = quantity(0, kind, i, j);
    const Term signed_{sign * t.factor, t.node};
    // When flat, each quantity is split into its products; otherwise the quantity's sum node stays
    // as one term.
    if (flat) {
      for (const Term& f : flatten(signed_)) terms.push_back(f);
    } else {
      terms.push_back(signed_);
    }
  };
  if (i != b) {
    if (angle) {
      q ? add(-1, Quantity::VVT, b) : add(1, Quantity::VVU, b);
    } else {
      q ? add(1, Quantity::ViU, b) : add(1, Quantity::ViT, b);
    }
  } else if (angle) {
    q ? add(1, Quantity::SumVVT, 0) : add(-1, Quantity::SumVVU, 0);
  } else if (!q) {
    // An own-magnitude diagonal value has a 2 V_i G_ii term (P) or a -2 V_i B_ii term (Q) besides
    // the neighbour sum, which is why the constructor gives it no key.
    terms.push_back({2, g_.product(V(0, i), G(0, i, i))});
    add(1, Quantity::SumVjT, 0);
  } else {
    terms.push_back({-2, g_.product(V(0, i), B(0, i, i))});
    add(1, Quantity::SumVjU, 0);
  }
  return terms;
}

void ValueTerms::addCoefficient(std::vector<Term>& terms, int u, bool readBack,
                                SignedQuantity q, int w) {
  // wTheta and wV return -1 for a missing component: bus 1's angle, or the magnitude of a non-PQ
  // bus.
  if (w < 0) return;  // the direction component does not exist
  q = canonical(q);
  if (readBack) {
    // Read-back applies only when the canonical signed quantity equals some first-block value. The
    // factor is then +1, because the sign is already contained in the matched value.
    const auto found = firstBlockEntryOf_.find(q);
    if (found != firstBlockEntryOf_.end()) {
      const int entry = found->second;
      const int value = g_.valueEntry(
          entry, "value " + std::to_string(entry) + " (" + rowName(rowOfEntry(entry)) + ", " +
                     columnName(columnOfEntry(entry)) + ")");
      terms.push_back({1, g_.product(value, w)});
      return;
    }
  }
  // Otherwise the quantity is built in universe u, its sign is folded into the term's factor, and
  // the whole is multiplied by w.
  const Term t = quantity(u, q.kind, q.i, q.j);
  terms.push_back({q.sign * t.factor, g_.product(t.node, w)});
}

std::vector<Term> ValueTerms::secondBlockValue(int entry, int u, bool readBack) {
  const int row = rowOfEntry(entry), column = columnOfEntry(entry);
  // The column index is reduced modulo stateCount to find the state's bus j and whether that state
  // is an angle.
  const int i = ix_.busOfRow(row), j = ix_.busOfState(column % ix_.stateCount());
  const bool q = ix_.isQRow(row), angle = ix_.isAngleState(column % ix_.stateCount());
  std::vector<Term> t;
  auto add = [&](int sign, Quantity kind, int jj, int w) {
    addCoefficient(t, u, readBack, SignedQuantity{sign, kind, i, jj}, w);
  };
  using Q = Quantity;
  // For i != j each coefficient multiplies one direction component of bus i or bus j. Angle
  // columns use both angle and both magnitude components; magnitude columns use both angles and
  // i's magnitude.
  if (i != j) {
    if (!q && angle) {
      add(1, Q::VVT, j, wTheta(u, i));
      add(-1, Q::VVT, j, wTheta(u, j));
      add(1, Q::VjU, j, wV(u, i));
      add(1, Q::ViU, j, wV(u, j));
    } else if (!q) {
      add(-1, Q::ViU, j, wTheta(u, i));
      add(1, Q::ViU, j, wTheta(u, j));
      add(1, Q::T, j, wV(u, i));
    } else if (angle) {
      add(1, Q::VVU, j, wTheta(u, i));
      add(-1, Q::VVU, j, wTheta(u, j));
      add(-1, Q::VjT, j, wV(u, i));
      add(-1, Q::ViT, j, wV(u, j));
    } else {
      add(1, Q::ViT, j, wTheta(u, i));
      add(-1, Q::ViT, j, wTheta(u, j));
      add(1, Q::U, j, wV(u, i));
    }
    return t;
  }
  // On the diagonal, the coefficients of bus i's own components are neighbour sums, and those of
  // each neighbour's components are per-pair quantities.
  const std::vector<int>& nbr = ix_.neighbours(i);
  if (!q && angle) {
    add(-1, Q::SumVVT, 0, wTheta(u, i));
    for (int n : nbr) add(1, Q::VVT, n, wTheta(u, n));
    add(-1, Q::SumVjU, 0, wV(u, i));
    for (int n : nbr) add(-1, Q::ViU, n, wV(u, n));
  } else if (!q) {
    add(-1, Q::SumVjU, 0, wTheta(u, i));
    for (int n : nbr) add(1, Q::VjU, n, wTheta(u, n));
    // This own-magnitude term is not a quantity, so it is never read back.
    t.push_back({2, g_.product(G(u, i, i), wV(u, i))});
    for (int n : nbr) add(1, Q::T, n, wV(u, n));
  } else if (angle) {
    add(-1, Q::SumVVU, 0, wTheta(u, i));
    for (int n : nbr) add(1, Q::VVU, n, wTheta(u, n));
    add(1, Q::SumVjT, 0, wV(u, i));
    for (int n : nbr) add(1, Q::ViT, n, wV(u, n));
  } else {
    add(1, Q::SumVjT, 0, wTheta(u, i));
    for (int n : nbr) add(-1, Q::VjT, n, wTheta(u, n));
    t.push_back({-2, g_.product(B(u, i, i), wV(u, i))});
    for (int n : nbr) add(1, Q::U, n, wV(u, n));
  }
  return t;
}

}  // namespace pf118emit
