// Row interpreter: the operands of a list made at folding level 0, followed
// word by word, and @IF whose condition is known during generation, which keeps
// the code of the branch taken only. The branch not taken is a value never
// used: whatever it would raise when the solver computes it (a division by a
// zero data value, the logarithm of one) must not fail the row.
#include <array>
#include <vector>

#include "generator/rowinterp_run.h"

namespace zolma {

namespace {

constexpr std::int32_t kOpIf = 80;
constexpr int kIfOperands = 3;
constexpr int kMostKnownArguments = 6;

void stopFollowing(RowRun& r) {
  r.operandsFollowed = false;
  r.operandCount = 0;
}

// Takes the top `args` operands off; the first of them is at the returned
// index. -1, and the operands no longer followed, when there are fewer.
int popOperands(RowRun& r, int args) {
  if (args < 0 || args > r.operandCount) {
    stopFollowing(r);
    return -1;
  }
  r.operandCount -= args;
  return r.operandCount + 1;
}

void pushOperand(RowRun& r, const RowOperand& x) {
  if (r.operandCount >= kEvalStackDepth) return stopFollowing(r);
  r.operands[static_cast<std::size_t>(++r.operandCount)] = x;
}

// Replaces the list from the condition's first word on by the words of the
// branch taken, which run up to branchEnd.
void keepBranch(RowRun& r, std::int64_t conditionStart, const RowOperand& branch,
                std::int64_t branchEnd) {
  std::vector<std::int32_t> words;
  words.reserve(static_cast<std::size_t>(branchEnd - branch.start));
  for (std::int64_t k = branch.start; k < branchEnd; ++k) words.push_back(r.out.at(k));
  r.out.truncate(conditionStart);
  for (std::int32_t w : words) r.out.word(w);
  pushOperand(r, {conditionStart, branch.known, branch.value});
}

}  // namespace

void rowNoteValue(RowRun& r, std::int64_t start, bool known, double value) {
  if (r.operandsFollowed) pushOperand(r, {start, known, value});
}

void rowNoteFunction(RowRun& r, std::int32_t op, int args, std::int64_t start) {
  if (!r.operandsFollowed) return;
  const int first = popOperands(r, args);
  if (first < 0) return;
  const RowOperand* a = &r.operands[static_cast<std::size_t>(first)];
  if (op == kOpIf && args == kIfOperands && a[0].known) {
    // The IF code itself is the last word of the list.
    const RowOperand condition = a[0], then = a[1], otherwise = a[2];
    if (condition.value != 0.0) {
      keepBranch(r, condition.start, then, otherwise.start);
    } else {
      keepBranch(r, condition.start, otherwise, r.out.size() - 1);
    }
    return;
  }
  RowOperand result{args > 0 ? a[0].start : start, args <= kMostKnownArguments, 0.0};
  std::array<double, kMostKnownArguments> values{};
  for (int k = 0; k < args && result.known; ++k) {
    result.known = a[k].known;
    values[static_cast<std::size_t>(k)] = a[k].value;
  }
  result.known = result.known && rowKnownValue(r, op, values.data(), args, result.value);
  pushOperand(r, result);
}

void rowNoteReduction(RowRun& r, int args, std::int64_t start) {
  if (!r.operandsFollowed) return;
  const int first = popOperands(r, args);
  if (first < 0) return;
  const std::int64_t from = args > 0 ? r.operands[static_cast<std::size_t>(first)].start : start;
  pushOperand(r, {from, false, 0.0});
}

}  // namespace zolma
