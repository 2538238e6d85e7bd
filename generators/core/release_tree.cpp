// release_tree.cpp - freeing an equation's tree once it is written. Only pfgen_m links it:
// nothing else of either generator returns memory during a call.
#include "generators/core/release_tree.h"

#include "generators/core/expr_store.h"
#include "mex_api.h"

void releaseTree(ExprNode* node) {
  switch (node->kind) {
    case OperatorNode:
      if (node->releaseMark != '1') return;
      releaseTree(node->left);
      releaseTree(node->right);
      mxFree(node);
      return;
    case FunctionNode:
      if (node->releaseMark != '1') return;
      releaseTree(node->left);
      mxFree(node);
      return;
    default:  // constants and variables are shared by later equations
      return;
  }
}
