// The RANGE report and the range queries: how far each objective coefficient
// and each right-hand side may move while the optimal basis stays the same.
#pragma once

#include <array>
#include <cstdint>

#include "core/types.h"

namespace zolma {

// Results of the queries.
inline constexpr int kRangeDone = 0;         // ranged
inline constexpr int kRangeNonlinear = 1;    // nonlinear item: current 0
inline constexpr int kRangeNotInModel = 2;   // not a solver column or row: 1e30, 1e30
inline constexpr int kRangeUnavailable = 3;  // no ranges were computed: 0, 0

// Variable `variable`'s objective coefficient and its allowable increase and
// decrease. options bit 0 applies the zero tolerance. With result 2 current is
// left as it was; with result 3 (the last solve left no ranges: another status,
// an integer or a nonlinear model) current is set and both ranges are 0.
int getrangevar_(const Workspace& ws, const EnvState& st, std::int32_t variable, int options,
                 double& current, double& increase, double& decrease);
// The same for row `row`'s right-hand side. The objective row has no
// constraint to move: its current value is the objective's constant and both
// ranges are 1e30.
int getrangerow_(const Workspace& ws, const EnvState& st, std::int32_t row, int options,
                 double& current, double& increase, double& decrease);
// The ranging index of the row at `position` of the solver order: 1 the
// objective, the library's constraints from 2; 0 for a solved-out row or a
// position outside the rows.
std::int32_t rangingIndex(const Workspace& ws, const EnvState& st, std::int32_t position);

// The report (messages 237, 239 or 88 on failure).
void range_(Workspace& ws, EnvState& st);
// One item line: item > 0 a variable, <= 0 minus a row; values current,
// increase, decrease.
void prline_(Workspace& ws, EnvState& st, int nameWidth, std::int32_t item,
             const std::array<double, 3>& values, bool nonlinear);

}  // namespace zolma
