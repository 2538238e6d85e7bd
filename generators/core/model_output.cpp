// model_output.cpp - text-mode output with the line-feed translation made explicit.
#include "generators/core/model_output.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "generators/core/expr_store.h"

std::FILE* outputFile = nullptr;

bool openOutputFile(const char* fileName) {
  outputFile = std::fopen(fileName, "w");
  return outputFile != nullptr;
}

int closeOutputFile() {
  if (!outputFile) return 0;
  const int result = std::fclose(outputFile);
  outputFile = nullptr;
  return result;
}

void writeOutput(const char* text) {
#if defined(_WIN32)
  std::fputs(text, outputFile);  // the text stream itself stores LF as CR LF
#else
  for (const char* lf; (lf = std::strchr(text, '\n')) != nullptr; text = lf + 1) {
    std::fwrite(text, 1, static_cast<std::size_t>(lf - text), outputFile);
    std::fwrite("\r\n", 1, 2, outputFile);
  }
  std::fputs(text, outputFile);
#endif
}

void writeFormatted(const char* format, ...) {
  char text[256];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  writeOutput(text);
}
