// scratch_nodes.h - blocks of nodes handed out again and again, for trees that are written
// once and never read afterwards (the derivatives of the C model).
#ifndef PF_GENERATORS_SCRATCH_NODES_H
#define PF_GENERATORS_SCRATCH_NODES_H

struct ExprNode;

// While the pool is open, newNode hands out its nodes, and every rewind makes the nodes
// handed out so far available again.
void openScratchNodes();
void rewindScratchNodes();
void closeScratchNodes();

// Whether the pool is open.
bool scratchNodesOpen();
// A zero-filled node of the pool; a new block from mxCalloc when the blocks are used up.
ExprNode* takeScratchNode();
// Forgets the blocks (they belong to the previous call and are gone).
void forgetScratchNodes();

#endif  // PF_GENERATORS_SCRATCH_NODES_H
