// The coefficients of a generated row read from its compiled code: the code is run
// over operands that are either a constant or a list of (variable, coefficient)
// terms, following the evaluator's reading of the words; any instruction outside
// the linear ones ends the read without a result.
#include "generator/linear_row.h"

#include <cmath>
#include <cstring>

#include "compiler/opcodes.h"
#include "base/element.h"
#include "base/envstate.h"
#include "executor/ops.h"

namespace zolma {

namespace {

constexpr std::size_t kDeepestStack = 512;   // the evaluator's limit is of this order
constexpr std::int32_t kMostZeros = 512;
constexpr std::int32_t kFirstConvexMark = 250;
constexpr std::int32_t kLastConvexMark = 252;

}  // namespace

bool LinearRow::read(const Workspace& ws, const EnvState& st, std::int32_t row) {
  clear();
  variables_ = st.model.variableCount;
  if (coefficients_.size() < static_cast<std::size_t>(variables_) + 1) {
    coefficients_.assign(static_cast<std::size_t>(variables_) + 1, 0.0);
  }
  const RowArrays& r = st.model.rows;
  if (row < 1 || r.rowStart < 1 || r.rowInt1 < 1 || st.comp.codeBlock < 1) return false;
  // The row's frame: its index values, the second half of the list for a named row.
  const BlockRef starts(ws, st, r.rowStart, 2);
  std::int32_t first = starts.getInt(row);
  std::int32_t n = starts.getInt(row + 1) - first;
  if (r.nameNumber > 0 && BlockRef(ws, st, r.nameNumber, 2).getInt(row) > 0) {
    n /= 2;
    first += n;
  }
  std::vector<std::int32_t> frame;
  if (n > 0) {
    if (r.indexList < 1) return false;
    const BlockRef values(ws, st, r.indexList, 2);
    for (std::int32_t k = 0; k < n; ++k) frame.push_back(values.getInt(first + k));
  }
  const BlockRef code(ws, st, st.comp.codeBlock, 2);
  const std::int32_t start = BlockRef(ws, st, r.rowInt1, 2).getInt(row);
  if (!run(code.base(), code.size(), start, frame, st.core.infinity) || stack_.size() != 1) {
    clear();
    return false;
  }
  for (const Term& t : terms_) {
    const auto v = static_cast<std::size_t>(t.variable);
    if (coefficients_[v] == 0.0) touched_.push_back(t.variable);
    coefficients_[v] += t.coefficient;
  }
  return true;
}

double LinearRow::coefficient(std::int32_t v) const {
  return v >= 1 && v <= variables_ && static_cast<std::size_t>(v) < coefficients_.size()
             ? coefficients_[static_cast<std::size_t>(v)]
             : 0.0;
}

void LinearRow::clear() {
  for (std::int32_t v : touched_) coefficients_[static_cast<std::size_t>(v)] = 0.0;
  touched_.clear();
  terms_.clear();
  stack_.clear();
}

// Word p of the code is code[p - 1]; the read ends at ENDROW.
bool LinearRow::run(const std::int32_t* code, std::int64_t words, std::int64_t ip,
                    const std::vector<std::int32_t>& frame, double infinity) {
  for (; ip >= 1 && ip <= words; ++ip) {
    const std::int32_t w = code[ip - 1];
    if (w == kOpEndRow) return true;
    if (w < 0) {
      if (w == kOpLinemark || w == kOpNopParen) ++ip;  // their operand word
      continue;
    }
    if (stack_.size() >= kDeepestStack) return false;
    if (w >= kFirstConvexMark && w <= kLastConvexMark) continue;
    const bool done = w == kOpPushN || w == kOpPushV || w == kOpPushX || w == kOpPushZ
                          ? push(w, code, words, ip, frame)
                          : operate(w, infinity);
    if (!done) return false;
  }
  return false;
}

// A constant, a variable, an index value or zeros; ip is left on the
// instruction's last word.
bool LinearRow::push(std::int32_t op, const std::int32_t* code, std::int64_t words,
                     std::int64_t& ip, const std::vector<std::int32_t>& frame) {
  const std::int64_t operandWords = op == kOpPushN ? 2 : 1;
  if (ip + operandWords > words) return false;
  switch (op) {
    case kOpPushN: {
      double x = 0.0;
      std::memcpy(&x, code + ip, sizeof x);
      stack_.push_back({true, x, terms_.size()});
      break;
    }
    case kOpPushV: {
      const std::int32_t v = code[ip];
      if (v < 1 || v > variables_) return false;
      stack_.push_back({false, 0.0, terms_.size()});
      terms_.push_back({v, 1.0});
      break;
    }
    case kOpPushX: {
      const std::int32_t k = code[ip];
      const double x = k >= 1 && static_cast<std::size_t>(k) <= frame.size()
                           ? frame[static_cast<std::size_t>(k - 1)]
                           : 0.0;
      stack_.push_back({true, x, terms_.size()});
      break;
    }
    default: {
      const std::int32_t count = code[ip];
      if (count < 0 || count > kMostZeros) return false;
      for (std::int32_t k = 0; k < count; ++k) stack_.push_back({true, 0.0, terms_.size()});
    }
  }
  ip += operandWords;
  return true;
}

// Negation and the four arithmetic operators; the evaluator's domain refusal of a
// quotient by a near-zero divisor is left to the evaluation.
bool LinearRow::operate(std::int32_t op, double infinity) {
  if (op == kOpNegate) {
    if (stack_.empty()) return false;
    Operand& a = stack_.back();
    if (a.constant) {
      a.value = -a.value;
    } else {
      scale(a.first, -1.0, false);
    }
    return true;
  }
  if (op != kOpAdd && op != kOpSub && op != kOpMul && op != kOpDiv) return false;
  if (stack_.size() < 2) return false;
  const Operand b = stack_.back();
  stack_.pop_back();
  Operand& a = stack_.back();
  if (a.constant && b.constant) {
    switch (op) {
      case kOpAdd: a.value += b.value; return true;
      case kOpSub: a.value -= b.value; return true;
      case kOpMul: a.value *= b.value; return true;
      default:
        if (std::fabs(b.value) < 1.0 && std::fabs(a.value) > std::fabs(b.value) * infinity) return false;
        a.value /= b.value;
        return true;
    }
  }
  switch (op) {
    case kOpAdd: break;
    case kOpSub:
      scale(b.first, -1.0, false);
      break;
    case kOpMul:
      if (!a.constant && !b.constant) return false;
      scale(a.first, a.constant ? a.value : b.value, false);
      break;
    default:
      if (!b.constant || (std::fabs(b.value) < 1.0 && std::fabs(b.value) * infinity < 1e30)) {
        return false;
      }
      scale(a.first, b.value, true);
  }
  a.constant = false;
  return true;
}

// The terms from `first` to the end, multiplied or divided by the factor.
void LinearRow::scale(std::size_t first, double factor, bool divide) {
  for (std::size_t k = first; k < terms_.size(); ++k) {
    terms_[k].coefficient = divide ? terms_[k].coefficient / factor : terms_[k].coefficient * factor;
  }
}

}  // namespace zolma
