// expression_graph.h - the sub-terms of pf118's evaluation as a graph of shared nodes.
//
// Every value the evaluation forms (an input read, an angle difference, a sine, a product, a
// signed sum, a first-block value read back) is one node; equal expressions are one node, so a
// sub-term that several outputs need is formed once. Nodes of the closing phase's recomputing
// run live in a universe of their own and share nothing with the earlier stages.
#ifndef PF_EMITTER_PF118_EXPRESSION_GRAPH_H
#define PF_EMITTER_PF118_EXPRESSION_GRAPH_H

#include <string>
#include <unordered_map>
#include <vector>

namespace pf118emit {

enum class NodeKind {
  Input,       // an element of p, x, s or w
  ValueEntry,  // a first-block value read back from the value array
  Difference,  // a - b
  Sine,        // sin a
  Cosine,      // cos a
  Product,     // a * b
  Sum          // signed sum of terms
};

// One signed term of a sum: factor * node, factor one of +1, -1, +2, -2 (the doubled
// diagonal terms; doubling is exact).
struct Term {
  int factor;
  int node;
};

struct Node {
  NodeKind kind = NodeKind::Input;
  int universe = 0;         // 0: stages 1 to 21 up to the store-fed run; 1: recomputing run
  char array = 0;           // Input: 'p', 'x', 's' or 'w'
  int offset = 0;           // Input: element; ValueEntry: entry
  int a = -1, b = -1;       // operands of Difference, Sine, Cosine, Product
  std::vector<Term> terms;  // Sum
  std::string label;        // what the value is, in the network's symbols
};

class ExpressionGraph {
 public:
  int input(int universe, char array, int offset, const std::string& label);
  int valueEntry(int entry, const std::string& label);
  int difference(int a, int b, const std::string& label);
  int sine(int a, const std::string& label);
  int cosine(int a, const std::string& label);
  int product(int a, int b);
  // A sum normalised so that its first term is positive: the sum of terms equals
  // result.factor * node(result.node). A sum of one term is that term.
  Term sum(std::vector<Term> terms, const std::string& label);

  const Node& node(int id) const { return nodes_[static_cast<std::size_t>(id)]; }
  int size() const { return static_cast<int>(nodes_.size()); }
  // Operands of a node, in order.
  std::vector<int> operands(int id) const;

 private:
  int intern(const std::string& key, Node node);

  std::vector<Node> nodes_;
  std::unordered_map<std::string, int> ids_;
};

}  // namespace pf118emit

#endif  // PF_EMITTER_PF118_EXPRESSION_GRAPH_H
