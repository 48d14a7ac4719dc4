// The solver link's part of the EnvState: library handles, the status of the last
// solve, the interrupt cause, the APISET overrides, the solver log and parameter
// files and the solve bookkeeping.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "base/types.h"
#include "core/modeltext_state.h"
#include "core/stoc_state.h"

namespace zolma {

// An int that several threads read and write at once; a copy of the state
// copies its value.
class AtomicInt {
 public:
  AtomicInt() = default;
  AtomicInt(const AtomicInt& other) : v_(other.load()) {}
  AtomicInt& operator=(const AtomicInt& other) {
    v_.store(other.load());
    return *this;
  }
  AtomicInt& operator=(std::int32_t v) {
    v_.store(v);
    return *this;
  }
  operator std::int32_t() const { return v_.load(); }
  std::int32_t load() const { return v_.load(); }

 private:
  std::atomic<std::int32_t> v_{0};
};

// Opaque solver library handles, kept at pointer width; null means none.
struct SolverHandles {
  void* env = nullptr;
  void* model = nullptr;
};

// The progress record handed whole to the host's progress hooks, so its layout
// is fixed: 16 ints, then 6 doubles (int k is ints[k-1], double k doubles[k-1]).
// ints: 1 status, 2 final-report flag, 3 SolverKind, 4 iterations, 5 steps (-1
// not counted), 6 host stop request, 7-10 generation counters, 11 generation
// phase, 12 active count (-1 not counted), 15 ModelClass; 13, 14, 16 stay 0.
// doubles: 1 infeasibility, 2 objective, 3 bound, 4 best objective, 5 generation
// progress, 6 minus infinity.
struct SolverStatus {
  std::array<std::int32_t, 16> ints{};
  std::array<double, 6> doubles{};
};

// User overrides of library parameters by id (APISET, @APISET): a double block of
// 3 x count elements, entry k at 3k-2 (id), 3k-1 (0 int, 1 double), 3k (value).
struct ApiParamOverrides {
  std::int32_t count = 0;
  BlockHandle block = 0;
};

// Figures of the loaded model that the generate step records for the parameter
// passing and the status mapping.
struct LoadedModelCounts {
  std::int32_t integerVariables = 0;
  std::int32_t nonlinearVariables = 0;
  std::int32_t nonlinearRows = 0;
  std::int32_t generatedRows = 0;     // rows with the objective
  std::int32_t generatedColumns = 0;
  std::int32_t objectiveRow = 0;      // 0: the model has no objective
  std::int32_t dummyRowFlag = 0;
  std::int32_t sets = 0;              // SOS and cardinality sets
};

// The loaded model is solved as a mixed-integer one (integer columns or sets).
inline bool solvedByBranching(const LoadedModelCounts& c) {
  return c.integerVariables > 0 || c.sets > 0;
}

// The loaded model read back column by column (buildmatrix_). Entry rows: 1 the
// objective, r + 1 library row r (rows from 1), negated for a nonlinear or
// quadratic occurrence. Senses 1 'L' (element 1: minimise), -1 'G' (maximise),
// 0 otherwise.
struct MatrixBlocks {
  BlockHandle entryValues = 0;       // doubles, capacity
  BlockHandle entryRows = 0;         // ints, capacity
  BlockHandle columnStarts = 0;      // ints, columns + 1
  BlockHandle rightHandSides = 0;    // doubles, rows + 2 (element 1 objective constant)
  BlockHandle rowSenses = 0;         // ints, rows + 2
  BlockHandle lowerBounds = 0;       // doubles, columns
  BlockHandle boundRanges = 0;       // doubles, columns (upper - lower)
  BlockHandle nonlinearRows = 0;     // ints, rows (element 1 the objective)
  BlockHandle nonlinearColumns = 0;  // ints, columns
  BlockHandle objectiveCoefs = 0;    // doubles, columns
  std::int64_t capacity = 0;
  std::int64_t entryCount = 0;       // MatrixEntryCount
};

// Sensitivity ranges of the last solve: A the library's first output (allowable
// increase), B its second (decrease). Objective: one per solver column; rows:
// solver row i at element i + 1.
struct RangeBlocks {
  BlockHandle objectiveA = 0;
  BlockHandle objectiveB = 0;
  BlockHandle rowA = 0;
  BlockHandle rowB = 0;
};

// State of the console iteration line within one solve operation.
struct IterationLineState {
  std::int32_t lineCounter = 0;
  std::int32_t lastLineTime = 0;       // hundredths of a second since midnight
  std::int32_t finalLinePrinted = 0;
};

// The solutions a K-best run found, solution n (1-based) at index n - 1 of the
// lists and at (n - 1) x V of the value stores (V variables) and (n - 1) x R of the
// row stores (R rows including the objective). Only the first KBestCount count.
struct KBestStore {
  std::vector<std::int32_t> status, dualco, iterations;
  std::vector<double> objective, bound, infeasibility;
  std::vector<double> values, reducedCosts;  // n x V
  std::vector<double> slacks, duals;         // n x R
  std::int64_t variables = 0, rows = 0;      // V and R of the stored solutions
};

struct SolverState {
  SolverHandles handles;
  SolverStatus status;
  std::int32_t statusWord = 0;      // SolverStatusCode of the current solution
  double finalObjective = 0.0;
  double finalInfeasibility = 0.0;
  double finalBound = 0.0;
  std::int32_t finalIterations = 0;
  std::int32_t interruptCause = 0;  // 0 none, 1 user, 2 time limit, 3 iteration limit
  std::int32_t modelClass = 0;
  std::int32_t scalarListMemoryFlags = 0;
  std::int32_t solverKind = 0;
  std::int32_t rowSyntaxFlag = 0;
  std::int32_t rowSyntaxCompanion = 0;
  std::int32_t solveNesting = 0;
  std::int32_t highestStage = 0;  // -1 deterministic model
  std::int32_t sampleSizesGiven = 0;  // logical
  std::int32_t apiOverridesChanged = 0;  // logical: the override list changed
  ApiParamOverrides apiOverrides;
  std::int32_t parFileAnnounced = 0;  // logical: the QORDA.PAR notice was printed
  LoadedModelCounts loaded;
  std::int32_t skipBoundFlag = 0;    // logical
  std::int32_t solveActiveFlag = 0;  // logical
  // 1 once a race slot won or was interrupted: the other slots' callbacks read
  // it on their own threads to stop.
  AtomicInt raceStopFlag;
  std::int32_t extraIterationInfo = 0;
  std::int32_t infeasibleScenarioIndex = 0;
  std::array<double, 5> spExpectedValues{};
  IterationLineState iterLine;
  // Solver log and parameter files; a name is NUL-terminated, a single NUL = none.
  std::int32_t solverLogFlag = 0;  // logical, tested by bit 0
  std::array<char, kTextWidth> solverLogName{};
  std::int32_t solverLogLost = 0;  // a line of this solve did not reach the file
  std::int32_t solverParFlag = 0;  // logical
  std::array<char, kTextWidth> solverParName{};
  std::int32_t parFileRead = 0;      // logical: QORDA.PAR was read in this operation

