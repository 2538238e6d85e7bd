// evaluator_body.cpp - every store of evaluateModel, from the closed forms of the network.
//
// Each value is built from held sub-terms, and a sub-term's local is written the first time a
// value needs it: so the sines and cosines of a pair are taken while row P of its lower bus is
// built, and every local is used. No product is formed twice: a product that two values share
// (a square V_i V_i, a doubled diagonal entry, a second-block term that several cells hold) is
// a local too. Functions that build text call their parts one statement at a time, so the
// order of the emitted lines never depends on the order in which the compiler evaluates
// operands.
#include "evaluators/emitter/evaluator_body.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

namespace emitter {
namespace {

using powerflow::NetworkIndex;

std::string number(int k) { return std::to_string(k); }
// Suffix of local and input names, e.g. (2, 5) gives "2_5".
std::string pairSuffix(int a, int b) { return number(a) + "_" + number(b); }

// One term of a sum: its sign and its text without the sign.
struct Piece {
  // +1 or -1 as rendered by store; 0 only in placeholders that are overwritten before use.
  int sign;
  std::string text;
};

// The held sub-terms a cell or a term is made of (i the row's bus, j a neighbour).
enum class Sub {
  PairTermT,     // V_i V_j T_ij, the j-term of P_i
  PairTermU,     // V_i V_j U_ij, the j-term of Q_i
  OwnTimesT,     // V_i T_ij
  OwnTimesU,     // V_i U_ij
  OtherTimesT,   // V_j T_ij
  OtherTimesU,   // V_j U_ij
  FactorT,       // T_ij
  FactorU,       // U_ij
  SumPairTermT,  // sum_j V_i V_j T_ij
  SumPairTermU,  // sum_j V_i V_j U_ij
  SumOtherT,     // sum_j V_j T_ij
  SumOtherU,     // sum_j V_j U_ij
  TwiceG,        // 2 G_ii, shared by the V_i cells of row P_i in both blocks
  TwiceB,        // 2 B_ii, likewise for row Q_i
};

// Identifies one held sub-term; nameOf turns it into the local's name, so two Refs with the same
// name share one local.
struct Ref {
  Sub kind;
  int i;
  int j;  // 0 for the sums and the diagonal entries
};

// A value that is one held sub-term with a sign; sign 0 when the value is not of that form.
struct Signed {
  // 0 marks the own-magnitude cell, which needs a diagonal term besides a sum and so is no single
  // sub-term.
  int sign;
  Ref ref;
};

// A term of a second-block cell: sign * coefficient * direction component.
struct Term {
  int component;  // state offset of the direction element
  int sign;
  Ref coefficient;
  // Together with quantity and the row kind, this is what twinKindOf matches against a TwinKind.
  Quantity column;     // the cell's column, seen from the row's bus
  Quantity quantity;   // the component, seen from the row's bus
  int neighbour;       // j, or 0 for the bus's own terms
};

// Builds evaluateModel's body in one pass. run stores F rows first, then J column by column. Every
// local is pushed to lines_ just before the first store that needs it, while the input loads are
// only gathered in inputs_. At the end those loads are sorted and placed ahead of all other lines.
class BodyWriter {
 public:
  BodyWriter(const NetworkIndex& index, const EvaluatorPlan& plan);
  EvaluatorBody run();

 private:
  // Inputs, loaded once at the top of the body.
  std::string input(const std::string& name, int array, int offset);
  std::string magnitude(int bus);
  std::string angle(int bus);
  std::string direction(int component);  // the direction element at that state offset
  std::string susceptance(int i, int j);
  std::string conductance(int i, int j);

  // Held sub-terms: written on first use, their name returned.
  std::string local(const std::string& name, const std::string& expression);
  const AngleDifference& orientation(int i, int j) const;
  void takeSineAndCosine(int i, int j);
  std::string cosine(int i, int j);
  std::pair<int, std::string> sine(int i, int j);  // sign and name of s_ij
  std::string factorT(int i, int j);
  std::string factorU(int i, int j);
  std::string magnitudeProduct(int a, int b);
  std::string nameOf(const Ref& ref) const;
  std::string define(const Ref& ref);
  // The sum of termKind over the bus's neighbours, or that single term when there is one
  // neighbour.
  std::string sumOf(const Ref& ref, Sub termKind, const std::string& name);

  // Values.
  std::vector<Piece> mismatch(int row);
  Signed firstBlockSubterm(int row, int column) const;
  std::vector<Piece> firstBlock(int row, int column);
  std::vector<Term> secondBlockTerms(int row, int column) const;
  std::vector<Piece> secondBlock(int row, int column);
  int twinKindOf(int row, const Term& term) const;
  int twinRowOf(int row) const;
  int twinSourceColumn(int row, const Term& term, int kind) const;
  std::string directionName(int component) const;
  std::string termProduct(int row, const Term& term) const;
  void countTermProducts();
  bool readBack(int row, const Term& term, Piece& piece);
  bool negatedCell(int row, int column, Piece& piece);

