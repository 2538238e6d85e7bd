pf_add_octave_test(octave_pf2 pf2_test.m)
