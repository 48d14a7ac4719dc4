// Writing the generated model to a file in the solver library's formats (the SMPS,
// SMPI and SLPF commands and the @SMPS and @SMPI statements), and the file-name
// helpers they use.
#pragma once

#include <string>
#include <string_view>

#include "base/types.h"

namespace zolma {

// Kinds of model file.
inline constexpr int kModelFileMps = 1, kModelFileMpi = 2, kModelFileLp = 3;

// Writes the loaded model to fileName (up to a NUL) as kind; reports every failure
// itself. The file appears only when it was written completely.
void dosmp_(Workspace& ws, EnvState& st, std::string_view fileName, int kind);
// The library's code for a file it could not write whole.
inline constexpr int kLibraryWriteFailed = 2014;
// Reports a model file that could not be written whole: message 195 with its name.
void writeFailed(Workspace& ws, EnvState& st, const std::string& name);
// Reports a writer's refusal rc of the model: message 173 for a number no file can
// hold (a bound that is not a number), else the library error with the writer's name.
void writeRefused(Workspace& ws, EnvState& st, int rc, std::string_view writer);
// -1 when the file can be opened: mode 1 for writing (a new file can be created in
// its folder and an existing one may be replaced; nothing is created or emptied),
// any other mode for reading. 0 otherwise.
int canopenfile_(const std::string& fileName, int mode);
// name += extension.
void appext_(std::string& name, std::string_view extension);
// Cuts name at the last '.' of its last path component; unchanged without one.
void removeext_(std::string& name);

}  // namespace zolma
