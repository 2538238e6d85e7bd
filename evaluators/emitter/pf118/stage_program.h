// stage_program.h - pf118's evaluation as a sequence of statements, cut into stages.
//
// buildStageProgram forms every output of the network as a signed sum over shared nodes of
// an ExpressionGraph, decides which nodes are set aside in SubtermCache (those needed by more
// than one statement), orders the statements (each cell written just before its first use,
// outputs ascending), assigns cells (closing-phase values reuse cells of stages up to the
// mismatch phase's P and Q rows once their last read has passed) and counts what each stage
// reads and stores. The source writer prints the result; the tests check it.
#ifndef PF_EMITTER_PF118_STAGE_PROGRAM_H
#define PF_EMITTER_PF118_STAGE_PROGRAM_H

#include <array>
#include <set>
#include <string>
#include <vector>

#include "evaluators/common/network.h"
#include "evaluators/emitter/pf118/expression_graph.h"
#include "evaluators/emitter/pf118/stage_plan.h"

namespace pf118emit {

enum class StatementKind { Cell, MismatchRow, ValueEntry };

struct Statement {
  StatementKind kind = StatementKind::Cell;
  int stage = 0;
  int index = -1;              // cell, mismatch row or value entry
  int node = -1;            // Cell: the node whose value it sets aside
  std::vector<Term> terms;  // MismatchRow, ValueEntry: the signed sum stored
  std::string header;       // group comment printed above it (first entry of a column)
  std::string comment;      // what it stores
};

// What one statement reads, inline sub-expressions included.
struct StatementReads {
  std::vector<int> cells;       // nodes read from their cells
  std::vector<int> inputs;      // Input nodes read from the input arrays
  std::vector<int> entries;     // value entries read back
  std::vector<int> sines, cosines;  // Sine and Cosine nodes evaluated
};

struct StageCounts {
  int mismatchRows = 0, valueEntries = 0, cellWrites = 0, newCells = 0;
  int sines = 0, cosines = 0;
  std::array<int, 4> inputReads{};            // p, x, s, w: reads from the input arrays
  std::array<std::set<int>, 4> inputElements;  // the distinct elements read
  int readBacks = 0;
  std::set<int> readBackEntries;
  std::set<int> cellsReadFromStages;           // stages that wrote the cells this stage reads
};

struct SineTaken {
  int stage;
  int universe;
  powerflow::BusPair pair;
};

struct StageProgram {
  ExpressionGraph graph;
  std::vector<char> inCell;           // [node]: the value is set aside in SubtermCache
  std::vector<int> cellOf;            // [node]: its cell
  std::vector<Statement> statements;  // in evaluation order
  std::vector<StatementReads> reads;  // [statement]
  int cellCount = 0;                  // cells used
  int cellWrites = 0;
  std::vector<int> valuesPerCell;     // [cell]: values it receives in a call
  std::vector<StageCounts> stages;    // [stage]; element 0 unused
  std::vector<SineTaken> sinesTaken;  // every sine evaluation, in order
  std::vector<SineTaken> cosinesTaken;
};

StageProgram buildStageProgram(const powerflow::NetworkDescription& network,
                               const StagePlan& plan);

// Index of input arrays in StageCounts: 'p' 0, 'x' 1, 's' 2, 'w' 3.
int inputArrayIndex(char array);

}  // namespace pf118emit

#endif  // PF_EMITTER_PF118_STAGE_PROGRAM_H
