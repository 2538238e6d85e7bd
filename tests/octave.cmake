pf_add_octave_test(octave_pf2 pf2_test.m)
# Every module's help beside it in build/mex, against what its entry checks and returns.
pf_add_octave_test(octave_module_help module_help_test.m)

# The folder `cmake --install` makes: exactly the modules, their help and Contents.m; then the
# help test once more with that folder, and no other, on the path.
if(PF_OCTAVE_HOST)
  get_property(pf_modules GLOBAL PROPERTY PF_MEX_MODULES)
  set(pf_install_prefix ${CMAKE_CURRENT_BINARY_DIR}/installed_modules)
  add_test(NAME octave_install
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/install/check_install.sh ${CMAKE_BINARY_DIR}
            ${pf_install_prefix} mex ${pf_modules})
  set_tests_properties(octave_install PROPERTIES FIXTURES_SETUP octave_installed LABELS octave)
  pf_add_octave_test(octave_installed_module_help module_help_test.m)
  set_tests_properties(octave_installed_module_help PROPERTIES
    FIXTURES_REQUIRED octave_installed
    ENVIRONMENT "PF_MEX_DIR=${pf_install_prefix};PF_SOURCE_DIR=${PF_SOURCE_ROOT}")
endif()
