// evaluator_suite_test - every registered evaluator against the reference evaluator.
#include "evaluator_suite.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include <gtest/gtest.h>

#include "evaluators/common/reference_evaluator.h"
#include "evaluators/common/sample_inputs.h"

// A function-local static is built on first use, so registrations run from static initializers in
// other files can append to it whatever the order of initialization between files.
std::vector<EvaluatorCase>& evaluatorCases() {
  static std::vector<EvaluatorCase> cases;
  return cases;
}

namespace {

using powerflow::EvaluatorInputs;
using powerflow::NetworkIndex;
using powerflow::ReferenceEvaluator;

struct Outputs {
  std::vector<double> F, J;
};

Outputs run(powerflow::EvaluateModel evaluate, const NetworkIndex& ix, const EvaluatorInputs& in) {
  // F has one value per equation; J holds both blocks, jacobianSize values, laid out by
  // cellOffset.
  Outputs out{std::vector<double>(ix.equationCount()), std::vector<double>(ix.jacobianSize())};
  evaluate(out.F.data(), out.J.data(), in.p.data(), in.x.data(), in.s.data(), in.w.data());
  return out;
}

// Compares bit patterns: a NaN matches an identical NaN and -0.0 differs from 0.0, where == gives
// the opposite in both cases.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void expectIdentical(const Outputs& a, const Outputs& b, const char* what) {
  for (std::size_t r = 0; r < a.F.size(); ++r) {
    EXPECT_TRUE(sameBits(a.F[r], b.F[r])) << what << ": F offset " << r;
  }
  for (std::size_t k = 0; k < a.J.size(); ++k) {
    EXPECT_TRUE(sameBits(a.J[k], b.J[k])) << what << ": J offset " << k;
  }
}

class EvaluatorSuite : public ::testing::TestWithParam<EvaluatorCase> {
 protected:
  // reference_ is declared before ix_, so it is built first; ix_ refers into it and relies on that
  // order.
  EvaluatorSuite() : reference_(*GetParam().network), ix_(reference_.index()) {}
  Outputs module(const EvaluatorInputs& in) const { return run(GetParam().evaluateDense, ix_, in); }
  Outputs reference(const EvaluatorInputs& in) const {
    Outputs out{std::vector<double>(ix_.equationCount()), std::vector<double>(ix_.jacobianSize())};
    reference_.evaluate(out.F.data(), out.J.data(), in.p.data(), in.x.data(), in.s.data(),
                        in.w.data());
    return out;
  }
  // Largest magnitude of a row of the reference outputs (F and both blocks).
  double rowScale(const Outputs& ref, int r) const {
    // The scale spans F and all 2 * stateCount columns of row r; a row with F = 3 and largest cell
    // -5 gives 5.
    double scale = std::fabs(ref.F[r]);
    for (int q = 0; q < 2 * ix_.stateCount(); ++q) {
      scale = std::max(scale, std::fabs(ref.J[ix_.cellOffset(r, q)]));
    }
    return scale;
  }

  ReferenceEvaluator reference_;
  const NetworkIndex& ix_;
};

TEST_P(EvaluatorSuite, MatchesReferenceOnRandomInputs) {
  // Twenty seeds; an ASSERT ends the test at the first mismatch, so only the first bad value is
  // reported.
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    const EvaluatorInputs in = powerflow::randomInputs(ix_, seed);
    const Outputs got = module(in);
    const Outputs want = reference(in);
    for (int r = 0; r < ix_.equationCount(); ++r) {
      // Relative tolerance: a row scaled 1e4 allows errors up to 1e-8, and an all-zero reference
      // row must match exactly.
      const double tolerance = 1e-12 * rowScale(want, r);
      ASSERT_NEAR(got.F[r], want.F[r], tolerance) << "seed " << seed << ", F row " << r;
      for (int q = 0; q < 2 * ix_.stateCount(); ++q) {
        const int k = ix_.cellOffset(r, q);
        ASSERT_NEAR(got.J[k], want.J[k], tolerance)
            << "seed " << seed << ", J row " << r << ", column " << q;
      }
    }
  }
}

