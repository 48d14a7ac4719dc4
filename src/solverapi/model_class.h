// Revision of the model class after a solve of a model with quadratic terms, from
// the solver library's own view of the model type.
#pragma once

#include "base/types.h"

namespace zolma {

// Revises ModelClass (and SolverStatus int 15) from library information 12006.
// Returns 0, or the library code of a failed query (the failing call's name,
// "KXgetInfo", is left for the caller's report).
int checkforsocpandqpandnlp_(EnvState& st);
// True when every column of the current library model is integer or binary.
// status: 0, or the code of the first query that failed (the result is then false).
bool ispure_(EnvState& st, int& status);

}  // namespace zolma
