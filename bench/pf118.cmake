# pf118's 26 stages beside the reference evaluator and the floor of any evaluation.
pf_add_benchmark(pf118_bench SOURCES pf118_bench.cpp LIBRARIES evaluator_common pf118_native)
