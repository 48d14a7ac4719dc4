// The configuration file ZOLMA.CNF: the start-up search and reading, FREEZE and writing.
#pragma once

#include <string>

#include "base/types.h"

namespace zolma {

// Finds and reads the configuration file; exists and error are results.
void getconfig_(EnvState& st, const char* dir1, const char* dir2, int dirLength, int& exists,
                int& error);
// Reads one file: exists and error are results.
void getcnf_(EnvState& st, const char* path, int& exists, int& error);
// FREEZE: writes the non-default parameters; status 0 written, -1 failed.
void putconfig_(EnvState& st, const char* dir1, const char* dir2, int dirLength, int& status);
// Writes one file; result -1 written, 0 failed.
void ptconf_(EnvState& st, int mode, const char* path, int& result);
// The directory's text up to its NUL joined with the file name; an empty
// directory gives the bare file name.
std::string mkpath_(const char* dir, int dirLength, const char* fileName);

}  // namespace zolma
