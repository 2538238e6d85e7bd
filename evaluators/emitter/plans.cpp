// plans.cpp - the plan of every emitted evaluator, and the twin-row kinds they choose from.
#include "evaluators/emitter/plan.h"

namespace emitter {

// Built once, on the first call, and returned by reference. The indices that plans list in
// TwinReadBack::kinds are positions in this vector, so moving an entry changes which terms every
// such plan reads back.
const std::vector<TwinKind>& twinKinds() {
  using Q = Quantity;
  // In each entry the source is either the column or the component. Kinds 7 and 12 pair the bus's
  // own angle with its own component, so they are read back only under neighbour 0.
  static const std::vector<TwinKind> kinds = {
      // The same sign: the term is +cell * component.
      {'P', Q::NeighbourAngle, Q::NeighbourAngle, +1, Q::NeighbourAngle},          // 0
      {'P', Q::NeighbourAngle, Q::NeighbourMagnitude, +1, Q::NeighbourMagnitude},  // 1
      {'P', Q::NeighbourMagnitude, Q::NeighbourAngle, +1, Q::NeighbourMagnitude},  // 2
      {'Q', Q::NeighbourAngle, Q::OwnAngle, +1, Q::NeighbourAngle},                // 3
      {'Q', Q::NeighbourMagnitude, Q::OwnAngle, +1, Q::NeighbourMagnitude},        // 4
      {'Q', Q::OwnAngle, Q::NeighbourAngle, +1, Q::NeighbourAngle},                // 5
      {'Q', Q::OwnAngle, Q::NeighbourMagnitude, +1, Q::NeighbourMagnitude},        // 6
      {'Q', Q::OwnAngle, Q::OwnAngle, +1, Q::OwnAngle},                            // 7
      // The opposite sign: the term is -cell * component.
      {'P', Q::NeighbourAngle, Q::OwnAngle, -1, Q::NeighbourAngle},                // 8
      {'P', Q::NeighbourMagnitude, Q::OwnAngle, -1, Q::NeighbourMagnitude},        // 9
      {'P', Q::OwnAngle, Q::NeighbourAngle, -1, Q::NeighbourAngle},                // 10
      {'P', Q::OwnAngle, Q::NeighbourMagnitude, -1, Q::NeighbourMagnitude},        // 11
      {'P', Q::OwnAngle, Q::OwnAngle, -1, Q::OwnAngle},                            // 12
      {'Q', Q::NeighbourAngle, Q::NeighbourAngle, -1, Q::NeighbourAngle},          // 13
      {'Q', Q::NeighbourAngle, Q::NeighbourMagnitude, -1, Q::NeighbourMagnitude},  // 14
      {'Q', Q::NeighbourMagnitude, Q::NeighbourAngle, -1, Q::NeighbourMagnitude},  // 15
  };
  return kinds;
}

namespace {

// Every same-sign kind; pf5a reads these back for every PQ bus and every neighbour.
const std::vector<int> kSameSignKinds = {0, 1, 2, 3, 4, 5, 6, 7};
// All sixteen kinds, which pf14 reads back for every PQ bus and every neighbour.
const std::vector<int> kAllKinds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
// The neighbour's terms in the bus's own second-block angle column, rows P and Q.
const std::vector<int> kOwnAngleColumnNeighbourKinds = {10, 11, 5, 6};

}  // namespace

// Each plan is written as name, network, directory, angles, twin read-backs, negated cells. In
// pf14, {'P', 5, 8, 5} stores row P of bus 5 in column theta_8 as minus its cell in column
// theta_5. In pf30, {kOwnAngleColumnNeighbourKinds, 8, 28} limits kinds 10, 11, 5 and 6 to the
// rows of bus 8 and neighbour 28.
const std::vector<EvaluatorPlan>& evaluatorPlans() {
  static const std::vector<EvaluatorPlan> plans = {
      {"pf3", "pf3", "evaluators/small",
       {{2, 1}, {3, 1}, {2, 3}},
       {},
       {}},
      {"pf3a", "pf3a", "evaluators/small",
       {{3, 1}, {2, 3}},
       {},
       {}},
      {"pf5a", "pf5a", "evaluators/small",
       {{4, 1}, {2, 4}, {5, 3}, {5, 4}},
       {{kSameSignKinds, 0, 0}},
       {}},
      {"pf14", "pf14", "evaluators/small",
       {{2, 1}, {7, 1}, {3, 2}, {2, 6}, {2, 7}, {3, 6}, {4, 7}, {4, 11}, {4, 12}, {4, 13},
        {8, 5}, {7, 6}, {8, 6}, {9, 6}, {9, 8}, {10, 9}, {14, 9}, {11, 10}, {13, 12}, {14, 13}},
       {{kAllKinds, 0, 0}},
       {{'P', 5, 8, 5}}},
      {"pf30", "pf30", "evaluators/pf30",
       {{6, 1},   {30, 1},  {2, 17},  {3, 23},  {4, 24},  {4, 27},  {5, 6},   {5, 26},  {6, 27},
        {6, 29},  {7, 8},   {7, 16},  {8, 9},   {8, 28},  {9, 10},  {9, 11},  {11, 12}, {11, 19},
        {11, 24}, {12, 19}, {13, 14}, {13, 20}, {14, 15}, {15, 16}, {16, 17}, {16, 18}, {17, 18},
        {17, 22}, {17, 29}, {20, 21}, {20, 23}, {20, 25}, {20, 27}, {20, 28}, {21, 22}, {23, 27},
        {24, 27}, {25, 28}, {26, 27}, {27, 29}, {29, 30}},
       {{kOwnAngleColumnNeighbourKinds, 8, 28}, {kOwnAngleColumnNeighbourKinds, 11, 24}},
       {{'P', 2, 17, 2}, {'P', 10, 10, 9}, {'Q', 10, 10, 9}}},
  };
  // A static, so the pointers that findPlan returns stay valid until the program ends.
  return plans;
}

// Linear search with an exact, case-sensitive match: "pf14" finds the fourth plan, while "PF14"
// yields nullptr.
const EvaluatorPlan* findPlan(const std::string& name) {
  for (const EvaluatorPlan& plan : evaluatorPlans()) {
    if (plan.name == name) return &plan;
  }
  return nullptr;
}

}  // namespace emitter
