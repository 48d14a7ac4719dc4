// The branch-and-price search: column generation at every node (a first phase proves a
// node infeasible, the second prices out the objective), branching on the model's own
// integer columns in the blocks and in the master alike, incumbents from integral nodes
// and from integer searches of the master, limits, gaps, hurdle, callbacks, and the
// solution stored as the model's own.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numeric>
#include <queue>
#include <tuple>

#include "bnp.h"
#include "bnp_master.h"
#include "bnp_price.h"
#include "nlp.h"

namespace qorda {
namespace {

constexpr double kFeasTol = 1e-6;     // phase-1 objective above it: no point
constexpr double kRowTol = 1e-6;      // row violation accepted in an incumbent (relative)
// A reduced cost below minus this (relative to the convexity dual) improves the master.
// Relative to duals of 1e8 and more, 1e-7 let points that improve by tens go unpriced,
// and the master's value, taken for the node's bound, proved a point optimal that was not.
constexpr double kPriceTol = 1e-9;
// A point better than the incumbent by more than this (relative) replaces it. At 1e-9,
// a point of 2600000064 did not replace one of 2600000066, and the search closed with
// the worse one as its optimum.
constexpr double kImproveTol = 1e-13;
constexpr int kHeuristicNodes = 100;  // node limit of a master search for an incumbent
constexpr int kHeuristicEvery = 100;  // nodes between master searches after the root
constexpr double kHeuristicShare = 0.1;  // of the time left, for one master search

struct Node {
  double bound = -COIN_DBL_MAX;
  int depth = 0;
  long long order = 0;  // creation order
  std::vector<std::tuple<int, double, double>> changes;  // column, lower, upper
};

// Best bound first; among equal bounds the deepest, then the newest node: a search whose
// bounds do not move dives, up branches first (they settle more than down branches).
struct Worse {
  bool operator()(const Node& p, const Node& q) const {
    if (p.bound != q.bound) return p.bound > q.bound;
    return p.depth != q.depth ? p.depth < q.depth : p.order < q.order;
  }
};

enum class Outcome { Solved, Pruned, Infeasible, Stopped, Unbounded, Failed };

class Search {
 public:
  // `secondsUsed` of the time limit are spent already; a feasibility search ignores the
  // hurdle (its objective is 0).
  Search(Model& m, const LpArrays& a, const Decomposition& d, double secondsUsed = 0.0,
         bool feasibility = false);
  // QORDA_OK, or a limit or interrupt code; false in `usable` sends the model to the
  // ordinary search (an unbounded or failed master).
  int run(int& status, bool& usable);
  // The master's relaxation was unbounded at the root: so is the model's.
  bool unbounded() const { return unbounded_; }
  double secondsUsed() const { return seconds_ - secondsLeft(); }

 private:
  Model& m_;
  const LpArrays& a_;
  const Decomposition& d_;
  Master master_;
  std::vector<std::unique_ptr<BlockProblem>> blocks_;
  SolveRun run_;
  std::chrono::steady_clock::time_point start_;
  double seconds_, iterLimit_, absGap_, relGap_, intTol_, cutoff_;
  bool hurdle_;
  double objStep_;  // step of the objective's values, 0 when they are not whole numbers
  int stopCode_ = QORDA_OK;
  bool unbounded_ = false;
  bool haveBest_ = false;
  std::vector<double> best_;
  double bestValue_ = COIN_DBL_MAX, closedBound_ = COIN_DBL_MAX;
  long long nodes_ = 0, created_ = 0;
  std::priority_queue<Node, std::vector<Node>, Worse> open_;

