// Analysis of instruction lists: each row is split into constant, linear, quadratic and
// general nonlinear parts by running its postfix list over polynomials of degree <= 2
// (a linear list is taken more cheaply to the same result, linear_lists.cpp).
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "eval.h"
#include "linear_lists.h"
#include "opcodes.h"
#include "row_constant.h"
#include "store.h"

namespace qorda {
namespace {

// A polynomial of degree <= 2 plus an opaque nonlinear part. The linear and quadratic
// coefficients are stored unscaled and multiplied by `scale` when read, so that negation
// and scaling by powers of two cost O(1); sums append the smaller operand to the larger.
struct Poly {
  double c = 0.0;
  double scale = 1.0;
  std::vector<std::pair<int, double>> lin;
  std::vector<QTerm> quad;
  std::vector<int> nl;
  bool nonlinear = false;

  bool isConst() const { return lin.empty() && quad.empty() && !nonlinear; }
  size_t size() const { return lin.size() + quad.size() + nl.size(); }
};

Poly constant(double v) {
  Poly p;
  p.c = v;
  return p;
}

// p * k, or p / k when `divide`. Only exact factors go into `scale`: any other is applied
// to every coefficient at once, so that each coefficient is rounded once. Kept in
// `scale`, 15 * x summed after 25 * y came out as (15 / 25) * 25 = 14.999999999999998,
// and integer programs search longer on such rows (their cuts and bounds assume the
// integral coefficients written in the model).
void scaleBy(Poly& p, double k, bool divide = false) {
  if (k == 0.0 && !divide) {
    p = Poly{};
    return;
  }
  auto apply = [k, divide](double& v) { v = divide ? v / k : v * k; };
  apply(p.c);
  if (exactFactor(k)) {
    apply(p.scale);
    return;
  }
  for (auto& term : p.lin) apply(term.second);
  for (QTerm& q : p.quad) apply(q.coef);
}

// dst += factor * src
void append(Poly& dst, const Poly& src, double factor) {
  dst.c += factor * src.c;
  const double f = factor * src.scale / dst.scale;
  for (const auto& [col, v] : src.lin) dst.lin.emplace_back(col, v * f);
  for (const QTerm& q : src.quad) dst.quad.push_back({q.a, q.b, q.coef * f});
  dst.nl.insert(dst.nl.end(), src.nl.begin(), src.nl.end());
  dst.nonlinear = dst.nonlinear || src.nonlinear;
}

// a += sign * b into the larger operand's storage, which a then holds (b keeps the
// other's for its slot to reuse).
void addInto(Poly& a, Poly& b, double sign) {
  if (a.size() >= b.size()) {
    append(a, b, sign);
    return;
  }
  if (sign < 0) scaleBy(b, -1.0);
  append(b, a, 1.0);
  std::swap(a, b);
}

void collectColumns(const Poly& p, std::vector<int>& cols) {
  for (const auto& t : p.lin) cols.push_back(t.first);
  for (const QTerm& q : p.quad) {
    cols.push_back(q.a);
    cols.push_back(q.b);
  }
  cols.insert(cols.end(), p.nl.begin(), p.nl.end());
}

// A general nonlinear function of the given operands. Its columns are kept once
// each: a square copies its operand, so repeated squares (x^2^2^2...) would
// otherwise double the list at every level.
Poly nonlinearOf(const Poly* args, size_t n) {
  Poly r;
  r.nonlinear = true;
  for (size_t k = 0; k < n; ++k) collectColumns(args[k], r.nl);
  std::sort(r.nl.begin(), r.nl.end());
  r.nl.erase(std::unique(r.nl.begin(), r.nl.end()), r.nl.end());
  return r;
}

// Columns whose linear entries of exactly 0 a product left out (a product of two
// linear forms without constants has only such entries: a dense x'Vx of 160,000 terms
// kept 320,000 of them, 5 MB grown by doubling). An entry of 0 fixes where its column
// first appears in the row's linear part, and the sizes by which sums order their
// operands (analyzeOne).
class DroppedZeros {
 public:
  bool keepAll = false;
  // Room for columns 0..nVars-1 (marks are kept between lists, each list clearing its
  // own).
  void reserve(int nVars) {
    if (mark_.size() < static_cast<size_t>(std::max(nVars, 0))) mark_.resize(static_cast<size_t>(nVars), 0);
  }
  void note(int col) {
    if (mark_[static_cast<size_t>(col)]) return;
    mark_[static_cast<size_t>(col)] = 1;
    cols_.push_back(col);
  }
  bool any() const { return !cols_.empty(); }
  void clear() {
    for (int c : cols_) mark_[static_cast<size_t>(c)] = 0;
    cols_.clear();
  }

