// One local solve of a nonlinear or quadratic model by Ipopt. Rows and objective are
// evaluated from their instruction lists; linear rows from their analysed coefficients.
// First derivatives come from reverse sweeps, the Hessian of the Lagrangian over the
// pairs of columns that meet in each row's nonlinear operations from one second-order
// reverse sweep per row (once for a row of constant Hessian), or from Ipopt's
// limited-memory approximation when parameter 2520 is 0. Built as the
// module libqorda_ipopt.so, which libqorda loads on the first local solve.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>

#include <coin/IpIpoptApplication.hpp>
#include <coin/IpIpoptCalculatedQuantities.hpp>
#include <coin/IpIpoptData.hpp>
#include <coin/IpTNLP.hpp>

#include "eval.h"
#include "eval_hess.h"
#include "nlp.h"
#include "nlp_module.h"
#include "nlp_scale.h"
#include "opcodes.h"

namespace qorda {

namespace {

using Ipopt::Index;
using Ipopt::Number;
constexpr double kIpoptInf = 2e19;
constexpr int kParDerivatives = 2520;  // 0: limited-memory Hessian
constexpr int kParNlpIterations = 2513;
constexpr int kParFeasTol = 2506;
constexpr double kUnboundedFeasTol = 1e-6;  // row violation of an iterate taken as feasible
constexpr double kTol = 1e-9;               // Ipopt's scaled optimality tolerance
constexpr double kIpoptMaxGradient = 100.0;  // Ipopt's nlp_scaling_max_gradient
// Largest unscaled dual infeasibility of an acceptable point, as a share of the
// objective's gradient (at least 1).
constexpr double kStationaryShare = 1e-3;
// A column's slope below this share of the objective's unit is stationary whatever its
// parts (rounding where they all vanish).
constexpr double kStationaryFloor = 1e-9;
// A run whose steps stay below this (relative to the point) for this many iterations,
// at an unchanged objective and barrier parameter, has stopped moving.
constexpr double kStillStep = 1e-15;
constexpr int kStillIterations = 20;
// Iterations in a row whose line search met a point past a bound without a value, after
// which a run within relaxed bounds is taken as held at a domain's edge.
constexpr int kEdgeIterations = 5;
// Factors a row scaled to size 1 may take (Ipopt's least gradient-based factor, and a
// largest that keeps a row of coefficients 1e-12 in reach).
constexpr double kLeastRowScale = 1e-8;
constexpr double kLargestRowScale = 1e13;
// Violation of a linear row, as a share of its largest coefficient, that a point may
// show (the feasibility tolerance of the row scaled to size 1).
constexpr double kOwnRowShare = 1e-6;
// Set while a run scales every row to size 1 (runs are one at a time, under ipoptMutex).
bool rowsToOne = false;
// Nonlinear columns of a row up to which its Hessian block is declared whole.
constexpr size_t kWholeBlock = 8;
// A column whose box is this narrow beside its magnitude is moved to its lower end.
constexpr double kNarrowShare = 1e-4;

// Columns named by PUSHVAR in a list, sorted and unique. seen (a mark per column, all
// clear) is left clear: a list's columns are marked as met, so that a dense form of
// 320,000 column words sorts its 400 columns rather than every word.
std::vector<int> listColumns(const Model& m, int begin, int length, std::vector<char>& seen) {
  std::vector<int> cols;
  for (int ip = begin; ip < begin + length; ++ip) {
    const int op = m.code[ip];
    if (op == 1062 || op == 1063 || op == 1070 || op == 1054 || op == 1057 || op == 1058 ||
        op == 1069 || op == 1138) {
      if (op == 1063 && ip + 1 < begin + length) {
        const int c = m.code[ip + 1];
        if (c < 0 || c >= m.nVars) cols.push_back(c);
        else if (!seen[static_cast<size_t>(c)]) {
          seen[static_cast<size_t>(c)] = 1;
          cols.push_back(c);
        }
      }
      ++ip;
    }
  }
  for (int c : cols)
    if (c >= 0 && c < m.nVars) seen[static_cast<size_t>(c)] = 0;
  std::sort(cols.begin(), cols.end());
  cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
  return cols;
}

// Row k of the problem: k < nCons a constraint, k == nCons the objective.
struct RowView {
  int begin, length;
  const RowParts* parts;
  std::vector<int> cols;  // Jacobian columns
  std::vector<int> hcols; // Hessian directions (empty for linear rows)
  bool constantHessian = false;
  // Its Hessian's pattern and constant values from its analysed quadratic terms, not
  // from its list: a quadratic row whose list is already expanded (expandedForm). Its
  // values and gradients still come from its list: along a flat direction of a
  // singular Hessian the merged terms' rounding differs from the list's, and generated
  // models' iterates drifted along it to 1e10 and 1e25.
  bool hessianByParts = false;
};

// The time limit's deadline: wall seconds from the start of the solve, none without a
// limit.
std::optional<std::chrono::steady_clock::time_point> solveDeadline(const Model& m) {
  const int seconds = paramInt(m, QORDA_PAR_LP_TIMLIM, -1);
  if (seconds <= 0) return std::nullopt;
  return m.progress.started + std::chrono::seconds(seconds);
}

// Pairs (row, column) of columns below nVars put in order and made unique: placed by
// row in one pass, each row then sorted on its own (a sort of all the pairs together
// took a fifth of the setup of a run over a dense 400-column form).
void sortPairsByRow(std::vector<std::pair<int, int>>& pairs) {
  int rows = 0;
  for (const auto& p : pairs) rows = std::max(rows, p.first + 1);
  std::vector<size_t> end(static_cast<size_t>(rows) + 1, 0);
  for (const auto& p : pairs) ++end[static_cast<size_t>(p.first) + 1];
  for (size_t r = 0; r < static_cast<size_t>(rows); ++r) end[r + 1] += end[r];
  std::vector<std::pair<int, int>> placed(pairs.size());
  for (const auto& p : pairs) placed[end[static_cast<size_t>(p.first)]++] = p;
  size_t kept = 0, begin = 0;
  for (size_t r = 0; r < static_cast<size_t>(rows); ++r) {
    const auto first = placed.begin() + static_cast<long>(begin), last = placed.begin() + static_cast<long>(end[r]);
    if (!std::is_sorted(first, last)) std::sort(first, last);
    for (auto it = first; it != last; ++it)
      if (kept == 0 || placed[kept - 1] != *it) placed[kept++] = *it;
    begin = end[r];
  }
  placed.resize(kept);
  pairs = std::move(placed);
}

class ModelNlp : public Ipopt::TNLP {
 public:
  ModelNlp(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
           const std::vector<double>& x0, NlpOutcome& out)
      : m_(m), lo_(lo), up_(up), x0_(x0), out_(out), iterationBase_(m.progress.iterations) {
    user_ = userOf(m);
    tapes_.resize(static_cast<size_t>(m.nCons) + 1);
    compiled_.assign(static_cast<size_t>(m.nCons) + 1, 0);
    // The time limit counts wall seconds from the start of the solve; Ipopt's own limit
    // counts its process's user seconds only (its timers' calls into the kernel, a third
    // of some runs, are not in them), so the run also stops itself at the wall deadline.
    deadline_ = solveDeadline(m);
    fixed_.resize(m.nVars);
    for (int j = 0; j < m.nVars; ++j) fixed_[j] = lo[j] == up[j];
    std::vector<char> seen(static_cast<size_t>(m.nVars), 0);
    for (int i = 0; i <= m.nCons; ++i) {
      const bool obj = i == m.nCons;
      RowView v{obj ? m.objBegin : m.rowBegin[i], obj ? m.objLength : m.rowLength[i],
                obj ? &m.objective : &m.rows[i], {}, {}};
      v.cols = v.parts->linear() ? v.parts->cols : listColumns(m, v.begin, v.length, seen);
      if (v.parts->linear()) std::sort(v.cols.begin(), v.cols.end());
      // A fixed column is a parameter of Ipopt's: its second derivatives move
      // nothing, and where it sits at a point of infinite curvature they have no value.
      if (!v.parts->linear()) {
        for (int c : v.cols)
          if (!fixed_[c]) v.hcols.push_back(c);
        classifyHessian(static_cast<size_t>(i), v);
      }
      rows_.push_back(std::move(v));
    }
    buildHessianPattern();
    compileRows();
    dense_.assign(m.nVars, 0.0);
    padColumn_ = squareWithObjective();
    shiftNarrowColumns();
    chooseScales();
    takeConstantHessians();
  }

  bool get_nlp_info(Index& n, Index& m, Index& nnzJac, Index& nnzHess,
                    IndexStyleEnum& style) override {
    n = m_.nVars + (padColumn_ ? 1 : 0);
    m = m_.nCons;
    nnzJac = 0;
    for (int i = 0; i < m_.nCons; ++i) nnzJac += static_cast<Index>(rows_[i].cols.size());
    nnzHess = static_cast<Index>(hessRow_.size());
    style = C_STYLE;
    return true;
  }

  bool get_bounds_info(Index n, Number* xl, Number* xu, Index m, Number* gl, Number* gu) override {
    for (Index j = 0; j < m_.nVars; ++j) {
      xl[j] = lo_[j] <= -kInf ? -kIpoptInf : (lo_[j] - shift_[j]) / colScale_[j];
      xu[j] = up_[j] >= kInf ? kIpoptInf : (up_[j] - shift_[j]) / colScale_[j];
    }
    if (n > m_.nVars) {  // the padding column, in [0, 1]
      xl[m_.nVars] = 0.0;
      xu[m_.nVars] = 1.0;
    }
    // A polishing solve holds its nonlinear inequality rows inward by the margin.
    const double rowMargin = std::max(0.0, paramDouble(m_, kParRowMargin, 0.0));
    for (Index i = 0; i < m; ++i) {
      const char t = m_.rowType[i];
      const double margin = m_.rows[i].nonlinear ? rowMargin : 0.0;
      gl[i] = t == 'E' ? 0.0 : t == 'G' ? margin * rowScale_[i] : -kIpoptInf;
      gu[i] = t == 'E' ? 0.0 : t == 'L' ? -margin * rowScale_[i] : kIpoptInf;
    }
    return true;
  }

  bool get_starting_point(Index n, bool, Number* x, bool, Number*, Number*, Index, bool,
                          Number*) override {
    for (int j = 0; j < m_.nVars; ++j) x[j] = (x0_[j] - shift_[j]) / colScale_[j];
    if (n > m_.nVars) x[m_.nVars] = 0.5;
    return true;
  }

  bool eval_f(Index n, const Number* x, bool, Number& f) override {
    const double* point = modelPoint(n, x);
    if (!objectiveAt(point, f)) return noValue(point);
    f *= objScale_;
    return true;
  }

  bool eval_grad_f(Index n, const Number* x, bool, Number* g) override {
    std::fill(g, g + n, 0.0);
    const bool ok = rowGradient(m_.nCons, modelPoint(n, x), m_.objSense, g);
    if (scaled_ || objScale_ != 1.0)
      for (int j = 0; j < m_.nVars && j < n; ++j) g[j] *= objScale_ * colScale_[j];
    // The first gradient is the start's, from which Ipopt scales the objective.
    if (ok && startGradient_ < 0.0) {
      startGradient_ = 0.0;
      for (Index j = 0; j < n; ++j) startGradient_ = std::max(startGradient_, std::fabs(g[j]));
    }
    return ok;
  }

