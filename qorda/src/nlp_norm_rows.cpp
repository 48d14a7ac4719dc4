// Root rows relaxed (see nlp_norm_rows.h). A row D = root(g) is no convex set, and a
// model of distances written with such rows (D( I) = @SQRT(...) read by a cost row or
// by D( I) <= R) was only ever "Local optimal". With D >= root(g) it is a cone row the
// rules prove; the relaxation's optimum lies at or below the model's, so a point of the
// relaxation that, with each D lowered onto its root, holds the model's rows at no
// higher objective is the model's optimum, proven as the relaxation's was.
#include "nlp_norm_rows.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "copy_guard.h"
#include "eval.h"
#include "list_spans.h"
#include "model_relay.h"
#include "nlp.h"
#include "nlp_weber.h"
#include "opcodes.h"

namespace qorda {

namespace {

struct RootRowsCopy {};
using CopyInRootRows = CopyGuard<RootRowsCopy>;

// A point lowered onto the roots may miss a row or rise in objective by rounding: this
// share of the largest column (at least 1).
constexpr double kRoundShare = 1e-12;

// Whether span s is a root: SQRT(g) or g ^ 0.5 with the exponent written as a number.
bool isRoot(const int* code, const std::vector<Span>& spans, const Span& s, const std::vector<double>& numbers) {
  if (s.op == OP_SQRT && s.kids.size() == 1) return true;
  if (s.op != OP_POWER || s.kids.size() != 2) return false;
  const Span& e = spans[static_cast<std::size_t>(s.kids[1])];
  return e.end - e.begin == 2 && code[e.begin] == OP_PUSHNUM && code[e.begin + 1] >= 0 &&
         static_cast<std::size_t>(code[e.begin + 1]) < numbers.size() &&
         numbers[static_cast<std::size_t>(code[e.begin + 1])] == 0.5;
}

// The column a span pushes alone, -1 for any other span.
int columnOf(const int* code, const Span& s) {
  return s.op == 0 && s.col >= 0 && s.end - s.begin == 2 && code[s.begin] == OP_PUSHVAR ? s.col : -1;
}

// Whether span s reads column c.
bool reads(const int* code, const Span& s, int c) {
  for (int ip = s.begin; ip + 1 < s.end; ++ip)
    if (code[ip] == OP_PUSHVAR && code[ip + 1] == c) return true;
  return false;
}

// Row i read as col - root or root - col.
bool rootRow(const Model& m, int i, RootRow& r) {
  const int* code = m.code.data() + m.rowBegin[static_cast<std::size_t>(i)];
  const int length = m.rowLength[static_cast<std::size_t>(i)];
  std::vector<Span> spans;
  if (length <= 0 || !readSpans(code, length, spans) || spans.empty()) return false;
  const Span& top = spans.back();
  if (top.op != OP_MINUS || top.kids.size() != 2) return false;
  for (int first = 0; first < 2; ++first) {
    const Span& c = spans[static_cast<std::size_t>(top.kids[static_cast<std::size_t>(first)])];
    const Span& g = spans[static_cast<std::size_t>(top.kids[static_cast<std::size_t>(1 - first)])];
    const int col = columnOf(code, c);
    if (col < 0 || col >= m.nVars || !isRoot(code, spans, g, m.numbers) || reads(code, g, col)) continue;
    r = RootRow{i, col, first == 0};
    return true;
  }
  return false;
}

// x with each root row's column set to its root: the row's value with the column at 0
// (a column far from its root, as one a substituted copy never moved, would leave the
// rounding of the difference).
void lowered(const Model& m, const std::vector<RootRow>& rows, std::vector<double>& x) {
  std::vector<double> slack;
  double infeas = 0.0, objective = 0.0;
  for (const RootRow& r : rows) x[static_cast<std::size_t>(r.col)] = 0.0;
  measurePoint(m, x, slack, infeas, objective);
  for (const RootRow& r : rows) {
    const double value = -slack[static_cast<std::size_t>(r.row)];  // -root, or root
    x[static_cast<std::size_t>(r.col)] = std::isfinite(value) ? (r.colFirst ? -value : value) : kInf;
  }
}

double largestColumn(const std::vector<double>& x) {
  double l = 1.0;
  for (double v : x) l = std::max(l, std::fabs(v));
  return l;
}

// The relaxation's solution in m with its columns lowered onto their roots; false,
// m untouched, where m's rows then miss by more than the relaxation's point did or its
// objective rises.
bool takenBack(Model& m, const Model& e, const std::vector<RootRow>& rows) {
  const Solution& r = e.sol;
  if (!r.haveLp || r.haveMip || r.x.size() != static_cast<std::size_t>(m.nVars)) return false;
  std::vector<double> x = r.x, slack;
  lowered(m, rows, x);
  double infeas = 0.0, objective = 0.0;
  measurePoint(m, x, slack, infeas, objective);
  const double round = kRoundShare * largestColumn(x);
  if (!(infeas <= std::max(r.lpInfeas, round)) ||
      !(m.objSense * objective <= m.objSense * r.lpObjective + kRoundShare * std::max(1.0, std::fabs(objective))))
    return false;
  m.sol = r;
  m.sol.haveRanges = false;
  m.sol.x = std::move(x);
  m.sol.slack = std::move(slack);
  m.sol.lpInfeas = infeas;
  m.sol.lpObjective = objective;
  m.progress = e.progress;
  m.progress.objective = objective;
  m.errorRow = e.errorRow;
  return true;
}

// Whether a row other than its own, or no objective, reads each root row's column.
bool rootsInObjectiveOnly(const Model& m, const std::vector<RootRow>& rows) {
  std::vector<char> root(static_cast<std::size_t>(m.nVars), 0), own(static_cast<std::size_t>(m.nCons), 0);
  for (const RootRow& r : rows) root[static_cast<std::size_t>(r.col)] = 1, own[static_cast<std::size_t>(r.row)] = 1;
  for (int i = 0; i < m.nCons; ++i) {
    if (own[static_cast<std::size_t>(i)]) continue;
    const int* code = m.code.data() + m.rowBegin[static_cast<std::size_t>(i)];
    const int length = m.rowLength[static_cast<std::size_t>(i)];
    for (int ip = 0; ip + 1 < length; ++ip)
      if (code[ip] == OP_PUSHVAR && code[ip + 1] >= 0 && code[ip + 1] < m.nVars && root[static_cast<std::size_t>(code[ip + 1])])
        return false;
  }
  return true;
}

// The span of row r's root in m's code: [begin, end).
std::pair<int, int> rootSpan(const Model& m, const RootRow& r) {
  const int begin = m.rowBegin[static_cast<std::size_t>(r.row)];
  const int* code = m.code.data() + begin;
  std::vector<Span> spans;
  readSpans(code, m.rowLength[static_cast<std::size_t>(r.row)], spans);
  const Span& g = spans[static_cast<std::size_t>(spans.back().kids[r.colFirst ? 1 : 0])];
  return {begin + g.begin, begin + g.end};
}

// m with each root column in the objective replaced by its root and its row by the
// column alone, free: the same least objective over the other columns.
bool substitutedCopy(const Model& m, const std::vector<RootRow>& rows, Model& e) {
  std::vector<std::pair<int, int>> byColumn(static_cast<std::size_t>(m.nVars), {-1, -1});
  for (const RootRow& r : rows) byColumn[static_cast<std::size_t>(r.col)] = rootSpan(m, r);
  std::vector<int> objective;
  const int* code = m.code.data() + m.objBegin;
  for (int ip = 0; ip < m.objLength; ++ip) {
    const int op = code[ip];
    if (op == OP_PUSHVAR && ip + 1 < m.objLength && code[ip + 1] >= 0 && code[ip + 1] < m.nVars &&
        byColumn[static_cast<std::size_t>(code[ip + 1])].first >= 0) {
      const auto [b, end] = byColumn[static_cast<std::size_t>(code[++ip])];
      objective.insert(objective.end(), m.code.begin() + b, m.code.begin() + end);
      continue;
    }
    objective.push_back(op);
    if ((op == OP_PUSHVAR || op == OP_MARK || op == OP_PUSHNUM || op == OP_PUSHRNDV || arityOf(op) == kArityOperand) &&
        ip + 1 < m.objLength)
      objective.push_back(code[++ip]);
  }
  e = solvableCopy(m);
  e.convexity = 0;
  e.objBegin = static_cast<int>(e.code.size());
  e.objLength = static_cast<int>(objective.size());
  e.code.insert(e.code.end(), objective.begin(), objective.end());
  for (const RootRow& r : rows) {
    e.rowBegin[static_cast<std::size_t>(r.row)] = static_cast<int>(e.code.size());
    e.rowLength[static_cast<std::size_t>(r.row)] = 2;
    e.code.insert(e.code.end(), {OP_PUSHVAR, r.col});
    e.rowType[static_cast<std::size_t>(r.row)] = 'N';
  }
  std::vector<WeberTerm> terms;
  return analyzeModel(e, {}) == QORDA_OK && weberTerms(e, terms);
}

}  // namespace

std::vector<RootRow> rootRows(const Model& m) {
  std::vector<RootRow> rows;
  for (int i = 0; i < m.nCons; ++i) {
    RootRow r;
    if (m.rowType[static_cast<std::size_t>(i)] == 'E' && rootRow(m, i, r)) rows.push_back(r);
  }
  return rows;
}

bool solveRootRowsRelaxed(Model& m, int& rc, int& status, const std::function<int(Model&, bool)>& solve) {
  if (CopyInRootRows::active() || m.nVars <= 0 || integerCount(m) > 0 || hasSetsOrSemicontinuous(m)) return false;
  const std::vector<RootRow> rows = rootRows(m);
  if (rows.empty()) return false;
  // Distances read by the objective alone make it a sum of distances (solved and proven
  // as one); any other model is relaxed.
  Model e;
  if (!rootsInObjectiveOnly(m, rows) || !substitutedCopy(m, rows, e)) {
    e = solvableCopy(m);
    e.convexity = 0;
    for (const RootRow& r : rows) e.rowType[static_cast<std::size_t>(r.row)] = r.colFirst ? 'G' : 'L';
    if (analyzeModel(e, {}) != QORDA_OK) return false;
  }
  if (checkConvexity(e) != QORDA_OK) return false;
  const int before = status;
  int relaxedRc = 0;
  {
    Relay relay(m, e);
    CopyInRootRows inCopy;
    relaxedRc = solve(e, true);
  }
  // Only an optimum says anything of the model: a relaxation without a point, or
  // unbounded, may still have rows the model's roots do not meet.
  if (relaxedRc != QORDA_OK || !solvedStatus(status) || !takenBack(m, e, rows)) {
    status = before;
    return false;
  }
  rc = relaxedRc;
  return true;
}

}  // namespace qorda
