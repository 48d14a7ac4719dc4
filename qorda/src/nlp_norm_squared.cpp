// Norm rows solved squared (see nlp_norm_squared.h). With a, c > 0 and g >= 0 at every
// point (a sum of squares), a * sqrt(g) <= c holds exactly where g <= r^2, r = c / a,
// that is where a * (g - r^2) / (2r) <= 0. The squared row is written with that factor
// so that on the boundary (sqrt(g) = r) its value and gradient are the root row's: its
// violations are read in the root row's units and its dual price is the root row's
// (off the boundary the root row's is the squared row's times sqrt(g) / r). As a root
// the row's Hessian is a (I - u u') / sqrt(g) over every column of g: a 200-column
// model's dense block, and its Newton systems dense; squared it is g's own (a diagonal
// for (X - P)^2 terms).
#include "nlp_norm_squared.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "copy_guard.h"
#include "eval.h"
#include "list_spans.h"
#include "model_relay.h"
#include "nlp.h"
#include "opcodes.h"

namespace qorda {

namespace {

struct NormSquaredCopy {};
using CopyInNormSquared = CopyGuard<NormSquaredCopy>;

// A copy's point may miss the model's rows by rounding more than its own: this share of
// the largest right-hand side (at least 1).
constexpr double kRoundShare = 1e-12;

// The copy is solved from its start alone (parameter 2521, the starts of a multistart,
// held at 1): the squared row, growing with the square of the distance, meets far
// random starts worse than the root. A three-column model with exponential rows, whose
// first start fails and whose second the root row let through, took past 60 s over the
// copy's starts; the copy's one start failing, m is solved as written (1.2 s).
constexpr int kParMultistart = 2521;

// One norm row: its index, a and c, and where its g is in m's code.
struct NormRow {
  int row = -1;
  double a = 0.0, c = 0.0;
  int gBegin = 0, gEnd = 0;
};

// The value of a constant span, false when it has no finite one.
bool constantOf(const int* code, const Span& s, const std::vector<double>& numbers, double& v) {
  if (!s.constant) return false;
  Tape tape;
  if (tape.record(code + s.begin, s.end - s.begin, numbers, nullptr, {}, false) != 0) return false;
  v = tape.value();
  return std::isfinite(v);
}

bool sameWords(const int* code, const Span& a, const Span& b) {
  return a.end - a.begin == b.end - b.begin && std::equal(code + a.begin, code + a.end, code + b.begin);
}

// Whether span s is h^2, h*h or SQR(h).
bool isSquare(const int* code, const std::vector<Span>& spans, const Span& s, const std::vector<double>& numbers) {
  auto at = [&](int k) -> const Span& { return spans[static_cast<std::size_t>(k)]; };
  if (s.op == OP_SQR && s.kids.size() == 1) return true;
  if (s.op == OP_MULTIPLY && s.kids.size() == 2) return sameWords(code, at(s.kids[0]), at(s.kids[1]));
  double p = 0.0;
  return s.op == OP_POWER && s.kids.size() == 2 && constantOf(code, at(s.kids[1]), numbers, p) && p == 2.0;
}

// Whether span s is a sum of squares and numbers at least 0: at least 0 at every point.
bool sumOfSquares(const int* code, const std::vector<Span>& spans, const Span& s, const std::vector<double>& numbers) {
  std::vector<const Span*> open{&s};
  bool square = false;
  while (!open.empty()) {
    const Span& t = *open.back();
    open.pop_back();
    double v = 0.0;
    if (t.op == OP_PLUS && t.kids.size() == 2) {
      for (int k : t.kids) open.push_back(&spans[static_cast<std::size_t>(k)]);
    } else if (isSquare(code, spans, t, numbers)) {
      square = true;
    } else if (!constantOf(code, t, numbers, v) || !(v >= 0.0)) {
      return false;
    }
  }
  return square;
}

// Whether span s is a * root(g) with a > 0 a number (1 when absent); g's span in g.
bool scaledRoot(const int* code, const std::vector<Span>& spans, const Span& s, const std::vector<double>& numbers,
                double& a, const Span*& g) {
  auto at = [&](int k) -> const Span& { return spans[static_cast<std::size_t>(k)]; };
  auto root = [&](const Span& r) {
    double half = 0.0;
    if (r.op == OP_SQRT && r.kids.size() == 1) g = &at(r.kids[0]);
    else if (r.op == OP_POWER && r.kids.size() == 2 && constantOf(code, at(r.kids[1]), numbers, half) && half == 0.5)
      g = &at(r.kids[0]);
    else return false;
    return !g->constant;
  };
  a = 1.0;
  if (root(s)) return true;
  if (s.op != OP_MULTIPLY || s.kids.size() != 2) return false;
  for (int first = 0; first < 2; ++first)
    if (constantOf(code, at(s.kids[static_cast<std::size_t>(first)]), numbers, a) && a > 0.0 &&
        root(at(s.kids[static_cast<std::size_t>(1 - first)])))
      return true;
  return false;
}

// Row i read as a * sqrt(g) - c <= 0 ('L') or c - a * sqrt(g) >= 0 ('G'), a, c > 0.
bool normRow(const Model& m, int i, NormRow& r) {
  const char type = m.rowType[static_cast<std::size_t>(i)];
  if ((type != 'L' && type != 'G') || !m.rows[static_cast<std::size_t>(i)].nonlinear) return false;
  const int begin = m.rowBegin[static_cast<std::size_t>(i)];
  const int* code = m.code.data() + begin;
  std::vector<Span> spans;
  if (!readSpans(code, m.rowLength[static_cast<std::size_t>(i)], spans) || spans.empty()) return false;
  const Span& top = spans.back();
  if (top.op != OP_MINUS || top.kids.size() != 2) return false;
  const std::size_t rootSide = type == 'L' ? 0 : 1;
  const Span* g = nullptr;
  if (!scaledRoot(code, spans, spans[static_cast<std::size_t>(top.kids[rootSide])], m.numbers, r.a, g) ||
      !constantOf(code, spans[static_cast<std::size_t>(top.kids[1 - rootSide])], m.numbers, r.c) || !(r.c > 0.0) ||
      !std::isfinite(r.c / r.a) || !(r.c / r.a > 0.0) || !sumOfSquares(code, spans, *g, m.numbers))
    return false;
  r.row = i;
  r.gBegin = begin + g->begin;
  r.gEnd = begin + g->end;
  return true;
}

// e's row r.row written as a / (2r) * g - a r / 2 ('L') or a r / 2 - a / (2r) * g ('G').
void writeSquared(const Model& m, const NormRow& r, Model& e) {
  const double radius = r.c / r.a;
  const int outer = static_cast<int>(e.numbers.size());
  e.numbers.push_back(r.a / (2.0 * radius));
  e.numbers.push_back(r.a * radius / 2.0);
  const std::size_t i = static_cast<std::size_t>(r.row);
  e.rowBegin[i] = static_cast<int>(e.code.size());
  const bool below = m.rowType[i] == 'L';
  if (!below) e.code.insert(e.code.end(), {OP_PUSHNUM, outer + 1});
  e.code.insert(e.code.end(), {OP_PUSHNUM, outer});
  e.code.insert(e.code.end(), m.code.begin() + r.gBegin, m.code.begin() + r.gEnd);
  e.code.push_back(OP_MULTIPLY);
  if (below) e.code.insert(e.code.end(), {OP_PUSHNUM, outer + 1});
  e.code.push_back(OP_MINUS);
  e.rowLength[i] = static_cast<int>(e.code.size()) - e.rowBegin[i];
}

// e's solution as m's own, where its point holds m's rows as well as e's; false, m
// untouched, where it does not.
bool takenBack(Model& m, const Model& e, const std::vector<NormRow>& rows) {
  const Solution& s = e.sol;
  if (!s.haveLp || s.haveMip || s.x.size() != static_cast<std::size_t>(m.nVars)) return false;
  std::vector<double> slack;
  double infeas = 0.0, objective = 0.0, largest = 1.0;
  measurePoint(m, s.x, slack, infeas, objective);
  for (const NormRow& r : rows) largest = std::max(largest, r.c);
  if (!(infeas <= std::max(2.0 * s.lpInfeas, kRoundShare * largest))) return false;
  m.sol = s;
  m.sol.haveRanges = false;
  m.sol.slack = std::move(slack);
  m.sol.lpInfeas = infeas;
  m.sol.lpObjective = objective;
  // The root row's price is the squared row's times sqrt(g) / r, r = c / a; its value
  // there is a sqrt(g) - c ('L') or c - a sqrt(g) ('G'), minus its slack.
  for (const NormRow& r : rows) {
    const std::size_t i = static_cast<std::size_t>(r.row);
    if (i >= m.sol.y.size() || i >= m.sol.slack.size()) continue;
    const double value = -m.sol.slack[i];
    const double share = (m.rowType[i] == 'L' ? r.c + value : r.c - value) / r.c;
    if (std::isfinite(share)) m.sol.y[i] *= share;
  }
  // The copy's one start is the first of m's multistart, where m has one.
  if (paramInt(m, kParMultistart, 1) > 1) m.sol.bestStart = 1;
  m.progress = e.progress;
  m.progress.objective = objective;
  m.errorRow = e.errorRow;
  return true;
}

}  // namespace

bool solveNormRowsSquared(Model& m, bool proven, int& rc, int& status,
                          const std::function<int(Model&, bool)>& solve) {
  if (!proven || CopyInNormSquared::active() || m.nVars <= 0 || integerCount(m) > 0 || hasSetsOrSemicontinuous(m))
    return false;
  std::vector<NormRow> rows;
  for (int i = 0; i < m.nCons; ++i)
    if (NormRow r; normRow(m, i, r)) rows.push_back(r);
  if (rows.empty()) return false;
  Model e = solvableCopy(m);
  e.convexity = 0;
  e.params[kParMultistart] = ParamValue{true, 1, 0.0};
  for (const NormRow& r : rows) writeSquared(m, r, e);
  if (analyzeModel(e, {}) != QORDA_OK || checkConvexity(e) != QORDA_OK) return false;
  int copyRc = 0;
  {
    Relay relay(m, e);
    CopyInNormSquared inCopy;
    copyRc = solve(e, true);
  }
  if (copyRc == QORDA_ERR_INTERRUPTED) {  // what the copy reached stands, as a stopped solve's
    m.sol = e.sol;
    m.progress = e.progress;
  } else if (copyRc != QORDA_OK || !solvedStatus(status) || !takenBack(m, e, rows)) {
    // Only an optimum of the copy stands for m's: rows of 1e-6 beside the squared row
    // (columns of 1e6) left the copy "locally infeasible" at m's optimum, 1e-8 off its
    // rows, where m as written is solved.
    return false;
  }
  rc = copyRc;
  return true;
}

}  // namespace qorda
