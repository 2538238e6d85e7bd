// release_tree.h - the one place a generator returns memory during a call.
#ifndef PF_GENERATORS_RELEASE_TREE_H
#define PF_GENERATORS_RELEASE_TREE_H

struct ExprNode;

// Frees the marked operator and function nodes of a tree with mxFree, children first;
// constants and variables stay, since later equations share them.
void releaseTree(ExprNode* node);

#endif  // PF_GENERATORS_RELEASE_TREE_H
