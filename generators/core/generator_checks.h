// generator_checks.h - what both generators check before they open their file.
//
//   pfgen_x([n_gen, m_pv, s_pq], first_buses, second_buses, pair_count)
//
// The call stops with a message naming the input unless it has four inputs, each a full
// real double array; input 1 has at least 3 elements and input 4 at least 1; a positive
// pair count is matched by at least as many elements in inputs 2 and 3; every count, the
// pair count and every listed bus number read is a number whose integer part fits in 32 bits;
// the counts add up within 32 bits to at most kMaxBusCount buses; and, where listed pairs are
// written into names, each such name fits in 15 characters.
#ifndef PF_GENERATORS_GENERATOR_CHECKS_H
#define PF_GENERATORS_GENERATOR_CHECKS_H

#include "mex_api.h"

// The most buses a model may have. Building a bus sum and every walk over a tree recurse
// once per bus (48 to 64 bytes a level, 32- or 64-bit), so this bounds the stack a call
// needs to about 0.35 MB, well inside the 1 MB a Windows thread gets by default; it also
// keeps every name made from two bus numbers within 15 characters.
constexpr int kMaxBusCount = 5000;

// listedPairName is the name format ("%d" twice) that listed pairs are written into, or null
// where listed pairs are only compared with the terms.
void checkGeneratorCall(int nrhs, const mxArray* prhs[], const char* listedPairName);

#endif  // PF_GENERATORS_GENERATOR_CHECKS_H
