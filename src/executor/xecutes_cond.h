// Set conditions of the executor's generation runs in compact form: a condition
// block (BEGCND .. ENDCND, then IFGOTO) made only of index values, numbers,
// fixed attribute elements and variables and the plain operators is translated
// once per run and then evaluated on a local stack for every loop member.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "executor/xecutes_frame.h"

namespace zolma {

// The entry in f.conditions of the block whose BEGCND is at `begin`, translated
// on its first use; -1 once the run has met kMaxCompactConditions blocks, so
// that the search stays short.
std::int32_t compactConditionAt(const Workspace& ws, const EnvState& st, ExecutorFrame& f,
                                std::int32_t begin);

// With f.ip on a BEGCND of a generation run: when every value of the block is
// a known number, evaluates the block and runs its IFGOTO, and gives true with
// `step` the IFGOTO's; false, with nothing changed, when the block must be run
// instruction by instruction.
bool xecuteCompactCondition(Workspace& ws, EnvState& st, ExecutorFrame& f, Step& step);

// A loop member of a generation run, tested by the condition block that guards
// the loop's body (see LoopEntry::guard): taken, with f.ip on the guard's last
// word; skipped, as the guard's IFGOTO would send it back to the GETNEXT; or
// left to the dispatch loop (no guard, or a value the compact form cannot use),
// with nothing changed.
enum class MemberTest { kTaken, kSkip, kRun };
MemberTest testMember(Workspace& ws, EnvState& st, ExecutorFrame& f, LoopEntry& e,
                      std::int32_t offsetWord);

}  // namespace zolma