  // The solve operations entry.
  BlockHandle modelCodeStream = 0;    // the model's CodeStream during a request
  std::int32_t calcModelOpCount = 0;  // model operations run by CALC statements
  std::int32_t calcOutputMark = 0;    // output operations after the last CALC generation
  // The model's variables as the last CALC model operation left them, which a
  // command after the CALC section compares to see whether the model that
  // operation generated still stands. calcDataVariables is -1 while that
  // operation generates the model, after it failed, and before any ran.
  std::int32_t calcDataVariables = -1;
  std::int32_t calcDataScalars = 0;
  std::int32_t calcDataExpressions = 0;  // the compiled model's expressions then
  std::vector<std::int32_t> calcDataSubmodels;  // its submodels; none: the whole model
  std::vector<double> calcDataValues;
  std::vector<std::int32_t> calcDataStatus;
  std::int32_t mpiExportFlag = 0;
  std::int32_t kbestCount = 0;
  KBestStore kbest;
  std::int32_t convexProvenFlag = 0;
  std::int32_t primalsAvailable = 0;  // logical
  std::int32_t dualsAvailable = 0;    // logical
  std::int32_t savedApiCount = 0;     // the override list of the outermost request
  BlockHandle savedApiBlock = 0;
  std::array<char, 32> raceWinner{};  // blank: no race named a winner
  std::int32_t storedCause = 0;       // the solve's own InterruptCause while storing
  std::int32_t inforunbResolve = 0;   // logical: inside the re-solve of an INFORUNB answer
  std::int32_t scenarioCount = 0;
  StochasticData stoc;

  MatrixBlocks matrix;
  RangeBlocks ranges;
  std::int32_t blockCount = 0;  // row blocks passed to the library
};

}  // namespace zolma