 private:
  std::vector<char> mark_;
  std::vector<int> cols_;
};

// r.lin += lin * scale * c, rounded in that order (its entries of exactly 0 noted in
// zeros instead, unless it keeps them all).
void addScaled(Poly& r, const std::vector<std::pair<int, double>>& lin, double scale, double c,
               DroppedZeros& zeros) {
  for (const auto& [col, v] : lin) {
    const double w = v * scale * c;
    if (w == 0.0 && !zeros.keepAll) zeros.note(col);
    else r.lin.emplace_back(col, w);
  }
}

// Empties p, keeping its vectors' room.
void clearPoly(Poly& p) {
  p.c = 0.0;
  p.scale = 1.0;
  p.lin.clear();
  p.quad.clear();
  p.nl.clear();
  p.nonlinear = false;
}

// a *= b (b is left with storage to reuse); the product of two linear forms is formed in
// scratch, whose room is kept from product to product (a fresh polynomial for each of a
// dense x'Vx's 160,000 products took an allocation each).
void multiplyInto(Poly& a, Poly& b, DroppedZeros& zeros, Poly& scratch) {
  if (a.isConst()) {
    scaleBy(b, a.c);
    std::swap(a, b);
    return;
  }
  if (b.isConst()) {
    scaleBy(a, b.c);
    return;
  }
  if (a.nonlinear || b.nonlinear || !a.quad.empty() || !b.quad.empty()) {
    const Poly both[2] = {std::move(a), std::move(b)};
    a = nonlinearOf(both, 2);
    return;
  }
  Poly& r = scratch;
  clearPoly(r);
  r.c = a.c * b.c;
  r.quad.reserve(a.lin.size() * b.lin.size());
  addScaled(r, a.lin, a.scale, b.c, zeros);
  addScaled(r, b.lin, b.scale, a.c, zeros);
  for (const auto& [i, u] : a.lin)
    for (const auto& [j, v] : b.lin)
      r.quad.push_back({std::min(i, j), std::max(i, j), u * a.scale * v * b.scale});
  std::swap(a, r);
}

// Value of a function of constant arguments, when this analysis knows it; a domain
// error gives a value that is not finite.
// Folds a function of constants with the evaluator's own rules, so that the analysis
// and the solvers agree; a domain error gives a value that is not finite.
std::optional<double> evalConst(int code, const std::vector<double>& x) {
  double r = 0.0;
  if (evalOp(code, x.data(), static_cast<int>(x.size()), r) != QORDA_OK) return NAN;
  return r;
}

// a = a ^ e (e's storage is reused for a copy of a when e is 2).
void power(Poly& a, Poly& e, DroppedZeros& zeros, Poly& scratch) {
  if (!e.isConst() || (!a.isConst() && e.c != 0.0 && e.c != 1.0 && e.c != 2.0)) {
    const Poly both[2] = {std::move(a), std::move(e)};
    a = nonlinearOf(both, 2);
  } else if (a.isConst()) {
    a = constant(*evalConst(OP_POWER, {a.c, e.c}));
  } else if (e.c == 0.0) {
    a = constant(1.0);
  } else if (e.c == 2.0) {
    e = a;
    multiplyInto(a, e, zeros, scratch);
  }
}

// Runs lists one after another. The stack is a row of slots used in place: an
// operation leaves its result in its first operand's slot, and a slot above the top
// keeps its vectors' room for the next operand, so that a long row costs no allocation
// per term and no operand is moved in or out (popping the operands of each of a dense
// x'Vx's 160,000 terms into a list of their own moved 13 polynomials a term).
class Runner {
 public:
  Runner(const std::vector<double>& numbers, int nVars, DroppedZeros& zeros)
      : numbers_(numbers), nVars_(nVars), zeros_(zeros) {
    zeros_.reserve(nVars);
  }
  const std::vector<double>& numbers() const { return numbers_; }
  int columns() const { return nVars_; }
  DroppedZeros& zeros() { return zeros_; }

