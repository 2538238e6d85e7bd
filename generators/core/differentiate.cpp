// differentiate.cpp - the rules, D(l) always formed before D(r):
//
//   D(constant) = 0        D(v) = 1 for the variable itself, 0 for any other variable
//   D(l + r) = D(l) + D(r)            D(l - r) = D(l) - D(r)
//   D(l * r) = (D(l) * r) + (l * D(r))
//   D(sin u) = cos(u) * D(u)          D(cos u) = (-1) * (sin(u) * D(u))
//
// Nothing is folded here; the caller's simplification passes do that.
#include "generators/core/differentiate.h"

#include <cstring>

#include "generators/core/expr_store.h"

namespace {

ExprNode* differentiateOperator(const ExprNode* node, const char* variable) {
  ExprNode* l = node->left;
  ExprNode* r = node->right;
  ExprNode* dl = differentiate(l, variable);
  ExprNode* dr = differentiate(r, variable);
  switch (node->op) {
    case '+':
    case '-':
      return newOperator(node->op, dl, dr);
    case '*':
      return newOperator('+', newOperator('*', dl, r), newOperator('*', l, dr));
    default:  // no other operator is ever built
      return constZero;
  }
}

ExprNode* differentiateFunction(const ExprNode* node, const char* variable) {
  ExprNode* u = node->left;
  if (node->op != 's' && node->op != 'y') return constZero;  // no other function is built
  ExprNode* du = differentiate(u, variable);
  if (node->op == 's') return newOperator('*', newFunction('y', u), du);
  ExprNode* sine = newFunction('s', u);
  return newOperator('*', constMinusOne, newOperator('*', sine, du));
}

}  // namespace

ExprNode* differentiate(const ExprNode* node, const char* variable) {
  switch (node->kind) {
    case OperatorNode:
      return differentiateOperator(node, variable);
    case FunctionNode:
      return differentiateFunction(node, variable);
    case VariableNode:
      return std::strcmp(node->text, variable) == 0 ? constOne : constZero;
    default:  // every constant, named or frozen
      return constZero;
  }
}
