# Win32 modules: the cross build of every module (a second build tree, made and built by this
# one), a check of each DLL's PE file, and runs under wine through the project's test hosts
# whose ends must equal the native build's on the same inputs.
#
# Needs i686-w64-mingw32-g++ (g++-mingw-w64-i686), wine with wine32, and python3-pefile for
# /usr/bin/python3. Without them, or with -DPF_BUILD_WIN32=OFF, these tests are left out, and
# the wine runs are left out where wine does not start; with -DPF_WIN32_REQUIRE_WINE_RUNS=ON
# (the test command's setting) each of these ends the configuration with its reason.
option(PF_WIN32_REQUIRE_WINE_RUNS "Fail the configuration when the Win32 modules cannot be run"
  OFF)
function(_pf_win32_left_out reason)
  if(PF_WIN32_REQUIRE_WINE_RUNS)
    message(FATAL_ERROR "Win32: the runs under wine are required, but ${reason}")
  endif()
  message(STATUS "Win32: ${reason}")
endfunction()

find_program(PF_MINGW_CXX i686-w64-mingw32-g++)
find_program(PF_WINE wine)
find_program(PF_WINESERVER wineserver)
find_program(PF_WINEBOOT wineboot)
set(PF_WIN32_PYTHON /usr/bin/python3)
set(pf_win32_tools_found OFF)
if(PF_MINGW_CXX AND PF_WINE AND PF_WINESERVER AND PF_WINEBOOT AND EXISTS ${PF_WIN32_PYTHON})
  execute_process(COMMAND ${PF_WIN32_PYTHON} -c "import pefile"
    RESULT_VARIABLE pf_pefile_status OUTPUT_QUIET ERROR_QUIET)
  if(pf_pefile_status EQUAL 0)
    set(pf_win32_tools_found ON)
  endif()
endif()
option(PF_BUILD_WIN32
  "Cross-build the Win32 modules and test them under wine (needs mingw, wine, python3-pefile)"
  ${pf_win32_tools_found})
if(NOT PF_BUILD_WIN32)
  _pf_win32_left_out("the modules are not built (PF_BUILD_WIN32 is OFF)")
  return()
endif()
if(NOT pf_win32_tools_found)
  _pf_win32_left_out("the modules are not built: i686-w64-mingw32-g++, wine, wineserver, "
                     "wineboot or python3-pefile (for ${PF_WIN32_PYTHON}) is missing")
  return()
endif()

# wine is present, but a machine that cannot execute 32-bit programs cannot run it: then the
# DLLs are still built and checked (scripts/with-i386-emulation.sh makes the runs possible).
execute_process(COMMAND ${PF_WINE} --version
  RESULT_VARIABLE pf_wine_status OUTPUT_VARIABLE pf_wine_version ERROR_VARIABLE pf_wine_error
  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE TIMEOUT 60)
if(pf_wine_status EQUAL 0)
  set(pf_win32_wine_runs ON)
  message(STATUS "Win32: modules cross-built, PE checks and runs under ${pf_wine_version}")
else()
  set(pf_win32_wine_runs OFF)
  _pf_win32_left_out("wine does not start on this machine (${pf_wine_status}): "
                     "${pf_wine_error}; the modules are cross-built and checked as files")
endif()

get_filename_component(pf_source_root ${PF_SOURCE_ROOT} ABSOLUTE)
set(pf_win32_scripts ${CMAKE_CURRENT_SOURCE_DIR}/win32)
set(pf_win32_tree ${CMAKE_BINARY_DIR}/win32)
set(pf_win32_mex_functions ${pf_source_root}/mex/win32/mex_functions.def)

include(ExternalProject)
ExternalProject_Add(win32_modules
  SOURCE_DIR ${pf_source_root}
  BINARY_DIR ${pf_win32_tree}
  PREFIX ${CMAKE_BINARY_DIR}/win32-steps
  CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${pf_source_root}/cmake/i686-w64-mingw32.cmake
             -DCMAKE_BUILD_TYPE=Release
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON)

get_property(pf_win32_modules GLOBAL PROPERTY PF_MEX_MODULES)

# What every module must be: the two evaluators bound to the matrix library carry no string
# table; every other module takes the MEX functions from "matlab.exe" and carries it.
set(pf_win32_libmx_modules pf14 pf30)

# The MEX functions each module may call: the entry checks' queries, output creation and the
# error stop; pf118's sparse output; the generators' memory, which only pfgen_m returns early.
set(pf_win32_entry_imports mxCreateDoubleMatrix mxGetPr mxGetNumberOfElements mxIsDouble
    mxIsComplex mxIsSparse mxGetClassName mexErrMsgTxt)
