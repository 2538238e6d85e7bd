# pfgen_m and pfgen_c on the 14-, 30- and 118-bus networks.
pf_add_benchmark(generators_bench SOURCES generators_bench.cpp
  LIBRARIES pfgen_m_native pfgen_c_native evaluator_common)

# One generator call of any size for bench/generator_sizes.py (its peak mxCalloc bytes): a
# plain program, timed by itself.
add_executable(generator_sizes_native generator_sizes_native.cpp)
target_include_directories(generator_sizes_native PRIVATE ${PF_SOURCE_ROOT} ${PF_SOURCE_ROOT}/bench)
target_link_libraries(generator_sizes_native PRIVATE pfgen_m_native pfgen_c_native mex_native_host)
