// mex_declarations.h - the MEX functions the modules call, as the native test host and the
// Win32 build see them.
//
// Only what the modules use is declared. Sizes and sparse indices are 32-bit, as the modules
// assume of their Win32 host; arrays are opaque.
#ifndef PF_MEX_DECLARATIONS_H
#define PF_MEX_DECLARATIONS_H

#include <stddef.h>
#ifndef __cplusplus
#include <stdbool.h>
#endif

#if defined(_WIN32)
#define PF_MEX_CALL __cdecl
#else
#define PF_MEX_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct mxArray_tag mxArray;
typedef int mwSize;   // row, column and capacity counts
typedef int mwIndex;  // sparse row indices and column starts

typedef enum { mxREAL = 0, mxCOMPLEX = 1 } mxComplexity;

// Entry point of every module.
void PF_MEX_CALL mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]);

// A zero-filled dense double matrix (real unless complexity is mxCOMPLEX).
mxArray* PF_MEX_CALL mxCreateDoubleMatrix(mwSize rows, mwSize columns, mxComplexity complexity);
// A sparse double matrix with room for nzmax entries; every column start is 0.
mxArray* PF_MEX_CALL mxCreateSparse(mwSize rows, mwSize columns, mwSize nzmax,
                                    mxComplexity complexity);
// The real double data of an array (the value array of a sparse matrix).
double* PF_MEX_CALL mxGetPr(const mxArray* array);
// Row indices and column starts of a sparse matrix, counted from 0.
mwIndex* PF_MEX_CALL mxGetIr(const mxArray* array);
mwIndex* PF_MEX_CALL mxGetJc(const mxArray* array);

// Queries the entry checks use.
size_t PF_MEX_CALL mxGetNumberOfElements(const mxArray* array);
bool PF_MEX_CALL mxIsDouble(const mxArray* array);
bool PF_MEX_CALL mxIsComplex(const mxArray* array);
bool PF_MEX_CALL mxIsSparse(const mxArray* array);
const char* PF_MEX_CALL mxGetClassName(const mxArray* array);

// Zero-filled memory that the host reclaims when the call ends; null when it runs out.
void* PF_MEX_CALL mxCalloc(size_t count, size_t size);
// Returns memory from mxCalloc before the call ends.
void PF_MEX_CALL mxFree(void* pointer);
// Reports the message and ends the call: control never returns to the caller.
void PF_MEX_CALL mexErrMsgTxt(const char* message);

#ifdef __cplusplus
}
#endif

#endif  // PF_MEX_DECLARATIONS_H