function(_pf_win32_imports module variable)
  set(imports ${pf_win32_entry_imports})
  if(module STREQUAL "pf118")
    list(APPEND imports mxCreateSparse mxGetIr mxGetJc)
  elseif(module MATCHES "^pfgen_")
    list(APPEND imports mxCalloc)
    if(module STREQUAL "pfgen_m")
      list(APPEND imports mxFree)
    endif()
  endif()
  string(REPLACE ";" "," imports "${imports}")
  set(${variable} ${imports} PARENT_SCOPE)
endfunction()

# The native file host, with every native module in its table.
set(pf_table "// Written by tests/win32.cmake: the native modules of this build.\n")
string(APPEND pf_table "#include \"native_module_table.h\"\n\n")
foreach(module IN LISTS pf_win32_modules)
  string(APPEND pf_table "DECLARE_NATIVE_MODULE(${module});\n")
endforeach()
string(APPEND pf_table "\nconst NativeModule kNativeModules[] = {\n")
foreach(module IN LISTS pf_win32_modules)
  string(APPEND pf_table "    {\"${module}\", ${module}_mexFunction},\n")
endforeach()
string(APPEND pf_table "};\nconst std::size_t kNativeModuleCount = "
                       "sizeof kNativeModules / sizeof kNativeModules[0];\n")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/native_module_table.cpp.new "${pf_table}")
configure_file(${CMAKE_CURRENT_BINARY_DIR}/native_module_table.cpp.new
               ${CMAKE_CURRENT_BINARY_DIR}/native_module_table.cpp COPYONLY)

add_executable(native_file_host win32/native_file_host.cpp
  ${pf_source_root}/mex/win32/array_file.cpp ${CMAKE_CURRENT_BINARY_DIR}/native_module_table.cpp)
target_include_directories(native_file_host PRIVATE ${pf_source_root}/mex/win32 ${pf_win32_scripts})
target_compile_options(native_file_host PRIVATE -Wall -Wextra)
foreach(module IN LISTS pf_win32_modules)
  target_link_libraries(native_file_host PRIVATE ${module}_native)
endforeach()
target_link_libraries(native_file_host PRIVATE mex_native_host)

function(_pf_win32_expected module binding_var table_var host_var)
  if(module IN_LIST pf_win32_libmx_modules)
    set(${binding_var} libmx PARENT_SCOPE)
    set(${table_var} off PARENT_SCOPE)
    set(${host_var} ${pf_win32_tree}/hosts/libmx/libmx_host.exe PARENT_SCOPE)
  else()
    set(${binding_var} matlab PARENT_SCOPE)
    set(${table_var} on PARENT_SCOPE)
    set(${host_var} ${pf_win32_tree}/hosts/matlab/matlab.exe PARENT_SCOPE)
  endif()
endfunction()

# The PE file of every module.
foreach(module IN LISTS pf_win32_modules)
  _pf_win32_expected(${module} binding table host)
  _pf_win32_imports(${module} imports)
  add_test(NAME win32_pe_${module}
    COMMAND ${PF_WIN32_PYTHON} ${pf_win32_scripts}/check_pe.py
            ${pf_win32_tree}/mex/${module}.mexw32 --binding ${binding} --string-table ${table}
            --mex-functions ${pf_win32_mex_functions} --imports ${imports})
  set_tests_properties(win32_pe_${module} PROPERTIES LABELS win32)
endforeach()

# Every module's help file, and the folder's Contents.m, beside the modules.
foreach(module IN LISTS pf_win32_modules)
  get_property(help GLOBAL PROPERTY PF_MEX_HELP_${module})
  add_test(NAME win32_help_${module}
    COMMAND ${CMAKE_COMMAND} -E compare_files ${help} ${pf_win32_tree}/mex/${module}.m)
  set_tests_properties(win32_help_${module} PROPERTIES LABELS win32)
endforeach()
add_test(NAME win32_help_contents
  COMMAND ${CMAKE_COMMAND} -E compare_files ${pf_source_root}/mex/Contents.m
          ${pf_win32_tree}/mex/Contents.m)
set_tests_properties(win32_help_contents PROPERTIES LABELS win32)

