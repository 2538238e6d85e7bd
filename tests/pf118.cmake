# pf118: the evaluator through the table-driven suite and its own tests; the stage plan's
# counts over the emitter's data; the module in Octave.
pf_add_evaluator_tests(pf118_tests SOURCES pf118_test.cpp LIBRARIES pf118_native)
if(TARGET pf118_emitter_core)
  pf_add_gtest(pf118_plan_tests SOURCES pf118_plan_test.cpp
    LIBRARIES pf118_emitter_core evaluator_common)
endif()
pf_add_octave_test(octave_pf118 pf118_test.m)
