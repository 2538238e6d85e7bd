# Finds GNU Octave's mkoctfile and the include directory of its mex.h.
# Sets PF_OCTAVE_HOST, OCTAVE_INCLUDE_DIR and OCTAVE_CLI.
find_program(MKOCTFILE_EXECUTABLE mkoctfile)
find_program(OCTAVE_CLI octave-cli)
if(MKOCTFILE_EXECUTABLE AND OCTAVE_CLI)
  execute_process(COMMAND ${MKOCTFILE_EXECUTABLE} -p OCTINCLUDEDIR
    OUTPUT_VARIABLE OCTAVE_INCLUDE_DIR OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE octave_result)
  if(octave_result EQUAL 0 AND EXISTS "${OCTAVE_INCLUDE_DIR}/mex.h")
    set(PF_OCTAVE_HOST ON)
    message(STATUS "Octave MEX host: ${OCTAVE_INCLUDE_DIR}")
  endif()
endif()
if(NOT PF_OCTAVE_HOST)
  message(STATUS "Octave not found: the Octave MEX modules are not built")
endif()
