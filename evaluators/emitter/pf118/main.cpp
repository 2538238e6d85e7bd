// pf118_emitter - writes pf118's emitted sources, or checks the committed ones.
//
//   pf118_emitter <directory>                    write every file (an unchanged one is left alone)
//   pf118_emitter --check <committed> <scratch>  write into <scratch>, then compare with
//                                                <committed>; names the first differing line
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "evaluators/common/networks.h"
#include "evaluators/emitter/pf118/source_writer.h"
#include "evaluators/emitter/pf118/stage_plan.h"

namespace {

bool readFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

bool writeFile(const std::string& path, const std::string& text) {
  std::string old;
  if (readFile(path, old) && old == text) return true;
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

// 0 when equal; otherwise prints the first differing line and returns 1.
int compare(const std::string& name, const std::string& committed, const std::string& emitted) {
  std::istringstream a(committed), b(emitted);
  std::string lineA, lineB;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreB = static_cast<bool>(std::getline(b, lineB));
    if (!moreA && !moreB) return committed == emitted ? 0 : 1;
    if (moreA != moreB || lineA != lineB) {
      std::fprintf(stderr, "%s:%d differs from the emitter's output\n  committed: %s\n  emitted:   %s\n",
                   name.c_str(), line, moreA ? lineA.c_str() : "(end of file)",
                   moreB ? lineB.c_str() : "(end of file)");
      return 1;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 4 && std::string(argv[1]) == "--check";
  if (argc != 2 && !check) {
    std::fprintf(stderr, "usage: %s <directory> | --check <committed> <scratch>\n", argv[0]);
    return 2;
  }
  const std::map<std::string, std::string> files =
      pf118emit::emitSources(powerflow::network118(), pf118emit::plan118());
  const std::string target = check ? argv[3] : argv[1];
  std::error_code ignored;
  std::filesystem::create_directories(target, ignored);
  for (const auto& file : files) {
    if (!writeFile(target + "/" + file.first, file.second)) {
      std::fprintf(stderr, "cannot write %s/%s\n", target.c_str(), file.first.c_str());
      return 1;
    }
  }
  if (!check) return 0;
  int differing = 0;
  for (const auto& file : files) {
    std::string committed;
    if (!readFile(std::string(argv[2]) + "/" + file.first, committed)) {
      std::fprintf(stderr, "%s is missing from %s\n", file.first.c_str(), argv[2]);
      ++differing;
      continue;
    }
    std::string emitted;
    readFile(target + "/" + file.first, emitted);
    differing += compare(file.first, committed, emitted);
  }
  return differing == 0 ? 0 : 1;
}
