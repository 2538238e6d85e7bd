// native_module_table.h - the native modules the file host can run, by name. The table is
// written by tests/win32.cmake from the list of modules the build declares.
#ifndef PF_NATIVE_MODULE_TABLE_H
#define PF_NATIVE_MODULE_TABLE_H

#include <cstddef>

#include "native_host.h"

struct NativeModule {
  const char* name;
  native_host::MexFunction entry;
};

extern const NativeModule kNativeModules[];
extern const std::size_t kNativeModuleCount;

#endif  // PF_NATIVE_MODULE_TABLE_H
