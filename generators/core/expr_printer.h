// expr_printer.h - writes an expression tree as fully parenthesised infix text.
#ifndef PF_GENERATORS_EXPR_PRINTER_H
#define PF_GENERATORS_EXPR_PRINTER_H

struct ExprNode;

// Writes the tree through the checked model output (model_output.h). After each operator
// character it writes the style's line break when lineBreakCounter has run down to 0 (and
// restarts it at 10), else counts it down.
void printExpr(const ExprNode* node);

#endif  // PF_GENERATORS_EXPR_PRINTER_H
