// wrapped_text.cpp - greedy line filling, one blank between words.
#include "evaluators/emitter/wrapped_text.h"

namespace emitter {

void appendWrapped(std::vector<std::string>& lines, const std::string& lead,
                   const std::string& continuation, const std::vector<std::string>& words,
                   std::size_t width) {
  std::string line = lead;
  bool hasWord = false;
  for (const std::string& word : words) {
    // Breaks when the blank and the word would bring the line to width or beyond. With lead "//"
    // and width 10, "// abc" (6) plus " defg" gives 11, so defg starts the next line. hasWord
    // keeps the first word on the lead line however long it is.
    if (hasWord && line.size() + 1 + word.size() >= width) {
      lines.push_back(line);
      line = continuation;
    }
    line += " " + word;
    hasWord = true;
  }
  // With no words, one line holding only the lead is still appended.
  lines.push_back(line);
}

std::vector<std::string> splitWords(const std::string& text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    // Skips empty pieces, so "a  b " gives {"a", "b"}.
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

}  // namespace emitter
