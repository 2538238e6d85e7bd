// simplify.h - one rewriting pass over an expression tree.
#ifndef PF_GENERATORS_SIMPLIFY_H
#define PF_GENERATORS_SIMPLIFY_H

struct ExprNode;

// One pass over the tree at node: rewrites operand links in place and returns the node that
// takes node's place (node itself, a descendant, or constZero, constOne, constMinusOne).
// Allocates and frees nothing. Callers apply it a fixed number of times.
ExprNode* simplify(ExprNode* node);

// passes passes of simplify over the tree at node, each on the result of the one before.
// A pass that rewrites nothing leaves the very tree it was given, so every later pass would
// do the same: the passes stop there, with the result the full count gives.
ExprNode* simplifyPasses(ExprNode* node, int passes);

#endif  // PF_GENERATORS_SIMPLIFY_H
