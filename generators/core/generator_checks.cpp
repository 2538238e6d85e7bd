// generator_checks.cpp - the entry checks of the generators. Written without objects that
// need destruction: an error stop may leave the function without unwinding it.
#include "generators/core/generator_checks.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "generators/core/expr_store.h"
#include "input_checks.h"

namespace {

const char* const kInputNames[4] = {"bus counts", "first buses", "second buses", "pair count"};

// Whether value truncates toward zero to a signed 32-bit integer (false for NaN).
bool fitsInt32(double value) { return value > -2147483649.0 && value < 2147483648.0; }

void checkValues(const double* values, int k, int count) {
  for (int e = 0; e < count; ++e) {
    if (fitsInt32(values[e])) continue;
    char message[160];
    std::snprintf(message, sizeof message,
                  "input %d (%s) element %d is NaN or outside the signed 32-bit range", k + 1,
                  kInputNames[k], e + 1);
    mexErrMsgTxt(message);
  }
}

bool inInt32Range(long long value) { return value >= -2147483647LL - 1 && value <= 2147483647LL; }

[[noreturn]] void stopForCounts(int gen, int pv, int pq, const char* problem) {
  char message[256];
  std::snprintf(message, sizeof message, "the bus counts n_gen = %d, m_pv = %d, s_pq = %d %s",
                gen, pv, pq, problem);
  mexErrMsgTxt(message);
  std::abort();  // not reached: mexErrMsgTxt does not come back
}

// The sums and names that the counts make, where the call makes them. Both generators form
// n_gen + m_pv and N = n_gen + m_pv + s_pq. The C header's n_gen + 1 (written when m_pv >= 1)
// and n_gen + m_pv + 1 (when s_pq >= 1) are then in range too, and so is the PQ index
// i - n_gen - m_pv of every PQ bus i, which runs up to s_pq. Bus numbers stop at
// N <= kMaxBusCount, so of all names only the reactive-power equations, numbered up to s_pq,
// can be too long.
void checkBusCounts(const double* counts, const GeneratorChecks& checks) {
  const int gen = static_cast<int>(counts[0]);
  const int pv = static_cast<int>(counts[1]);
  const int pq = static_cast<int>(counts[2]);
  const long long fixed = static_cast<long long>(gen) + pv;
  const long long buses = fixed + pq;
  const bool reactive = buses >= 1 && pq >= 1;  // some bus is a PQ bus
  const long long lastRow = reactive && checks.rowsFollowBuses ? buses + pq : 0;
  if (!inInt32Range(fixed) || !inInt32Range(buses)) {
    stopForCounts(gen, pv, pq, "add up outside the signed 32-bit range");
  }
  if (!inInt32Range(lastRow)) {
    char problem[128];
    std::snprintf(problem, sizeof problem,
                  "make the last Jacobian row N + s_pq = %.0f, outside the signed 32-bit range",
                  static_cast<double>(lastRow));  // exact: |lastRow| < 2^33
    stopForCounts(gen, pv, pq, problem);
  }
  if (buses > kMaxBusCount) {
    char message[160];
    std::snprintf(message, sizeof message,
                  "n_gen + m_pv + s_pq = %d buses; a model has at most %d buses",
                  static_cast<int>(buses), kMaxBusCount);
    mexErrMsgTxt(message);
  }
  if (!reactive) return;
  char name[64];  // room for any 32-bit number
  std::snprintf(name, sizeof name, checks.reactivePowerEquation, pq);
  if (std::strlen(name) <= static_cast<std::size_t>(kMaxNameLength)) return;
  char problem[128];
  std::snprintf(problem, sizeof problem, "make the name %s, longer than 15 characters", name);
  stopForCounts(gen, pv, pq, problem);
}

void checkPairNames(const double* first, const double* second, int count, const char* format) {
  for (int k = 0; k < count; ++k) {
    const int a = static_cast<int>(first[k]);
    const int b = static_cast<int>(second[k]);
    char name[64];  // room for any two 32-bit numbers
    std::snprintf(name, sizeof name, format, a, b);
    if (std::strlen(name) <= static_cast<std::size_t>(kMaxNameLength)) continue;
    char message[160];
    std::snprintf(message, sizeof message,
                  "listed pair %d (%d, %d) makes the name %s, longer than 15 characters",
                  k + 1, a, b, name);
    mexErrMsgTxt(message);
  }
}

}  // namespace

void checkGeneratorCall(int nlhs, int nrhs, const mxArray* prhs[], const GeneratorChecks& checks) {
  char message[160];
  if (nrhs < 4) {
    std::snprintf(message, sizeof message,
                  "needs 4 inputs (bus counts, first buses, second buses, pair count); got %d",
                  nrhs);
    mexErrMsgTxt(message);
  }
  if (nlhs > 1) {  // the host would fail only after the file is written
    std::snprintf(message, sizeof message, "returns 1 output; %d requested", nlhs);
    mexErrMsgTxt(message);
  }
  for (int k = 0; k < 4; ++k) checkFullRealDouble(prhs[k], k + 1, kInputNames[k]);
  checkElementCount(prhs[0], 1, kInputNames[0], 3);
  checkElementCount(prhs[3], 4, kInputNames[3], 1);
  checkValues(mxGetPr(prhs[0]), 0, 3);
  checkValues(mxGetPr(prhs[3]), 3, 1);
  checkBusCounts(mxGetPr(prhs[0]), checks);
  const int pairCount = static_cast<int>(mxGetPr(prhs[3])[0]);
  if (pairCount <= 0) return;  // inputs 2 and 3 are never read
  for (int k = 1; k <= 2; ++k) {
    checkElementCount(prhs[k], k + 1, kInputNames[k], static_cast<std::size_t>(pairCount));
    checkValues(mxGetPr(prhs[k]), k, pairCount);
  }
  if (checks.listedPairName) {
    checkPairNames(mxGetPr(prhs[1]), mxGetPr(prhs[2]), pairCount, checks.listedPairName);
  }
}
