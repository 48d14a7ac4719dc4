// Kinked terms of nonlinear models in epigraph form. A maximum or an absolute value
// that the objective or a row only wants small (a positive weight in a minimised
// objective or on the left of a '<=' row, a negative one where the quantity is
// maximised or must be large), or a minimum that it only wants large, becomes a new
// column t bounded by each argument: t >= piece for a maximum, t >= u and t >= -u for
// an absolute value, t <= piece for a minimum. The sense pushes t onto the bound, so
// the rewritten model has the same points and optima, and the local solver meets
// smooth rows in place of a kink it would circle around for thousands of iterations.
// A Huber term of a residual written as a condition (q r^2 + e within [-c, c],
// 2qc|r| + e - qc^2 outside) and wanted small becomes q u^2 + 2qc v + e with
// v >= |r - u|: a smooth quadratic where the pieces switched (a residual written out
// in place gets a column of its own first). Kinks anywhere else
// (inside a nonlinear function, in an equality row) stay.
#include <algorithm>
#include <cmath>

#include "convex_rules.h"
#include "eval.h"
#include "exact_sum.h"
#include "list_spans.h"
#include "model_relay.h"
#include "nlp.h"
#include "nlp_scaled_copies.h"
#include "opcodes.h"

namespace qorda {

namespace {

// The sign of a constant operand: +1, -1, or 0 when it is 0 or has no finite value.
int constantSign(const std::vector<int>& list, const Span& s, const std::vector<double>& numbers) {
  Tape tape;
  if (tape.record(list.data() + s.begin, s.end - s.begin, numbers, nullptr, {}, false) != 0)
    return 0;
  const double v = tape.value();
  return !std::isfinite(v) || v == 0.0 ? 0 : (v > 0.0 ? 1 : -1);
}

// Collects the kinks whose bound the sense makes tight: sign +1 where the list's value
// is wanted small at node k, -1 where it is wanted large. Only sums, differences,
// negations and products or quotients with constants carry the sign down. Walked with
// a stack of its own, in the order of a left-first descent: a sum of 300,000 terms is
// a chain as deep, past the call stack.
void tightKinks(const std::vector<int>& list, const std::vector<Span>& s, int root, int rootSign,
                const std::vector<double>& numbers, std::vector<int>& found) {
  std::vector<std::pair<int, int>> work{{root, rootSign}};
  while (!work.empty()) {
    const auto [k, sign] = work.back();
    work.pop_back();
    const Span& n = s[static_cast<size_t>(k)];
    auto kid = [&](size_t i) { return n.kids[i]; };
    size_t pushed = work.size();
    auto down = [&](size_t i, int g) {
      if (g != 0) work.insert(work.begin() + static_cast<std::ptrdiff_t>(pushed), {kid(i), g});
    };
    auto constSign = [&](size_t i) {
      const Span& c = s[static_cast<size_t>(kid(i))];
      return c.constant ? constantSign(list, c, numbers) : 0;
    };
    switch (n.op) {
      case OP_PLUS: down(0, sign); down(1, sign); break;
      case OP_MINUS: down(0, sign); down(1, -sign); break;
      case OP_NEGATE: down(0, -sign); break;
      case OP_POSATE: down(0, sign); break;
      case OP_MULTIPLY:
        if (s[static_cast<size_t>(kid(0))].constant) down(1, sign * constSign(0));
        else if (s[static_cast<size_t>(kid(1))].constant) down(0, sign * constSign(1));
        break;
      case OP_DIVIDE: down(0, sign * constSign(1)); break;
      case OP_ABS: case OP_MAX:
        if (sign > 0 && !n.constant) found.push_back(k);
        break;
      case OP_MIN:
        if (sign < 0 && !n.constant) found.push_back(k);
        break;
      case OP_IF:  // a Huber term, when it is one
        if (sign > 0 && !n.constant) found.push_back(k);
        break;
      default: break;
    }
  }
}

// Whether the list may hold a maximum, minimum or absolute value: a list without one
// (most) is left before it is read operand by operand. A word this scan does not know
// leaves the answer to readSpans.
bool hasKink(const int* list, int length) {
  for (int ip = 0; ip < length; ++ip) {
    const int op = list[ip];
    if (op == OP_ABS || op == OP_MAX || op == OP_MIN || op == OP_IF) return true;
    if (op == OP_MARK || op == OP_PUSHNUM || op == OP_PUSHVAR || op == OP_PUSHRNDV) {
      ++ip;
      continue;
    }
    if (op == OP_NOOP) continue;
    const int n = arityOf(op);
    if (n == kArityUnsupported) return true;
    if (n == kArityOperand) ++ip;
  }
  return false;
}

// The sign of a list's value that its sense wants small, 0 for none.
int listSign(char rowType) { return rowType == 'L' ? 1 : rowType == 'G' ? -1 : 0; }

class Rewriter {
 public:
  Rewriter(const Model& m, const std::vector<double>& x0) : m_(m), x_(x0) {}

