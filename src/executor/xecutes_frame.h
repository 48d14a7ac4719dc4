// The state of one executor run (ExecutorFrame): instruction position, operand
// stack, heap-text list, pending-error store, row state, CALC capture and the
// condition blocks met in compact form. It is private to one call of xecutes_p_; handlers read and write it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/types.h"
#include "executor/pending.h"
#include "core/message_state.h"

namespace zolma {

struct ExecutorWorkingBlocks;

inline constexpr std::int32_t kStackEntries = 512;
inline constexpr std::int32_t kStackLimit = 510;   // depth at which a run stops
inline constexpr std::int32_t MXTEXTHAND = 128;    // heap texts per run
inline constexpr std::int32_t kFrameSlots = 512;
inline constexpr std::int32_t MXFRST = 32;         // loop levels
inline constexpr std::int32_t kLoopEntries = 20;   // nested set loops
inline constexpr std::int32_t kIndexValues = 60;   // index frame slots the loops may use

inline constexpr std::int32_t kGuardUnknown = -2;
inline constexpr std::int32_t kNoGuard = -1;

// One active set loop: primitive sets step -1 from cursor 0 to end = member
// count; derived sets step d (the dimension) from 1 - d to count x d.
struct LoopEntry {
  std::int32_t set = 0;
  std::int32_t end = 0;
  std::int32_t step = 0;
  std::int32_t cursor = 0;
  // Generation mode, where sets do not change while a loop runs: a derived set's
  // tuple list (0 for a dense set) and a dense set's first cursor position.
  BlockHandle tuples = 0;
  std::int32_t first = 0;
  // Generation mode: the condition block that opens the loop's body and sends
  // failing members back to the GETNEXT (its entry in the run's compact
  // conditions, kNoGuard for none), and the source line its visit leaves.
  std::int32_t guard = kGuardUnknown;
  std::int32_t guardLine = -1;
};

inline constexpr int kMemoSubscripts = 3;

// One instruction of a condition in compact form: its kind, two integer
// operands and a number. An element lookup keeps its latest result (subscripts,
// value, fix pass) for the members of one loop step (see memoEpoch).
struct CondOp {
  std::int32_t kind;
  std::int32_t a;
  std::int32_t b;
  double v;
  std::uint32_t epoch = 0;
  std::int32_t fixPass = 0;
  double value = 0.0;
  std::array<double, kMemoSubscripts> key{};
};

inline constexpr int kMaxCondOps = 64;
inline constexpr std::size_t kMaxCompactConditions = 32;

// A condition block of the run's code: where its BEGCND and its IFGOTO are,
// whether the compact form can run it, and that form.
struct CompactCondition {
  std::int32_t begin = 0;
  std::int32_t ifGoto = 0;
  bool usable = false;
  std::int32_t line = -1;        // the last LINEMARK of the block, or -1
  int deepest = 0;               // the most values the block stacks at once
  int count = 0;
  std::array<CondOp, kMaxCondOps> ops;
};

// Status of a handler: go on with the next instruction, or end the run with the
// frame's ierr.
enum class Step { kNext, kStop };

// The operand stack as parallel arrays, entries 1..kStackEntries (index 0 unused),
// so that a field array can be handed to the pending-error routines.
// Only entries 0 and 1 start cleared: every push writes all four fields of its
// entry, so an entry above the top is written before it is read, and the end of a
// run reads entry 1 even when nothing was pushed. Clearing all 10 KB on every run
// (one per generated row) cost more than many a row's whole run.
struct OperandStack {
  OperandStack() noexcept {
    for (std::size_t k = 0; k <= 1; ++k) {
      value[k] = 0.0;
      type[k] = ref[k] = pending[k] = 0;
    }
  }
  std::array<double, kStackEntries + 1> value;
  std::array<std::int32_t, kStackEntries + 1> type;
  std::array<std::int32_t, kStackEntries + 1> ref;
  std::array<std::int32_t, kStackEntries + 1> pending;
  std::int32_t depth = 0;
};

struct ExecutorFrame {
  // Declared, so that a value-initialized frame is not cleared as a whole first:
  // every member has its own initializer.
  ExecutorFrame() noexcept {}
  std::int32_t ip = 0;    // position of the instruction or operand word being read
  std::int32_t iend = 0;  // last position of the range
  std::int64_t codeBase = 0;  // Workspace word (1-based) of the CodeStream block's start
  std::int64_t codeWords = 0; // words in that block (0: no block)
  // Set by a read outside the block (codeAt then reads nothing); the run stops.
  mutable bool codeOverrun = false;
  bool calcMode = false;
  std::int32_t ipass = 1;
  OperandStack stack;
  std::array<BlockHandle, MXTEXTHAND> texts;  // heap texts 0..textCount-1, newest last
  std::int32_t textCount = 0;
  PendingErrorTable pend;
  ErrorRecord* eerr = nullptr;  // the caller's record
  std::int32_t ierr = 0;
  std::int32_t lineno = 0;
  // Index frame: member positions of the running set loops, 1..frameTop.
  std::array<std::int32_t, kFrameSlots + 1> frame{};
  std::int32_t frameTop = 0;
  std::array<LoopEntry, kLoopEntries + 1> loops{};  // 1..loopCount, innermost last
  std::int32_t loopCount = 0;
  // Loop levels 1..loopLevel: the pass since which each level's data are known,
  // and whether its conditions could all be decided.
  std::array<std::int32_t, MXFRST + 1> knownSince{};
  std::array<bool, MXFRST + 1> determinable{};
  std::int32_t loopLevel = 1;
  std::int32_t condDepth = 0;
  std::int32_t pollCounter = 0;  // jumps since the last interrupt poll
  bool notDone = false;          // rows or conditions left undetermined
  // Generation bookkeeping of the row being recorded.
  std::int32_t* varmark = nullptr;  // per variable, 1 while listed in the row
  std::int32_t* varlist = nullptr;  // the row's variables, 1..markCount
  std::int32_t markCount = 0;
  std::int32_t nailrw = 0;          // latest fix pass the row's conditions read
  bool notdfl = false;              // a condition reads a variable never fixed
  std::int32_t rownam = 0;
  std::int32_t rowStart = 0;        // code position at which the row's code starts
  // The rows a generation run recorded, in the caller's buffers, with the
  // entries used and allocated in each (row tables: one capacity for all five).
  ExecutorWorkingBlocks* blocks = nullptr;
  std::int32_t numdef = 0;
  std::int32_t nobjrow = 0;
  bool warnDefer = false;           // a @WARN condition could not be decided yet
  std::int64_t rowCapacity = 0;
  std::int64_t frmwrdCount = 0;
  std::int64_t frmwrdCapacity = 0;
  std::int64_t rowvarCount = 0;
  std::int64_t rowvarCapacity = 0;
  std::int64_t blkrowCount = 0;
  std::int64_t blkrowCapacity = 0;
  std::int64_t stgrecCount = 0;
  std::int64_t stgrecCapacity = 0;
  std::int64_t chnrecCount = 0;
  std::int64_t chnrecCapacity = 0;
  // Row state read by the pushes.
  bool inRow = false;
  bool rowUnfixedRef = false;
  // The assignment captured by SUB for the ENDROW of a CALC statement.
  bool captured = false;
  std::int32_t captureVariable = 0;
  double captureValue = 0.0;
  // The condition blocks of a generation run met so far, in compact form, and
  // the number of the current GETNEXT step, whose member tests may reuse the
  // element lookups of earlier members: nothing else runs between them.
  std::vector<CompactCondition> conditions;
  std::uint32_t memoEpoch = 0;
};

// The CodeStream word at position p (1-based within the block). A position
// outside the block reads nothing: it gives 0 and marks the frame overrun.
inline std::int32_t codeAt(const Workspace& ws, const ExecutorFrame& f, std::int64_t p) {
  if (p < 1 || p > f.codeWords) {
    f.codeOverrun = true;
    return 0;
  }
  return ws.base[f.codeBase + p - 2];
}

// Recomputes the code base and size after a block operation (blocks may have moved).
void refreshCodeBase(const EnvState& st, ExecutorFrame& f);

}  // namespace zolma
