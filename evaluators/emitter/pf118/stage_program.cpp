// stage_program.cpp - ordering, cell assignment and counts of pf118's statements.
#include "evaluators/emitter/pf118/stage_program.h"

#include <algorithm>
#include <functional>
#include <map>
#include <queue>
#include <stdexcept>

#include "evaluators/emitter/pf118/value_terms.h"

namespace pf118emit {

// Maps an input array letter to its slot in StageCounts: 'p', 'x' and 's' get 0, 1 and 2, and
// every other letter, 'w' among them, gets 3.
int inputArrayIndex(char array) {
  switch (array) {
    case 'p': return 0;
    case 'x': return 1;
    case 's': return 2;
    default: return 3;
  }
}

namespace {

// One output to store, before the nodes it needs are ordered.
struct Output {
  StatementKind kind;
  // Stage that stores the output, taken from the plan's last row or last entry per stage.
  int stage;
  // Mismatch row number or value entry number, depending on kind.
  int index;
  std::vector<Term> terms;
  std::string header, comment;
};

// Lists every mismatch row and then every value entry, both ascending, each tagged with the stage
// that stores it; the planner later emits the outputs in exactly this order.
std::vector<Output> collectOutputs(ValueTerms& values, const StagePlan& plan) {
  const powerflow::NetworkIndex& ix = values.index();
  std::vector<Output> outputs;
  int stage = 1;
  // The stage only moves forward. It advances while the current stage's last row is below the row,
  // so a stage storing no rows (-1) is passed over. With lastMismatchRow {3, -1, 7}, row 4 skips
  // stage 1 (3 < 4) and stage 2 (-1 < 4) and lands in stage 3. The plan's last rows therefore have
  // to rise with the stage and reach the final row.
  for (int row = 0; row < ix.equationCount(); ++row) {
    while (plan.lastMismatchRow[stage - 1] < row) ++stage;
    outputs.push_back({StatementKind::MismatchRow, stage, row, values.mismatchRow(row), "",
                       "row " + std::to_string(row) + ": " + values.rowName(row)});
  }
  // Entries restart from stage 1 and are placed by lastValueEntry in the same way.
  stage = 1;
  const int firstBlock = values.firstBlockEntries();
  for (int entry = 0; entry < values.entryCount(); ++entry) {
    while (plan.lastValueEntry[stage - 1] < entry) ++stage;
    const int column = values.columnOfEntry(entry), row = values.rowOfEntry(entry);
    std::vector<Term> terms;
    // First-block entries are flattened to products in the mismatch phase (phase 0). In later
    // phases they keep the quantities' sum nodes, so those sums can become shared cells.
    if (entry < firstBlock) {
      terms = values.firstBlockValue(entry, phaseOfStage(plan, stage) == 0);
    } else if (entry < plan.firstRecomputedEntry) {
      // Second-block entries before firstRecomputedEntry use universe 0 and read a first-block
      // value back from the value array wherever a coefficient matches one.
      terms = values.secondBlockValue(entry, 0, true);
    } else {
      // From firstRecomputedEntry on, each coefficient is rebuilt from the inputs in universe 1,
      // with no read-back.
      terms = values.secondBlockValue(entry, 1, false);
    }
    std::string header;
    // A column's header goes only on the entry equal to that column's start, which is its first
    // stored entry.
    if (values.columnStarts()[column] == entry) {
      header = "-- " + values.columnName(column) + " (" + std::to_string(column) + ") --";
    }
    outputs.push_back({StatementKind::ValueEntry, stage, entry, terms, header,
                       "value " + std::to_string(entry) + ": row " + values.rowName(row) +
                           ", " + values.columnName(column)});
  }
  return outputs;
}

// A product with a value read back is printed at each use, so that every use reads the
// value array.
bool alwaysInline(const ExpressionGraph& g, int n) {
  const Node& node = g.node(n);
  if (node.kind == NodeKind::ValueEntry) return true;
  if (node.kind == NodeKind::Input && node.array == 's') return true;
  if (node.kind == NodeKind::Product) {
    return g.node(node.a).kind == NodeKind::ValueEntry ||
           g.node(node.b).kind == NodeKind::ValueEntry;
  }
  return false;
}

class Planner {
 public:
  Planner(StageProgram& program, ValueTerms& values, const StagePlan& plan)
      : p_(program), g_(program.graph), values_(values), plan_(plan) {}