  // Every list rewritten, the new rows processed in turn; false when nothing changed.
  bool run() {
    bool kinked = hasKink(m_.code.data() + m_.objBegin, m_.objLength);
    for (int i = 0; i < m_.nCons && !kinked; ++i) kinked = hasKink(m_.code.data() + m_.rowBegin[i], m_.rowLength[i]);
    if (!kinked) return false;  // nothing to rewrite: the lists are not copied
    lists_.push_back(list(m_.objBegin, m_.objLength));
    types_.push_back('N');
    for (int i = 0; i < m_.nCons; ++i) {
      lists_.push_back(list(m_.rowBegin[i], m_.rowLength[i]));
      types_.push_back(m_.rowType[i]);
    }
    host_.assign(lists_.size(), -2);
    bool changed = false;
    for (size_t k = 0; k < lists_.size(); ++k) {
      const int sign = k == 0 ? m_.objSense : listSign(types_[k]);
      if (sign != 0) changed = rewrite(k, sign) || changed;
    }
    return changed;
  }

  void build(Model& e) const {
    e = solvableCopy(m_);
    e.convexity = 0;
    const int added = static_cast<int>(lower_.size());
    e.nVars = m_.nVars + added;
    e.nCons = static_cast<int>(lists_.size()) - 1;
    e.varType.resize(static_cast<size_t>(e.nVars), 'C');
    e.lower.insert(e.lower.end(), lower_.begin(), lower_.end());
    e.upper.insert(e.upper.end(), added, kInf);
    e.start.resize(static_cast<size_t>(m_.nVars), 0.0);
    e.startSet.resize(static_cast<size_t>(m_.nVars), 0);
    e.start.insert(e.start.end(), x_.begin() + m_.nVars, x_.end());
    e.startSet.insert(e.startSet.end(), added, 1);
    if (!e.mipStart.empty()) e.mipStart.resize(static_cast<size_t>(e.nVars), 0.0);
    if (!e.mipStartSet.empty()) e.mipStartSet.resize(static_cast<size_t>(e.nVars), 0);
    if (!e.varNames.empty()) e.varNames.resize(static_cast<size_t>(e.nVars));
    if (!e.rowNames.empty()) e.rowNames.resize(static_cast<size_t>(e.nCons));
    if (!e.priorities.empty()) e.priorities.resize(static_cast<size_t>(e.nVars), 0);
    if (!e.colBlocks.empty()) e.colBlocks.resize(static_cast<size_t>(e.nVars), 0);
    if (!e.rowBlocks.empty()) e.rowBlocks.resize(static_cast<size_t>(e.nCons), 0);
    if (!e.rowProperty.empty()) e.rowProperty.resize(static_cast<size_t>(e.nCons), 0);
    e.rowType.assign(types_.begin() + 1, types_.end());
    e.numbers.insert(e.numbers.end(), numbers_.begin(), numbers_.end());
    e.code.clear();
    e.rowBegin.clear();
    e.rowLength.clear();
    for (size_t k = 0; k < lists_.size(); ++k) {
      const int begin = static_cast<int>(e.code.size());
      e.code.insert(e.code.end(), lists_[k].begin(), lists_[k].end());
      const int length = static_cast<int>(lists_[k].size());
      if (k == 0) {
        e.objBegin = begin;
        e.objLength = length;
      } else {
        e.rowBegin.push_back(begin);
        e.rowLength.push_back(length);
      }
    }
  }

