// expr_store.h - the generators' data model: expression nodes, the two lists of named entries,
// the process-wide roots of one call, and the functions that allocate, find and append them.
//
//   ExprNode   one operator, function, constant or variable of an expression tree
//   NameEntry  one entry of symbolTable (a symbol and its one shared node) or of
//              equationList (an equation's left-hand side and its root)
//
// Every record comes zero-filled from mxCalloc; the host reclaims all of it when the call
// ends, so each call sets the roots afresh (initModel) before anything reads them. When
// memory runs out the call ends through mexErrMsgTxt with the message of the record that
// could not be made.
#ifndef PF_GENERATORS_EXPR_STORE_H
#define PF_GENERATORS_EXPR_STORE_H

#include "generators/core/generator_style.h"

// The kind code of a node, one character as the records have always stored it.
enum NodeKind : char {
  OperatorNode = 'b',  // op '+', '-' or '*' over left and right
  ConstantNode = 'c',  // "0", "1", "-1" or a named constant; value holds its number
  FunctionNode = 'u',  // op 's' (sine) or 'y' (cosine) of left
  VariableNode = 'v',  // a symbol the Jacobian differentiates by
};

// Longest symbol text or entry name, without its NUL.
constexpr int kMaxNameLength = 15;

// The value every named constant carries: neither 0 nor 1, so no rule folds it away.
constexpr double namedConstantValue = 123.45;

struct ExprNode {
  NodeKind kind;     // which of the four kinds this node is
  char releaseMark;  // '1' when releaseTree may free the node (the Maple generator's nodes)
  union {
    struct {
      char op;          // operator or function character
      ExprNode* left;   // first operand; the argument of a function
      ExprNode* right;  // second operand; none for a function
    };
    char text[kMaxNameLength + 1];  // symbol text of a constant or a variable
  };
  double value;  // number of a constant: 0.0, 1.0, -1.0 or namedConstantValue
};

struct NameEntry {
  char name[kMaxNameLength + 1];  // symbol name or an equation's left-hand side
  ExprNode* node;                 // the symbol's node or the equation's root
  NameEntry* next;                // following entry; none at the tail
};

// Process-wide roots of the call under way.
extern ExprNode* constZero;              // the one constant "0"
extern ExprNode* constOne;               // the one constant "1"
extern ExprNode* constMinusOne;          // the one constant "-1"
extern NameEntry* symbolTable;           // symbols in the order of first use
extern NameEntry* equationList;          // equations in build order
extern int n_gen, m_pv, s_pq;            // bus counts of the model
extern int lineBreakCounter;             // operators the printer may still write before a break
extern const GeneratorStyle* modelStyle; // names, break text and marks of this generator

// A zero-filled node (from the scratch pool while it is open), marked as the style says.
ExprNode* newNode();
// A new operator node op(left, right) and a new function node op(argument).
ExprNode* newOperator(char op, ExprNode* left, ExprNode* right);
ExprNode* newFunction(char op, ExprNode* argument);
// A zero-filled symbol table entry.
NameEntry* newSymbolEntry();
// A zero-filled equation list entry.
NameEntry* newEquationEntry();

// The node of the symbol name, created with the given kind ('c' or 'v') when the name is new.
// The first entry with the name wins, whatever kind is asked for.
ExprNode* lookupSymbol(NameEntry* head, const char* name, NodeKind kind);
// Appends name as a symbol table entry bound to node, without looking the name up first.
void appendSymbol(const char* name, ExprNode* node);
// Appends the equation name = root to equationList.
void appendEquation(NameEntry* head, const char* name, ExprNode* root);

// Empties both lists and the index beside the symbol table: the start of every call.
void resetStore();

// Ends the call for exhausted memory: closes the model file so that what was written stays,
// then reports message. Never returns.
[[noreturn]] void stopOutOfMemory(const char* message);

#endif  // PF_GENERATORS_EXPR_STORE_H