  void run(const std::vector<Output>& outputs) {
    decideCells(outputs);
    indexRecomputedPairs();
    for (const Output& out : outputs) {
      stage_ = out.stage;
      for (const Term& t : out.terms) ensure(t.node);
      Statement s;
      s.kind = out.kind;
      s.stage = out.stage;
      s.index = out.index;
      s.terms = out.terms;
      s.header = out.header;
      s.comment = out.comment;
      p_.statements.push_back(s);
    }
    collectReads();
    assignCells();
    count();
  }

 private:
  void decideCells(const std::vector<Output>& outputs) {
    // uses[n] counts how many times n is reached from the outputs' terms, not how many parents it
    // has.
    std::vector<int> uses(static_cast<std::size_t>(g_.size()), 0);
    std::vector<char> visited(static_cast<std::size_t>(g_.size()), 0);
    std::function<void(int)> visit = [&](int n) {
      ++uses[n];
      // A node is expanded only on its first arrival, except an inline node, which is printed
      // afresh at every use. Its operands are therefore counted again each time: a product of a
      // value entry and a w input used by two outputs counts that w input twice.
      if (visited[n] && !alwaysInline(g_, n)) return;
      visited[n] = 1;
      for (int child : g_.operands(n)) visit(child);
    };
    for (const Output& out : outputs) {
      for (const Term& t : out.terms) visit(t.node);
    }
    p_.inCell.assign(static_cast<std::size_t>(g_.size()), 0);
    for (int n = 0; n < g_.size(); ++n) {
      // A node reached once is printed inside its only user, so only nodes reached at least twice
      // that are allowed in a cell get one.
      p_.inCell[n] = uses[n] >= 2 && !alwaysInline(g_, n);
    }
    emitted_.assign(static_cast<std::size_t>(g_.size()), 0);
    paired_.assign(static_cast<std::size_t>(g_.size()), 0);
    // Only nodes that some output reaches take part in pairing. A sine and a cosine are paired
    // when they share their angle node (operand a).
    std::map<int, int> sineOfAngle, cosineOfAngle;
    for (int n = 0; n < g_.size(); ++n) {
      if (uses[n] == 0) continue;
      if (g_.node(n).kind == NodeKind::Sine) sineOfAngle[g_.node(n).a] = n;
      if (g_.node(n).kind == NodeKind::Cosine) cosineOfAngle[g_.node(n).a] = n;
    }
    for (const auto& s : sineOfAngle) {
      const auto c = cosineOfAngle.find(s.first);
      if (c == cosineOfAngle.end()) continue;
      trigPartner_[s.second] = c->second;
      trigPartner_[c->second] = s.second;
    }
  }

  // The recomputing run takes the pairs' sines and cosines in the plan's order.
  void indexRecomputedPairs() {
    // Each universe-1 pair's position k in the plan's list is stored under both its sine node and
    // its cosine node, so ensure can find the position from either one.
    for (std::size_t k = 0; k < plan_.recomputedPairs.size(); ++k) {
      const powerflow::BusPair& pair = plan_.recomputedPairs[k];
      const int sine = values_.sineOf(1, pair.a, pair.b);
      const int cosine = values_.cosineOf(1, pair.a, pair.b);
      recomputedOrder_[sine] = static_cast<int>(k);
      recomputedOrder_[cosine] = static_cast<int>(k);
      recomputedTrig_.push_back({sine, cosine});
    }
    taken_.assign(plan_.recomputedPairs.size(), 0);
  }

  // Emits, depth first, a Cell statement for every set-aside node that n needs and that is not yet
  // written, with operands before the node and all tagged with the current output's stage. Nodes
  // that are not in a cell are only walked. emitted_ is set only for cell nodes, so those other
  // nodes are walked again at every use.
  void ensure(int n) {
    if (emitted_[n]) return;
    const Node& node = g_.node(n);
    const bool trig = node.kind == NodeKind::Sine || node.kind == NodeKind::Cosine;
    // A universe-1 sine or cosine in the recomputed list first pulls in every listed pair up to
    // its own position. The recomputing run thus takes them in the plan's order even when the
    // outputs ask for them out of order.
    if (trig && node.universe == 1) {
      const auto found = recomputedOrder_.find(n);
      if (found != recomputedOrder_.end()) takePairsUpTo(found->second);
    }
    for (int child : g_.operands(n)) ensure(child);
    // emitted_ is checked again because the calls above may already have written n: takePairsUpTo
    // reaches n itself when n belongs to the requested pair.
    if (p_.inCell[n] && !emitted_[n]) {
      emitted_[n] = 1;
      Statement s;
      s.kind = StatementKind::Cell;
      s.stage = stage_;
      s.index = -1;
      s.node = n;
      s.comment = node.label;
      p_.statements.push_back(s);
    }
    // A pair's sine and cosine are taken side by side (one sincos for the compiler).
    if (trig && !paired_[n]) {
      // Both halves are marked before the partner is ensured, so the partner's own ensure does not
      // turn back to n, and the partner's cell lands right after n's.
      paired_[n] = 1;
      const auto partner = trigPartner_.find(n);
      if (partner != trigPartner_.end()) {
        paired_[partner->second] = 1;
        ensure(partner->second);
      }
    }
  }

