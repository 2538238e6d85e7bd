// matlab_main.cpp - the test host "matlab.exe". A module bound to "matlab.exe" takes the MEX
// functions from the executable it is loaded into, so this host exports them all under that
// name: the mx functions of host_call.cpp and the mex function here.
#include "host_call.h"
#include "host_main.h"

extern "C" void __cdecl mexErrMsgTxt(const char* message) { host_call::stopCall(message); }

int main(int argc, char* argv[]) { return runHost(argc, argv); }