  // The original row (-1 the objective) whose kink made row i of the rewritten model.
  int origin(int i) const {
    int k = i + 1;
    while (k > m_.nCons) k = host_[static_cast<size_t>(k)];
    return k - 1;
  }

 private:
  const Model& m_;
  std::vector<double> x_;  // the start, then each new column's value there
  std::vector<std::vector<int>> lists_;  // objective, then rows
  std::vector<char> types_;
  std::vector<int> host_;  // per list: the list whose kink made it
  std::vector<double> lower_;  // of the new columns
  std::vector<double> numbers_;  // numbers the new lists read, after the model's own

  std::vector<int> list(int begin, int length) const {
    return std::vector<int>(m_.code.begin() + begin, m_.code.begin() + begin + length);
  }

  void addRow(size_t from, std::vector<int> code, char type) {
    lists_.push_back(std::move(code));
    types_.push_back(type);
    host_.push_back(static_cast<int>(from));
  }

  // Value of an operand at the start, 0 where it has none.
  double startValue(const std::vector<int>& code, const Span& s) const {
    Tape tape;
    if (tape.record(code.data() + s.begin, s.end - s.begin, m_.numbers, x_.data(), {}, false) != 0)
      return 0.0;
    return std::isfinite(tape.value()) ? tape.value() : 0.0;
  }

  // Whether span k of code is affine in the model's columns.
  bool affine(const std::vector<Span>& spans, int k) const {
    const Span& s = spans[static_cast<size_t>(k)];
    auto kid = [&](size_t i) { return s.kids[i]; };
    auto constant = [&](size_t i) { return spans[static_cast<size_t>(kid(i))].constant; };
    if (s.constant) return true;
    switch (s.op) {
      case 0: return s.col >= 0 && s.col < m_.nVars;
      case OP_PLUS:
      case OP_MINUS: return affine(spans, kid(0)) && affine(spans, kid(1));
      case OP_NEGATE:
      case OP_POSATE: return affine(spans, kid(0));
      case OP_MULTIPLY: return (constant(0) && affine(spans, kid(1))) || (constant(1) && affine(spans, kid(0)));
      case OP_DIVIDE: return constant(1) && affine(spans, kid(0));
      default: return false;
    }
  }

  // Whether IF span f is a Huber term (shape and the span of its residual t): t
  // compared with a number directly or through its absolute value, first or alone in
  // the condition, and t a column (a fit's residual row) or an affine expression (a
  // residual written out in place, which gets a column of its own).
  bool huberSpan(const std::vector<int>& code, const std::vector<Span>& spans, int f, HuberShape& shape,
                 int& t) const {
    const Span& s = spans[static_cast<size_t>(f)];
    if (s.kids.size() != 3) return false;
    int c = s.kids[0];
    if (spans[static_cast<size_t>(c)].op == OP_AND || spans[static_cast<size_t>(c)].op == OP_OR)
      c = spans[static_cast<size_t>(c)].kids.empty() ? -1 : spans[static_cast<size_t>(c)].kids[0];
    if (c < 0 || spans[static_cast<size_t>(c)].kids.size() != 2) return false;
    const std::vector<int>& sides = spans[static_cast<size_t>(c)].kids;
    t = spans[static_cast<size_t>(sides[0])].constant ? sides[1] : sides[0];
    const Span& side = spans[static_cast<size_t>(t)];
    if (side.op == OP_ABS && side.kids.size() == 1) t = side.kids[0];
    const Span& r = spans[static_cast<size_t>(t)];
    if (r.constant || !affine(spans, t)) return false;
    return huberList(m_.numbers, code.data() + s.begin, s.end - s.begin, code.data() + r.begin, r.end - r.begin,
                     shape);
  }

