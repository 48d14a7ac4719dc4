// Row-variable matching and block order: equality rows matched to variables
// they may fix (maximum transversal), the matched pairs split into strong
// components in lower block-triangular order, and single rows moved out of the
// way of the bumps. Arrays are 1-based: element k of an array a is a[k - 1].
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// Matches the equality rows at positions 1..n (RowOrder) to variables 1..m.
// assignment(v) := position of v's row (0 unmatched); matched := number of
// matched rows (0 after an interrupt, interrupted := -1). unclassified := -1 when
// the dependence classifier could not classify some candidate. classifierFault
// holds the first classifier status that stopped a classification (0 none).
void trnrec_(Workspace& ws, EnvState& st, const std::int32_t& m, const std::int32_t& n,
             const std::int32_t* columns, const std::int32_t& columnCount,
             const std::int32_t* rowStart, const std::int32_t* rowLength,
             std::int32_t* assignment, std::int32_t& matched, std::int32_t* predecessor,
             std::int32_t* lookAhead, std::int32_t* visited, std::int32_t* scanRest,
             std::int32_t& unclassified, std::int32_t& interrupted);

// Strong components of the dependency graph over nodes 1..a (Tarjan), numbered
// in lower block-triangular order.
void bumps_(const std::int32_t& a, const std::int32_t& edgeCount, const std::int32_t* edgeStart,
            const std::int32_t* edgeEnd, const std::int32_t* edges, std::int32_t* order,
            std::int32_t* visitNumber, std::int32_t* blockStart, std::int32_t* lowLink,
            std::int32_t* parent, std::int32_t& blocks);

// Moves single rows that need no bump in front of every bump, and single rows
// needed by no bump behind them all; rewrites order and blockStart in place.
void minbmp_(const std::int32_t& a, const std::int32_t* edges, const std::int32_t* edgeStart,
             const std::int32_t& edgeCount, const std::int32_t* edgeEnd,
             const std::int32_t& blocks, std::int32_t* order, std::int32_t* blockStart,
             std::int32_t* marks, std::int32_t* newOrder, std::int32_t* newBlockStart);

// True when the variable is barred from being solved out.
bool varisnosub_(Workspace& ws, EnvState& st, const std::int32_t& variable);

// The first classifier fault met by the latest trnrec_ (0 none), with its row
// and variable; the analyzer reports it.
struct ClassifierFault {
  int status = 0;
  std::int32_t row = 0;
  std::int32_t variable = 0;
};
ClassifierFault lastClassifierFault(const EnvState& st);

}  // namespace zolma