  int run(const int* code, int length, Poly& result) {
    top_ = 0;
    for (int ip = 0; ip < length; ++ip) {
      int rc = step(code, length, ip);
      if (rc != QORDA_OK) return rc;
    }
    if (top_ > 1) return QORDA_ERR_BAD_INSTRUCTION;
    result = top_ == 0 ? constant(0.0) : std::move(stack_[0]);
    top_ = 0;
    return QORDA_OK;
  }

 private:
  const std::vector<double>& numbers_;
  int nVars_;
  std::vector<Poly> stack_;  // slots 0..top_-1 in use
  size_t top_ = 0;
  Poly scratch_;  // room for a product's terms
  Poly copy_;     // room for the copy a square multiplies by
  DroppedZeros& zeros_;

  // A cleared slot on top of the stack.
  Poly& push() {
    if (top_ == stack_.size()) stack_.emplace_back();
    Poly& p = stack_[top_++];
    clearPoly(p);
    return p;
  }

  int operand(const int* code, int length, int& ip, int& value) {
    if (ip + 1 >= length) return QORDA_ERR_BAD_INSTRUCTION;
    value = code[++ip];
    return QORDA_OK;
  }

  int step(const int* code, int length, int& ip) {
    const int op = code[ip];
    int arg = 0;
    switch (op) {
      case OP_NOOP: return QORDA_OK;
      case OP_MARK: return operand(code, length, ip, arg);
      case OP_PUSHNUM:
        if (operand(code, length, ip, arg) || arg < 0 || arg >= static_cast<int>(numbers_.size()))
          return QORDA_ERR_BAD_INSTRUCTION;
        push().c = numbers_[arg];
        return QORDA_OK;
      case OP_PUSHVAR: {
        if (operand(code, length, ip, arg) || arg < 0 || arg >= nVars_)
          return QORDA_ERR_BAD_INSTRUCTION;
        push().lin.emplace_back(arg, 1.0);
        return QORDA_OK;
      }
      case OP_PUSHRNDV: {
        if (operand(code, length, ip, arg)) return QORDA_ERR_BAD_INSTRUCTION;
        push().nonlinear = true;
        return QORDA_OK;
      }
      case OP_POSD: return posd(code, length, ip);
      default: return apply(op, code, length, ip);
    }
  }

  // The semidefinite-matrix row: n, m, then m triples whose first word is a column.
  int posd(const int* code, int length, int& ip) {
    if (ip + 2 >= length) return QORDA_ERR_BAD_INSTRUCTION;
    const int m = code[ip + 2];
    if (m < 0 || ip + 2 + 3LL * m >= length) return QORDA_ERR_BAD_INSTRUCTION;
    Poly p;
    p.nonlinear = true;
    for (int k = 0; k < m; ++k) {
      int col = code[ip + 3 + 3 * k];
      if (col < 0 || col >= nVars_) return QORDA_ERR_BAD_INSTRUCTION;
      p.nl.push_back(col);
    }
    ip += 2 + 3 * m;
    push() = std::move(p);
    return QORDA_OK;
  }

  int apply(int op, const int* code, int length, int& ip) {
    int n = arityOf(op);
    if (n == kArityUnsupported) return QORDA_ERR_BAD_INSTRUCTION;
    if (n == kArityOperand && operand(code, length, ip, n)) return QORDA_ERR_BAD_INSTRUCTION;
    if (n < 0 || static_cast<size_t>(n) > top_) return QORDA_ERR_BAD_INSTRUCTION;
    const size_t base = top_ - static_cast<size_t>(n);
    if (n == 0) push();  // the slot of a function of no operands
    combine(op, stack_.data() + base, static_cast<size_t>(n));
    top_ = base + 1;
    if (!std::isfinite(stack_[base].c)) return QORDA_ERR_NUMERIC;
    return QORDA_OK;
  }

