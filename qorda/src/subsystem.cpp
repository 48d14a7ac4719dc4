// Feasibility and elastic solves over parts of a linear or integer linear model, each
// built afresh from the model's rows and checked against the search's budget.
#include "subsystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include <coin/ClpEventHandler.hpp>
#include <coin/ClpSimplex.hpp>

#include "param_table.h"

namespace qorda {

namespace {

constexpr int kIisIterLimit = 1558;  // double, -1 none
constexpr int kIisTimeLimit = 1559;  // int seconds, -1 none
constexpr double kViolation = 1e-7;  // an elastic column above it counts as a violation

void addRow(const Model& m, const LpArrays& a, int i, std::vector<int>& where,
            PartArrays& out, std::vector<CoinBigIndex>& starts, std::vector<int>& index,
            std::vector<double>& value) {
  const RowParts& r = m.rows[static_cast<size_t>(i)];
  for (size_t k = 0; k < r.cols.size(); ++k) {
    const int j = r.cols[k];
    if (where[static_cast<size_t>(j)] < 0) {
      where[static_cast<size_t>(j)] = static_cast<int>(out.cols.size());
      out.cols.push_back(j);
    }
    index.push_back(where[static_cast<size_t>(j)]);
    value.push_back(r.coefs[k]);
  }
  out.rowlb.push_back(a.rowlb[static_cast<size_t>(i)]);
  out.rowub.push_back(a.rowub[static_cast<size_t>(i)]);
  starts.push_back(static_cast<CoinBigIndex>(index.size()));
}

void buildPart(const Model& m, const LpArrays& a, const Part& p, const std::vector<int>& elastic,
               PartArrays& out) {
  std::vector<int> where(static_cast<size_t>(m.nVars), -1);
  std::vector<CoinBigIndex> starts{0};
  std::vector<int> index;
  std::vector<double> value;
  for (int i : p.rows) addRow(m, a, i, where, out, starts, index, value);
  const int structural = [&] {
    for (int i : elastic) addRow(m, a, i, where, out, starts, index, value);
    return static_cast<int>(out.cols.size());
  }();
  // Elastic columns: +1 in a row that can fall short of its lower end, -1 in one that
  // can pass its upper end.
  std::vector<std::vector<std::pair<int, double>>> extra(starts.size() - 1);
  for (size_t k = 0; k < elastic.size(); ++k) {
    const size_t row = p.rows.size() + k;
    const int i = elastic[k];
    for (double sign : {1.0, -1.0}) {
      const double end = sign > 0 ? out.rowlb[row] : out.rowub[row];
      if (std::fabs(end) >= COIN_DBL_MAX) continue;
      extra[row].emplace_back(structural + static_cast<int>(out.elasticRows.size()), sign);
      out.elasticRows.push_back(i);
    }
  }
  std::vector<CoinBigIndex> rowStart{0};
  std::vector<int> rowIndex;
  std::vector<double> rowValue;
  for (size_t row = 0; row + 1 < starts.size(); ++row) {
    for (CoinBigIndex k = starts[row]; k < starts[row + 1]; ++k) {
      rowIndex.push_back(index[static_cast<size_t>(k)]);
      rowValue.push_back(value[static_cast<size_t>(k)]);
    }
    for (auto [col, v] : extra[row]) {
      rowIndex.push_back(col);
      rowValue.push_back(v);
    }
    rowStart.push_back(static_cast<CoinBigIndex>(rowIndex.size()));
  }
  const int nCols = structural + static_cast<int>(out.elasticRows.size());
  const int nRows = static_cast<int>(rowStart.size()) - 1;
  std::vector<int> length(static_cast<size_t>(nRows));
  for (int r = 0; r < nRows; ++r) length[static_cast<size_t>(r)] = static_cast<int>(rowStart[r + 1] - rowStart[r]);
  out.matrix = CoinPackedMatrix(false, nCols, nRows, rowStart.back(), rowValue.data(),
                                rowIndex.data(), rowStart.data(), length.data());
  for (int j : out.cols) {
    out.collb.push_back(p.lowerOn[static_cast<size_t>(j)] ? a.collb[static_cast<size_t>(j)] : -COIN_DBL_MAX);
    out.colub.push_back(p.upperOn[static_cast<size_t>(j)] ? a.colub[static_cast<size_t>(j)] : COIN_DBL_MAX);
    out.obj.push_back(0.0);
  }
  for (size_t k = 0; k < out.elasticRows.size(); ++k) {
    out.collb.push_back(0.0);
    out.colub.push_back(COIN_DBL_MAX);
    out.obj.push_back(1.0);
  }
}

class LpEvents : public ClpEventHandler {
 public:
  explicit LpEvents(Budget& b) : budget_(&b) {}
  int event(Event which) override {
    if (which != endOfIteration) return -1;
    return budget_->tick() ? -1 : 0;
  }
  ClpEventHandler* clone() const override { return new LpEvents(*this); }

