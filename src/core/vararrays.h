// Sizing and growth of the variable arrays, the row arrays and the per-set
// arrays, and the merge that re-lays the variables after run-time set growth.
// Statuses are the block manager's unless said otherwise.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

inline constexpr double kNotSetMarker = 1.2345678806304932;
inline constexpr std::int32_t kUnsetMark = 2147483640;
inline constexpr std::int32_t kSetGrowth = 32;  // grwset_$IGROW

// Sets every per-variable block to n elements (n = 0 releases them). No element
// is initialised.
void setvarblocks_(Workspace& ws, EnvState& st, std::int32_t n, int& status);
// Grows the variable arrays by max(n, 256); runs the merge when sets grew.
// Status 0 or 2.
void grwvr3_(Workspace& ws, EnvState& st, std::int32_t n, int& status);
// Re-lays the variables after run-time set growth, with n more capacity. Status
// 0 or 1 (the old arrays are then kept as they were).
void mergedynamicsetattributes_(Workspace& ws, EnvState& st, std::int32_t n, int& status);
// Sets every per-row block to n rows (row start n + 1).
void setrowmemblocks_(Workspace& ws, EnvState& st, std::int32_t n, int& status);
// Grows the row arrays to max(n, 256) rows (never below the current capacity)
// and initialises the new rows.
void grwrow_(Workspace& ws, EnvState& st, std::int32_t n, int& status);
// Grows every per-set array by 32 sets.
void grwset_(Workspace& ws, EnvState& st, int& status);

// The initial upper bound of a new variable: +1e307 under NONNEG 1, else -1e307.
double defaultUpperBound(const EnvState& st);

}  // namespace zolma
