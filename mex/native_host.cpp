// native_host.cpp - the MEX functions over plain C++ arrays, for tests and benchmarks.
#include "native_host.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>

// A module-side array: dense data sits in real (and imaginary when complex) column by column,
// while a sparse array keeps nzmax values in real beside row_indices and has columns + 1
// column_starts. Any class_name other than "double" makes mxIsDouble false whatever the data.
struct mxArray_tag {
  std::string class_name = "double";
  int rows = 0;
  int columns = 0;
  bool complex = false;
  bool sparse = false;
  std::vector<double> real;
  std::vector<double> imaginary;
  std::vector<mwIndex> row_indices;    // sparse only, nzmax of them
  std::vector<mwIndex> column_starts;  // sparse only, columns + 1 of them
};

namespace native_host {
namespace {

// Thrown by mexErrMsgTxt; deliberately not a std::exception, so that no handler of the
// module's own can take it for one.
struct ErrorStop {
  std::string message;
};

// Bookkeeping of the call under way.
struct CallState {
  // Filled by newArray while a call runs; callModule removes the arrays the module stored in its
  // output slots and deletes the rest.
  std::unordered_set<mxArray*> created;                // arrays made by the module
  // Each block maps to its requested size count * size, so that mxFree can take it back off
  // allocated_bytes.
  std::unordered_map<void*, std::size_t> allocations;  // live mxCalloc blocks
  std::size_t allocated_bytes = 0;
};

// Points at callModule's local state only while the entry runs, so arrays and blocks made outside
// a call are never recorded or reclaimed.
CallState* current_call = nullptr;

// The failure settings last across calls until failOnAllocation changes them; the counters below
// restart with every callModule.
long fail_at = 0;
bool fail_persistent = false;
AllocationFailure fail_how = AllocationFailure::ReturnsNull;
long allocation_count = 0;
long free_count = 0;
long injected_failures = 0;
std::size_t peak_bytes = 0;

// Creation through the mx functions is what registers an array for reclaiming; the make* helpers
// below bypass this and give the caller ownership.
mxArray* newArray() {
  auto* array = new mxArray_tag;
  if (current_call) current_call->created.insert(array);
  return array;
}

}  // namespace

void ArrayDeleter::operator()(mxArray* array) const { delete array; }

ArrayPtr makeDoubleMatrix(int rows, int columns, const std::vector<double>& values) {
  ArrayPtr array(new mxArray_tag);
  array->rows = rows;
  array->columns = columns;
  array->real.assign(static_cast<std::size_t>(rows) * columns, 0.0);
  // Extra values are dropped and missing ones stay 0: rows 2, columns 2, values {1, 2, 3} gives
  // real {1, 2, 3, 0}.
  for (std::size_t k = 0; k < values.size() && k < array->real.size(); ++k) array->real[k] = values[k];
  return array;
}

ArrayPtr makeVector(const std::vector<double>& values) {
  return makeDoubleMatrix(static_cast<int>(values.size()), 1, values);
}

ArrayPtr makeComplexVector(const std::vector<double>& real_parts) {
  ArrayPtr array = makeVector(real_parts);
  array->complex = true;
  array->imaginary.assign(real_parts.size(), 1.0);
  return array;
}

// Zeros are stored too: {5, 0, 7} gives row indices 0, 1, 2, column starts {0, 3} and capacity 3.
ArrayPtr makeSparseVector(const std::vector<double>& values) {
  ArrayPtr array = makeVector(values);
  array->sparse = true;
  const int n = static_cast<int>(values.size());
  for (int k = 0; k < n; ++k) array->row_indices.push_back(k);
  array->column_starts = {0, n};
  return array;
}

ArrayPtr makeArrayOfClass(const char* class_name, int elements) {
  // The data is zero-filled double storage; only the class name differs, which is what the entry
  // checks look at.
  ArrayPtr array = makeDoubleMatrix(elements, 1, {});
  array->class_name = class_name;
  return array;
}

CallResult callModule(MexFunction entry, int nlhs, const std::vector<const mxArray*>& inputs) {
  CallState state;
  current_call = &state;
  allocation_count = 0;
  free_count = 0;
  injected_failures = 0;
  peak_bytes = 0;

  // At least one slot, because a module may store plhs[0] even when nlhs is 0.
  const int slots = nlhs > 1 ? nlhs : 1;
  std::vector<mxArray*> plhs(static_cast<std::size_t>(slots), nullptr);
  std::vector<const mxArray*> prhs(inputs);
  CallResult result;
  // Only the error stop of mexErrMsgTxt or of a failing mxCalloc is caught here.
  try {
    entry(nlhs, plhs.data(), static_cast<int>(prhs.size()), prhs.data());
  } catch (const ErrorStop& stop) {
    result.stopped = true;
    result.message = stop.message;
  }
  current_call = nullptr;

  // Outputs go to the caller only when the call succeeded, as in MATLAB.
  for (mxArray*& slot : plhs) {
    // erase succeeds only for an array this call created, so a stored pointer of any other origin
    // comes back null and nothing is owned twice; an erased array also escapes the deletion below.
    if (!result.stopped && slot && state.created.erase(slot)) {
      result.outputs.emplace_back(slot);
    } else {
      result.outputs.emplace_back(nullptr);
    }
  }
  for (mxArray* array : state.created) delete array;
  // The blocks came from std::calloc in mxCalloc, so std::free releases them.
  for (auto& block : state.allocations) std::free(block.first);
  return result;
}

int rows(const mxArray* array) { return array->rows; }
int columns(const mxArray* array) { return array->columns; }
bool isSparse(const mxArray* array) { return array->sparse; }
std::vector<double> values(const mxArray* array) { return array->real; }
// Equals nzmax for arrays from mxCreateSparse and makeSparseVector.
int capacity(const mxArray* array) { return static_cast<int>(array->row_indices.size()); }
std::vector<int> rowIndices(const mxArray* array) {
  return std::vector<int>(array->row_indices.begin(), array->row_indices.end());
}
std::vector<int> columnStarts(const mxArray* array) {
  return std::vector<int>(array->column_starts.begin(), array->column_starts.end());
}

void failOnAllocation(long n, bool persistent, AllocationFailure how) {
  fail_at = n;
  fail_persistent = persistent;
  fail_how = how;
}
long injectedFailures() { return injected_failures; }
long allocationCount() { return allocation_count; }
long freeCount() { return free_count; }
std::size_t peakAllocatedBytes() { return peak_bytes; }

}  // namespace native_host

