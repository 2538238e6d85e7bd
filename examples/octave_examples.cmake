# The examples run as CTest tests in Octave: the input builder (needs no module) and, once its
# module is part of the build, each Newton power flow. A script fails its test by error().
if(PF_OCTAVE_HOST)
  function(pf_add_example_test name script)
    add_test(NAME ${name}
      COMMAND ${OCTAVE_CLI} --no-gui --norc --no-history --no-window-system
              ${CMAKE_CURRENT_SOURCE_DIR}/${script})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "PF_MEX_DIR=${CMAKE_BINARY_DIR}/mex"
      LABELS "octave;example"
      TIMEOUT 300)
  endfunction()

  pf_add_example_test(example_ieee_case_inputs check_ieee_case_inputs.m)
  pf_add_example_test(example_pf2_point pf2_point.m)

  # A solve is registered only when its module's source is in the tree and built here.
  set(pf_example_modules
    "pf14|evaluators/small/pf14.cpp|ieee14_powerflow.m"
    "pf30|evaluators/pf30/CMakeLists.txt|ieee30_powerflow.m"
    "pf118|evaluators/pf118/CMakeLists.txt|ieee118_powerflow.m")
  foreach(entry IN LISTS pf_example_modules)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 module)
    list(GET fields 1 source)
    list(GET fields 2 script)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${source} AND TARGET ${module}_octave)
      get_filename_component(test_name ${script} NAME_WE)
      pf_add_example_test(example_${test_name} ${script})
    endif()
  endforeach()
endif()
