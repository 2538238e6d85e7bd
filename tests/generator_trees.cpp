// generator_trees.cpp - a reader of the printer's own notation.
#include "generator_trees.h"

#include <stdexcept>

#include "generator_test_support.h"
#include "generators/core/expr_printer.h"
#include "generators/core/expr_store.h"
#include "generators/core/model_output.h"

namespace generator_test {
namespace {

// Recursive descent over text: each node() call consumes one subtree and leaves at just past it.
struct Reader {
  const std::string& text;
  std::size_t at = 0;

  bool startsWith(const char* prefix) const { return text.compare(at, std::string(prefix).size(), prefix) == 0; }
  void expect(char c) {
    if (at >= text.size() || text[at] != c) throw std::invalid_argument("bad tree: " + text);
    ++at;
  }

  // Reads sin(X) or cos(X) as a function node whose op is 's' or 'y'. It reads "(-1)" as the
  // shared constMinusOne before the general parenthesis case, so it is not taken as an operator.
  // It reads "(X op Y)" with op as the single character after the left operand.
  ExprNode* node() {
    if (startsWith("sin(") || startsWith("cos(")) {
      const char op = text[at] == 's' ? 's' : 'y';
      at += 4;
      ExprNode* function = newNode();
      function->kind = FunctionNode;
      function->op = op;
      function->left = node();
      expect(')');
      return function;
    }
    if (startsWith("(-1)")) {
      at += 4;
      return constMinusOne;
    }
    if (startsWith("(")) {
      ++at;
      ExprNode* op = newNode();
      op->kind = OperatorNode;
      op->left = node();
      op->op = text.at(at++);
      op->right = node();
      expect(')');
      return op;
    }
    // For example, at "e[2]*th[3])" the name is "e[2]". "0" and "1" map to the shared constants;
    // names starting "th[" or "e[" become variables, and any other name becomes a constant,
    // through lookupSymbol.
    const std::size_t end = text.find_first_of("+-*)", at);
    const std::string name = text.substr(at, end - at);
    at = end == std::string::npos ? text.size() : end;
    if (name == "0") return constZero;
    if (name == "1") return constOne;
    const bool variable = name.rfind("th[", 0) == 0 || name.rfind("e[", 0) == 0;
    return lookupSymbol(symbolTable, name.c_str(), variable ? VariableNode : ConstantNode);
  }
};

}  // namespace

// Rejects text left after one whole tree, such as "a)".
ExprNode* parseTree(const std::string& text) {
  Reader reader{text};
  ExprNode* tree = reader.node();
  if (reader.at != text.size()) throw std::invalid_argument("trailing text: " + text);
  return tree;
}

std::string printed(const ExprNode* tree, int counter) {
  lineBreakCounter = counter;
  if (openOutputFile("printed.txt") != 0) throw std::runtime_error("cannot open printed.txt");
  printExpr(tree);
  closeOutputFile();
  return readFile("printed.txt");
}

}  // namespace generator_test
