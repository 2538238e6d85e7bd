# Generators: core units, the files both modules write, and the Octave end-to-end runs.
pf_add_gtest(generator_tests
  SOURCES generator_core_test.cpp generator_files_test.cpp generator_trees.cpp
          generator_test_support.cpp
  LIBRARIES pfgen_m_native pfgen_c_native evaluator_common)
target_compile_definitions(generator_tests PRIVATE
  PF_GENERATOR_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/data/generators")

pf_add_octave_test(octave_pfgen_m pfgen_m_test.m)
pf_add_octave_test(octave_pfgen_c pfgen_c_test.m)
pf_add_octave_test(octave_pfgen_failures pfgen_failures_test.m)

# The model.c of the 14-bus network, written at build time by pfgen_c through the native host
# and compiled into a test that checks its values against the reference evaluator.
add_executable(generator_model14_tool generator_model14_tool.cpp)
target_include_directories(generator_model14_tool PRIVATE ${PF_SOURCE_ROOT} ${PF_SOURCE_ROOT}/tests)
target_link_libraries(generator_model14_tool PRIVATE pfgen_c_native evaluator_common mex_native_host)
set(pf_model14_dir ${CMAKE_CURRENT_BINARY_DIR}/generated_model14)
add_custom_command(OUTPUT ${pf_model14_dir}/model.c
  COMMAND ${CMAKE_COMMAND} -E make_directory ${pf_model14_dir}
  COMMAND generator_model14_tool ${pf_model14_dir}
  DEPENDS generator_model14_tool
  COMMENT "pfgen_c: model.c of the 14-bus network")
set_source_files_properties(${pf_model14_dir}/model.c PROPERTIES HEADER_FILE_ONLY ON GENERATED ON)
pf_add_gtest(generator_model14_tests
  SOURCES generator_model14_test.cpp ${pf_model14_dir}/model.c
  LIBRARIES evaluator_common)
target_include_directories(generator_model14_tests PRIVATE ${pf_model14_dir}
  ${CMAKE_CURRENT_SOURCE_DIR}/data/generators)

# The measured sizes in both generators' help are the rows of the README's table.
find_program(PF_PYTHON3 python3)
if(PF_PYTHON3)
  add_test(NAME generator_size_tables
    COMMAND ${PF_PYTHON3} ${PF_SOURCE_ROOT}/bench/generator_sizes.py --check-docs)
endif()
