// generator_checks.h - what both generators check before they open their file.
//
//   pfgen_x([n_gen, m_pv, s_pq], first_buses, second_buses, pair_count)
//
// The call stops with a message unless it asks for at most one output and has four inputs,
// each a full real double array; input 1 has at least 3 elements and input 4 at least 1; a
// positive pair count is matched by at least as many elements in inputs 2 and 3; every count, the
// pair count and every listed bus number read is a number whose integer part fits in 32 bits;
// every sum of counts that the call forms fits in 32 bits; the model has at most kMaxBusCount
// buses; and every name the call makes, from the counts or from listed pairs, fits in 15
// characters.
#ifndef PF_GENERATORS_GENERATOR_CHECKS_H
#define PF_GENERATORS_GENERATOR_CHECKS_H

#include "mex_api.h"

// The most buses a model may have. Building a bus sum and every walk over a tree recurse
// once per bus (48 to 64 bytes a level, 32- or 64-bit), so this bounds the stack a call
// needs to about 0.35 MB, well inside the 1 MB a Windows thread gets by default; it also
// keeps every name made from one or two bus numbers within 15 characters.
constexpr int kMaxBusCount = 5000;

// What one generator makes of its counts and listed pairs, as far as its checks go.
struct GeneratorChecks {
  const char* reactivePowerEquation;  // left-hand side of f2 of the k-th PQ bus ("%d" once)
  const char* listedPairName;         // name every listed pair is written into ("%d" twice),
                                      // or null where listed pairs are only compared with terms
  bool rowsFollowBuses;               // f2 of the k-th PQ bus is also written as row N + k
};

void checkGeneratorCall(int nlhs, int nrhs, const mxArray* prhs[], const GeneratorChecks& checks);

#endif  // PF_GENERATORS_GENERATOR_CHECKS_H
