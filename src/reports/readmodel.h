// Reading model files (RMPS, FRMPS, RMPI, RLPF): the file is read by the solver
// library into a model of its own, translated into model text and installed as
// the current model.
#pragma once

#include <string>

#include "base/types.h"

namespace zolma {

// File kinds: 1 MPS (fixedFormat 1 fixed, 0 free), 2 MPI, 3 LP.
void dormpfile_(Workspace& ws, EnvState& st, int kind, int fixedFormat);
// The file name after the command word, else the answer to "File name?"
// (blanks and tabs before it skipped, case kept); empty for none.
std::string getcomfil_(EnvState& st);
// Reads and installs. Status 0; 1 no library model; 3 error in the file; 4 the
// file cannot be read; 5 no memory to install; 6 the library or its log failed;
// the translation's statuses 1, 2, 3, 5, 6, 7. Every failure has been reported,
// and after one the current model, its text and the library model are as they were.
void loadmpfile_(Workspace& ws, EnvState& st, const std::string& name, int kind, int fixedFormat,
                 int& status);

}  // namespace zolma
