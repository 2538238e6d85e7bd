// help_text.h - the help file of every evaluator, written from its network.
//
// A module's help is a <name>.m file that holds only a comment block, put beside the compiled
// module: `help pf14` prints it, while the module is what runs. The text is a function of the
// network description alone, as the emitted source is, so that the two cannot drift: the
// calling form, each input with its length and the order of its elements, the network and its
// buses, the outputs, what the entry checks, and an example call with the values the module
// returns (worked out here by the reference evaluator).
#ifndef PF_EVALUATORS_EMITTER_HELP_TEXT_H
#define PF_EVALUATORS_EMITTER_HELP_TEXT_H

#include <string>
#include <vector>

#include "evaluators/common/network.h"

namespace emitter {

struct EvaluatorHelp {
  std::string path;  // from the source root, e.g. "evaluators/small/pf14.m"
  std::string text;
};

// The help of the evaluator of `network`, committed in `directory`; `sparseJacobian` for the
// evaluator that returns J as a sparse matrix.
EvaluatorHelp emitEvaluatorHelp(const powerflow::NetworkDescription& network,
                                const std::string& directory, bool sparseJacobian);

// The help of all seven evaluators, smallest network first.
std::vector<EvaluatorHelp> emitAllEvaluatorHelp();

}  // namespace emitter

#endif  // PF_EVALUATORS_EMITTER_HELP_TEXT_H
