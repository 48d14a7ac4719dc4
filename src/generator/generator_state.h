// The EnvState's record of the generator: the generated rows' tables that the
// row arrays do not hold, the row and variable order with the solved-out pairs
// first, the analyzer's lists and the scalar model.
//
// The GeneratedRowTable is split between this record and the row arrays of the
// model tables: rows.rowStart is FrameStart (capacity + 1 entries), rows.indexList
// the FrameValues, rows.nameNumber RowNameNumber, rows.rowInt1 CodeStart,
// rows.signCode NRTYPE, rows.rowMap RowOrder, rows.rowInt4 RowPosition,
// rows.rowInt6 ColumnStart (NUMCON + 1 entries, NUMCON < capacity), rows.rowInt7
// EqualityVariableCount, rows.blockNumber RowBlock; model.rowCount is NUMCON.
// vars.firstReference is VariableFixPass.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "generator/scalar_model.h"

namespace zolma {

struct GeneratorState {
  // The ExpressionTable's capacity and its thread-safe flags (int block, 1 when
  // expression k may run on several threads); the starts are comp.expressionStarts.
  std::int32_t expressionCapacity = 0;
  BlockHandle threadSafeFlags = 0;
  // Frame values used and allocated in rows.indexList.
  std::int32_t frameValueCount = 0;
  std::int32_t frameValueCapacity = 0;
  // Variables of every row, rows one after another (int block).
  BlockHandle columnList = 0;
  std::int32_t columnListCount = 0;
  std::int32_t columnListCapacity = 0;
  std::int32_t objectiveRow = 0;  // 0: no objective
  // Position to variable and variable to position (int blocks of orderCapacity).
  BlockHandle variableOrder = 0;
  BlockHandle variablePosition = 0;
  std::int32_t orderCapacity = 0;
  // Each row's value at the current variable values (double block, row capacity).
  BlockHandle rowValue = 0;
  std::int32_t rowValueCapacity = 0;
  // Rows solved out (each fixed one variable); their pairs lead both orders.
  std::int32_t solvedOutCount = 0;
  // (row, variable) pairs whose root was not unique, in solving order.
  BlockHandle nonUniqueRoots = 0;
  std::int32_t nonUniqueRootCount = 0;
  // One character per variable: 1 for a variable of an @POSD matrix.
  BlockHandle posdVariableFlags = 0;
  // One int per variable: 1 bars it from being solved out (set by the generate
  // step after non-unique roots).
  BlockHandle noSubstituteFlags = 0;
  std::int32_t noSubstituteCount = 0;
  // Chance-constraint rows: (row, chance set) pairs, ints 2k-1 and 2k.
  BlockHandle chanceRows = 0;
  std::int32_t chanceRowCount = 0;
  std::int32_t chanceRowCapacity = 0;
  // Random variables placed behind the other remaining variables.
  std::int32_t randomVariableCount = 0;
  std::int32_t passNumber = 0;
  // The unclassified flag of the most recent matching (-1: a row could not be
  // classified for some candidate).
  std::int32_t unclassifiedFlag = 0;
  // The first classifier fault of the latest matching: status, row, variable.
  std::int32_t classifierFault = 0;
  std::int32_t classifierFaultRow = 0;
  std::int32_t classifierFaultVariable = 0;
  ScalarModel scalar;  // filled by the scalarizer
};

}  // namespace zolma
