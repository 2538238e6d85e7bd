// evaluator_suite.h - registration of an evaluator with the table-driven suite.
//
// A test program that links a module registers it once:
//   REGISTER_EVALUATOR_CASE(pf14, powerflow::network14, pf14::evaluateModel);
// and the suite (evaluator_suite_test.cpp, linked into the same program) compares it with the
// reference evaluator on random inputs, checks its second block against central differences,
// its structural zeros, the inputs it must not read, and its entry through the native host.
#ifndef PF_TESTS_EVALUATOR_SUITE_H
#define PF_TESTS_EVALUATOR_SUITE_H

#include <ostream>
#include <string>
#include <vector>

#include "evaluators/common/dense_entry.h"
#include "evaluators/common/networks.h"
#include "native_host.h"

struct EvaluatorCase {
  std::string name;
  const powerflow::NetworkDescription* network;
  // F and the dense ExtendedJacobian; an evaluator with a sparse output scatters its values.
  powerflow::EvaluateModel evaluateDense;
  native_host::MexFunction entry;
};

// Test names show the module, not the bytes of the record.
inline void PrintTo(const EvaluatorCase& c, std::ostream* os) { *os << c.name; }

std::vector<EvaluatorCase>& evaluatorCases();

struct EvaluatorCaseRegistration {
  explicit EvaluatorCaseRegistration(const EvaluatorCase& c) { evaluatorCases().push_back(c); }
};

#define REGISTER_EVALUATOR_CASE(module, networkFunction, evaluateDense)                   \
  DECLARE_NATIVE_MODULE(module);                                                          \
  static const EvaluatorCaseRegistration module##_suite_registration(                     \
      EvaluatorCase{#module, &networkFunction(), evaluateDense, module##_mexFunction})

#endif  // PF_TESTS_EVALUATOR_SUITE_H