# The folder `cmake --install` makes of the Win32 build: exactly the modules, their help and
# Contents.m. pf2 runs from there under wine (win32_run_pf2_installed).
set(pf_win32_install_prefix ${CMAKE_CURRENT_BINARY_DIR}/win32_installed_modules)
add_test(NAME win32_install
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/install/check_install.sh ${pf_win32_tree}
          ${pf_win32_install_prefix} mexw32 ${pf_win32_modules})
set_tests_properties(win32_install PROPERTIES FIXTURES_SETUP win32_installed LABELS win32)

# The checker itself, on files that are wrong on purpose.
if("pf2" IN_LIST pf_win32_modules AND "pf14" IN_LIST pf_win32_modules)
  add_test(NAME win32_pe_checker_rejects_wrong_files
    COMMAND ${PF_WIN32_PYTHON} ${pf_win32_scripts}/check_pe_test.py ${pf_win32_mex_functions}
            ${pf_win32_tree}/mex/pf2.mexw32 ${pf_win32_tree}/mex/pf14.mexw32
            ${CMAKE_CURRENT_BINARY_DIR}/win32_checker)
  set_tests_properties(win32_pe_checker_rejects_wrong_files PROPERTIES LABELS win32)
endif()

# The hosts export exactly the MEX functions that mex_declarations.h declares, split between
# the libmx.dll and libmex.dll doubles as in the platform.
add_test(NAME win32_host_exports
  COMMAND ${PF_WIN32_PYTHON} ${pf_win32_scripts}/check_host_exports.py
          ${pf_source_root}/mex/mex_declarations.h ${pf_win32_mex_functions}
          ${pf_win32_tree}/hosts/matlab/matlab.exe ${pf_win32_tree}/hosts/libmx/libmx.dll
          ${pf_win32_tree}/hosts/libmx/libmex.dll)
set_tests_properties(win32_host_exports PROPERTIES LABELS win32)

# The rules by which a wine run's outputs are compared with the native build's.
add_test(NAME win32_compare_rules COMMAND ${PF_WIN32_PYTHON} ${pf_win32_scripts}/run_case_test.py)
set_tests_properties(win32_compare_rules PROPERTIES LABELS win32)

if(NOT pf_win32_wine_runs)
  return()
endif()

# One wine session for all runs: prefix and persistent wineserver.
set(pf_wine_prefix ${CMAKE_BINARY_DIR}/win32-wine-prefix)
set(pf_wine_environment WINEPREFIX=${pf_wine_prefix} WINEARCH=win32 WINEDEBUG=-all
    WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=d)
add_test(NAME win32_wine_start COMMAND ${pf_win32_scripts}/wine_session.sh start ${pf_wine_prefix})
add_test(NAME win32_wine_stop COMMAND ${pf_win32_scripts}/wine_session.sh stop ${pf_wine_prefix})
set_tests_properties(win32_wine_start PROPERTIES FIXTURES_SETUP win32_wine TIMEOUT 900)
set_tests_properties(win32_wine_stop PROPERTIES FIXTURES_CLEANUP win32_wine)
set_tests_properties(win32_wine_start win32_wine_stop PROPERTIES LABELS win32
  ENVIRONMENT "WINE=${PF_WINE};WINESERVER=${PF_WINESERVER};WINEBOOT=${PF_WINEBOOT}")

