// differentiate.h - the symbolic partial derivative of an expression tree.
#ifndef PF_GENERATORS_DIFFERENTIATE_H
#define PF_GENERATORS_DIFFERENTIATE_H

struct ExprNode;

// The derivative of the tree at node by the variable whose text is variable, unsimplified:
// new operator and function nodes over the input's own subtrees and the shared constants.
// The input tree is not changed.
ExprNode* differentiate(const ExprNode* node, const char* variable);

#endif  // PF_GENERATORS_DIFFERENTIATE_H
