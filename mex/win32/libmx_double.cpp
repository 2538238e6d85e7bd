// libmx_double.cpp - the "libmx.dll" test double: the mx functions of host_call.cpp for the
// modules bound to the matrix library, and two entries of the double's own, which no module
// imports. The call is driven from inside the library (pfRunHost), so that an error stop
// returns to a frame of the library's own; the "libmex.dll" double stops a call through
// pfStopCall.
#include "host_call.h"
#include "host_main.h"

extern "C" __declspec(dllexport) int __cdecl pfRunHost(int argc, char* argv[]) {
  return runHost(argc, argv);
}

extern "C" __declspec(dllexport) void __cdecl pfStopCall(const char* message) {
  host_call::stopCall(message);
}
