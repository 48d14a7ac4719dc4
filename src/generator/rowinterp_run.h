// The state of one run of the row interpreter, shared by its files: the output
// sink, the folding level, the evaluation stack, the set loops and the texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "generator/rowinterp.h"

namespace zolma {

// Operand type codes of the evaluation stack.
inline constexpr std::int32_t kEvalNumber = -16000;
inline constexpr std::int32_t kEvalText = -16001;
inline constexpr std::int32_t kEvalVariable = -16003;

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
};

struct RowLoop {
  std::int32_t set = 0;
  std::int32_t end = 0;     // last cursor position
  std::int32_t step = 0;    // -1 primitive set, d for a derived set of dimension d
  std::int32_t cursor = 0;
  std::int32_t reduce = 0;  // MAX (+) or MIN (-) arguments not yet reduced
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
  // Evaluation stack, entries 1..depth.
  std::array<double, kEvalStackDepth + 1> value{};
  std::array<std::int32_t, kEvalStackDepth + 1> type{};
  std::array<std::int32_t, kEvalStackDepth + 1> text{};
  int depth = 0;
  std::array<RowLoop, kMaxLoopLevels + 1> loops{};
  int loopCount = 0;
  // Live texts by number (1-based); an emptied slot is released.
  std::vector<std::string> texts;
  int liveTexts = 0;
  std::int32_t convexKind = 0;
  std::int32_t randomFlag = 0;

  RowRun(Workspace& w, EnvState& s, RowSink& o) : ws(w), st(s), out(o) {}
};

// The CodeStream word at position p.
std::int32_t rowCode(const RowRun& r, std::int64_t p);
// Pushes a number (status 2 when the stack is full).
int rowPush(RowRun& r, double v, std::int32_t type = kEvalNumber, std::int32_t text = 0);
// Releases live text k when it is the newest one.
void rowDropText(RowRun& r, std::int32_t k);
// A value given as a number: a constant at level 0, else pushed.
int rowNumber(RowRun& r, double v);

// Folds an operator or function of the table over the top values; status 0 or a
// failure (5 leaves the position in ErrorRecord int 3).
int rowFold(RowRun& r, std::int32_t op, int args, int distribution, int distKind);
// Folds n values into their maximum (max true) or minimum.
int rowFoldExtreme(RowRun& r, int n, bool max);
// Folds @USER or @MULTINV over n values.
int rowFoldCounted(RowRun& r, std::int32_t op, int n);
// IN, INDEX, STMNOW, STM2*, YMD2STM: computed from the stack, given as a number.
int rowMembership(RowRun& r, std::int32_t op);
int rowDate(RowRun& r, std::int32_t op);

}  // namespace zolma
