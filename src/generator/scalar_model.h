// The scalar model: the instruction lists, constants, row, objective and
// variable-type arrays that the scalarizer builds for the solver library, the
// convex-row store, and the figures the generate step records of the loaded
// model.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// One array of the scalar model: a C-heap buffer when C memory is on (address),
// else a Workspace block (handle). At most one of the two is set; elements are
// 1-based. The element type is fixed by the field that holds the array.
struct ScalarArray {
  void* address = nullptr;
  BlockHandle handle = 0;
};

// Rows marked convex (kind 1) or concave (kind 2), in scalarization order;
// C-heap int arrays sharing one count and capacity.
struct ConvexRowStore {
  void* rows = nullptr;
  void* kinds = nullptr;
  std::int64_t count = 0;
  std::int64_t capacity = 0;
};

// Figures of the generated model that the generate step records.
struct GenerateFigures {
  std::int32_t parameterCount = 0;     // DATA-fixed variables kept as parameters
  std::int32_t emptyColumnCount = 0;   // columns without any coefficient
  std::int32_t generatedRowCount = 0;  // solver rows + 1
  std::int32_t generatedColumnCount = 0;
  std::int32_t integerVariableCount = 0;
  std::int64_t nonzeros = 0;
  std::int64_t nonlinearNonzeros = 0;
  std::int32_t nonlinearRowCount = 0;
  std::int32_t nonlinearVariableCount = 0;
  std::int32_t quadraticCount = 0;
  std::int32_t posdRowCount = 0;       // @POSD constraints appended to the lists
  std::int32_t setCount = 0;           // SOS and cardinality sets loaded
};

// Integer columns, or sets and cardinality constraints, which only branching
// enforces: the solver takes the model as a mixed-integer one whatever its columns.
inline bool solvedByBranching(const GenerateFigures& f) {
  return f.integerVariableCount > 0 || f.setCount > 0;
}

struct ScalarModel {
  // All instruction lists back to back (ints) and their constants (doubles).
  ScalarArray code;
  std::int64_t codeCount = 0;
  std::int64_t codeCapacity = 0;
  ScalarArray constants;
  std::int64_t constantCount = 0;
  std::int64_t constantCapacity = 0;
  // Added to every PUSHNUM operand written through the constant routines: 0 for
  // the whole-model path, the numbers already handed over on the row-by-row path.
  std::int64_t constantBase = 0;
  // Per constraint slot: 0-based begin in the code array, word count, type
  // 'G', 'L' or 'E'.
  ScalarArray rowBegin;
  ScalarArray rowLength;
  ScalarArray rowType;
  std::int32_t objectiveBegin = 0;
  std::int32_t objectiveLength = 0;
  std::int32_t objectiveSense = 0;  // 1 minimise, -1 maximise, 0 not scalarized
  // Per column 1..ColumnCount + 1: type 'C', 'I' or 'B', lower and upper bound.
  ScalarArray varType;
  ScalarArray varLower;
  ScalarArray varUpper;
  // Per scalar row: its solver constraint index (0 for the objective).
  ScalarArray rowMap;
  std::int32_t integerCount = 0;
  std::int32_t binaryCount = 0;
  // Variables that become solver columns; 1 when a dummy row and column were
  // added because the model has no constraint or no column.
  std::int32_t columnCount = 0;
  std::int32_t dummyRowFlag = 0;
  ConvexRowStore convex;
  // The SOS and cardinality sets in the library's form: set begins (sets + 1
  // ints, 0-based), member columns (ints) and type characters.
  ScalarArray sosBegin;
  ScalarArray sosMembers;
  ScalarArray sosTypes;
  GenerateFigures figures;
};

}  // namespace zolma
