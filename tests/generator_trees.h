// generator_trees.h - expression trees written as the printer writes them, for the tests of
// the simplifier, the printer and the differentiator.
#ifndef PF_TESTS_GENERATOR_TREES_H
#define PF_TESTS_GENERATOR_TREES_H

#include <string>

struct ExprNode;

namespace generator_test {

// Builds the tree of printed text such as "((-1)*(sin((th[1]-th[2]))*(1-0)))": every
// parenthesised pair one new operator node, sin( and cos( new function nodes, 0, 1 and (-1)
// the shared constants, th[..] and e[..] variables and every other name a named constant,
// each looked up in the symbol table. Needs initModel to have run in the current call.
ExprNode* parseTree(const std::string& text);

// What printExpr writes for the tree, as it lies on disk (breaks included), starting with
// lineBreakCounter at counter.
std::string printed(const ExprNode* tree, int counter = 10);

}  // namespace generator_test

#endif  // PF_TESTS_GENERATOR_TREES_H