TEST_P(EvaluatorSuite, SecondBlockIsDerivativeOfFirstBlockTimesDirection) {
  // Column nx + m of the second block must equal the derivative along x_m of row r of the first
  // block times w, formed below by central differences.
  const EvaluatorInputs in = powerflow::randomInputs(ix_, 7);
  const Outputs at = module(in);
  const int nx = ix_.stateCount();
  const int neq = ix_.equationCount();
  // A central difference has error of order h squared, against order h for a one-sided difference.
  const double h = 1e-6;
  auto firstBlockTimesW = [&](const Outputs& out, int r) {
    double sum = 0.0;
    for (int m = 0; m < nx; ++m) sum += out.J[ix_.cellOffset(r, m)] * in.w[m];
    return sum;
  };
  for (int m = 0; m < nx; ++m) {
    EvaluatorInputs up = in, down = in;
    up.x[m] += h;
    down.x[m] -= h;
    const Outputs plus = module(up), minus = module(down);
    for (int r = 0; r < neq; ++r) {
      const double difference = (firstBlockTimesW(plus, r) - firstBlockTimesW(minus, r)) / (2 * h);
      const double cell = at.J[ix_.cellOffset(r, nx + m)];
      // max(1, rowScale) keeps the tolerance from shrinking to nothing on rows whose values are
      // near zero.
      EXPECT_NEAR(cell, difference, 1e-6 * std::max(1.0, rowScale(at, r)))
          << "row " << r << ", second-block column " << m;
    }
  }
}

TEST_P(EvaluatorSuite, StructuralZerosArePositiveZeroWhateverTheInputs) {
  EvaluatorInputs in = powerflow::randomInputs(ix_, 3);
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Every third parameter becomes non-finite by the parity of k: k = 0 gives NaN, k = 3 infinity,
  // k = 6 NaN again.
  for (std::size_t k = 0; k < in.p.size(); k += 3) in.p[k] = (k % 2) ? inf : nan;
  for (std::size_t k = 0; k < in.x.size(); k += 2) in.x[k] = nan;
  for (std::size_t k = 1; k < in.w.size(); k += 2) in.w[k] = -inf;
  const Outputs got = module(in);
  // A structural zero must come out as +0.0 even here, where a value computed from these inputs,
  // such as 0 times infinity or NaN, would be NaN.
  for (int q = 0; q < 2 * ix_.stateCount(); ++q) {
    for (int r = 0; r < ix_.equationCount(); ++r) {
      if (ix_.structurallyNonzero(r, q)) continue;
      const double cell = got.J[ix_.cellOffset(r, q)];
      // signbit is needed because -0.0 == 0.0 is true.
      EXPECT_TRUE(cell == 0.0 && !std::signbit(cell)) << "row " << r << ", column " << q;
    }
  }
}

TEST_P(EvaluatorSuite, UnreadParametersChangeNothing) {
  EvaluatorInputs in = powerflow::randomInputs(ix_, 5);
  // Setting the unread parameters to 1 and then to NaN must give bit-identical outputs, and the
  // NaN run must hold no NaN at all.
  for (int k : powerflow::unreadParameters(ix_)) in.p[k] = 1.0;
  const Outputs ones = module(in);
  for (int k : powerflow::unreadParameters(ix_)) in.p[k] = std::numeric_limits<double>::quiet_NaN();
  const Outputs nans = module(in);
  expectIdentical(ones, nans, "unread parameters");
  for (double f : nans.F) EXPECT_FALSE(std::isnan(f));
  for (double j : nans.J) EXPECT_FALSE(std::isnan(j));
}

