// host_main.h - the command line of the Win32 test hosts:
//
//   <host> <module file> <number of outputs> <input file> <output file>
//
// loads the module, calls its mexFunction once with the arrays of the input file and writes
// the arrays it stored into its output slots to the output file. When the module stops the
// call through mexErrMsgTxt, the host prints "<module>: <message>" and exits with status 1;
// a module it cannot load (the loader refuses it, or one of its imports is not exported by the
// DLL it names) or an unreadable input file give status 2.
#ifndef PF_HOST_MAIN_H
#define PF_HOST_MAIN_H

int runHost(int argc, char* argv[]);

#endif  // PF_HOST_MAIN_H
