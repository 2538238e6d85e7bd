// emitter_test - Unit tests for evaluators/emitter: the committed sources are what the emitter
// writes, and the emitted code has the structure its plan asks for.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "evaluators/common/networks.h"
#include "evaluators/emitter/emitted_files.h"
#include "evaluators/emitter/emitter.h"
#include "evaluators/emitter/help_text.h"
#include "evaluators/emitter/plan.h"
#include "straight_line_products.h"

namespace {

namespace fs = std::filesystem;
using emitter::EmissionStats;

// Looks a plan up by name and emits it against the network that networkOfPlan gives for that plan.
emitter::EmittedEvaluator emit(const std::string& name) {
  const emitter::EvaluatorPlan* plan = emitter::findPlan(name);
  EXPECT_NE(plan, nullptr) << name;
  return emitter::emitEvaluator(*emitter::networkOfPlan(*plan), *plan);
}

// Re-runs the emitter into a temporary directory and compares every file with the committed one.
TEST(Emitter, CommittedSourcesAreCurrent) {
  // The process id in the directory name keeps concurrent test runs from writing into each other's
  // scratch files.
  const fs::path scratch = fs::temp_directory_path() / ("pf_emit_check_" + std::to_string(::getpid()));
  for (const emitter::EvaluatorPlan& plan : emitter::evaluatorPlans()) {
    const emitter::EmittedEvaluator out = emitter::emitEvaluator(*emitter::networkOfPlan(plan), plan);
    fs::create_directories(scratch / plan.directory);
    for (const auto& file : {std::make_pair(out.headerPath, out.header),
                             std::make_pair(out.sourcePath, out.source)}) {
      // The file is written with writeIfChanged and read back, so the emitted side goes through
      // the same readFile as the committed side.
      emitter::writeIfChanged((scratch / file.first).string(), file.second);
      const std::string emitted = emitter::readFile((scratch / file.first).string());
      const std::string committed =
          emitter::readFile((fs::path(PF_SOURCE_ROOT_DIR) / file.first).string());
      // firstDifference gives an empty string when the two texts match, and otherwise a non-empty
      // text that the failure message shows.
      EXPECT_EQ(emitter::firstDifference(committed, emitted), "")
          << file.first << " differs from the emitter's output; run the emit_evaluators target";
    }
  }
  // EXPECT failures do not end the test, so the scratch directory is removed even when files
  // differ.
  fs::remove_all(scratch);
}

// Every evaluator's help file is what the emitter writes from its network.
TEST(Emitter, CommittedHelpIsCurrent) {
  const std::vector<emitter::EvaluatorHelp> all = emitter::emitAllEvaluatorHelp();
  // A network left without a help file fails here, before any text is compared.
  ASSERT_EQ(all.size(), powerflow::allNetworks().size());
  for (const emitter::EvaluatorHelp& help : all) {
    const std::string committed =
        emitter::readFile((fs::path(PF_SOURCE_ROOT_DIR) / help.path).string());
    EXPECT_EQ(emitter::firstDifference(committed, help.text), "")
        << help.path << " differs from the emitter's output; run the emit_evaluators target";
  }
}

TEST(Emitter, EqualInputsGiveEqualBytes) {
  EXPECT_EQ(emit("pf14").source, emit("pf14").source);
}

TEST(Emitter, OneSineAndOneCosinePerPair) {
  // Each coupled bus pair gets exactly one sine and one cosine in the emitted code, so both counts
  // equal the network's pair count.
  for (const char* name : {"pf3", "pf3a", "pf5a", "pf14", "pf30"}) {
    const EmissionStats stats = emit(name).stats;
    const int pairs = static_cast<int>(emitter::networkOfPlan(*emitter::findPlan(name))->pairs.size());
    EXPECT_EQ(stats.sines, pairs) << name;
    EXPECT_EQ(stats.cosines, pairs) << name;
  }
}

TEST(Emitter, SmallEvaluatorsReadBackWhatTheirPlansSay) {
  for (const char* name : {"pf3", "pf3a"}) {
    const EmissionStats stats = emit(name).stats;
    // pf3 and pf3a store every cell directly: no cell is read back from another cell or negated.
    EXPECT_EQ(stats.readBacksAdded + stats.readBacksSubtracted, 0) << name;
    EXPECT_TRUE(stats.negatedSources.empty()) << name;
  }
  const EmissionStats pf5a = emit("pf5a").stats;
  // pf5a has 22 added read-backs and no subtracted ones, with 14 twin sources and 14 twin targets.
  EXPECT_EQ(pf5a.readBacksAdded, 22);
  EXPECT_EQ(pf5a.readBacksSubtracted, 0);
  EXPECT_EQ(pf5a.twinSources.size(), 14u);
  EXPECT_EQ(pf5a.twinTargets.size(), 14u);

  const EmissionStats pf14 = emit("pf14").stats;
  EXPECT_EQ(pf14.readBacksAdded, 159);
  EXPECT_EQ(pf14.readBacksSubtracted, 159);
  EXPECT_EQ(pf14.twinSources.size(), 106u);
  EXPECT_EQ(pf14.twinTargets.size(), 106u);
  EXPECT_EQ(pf14.negatedSources, (std::set<int>{73}));  // (P_5, theta_5)
  // Cell 211 holds the negation of cell 73, the one negated source.
  EXPECT_EQ(pf14.cellValues[211], "-J[73]");            // (P_5, theta_8)
  std::set<int> all = pf14.twinSources;
  all.insert(pf14.negatedSources.begin(), pf14.negatedSources.end());
  // 106 twin sources plus the negated source give 107, so cell 73 is not also a twin source.
  EXPECT_EQ(all.size(), 107u);
}

TEST(Pf30Plan, SinesAreTakenWhileTheRealPowerRowsAreBuilt) {
  const EmissionStats stats = emit("pf30").stats;
  const auto& pairs = powerflow::network30().pairs;
  ASSERT_EQ(stats.sinePairs.size(), pairs.size());
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    // sinePairs lists the pairs as "a-b" in the order their sines are emitted, and that order must
    // be the network's pair order.
    EXPECT_EQ(stats.sinePairs[k], std::to_string(pairs[k].a) + "-" + std::to_string(pairs[k].b));
    // While row P_a is built: the rows P_1 .. P_(a-1) are stored, nothing else.
    EXPECT_EQ(stats.storesBeforeSine[k], pairs[k].a - 1) << stats.sinePairs[k];
  }
}

