// Columns moved to their box for the global solver: a column whose box is narrow beside
// its magnitude (x in [1e6, 1e6 + 0.028]) is read as c + x', c a number of few bits in
// the box, and the search works in x'. Then x - 1e6 folds to x' exactly, and the
// relaxation's rows, its splits and its rounding work at the scale of the box instead of
// cancelling terms of 1e6 (or of their products, 1e12) against each other.
#include <algorithm>
#include <cmath>

#include "gop.h"
#include "opcodes.h"

namespace qorda::gop {

namespace {

// A box this narrow beside its largest end is moved.
constexpr double kNarrowShare = 1e-4;

// The number of the fewest significant bits in [lo, hi] (finite, lo <= hi): the
// multiple of the greatest power of 2 that has one there. A bound written 1000000 is
// such a number, so the model's own constants cancel against it exactly.
double simplestIn(double lo, double hi) {
  int e = 0;
  std::frexp(std::max(std::fabs(lo), std::fabs(hi)), &e);
  for (int k = e; k > -1000; --k) {
    const double g = std::ldexp(1.0, k);
    const double c = std::ceil(lo / g) * g;
    if (c <= hi) return c;
  }
  return lo;
}

// The instruction list with each push of a moved column j followed by a push of its
// shift (the number at base + j) and an addition. False for a list that does not read.
bool shiftedCode(const int* code, int length, const std::vector<double>& shift, int base,
                 std::vector<int>& out) {
  out.clear();
  for (int ip = 0; ip < length; ++ip) {
    const int op = code[ip];
    out.push_back(op);
    if (op == OP_NOOP) continue;
    if (op == OP_MARK || op == OP_PUSHNUM || op == OP_PUSHVAR || op == OP_PUSHRNDV) {
      if (ip + 1 >= length) return false;
      const int k = code[++ip];
      out.push_back(k);
      if (op == OP_PUSHVAR && k >= 0 && k < static_cast<int>(shift.size()) && shift[k] != 0.0)
        out.insert(out.end(), {OP_PUSHNUM, base + k, OP_PLUS});
      continue;
    }
    const int n = arityOf(op);
    if (n == kArityUnsupported) return false;
    if (n == kArityOperand) {
      if (ip + 1 >= length) return false;
      out.push_back(code[++ip]);
    }
  }
  return true;
}

}  // namespace

bool narrowBesideSize(const Interval& x) {
  const double size = std::max(std::fabs(x.lo), std::fabs(x.hi));
  // Below magnitude 1 the absolute floors of the splits and rows decide, not the size.
  return x.bounded() && !x.point() && size > 1.0 && x.width() <= kNarrowShare * size;
}

void shiftNarrowColumns(Problem& p, Box& box) {
  const Model& m = p.m;
  std::vector<double> shift(m.nVars, 0.0);
  bool any = false;
  for (int j = 0; j < m.nVars; ++j) {
    const Interval& x = box[j];
    if (p.integer[j] || !narrowBesideSize(x)) continue;
    // c lies in the box and the box is far narrower than c: every x of it, and of the
    // boxes split from it, gives x - c exactly (both within a factor 2 of each other).
    shift[j] = simplestIn(x.lo, x.hi);
    any = any || shift[j] != 0.0;
  }
  if (!any) return;
  std::vector<double> numbers = m.numbers;
  const int base = static_cast<int>(numbers.size());
  numbers.insert(numbers.end(), shift.begin(), shift.end());
  std::vector<Expr> rows(m.nCons);
  Expr objective;
  std::vector<int> code;
  for (int i = -1; i < m.nCons; ++i) {
    const int begin = i < 0 ? m.objBegin : m.rowBegin[i];
    const int length = i < 0 ? m.objLength : m.rowLength[i];
    if (!shiftedCode(m.code.data() + begin, length, shift, base, code)) return;
    Expr& e = i < 0 ? objective : rows[i];
    if (buildExpr(code.data(), static_cast<int>(code.size()), numbers, e) != 0) return;
  }
  p.rows = std::move(rows);
  p.objective = std::move(objective);
  p.shift = std::move(shift);
  for (int j = 0; j < m.nVars; ++j)
    if (p.shift[j] != 0.0) box[j] = {box[j].lo - p.shift[j], box[j].hi - p.shift[j]};
  substituteFixed(p, box);  // the fixed columns read as numbers again
}

void toModelPoint(const Problem& p, std::vector<double>& x) {
  const size_t n = std::min(x.size(), p.shift.size());
  for (size_t j = 0; j < n; ++j) x[j] += p.shift[j];
}

Box toModelBox(const Problem& p, Box box) {
  // Rounded to the nearest: the ends of the root box come back exactly (x' = x - c was
  // exact), and rounding never takes an end of a split box past them.
  const size_t n = std::min(box.size(), p.shift.size());
  for (size_t j = 0; j < n; ++j) {
    box[j].lo += p.shift[j];
    box[j].hi += p.shift[j];
  }
  return box;
}

}  // namespace qorda::gop
