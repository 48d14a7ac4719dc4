// Token attributes of the statement compiler, indexed by token number: the opcode a
// token emits (NSYM2KODE), its argument count (NARGS), whether it may be used in
// the model part outside CALC, DATA, INIT, SETS, links and outputs (NMODELOK), and
// whether an expression that uses it may run on several threads (NPAROK).
#pragma once

#include <cstdint>
#include <span>

namespace zolma {

inline constexpr std::int32_t kNoOpcode = -1000;  // the token emits no instruction
inline constexpr std::int32_t kVariableArgs = -1; // NARGS of a function with any count

// Entries 1..334 (entry 0 unused).
std::span<const std::int32_t> nsym2kode();
std::span<const std::int32_t> nargs();
std::span<const std::int32_t> nparok();
// 291 entries for tokens 44..334: entry t-43 (1-based) for token t.
std::span<const std::int32_t> nmodelok();

// The same values for one token; tokens outside 1..334 give kNoOpcode and 0.
std::int32_t tokenOpcode(int token);
std::int32_t tokenArgCount(int token);
// 1 when the token may be used in the model part; tokens below 44 always may.
std::int32_t tokenModelOk(int token);
std::int32_t tokenThreadSafe(int token);

}  // namespace zolma
