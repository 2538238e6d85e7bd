pf_add_octave_test(octave_pf2 pf2_test.m)
# Every module's help beside it in build/mex, against what its entry checks and returns.
pf_add_octave_test(octave_module_help module_help_test.m)
