// generator_model14_tool - writes, through the native host, the model.c that pfgen_c makes
// for the 14-bus network (one generator bus, four PV buses, nine PQ buses, every uncoupled
// ordered pair listed) into the directory given as its one argument.
#include <unistd.h>

#include <cstdio>

#include "evaluators/common/networks.h"
#include "generator_network_inputs.h"
#include "native_host.h"

DECLARE_NATIVE_MODULE(pfgen_c);

int main(int argc, char** argv) {
  if (argc != 2 || chdir(argv[1]) != 0) {
    std::fprintf(stderr, "usage: generator_model14_tool <existing output directory>\n");
    return 2;
  }
  const auto inputs = generator_test::networkGeneratorInputs(powerflow::network14());
  auto counts = native_host::makeVector(inputs.counts);
  auto first = native_host::makeVector(inputs.first);
  auto second = native_host::makeVector(inputs.second);
  auto pairCount = native_host::makeVector({inputs.pairCount});
  const native_host::CallResult result = native_host::callModule(
      pfgen_c_mexFunction, 1, {counts.get(), first.get(), second.get(), pairCount.get()});
  if (result.stopped) {
    std::fprintf(stderr, "pfgen_c: %s\n", result.message.c_str());
    return 1;
  }
  return 0;
}
