// pf118_emitter - writes pf118's emitted sources, or checks the committed ones.
//
//   pf118_emitter <directory>                    write every file (an unchanged one is left alone)
//   pf118_emitter --check <committed> <scratch>  write into <scratch>, then compare with
//                                                <committed>; names the first differing line
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "evaluators/common/networks.h"
#include "evaluators/emitter/emitted_files.h"
#include "evaluators/emitter/pf118/source_writer.h"
#include "evaluators/emitter/pf118/stage_plan.h"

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
  try {
    for (const auto& file : files) emitter::writeIfChanged(target + "/" + file.first, file.second);
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  if (!check) return 0;
  int differing = 0;
  for (const auto& file : files) {
    const std::string path = std::string(argv[2]) + "/" + file.first;
    if (!std::filesystem::exists(path)) {
      std::fprintf(stderr, "%s is missing from %s\n", file.first.c_str(), argv[2]);
      ++differing;
      continue;
    }
    const std::string difference = emitter::firstDifference(emitter::readFile(path), file.second);
    if (!difference.empty()) {
      std::fprintf(stderr, "%s differs from the emitter's output at %s\n", file.first.c_str(),
                   difference.c_str());
      ++differing;
    }
  }
  return differing == 0 ? 0 : 1;
}
