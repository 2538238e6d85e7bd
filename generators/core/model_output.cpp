// model_output.cpp - text-mode output with the line-feed translation made explicit.
//
// The pieces of a model are short and many, so they are gathered in a buffer of the module's
// own and handed to the stream in large writes. The buffer holds bytes, never a pointer to
// the host's memory, and every open starts it empty.
//
// A call can end without closing its file: Octave's mxCalloc raises its own error when memory
// runs out, and the call ends inside the allocator. The stream is therefore unbuffered, so
// that all the text not yet written is in the buffer here, which the next call drops: no
// later flush (the next close, the session's exit) can write an ended call's text into a file
// that has been written anew since. The module can also be unloaded before a next call comes
// (Octave: clear pfgen_m); the stream is closed then too, so that no handle keeps the file
// open for the rest of the session.
#include "generators/core/model_output.h"

#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "mex_api.h"

namespace {

std::FILE* outputFile = nullptr;  // the open model file, reached only through this file
const char* outputFileName = "";  // for the messages of failed writes
char pending[1 << 16];            // bytes not yet handed to outputFile
std::size_t pendingSize = 0;

// Closes outputFile, if open, and drops the text not yet handed to it; the errno of a failed
// close, or 0.
int closeStream() {
  pendingSize = 0;
  if (!outputFile) return 0;
  errno = 0;
  const int failed = std::fclose(outputFile);
  const int error = errno ? errno : EIO;
  outputFile = nullptr;
  return failed ? error : 0;
}

// Ends the call for an open, write or close (action "open" or "write") that failed with
// error. The stream is closed first, so that the file keeps what reached it and no handle
// stays open.
[[noreturn]] void stopForFailedFile(const char* action, int error) {
  closeStream();
  char message[160];
  std::snprintf(message, sizeof message, "cannot %s %s: %s", action, outputFileName,
                std::strerror(error));
  mexErrMsgTxt(message);
  std::abort();  // not reached: mexErrMsgTxt does not come back
}

// Hands the gathered text to outputFile; the errno of a failed write, or 0.
int handOver() {
  const std::size_t size = pendingSize;
  pendingSize = 0;
  if (!size) return 0;
  errno = 0;
  if (std::fwrite(pending, 1, size, outputFile) == size) return 0;
  return errno ? errno : EIO;
}

void put(char c) {
  if (pendingSize == sizeof pending) {
    if (const int error = handOver()) stopForFailedFile("write", error);
  }
  pending[pendingSize++] = c;
}

// The stream of the last call, closed when the module is unloaded or the process ends.
struct StreamClosedAtUnload {
  ~StreamClosedAtUnload() { dropEndedCallsFile(); }
} streamClosedAtUnload;

}  // namespace

void dropEndedCallsFile() { closeStream(); }  // unbuffered: nothing is written

int openOutputFile(const char* fileName) {
  dropEndedCallsFile();
  outputFileName = fileName;
  errno = 0;
  outputFile = std::fopen(fileName, "w");
  if (!outputFile) return errno ? errno : EIO;
  std::setvbuf(outputFile, nullptr, _IONBF, 0);
  return 0;
}

void openModelFile(const char* fileName) {
  if (const int error = openOutputFile(fileName)) stopForFailedFile("open", error);
}

void closeOutputFile() {
  if (!outputFile) return;
  if (const int error = handOver()) stopForFailedFile("write", error);
  if (const int error = closeStream()) stopForFailedFile("write", error);
}

void closeOutputFileForStop() {
  if (!outputFile) return;
  handOver();
  closeStream();
}

void writeOutput(const char* text) {
  for (; *text; ++text) {
#if !defined(_WIN32)
    if (*text == '\n') put('\r');  // what a translating text stream stores before LF
#endif
    put(*text);
  }
}

void writeFormatted(const char* format, ...) {
  char text[256];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  writeOutput(text);
}
