// stage_plan.h - the plan of pf118's evaluation: how its outputs are cut into 26 stages.
//
// The emitter turns (network, plan) into the stages' source. The plan fixes what each stage
// stores (mismatch rows and value entries, ascending), where the closing phase stops using the
// store and recomputes from the inputs, the order in which that run takes its sines and
// cosines again, and the size of the sub-term store.
#ifndef PF_EMITTER_PF118_STAGE_PLAN_H
#define PF_EMITTER_PF118_STAGE_PLAN_H

#include <string>
#include <vector>

#include "evaluators/common/network.h"

namespace pf118emit {

struct StagePlan {
  std::string name;
  int stageCount;                    // stages evaluateStage1 .. evaluateStage<stageCount>
  std::vector<int> lastMismatchRow;  // [stage - 1]: last mismatch row the stage stores, -1 none
  std::vector<int> lastValueEntry;   // [stage - 1]: last value entry the stage stores, -1 none
  int firstJacobianStage;            // stages before it form the mismatch phase
  int firstClosingStage;             // stages from it on form the closing phase
  int lastSineStage;                 // the mismatch phase takes its sines up to this stage
  int firstRecomputedEntry;          // value entries from here on are formed from the inputs
  // Pairs whose sine and cosine the recomputing run takes again, in the order taken.
  std::vector<powerflow::BusPair> recomputedPairs;
  int subtermCacheCells;             // size of SubtermCache
};

// The plan of pf118.
const StagePlan& plan118();

// Phase of a stage: 0 mismatch, 1 Jacobian, 2 closing.
int phaseOfStage(const StagePlan& plan, int stage);

}  // namespace pf118emit

#endif  // PF_EMITTER_PF118_STAGE_PLAN_H
