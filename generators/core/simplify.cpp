// simplify.cpp - the rewrite rules: products with a factor 0 or 1, sums with a term 0,
// differences of a symbol with itself or with 0, sine and cosine of 0. Nothing else is
// folded: the number of passes the callers make is part of the text they write.
//
// The pass is top-down: the rule at a node is chosen from its operands as they stand when
// the node is reached, and a rewrite the operands make possible there waits for the next pass.
#include "generators/core/simplify.h"

#include <cstring>

#include "generators/core/expr_store.h"

namespace {

long rewrites = 0;  // links stored with a node other than the one they held

bool isConstant(const ExprNode* node) { return node->kind == ConstantNode; }
bool isZero(const ExprNode* node) { return isConstant(node) && node->value == 0.0; }
bool isOne(const ExprNode* node) { return isConstant(node) && node->value == 1.0; }

// Texts compare as the records store them: a leaf's symbol text, and for an operator or
// function node the one-character string of its op, which no symbol text equals. So only
// two leaves with the same symbol text compare equal.
bool sameText(const ExprNode* l, const ExprNode* r) {
  const bool lLeaf = l->kind == ConstantNode || l->kind == VariableNode;
  const bool rLeaf = r->kind == ConstantNode || r->kind == VariableNode;
  return lLeaf && rLeaf && std::strcmp(l->text, r->text) == 0;
}

void visitLeft(ExprNode* node) {
  ExprNode* result = simplify(node->left);
  if (result != node->left) ++rewrites;
  node->left = result;
}
void visitRight(ExprNode* node) {
  ExprNode* result = simplify(node->right);
  if (result != node->right) ++rewrites;
  node->right = result;
}
void visitBoth(ExprNode* node) {
  visitLeft(node);
  visitRight(node);
}

ExprNode* simplifyProduct(ExprNode* node) {
  ExprNode* l = node->left;
  ExprNode* r = node->right;
  if (!isConstant(l) && !isConstant(r)) {
    visitBoth(node);
    return node;
  }
  if (isOne(l) && isOne(r)) return constOne;
  if (isOne(l)) return simplify(r);  // the pass carries on below a dropped factor 1
  if (isOne(r)) return simplify(l);
  if (isZero(l) || isZero(r)) return constZero;
  if (isConstant(l)) {
    visitRight(node);
  } else {
    visitLeft(node);
  }
  return node;
}

ExprNode* simplifySum(ExprNode* node) {
  ExprNode* l = node->left;
  ExprNode* r = node->right;
  if (!isConstant(l) && !isConstant(r)) {
    visitBoth(node);
    return node;
  }
  if (isZero(l)) return r;  // handed up unvisited
  if (isZero(r)) return l;
  return node;
}

ExprNode* simplifyDifference(ExprNode* node) {
  ExprNode* l = node->left;
  ExprNode* r = node->right;
  if (isConstant(l) && sameText(l, r)) return constZero;
  if (r->kind == VariableNode && sameText(l, r)) return constZero;
  if (!isConstant(l) && !isConstant(r)) {
    visitBoth(node);
    return node;
  }
  if (isZero(r)) return l;
  if (isZero(l) && isOne(r)) return constMinusOne;
  return node;  // 0 - X and the like stay as they are
}

}  // namespace

ExprNode* simplify(ExprNode* node) {
  switch (node->kind) {
    case OperatorNode:
      if (node->op == '*') return simplifyProduct(node);
      if (node->op == '+') return simplifySum(node);
      if (node->op == '-') return simplifyDifference(node);
      return node;
    case FunctionNode:
      if (node->op == 's') {
        if (isZero(node->left)) return constZero;
      } else if (node->op == 'y') {
        if (isZero(node->left)) return constOne;
      } else {
        return node;
      }
      visitLeft(node);
      return node;
    default:  // constants and variables stay as they are
      return node;
  }
}

ExprNode* simplifyPasses(ExprNode* node, int passes) {
  for (int pass = 1; pass <= passes; ++pass) {
    const long before = rewrites;
    ExprNode* result = simplify(node);
    if (result == node && rewrites == before) break;
    node = result;
  }
  return node;
}