  bool eval_g(Index n, const Number* x, bool, Index m, Number* g) override {
    const double* point = modelPoint(n, x);
    if (!rowsAt(point, m, g)) return noValue(point);
    if (scaled_)
      for (Index i = 0; i < m; ++i) g[i] *= rowScale_[i];
    return true;
  }

  bool eval_jac_g(Index n, const Number* xIn, bool, Index m, Index, Index* iRow, Index* jCol,
                  Number* values) override {
    const double* x = xIn ? modelPoint(n, xIn) : nullptr;
    Index k = 0;
    for (Index i = 0; i < m; ++i) {
      const RowView& r = rows_[i];
      if (!values) {
        for (int c : r.cols) {
          iRow[k] = i;
          jCol[k++] = c;
        }
        continue;
      }
      if (!rowGradient(i, x, 1.0, dense_.data())) return false;
      for (int c : r.cols) {
        values[k++] = scaled_ ? dense_[c] * colScale_[c] * rowScale_[i] : dense_[c];
        dense_[c] = 0.0;
      }
    }
    return true;
  }

  bool eval_h(Index n, const Number* xIn, bool, Number objFactor, Index m, const Number* lambda,
              bool, Index nele, Index* iRow, Index* jCol, Number* values) override {
    if (!values) {
      std::copy(hessRow_.begin(), hessRow_.end(), iRow);
      std::copy(hessCol_.begin(), hessCol_.end(), jCol);
      return true;
    }
    std::fill(values, values + nele, 0.0);
    const double* x = modelPoint(n, xIn);
    for (Index i = 0; i <= m; ++i) {
      const double w = i == m ? objFactor * objScale_ * m_.objSense : lambda[i] * rowScale_[i];
      if (rows_[i].hcols.empty() || w == 0.0) continue;
      if (!addHessian(i, x, w, values)) return false;
    }
    if (scaled_)
      for (Index k = 0; k < nele; ++k) values[k] *= colScale_[hessRow_[k]] * colScale_[hessCol_[k]];
    return true;
  }

  void finalize_solution(Ipopt::SolverReturn status, Index nIn, const Number* xIn, const Number* zLIn,
                         const Number* zUIn, Index m, const Number* g, const Number* lambdaIn,
                         Number, const Ipopt::IpoptData*,
                         Ipopt::IpoptCalculatedQuantities*) override {
    const Index n = m_.nVars;  // without the padding column
    const ModelMultipliers mult = modelMultipliers(n, zLIn, zUIn, m, lambdaIn);
    const Number *zL = mult.zL.data(), *zU = mult.zU.data(), *lambda = mult.lambda.data();
    modelPoint(nIn, xIn);
    const std::vector<double> xm = xModel_;  // the row evaluations below reuse the buffer
    const double* x = xm.data();
    ret_ = status;
    out_.x.assign(x, x + n);
    out_.y.resize(m);
    out_.slack.resize(m);
    // Ipopt relaxes the bounds a little while it runs and moves x back within them at
    // the end, but g is of the point before the move: at columns near 1e9 the move is
    // 10, and a row U = X - 1e9 broken by 0.5 had a g of 0. The rows are evaluated
    // again at the x reported.
    // A row without a value at x (a root of a negative number) holds at no side of it.
    double viol = 0.0;
    for (Index i = 0; i < m; ++i) {
      double gi = g[i];
      if (!rowValue(i, x, gi) || !std::isfinite(gi)) {
        gi = kInf;
        if (m_.rowType[i] != 'N') viol = kInf;
      }
      out_.y[i] = -m_.objSense * lambda[i];
      out_.slack[i] = -gi;
      const char t = m_.rowType[i];
      // A scaled run's rows are held in their own sizes (rowScale_).
      if (t == 'G' || t == 'E') viol = std::max(viol, -gi * rowScale_[i]);
      if (t == 'L' || t == 'E') viol = std::max(viol, gi * rowScale_[i]);
    }
    out_.d.resize(n);
    for (Index j = 0; j < n; ++j) {
      out_.d[j] = m_.objSense * (zL[j] - zU[j]);
      viol = std::max({viol, (lo_[j] - x[j]) / colScale_[j], (x[j] - up_[j]) / colScale_[j]});
    }
    fixedReducedCosts(x, m, lambda);
    out_.infeas = viol;
    // A point where the objective has no value (a pole) has no objective: NaN, which no
    // caller takes for a feasible point's.
    double v = 0.0;
    out_.objective = rowValue(m_.nCons, x, v) && std::isfinite(v) ? v : std::nan("");
    kktHolds_ = stationaryBy(x, m, lambda, zL, zU);
    locallyStationary_ = stationaryPerColumn(x, m, lambda, zL, zU);
  }

  bool intermediate_callback(Ipopt::AlgorithmMode mode, Index iter, Number obj, Number infPr,
                             Number, Number mu, Number dNorm, Number, Number, Number, Index,
                             const Ipopt::IpoptData* data,
                             Ipopt::IpoptCalculatedQuantities* cq) override {
    out_.iterations = iter;
    // The progress count runs on over the starts of a multistart and the nodes of a
    // search, so that it reports every iteration the solve made.
    m_.progress.iterations = iterationBase_ + iter;
    obj /= objScale_;
    m_.progress.objective = m_.objSense * obj;
    m_.progress.infeas = infPr;
    if (m_.cb.progress && m_.cb.progress(m_.self, kLocNlp, m_.cb.progressData) != 0) {
      stopped_ = true;
      return false;
    }
    if (deadline_ && std::chrono::steady_clock::now() >= *deadline_) {
      timedOut_ = true;
      return false;
    }
    // A feasible iterate whose objective has passed the infinity shows that the model
    // has no finite optimum: no need to run on until the iteration cap.
    if (mode == Ipopt::RegularMode && infPr <= kUnboundedFeasTol && obj <= -kInf) {
      beyondInfinity_ = true;
      return false;
    }
    if (cq) lastDualInfeasibility_ = cq->unscaled_curr_dual_infeasibility(Ipopt::NORM_MAX);
    if (stuckAtDomainEdge()) {
      edgeStuck_ = true;
      return false;
    }
    if (mode == Ipopt::RegularMode && standsStill(obj, mu, dNorm, data)) {
      stalled_ = true;
      stalledOptimal_ = cq && cq->curr_nlp_error() <= kTol && infPr <= kUnboundedFeasTol;
      return false;
    }
    return true;
  }

  // The model when every column is fixed: Ipopt has nothing to move (and takes such a
  // model for one without variables), so the box's one point is evaluated here, whatever
  // the start (a fixed column is neither shifted nor scaled, so the point is Ipopt's as
  // it is the model's). False when the objective or a row cannot be evaluated there.
  bool evaluateFixedPoint() {
    const Index n = m_.nVars, m = m_.nCons;
    if (lo_.size() < static_cast<size_t>(n)) return false;
    const std::vector<double> point(lo_.begin(), lo_.begin() + n);
    std::vector<double> g(static_cast<size_t>(m), 0.0), zero(static_cast<size_t>(std::max(n, m)), 0.0);
    double f = 0.0;
    if (!objectiveAt(point.data(), f) || !rowsAt(point.data(), m, g.data())) return false;
    finalize_solution(Ipopt::SUCCESS, n, point.data(), zero.data(), zero.data(), m, g.data(),
                      zero.data(), f, nullptr, nullptr);
    return true;
  }

  // Whether the objective (minimisation sense) goes on falling along the ray from the
  // start through x, every row holding: each of twelve steps of half a decade farther
  // out must fall, and the last six by at least half the step before. Iterates that
  // diverge while the objective nears a finite end (-1e16 X / (1 + X) nears -1e16)
  // fail it: their fall shrinks by a constant factor.
  bool fallsOnAlong(const std::vector<double>& x) {
    std::vector<double> y(x), g(static_cast<size_t>(m_.nCons));
    double last = 0.0, lastFall = kInf;
    if (!objectiveAt(x.data(), last)) return false;
    int steady = 0;
    for (int k = 1; k <= 12; ++k) {
      const double t = std::pow(10.0, 0.5 * k);
      double scale = 1.0;
      for (int j = 0; j < m_.nVars; ++j) {
        y[j] = x0_[j] + t * (x[j] - x0_[j]);
        if (!(y[j] >= lo_[j] && y[j] <= up_[j])) return false;
        scale = std::max(scale, 1e-9 * std::fabs(y[j]));
      }
      double f = 0.0;
      if (!objectiveAt(y.data(), f) || !rowsAt(y.data(), m_.nCons, g.data())) return false;
      for (int i = 0; i < m_.nCons; ++i) {
        const char type = m_.rowType[i];
        const double tol = kUnboundedFeasTol * scale;
        if (((type == 'L' || type == 'E') && g[i] > tol) || ((type == 'G' || type == 'E') && g[i] < -tol))
          return false;
      }
      const double fall = last - f;
      if (!(fall > 0.0)) return false;
      const bool keepsUp = lastFall < kInf && fall >= 0.5 * lastFall && fall > 1e-9 * std::fabs(f);
      steady = keepsUp ? steady + 1 : 0;
      lastFall = fall;
      last = f;
    }
    return steady >= 6;
  }

  // Whether the last iterate is stationary as the model is written: the Lagrangian's
  // gradient (Ipopt's unscaled dual infeasibility) within a share of the objective's.
  // Ipopt scales the objective by its gradient at the start, and tests an acceptable
  // point in that scale: from a start beside a pole (log X at 1e-11) a point where the
  // objective still falls at 41 a unit passed (MIN log X over [0, 1] "ended" at 0.024).
  bool stationaryAt(const std::vector<double>& x) {
    if (x.size() < static_cast<size_t>(m_.nVars)) return true;
    std::vector<double> g(static_cast<size_t>(m_.nVars), 0.0);
    if (!rowGradient(m_.nCons, x.data(), 1.0, g.data())) return true;
    // Ipopt's dual infeasibility is of its own (scaled) columns and objective.
    double largest = objectiveUnit_ * objScale_;
    for (size_t j = 0; j < g.size(); ++j) largest = std::max(largest, std::fabs(g[j]) * objScale_ * colScale_[j]);
    return lastDualInfeasibility_ <= kStationaryShare * largest;
  }