  // The result of op on the n operands at a, left in a[0] (the slot of a function of no
  // operands when n is 0). Arithmetic on constants that has no finite value (x/0,
  // sqrt(-1), ln 0) gives a constant that is not finite, which the caller reports as a
  // numerical error.
  void combine(int op, Poly* a, size_t n) {
    switch (op) {
      case OP_PLUS: addInto(a[0], a[1], 1.0); return;
      case OP_MINUS: addInto(a[0], a[1], -1.0); return;
      case OP_MULTIPLY: multiplyInto(a[0], a[1], zeros_, scratch_); return;
      case OP_DIVIDE:
        if (a[1].isConst() && a[0].isConst())
          a[0] = constant(*evalConst(OP_DIVIDE, {a[0].c, a[1].c}));
        else if (a[1].isConst() && a[1].c == 0.0)
          a[0] = constant(NAN);
        else if (a[1].isConst())
          scaleBy(a[0], a[1].c, true);
        else
          a[0] = nonlinearOf(a, n);
        return;
      case OP_POWER: power(a[0], a[1], zeros_, scratch_); return;
      case OP_SQR:
        copy_ = a[0];
        multiplyInto(a[0], copy_, zeros_, scratch_);
        return;
      case OP_NEGATE: scaleBy(a[0], -1.0); return;
      case OP_POSATE: return;
      case OP_IF:
        if (a[0].isConst()) {
          Poly& taken = a[0].c != 0.0 ? a[1] : a[2];
          std::swap(a[0], taken);
        } else {
          a[0] = nonlinearOf(a, n);
        }
        return;
      default: break;
    }
    if (op != OP_USER && std::all_of(a, a + n, [](const Poly& p) { return p.isConst(); })) {
      std::vector<double> x;
      for (size_t k = 0; k < n; ++k) x.push_back(a[k].c);
      if (std::optional<double> v = evalConst(op, x)) {
        a[0] = constant(*v);
        return;
      }
    }
    a[0] = nonlinearOf(a, n);
  }
};

// Merges duplicate linear and quadratic terms into the final row record. Returns the
// most terms merged into one quadratic term.
size_t finish(Poly& p, std::vector<int>& slot, RowParts& out) {
  out = RowParts{};
  out.constant = p.c;
  out.nonlinear = p.nonlinear;
  for (const auto& [col, v] : p.lin) {
    if (slot[col] < 0) {
      slot[col] = static_cast<int>(out.cols.size());
      out.cols.push_back(col);
      out.coefs.push_back(0.0);
    }
    out.coefs[slot[col]] += v * p.scale;
  }
  for (int col : out.cols) slot[col] = -1;
  size_t kept = 0;
  for (size_t k = 0; k < out.cols.size(); ++k) {
    if (out.coefs[k] == 0.0) continue;
    out.cols[kept] = out.cols[k];
    out.coefs[kept++] = out.coefs[k];
  }
  out.cols.resize(kept);
  out.coefs.resize(kept);
  std::sort(p.quad.begin(), p.quad.end(),
            [](const QTerm& x, const QTerm& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; });
  size_t merged = 0, run = 0, pairs = 0;
  // Room for the merged terms at once, counted first: grown by doubling, the merged
  // terms of a large form took twice their size in fresh pages, and room for every
  // term was twice the need of a form written over both triangles (x'Vx).
  for (size_t k = 0; k < p.quad.size(); ++k)
    if (k == 0 || p.quad[k].a != p.quad[k - 1].a || p.quad[k].b != p.quad[k - 1].b) ++pairs;
  out.quad.reserve(pairs);
  for (const QTerm& q : p.quad) {
    double v = q.coef * p.scale;
    if (!out.quad.empty() && out.quad.back().a == q.a && out.quad.back().b == q.b) {
      out.quad.back().coef += v;
      merged = std::max(merged, ++run);
    } else {
      out.quad.push_back({q.a, q.b, v});
      run = 1;
    }
  }
  std::erase_if(out.quad, [](const QTerm& q) { return q.coef == 0.0; });
  std::sort(p.nl.begin(), p.nl.end());
  p.nl.erase(std::unique(p.nl.begin(), p.nl.end()), p.nl.end());
  out.nlCols = std::move(p.nl);
  return std::max(merged, run);
}

int analyzeOne(Runner& runner, const int* code, int length, std::vector<int>& slot,
               RowParts& out) {
  Poly p;
  LinearForm form;
  if (linearForm(code, length, runner.numbers(), runner.columns(), form)) {
    p.c = form.c;
    p.scale = form.scale;
    p.lin = std::move(form.lin);
    finish(p, slot, out);
    return QORDA_OK;
  }
  DroppedZeros& zeros = runner.zeros();
  int rc = runner.run(code, length, p);
  const size_t merged = rc == QORDA_OK ? finish(p, slot, out) : 0;
  const bool dropped = zeros.any();
  zeros.clear();
  // Without its 0 entries a sum may take its operands the other way round (the larger
  // one first), which moves the linear part's columns and the order in which three or
  // more copies of a quadratic term add up: such a list is analysed again with every
  // entry kept (two copies add up alike in either order).
  if (rc != QORDA_OK || !dropped || (out.cols.empty() && merged <= 2)) return rc;
  zeros.keepAll = true;
  p = Poly{};
  rc = runner.run(code, length, p);
  zeros.keepAll = false;
  if (rc == QORDA_OK) finish(p, slot, out);
  return rc;
}

}  // namespace

int analyzeList(const int* code, int length, const std::vector<double>& numbers, int nVars,
                RowParts& out) {
  // The merge slots of a thread's lists are kept from list to list (each list leaves them
  // -1): a row at a time, a model of many rows and columns would clear a slot per column
  // for every row.
  thread_local std::vector<int> slot;
  thread_local DroppedZeros zeros;
  if (slot.size() < static_cast<size_t>(nVars)) slot.assign(static_cast<size_t>(nVars), -1);
  Runner runner(numbers, nVars, zeros);
  try {
    return analyzeOne(runner, code, length, slot, out);
  } catch (...) {
    std::fill(slot.begin(), slot.end(), -1);
    zeros.clear();
    zeros.keepAll = false;
    throw;
  }
}

// Analyses the objective and every row of a loaded model; on failure errorRow names the
// row (-1 the objective).
// tick(rowsDone) runs every kTickRows rows; a nonzero result stops the analysis.
int analyzeModel(Model& m, const std::function<int(int)>& tick) {
  return analyzeModel(m, m.code.data(), tick);
}

int analyzeModel(Model& m, const int* code, const std::function<int(int)>& tick) {
  constexpr int kTickRows = 4096;
  std::vector<int> slot(static_cast<size_t>(m.nVars), -1);
  DroppedZeros zeros;
  Runner runner(m.numbers, m.nVars, zeros);
  m.errorRow = -1;
  int rc = analyzeOne(runner, code + m.objBegin, m.objLength, slot, m.objective);
  if (rc != QORDA_OK) return rc;
  m.rows.assign(static_cast<size_t>(m.nCons), RowParts{});
  for (int i = 0; i < m.nCons; ++i) {
    rc = analyzeOne(runner, code + m.rowBegin[i], m.rowLength[i], slot, m.rows[i]);
    if (rc != QORDA_OK) {
      m.errorRow = i;
      return rc;
    }
    settleCancelledConstant(code + m.rowBegin[i], m.rowLength[i], m.numbers, m.rows[i]);
    if ((i + 1) % kTickRows == 0 && tick && tick(i + 1) != 0) return QORDA_ERR_INTERRUPTED;
  }
  return QORDA_OK;
}

}  // namespace qorda