  double secondsLeft() const;
  long long iterations() const;
  bool limitsLeft();
  bool pruned(double bound) const;
  bool proven() const;
  double gap() const;
  double rounded(double bound) const;
  Outcome generate(const std::vector<double>& lower, const std::vector<double>& upper,
                   double& bound);
  int branchColumn(const std::vector<double>& x) const;
  bool offer(std::vector<double> x);
  void tryMaster();
  void expand(const Node& node, const std::vector<double>& x, double bound);
  Outcome solveNode(const Node& node);
  void record();
  void log(const char* what, double a, double b);
  void store(int status);
  double inModelSense(double v) const;
};

// The step of the objective's values when only integer columns have costs and these are
// whole numbers: their greatest common divisor (1 when none is nonzero or one is too
// large to be exact in a double), 0 when the values are not whole numbers. With costs
// that are all multiples of 5, a bound of 87.5 is a bound of 90.
double objectiveStep(const Model& m, const LpArrays& a) {
  constexpr double kExact = 9007199254740992.0;  // 2^53
  long long step = 0;
  for (int j = 0; j < m.nVars; ++j) {
    if (a.obj[j] == 0.0) continue;
    if (!isIntegerType(m.varType[j]) || a.obj[j] != std::round(a.obj[j])) return 0.0;
    if (std::fabs(a.obj[j]) >= kExact) return 1.0;
    step = std::gcd(step, static_cast<long long>(std::fabs(a.obj[j])));
  }
  return step > 0 ? static_cast<double>(step) : 1.0;
}

Search::Search(Model& m, const LpArrays& a, const Decomposition& d, double secondsUsed,
               bool feasibility)
    : m_(m), a_(a), d_(d), master_(m, a, d), run_{&m, QORDA_LOC_MIP},
      start_(std::chrono::steady_clock::now()) {
  for (int b = 1; b <= d.count; ++b) blocks_.push_back(std::make_unique<BlockProblem>(m, a, d, b));
  seconds_ = integerSeconds(m) - secondsUsed;
  iterLimit_ = paramDouble(m, QORDA_PAR_MIP_ITERLIM, -1.0);
  absGap_ = std::max(0.0, paramDouble(m, QORDA_PAR_MIP_ABSGAP, 1e-8));
  relGap_ = std::max(0.0, paramDouble(m, QORDA_PAR_MIP_RELGAP, 1e-6));
  intTol_ = std::max(1e-9, paramDouble(m, QORDA_PAR_MIP_INTTOL, 1e-6));
  hurdle_ = !feasibility && paramInt(m, QORDA_PAR_MIP_USE_HURDLE, 0) != 0;
  const double sense = m.objSense == -1 ? -1.0 : 1.0;
  cutoff_ = hurdle_ ? sense * (paramDouble(m, QORDA_PAR_MIP_HURDLE, 0.0) - a.offset) : COIN_DBL_MAX;
  objStep_ = objectiveStep(m, a);
}

double Search::inModelSense(double v) const { return (m_.objSense == -1 ? -v : v) + a_.offset; }

double Search::secondsLeft() const {
  const std::chrono::duration<double> used = std::chrono::steady_clock::now() - start_;
  return seconds_ - used.count();
}

long long Search::iterations() const {
  long long n = master_.iterations();
  for (const auto& b : blocks_) n += b->iterations();
  return n;
}

bool Search::limitsLeft() {
  if (stopCode_ != QORDA_OK) return false;
  if (run_.tick()) stopCode_ = QORDA_ERR_INTERRUPTED;
  else if (secondsLeft() <= 0.0) stopCode_ = QORDA_ERR_TIME_LIMIT;
  else if (iterLimit_ >= 0.0 && static_cast<double>(iterations()) >= iterLimit_)
    stopCode_ = QORDA_ERR_ITERATION_LIMIT;
  return stopCode_ == QORDA_OK;
}

// A bound of objective values that are whole multiples of a step rounds up to one (within
// a millionth of the step, so that a bound a little above a multiple through rounding in
// the LP stays at that multiple).
double Search::rounded(double bound) const {
  return objStep_ > 0.0 ? objStep_ * std::ceil(bound / objStep_ - 1e-6) : bound;
}

// No better solution below this bound: none better than the incumbent by more than
// the gaps, none better than the hurdle.
bool Search::pruned(double bound) const {
  if (bound >= cutoff_ - 1e-9 * std::max(1.0, std::fabs(cutoff_))) return true;
  return haveBest_ && bestValue_ - bound <= gap();
}

// The gap that closes a search at the incumbent: absolute or relative, the larger.
double Search::gap() const { return std::max(absGap_, relGap_ * std::fabs(bestValue_)); }

// The closed nodes' least bound reaches the incumbent within the gaps (within rounding
// for integral objective values, else 1e-9 relative).
bool Search::proven() const {
  const double slack = objStep_ > 0.0 ? 1e-6 : 1e-9 * std::max(1.0, std::fabs(bestValue_));
  return bestValue_ - closedBound_ <= std::max(gap(), slack);
}

// Column generation over the node's bounds. The Lagrangian bound (the master's value
// plus every block's least reduced cost) prunes before the prices settle.
Outcome Search::generate(const std::vector<double>& lower, const std::vector<double>& upper,
                         double& bound) {
  master_.setBounds(lower, upper);
  for (auto& b : blocks_) b->setBounds(lower, upper);
  int phase = 2, switches = 0;
  master_.setPhase(2);
  std::vector<double> cost, x;
  for (;;) {
    if (!limitsLeft()) return Outcome::Stopped;
    const MasterLp lp = master_.solve();
    if (lp == MasterLp::Failed || (lp == MasterLp::Unbounded && phase == 1)) return Outcome::Failed;
    if (lp == MasterLp::Unbounded) return Outcome::Unbounded;
    if (lp == MasterLp::Infeasible) {
      if (phase == 1 || ++switches > 4) return Outcome::Failed;
      master_.setPhase(phase = 1);
      continue;
    }
    const double z = master_.objective();
    if (phase == 1 && z <= kFeasTol) {
      master_.setPhase(phase = 2);
      continue;
    }
    double reduced = 0.0;
    int added = 0;
    for (int b = 1; b <= d_.count; ++b) {
      double dual = 0.0, value = 0.0;
      master_.pricingCosts(b, cost, dual);
      const Priced r = blocks_[b - 1]->solve(cost, secondsLeft(), x, value);
      if (r == Priced::Infeasible) return Outcome::Infeasible;
      if (r == Priced::Failed) return Outcome::Failed;
      if (r == Priced::Stopped) {
        stopCode_ = QORDA_ERR_TIME_LIMIT;
        return Outcome::Stopped;
      }
      const double rc = value - dual;
      reduced += std::min(rc, 0.0);
      if (rc < -kPriceTol * std::max(1.0, std::fabs(dual)) && master_.addColumn(b, x)) ++added;
    }
    if (phase == 1) {
      if (z + reduced > kFeasTol) return Outcome::Infeasible;
      // A block prices below zero with a point the master has already: the master's
      // solve and the prices disagree, and the node is not proved infeasible.
      if (added == 0) return Outcome::Failed;
      continue;
    }
    bound = std::max(bound, rounded(z + reduced));
    if (pruned(bound)) return Outcome::Pruned;
    if (added == 0) {
      // The master's value bounds the node only when no block prices below zero;
      // otherwise the Lagrangian bound stands.
      if (reduced >= -kPriceTol * std::max(1.0, std::fabs(z))) bound = std::max(bound, rounded(z));
      return Outcome::Solved;
    }
  }
}

// The most fractional integer column, -1 when every one is integral.
int Search::branchColumn(const std::vector<double>& x) const {
  int chosen = -1;
  double most = intTol_;
  for (int j = 0; j < m_.nVars; ++j) {
    if (!isIntegerType(m_.varType[j])) continue;
    const double f = std::fabs(x[j] - std::round(x[j]));
    if (f > most) {
      most = f;
      chosen = j;
    }
  }
  return chosen;
}

// A point of the model (integer columns rounded): kept when it satisfies the rows and
// bounds and beats the incumbent; the incumbent callback may stop the search.
bool Search::offer(std::vector<double> x) {
  double value = 0.0;
  for (int j = 0; j < m_.nVars; ++j) {
    if (isIntegerType(m_.varType[j])) x[j] = std::round(x[j]);
    if (x[j] < a_.collb[j] - kRowTol || x[j] > a_.colub[j] + kRowTol) return false;
    value += (m_.objSense == -1 ? -a_.obj[j] : a_.obj[j]) * x[j];
  }
  std::vector<double> act(static_cast<size_t>(m_.nCons), 0.0);
  a_.matrix.times(x.data(), act.data());
  for (int i = 0; i < m_.nCons; ++i) {
    const double tol = kRowTol * std::max(1.0, std::fabs(rhsOf(m_, i)));
    if (act[i] < a_.rowlb[i] - tol || act[i] > a_.rowub[i] + tol) return false;
  }
  if (value >= cutoff_ || (haveBest_ && value >= bestValue_ - kImproveTol * std::max(1.0, std::fabs(value))))
    return false;
  haveBest_ = true;
  best_ = x;
  bestValue_ = value;
  m_.progress.best = inModelSense(value);
  if (m_.cb.mip && m_.cb.mip(m_.self, m_.cb.mipData, inModelSense(value), best_.data()) != 0)
    stopCode_ = QORDA_ERR_INTERRUPTED;
  return true;
}

// An integer search of the master for an incumbent, within a node limit (not a time of
// its own: the search stays the same on any machine) and a share of the time left.
void Search::tryMaster() {
  std::vector<double> x;
  const double seconds = std::min(secondsLeft() * kHeuristicShare, 1e9);
  if (master_.integerPoint(seconds, kHeuristicNodes, x)) offer(std::move(x));
}

void Search::expand(const Node& node, const std::vector<double>& x, double bound) {
  const int j = branchColumn(x);
  if (j < 0) {
    offer(x);
    closedBound_ = std::min(closedBound_, bound);
    return;
  }
  double lower = a_.collb[j], upper = a_.colub[j];
  for (const auto& [c, lo, up] : node.changes)
    if (c == j) lower = lo, upper = up;
  Node down{bound, node.depth + 1, ++created_, node.changes}, up = down;
  up.order = ++created_;
  down.changes.emplace_back(j, lower, std::floor(x[j]));
  up.changes.emplace_back(j, std::ceil(x[j]), upper);
  open_.push(std::move(down));
  open_.push(std::move(up));
}

Outcome Search::solveNode(const Node& node) {
  std::vector<double> lower = a_.collb, upper = a_.colub;
  for (const auto& [j, lo, up] : node.changes) {
    lower[j] = lo;
    upper[j] = up;
  }
  double bound = node.bound;
  const Outcome out = generate(lower, upper, bound);
  if (out == Outcome::Pruned) closedBound_ = std::min(closedBound_, bound);
  if (out != Outcome::Solved) return out;
  if (node.depth == 0) log("Root bound", inModelSense(bound), master_.columnCount());
  if (node.depth == 0) tryMaster();
  if (pruned(bound)) {
    closedBound_ = std::min(closedBound_, bound);
    return Outcome::Pruned;
  }
  expand(node, master_.point(), bound);
  return out;
}

void Search::record() {
  Progress& p = m_.progress;
  p.nodes = static_cast<int>(std::min<long long>(nodes_, 2147483647));
  p.iterations = static_cast<int>(std::min<long long>(iterations(), 2147483647));
  p.active = static_cast<int>(open_.size());
  double bound = std::min(closedBound_, haveBest_ ? bestValue_ : COIN_DBL_MAX);
  if (!open_.empty()) bound = std::min(bound, open_.top().bound);
  if (bound < COIN_DBL_MAX) p.bound = inModelSense(bound);
}

void Search::log(const char* what, double a, double b) {
  if (!m_.cb.log) return;
  char line[160];
  std::snprintf(line, sizeof line, "Branch-and-price: %s %.12g (%.0f)", what, a, b);
  m_.cb.log(m_.self, line, m_.cb.logData);
}

int Search::run(int& status, bool& usable) {
  usable = true;
  log("blocks", d_.count, static_cast<double>(std::count(d_.rowBlock.begin(), d_.rowBlock.end(), 0)));
  open_.push(Node{});
  while (!open_.empty() && limitsLeft()) {
    const Node node = open_.top();
    open_.pop();
    if (pruned(node.bound)) {
      closedBound_ = std::min(closedBound_, node.bound);
      continue;
    }
    const Outcome out = solveNode(node);
    ++nodes_;
    if (out == Outcome::Unbounded || out == Outcome::Failed) {
      unbounded_ = out == Outcome::Unbounded && nodes_ == 1;
      usable = false;
      return QORDA_OK;
    }
    if (out == Outcome::Stopped) {
      open_.push(node);
      break;
    }
    if (nodes_ % kHeuristicEvery == 0) tryMaster();
    record();
  }
  record();
  const bool complete = open_.empty() && stopCode_ == QORDA_OK;
  // The final counts reach the caller through one more call of the progress callback; a
  // stop asked for now comes too late to change anything.
  if (stopCode_ == QORDA_OK) run_.tick();
  // Every node closed, yet a closed node's bound may fall short of the incumbent (its
  // prices did not settle): the incumbent is then only feasible.
  if (complete && haveBest_)
    status = proven() ? QORDA_STATUS_OPTIMAL : QORDA_STATUS_FEASIBLE;
  else if (complete)
    status = hurdle_ ? QORDA_STATUS_CUTOFF : QORDA_STATUS_INFEASIBLE;
  else
    status = haveBest_ ? QORDA_STATUS_FEASIBLE : QORDA_STATUS_UNKNOWN2;
  store(status);
  log("nodes", static_cast<double>(nodes_), master_.columnCount());
  return complete ? QORDA_OK : stopCode_;
}

// The incumbent as the model's MIP solution: values, slacks, violations, bound, counts.
void Search::store(int status) {
  Solution& s = m_.sol;
  s.mipNodes = m_.progress.nodes;
  s.mipIters = m_.progress.iterations;
  s.mipStatus = status;
  s.mipBound = std::nan("");
  if (haveBest_ || !open_.empty()) s.mipBound = m_.progress.bound;
  m_.progress.status = status;
  if (!haveBest_) return;
  s.mx = best_;
  s.mipObjective = inModelSense(bestValue_);
  std::vector<double> act(static_cast<size_t>(m_.nCons), 0.0);
  a_.matrix.times(best_.data(), act.data());
  s.mslack.resize(static_cast<size_t>(m_.nCons));
  double infeas = 0.0;
  for (int i = 0; i < m_.nCons; ++i) {
    s.mslack[i] = rhsOf(m_, i) - act[i];
    infeas += std::max(0.0, a_.rowlb[i] - act[i]) + std::max(0.0, act[i] - a_.rowub[i]);
  }
  s.mipPrimalInfeas = infeas;
  s.mipIntInfeas = 0.0;
  s.haveMip = true;
  m_.progress.best = m_.progress.objective = s.mipObjective;
}

// Models whose blocks are looked for: linear, with integer columns, not solved through a
// linearization.
bool structured(const Model& m) {
  return m.loaded && !linearizedUsable(m) && modelLinear(m) && integerCount(m) > 0;
}

// Models the search takes: structured ones without sets or semicontinuous columns (the
// others go to the ordinary search with their blocks found all the same).
bool searchable(const Model& m) { return structured(m) && m.sets.empty() && m.semiIndex.empty(); }

// The model's relaxation is unbounded along a ray of the master's own columns (rational
// data): the model is unbounded when it has an integer point at all, which a search of
// its blocks with the objective dropped finds or proves absent within the time left.
bool settleUnbounded(Model& m, const LpArrays& a, const Decomposition& d, double secondsUsed,
                     int& status, int& rc) {
  LpArrays feasibility = a;
  feasibility.obj.assign(a.obj.size(), 0.0);
  bool usable = true;
  Search search(m, feasibility, d, secondsUsed, true);
  rc = search.run(status, usable);
  if (!usable) {
    clearSolution(m);
    return false;
  }
  if (status == QORDA_STATUS_OPTIMAL) status = QORDA_STATUS_UNBOUNDED;
  else if (status != QORDA_STATUS_INFEASIBLE) status = QORDA_STATUS_INFORUNB;
  // The point found has no meaning as a solution of the model: none is kept, as after
  // the ordinary search of an unbounded model.
  const Progress progress = m.progress;
  clearSolution(m);
  m.progress.nodes = progress.nodes;
  m.progress.iterations = progress.iterations;
  m.sol.mipNodes = progress.nodes;
  m.sol.mipIters = progress.iterations;
  m.sol.mipStatus = m.progress.status = status;
  m.sol.mipBound = std::nan("");
  return true;
}

// Integer columns get whole-numbered bounds, as in every other search: the branches of a
// column at 0.5 within [0.5, 1.5] would otherwise be [0.5, 0] and [1, 1.5].
void roundIntegerColumns(const Model& m, LpArrays& a) {
  for (int j = 0; j < m.nVars; ++j) {
    if (!isIntegerType(m.varType[j])) continue;
    a.collb[j] = wholeLower(a.collb[j]);
    a.colub[j] = wholeUpper(a.colub[j]);
  }
}

}  // namespace

bool tryBranchAndPrice(Model& m, int blocks, int& status, int& rc) {
  if (blocks == 0 || blocks < -1) return false;
  const BlockSource source = blockSource(m, blocks);
  if (source == BlockSource::Loaded) numberLoadedBlocks(m);
  else keepDecomposition(m, Decomposition{0, std::vector<int>(static_cast<size_t>(m.nCons), 0), {}});
  if (!structured(m)) return false;
  LpArrays a;
  if (buildLpArrays(m, a) != QORDA_OK) return false;
  roundIntegerColumns(m, a);
  Decomposition d;
  const bool found = findDecomposition(m, a, source, blocks, d);
  if (found && source != BlockSource::Loaded) keepDecomposition(m, d);
  if (!found || !searchable(m)) return false;
  rc = checkSolverNumbers(m);
  if (rc != QORDA_OK) return true;
  m.excluded.clear();
  clearSolution(m);
  bool usable = true;
  Search search(m, a, d);
  rc = search.run(status, usable);
  if (usable) return true;
  clearSolution(m);
  if (search.unbounded()) return settleUnbounded(m, a, d, search.secondsUsed(), status, rc);
  return false;
}

}  // namespace qorda
