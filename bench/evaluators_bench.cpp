// evaluators_bench - time per call of each dense evaluator's evaluateModel beside the
// reference evaluator (loops over the closed forms) on the same inputs.
//
//   evaluators_bench [--benchmark_filter=pf14]
//
// Each evaluator is registered as <module>/evaluateModel and <module>/reference; compare the
// two times of one module within one run.
#include <vector>

#include <benchmark/benchmark.h>

#include "evaluators/common/dense_entry.h"
#include "evaluators/common/networks.h"
#include "evaluators/common/reference_evaluator.h"
#include "evaluators/common/sample_inputs.h"
#include "evaluators/pf30/pf30.h"
#include "evaluators/small/pf14.h"
#include "evaluators/small/pf2.h"
#include "evaluators/small/pf3.h"
#include "evaluators/small/pf3a.h"
#include "evaluators/small/pf5a.h"

namespace {

struct Module {
  const char* name;
  const powerflow::NetworkDescription& (*network)();
  powerflow::EvaluateModel evaluateModel;
};

// Outputs of one network, sized once outside the timed loop.
struct Outputs {
  explicit Outputs(const powerflow::NetworkIndex& ix)
      : F(static_cast<std::size_t>(ix.equationCount())),
        J(static_cast<std::size_t>(ix.jacobianSize())) {}
  std::vector<double> F, J;
};

void timeEvaluateModel(benchmark::State& state, const Module& module) {
  const powerflow::NetworkIndex ix(module.network());
  const powerflow::EvaluatorInputs in = powerflow::randomInputs(ix, 1);
  Outputs out(ix);
  for (auto _ : state) {
    module.evaluateModel(out.F.data(), out.J.data(), in.p.data(), in.x.data(), in.s.data(),
                         in.w.data());
    benchmark::DoNotOptimize(out.J.data());
    benchmark::ClobberMemory();
  }
}

void timeReference(benchmark::State& state, const Module& module) {
  const powerflow::ReferenceEvaluator reference(module.network());
  const powerflow::EvaluatorInputs in = powerflow::randomInputs(reference.index(), 1);
  Outputs out(reference.index());
  for (auto _ : state) {
    reference.evaluate(out.F.data(), out.J.data(), in.p.data(), in.x.data(), in.s.data(),
                       in.w.data());
    benchmark::DoNotOptimize(out.J.data());
    benchmark::ClobberMemory();
  }
}

const Module kModules[] = {
    {"pf2", powerflow::network2, pf2::evaluateModel},
    {"pf3", powerflow::network3, pf3::evaluateModel},
    {"pf3a", powerflow::network3a, pf3a::evaluateModel},
    {"pf5a", powerflow::network5a, pf5a::evaluateModel},
    {"pf14", powerflow::network14, pf14::evaluateModel},
    {"pf30", powerflow::network30, pf30::evaluateModel},
};

const bool kRegistered = [] {
  for (const Module& module : kModules) {
    benchmark::RegisterBenchmark((std::string(module.name) + "/evaluateModel").c_str(),
                                 timeEvaluateModel, module);
    benchmark::RegisterBenchmark((std::string(module.name) + "/reference").c_str(),
                                 timeReference, module);
  }
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
