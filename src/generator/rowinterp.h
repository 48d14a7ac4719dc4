// The row interpreter: the compiled code of one generated row, run for its
// frame, turned into the row's instruction list with constant parts folded.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

inline constexpr int kMaxFrame = 60;         // set-index values of one row
inline constexpr int kEvalStackDepth = 512;
inline constexpr int kMaxLoopLevels = 20;
inline constexpr int kMaxLiveTexts = 256;

// Interpreter statuses (0 success).
enum RowStatus : int {
  kRowOk = 0,
  kRowWorkspace = 1,
  kRowStackFull = 2,
  kRowTooManyLoops = 3,
  kRowFrameTooLong = 4,
  kRowArithmetic = 5,
  kRowNoMemory = 6,
  kRowVacuousMax = 12,
  kRowSetReference = 13,
  kRowBadOpcode = 14,
  kRowText = 15,
  kRowDateArgument = 16,
};

// Interprets the row whose code starts at codeStart with the frame values.
// The private lists (instruction list, constants) are handed over in every
// case, trimmed to their counts; the caller frees them with rlsblkcm_.
void exec_p_(Workspace& ws, EnvState& st, std::int32_t codeStart, const std::int32_t* frame,
             std::int32_t frameLength, std::int32_t& convexKind, std::int32_t& randomFlag,
             void*& codeList, std::int64_t& codeCount, void*& constList,
             std::int64_t& constCount, int& status);

// The serial form: appends the row's list to the EnvState's code array and its
// constants to the constants array (through checkfreeins_, addscalarins_ and
// addconsttolist_); a status-5 failure also leaves the instruction position in
// ErrorRecord int 1.
void exec_(Workspace& ws, EnvState& st, std::int32_t codeStart, const std::int32_t* frame,
           std::int32_t frameLength, std::int32_t& convexKind, std::int32_t& randomFlag,
           int& status);

}  // namespace zolma
