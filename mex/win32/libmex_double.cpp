// libmex_double.cpp - the "libmex.dll" test double: the mex functions for the modules bound to
// the matrix library. As the platform's MEX library, it builds on the matrix library, whose
// double holds the call under way.
#include "mex_declarations.h"

extern "C" __declspec(dllimport) void __cdecl pfStopCall(const char* message);

extern "C" void __cdecl mexErrMsgTxt(const char* message) { pfStopCall(message); }
