// The compile step's statement loop: statements compiled one by one into the
// ExpressionTable, CALC sections run as soon as they are compiled, procedures
// moved to the procedure store; and the choice of the model syntax.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

enum class CompileOutcome {
  kCompiled,      // every statement compiled
  kFailed,        // a failure was reported
  kKeptSolution,  // a CALC section failed after solving; its solution stays in use
};

struct CompileLoopResult {
  CompileOutcome outcome = CompileOutcome::kCompiled;
  std::int32_t error = 0;         // the compile error, when one ended the loop
  std::int32_t openSubmodel = 0;  // nonzero: a SUBMODEL was left open
};

// Compiles the statements of the model text from the current read position.
CompileLoopResult runStatements(Workspace& ws, EnvState& st);

// The row-syntax question while the model syntax is in force: a text that
// begins with MIN or MAX not followed by "=", or one of nothing but comments;
// a yes switches to the row syntax.
void chooseSyntax(Workspace& ws, EnvState& st);

// Polls for an interrupt and reports it (messages 73, 90, 109); true when one
// is pending.
bool compileInterrupted(Workspace& ws, EnvState& st);

// Variables fixed by data or by the structural analyzer (status 4 or more).
std::int32_t fixedVariableCount(Workspace& ws, EnvState& st);

}  // namespace zolma
