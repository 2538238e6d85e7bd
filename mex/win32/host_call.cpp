// host_call.cpp - the mx functions of the Win32 test hosts and the error stop of a call.
//
// Everything a call allocates, arrays included, is a block in one list, so that the host can
// free it all when the call ends. mexErrMsgTxt leaves the module with a long jump back to
// callModule: the modules are written so that no destructor is pending when they stop. The
// jump is the compiler's own (__builtin_setjmp), which only restores the registers: msvcrt's
// longjmp also runs an unwind of the thread's SEH frames, which this host has no use for.
#include "host_call.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

struct mxArray_tag {
  char class_name[32];
  int rows;
  int columns;
  bool complex;
  bool sparse;
  int nzmax;              // sparse: capacity of row_indices and real
  double* real;           // rows*columns elements, or nzmax values of a sparse matrix
  double* imaginary;      // complex only
  mwIndex* row_indices;   // sparse only
  mwIndex* column_starts; // sparse only, columns + 1
};

namespace {

using host_call::stopCall;

// Header in front of every block the host hands out during a call.
struct alignas(16) Block {
  Block* previous;
  Block* next;
  std::uint32_t magic;
};
constexpr std::uint32_t kBlockMagic = 0x6d784d42;  // "BMxm"

Block* live_blocks = nullptr;
void* stop_point[5];  // the buffer __builtin_setjmp takes
bool call_under_way = false;
char stop_message[1024];

void* allocateBlock(std::size_t count, std::size_t size) {
  if (size != 0 && count > (SIZE_MAX - sizeof(Block)) / size) return nullptr;
  auto* block = static_cast<Block*>(std::calloc(1, sizeof(Block) + count * size));
  if (!block) return nullptr;
  block->magic = kBlockMagic;
  block->previous = nullptr;
  block->next = live_blocks;
  if (live_blocks) live_blocks->previous = block;
  live_blocks = block;
  return block + 1;
}

Block* blockOf(void* pointer) {
  Block* block = static_cast<Block*>(pointer) - 1;
  return block->magic == kBlockMagic ? block : nullptr;
}

void freeBlock(Block* block) {
  if (block->previous) block->previous->next = block->next;
  if (block->next) block->next->previous = block->previous;
  if (live_blocks == block) live_blocks = block->next;
  block->magic = 0;
  std::free(block);
}

// Memory for the host's own arrays: running out ends the call, as in MATLAB.
void* arrayMemory(std::size_t count, std::size_t size) {
  void* memory = allocateBlock(count, size);
  if (!memory) stopCall("out of memory while creating an array");
  return memory;
}

mxArray* newArray(const char* class_name, int rows, int columns, bool complex) {
  if (rows < 0 || columns < 0) stopCall("an array cannot have a negative size");
  auto* array = static_cast<mxArray*>(arrayMemory(1, sizeof(mxArray)));
  std::snprintf(array->class_name, sizeof array->class_name, "%s", class_name);
  array->rows = rows;
  array->columns = columns;
  array->complex = complex;
  return array;
}

// The file's data into an array's storage, which the record's sizes made large enough.
template <typename Element, typename Value>
void copyInto(Element* storage, const std::vector<Value>& values) {
  for (std::size_t k = 0; k < values.size(); ++k) storage[k] = static_cast<Element>(values[k]);
}

std::size_t elementCount(const mxArray* array) {
  return static_cast<std::size_t>(array->rows) * static_cast<std::size_t>(array->columns);
}

}  // namespace