  // Whether the point reported is stationary by the multipliers Ipopt returned, as the
  // model is written: the Lagrangian's gradient within kStationaryShare of the
  // objective's largest entry (at least objectiveUnit_), and each inequality's multiplier
  // times its row's value within that share of the objective (at least that unit): an
  // objective of size 1e-12 is measured against its own size. Ipopt tests both in a
  // scale its start sets: for MIN = -X with X^2 <= 1e18 it passed X = 6.25e8, where the
  // objective falls at 1 a unit and the row is far from tight. The rows' values and the
  // objective are those just reported (out_.slack, out_.objective).
  bool stationaryBy(const double* x, Index m, const Number* lambda, const Number* zL, const Number* zU) {
    const auto n = static_cast<size_t>(m_.nVars);
    std::vector<double> f(n, 0.0);
    if (!rowGradient(m_.nCons, x, m_.objSense, f.data())) return true;
    std::vector<double> r = f;
    for (Index i = 0; i < m; ++i)
      if (lambda[i] != 0.0 && !rowGradient(i, x, lambda[i], r.data())) return true;
    double largest = objectiveUnit_, residual = 0.0;
    // A fixed column has no multipliers of Ipopt's (it is no variable of the run).
    for (size_t j = 0; j < n; ++j) {
      largest = std::max(largest, std::fabs(f[j]));
      if (!fixed_[j]) residual = std::max(residual, slopeLeft(j, x[j], r[j], zL[j], zU[j]));
    }
    if (!std::isfinite(out_.objective)) return true;
    double gap = 0.0;
    for (Index i = 0; i < m; ++i) {
      const char t = m_.rowType[i];
      const double v = out_.slack[i];  // minus the row's value, -kInf where it has none
      if ((t == 'L' || t == 'G') && std::fabs(v) < kInf) gap = std::max(gap, std::fabs(lambda[i] * v));
    }
    return residual <= kStationaryShare * largest &&
           gap <= kStationaryShare * std::max(objectiveUnit_, std::fabs(out_.objective));
  }
  // Whether a local optimum reported is stationary by the multipliers Ipopt returned, as
  // the model is written, column by column: each entry of the Lagrangian's gradient within
  // kStationaryShare of the sizes of the parts that make it up (the objective's slope,
  // each row's multiplier times its slope, the bound multipliers, and the curvature
  // along the column times its size, which a slope at a smooth optimum stays under)
  // plus kStationaryFloor of the objective's unit.
  // Ipopt's own test, in the scale the start's largest slope sets, ended "solved" with a
  // slope of 4e-5 left on a column whose only term was 1e-3 LOG(1 + (Y - 50)^2), beside
  // a term 1e10 X held by a row: against the largest entry of all it would pass too.
  bool stationaryPerColumn(const double* x, Index m, const Number* lambda, const Number* zL, const Number* zU) {
    // A run for a point of the rows alone (no objective) has no optimum to test.
    if (m_.objLength <= 0) return true;
    const auto n = static_cast<size_t>(m_.nVars);
    std::vector<double> r(n, 0.0), size(n, 0.0);
    if (!partSizes(x, m, lambda, r, size)) return true;
    for (size_t j = 0; j < n; ++j) {
      // A fixed column has no multipliers of Ipopt's (it is no variable of the run).
      if (fixed_[j]) continue;
      size[j] += std::fabs(zL[j]) + std::fabs(zU[j]);
      if (slopeLeft(j, x[j], r[j], zL[j], zU[j]) > kStationaryShare * size[j] + kStationaryFloor * objectiveUnit_)
        return false;
    }
    return true;
  }
  // The Lagrangian's gradient r at x (minimisation sense) and, per column, the sum of
  // the sizes of its parts with the curvature along the column times the column's size;
  // false where a row has no derivatives there.
  bool partSizes(const double* x, Index m, const Number* lambda, std::vector<double>& r, std::vector<double>& size) {
    std::vector<double> part(r.size(), 0.0);
    for (Index i = 0; i <= m; ++i) {
      const double w = i == m ? m_.objSense : lambda[i];
      if (w == 0.0) continue;
      if (!rowGradient(i == m ? m_.nCons : i, x, w, part.data())) return false;
      for (int c : rows_[static_cast<size_t>(i == m ? m_.nCons : i)].cols) {
        r[c] += part[c];
        size[c] += std::fabs(part[c]);
        part[c] = 0.0;
      }
    }
    std::vector<double> h(hessRow_.size(), 0.0);
    for (Index i = 0; i <= m; ++i) {
      const int row = i == m ? m_.nCons : i;
      const double w = i == m ? m_.objSense : lambda[i];
      if (w != 0.0 && !rows_[static_cast<size_t>(row)].hcols.empty() && !addHessian(row, x, w, h.data())) return false;
    }
    for (size_t k = 0; k < h.size(); ++k)
      if (hessRow_[k] == hessCol_[k]) {
        const auto j = static_cast<size_t>(hessRow_[k]);
        size[j] += std::fabs(h[k]) * std::max(std::fabs(x[j]), colScale_[j]);
      }
    return true;
  }
  bool kktHolds() const { return kktHolds_; }
  bool locallyStationary() const { return locallyStationary_; }
  // Whether the point reported breaks a linear row by more than kOwnRowShare of the
  // row's largest coefficient: Ipopt holds a row to absolute tolerances (its bound
  // relaxed by 1e-8), which a row of coefficients 1e-11 meets 400 times beyond its
  // right-hand side.
  bool rowsBrokenInOwnUnits() const {
    for (int i = 0; i < m_.nCons && static_cast<size_t>(i) < out_.slack.size(); ++i) {
      const RowParts& r = *rows_[static_cast<size_t>(i)].parts;
      const char t = m_.rowType[i];
      if (!r.linear() || t == 'N') continue;
      const double v = -out_.slack[static_cast<size_t>(i)];
      const double off = std::max(t == 'G' ? 0.0 : v, t == 'L' ? 0.0 : -v);
      double largest = 0.0;
      for (double c : r.coefs) largest = std::max(largest, std::fabs(c));
      if (off > kOwnRowShare * largest) return true;
    }
    return false;
  }
  // Ipopt's scaling when rowsToOne is set: each linear or quadratic row by its largest
  // coefficient (so that it enters at size 1, tiny rows scaled up as large ones are
  // scaled down), the objective and the other rows as Ipopt's own gradient-based
  // scaling does it.
  bool get_scaling_parameters(Number& objScaling, bool& useX, Index, Number*, bool& useG, Index m,
                              Number* gScaling) override {
    useX = false;
    useG = rowsToOne;
    std::vector<double> f(static_cast<size_t>(m_.nVars), 0.0);
    double largest = 0.0;
    if (rowGradient(m_.nCons, x0_.data(), 1.0, f.data()))
      for (size_t j = 0; j < f.size(); ++j) largest = std::max(largest, std::fabs(f[j]) * objScale_ * colScale_[j]);
    objScaling = std::isfinite(largest) && largest > kIpoptMaxGradient ? kIpoptMaxGradient / largest : 1.0;
    for (Index i = 0; useG && i < m; ++i) gScaling[i] = rowScaleToOne(i);
    return true;
  }
  // The Lagrangian's slope r (minimisation sense) that column j keeps beside Ipopt's
  // bound multipliers. At a bound the column may take any multiplier of that bound's
  // sign: Ipopt's are of the bound it relaxed by 1e-8 of its size, and the point moved
  // back onto the true bound meets a slope that differs by the curvature times that
  // move (MIN (X - 1000000005)^2 over X <= 1e9 ended at the bound with a slope of -10
  // and Ipopt's multiplier 0, found within the relaxed bound of 1e9 + 10).
  double slopeLeft(size_t j, double x, double r, double zL, double zU) const {
    const double left = std::fabs(r - zL + zU);
    const auto at = [x](double bound) { return std::fabs(x - bound) <= 1e-12 * std::max(1.0, std::fabs(bound)); };
    if (lo_[j] > -kInf && at(lo_[j])) return std::min(left, std::max(0.0, -r));
    if (up_[j] < kInf && at(up_[j])) return std::min(left, std::max(0.0, r));
    return left;
  }
  // The factor that brings a linear or quadratic row's largest coefficient to 1 (within
  // Ipopt's least and a largest factor). A general nonlinear row is scaled as Ipopt's
  // gradient-based scaling does, down only: its gradient at the start says little of
  // its size elsewhere (a cone row at its apex has none, and scaled up by 1e9 there its
  // run never ended).
  // A quadratic row's factor also keeps its gradient at the start within Ipopt's 100:
  // X^2 <= 1e18 met at X = 6.6e8 has a gradient of 1.3e9, and left at size 1 there its
  // run took three times as long.
  double rowScaleToOne(Index i) {
    if (scaled_) return scaledRowToOne(i);
    const RowParts& p = *rows_[static_cast<size_t>(i)].parts;
    double largest = 0.0, coefficient = 0.0;
    const bool ok = rowGradient(i, x0_.data(), 1.0, dense_.data());
    for (int c : rows_[static_cast<size_t>(i)].cols) {
      largest = std::max(largest, std::fabs(dense_[c]));
      dense_[c] = 0.0;
    }
    const double gradientBased = ok && largest > 0.0 && std::isfinite(largest)
                                     ? std::max(kLeastRowScale, std::min(1.0, kIpoptMaxGradient / largest))
                                     : 1.0;
    if (p.nonlinear) return gradientBased;
    for (double c : p.coefs) coefficient = std::max(coefficient, std::fabs(c));
    for (const QTerm& q : p.quad) coefficient = std::max(coefficient, std::fabs(q.coef));
    if (!(coefficient > 0.0) || !std::isfinite(coefficient)) return gradientBased;
    const double toOne = std::clamp(1.0 / coefficient, kLeastRowScale, kLargestRowScale);
    if (p.quad.empty() || !ok || !(largest > 0.0) || !std::isfinite(largest)) return toOne;
    return std::clamp(std::min(toOne, kIpoptMaxGradient / largest), kLeastRowScale, kLargestRowScale);
  }
  // Whether Ipopt scaled the objective down, its gradient at the start above the
  // largest it keeps: its tolerances in the model's units then grow by as much.
  bool objectiveScaledDown() const { return startGradient_ > kIpoptMaxGradient; }
  bool scaled() const { return scaled_; }
  // rowScaleToOne of a run whose columns and rows are scaled: a linear or quadratic row
  // is at size 1 already; any other as Ipopt's gradient-based scaling, in Ipopt's units.
  double scaledRowToOne(Index i) {
    const RowView& r = rows_[static_cast<size_t>(i)];
    if (!r.parts->nonlinear) return 1.0;
    double largest = 0.0;
    const bool ok = rowGradient(i, x0_.data(), 1.0, dense_.data());
    for (int c : r.cols) {
      largest = std::max(largest, std::fabs(dense_[c]) * colScale_[c] * rowScale_[i]);
      dense_[c] = 0.0;
    }
    return ok && largest > 0.0 && std::isfinite(largest)
               ? std::max(kLeastRowScale, std::min(1.0, kIpoptMaxGradient / largest))
               : 1.0;
  }

  Ipopt::SolverReturn result() const { return ret_; }
  bool stopped() const { return stopped_; }
  bool timedOut() const { return timedOut_; }
  bool beyondInfinity() const { return beyondInfinity_; }
  bool stalled() const { return stalled_; }
  bool stalledOptimal() const { return stalledOptimal_; }
  // Stop the run once its steps keep meeting points without a value (stuckAtDomainEdge).
  void stopAtDomainEdge() { edgeStop_ = true; }
  bool edgeStuck() const { return edgeStuck_; }

