// The solution summary printed after every solve, and the model information
// block at the head of a full SOLUTION report.
#pragma once

#include "base/types.h"
#include "solverapi/solution_facts.h"

namespace zolma {

// The summary on the current output: nothing at TERSEO 3 or more; the status's
// message, then (TERSEO at most 1) its lines, the model remarks, the block count,
// the expected values of a stochastic model and a blank line.
void resultsummary_(Workspace& ws, EnvState& st);
void printSummary(Workspace& ws, EnvState& st, const SolutionFacts& facts);

// The model information block on unit: class and size of the model; nothing
// while TERSEO is above 0.
void dispmodelinfo_(Workspace& ws, EnvState& st, StreamUnit unit);
void printModelInfo(Workspace& ws, EnvState& st, const SolutionFacts& facts, StreamUnit unit);
// What linearization added to the model in the solver library (zeros for a model
// with stages or without rows and variables).
void getlinearizationcounts_(EnvState& st, int& constraints, int& variables, int& integers);

// The single lines of the summary, each only when its figures are available.
void printbestbound_(EnvState& st);
void printinfeas_(EnvState& st);
void printiterations_(EnvState& st, const SolutionFacts& facts);
void printruntime_(EnvState& st, const SolutionFacts& facts);
void printreloptwarning_(EnvState& st);

}  // namespace zolma
