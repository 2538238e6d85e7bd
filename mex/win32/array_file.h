// array_file.h - the text file through which a test host takes a call's inputs and gives back
// its outputs, the same for the Win32 hosts under wine and for the native file host, so that
// the two builds of a module can be run on one input file and their outputs compared.
//
//   arrays <count>
//   double <rows> <columns>                 then rows*columns values, column by column
//   complex <rows> <columns>                then the real parts, then the imaginary parts
//   sparse <rows> <columns> <nzmax>         then columns+1 column starts, and the row index
//                                           and value of each stored entry (column starts[columns])
//   class <name> <rows> <columns>           an array of another class; its data is not given
//   none                                    an output slot the module left empty
//
// Tokens are separated by white space. A value is written as the 16 hexadecimal digits of its
// IEEE 754 bit pattern, so that files compare bit for bit; integers are decimal.
#ifndef PF_ARRAY_FILE_H
#define PF_ARRAY_FILE_H

#include <string>
#include <vector>

namespace array_file {

enum class ArrayKind { None, Double, Complex, Sparse, OtherClass };

struct ArrayRecord {
  ArrayKind kind = ArrayKind::None;
  std::string class_name = "double";
  int rows = 0;
  int columns = 0;
  int nzmax = 0;                   // sparse only
  std::vector<double> real;        // dense data, or the values of the stored entries
  std::vector<double> imaginary;   // complex only
  std::vector<int> column_starts;  // sparse only
  std::vector<int> row_indices;    // sparse only, one per stored entry
};

// Reads a file written in the format above; on failure returns false and says why in error.
bool readArrays(const std::string& path, std::vector<ArrayRecord>& arrays, std::string& error);
// Writes the arrays in the format above; false when the file cannot be written.
bool writeArrays(const std::string& path, const std::vector<ArrayRecord>& arrays);

}  // namespace array_file

#endif  // PF_ARRAY_FILE_H
