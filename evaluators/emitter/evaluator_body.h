// evaluator_body.h - the statements of one evaluateModel, written in store order.
#ifndef PF_EVALUATORS_EMITTER_EVALUATOR_BODY_H
#define PF_EVALUATORS_EMITTER_EVALUATOR_BODY_H

#include <string>
#include <vector>

#include "evaluators/common/network.h"
#include "evaluators/emitter/emitter.h"
#include "evaluators/emitter/plan.h"

namespace emitter {

// The lines between the braces of evaluateModel (inputs first, then every store with the
// locals it needs defined just before their first use), and what they do.
struct EvaluatorBody {
  std::vector<std::string> lines;
  EmissionStats stats;
};

EvaluatorBody emitEvaluatorBody(const powerflow::NetworkIndex& index, const EvaluatorPlan& plan);

}  // namespace emitter

#endif  // PF_EVALUATORS_EMITTER_EVALUATOR_BODY_H
