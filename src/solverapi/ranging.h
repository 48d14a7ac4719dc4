// The range queries on the last solve: how far each objective coefficient and
// each right-hand side may move while the optimal basis stays the same.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// Results of the queries.
inline constexpr int kRangeDone = 0;         // ranged
inline constexpr int kRangeNonlinear = 1;    // nonlinear item: current 0
inline constexpr int kRangeNotInModel = 2;   // not a solver column or row: 1e30, 1e30
inline constexpr int kRangeUnavailable = 3;  // no ranges were computed: 0, 0

// An unlimited range.
inline constexpr double kRangeUnlimited = 1e30;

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

// True when the last solve left ranges: the arrays exist and the model was linear
// and continuous (they are made for a model with quadratic terms too but left
// unfilled).
bool rangesFilled(const EnvState& st);

}  // namespace zolma
