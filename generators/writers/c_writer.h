// c_writer.h - "model.c": every equation as a C assignment, followed by its Jacobian row.
//
//   /* Number of Generators:... */ ... /*The classic steady state model: */   (header)
//   f1[<i>]=<expression>;            real power of bus i, row i
//   f2[<k>]=<expression>;            reactive power of the k-th PQ bus, row N + k
//   then for each variable m of symbolTable, in table order (th[1..G], e[k], th[k] of
//   each PQ bus k):
//                /*The derivative with respect to <variable>  */
//   j[<row>][<m>]=<derivative>;
#ifndef PF_GENERATORS_C_WRITER_H
#define PF_GENERATORS_C_WRITER_H

#include "generators/core/generator_style.h"

struct ExprNode;

// Names b[a][j], g[a][j], f1[i]=, f2[k]=; lone-CR breaks; nodes kept; th[k] for every bus.
extern const GeneratorStyle kCStyle;

// The header and every equation with its Jacobian row.
void writeCModel();
// The comment lines and entries j[row][m] of one equation's row, one per variable.
void writeJacobianRow(const ExprNode* root, int row);
// The driver of pfgen_c: writes "model.c" in the current directory. A write that fails ends
// the call (model_output.h).
void generateCModel(double* output, const double* counts, const double* firstBuses,
                    const double* secondBuses, const double* pairCount);

#endif  // PF_GENERATORS_C_WRITER_H
