// pf118_bench - time per call of pf118's 26 stages beside the reference evaluator and the
// floor of any evaluation of the network, on the same inputs in one run.
//
//   pf118_bench [--benchmark_filter=pf118]
//
//   pf118/reference  the reference evaluator (loops over the closed forms, dense J)
//   pf118/floor      the 179 pairs' sines and cosines alone, plus storing 182 + 2120 doubles
//   pf118/stages     evaluateStage1 .. evaluateStage26 (pf118::evaluateModel)
// Goals: stages at most 3 x floor and at most 0.4 x reference.
#include <algorithm>
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "evaluators/common/networks.h"
#include "evaluators/common/reference_evaluator.h"
#include "evaluators/common/sample_inputs.h"
#include "evaluators/pf118/pf118.h"

namespace {

const powerflow::NetworkIndex& index118() {
  static const powerflow::NetworkIndex ix(powerflow::network118());
  return ix;
}

const powerflow::EvaluatorInputs& inputs() {
  static const powerflow::EvaluatorInputs in = powerflow::randomInputs(index118(), 1);
  return in;
}

void reference(benchmark::State& state) {
  const powerflow::ReferenceEvaluator evaluator(powerflow::network118());
  const powerflow::EvaluatorInputs& in = inputs();
  std::vector<double> F(182), J(static_cast<std::size_t>(index118().jacobianSize()));
  for (auto _ : state) {
    evaluator.evaluate(F.data(), J.data(), in.p.data(), in.x.data(), in.s.data(), in.w.data());
    benchmark::DoNotOptimize(J.data());
    benchmark::ClobberMemory();
  }
}

// No evaluation can do less: one sine and one cosine per coupled pair, and every output
// element stored once.
void floor(benchmark::State& state) {
  const powerflow::NetworkIndex& ix = index118();
  const powerflow::EvaluatorInputs& in = inputs();
  std::vector<int> higher, lower;  // state offsets of the pairs' angles (-1: bus 1)
  for (const powerflow::BusPair& pair : ix.network().pairs) {
    lower.push_back(ix.angleState(pair.a));
    higher.push_back(ix.angleState(pair.b));
  }
  const std::size_t pairs = higher.size();
  std::vector<double> trig(2 * pairs), out(182 + 2120);
  for (auto _ : state) {
    const double* x = in.x.data();
    for (std::size_t k = 0; k < pairs; ++k) {
      const double angle = x[higher[k]] - (lower[k] < 0 ? 0.0 : x[lower[k]]);
      trig[2 * k] = std::sin(angle);
      trig[2 * k + 1] = std::cos(angle);
    }
    // Every output element stored once, from the values just taken.
    for (std::size_t k = 0; k < out.size(); k += trig.size()) {
      const std::size_t count = std::min(trig.size(), out.size() - k);
      std::copy(trig.begin(), trig.begin() + static_cast<std::ptrdiff_t>(count),
                out.begin() + static_cast<std::ptrdiff_t>(k));
    }
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}

void stages(benchmark::State& state) {
  const powerflow::EvaluatorInputs& in = inputs();
  std::vector<double> F(182), J(2120);
  for (auto _ : state) {
    pf118::evaluateModel(F.data(), J.data(), in.p.data(), in.x.data(), in.s.data(),
                         in.w.data());
    benchmark::DoNotOptimize(J.data());
    benchmark::ClobberMemory();
  }
}

BENCHMARK(reference)->Name("pf118/reference");
BENCHMARK(floor)->Name("pf118/floor");
BENCHMARK(stages)->Name("pf118/stages");

}  // namespace

BENCHMARK_MAIN();
