// libmx_double.cpp - the run entry of the "libmx.dll" test double, which holds the MEX
// functions for the modules bound to the matrix library. The call is driven from inside the
// library, so that an error stop returns to a frame of the library's own.
#include "host_main.h"

extern "C" __declspec(dllexport) int __cdecl pfRunHost(int argc, char* argv[]) {
  return runHost(argc, argv);
}