namespace host_call {

void stopCall(const char* message) {
  std::snprintf(stop_message, sizeof stop_message, "%s", message ? message : "");
  if (!call_under_way) {
    std::fprintf(stderr, "%s\n", stop_message);
    std::exit(1);
  }
  __builtin_longjmp(stop_point, 1);
}

mxArray* makeArray(const array_file::ArrayRecord& record) {
  using array_file::ArrayKind;
  const bool complex = record.kind == ArrayKind::Complex;
  mxArray* array;
  if (record.kind == ArrayKind::Sparse) {
    array = mxCreateSparse(record.rows, record.columns, record.nzmax, mxREAL);
    copyInto(array->column_starts, record.column_starts);
    copyInto(array->row_indices, record.row_indices);
  } else {
    array = mxCreateDoubleMatrix(record.rows, record.columns, complex ? mxCOMPLEX : mxREAL);
    if (record.kind == ArrayKind::OtherClass) {
      std::snprintf(array->class_name, sizeof array->class_name, "%s",
                    record.class_name.c_str());
    }
  }
  copyInto(array->real, record.real);
  if (complex) copyInto(array->imaginary, record.imaginary);
  return array;
}

array_file::ArrayRecord describeArray(const mxArray* array) {
  using array_file::ArrayKind;
  array_file::ArrayRecord record;
  if (!array) return record;
  record.class_name = array->class_name;
  record.rows = array->rows;
  record.columns = array->columns;
  if (std::strcmp(array->class_name, "double") != 0) {
    record.kind = ArrayKind::OtherClass;
    return record;
  }
  if (array->sparse) {
    record.kind = ArrayKind::Sparse;
    record.nzmax = array->nzmax;
    record.column_starts.assign(array->column_starts, array->column_starts + array->columns + 1);
    int stored = record.column_starts.back();
    if (stored < 0 || stored > array->nzmax) stored = array->nzmax;
    record.row_indices.assign(array->row_indices, array->row_indices + stored);
    record.real.assign(array->real, array->real + stored);
    return record;
  }
  record.kind = array->complex ? ArrayKind::Complex : ArrayKind::Double;
  record.real.assign(array->real, array->real + elementCount(array));
  if (array->complex) {
    record.imaginary.assign(array->imaginary, array->imaginary + elementCount(array));
  }
  return record;
}

bool callModule(MexFunction entry, int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  call_under_way = true;
  if (__builtin_setjmp(stop_point) != 0) {
    call_under_way = false;
    return false;
  }
  entry(nlhs, plhs, nrhs, prhs);
  call_under_way = false;
  return true;
}

const char* stopMessage() { return stop_message; }

void reclaimCall() {
  while (live_blocks) freeBlock(live_blocks);
}

}  // namespace host_call

extern "C" {

mxArray* __cdecl mxCreateDoubleMatrix(mwSize rows, mwSize columns, mxComplexity complexity) {
  mxArray* array = newArray("double", rows, columns, complexity == mxCOMPLEX);
  array->real = static_cast<double*>(arrayMemory(elementCount(array), sizeof(double)));
  if (array->complex) {
    array->imaginary = static_cast<double*>(arrayMemory(elementCount(array), sizeof(double)));
  }
  return array;
}

mxArray* __cdecl mxCreateSparse(mwSize rows, mwSize columns, mwSize nzmax,
                                mxComplexity complexity) {
  mxArray* array = newArray("double", rows, columns, complexity == mxCOMPLEX);
  if (nzmax < 0) stopCall("a sparse matrix cannot have a negative capacity");
  array->sparse = true;
  array->nzmax = nzmax;
  array->real = static_cast<double*>(arrayMemory(static_cast<std::size_t>(nzmax), sizeof(double)));
  if (array->complex) {
    array->imaginary =
        static_cast<double*>(arrayMemory(static_cast<std::size_t>(nzmax), sizeof(double)));
  }
  array->row_indices =
      static_cast<mwIndex*>(arrayMemory(static_cast<std::size_t>(nzmax), sizeof(mwIndex)));
  array->column_starts = static_cast<mwIndex*>(
      arrayMemory(static_cast<std::size_t>(columns) + 1, sizeof(mwIndex)));
  return array;
}

double* __cdecl mxGetPr(const mxArray* array) { return array->real; }
mwIndex* __cdecl mxGetIr(const mxArray* array) { return array->row_indices; }
mwIndex* __cdecl mxGetJc(const mxArray* array) { return array->column_starts; }

size_t __cdecl mxGetNumberOfElements(const mxArray* array) { return elementCount(array); }
bool __cdecl mxIsDouble(const mxArray* array) {
  return std::strcmp(array->class_name, "double") == 0;
}
bool __cdecl mxIsComplex(const mxArray* array) { return array->complex; }
bool __cdecl mxIsSparse(const mxArray* array) { return array->sparse; }
const char* __cdecl mxGetClassName(const mxArray* array) { return array->class_name; }

void* __cdecl mxCalloc(size_t count, size_t size) { return allocateBlock(count, size); }

void __cdecl mxFree(void* pointer) {
  if (!pointer) return;
  if (Block* block = blockOf(pointer)) freeBlock(block);
}

}  // extern "C"
