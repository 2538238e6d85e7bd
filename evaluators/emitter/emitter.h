// emitter.h - the straight-line C++ source of an evaluator, from its network and its plan.
//
// The emitted source holds evaluateModel (one straight-line computation: named locals, one
// statement per value, a comment per column) and mexFunction through the shared dense entry.
// The result is a function of the two arguments only: equal inputs give equal bytes.
#ifndef PF_EVALUATORS_EMITTER_EMITTER_H
#define PF_EVALUATORS_EMITTER_EMITTER_H

#include <set>
#include <string>
#include <vector>

#include "evaluators/common/network.h"
#include "evaluators/emitter/plan.h"

namespace emitter {

// What the emitted code does, counted while it is written (for tests of its structure).
struct EmissionStats {
  int sines = 0;
  int cosines = 0;
  std::vector<std::string> sinePairs;   // "a-b" (a < b), in the order the sines are taken
  std::vector<int> storesBeforeSine;    // stores to F and J written before each sine
  int readBacksAdded = 0;               // twin-row terms written as +J[cell] * w
  int readBacksSubtracted = 0;          // twin-row terms written as -J[cell] * w
  std::set<int> twinSources;            // J offsets of the first-block cells those terms read
  std::set<int> twinTargets;            // J offsets of the second-block cells holding them
  std::set<int> negatedSources;         // J offsets read back by negated single-neighbour cells
  std::vector<std::string> cellValues;  // the right-hand side stored into each J offset
};

struct EmittedEvaluator {
  std::string headerPath;  // from the source root, e.g. "evaluators/small/pf14.h"
  std::string sourcePath;  // e.g. "evaluators/small/pf14.cpp"
  std::string header;      // text of the header file
  std::string source;      // text of the source file
  EmissionStats stats;
};

// Emits the evaluator of `plan` for `network`. Throws std::invalid_argument when the plan does
// not fit the network (a pair without orientation, a read-back of a cell not stored yet or not
// equal to the term, a negated cell of a bus with more than one coupled bus).
EmittedEvaluator emitEvaluator(const powerflow::NetworkDescription& network,
                               const EvaluatorPlan& plan);

// The network description a plan names, or nullptr.
const powerflow::NetworkDescription* networkOfPlan(const EvaluatorPlan& plan);

}  // namespace emitter

#endif  // PF_EVALUATORS_EMITTER_EMITTER_H
