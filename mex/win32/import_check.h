// import_check.h - what the Windows loader checks before a module may run: every function it
// imports by name is exported by the DLL it names. wine does not refuse such a module: it
// loads it and puts a stub in place of the missing function, which aborts when called, so the
// test hosts check it themselves.
#ifndef PF_IMPORT_CHECK_H
#define PF_IMPORT_CHECK_H

#include <windows.h>

#include <string>

// Empty when every import of the loaded module resolves; else what does not, e.g.
// "libmx.dll exports no mexErrMsgTxt".
std::string unresolvedImport(HMODULE module);

#endif  // PF_IMPORT_CHECK_H
