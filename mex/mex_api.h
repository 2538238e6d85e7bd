// mex_api.h - the one header module code includes for the MEX functions.
//
// Octave builds use Octave's own installed mex.h; the native and Win32 builds use the
// project's declarations in mex_declarations.h.
#ifndef PF_MEX_API_H
#define PF_MEX_API_H

#if defined(MEX_HOST_OCTAVE)
#include <mex.h>
#else
#include "mex_declarations.h"
#endif

#endif  // PF_MEX_API_H