 private:
  Model& m_;
  const std::vector<double>& lo_;
  const std::vector<double>& up_;
  const std::vector<double>& x0_;
  NlpOutcome& out_;
  int iterationBase_;  // iterations of the solve before this run
  UserFn user_;
  std::vector<RowView> rows_;
  // The Hessian's pattern, lower triangle, sorted by row then column; hessStart_[r] is
  // where row r's entries begin.
  std::vector<Index> hessRow_, hessCol_;
  std::vector<size_t> hessStart_;
  std::vector<HessEntry> entries_;
  // Per row of constant Hessian, its entries once evaluated: (slot, value) pairs, or
  // a value for every slot of the pattern where that takes less room (a row whose
  // entries fill half the pattern or more: the portfolio's x'Vx, a sum of squares).
  struct ConstantHessian {
    std::vector<std::pair<size_t, double>> entries;
    std::vector<double> dense;
  };
  std::vector<ConstantHessian> constantEntries_;
  std::vector<char> constantKnown_;
  std::vector<double> dense_;
  std::vector<char> fixed_;  // lo == up
  // Per row, its list compiled once (linear rows none) and whether that succeeded: each
  // evaluation replays it.
  std::vector<Tape> tapes_;
  std::vector<char> compiled_;
  Ipopt::SolverReturn ret_ = Ipopt::INTERNAL_ERROR;
  bool stopped_ = false;
  std::optional<std::chrono::steady_clock::time_point> deadline_;
  bool timedOut_ = false;  // stopped at the wall deadline
  bool beyondInfinity_ = false;
  bool stalled_ = false, stalledOptimal_ = false;
  double lastDualInfeasibility_ = 0.0;
  bool kktHolds_ = true;  // of the point reported (see stationaryBy)
  bool locallyStationary_ = true;  // of the point reported (see stationaryPerColumn)
  double startGradient_ = -1.0;  // largest entry of the objective's first gradient
  int stillIterations_ = 0;
  double lastObjective_ = 0.0, lastMu_ = 0.0;
  // Trial points past a bound (within Ipopt's relaxation of it) where the objective or a
  // row had no value, and the iterations in a row whose line search met one.
  long noValues_ = 0, noValuesAtLastIteration_ = 0;
  int noValueIterations_ = 0;
  bool edgeStop_ = false, edgeStuck_ = false;

  // False, counting the model's point x among noValues_ where it lies past a bound: a
  // point without a value inside the bounds says nothing of their relaxation.
  bool noValue(const double* x) {
    for (int j = 0; j < m_.nVars; ++j)
      if (x[j] < lo_[j] || x[j] > up_[j]) {
        ++noValues_;
        break;
      }
    return false;
  }

  // Whether the last kEdgeIterations iterations each cut a step back at a point past a
  // bound without a value. Within relaxed bounds a column whose power or root ends at
  // its bound (X^1.5 at X >= 0) steps past it at every iteration once the barrier is
  // small: a run that had met Ipopt's tolerance (-106.2218 of a 200-column model) at its
  // 59th iteration cut 3,000 steps back there and ran off to a point breaking its rows.
  bool stuckAtDomainEdge() {
    noValueIterations_ = noValues_ > noValuesAtLastIteration_ ? noValueIterations_ + 1 : 0;
    noValuesAtLastIteration_ = noValues_;
    return edgeStop_ && noValueIterations_ >= kEdgeIterations;
  }

  // Iterations that move neither the point nor the objective nor the barrier: Ipopt
  // runs on until its cap when the absolute tolerances are out of reach of rounding
  // (an objective of 1e29 leaves a dual infeasibility of 1e12 that no step reduces).
  bool standsStill(double obj, double mu, double dNorm, const Ipopt::IpoptData* data) {
    const double xmax = data && Ipopt::IsValid(data->curr()) ? data->curr()->x()->Amax() : 0.0;
    const bool still = dNorm <= kStillStep * std::max(1.0, xmax) && mu == lastMu_ &&
                       std::fabs(obj - lastObjective_) <= kStillStep * std::max(1.0, std::fabs(obj));
    lastObjective_ = obj;
    lastMu_ = mu;
    stillIterations_ = still ? stillIterations_ + 1 : 0;
    return stillIterations_ >= kStillIterations;
  }
  bool padColumn_ = false;  // a column in no row added (squareWithObjective)
  // Per column, what Ipopt's column is moved by: the model's is shift + Ipopt's. A box
  // of 0.03 at 1e6 is moved to its lower end, so that Ipopt's relaxation of its bounds
  // (1e-8 of their size: 0.01), its push off them and its tolerances are of the box's
  // scale. The model is evaluated at the model's point.
  std::vector<double> shift_, xModel_;
  // Per column its scale (the model's column is shift + scale * Ipopt's), per row the
  // factor its value is multiplied by, and the objective's: all 1 (scaled_ false) unless
  // a column's size is far from 1 (nlp_scale.h). Powers of 2, so that the scaling rounds
  // nothing.
  std::vector<double> colScale_, rowScale_;
  double objScale_ = 1.0;
  // The size of the objective's gradient the stationarity tests measure against: 1, or
  // where the objective was scaled up (by this run or its caller) the size it had.
  double objectiveUnit_ = 1.0;
  bool scaled_ = false;
  std::vector<double> xIpopt_;  // Ipopt's point that xModel_ was formed from
  long pointStamp_ = 0;         // raised whenever xModel_ changes
  // Per row, the stamp of the point its tape was last evaluated at (-1: another point,
  // or none), and whether with derivatives.
  std::vector<long> tapeStamp_;
  std::vector<char> tapeDerivatives_;

  void shiftNarrowColumns() {
    shift_.assign(m_.nVars, 0.0);
    for (int j = 0; j < m_.nVars; ++j) {
      if (!(lo_[j] > -kInf && up_[j] < kInf && lo_[j] < up_[j])) continue;
      // x - lo is exact over the box: x and lo lie within a factor 2 of each other.
      // Below magnitude 1 Ipopt's absolute floors decide, not the size.
      const double size = std::max(std::fabs(lo_[j]), std::fabs(up_[j]));
      if (size > 1.0 && up_[j] - lo_[j] <= kNarrowShare * size) shift_[j] = lo_[j];
    }
  }

  // Scales for columns whose size is far from 1, with every row they enter brought to
  // size 1: X ^ 2 <= 1E24 under MIN = -X left to Ipopt ended "solved" at X = 1e9 where
  // the optimum is 1e12. The objective's size at the start, where it is below 1, is
  // brought to about 1 (objectiveScale): Ipopt's stop tests are absolute, and under
  // MIN = 1E-12 * (X - LOG(X)) a gradient of 1e-12 passed for 0 at X = 13.2, the
  // optimum at X = 1. At a stationary start the gradient says nothing of the size, its
  // curvature does: a convex QP's run from its optimum, scaled by the gradient there
  // (3e-11), ran out to 1e18. A caller that scales the objective itself keeps its own
  // factor; a model with whole-number columns keeps the objective as it is
  // (hasIntegerColumns).
  void chooseScales() {
    colScale_ = columnScales(m_, lo_, up_, shift_);
    if (const double mode = paramDouble(m_, kParColumnsAtStart, 0.0); mode > 0.0)
      scaleToStart(colScale_, lo_, up_, shift_, x0_, mode > 1.0);
    colScale_.resize(static_cast<size_t>(m_.nVars) + (padColumn_ ? 1 : 0), 1.0);
    rowScale_ = rowScales(m_, colScale_);
    scaled_ = std::any_of(colScale_.begin(), colScale_.end(), [](double v) { return v != 1.0; });
    const double callerScale = paramDouble(m_, kParObjectiveScale, 0.0);
    if (x0_.size() < static_cast<size_t>(m_.nVars)) return;
    if (!(callerScale > 0.0 && std::isfinite(callerScale)) && !hasIntegerColumns()) {
      const int errorRow = m_.errorRow;
      const std::vector<double> x = pushedStart(lo_, up_, x0_, shift_, colScale_);
      const double gradient = startSize(x, false);
      objScale_ = objectiveScale(gradient, gradient < 1.0 ? startSize(x, true) : 0.0);
      m_.errorRow = errorRow;
    }
    const double scale = objScale_ * (callerScale > 0.0 && std::isfinite(callerScale) ? callerScale : 1.0);
    objectiveUnit_ = scale > 1.0 ? 1.0 / scale : 1.0;
  }

  // A search over whole numbers reads its nodes' runs as bounds: scaled, a run from 41355
  // under MIN 1 / X went on to 1.5e9 and closed the search on a model without an optimum.
  bool hasIntegerColumns() const {
    for (int j = 0; j < m_.nVars && static_cast<size_t>(j) < m_.varType.size(); ++j)
      if (isIntegerType(m_.varType[static_cast<size_t>(j)])) return true;
    return false;
  }

  // The objective's largest first (or, with curvature, second) derivative at the model's
  // point x in the run's columns; 0 where it has none there.
  double startSize(const std::vector<double>& x, bool curvature) {
    double largest = 0.0;
    if (!curvature) {
      std::vector<double> f(static_cast<size_t>(m_.nVars) + 1, 0.0);
      if (!rowGradient(m_.nCons, x.data(), 1.0, f.data())) return 0.0;
      for (int j = 0; j < m_.nVars; ++j) largest = std::max(largest, std::fabs(f[j]) * colScale_[j]);
      return std::isfinite(largest) ? largest : 0.0;
    }
    if (rows_[m_.nCons].hcols.empty()) return 0.0;
    std::vector<double> h(hessRow_.size(), 0.0);
    if (!addHessian(m_.nCons, x.data(), 1.0, h.data())) return 0.0;
    for (size_t k = 0; k < h.size(); ++k)
      largest = std::max(largest, std::fabs(h[k]) * colScale_[hessRow_[k]] * colScale_[hessCol_[k]]);
    return std::isfinite(largest) ? largest : 0.0;
  }

  // Ipopt's multipliers in the model's units: lambda_i r_i / o for a row of factor r_i,
  // z_j / (s_j o) for a column of scale s_j, o the objective's factor.
  struct ModelMultipliers {
    std::vector<double> zL, zU, lambda;
  };
  ModelMultipliers modelMultipliers(Index n, const Number* zL, const Number* zU, Index m,
                                    const Number* lambda) const {
    ModelMultipliers out{std::vector<double>(zL, zL + n), std::vector<double>(zU, zU + n),
                         std::vector<double>(lambda, lambda + m)};
    if (!scaled_ && objScale_ == 1.0) return out;
    for (Index j = 0; j < n; ++j) {
      out.zL[j] /= colScale_[j] * objScale_;
      out.zU[j] /= colScale_[j] * objScale_;
    }
    for (Index i = 0; i < m; ++i) out.lambda[i] *= rowScale_[i] / objScale_;
    return out;
  }

  // The model's point of Ipopt's x (n columns, the padding one among them).
  // Ipopt asks for the values, the gradients and the Hessian at one point in separate
  // calls: the point is stamped anew only when it changes, and a row's tape evaluated
  // at the stamped point is not replayed again (a dense variance of 160,000 terms was
  // replayed twice at every iterate).
  const double* modelPoint(Index n, const Number* x) {
    const auto size = static_cast<size_t>(n);
    if (xModel_.size() != size || !std::equal(x, x + n, xIpopt_.begin())) {
      xIpopt_.assign(x, x + n);
      xModel_.assign(x, x + n);
      for (int j = 0; j < m_.nVars && j < n; ++j) xModel_[j] = shift_[j] + colScale_[j] * xModel_[j];
      ++pointStamp_;
    }
    return xModel_.data();
  }

  // The objective (minimisation sense) and the rows at a model's point.
  bool objectiveAt(const double* x, double& f) {
    double v = 0.0;
    if (!rowValue(m_.nCons, x, v)) return false;
    f = m_.objSense * v;
    return true;
  }
  bool rowsAt(const double* x, Index m, double* g) {
    for (Index i = 0; i < m; ++i)
      if (!rowValue(i, x, g[i])) return false;
    return true;
  }