 private:
  Budget* budget_;
};

void loadLp(const PartArrays& pa, ClpSimplex& lp) {
  lp.setLogLevel(0);
  lp.loadProblem(pa.matrix, pa.collb.data(), pa.colub.data(), pa.obj.data(), pa.rowlb.data(),
                 pa.rowub.data());
}

// A row over integer columns with integer coefficients takes only multiples of their
// greatest common divisor: its ends move inwards to such multiples. False when no
// multiple is left (2x + 2y = 3), which no branching over free columns could prove.
bool tightenIntegerRows(const Model& m, PartArrays& pa) {
  const CoinPackedMatrix& rows = pa.matrix;  // row-ordered
  for (int r = 0; r < rows.getNumRows(); ++r) {
    long long g = 0;
    bool integral = true;
    const CoinBigIndex first = rows.getVectorFirst(r);
    for (CoinBigIndex k = first; k < first + rows.getVectorSize(r) && integral; ++k) {
      const int col = rows.getIndices()[k];
      const double a = rows.getElements()[k];
      integral = col < static_cast<int>(pa.cols.size()) &&
                 isIntegerType(m.varType[static_cast<size_t>(pa.cols[static_cast<size_t>(col)])]) &&
                 std::fabs(a) < 1e9 && std::fabs(a - std::round(a)) < 1e-9;
      if (integral) g = std::gcd(g, static_cast<long long>(std::llabs(std::llround(a))));
    }
    if (!integral || g == 0) continue;
    const double step = static_cast<double>(g);
    double& lo = pa.rowlb[static_cast<size_t>(r)];
    double& up = pa.rowub[static_cast<size_t>(r)];
    if (lo > -COIN_DBL_MAX) lo = std::ceil(lo / step - 1e-9) * step;
    if (up < COIN_DBL_MAX) up = std::floor(up / step + 1e-9) * step;
    if (lo > up) return false;
  }
  return true;
}

}  // namespace

Budget::Budget(Model& m)
    : run_{&m, QORDA_LOC_PRIMAL},
      iterLimit_(paramDouble(m, kIisIterLimit, -1.0)),
      secLimit_(static_cast<double>(paramInt(m, kIisTimeLimit, -1))),
      start_(std::chrono::steady_clock::now()) {}

double Budget::secondsLeft() const {
  if (secLimit_ < 0) return 1e100;
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start_;
  return secLimit_ - spent.count();
}

int Budget::iterationsLeft() const {
  if (iterLimit_ < 0) return 2147483647;
  return static_cast<int>(std::clamp(iterLimit_ - used_, 0.0, 2147483647.0));
}

bool Budget::left() {
  if (code_ != QORDA_OK) return false;
  if (iterLimit_ >= 0 && used_ >= iterLimit_) code_ = QORDA_ERR_ITERATION_LIMIT;
  else if (secondsLeft() <= 0) code_ = QORDA_ERR_TIME_LIMIT;
  else if (run_.stopped) code_ = QORDA_ERR_INTERRUPTED;
  return code_ == QORDA_OK;
}

bool Budget::tick() {
  if (run_.tick()) code_ = QORDA_ERR_INTERRUPTED;
  return left();
}

Answer solveWithin(ClpSimplex& lp, Budget& budget_) {
  LpEvents events(budget_);
  lp.passInEventHandler(&events);
  lp.setMaximumIterations(budget_.iterationsLeft());
  lp.setMaximumSeconds(budget_.secondsLeft());
  lp.dual();
  budget_.spend(lp.numberIterations());
  // The primal simplex goes on where the dual one ended without an optimum, and checks
  // each infeasibility that the dual one claims: over free columns Clp's dual simplex
  // calls some parts infeasible that have points (Y + X - 3 Z <= -1, X >= 13, Z <= 2
  // with Y first), and a part wrongly called infeasible lets a needed bound go.
  if (lp.problemStatus() != 0 && budget_.left()) {
    lp.primal();
    budget_.spend(lp.numberIterations());
  }
  ClpEventHandler plain;
  lp.passInEventHandler(&plain);
  if (!budget_.left()) return Answer::Stopped;
  switch (lp.problemStatus()) {
    case 0: return Answer::Feasible;
    case 1: return Answer::Infeasible;
    case 3: case 5:
      budget_.stopWith(lp.secondaryStatus() == 9 ? QORDA_ERR_TIME_LIMIT : QORDA_ERR_ITERATION_LIMIT);
      return Answer::Stopped;
    // Unsure: the caller keeps what it was testing, which errs towards a larger set.
    default: return Answer::Feasible;
  }
}

Answer Oracle::solveLp(ClpSimplex& lp) { return solveWithin(lp, budget_); }

Answer Oracle::feasible(const Part& p) {
  if (!budget_.left()) return Answer::Stopped;
  if (p.rows.empty()) return Answer::Feasible;  // columns' own bounds are checked before
  PartArrays pa;
  buildPart(m_, a_, p, {}, pa);
  if (integer_ && !tightenIntegerRows(m_, pa)) return Answer::Infeasible;
  ClpSimplex lp;
  loadLp(pa, lp);
  const Answer relaxed = solveLp(lp);
  if (!integer_ || relaxed != Answer::Feasible) return relaxed;
  const bool anyInteger = std::any_of(pa.cols.begin(), pa.cols.end(), [&](int j) {
    return isIntegerType(m_.varType[static_cast<size_t>(j)]);
  });
  if (!anyInteger) return relaxed;
  return solvePartIntegers(m_, pa, budget_);
}

Answer Oracle::elastic(const Part& p, const std::vector<int>& rows, std::vector<int>& violated) {
  violated.clear();
  if (!budget_.left()) return Answer::Stopped;
  PartArrays pa;
  buildPart(m_, a_, p, rows, pa);
  ClpSimplex lp;
  loadLp(pa, lp);
  lp.setOptimizationDirection(1.0);
  const Answer answer = solveLp(lp);
  if (answer != Answer::Feasible || lp.problemStatus() != 0) return answer;
  const double* x = lp.primalColumnSolution();
  const size_t structural = pa.cols.size();
  for (size_t k = 0; k < pa.elasticRows.size(); ++k)
    if (x[structural + k] > kViolation) violated.push_back(pa.elasticRows[k]);
  std::sort(violated.begin(), violated.end());
  violated.erase(std::unique(violated.begin(), violated.end()), violated.end());
  return Answer::Feasible;
}

Part wholeModel(const Model& m) {
  Part p;
  for (int i = 0; i < m.nCons; ++i)
    if (m.rowType[static_cast<size_t>(i)] != 'N') p.rows.push_back(i);
  p.lowerOn.assign(static_cast<size_t>(m.nVars), 1);
  p.upperOn.assign(static_cast<size_t>(m.nVars), 1);
  return p;
}

}  // namespace qorda
