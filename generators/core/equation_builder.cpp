// equation_builder.cpp - initModel, the bus sums and the equations of every bus.
#include "generators/core/equation_builder.h"

#include <algorithm>
#include <cstdio>

#include "generators/core/expr_store.h"
#include "generators/core/listed_pairs.h"
#include "generators/core/simplify.h"

namespace {

// Fills a name of at most 15 characters (the entry checks keep every name short enough).
struct Name {
  char text[kMaxNameLength + 1];
};

Name formatName(const char* format, int a) {
  Name name;
  std::snprintf(name.text, sizeof name.text, format, a);
  return name;
}

Name formatName(const char* format, int a, int b) {
  Name name;
  std::snprintf(name.text, sizeof name.text, format, a, b);
  return name;
}

ExprNode* newConstant(const char* text, double value) {
  ExprNode* node = newNode();
  node->kind = ConstantNode;
  std::snprintf(node->text, sizeof node->text, "%s", text);
  node->value = value;
  return node;
}

ExprNode* symbol(const char* format, int k, NodeKind kind) {
  return lookupSymbol(symbolTable, formatName(format, k).text, kind);
}

ExprNode* admittance(const char* format, int a, int j) {
  return lookupSymbol(symbolTable, formatName(format, a, j).text, ConstantNode);
}

// The angle of bus k: a variable, or the constant 0 for the reference bus where the style
// fixes it (the names then count from bus 2 as th[1]).
ExprNode* angleOf(int k) {
  if (!modelStyle->referenceAngleIsZero) return symbol("th[%d]", k, VariableNode);
  if (k == 1) return constZero;
  return symbol("th[%d]", k - 1, VariableNode);
}

bool omitted(const PairList* omittedPairs, int a, int j) {
  return omittedPairs && isListedPair(a, j);
}

// The N + 5 passes after which every sum is at its fixpoint.
ExprNode* simplifySum(ExprNode* sum) { return simplifyPasses(sum, busCount() + 5); }

// Appends name = sum - injection, the injection symbol looked up after the root is made.
void appendBusEquation(ExprNode* sum, const char* injection, int bus, const char* name,
                       int index) {
  ExprNode* root = newOperator('-', sum, nullptr);
  root->right = symbol(injection, bus, ConstantNode);
  appendEquation(equationList, formatName(name, index).text, root);
}

}  // namespace

int busCount() { return n_gen + m_pv + s_pq; }

void initModel(const GeneratorStyle& style, const PairList* boundPairs) {
  modelStyle = &style;
  resetStore();
  constZero = newConstant("0", 0.0);
  constOne = newConstant("1", 1.0);
  constMinusOne = newConstant("-1", -1.0);
  if (!boundPairs) return;
  for (int k = 0; k < boundPairs->count; ++k) {
    const int a = static_cast<int>(boundPairs->first[k]);
    const int b = static_cast<int>(boundPairs->second[k]);
    appendSymbol(formatName(style.susceptanceName, a, b).text, constZero);
    appendSymbol(formatName(style.conductanceName, a, b).text, constZero);
  }
}

ExprNode* buildBranchTerm(int a, int j, char powerSelector) {
  const bool real = powerSelector == '1';
  ExprNode* c1 = admittance(real ? modelStyle->susceptanceName : modelStyle->conductanceName, a, j);
  ExprNode* e_a = symbol("e[%d]", a, VariableNode);
  ExprNode* e_j = symbol("e[%d]", j, VariableNode);
  ExprNode* c2 = admittance(real ? modelStyle->conductanceName : modelStyle->susceptanceName, a, j);
  ExprNode* th_a = angleOf(a);
  ExprNode* th_j = angleOf(j);
  // The sine and the cosine each get a difference node of their own.
  ExprNode* sine = newFunction('s', newOperator('-', th_a, th_j));
  ExprNode* cosine = newFunction('y', newOperator('-', th_a, th_j));
  ExprNode* sinePart = newOperator('*', newOperator('*', c1, e_a), newOperator('*', e_j, sine));
  ExprNode* cosinePart =
      newOperator('*', newOperator('*', cosine, e_j), newOperator('*', e_a, c2));
  return newOperator(real ? '+' : '-', sinePart, cosinePart);
}

ExprNode* buildBusSum(const PairList* omittedPairs, int a, int n, char powerSelector) {
  if (n == 1) {
    return omitted(omittedPairs, a, 1) ? constZero : buildBranchTerm(a, 1, powerSelector);
  }
  if (omitted(omittedPairs, a, n)) return buildBusSum(omittedPairs, a, n - 1, powerSelector);
  ExprNode* earlier = buildBusSum(omittedPairs, a, n - 1, powerSelector);
  return newOperator('+', earlier, buildBranchTerm(a, n, powerSelector));
}

void buildEquations(const PairList* omittedPairs) {
  const int N = busCount();
  const int G = n_gen + m_pv;
  if (N <= 0) return;
  indexListedPairs(omittedPairs, N);
  for (int i = 1; i <= N; ++i) {
    appendBusEquation(simplifySum(buildBusSum(omittedPairs, i, N, '1')), "p[%d]", i,
                      modelStyle->realPowerEquation, i);
    if (i > G) {
      appendBusEquation(simplifySum(buildBusSum(omittedPairs, i, N, '2')), "q[%d]", i,
                        modelStyle->reactivePowerEquation, i - G);
    }
  }
}

void freezeGivenMagnitudes() {
  // With a negative s_pq, n_gen + m_pv can pass N by up to 2^31 buses; their magnitudes
  // would only be appended as constants that no equation holds and no file shows.
  const int G = std::min(n_gen + m_pv, busCount());
  for (int i = 1; i <= G; ++i) {
    ExprNode* magnitude = symbol("e[%d]", i, ConstantNode);
    magnitude->kind = ConstantNode;
    magnitude->value = namedConstantValue;
  }
}
