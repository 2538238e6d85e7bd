// expr_printer.cpp - one pair of parentheses per operator node, whatever the precedence, and
// a line break after every 11th operator so that no line of the model grows without bound.
#include "generators/core/expr_printer.h"

#include "generators/core/expr_store.h"
#include "generators/core/model_output.h"

namespace {

void applyBreakRule() {
  if (lineBreakCounter > 0) {
    --lineBreakCounter;
  } else {
    writeOutput(modelStyle->lineBreakText);
    lineBreakCounter = 10;
  }
}

}  // namespace

void printExpr(const ExprNode* node) {
  switch (node->kind) {
    case OperatorNode: {
      const char op[2] = {node->op, '\0'};
      writeOutput("(");
      printExpr(node->left);
      writeOutput(op);
      applyBreakRule();
      printExpr(node->right);
      writeOutput(")");
      return;
    }
    case ConstantNode:
      if (node->text[0] == '-') {  // a negative constant, (-1), keeps its sign apart
        writeOutput("(");
        writeOutput(node->text);
        writeOutput(")");
      } else {
        writeOutput(node->text);
      }
      return;
    case FunctionNode:
      if (node->op == 's') {
        writeOutput("sin(");
      } else if (node->op == 'y') {
        writeOutput("cos(");
      } else {
        return;  // no other function is known: nothing of it is written
      }
      printExpr(node->left);
      writeOutput(")");
      return;
    case VariableNode:
      writeOutput(node->text);
      return;
  }
}