TEST_P(EvaluatorSuite, InjectionsOnlyShiftTheMismatch) {
  const EvaluatorInputs in = powerflow::randomInputs(ix_, 11);
  const Outputs base = module(in);
  for (int r = 0; r < ix_.equationCount(); ++r) {
    EvaluatorInputs shifted = in;
    // Injection r enters only equation r: F[r] drops by 0.25, while every other row and all of J
    // stay as they were.
    shifted.s[r] += 0.25;
    const Outputs got = module(shifted);
    EXPECT_EQ(got.J, base.J) << "injection " << r;
    for (int q = 0; q < ix_.equationCount(); ++q) {
      if (q == r) {
        // The tolerance allows rounding in the subtraction, scaled by 1 + |F| so a near-zero row
        // still has some slack.
        EXPECT_NEAR(got.F[q], base.F[q] - 0.25, 1e-13 * (1 + std::fabs(base.F[q])));
      } else {
        EXPECT_TRUE(sameBits(got.F[q], base.F[q])) << "injection " << r << " moved row " << q;
      }
    }
  }
}

TEST_P(EvaluatorSuite, ZeroDirectionZeroesTheSecondBlockOnly) {
  EvaluatorInputs in = powerflow::randomInputs(ix_, 13);
  const Outputs with = module(in);
  std::fill(in.w.begin(), in.w.end(), 0.0);
  const Outputs without = module(in);
  // The first block takes the first equationCount * stateCount offsets of J; the rest is the
  // second block.
  const int firstBlock = ix_.equationCount() * ix_.stateCount();
  for (int k = 0; k < ix_.jacobianSize(); ++k) {
    if (k < firstBlock) {
      EXPECT_TRUE(sameBits(without.J[k], with.J[k])) << "first block offset " << k;
    } else {
      // EXPECT_EQ with 0.0 also accepts -0.0 here, unlike the structural-zero test.
      EXPECT_EQ(without.J[k], 0.0) << "second block offset " << k;
    }
  }
  EXPECT_EQ(without.F, with.F);
}

// The module's entry, through the native host, returns what its evaluation computes.
TEST_P(EvaluatorSuite, EntryReturnsTheEvaluation) {
  // The native host call must give exactly what the dense evaluation gives, with no tolerance.
  const EvaluatorInputs in = powerflow::randomInputs(ix_, 17);
  const Outputs want = module(in);
  auto p = native_host::makeVector(in.p), x = native_host::makeVector(in.x),
       s = native_host::makeVector(in.s), w = native_host::makeVector(in.w);
  const native_host::CallResult call =
      native_host::callModule(GetParam().entry, 2, {p.get(), x.get(), s.get(), w.get()});
  ASSERT_FALSE(call.stopped) << call.message;
  ASSERT_EQ(call.outputs.size(), 2u);
  const mxArray* F = call.outputs[0].get();
  const mxArray* J = call.outputs[1].get();
  ASSERT_TRUE(F && J);
  EXPECT_EQ(native_host::rows(F), ix_.equationCount());
  EXPECT_EQ(native_host::columns(F), 1);
  EXPECT_EQ(native_host::values(F), want.F);
  EXPECT_EQ(native_host::rows(J), ix_.equationCount());
  EXPECT_EQ(native_host::columns(J), 2 * ix_.stateCount());
  // A sparse J need only begin with the reference pattern values; storage past them is not
  // compared.
  if (native_host::isSparse(J)) {
    const std::vector<double> stored = native_host::values(J);
    const std::vector<double> pattern = reference_.patternValues(want.J.data());
    ASSERT_GE(stored.size(), pattern.size());
    EXPECT_EQ(std::vector<double>(stored.begin(), stored.begin() + pattern.size()), pattern);
  } else {
    EXPECT_EQ(native_host::values(J), want.J);
  }
}

