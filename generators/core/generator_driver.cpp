// generator_driver.cpp - decoding of the inputs and opening of the model file.
#include "generators/core/generator_driver.h"

#include <cstdio>
#include <cstring>

#include "generators/core/expr_store.h"
#include "generators/core/model_output.h"
#include "mex_api.h"

PairList decodeInputs(const double* counts, const double* firstBuses, const double* secondBuses,
                      const double* pairCount) {
  n_gen = static_cast<int>(counts[0]);
  m_pv = static_cast<int>(counts[1]);
  s_pq = static_cast<int>(counts[2]);
  return PairList{firstBuses, secondBuses, static_cast<int>(pairCount[0])};
}

void openModelFile(const char* fileName) {
  const int error = openOutputFile(fileName);
  if (!error) return;
  char message[160];
  std::snprintf(message, sizeof message, "cannot open %s: %s", fileName, std::strerror(error));
  mexErrMsgTxt(message);
}
