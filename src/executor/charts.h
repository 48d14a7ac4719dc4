// The executor's chart statements: @CHART (CHART), the chart functions
// (CHARTBAR .. CHARTSURFACE, gathered by chart2_) and the procedure charts
// (CHARTPCURVE, CHARTPCONTOU, CHARTPSURFAC, sampled by chartp_). Each gathers
// its data from the model and hands it to the chart back end (core/charts.h).
#pragma once

#include <cstdint>

#include "base/types.h"
#include "executor/xecutes_frame.h"

namespace zolma {

inline constexpr std::int32_t kOpChart = 169;
inline constexpr std::int32_t kOpChartBar = 256;
inline constexpr std::int32_t kOpChartSurface = 267;
inline constexpr std::int32_t kOpChartPCurve = 268;
inline constexpr std::int32_t kOpChartPSurface = 270;

// Executor error codes of the chart statements.
inline constexpr std::int32_t kErrChartBackEnd = 108;   // message 329
inline constexpr std::int32_t kErrChartType = 109;      // message 330
inline constexpr std::int32_t kErrChartArgument = 110;  // message 331

// Runs the chart instruction at f.ip (one operand word n: the top n entries),
// leaving f.ip on that word. On success the n operands leave the stack and the
// run's heap texts are released.
Step xecuteChart(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op);

// Gathers and loads chart function `op` from the n operand fields. error: 0,
// 1 a wrong operand, 2 a back-end operation answered false, 3 a set or an
// attribute could not be read.
void chart2_(Workspace& ws, EnvState& st, std::int32_t op, std::int32_t n, const double* values,
             const std::int32_t* refs, const std::int32_t* types, std::int32_t& error);

// Samples and loads procedure chart `op`. error: 0, 110 a wrong operand, 108 a
// false answer of the back end, 22 no memory, or a failed run's own code.
void chartp_(Workspace& ws, EnvState& st, std::int32_t op, std::int32_t n, const double* values,
             const std::int32_t* refs, const std::int32_t* types, std::int32_t& error);

}  // namespace zolma
