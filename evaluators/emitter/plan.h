// plan.h - what the emitter is told about one evaluator besides its network.
//
// Every emitted evaluator holds the same kinds of sub-term in locals: the sine and the cosine of
// each coupled pair's angle difference (taken once, where the pair is first used: in the row
// P of its lower bus), the products V_a V_b of magnitudes (squares included), the pair factors
// T_ij and U_ij, their products with magnitudes (V_i V_j T_ij, V_i V_j U_ij, V_k T_ij, V_k U_ij),
// the per-bus sums of those products, the doubled diagonal entries 2 G_ii and 2 B_ii, and every
// second-block term (a coefficient times a direction element) that more than one cell holds, so
// that no product is formed twice. It stores the MismatchVector rows ascending, then every
// cell of the ExtendedJacobian column by column, rows ascending, structural zeros included.
// What differs from one evaluator to the next is this record: the orientation of each angle
// difference, which second-block terms are read back from first-block cells already stored,
// and which first-block cells of single-neighbour buses are stored as negated read-backs.
#ifndef PF_EVALUATORS_EMITTER_PLAN_H
#define PF_EVALUATORS_EMITTER_PLAN_H

#include <string>
#include <vector>

namespace emitter {

// A bus quantity as seen from bus i of a row: its own angle or magnitude, or the angle or the
// magnitude of one neighbour j.
enum class Quantity { OwnAngle, OwnMagnitude, NeighbourAngle, NeighbourMagnitude };

// A kind of second-block term whose coefficient is exactly a first-block cell of the twin row:
// in row `row` of PQ bus i and second-block column `column`, the term of direction component
// `component` is `sign` * (twin row, first-block column `source`) * component.
struct TwinKind {
  char row;            // 'P' or 'Q'
  Quantity column;     // second-block column
  Quantity component;  // direction component the term multiplies
  int sign;            // +1 or -1
  Quantity source;     // column of the twin row's first-block cell
};

// The sixteen kinds: the eight with the same sign (indices 0-7), then the eight with the
// opposite sign (8-15).
const std::vector<TwinKind>& twinKinds();

// Second-block terms read back from stored first-block cells: the listed kinds (indices into
// twinKinds()) in the rows of `bus` (0: every PQ bus), for neighbour `neighbour` (0: every one;
// the kinds of the bus's own angle with its own component belong to no neighbour and are read
// back only under 0).
struct TwinReadBack {
  std::vector<int> kinds;
  int bus;
  int neighbour;
};

// Orientation of a pair's angle difference: theta_from - theta_to; with to == 1 it is
// theta_from alone, since theta_1 = 0.
struct AngleDifference {
  int from;
  int to;
};

// A first-block cell of a bus with one coupled bus, stored as the negated read-back of the
// cell of the same row in another angle column: (row of bus, theta_column) =
// -(row of bus, theta_source).
struct NegatedCell {
  char row;    // 'P' or 'Q'
  int bus;
  int column;  // bus whose angle column receives the cell
  int source;  // bus whose angle column holds the stored cell
};

struct EvaluatorPlan {
  std::string name;                          // plan and module name ("pf14")
  std::string network;                       // name of its network description
  std::string directory;                     // where its files are committed, from the root
  std::vector<AngleDifference> angles;       // one per coupled pair
  std::vector<TwinReadBack> twinReadBacks;   // none: nothing is read back
  std::vector<NegatedCell> negatedCells;
};

// The plans of every emitted evaluator, smallest network first.
const std::vector<EvaluatorPlan>& evaluatorPlans();

// The plan of that name, or nullptr.
const EvaluatorPlan* findPlan(const std::string& name);

}  // namespace emitter

#endif  // PF_EVALUATORS_EMITTER_PLAN_H
