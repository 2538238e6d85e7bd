// emitted_files.h - writing emitted files, and telling whether committed ones are current.
#ifndef PF_EVALUATORS_EMITTER_EMITTED_FILES_H
#define PF_EVALUATORS_EMITTER_EMITTED_FILES_H

#include <string>

namespace emitter {

// Writes text to path unless the file already holds exactly that text (an unchanged file is
// left alone, so its time stamp does not trigger rebuilds). Returns true when it wrote.
// Throws std::runtime_error when the file cannot be written.
bool writeIfChanged(const std::string& path, const std::string& text);

// The whole content of a file; empty when it cannot be read.
std::string readFile(const std::string& path);

// "" when the two texts are equal, otherwise where they first differ:
// "line 12: committed \"...\", emitted \"...\"".
std::string firstDifference(const std::string& committed, const std::string& emitted);

}  // namespace emitter

#endif  // PF_EVALUATORS_EMITTER_EMITTED_FILES_H
