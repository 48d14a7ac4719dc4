// The global solver's tree search: boxes taken best bound first (depth first when
// parameter 6412 is 0), each tightened, relaxed and either pruned by its bound or split
// on an integer column with a fractional value, else on a column of the term relaxed
// worst. Incumbents come from the relaxation's points and from local solves started in
// the box. The search proves an optimum within the gaps of parameters 6400 (relative)
// and 5347 (absolute), and reports the least bound of the boxes it closed beside it.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "eval.h"
#include "gop.h"
#include "nlp.h"

namespace qorda::gop {

namespace {

constexpr int kParRelGap = 6400;
constexpr int kParFeasTol = 6404;
constexpr int kParBoundLimit = 6405;
constexpr int kParTimeLimit = 6406;
constexpr int kParBoxSelection = 6412;
constexpr double kFeasTol = 1e-6;  // row violation of an accepted point, as Ipopt's

struct OpenBox {
  Box box;
  double bound;  // minimisation sense
  int depth;
  long serial;   // order of creation: ties and the depth-first order
};

struct Later {
  bool depthFirst;
  bool operator()(const OpenBox& a, const OpenBox& b) const {
    if (depthFirst) return a.serial < b.serial;
    if (a.bound != b.bound) return a.bound > b.bound;
    return a.serial < b.serial;
  }
};

class Search {
 public:
  Search(Model& m, Problem& p) : m_(m), p_(p), user_(userOf(m)) {
    relGap_ = std::max(0.0, paramDouble(m, kParRelGap, 1e-6));
    absGap_ = std::max(0.0, paramDouble(m, QORDA_PAR_MIP_ABSGAP, 1e-8));
    feasTol_ = std::max(kFeasTol, paramDouble(m, kParFeasTol, 1e-7));
    if (paramInt(m, QORDA_PAR_MIP_USE_HURDLE, 0) != 0) {
      hurdle_ = m.objSense * paramDouble(m, QORDA_PAR_MIP_HURDLE, 0.0);
      incumbent_ = hurdle_;
    }
    int seconds = paramInt(m, kParTimeLimit, -1);
    if (seconds < 0) seconds = paramInt(m, QORDA_PAR_LP_TIMLIM, -1);
    if (seconds >= 0) deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    iterLimit_ = paramInt(m, QORDA_PAR_NLP_ITERLIM, -1);
    if (iterLimit_ < 0) iterLimit_ = paramInt(m, QORDA_PAR_LP_ITERLIM, -1);
  }

  // The search from the tightened root box.
  void run(const Box& root);
  // Stores the result in the model; returns the solve's code.
  int finish(int& status);

 private:
  Model& m_;
  Problem& p_;
  UserFn user_;
  double relGap_, absGap_, feasTol_;
  double hurdle_ = kInfinity, incumbent_ = kInfinity, closedBound_ = kInfinity;
  std::vector<double> best_;
  std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::time_point::max();
  int iterLimit_ = -1;
  int rc_ = QORDA_OK;
  bool incomplete_ = false, unbounded_ = false;
  int nodes_ = 0;
  long serial_ = 0;
  std::vector<OpenBox> open_;  // a heap under later_
  Later later_{false};
  Box root_;
  NlpOutcome unboundedPoint_;

