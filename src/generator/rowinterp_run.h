// The state of one run of the row interpreter, shared by its files: the output
// sink, the folding level, the evaluation stack, the set loops and the texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/element.h"
#include "base/envstate.h"
#include "base/types.h"
#include "generator/rowinterp.h"

namespace zolma {

// Operand type codes of the evaluation stack.
inline constexpr std::int32_t kEvalNumber = -16000;
inline constexpr std::int32_t kEvalText = -16001;
inline constexpr std::int32_t kEvalVariable = -16003;
// A folded value whose computation failed: its value is the position of the
// failing instruction, and the failure is the row's only when the value is used.
inline constexpr std::int32_t kEvalPending = -100;

// Where a row's list goes: a private list of its own, or the EnvState's code
// and constants arrays. Each call returns a row status (0 done).
class RowSink {
 public:
  virtual ~RowSink() = default;
  // Room for at least 8 more words.
  virtual int room() = 0;
  virtual void word(std::int32_t w) = 0;
  // PUSHNUM and the value's constant operand.
  virtual int constant(double value) = 0;
  // Words of the list so far, the word at 0-based position k, and a cut back
  // to the first n words.
  virtual std::int64_t size() const = 0;
  virtual std::int32_t at(std::int64_t k) const = 0;
  virtual void truncate(std::int64_t n) = 0;
};

// One value the solver stacks when it runs a list made at folding level 0:
// the position of its first word, and its value when known during generation.
// Left uninitialised in bulk: only entries 1..operandCount are ever read.
struct RowOperand {
  std::int64_t start;
  bool known;
  double value;
};

inline constexpr int kRowGuardUnknown = -2;
inline constexpr int kRowNoGuard = -1;

struct RowLoop {
  std::int32_t set = 0;
  std::int32_t end = 0;     // last cursor position
  std::int32_t step = 0;    // -1 primitive set, d for a derived set of dimension d
  std::int32_t cursor = 0;
  std::int32_t reduce = 0;  // MAX (+) or MIN (-) arguments not yet reduced
  // A derived set's member tuples: the handle of its tuple list, or 0 when the
  // set is dense and its tuples are computed from the member number.
  BlockHandle tuples = 0;
  std::int32_t first = 0;  // a dense set's first cursor position
  // The condition block that opens the loop's body and sends failing members
  // back to the GETNEXT (its entry in RowRun::conditions, kRowNoGuard for
  // none), and the source line its visit leaves (-1: none).
  int guard = kRowGuardUnknown;
  std::int32_t guardLine = -1;
};

inline constexpr int kRowMemoSubscripts = 3;

// One instruction of a set condition in compact form (rowinterp_cond.cpp):
// its kind, two integer operands and a number. An element lookup keeps its
// latest value and subscripts for the members of one loop step (memoEpoch).
struct RowCondOp {
  std::int32_t kind;
  std::int32_t a;
  std::int32_t b;
  double v;
  std::uint32_t epoch = 0;
  double value = 0.0;
  std::array<double, kRowMemoSubscripts> key{};
};

inline constexpr std::size_t kMaxRowConditions = 32;
inline constexpr int kMaxRowConditionOps = 64;

// A condition block of the row's code: where its BEGCND and its IFGOTO are,
// whether the compact form can run it, and that form.
struct RowCondition {
  std::int64_t begin = 0;
  std::int64_t ifGoto = 0;
  bool usable = false;
  std::int32_t line = -1;        // the last LINEMARK of the block, or -1
  std::int32_t frameNeeded = 0;  // the highest frame slot the block reads
  int deepest = 0;               // the most values the block stacks at once
  int count = 0;
  std::array<RowCondOp, kMaxRowConditionOps> ops;
};

struct RowRun {
  Workspace& ws;
  EnvState& st;
  RowSink& out;
  std::int64_t ip = 0;
  int level = 0;
  // Frame values 1..frameTop (the row's own, then those of the open loops).
  std::array<std::int32_t, kMaxFrame + 1> frame{};
  std::int32_t frameTop = 0;
  // Evaluation stack, entries 1..depth; left uninitialised in bulk (a row is
  // interpreted per call) since only entries up to the depth are ever read.
  std::array<double, kEvalStackDepth + 1> value;
  std::array<std::int32_t, kEvalStackDepth + 1> type;
  std::array<std::int32_t, kEvalStackDepth + 1> text;
  int depth = 0;
  std::array<RowLoop, kMaxLoopLevels + 1> loops{};
  int loopCount = 0;
  // Live texts by number (1-based); an emptied slot is released.
  std::vector<std::string> texts;
  int liveTexts = 0;
  std::int32_t convexKind = 0;
  std::int32_t randomFlag = 0;
  // The operands of the list at level 0, while every word's effect on them is
  // known (a list the bookkeeping cannot follow is left as it is emitted).
  std::array<RowOperand, kEvalStackDepth + 1> operands;
  int operandCount = 0;
  bool operandsFollowed = true;
  // The condition blocks met so far, in compact form, and the number of the
  // current GETNEXT step, whose member tests may reuse the element lookups of
  // earlier members.
  std::vector<RowCondition> conditions;
  std::uint32_t memoEpoch = 0;

