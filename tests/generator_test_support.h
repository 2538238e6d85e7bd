// generator_test_support.h - running the generators through the native host in a
// temporary directory, and reading what they wrote.
#ifndef PF_TESTS_GENERATOR_TEST_SUPPORT_H
#define PF_TESTS_GENERATOR_TEST_SUPPORT_H

#include <functional>
#include <string>
#include <vector>

#include "native_host.h"

DECLARE_NATIVE_MODULE(pfgen_m);
DECLARE_NATIVE_MODULE(pfgen_c);

namespace generator_test {

// A fresh temporary directory that is the current directory while the object lives.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string previous_;
};

// The generator's inputs as a caller passes them.
struct GeneratorCall {
  std::vector<double> counts;
  std::vector<double> first;
  std::vector<double> second;
  double pairCount = 0;
};

// Calls entry with the four inputs in the current directory.
native_host::CallResult callGenerator(native_host::MexFunction entry, const GeneratorCall& call);

// The whole content of a file; empty when it does not exist.
std::string readFile(const std::string& path);
bool fileExists(const std::string& path);
// A fixture of tests/data/generators.
std::string fixture(const std::string& name);

// The text as it lies on disk: every line ends in CR CR LF (CR LF written to a text stream).
std::string onDisk(const std::vector<std::string>& lines);

// Runs body inside one native host call, so that the store's mxCalloc memory belongs to a
// call and is reclaimed when it ends; returns the call's result.
native_host::CallResult runInCall(const std::function<void()>& body);

// Splits at LF for line-by-line comparison (the LF stays at the end of its line).
std::vector<std::string> splitLines(const std::string& bytes);

}  // namespace generator_test

// Compares two files' bytes line by line, so that a failure names the line.
#define EXPECT_SAME_BYTES(actual, expected)                                                \
  do {                                                                                     \
    const auto actualLines = generator_test::splitLines(actual);                           \
    const auto expectedLines = generator_test::splitLines(expected);                       \
    for (std::size_t line = 0; line < actualLines.size() && line < expectedLines.size();   \
         ++line) {                                                                         \
      EXPECT_EQ(actualLines[line], expectedLines[line]) << "line " << line + 1;            \
    }                                                                                      \
    EXPECT_EQ(actualLines.size(), expectedLines.size());                                   \
    EXPECT_EQ((actual).size(), (expected).size());                                         \
  } while (0)

#endif  // PF_TESTS_GENERATOR_TEST_SUPPORT_H
