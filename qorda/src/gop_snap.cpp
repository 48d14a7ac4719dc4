// Kinks of the model's terms (gop_snap.h): read from the instruction lists into trees,
// each operand of a nonlinear node that is affine in one column gives the value where it
// vanishes; a point is moved onto the kinks it lies within a share of its own size of.
#include "gop_snap.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "eval.h"
#include "gop_expr.h"
#include "gop_own_terms.h"
#include "nlp.h"
#include "opcodes.h"

namespace qorda::gop {

namespace {

// Whether node k is a * x[col] + b (col -1 while no column was met); false when it reads
// two columns or an operation that is not affine.
bool affine(const Expr& e, int k, int& col, double& a, double& b) {
  const Node& n = e.nodes[static_cast<std::size_t>(k)];
  if (n.form == kConst) return a = 0.0, b = n.value, true;
  if (n.form == kVar) {
    if (col >= 0 && col != n.col) return false;
    col = n.col;
    return a = 1.0, b = 0.0, true;
  }
  if (n.form != kLinear) return false;
  const int* c = e.children(k);
  double ca[2] = {0.0, 0.0}, cb[2] = {0.0, 0.0};
  if (n.op == OP_PLUS) {
    a = b = 0.0;
    for (int i = 0; i < n.count; ++i) {
      if (!affine(e, c[i], col, ca[0], cb[0])) return false;
      a += ca[0], b += cb[0];
    }
    return true;
  }
  if (n.count > 2) return false;
  for (int i = 0; i < n.count; ++i)
    if (!affine(e, c[i], col, ca[i], cb[i])) return false;
  switch (n.op) {
    case OP_MINUS: return n.count == 2 && (a = ca[0] - ca[1], b = cb[0] - cb[1], true);
    case OP_NEGATE: return n.count == 1 && (a = -ca[0], b = -cb[0], true);
    case OP_POSATE: return n.count == 1 && (a = ca[0], b = cb[0], true);
    case OP_MULTIPLY:
      if (n.count != 2 || (ca[0] != 0.0 && ca[1] != 0.0)) return false;
      a = ca[0] * cb[1] + ca[1] * cb[0], b = cb[0] * cb[1];
      return true;
    case OP_DIVIDE:
      if (n.count != 2 || ca[1] != 0.0 || cb[1] == 0.0) return false;
      a = ca[0] / cb[1], b = cb[0] / cb[1];
      return true;
    default: return false;
  }
}

// Adds the kinks of one tree: each operand of a node that is not affine, itself affine
// in one column with a slope, gives -b / a.
void addKinks(const Expr& e, std::vector<std::vector<double>>& kinks) {
  for (std::size_t k = 0; k < e.nodes.size(); ++k) {
    const Node& n = e.nodes[k];
    if (n.form == kConst || n.form == kVar || n.form == kLinear) continue;
    const int* c = e.children(static_cast<int>(k));
    for (int i = 0; i < n.count; ++i) {
      int col = -1;
      double a = 0.0, b = 0.0;
      if (!affine(e, c[i], col, a, b) || col < 0 || static_cast<std::size_t>(col) >= kinks.size() || a == 0.0)
        continue;
      const double at = -b / a + 0.0;  // no -0
      if (std::isfinite(at)) kinks[static_cast<std::size_t>(col)].push_back(at);
    }
  }
}

// Adds the kinks of the instruction list at code (length words); a list the trees
// cannot read gives none.
void addListKinks(const Model& m, int begin, int length, std::vector<std::vector<double>>& kinks) {
  if (length <= 0) return;
  Expr e;
  if (buildExpr(m.code.data() + begin, length, m.numbers, e) != 0 || e.nodes.empty()) return;
  addKinks(e, kinks);
}

// Adds the kinks of a quadratic row's parts: a column squared and read in no product with
// another column, q x^2 + l x, has its square's vertex -l / (2 q) for a kink (a squared
// distance (X - 3)^2 is read as X^2 - 6 X + 9).
void addSquareKinks(const RowParts& r, std::vector<std::vector<double>>& kinks) {
  for (const QTerm& t : r.quad) {
    if (t.a != t.b || t.coef == 0.0 || t.a < 0 || static_cast<std::size_t>(t.a) >= kinks.size()) continue;
    const int j = t.a;
    const bool alone = std::none_of(r.quad.begin(), r.quad.end(),
                                    [j](const QTerm& o) { return o.a != o.b && (o.a == j || o.b == j); });
    if (!alone) continue;
    double q = 0.0, l = 0.0;
    for (const QTerm& o : r.quad)
      if (o.a == j && o.b == j) q += o.coef;
    for (std::size_t k = 0; k < r.cols.size() && k < r.coefs.size(); ++k)
      if (r.cols[k] == j) l += r.coefs[k];
    const double at = -l / (2.0 * q) + 0.0;  // no -0
    if (q != 0.0 && std::isfinite(at)) kinks[static_cast<std::size_t>(j)].push_back(at);
  }
}

}  // namespace

std::vector<std::vector<double>> kinkValues(const Model& m, const std::vector<char>& nonlinear,
                                          const std::vector<char>& integer) {
  const std::size_t n = static_cast<std::size_t>(m.nVars);
  std::vector<std::vector<double>> kinks(n);
  for (int i = 0; i < m.nCons; ++i) {
    const std::size_t r = static_cast<std::size_t>(i);
    if (r >= m.rows.size()) continue;
    if (m.rows[r].nonlinear) addListKinks(m, m.rowBegin[r], m.rowLength[r], kinks);
    else addSquareKinks(m.rows[r], kinks);
  }
  if (m.objective.nonlinear) addListKinks(m, m.objBegin, m.objLength, kinks);
  else addSquareKinks(m.objective, kinks);
  for (std::size_t j = 0; j < n; ++j) {
    std::vector<double>& k = kinks[j];
    if (j < integer.size() && integer[j]) {
      k.clear();
      continue;
    }
    // A column read only linearly has its bounds alone: a kink elsewhere moves it off
    // one of them (a pool's quality at its top bound takes a flow to 0).
    if (j >= nonlinear.size() || !nonlinear[j]) k.clear();
    const double lo = m.lower[j], up = m.upper[j];
    if (!isInf(lo)) k.push_back(lo);
    if (!isInf(up)) k.push_back(up);
    k.erase(std::remove_if(k.begin(), k.end(), [&](double v) { return v < lo || v > up; }), k.end());
    std::sort(k.begin(), k.end());
    k.erase(std::unique(k.begin(), k.end()), k.end());
  }
  return kinks;
}

bool snapToKinks(const std::vector<std::vector<double>>& kinks, const std::vector<double>& size, double share,
                 std::vector<double>& x, std::vector<char>& moved) {
  moved.assign(x.size(), 0);
  bool any = false;
  for (std::size_t j = 0; j < x.size() && j < kinks.size(); ++j) {
    double nearest = x[j], off = HUGE_VAL;
    for (const double k : kinks[j]) {
      const double d = std::fabs(x[j] - k);
      if (d < off) off = d, nearest = k;
    }
    const double own = std::max(j < size.size() ? size[j] : 0.0, std::fabs(nearest));
    if (!(off > 0.0 && off <= share * own)) continue;
    x[j] = nearest;
    moved[j] = 1;
    any = true;
  }
  return any;
}

namespace {

constexpr int kSecantSteps = 8;

// The columns a row reads: its linear part, its products and its nonlinear part.
std::vector<int> rowColumns(const RowParts& r) {
  std::vector<int> cols = r.cols;
  for (const QTerm& t : r.quad) cols.push_back(t.a), cols.push_back(t.b);
  cols.insert(cols.end(), r.nlCols.begin(), r.nlCols.end());
  std::sort(cols.begin(), cols.end());
  cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
  return cols;
}

// Row i's value at x, NaN where it has none.
double rowAt(const Model& m, const UserFn& user, int i, const std::vector<double>& x) {
  Tape tape;
  if (tape.record(m.code.data() + m.rowBegin[i], m.rowLength[i], m.numbers, x.data(), user, false) != 0)
    return std::nan("");
  return tape.value();
}

// Secant steps on column j until row i holds within rounding; false when it does not.
bool secantOnto(const Model& m, const UserFn& user, int i, std::size_t j, std::vector<double>& x) {
  double v = rowAt(m, user, i, x);
  for (int step = 0; step < kSecantSteps; ++step) {
    if (v == 0.0 || missWithinRounding(m, i, x, v)) return true;
    const double h = std::max(1e-8 * std::fabs(x[j]), 1e-300);
    std::vector<double> at = x;
    at[j] += h;
    const double slope = (rowAt(m, user, i, at) - v) / h;
    if (!std::isfinite(slope) || slope == 0.0) return false;
    x[j] = std::clamp(x[j] - v / slope, m.lower[j], m.upper[j]);
    v = rowAt(m, user, i, x);
    if (!std::isfinite(v)) return false;
  }
  return v == 0.0 || missWithinRounding(m, i, x, v);
}

}  // namespace

bool settleLoneColumns(const Model& m, const std::vector<char>& held, std::vector<double>& x) {
  if (x.size() != static_cast<std::size_t>(m.nVars) || m.rows.size() < static_cast<std::size_t>(m.nCons)) return false;
  const UserFn user = userOf(m);
  std::vector<int> readers(x.size(), 0);
  std::vector<std::vector<int>> cols(static_cast<std::size_t>(m.nCons));
  for (int i = 0; i < m.nCons; ++i) {
    cols[static_cast<std::size_t>(i)] = rowColumns(m.rows[static_cast<std::size_t>(i)]);
    for (const int j : cols[static_cast<std::size_t>(i)]) ++readers[static_cast<std::size_t>(j)];
  }
  for (int i = 0; i < m.nCons; ++i) {
    if (m.rowType[static_cast<std::size_t>(i)] != 'E') continue;
    const double v = rowAt(m, user, i, x);
    if (v == 0.0 || missWithinRounding(m, i, x, v)) continue;
    bool met = false;
    for (const int j : cols[static_cast<std::size_t>(i)]) {
      const std::size_t k = static_cast<std::size_t>(j);
      if (readers[k] != 1 || (k < held.size() && held[k])) continue;
      met = secantOnto(m, user, i, k, x);
      break;
    }
    if (!met) return false;
  }
  return true;
}

}  // namespace qorda::gop
