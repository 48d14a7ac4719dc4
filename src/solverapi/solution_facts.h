// What the solution reports need to know about the last solve beyond the solver
// link's record: the validity flags, the K-best counter, solver figures and the
// answers of the solver library's information requests. solutionFacts gathers
// them from the EnvState; the reports take them as one value so each figure has
// a single source.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

struct SolutionFacts {
  std::int32_t solutionValid = 0;       // SolutionValidFlag, -1 true
  std::int32_t dualsValid = 0;          // DualsValidFlag, -1 true
  std::int32_t kbestCounter = 0;        // above 0 while K-best solutions are listed
  std::int32_t bestMultistartStep = 0;
  std::int32_t convex = 0;              // logical
  std::int32_t posdConstraints = 0;     // 0 also when the library refused
  std::int32_t nonUniqueRootRows = 0;   // fixed rows with non-unique roots
  std::int32_t libraryBlocks = -1;      // blocks of the block structure; -1 refused
  std::int32_t errorRow = 0;            // row named by a numerical error; 0 none
  double runSeconds = 0.0;
  // Generated-model counts the generator does not keep yet.
  std::int64_t nonzeros = 0;
  std::int64_t nonlinearNonzeros = 0;
};

// SolutionValidFlag: a stored solution exists for the primal values and rows.
std::int32_t solutionValidFlag(const EnvState& st);
// The facts of the current solution.
SolutionFacts solutionFacts(EnvState& st);

}  // namespace zolma
