// array_file.cpp - reading and writing the test hosts' array files (format: array_file.h).
#include "array_file.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace array_file {
namespace {

// Copies the double's bits into a 64-bit integer and prints them as 16 zero-padded lowercase hex
// digits (17 bytes with the terminator), so 1.0 becomes 3ff0000000000000 and the value reads back
// exactly.
std::string valueText(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, bits);
  return text;
}

bool parseValue(const std::string& token, double& value) {
  // Exactly 16 digits, either case; each digit shifts in below the earlier ones, most significant
  // first.
  if (token.size() != 16) return false;
  std::uint64_t bits = 0;
  for (char c : token) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return false;
    }
    bits = (bits << 4) | static_cast<std::uint64_t>(digit);
  }
  std::memcpy(&value, &bits, sizeof value);
  return true;
}

bool readValues(std::istream& in, std::size_t count, std::vector<double>& values) {
  values.resize(count);
  std::string token;
  for (double& value : values) {
    // Stops at the first missing or malformed token; values read before it stay in the vector.
    if (!(in >> token) || !parseValue(token, value)) return false;
  }
  return true;
}

bool readIntegers(std::istream& in, std::size_t count, std::vector<int>& integers) {
  integers.resize(count);
  for (int& integer : integers) {
    if (!(in >> integer)) return false;
  }
  return true;
}

bool readArray(std::istream& in, ArrayRecord& array) {
  std::string kind;
  if (!(in >> kind)) return false;
  // The first token selects the layout; "none" and "class" records carry no data after their
  // header.
  if (kind == "none") {
    array.kind = ArrayKind::None;
    return true;
  }
  if (kind == "class") {
    array.kind = ArrayKind::OtherClass;
    return static_cast<bool>(in >> array.class_name >> array.rows >> array.columns);
  }
  // Negative sizes are rejected before they are multiplied into an element count.
  if (!(in >> array.rows >> array.columns) || array.rows < 0 || array.columns < 0) return false;
  const std::size_t elements = static_cast<std::size_t>(array.rows) * array.columns;
  if (kind == "double") {
    array.kind = ArrayKind::Double;
    return readValues(in, elements, array.real);
  }
  if (kind == "complex") {
    array.kind = ArrayKind::Complex;
    return readValues(in, elements, array.real) && readValues(in, elements, array.imaginary);
  }
  if (kind == "sparse") {
    array.kind = ArrayKind::Sparse;
    if (!(in >> array.nzmax) || array.nzmax < 0) return false;
    if (!readIntegers(in, static_cast<std::size_t>(array.columns) + 1, array.column_starts)) {
      return false;
    }
    // The last column start is the number of stored entries, which must lie in 0..nzmax: with 3
    // columns, starts 0 1 1 3 and nzmax 4, three row indices and three values follow.
    const int stored = array.column_starts.back();
    if (stored < 0 || stored > array.nzmax) return false;
    return readIntegers(in, static_cast<std::size_t>(stored), array.row_indices) &&
           readValues(in, static_cast<std::size_t>(stored), array.real);
  }
  // An unknown kind fails the whole file.
  return false;
}

void writeValues(std::ostream& out, const std::vector<double>& values) {
  for (double value : values) out << valueText(value) << '\n';
}

void writeIntegers(std::ostream& out, const std::vector<int>& integers) {
  for (int integer : integers) out << integer << '\n';
}

// Writes exactly the layout readArray expects, so a written file reads back into equal records.
void writeArray(std::ostream& out, const ArrayRecord& array) {
  switch (array.kind) {
    case ArrayKind::None:
      out << "none\n";
      break;
    case ArrayKind::OtherClass:
      out << "class " << array.class_name << ' ' << array.rows << ' ' << array.columns << '\n';
      break;
    case ArrayKind::Double:
      out << "double " << array.rows << ' ' << array.columns << '\n';
      writeValues(out, array.real);
      break;
    case ArrayKind::Complex:
      out << "complex " << array.rows << ' ' << array.columns << '\n';
      writeValues(out, array.real);
      writeValues(out, array.imaginary);
      break;
    case ArrayKind::Sparse:
      out << "sparse " << array.rows << ' ' << array.columns << ' ' << array.nzmax << '\n';
      writeIntegers(out, array.column_starts);
      writeIntegers(out, array.row_indices);
      writeValues(out, array.real);
      break;
  }
}

}  // namespace

bool readArrays(const std::string& path, std::vector<ArrayRecord>& arrays, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  std::string keyword;
  int count = 0;
  // A negative count is refused before it sizes the vector.
  if (!(in >> keyword >> count) || keyword != "arrays" || count < 0) {
    error = path + ": does not start with \"arrays <count>\"";
    return false;
  }
  arrays.assign(static_cast<std::size_t>(count), ArrayRecord());
  for (int k = 0; k < count; ++k) {
    if (!readArray(in, arrays[static_cast<std::size_t>(k)])) {
      // The message numbers arrays from 1.
      error = path + ": array " + std::to_string(k + 1) + " is malformed";
      return false;
    }
  }
  return true;
}

bool writeArrays(const std::string& path, const std::vector<ArrayRecord>& arrays) {
  // Binary mode keeps '\n' from becoming CRLF on Windows, so the Win32 and native hosts write
  // identical files.
  std::ofstream out(path, std::ios::binary);
  out << "arrays " << arrays.size() << '\n';
  for (const ArrayRecord& array : arrays) writeArray(out, array);
  // Closing first flushes the stream, so a failed write shows in its state.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace array_file
