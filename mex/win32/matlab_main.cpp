// matlab_main.cpp - the test host "matlab.exe". A module bound to "matlab.exe" takes the MEX
// functions from the executable it is loaded into, so this host exports them under that name.
#include "host_main.h"

int main(int argc, char* argv[]) { return runHost(argc, argv); }
