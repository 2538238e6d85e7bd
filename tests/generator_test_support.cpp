// generator_test_support.cpp - temporary directories, generator calls and file reading.
#include "generator_test_support.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace generator_test {

// Saves the current directory first so the destructor can return to it; mkdtemp replaces the
// trailing XXXXXX in place, so pattern must be a writable string, and afterwards it holds the real
// path. Any failed step throws.
TemporaryDirectory::TemporaryDirectory() {
  char here[4096];
  if (!getcwd(here, sizeof here)) throw std::runtime_error("getcwd failed");
  previous_ = here;
  std::string pattern = (std::filesystem::temp_directory_path() / "pfgen_test_XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  if (chdir(path_.c_str()) != 0) throw std::runtime_error("chdir failed");
}

// If the return to the previous directory fails, the directory is left in place; the error_code
// overload of remove_all keeps a failed removal from throwing out of the destructor.
TemporaryDirectory::~TemporaryDirectory() {
  if (chdir(previous_.c_str()) != 0) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

// Passes the inputs in the order counts, first, second, pairCount, with pairCount wrapped as a
// one-element vector; the handles live until callModule returns.
native_host::CallResult callGenerator(native_host::MexFunction entry, const GeneratorCall& call) {
  auto counts = native_host::makeVector(call.counts);
  auto first = native_host::makeVector(call.first);
  auto second = native_host::makeVector(call.second);
  auto pairCount = native_host::makeVector({call.pairCount});
  return native_host::callModule(entry, 1, {counts.get(), first.get(), second.get(), pairCount.get()});
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool fileExists(const std::string& path) { return std::filesystem::exists(path); }

std::string fixture(const std::string& name) {
  return readFile(std::string(PF_GENERATOR_FIXTURES) + "/" + name);
}

// For example, {"a"} yields the four bytes "a\r\r\n".
std::string onDisk(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\r\n";
  return bytes;
}

namespace {
// Points at the caller's body only while runInCall is running; runPendingBody has the host's entry
// signature, ignores its arguments and calls that body.
const std::function<void()>* pendingBody = nullptr;

void runPendingBody(int, mxArray*[], int, const mxArray*[]) { (*pendingBody)(); }
}  // namespace

// Resets pendingBody after the call so that it never outlives the reference it was taken from.
native_host::CallResult runInCall(const std::function<void()>& body) {
  pendingBody = &body;
  native_host::CallResult result = native_host::callModule(runPendingBody, 0, {});
  pendingBody = nullptr;
  return result;
}

// For example, "a\nb" gives "a\n" and "b"; a final LF adds no empty line, and an empty string
// gives no lines.
std::vector<std::string> splitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    end = end == std::string::npos ? bytes.size() : end + 1;
    lines.push_back(bytes.substr(start, end - start));
    start = end;
  }
  return lines;
}

}  // namespace generator_test
