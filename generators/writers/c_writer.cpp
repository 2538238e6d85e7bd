// c_writer.cpp - the C model writer and the driver of pfgen_c.
#include "generators/writers/c_writer.h"

#include <cstdio>

#include "generators/core/differentiate.h"
#include "generators/core/equation_builder.h"
#include "generators/core/expr_printer.h"
#include "generators/core/expr_store.h"
#include "generators/core/generator_driver.h"
#include "generators/core/model_output.h"
#include "generators/core/scratch_nodes.h"
#include "generators/core/simplify.h"

const GeneratorStyle kCStyle = {
    "b[%d][%d]",  // susceptanceName
    "g[%d][%d]",  // conductanceName
    "f1[%d]=",    // realPowerEquation
    "f2[%d]=",    // reactivePowerEquation
    "\r",         // lineBreakText
    '\0',         // releaseMark: every tree stays until the call ends
    false,        // referenceAngleIsZero
};

namespace {

void writeHeader() {
  const int G = n_gen + m_pv;
  writeFormatted("/* Number of Generators:%d,  They are bus #1 to bus #%d*/\r\n", n_gen, n_gen);
  if (m_pv > 1) {
    writeFormatted("/* Number of PV loads:%d,  They are bus #%d to bus #%d*/\r\n", m_pv,
                   n_gen + 1, G);
  } else if (m_pv == 1) {
    writeFormatted("/* Number of PV loads:%d,  It is bus #%d */\r\n", m_pv, n_gen + 1);
  } else if (m_pv == 0) {
    writeOutput("/* Number of PV loads:0  */\r\n");
  }
  if (s_pq > 1) {  // this line has always ended in one CR more than its sisters
    writeFormatted("/* Number of PQ loads:%d,  They are bus #%d to bus #%d*/\r\r\n", s_pq, G + 1,
                   busCount());
  } else if (s_pq == 1) {
    writeFormatted("/* Number of PQ loads:%d,  It is bus #%d */\r\n", s_pq, G + 1);
  } else if (s_pq == 0) {
    writeOutput("/* Number of PQ loads:0  */\r\n");
  }
  writeOutput("/*The classic steady state model: */\r\n\r\n");
}

// The Jacobian row of an equation from its name: the number after "f1[" or "f2[", with N
// added for a reactive-power equation.
int rowOf(const char* name) {
  char digits[kMaxNameLength + 1];
  int k = 0;
  for (const char* c = name + 3; *c && *c != ']'; ++c) digits[k++] = *c;
  digits[k] = '\0';
  int row = 0;
  std::sscanf(digits, "%d", &row);
  if (name[1] == '2') row += busCount();
  return row;
}

}  // namespace

void writeCModel() {
  writeHeader();
  // Each derivative is written once and never read again, so its nodes are reused for the
  // next one: the equations' trees, which every derivative links to, stay as they are.
  openScratchNodes();
  for (NameEntry* equation = equationList; equation; equation = equation->next) {
    writeOutput(equation->name);
    lineBreakCounter = 10;
    printExpr(equation->node);
    writeOutput(";\r\n\r\n");
    writeJacobianRow(equation->node, rowOf(equation->name));
  }
  closeScratchNodes();
}

void writeJacobianRow(const ExprNode* root, int row) {
  const int passes = busCount() + 8;
  int column = 1;
  for (NameEntry* entry = symbolTable; entry; entry = entry->next) {
    const ExprNode* variable = entry->node;
    if (variable->kind != VariableNode) continue;  // constants take no column
    writeFormatted("             /*The derivative with respect to %s  */\r\n", variable->text);
    rewindScratchNodes();
    ExprNode* derivative = differentiate(root, variable->text);
    derivative = simplifyPasses(derivative, passes);
    writeFormatted("j[%d][%d]=", row, column);
    printExpr(derivative);
    writeOutput(";\r\n\r\n");
    lineBreakCounter = 10;
    ++column;
  }
}

void generateCModel(double* /*output*/, const double* counts, const double* firstBuses,
                    const double* secondBuses, const double* pairCount) {
  const PairList pairs = decodeInputs(counts, firstBuses, secondBuses, pairCount);
  openModelFile("model.c");
  initModel(kCStyle, &pairs);  // binds the admittances of every listed pair to 0
  buildEquations(nullptr);
  freezeGivenMagnitudes();
  writeCModel();
  closeOutputFile();
}
