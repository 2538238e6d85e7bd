# The 32-bit Windows form of a module (cross build with cmake/i686-w64-mingw32.cmake).
#
#   pf_add_win32_module(<name> SOURCES <files...> [HOST_LIBRARIES <host libs...>]
#                       BINDING matlab|libmx STRING_TABLE ON|OFF)
#
# makes ${CMAKE_BINARY_DIR}/mex/<name>.mexw32: a DLL whose one export is the undecorated cdecl
# mexFunction, that imports the MEX functions by name (import libraries made by dlltool) and
# otherwise only KERNEL32.dll and msvcrt.dll, with libgcc and libstdc++ linked in, and that
# carries the string table of mex/win32/string_table.rc when STRING_TABLE is ON. BINDING says
# where the MEX functions come from, as in the platform:
#   matlab  every one from the executable "matlab.exe";
#   libmx   the mx functions from the matrix library "libmx.dll", the mex functions from the
#           MEX library "libmex.dll".
#
#   pf_win32_def_file(<dll> <variable>)
#       sets <variable> to a .def file listing the MEX functions that <dll> exports
#       ("matlab.exe", "libmx.dll" or "libmex.dll"), made from mex/win32/mex_functions.def.

set(PF_WIN32_DIR ${CMAKE_CURRENT_LIST_DIR}/../mex/win32)
get_filename_component(PF_WIN32_DIR ${PF_WIN32_DIR} ABSOLUTE)

find_program(PF_DLLTOOL NAMES ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32-dlltool
                              i686-w64-mingw32-dlltool dlltool REQUIRED)

# Link options every Win32 binary of the project takes: the C++ runtime linked in, nothing
# exported but what a .def file lists, and no guessing of stdcall names.
set(PF_WIN32_LINK_OPTIONS
  -static-libgcc -static-libstdc++ -Wl,--exclude-all-symbols,--disable-stdcall-fixup)

# The platform's split of the MEX functions by name: "mex..." in libmex.dll, "mx..." in
# libmx.dll; matlab.exe exports both.
function(pf_win32_def_file dll variable)
  set(definitions ${PF_WIN32_DIR}/mex_functions.def)
  if(dll STREQUAL "matlab.exe")
    set(${variable} ${definitions} PARENT_SCOPE)
    return()
  elseif(dll STREQUAL "libmx.dll")
    set(pattern "^mx")
  elseif(dll STREQUAL "libmex.dll")
    set(pattern "^mex")
  else()
    message(FATAL_ERROR "pf_win32_def_file: no MEX functions are exported by ${dll}")
  endif()
  # Every name line of the list starts with "m"; comment lines start with ";".
  file(STRINGS ${definitions} names REGEX "^[ \t]*m")
  set(text "; The MEX functions ${dll} exports, written from ${definitions}.\nEXPORTS\n")
  foreach(name IN LISTS names)
    string(STRIP "${name}" name)
    if(name MATCHES "${pattern}")
      string(APPEND text "  ${name}\n")
    endif()
  endforeach()
  set(file ${CMAKE_BINARY_DIR}/mex/win32/${dll}.def)
  file(WRITE ${file}.new "${text}")
  configure_file(${file}.new ${file} COPYONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${definitions})
  set(${variable} ${file} PARENT_SCOPE)
endfunction()

# Import library of the MEX functions that one DLL exports: target mex_imports_<dll>.
function(_pf_win32_import_library dll)
  if(TARGET mex_imports_${dll})
    return()
  endif()
  pf_win32_def_file(${dll} definitions)
  set(library ${CMAKE_BINARY_DIR}/mex/win32/libmex_imports_${dll}.a)
  add_custom_command(OUTPUT ${library}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/mex/win32
    COMMAND ${PF_DLLTOOL} -d ${definitions} -D ${dll} -l ${library}
    DEPENDS ${definitions}
    COMMENT "Import library of the MEX functions in ${dll}")
  add_custom_target(mex_imports_${dll}_library DEPENDS ${library})
  add_library(mex_imports_${dll} INTERFACE)
  target_link_libraries(mex_imports_${dll} INTERFACE ${library})
  add_dependencies(mex_imports_${dll} mex_imports_${dll}_library)
endfunction()

function(pf_add_win32_module name)
  cmake_parse_arguments(ARG "" "BINDING;STRING_TABLE" "SOURCES;HOST_LIBRARIES" ${ARGN})
  if(ARG_BINDING STREQUAL "matlab")
    set(host_dlls matlab.exe)
  else()
    set(host_dlls libmx.dll libmex.dll)
  endif()
  foreach(dll IN LISTS host_dlls)
    _pf_win32_import_library(${dll})
  endforeach()
  set(sources ${ARG_SOURCES} ${PF_WIN32_DIR}/module.def)
  if(ARG_STRING_TABLE)
    list(APPEND sources ${PF_WIN32_DIR}/string_table.rc)
  endif()
  add_library(${name}_win32 SHARED ${sources})
  _pf_host_target(${name}_win32 win32)
  set_target_properties(${name}_win32 PROPERTIES
    PREFIX "" SUFFIX ".mexw32" OUTPUT_NAME ${name}
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/mex
    ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/mex/import)
  target_link_options(${name}_win32 PRIVATE ${PF_WIN32_LINK_OPTIONS})
  foreach(lib IN LISTS ARG_HOST_LIBRARIES)
    target_link_libraries(${name}_win32 PRIVATE ${lib}_win32)
  endforeach()
  # Last on the link line, after every library that calls the MEX functions.
  foreach(dll IN LISTS host_dlls)
    target_link_libraries(${name}_win32 PRIVATE mex_imports_${dll})
  endforeach()
endfunction()
