// The model read for the global solver, and bound tightening: every row (and the
// objective under the incumbent's cutoff) evaluated over the box by intervals and its
// range pushed back down to the columns, repeated while the box shrinks.
#include <algorithm>
#include <cmath>

#include "gop.h"
#include "nlp.h"

namespace qorda::gop {

namespace {

constexpr int kMaxPasses = 12;

// A bound that moved enough to be worth another pass.
bool moved(const Interval& before, const Interval& after) {
  auto step = [&](double a, double b) {
    if (a == b) return false;
    if (!std::isfinite(a)) return true;
    const double w = before.bounded() ? before.width() : std::fabs(a);
    return std::fabs(a - b) > 1e-3 * w + 1e-9 * (1.0 + std::fabs(a));
  };
  return step(before.lo, after.lo) || step(before.hi, after.hi);
}

// Integer columns take whole-numbered bounds.
bool roundIntegers(const Problem& p, Box& box) {
  for (size_t j = 0; j < box.size(); ++j) {
    if (!p.integer[j]) continue;
    if (std::isfinite(box[j].lo)) box[j].lo = std::ceil(box[j].lo - 1e-6);
    if (std::isfinite(box[j].hi)) box[j].hi = std::floor(box[j].hi + 1e-6);
    if (box[j].empty()) return false;
  }
  return true;
}

// One row: its interval cut to range and pushed down; false when the box is empty.
bool tightenRow(const Expr& e, const Interval& range, Box& box, std::vector<Interval>& iv) {
  if (!forwardIntervals(e, box, iv)) return false;
  Interval& root = iv[e.root()];
  root = meetNear(range, root);
  if (root.empty()) return false;
  return backwardIntervals(e, iv, box);
}

}  // namespace

Interval rowRange(char type) {
  switch (type) {
    case 'L': return {-kInfinity, 0.0};
    case 'G': return {0.0, kInfinity};
    case 'E': return {0.0, 0.0};
    default: return kEntire;
  }
}

int buildProblem(Problem& p) {
  const Model& m = p.m;
  p.rows.resize(m.nCons);
  p.nonlinear.assign(m.nVars, 0);
  p.integer.assign(m.nVars, 0);
  for (int j = 0; j < m.nVars; ++j) p.integer[j] = isIntegerType(m.varType[j]) ? 1 : 0;
  for (int i = -1; i < m.nCons; ++i) {
    Expr& e = i < 0 ? p.objective : p.rows[i];
    const int begin = i < 0 ? m.objBegin : m.rowBegin[i];
    const int length = i < 0 ? m.objLength : m.rowLength[i];
    if (int rc = buildExpr(m.code.data() + begin, length, m.numbers, e)) return rc;
    for (int j : e.nonlinearCols)
      if (j < m.nVars) p.nonlinear[j] = 1;
    if (e.unsupported != 0 && p.unsupported == 0) {
      p.unsupported = e.unsupported;
      p.unsupportedRow = i;
    }
  }
  return 0;
}

bool rootBox(Problem& p, Box& box) {
  const Model& m = p.m;
  std::vector<double> lo = m.lower, up = m.upper;
  bool feasible = tightenByLinearRows(m, lo, up);
  box = modelBox(p);
  for (int j = 0; j < m.nVars && feasible; ++j) {
    if (!isInf(lo[j])) box[j].lo = std::max(box[j].lo, lo[j]);
    if (!isInf(up[j])) box[j].hi = std::min(box[j].hi, up[j]);
    if (std::isfinite(box[j].lo) && box[j].hi < box[j].lo) box[j].hi = box[j].lo;  // fixed
  }
  if (feasible) feasible = tighten(p, box, kInfinity);
  if (feasible) substituteFixed(p, box);
  return feasible && tighten(p, box, kInfinity);
}

void substituteFixed(Problem& p, const Box& box) {
  const Model& m = p.m;
  p.nonlinear.assign(m.nVars, 0);
  p.unsupported = 0;
  p.unsupportedRow = -2;
  for (int i = -1; i < m.nCons; ++i) {
    Expr& e = i < 0 ? p.objective : p.rows[i];
    e = substituteColumns(e, box);
    for (int j : e.nonlinearCols)
      if (j < m.nVars) p.nonlinear[j] = 1;
    if (e.unsupported != 0 && p.unsupported == 0) {
      p.unsupported = e.unsupported;
      p.unsupportedRow = i;
    }
  }
}

Box modelBox(const Problem& p) {
  const Model& m = p.m;
  Box box(m.nVars);
  for (int j = 0; j < m.nVars; ++j) {
    box[j].lo = isInf(m.lower[j]) ? -kInfinity : m.lower[j];
    box[j].hi = isInf(m.upper[j]) ? kInfinity : m.upper[j];
  }
  return box;
}

bool tighten(const Problem& p, Box& box, double cutoff) {
  if (!roundIntegers(p, box)) return false;
  std::vector<Interval> iv;
  const Model& m = p.m;
  Interval objRange = kEntire;
  if (std::isfinite(cutoff))
    objRange = m.objSense == 1 ? Interval{-kInfinity, cutoff} : Interval{-cutoff, kInfinity};
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const Box before = box;
    for (int i = 0; i < m.nCons; ++i) {
      if (m.rowType[i] == 'N') continue;
      if (!tightenRow(p.rows[i], rowRange(m.rowType[i]), box, iv)) return false;
    }
    if (std::isfinite(cutoff) && !tightenRow(p.objective, objRange, box, iv)) return false;
    if (!roundIntegers(p, box)) return false;
    bool again = false;
    for (size_t j = 0; j < box.size() && !again; ++j) again = moved(before[j], box[j]);
    if (!again) break;
  }
  return true;
}

std::string refusal(const Problem& p, const Box& box, double boundLimit) {
  const Model& m = p.m;
  auto rowName = [&](int i) {
    if (i < 0) return std::string("the objective");
    if (i < static_cast<int>(m.rowNames.size()) && !m.rowNames[i].empty())
      return "row " + m.rowNames[i];
    return "row R" + std::to_string(i + 1);
  };
  if (p.unsupported != 0)
    return rowName(p.unsupportedRow) + " holds an operation (code " +
           std::to_string(p.unsupported) + ") the global solver cannot bound";
  for (int j = 0; j < m.nVars; ++j) {
    if (!p.nonlinear[j]) continue;
    if (std::fabs(box[j].lo) <= boundLimit && std::fabs(box[j].hi) <= boundLimit) continue;
    const std::string name = j < static_cast<int>(m.varNames.size()) && !m.varNames[j].empty()
                                 ? m.varNames[j]
                                 : "C" + std::to_string(j + 1);
    return "column " + name + " appears nonlinearly and has no finite bound after tightening";
  }
  return {};
}

}  // namespace qorda::gop
