// A bounded simplex in rational arithmetic for small LPs that Clp's run leaves in numeric
// trouble. Two rows parallel to within 1.4e-17 of their terms (a row and ten times it,
// each rounded once) leave Clp's factors no digit to stand on: it calls the model
// unbounded, no ray holds in fractions of the doubles as written, and the run ended in
// an error. In fractions the rows meet at one vertex, the optimum, which is proven here.
//
// The columns and one logical per row (s = a x, bounded by the row's sides) are the
// variables of [A, -I] v = 0; the tableau B^-1 [A, -I] is kept dense. The first phase
// lowers the sum of the logicals' and columns' distances past their bounds (a basic
// variable that reaches the bound it violated leaves there), the second the objective;
// Bland's rule picks the entering and leaving variables. A first phase that ends short of
// a feasible point proves that none exists, and a second-phase step that nothing stops
// proves the objective unbounded, both in fractions of the doubles as written.
#include "lp_exact_vertex.h"

#include <cmath>
#include <optional>
#include <vector>

#include <boost/multiprecision/cpp_int.hpp>

namespace qorda {
namespace {

using Rational = boost::multiprecision::cpp_rational;

constexpr double kOpen = 1e30;       // Clp's bounds at or past this are none
constexpr int kMostRows = 60;        // past these sizes no tableau is formed
constexpr int kMostVariables = 400;
constexpr CoinBigIndex kMostNonzeros = 1000;
constexpr long kMostPivots = 2000;   // past this many steps the solve gives up

struct Bound {
  std::optional<Rational> lo, up;
};

std::optional<Rational> boundOf(double v, bool lower) {
  if (lower ? v <= -kOpen : v >= kOpen) return std::nullopt;
  return Rational(v);
}

struct Tableau {
  int m = 0, n = 0;                         // rows; variables (columns then logicals)
  std::vector<std::vector<Rational>> t;     // B^-1 [A, -I], m x n
  std::vector<Bound> bound;
  std::vector<Rational> x;                  // every variable's value
  std::vector<int> basis;                   // per row, its basic variable
  std::vector<int> rowOf;                   // per variable, its row or -1
};

bool belowLo(const Tableau& s, int j) { return s.bound[j].lo && s.x[j] < *s.bound[j].lo; }
bool aboveUp(const Tableau& s, int j) { return s.bound[j].up && s.x[j] > *s.bound[j].up; }

// The slack basis: every logical basic, every column at a bound (its lower where it has
// one, else its upper, else 0).
Tableau slackTableau(const ClpSimplex& lp) {
  Tableau s;
  const CoinPackedMatrix& a = *lp.matrix();
  const int cols = lp.numberColumns();
  s.m = lp.numberRows();
  s.n = cols + s.m;
  s.t.assign(static_cast<size_t>(s.m), std::vector<Rational>(static_cast<size_t>(s.n)));
  for (int j = 0; j < cols; ++j)
    for (CoinBigIndex k = a.getVectorStarts()[j]; k < a.getVectorStarts()[j] + a.getVectorLengths()[j]; ++k)
      s.t[static_cast<size_t>(a.getIndices()[k])][static_cast<size_t>(j)] = -Rational(a.getElements()[k]);
  for (int i = 0; i < s.m; ++i) s.t[static_cast<size_t>(i)][static_cast<size_t>(cols + i)] = 1;  // B = -I
  s.bound.resize(static_cast<size_t>(s.n));
  for (int j = 0; j < cols; ++j)
    s.bound[static_cast<size_t>(j)] = {boundOf(lp.columnLower()[j], true), boundOf(lp.columnUpper()[j], false)};
  for (int i = 0; i < s.m; ++i)
    s.bound[static_cast<size_t>(cols + i)] = {boundOf(lp.rowLower()[i], true), boundOf(lp.rowUpper()[i], false)};
  s.x.assign(static_cast<size_t>(s.n), Rational(0));
  s.rowOf.assign(static_cast<size_t>(s.n), -1);
  for (int j = 0; j < cols; ++j) {
    const Bound& b = s.bound[static_cast<size_t>(j)];
    if (b.lo) s.x[static_cast<size_t>(j)] = *b.lo;
    else if (b.up) s.x[static_cast<size_t>(j)] = *b.up;
  }
  for (int i = 0; i < s.m; ++i) {
    s.basis.push_back(cols + i);
    s.rowOf[static_cast<size_t>(cols + i)] = i;
    Rational v = 0;  // s_i = a_i x
    for (int j = 0; j < cols; ++j) v -= s.t[static_cast<size_t>(i)][static_cast<size_t>(j)] * s.x[static_cast<size_t>(j)];
    s.x[static_cast<size_t>(cols + i)] = v;
  }
  return s;
}

void pivot(Tableau& s, int r, int enter) {
  std::vector<Rational>& pr = s.t[static_cast<size_t>(r)];
  const Rational a = pr[static_cast<size_t>(enter)];
  for (Rational& v : pr) v /= a;
  for (int i = 0; i < s.m; ++i) {
    if (i == r) continue;
    std::vector<Rational>& row = s.t[static_cast<size_t>(i)];
    const Rational f = row[static_cast<size_t>(enter)];
    if (f == 0) continue;
    for (int j = 0; j < s.n; ++j)
      if (pr[static_cast<size_t>(j)] != 0) row[static_cast<size_t>(j)] -= f * pr[static_cast<size_t>(j)];
  }
  s.rowOf[static_cast<size_t>(s.basis[static_cast<size_t>(r)])] = -1;
  s.basis[static_cast<size_t>(r)] = enter;
  s.rowOf[static_cast<size_t>(enter)] = r;
}

// Per variable, the cost the step minimises: the first phase's (-1 below a lower bound,
// +1 above an upper, for basic variables) or the objective's.
std::vector<Rational> phaseOneCost(const Tableau& s) {
  std::vector<Rational> c(static_cast<size_t>(s.n), Rational(0));
  for (int b : s.basis) c[static_cast<size_t>(b)] = belowLo(s, b) ? -1 : aboveUp(s, b) ? 1 : 0;
  return c;
}

Rational reducedCost(const Tableau& s, const std::vector<Rational>& c, int j) {
  // Basic values move by -T_ij per unit of x_j: d_j = c_j - sum_i c_B(i) T_ij.
  Rational d = c[static_cast<size_t>(j)];
  for (int i = 0; i < s.m; ++i) {
    const Rational& e = s.t[static_cast<size_t>(i)][static_cast<size_t>(j)];
    if (e != 0) d -= c[static_cast<size_t>(s.basis[static_cast<size_t>(i)])] * e;
  }
  return d;
}

// The entering variable by Bland's rule and its direction (+1 up, -1 down), or -1.
int entering(const Tableau& s, const std::vector<Rational>& c, int& dir) {
  for (int j = 0; j < s.n; ++j) {
    if (s.rowOf[static_cast<size_t>(j)] >= 0) continue;
    const Rational d = reducedCost(s, c, j);
    const Bound& b = s.bound[static_cast<size_t>(j)];
    if (d < 0 && (!b.up || s.x[static_cast<size_t>(j)] < *b.up)) return dir = 1, j;
    if (d > 0 && (!b.lo || s.x[static_cast<size_t>(j)] > *b.lo)) return dir = -1, j;
  }
  return -1;
}

enum class Step { kMoved, kOpen };

// Moves the entering variable as far as every basic variable allows: a feasible one up
// to its bound, an infeasible one up to the bound it violates (where it leaves); the
// entering one up to its own other bound (a flip). kOpen when nothing stops it.
Step move(Tableau& s, int enter, int dir) {
  std::optional<Rational> best;
  int leave = -1;  // a row, or -1 for the entering variable's own bound
  bool leaveAtUp = false;
  const Bound& eb = s.bound[static_cast<size_t>(enter)];
  if (dir > 0 && eb.up) best = *eb.up - s.x[static_cast<size_t>(enter)];
  if (dir < 0 && eb.lo) best = s.x[static_cast<size_t>(enter)] - *eb.lo;
  for (int i = 0; i < s.m; ++i) {
    const Rational rate = -dir * s.t[static_cast<size_t>(i)][static_cast<size_t>(enter)];  // d x_B / d step
    if (rate == 0) continue;
    const int b = s.basis[static_cast<size_t>(i)];
    const Bound& bb = s.bound[static_cast<size_t>(b)];
    const Rational& v = s.x[static_cast<size_t>(b)];
    std::optional<Rational> room;
    bool atUp = false;
    if (rate > 0) {
      if (belowLo(s, b)) room = (*bb.lo - v) / rate;                     // reaches its lower bound
      else if (bb.up && !aboveUp(s, b)) room = (*bb.up - v) / rate, atUp = true;
    } else {
      if (aboveUp(s, b)) room = (*bb.up - v) / rate, atUp = true;        // reaches its upper bound
      else if (bb.lo && !belowLo(s, b)) room = (*bb.lo - v) / rate;
    }
    if (!room) continue;
    const bool better = !best || *room < *best ||
                        (*room == *best && leave >= 0 && b < s.basis[static_cast<size_t>(leave)]);
    if (better) best = room, leave = i, leaveAtUp = atUp;
  }
  if (!best) return Step::kOpen;
  const Rational t = *best;
  s.x[static_cast<size_t>(enter)] += dir * t;
  for (int i = 0; i < s.m; ++i)
    s.x[static_cast<size_t>(s.basis[static_cast<size_t>(i)])] -= dir * t * s.t[static_cast<size_t>(i)][static_cast<size_t>(enter)];
  if (leave < 0) return Step::kMoved;
  const int b = s.basis[static_cast<size_t>(leave)];
  s.x[static_cast<size_t>(b)] = leaveAtUp ? *s.bound[static_cast<size_t>(b)].up : *s.bound[static_cast<size_t>(b)].lo;
  pivot(s, leave, enter);
  return Step::kMoved;
}

bool feasible(const Tableau& s) {
  for (int j = 0; j < s.n; ++j)
    if (belowLo(s, j) || aboveUp(s, j)) return false;
  return true;
}

// How a run of the simplex ended: at an optimum of its cost, on a step nothing stops
// (the objective falls without end from a feasible point), or given up past kMostPivots.
enum class End { kOptimal, kOpen, kGaveUp };

// Runs the simplex to its end (the first phase when cost is empty: its costs are formed
// at each step).
End runPhase(Tableau& s, const std::vector<Rational>* cost, long& pivots) {
  for (;;) {
    if (++pivots > kMostPivots) return End::kGaveUp;
    const std::vector<Rational> c = cost ? *cost : phaseOneCost(s);
    int dir = 0;
    const int enter = entering(s, c, dir);
    if (enter < 0) return End::kOptimal;
    if (move(s, enter, dir) == Step::kOpen) return End::kOpen;
  }
}

// What the variables miss their bounds by, summed.
Rational infeasibilitySum(const Tableau& s) {
  Rational sum = 0;
  for (int j = 0; j < s.n; ++j) {
    const Bound& b = s.bound[static_cast<size_t>(j)];
    if (belowLo(s, j)) sum += *b.lo - s.x[static_cast<size_t>(j)];
    if (aboveUp(s, j)) sum += s.x[static_cast<size_t>(j)] - *b.up;
  }
  return sum;
}

bool small(const ClpSimplex& lp) {
  return lp.numberRows() <= kMostRows && lp.numberColumns() + lp.numberRows() <= kMostVariables &&
         lp.matrix()->getNumElements() <= kMostNonzeros;
}

// The vertex handed to Clp's arrays: values, activities, duals (minimising sense times
// the direction, as Clp reports them) and reduced costs, each rounded once.
void store(ClpSimplex& lp, const Tableau& s, const std::vector<Rational>& cost, double sense) {
  const int cols = lp.numberColumns();
  double* x = lp.primalColumnSolution();
  double* act = lp.primalRowSolution();
  double* y = lp.dualRowSolution();
  double* d = lp.dualColumnSolution();
  Rational objective = 0;
  for (int j = 0; j < cols; ++j) {
    x[j] = static_cast<double>(s.x[static_cast<size_t>(j)]);
    objective += Rational(lp.objective()[j]) * s.x[static_cast<size_t>(j)];
  }
  for (int i = 0; i < s.m; ++i) act[i] = static_cast<double>(s.x[static_cast<size_t>(cols + i)]);
  // y_i is the reduced cost of row i's logical (its cost 0, its column -e_i): with d_j =
  // c_j - y a_j for the columns.
  for (int i = 0; i < s.m; ++i) y[i] = sense * static_cast<double>(reducedCost(s, cost, cols + i));
  for (int j = 0; j < cols; ++j) d[j] = sense * static_cast<double>(reducedCost(s, cost, j));
  for (int j = 0; j < s.n; ++j) {
    const bool basic = s.rowOf[static_cast<size_t>(j)] >= 0;
    const Bound& b = s.bound[static_cast<size_t>(j)];
    ClpSimplex::Status st = basic ? ClpSimplex::basic
                            : b.lo && s.x[static_cast<size_t>(j)] == *b.lo ? ClpSimplex::atLowerBound
                            : b.up && s.x[static_cast<size_t>(j)] == *b.up ? ClpSimplex::atUpperBound
                                                                           : ClpSimplex::isFree;
    if (j < cols) lp.setColumnStatus(j, st);
    else lp.setRowStatus(j - cols, st);
  }
  lp.setObjectiveValue(static_cast<double>(objective));
  lp.setSumPrimalInfeasibilities(0.0);
  lp.setNumberPrimalInfeasibilities(0);
  lp.setSumDualInfeasibilities(0.0);
  lp.setNumberDualInfeasibilities(0);
}

}  // namespace

void settleByExactVertex(ClpSimplex& lp, bool& proved) {
  if (lp.problemStatus() != 4 || !small(lp)) return;
  Tableau s = slackTableau(lp);
  long pivots = 0;
  if (runPhase(s, nullptr, pivots) != End::kOptimal) return;
  if (!feasible(s)) {
    // The first phase's optimum misses a bound: every point misses one (its costs are a
    // subgradient of the sum of misses, and no step from the vertex lowers them).
    lp.setSumPrimalInfeasibilities(static_cast<double>(infeasibilitySum(s)));
    lp.setProblemStatus(1);
    lp.setSecondaryStatus(0);
    return;
  }
  const double sense = lp.optimizationDirection() < 0 ? -1.0 : 1.0;
  std::vector<Rational> cost(static_cast<size_t>(s.n), Rational(0));
  for (int j = 0; j < lp.numberColumns(); ++j) cost[static_cast<size_t>(j)] = sense * Rational(lp.objective()[j]);
  const End end = runPhase(s, &cost, pivots);
  if (end == End::kGaveUp) return;
  // A step nothing stops lowers the objective without end from the feasible vertex held.
  store(lp, s, cost, sense);
  lp.setProblemStatus(end == End::kOpen ? 2 : 0);
  lp.setSecondaryStatus(0);
  proved = true;
}

}  // namespace qorda
