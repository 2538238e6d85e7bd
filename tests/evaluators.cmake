pf_add_evaluator_tests(pf2_tests SOURCES pf2_test.cpp network_test.cpp LIBRARIES pf2_native)
