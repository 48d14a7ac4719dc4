// The solver link's part of the EnvState: library handles, the status of the last
// solve, the interrupt cause and the solve bookkeeping.
#pragma once

#include <array>
#include <cstdint>

#include "core/types.h"

namespace zolma {

// Opaque solver library handles, kept at pointer width.
struct SolverHandles {
  void* env = nullptr;
  void* model = nullptr;
};

struct SolverStatus {
  std::array<std::int32_t, 16> ints{};
  std::array<double, 16> doubles{};
};

struct SolverState {
  SolverHandles handles;
  SolverStatus status;
  double finalObjective = 0.0;
  double finalInfeasibility = 0.0;
  double finalBound = 0.0;
  std::int32_t interruptCause = 0;  // 0 none, 1 user, 2 time limit, 3 iteration limit
  std::int32_t modelClass = 0;
  std::int32_t scalarListMemoryFlags = 0;
  std::int32_t solverKind = 0;
  std::int32_t rowSyntaxFlag = 0;
  std::int32_t rowSyntaxCompanion = 0;
  std::int32_t solveNesting = 0;
  std::int32_t highestStage = 0;  // -1 deterministic model
  std::int32_t apiOverridesChanged = 0;
};

}  // namespace zolma