  // Output.
  void comment(const std::string& text);
  void store(const std::string& target, const std::vector<Piece>& pieces,
             const std::string& note);
  std::string rowName(int row) const;
  std::string columnName(int column) const;
  int cellOffset(int row, int column) const { return ix_.cellOffset(row, column); }

  // Outlives the writer's use only through the caller: both are held by reference.
  const NetworkIndex& ix_;
  const EvaluatorPlan& plan_;
  // One orientation per coupled pair, filled and checked in the constructor; sine and cosine look
  // it up in either bus order.
  std::map<std::pair<int, int>, AngleDifference> orientation_;  // by (lower, higher) bus
  struct Input {
    int array;  // 0 NetworkParameters, 1 StateVector, 2 DirectionVector
    int offset;
    std::string name;
  };
  // Keyed by name, so repeated reads of one quantity produce one load line.
  std::map<std::string, Input> inputs_;
  // Names of every local already pushed; the guard that makes local, define and takeSineAndCosine
  // idempotent.
  std::set<std::string> defined_;
  std::vector<std::string> lines_;
  // Offsets already written. readBack and negatedCell only read cells marked here, so an emitted
  // J[k] read always follows the store of J[k].
  std::vector<bool> stored_;  // [J offset]
  // Filled by countTermProducts before any J store, so secondBlock knows on the first use whether
  // a product is shared.
  std::map<std::string, int> termProductUses_;  // second-block cells holding each term product
  // F and J stores so far, a zero pair counting as two; recorded in storesBeforeSine.
  int stores_ = 0;
  EmissionStats stats_;
};

// Validates the plan before anything is emitted. Each angle difference must name a coupled pair
// and no pair may appear twice. Then the count must equal the number of pairs, so every coupled
// pair has exactly one orientation.
BodyWriter::BodyWriter(const NetworkIndex& index, const EvaluatorPlan& plan)
    : ix_(index), plan_(plan), stored_(static_cast<std::size_t>(index.jacobianSize()), false) {
  for (const AngleDifference& d : plan.angles) {
    const int a = std::min(d.from, d.to), b = std::max(d.from, d.to);
    if (!ix_.coupled(a, b) || !orientation_.emplace(std::make_pair(a, b), d).second) {
      throw std::invalid_argument(plan.name + ": angle difference of " + pairSuffix(a, b) +
                                  " is not one per coupled pair");
    }
  }
  if (orientation_.size() != ix_.network().pairs.size()) {
    throw std::invalid_argument(plan.name + ": a coupled pair has no angle difference");
  }
}

// ---- inputs ----

std::string BodyWriter::input(const std::string& name, int array, int offset) {
  // A negative offset means the quantity has no slot in its array, such as an angle that is not a
  // state. It is a logic_error because the plan cannot cause it.
  if (offset < 0) throw std::logic_error(plan_.name + ": " + name + " is not an input");
  // emplace keeps the first record, so later calls only return the name.
  inputs_.emplace(name, Input{array, offset, name});
  return name;
}

std::string BodyWriter::magnitude(int bus) {
  // A PQ bus's magnitude is a state in x; a fixed bus's magnitude is a parameter in p.
  return ix_.isPq(bus) ? input("V_" + number(bus), 1, ix_.magnitudeState(bus))
                       : input("V_" + number(bus), 0, ix_.magnitudeParameter(bus));
}
std::string BodyWriter::angle(int bus) { return input("theta_" + number(bus), 1, ix_.angleState(bus)); }
std::string BodyWriter::direction(int component) {
  return input(directionName(component), 2, component);
}
std::string BodyWriter::susceptance(int i, int j) {
  return input("B_" + pairSuffix(i, j), 0, ix_.susceptanceParameter(i, j));
}
std::string BodyWriter::conductance(int i, int j) {
  return input("G_" + pairSuffix(i, j), 0, ix_.conductanceParameter(i, j));
}

// ---- held sub-terms ----

std::string BodyWriter::local(const std::string& name, const std::string& expression) {
  // Emits the definition only the first time the name is seen and returns the name either way. A
  // later call with a different expression is silently ignored, so each name must stand for one
  // value.
  if (defined_.insert(name).second) lines_.push_back("  const double " + name + " = " + expression + ";");
  return name;
}

const AngleDifference& BodyWriter::orientation(int i, int j) const {
  return orientation_.at(std::make_pair(std::min(i, j), std::max(i, j)));
}

// Takes the sine and cosine of a pair at most once, keyed by its cosine's name. The argument is
// theta_from - theta_to, or theta_from alone when the orientation ends at bus 1 (theta_1 = 0). For
// example, pair (2, 5) oriented from 5 to 2 emits theta_5_2 = theta_5 - theta_2, then c_5_2 and
// s_5_2. The stats record it as "2-5".
void BodyWriter::takeSineAndCosine(int i, int j) {
  const AngleDifference& d = orientation(i, j);
  const std::string suffix = pairSuffix(d.from, d.to);
  if (defined_.count("c_" + suffix)) return;
  std::string argument = angle(d.from);
  if (d.to != 1) {
    const std::string other = angle(d.to);
    // The angle difference gets its own local, shared by the cosine and the sine.
    argument = local("theta_" + suffix, argument + " - " + other);
  }
  stats_.sinePairs.push_back(number(std::min(i, j)) + "-" + number(std::max(i, j)));
  stats_.storesBeforeSine.push_back(stores_);
  local("c_" + suffix, "std::cos(" + argument + ")");
  local("s_" + suffix, "std::sin(" + argument + ")");
  ++stats_.cosines;
  ++stats_.sines;
}

std::string BodyWriter::cosine(int i, int j) {
  takeSineAndCosine(i, j);
  const AngleDifference& d = orientation(i, j);
  return "c_" + pairSuffix(d.from, d.to);
}

std::pair<int, std::string> BodyWriter::sine(int i, int j) {
  takeSineAndCosine(i, j);
  const AngleDifference& d = orientation(i, j);
  // s_ij is sin(theta_i - theta_j), but the local holds sin(theta_from - theta_to). Sine is odd,
  // so the sign is -1 when the orientation runs from j to i. Cosine is even, so the cosine needs
  // no sign.
  return {d.from == i ? +1 : -1, "s_" + pairSuffix(d.from, d.to)};
}

std::string BodyWriter::factorT(int i, int j) {
  const std::string name = "T_" + pairSuffix(i, j);
  if (defined_.count(name)) return name;
  const std::string g = conductance(i, j);
  const std::string b = susceptance(i, j);
  const std::string c = cosine(i, j);
  const auto s = sine(i, j);
  // The sign of s_ij is folded into the operator. With orientation 5 to 2, T_2_5 is "G_2_5 * c_5_2
  // - B_2_5 * s_5_2".
  return local(name, g + " * " + c + (s.first > 0 ? " + " : " - ") + b + " * " + s.second);
}

std::string BodyWriter::factorU(int i, int j) {
  const std::string name = "U_" + pairSuffix(i, j);
  if (defined_.count(name)) return name;
  const std::string g = conductance(i, j);
  const std::string b = susceptance(i, j);
  const std::string c = cosine(i, j);
  const auto s = sine(i, j);
  // U_ij = G s_ij - B c; a negative sine sign negates only the first product, e.g. "-G_2_5 * s_5_2
  // - B_2_5 * c_5_2".
  return local(name, (s.first > 0 ? "" : "-") + g + " * " + s.second + " - " + b + " * " + c);
}

// Named by ascending buses, so VV_2_5 serves both orders; a == b gives the square VV_i_i that rows
// P_i and Q_i share.
std::string BodyWriter::magnitudeProduct(int a, int b) {
  const int low = std::min(a, b), high = std::max(a, b);
  const std::string name = "VV_" + pairSuffix(low, high);
  if (defined_.count(name)) return name;
  const std::string first = magnitude(low);
  const std::string second = magnitude(high);
  return local(name, first + " * " + second);
}

std::string BodyWriter::nameOf(const Ref& r) const {
  const std::string ij = pairSuffix(r.i, r.j);
  const std::vector<int>& nbr = ix_.neighbours(r.i);
  switch (r.kind) {
    case Sub::PairTermT: return "VVT_" + ij;
    case Sub::PairTermU: return "VVU_" + ij;
    case Sub::OwnTimesT: return "V" + number(r.i) + "T_" + ij;
    case Sub::OwnTimesU: return "V" + number(r.i) + "U_" + ij;
    case Sub::OtherTimesT: return "V" + number(r.j) + "T_" + ij;
    case Sub::OtherTimesU: return "V" + number(r.j) + "U_" + ij;
    case Sub::FactorT: return "T_" + ij;
    case Sub::FactorU: return "U_" + ij;
    // A bus with one coupled bus has its one term as the sum.
    case Sub::SumPairTermT:
      // These names must agree with sumOf, which defines only the single term in the one-neighbour
      // case; define then finds that name already held.
      return nbr.size() == 1 ? nameOf({Sub::PairTermT, r.i, nbr[0]}) : "sumVVT_" + number(r.i);
    case Sub::SumPairTermU:
      return nbr.size() == 1 ? nameOf({Sub::PairTermU, r.i, nbr[0]}) : "sumVVU_" + number(r.i);
    case Sub::SumOtherT:
      return nbr.size() == 1 ? nameOf({Sub::OtherTimesT, r.i, nbr[0]}) : "sumVT_" + number(r.i);
    case Sub::SumOtherU:
      return nbr.size() == 1 ? nameOf({Sub::OtherTimesU, r.i, nbr[0]}) : "sumVU_" + number(r.i);
    // The diagonal uses the suffix i_i, e.g. twoG_3_3.
    case Sub::TwiceG: return "twoG_" + pairSuffix(r.i, r.i);
    case Sub::TwiceB: return "twoB_" + pairSuffix(r.i, r.i);
  }
  return "";
}

std::string BodyWriter::sumOf(const Ref& r, Sub termKind, const std::string& name) {
  const std::vector<int>& nbr = ix_.neighbours(r.i);
  // With one neighbour no sum local exists: the term itself is the sum, under the name nameOf
  // gives.
  if (nbr.size() == 1) return define({termKind, r.i, nbr[0]});
  if (defined_.count(name)) return name;
  std::string sum;
  // Terms are defined one by one before the sum line, so each is emitted ahead of the sum. The sum
  // follows the order of neighbours(i).
  for (int j : nbr) {
    const std::string term = define({termKind, r.i, j});
    sum += (sum.empty() ? "" : " + ") + term;
  }
  return local(name, sum);
}

// Each branch defines its parts (magnitude product, T or U factor, magnitude input) before its own
// local, so lines come out in dependency order.
std::string BodyWriter::define(const Ref& r) {
  const std::string name = nameOf(r);
  if (defined_.count(name)) return name;
  switch (r.kind) {
    case Sub::PairTermT:
    case Sub::PairTermU: {
      const std::string vv = magnitudeProduct(r.i, r.j);
      const std::string f = r.kind == Sub::PairTermT ? factorT(r.i, r.j) : factorU(r.i, r.j);
      return local(name, vv + " * " + f);
    }
    case Sub::OwnTimesT:
    case Sub::OwnTimesU:
    case Sub::OtherTimesT:
    case Sub::OtherTimesU: {
      const bool own = r.kind == Sub::OwnTimesT || r.kind == Sub::OwnTimesU;
      const bool t = r.kind == Sub::OwnTimesT || r.kind == Sub::OtherTimesT;
      const std::string v = magnitude(own ? r.i : r.j);
      const std::string f = t ? factorT(r.i, r.j) : factorU(r.i, r.j);
      return local(name, v + " * " + f);
    }
    case Sub::FactorT: return factorT(r.i, r.j);
    case Sub::FactorU: return factorU(r.i, r.j);
    case Sub::SumPairTermT: return sumOf(r, Sub::PairTermT, name);
    case Sub::SumPairTermU: return sumOf(r, Sub::PairTermU, name);
    case Sub::SumOtherT: return sumOf(r, Sub::OtherTimesT, name);
    case Sub::SumOtherU: return sumOf(r, Sub::OtherTimesU, name);
    case Sub::TwiceG: return local(name, "2.0 * " + conductance(r.i, r.i));
    case Sub::TwiceB: return local(name, "2.0 * " + susceptance(r.i, r.i));
  }
  return name;
}

// ---- values ----

std::vector<Piece> BodyWriter::mismatch(int row) {
  // F_i = ±V_i^2 diag + sum - s_i, with -B_ii for a Q row and +G_ii for a P row. The injection is
  // read as s[row] directly in the text, which is why s never appears among the gathered inputs. A
  // bus with no coupled bus throws.
  const int i = ix_.busOfRow(row);
  if (ix_.neighbours(i).empty()) throw std::invalid_argument(plan_.name + ": isolated bus");
  const bool q = ix_.isQRow(row);
  const std::string square = magnitudeProduct(i, i);  // rows P_i and Q_i of a PQ bus share it
  const std::string diagonal = q ? susceptance(i, i) : conductance(i, i);
  const std::string sum = define({q ? Sub::SumPairTermU : Sub::SumPairTermT, i, 0});
  return {{q ? -1 : +1, square + " * " + diagonal}, {+1, sum}, {-1, "s[" + number(row) + "]"}};
}

// Which single held sub-term equals a first-block cell. For a neighbour j: dP/dtheta_j = +VVU_ij,
// dQ/dtheta_j = -VVT_ij, dP/dV_j = V_i T_ij, dQ/dV_j = V_i U_ij. For the own angle: dP = -sumVVU_i
// and dQ = +sumVVT_i. The result both builds cells and checks read-backs.
Signed BodyWriter::firstBlockSubterm(int row, int column) const {
  const int i = ix_.busOfRow(row), b = ix_.busOfState(column);
  const bool q = ix_.isQRow(row), angleColumn = ix_.isAngleState(column);
  if (b != i) {
    if (angleColumn) return q ? Signed{-1, {Sub::PairTermT, i, b}} : Signed{+1, {Sub::PairTermU, i, b}};
    return q ? Signed{+1, {Sub::OwnTimesU, i, b}} : Signed{+1, {Sub::OwnTimesT, i, b}};
  }
  if (angleColumn) return q ? Signed{+1, {Sub::SumPairTermT, i, 0}} : Signed{-1, {Sub::SumPairTermU, i, 0}};
  return Signed{0, {Sub::FactorT, 0, 0}};  // own magnitude: a sum with a diagonal term
}

// A planned negated cell takes precedence. Next comes a single sub-term, as in firstBlockSubterm.
// Last, the own magnitude gives 2 G_ii V_i + sum_j V_j T_ij for P and -2 B_ii V_i + sum_j V_j U_ij
// for Q.
std::vector<Piece> BodyWriter::firstBlock(int row, int column) {
  Piece negated{0, ""};
  if (negatedCell(row, column, negated)) return {negated};
  const Signed single = firstBlockSubterm(row, column);
  if (single.sign != 0) return {{single.sign, define(single.ref)}};
  const int i = ix_.busOfRow(row);
  const bool q = ix_.isQRow(row);
  const std::string twice = define({q ? Sub::TwiceB : Sub::TwiceG, i, 0});
  const std::string v = magnitude(i);
  const std::string sum = define({q ? Sub::SumOtherU : Sub::SumOtherT, i, 0});
  return {{q ? -1 : +1, twice + " * " + v}, {+1, sum}};
}

// Terms of a second-block cell, one per direction component with a nonzero second derivative.
// column % stateCount maps the cell back to the state it differentiates by. add drops any term
// whose component has no state offset, e.g. the magnitude of a fixed bus.
std::vector<Term> BodyWriter::secondBlockTerms(int row, int column) const {
  const int i = ix_.busOfRow(row), b = ix_.busOfState(column % ix_.stateCount());
  const bool q = ix_.isQRow(row), angleColumn = ix_.isAngleState(column % ix_.stateCount());
  using Qt = Quantity;
  std::vector<Term> terms;
  auto add = [&](int component, int sign, Sub kind, int j, Qt col, Qt quantity) {
    if (component >= 0) terms.push_back({component, sign, {kind, i, j}, col, quantity, j});
  };
  const int thetaI = ix_.angleState(i), vI = ix_.magnitudeState(i);
  if (b != i) {
    const int j = b, thetaJ = ix_.angleState(j), vJ = ix_.magnitudeState(j);
    const Qt col = angleColumn ? Qt::NeighbourAngle : Qt::NeighbourMagnitude;
    if (!q && angleColumn) {
      add(thetaI, +1, Sub::PairTermT, j, col, Qt::OwnAngle);
      add(thetaJ, -1, Sub::PairTermT, j, col, Qt::NeighbourAngle);
      add(vI, +1, Sub::OtherTimesU, j, col, Qt::OwnMagnitude);
      add(vJ, +1, Sub::OwnTimesU, j, col, Qt::NeighbourMagnitude);
    } else if (!q) {
      add(thetaI, -1, Sub::OwnTimesU, j, col, Qt::OwnAngle);
      add(thetaJ, +1, Sub::OwnTimesU, j, col, Qt::NeighbourAngle);
      add(vI, +1, Sub::FactorT, j, col, Qt::OwnMagnitude);
    } else if (angleColumn) {
      add(thetaI, +1, Sub::PairTermU, j, col, Qt::OwnAngle);
      add(thetaJ, -1, Sub::PairTermU, j, col, Qt::NeighbourAngle);
      add(vI, -1, Sub::OtherTimesT, j, col, Qt::OwnMagnitude);
      add(vJ, -1, Sub::OwnTimesT, j, col, Qt::NeighbourMagnitude);
    } else {
      add(thetaI, +1, Sub::OwnTimesT, j, col, Qt::OwnAngle);
      add(thetaJ, -1, Sub::OwnTimesT, j, col, Qt::NeighbourAngle);
      add(vI, +1, Sub::FactorU, j, col, Qt::OwnMagnitude);
    }
  } else {
    const Qt col = angleColumn ? Qt::OwnAngle : Qt::OwnMagnitude;
    if (!q && angleColumn) {
      add(thetaI, -1, Sub::SumPairTermT, 0, col, Qt::OwnAngle);
      add(vI, -1, Sub::SumOtherU, 0, col, Qt::OwnMagnitude);
    } else if (!q) {
      add(vI, +1, Sub::TwiceG, 0, col, Qt::OwnMagnitude);
      add(thetaI, -1, Sub::SumOtherU, 0, col, Qt::OwnAngle);
    } else if (angleColumn) {
      add(thetaI, -1, Sub::SumPairTermU, 0, col, Qt::OwnAngle);
      add(vI, +1, Sub::SumOtherT, 0, col, Qt::OwnMagnitude);
    } else {
      add(vI, -1, Sub::TwiceB, 0, col, Qt::OwnMagnitude);
      add(thetaI, +1, Sub::SumOtherT, 0, col, Qt::OwnAngle);
    }
    for (int j : ix_.neighbours(i)) {
      const int thetaJ = ix_.angleState(j), vJ = ix_.magnitudeState(j);
      if (!q && angleColumn) {
        add(thetaJ, +1, Sub::PairTermT, j, col, Qt::NeighbourAngle);
        add(vJ, -1, Sub::OwnTimesU, j, col, Qt::NeighbourMagnitude);
      } else if (!q) {
        add(thetaJ, +1, Sub::OtherTimesU, j, col, Qt::NeighbourAngle);
        add(vJ, +1, Sub::FactorT, j, col, Qt::NeighbourMagnitude);
      } else if (angleColumn) {
        add(thetaJ, +1, Sub::PairTermU, j, col, Qt::NeighbourAngle);
        add(vJ, +1, Sub::OwnTimesT, j, col, Qt::NeighbourMagnitude);
      } else {
        add(thetaJ, -1, Sub::OtherTimesT, j, col, Qt::NeighbourAngle);
        add(vJ, +1, Sub::FactorU, j, col, Qt::NeighbourMagnitude);
      }
    }
  }
  // Sorted by component so each cell's sum lists its terms in state order.
  std::sort(terms.begin(), terms.end(),
            [](const Term& a, const Term& b) { return a.component < b.component; });
  return terms;
}

// The index into twinKinds() of the kind the plan reads this term back as, or -1.
int BodyWriter::twinKindOf(int row, const Term& term) const {
  const int i = ix_.busOfRow(row);
  if (!ix_.isPq(i)) return -1;
  const char rowKind = ix_.isQRow(row) ? 'Q' : 'P';
  for (const TwinReadBack& rule : plan_.twinReadBacks) {
    if (rule.bus != 0 && rule.bus != i) continue;
    if (rule.neighbour != 0 && rule.neighbour != term.neighbour) continue;
    for (int k : rule.kinds) {
      const TwinKind& kind = twinKinds().at(static_cast<std::size_t>(k));
      if (kind.row == rowKind && kind.column == term.column && kind.component == term.quantity) {
        return k;
      }
    }
  }
  return -1;
}

int BodyWriter::twinRowOf(int row) const {
  // Only reached once twinKindOf has found a kind, which requires a PQ bus, so both rows exist.
  const int i = ix_.busOfRow(row);
  return ix_.isQRow(row) ? ix_.pRow(i) : ix_.qRow(i);
}

// The first-block column of the twin row's cell that a term of that kind reads.
int BodyWriter::twinSourceColumn(int row, const Term& term, int kind) const {
  // OwnAngle reads the row bus's angle column; the neighbour quantities read the term's
  // neighbour's angle or magnitude column.
  const Quantity source = twinKinds().at(static_cast<std::size_t>(kind)).source;
  return source == Quantity::OwnAngle         ? ix_.angleState(ix_.busOfRow(row))
         : source == Quantity::NeighbourAngle ? ix_.angleState(term.neighbour)
                                              : ix_.magnitudeState(term.neighbour);
}

std::string BodyWriter::directionName(int component) const {
  return (ix_.isAngleState(component) ? "wtheta_" : "wV_") + number(ix_.busOfState(component));
}

// The product a term is formed as, coefficient first, without its sign.
std::string BodyWriter::termProduct(int row, const Term& term) const {
  const int kind = twinKindOf(row, term);
  const std::string coefficient =
      kind >= 0 ? "J[" + number(cellOffset(twinRowOf(row), twinSourceColumn(row, term, kind))) + "]"
                : nameOf(term.coefficient);
  return coefficient + " * " + directionName(term.component);
}

// How many terms of the second block are each product, so that a product several cells hold
// can be given a local of its own.
void BodyWriter::countTermProducts() {
  const int neq = ix_.equationCount(), nx = ix_.stateCount();
  for (int q = nx; q < 2 * nx; ++q) {
    for (int r = 0; r < neq; ++r) {
      if (!ix_.structurallyNonzero(r, q)) continue;
      for (const Term& term : secondBlockTerms(r, q)) ++termProductUses_[termProduct(r, term)];
    }
  }
}

// A twin-row term the plan reads back: +-J[cell] * w, checked against the closed form.
bool BodyWriter::readBack(int row, const Term& term, Piece& piece) {
  const int k = twinKindOf(row, term);
  if (k < 0) return false;
  const TwinKind& kind = twinKinds().at(static_cast<std::size_t>(k));
  const int twinRow = twinRowOf(row), sourceColumn = twinSourceColumn(row, term, k);
  const int source = cellOffset(twinRow, sourceColumn);
  const Signed cell = firstBlockSubterm(twinRow, sourceColumn);
  if (!stored_[static_cast<std::size_t>(source)] || cell.sign == 0 ||
      nameOf(cell.ref) != nameOf(term.coefficient) || term.sign != kind.sign * cell.sign) {
    throw std::invalid_argument(plan_.name + ": twin kind " + number(k) + " does not hold in row " +
                                rowName(row));
  }
  // Using direction() here, not directionName, registers the load of that component.
  piece = {kind.sign, "J[" + number(source) + "] * " + direction(term.component)};
  (kind.sign > 0 ? stats_.readBacksAdded : stats_.readBacksSubtracted) += 1;
  stats_.twinSources.insert(source);
  return true;
}

// Builds each term as a read-back or as coefficient times direction. A product text that more than
// one second-block term uses becomes a local under its own name. The local is emitted at the first
// cell and reused by later ones.
std::vector<Piece> BodyWriter::secondBlock(int row, int column) {
  std::vector<Piece> pieces;
  bool anyReadBack = false;
  for (const Term& term : secondBlockTerms(row, column)) {
    Piece piece{0, ""};
    if (readBack(row, term, piece)) {
      anyReadBack = true;
    } else {
      const std::string coefficient = define(term.coefficient);
      piece = {term.sign, coefficient + " * " + direction(term.component)};
    }
    if (termProductUses_.at(termProduct(row, term)) > 1) {
      // Held: "VVT_2_4 * wtheta_2" as VVT_2_4_wtheta_2, "J[14] * wV_6" as J14_wV_6.
      std::string name;
      for (char c : piece.text) {
        if (c == ' ' || c == '[' || c == ']') continue;
        name += c == '*' ? '_' : c;
      }
      piece.text = local(name, piece.text);
    }
    pieces.push_back(piece);
  }
  // Recorded only for cells where at least one term was read back.
  if (anyReadBack) stats_.twinTargets.insert(cellOffset(row, column));
  return pieces;
}

// A planned single-neighbour cell: the negation of the stored cell of its row's other column.
bool BodyWriter::negatedCell(int row, int column, Piece& piece) {
  const int i = ix_.busOfRow(row), b = ix_.busOfState(column);
  const char rowKind = ix_.isQRow(row) ? 'Q' : 'P';
  for (const NegatedCell& n : plan_.negatedCells) {
    // Rules apply only to angle columns of the matching row kind and bus.
    if (n.row != rowKind || n.bus != i || n.column != b || !ix_.isAngleState(column)) continue;
    const std::vector<int>& nbr = ix_.neighbours(i);
    const int sourceColumn = ix_.angleState(n.source);
    // -1 when the source bus's angle is not a state; that case throws below.
    const int source = sourceColumn < 0 ? -1 : cellOffset(row, sourceColumn);
    const bool pairOfColumns = nbr.size() == 1 && std::set<int>{n.column, n.source} ==
                                                      std::set<int>{i, nbr[0]};
    if (!pairOfColumns || source < 0 || !stored_[static_cast<std::size_t>(source)]) {
      throw std::invalid_argument(plan_.name + ": negated cell of " + rowName(row) +
                                  " is not a stored single-neighbour cell");
    }
    const Signed here = firstBlockSubterm(row, column), there = firstBlockSubterm(row, sourceColumn);
    if (nameOf(here.ref) != nameOf(there.ref) || here.sign != -there.sign) {
      throw std::logic_error(plan_.name + ": negated cell does not hold");
    }
    stats_.negatedSources.insert(source);
    piece = {-1, "J[" + number(source) + "]"};
    return true;
  }
  return false;
}

// ---- output ----

std::string BodyWriter::rowName(int row) const {
  return (ix_.isQRow(row) ? "Q_" : "P_") + number(ix_.busOfRow(row));
}

std::string BodyWriter::columnName(int column) const {
  // Second-block columns are named after the state they differentiate by.
  const int m = column % ix_.stateCount();
  return (ix_.isAngleState(m) ? "theta_" : "V_") + number(ix_.busOfState(m));
}

void BodyWriter::comment(const std::string& text) { lines_.push_back("  // " + text); }

// target = pieces;  // note, broken between terms before column 100.
void BodyWriter::store(const std::string& target, const std::vector<Piece>& pieces,
                       const std::string& note) {
  // A leading negative piece is written as " -x" and later ones as " - x" or " + x". A piece that
  // would pass 98 characters starts a continuation line indented five spaces. Each call counts one
  // store.
  std::string line = "  " + target + " =";
  bool first = true;
  for (const Piece& piece : pieces) {
    std::string text = first ? (piece.sign < 0 ? " -" : " ") + piece.text
                             : (piece.sign < 0 ? " - " : " + ") + piece.text;
    if (!first && line.size() + text.size() > 98) {
      lines_.push_back(line);
      line = "     " + text;
    } else {
      line += text;
    }
    first = false;
  }
  line += ";";
  if (!note.empty()) line += "  // " + note;
  lines_.push_back(line);
  ++stores_;
}

// Emission order carries the checks. F rows come before J, and every first-block column comes
// before any second-block column. Within a column, rows ascend. A read-back of a first-block twin
// cell therefore always finds it stored. Since rows P_1..P_N come first, a pair's sine is first
// taken in F while P of its lower bus is built.
EvaluatorBody BodyWriter::run() {
  const int neq = ix_.equationCount(), nx = ix_.stateCount();
  const int N = ix_.busCount(), firstPq = ix_.fixedCount() + 1;
  comment("-- MismatchVector: rows P_1..P_" + number(N) + ", then " +
          (firstPq == N ? "Q_" + number(N) : "Q_" + number(firstPq) + "..Q_" + number(N)) + " --");
  for (int r = 0; r < neq; ++r) store("F[" + number(r) + "]", mismatch(r), rowName(r));

  stats_.cellValues.resize(static_cast<std::size_t>(ix_.jacobianSize()));
  // Must run before the J loop so the first occurrence of a shared product already knows it is
  // shared.
  countTermProducts();
  for (int q = 0; q < 2 * nx; ++q) {
    comment(std::string("-- ") + (q < nx ? "first" : "second") + " block, column " +
            columnName(q) + " (J offsets " + number(cellOffset(0, q)) + "-" +
            number(cellOffset(neq - 1, q)) + ") --");
    for (int r = 0; r < neq; ++r) {
      const int k = cellOffset(r, q);
      // Two structural zeros in consecutive rows of one column: with column-major offsets they are
      // J[k] and J[k + 1]. Both are marked stored, count as two stores, and row r + 1 is skipped.
      if (!ix_.structurallyNonzero(r, q) && r + 1 < neq && !ix_.structurallyNonzero(r + 1, q)) {
        // Two structural zeros in a row: one store (structural_zeros.h).
        lines_.push_back("  powerflow::storeZeroPair(J + " + number(k) + ");");
        stores_ += 2;
        for (int z = k; z <= k + 1; ++z) {
          stats_.cellValues[static_cast<std::size_t>(z)] = "0.0";
          stored_[static_cast<std::size_t>(z)] = true;
        }
        ++r;
        continue;
      }
      std::vector<Piece> pieces;
      if (!ix_.structurallyNonzero(r, q)) {
        // A lone structural zero still gets its own store, with no row note.
        pieces = {{+1, "0.0"}};
      } else {
        pieces = q < nx ? firstBlock(r, q) : secondBlock(r, q);
      }
      const std::size_t before = lines_.size();
      store("J[" + number(k) + "]", pieces, pieces[0].text == "0.0" ? "" : rowName(r));
      // Recovers the stored right-hand side from the emitted text. The first line is taken from
      // after "= ", continuation lines are appended, and the text is cut at ';' so the note is
      // dropped.
      std::string value = lines_[before].substr(lines_[before].find('=') + 2);
      for (std::size_t l = before + 1; l < lines_.size(); ++l) value += lines_[l].substr(4);
      stats_.cellValues[static_cast<std::size_t>(k)] = value.substr(0, value.find(';'));
      stored_[static_cast<std::size_t>(k)] = true;
    }
  }

  // Inputs first, each array in offset order.
  std::vector<Input> inputs;
  // Sorted by array (0 p, 1 x, 2 w), then by offset. Each array gets one heading, and the loads go
  // ahead of every local.
  for (const auto& entry : inputs_) inputs.push_back(entry.second);
  std::sort(inputs.begin(), inputs.end(), [](const Input& a, const Input& b) {
    return a.array != b.array ? a.array < b.array : a.offset < b.offset;
  });
  static const char* const kArrays[3] = {"p", "x", "w"};
  static const char* const kGroups[3] = {
      "-- NetworkParameters read: fixed magnitudes, then B and G --",
      "-- StateVector: angles and magnitudes --", "-- DirectionVector --"};
  std::vector<std::string> head;
  int group = -1;
  for (const Input& in : inputs) {
    if (in.array != group) {
      group = in.array;
      head.push_back(std::string("  // ") + kGroups[group]);
    }
    head.push_back("  const double " + in.name + " = " + kArrays[in.array] + "[" +
                   number(in.offset) + "];");
  }
  EvaluatorBody body;
  body.lines = head;
  body.lines.insert(body.lines.end(), lines_.begin(), lines_.end());
  body.stats = stats_;
  return body;
}

}  // namespace

EvaluatorBody emitEvaluatorBody(const NetworkIndex& index, const EvaluatorPlan& plan) {
  // One writer per call; the constructor's plan checks throw before any line is built.
  return BodyWriter(index, plan).run();
}

}  // namespace emitter
