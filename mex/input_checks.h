// input_checks.h - the checks of one input array that the entries of the evaluators and of the
// generators make before they read it, and their messages ("input 2 (StateVector) ..."). The
// host names the module (Octave: "pf2: ...").
//
// Written without objects that need destruction: an error stop may leave a function without
// unwinding it.
#ifndef PF_MEX_INPUT_CHECKS_H
#define PF_MEX_INPUT_CHECKS_H

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "mex_api.h"

// Null when mxGetPr of the input gives its elements; otherwise what the array is instead: its
// class name, "sparse" or "complex" (for the message "... got a <that> array").
inline const char* fullRealDoubleProblem(const mxArray* input) {
  if (!mxIsDouble(input)) return mxGetClassName(input);
  if (mxIsSparse(input)) return "sparse";
  if (mxIsComplex(input)) return "complex";
  return nullptr;
}

// The article before a class name, by its first letter: "an int8", "an opaque", "a uint8",
// "a double". The class names that begin with a u are the uint types, said "you-int".
inline const char* articleFor(const char* className) {
  const char first = className[0];
  return first != '\0' && std::strchr("aeioAEIO", first) ? "an" : "a";
}

// Stops the call unless input `position` (counted from 1), called `name`, is a full real
// double array.
inline void checkFullRealDouble(const mxArray* input, int position, const char* name) {
  const char* problem = fullRealDoubleProblem(input);
  if (!problem) return;
  char message[192];
  std::snprintf(message, sizeof message,
                "input %d (%s) must be a full real double array; got %s %s array", position,
                name, articleFor(problem), problem);
  mexErrMsgTxt(message);
}

// Stops the call unless input `position`, called `name`, has at least `minimum` elements.
inline void checkElementCount(const mxArray* input, int position, const char* name,
                              std::size_t minimum) {
  const std::size_t count = mxGetNumberOfElements(input);
  if (count >= minimum) return;
  char message[192];
  std::snprintf(message, sizeof message, "input %d (%s) needs at least %lu real double %s; got %lu",
                position, name, static_cast<unsigned long>(minimum),
                minimum == 1 ? "element" : "elements", static_cast<unsigned long>(count));
  mexErrMsgTxt(message);
}

#endif  // PF_MEX_INPUT_CHECKS_H