  // taken_ lets each pair be taken only once. Walking m from 0 means a request for pair k also
  // takes every earlier untaken pair first.
  void takePairsUpTo(int k) {
    for (int m = 0; m <= k; ++m) {
      if (taken_[m]) continue;
      taken_[m] = 1;
      ensure(recomputedTrig_[m].first);
      ensure(recomputedTrig_[m].second);
    }
  }

  // What every statement reads, its inline sub-expressions included.
  void collectReads() {
    // reads[k] belongs to statements[k].
    p_.reads.resize(p_.statements.size());
    for (std::size_t k = 0; k < p_.statements.size(); ++k) {
      const Statement& s = p_.statements[k];
      StatementReads& r = p_.reads[k];
      if (s.kind == StatementKind::Cell) {
        readNode(s.node, true, r);
      } else {
        for (const Term& t : s.terms) readNode(t.node, false, r);
      }
    }
  }

  // A node that lives in a cell counts as one cell read and is not opened, except in the statement
  // that defines it (defining is true only at the top), which reads its operands. Inputs and value
  // entries are leaves; a sine or cosine is recorded and then its angle is walked.
  void readNode(int n, bool defining, StatementReads& r) const {
    if (!defining && p_.inCell[n]) {
      r.cells.push_back(n);
      return;
    }
    const Node& node = g_.node(n);
    switch (node.kind) {
      case NodeKind::Input: r.inputs.push_back(n); return;
      case NodeKind::ValueEntry: r.entries.push_back(node.offset); return;
      case NodeKind::Sine: r.sines.push_back(n); break;
      case NodeKind::Cosine: r.cosines.push_back(n); break;
      default: break;
    }
    for (int child : g_.operands(n)) readNode(child, false, r);
  }

  // Each value gets a cell of its own while it is still read. Values of the closing phase
  // take cells of stages up to the last P and Q rows' stage once every read of their first
  // value has passed; all other values take fresh cells.
  void assignCells() {
    const int count = static_cast<int>(p_.statements.size());
    std::vector<int> lastRead(static_cast<std::size_t>(g_.size()), -1);
    // lastRead[n] ends as the index of the last statement that reads n's cell, or -1 if none does.
    for (int k = 0; k < count; ++k) {
      for (int n : p_.reads[k].cells) lastRead[n] = k;
    }
    // Only cells first written in stages up to this one may be handed out again in the closing
    // phase.
    const int lastRowStage = plan_.firstJacobianStage - 2;  // stage of the last P and Q rows
    p_.cellOf.assign(static_cast<std::size_t>(g_.size()), -1);
    std::vector<std::pair<int, int>> reusable;  // (last read, cell)
    std::vector<int> cellOfStatement(static_cast<std::size_t>(count), -1);
    for (int k = 0; k < count; ++k) {
      const Statement& s = p_.statements[k];
      if (s.kind != StatementKind::Cell) continue;
      int cell = -1;
      // Only closing-phase (phase 2) values look for a freed cell; all other values take a fresh
      // one.
      if (phaseOfStage(plan_, s.stage) == 2) {
        // The list is sorted once, at the first closing-phase value. As long as the closing phase
        // starts after lastRowStage, no entries are added later, and next_ walks the list in order
        // of last read.
        if (!sorted_) {
          std::sort(reusable.begin(), reusable.end());
          sorted_ = true;
        }
        // Releases into the min-heap every reusable cell whose last read comes before statement k,
        // so the lowest free cell number is taken first. For example, reusable (12,0), (25,1),
        // (40,3) at k = 30 releases cells 0 and 1, and the value gets cell 0.
        while (next_ < reusable.size() && reusable[next_].first < k) {
          free_.push(reusable[next_].second);
          ++next_;
        }
        if (!free_.empty()) {
          cell = free_.top();
          free_.pop();
        }
      }
      // With no freed cell, a new one is numbered after the existing ones. Only fresh cells from
      // stages up to lastRowStage enter reusable, so a reused cell is never offered again.
      if (cell < 0) {
        cell = p_.cellCount++;
        p_.valuesPerCell.push_back(0);
        if (s.stage <= lastRowStage) reusable.push_back({lastRead[s.node], cell});
      }
      // valuesPerCell counts the values that share the cell in one evaluation, and the statement's
      // index becomes the cell number.
      ++p_.valuesPerCell[cell];
      p_.cellOf[s.node] = cell;
      p_.statements[k].index = cell;
    }
    // The plan fixes the size of SubtermCache, so needing more cells than that is an error.
    if (p_.cellCount > plan_.subtermCacheCells) {
      throw std::runtime_error("the plan needs " + std::to_string(p_.cellCount) +
                               " cells; SubtermCache has " +
                               std::to_string(plan_.subtermCacheCells));
    }
  }

