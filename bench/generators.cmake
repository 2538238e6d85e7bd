# pfgen_m and pfgen_c on the 14-, 30- and 118-bus networks.
pf_add_benchmark(generators_bench SOURCES generators_bench.cpp
  LIBRARIES pfgen_m_native pfgen_c_native evaluator_common)

# One generator call of any size for bench/generator_sizes.py (its peak mxCalloc bytes).
pf_add_benchmark(generator_sizes_native SOURCES generator_sizes_native.cpp
  LIBRARIES pfgen_m_native pfgen_c_native)
