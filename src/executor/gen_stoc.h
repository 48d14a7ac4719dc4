// The stochastic declarations of generation runs (@SPSTGVAR and its sisters) and
// the scenario functions of the executor (@SPLOADSCENE, @SPNUMSCENE,
// @SPPRBSCENE, @SPMEAN, @SPSTDDEV, @SPMIN, @SPMAX).
#pragma once

#include <cstdint>

#include "base/types.h"
#include "executor/xecutes_frame.h"

namespace zolma {


// Any stochastic declaration opcode, at f.ip.
Step xecuteStochasticDeclaration(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op);
// Opcodes 130..132 and 301..304.
Step xecuteScenarioFunction(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op);

// The members of attribute a's set and the variable of member m (1-based).
std::int32_t attributeMembers(const Workspace& ws, const EnvState& st, std::int32_t a);
std::int32_t attributeElement(const Workspace& ws, const EnvState& st, std::int32_t a, std::int32_t m);

}  // namespace zolma