TEST(Pf30Plan, ReadBacksAndSharedTerms) {
  const EmissionStats stats = emit("pf30").stats;
  const powerflow::NetworkIndex ix(powerflow::network30());
  EXPECT_EQ(stats.readBacksAdded, 4);
  EXPECT_EQ(stats.readBacksSubtracted, 4);
  // Only four cells are twin targets: the P and Q rows of buses 8 and 11, each in column 53 plus
  // that bus's angle state.
  EXPECT_EQ(stats.twinTargets, (std::set<int>{ix.cellOffset(ix.pRow(8), 53 + ix.angleState(8)),
                                              ix.cellOffset(ix.qRow(8), 53 + ix.angleState(8)),
                                              ix.cellOffset(ix.pRow(11), 53 + ix.angleState(11)),
                                              ix.cellOffset(ix.qRow(11), 53 + ix.angleState(11))}));
  EXPECT_EQ(stats.twinSources.size() + stats.negatedSources.size(), 11u);
  // The (P_2, theta_17) cell is stored as the negation of the (P_2, theta_2) cell of the same row.
  EXPECT_EQ(stats.cellValues[ix.cellOffset(ix.pRow(2), ix.angleState(17))],
            "-J[" + std::to_string(ix.cellOffset(ix.pRow(2), ix.angleState(2))) + "]");
  // Cells stored as the j-term of Q_i that the mismatch vector is built from.
  const std::pair<int, int> shared[] = {{24, 4}, {27, 4}, {26, 5}, {29, 6}, {28, 8},
                                        {19, 11}, {20, 13}, {18, 16}, {22, 17}};
  for (const auto& ij : shared) {
    // For {24, 4} the expected value is "VVU_24_4", in the cell of row P_24 and the angle column
    // of bus 4.
    const std::string term = "VVU_" + std::to_string(ij.first) + "_" + std::to_string(ij.second);
    EXPECT_EQ(stats.cellValues[ix.cellOffset(ix.pRow(ij.first), ix.angleState(ij.second))], term);
  }
}

// Every dense evaluator (pf2 written by hand, the others emitted) forms each product once: a
// product that several values share is held in a local, whatever sign each value gives it.
TEST(DenseEvaluators, NoProductIsFormedTwice) {
  // The checker is tried first: V_4*V_4 occurs in F[3] and, behind a minus sign, in F[5], and is
  // reported once.
  EXPECT_EQ(straight_line::productsFormedTwice(
                "void evaluateModel() { F[3] = V_4 * V_4 * G_4_4; F[5] = -V_4 * V_4 * B_4_4; }"),
            std::vector<std::string>{"(V_4*V_4)"});
  for (const char* path : {"evaluators/small/pf2.cpp", "evaluators/small/pf3.cpp",
                           "evaluators/small/pf3a.cpp", "evaluators/small/pf5a.cpp",
                           "evaluators/small/pf14.cpp", "evaluators/pf30/pf30.cpp"}) {
    const std::string source = emitter::readFile((fs::path(PF_SOURCE_ROOT_DIR) / path).string());
    // More than 30 products must be found, so a source the parser reads as empty cannot pass the
    // next check.
    EXPECT_GT(straight_line::productsOf(source).size(), 30u) << path;
    EXPECT_EQ(straight_line::productsFormedTwice(source), std::vector<std::string>{}) << path;
  }
}

TEST(Emitter, RejectsAPlanThatDoesNotFitItsNetwork) {
  emitter::EvaluatorPlan plan = *emitter::findPlan("pf14");
  plan.negatedCells = {{'P', 6, 7, 6}};  // bus 6 has five coupled buses
  EXPECT_THROW(emitter::emitEvaluator(powerflow::network14(), plan), std::invalid_argument);
  // The plan is reloaded so the second case has only the dropped angle wrong.
  plan = *emitter::findPlan("pf14");
  // Dropping the last angle leaves a plan that no longer fits pf14's network, and it is rejected
  // too.
  plan.angles.pop_back();
  EXPECT_THROW(emitter::emitEvaluator(powerflow::network14(), plan), std::invalid_argument);
}

}  // namespace