// Bad calls end in an error stop that names the input, before any output exists.
TEST_P(EvaluatorSuite, EntryStopsBadCalls) {
  const EvaluatorInputs in = powerflow::randomInputs(ix_, 19);
  const std::vector<std::vector<double>> good = {in.p, in.x, in.s, in.w};
  const char* names[4] = {"NetworkParameters", "StateVector", "InjectionVector",
                          "DirectionVector"};
  auto call = [&](int nlhs, std::vector<native_host::ArrayPtr>& arrays) {
    std::vector<const mxArray*> inputs;
    for (auto& a : arrays) inputs.push_back(a.get());
    return native_host::callModule(GetParam().entry, nlhs, inputs);
  };
  auto fresh = [&] {
    std::vector<native_host::ArrayPtr> arrays;
    for (const auto& v : good) arrays.push_back(native_host::makeVector(v));
    return arrays;
  };

  {
    // Dropping the last input leaves three inputs.
    auto arrays = fresh();
    arrays.pop_back();
    const auto result = call(2, arrays);
    EXPECT_TRUE(result.stopped);
    EXPECT_NE(result.message.find("needs 4 inputs"), std::string::npos) << result.message;
  }
  {
    auto arrays = fresh();
    // Asking for three outputs with otherwise good inputs must stop with a message that mentions 2
    // outputs.
    const auto result = call(3, arrays);
    EXPECT_TRUE(result.stopped);
    EXPECT_NE(result.message.find("2 outputs"), std::string::npos) << result.message;
  }
  for (int k = 0; k < 4; ++k) {
    struct Bad {
      native_host::ArrayPtr array;
      std::string expected;
    };
    // For a vector of 10 elements the expected text is "needs at least 10 real double elements;
    // got 9".
    std::vector<double> shorter(good[k].begin(), good[k].end() - 1);
    std::vector<Bad> bad;
    bad.push_back({native_host::makeVector(shorter),
                   "needs at least " + std::to_string(good[k].size()) +
                       " real double elements; got " + std::to_string(shorter.size())});
    bad.push_back({native_host::makeComplexVector(good[k]), "got a complex array"});
    bad.push_back({native_host::makeSparseVector(good[k]), "got a sparse array"});
    const std::pair<const char*, const char*> classes[] = {
        {"single", "; got a single array"}, {"int32", "; got an int32 array"},
        {"uint8", "; got a uint8 array"}, {"opaque", "; got an opaque array"},
        {"logical", "; got a logical array"}};
    for (const auto& [className, expected] : classes) {
      // Each class gets the same element count as the good vector, so only the class is wrong.
      bad.push_back({native_host::makeArrayOfClass(className, static_cast<int>(good[k].size())),
                     expected});
    }
    for (Bad& b : bad) {
      // A fresh set per case keeps exactly one input bad in each call.
      auto arrays = fresh();
      arrays[k] = std::move(b.array);
      const auto result = call(2, arrays);
      EXPECT_TRUE(result.stopped) << "input " << k + 1 << ": " << b.expected;
      const std::string prefix = "input " + std::to_string(k + 1) + " (" + names[k] + ")";
      // rfind(prefix, 0) == 0 means the message starts with the prefix, e.g. "input 2
      // (StateVector)".
      EXPECT_EQ(result.message.rfind(prefix, 0), 0u) << result.message;
      EXPECT_NE(result.message.find(b.expected), std::string::npos) << result.message;
    }
  }
}

// One requested output (or none): F is returned, J is computed and left to the host.
TEST_P(EvaluatorSuite, EntryWithOneOutputReturnsTheMismatch) {
  const EvaluatorInputs in = powerflow::randomInputs(ix_, 23);
  const Outputs want = module(in);
  auto p = native_host::makeVector(in.p), x = native_host::makeVector(in.x),
       s = native_host::makeVector(in.s), w = native_host::makeVector(in.w);
  // Both nlhs 0 and nlhs 1 must give exactly one output slot, holding F.
  for (int nlhs : {0, 1}) {
    const auto result =
        native_host::callModule(GetParam().entry, nlhs, {p.get(), x.get(), s.get(), w.get()});
    ASSERT_FALSE(result.stopped) << result.message;
    ASSERT_EQ(result.outputs.size(), 1u);
    ASSERT_TRUE(result.outputs[0]);
    EXPECT_EQ(native_host::values(result.outputs[0].get()), want.F);
  }
}

INSTANTIATE_TEST_SUITE_P(Evaluators, EvaluatorSuite, ::testing::ValuesIn(evaluatorCases()),
                         [](const ::testing::TestParamInfo<EvaluatorCase>& info) {
                           // Tests are named after the case, so a failure names the module instead
                           // of an index.
                           return info.param.name;
                         });
// A test program that registers no evaluator then builds and runs without an uninstantiated-suite
// failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EvaluatorSuite);

}  // namespace
