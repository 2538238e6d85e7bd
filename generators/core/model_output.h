// model_output.h - the one way text reaches the model file.
//
// The files have always been written through a text stream of a runtime that stores every
// LF as CR LF: a line the writers end with "\r\n" lies on disk as CR CR LF, and a lone "\r"
// stays one byte. Where the runtime does not translate, the same bytes are written here.
//
// The stream itself is private to model_output.cpp: everything the generators write passes
// through the functions below, which check it. The open reports the system's reason when it
// fails; every hand-over of text to the file and its close are checked, and the first that
// fails ends the call with "cannot write <file>: <the system's reason>", the file keeping what
// reached it. A full disk is never reported as a model written.
#ifndef PF_GENERATORS_MODEL_OUTPUT_H
#define PF_GENERATORS_MODEL_OUTPUT_H

#if defined(__GNUC__)
#define PF_PRINTF_FORMAT(f, a) __attribute__((format(printf, f, a)))
#else
#define PF_PRINTF_FORMAT(f, a)
#endif

// Closes the stream that a call ended by the host left open, and drops the text it had not
// yet written, so that none of it reaches any file. Also run when the module is unloaded.
void dropEndedCallsFile();
// Creates or empties fileName (a name that lives as long as the module) in the current
// directory as the model file; 0, or the errno of the failed open, read right after it.
int openOutputFile(const char* fileName);
// The same, or ends the call before anything is written with "cannot open <file>: <the
// system's reason>".
void openModelFile(const char* fileName);
// Hands the rest of the text to the model file, if it is open, and closes it; a failure ends
// the call.
void closeOutputFile();
// The same for a call that is stopping for another reason: what can still be written is, and
// a failure goes unreported, since the stop's own message is the one the caller must see.
void closeOutputFileForStop();
// Writes text, each LF stored as CR LF.
void writeOutput(const char* text);
// Writes the formatted text (at most 255 characters) as writeOutput does.
void writeFormatted(const char* format, ...) PF_PRINTF_FORMAT(1, 2);

#endif  // PF_GENERATORS_MODEL_OUTPUT_H
