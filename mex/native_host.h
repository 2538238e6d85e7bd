// native_host.h - an in-process MEX host for tests and benchmarks.
//
// It implements the functions of mex_declarations.h over plain C++ arrays and adds what a
// test needs around one call of a module: input arrays of any class or shape, the outputs
// the module stored, the message of an error stop, and allocation failures on demand.
#ifndef PF_NATIVE_HOST_H
#define PF_NATIVE_HOST_H

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "mex_declarations.h"

// Natively every module's entry is renamed <name>_mexFunction so that one program can link
// several modules; this declares it.
#define DECLARE_NATIVE_MODULE(name) \
  extern "C" void name##_mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])

namespace native_host {

using MexFunction = void (*)(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]);

struct ArrayDeleter {
  void operator()(mxArray* array) const;
};
// An array the caller owns: an input it made or an output a call handed back.
using ArrayPtr = std::unique_ptr<mxArray, ArrayDeleter>;

// A real double matrix holding values column by column (zero-filled when values is short).
ArrayPtr makeDoubleMatrix(int rows, int columns, const std::vector<double>& values);
// A real double column vector.
ArrayPtr makeVector(const std::vector<double>& values);
// A complex double column vector with the given real parts (imaginary parts 1).
ArrayPtr makeComplexVector(const std::vector<double>& real_parts);
// A sparse real double column vector holding values (every element stored).
ArrayPtr makeSparseVector(const std::vector<double>& values);
// An array of another class ("single", "char", "int32", ...) with the given element count.
ArrayPtr makeArrayOfClass(const char* class_name, int elements);

// What one call of a module left.
struct CallResult {
  bool stopped = false;           // the module ended the call through mexErrMsgTxt
  std::string message;            // the message of that stop
  std::vector<ArrayPtr> outputs;  // one per output slot; null where nothing was stored
};

// Calls a module's entry as a MEX host does: max(nlhs, 1) output slots, the inputs as given.
// Arrays the module created but did not store, and memory from mxCalloc, are reclaimed when
// the call ends, as MATLAB does.
CallResult callModule(MexFunction entry, int nlhs, const std::vector<const mxArray*>& inputs);

// Inspection of an array.
int rows(const mxArray* array);
int columns(const mxArray* array);
bool isSparse(const mxArray* array);
std::vector<double> values(const mxArray* array);  // dense data, or a sparse value array
int capacity(const mxArray* array);                // nzmax of a sparse matrix
std::vector<int> rowIndices(const mxArray* array); // all nzmax of them
std::vector<int> columnStarts(const mxArray* array);

// How a failing mxCalloc shows: it returns null (as MATLAB's does), or it ends the call itself
// with an error stop whose message is kAllocatorStop (as Octave's does when memory runs out),
// so that the module's own handling of a null never runs.
enum class AllocationFailure { ReturnsNull, EndsCall };
constexpr const char* kAllocatorStop = "mxCalloc: out of memory";

// Allocation failures (mxCalloc only). With persistent false only allocation n fails; with
// persistent true allocation n and every later one in the same call fail. Counting restarts
// with every call; failOnAllocation(0) switches failures off.
void failOnAllocation(long n, bool persistent = false,
                      AllocationFailure how = AllocationFailure::ReturnsNull);
// How many allocations of the last call returned null because of failOnAllocation.
long injectedFailures();
// How many mxCalloc calls the last call made.
long allocationCount();
// How many mxFree calls the last call made (so far, while a call runs).
long freeCount();
// Largest number of bytes from mxCalloc held at once during the last call.
std::size_t peakAllocatedBytes();

}  // namespace native_host

#endif  // PF_NATIVE_HOST_H
