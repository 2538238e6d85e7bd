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
// that has been written anew since.
#include "generators/core/model_output.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>

#include "generators/core/expr_store.h"

std::FILE* outputFile = nullptr;

namespace {

char pending[1 << 16];       // bytes not yet handed to outputFile
std::size_t pendingSize = 0;

void flushPending() {
  if (pendingSize) std::fwrite(pending, 1, pendingSize, outputFile);
  pendingSize = 0;
}

void put(char c) {
  if (pendingSize == sizeof pending) flushPending();
  pending[pendingSize++] = c;
}

}  // namespace

void dropEndedCallsFile() {
  pendingSize = 0;
  if (outputFile) std::fclose(outputFile);  // holds nothing buffered: writes nothing
  outputFile = nullptr;
}

bool openOutputFile(const char* fileName) {
  dropEndedCallsFile();
  outputFile = std::fopen(fileName, "w");
  if (!outputFile) return false;
  std::setvbuf(outputFile, nullptr, _IONBF, 0);
  return true;
}

int closeOutputFile() {
  if (!outputFile) return 0;
  flushPending();
  const int result = std::fclose(outputFile);
  outputFile = nullptr;
  return result;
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
