// expr_store.cpp - allocation, lookup and release of the generators' records.
#include "generators/core/expr_store.h"

#include <cstdlib>
#include <cstring>

#include "generators/core/memory_messages.h"
#include "generators/core/model_output.h"
#include "generators/core/name_index.h"
#include "generators/core/scratch_nodes.h"
#include "mex_api.h"

// Holds the roots of the call under way and allocates every node and entry zero-filled through
// mxCalloc, nodes from the scratch pool instead while it is open. A symbol is found through the
// name index before a new entry is linked at symbolTail, so each name keeps one shared node;
// equations are linked at equationTail. resetStore must run before any lookup or append, because
// the tails and the index otherwise still point at records of an earlier call.
ExprNode* constZero = nullptr;
ExprNode* constOne = nullptr;
ExprNode* constMinusOne = nullptr;
NameEntry* symbolTable = nullptr;
NameEntry* equationList = nullptr;
int n_gen = 0, m_pv = 0, s_pq = 0;
int lineBreakCounter = 0;
const GeneratorStyle* modelStyle = nullptr;

namespace {

NameEntry* symbolTail = nullptr;    // last entry of symbolTable, so appending never walks it
NameEntry* equationTail = nullptr;  // last entry of equationList

// Copies a name into a record's 16 characters; the entry checks keep every name short
// enough, and a longer one is cut rather than written past the field.
void copyName(char* field, const char* name) {
  // The loop stops at 15 characters, so a 20-character name leaves field[15], the last byte, as
  // its NUL.
  int k = 0;
  for (; k < kMaxNameLength && name[k]; ++k) field[k] = name[k];
  field[k] = '\0';
}

NameEntry* newEntry(const char* message) {
  NameEntry* entry = static_cast<NameEntry*>(mxCalloc(1, sizeof(NameEntry)));
  // stopOutOfMemory never returns, so callers always receive a non-null entry.
  if (!entry) stopOutOfMemory(message);
  return entry;
}

void linkSymbol(NameEntry* entry) {
  if (symbolTail) {
    symbolTail->next = entry;
  } else {
    symbolTable = entry;
  }
  symbolTail = entry;
}

}  // namespace

ExprNode* newNode() {
  ExprNode* node;
  if (scratchNodesOpen()) {
    node = takeScratchNode();
  } else {
    node = static_cast<ExprNode*>(mxCalloc(1, sizeof(ExprNode)));
    if (!node) stopOutOfMemory(kOutOfMemoryForNode);
  }
  // A scratch node and a fresh one both carry the style's mark.
  node->releaseMark = modelStyle->releaseMark;
  return node;
}

ExprNode* newOperator(char op, ExprNode* left, ExprNode* right) {
  ExprNode* node = newNode();
  node->kind = OperatorNode;
  node->op = op;
  node->left = left;
  node->right = right;
  return node;
}

ExprNode* newFunction(char op, ExprNode* argument) {
  ExprNode* node = newNode();
  node->kind = FunctionNode;
  node->op = op;
  node->left = argument;
  return node;
}

NameEntry* newSymbolEntry() { return newEntry(kOutOfMemoryForName); }

NameEntry* newEquationEntry() { return newEntry(kOutOfMemory); }

ExprNode* lookupSymbol(NameEntry* head, const char* name, NodeKind kind) {
  if (head) {
    // With an empty table the index is not consulted, and the name is always made new.
    if (NameEntry* found = findIndexedName(name)) return found->node;
  }
  NameEntry* entry = newSymbolEntry();
  linkSymbol(entry);
  copyName(entry->name, name);
  ExprNode* node = newNode();
  entry->node = node;
  node->kind = kind;
  copyName(node->text, name);
  // Only a newly made constant gets namedConstantValue; a name already present comes back
  // unchanged, whatever kind is asked for.
  if (kind == ConstantNode) node->value = namedConstantValue;
  indexName(entry);
  return node;
}

void appendSymbol(const char* name, ExprNode* node) {
  NameEntry* entry = newSymbolEntry();
  copyName(entry->name, name);
  entry->node = node;
  linkSymbol(entry);
  indexName(entry);
}

void appendEquation(NameEntry* head, const char* name, ExprNode* root) {
  NameEntry* entry = newEquationEntry();
  copyName(entry->name, name);
  entry->node = root;
  // buildEquations passes equationList as head, so a non-null head means equationTail already
  // holds the last equation.
  if (head) {
    equationTail->next = entry;
  } else {
    equationList = entry;
  }
  equationTail = entry;
}

void resetStore() {
  symbolTable = nullptr;
  symbolTail = nullptr;
  equationList = nullptr;
  equationTail = nullptr;
  clearNameIndex();
  forgetScratchNodes();
}

void stopOutOfMemory(const char* message) {
  closeOutputFileForStop();
  mexErrMsgTxt(message);
  std::abort();  // not reached: mexErrMsgTxt does not come back
}
