# Host selection and the two functions every module and host-bound library is declared with.
#
#   add_host_library(<name> SOURCES <files...> [LIBRARIES <libs...>])
#       Code that calls the MEX API (the generators' store, for example). One static library per
#       host that this configuration builds: <name>_native, <name>_octave (position independent),
#       <name>_win32.
#
#   add_mex_module(<name> SOURCES <files...> HELP <file.m> [HOST_LIBRARIES <host libs...>]
#                  BINDING matlab|libmx [NO_STRING_TABLE])
#       One module for every host, its help file (comments only) beside the Octave and Win32
#       forms as ${CMAKE_BINARY_DIR}/mex/<name>.m, so that `help <name>` prints it:
#         native: static library <name>_native whose entry is renamed <name>_mexFunction, so
#                 that tests and benchmarks can link several modules into one program;
#         Octave: ${CMAKE_BINARY_DIR}/mex/<name>.mex;
#         Win32:  <name>.mexw32, importing the MEX functions from "matlab.exe" or "libmx.dll"
#                 (BINDING) and carrying the string table unless NO_STRING_TABLE.
#       The list of modules is kept in the global property PF_MEX_MODULES.
#
# `cmake --install <build> --prefix DIR` puts the modules of the Octave or the Win32 build,
# with their help files and Contents.m, straight into DIR, and nothing else: the folder to put
# on the path.

if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  set(PF_WIN32_HOST ON)
  set(PF_NATIVE_HOST OFF)
else()
  set(PF_WIN32_HOST OFF)
  set(PF_NATIVE_HOST ON)
endif()

set(PF_OCTAVE_HOST OFF)
if(PF_NATIVE_HOST AND PF_BUILD_OCTAVE)
  include(Octave)
endif()

if(PF_WIN32_HOST)
  include(Win32Module OPTIONAL RESULT_VARIABLE PF_WIN32_SUPPORT)
endif()

set(PF_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
set(PF_MODULE_WARNINGS -Wall -Wextra)

function(_pf_host_target target host)
  target_include_directories(${target} PRIVATE ${PF_SOURCE_ROOT}/mex ${PF_SOURCE_ROOT})
  target_compile_options(${target} PRIVATE ${PF_MODULE_WARNINGS})
  if(host STREQUAL "octave")
    target_compile_definitions(${target} PRIVATE MEX_HOST_OCTAVE)
    target_include_directories(${target} SYSTEM PRIVATE ${OCTAVE_INCLUDE_DIR})
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  elseif(host STREQUAL "native")
    target_compile_definitions(${target} PRIVATE MEX_HOST_NATIVE)
  else()
    target_compile_definitions(${target} PRIVATE MEX_HOST_WIN32)
  endif()
endfunction()

function(add_host_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  set(hosts)
  if(PF_NATIVE_HOST)
    list(APPEND hosts native)
  endif()
  if(PF_OCTAVE_HOST)
    list(APPEND hosts octave)
  endif()
  if(PF_WIN32_HOST)
    list(APPEND hosts win32)
  endif()
  foreach(host IN LISTS hosts)
    add_library(${name}_${host} STATIC ${ARG_SOURCES})
    _pf_host_target(${name}_${host} ${host})
    target_include_directories(${name}_${host} PUBLIC ${PF_SOURCE_ROOT} ${PF_SOURCE_ROOT}/mex)
    foreach(lib IN LISTS ARG_LIBRARIES)
      target_link_libraries(${name}_${host} PUBLIC ${lib})
    endforeach()
    if(host STREQUAL "native")
      target_link_libraries(${name}_${host} PUBLIC mex_native_host)
    endif()
  endforeach()
endfunction()

function(add_mex_module name)
  cmake_parse_arguments(ARG "NO_STRING_TABLE" "BINDING;HELP" "SOURCES;HOST_LIBRARIES" ${ARGN})
  if(NOT ARG_BINDING MATCHES "^(matlab|libmx)$")
    message(FATAL_ERROR "add_mex_module(${name}): BINDING must be matlab or libmx")
  endif()
  if(NOT ARG_HELP)
    message(FATAL_ERROR "add_mex_module(${name}): every module needs its HELP file")
  endif()
  set_property(GLOBAL APPEND PROPERTY PF_MEX_MODULES ${name})
  set_property(GLOBAL PROPERTY PF_MEX_HELP_${name} ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_HELP})
  if(PF_OCTAVE_HOST OR PF_WIN32_HOST)
    configure_file(${ARG_HELP} ${CMAKE_BINARY_DIR}/mex/${name}.m COPYONLY)
    install(FILES ${CMAKE_BINARY_DIR}/mex/${name}.m DESTINATION .)
  endif()

  if(PF_NATIVE_HOST)
    add_library(${name}_native STATIC ${ARG_SOURCES})
    _pf_host_target(${name}_native native)
    target_compile_definitions(${name}_native PRIVATE mexFunction=${name}_mexFunction)
    target_link_libraries(${name}_native PUBLIC mex_native_host)
    foreach(lib IN LISTS ARG_HOST_LIBRARIES)
      target_link_libraries(${name}_native PUBLIC ${lib}_native)
    endforeach()
  endif()

  if(PF_OCTAVE_HOST)
    add_library(${name}_octave MODULE ${ARG_SOURCES})
    _pf_host_target(${name}_octave octave)
    set_target_properties(${name}_octave PROPERTIES
      PREFIX "" SUFFIX ".mex" OUTPUT_NAME ${name}
      LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/mex)
    target_link_options(${name}_octave PRIVATE -Wl,-Bsymbolic)
    foreach(lib IN LISTS ARG_HOST_LIBRARIES)
      target_link_libraries(${name}_octave PRIVATE ${lib}_octave)
    endforeach()
    set_property(GLOBAL APPEND PROPERTY PF_OCTAVE_MODULE_TARGETS ${name}_octave)
    install(FILES $<TARGET_FILE:${name}_octave> DESTINATION .)
  endif()

  if(PF_WIN32_HOST)
    if(NOT PF_WIN32_SUPPORT)
      message(FATAL_ERROR "add_mex_module(${name}): cmake/Win32Module.cmake is missing")
    endif()
    set(string_table ON)
    if(ARG_NO_STRING_TABLE)
      set(string_table OFF)
    endif()
    pf_add_win32_module(${name}
      SOURCES ${ARG_SOURCES}
      HOST_LIBRARIES ${ARG_HOST_LIBRARIES}
      BINDING ${ARG_BINDING}
      STRING_TABLE ${string_table})
    install(FILES $<TARGET_FILE:${name}_win32> DESTINATION .)  # not its import library
  endif()
endfunction()
