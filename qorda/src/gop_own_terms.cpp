// Rows of the global solver's points held in their own sizes. The search's tolerance
// on a row is absolute (1e-6, as the local solver's): a distance row D = @SQRT(..)
// whose terms are 4e-7 long holds within it at any D from 0 to 1e-6, and a search that
// took such points as feasible called 0.616 the global minimum of a model whose least
// value is 1.84. Each row read nonlinearly is therefore also held within a share of its
// own terms at the point, as the linear and quadratic rows are (rowsHoldInOwnSize).
#include "gop_own_terms.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "gop_expr.h"
#include "nlp.h"
#include "opcodes.h"

namespace qorda::gop {

namespace {

// A row whose terms reach this size in all is left to the absolute tolerance; a smaller
// one holds within the larger of the caller's share and this one of its terms (the
// absolute tolerance of 1e-6 taken of a row of size 1).
constexpr double kLargeRow = 1.0;
constexpr double kNonlinearShare = 1e-7;
// The share of a row's own terms that rounding may leave it off by.
constexpr double kRoundingShare = 1e-13;

// The values of every node of e at the model's point x; false when some node has none
// (a user function, an operand outside a function's domain).
bool nodeValues(const Expr& e, const std::vector<double>& x, std::vector<double>& vals) {
  vals.assign(e.nodes.size(), 0.0);
  for (std::size_t k = 0; k < e.nodes.size(); ++k) {
    const Node& n = e.nodes[k];
    if (n.form == kVar) {
      if (n.col < 0 || static_cast<std::size_t>(n.col) >= x.size()) return false;
      vals[k] = x[static_cast<std::size_t>(n.col)];
    } else if (!nodeValue(e, static_cast<int>(k), vals, vals[k]) || !std::isfinite(vals[k])) {
      return false;
    }
  }
  return true;
}

// The sum of the magnitudes of node k's terms, node k read as a sum (through +, -,
// negation and products or quotients with a number, weighted by w).
double termSize(const Expr& e, int k, const std::vector<double>& vals, double w) {
  const Node& n = e.nodes[static_cast<std::size_t>(k)];
  const int* c = e.children(k);
  auto isNumber = [&](int i) { return e.nodes[static_cast<std::size_t>(c[i])].form == kConst; };
  auto number = [&](int i) { return e.nodes[static_cast<std::size_t>(c[i])].value; };
  if (n.form != kConst && n.form != kVar) {
    if (n.op == OP_PLUS) {
      double s = 0.0;
      for (int i = 0; i < n.count; ++i) s += termSize(e, c[i], vals, w);
      return s;
    }
    if (n.op == OP_MINUS && n.count == 2) return termSize(e, c[0], vals, w) + termSize(e, c[1], vals, w);
    if ((n.op == OP_NEGATE || n.op == OP_POSATE) && n.count == 1) return termSize(e, c[0], vals, w);
    if (n.op == OP_MULTIPLY && n.count == 2 && (isNumber(0) || isNumber(1))) {
      const int other = isNumber(0) ? 1 : 0;
      return termSize(e, c[other], vals, w * std::fabs(number(1 - other)));
    }
    if (n.op == OP_DIVIDE && n.count == 2 && isNumber(1) && number(1) != 0.0)
      return termSize(e, c[0], vals, w / std::fabs(number(1)));
  }
  return w * std::fabs(vals[static_cast<std::size_t>(k)]);
}

}  // namespace

int nonlinearRowMissedInOwnTerms(const Model& m, const std::vector<double>& x, double share) {
  if (x.size() != static_cast<std::size_t>(m.nVars)) return -1;
  Expr e;
  std::vector<double> vals;
  for (int i = 0; i < m.nCons; ++i) {
    const char type = m.rowType[static_cast<std::size_t>(i)];
    if (type == 'N' || static_cast<std::size_t>(i) >= m.rows.size() || !m.rows[static_cast<std::size_t>(i)].nonlinear)
      continue;
    e = Expr{};
    // A row the trees cannot read, or without a value at x, is left to the other tests.
    if (buildExpr(m.code.data() + m.rowBegin[i], m.rowLength[i], m.numbers, e) != 0 || e.nodes.empty() ||
        !nodeValues(e, x, vals))
      continue;
    const double size = termSize(e, e.root(), vals, 1.0);
    if (!(size < kLargeRow)) continue;
    const double v = vals[static_cast<std::size_t>(e.root())], tol = std::max(share, kNonlinearShare) * size;
    if (((type == 'L' || type == 'E') && v > tol) || ((type == 'G' || type == 'E') && v < -tol)) return i;
  }
  return -1;
}

namespace {

// The sum of the magnitudes of a linear or quadratic row's terms and constant at x.
double partsSize(const RowParts& r, const std::vector<double>& x) {
  double size = std::fabs(r.constant);
  for (std::size_t k = 0; k < r.cols.size() && k < r.coefs.size(); ++k)
    size += std::fabs(r.coefs[k] * x[static_cast<std::size_t>(r.cols[k])]);
  for (const QTerm& t : r.quad)
    size += std::fabs(t.coef * x[static_cast<std::size_t>(t.a)] * x[static_cast<std::size_t>(t.b)]);
  return size;
}

}  // namespace

bool missWithinRounding(const Model& m, int row, const std::vector<double>& x, double v) {
  const std::size_t r = static_cast<std::size_t>(row);
  if (row < 0 || r >= m.rows.size() || x.size() != static_cast<std::size_t>(m.nVars) || !std::isfinite(v))
    return false;
  // A linear row is met exactly by a move onto it (in long double): its miss is one.
  if (m.rows[r].linear()) return false;
  double size = 0.0;
  if (!m.rows[r].nonlinear) {
    size = partsSize(m.rows[r], x);
  } else {
    Expr e;
    std::vector<double> vals;
    if (buildExpr(m.code.data() + m.rowBegin[r], m.rowLength[r], m.numbers, e) != 0 || e.nodes.empty() ||
        !nodeValues(e, x, vals))
      return false;
    size = termSize(e, e.root(), vals, 1.0);
  }
  return std::isfinite(size) && std::fabs(v) <= kRoundingShare * size;
}

bool rowsHoldInOwnTerms(const Model& m, const std::vector<double>& x, double share) {
  return rowsHoldInOwnSize(m, x, share) && nonlinearRowMissedInOwnTerms(m, x, share) < 0;
}

}  // namespace qorda::gop
