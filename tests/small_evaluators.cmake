# The emitted dense evaluators pf3, pf3a, pf5a, pf14 and pf30, and their emitter; the check
# that no dense evaluator forms a product twice reads pf2's source too.
pf_add_evaluator_tests(small_evaluator_tests
  SOURCES pf3_test.cpp pf5a_test.cpp pf14_test.cpp
  LIBRARIES pf3_native pf3a_native pf5a_native pf14_native)
pf_add_evaluator_tests(pf30_tests SOURCES pf30_test.cpp LIBRARIES pf30_native)
pf_add_gtest(emitter_tests SOURCES emitter_test.cpp straight_line_products.cpp
  LIBRARIES evaluator_emitter)
target_compile_definitions(emitter_tests PRIVATE PF_SOURCE_ROOT_DIR="${PF_SOURCE_ROOT}")
pf_add_octave_test(octave_small_evaluators small_evaluators_test.m)
