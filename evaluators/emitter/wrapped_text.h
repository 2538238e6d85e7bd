// wrapped_text.h - words set into lines of comment text, for the emitted sources and help.
#ifndef PF_EVALUATORS_EMITTER_WRAPPED_TEXT_H
#define PF_EVALUATORS_EMITTER_WRAPPED_TEXT_H

#include <string>
#include <vector>

namespace emitter {

// Appends words to lines: the first line starts with `lead`, the others with `continuation`,
// each word after one blank; a line breaks before it would reach `width` characters.
void appendWrapped(std::vector<std::string>& lines, const std::string& lead,
                   const std::string& continuation, const std::vector<std::string>& words,
                   std::size_t width = 100);

// The words of text, split at blanks.
std::vector<std::string> splitWords(const std::string& text);

}  // namespace emitter

#endif  // PF_EVALUATORS_EMITTER_WRAPPED_TEXT_H
