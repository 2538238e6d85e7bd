// pf_emit - writes the straight-line evaluator sources into the source tree.
//
//   pf_emit <source root> [plan...]      every plan, and every evaluator's help, when none is
//                                        named
//
// Each plan's files go to <source root>/<plan directory>/<name>.{h,cpp}, each evaluator's help
// to <source root>/<its directory>/<name>.m; files that already hold the emitted text are left
// alone.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "evaluators/emitter/emitted_files.h"
#include "evaluators/emitter/emitter.h"
#include "evaluators/emitter/help_text.h"
#include "evaluators/emitter/plan.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: pf_emit <source root> [plan...]\n");
    return 2;
  }
  const std::string root = argv[1];
  std::vector<const emitter::EvaluatorPlan*> plans;
  for (int k = 2; k < argc; ++k) {
    const emitter::EvaluatorPlan* plan = emitter::findPlan(argv[k]);
    if (!plan) {
      std::fprintf(stderr, "pf_emit: no plan named \"%s\"\n", argv[k]);
      return 2;
    }
    plans.push_back(plan);
  }
  const bool everything = plans.empty();
  if (everything) {
    for (const emitter::EvaluatorPlan& plan : emitter::evaluatorPlans()) plans.push_back(&plan);
  }
  try {
    for (const emitter::EvaluatorPlan* plan : plans) {
      const powerflow::NetworkDescription* network = emitter::networkOfPlan(*plan);
      if (!network) {
        std::fprintf(stderr, "pf_emit: plan \"%s\" names no known network\n", plan->name.c_str());
        return 1;
      }
      const emitter::EmittedEvaluator out = emitter::emitEvaluator(*network, *plan);
      const bool header = emitter::writeIfChanged(root + "/" + out.headerPath, out.header);
      const bool source = emitter::writeIfChanged(root + "/" + out.sourcePath, out.source);
      std::printf("%s: %s %s, %s %s\n", plan->name.c_str(), out.headerPath.c_str(),
                  header ? "written" : "unchanged", out.sourcePath.c_str(),
                  source ? "written" : "unchanged");
    }
    if (everything) {
      for (const emitter::EvaluatorHelp& help : emitter::emitAllEvaluatorHelp()) {
        const bool written = emitter::writeIfChanged(root + "/" + help.path, help.text);
        std::printf("%s %s\n", help.path.c_str(), written ? "written" : "unchanged");
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pf_emit: %s\n", e.what());
    return 1;
  }
  return 0;
}