  double cutoff() const {
    if (!std::isfinite(incumbent_)) return kInfinity;
    return incumbent_ - std::max(absGap_, relGap_ * std::fabs(incumbent_));
  }
  bool stopped() const { return rc_ != QORDA_OK || unbounded_; }
  bool limitsReached();
  void push(OpenBox b) {
    open_.push_back(std::move(b));
    std::push_heap(open_.begin(), open_.end(), later_);
  }
  OpenBox pop() {
    std::pop_heap(open_.begin(), open_.end(), later_);
    OpenBox b = std::move(open_.back());
    open_.pop_back();
    return b;
  }
  void node(OpenBox b);
  void close(double bound) { closedBound_ = std::min(closedBound_, bound); }
  bool offer(std::vector<double> x);
  void localSolve(const Box& box, const std::vector<double>& x0);
  bool evaluate(const std::vector<double>& x, double& objective) const;
  void branch(const OpenBox& b, const Box& box, const Relaxed& r);
  int pickColumn(const Box& box, const Relaxed& r) const;
  double globalBound() const;
  void progress();
  void storeContinuous(int status);
  void storeInteger(int status);
};

bool Search::limitsReached() {
  if (rc_ != QORDA_OK) return true;
  if (std::chrono::steady_clock::now() > deadline_) rc_ = QORDA_ERR_TIME_LIMIT;
  else if (iterLimit_ >= 0 && m_.progress.iterations >= iterLimit_) rc_ = QORDA_ERR_ITERATION_LIMIT;
  return rc_ != QORDA_OK;
}

// The objective (minimisation sense) at x when every row holds there within tolerance.
bool Search::evaluate(const std::vector<double>& x, double& objective) const {
  Tape tape;
  for (int i = 0; i < m_.nCons; ++i) {
    const char t = m_.rowType[i];
    if (t == 'N') continue;
    if (tape.record(m_.code.data() + m_.rowBegin[i], m_.rowLength[i], m_.numbers, x.data(), user_,
                    false) != 0)
      return false;
    const double v = tape.value();
    if ((t == 'L' || t == 'E') && v > feasTol_) return false;
    if ((t == 'G' || t == 'E') && v < -feasTol_) return false;
  }
  if (tape.record(m_.code.data() + m_.objBegin, m_.objLength, m_.numbers, x.data(), user_,
                  false) != 0)
    return false;
  objective = m_.objSense * tape.value();
  return std::isfinite(objective);
}

// A candidate point: integer columns rounded, every column put inside its bounds; kept
// when it holds every row and improves the incumbent.
bool Search::offer(std::vector<double> x) {
  if (x.size() != static_cast<size_t>(m_.nVars)) return false;
  for (int j = 0; j < m_.nVars; ++j) {
    if (p_.integer[j]) x[j] = std::round(x[j]);
    x[j] = std::clamp(x[j], root_[j].lo, root_[j].hi);
  }
  double value = 0.0;
  if (!evaluate(x, value) || value >= incumbent_ - 1e-12 * (1.0 + std::fabs(value))) return false;
  incumbent_ = value;
  best_ = std::move(x);
  m_.progress.best = m_.objSense * value;
  m_.progress.status = QORDA_STATUS_FEASIBLE;
  if (m_.cb.mip && m_.cb.mip(m_.self, m_.cb.mipData, m_.objSense * value, best_.data()) != 0)
    rc_ = QORDA_ERR_INTERRUPTED;
  return true;
}

// A local solve in the box from x0; integer columns held at x0's rounded values.
void Search::localSolve(const Box& box, const std::vector<double>& x0) {
  std::vector<double> lo(m_.nVars), up(m_.nVars), start(m_.nVars);
  for (int j = 0; j < m_.nVars; ++j) {
    lo[j] = std::isfinite(box[j].lo) ? box[j].lo : -kInf;
    up[j] = std::isfinite(box[j].hi) ? box[j].hi : kInf;
    start[j] = std::clamp(j < static_cast<int>(x0.size()) ? x0[j] : 0.0, lo[j], up[j]);
    if (p_.integer[j]) lo[j] = up[j] = start[j] = std::round(start[j]);
  }
  NlpOutcome o;
  solveLocal(m_, lo, up, start, false, o);
  if (o.rc == QORDA_ERR_INTERRUPTED) rc_ = o.rc;
  if (o.rc == QORDA_ERR_ITERATION_LIMIT && iterLimit_ >= 0) rc_ = o.rc;
  if (o.rc == QORDA_ERR_TIME_LIMIT && deadline_ != std::chrono::steady_clock::time_point::max())
    rc_ = o.rc;
  if (o.status == QORDA_STATUS_UNBOUNDED) {  // a feasible sequence of unbounded objective
    unbounded_ = true;
    unboundedPoint_ = std::move(o);
    return;
  }
  if (o.feasible) offer(o.x);
}

// Least bound over the boxes closed and those still open.
double Search::globalBound() const {
  double b = best_.empty() ? closedBound_ : std::min(closedBound_, incumbent_);
  for (const OpenBox& o : open_) b = std::min(b, o.bound);
  return b;
}

void Search::progress() {
  m_.progress.nodes = nodes_;
  m_.progress.active = static_cast<int>(open_.size());
  const double b = globalBound();
  if (std::isfinite(b)) m_.progress.bound = m_.objSense * b;
  if (m_.cb.progress && m_.cb.progress(m_.self, QORDA_LOC_MIP, m_.cb.progressData) != 0)
    rc_ = QORDA_ERR_INTERRUPTED;
}

// An integer column with a fractional value first, as a MIP search does; else a column
// of the worst relaxed term; else the widest column read nonlinearly.
int Search::pickColumn(const Box& box, const Relaxed& r) const {
  const double tol = std::max(1e-9, paramDouble(m_, QORDA_PAR_MIP_INTTOL, 1e-6));
  int pick = -1;
  double most = tol;
  for (int j = 0; j < m_.nVars && !r.x.empty(); ++j) {
    if (!p_.integer[j]) continue;
    const double f = std::fabs(r.x[j] - std::round(r.x[j]));
    if (f > most) {
      most = f;
      pick = j;
    }
  }
  if (pick >= 0 || r.branchCol >= 0) return pick >= 0 ? pick : r.branchCol;
  double widest = 0.0;
  for (int j = 0; j < m_.nVars; ++j) {
    if (!p_.nonlinear[j]) continue;
    const double w = box[j].width() / std::max(1e-12, root_[j].width());
    if (p_.integer[j] && box[j].width() < 1.0) continue;
    if (w > widest && box[j].width() > 1e-9 * (1.0 + std::fabs(box[j].lo))) {
      widest = w;
      pick = j;
    }
  }
  return pick;
}

void Search::branch(const OpenBox& b, const Box& box, const Relaxed& r) {
  const int j = pickColumn(box, r);
  if (j < 0) {  // nothing left to split: the box stays unresolved
    close(b.bound);
    incomplete_ = true;
    return;
  }
  const Interval& x = box[j];
  double at = r.x.empty() ? 0.5 * (x.lo + x.hi) : r.x[j];
  Box left = box, right = box;
  if (p_.integer[j]) {
    double cut = std::floor(at);
    if (cut >= x.hi) cut = x.hi - 1.0;
    if (cut < x.lo) cut = x.lo;
    left[j].hi = cut;
    right[j].lo = cut + 1.0;
  } else {
    const double w = x.width();
    if (!std::isfinite(at)) at = 0.5 * (x.lo + x.hi);
    at = std::clamp(at, x.lo + 0.2 * w, x.hi - 0.2 * w);
    left[j].hi = right[j].lo = at;
  }
  push({std::move(left), b.bound, b.depth + 1, ++serial_});
  push({std::move(right), b.bound, b.depth + 1, ++serial_});
}

void Search::node(OpenBox b) {
  ++nodes_;
  Box box = std::move(b.box);
  if (!tighten(p_, box, incumbent_)) return;
  Relaxed r;
  relax(p_, box, r);
  m_.progress.iterations += r.iterations;
  if (r.state == Relaxed::kInfeasible) return;
  if (r.state == Relaxed::kBound) b.bound = std::max(b.bound, r.bound);
  if (b.bound >= cutoff()) return close(b.bound);
  if (offer(r.x) && b.bound >= cutoff()) return close(b.bound);
  const bool local = b.depth <= 2 || nodes_ % 8 == 0 || (best_.empty() && nodes_ < 200);
  if (local && r.branchCol >= 0) {
    localSolve(box, r.x);
    if (stopped()) return;
    if (b.bound >= cutoff()) return close(b.bound);
  }
  branch(b, box, r);
}

void Search::run(const Box& root) {
  root_ = root;
  p_.rootWidth.resize(root.size());
  for (size_t j = 0; j < root.size(); ++j) p_.rootWidth[j] = root[j].width();
  later_ = Later{paramInt(m_, kParBoxSelection, 1) == 0};
  // The plain local solve first: the search never reports worse than it.
  std::vector<double> start(m_.nVars, 0.0);
  for (int j = 0; j < m_.nVars; ++j)
    if (j < static_cast<int>(m_.startSet.size()) && m_.startSet[j]) start[j] = m_.start[j];
  localSolve(root, start);
  push({root, -kInfinity, 0, ++serial_});
  while (!open_.empty() && !stopped()) {
    progress();
    if (limitsReached()) break;
    OpenBox b = pop();
    if (b.bound >= cutoff()) {
      close(b.bound);
      continue;
    }
    node(std::move(b));
  }
  if (!open_.empty() && !stopped()) incomplete_ = true;
}


void Search::storeContinuous(int status) {
  Solution& s = m_.sol;
  NlpOutcome o;
  if (unbounded_) {
    o = std::move(unboundedPoint_);
  } else if (!best_.empty() && rc_ != QORDA_ERR_INTERRUPTED) {
    // The multipliers come from a local solve over the model's own bounds started at
    // the point found; its point replaces the incumbent when it is no worse.
    solveLocal(m_, m_.lower, m_.upper, best_, false, o);
    const double v = m_.objSense * o.objective;
    if (!o.feasible || !(v <= incumbent_ + std::max(absGap_, relGap_ * std::fabs(incumbent_))))
      o = NlpOutcome{};
    else
      incumbent_ = v;
  }
  if (o.x.empty() && !best_.empty()) {
    o.x = best_;
    o.y.assign(m_.nCons, 0.0);
    o.d.assign(m_.nVars, 0.0);
    rowSlacks(m_, best_, o.slack, o.infeas);
  }
  s.haveLp = !o.x.empty();
  s.lpStatus = status;
  s.lpObjective = unbounded_ ? o.objective : m_.objSense * incumbent_;
  s.lpInfeas = o.infeas;
  s.x = o.x;
  s.y = o.y;
  s.d = o.d;
  s.slack = o.slack;
  s.barrierIters = m_.progress.iterations;
  s.lastMethod = QORDA_METHOD_BARRIER;
  m_.progress.objective = s.lpObjective;
  m_.progress.infeas = s.lpInfeas;
}

void Search::storeInteger(int status) {
  Solution& s = m_.sol;
  const std::vector<double>& x = unbounded_ ? unboundedPoint_.x : best_;
  s.mipStatus = status;
  s.mipNodes = nodes_;
  s.mipIters = m_.progress.iterations;
  s.haveMip = !x.empty();
  if (!s.haveMip) return;
  s.mx = x;
  s.mipObjective = unbounded_ ? unboundedPoint_.objective : m_.objSense * incumbent_;
  rowSlacks(m_, x, s.mslack, s.mipPrimalInfeas);
  m_.progress.objective = s.mipObjective;
}

int Search::finish(int& status) {
  const bool complete = open_.empty() && !incomplete_ && rc_ == QORDA_OK && !unbounded_;
  if (unbounded_) status = QORDA_STATUS_UNBOUNDED;
  else if (!best_.empty()) status = complete ? QORDA_STATUS_OPTIMAL : QORDA_STATUS_FEASIBLE;
  else if (complete) status = std::isfinite(hurdle_) ? QORDA_STATUS_CUTOFF : QORDA_STATUS_INFEASIBLE;
  else status = QORDA_STATUS_UNKNOWN2;
  Solution& s = m_.sol;
  const bool integer = std::count(p_.integer.begin(), p_.integer.end(), 1) > 0;
  if (integer) storeInteger(status);
  else storeContinuous(status);  // may improve the incumbent: the bound comes after
  const double bound = globalBound();
  s.haveGopBound = !unbounded_ && std::isfinite(bound);
  s.gopBound = s.haveGopBound ? m_.objSense * bound : 0.0;
  if (integer) s.mipBound = s.haveGopBound ? s.gopBound : std::nan("");
  m_.progress.status = status;
  m_.progress.nodes = nodes_;
  m_.progress.active = static_cast<int>(open_.size());
  if (s.haveGopBound) m_.progress.bound = s.gopBound;
  return rc_;
}

void logLine(Model& m, const std::string& text) {
  std::string line = text;
  if (m.cb.log) m.cb.log(m.self, line.data(), m.cb.logData);
}

}  // namespace

bool solveGlobal(Model& m, int& status, int& rc) {
  if (!m.sets.empty() || !m.semiIndex.empty()) return false;
  Problem p(m);
  if (buildProblem(p) != QORDA_OK) return false;
  Box box = modelBox(p);
  const bool feasible = tighten(p, box, kInfinity);
  if (feasible) {
    const std::string why = refusal(p, box, paramDouble(m, kParBoundLimit, 1e10));
    if (!why.empty()) {
      logLine(m, "Global search not possible: " + why +
                     "; the best local optimum found is reported.");
      return false;
    }
  }
  clearSolution(m);
  Search s(m, p);
  if (feasible) s.run(box);
  rc = s.finish(status);
  return true;
}

}  // namespace qorda::gop