  // The index a new number gets.
  int number(double v) {
    numbers_.push_back(v);
    return static_cast<int>(m_.numbers.size() + numbers_.size() - 1);
  }

  // The list of residual r: r's own when it is a column, else a new free column held
  // to r by an equation of list k (the residual row a fit written in place leaves out:
  // without it, the rows below read the regressors twice per term, and a weighted fit
  // of data 1e-1 ended "Feasible" at 1e10 for an optimum of 7.02).
  std::vector<int> residualColumn(size_t k, const std::vector<int>& code, const Span& r, double r0) {
    std::vector<int> rc(code.begin() + r.begin, code.begin() + r.end);
    if (r.end - r.begin == 2 && rc[0] == OP_PUSHVAR) return rc;
    const int column = m_.nVars + static_cast<int>(lower_.size());
    lower_.push_back(-kInf);
    x_.push_back(r0);
    std::vector<int> row{OP_PUSHVAR, column};  // column - r = 0
    row.insert(row.end(), rc.begin(), rc.end());
    row.push_back(OP_MINUS);
    addRow(k, std::move(row), 'E');
    return {OP_PUSHVAR, column};
  }

  // A Huber term of residual r in list k as q u^2 + 2 q c v + e over new columns u
  // (free) and v >= 0 with v >= r - u and v >= u - r: its least value over u and v is
  // the term (u takes r within [-c, c], the rest goes to v), a smooth convex
  // quadratic where the term switched pieces.
  void huberTerm(size_t k, const std::vector<int>& code, const Span& r, const HuberShape& h, std::vector<int>& out) {
    const double r0 = startValue(code, r);
    const std::vector<int> rc = residualColumn(k, code, r, r0);
    const int u = m_.nVars + static_cast<int>(lower_.size());
    const int v = u + 1;
    const double u0 = std::clamp(r0, -h.c, h.c);
    lower_.insert(lower_.end(), {-kInf, 0.0});
    x_.insert(x_.end(), {u0, std::fabs(r0 - u0)});
    out.insert(out.end(), {OP_PUSHNUM, number(h.q), OP_PUSHVAR, u, OP_PUSHVAR, u, OP_MULTIPLY, OP_MULTIPLY,
                           OP_PUSHNUM, number(2.0 * h.q * h.c), OP_PUSHVAR, v, OP_MULTIPLY, OP_PLUS,
                           OP_PUSHNUM, number(h.e), OP_PLUS});
    std::vector<int> above{OP_PUSHVAR, v};  // v - (r - u) >= 0
    above.insert(above.end(), rc.begin(), rc.end());
    above.insert(above.end(), {OP_PUSHVAR, u, OP_MINUS, OP_MINUS});
    std::vector<int> below{OP_PUSHVAR, v, OP_PUSHVAR, u};  // v - (u - r) >= 0
    below.insert(below.end(), rc.begin(), rc.end());
    below.insert(below.end(), {OP_MINUS, OP_MINUS});
    addRow(k, std::move(above), 'G');
    addRow(k, std::move(below), 'G');
  }

