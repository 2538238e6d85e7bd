# The 32-bit Windows form of a module (cross build with cmake/i686-w64-mingw32.cmake).
#
#   pf_add_win32_module(<name> SOURCES <files...> [HOST_LIBRARIES <host libs...>]
#                       BINDING matlab|libmx STRING_TABLE ON|OFF)
#
# makes ${CMAKE_BINARY_DIR}/mex/<name>.mexw32: a DLL whose one export is the undecorated cdecl
# mexFunction, that imports the MEX functions by name from "matlab.exe" or "libmx.dll"
# (import libraries made by dlltool in mex/win32/) and otherwise only KERNEL32.dll and
# msvcrt.dll, with libgcc and libstdc++ linked in, and that carries the string table of
# mex/win32/string_table.rc when STRING_TABLE is ON.

set(PF_WIN32_DIR ${CMAKE_CURRENT_LIST_DIR}/../mex/win32)
get_filename_component(PF_WIN32_DIR ${PF_WIN32_DIR} ABSOLUTE)

find_program(PF_DLLTOOL NAMES ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32-dlltool
                              i686-w64-mingw32-dlltool dlltool REQUIRED)

# Link options every Win32 binary of the project takes: the C++ runtime linked in, nothing
# exported but what a .def file lists, and no guessing of stdcall names.
set(PF_WIN32_LINK_OPTIONS
  -static-libgcc -static-libstdc++ -Wl,--exclude-all-symbols,--disable-stdcall-fixup)

# Import library of the MEX functions for one binding, made from mex/win32/mex_functions.def:
# target mex_imports_<binding>.
function(_pf_win32_import_library binding)
  if(TARGET mex_imports_${binding})
    return()
  endif()
  if(binding STREQUAL "matlab")
    set(dll matlab.exe)
  else()
    set(dll libmx.dll)
  endif()
  set(library ${CMAKE_BINARY_DIR}/mex/win32/libmex_imports_${binding}.a)
  add_custom_command(OUTPUT ${library}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/mex/win32
    COMMAND ${PF_DLLTOOL} -d ${PF_WIN32_DIR}/mex_functions.def -D ${dll} -l ${library}
    DEPENDS ${PF_WIN32_DIR}/mex_functions.def
    COMMENT "Import library of the MEX functions in ${dll}")
  add_custom_target(mex_imports_${binding}_library DEPENDS ${library})
  add_library(mex_imports_${binding} INTERFACE)
  target_link_libraries(mex_imports_${binding} INTERFACE ${library})
  add_dependencies(mex_imports_${binding} mex_imports_${binding}_library)
endfunction()

function(pf_add_win32_module name)
  cmake_parse_arguments(ARG "" "BINDING;STRING_TABLE" "SOURCES;HOST_LIBRARIES" ${ARGN})
  _pf_win32_import_library(${ARG_BINDING})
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
  target_link_libraries(${name}_win32 PRIVATE mex_imports_${ARG_BINDING})
endfunction()
