// sample_inputs.h - reproducible evaluator inputs for tests and benchmarks.
#ifndef PF_EVALUATORS_SAMPLE_INPUTS_H
#define PF_EVALUATORS_SAMPLE_INPUTS_H

#include <cstdint>
#include <vector>

#include "evaluators/common/network.h"

namespace powerflow {

// The four inputs of one call, each exactly as long as the network needs.
struct EvaluatorInputs {
  std::vector<double> p;  // NetworkParameters
  std::vector<double> x;  // StateVector
  std::vector<double> s;  // InjectionVector
  std::vector<double> w;  // DirectionVector
};

// Random inputs near an operating point: magnitudes in [0.9, 1.1], angles in [-0.5, 0.5],
// admittances in [-10, 10] (unsymmetric), injections and directions in [-1, 1]. Entries that
// are never read (B_ii of fixed buses, uncoupled entries of the full layout) hold NaN.
EvaluatorInputs randomInputs(const NetworkIndex& index, std::uint32_t seed);

// Offsets of the NetworkParameters entries that the closed forms never read.
std::vector<int> unreadParameters(const NetworkIndex& index);

}  // namespace powerflow

#endif  // PF_EVALUATORS_SAMPLE_INPUTS_H