  // The pairs of columns that meet in each nonlinear row's operations, fixed columns
  // left out, merged into one pattern. A row of a few columns keeps its whole block:
  // its explicit zeros cost nothing and keep the order in which the linear solver
  // pivots small models as it was; at a diverging point, where the system is nearly
  // singular, another order took another path to the same verdict (MAX = LOG( X + 1)
  // + Y with Y - X <= 3: 15,000 iterations in place of 7).
  void buildHessianPattern() {
    std::vector<std::pair<int, int>> all, pairs;
    for (const RowView& r : rows_) {
      const std::vector<int>& c = r.hcols;
      if (c.size() <= kWholeBlock) {
        for (size_t b = 0; b < c.size(); ++b)
          for (size_t a = b; a < c.size(); ++a) all.emplace_back(c[a], c[b]);
        continue;
      }
      if (r.hessianByParts) {  // the pairs of its quadratic terms
        pairs.clear();
        for (const QTerm& q : r.parts->quad) pairs.emplace_back(std::max(q.a, q.b), std::min(q.a, q.b));
      } else if (hessianPattern(m_.code.data() + r.begin, r.length, pairs) != 0) {
        continue;
      }
      for (const auto& [a, b] : pairs)
        if (a < m_.nVars && !fixed_[a] && !fixed_[b]) all.emplace_back(a, b);
    }
    sortPairsByRow(all);
    hessStart_.assign(static_cast<size_t>(m_.nVars) + 1, 0);
    hessRow_.reserve(all.size());
    hessCol_.reserve(all.size());
    for (const auto& [a, b] : all) {
      hessRow_.push_back(a);
      hessCol_.push_back(b);
      ++hessStart_[static_cast<size_t>(a) + 1];
    }
    for (size_t r = 0; r < static_cast<size_t>(m_.nVars); ++r) hessStart_[r + 1] += hessStart_[r];
    constantEntries_.resize(rows_.size());
    constantKnown_.assign(rows_.size(), 0);
  }

  // The slot of entry (row, col) of the pattern, or -1 when it holds none.
  long hessSlot(int row, int col) const {
    if (row < 0 || row >= m_.nVars) return -1;
    const auto begin = hessCol_.begin() + static_cast<long>(hessStart_[row]);
    const auto end = hessCol_.begin() + static_cast<long>(hessStart_[row + 1]);
    const auto it = std::lower_bound(begin, end, col);
    return it != end && *it == col ? it - hessCol_.begin() : -1;
  }

  // Ipopt takes a model with as many equality rows (fixed columns counted as such) as
  // columns for a square system: it stops at the first point that satisfies the rows,
  // whatever the objective. Equality rows that depend on each other (the atom balances
  // of a reaction, say) leave such a model room to optimise. A bounded column that no
  // row or objective names keeps Ipopt optimising; its barrier term keeps the Newton
  // systems regular, and it is dropped from the solution. With every column fixed
  // there is nothing to optimise, and Ipopt's reading is right.
  bool squareWithObjective() const {
    if (rows_[m_.nCons].cols.empty()) return false;
    int equalities = 0, fixed = 0;
    for (int i = 0; i < m_.nCons; ++i)
      if (m_.rowType[i] == 'E') ++equalities;
    for (int j = 0; j < m_.nVars; ++j)
      if (lo_[j] == up_[j]) ++fixed;
    return fixed < m_.nVars && equalities + fixed == m_.nVars;
  }

  void noteError(int i) { m_.errorRow = i == m_.nCons ? -1 : i; }

  // Whether row i's Hessian is constant, and whether it comes from the analysed terms.
  // A list that is a chain of products of numbers and columns is compiled as one here:
  // its terms' degrees say both (a chain of terms of two columns at most is an
  // expanded quadratic), and the two walks of its list that say them otherwise (a
  // tenth of a dense 400-column form's setup) are spared.
  void classifyHessian(size_t i, RowView& v) {
    const int* code = m_.code.data() + v.begin;
    if (tapes_[i].compileAsChain(code, v.length, m_.numbers)) {
      compiled_[i] = 1;
      v.constantHessian = tapes_[i].chainDegree() <= 2;
      v.hessianByParts = v.constantHessian && !v.parts->nonlinear;
      return;
    }
    v.constantHessian = constantHessian(code, v.length, m_.numbers);
    v.hessianByParts = v.constantHessian && !v.parts->nonlinear && expandedForm(code, v.length, m_.numbers);
  }

  // Each nonlinear row's list read once, with room for second partials where its
  // Hessian is needed (a chain compiled without them stands where none are).
  void compileRows() {
    tapeStamp_.assign(rows_.size(), -1);
    tapeDerivatives_.assign(rows_.size(), 0);
    for (size_t i = 0; i < rows_.size(); ++i) {
      const RowView& r = rows_[i];
      if (r.parts->linear()) continue;
      const bool second = !r.hcols.empty() && !r.hessianByParts;
      if (compiled_[i] && tapes_[i].isChain() && !second) continue;
      compiled_[i] = tapes_[i].compile(m_.code.data() + r.begin, r.length, m_.numbers, second) == 0;
    }
  }

  // Row i's tape evaluated at x (with derivatives when asked); false, the row noted,
  // when it has no value there.
  // A point other than Ipopt's current one (a check of the end point, a ray) is never
  // taken for it.
  Tape* evaluated(int i, const double* x, bool derivatives) {
    const auto r = static_cast<size_t>(i);
    Tape& t = tapes_[r];
    const bool current = x == xModel_.data();
    if (current && tapeStamp_[r] == pointStamp_ && (tapeDerivatives_[r] || !derivatives)) return &t;
    tapeStamp_[r] = -1;
    if (!compiled_[r] || t.evaluate(x, user_, derivatives) != 0) {
      noteError(i);
      return nullptr;
    }
    // A chain's evaluation is the same with derivatives or without (its gradient is
    // formed when asked for): the objective's value and gradient at a point replay it
    // once, not twice.
    if (current) {
      tapeStamp_[r] = pointStamp_;
      tapeDerivatives_[r] = derivatives || t.isChain() ? 1 : 0;
    }
    return &t;
  }

  // Ipopt gives no bound multipliers for the columns it took as parameters, nor for a
  // column its relaxed bounds left free that the end of the run moved back onto its
  // bound (X <= 1e9 relaxed by 10): such a reduced cost is the derivative of the
  // Lagrangian in the column, z_L - z_U = grad f + sum lambda_i grad g_i, in the model's
  // sense; at a bound, only where the derivative presses the column against it.
  void fixedReducedCosts(const Number* x, Index m, const Number* lambda) {
    auto atBound = [&](int j) { return !fixed_[j] && (x[j] == lo_[j] || x[j] == up_[j]); };
    bool any = false;
    for (int j = 0; j < m_.nVars && !any; ++j) any = fixed_[j] || atBound(j);
    if (!any) return;
    std::vector<double> grad(m_.nVars + (padColumn_ ? 1 : 0), 0.0);
    const int errorRow = m_.errorRow;
    bool ok = rowGradient(m_.nCons, x, m_.objSense, grad.data());
    for (Index i = 0; ok && i < m; ++i)
      if (lambda[i] != 0.0) ok = rowGradient(i, x, lambda[i], grad.data());
    m_.errorRow = errorRow;
    if (!ok) return;
    for (int j = 0; j < m_.nVars; ++j) {
      const bool pressed = atBound(j) && (x[j] == lo_[j] ? grad[j] > 0.0 : grad[j] < 0.0);
      if (fixed_[j] || pressed) out_.d[j] = m_.objSense * grad[j];
    }
  }

  bool rowValue(int i, const double* x, double& v) {
    const RowView& r = rows_[i];
    if (r.parts->linear()) {
      v = r.parts->constant;
      const RowParts& p = *r.parts;
      for (size_t k = 0; k < p.cols.size(); ++k) v += p.coefs[k] * x[p.cols[k]];
      return true;
    }
    const Tape* t = evaluated(i, x, false);
    if (!t) return false;
    v = t->value();
    return true;
  }

  bool rowGradient(int i, const double* x, double w, double* g) {
    const RowView& r = rows_[i];
    if (r.parts->linear()) {
      const RowParts& p = *r.parts;
      for (size_t k = 0; k < p.cols.size(); ++k) g[p.cols[k]] += w * p.coefs[k];
      return true;
    }
    Tape* t = evaluated(i, x, true);
    if (!t) return false;
    t->gradient(w, g);
    // An infinite derivative in a fixed column (a square root held at 0) is one Ipopt
    // does not use; in any other column the row cannot be differentiated there.
    for (int c : r.cols) {
      if (std::isfinite(g[c])) continue;
      if (!fixed_[c]) {
        noteError(i);
        return false;
      }
      g[c] = 0.0;
    }
    return true;
  }

  // Adds w times row i's Hessian at x into values. A row of constant Hessian is
  // evaluated once. An entry in a fixed column is no variable's of Ipopt's (and may be
  // infinite where the column sits at a point of infinite curvature): it is left out.
  bool addHessian(int i, const double* x, double w, double* values) {
    const RowView& r = rows_[i];
    if (r.constantHessian && constantKnown_[static_cast<size_t>(i)]) {
      addConstantHessian(i, w, values);
      return true;
    }
    if (r.hessianByParts) {
      takePartsHessian(i);
      addConstantHessian(i, w, values);
      return true;
    }
    if (r.constantHessian) {
      if (!takeConstantHessian(i, x)) return false;
      addConstantHessian(i, w, values);
      return true;
    }
    Tape* t = evaluated(i, x, true);
    if (!t) return false;
    reserveEntries(r);
    t->hessianEntries(w, entries_);
    for (const HessEntry& e : entries_) {
      const long slot = entrySlot(i, e);
      if (slot == kBadEntry) return false;
      if (slot >= 0) values[slot] += e.value;
    }
    return true;
  }

  // Room for about the pattern's entries at once: a constant Hessian of 60,000 entries
  // grew by doubling into fresh pages a fifth of its pushing time.
  void reserveEntries(const RowView& r) {
    entries_.clear();
    entries_.reserve(hessRow_.size() + r.hcols.size());
  }

  // The pattern's slot of an entry of row i's Hessian; -1 for one left out (a fixed
  // column, a pair the pattern proves zero), kBadEntry, the row noted, for one that is
  // not finite.
  static constexpr long kBadEntry = -2;
  long entrySlot(int i, const HessEntry& e) {
    if (e.row >= m_.nVars || fixed_[e.row] || fixed_[e.col]) return -1;
    const long slot = hessSlot(e.row, e.col);
    if (!std::isfinite(e.value)) {
      noteError(i);
      return kBadEntry;
    }
    return slot;
  }

  // Row i's constant Hessian taken once from its tape at x, as (slot, value); the
  // tape's second partials and the pushing's room are then freed (a sum of 20,000
  // squares kept 2.2 MB of them through the solve). false, the row noted, when the list
  // has no value or an entry is not finite at x.
  bool takeConstantHessian(int i, const double* x) {
    Tape* t = evaluated(i, x, true);
    if (!t) return false;
    auto& known = constantEntries_[static_cast<size_t>(i)].entries;
    known.clear();
    std::vector<double>().swap(constantEntries_[static_cast<size_t>(i)].dense);
    reserveEntries(rows_[static_cast<size_t>(i)]);
    t->hessianEntries(1.0, entries_);
    known.reserve(entries_.size());  // one block, not grown by doubling
    for (const HessEntry& e : entries_) {
      const long slot = entrySlot(i, e);
      if (slot == kBadEntry) {
        known.clear();
        return false;
      }
      if (slot >= 0) known.emplace_back(static_cast<size_t>(slot), e.value);
    }
    constantKnown_[static_cast<size_t>(i)] = 1;
    t->releaseSecondPartials();
    std::vector<HessEntry>().swap(entries_);
    mergeSlots(known);
    packConstantHessian(i);
    return true;
  }

