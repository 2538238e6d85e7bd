// host_call.h - one call of a module in a Win32 test host: the arrays it is given and leaves,
// the memory it takes from the host, and the error stop that ends it.
#ifndef PF_HOST_CALL_H
#define PF_HOST_CALL_H

#include "array_file.h"
#include "mex_declarations.h"

namespace host_call {

using MexFunction = void(__cdecl*)(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]);

// An array of the call, made from a record of the input file.
mxArray* makeArray(const array_file::ArrayRecord& record);
// The record of an array a module stored into an output slot (None for an empty slot).
array_file::ArrayRecord describeArray(const mxArray* array);

// Calls entry with the given slots and inputs. Returns false when the module ended the call
// through mexErrMsgTxt; stopMessage() then holds its message.
bool callModule(MexFunction entry, int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]);
const char* stopMessage();
// Ends the call under way with message (the work of mexErrMsgTxt); outside a call, prints it
// and exits with status 1.
[[noreturn]] void stopCall(const char* message);

// Frees every array and every mxCalloc block of the call, as MATLAB does when a call ends.
void reclaimCall();

}  // namespace host_call

#endif  // PF_HOST_CALL_H
