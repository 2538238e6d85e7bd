// maple_writer.h - "model.src": the equations as a Maple procedure.
//
//   model:=proc(X)
//   global n_gen,m_pv,s_pq,f1,f2;
//   n_gen:=<n_gen>:  m_pv:=<m_pv>:  s_pq:=<s_pq>:   (one line each)
//   f1:=array(1..<N>,1..1):
//   f2:=array(1..<s_pq>,1..1):                     (when s_pq is not 0)
//   f1[<i>,1]:=<expression>:  / f2[<k>,1]:=...:     (each followed by an empty line)
//   RETURN(1)
//   end:
#ifndef PF_GENERATORS_MAPLE_WRITER_H
#define PF_GENERATORS_MAPLE_WRITER_H

#include "generators/core/generator_style.h"

// Names b[a,j], g[a,j], f1[i,1]:=, f2[k,1]:=; breaks CR LF; every node released once written;
// bus 1's angle the constant 0.
extern const GeneratorStyle kMapleStyle;

// The head of the procedure, six lines, seven when s_pq is not 0.
void writeMapleHead();
// Every equation of equationList, each tree released once written.
void writeMapleEquations();
// "RETURN(1)" and "end:".
void writeMapleTail();
// The driver of pfgen_m: writes "model.src" in the current directory. A write that fails
// ends the call (model_output.h).
void generateMapleModel(double* output, const double* counts, const double* firstBuses,
                        const double* secondBuses, const double* pairCount);

#endif  // PF_GENERATORS_MAPLE_WRITER_H
