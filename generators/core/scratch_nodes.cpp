// scratch_nodes.cpp - the scratch pool: blocks from mxCalloc, kept until the call ends and
// reused from the first after every rewind, so a call holds no more scratch nodes than its
// largest derivative needs.
#include "generators/core/scratch_nodes.h"

#include <cstring>

#include "generators/core/expr_store.h"
#include "generators/core/memory_messages.h"
#include "mex_api.h"

namespace {

// Nodes per block of the scratch pool.
constexpr int kBlockNodes = 1024;

struct NodeBlock {
  NodeBlock* next;  // following block of the pool; none at the end
  ExprNode nodes[kBlockNodes];
};

bool scratchOpen = false;           // newNode takes from the pool
NodeBlock* firstBlock = nullptr;    // the pool's blocks, kept for reuse until the call ends
NodeBlock* currentBlock = nullptr;  // block being handed out; null right after a rewind
int usedInBlock = 0;                // nodes of currentBlock handed out since the rewind

}  // namespace

bool scratchNodesOpen() { return scratchOpen; }

ExprNode* takeScratchNode() {
  if (!currentBlock || usedInBlock == kBlockNodes) {
    NodeBlock* next = currentBlock ? currentBlock->next : firstBlock;
    if (!next) {
      next = static_cast<NodeBlock*>(mxCalloc(1, sizeof(NodeBlock)));
      if (!next) stopOutOfMemory(kOutOfMemoryForNode);
      if (currentBlock) {
        currentBlock->next = next;
      } else {
        firstBlock = next;
      }
    }
    currentBlock = next;
    usedInBlock = 0;
  }
  ExprNode* node = &currentBlock->nodes[usedInBlock++];
  std::memset(node, 0, sizeof *node);  // a reused node must look freshly allocated
  return node;
}

void forgetScratchNodes() {
  scratchOpen = false;
  firstBlock = nullptr;
  currentBlock = nullptr;
  usedInBlock = 0;
}

void openScratchNodes() {
  scratchOpen = true;
  rewindScratchNodes();
}

void rewindScratchNodes() {
  currentBlock = nullptr;
  usedInBlock = 0;
}

void closeScratchNodes() { scratchOpen = false; }
