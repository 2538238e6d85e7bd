// generators_bench - time per call and peak mxCalloc bytes of pfgen_m and pfgen_c for the
// 14-, 30- and 118-bus networks (every uncoupled ordered pair listed), through the native
// host in a temporary directory.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "evaluators/common/networks.h"
#include "native_host.h"
#include "tests/generator_network_inputs.h"

DECLARE_NATIVE_MODULE(pfgen_m);
DECLARE_NATIVE_MODULE(pfgen_c);

namespace {

// Builds the four input arrays once from the network's generator inputs, outside the timed loop,
// so each iteration times only one call of the entry with one output slot. A stopped call reports
// the benchmark as an error carrying the host's message.
void runGenerator(benchmark::State& state, native_host::MexFunction entry,
                  const powerflow::NetworkDescription& network) {
  const generator_test::NetworkGeneratorInputs inputs = generator_test::networkGeneratorInputs(network);
  auto counts = native_host::makeVector(inputs.counts);
  auto first = native_host::makeVector(inputs.first);
  auto second = native_host::makeVector(inputs.second);
  auto pairCount = native_host::makeVector({inputs.pairCount});
  for (auto _ : state) {
    const native_host::CallResult result = native_host::callModule(
        entry, 1, {counts.get(), first.get(), second.get(), pairCount.get()});
    if (result.stopped) state.SkipWithError(result.message.c_str());
  }
  // Read once after the loop and stored as plain counters, so they show the host's figures at that
  // point rather than values per iteration.
  state.counters["peak_bytes"] = static_cast<double>(native_host::peakAllocatedBytes());
  state.counters["allocations"] = static_cast<double>(native_host::allocationCount());
  state.counters["listed_pairs"] = inputs.pairCount;
}

// The network arrives as a function pointer so BENCHMARK_CAPTURE can bind network14, network30 or
// network118; the description is fetched when the benchmark runs.
void BM_pfgen_m(benchmark::State& state, const powerflow::NetworkDescription& (*network)()) {
  runGenerator(state, pfgen_m_mexFunction, network());
}
void BM_pfgen_c(benchmark::State& state, const powerflow::NetworkDescription& (*network)()) {
  runGenerator(state, pfgen_c_mexFunction, network());
}

BENCHMARK_CAPTURE(BM_pfgen_m, ieee14, powerflow::network14)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_pfgen_m, ieee30, powerflow::network30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_pfgen_m, ieee118, powerflow::network118)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_pfgen_c, ieee14, powerflow::network14)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_pfgen_c, ieee30, powerflow::network30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_pfgen_c, ieee118, powerflow::network118)->Unit(benchmark::kMillisecond);

// The model files go to a temporary directory that is removed afterwards.
class TemporaryWorkingDirectory {
 public:
  // mkdtemp fills in the XXXXXX of pattern in place. path_ is set only when both mkdtemp and chdir
  // succeed; otherwise the run writes into the current directory and the destructor does nothing.
  TemporaryWorkingDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pfgen_bench_XXXXXX").string();
    if (mkdtemp(pattern.data()) && chdir(pattern.c_str()) == 0) path_ = pattern;
  }
  ~TemporaryWorkingDirectory() {
    if (path_.empty()) return;
    // Moves out of the directory before removing it. The error_code overload keeps a failed
    // removal from throwing out of the destructor.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

 private:
  std::string path_;
};

}  // namespace

int main(int argc, char** argv) {
  // Created before any benchmark runs, so every model file they write lands in the temporary
  // directory. It is destroyed on each return from main.
  TemporaryWorkingDirectory directory;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