# pf_win32_case(<module> <case> [NLHS n] [INPUTS forms...] [EXPECT k=v1,v2,...]
#               [ERROR regex] [WIN32_ERROR regex] [FILES names...] [FULL_DEVICE names...]
#               [DIRECTORIES names...] [HOST matlab|libmx] [LOAD_FAILURE] [MODULE_FILE file]
#               [FIXTURE name])
#   One call of <module> through its native build and its DLL under wine (run_case.py says
#   what must agree); FULL_DEVICE names files that are links to /dev/full in both runs,
#   DIRECTORIES names that are directories there. WIN32_ERROR: the pattern of the Win32 run's
#   message where its runtime gives another reason than the native build's.
#   Input forms: tests/win32/array_file.py, input_array. With LOAD_FAILURE the host must
#   refuse the DLL (ERROR: a pattern its report must match). MODULE_FILE runs
#   another file in place of the module's DLL, made by the test that sets up FIXTURE.
function(pf_win32_case module case)
  if(NOT module IN_LIST pf_win32_modules)
    return()
  endif()
  cmake_parse_arguments(ARG "LOAD_FAILURE" "NLHS;ERROR;WIN32_ERROR;HOST;MODULE_FILE;FIXTURE"
                        "INPUTS;EXPECT;FILES;FULL_DEVICE;DIRECTORIES" ${ARGN})
  _pf_win32_expected(${module} binding table host)
  if(NOT ARG_MODULE_FILE)
    set(ARG_MODULE_FILE ${pf_win32_tree}/mex/${module}.mexw32)
  endif()
  if(ARG_HOST STREQUAL "matlab")
    set(host ${pf_win32_tree}/hosts/matlab/matlab.exe)
  elseif(ARG_HOST STREQUAL "libmx")
    set(host ${pf_win32_tree}/hosts/libmx/libmx_host.exe)
  endif()
  if(NOT ARG_NLHS)
    set(ARG_NLHS 1)
  endif()
  set(options)
  foreach(expectation IN LISTS ARG_EXPECT)
    list(APPEND options --expect=${expectation})
  endforeach()
  foreach(name IN LISTS ARG_FILES)
    list(APPEND options --file=${name})
  endforeach()
  foreach(name IN LISTS ARG_FULL_DEVICE)
    list(APPEND options --full-device=${name})
  endforeach()
  foreach(name IN LISTS ARG_DIRECTORIES)
    list(APPEND options --directory=${name})
  endforeach()
  if(DEFINED ARG_ERROR)
    list(APPEND options --expect-error=${ARG_ERROR})
  endif()
  if(DEFINED ARG_WIN32_ERROR)
    list(APPEND options --win32-expect-error=${ARG_WIN32_ERROR})
  endif()
  if(ARG_LOAD_FAILURE)
    list(APPEND options --expect-load-failure)
  endif()
  set_property(GLOBAL APPEND PROPERTY PF_WIN32_RUN_MODULES ${module})
  set(test win32_run_${module}_${case})
  add_test(NAME ${test}
    COMMAND ${PF_WIN32_PYTHON} ${pf_win32_scripts}/run_case.py
            --work-dir ${CMAKE_CURRENT_BINARY_DIR}/win32_runs/${module}_${case}
            --module ${module} --nlhs ${ARG_NLHS}
            --native-host $<TARGET_FILE:native_file_host>
            --wine ${PF_WINE} --win32-host ${host}
            --win32-module ${ARG_MODULE_FILE}
            ${options} --inputs ${ARG_INPUTS})
  set_tests_properties(${test} PROPERTIES
    FIXTURES_REQUIRED "win32_wine;${ARG_FIXTURE}" ENVIRONMENT "${pf_wine_environment}" LABELS win32 TIMEOUT 600)
endfunction()

# pf_win32_evaluator(<module> <lengths of the four inputs>): random calls with one and two
# outputs, and bad calls that end in the host's error report.
function(pf_win32_evaluator module parameters state injections direction)
  math(EXPR short_state "${state} - 1")
  set(inputs r:${parameters} r:${state} r:${injections} r:${direction})
  pf_win32_case(${module} random NLHS 2 INPUTS ${inputs})
  pf_win32_case(${module} random_again NLHS 2 INPUTS ${inputs})
  pf_win32_case(${module} one_output NLHS 1 INPUTS ${inputs})
  pf_win32_case(${module} short_state NLHS 2
    INPUTS r:${parameters} r:${short_state} r:${injections} r:${direction}
    ERROR "^input 2 \\(StateVector\\) needs at least ${state} real double elements; got ${short_state}$")
  pf_win32_case(${module} three_inputs NLHS 2
    INPUTS r:${parameters} r:${state} r:${injections} ERROR "^needs 4 inputs")
  pf_win32_case(${module} complex_direction NLHS 2
    INPUTS r:${parameters} r:${state} r:${injections} c:${direction}
    ERROR "^input 4 \\(DirectionVector\\) must be a full real double array; got a complex array$")
endfunction()

pf_win32_evaluator(pf2 9 2 3 2)
pf_win32_evaluator(pf3 20 3 4 3)
pf_win32_evaluator(pf3a 16 3 4 3)
pf_win32_evaluator(pf5a 29 6 7 6)
pf_win32_evaluator(pf14 113 22 23 22)
pf_win32_evaluator(pf30 230 53 54 53)
pf_win32_evaluator(pf118 1006 181 182 181)

set(pf_worked_example INPUTS v:1,-9,5,5,-10,2,-1,-1,2 v:1,0 v:0.5,-0.5,0.25 v:1,2
  EXPECT 1=0.5,1.5,4.75 2=-1,3,15,-5,5,-1,-10,14,18,-3,7,9)
