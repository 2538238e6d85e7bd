// emitted_files.cpp - file output of the emitter and the line-by-line comparison.
#include "evaluators/emitter/emitted_files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace emitter {

// Binary mode keeps line endings byte for byte. A file that cannot be opened gives an empty
// string.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool writeIfChanged(const std::string& path, const std::string& text) {
  {
    std::ifstream existing(path, std::ios::binary);
    // Testing that the file opened keeps a missing file apart from an empty one, so empty text is
    // still written to a new path.
    if (existing && readFile(path) == text) return false;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  // A failed open or write leaves the stream failed; it is checked after close so the flushed
  // output counts too.
  if (!out) throw std::runtime_error("cannot write " + path);
  return true;
}

std::string firstDifference(const std::string& committed, const std::string& emitted) {
  if (committed == emitted) return "";
  std::istringstream a(committed), b(emitted);
  std::string lineA, lineB;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreB = static_cast<bool>(std::getline(b, lineB));
    if (!moreA && !moreB) return "line " + std::to_string(line) + ": line endings differ";
    if (!moreA || !moreB || lineA != lineB) {
      return "line " + std::to_string(line) + ": committed " +
             (moreA ? "\"" + lineA + "\"" : "end of file") + ", emitted " +
             (moreB ? "\"" + lineB + "\"" : "end of file");
    }
  }
}

}  // namespace emitter
