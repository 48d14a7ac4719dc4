// Equal forms of terms and rows the local solver meets badly (see nlp_forms.h).
// sqrt(g^2) is |g| for every g: written as a root its derivative is 0/0 where g is 0
// and its second derivative vanishes elsewhere, and the solver stepped to B = -1e20 on
// sqrt((B-1)^2) + sqrt((B-2)^2) + sqrt((B-10)^2); as |g| the kink goes to the epigraph
// form and the simplex. A row k * X^a * Y^b >= c with c > 0 holds only where every
// factor is positive, and there it is a ln X + b ln Y >= ln(c / k): a concave function
// at least a number, a convex set the rules prove, where the product's own curvature
// (convex when the powers sum past 1) proved nothing and the solver called feasible
// cost models locally infeasible.
#include "nlp_forms.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "copy_guard.h"
#include "eval.h"
#include "list_spans.h"
#include "model_relay.h"
#include "nlp.h"
#include "nlp_norm_rows.h"
#include "nlp_units.h"
#include "opcodes.h"

namespace qorda {

namespace {

struct FormsCopy {};
using CopyInForms = CopyGuard<FormsCopy>;

// The value of a constant span, false when it has no finite one.
bool constantValue(const std::vector<int>& code, const Span& s, const std::vector<double>& numbers, double& v) {
  if (!s.constant) return false;
  Tape tape;
  if (tape.record(code.data() + s.begin, s.end - s.begin, numbers, nullptr, {}, false) != 0) return false;
  v = tape.value();
  return std::isfinite(v);
}

bool sameWords(const std::vector<int>& code, const Span& a, const Span& b) {
  return a.end - a.begin == b.end - b.begin && std::equal(code.begin() + a.begin, code.begin() + a.end, code.begin() + b.begin);
}

// The operand g of a span that is g^2, g*g or SQR(g); -1 for any other span.
int squaredOperand(const std::vector<int>& code, const std::vector<Span>& spans, const Span& s,
                   const std::vector<double>& numbers) {
  auto at = [&](int k) -> const Span& { return spans[static_cast<std::size_t>(k)]; };
  if (s.op == OP_SQR && s.kids.size() == 1) return s.kids[0];
  if (s.op == OP_MULTIPLY && s.kids.size() == 2 && sameWords(code, at(s.kids[0]), at(s.kids[1]))) return s.kids[0];
  double p = 0.0;
  if (s.op == OP_POWER && s.kids.size() == 2 && constantValue(code, at(s.kids[1]), numbers, p) && p == 2.0)
    return s.kids[0];
  return -1;
}

// Whether s is sqrt(h) or h^0.5 of a square h of g (g's span then in g).
bool rootOfSquare(const std::vector<int>& code, const std::vector<Span>& spans, const Span& s,
                  const std::vector<double>& numbers, int& g) {
  if (s.constant) return false;
  double p = 0.0;
  const bool root = (s.op == OP_SQRT && s.kids.size() == 1) ||
                    (s.op == OP_POWER && s.kids.size() == 2 &&
                     constantValue(code, spans[static_cast<std::size_t>(s.kids[1])], numbers, p) && p == 0.5);
  if (!root) return false;
  g = squaredOperand(code, spans, spans[static_cast<std::size_t>(s.kids[0])], numbers);
  return g >= 0;
}

// One factor x_j^a of a power product.
struct Factor {
  int col = -1;
  double power = 0.0;
};

// Whether span s is k * prod x_j^a_j (k > 0, a_j > 0, x_j >= 0 by its bound): its
// factors appended to f and k multiplied into scale.
bool powerProduct(const std::vector<int>& code, const std::vector<Span>& spans, const Span& s,
                  const std::vector<double>& numbers, const std::vector<double>& lower, std::vector<Factor>& f,
                  double& scale) {
  auto at = [&](int k) -> const Span& { return spans[static_cast<std::size_t>(k)]; };
  auto column = [&](const Span& c) {
    return c.op == 0 && c.end - c.begin == 2 && code[static_cast<std::size_t>(c.begin)] == OP_PUSHVAR &&
           code[static_cast<std::size_t>(c.begin) + 1] >= 0 &&
           static_cast<std::size_t>(code[static_cast<std::size_t>(c.begin) + 1]) < lower.size() &&
           lower[static_cast<std::size_t>(code[static_cast<std::size_t>(c.begin) + 1])] >= 0.0;
  };
  auto columnOf = [&](const Span& c) { return code[static_cast<std::size_t>(c.begin) + 1]; };
  double v = 0.0;
  if (s.constant) {
    if (!constantValue(code, s, numbers, v) || !(v > 0.0)) return false;
    scale *= v;
    return true;
  }
  if (column(s)) {
    f.push_back({columnOf(s), 1.0});
    return true;
  }
  if (s.op == OP_SQRT && s.kids.size() == 1 && column(at(s.kids[0]))) {
    f.push_back({columnOf(at(s.kids[0])), 0.5});
    return true;
  }
  if (s.op == OP_POWER && s.kids.size() == 2 && column(at(s.kids[0])) &&
      constantValue(code, at(s.kids[1]), numbers, v) && v > 0.0) {
    f.push_back({columnOf(at(s.kids[0])), v});
    return true;
  }
  if (s.op == OP_MULTIPLY && s.kids.size() == 2)
    return powerProduct(code, spans, at(s.kids[0]), numbers, lower, f, scale) &&
           powerProduct(code, spans, at(s.kids[1]), numbers, lower, f, scale);
  if (s.op == OP_DIVIDE && s.kids.size() == 2 && constantValue(code, at(s.kids[1]), numbers, v) && v > 0.0) {
    scale /= v;
    return powerProduct(code, spans, at(s.kids[0]), numbers, lower, f, scale);
  }
  return false;
}

// The rewritten model's solution as m's own: the same columns and rows, the rows'
// slacks, infeasibility and objective measured on m's own lists; a logarithm row's
// dual price is per unit of ln c, so per unit of c it is that over c.
void mapBack(Model& m, const Model& e, const std::vector<double>& side) {
  Solution& s = m.sol;
  s = e.sol;
  s.haveRanges = false;
  m.progress = e.progress;
  m.errorRow = e.errorRow;
  auto measure = [&m](const std::vector<double>& x, std::vector<double>& slack, double& infeas, double& objective) {
    measurePoint(m, x, slack, infeas, objective);
  };
  if (s.haveLp) measure(s.x, s.slack, s.lpInfeas, s.lpObjective);
  if (s.haveMip) measure(s.mx, s.mslack, s.mipPrimalInfeas, s.mipObjective);
  for (std::size_t i = 0; i < side.size(); ++i) {
    if (side[i] <= 0.0) continue;
    if (i < s.y.size()) s.y[i] /= side[i];
    if (i < s.my.size()) s.my[i] /= side[i];
  }
  if (s.haveLp) m.progress.objective = s.lpObjective;
  if (s.haveMip) m.progress.objective = s.mipObjective;
}

// Whether the row holds at x: sum a_j ln x_j >= (sum a_j) ln level.
bool holdsAt(const LogRow& r, const std::vector<double>& x) {
  double have = 0.0, need = 0.0;
  for (std::size_t i = 0; i < r.cols.size(); ++i) {
    have += r.powers[i] * std::log(x[static_cast<std::size_t>(r.cols[i])]);
    need += r.powers[i] * std::log(r.level);
  }
  return have >= need;
}

// A start that misses a power product row has the row's columns below its level raised
// to it: the row then holds, its product nondecreasing in each column. From a start at
// 0 or 1 the local solver called an output of 1e9 with powers summing to 0.375 (its
// optimum at columns of 1e24) locally infeasible.
void startOnLogRows(const std::vector<LogRow>& rows, Model& e) {
  e.start.resize(static_cast<std::size_t>(e.nVars), 0.0);
  e.startSet.resize(static_cast<std::size_t>(e.nVars), 0);
  std::vector<double> x(static_cast<std::size_t>(e.nVars), 0.0);
  for (int j = 0; j < e.nVars; ++j)
    if (e.startSet[static_cast<std::size_t>(j)]) x[static_cast<std::size_t>(j)] = e.start[static_cast<std::size_t>(j)];
  for (const LogRow& r : rows) {
    if (!(r.level > 0.0) || !std::isfinite(r.level) || holdsAt(r, x)) continue;
    for (int j : r.cols) {
      const std::size_t i = static_cast<std::size_t>(j);
      if (x[i] >= r.level) continue;
      x[i] = std::min(r.level, std::max(e.lower[i], e.upper[i]));
      e.start[i] = x[i];
      e.startSet[i] = 1;
    }
  }
}

// m's lists rewritten into e; false when no list changed.
bool rewrittenCopy(const Model& m, Model& e, std::vector<double>& side, bool logs) {
  std::vector<double> numbers = m.numbers;
  std::vector<std::vector<int>> lists;
  std::vector<LogRow> logRows;
  bool changed = false;
  side.assign(static_cast<std::size_t>(m.nCons), 0.0);
  for (int k = -1; k < m.nCons; ++k) {
    const int begin = k < 0 ? m.objBegin : m.rowBegin[static_cast<std::size_t>(k)];
    const int length = k < 0 ? m.objLength : m.rowLength[static_cast<std::size_t>(k)];
    std::vector<int> code(m.code.begin() + begin, m.code.begin() + begin + length), out;
    if (rootsOfSquaresAsAbs(code, numbers, out)) {
      code = std::move(out);
      changed = true;
    }
    LogRow row;
    if (logs && k >= 0 && powerProductAsLogs(code, m.rowType[static_cast<std::size_t>(k)], m.lower, numbers, out, row)) {
      code = std::move(out);
      changed = true;
      side[static_cast<std::size_t>(k)] = row.side;
      logRows.push_back(std::move(row));
    }
    lists.push_back(std::move(code));
  }
  if (!changed) return false;
  e = solvableCopy(m);
  e.convexity = 0;
  e.numbers = std::move(numbers);
  e.code.clear();
  for (std::size_t k = 0; k < lists.size(); ++k) {
    const int begin = static_cast<int>(e.code.size());
    e.code.insert(e.code.end(), lists[k].begin(), lists[k].end());
    if (k == 0) {
      e.objBegin = begin;
      e.objLength = static_cast<int>(lists[k].size());
    } else {
      e.rowBegin[k - 1] = begin;
      e.rowLength[k - 1] = static_cast<int>(lists[k].size());
    }
  }
  startOnLogRows(logRows, e);
  return true;
}

}  // namespace

bool rootsOfSquaresAsAbs(const std::vector<int>& code, const std::vector<double>& numbers, std::vector<int>& out) {
  // Most lists hold no root: a portfolio's objective of a million words took 46 MB of
  // spans only to find none. A power whose exponent is written as a number is a root
  // only at 0.5 (the smoothing's 40,000 squares).
  const bool mayHoldRoot = anyOperation(code.data(), static_cast<int>(code.size()), [&](int ip, int previous) {
    if (code[ip] == OP_SQRT) return true;
    if (code[ip] != OP_POWER) return false;
    if (previous < 0 || code[previous] != OP_PUSHNUM) return true;
    const int k = code[previous + 1];
    return k < 0 || static_cast<std::size_t>(k) >= numbers.size() || numbers[static_cast<std::size_t>(k)] == 0.5;
  });
  if (!mayHoldRoot) return false;
  std::vector<Span> spans;
  if (code.empty() || !readSpans(code.data(), static_cast<int>(code.size()), spans)) return false;
  std::vector<int> found;  // (SQRT span, its squared operand), in the list's order
  for (const Span& s : spans) {
    int g = -1;
    if (!rootOfSquare(code, spans, s, numbers, g)) continue;
    found.push_back(static_cast<int>(&s - spans.data()));
    found.push_back(g);
  }
  if (found.empty()) return false;
  std::vector<std::pair<int, int>> order;
  for (std::size_t i = 0; i < found.size(); i += 2) order.emplace_back(found[i], found[i + 1]);
  std::sort(order.begin(), order.end(), [&](auto a, auto b) {
    return spans[static_cast<std::size_t>(a.first)].begin < spans[static_cast<std::size_t>(b.first)].begin;
  });
  std::vector<int> text;
  int at = 0;
  for (const auto& [root, g] : order) {
    const Span& s = spans[static_cast<std::size_t>(root)];
    if (s.begin < at) continue;  // inside a root already rewritten: copied as it stands
    const Span& inner = spans[static_cast<std::size_t>(g)];
    text.insert(text.end(), code.begin() + at, code.begin() + s.begin);
    text.insert(text.end(), code.begin() + inner.begin, code.begin() + inner.end);
    text.push_back(OP_ABS);
    at = s.end;
  }
  text.insert(text.end(), code.begin() + at, code.end());
  out = std::move(text);
  return true;
}

bool powerProductAsLogs(const std::vector<int>& code, char type, const std::vector<double>& lower,
                        std::vector<double>& numbers, std::vector<int>& out, LogRow& row) {
  std::vector<Span> spans;
  if ((type != 'G' && type != 'L') || code.empty() || !readSpans(code.data(), static_cast<int>(code.size()), spans))
    return false;
  const Span& root = spans.back();
  if (root.op != OP_MINUS || root.kids.size() != 2) return false;
  // The product on the side the row wants large: the left of '>=', the right of '<='.
  const int productSide = type == 'G' ? 0 : 1;
  const Span& p = spans[static_cast<std::size_t>(root.kids[static_cast<std::size_t>(productSide)])];
  const Span& c = spans[static_cast<std::size_t>(root.kids[static_cast<std::size_t>(1 - productSide)])];
  double bound = 0.0, scale = 1.0;
  std::vector<Factor> f;
  if (!constantValue(code, c, numbers, bound) || !(bound > 0.0) ||
      !powerProduct(code, spans, p, numbers, lower, f, scale) || f.empty() || !(scale > 0.0) || !std::isfinite(scale))
    return false;
  if (f.size() == 1 && f[0].power == 1.0) return false;  // linear already
  auto number = [&numbers](double v) {
    numbers.push_back(v);
    return static_cast<int>(numbers.size() - 1);
  };
  std::vector<int> text;
  for (std::size_t i = 0; i < f.size(); ++i) {
    text.insert(text.end(), {OP_PUSHNUM, number(f[i].power), OP_PUSHVAR, f[i].col, OP_LN, OP_MULTIPLY});
    if (i > 0) text.push_back(OP_PLUS);
  }
  text.insert(text.end(), {OP_PUSHNUM, number(std::log(scale) - std::log(bound)), OP_PLUS});
  if (type == 'L') text.push_back(OP_NEGATE);  // ln(c / k) - sum a_j ln x_j <= 0
  out = std::move(text);
  row.side = bound;
  double sumA = 0.0;
  row.cols.clear();
  row.powers.clear();
  for (const Factor& x : f) {
    sumA += x.power;
    row.cols.push_back(x.col);
    row.powers.push_back(x.power);
  }
  row.level = std::exp((std::log(bound) - std::log(scale)) / sumA);
  return true;
}

bool solveEqualForms(Model& m, bool proven, int& rc, int& status, const std::function<int(Model&, bool)>& solve) {
  if (m.nVars <= 0 || m.nCons < 0) return false;
  if (!proven && solveRootRowsRelaxed(m, rc, status, solve)) return true;
  Model e;
  std::vector<double> side;
  if (CopyInForms::active() || !rewrittenCopy(m, e, side, true) || analyzeModel(e, {}) != QORDA_OK)
    return solveInDataUnits(m, proven, rc, status, solve);
  bool convex = checkConvexity(e) == QORDA_OK;
  // Logarithm rows serve a model they make convex; in any other the solver meets the
  // rows as written (a can's volume of 500 as logarithms ended 5e-6 short of its side).
  if (!convex && std::any_of(side.begin(), side.end(), [](double c) { return c > 0.0; })) {
    if (!rewrittenCopy(m, e, side, false) || analyzeModel(e, {}) != QORDA_OK)
      return solveInDataUnits(m, proven, rc, status, solve);
    convex = checkConvexity(e) == QORDA_OK;
  }
  convex = convex || proven;
  Relay relay(m, e);
  {
    CopyInForms inCopy;
    rc = solve(e, convex);
  }
  mapBack(m, e, side);
  return true;
}

}  // namespace qorda
