// Unboundedness along a ray that moves several columns at once. Every column with a
// finite bound on both sides (it cannot move along a ray) and every column read beneath
// an operation that is not affine is held at the base point; the model is then affine
// in the columns left, and a direction of those columns that keeps every row and makes
// the objective fall is found by an LP (Clp) and checked in exact rational arithmetic.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include <coin/ClpSimplex.hpp>

#include "gop_ray.h"
#include "gop_ray_exact.h"
#include "near_fraction.h"
#include "opcodes.h"

namespace qorda::gop {

namespace rays {

namespace {

// Exact numbers past this many bits are treated as numbers not known exactly: a long
// chain of products of held columns would otherwise grow without limit.
constexpr unsigned kMaxBits = 4096;
// The work an affine reading may take (nodes times columns of their forms).
constexpr double kMaxWork = 2e7;

// What a node of a tree is, with the moving columns free and the others held: a number
// known exactly (the held columns' values are exact), a number not known exactly (a
// function's value), or an affine function of moving columns (only its coefficients:
// a constant part never changes a rate).
struct Reading {
  enum Kind { kExact, kInexact, kAffine } kind = kInexact;
  Rational value;
  Terms terms;
};

bool small(const Rational& r) {
  return mp::msb(mp::abs(mp::numerator(r)) + 1) < kMaxBits &&
         mp::msb(mp::denominator(r)) < kMaxBits;
}

Reading exactNumber(const Rational& r) {
  Reading out;
  if (small(r)) {
    out.kind = Reading::kExact;
    out.value = r;
  }
  return out;
}

}  // namespace

Terms combine(const Terms& a, const Terms& b, int sign) {
  Terms out;
  size_t i = 0, k = 0;
  while (i < a.size() || k < b.size()) {
    if (k == b.size() || (i < a.size() && a[i].first < b[k].first)) {
      out.push_back(a[i++]);
    } else if (i == a.size() || b[k].first < a[i].first) {
      out.emplace_back(b[k].first, Rational(sign * b[k].second));
      ++k;
    } else {
      Rational v = a[i].second + Rational(sign * b[k].second);
      if (v != 0) out.emplace_back(a[i].first, std::move(v));
      ++i, ++k;
    }
  }
  return out;
}

Terms scaled(const Terms& a, const Rational& f) {
  Terms out;
  if (f == 0) return out;
  out.reserve(a.size());
  for (const auto& [j, v] : a) out.emplace_back(j, Rational(v * f));
  return out;
}

namespace {

// An affine reading without terms reads no moving column: a number, not known exactly.
Reading affine(Terms t) {
  Reading out;
  if (t.empty()) return out;
  out.kind = Reading::kAffine;
  out.terms = std::move(t);
  return out;
}

}  // namespace

namespace {

// Each node of e read as readAffine says, into r.
bool readNodes(const Expr& e, const std::vector<char>& moving, const std::vector<double>& base,
               std::vector<char>& hold, double& work, std::vector<Reading>& r) {
  const std::vector<char> reached = reachable(e);
  r.assign(e.nodes.size(), Reading{});
  auto holdAll = [&](const Reading& a) {
    for (const auto& [j, v] : a.terms) hold[j] = 1;
  };
  for (size_t k = 0; k < e.nodes.size(); ++k) {
    if (!reached[k]) continue;
    const Node& n = e.nodes[k];
    const int* c = e.children(static_cast<int>(k));
    if (n.form == kConst) {
      if (std::isfinite(n.value)) r[k] = exactNumber(Rational(n.value));
      continue;
    }
    if (n.form == kVar) {
      if (n.col < 0 || n.col >= static_cast<int>(base.size())) return false;
      if (moving[n.col]) r[k] = affine({{n.col, Rational(1)}});
      else r[k] = exactNumber(Rational(base[n.col]));
      continue;
    }
    const int count = n.count;
    for (int i = 0; i < count; ++i) work += 1.0 + static_cast<double>(r[c[i]].terms.size());
    if (work > kMaxWork) return false;
    const Reading* a = count > 0 ? &r[c[0]] : nullptr;
    const Reading* b = count > 1 ? &r[c[1]] : nullptr;
    const bool exactA = a && a->kind == Reading::kExact, exactB = b && b->kind == Reading::kExact;
    const bool affA = a && a->kind == Reading::kAffine, affB = b && b->kind == Reading::kAffine;
    Reading out;
    bool done = true;
    switch (count == 2 || (count == 1 && (n.op == OP_NEGATE || n.op == OP_POSATE)) ? n.op : 0) {
      case OP_PLUS:
      case OP_MINUS: {
        const int sign = n.op == OP_PLUS ? 1 : -1;
        if (exactA && exactB) out = exactNumber(Rational(a->value + Rational(sign * b->value)));
        else if (affA || affB) out = affine(combine(affA ? a->terms : Terms{}, affB ? b->terms : Terms{}, sign));
        break;
      }
      case OP_NEGATE:
        if (exactA) out = exactNumber(Rational(-a->value));
        else if (affA) out = affine(scaled(a->terms, Rational(-1)));
        break;
      case OP_POSATE: out = *a; break;
      case OP_MULTIPLY:
        if (exactA && exactB) out = exactNumber(Rational(a->value * b->value));
        else if (affA && exactB) out = affine(scaled(a->terms, b->value));
        else if (exactA && affB) out = affine(scaled(b->terms, a->value));
        else done = !affA && !affB;
        break;
      case OP_DIVIDE:
        if (exactA && exactB && b->value != 0) out = exactNumber(Rational(a->value / b->value));
        else if (affA && exactB && b->value != 0) out = affine(scaled(a->terms, Rational(Rational(1) / b->value)));
        else done = !affA && !affB;
        break;
      default:
        for (int i = 0; i < count; ++i) done = done && r[c[i]].kind != Reading::kAffine;
    }
    if (!done) {
      // Not affine in the moving columns: those beneath it are held from now on, and
      // the node reads as a number not known exactly.
      for (int i = 0; i < count; ++i) holdAll(r[c[i]]);
      out = Reading{};
    }
    r[k] = std::move(out);
  }
  return true;
}

}  // namespace

bool readAffine(const Expr& e, const std::vector<char>& moving, const std::vector<double>& base,
                std::vector<char>& hold, Terms& terms, double& work) {
  std::vector<Reading> r;
  if (!readNodes(e, moving, base, hold, work, r)) return false;
  terms.clear();
  if (!e.nodes.empty() && r.back().kind == Reading::kAffine) terms = std::move(r.back().terms);
  return true;
}

bool exactValue(const Expr& e, const std::vector<double>& at, Rational& value, double& work) {
  const std::vector<char> none(at.size(), 0);
  std::vector<char> hold(at.size(), 0);
  std::vector<Reading> r;
  if (e.nodes.empty() || !readNodes(e, none, at, hold, work, r) || r.back().kind != Reading::kExact) return false;
  value = r.back().value;
  return true;
}

namespace {

// Largest denominator tried when a direction from the LP is read as simple fractions.
constexpr long kMaxDenominator = 1000000;

// v as a fraction with a denominator up to kMaxDenominator within 1e-9 of it (relative),
// else v exactly.
Rational simpleFraction(double v) {
  if (std::fabs(v) < 1e-9) return Rational(0);
  if (const std::optional<Fraction> f = nearFraction(v, kMaxDenominator, 1e-9 * std::fabs(v)))
    return Rational(f->num, f->den);
  return Rational(v);
}

// d moved onto the rows it leaves at a rate of 0 (within 1e-9 of their size: the LP's
// tolerance), exactly: with those rows' coefficients over the columns d moves brought to
// reduced echelon form in rational arithmetic, each pivot column's step is solved for
// from the others' (0.1 X + 0.2 Y = 0.3 Z is kept by no simple direction: 0.1 + 0.2 is
// not 0.3 in doubles). False when the system is too large or leaves no column free.
constexpr int kMaxTightRows = 200;

bool ontoTightRows(const DirectionLp& lp, std::vector<Rational>& d) {
  const int nVars = static_cast<int>(d.size());
  std::vector<int> cols;
  for (int j = 0; j < nVars; ++j)
    if (d[j] != 0) cols.push_back(j);
  std::vector<int> at(nVars, -1);
  for (size_t k = 0; k < cols.size(); ++k) at[cols[k]] = static_cast<int>(k);
  std::vector<std::vector<Rational>> rows;
  for (const RateRow& row : lp.rows) {
    if (row.terms.empty()) continue;
    double r = 0.0, size = 0.0;
    for (const auto& [j, v] : row.terms) {
      const double c = v.convert_to<double>() * d[j].convert_to<double>();
      r += c, size += std::fabs(c);
    }
    if (size == 0.0 || (row.type != 'E' && std::fabs(r) > 1e-9 * size)) continue;
    if (static_cast<int>(rows.size()) >= kMaxTightRows) return false;
    std::vector<Rational> coefficients(cols.size());
    for (const auto& [j, v] : row.terms)
      if (at[j] >= 0) coefficients[at[j]] = v;
    rows.push_back(std::move(coefficients));
  }
  std::vector<int> pivotOf;  // per echelon row, its pivot's position in cols
  std::vector<char> pivot(cols.size(), 0);
  size_t rank = 0;
  for (size_t k = 0; k < cols.size() && rank < rows.size(); ++k) {
    size_t r = rank;
    while (r < rows.size() && rows[r][k] == 0) ++r;
    if (r == rows.size()) continue;
    std::swap(rows[r], rows[rank]);
    const Rational lead = rows[rank][k];
    for (Rational& v : rows[rank]) v /= lead;
    for (size_t q = 0; q < rows.size(); ++q) {
      if (q == rank || rows[q][k] == 0) continue;
      const Rational f = rows[q][k];
      for (size_t c = 0; c < cols.size(); ++c) rows[q][c] -= f * rows[rank][c];
    }
    pivotOf.push_back(static_cast<int>(k));
    pivot[k] = 1;
    ++rank;
  }
  if (rank == cols.size()) return false;  // only d = 0 keeps them all
  for (size_t r = 0; r < rank; ++r) {
    Rational v = 0;
    for (size_t c = 0; c < cols.size(); ++c)
      if (!pivot[c] && rows[r][c] != 0) v -= rows[r][c] * d[cols[c]];
    if (!small(v)) return false;
    d[cols[pivotOf[r]]] = v;
  }
  return true;
}

}  // namespace

Rational rate(const Terms& t, const std::vector<Rational>& d) {
  Rational s = 0;
  for (const auto& [j, v] : t)
    if (d[j] != 0) s += v * d[j];
  return s;
}

namespace {

// The least fall of the direction's LP (scaled to a largest coefficient of 1) that its
// first solve counts, and the least after the solve with tight tolerances.
constexpr double kLeastFall = -1e-9;
constexpr double kLeastTightFall = -1e-11;
// Clp's tolerances for that second solve.
constexpr double kTightTolerance = 1e-12;

// Solves the LP again from its optimum with tight tolerances: under Clp's own (1e-7) a
// direction whose rates cancel to within 1e-7 of the largest looks flat (log-sum-exp
// beside -0.5 X - 0.5000001 Y falls by 1e-7 along X = Y), and the exact check, not the
// LP's tolerance, is to decide. The answer is taken only when that solve settles.
bool resolveTight(ClpSimplex& simplex) {
  simplex.setDualTolerance(kTightTolerance);
  simplex.setPrimalTolerance(kTightTolerance);
  simplex.primal(1);
  if (simplex.problemStatus() != 0) simplex.dual();
  return simplex.problemStatus() == 0;
}

}  // namespace

std::vector<double> solveDirectionLp(const DirectionLp& lp, bool& solved) {
  solved = false;
  const int nVars = static_cast<int>(lp.moving.size());
  std::vector<int> col(nVars, -1), of;
  for (int j = 0; j < nVars; ++j)
    if (lp.moving[j]) col[j] = static_cast<int>(of.size()), of.push_back(j);
  const int n = static_cast<int>(of.size());
  std::vector<double> lo(n), up(n), obj(n, 0.0), rlo, rup, elem;
  std::vector<int> rowIdx, colIdx;
  for (int k = 0; k < n; ++k) {
    lo[k] = lp.way[of[k]] > 0 ? 0.0 : -1.0;
    up[k] = lp.way[of[k]] < 0 ? 0.0 : 1.0;
  }
  // Each row and the objective scaled to a largest coefficient of 1; coefficients far
  // below that are left out (the exact check decides, not the LP).
  auto largest = [](const Terms& t) {
    double most = 0.0;
    for (const auto& [j, v] : t) most = std::max(most, std::fabs(v.convert_to<double>()));
    return most;
  };
  const double objScale = largest(lp.objective);
  if (objScale == 0.0) solved = true;  // nothing falls along any direction
  if (!(objScale > 0.0) || !std::isfinite(objScale)) return {};
  for (const auto& [j, v] : lp.objective) {
    if (col[j] < 0) return {};
    obj[col[j]] = v.convert_to<double>() / objScale;
  }
  for (const RateRow& row : lp.rows) {
    const Terms& t = row.terms;
    const double s = largest(t);
    if (t.empty() || !(s > 0.0) || !std::isfinite(s)) continue;
    const int r = static_cast<int>(rlo.size());
    for (const auto& [j, v] : t) {
      const double x = v.convert_to<double>() / s;
      if (std::fabs(x) < 1e-12 || col[j] < 0) continue;
      rowIdx.push_back(r), colIdx.push_back(col[j]), elem.push_back(x);
    }
    rlo.push_back(row.type == 'L' ? -COIN_DBL_MAX : 0.0);
    rup.push_back(row.type == 'G' ? COIN_DBL_MAX : 0.0);
  }
  CoinPackedMatrix matrix(false, rowIdx.data(), colIdx.data(), elem.data(),
                          static_cast<CoinBigIndex>(elem.size()));
  matrix.setDimensions(static_cast<int>(rlo.size()), n);
  ClpSimplex simplex;
  simplex.setLogLevel(0);
  simplex.loadProblem(matrix, lo.data(), up.data(), obj.data(), rlo.data(), rup.data());
  simplex.dual();
  if (simplex.problemStatus() != 0) simplex.primal();
  solved = simplex.problemStatus() == 0;
  if (solved && !(simplex.objectiveValue() < kLeastFall) && !resolveTight(simplex)) return {};
  if (!solved || !(simplex.objectiveValue() < kLeastTightFall)) return {};
  std::vector<double> d(nVars, 0.0);
  const double* x = simplex.primalColumnSolution();
  for (int k = 0; k < n; ++k) d[of[k]] = x[k];
  return d;
}

std::vector<std::vector<Rational>> exactDirections(const DirectionLp& lp, const std::vector<double>& d) {
  double most = 0.0;
  for (double v : d) most = std::max(most, std::fabs(v));
  if (!(most > 0.0) || !std::isfinite(most)) return {};
  std::vector<std::vector<Rational>> out;
  for (const int way : {0, 1, 2, 3}) {
    std::vector<Rational> exact(d.size());
    for (size_t j = 0; j < d.size(); ++j)
      exact[j] = way == 0 || way == 2 ? simpleFraction(d[j] / most) : Rational(d[j]);
    if (way >= 2 && !ontoTightRows(lp, exact)) continue;
    out.push_back(std::move(exact));
  }
  return out;
}

bool keepsBoundsAndSteps(const Problem& p, const Box& box, const std::vector<double>& base,
                         const std::vector<char>& moving, const std::vector<Rational>& d,
                         mp::cpp_int& step) {
  const Model& m = p.m;
  step = 1;
  bool moves = false;
  for (int j = 0; j < m.nVars; ++j) {
    if (d[j] == 0) continue;
    moves = true;
    if (!moving[j] || (d[j] > 0 && std::isfinite(box[j].hi)) || (d[j] < 0 && std::isfinite(box[j].lo)))
      return false;
    if (p.integer[j]) {
      if (base[j] != std::round(base[j])) return false;
      step = mp::lcm(step, mp::denominator(d[j]));
    }
  }
  return moves && mp::msb(step) < 60;
}

std::vector<double> pointAlong(const Problem& p, const std::vector<double>& base,
                               const std::vector<Rational>& d, const mp::cpp_int& step, double length) {
  double size = 1.0;
  for (double v : base) size = std::max(size, std::fabs(v));
  const double steps = std::ceil(length * size / step.convert_to<double>());
  const Rational t = Rational(steps) * Rational(step);
  std::vector<double> at = base;
  for (size_t j = 0; j < at.size(); ++j) {
    if (d[j] == 0) continue;
    at[j] = base[j] + Rational(t * d[j]).convert_to<double>();
    if (p.integer[j]) at[j] = std::round(at[j]);
  }
  return at;
}

}  // namespace rays

namespace {

using namespace rays;

// How far along the ray the reported point lies (times the base point's size, at
// least 1), as for a one-column ray.
constexpr double kRayLength = 1e15;

// The model read with the columns it cannot move held at base: per row and for the
// objective, the coefficients of the moving columns. False when no column moves or the
// reading passes its budget.
struct AffineModel {
  std::vector<char> moving;
  std::vector<Terms> rows;
  Terms objective;
};

// With everyBounded set, the columns with two finite bounds move too (a point's LP may
// set them, though no ray moves them).
bool readModel(const Problem& p, const Box& box, const std::vector<double>& base, AffineModel& a,
               bool everyBounded = false) {
  const Model& m = p.m;
  a.moving.assign(m.nVars, 0);
  int count = 0;
  for (int j = 0; j < m.nVars; ++j) {
    a.moving[j] = everyBounded || !(std::isfinite(box[j].lo) && std::isfinite(box[j].hi));
    count += a.moving[j];
  }
  double work = 0.0;
  // Each pass holds at least one more column, or ends.
  while (count > 0) {
    std::vector<char> hold(m.nVars, 0);
    a.rows.assign(m.nCons, Terms{});
    if (!readAffine(p.objective, a.moving, base, hold, a.objective, work)) return false;
    for (int i = 0; i < m.nCons; ++i)
      if (m.rowType[i] != 'N' && !readAffine(p.rows[i], a.moving, base, hold, a.rows[i], work))
        return false;
    int held = 0;
    for (int j = 0; j < m.nVars; ++j)
      if (hold[j] && a.moving[j]) a.moving[j] = 0, ++held, --count;
    if (held == 0) return !a.objective.empty();
  }
  return false;
}

// The direction LP of an affine reading: each column's step of the sign its bounds allow.
DirectionLp lpOf(const Problem& p, const Box& box, const AffineModel& a) {
  const Model& m = p.m;
  DirectionLp lp;
  lp.moving = a.moving;
  lp.way.assign(m.nVars, 0);
  for (int j = 0; j < m.nVars; ++j)
    lp.way[j] = std::isfinite(box[j].lo) ? 1 : (std::isfinite(box[j].hi) ? -1 : 0);
  for (int i = 0; i < m.nCons; ++i)
    if (m.rowType[i] != 'N' && !a.rows[i].empty()) lp.rows.push_back({a.rows[i], m.rowType[i]});
  lp.objective = scaled(a.objective, Rational(m.objSense));
  return lp;
}

// Whether d keeps every row and the bounds from every point of the ray on, makes the
// objective fall, and moves integer columns (integral at base) by whole steps for some
// step length: exactly, in rational arithmetic. step is the least such length.
bool proves(const Problem& p, const Box& box, const std::vector<double>& base, const DirectionLp& lp,
            const std::vector<Rational>& d, mp::cpp_int& step) {
  if (!keepsBoundsAndSteps(p, box, base, lp.moving, d, step)) return false;
  if (!(rate(lp.objective, d) < 0)) return false;
  for (const RateRow& row : lp.rows) {
    const Rational r = rate(row.terms, d);
    if ((row.type == 'L' && r > 0) || (row.type == 'G' && r < 0) || (row.type == 'E' && r != 0)) return false;
  }
  return true;
}

// Whether the trees hold every row at x within tol.
bool rowsHold(const Problem& p, const std::vector<double>& x, double tol) {
  const Model& m = p.m;
  for (int i = 0; i < m.nCons; ++i) {
    const char type = m.rowType[i];
    double g = 0.0;
    if (type == 'N') continue;
    if (!objectiveValueAt(p.rows[i], x, g)) return false;
    if ((type != 'G' && g > tol) || (type != 'L' && g < -tol)) return false;
  }
  return true;
}

// Where the integer columns a ray may move stand while an LP sets base's continuous
// ones: where base has them, at their whole values nearest 0 (far out the rows' values
// have lost the digits of their sums), or set by the LP too, over rows narrowed so that
// rounding each to a whole value keeps them (by half the sum of their coefficients'
// sizes: an inequality row only), then rounded.
enum class Integers { kAtBase, kNearZero, kRounded };

// Clp stops the whole process on numbers it cannot scale (an assertion once a bound
// passes 1e100 after scaling): an LP's bounds and sides are held to what the linear
// solves take, a lower one at -1e30 or below (an upper one at 1e30 or above) being
// none, and its coefficients below kNumberLimit. False when a number is out of reach:
// that LP is not solved.
bool withinClpReach(std::vector<double>& lower, std::vector<double>& upper,
                    const std::vector<double>& elements) {
  for (double& v : lower) {
    if (v <= -1e30) v = -COIN_DBL_MAX;
    else if (!(std::fabs(v) < kNumberLimit)) return false;
  }
  for (double& v : upper) {
    if (v >= 1e30) v = COIN_DBL_MAX;
    else if (!(std::fabs(v) < kNumberLimit)) return false;
  }
  for (double c : elements)
    if (!(std::fabs(c) < kNumberLimit)) return false;
  return true;
}

// Moves the moving columns of base so that every row holds: an LP over them from the
// rows' values at base (the trees') and their affine rates, every other column kept
// where it is. The point counts only when the trees then hold every row within tol.
bool feasibleBase(const Problem& p, const Box& box, const AffineModel& a, double tol, Integers ints,
                  std::vector<double>& base) {
  const Model& m = p.m;
  std::vector<int> col(m.nVars, -1), of;
  for (int j = 0; j < m.nVars; ++j) {
    if (!a.moving[j]) continue;
    if (p.integer[j] && ints == Integers::kAtBase) continue;
    if (p.integer[j]) base[j] = std::clamp(0.0, wholeLower(box[j].lo), wholeUpper(box[j].hi));
    if (p.integer[j] && ints == Integers::kNearZero) continue;
    col[j] = static_cast<int>(of.size());
    of.push_back(j);
  }
  const int n = static_cast<int>(of.size());
  if (n == 0) return rowsHold(p, base, tol);
  std::vector<double> lo(n), up(n), obj(n, 0.0), rlo, rup, elem;
  std::vector<int> rowIdx, colIdx;
  for (int k = 0; k < n; ++k) {
    const int j = of[k];
    const bool whole = p.integer[j];
    lo[k] = std::isfinite(box[j].lo) ? (whole ? wholeLower(box[j].lo) : box[j].lo) : -COIN_DBL_MAX;
    up[k] = std::isfinite(box[j].hi) ? (whole ? wholeUpper(box[j].hi) : box[j].hi) : COIN_DBL_MAX;
    // The rows are read where these columns are small: far out (where a local solve
    // ran off) their values have lost the digits the LP needs.
    if (!whole) base[j] = std::clamp(0.0, box[j].lo, box[j].hi);
  }
  for (int i = 0; i < m.nCons; ++i) {
    const char type = m.rowType[i];
    if (type == 'N') continue;
    double g = 0.0;
    if (!objectiveValueAt(p.rows[i], base, g)) return false;
    // g + sum a (x - base) in the row's range: sum a x in [lo - g + sum a base, ...].
    double shift = -g, margin = 0.0;
    const int r = static_cast<int>(rlo.size());
    for (const auto& [j, v] : a.rows[i]) {
      if (col[j] < 0) continue;
      const double c = v.convert_to<double>();
      if (!std::isfinite(c)) return false;
      shift += c * base[j];
      if (p.integer[j]) margin += 0.5 * std::fabs(c);
      rowIdx.push_back(r), colIdx.push_back(col[j]), elem.push_back(c);
    }
    if (!std::isfinite(shift) || !std::isfinite(margin)) return false;
    rlo.push_back(type == 'L' ? -COIN_DBL_MAX : shift + (type == 'G' ? margin : 0.0));
    rup.push_back(type == 'G' ? COIN_DBL_MAX : shift - (type == 'L' ? margin : 0.0));
  }
  if (!withinClpReach(lo, up, elem) || !withinClpReach(rlo, rup, {})) return false;
  CoinPackedMatrix matrix(false, rowIdx.data(), colIdx.data(), elem.data(),
                          static_cast<CoinBigIndex>(elem.size()));
  matrix.setDimensions(static_cast<int>(rlo.size()), n);
  ClpSimplex lp;
  lp.setLogLevel(0);
  lp.loadProblem(matrix, lo.data(), up.data(), obj.data(), rlo.data(), rup.data());
  lp.primal();
  if (lp.problemStatus() != 0) return false;
  std::vector<double> at = base;
  const double* x = lp.primalColumnSolution();
  for (int k = 0; k < n; ++k) {
    const int j = of[k];
    at[j] = std::clamp(x[k], box[j].lo, box[j].hi);
    if (p.integer[j]) at[j] = std::round(at[j]);
  }
  // Rounded integers: the continuous columns are fitted again around them.
  if (ints == Integers::kRounded && !feasibleBase(p, box, a, tol, Integers::kAtBase, at)) return false;
  if (!rowsHold(p, at, tol)) return false;
  base = std::move(at);
  return true;
}

}  // namespace

bool repairedRay(const Problem& p, const Box& box, std::vector<double> start, double tol,
                 std::vector<double>& x, double& value) {
  const Model& m = p.m;
  if (start.size() != static_cast<size_t>(m.nVars) || box.size() != start.size()) return false;
  for (int j = 0; j < m.nVars; ++j) {
    if (!std::isfinite(start[j])) start[j] = 0.0;
    start[j] = std::clamp(start[j], box[j].lo, box[j].hi);
    if (p.integer[j]) start[j] = std::round(start[j]);
    if (!(start[j] >= box[j].lo && start[j] <= box[j].hi)) return false;
  }
  // The point's LP sets every column read affinely first (a bounded one too: held where
  // a run far out left it, it may leave the rows no point), else only those a ray moves.
  for (const bool everyBounded : {true, false}) {
    AffineModel a;
    if (!readModel(p, box, start, a, everyBounded)) continue;
    for (const Integers ints : {Integers::kAtBase, Integers::kNearZero, Integers::kRounded}) {
      std::vector<double> base = start;
      if (feasibleBase(p, box, a, tol, ints, base))
        return directionRay(p, box, base, x, value) || nonlinearRay(p, box, base, x, value);
    }
  }
  return false;
}

bool directionRay(const Problem& p, const Box& box, const std::vector<double>& base,
                  std::vector<double>& x, double& value) {
  const Model& m = p.m;
  if (base.size() != static_cast<size_t>(m.nVars) || box.size() != base.size()) return false;
  for (double v : base)
    if (!std::isfinite(v)) return false;
  AffineModel a;
  if (!readModel(p, box, base, a)) return false;
  const DirectionLp lp = lpOf(p, box, a);
  for (const std::vector<Rational>& d : exactDirections(lp, solveDirectionLp(lp))) {
    mp::cpp_int step;
    if (!proves(p, box, base, lp, d, step)) continue;
    // A point far along: a whole number of steps.
    std::vector<double> at = pointAlong(p, base, d, step, kRayLength);
    double v = 0.0;
    if (!objectiveValueAt(p.objective, at, v)) return false;
    x = std::move(at);
    value = v;
    return true;
  }
  return false;
}

}  // namespace qorda::gop
