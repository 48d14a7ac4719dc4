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

// a + sign * b, taking the larger operand's storage; the smaller one keeps its
// own for the caller to reuse.
Poly add(Poly& a, Poly& b, double sign) {
  if (a.size() >= b.size()) {
    append(a, b, sign);
    return std::move(a);
  }
  if (sign < 0) scaleBy(b, -1.0);
  append(b, a, 1.0);
  return std::move(b);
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
Poly nonlinearOf(const std::vector<Poly>& args) {
  Poly r;
  r.nonlinear = true;
  for (const Poly& p : args) collectColumns(p, r.nl);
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

Poly multiply(Poly a, Poly b, DroppedZeros& zeros) {
  if (a.isConst()) {
    scaleBy(b, a.c);
    return b;
  }
  if (b.isConst()) {
    scaleBy(a, b.c);
    return a;
  }
  if (a.nonlinear || b.nonlinear || !a.quad.empty() || !b.quad.empty())
    return nonlinearOf({a, b});
  Poly r;
  r.c = a.c * b.c;
  r.quad.reserve(a.lin.size() * b.lin.size());
  addScaled(r, a.lin, a.scale, b.c, zeros);
  addScaled(r, b.lin, b.scale, a.c, zeros);
  for (const auto& [i, u] : a.lin)
    for (const auto& [j, v] : b.lin)
      r.quad.push_back({std::min(i, j), std::max(i, j), u * a.scale * v * b.scale});
  return r;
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

Poly power(Poly a, const Poly& e, DroppedZeros& zeros) {
  if (!e.isConst()) return nonlinearOf({a, e});
  if (a.isConst()) return constant(*evalConst(OP_POWER, {a.c, e.c}));
  if (e.c == 0.0) return constant(1.0);
  if (e.c == 1.0) return a;
  if (e.c == 2.0) {
    Poly copy = a;
    return multiply(std::move(a), std::move(copy), zeros);
  }
  return nonlinearOf({a, e});
}

// Runs lists one after another. The stack, the argument list and the operands
// that a sum has copied out keep their storage from row to row, so that a long
// linear row costs no allocation per term.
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
    for (Poly& p : stack_) recycle(p);
    stack_.clear();
    for (int ip = 0; ip < length; ++ip) {
      int rc = step(code, length, ip);
      if (rc != QORDA_OK) return rc;
    }
    if (stack_.size() > 1) return QORDA_ERR_BAD_INSTRUCTION;
    result = stack_.empty() ? constant(0.0) : std::move(stack_.back());
    stack_.clear();
    return QORDA_OK;
  }

 private:
  static constexpr size_t kSpareLimit = 64;
  const std::vector<double>& numbers_;
  int nVars_;
  std::vector<Poly> stack_;
  std::vector<Poly> args_;
  std::vector<Poly> spare_;  // emptied polynomials whose vectors keep their capacity
  DroppedZeros& zeros_;

  // Keeps p's storage for a later operand (a moved-from p has none to keep).
  void recycle(Poly& p) {
    if (spare_.size() >= kSpareLimit || (p.lin.capacity() == 0 && p.quad.capacity() == 0)) return;
    p.c = 0.0;
    p.scale = 1.0;
    p.lin.clear();
    p.quad.clear();
    p.nl.clear();
    p.nonlinear = false;
    spare_.push_back(std::move(p));
  }

  Poly fresh() {
    if (spare_.empty()) return Poly{};
    Poly p = std::move(spare_.back());
    spare_.pop_back();
    return p;
  }

  bool pop(int n, std::vector<Poly>& args) {
    if (n < 0 || static_cast<size_t>(n) > stack_.size()) return false;
    args.clear();
    for (auto it = stack_.end() - n; it != stack_.end(); ++it) args.push_back(std::move(*it));
    stack_.resize(stack_.size() - n);
    return true;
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
        stack_.push_back(constant(numbers_[arg]));
        return QORDA_OK;
      case OP_PUSHVAR: {
        if (operand(code, length, ip, arg) || arg < 0 || arg >= nVars_)
          return QORDA_ERR_BAD_INSTRUCTION;
        Poly p = fresh();
        p.lin.emplace_back(arg, 1.0);
        stack_.push_back(std::move(p));
        return QORDA_OK;
      }
      case OP_PUSHRNDV: {
        if (operand(code, length, ip, arg)) return QORDA_ERR_BAD_INSTRUCTION;
        Poly p;
        p.nonlinear = true;
        stack_.push_back(std::move(p));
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
    stack_.push_back(std::move(p));
    return QORDA_OK;
  }

  int apply(int op, const int* code, int length, int& ip) {
    int n = arityOf(op);
    if (n == kArityUnsupported) return QORDA_ERR_BAD_INSTRUCTION;
    if (n == kArityOperand && operand(code, length, ip, n)) return QORDA_ERR_BAD_INSTRUCTION;
    if (!pop(n, args_)) return QORDA_ERR_BAD_INSTRUCTION;
    Poly r = combine(op, args_);
    for (Poly& p : args_) recycle(p);
    if (!std::isfinite(r.c)) return QORDA_ERR_NUMERIC;
    stack_.push_back(std::move(r));
    return QORDA_OK;
  }

  // Arithmetic on constants that has no finite value (x/0, sqrt(-1), ln 0) gives a
  // constant that is not finite, which the caller reports as a numerical error.
  Poly combine(int op, std::vector<Poly>& a) {
    switch (op) {
      case OP_PLUS: return add(a[0], a[1], 1.0);
      case OP_MINUS: return add(a[0], a[1], -1.0);
      case OP_MULTIPLY: return multiply(std::move(a[0]), std::move(a[1]), zeros_);
      case OP_DIVIDE:
        if (a[1].isConst() && a[0].isConst())
          return constant(*evalConst(OP_DIVIDE, {a[0].c, a[1].c}));
        if (a[1].isConst() && a[1].c == 0.0) return constant(NAN);
        if (a[1].isConst()) {
          scaleBy(a[0], a[1].c, true);
          return std::move(a[0]);
        }
        return nonlinearOf(a);
      case OP_POWER: return power(std::move(a[0]), a[1], zeros_);
      case OP_SQR: {
        Poly copy = a[0];
        return multiply(std::move(a[0]), std::move(copy), zeros_);
      }
      case OP_NEGATE: scaleBy(a[0], -1.0); return std::move(a[0]);
      case OP_POSATE: return std::move(a[0]);
      case OP_IF:
        if (a[0].isConst()) return std::move(a[0].c != 0.0 ? a[1] : a[2]);
        return nonlinearOf(a);
      default: break;
    }
    if (op != OP_USER && std::all_of(a.begin(), a.end(), [](const Poly& p) { return p.isConst(); })) {
      std::vector<double> x;
      for (const Poly& p : a) x.push_back(p.c);
      if (std::optional<double> v = evalConst(op, x)) return constant(*v);
    }
    return nonlinearOf(a);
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
