// pf118_plan_test - Unit tests for evaluators/emitter/pf118: what the emitted stages read,
// evaluate and store, counted over the stage program the sources are printed from.
#include <map>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "evaluators/common/networks.h"
#include "evaluators/emitter/pf118/stage_program.h"

namespace {

using pf118emit::NodeKind;
using pf118emit::StageProgram;
using pf118emit::Statement;
using pf118emit::StatementKind;

// Function-local static: the program is built on the first call and every test here reads the same
// instance.
const StageProgram& program() {
  static const StageProgram p =
      pf118emit::buildStageProgram(powerflow::network118(), pf118emit::plan118());
  return p;
}

// Statements of the recomputing run: value entries from 1818 and the cells they set aside.
bool recomputing(const StageProgram& p, const Statement& s) {
  // A cell statement is classed by the universe of the node it stores, not by its index; value
  // entries count as recomputing only from index 1818 on.
  if (s.kind == StatementKind::Cell) return p.graph.node(s.node).universe == 1;
  return s.kind == StatementKind::ValueEntry && s.index >= 1818;
}

TEST(Pf118Plan, SinesAndCosinesOncePerPairThen57Again) {
  const StageProgram& p = program();
  // 236 = each of the 179 pairs once plus the 57 recomputed pairs.
  ASSERT_EQ(p.sinesTaken.size(), 236u);
  ASSERT_EQ(p.cosinesTaken.size(), 236u);
  const std::vector<powerflow::BusPair>& pairs = powerflow::network118().pairs;
  const std::vector<powerflow::BusPair>& again = pf118emit::plan118().recomputedPairs;
  for (const auto* taken : {&p.sinesTaken, &p.cosinesTaken}) {
    // The first 179 takes follow the network's pair order, all in universe 0 and no later than
    // stage 9.
    for (std::size_t k = 0; k < 179; ++k) {
      const pf118emit::SineTaken& t = (*taken)[k];
      EXPECT_EQ(t.universe, 0);
      EXPECT_LE(t.stage, 9);
      EXPECT_EQ(t.pair.a, pairs[k].a) << k;
      EXPECT_EQ(t.pair.b, pairs[k].b) << k;
    }
    for (std::size_t k = 179; k < 236; ++k) {
      const pf118emit::SineTaken& t = (*taken)[k];
      EXPECT_EQ(t.universe, 1);
      EXPECT_GE(t.stage, 21);
      EXPECT_GE(t.pair.b, 91);
      if (taken == &p.sinesTaken) {  // two cosines are taken inline where they are used
        EXPECT_EQ(t.pair.a, again[k - 179].a) << k;
        EXPECT_EQ(t.pair.b, again[k - 179].b) << k;
      }
    }
  }
  // No stage from 10 to 20 takes a sine.
  for (int stage = 10; stage <= 20; ++stage) EXPECT_EQ(p.stages[stage].sines, 0);
}

TEST(Pf118Plan, InputsReadAtMostOncePerPhase) {
  const StageProgram& p = program();
  // early gathers the input elements read by stages up to 20 and closing those read later; an
  // insert returning false marks a second read within one phase.
  std::set<std::pair<char, int>> early, closing;
  for (std::size_t k = 0; k < p.statements.size(); ++k) {
    const Statement& s = p.statements[k];
    for (int n : p.reads[k].inputs) {
      const pf118emit::Node& in = p.graph.node(n);
      const std::pair<char, int> element{in.array, in.offset};
      if (s.stage <= 20) {
        EXPECT_TRUE(early.insert(element).second) << in.array << in.offset << " read twice";
        // Within the early phase, stages from 12 on read only w, stages 12 to 15 read no input at
        // all, stages 10 and 11 read no x and stages before 12 read no w.
        if (s.stage >= 12) {
          EXPECT_EQ(in.array, 'w') << "stage " << s.stage;
        }
        if (s.stage >= 12 && s.stage <= 15) {
          ADD_FAILURE() << "stage " << s.stage << " reads input";
        }
        if (s.stage == 10 || s.stage == 11) {
          EXPECT_NE(in.array, 'x');
        }
        if (s.stage < 12) {
          EXPECT_NE(in.array, 'w');
        }
      } else {
        // After stage 20 only recomputing statements read inputs, and none of them reads s.
        EXPECT_TRUE(recomputing(p, s)) << "the store-fed run reads " << in.array << in.offset;
        EXPECT_NE(in.array, 's');
        EXPECT_TRUE(closing.insert(element).second) << in.array << in.offset << " read twice";
      }
    }
  }
  // Every input element but the 54 unread B_ii is read.
  std::set<std::pair<char, int>> all = early;
  all.insert(closing.begin(), closing.end());
  // 1006 parameters less the 54 unread ones, plus 181 x, 182 s and 181 w elements, gives 1496; an
  // element read in both phases counts once in the union.
  EXPECT_EQ(all.size(), 1006u - 54u + 181u + 182u + 181u);
}

TEST(Pf118Plan, ReadBacksFollowTheTwinRows) {
  const StageProgram& p = program();
  int reads = 0;
  std::set<int> distinct;
  // The per-stage distinct counts add to 432 but the union holds only 380, so 52 of the entries
  // read back recur in more than one stage; total reads are 36 + 60 + 88 + 169 + 190 = 543.
  const int perStage[] = {36, 60, 88, 169, 190};
  const int distinctPerStage[] = {36, 60, 88, 118, 130};
  for (int stage = 16; stage <= 20; ++stage) {
    reads += p.stages[stage].readBacks;
    distinct.insert(p.stages[stage].readBackEntries.begin(), p.stages[stage].readBackEntries.end());
    EXPECT_EQ(p.stages[stage].readBacks, perStage[stage - 16]) << "stage " << stage;
    EXPECT_EQ(p.stages[stage].readBackEntries.size(), std::size_t(distinctPerStage[stage - 16]))
        << "stage " << stage;
  }
  EXPECT_EQ(reads, 543);
  EXPECT_EQ(distinct.size(), 380u);
  // Stage 21 makes 25 reads of 22 distinct entries, and outside stages 16 to 21 nothing is read
  // back.
  EXPECT_EQ(p.stages[21].readBacks, 25);
  EXPECT_EQ(p.stages[21].readBackEntries,
            (std::set<int>{157, 165, 166, 172, 179, 675, 682, 719, 721, 724, 725, 726, 736, 740,
                           742, 744, 745, 747, 750, 752, 756, 758}));
  for (int stage = 1; stage <= 26; ++stage) {
    if (stage < 16 || stage > 21) {
      EXPECT_EQ(p.stages[stage].readBacks, 0) << stage;
    }
  }
  for (std::size_t k = 0; k < p.statements.size(); ++k) {
    for (int e : p.reads[k].entries) {
      // Read-back entries all lie in the first block (below 1060), no recomputing statement reads
      // one, and a value entry reads back only entries with smaller indices.
      EXPECT_LT(e, 1060);
      EXPECT_FALSE(recomputing(p, p.statements[k]));
      if (p.statements[k].kind == StatementKind::ValueEntry) {
        EXPECT_LT(e, p.statements[k].index);
      }
    }
  }
}

TEST(Pf118Plan, CellsFitTheStoreAndAreReusedOnlyByTheClosingPhase) {
  const StageProgram& p = program();
  EXPECT_LE(p.cellCount, pf118emit::plan118().subtermCacheCells);
  // firstStage holds each cell's first storing stage (0 while unset, as stages start at 1), writer
  // the stage that stored each node and liveNode the node each cell currently holds.
  std::vector<int> firstStage(static_cast<std::size_t>(p.cellCount), 0);
  std::vector<int> writer(static_cast<std::size_t>(p.graph.size()), 0);
  std::vector<int> liveNode(static_cast<std::size_t>(p.cellCount), -1);
  for (std::size_t k = 0; k < p.statements.size(); ++k) {
    const Statement& s = p.statements[k];
    // Every cell read holds the value of the node that is read.
    for (int n : p.reads[k].cells) {
      // A read must find in the cell the very node last stored there; any other node means the
      // cell was overwritten before this read.
      ASSERT_EQ(liveNode[p.cellOf[n]], n) << "statement " << k;
      if (recomputing(p, s)) {
        EXPECT_EQ(p.graph.node(n).universe, 1);
      }
      if (s.stage >= 12 && s.stage <= 20) {
        EXPECT_LT(writer[n], s.stage + 1);
      }
    }
    if (s.kind != StatementKind::Cell) continue;
    writer[s.node] = s.stage;
    // A cell stored a second time must have been first stored by stage 10 and be reused only from
    // stage 21 on.
    if (firstStage[s.index] == 0) {
      firstStage[s.index] = s.stage;
    } else {
      EXPECT_LE(firstStage[s.index], 10) << "cell " << s.index;
      EXPECT_GE(s.stage, 21) << "cell " << s.index;
    }
    liveNode[s.index] = s.node;
  }
  // So no cell carries more than two values over the run.
  for (int values : p.valuesPerCell) EXPECT_LE(values, 2);
}

TEST(Pf118Plan, OutputsAscendingEachOnceInTheirStage) {
  const StageProgram& p = program();
  int row = 0, entry = 0;
  for (const Statement& s : p.statements) {
    if (s.kind == StatementKind::MismatchRow) {
      // Every mismatch row precedes every value entry, and both count up from 0 without gaps,
      // ending at 182 rows and 2120 = 2·1060 entries.
      EXPECT_EQ(s.index, row++);
      EXPECT_EQ(entry, 0);
    } else if (s.kind == StatementKind::ValueEntry) {
      EXPECT_EQ(s.index, entry++);
    }
  }
  EXPECT_EQ(row, 182);
  EXPECT_EQ(entry, 2120);
}

}  // namespace