  bool rewrite(size_t k, int sign) {
    if (!hasKink(lists_[k].data(), static_cast<int>(lists_[k].size()))) return false;
    const std::vector<int> code = lists_[k];
    std::vector<Span> spans;
    if (!readSpans(code.data(), static_cast<int>(code.size()), spans)) return false;
    std::vector<int> found;
    tightKinks(code, spans, static_cast<int>(spans.size()) - 1, sign, m_.numbers, found);
    std::vector<HuberShape> shapes(spans.size());
    std::vector<int> residual(spans.size(), -1);
    found.erase(std::remove_if(found.begin(), found.end(),
                               [&](int f) {
                                 const size_t i = static_cast<size_t>(f);
                                 return spans[i].op == OP_IF && !huberSpan(code, spans, f, shapes[i], residual[i]);
                               }),
                found.end());
    if (found.empty()) return false;
    std::sort(found.begin(), found.end(), [&](int a, int b) {
      return spans[static_cast<size_t>(a)].begin < spans[static_cast<size_t>(b)].begin;
    });
    std::vector<int> out;
    int at = 0;
    for (int f : found) {
      const Span& s = spans[static_cast<size_t>(f)];
      out.insert(out.end(), code.begin() + at, code.begin() + s.begin);
      if (s.op == OP_IF) {
        const size_t i = static_cast<size_t>(f);
        huberTerm(k, code, spans[static_cast<size_t>(residual[i])], shapes[i], out);
        at = s.end;
        continue;
      }
      const int t = m_.nVars + static_cast<int>(lower_.size());
      lower_.push_back(s.op == OP_ABS ? 0.0 : -kInf);
      x_.push_back(startValue(code, s));
      out.insert(out.end(), {OP_PUSHVAR, t});
      at = s.end;
      for (int c : s.kids) {
        const Span& p = spans[static_cast<size_t>(c)];
        std::vector<int> row{OP_PUSHVAR, t};
        row.insert(row.end(), code.begin() + p.begin, code.begin() + p.end);
        row.push_back(OP_MINUS);
        if (s.op == OP_ABS) {
          std::vector<int> other = row;
          other.back() = OP_PLUS;  // t + u >= 0
          addRow(k, std::move(other), 'G');
        }
        addRow(k, std::move(row), s.op == OP_MIN ? 'L' : 'G');
      }
    }
    out.insert(out.end(), code.begin() + at, code.end());
    lists_[k] = std::move(out);
    return true;
  }
};

// An equation of the model that defines a free column nothing else reads: row i,
// column j at term t of its linear part.
struct Definition {
  int row, col;
  std::size_t term;
};

// The copy's equations among the model's first rows that alone read a free continuous
// column the objective does not read, each set aside in the copy (a free row): they
// constrain nothing, the column takes their value afterwards. Kept, they left the
// bound of a Huber fit written in place (its residual rows R = Y - A B beside it, R read
// nowhere) slopes of 1e-33 on R that its corrections never cleared: "Feasible" at the
// optimum.
std::vector<Definition> setAsideDefinitions(Model& e, int rows) {
  std::vector<int> reader(static_cast<std::size_t>(e.nVars), -1);  // -2: more than one
  auto note = [&reader](int j, int i) {
    int& r = reader[static_cast<std::size_t>(j)];
    r = r == -1 || r == i ? i : -2;
  };
  auto noteAll = [&note](const RowParts& r, int i) {
    for (const int j : r.cols) note(j, i);
    for (const QTerm& q : r.quad) note(q.a, i), note(q.b, i);
    for (const int j : r.nlCols) note(j, i);
  };
  noteAll(e.objective, -3);
  for (int i = 0; i < e.nCons; ++i) noteAll(e.rows[static_cast<std::size_t>(i)], i);
  std::vector<Definition> out;
  for (int i = 0; i < rows && i < e.nCons; ++i) {
    const RowParts& r = e.rows[static_cast<std::size_t>(i)];
    if (e.rowType[static_cast<std::size_t>(i)] != 'E' || !r.linear()) continue;
    for (std::size_t t = 0; t < r.cols.size(); ++t) {
      const std::size_t j = static_cast<std::size_t>(r.cols[t]);
      if (reader[j] != i || r.coefs[t] == 0.0 || !isInf(e.lower[j]) || !isInf(e.upper[j]) || isIntegerType(e.varType[j]))
        continue;
      out.push_back({i, r.cols[t], t});
      e.rowType[static_cast<std::size_t>(i)] = 'N';
      break;
    }
  }
  return out;
}

// Each set-aside definition's column at x given the value its row gives it (the row's
// other terms summed to twice the precision).
void settleDefinitions(const Model& m, const std::vector<Definition>& defs, std::vector<double>& x) {
  if (x.size() != static_cast<std::size_t>(m.nVars)) return;
  for (const Definition& d : defs) {
    const RowParts& r = m.rows[static_cast<std::size_t>(d.row)];
    ExactSum others;
    others.add(r.constant);
    for (std::size_t t = 0; t < r.cols.size(); ++t)
      if (t != d.term) others.addProduct(r.coefs[t], x[static_cast<std::size_t>(r.cols[t])]);
    x[static_cast<std::size_t>(d.col)] = -others.value() / r.coefs[d.term];
  }
}

// The rewritten model's solution as the model's own: the first columns and rows, with
// the objective, slacks and infeasibility taken from the model's own lists (the
// definitions set aside settled first).
void mapBack(Model& m, const Model& e, const Rewriter& w, const std::vector<Definition>& defs) {
  Solution& s = m.sol;
  s = e.sol;
  truncateSolution(s, m.nVars, m.nCons);
  settleDefinitions(m, defs, s.x);
  settleDefinitions(m, defs, s.mx);
  s.haveRanges = false;
  m.progress = e.progress;
  m.errorRow = e.errorRow >= m.nCons ? w.origin(e.errorRow) : e.errorRow;
  auto measure = [&m](const std::vector<double>& x, std::vector<double>& slack, double& infeas,
                      double& objective) {
    if (x.size() != static_cast<size_t>(m.nVars)) return;
    double violation = 0.0;
    rowSlacks(m, x, slack, violation);
    for (int j = 0; j < m.nVars; ++j)
      violation = std::max({violation, m.lower[j] - x[j], x[j] - m.upper[j]});
    infeas = violation;
    Tape tape;
    if (tape.record(m.code.data() + m.objBegin, m.objLength, m.numbers, x.data(), userOf(m),
                    false) == 0)
      objective = tape.value();
  };
  if (s.haveLp) measure(s.x, s.slack, s.lpInfeas, s.lpObjective);
  if (s.haveMip) measure(s.mx, s.mslack, s.mipPrimalInfeas, s.mipObjective);
  if (s.haveLp) m.progress.objective = s.lpObjective;
  if (s.haveMip) m.progress.objective = s.mipObjective;
}

}  // namespace

bool convexInEpigraphForm(const Model& m) {
  if (m.nVars <= 0) return false;
  Rewriter w(m, std::vector<double>(static_cast<size_t>(m.nVars), 0.0));
  if (!w.run()) return false;
  Model e;
  w.build(e);
  return analyzeModel(e, {}) == QORDA_OK && checkConvexity(e) == QORDA_OK;
}

bool solveEpigraph(Model& m, const std::vector<double>& x0, bool proven, int& rc,
                   const std::function<int(Model&, bool)>& solve) {
  if (m.nVars <= 0 || x0.size() != static_cast<size_t>(m.nVars)) return false;
  Rewriter w(m, x0);
  if (!w.run()) return false;
  Model e;
  w.build(e);
  if (analyzeModel(e, {}) != QORDA_OK) return false;
  Relay relay(m, e);
  // The rewritten rows may be provably convex where the kinks were not. Their proof is
  // taken even for a model proven already: it tells the solve how to check a claim
  // (without it, a local solver's stop within its absolute tolerances was claimed 1.3e-6
  // above the optimum of a Huber fit in units of 1e-3).
  const bool convex = checkConvexity(e) == QORDA_OK || proven;
  const std::vector<Definition> defs = setAsideDefinitions(e, m.nCons);
  // A regressor copied in other units is a flat direction of the rewritten fit: the copy
  // is held at 0 in it, the model's own bounds untouched.
  holdScaledCopies(e, e.lower, e.upper);
  rc = solve(e, convex);
  mapBack(m, e, w, defs);
  return true;
}

}  // namespace qorda
