// @INTEGRAL: the integral of a function that a procedure computes from X into
// Y, by Simpson's rule with repeated halving of the step (INTEGRAL, opcode 295).
#pragma once

#include <cstdint>

#include "base/types.h"
#include "executor/xecutes_frame.h"

namespace zolma {

inline constexpr std::int32_t kOpIntegral = 295;
inline constexpr std::int32_t kErrIntegralUse = 120;  // message 361

// Runs INTEGRAL on the top five entries (procedure, X, lower, upper, Y) and
// leaves the integral in their place.
Step xecuteIntegral(Workspace& ws, EnvState& st, ExecutorFrame& f);

// The integral of the five operand fields' procedure from lower to upper.
// error: 0; 1 operands of the wrong kinds (result -1.0); else the failure code
// of a run of the procedure (result 0.0).
double integral_(Workspace& ws, EnvState& st, const double* values, const std::int32_t* refs,
                 const std::int32_t* types, std::int32_t& error);

// f(x): sets variable xVar to x, runs the procedure and reads variable yVar;
// both variables get their values back afterwards. 0.0 when the run failed.
double execprocxy_(Workspace& ws, EnvState& st, std::int32_t proc, double x, std::int32_t xVar,
                   std::int32_t yVar, std::int32_t& error);

// Runs a procedure from a function (integration, procedure charts) as a call:
// nested calls count towards the call depth limit (error 7).
void runProcedureCall(Workspace& ws, EnvState& st, std::int32_t proc, std::int32_t& error);

}  // namespace zolma