using native_host::current_call;

extern "C" {

mxArray* mxCreateDoubleMatrix(mwSize rows, mwSize columns, mxComplexity complexity) {
  mxArray* array = native_host::newArray();
  array->rows = rows;
  array->columns = columns;
  array->real.assign(static_cast<std::size_t>(rows) * columns, 0.0);
  if (complexity == mxCOMPLEX) {
    array->complex = true;
    array->imaginary.assign(array->real.size(), 0.0);
  }
  return array;
}

mxArray* mxCreateSparse(mwSize rows, mwSize columns, mwSize nzmax, mxComplexity complexity) {
  mxArray* array = native_host::newArray();
  array->rows = rows;
  array->columns = columns;
  array->sparse = true;
  array->real.assign(static_cast<std::size_t>(nzmax), 0.0);
  array->row_indices.assign(static_cast<std::size_t>(nzmax), 0);
  // All column starts are 0, so the matrix holds no entries until the module fills them in.
  array->column_starts.assign(static_cast<std::size_t>(columns) + 1, 0);
  if (complexity == mxCOMPLEX) {
    array->complex = true;
    array->imaginary.assign(array->real.size(), 0.0);
  }
  return array;
}

// The declared API hands out writable data from a const array, hence the casts.
double* mxGetPr(const mxArray* array) { return const_cast<double*>(array->real.data()); }
mwIndex* mxGetIr(const mxArray* array) { return const_cast<mwIndex*>(array->row_indices.data()); }
mwIndex* mxGetJc(const mxArray* array) { return const_cast<mwIndex*>(array->column_starts.data()); }

// rows * columns for sparse arrays too, not the stored-entry count.
size_t mxGetNumberOfElements(const mxArray* array) {
  return static_cast<size_t>(array->rows) * static_cast<size_t>(array->columns);
}
bool mxIsDouble(const mxArray* array) { return array->class_name == "double"; }
bool mxIsComplex(const mxArray* array) { return array->complex; }
bool mxIsSparse(const mxArray* array) { return array->sparse; }
const char* mxGetClassName(const mxArray* array) { return array->class_name.c_str(); }

void* mxCalloc(size_t count, size_t size) {
  // The count rises before the failure test, so failed allocations are numbered too: with
  // failOnAllocation(3, true) the third and every later call of this call fail.
  ++native_host::allocation_count;
  const long n = native_host::allocation_count;
  if (native_host::fail_at > 0 &&
      (n == native_host::fail_at || (native_host::fail_persistent && n > native_host::fail_at))) {
    ++native_host::injected_failures;
    if (native_host::fail_how == native_host::AllocationFailure::EndsCall) {
      throw native_host::ErrorStop{native_host::kAllocatorStop};
    }
    return nullptr;
  }
  // A zero count or size still gets a one-byte block, so success is never a null pointer; the
  // recorded size stays count * size, here 0.
  void* block = std::calloc(count ? count : 1, size ? size : 1);
  if (block && current_call) {
    current_call->allocations[block] = count * size;
    current_call->allocated_bytes += count * size;
    if (current_call->allocated_bytes > native_host::peak_bytes) {
      native_host::peak_bytes = current_call->allocated_bytes;
    }
  }
  return block;
}

void mxFree(void* pointer) {
  // Null pointers count as frees too.
  ++native_host::free_count;
  if (!pointer) return;
  if (current_call) {
    auto found = current_call->allocations.find(pointer);
    if (found != current_call->allocations.end()) {
      current_call->allocated_bytes -= found->second;
      current_call->allocations.erase(found);
    }
  }
  // Blocks not found in the current call's map, such as ones made outside a call, are still
  // released.
  std::free(pointer);
}

void mexErrMsgTxt(const char* message) {
  // Throwing unwinds the module back to the catch in callModule; a null message becomes empty.
  throw native_host::ErrorStop{message ? message : ""};
}

}  // extern "C"
