# Each dense evaluator's evaluateModel beside the reference evaluator on the same inputs.
pf_add_benchmark(evaluators_bench
  SOURCES evaluators_bench.cpp
  LIBRARIES evaluator_common pf2_native pf3_native pf3a_native pf5a_native pf14_native pf30_native)