  // Row i's Hessian from its quadratic terms, kept as a constant Hessian.
  void takePartsHessian(int i) {
    std::vector<double>().swap(constantEntries_[static_cast<size_t>(i)].dense);
    partsHessian(*rows_[static_cast<size_t>(i)].parts, constantEntries_[static_cast<size_t>(i)].entries);
    constantKnown_[static_cast<size_t>(i)] = 1;
    packConstantHessian(i);
  }

  // Row i's merged entries as a value per slot when the pattern takes no more room
  // than the pairs (8 bytes a slot against 16 an entry). A slot without an entry holds
  // 0 and is skipped when added; so is an entry of 0, which as a pair would add a 0
  // (at most a zero's sign differs): every other sum is the pairs' own.
  void packConstantHessian(int i) {
    ConstantHessian& c = constantEntries_[static_cast<size_t>(i)];
    if (hessRow_.size() > 2 * c.entries.size()) return;
    c.dense.assign(hessRow_.size(), 0.0);
    for (const auto& [slot, v] : c.entries) c.dense[slot] = v;
    std::vector<std::pair<size_t, double>>().swap(c.entries);
  }

  // Adds w times row i's constant Hessian into values.
  void addConstantHessian(int i, double w, double* values) const {
    const ConstantHessian& c = constantEntries_[static_cast<size_t>(i)];
    for (const auto& [slot, v] : c.entries) values[slot] += w * v;
    for (size_t k = 0; k < c.dense.size(); ++k)
      if (c.dense[k] != 0.0) values[k] += w * c.dense[k];
  }

  // The constant Hessians of the lists whose Hessian is constant, taken at the start
  // point before Ipopt and the linear solver take their memory: the pushing's pending
  // entries and the freed second partials become room for those instead of a peak on
  // top of them. A list with no value at the start takes its Hessian at the first
  // point Ipopt asks it at, as a list of varying Hessian does. A Hessian read from the
  // quadratic terms needs no point and is taken here too.
  void takeConstantHessians() {
    const int errorRow = m_.errorRow;
    for (size_t i = 0; i < rows_.size(); ++i) {
      const RowView& r = rows_[i];
      if (r.hessianByParts && !r.hcols.empty() && !constantKnown_[i]) takePartsHessian(static_cast<int>(i));
      if (r.constantHessian && !r.hessianByParts && !r.hcols.empty() && compiled_[i] && !constantKnown_[i] &&
          !r.parts->linear() && x0_.size() >= static_cast<size_t>(m_.nVars))
        takeConstantHessian(static_cast<int>(i), x0_.data());
    }
    m_.errorRow = errorRow;
  }

  // The constant Hessian of quadratic terms (2 c on the diagonal, c beside it) as
  // (slot, value), entries in fixed columns left out.
  void partsHessian(const RowParts& p, std::vector<std::pair<size_t, double>>& out) const {
    out.clear();
    out.reserve(p.quad.size());
    for (const QTerm& q : p.quad) {
      if (fixed_[q.a] || fixed_[q.b]) continue;
      const long slot = hessSlot(std::max(q.a, q.b), std::min(q.a, q.b));
      if (slot >= 0) out.emplace_back(static_cast<size_t>(slot), q.a == q.b ? 2.0 * q.coef : q.coef);
    }
    mergeSlots(out);
  }

  // Entries of one slot added into one.
  static void mergeSlots(std::vector<std::pair<size_t, double>>& e) {
    std::sort(e.begin(), e.end());
    size_t k = 0;
    for (size_t j = 0; j < e.size(); ++j) {
      if (k > 0 && e[k - 1].first == e[j].first) e[k - 1].second += e[j].second;
      else e[k++] = e[j];
    }
    e.resize(k);
  }
};

// Ipopt's output, cut into lines for the model's log function.
class LogJournal : public Ipopt::Journal {
 public:
  explicit LogJournal(Model& m) : Ipopt::Journal("qorda", Ipopt::J_ITERSUMMARY), m_(m) {}
  ~LogJournal() override { FlushBufferImpl(); }

 protected:
  void PrintImpl(Ipopt::EJournalCategory, Ipopt::EJournalLevel, const char* str) override {
    for (const char* c = str; *c; ++c) {
      if (*c != '\n') {
        line_ += *c;
        continue;
      }
      FlushBufferImpl();
    }
  }
  void PrintfImpl(Ipopt::EJournalCategory cat, Ipopt::EJournalLevel level, const char* format,
                  va_list ap) override {
    char buffer[1024];
    std::vsnprintf(buffer, sizeof buffer, format, ap);
    PrintImpl(cat, level, buffer);
  }
  void FlushBufferImpl() override {
    if (line_.empty() || !m_.cb.log) return;
    m_.cb.log(m_.self, line_.data(), m_.cb.logData);
    line_.clear();
  }

