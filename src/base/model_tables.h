// The compiled model's core tables in the EnvState: counts, the name stores, the
// set tables, the variable and row arrays and the compiler's index-name stack.
// Every "handle" field names a Workspace block (0 = none); per-set arrays are
// 1-based integer blocks indexed by set number (LXSTUB, LASTUB, dependencyStart
// and conditionStart also have an entry setCount + 1).
#pragma once

#include <array>
#include <cstdint>

#include "base/types.h"

namespace zolma {

// A numbered table of 64-character names (type-7 block, 8 units per name) with
// an open-addressing hash table of name numbers beside it (type-2 block).
struct NameStore {
  BlockHandle nameBlock = 0;
  std::int32_t nameCount = 0;
  std::int32_t nameCapacity = 0;
  BlockHandle hashBlock = 0;
  std::int32_t hashSize = 0;  // 0 or a prime >= 67
};

// The set-index names in scope in the statement being compiled (name kind 3).
inline constexpr int kIndexStackDepth = 48;
struct IndexStack {
  std::array<char, kIndexStackDepth * kNameWidth> names{};  // entry k at (k-1)*64
  std::int32_t count = 0;
};

struct SetTables {
  NameStore ksname;                      // KSNAME: set names; number = set number
  BlockHandle lxstub = 0;                // LXSTUB
  BlockHandle ndxstb = 0;                // NDXSTB: primitive sets under each set
  BlockHandle lastub = 0;                // LASTUB: first attribute of the set
  BlockHandle idownr = 0;                // IDOWNR: owner set, per attribute
  BlockHandle inxntr = 0;                // INXNTR: first member name (primitive)
  BlockHandle inantr = 0;                // INANTR: first attribute variable
  BlockHandle ihsmnmems = 0;             // IHSMNMEMS: member count
  BlockHandle itsdns = 0;                // ITSDNS: -2 range, -1 dense, 0 sparse
  BlockHandle setAllocated = 0;
  BlockHandle dependencyStart = 0;
  BlockHandle dependencyList = 0;        // parent sets as declared
  BlockHandle conditionStart = 0;
  BlockHandle conditionCode = 0;         // CodeStream of membership conditions
  BlockHandle ihsmlist = 0;              // IHSMLIST: tuple-store handle per set
  BlockHandle tupleCapacity = 0;
  BlockHandle bucketBlock = 0;           // member-hash handle per set
  BlockHandle bucketSize = 0;
  BlockHandle addedMemberCount = 0;
  BlockHandle addedMemberVariables = 0;  // handle per set
  BlockHandle addedMemberCapacity = 0;
  std::int32_t setCapacity = 0;
  std::int32_t attributeCount = 0;
  std::int32_t setsGrew = 0;
  // Statistics of the set listing; lookups from worker threads add to them
  // through std::atomic_ref.
  std::int64_t setLookups = 0;
  std::int64_t setCollisions = 0;
  std::int32_t setRehashes = 0;
};

// Parallel per-variable blocks, all of `capacity` elements. Scalar variables
// sit at 1..scalarVariableCount, attribute variables at the top
// capacity - attributeVariables + 1 .. capacity.
struct VariableArrays {
  std::int32_t capacity = 0;
  std::int32_t attributeVariables = 0;
  BlockHandle value = 0;           // doubles
  BlockHandle firstReference = 0;  // integers
  BlockHandle status = 0;          // integers, codes 0 1 2 4 5 6
  BlockHandle integerFlag = 0;     // integers
  BlockHandle reducedCost = 0;     // doubles
  BlockHandle lower = 0;           // doubles
  BlockHandle upper = 0;           // doubles
  BlockHandle stage = 0;           // integers, only when stages exist
  BlockHandle stage2 = 0;
  BlockHandle stage3 = 0;
  // Run-time input lists (data values and starting values): variable indexes.
  BlockHandle dataInputList = 0;
  std::int32_t dataInputCount = 0;
  BlockHandle startInputList = 0;
  std::int32_t startInputCount = 0;
};

// Parallel per-row blocks of `capacity` rows (rowStart has capacity + 1).
struct RowArrays {
  std::int32_t capacity = 0;
  BlockHandle rowStart = 0;
  BlockHandle rowInt1 = 0;
  BlockHandle signCode = 0;
  BlockHandle rowMap = 0;
  BlockHandle rowInt4 = 0;
  BlockHandle nameNumber = 0;  // 0 for an unnamed row
  BlockHandle rowInt6 = 0;
  BlockHandle rowInt7 = 0;
  BlockHandle slack = 0;       // doubles
  BlockHandle dual = 0;        // doubles
  BlockHandle stage = 0;       // only when stages exist
  BlockHandle stage2 = 0;
  BlockHandle stage3 = 0;
  BlockHandle blockNumber = 0;  // only when the row block structure is in use
  std::int32_t blockStructureCount = 0;
  // Per row: k primitive sets then k member positions, from rowStart(r).
  BlockHandle indexList = 0;
  // Per row name: the number of indices its rows carry.
  BlockHandle nameIndexCounts = 0;
  std::int32_t lastFoundRow = 0;  // getrx2_ resumes after it
};

struct ModelTables {
  std::int32_t setCount = 0;
  std::int32_t variableCount = 0;
  std::int32_t scalarVariableCount = 0;
  std::int32_t rowCount = 0;
  std::int32_t generatedVariables = 0;
  std::int32_t generatedRows = 0;
  std::int32_t nameEncodingMode = 0;  // 11
  // Digits of generated names (_C..., _R...); the generator narrows them.
  std::int32_t variableNameWidth = 32;
  std::int32_t rowNameWidth = 32;
  // 1 where a name read from data may begin with a digit.
  std::int32_t nameStartFlag = 0;

  NameStore kaname;  // attribute names
  NameStore kpname;  // member names of every primitive set
  NameStore scalarVariableNames;
  NameStore rowNames;
  NameStore submodelNames;
  NameStore sosSetNames;
  NameStore distributionNames;
  NameStore liveDistributionNames;
  NameStore chanceSetNames;
  NameStore procedureNames;
  IndexStack indexStack;

  SetTables sets;
  VariableArrays vars;
  RowArrays rows;
};

}  // namespace zolma
