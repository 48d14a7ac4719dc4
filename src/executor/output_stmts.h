// Output statements of the executor: @WRITE and @WRITEFOR print their items to
// the current output; @FORMAT, @NEWLINE, @NAME and @STRLEN build the texts and
// lengths they print.
#pragma once

#include <cstdint>
#include <span>

#include "base/types.h"
#include "executor/xecutes_frame.h"

namespace zolma {

inline constexpr std::int32_t kOpFormat = 89;
inline constexpr std::int32_t kOpStrlen = 90;
inline constexpr std::int32_t kOpNewline = 91;
inline constexpr std::int32_t kOpName = 93;
inline constexpr std::int32_t kOpWrite = 94;

inline constexpr std::int32_t kErrNumericArgument = 23;
inline constexpr std::int32_t kErrNameArgument = 25;
inline constexpr std::int32_t kErrFormat = 26;

// True when the NUL-ended format is exactly "%", at most one flag (blank - + #),
// at most two width digits, an optional "." with at most two precision digits,
// and a conversion letter: f e E g G for a number, s for a text. "F" and "S" are
// rewritten to "f" and "s" in place. A format that ends before its letter, or
// has anything after it, is refused, so that an accepted format is always one
// bounded conversion of the value's kind.
bool formatok_(std::span<char> format, bool valueIsNumber);

// Runs the output instruction (WRITE, WRITEFOR, FORMAT, NEWLINE, NAME, STRLEN) at
// f.ip, leaving f.ip on its last word.
Step xecuteOutput(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op);

}  // namespace zolma
