# Generators: core units, the files both modules write, and the Octave end-to-end runs.
pf_add_gtest(generator_tests
  SOURCES generator_core_test.cpp generator_files_test.cpp generator_trees.cpp
          generator_test_support.cpp
  LIBRARIES pfgen_m_native pfgen_c_native evaluator_common)
target_compile_definitions(generator_tests PRIVATE
  PF_GENERATOR_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/data/generators")

pf_add_octave_test(octave_pfgen_m pfgen_m_test.m)
pf_add_octave_test(octave_pfgen_c pfgen_c_test.m)