  void count() {
    // Holds one StageCounts per stage number, leaving element 0 unused.
    p_.stages.assign(static_cast<std::size_t>(plan_.stageCount) + 1, StageCounts{});
    // writerStage holds the stage that wrote each cell node. ensure writes a cell before any
    // statement that reads it, so the value is set by the time a read is counted.
    std::vector<int> writerStage(static_cast<std::size_t>(g_.size()), 0);
    // cellUsed spans the whole program, so newCells credits a cell only to the stage that first
    // writes it, not to later stages that reuse it.
    std::vector<char> cellUsed(static_cast<std::size_t>(p_.cellCount), 0);
    // Finds the bus pair from a trig node's angle. A bare input angle gives {1, that bus}; a
    // difference node gives {lower bus, higher bus}, taken from its second and first operands.
    auto pairOf = [&](int trig) {
      const Node& d = g_.node(g_.node(trig).a);
      if (d.kind == NodeKind::Input) return powerflow::BusPair{1, values_.index().busOfState(d.offset)};
      return powerflow::BusPair{values_.index().busOfState(g_.node(d.b).offset),
                                values_.index().busOfState(g_.node(d.a).offset)};
    };
    for (std::size_t k = 0; k < p_.statements.size(); ++k) {
      const Statement& s = p_.statements[k];
      const StatementReads& r = p_.reads[k];
      StageCounts& c = p_.stages[s.stage];
      switch (s.kind) {
        case StatementKind::Cell:
          ++c.cellWrites;
          ++p_.cellWrites;
          if (!cellUsed[s.index]) {
            cellUsed[s.index] = 1;
            ++c.newCells;
          }
          writerStage[s.node] = s.stage;
          break;
        case StatementKind::MismatchRow: ++c.mismatchRows; break;
        case StatementKind::ValueEntry: ++c.valueEntries; break;
      }
      // inputReads counts every read, while inputElements keeps only the distinct offsets per
      // array.
      for (int n : r.inputs) {
        const Node& in = g_.node(n);
        ++c.inputReads[inputArrayIndex(in.array)];
        c.inputElements[inputArrayIndex(in.array)].insert(in.offset);
      }
      for (int e : r.entries) {
        ++c.readBacks;
        c.readBackEntries.insert(e);
      }
      // Stages are recorded by the writer stage of each cell read.
      for (int n : r.cells) c.cellsReadFromStages.insert(writerStage[n]);
      for (int n : r.sines) {
        ++c.sines;
        p_.sinesTaken.push_back({s.stage, g_.node(n).universe, pairOf(n)});
      }
      for (int n : r.cosines) {
        ++c.cosines;
        p_.cosinesTaken.push_back({s.stage, g_.node(n).universe, pairOf(n)});
      }
    }
  }

  StageProgram& p_;
  ExpressionGraph& g_;
  ValueTerms& values_;
  const StagePlan& plan_;
  int stage_ = 0;
  std::vector<char> emitted_;
  std::vector<char> paired_;
  std::map<int, int> recomputedOrder_;
  std::map<int, int> trigPartner_;  // sine <-> cosine of the same angle
  std::vector<std::pair<int, int>> recomputedTrig_;
  std::vector<char> taken_;
  bool sorted_ = false;
  std::size_t next_ = 0;
  // Min-heap of freed cells; next_ is the cursor into the sorted reusable list.
  std::priority_queue<int, std::vector<int>, std::greater<int>> free_;
};

}  // namespace

StageProgram buildStageProgram(const powerflow::NetworkDescription& network,
                               const StagePlan& plan) {
  StageProgram program;
  // index and values live only for this call; the graph and everything stored in program are
  // returned.
  const powerflow::NetworkIndex index(network);
  ValueTerms values(program.graph, index);
  // All outputs are built before planning, so the graph already holds their nodes when the planner
  // sizes its per-node vectors by g_.size().
  const std::vector<Output> outputs = collectOutputs(values, plan);
  Planner(program, values, plan).run(outputs);
  return program;
}

}  // namespace pf118emit
