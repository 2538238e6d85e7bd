// maple_writer.cpp - the Maple model writer and the driver of pfgen_m.
#include "generators/writers/maple_writer.h"

#include "generators/core/equation_builder.h"
#include "generators/core/expr_printer.h"
#include "generators/core/expr_store.h"
#include "generators/core/generator_driver.h"
#include "generators/core/model_output.h"
#include "generators/core/release_tree.h"

// The listed pairs reach buildEquations here rather than initModel, so their terms are left out
// instead of bound to 0.
const GeneratorStyle kMapleStyle = {
    "b[%d,%d]",    // susceptanceName
    "g[%d,%d]",    // conductanceName
    "f1[%d,1]:=",  // realPowerEquation
    "f2[%d,1]:=",  // reactivePowerEquation
    "\r\n",        // lineBreakText
    '1',           // releaseMark
    true,          // referenceAngleIsZero
};

void writeMapleHead() {
  writeOutput("model:=proc(X)\r\n");
  writeOutput("global n_gen,m_pv,s_pq,f1,f2;\r\n");
  writeFormatted("n_gen:=%d:\r\n", n_gen);
  writeFormatted("m_pv:=%d:\r\n", m_pv);
  writeFormatted("s_pq:=%d:\r\n", s_pq);
  writeFormatted("f1:=array(1..%d,1..1):\r\n", busCount());
  // The f2 array is sized by s_pq alone, and with s_pq 0 the head stays six lines.
  if (s_pq != 0) writeFormatted("f2:=array(1..%d,1..1):\r\n", s_pq);
}

void writeMapleEquations() {
  for (NameEntry* equation = equationList; equation; equation = equation->next) {
    writeOutput(equation->name);
    lineBreakCounter = 10;
    printExpr(equation->node);
    writeOutput(":\r\n\r\n");
    // The tree is freed only after it has been printed, and releaseTree spares the shared
    // constants and variables that later equations still link to.
    releaseTree(equation->node);
  }
}

void writeMapleTail() {
  writeOutput("RETURN(1)\r\n");
  writeOutput("end:\r\n");
}

void generateMapleModel(double* /*output*/, const double* counts, const double* firstBuses,
                        const double* secondBuses, const double* pairCount) {
  const PairList pairs = decodeInputs(counts, firstBuses, secondBuses, pairCount);
  // A failed open ends the call before the head is written, and the head already needs the counts
  // that decodeInputs stored.
  openModelFile("model.src");
  writeMapleHead();
  initModel(kMapleStyle, nullptr);
  buildEquations(&pairs);  // leaves out the term of every listed pair
  freezeGivenMagnitudes();
  writeMapleEquations();
  writeMapleTail();
  closeOutputFile();
}