pf_win32_case(pf2 worked_example NLHS 2 ${pf_worked_example})
pf_win32_case(pf2 installed NLHS 2 ${pf_worked_example}
  MODULE_FILE ${pf_win32_install_prefix}/pf2.mexw32 FIXTURE win32_installed)
# A module loads only into the host it is bound to.
pf_win32_case(pf2 needs_matlab_exe HOST libmx LOAD_FAILURE INPUTS r:9 r:2 r:3 r:2)
pf_win32_case(pf14 needs_libmx_dll HOST matlab LOAD_FAILURE INPUTS r:113 r:22 r:23 r:22)
# ... and only where each DLL it names exports what it imports from it: pf14 taking
# mexErrMsgTxt from the matrix library, which has no mex functions.
set(pf_wrong_split ${CMAKE_CURRENT_BINARY_DIR}/win32_wrong_files/mex_from_libmx/pf14.mexw32)
add_test(NAME win32_wrong_file_mex_from_libmx
  COMMAND ${PF_WIN32_PYTHON} ${pf_win32_scripts}/wrong_files.py mex-from-libmx
          ${pf_win32_tree}/mex/pf14.mexw32 ${pf_wrong_split})
set_tests_properties(win32_wrong_file_mex_from_libmx PROPERTIES
  FIXTURES_SETUP win32_mex_from_libmx LABELS win32)
pf_win32_case(pf14 mex_function_from_libmx LOAD_FAILURE INPUTS r:113 r:22 r:23 r:22
  MODULE_FILE ${pf_wrong_split} FIXTURE win32_mex_from_libmx
  ERROR "libmx\\.dll exports no mexErrMsgTxt")

# The generators: the file each writes must be byte-identical to the native build's.
foreach(generator pfgen_c pfgen_m)
  if(generator STREQUAL "pfgen_c")
    set(file model.c)
  else()
    set(file model.src)
  endif()
  pf_win32_case(${generator} two_bus INPUTS v:1,0,1 e e v:0 FILES ${file})
  pf_win32_case(${generator} listed_pairs INPUTS v:1,1,2 v:1,3,4 v:3,1,2 v:3 FILES ${file})
  pf_win32_case(${generator} fourteen_buses
    INPUTS v:2,3,9 v:1,14,2,7 v:14,1,9,8 v:4 FILES ${file})
  pf_win32_case(${generator} truncated_counts INPUTS v:1.9,1.2,0.7 e e v:0.5 FILES ${file})
  pf_win32_case(${generator} counts_far_apart INPUTS v:2147483647,-2147483647,2 e e v:0
    FILES ${file})
  pf_win32_case(${generator} short_counts INPUTS v:1,0 e e v:0
    ERROR "^input 1 \\(bus counts\\) needs at least 3 real double elements; got 2$")
  pf_win32_case(${generator} two_outputs NLHS 2 INPUTS v:1,0,1 e e v:0
    ERROR "^returns 1 output; 2 requested$")
  # msvcrt reports a failed write as glibc does: the close of a small file, and the first
  # 64 KB hand-over of a large one, both fail with ENOSPC.
  string(REPLACE "." "\\." file_pattern ${file})
  pf_win32_case(${generator} full_disk_at_close INPUTS v:1,0,1 e e v:0 FULL_DEVICE ${file}
    ERROR "^cannot write ${file_pattern}: No space left on device$")
  pf_win32_case(${generator} full_disk_while_writing INPUTS v:1,9,30 e e v:0 FULL_DEVICE ${file}
    ERROR "^cannot write ${file_pattern}: No space left on device$")
  # A directory of the file's name cannot be opened: msvcrt's reason is its own.
  pf_win32_case(${generator} file_is_a_directory INPUTS v:1,0,1 e e v:0 DIRECTORIES ${file}
    ERROR "^cannot open ${file_pattern}: Is a directory$"
    WIN32_ERROR "^cannot open ${file_pattern}: Permission denied$")
endforeach()
pf_win32_case(pfgen_m long_name INPUTS v:-9999999,0,10000000 e e v:0
  ERROR "make the name f2\\[10000000,1\\]:=, longer than 15 characters$")

# A module without cases above is only checked, not run: say so, so that it gets its cases.
get_property(pf_win32_run_modules GLOBAL PROPERTY PF_WIN32_RUN_MODULES)
foreach(module IN LISTS pf_win32_modules)
  if(NOT module IN_LIST pf_win32_run_modules)
    message(STATUS "Win32: ${module} has no wine runs yet (tests/win32.cmake)")
  endif()
endforeach()
