// expression_graph.cpp - hash-consed nodes of pf118's evaluation.
#include "evaluators/emitter/pf118/expression_graph.h"

#include <utility>

namespace pf118emit {

// Returns the id already filed under key, dropping the new node and its label; otherwise appends
// the node, so each id is its index in nodes_.
int ExpressionGraph::intern(const std::string& key, Node node) {
  const auto found = ids_.find(key);
  if (found != ids_.end()) return found->second;
  const int id = size();
  nodes_.push_back(std::move(node));
  ids_.emplace(key, id);
  return id;
}

int ExpressionGraph::input(int universe, char array, int offset, const std::string& label) {
  Node n;
  n.kind = NodeKind::Input;
  n.universe = universe;
  n.array = array;
  n.offset = offset;
  n.label = label;
  // The key holds the universe, so one element read in universe 0 and in universe 1 gives two
  // nodes: element 5 of x in universe 0 is "I0x5".
  return intern("I" + std::to_string(universe) + array + std::to_string(offset), n);
}

int ExpressionGraph::valueEntry(int entry, const std::string& label) {
  Node n;
  n.kind = NodeKind::ValueEntry;
  n.offset = entry;
  n.label = label;
  return intern("J" + std::to_string(entry), n);
}

namespace {
// pairKey('D', 3, 7) gives "D3,7"; the comma keeps pair (1,23) apart from pair (12,3).
std::string pairKey(char kind, int a, int b) {
  return std::string(1, kind) + std::to_string(a) + "," + std::to_string(b);
}
}  // namespace

int ExpressionGraph::difference(int a, int b, const std::string& label) {
  Node n;
  n.kind = NodeKind::Difference;
  n.universe = node(a).universe;
  n.a = a;
  n.b = b;
  n.label = label;
  // Operand order counts, so a - b and b - a are separate nodes; the universe is taken from a.
  return intern(pairKey('D', a, b), n);
}

int ExpressionGraph::sine(int a, const std::string& label) {
  Node n;
  n.kind = NodeKind::Sine;
  n.universe = node(a).universe;
  n.a = a;
  n.label = label;
  return intern(pairKey('S', a, 0), n);
}

int ExpressionGraph::cosine(int a, const std::string& label) {
  Node n;
  n.kind = NodeKind::Cosine;
  n.universe = node(a).universe;
  n.a = a;
  n.label = label;
  return intern(pairKey('C', a, 0), n);
}

int ExpressionGraph::product(int a, int b) {
  Node n;
  n.kind = NodeKind::Product;
  n.universe = node(a).universe;
  n.a = a;
  n.b = b;
  n.label = node(a).label + " " + node(b).label;
  // a * b and b * a are one product.
  return intern(pairKey('P', a < b ? a : b, a < b ? b : a), n);
}

// terms must not be empty, since the first term is read before anything else. A single term comes
// back as it is, with no node made.
Term ExpressionGraph::sum(std::vector<Term> terms, const std::string& label) {
  const int sign = terms.front().factor < 0 ? -1 : 1;
  if (terms.size() == 1) return Term{terms.front().factor, terms.front().node};
  std::string key = "A";
  // Every factor is multiplied by the first term's sign, and the key keeps the term order. For
  // {-1*4, +2*9} the key is "A+1*4-2*9" and the result is Term{-1, id}.
  for (Term& t : terms) {
    t.factor *= sign;
    key += (t.factor > 0 ? "+" : "-") + std::to_string(t.factor * (t.factor > 0 ? 1 : -1)) +
           "*" + std::to_string(t.node);
  }
  Node n;
  n.kind = NodeKind::Sum;
  n.universe = node(terms.front().node).universe;
  n.terms = std::move(terms);
  n.label = sign < 0 ? "-(" + label + ")" : label;  // what the cell holds
  return Term{sign, intern(key, n)};
}

// For a Sum, the result is each term's node with its factor dropped. Otherwise it is a then b,
// leaving out any unset (-1) operand.
std::vector<int> ExpressionGraph::operands(int id) const {
  const Node& n = node(id);
  std::vector<int> result;
  if (n.kind == NodeKind::Sum) {
    for (const Term& t : n.terms) result.push_back(t.node);
  } else {
    if (n.a >= 0) result.push_back(n.a);
    if (n.b >= 0) result.push_back(n.b);
  }
  return result;
}

}  // namespace pf118emit
