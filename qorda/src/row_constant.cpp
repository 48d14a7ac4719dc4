// A row's constant against the size of the numbers it was folded from: a sum of
// numbers carries a rounding of a few units of the last place of the largest of them,
// so a constant inside that rounding is 0 in the row's own units.
#include "row_constant.h"

#include <cfloat>
#include <cmath>

#include "opcodes.h"

namespace qorda {
namespace {

// Roundings allowed per unit of the folded numbers' total size: each sum, product or
// quotient rounds once, and the sizes are summed, so this bound is loose by construction.
constexpr double kRoundings = 16.0;

struct Folded {
  double value;
  double size;  // sum of the sizes of the numbers the value was folded from
};

// The row's value where every column is 0, with its size; false for a list this walk
// does not read (anything beyond the linear instructions).
bool foldAtZero(const int* code, int length, const std::vector<double>& numbers, Folded& out) {
  std::vector<Folded> stack;
  for (int ip = 0; ip < length; ++ip) {
    const int op = code[ip];
    if (op == OP_NOOP) continue;
    if (op == OP_MARK || op == OP_PUSHNUM || op == OP_PUSHVAR) {
      if (++ip >= length) return false;
      if (op == OP_MARK) continue;
      if (op == OP_PUSHVAR) {
        stack.push_back({0.0, 0.0});
        continue;
      }
      const int k = code[ip];
      if (k < 0 || static_cast<size_t>(k) >= numbers.size()) return false;
      const double v = numbers[static_cast<size_t>(k)];
      stack.push_back({v, std::fabs(v)});
      continue;
    }
    if (op == OP_POSATE || op == OP_NEGATE) {
      if (stack.empty()) return false;
      if (op == OP_NEGATE) stack.back().value = -stack.back().value;
      continue;
    }
    if (stack.size() < 2) return false;
    const Folded b = stack.back();
    stack.pop_back();
    Folded& a = stack.back();
    switch (op) {
      case OP_PLUS: a = {a.value + b.value, a.size + b.size}; break;
      case OP_MINUS: a = {a.value - b.value, a.size + b.size}; break;
      case OP_MULTIPLY: a = {a.value * b.value, a.size * b.size}; break;
      case OP_DIVIDE:
        if (b.value == 0.0) return false;
        a = {a.value / b.value, a.size / std::fabs(b.value)};
        break;
      default: return false;
    }
  }
  if (stack.size() != 1) return false;
  out = stack.back();
  return std::isfinite(out.value) && std::isfinite(out.size);
}

}  // namespace

void settleCancelledConstant(const int* code, int length, const std::vector<double>& numbers,
                             RowParts& row) {
  if (row.constant == 0.0 || !row.linear()) return;
  Folded f{};
  if (!foldAtZero(code, length, numbers, f)) return;
  if (std::fabs(row.constant) <= kRoundings * DBL_EPSILON * f.size) row.constant = 0.0;
}

}  // namespace qorda