 private:
  Model& m_;
  std::string line_;
};

bool pointFeasible(const NlpOutcome& o) {
  return !o.x.empty() && o.infeas <= 1e-6 && std::isfinite(o.objective);
}

// Diverging iterates that stay feasible while the objective grows past any
// meaningful finite value are a feasible sequence of unbounded objective: the
// model is unbounded, whether or not it is convex.
constexpr double kUnboundedObjective = 1e10;

bool divergesUnbounded(const NlpOutcome& o) {
  return o.feasible && std::fabs(o.objective) >= kUnboundedObjective;
}

// Library status of an Ipopt return.
void mapReturn(Ipopt::SolverReturn r, bool stopped, bool proven, NlpOutcome& o) {
  o.feasible = pointFeasible(o);
  const int partial = o.feasible ? QORDA_STATUS_FEASIBLE : QORDA_STATUS_UNKNOWN2;
  switch (r) {
    case Ipopt::SUCCESS:
      o.status = proven ? QORDA_STATUS_OPTIMAL : QORDA_STATUS_LOCAL_OPT;
      break;
    // Near optimal is read as optimal by callers: only a proven model's acceptable
    // point may say so; any other is a local optimum at best.
    case Ipopt::STOP_AT_ACCEPTABLE_POINT:
      o.status = proven ? QORDA_STATUS_NEAR_OPT : QORDA_STATUS_LOCAL_OPT;
      break;
    // The restoration phase may give up at a point that holds every row (a thin sliver
    // of a badly scaled model that its steps cannot follow): that point stands, and
    // nothing about infeasibility is proven.
    case Ipopt::LOCAL_INFEASIBILITY:
      if (o.feasible) {
        o.status = QORDA_STATUS_FEASIBLE;
        break;
      }
      o.status = proven ? QORDA_STATUS_INFEASIBLE : QORDA_STATUS_LOCAL_INFEAS;
      break;
    case Ipopt::DIVERGING_ITERATES:
      o.status = divergesUnbounded(o) ? QORDA_STATUS_UNBOUNDED : partial;
      break;
    case Ipopt::MAXITER_EXCEEDED: o.rc = QORDA_ERR_ITERATION_LIMIT; o.status = partial; break;
    case Ipopt::CPUTIME_EXCEEDED: o.rc = QORDA_ERR_TIME_LIMIT; o.status = partial; break;
    case Ipopt::USER_REQUESTED_STOP:
      o.rc = stopped ? QORDA_ERR_INTERRUPTED : 0;
      o.status = partial;
      break;
    // A run that met a point without a derivative (the edge of a root's domain, where
    // the optimum often is) may still end at a point holding the rows: that point stands.
    case Ipopt::INVALID_NUMBER_DETECTED:
      o.feasible = o.feasible && std::isfinite(o.objective);
      o.status = o.feasible ? QORDA_STATUS_FEASIBLE : QORDA_STATUS_NUMERIC;
      break;
    default: o.status = partial; break;
  }
}

// Columns from which a convex QP's Newton systems are factored without MUMPS's weighted
// matching and scaling.
constexpr int kLargeQpColumns = 10000;

// Columns from which a proven convex model's Newton systems are factored without MUMPS's
// weighted matching.
constexpr int kConvexUnmatchedColumns = 1000;

// Set while a run repeats, with the line search, one whose predictor-corrector steps
// ran into Ipopt's own iteration cap (runs are one at a time, under ipoptMutex).
bool plainSteps = false;

bool mehrotraSteps(const Model& m) {
  return !plainSteps && m.convexity == 1 && !m.objective.nonlinear && !m.objective.quad.empty() && rowsLinear(m);
}

// Predictor-corrector steps on a convex QP settle within a few dozen iterations (a
// smoothing of 20,000 columns in 40); past this many they cycle: a variance of 200
// assets whose covariance is semidefinite only to its rounding (-3.7e-11 of it) ran to
// the run's cap of 3000 (15 s) where the line search then took 54.
constexpr int kMehrotraIterationCap = 300;

// The iterations a run may take when the caller set no limit: the run's own cap, and
// for predictor-corrector steps the point past which they cycle (the run is then
// repeated with the line search).
int ownIterationCap(const Model& m) {
  const int cap = std::max(1, paramInt(m, kParRunIterationCap, kRunIterationCap));
  return mehrotraSteps(m) ? std::min(cap, kMehrotraIterationCap) : cap;
}

// MUMPS's work area over its estimate, in percent.
constexpr int kMumpsWorkPercent = 10;

// Every option Ipopt acts on comes from here: its options file is turned off, so that
// no "ipopt.opt" in the working directory (which a model can write itself) changes the
// solve or names an output file.
void configure(Ipopt::IpoptApplication& app, Model& m) {
  auto opt = app.Options();
  opt->SetStringValue("option_file_name", "");
  opt->SetIntegerValue("print_level", 0);
  opt->SetStringValue("sb", "yes");
  // MUMPS takes its work area anew at every factorization, by default eleven times its
  // estimate: large enough that the C library gets it from the kernel and hands it back
  // each time (a model of four columns spent 3.4 ms an iteration, most of it in the
  // kernel). A tenth over the estimate keeps it in the heap and off the run's peak (at
  // twice the estimate it was 5.3 of the 30 MB heap of a smoothing of 20,000 columns); a
  // factorization that needs more is retried by Ipopt with a larger area, which it then
  // keeps, and the factors are the same whatever the area.
  opt->SetIntegerValue("mumps_mem_percent", kMumpsWorkPercent);
  opt->SetStringValue("print_user_options", "no");
  opt->SetStringValue("print_options_documentation", "no");
  opt->SetStringValue("print_timing_statistics", "no");
  opt->SetNumericValue("tol", kTol);
  opt->SetNumericValue("compl_inf_tol", 1e-9);
  opt->SetNumericValue("constr_viol_tol", paramDouble(m, kParFeasTol, 1e-6) > 0
                                              ? std::min(paramDouble(m, kParFeasTol, 1e-6), 1e-6)
                                              : 1e-6);
  // Fixed columns are parameters: Ipopt never moves them, not even by rounding, so a
  // column held at a point where a row's derivatives are infinite (a fractional power
  // at 0) is never stepped over into where the row has no value.
  opt->SetStringValue("fixed_variable_treatment", "make_parameter");
  // A proven convex quadratic objective over linear rows: Mehrotra's predictor-corrector
  // steps, made for convex QPs. The line search's steps drifted along flat directions
  // through bounded columns (a variance over columns of sizes 1e-3 to 1e3 ended at
  // 1e18, or 0.2 above its optimum), where these stay near the central path.
  if (mehrotraSteps(m)) {
    opt->SetStringValue("mehrotra_algorithm", "yes");
    // The restoration phase takes its options from the main run's unless told otherwise,
    // and its own steps never compute the affine step Mehrotra's corrector reads: a run
    // falling into it (rows of 1e13 between whole lots) read a null step and ended the
    // process. Restoration steps are the plain primal-dual ones.
    opt->SetStringValue("resto.mehrotra_algorithm", "no");
    // On a large one MUMPS's weighted matching and scaling are left out: a convex QP's
    // Newton system has its weight on the diagonal (a semidefinite Hessian plus the
    // barrier's terms), and on a tridiagonal QP of 20,000 columns they took a third of
    // the solve. A small badly scaled one keeps them (a square with coefficients of
    // 1e5 and 66 over three columns took 93 iterations without them, 54 with).
    if (m.nVars >= kLargeQpColumns) {
      opt->SetIntegerValue("mumps_permuting_scaling", 0);
      opt->SetIntegerValue("mumps_scaling", 0);
    }
  }
  // On any proven convex model of many columns MUMPS's weighted matching is left out too
  // (its scaling stays): the Newton system's first block is the positive Hessian plus
  // the barrier's terms, which needs no matching for stable pivots. With it, a maximum
  // entropy of 20,000 weights whose total is 1e-6 (a moment row beside it, its columns
  // scaled) factored ever larger fronts, its cost growing with the square of the
  // columns: 45 s and 1.3 GB where total 1 took 1 s and 54 MB; without it 1.3 s and 52 MB.
  if ((m.convexity == 1 || m.convexity == 4) && m.nVars >= kConvexUnmatchedColumns)
    opt->SetIntegerValue("mumps_permuting_scaling", 0);
  if (const double scale = paramDouble(m, kParObjectiveScale, 0.0); scale > 0.0 && std::isfinite(scale))
    opt->SetNumericValue("obj_scaling_factor", scale);
  if (paramInt(m, kParDerivatives, 2) == 0)
    opt->SetStringValue("hessian_approximation", "limited-memory");
  if (rowsToOne) opt->SetStringValue("nlp_scaling_method", "user-scaling");
  // The iteration limit holds for the whole solve: a later start or node gets what the
  // earlier ones left of it.
  int iters = paramInt(m, kParNlpIterations, -1);
  if (iters < 0) iters = paramInt(m, QORDA_PAR_LP_ITERLIM, -1);
  if (iters >= 0) opt->SetIntegerValue("max_iter", std::max(0, iters - m.progress.iterations));
  else opt->SetIntegerValue("max_iter", ownIterationCap(m));
  // So does the time limit, measured from the start of the solve (at least a moment is
  // left, so that a run begun after the limit stops at once).
  if (const auto deadline = solveDeadline(m)) {
    const std::chrono::duration<double> left = *deadline - std::chrono::steady_clock::now();
    opt->SetNumericValue("max_cpu_time", std::max(1e-3, left.count()));
  }
}

// Columns that are the base of a power with a fractional exponent below 2 or of a square
// root: at 0 their first or second derivative is infinite.
std::vector<int> singularBases(const Model& m) {
  std::vector<int> cols;
  auto scan = [&](int begin, int length) {
    const int* c = m.code.data() + begin;
    for (int ip = 0; ip + 2 < length; ++ip) {
      if (c[ip] != OP_PUSHVAR) continue;
      const int j = c[ip + 1];
      if (j < 0 || j >= m.nVars) continue;
      if (c[ip + 2] == OP_SQRT) cols.push_back(j);
      if (ip + 4 < length && c[ip + 2] == OP_PUSHNUM && c[ip + 4] == OP_POWER) {
        const int k = c[ip + 3];
        if (k < 0 || k >= static_cast<int>(m.numbers.size())) continue;
        const double e = m.numbers[k];
        if (e < 2.0 && e != std::floor(e)) cols.push_back(j);
      }
    }
  };
  if (m.objective.nonlinear) scan(m.objBegin, m.objLength);
  for (int i = 0; i < m.nCons; ++i)
    if (m.rows[i].nonlinear) scan(m.rowBegin[i], m.rowLength[i]);
  std::sort(cols.begin(), cols.end());
  cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
  return cols;
}

// Whether code[begin, begin + length) takes a square root, a logarithm or a power with
// an exponent that is not a whole number (or not a number) of anything: such a function
// has no value past an edge of its domain, where the relaxed bounds let Ipopt step.
bool hasDomainEdge(const std::vector<int>& code, const std::vector<double>& numbers, int begin,
                   int length) {
  if (begin < 0 || length <= 0 || static_cast<size_t>(begin) + length > code.size()) return false;
  const int end = begin + length;
  int exponentAt = -1;  // the word after the last number pushed, with its index
  double exponent = 0.0;
  for (int ip = begin; ip < end; ++ip) {
    const int op = code[ip];
    if (op == OP_MARK || op == OP_PUSHNUM || op == OP_PUSHVAR || op == OP_PUSHRNDV) {
      if (ip + 1 >= end) return false;
      const int k = code[++ip];
      if (op == OP_PUSHNUM && k >= 0 && k < static_cast<int>(numbers.size())) {
        exponent = numbers[static_cast<size_t>(k)];
        exponentAt = ip + 1;
      }
      continue;
    }
    if (op == OP_SQRT || op == OP_LN || op == OP_LOG10) return true;
    if (op == OP_POWER && (exponentAt != ip || exponent != std::floor(exponent))) return true;
    if (arityOf(op) == kArityOperand) ++ip;
  }
  return false;
}

bool modelHasDomainEdge(const Model& m) {
  if (m.objective.nonlinear && hasDomainEdge(m.code, m.numbers, m.objBegin, m.objLength)) return true;
  for (int i = 0; i < m.nCons; ++i)
    if (m.rows[i].nonlinear && hasDomainEdge(m.code, m.numbers, m.rowBegin[i], m.rowLength[i]))
      return true;
  return false;
}

// How far a start at such a point is moved into the domain (Ipopt's own push off a
// bound).
constexpr double kSingularPush = 1e-2;

// The start with every singular base at 0 moved into the domain, where its box allows;
// at 0 itself the first Newton system holds an infinite entry.
std::vector<double> startOffSingularPoints(const std::vector<int>& bases,
                                           const std::vector<double>& lo,
                                           const std::vector<double>& up,
                                           std::vector<double> x) {
  for (int j : bases)
    if (x[j] == 0.0 && up[j] > 0.0) x[j] = std::min(kSingularPush, 0.5 * up[j]);
  return x;
}

// The start with every column at a bound moved into its box as Ipopt pushes a start
// off a bound (1e-2 of the bound's size, at most 1e-2 of the box's width): a function
// whose derivative is infinite at the bound ((X - 1e6)^0.6 at X = 1e6) then has one.
std::vector<double> startInsideBox(const std::vector<double>& lo, const std::vector<double>& up,
                                   std::vector<double> x) {
  for (size_t j = 0; j < x.size(); ++j) {
    if (!(lo[j] < up[j])) continue;
    const bool below = lo[j] > -kInf, above = up[j] < kInf;  // finite bounds
    const double width = below && above ? up[j] - lo[j] : kInf;
    auto push = [&](double bound) {
      return std::min(kSingularPush * std::max(1.0, std::fabs(bound)), kSingularPush * width);
    };
    if (below && x[j] <= lo[j]) x[j] = lo[j] + push(lo[j]);
    else if (above && x[j] >= up[j]) x[j] = up[j] - push(up[j]);
  }
  return x;
}

// A run that met a value or derivative it could not take at its start, before a step.
bool failedAtStart(const NlpOutcome& o) {
  return o.rc == QORDA_OK && o.iterations == 0 && o.status == QORDA_STATUS_NUMERIC;
}

bool everyColumnFixed(const std::vector<double>& lo, const std::vector<double>& up) {
  for (size_t j = 0; j < lo.size(); ++j)
    if (lo[j] != up[j]) return false;
  return true;
}

// The one point of a box of fixed columns: optimal where it holds the rows (locally
// optimal unless proven), infeasible where it breaks one (a proof: the box holds no
// other point), a numerical error where a row has no value.
void solveFixedPoint(ModelNlp& nlp, bool proven, NlpOutcome& out) {
  if (!nlp.evaluateFixedPoint()) {
    out = NlpOutcome{};
    out.status = QORDA_STATUS_NUMERIC;
    return;
  }
  mapReturn(Ipopt::SUCCESS, false, proven, out);
  if (!out.feasible) out.status = QORDA_STATUS_INFEASIBLE;
}

// Ipopt's sparse solver (sequential MUMPS) keeps global state: one run at a time.
std::mutex ipoptMutex;

// One Ipopt run; exactBounds turns off Ipopt's relaxation of the bounds. With edgeStuck,
// a run within relaxed bounds stops once its steps keep meeting points past a bound
// without a value, and says so there.
void runIpopt(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
              const std::vector<double>& x0, bool proven, bool exactBounds, NlpOutcome& out,
              bool* scaledDown = nullptr, bool* rowsSuspect = nullptr, bool* edgeStuck = nullptr) {
  out = NlpOutcome{};
  if (scaledDown) *scaledDown = false;
  if (rowsSuspect) *rowsSuspect = false;
  if (edgeStuck) *edgeStuck = false;
  Ipopt::SmartPtr<Ipopt::IpoptApplication> app = new Ipopt::IpoptApplication(false, false);
  configure(*app, m);
  // A polishing run (rows held inward, or the objective scaled to close a proven
  // optimum's gap) ends at a point within the bounds as Ipopt took them: moved back
  // within them at the end, the point of a relaxed run broke a budget row by 1.6e-7.
  if (paramDouble(m, kParRowMargin, 0.0) > 0.0 || paramDouble(m, kParObjectiveScale, 0.0) > 0.0 || rowsToOne)
    exactBounds = true;
  if (exactBounds) app->Options()->SetNumericValue("bound_relax_factor", 0.0);
  if (m.cb.log) app->Jnlst()->AddJournal(new LogJournal(m));
  std::istringstream noOptionsFile;
  if (app->Initialize(noOptionsFile) != Ipopt::Solve_Succeeded) {
    out.rc = QORDA_ERR_NOT_SUPPORTED;
    return;
  }
  ModelNlp* raw = new ModelNlp(m, lo, up, x0, out);
  Ipopt::SmartPtr<Ipopt::TNLP> nlp = raw;
  // A scaled run's rows are of size 1: Ipopt's relaxation of their bounds (1e-8) would
  // be 1e-8 of the row's size in its own units, far past its rounding.
  if (raw->scaled()) app->Options()->SetNumericValue("bound_relax_factor", 0.0);
  if (edgeStuck && !exactBounds && !raw->scaled()) raw->stopAtDomainEdge();
  if (everyColumnFixed(lo, up)) {
    solveFixedPoint(*raw, proven, out);
    return;
  }
  Ipopt::ApplicationReturnStatus st = app->OptimizeTNLP(nlp);
  if (edgeStuck) *edgeStuck = raw->edgeStuck();
  if (out.x.empty()) {  // Ipopt stopped before any solution was reported
    const bool numeric = st == Ipopt::Invalid_Number_Detected;
    out.status = numeric ? QORDA_STATUS_NUMERIC : QORDA_STATUS_UNKNOWN2;
    if (st == Ipopt::Insufficient_Memory) out.rc = QORDA_ERR_NO_MEMORY;
    if (st == Ipopt::User_Requested_Stop && raw->stopped()) out.rc = QORDA_ERR_INTERRUPTED;
    if (raw->timedOut()) out.rc = QORDA_ERR_TIME_LIMIT;
    return;
  }
  mapReturn(raw->timedOut() ? Ipopt::CPUTIME_EXCEEDED : raw->result(), raw->stopped(), proven, out);
  // Diverging iterates prove nothing by themselves: the fall must go on past them.
  if (raw->result() == Ipopt::DIVERGING_ITERATES && out.status == QORDA_STATUS_UNBOUNDED &&
      !raw->fallsOnAlong(out.x))
    out.status = QORDA_STATUS_FEASIBLE;
  // A run that stood still at a point meeting Ipopt's scaled optimality test (only the
  // absolute tolerances out of reach) ends as at an acceptable point; else it keeps
  // the status of a stopped run.
  if (raw->stalled() && raw->stalledOptimal() && out.feasible)
    mapReturn(Ipopt::STOP_AT_ACCEPTABLE_POINT, false, proven, out);
  const bool solved = solvedStatus(out.status);
  if (raw->result() == Ipopt::STOP_AT_ACCEPTABLE_POINT && solvedStatus(out.status) && !raw->stationaryAt(out.x))
    out.status = QORDA_STATUS_FEASIBLE;
  // A proven model's optimum must be one by the multipliers, as the model is written; a
  // local one must be stationary column by column.
  if (proven && solvedStatus(out.status) && !raw->kktHolds()) out.status = QORDA_STATUS_FEASIBLE;
  if (!proven && solvedStatus(out.status) && !raw->locallyStationary()) out.status = QORDA_STATUS_FEASIBLE;
  // A point the stationarity test turned down, or one breaking a row in the row's own
  // units, may be a run its rows' sizes misled (settleWithRowsToOne).
  if (rowsSuspect)
    *rowsSuspect = (proven && solved && !solvedStatus(out.status)) || (out.feasible && raw->rowsBrokenInOwnUnits());
  if (scaledDown) *scaledDown = raw->objectiveScaledDown();
  if (raw->beyondInfinity() && out.feasible) {
    out.status = QORDA_STATUS_UNBOUNDED;
    out.rc = QORDA_OK;
  }
  // A cone row is no convex function: a point the local solver cannot make feasible
  // proves nothing.
  if (m.convexity == 3 && out.status == QORDA_STATUS_INFEASIBLE)
    out.status = QORDA_STATUS_LOCAL_INFEAS;
}

}  // namespace

// A run that ended solved at a point breaking its rows: the rows held only within the
// relaxed bounds, and the point moved back within the true ones breaks them.
bool brokenAtBounds(const NlpOutcome& o) {
  return o.rc == QORDA_OK && !o.x.empty() && !o.feasible &&
         (o.status == QORDA_STATUS_OPTIMAL || o.status == QORDA_STATUS_LOCAL_OPT ||
          o.status == QORDA_STATUS_NEAR_OPT);
}

// Runs again from the point with the bounds exact, keeping that run when it ends solved
// at a point holding its rows; else the point is no optimum: only its status as a point
// stays.
void settleWithExactBounds(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                           bool proven, NlpOutcome& out) {
  NlpOutcome again;
  runIpopt(m, lo, up, out.x, proven, true, again);
  if (again.rc == QORDA_ERR_INTERRUPTED || (solvedStatus(again.status) && again.feasible)) {
    out = std::move(again);
    return;
  }
  out.status = QORDA_STATUS_UNKNOWN2;
}

// A run that ended at a point a proven model's multipliers do not show stationary in
// the model's units, or at one breaking a linear row in the row's own units, is run
// again from that point with every row scaled to size 1 and the bounds exact; that run
// replaces it when it ends solved at a point holding its rows in their own units. Rows
// of coefficients 1e-11 make the multipliers 1e10, which loosen Ipopt's scaled dual
// tolerance by as much, and its relaxation of a row's bound (1e-8) was 400 times the
// right-hand side: a run stopped 1.1e-4 above the optimum, another at a point that broke
// the row by 400 times its right-hand side.
void settleWithRowsToOne(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                         bool proven, NlpOutcome& out) {
  NlpOutcome again;
  bool suspect = false;
  rowsToOne = true;
  runIpopt(m, lo, up, out.x, proven, true, again, nullptr, &suspect);
  rowsToOne = false;
  if (again.rc == QORDA_ERR_INTERRUPTED || (solvedStatus(again.status) && again.feasible && !suspect))
    out = std::move(again);
}

// A first run stopped at a domain's edge (runIpopt's edgeStuck) goes on from its point
// with the bounds exact, where no step leaves the domain; that run stands when it ends
// solved at a point holding the rows. Else the first run is made again from start to its
// own end, as it would have run.
void settleAtDomainEdge(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                        const std::vector<double>& start, const std::vector<int>& bases, bool proven,
                        NlpOutcome& out, bool* scaledDown, bool* rowsSuspect) {
  if (out.rc == QORDA_OK && !out.x.empty()) {
    NlpOutcome exact;
    runIpopt(m, lo, up, startOffSingularPoints(bases, lo, up, out.x), proven, true, exact, scaledDown,
             rowsSuspect);
    if (exact.rc == QORDA_ERR_INTERRUPTED || (solvedStatus(exact.status) && exact.feasible)) {
      exact.iterations += out.iterations;
      out = std::move(exact);
      return;
    }
  }
  if (out.rc == QORDA_ERR_INTERRUPTED) return;
  const int spent = out.iterations;
  runIpopt(m, lo, up, start, proven, false, out, scaledDown, rowsSuspect);
  out.iterations += spent;
}

// A run within relaxed bounds from start; a proven model's run is settled at a domain's
// edge where it stops there (settleAtDomainEdge). A local model keeps its run: with the
// bounds exact, rows that pin a column to its bound leave Ipopt no interior, and
// restarting such runs only added to their iterations. bases are m's singular bases.
void runToEdges(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                const std::vector<double>& start, const std::vector<int>& bases, bool proven, NlpOutcome& out,
                bool* scaledDown = nullptr, bool* rowsSuspect = nullptr) {
  bool edgeStuck = false;
  const bool watch = proven && (!bases.empty() || modelHasDomainEdge(m));
  runIpopt(m, lo, up, start, proven, false, out, scaledDown, rowsSuspect, watch ? &edgeStuck : nullptr);
  if (edgeStuck) settleAtDomainEdge(m, lo, up, start, bases, proven, out, scaledDown, rowsSuspect);
}

// A proven optimum reached by a run that scaled its objective down (the gradient at the
// start past 100) met Ipopt's tolerance scaled up by as much: from Y = 4e7 a valley
// whose slope of 1.8e-4 lay under it was left at 7073, its optimum 0. A run from the
// point reached, where the scale is the optimum's own, stays there or goes on: a lower
// point it reaches replaces the first, which was no optimum.
void confirmScaledOptimum(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                          bool proven, NlpOutcome& out) {
  NlpOutcome again;
  runToEdges(m, lo, up, out.x, singularBases(m), proven, again);
  const double margin = kStationaryShare * std::max(1.0, std::fabs(out.objective));
  const bool lower = again.feasible && m.objSense * again.objective < m.objSense * out.objective - margin;
  if (again.rc == QORDA_ERR_INTERRUPTED || lower || (solvedStatus(again.status) && again.feasible))
    out = std::move(again);
}

void solveLocalIpopt(Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                     const std::vector<double>& x0, bool proven, NlpOutcome& out) {
  std::lock_guard<std::mutex> lock(ipoptMutex);
  const std::vector<int> bases = singularBases(m);
  // A fixed column starts at its value, so that no step of the run moves it. A start
  // without a value for a column (shorter than the model, or not a number there) takes
  // the point of its box nearest 0: the run reads a start value for every column.
  std::vector<double> inBox = x0;
  inBox.resize(static_cast<size_t>(std::max(m.nVars, 0)), std::nan(""));
  for (int j = 0; j < m.nVars; ++j) {
    if (!(lo[j] <= up[j])) continue;
    inBox[j] = std::isnan(inBox[j]) ? std::clamp(0.0, lo[j], up[j]) : std::clamp(inBox[j], lo[j], up[j]);
  }
  const std::vector<double> start = startOffSingularPoints(bases, lo, up, inBox);
  bool scaledDown = false, rowsSuspect = false;
  runToEdges(m, lo, up, start, bases, proven, out, &scaledDown, &rowsSuspect);
  // Predictor-corrector steps without a line search may cycle (a weighted square held by
  // a bound ran 3000 iterations where the line search took 89): such a run, stopped by
  // Ipopt's own cap rather than the caller's limit, is repeated with the line search.
  if (out.rc == QORDA_ERR_ITERATION_LIMIT && mehrotraSteps(m) && paramInt(m, kParNlpIterations, -1) < 0 &&
      paramInt(m, QORDA_PAR_LP_ITERLIM, -1) < 0) {
    plainSteps = true;
    NlpOutcome again;
    runIpopt(m, lo, up, start, proven, false, again, &scaledDown, &rowsSuspect);
    plainSteps = false;
    again.iterations += out.iterations;
    out = std::move(again);
  }
  if (proven && scaledDown && solvedStatus(out.status) && out.feasible) confirmScaledOptimum(m, lo, up, proven, out);
  if ((rowsSuspect || paramDouble(m, kParRowsToOne, 0.0) > 0.0) && out.rc == QORDA_OK)
    settleWithRowsToOne(m, lo, up, proven, out);
  if (failedAtStart(out)) {
    NlpOutcome inside;
    runIpopt(m, lo, up, startInsideBox(lo, up, start), proven, true, inside);
    if (!failedAtStart(inside)) out = std::move(inside);
  }
  // Ipopt relaxes every bound by a little; a singular base at its bound 0 (or any
  // root, logarithm or fractional power whose argument is 0 at a bound, as (X - 1)^0.75
  // with X >= 1) then goes below 0, where the function has no value, and the run ends
  // in a failed restoration at a point that is often optimal already. Run again from there with the bounds exact
  // (not at first: where rows pin such a column to 0, exact bounds leave Ipopt no
  // interior), and keep that run only when it ends solved.
  const bool unfinished = out.rc == QORDA_OK && !out.x.empty() &&
                          (out.status == QORDA_STATUS_FEASIBLE ||
                           out.status == QORDA_STATUS_UNKNOWN2 || out.status == QORDA_STATUS_NUMERIC);
  if (brokenAtBounds(out)) {
    settleWithExactBounds(m, lo, up, proven, out);
    return;
  }
  if (!unfinished || (bases.empty() && !modelHasDomainEdge(m))) return;
  NlpOutcome again;
  runIpopt(m, lo, up, startOffSingularPoints(bases, lo, up, out.x), proven, true, again);
  if (again.rc == QORDA_ERR_INTERRUPTED || solvedStatus(again.status)) out = std::move(again);
}

}  // namespace qorda

// The module's one export: its table of entries.
extern "C" __attribute__((visibility("default"))) const qorda::NlpModule* qorda_nlp_module() {
  static const qorda::NlpModule module{qorda::kNlpModuleVersion, &qorda::solveLocalIpopt};
  return &module;
}
