// Row interpreter: the operands of a list made at folding level 0, followed
// word by word, and @IF whose condition is known during generation, which keeps
// the code of the branch taken only. The branch not taken is a value never
// used: whatever it would raise when the solver computes it (a division by a
// zero data value, the logarithm of one) must not fail the row.
#include <vector>

#include "generator/rowinterp_run.h"

namespace zolma {

namespace {

constexpr std::int32_t kOpIf = 80;
constexpr int kIfOperands = 3;

// Takes the top `args` operands into `taken` (deepest first); false, and the
// operands no longer followed, when there are fewer.
bool popOperands(RowRun& r, int args, std::vector<RowOperand>& taken) {
  if (args < 0 || static_cast<std::size_t>(args) > r.operands.size()) {
    r.operandsFollowed = false;
    r.operands.clear();
    return false;
  }
  taken.assign(r.operands.end() - args, r.operands.end());
  r.operands.resize(r.operands.size() - static_cast<std::size_t>(args));
  return true;
}

// Replaces the list from the condition's first word on by the words of the
// branch taken; the IF code itself is the last word of the list.
void keepBranch(RowRun& r, const RowOperand& condition, const RowOperand& branch,
                std::int64_t branchEnd) {
  std::vector<std::int32_t> words;
  words.reserve(static_cast<std::size_t>(branchEnd - branch.start));
  for (std::int64_t k = branch.start; k < branchEnd; ++k) words.push_back(r.out.at(k));
  r.out.truncate(condition.start);
  for (std::int32_t w : words) r.out.word(w);
  r.operands.push_back({condition.start, branch.known, branch.value});
}

}  // namespace

void rowNoteValue(RowRun& r, std::int64_t start, bool known, double value) {
  if (r.operandsFollowed) r.operands.push_back({start, known, value});
}

void rowNoteFunction(RowRun& r, std::int32_t op, int args, std::int64_t start) {
  if (!r.operandsFollowed) return;
  std::vector<RowOperand> a;
  if (!popOperands(r, args, a)) return;
  if (op == kOpIf && args == kIfOperands && a[0].known) {
    const std::int64_t ifWord = r.out.size() - 1;
    if (a[0].value != 0.0) {
      keepBranch(r, a[0], a[1], a[2].start);
    } else {
      keepBranch(r, a[0], a[2], ifWord);
    }
    return;
  }
  RowOperand result{args > 0 ? a[0].start : start, true, 0.0};
  std::vector<double> values;
  for (const RowOperand& x : a) {
    result.known = result.known && x.known;
    values.push_back(x.value);
  }
  result.known = result.known && rowKnownValue(r, op, values.data(), args, result.value);
  r.operands.push_back(result);
}

void rowNoteReduction(RowRun& r, int args, std::int64_t start) {
  if (!r.operandsFollowed) return;
  std::vector<RowOperand> a;
  if (!popOperands(r, args, a)) return;
  r.operands.push_back({args > 0 ? a[0].start : start, false, 0.0});
}

}  // namespace zolma
