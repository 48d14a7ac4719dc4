// Helpers shared by the generation statements' files: error codes, the row
// state, stepping over LINEMARKs, raising argument errors and growing buffers.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "executor/xecutes_frame.h"

namespace zolma {

inline constexpr std::int32_t kErrWarnUse = 1;
inline constexpr std::int32_t kErrSosLabelText = 3;
inline constexpr std::int32_t kErrDomainFunction = 8;
inline constexpr std::int32_t kErrBoundMagnitude = 11;
inline constexpr std::int32_t kErrBoundConflict = 12;
inline constexpr std::int32_t kErrObjectives = 15;
inline constexpr std::int32_t kErrCalcFormat = 18;
inline constexpr std::int32_t kErrBufferMemory = 19;
inline constexpr std::int32_t kErrLabelLength = 35;
inline constexpr std::int32_t kErrLabelType = 36;
inline constexpr std::int32_t kErrBlockRow = 119;
inline constexpr std::int32_t kErrUnexpected = 58;

// BEGROW, ROWNAME and ENDROW.
Step xecuteRowStatement(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op);
// BND, SLBND, SUBND, BIN, GIN, FREE, SEMIC, SOS1..SOS3, CARD and PRIORITY.
Step xecuteDeclaration(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op);
// The SOS and cardinality part of a declaration: label (entry 1), member (entry 2).
Step declareSosMember(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t setType);
// Appends to the semicontinuous and priority lists; false when a block cannot grow.
bool appendSemicontinuous(Workspace& ws, EnvState& st, std::int32_t x, double lower,
                          double upper);
bool appendPriority(Workspace& ws, EnvState& st, std::int32_t x, std::int32_t priority);
// @WARN and @BLOCKROW.
Step xecuteWarn(Workspace& ws, EnvState& st, ExecutorFrame& f);
Step xecuteBlockRow(Workspace& ws, EnvState& st, ExecutorFrame& f);
// PUSHSR.
Step pushRowReference(Workspace& ws, EnvState& st, ExecutorFrame& f);
// @INSERT.
Step xecuteInsert(Workspace& ws, EnvState& st, ExecutorFrame& f);

// Leaves the row: the instructions after it count as outside any row.
inline void leaveRow(ExecutorFrame& f) {
  f.inRow = false;
  f.rowUnfixedRef = false;
}

// A declaration acts only in the pass in which its row is new.
inline bool rowIsNew(const ExecutorFrame& f) { return f.nailrw == f.ipass - 1; }

// The position of the first instruction after f.ip that is not a LINEMARK.
std::int32_t nextPastLinemarks(const Workspace& ws, const ExecutorFrame& f);
// Moves f.ip over the LINEMARKs (and no-op -15 pairs) that follow, keeping the
// last line number.
void stepOverLinemarks(const Workspace& ws, ExecutorFrame& f);
// Raises the pending error of the first of entries 1..depth that carries one:
// kStop with that error's code, kNext when none carries one.
Step raisePendingArguments(Workspace& ws, EnvState& st, ExecutorFrame& f);
// The value at stack entry k when it is known: a number, or a variable fixed
// already. False for a text or anything that depends on unfixed variables.
bool knownArgument(Workspace& ws, EnvState& st, const ExecutorFrame& f, std::int32_t k,
                   double& value);
// Grows a C-heap integer buffer so that it holds `needed` entries: to twice
// that, at least `floor`. False when it cannot grow or `needed` passes the
// largest count (the buffer then stays as it was).
bool growBuffer(void*& address, std::int64_t& capacity, std::int64_t needed, std::int64_t floor);
// Grows a Workspace block of the type (2 integers, 6 doubles) to n elements.
bool growBlock(Workspace& ws, EnvState& st, int type, std::int64_t n, BlockHandle& handle);

}  // namespace zolma
