// input_class.h - why an input array cannot be read as a full real double array.
#ifndef PF_MEX_INPUT_CLASS_H
#define PF_MEX_INPUT_CLASS_H

#include "mex_api.h"

// Null when mxGetPr of the input gives its elements; otherwise what the array is instead: its
// class name, "sparse" or "complex" (for the message "... got a <that> array").
inline const char* fullRealDoubleProblem(const mxArray* input) {
  if (!mxIsDouble(input)) return mxGetClassName(input);
  if (mxIsSparse(input)) return "sparse";
  if (mxIsComplex(input)) return "complex";
  return nullptr;
}

#endif  // PF_MEX_INPUT_CLASS_H