  RowRun(Workspace& w, EnvState& s, RowSink& o) : ws(w), st(s), out(o) {}
};

// The CodeStream word at position p.
inline std::int32_t rowCode(const RowRun& r, std::int64_t p) {
  return blockBase(r.ws, r.st, r.st.comp.codeBlock)[p - 1];
}
// Pushes a number (status 2 when the stack is full).
int rowPush(RowRun& r, double v, std::int32_t type = kEvalNumber, std::int32_t text = 0);
// Releases live text k when it is the newest one.
void rowDropText(RowRun& r, std::int32_t k);
// A value given as a number: a constant at level 0, else pushed.
int rowNumber(RowRun& r, double v);

// The arithmetic and comparison operators of two numbers that always have a
// finite value for finite operands (division and power excepted): most of
// what conditions fold. False for any other operator.
inline bool rowSimpleBinary(std::int32_t op, double a, double b, double& v) {
  switch (op) {
    case 31: v = a + b; return true;
    case 32: v = a - b; return true;
    case 33: v = a * b; return true;
    case 36: v = a == b; return true;
    case 37: v = a != b; return true;
    case 38: v = a <= b; return true;
    case 39: v = a >= b; return true;
    case 40: v = a < b; return true;
    case 41: v = a > b; return true;
    case 42: v = a != 0.0 && b != 0.0; return true;
    case 43: v = a != 0.0 || b != 0.0; return true;
    default: return false;
  }
}

// With r.ip on a BEGCND: when the block's condition has a plain value, runs the
// block and its IFGOTO at once, leaving r.ip on the IFGOTO's last word, and
// gives true; false, with nothing changed, when the interpreter must run it.
bool rowFastCondition(RowRun& r);

// A loop member tested by the condition block that guards the loop's body
// (RowLoop::guard): taken, with r.ip on the guard's last word; skipped, as the
// guard's IFGOTO would send it back to the GETNEXT at offsetWord - 1; or left
// to the interpreter (no guard, or a value the compact form cannot use), with
// nothing changed.
enum class RowMemberTest { kTaken, kSkip, kRun };
RowMemberTest rowTestMember(RowRun& r, RowLoop& e, std::int64_t offsetWord);

// Folds an operator or function of the table over the top values; status 0 or a
// failure. A value that cannot be computed, or that has an argument which could
// not, is left pending on the stack.
int rowFold(RowRun& r, std::int32_t op, int args, int distribution, int distKind);
// Status 0 when none of the entries first..depth is pending; else status 5 with
// the failing instruction's position in ErrorRecord int 3.
int rowUsePending(RowRun& r, int first);
// Folds n values into their maximum (max true) or minimum.
int rowFoldExtreme(RowRun& r, int n, bool max);
// Folds @USER or @MULTINV over n values.
int rowFoldCounted(RowRun& r, std::int32_t op, int n);
// IN, INDEX, STMNOW, STM2*, YMD2STM: computed from the stack, given as a number.
int rowMembership(RowRun& r, std::int32_t op);
int rowDate(RowRun& r, std::int32_t op);
// The value of a function with a fixed number of arguments when they are known;
// false when op is not such a function or its value is no finite number.
bool rowKnownValue(RowRun& r, std::int32_t op, const double* a, int args, double& v);

// The operand bookkeeping of level 0. A value emitted from `start` on:
void rowNoteValue(RowRun& r, std::int64_t start, bool known, double value);
// A function of `args` operands whose code was emitted from `start` on (the
// start matters when it has none); @IF with a known condition keeps only the
// code of the branch taken.
void rowNoteFunction(RowRun& r, std::int32_t op, int args, std::int64_t start);
// A reduction of `args` operands into one whose value is not followed.
void rowNoteReduction(RowRun& r, int args, std::int64_t start);

}  // namespace zolma
