// native_file_host - runs the native build of a module on an array file, as the Win32 hosts
// run its DLL under wine, so that the two builds' outputs can be compared:
//
//   native_file_host <module name> <number of outputs> <input file> <output file>
//
// The file format is mex/win32/array_file.h. An error stop prints "<module>: <message>" and
// gives status 1; an unknown module or an unreadable or unrepresentable input gives status 2.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "array_file.h"
#include "native_host.h"
#include "native_module_table.h"

namespace {

using array_file::ArrayKind;
using array_file::ArrayRecord;

int fail(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  return 2;
}

bool allImaginaryPartsOne(const ArrayRecord& record) {
  for (double part : record.imaginary) {
    if (part != 1.0) return false;
  }
  return true;
}

bool storesEveryElement(const ArrayRecord& record) {
  if (record.nzmax != record.rows || record.column_starts.back() != record.rows) return false;
  for (int k = 0; k < record.rows; ++k) {
    if (record.row_indices[static_cast<std::size_t>(k)] != k) return false;
  }
  return true;
}

// The native host makes complex, sparse and other-class arrays only as column vectors of a
// particular kind; anything else in an input file is refused rather than approximated.
native_host::ArrayPtr makeInput(const ArrayRecord& record, std::string& error) {
  switch (record.kind) {
    case ArrayKind::Double:
      return native_host::makeDoubleMatrix(record.rows, record.columns, record.real);
    case ArrayKind::Complex:
      if (record.columns == 1 && allImaginaryPartsOne(record)) {
        return native_host::makeComplexVector(record.real);
      }
      error = "complex inputs must be column vectors with imaginary parts 1";
      break;
    case ArrayKind::Sparse:
      if (record.columns == 1 && storesEveryElement(record)) {
        return native_host::makeSparseVector(record.real);
      }
      error = "sparse inputs must be column vectors that store every element";
      break;
    case ArrayKind::OtherClass:
      if (record.columns == 1) {
        return native_host::makeArrayOfClass(record.class_name.c_str(), record.rows);
      }
      error = "inputs of another class must be column vectors";
      break;
    case ArrayKind::None:
      error = "an input cannot be empty";
      break;
  }
  return nullptr;
}

bool describeOutput(const mxArray* array, ArrayRecord& record) {
  if (!array) return true;
  record.rows = native_host::rows(array);
  record.columns = native_host::columns(array);
  record.class_name = mxGetClassName(array);
  if (record.class_name != "double") {
    record.kind = ArrayKind::OtherClass;
    return true;
  }
  if (mxIsComplex(array)) return false;  // the native host shows no imaginary parts
  record.real = native_host::values(array);
  if (!native_host::isSparse(array)) {
    record.kind = ArrayKind::Double;
    return true;
  }
  record.kind = ArrayKind::Sparse;
  record.nzmax = native_host::capacity(array);
  record.column_starts = native_host::columnStarts(array);
  const std::size_t stored = static_cast<std::size_t>(record.column_starts.back());
  record.row_indices = native_host::rowIndices(array);
  record.row_indices.resize(stored);
  record.real.resize(stored);
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 5) {
    return fail("usage: native_file_host <module name> <number of outputs> <input file> "
                "<output file>");
  }
  const std::string name = argv[1];
  const int nlhs = std::atoi(argv[2]);
  native_host::MexFunction entry = nullptr;
  for (std::size_t k = 0; k < kNativeModuleCount; ++k) {
    if (name == kNativeModules[k].name) entry = kNativeModules[k].entry;
  }
  if (!entry) return fail("no native module named " + name);

  std::vector<ArrayRecord> input_records;
  std::string error;
  if (!array_file::readArrays(argv[3], input_records, error)) return fail(error);
  std::vector<native_host::ArrayPtr> inputs;
  std::vector<const mxArray*> input_pointers;
  for (const ArrayRecord& record : input_records) {
    inputs.push_back(makeInput(record, error));
    if (!inputs.back()) return fail(std::string(argv[3]) + ": " + error);
    input_pointers.push_back(inputs.back().get());
  }

  native_host::CallResult result = native_host::callModule(entry, nlhs, input_pointers);
  if (result.stopped) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), result.message.c_str());
    return 1;
  }
  std::vector<ArrayRecord> output_records(result.outputs.size());
  for (std::size_t k = 0; k < result.outputs.size(); ++k) {
    if (!describeOutput(result.outputs[k].get(), output_records[k])) {
      return fail(name + ": output " + std::to_string(k + 1) + " is complex");
    }
  }
  if (!array_file::writeArrays(argv[4], output_records)) {
    return fail(std::string("cannot write ") + argv[4]);
  }
  return 0;
}
