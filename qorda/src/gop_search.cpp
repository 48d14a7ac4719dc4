// The global solver's tree search: boxes taken best bound first (depth first when
// parameter 6412 is 0), each tightened, relaxed and either pruned by its bound or split
// on an integer column with a fractional value, else on a column of the term relaxed
// worst. Incumbents come from the relaxation's points and from local solves started in
// the box. The search proves an optimum within the gaps of parameters 6400 (relative)
// and 5347 (absolute), and reports the least bound of the boxes it closed beside it.
#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include "claim_rows.h"
#include "eval.h"
#include "gop.h"
#include "gop_conditions.h"
#include "gop_own_terms.h"
#include "gop_snap.h"
#include "gop_ray.h"
#include "gop_stop.h"
#include "gop_tolerance.h"
#include "kkt_polish.h"
#include "level_box.h"
#include "model_relay.h"
#include "nlp.h"
#include "row_proofs.h"

namespace qorda::gop {

namespace {

constexpr int kParRelGap = 6400;
constexpr int kParFeasTol = 6404;
constexpr int kParBoundLimit = 6405;
constexpr int kParTimeLimit = 6406;
constexpr int kParBoxSelection = 6412;
constexpr double kFeasTol = 1e-6;  // row violation of an accepted point, as Ipopt's
// Violation of an inequality row that a point pruning boxes may have (times its size):
// rounding, no more.
constexpr double kExactTol = 1e-12;
// Margins (times the point's size) of the polishing solves that move a point holding
// its inequality rows only within the tolerance onto them, tried in turn, the least
// first: a margin is taken off every row alike, and 1e-11 of a box's sides near 1e4
// held its ratio rows H / W >= 0.5 off by 1.1e-7, its volume short by as much. And the
// most polishes of a search (each is a local solve or four).
constexpr double kPolishMargins[] = {1e-13, 1e-11, 1e-9, 1e-7};
constexpr int kMaxPolishes = 40;
// The relaxation's bounds are loosened by its rows' slack: a gap below this (times the
// incumbent's size, at least 1) could never close, whatever the gap parameters say.
constexpr double kGapFloor = 1e-7;
// Boxes split in a row without a finite bound (an overflowed term): beyond this many
// the box leaves the search unresolved.
constexpr int kBlindDepth = 12;
constexpr int kRescueStarts = 8;
// Boxes the search cannot split kept for its end: those too narrow at their columns'
// magnitude (a location near 6e6 splits to widths of 0.6, its residuals of size 1) are
// searched on their own in columns moved to them, each such search taking at most the
// second number of boxes.
constexpr size_t kMaxNarrowBoxes = 32;
constexpr int kNarrowSearchBoxes = 4000;
// Boxes processed before the search gives up a proof (no limit of the caller's ends it
// sooner): a search this long is not closing its gap.
constexpr int kMaxBoxes = 100000;
// Once a box has left the search without a proof no result can be proven (nor, most
// likely, once one is left for the search's end): the search goes on this many boxes
// more for a better point, then ends.
constexpr int kBoxesAfterUnproven = 500;
// A search whose bound has not moved while its open boxes did not shrink, from one
// check to the next (at 1024 boxes, then at every doubling), is not closing its gap
// (oscillating terms over boxes of a great many periods): it ends without a proof.
constexpr int kFirstStagnationCheck = 1024;
constexpr double kStagnantShare = 1e-3;  // of the gap at the last check
// Boxes past which a search whose gap closes at the pace of its last doubling is not
// worth going on with (a few times the limit: the pace may quicken).
constexpr double kProjectedBoxes = 4.0 * kMaxBoxes;
// A pace this far off ends the search at the first check that finds it.
constexpr double kHopelessBoxes = 1e4 * kProjectedBoxes;
// Local solves in the box: at depths up to 2 and at every 8th box of the first 1000,
// then at every 64th (each costs as much as dozens of relaxations).
constexpr int kLocalEvery = 8;
constexpr int kLocalEveryLater = 64;
constexpr int kLocalEarlyBoxes = 1000;
// Iterations of a local solve inside the search (the plain local solve before it has the
// caller's): on oscillating rows over huge boxes a local solver may wander for thousands.
constexpr int kLocalIterations = 200;
// The plain local solve before the search, and the last one from the incumbent (at a
// kink such as |x| at 0 a local solver may circle for all its iterations).
constexpr int kFirstLocalIterations = 1000;
constexpr int kParNlpIterations = 2513;

// A feasible point whose objective lies past zolma's infinity (in the minimisation
// sense) near a quotient's pole proves the model unbounded.
constexpr double kPoleValue = 1e30;
// Boxes with a pole probed for such a point (the probe is the same in a box's children).
constexpr int kPoleProbes = 20;
// Steps towards a pole: 10^-1 .. 10^-40 of the way.
constexpr int kPoleSteps = 40;
// A point holding the rows only within their rounding that beats the best point by more
// than this share of it (at least 1) and the gap leaves the result without a claim.
constexpr double kToleranceShare = 1e-3;
// A row whose side and terms at a point are small (below 1e-5) holds there only within
// this share of that size: the tolerances above are absolute, and a total of 1e-12 met
// by 5e-12 holds within them.
constexpr double kOwnSizeShare = 1e-7;
// A linear or quadratic row missed by more than this share of its own size (its terms'
// and side's magnitudes at the point) holds a best point only once it is moved onto it.
constexpr double kOwnUnitsShare = 1e-9;
// The local solve that gives a best point its multipliers replaces the point only when
// its value is no worse than this share of the objective's size.
constexpr double kStoreShare = 1e-9;
// Local solves of a search with its rows scaled to size 1, for points that miss a small
// row in its own size.
constexpr int kMaxSmallRowSolves = 20;
// An objective whose largest magnitude over the root box is below this is solved locally
// scaled to size 1.
constexpr double kSmallObjective = 1e-3;
// Best points moved onto the kinks they lie near: at most this many, each within these
// shares of its columns' own sizes, in turn.
constexpr int kMaxSnaps = 24;
constexpr double kSnapShares[] = {1e-9, 1e-6, 1e-3};

// The objective (minimisation sense) at x when every row holds there within tol.
bool feasibleObjective(const Model& m, const UserFn& user, const std::vector<double>& x, double tol,
                       double& objective) {
  Tape tape;
  for (int i = 0; i < m.nCons; ++i) {
    const char t = m.rowType[i];
    if (t == 'N') continue;
    if (tape.record(m.code.data() + m.rowBegin[i], m.rowLength[i], m.numbers, x.data(), user,
                    false) != 0)
      return false;
    const double v = tape.value();
    const bool missed = ((t == 'L' || t == 'E') && v > tol) || ((t == 'G' || t == 'E') && v < -tol);
    if (missed && !missWithinRounding(m, i, x, v)) return false;
  }
  if (tape.record(m.code.data() + m.objBegin, m.objLength, m.numbers, x.data(), user, false) != 0)
    return false;
  objective = m.objSense * tape.value();
  return std::isfinite(objective);
}

// Values of the rows at x (NaN where a row has no value there).
std::vector<double> rowValues(const Model& m, const UserFn& user, const std::vector<double>& x) {
  Tape tape;
  std::vector<double> v(m.nCons, std::nan(""));
  for (int i = 0; i < m.nCons; ++i)
    if (tape.record(m.code.data() + m.rowBegin[i], m.rowLength[i], m.numbers, x.data(), user, false) == 0)
      v[i] = tape.value();
  return v;
}

// Whether x holds every inequality row exactly (but for rounding: kExactTol times the
// point's size) and every equality within eqTol. A point that holds an inequality only
// within the feasibility tolerance may lie where the tolerance buys a large change of
// the objective: (1 - x)^3 >= 0 broken by 2e-8 lets x pass 1 by 0.0027.
bool holdsExactly(const Model& m, const UserFn& user, const std::vector<double>& x, double eqTol) {
  double size = 1.0;
  for (const double xj : x) size = std::max(size, std::fabs(xj));
  const double tol = kExactTol * size;
  const std::vector<double> v = rowValues(m, user, x);
  for (int i = 0; i < m.nCons; ++i) {
    const char t = m.rowType[i];
    if (t == 'N') continue;
    if (std::isnan(v[i])) return false;
    const bool missed =
        (t == 'L' && v[i] > tol) || (t == 'G' && v[i] < -tol) || (t == 'E' && std::fabs(v[i]) > eqTol);
    if (missed && !missWithinRounding(m, i, x, v[i])) return false;
  }
  return true;
}

// The objective (minimisation sense) at a point of a pole's fall, when every row has a
// value there and the equalities hold within tol at the values they had at the base
// (the column moved does not change them). The inequalities are left to
// rowsHoldInReals, which the fall asks too: their intervals at the point, rounded
// outwards over the same trees, hold the values computed here, so a test of those
// values would refuse nothing more. Without a tolerance: sin x >= 0 holds within 1e-6
// at x = -1e-13, where (x1 + 2) / x is -2e13, yet no point of the model comes near that.
bool poleObjective(const Model& m, const UserFn& user, const std::vector<double>& x,
                   const std::vector<double>& atBase, double tol, double& objective) {
  const std::vector<double> v = rowValues(m, user, x);
  for (int i = 0; i < m.nCons; ++i) {
    const char t = m.rowType[i];
    if (t == 'N') continue;
    if (std::isnan(v[i])) return false;
    if (t == 'E' && !(std::fabs(v[i]) <= tol && v[i] == atBase[i])) return false;
  }
  Tape tape;
  if (tape.record(m.code.data() + m.objBegin, m.objLength, m.numbers, x.data(), user, false) != 0)
    return false;
  objective = m.objSense * tape.value();
  return std::isfinite(objective);
}

// Whether intervals bound the objective (minimisation sense) below over the box: then
// no point of it falls without end, however far past -1e30 its value lies (a product of
// ninth powers of columns within 1e7 and 2e7 reaches -3e128 and has a minimum). So does
// an objective bounded as real numbers whose interval overflowed (cosh over [700, 712]).
bool objectiveBoundedBelow(const Problem& p, const Box& box) {
  std::vector<Interval> iv;
  if (!forwardIntervals(p.objective, box, iv)) return false;
  const Interval& v = iv[p.objective.root()];
  return std::isfinite(p.m.objSense == 1 ? v.lo : v.hi) ||
         boundedOverBox(p.objective, iv, -p.m.objSense);
}

// A pole's fall: from base (a model's point, put inside the box), each continuous column
// read nonlinearly is moved towards 0 and towards the finite ends of its interval, from
// either side, to 10^-k of the way (k up to 40), the other columns held. A point that holds every row
// (the equalities as poleObjective asks, the inequalities as real numbers: x^6 <= 0 at
// x = -1e-60 holds only by underflow) with the objective past -1e30 (minimisation sense)
// proves the model unbounded: x and value (the model's sense) are that point and its
// objective.
bool poleFall(const Problem& p, const Box& problemBox, std::vector<double> base, double tol,
              std::vector<double>& x, double& value) {
  const Model& m = p.m;
  if (objectiveBoundedBelow(p, problemBox)) return false;
  const Box box = toModelBox(p, problemBox);
  if (base.size() != static_cast<size_t>(m.nVars)) base.assign(m.nVars, 0.0);
  for (int j = 0; j < m.nVars; ++j) {
    if (!std::isfinite(base[j])) base[j] = 0.0;
    base[j] = std::clamp(base[j], box[j].lo, box[j].hi);
    if (p.integer[j]) base[j] = std::clamp(std::round(base[j]), wholeLower(box[j].lo), wholeUpper(box[j].hi));
  }
  const UserFn user = userOf(m);
  const std::vector<double> atBase = rowValues(m, user, base);
  for (int j = 0; j < m.nVars; ++j) {
    if (p.integer[j] || !p.nonlinear[j]) continue;
    const Interval& b = box[j];
    for (const double t : {0.0, b.lo, b.hi}) {
      if (!std::isfinite(t) || t < b.lo || t > b.hi) continue;
      for (const int side : {-1, 1}) {
        const double room = side > 0 ? b.hi - t : t - b.lo;
        if (!(room > 0.0)) continue;
        std::vector<double> at = base;
        for (int k = 1; k <= kPoleSteps; ++k) {
          at[j] = t + side * std::min(1.0, room) * std::pow(10.0, -k);
          double v = 0.0;
          if (poleObjective(m, user, at, atBase, tol, v) && v < -kPoleValue && rowsHoldInReals(p, at) &&
              objectiveBelowInReals(p, at, kPoleValue)) {
            x = at;
            value = m.objSense * v;
            return true;
          }
        }
      }
    }
  }
  return false;
}

// The start point of the model (0 where it sets none).
std::vector<double> startPoint(const Model& m) {
  std::vector<double> start(m.nVars, 0.0);
  for (int j = 0; j < m.nVars; ++j)
    if (j < static_cast<int>(m.startSet.size()) && m.startSet[j]) start[j] = m.start[j];
  return start;
}

struct OpenBox {
  Box box;
  double bound;  // minimisation sense
  int depth;
  long serial;   // order of creation: ties and the depth-first order
  int blind = 0;  // splits in a row without a finite bound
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
  std::vector<double> best_;  // holds every inequality row exactly: it prunes
  // The best point that holds the rows only within the tolerance, and that no polish
  // moved onto them at its value: reported when no point holds them exactly.
  std::vector<double> loose_;
  double looseValue_ = kInfinity;
  int polishes_ = 0;
  int smallRowSolves_ = 0;
  bool bestExact_ = true;  // at the finish: best_ holds its rows exactly
  // At the finish: the point stored is the one the last local solve ended at as solved
  // (its KKT conditions hold there), so an unproven search may call it a local optimum.
  bool storedSolved_ = false;
  std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::time_point::max();
  int iterLimit_ = -1;
  int rc_ = QORDA_OK;
  bool incomplete_ = false, unbounded_ = false;
  OwnStop ownStop_ = OwnStop::kNone;  // the search ended by itself, before closing its gap
  // Boxes the search could not split, left for its end (their bounds in `bound`), and
  // whether this is the search of one such box (it keeps none, and runs none of the
  // whole model's extras).
  std::vector<OpenBox> narrowBoxes_;
  bool nested_ = false;
  int maxBoxes_ = kMaxBoxes;
  std::string unproven_;  // why a box left the search without a proof (empty: none did)
  int nodes_ = 0;
  int poleProbes_ = 0;  // boxes probed for a pole's fall
  // Boxes processed when the first box was left without a proof, or for the end of the
  // search.
  int leftAt_ = -1;
  // The next stagnation check (boxes processed); the last one's bound, gap and open boxes.
  int checkAt_ = kFirstStagnationCheck;
  double checkBound_ = -kInfinity, checkGap_ = kInfinity;
  size_t checkOpen_ = 0;
  bool slowBefore_ = false;  // the last check found the gap closing too slowly
  long serial_ = 0;
  std::vector<OpenBox> open_;  // a heap under later_
  Later later_{false};
  Box root_;       // the problem's
  Box modelRoot_;  // the same in the model's columns
  NlpOutcome unboundedPoint_;
  // The size the gaps' floors take for a value near 0: 1, or the objective's largest
  // magnitude over the root box when that is smaller (a volume of 7.7e-8 is no value of
  // size 1, and a floor of 1e-7 would call any point of it optimal).
  double objectiveSize_ = 1.0;
  bool minMax_ = false;  // the objective or a row reads a MIN or MAX
  // Per column, the kinks of its terms (gop_snap.h) and the size a point's distance to
  // them is measured against; the snaps tried, and whether one is running.
  std::vector<std::vector<double>> kinks_;
  std::vector<double> kinkSize_;
  int snaps_ = 0;
  bool snapping_ = false;

  // The absolute gap in the objective's own size: a gap of 1e-8 over a six-hump camel
  // times 1e-12 (of size 2.4e-10 over its box) closed the search at its start point,
  // 0, "optimal" for -1.03e-12.
  double absGap() const { return absGap_ * objectiveSize_; }
  double gap() const {
    const double size = std::fabs(incumbent_);
    return std::max({absGap(), relGap_ * size, kGapFloor * std::max(objectiveSize_, size)});
  }
  // The widest gap a claim of an optimum may leave: the search's own, and at least the
  // relative gap taken of a value of the objective's size (an optimum at 0 has no
  // relative gap).
  double claimGap() const { return std::max(gap(), relGap_ * std::max(objectiveSize_, std::fabs(incumbent_))); }
  double cutoff() const {
    if (!std::isfinite(incumbent_)) return kInfinity;
    return incumbent_ - gap();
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
  void accept(std::vector<double> x, double value);
  bool polish(std::vector<double>& x, double& value);
  bool holdSmallRows(std::vector<double>& x, double& value);
  bool ontoOwnUnits(std::vector<double>& x, double& value);
  void snap();
  void solveHeld(const std::vector<double>& lo, const std::vector<double>& up, const std::vector<double>& x0);
  bool rowsWithinRounding(const std::vector<double>& x) const;
  void noteLimits(const NlpOutcome& o);
  // Rounding, and only rounding, may excuse a row's miss: the miss allowed scales with the
  // point's size, and the row's own interval at the point must reach its bound.
  bool exact(const std::vector<double>& x) const {
    return holdsExactly(m_, user_, x, feasTol_) && rowsNearInReals(p_, x, kExactTol) &&
           rowsHoldInOwnTerms(m_, x, kOwnSizeShare);
  }
  void localSolve(const Box& box, const std::vector<double>& x0, bool capped = true);
  bool evaluate(const std::vector<double>& x, double& objective) const;
  void branch(const OpenBox& b, const Box& box, const Relaxed& r, int column = -1);
  void narrow(const OpenBox& b, const Box& box);
  int pickColumn(const Box& box, const Relaxed& r) const;
  // Whether the best point found lies in the box (within rounding of its ends).
  bool holdsBest(const Box& box) const {
    if (best_.empty()) return false;
    const Box model = toModelBox(p_, box);
    for (size_t j = 0; j < model.size() && j < best_.size(); ++j) {
      // Within rounding of the column's own size: its magnitude, or its width in the
      // root box where that is below 1 (weights of 1e-9 lie 1e-9 apart).
      const double unit = j < modelRoot_.size() ? std::min(1.0, modelRoot_[j].width()) : 1.0;
      const double tol = 1e-9 * std::max(unit, std::fabs(best_[j]));
      if (best_[j] < model[j].lo - tol || best_[j] > model[j].hi + tol) return false;
    }
    return true;
  }

  void unresolved(double bound, const char* why) {
    close(bound);
    incomplete_ = true;
    if (unproven_.empty()) unproven_ = why;
    if (leftAt_ < 0) leftAt_ = nodes_;
  }
  bool stagnant();
  bool withinPrecision(double bound, const Box& box) const;
  void unbounded(const OpenBox& b, const Box& box, const Relaxed& r);
  void rescue();
  void settleNarrowBoxes();
  void leave(const OpenBox& b, const Box& box);
  bool closeByWeights();
  bool searchNarrow(const Box& box, double& bound);
  void spreadStarts(bool untilFound);
  void integerSearch(double share, double floor, double cap);
  void closeByObjectiveRange();
  double globalBound() const;
  void progress();
 public:
  // The model is unbounded: x (objective value in the model's sense) holds every row.
  void declareUnbounded(const std::vector<double>& x, double value) {
    unbounded_ = true;
    unboundedPoint_ = NlpOutcome{};
    unboundedPoint_.x = x;
    unboundedPoint_.feasible = true;
    unboundedPoint_.objective = value;
    unboundedPoint_.y.assign(m_.nCons, 0.0);
    unboundedPoint_.d.assign(m_.nVars, 0.0);
    rowSlacks(m_, x, unboundedPoint_.slack, unboundedPoint_.infeas);
  }
  bool hasIncumbent() const { return !best_.empty(); }
  const std::string& unproven() const { return unproven_; }
 private:
  void storeContinuous(int status);
  void storeInteger(int status);
  int endCode(int status);
};

bool Search::limitsReached() {
  if (rc_ != QORDA_OK) return true;
  if (std::chrono::steady_clock::now() > deadline_) rc_ = QORDA_ERR_TIME_LIMIT;
  else if (iterLimit_ >= 0 && m_.progress.iterations >= iterLimit_) rc_ = QORDA_ERR_ITERATION_LIMIT;
  return rc_ != QORDA_OK;
}

// The objective (minimisation sense) at x when every row holds there within tolerance.
bool Search::evaluate(const std::vector<double>& x, double& objective) const {
  return feasibleObjective(m_, user_, x, feasTol_, objective);
}

// A candidate point: integer columns rounded, every column put inside its bounds; kept
// when it holds every row and improves the incumbent. One that holds an inequality row
// only within the tolerance is polished onto the rows first: only a point that holds
// them exactly prunes boxes (else the tolerance, magnified by the objective, would cut
// off the optimum); one the polish cannot move is kept aside as the loose point.
bool Search::offer(std::vector<double> x) {
  if (x.size() != static_cast<size_t>(m_.nVars)) return false;
  for (int j = 0; j < m_.nVars; ++j)
    if (p_.integer[j]) x[j] = std::round(x[j]);
  zeroSwitchedOff(m_.switchOf, x);
  for (int j = 0; j < m_.nVars; ++j) x[j] = std::clamp(x[j], modelRoot_[j].lo, modelRoot_[j].hi);
  double value = 0.0;
  // Better by more than rounding in the objective's own size: a gain of 2.5e-13 under
  // -1E-12 * X * Y is the whole of it.
  auto improves = [&] { return value < incumbent_ - 1e-12 * (objectiveSize_ + std::fabs(value)); };
  if (!evaluate(x, value) || !improves()) return false;
  if (!rowsHoldInOwnTerms(m_, x, kOwnSizeShare) && !(holdSmallRows(x, value) && improves())) return false;
  if (!exact(x)) {
    if (!(value < looseValue_ - 1e-12 * (objectiveSize_ + std::fabs(value)))) return false;
    loose_ = x;
    looseValue_ = value;
    if (!polish(x, value) || !improves()) return false;
  }
  if (!ontoOwnUnits(x, value) || !improves()) return false;
  accept(std::move(x), value);
  return true;
}

void Search::accept(std::vector<double> x, double value) {
  incumbent_ = value;
  best_ = std::move(x);
  m_.progress.best = m_.objSense * value;
  m_.progress.status = QORDA_STATUS_FEASIBLE;
  if (m_.cb.mip && m_.cb.mip(m_.self, m_.cb.mipData, m_.objSense * value, best_.data()) != 0)
    rc_ = QORDA_ERR_INTERRUPTED;
  snap();
}

// A local solve in the box from x0; integer columns held at x0's rounded values.
// Holds the model's local iteration limit at most `iterations` past those spent so far
// while it lives; the caller's own setting comes back after.
class IterationCap {
 public:
  IterationCap(Model& m, int iterations) : m_(m) {
    if (auto it = m.params.find(kParNlpIterations); it != m.params.end()) saved_ = it->second, had_ = true;
    const int own = paramInt(m, kParNlpIterations, -1);
    const long cap = static_cast<long>(m.progress.iterations) + iterations;
    if (own < 0 || cap < own) m.params[kParNlpIterations] = ParamValue{true, static_cast<int>(std::min<long>(cap, INT_MAX)), 0.0};
  }
  ~IterationCap() {
    if (had_) m_.params[kParNlpIterations] = saved_;
    else m_.params.erase(kParNlpIterations);
  }
  IterationCap(const IterationCap&) = delete;
  IterationCap& operator=(const IterationCap&) = delete;

 private:
  Model& m_;
  ParamValue saved_;
  bool had_ = false;
};

// Holds an internal parameter of the local solves (the row margin, the rows scaled to
// size 1) at a value while it lives.
class InternalHeld {
 public:
  InternalHeld(Model& m, int id, double value) : m_(m), id_(id) { m.params[id] = ParamValue{false, 0, value}; }
  ~InternalHeld() { m_.params.erase(id_); }
  InternalHeld(const InternalHeld&) = delete;
  InternalHeld& operator=(const InternalHeld&) = delete;

 private:
  Model& m_;
  int id_;
};

// A limit of the caller's or an interruption met by a local solve ends the search.
void Search::noteLimits(const NlpOutcome& o) {
  if (o.rc == QORDA_ERR_INTERRUPTED) rc_ = o.rc;
  if (o.rc == QORDA_ERR_ITERATION_LIMIT && iterLimit_ >= 0 && m_.progress.iterations >= iterLimit_)
    rc_ = o.rc;
  if (o.rc == QORDA_ERR_TIME_LIMIT && deadline_ != std::chrono::steady_clock::time_point::max())
    rc_ = o.rc;
}

// Moves x (objective value) onto its inequality rows: local solves from x over the root
// box with the nonlinear ones held inward by a margin, the least first, until one ends
// at a point that holds every row exactly. False, x untouched, when none does.
bool Search::polish(std::vector<double>& x, double& value) {
  if (polishes_ >= kMaxPolishes || stopped()) return false;
  ++polishes_;
  std::vector<double> lo(m_.nVars), up(m_.nVars);
  double size = 1.0;
  for (int j = 0; j < m_.nVars; ++j) {
    lo[j] = std::isfinite(modelRoot_[j].lo) ? modelRoot_[j].lo : -kInf;
    up[j] = std::isfinite(modelRoot_[j].hi) ? modelRoot_[j].hi : kInf;
    if (p_.integer[j]) lo[j] = up[j] = x[j];
    size = std::max(size, std::fabs(x[j]));
  }
  // Columns the linear rows pin (with the integer ones held) are fixed: no interior of
  // the box is left beside such a column to run through.
  if (!tightenByLinearRows(m_, lo, up)) return false;
  for (const double margin : kPolishMargins) {
    NlpOutcome o;
    {
      InternalHeld held(m_, kParRowMargin, margin * size);
      IterationCap cap(m_, kLocalIterations);
      solveLocal(m_, lo, up, x, false, o);
    }
    noteLimits(o);
    if (stopped()) return false;
    if (o.x.size() != x.size()) continue;
    for (int j = 0; j < m_.nVars; ++j) o.x[j] = std::clamp(o.x[j], lo[j], up[j]);
    double v = 0.0;
    if (evaluate(o.x, v) && exact(o.x)) {
      x = std::move(o.x);
      value = v;
      return true;
    }
  }
  return false;
}

// Holds x (objective value) on every linear and quadratic row in the row's own units:
// the local solves and the relaxation meet rows within absolute tolerances, and a pool's
// quality balance over flows in units of 1e-4 was missed by 8e-7, 3e-3 of its terms, at
// a point 0.5% above the maximum, which then pruned the boxes holding the maximum. A
// point that misses is moved onto its rows (integer columns held); true, x and value
// replaced, when it holds them there, or needed no move.
bool Search::ontoOwnUnits(std::vector<double>& x, double& value) {
  if (rowMissedInOwnUnits(m_, x, kOwnUnitsShare) < 0) return true;
  std::vector<double> lo(m_.nVars), up(m_.nVars);
  for (int j = 0; j < m_.nVars; ++j) {
    lo[j] = std::isfinite(modelRoot_[j].lo) ? modelRoot_[j].lo : -kInf;
    up[j] = std::isfinite(modelRoot_[j].hi) ? modelRoot_[j].hi : kInf;
    if (p_.integer[j]) lo[j] = up[j] = x[j];
  }
  std::vector<double> moved = x;
  double v = 0.0;
  if (!pointOntoRows(m_, lo, up, moved) || rowMissedInOwnUnits(m_, moved, kOwnUnitsShare) >= 0 ||
      !evaluate(moved, v))
    return false;
  x = std::move(moved);
  value = v;
  return true;
}

// Moves x (objective value), which misses a small row in the row's own size, by a local
// solve from it over the root box with every row scaled to size 1 and the bounds exact:
// the local solver holds rows to absolute tolerances, which a row of side 1e-12 meets
// at any point near it. True, x and value replaced, when that solve's point holds every
// row within the tolerance and every small row in its own size.
bool Search::holdSmallRows(std::vector<double>& x, double& value) {
  if (smallRowSolves_ >= kMaxSmallRowSolves || stopped()) return false;
  ++smallRowSolves_;
  std::vector<double> lo(m_.nVars), up(m_.nVars);
  for (int j = 0; j < m_.nVars; ++j) {
    lo[j] = std::isfinite(modelRoot_[j].lo) ? modelRoot_[j].lo : -kInf;
    up[j] = std::isfinite(modelRoot_[j].hi) ? modelRoot_[j].hi : kInf;
    if (p_.integer[j]) lo[j] = up[j] = x[j];
  }
  NlpOutcome o;
  {
    InternalHeld toOne(m_, kParRowsToOne, 1.0);
    IterationCap cap(m_, kLocalIterations);
    solveLocal(m_, lo, up, x, false, o);
  }
  noteLimits(o);
  if (stopped() || o.x.size() != x.size()) return false;
  for (int j = 0; j < m_.nVars; ++j) o.x[j] = std::clamp(o.x[j], lo[j], up[j]);
  double v = 0.0;
  if (!evaluate(o.x, v) || !rowsHoldInOwnTerms(m_, o.x, kOwnSizeShare)) return false;
  x = std::move(o.x);
  value = v;
  return true;
}

void Search::localSolve(const Box& problemBox, const std::vector<double>& x0, bool capped) {
  const Box box = toModelBox(p_, problemBox);
  std::vector<double> lo(m_.nVars), up(m_.nVars), start(m_.nVars);
  for (int j = 0; j < m_.nVars; ++j) {
    lo[j] = std::isfinite(box[j].lo) ? box[j].lo : -kInf;
    up[j] = std::isfinite(box[j].hi) ? box[j].hi : kInf;
    start[j] = std::clamp(j < static_cast<int>(x0.size()) ? x0[j] : 0.0, lo[j], up[j]);
    if (p_.integer[j]) lo[j] = up[j] = start[j] = std::round(start[j]);
  }
  NlpOutcome o;
  {
    std::optional<IterationCap> cap;
    if (capped) cap.emplace(m_, kLocalIterations);
    // An objective far below 1 over the whole box (entropy of weights summing to 1e-9)
    // is solved at size 1, its rows too: the local solver's tolerances are absolute.
    std::optional<InternalHeld> scaled, toOne;
    if (objectiveSize_ < kSmallObjective) {
      scaled.emplace(m_, kParObjectiveScale, 1.0 / objectiveSize_);
      toOne.emplace(m_, kParRowsToOne, 1.0);
    }
    solveLocal(m_, lo, up, start, false, o);
  }
  noteLimits(o);
  // A feasible sequence of unbounded objective, unless intervals bound the objective
  // over the whole box: then its last point is only a point, however low its value.
  if (o.status == QORDA_STATUS_UNBOUNDED && !objectiveBoundedBelow(p_, root_)) {
    unbounded_ = true;
    unboundedPoint_ = std::move(o);
    return;
  }
  if (o.feasible) offer(o.x);
}

// The best point moved onto the kinks it lies near (gop_snap.h), nearest first: the
// columns moved are held there while the others are moved onto the rows (Newton steps in
// the rows' own units) and then by a local solve; each point is offered when it holds
// every row within rounding of the row's own terms.
void Search::snap() {
  if (snapping_ || nested_ || snaps_ >= kMaxSnaps || best_.empty() || stopped() || kinks_.empty()) return;
  snapping_ = true;
  ++snaps_;
  const std::vector<double> from = best_;
  std::vector<char> moved, before;
  for (const double share : kSnapShares) {
    std::vector<double> x = from;
    if (!snapToKinks(kinks_, kinkSize_, share, x, moved) || moved == before) continue;
    before = moved;
    std::vector<double> lo(m_.nVars), up(m_.nVars);
    for (int j = 0; j < m_.nVars; ++j) {
      lo[j] = std::isfinite(modelRoot_[j].lo) ? modelRoot_[j].lo : -kInf;
      up[j] = std::isfinite(modelRoot_[j].hi) ? modelRoot_[j].hi : kInf;
      if (moved[j] || p_.integer[j]) lo[j] = up[j] = x[j];
    }
    std::vector<char> held = moved;
    for (int j = 0; j < m_.nVars; ++j) held[j] = held[j] || p_.integer[j];
    if (pointOntoRows(m_, lo, up, x) && settleLoneColumns(m_, held, x) && rowsWithinRounding(x)) offer(x);
    // With every column held there is nothing left to solve for.
    if (std::find(held.begin(), held.end(), 0) != held.end()) solveHeld(lo, up, x);
    if (stopped()) break;
  }
  snapping_ = false;
}

// A local solve over model bounds lo and up from x0 (capped, at size 1 for an objective
// far below 1), its point offered when it holds its rows within rounding.
void Search::solveHeld(const std::vector<double>& lo, const std::vector<double>& up, const std::vector<double>& x0) {
  NlpOutcome o;
  {
    IterationCap cap(m_, kLocalIterations);
    std::optional<InternalHeld> scaled, toOne;
    if (objectiveSize_ < kSmallObjective) {
      scaled.emplace(m_, kParObjectiveScale, 1.0 / objectiveSize_);
      toOne.emplace(m_, kParRowsToOne, 1.0);
    }
    solveLocal(m_, lo, up, x0, false, o);
  }
  noteLimits(o);
  if (stopped() || !o.feasible || o.x.size() != x0.size()) return;
  for (int j = 0; j < m_.nVars; ++j) o.x[j] = std::clamp(o.x[j], lo[j], up[j]);
  if (rowsWithinRounding(o.x)) offer(o.x);
}

// Whether every row holds at the model's point x, or misses by no more than rounding of
// its own terms: a snapped point whose other columns kept their values (a distance
// 7.7e-11 short of the hub's new place) holds its rows within the tolerances yet lies
// below the optimum.
bool Search::rowsWithinRounding(const std::vector<double>& x) const {
  const std::vector<double> v = rowValues(m_, user_, x);
  for (int i = 0; i < m_.nCons; ++i) {
    const char t = m_.rowType[i];
    const bool missed = std::isnan(v[i]) || ((t == 'L' || t == 'E') && v[i] > 0.0) || ((t == 'G' || t == 'E') && v[i] < 0.0);
    if (t != 'N' && missed && !missWithinRounding(m_, i, x, v[i])) return false;
  }
  return true;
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
  // In a model of MIN and MAX terms a column without finite ends in the root box (a
  // location their splits gave ends) is measured by its own width, unless some column's
  // box is narrow beside its size: that box is left to a search in columns moved to it,
  // where rows of 1e6 that cancel to 1e-3 hold exactly.
  const bool ownWidths =
      minMax_ && std::none_of(box.begin(), box.end(), [](const Interval& x) { return narrowBesideSize(x); });
  for (int j = 0; j < m_.nVars; ++j) {
    if (!p_.nonlinear[j]) continue;
    const double root = root_[j].width();
    const bool own = ownWidths && !std::isfinite(root);
    const double w = own ? box[j].width() : box[j].width() / std::max(1e-12, root);
    if (w > widest && splittable(p_, box, j)) {
      widest = w;
      pick = j;
    }
  }
  return pick;
}

// A box too narrow to split: its middle is a candidate, and so is its point with 0 in
// every column whose interval holds 0 (a power below 1, X^0.25, is steepest there, and
// a box narrower than the split width can still span values far apart around it). The
// box closes when its bound meets the cutoff, else it leaves the search unresolved.
void Search::narrow(const OpenBox& b, const Box& box) {
  std::vector<double> mid(box.size());
  for (size_t k = 0; k < box.size(); ++k) mid[k] = 0.5 * (box[k].lo + box[k].hi);
  toModelPoint(p_, mid);
  offer(mid);
  const Box model = toModelBox(p_, box);
  bool hasZero = false;
  for (size_t k = 0; k < model.size() && k < mid.size(); ++k)
    if (model[k].contains(0.0) && mid[k] != 0.0) mid[k] = 0.0, hasZero = true;
  if (hasZero) offer(mid);
  if (b.bound >= cutoff() || withinPrecision(b.bound, box)) return close(b.bound);
  leave(b, box);
}

// A box the search cannot split (too narrow, or without an end): kept for the end of the
// search, when a better point may prune it and a narrow one is searched on its own, up
// to kMaxNarrowBoxes of them; beyond that it leaves the search unresolved at once.
void Search::leave(const OpenBox& b, const Box& box) {
  if (!nested_ && narrowBoxes_.size() < kMaxNarrowBoxes) {
    narrowBoxes_.push_back(OpenBox{box, b.bound, b.depth, b.serial, b.blind});
    if (leftAt_ < 0) leftAt_ = nodes_;
    return;
  }
  unresolved(b.bound, "a box could not be split any further");
}

// The best point proven a global optimum by weights fitted at it (a model of linear and
// quadratic lists, convex or not: the nearest point outside a ball): the search closes
// with their floor as its bound, whatever boxes it has left.
bool Search::closeByWeights() {
  double floor = 0.0;
  if (nested_ || best_.empty() || stopped() || !optimumFloor(m_, best_, floor)) return false;
  if (incumbent_ - floor > claimGap()) return false;
  open_.clear();
  narrowBoxes_.clear();
  incomplete_ = false;
  unproven_.clear();
  leftAt_ = -1;
  closedBound_ = std::min(floor, incumbent_);
  return true;
}

// The boxes left, each closed when the best point found prunes it, else searched in
// columns moved to it (where splits and rounding work at the box's own scale): one whose
// search closes closes here with that search's bound, its better points offered; the
// others leave the search unresolved.
void Search::settleNarrowBoxes() {
  std::vector<OpenBox> boxes = std::move(narrowBoxes_), left;
  narrowBoxes_.clear();
  for (OpenBox& b : boxes) {
    double bound = b.bound;
    if (b.bound >= cutoff()) close(b.bound);
    else if (!stopped() && searchNarrow(b.box, bound)) close(bound);
    else left.push_back(std::move(b));
  }
  // A point a later box's search found may prune the boxes before it.
  for (const OpenBox& b : left) {
    if (b.bound >= cutoff()) close(b.bound);
    else unresolved(b.bound, "a box could not be split any further");
  }
}

// A search of box (the problem's columns) alone, its narrow columns moved to it, under
// the best value found: true when it closes, bound then the least bound of its boxes.
bool Search::searchNarrow(const Box& box, double& bound) {
  Problem q(m_);
  if (buildProblem(q) != QORDA_OK) return false;
  Box root = toModelBox(p_, box);
  shiftNarrowColumns(q, root);
  if (q.shift.empty()) return false;  // nothing moved: the same search again
  Search sub(m_, q);
  sub.nested_ = true;
  sub.maxBoxes_ = kNarrowSearchBoxes;
  sub.deadline_ = deadline_;
  sub.hurdle_ = sub.incumbent_ = incumbent_;
  sub.run(root);
  if (!sub.best_.empty()) offer(sub.best_);
  if (sub.rc_ != QORDA_OK) rc_ = sub.rc_;
  if (sub.stopped() || sub.incomplete_ || !sub.open_.empty()) return false;
  bound = std::min(sub.closedBound_, sub.incumbent_);
  return true;
}

// Where to split x at a condition's flip: just below it, or, when that is no point
// inside x (the box was split there before), just above it; the child holding the
// flip is then narrower than the columns split, and the other decides the condition.
// NaN when neither lies inside x.
double flipSplit(const Interval& x, double flip) {
  if (!std::isfinite(flip)) return flip;
  const double size = std::fabs(flip);
  const double off = std::max(1e-12 * size, 8.0 * (std::nextafter(size, kInfinity) - size));
  for (const double at : {flip - off, flip + off})
    if (at > x.lo && at < x.hi) return at;
  return std::numeric_limits<double>::quiet_NaN();
}

void Search::branch(const OpenBox& b, const Box& box, const Relaxed& r, int column) {
  const int j = column >= 0 ? column : pickColumn(box, r);
  if (j < 0) return narrow(b, box);
  const Interval& x = box[j];
  const bool atFlip = column < 0 && j == r.branchCol && !p_.integer[j];
  if (const double flip = atFlip ? flipSplit(x, r.branchAt) : kInfinity; std::isfinite(flip)) {
    Box left = box, right = box;
    left[j].hi = right[j].lo = flip;
    push({std::move(left), b.bound, b.depth + 1, ++serial_, b.blind});
    return push({std::move(right), b.bound, b.depth + 1, ++serial_, b.blind});
  }
  // The relaxation's point is the model's: moved back into the problem's column.
  double at = r.x.empty() ? 0.5 * (x.lo + x.hi) : r.x[j] - (p_.shift.empty() ? 0.0 : p_.shift[j]);
  if (!std::isfinite(x.lo) || !std::isfinite(x.hi)) return leave(b, box);
  const bool atPole = column >= 0 && x.lo < 0.0 && x.hi > 0.0 && !p_.integer[j];
  if (atPole) at = 0.0;  // the pole of a divisor that is this column, split off
  Box left = box, right = box;
  if (p_.integer[j]) {
    // A pole split of an integer column cuts off 0, where a divisor that is the column
    // vanishes (that value alone is then a box without a defined point), and else halves
    // the box: the relaxation's point, at an end of a box without a bound, would shave
    // one value off per split.
    const bool zeroInside = x.lo <= 0.0 && x.hi >= 0.0;
    if (column >= 0) at = zeroInside ? (x.lo < 0.0 ? -1.0 : 0.0) : 0.5 * (x.lo + x.hi);
    double cut = std::floor(at);
    if (cut >= x.hi) cut = x.hi - 1.0;
    if (cut < x.lo) cut = x.lo;
    left[j].hi = cut;
    right[j].lo = cut + 1.0;
  } else {
    const double w = x.width();
    if (!std::isfinite(at)) at = 0.5 * (x.lo + x.hi);
    if (!atPole) at = std::clamp(at, x.lo + 0.2 * w, x.hi - 0.2 * w);
    left[j].hi = right[j].lo = at;
  }
  push({std::move(left), b.bound, b.depth + 1, ++serial_, b.blind});
  push({std::move(right), b.bound, b.depth + 1, ++serial_, b.blind});
}

// The largest magnitude over the box among the objective's terms (at least `least`): the
// nodes reached from the root through sums, negations and products with numbers. The
// relaxation rounds the objective by this much; operands inside a term do not count
// (in sin(x/y) + 0.5 over y near 1e-30 the quotient's 1e31 is rounded away by nothing).
double termSize(const Expr& e, const std::vector<Interval>& iv, double least) {
  double size = least;
  if (e.nodes.empty() || iv.size() != e.nodes.size()) return size;
  std::vector<int> todo{e.root()};
  while (!todo.empty()) {
    const int k = todo.back();
    todo.pop_back();
    size = std::max({size, std::fabs(iv[k].lo), std::fabs(iv[k].hi)});
    const Node& n = e.nodes[k];
    if (n.form != kLinear) continue;
    const int* c = e.children(k);
    todo.insert(todo.end(), c, c + n.count);
  }
  return size;
}

// Whether a box too narrow to split has its bound below the cutoff by no more than the
// relaxation's rounding of the objective's own terms over it (the gap floor times their
// largest magnitude): no relaxation separates it from the incumbent. 4x^2 - 4x^3 + x^4
// at its minimum 0 (x = 2) is a sum of terms of size 32, relaxed to within 1.4e-7 of it.
// The bound closed stays in the result: the gap left is reported.
bool Search::withinPrecision(double bound, const Box& box) const {
  if (!std::isfinite(incumbent_) || !std::isfinite(bound)) return false;
  std::vector<Interval> iv;
  if (!forwardIntervals(p_.objective, box, iv)) return false;
  const double size = termSize(p_.objective, iv, p_.termScale);
  if (!std::isfinite(size)) return false;
  const double floor = kGapFloor * size;
  if (bound < incumbent_ - floor) return false;
  // The objective at the box's middle lies as near its bound: the box is a point to the
  // relaxation (not a steep term, as a square root at 0, whose range it holds).
  std::vector<double> mid(box.size());
  for (size_t j = 0; j < box.size(); ++j) mid[j] = 0.5 * (box[j].lo + box[j].hi);
  toModelPoint(p_, mid);
  Tape tape;
  if (tape.record(m_.code.data() + m_.objBegin, m_.objLength, m_.numbers, mid.data(), user_, false) != 0)
    return false;
  return m_.objSense * tape.value() - bound <= floor;
}

// A box whose relaxation gave no finite bound: a quotient's pole is split off first;
// a box split too often without a bound leaves the search unresolved.
void Search::unbounded(const OpenBox& b, const Box& box, const Relaxed& r) {
  if (r.pole) {
    std::vector<double> x;
    double value = 0.0;
    if (poleProbes_ < kPoleProbes) {
      ++poleProbes_;
      if (poleFall(p_, box, r.x, feasTol_, x, value)) return declareUnbounded(x, value);
    }
    // Each split moves the box off the pole; a box still on it after kBlindDepth splits
    // in a row is one the search cannot bound.
    if (r.poleCol < 0 || b.blind >= kBlindDepth)
      return unresolved(b.bound,
                        "a pole (a divisor or a negative power's operand at 0) lies in a box "
                        "the search could not bound");
    OpenBox next = b;
    ++next.blind;
    return branch(next, box, r, r.poleCol);
  }
  if (b.blind >= kBlindDepth)
    return unresolved(b.bound, r.overflow ? "a term overflows in a box the search could not bound"
                                          : "the relaxation of a box has no finite bound");
  OpenBox next = b;
  ++next.blind;
  branch(next, box, r);
}

void Search::node(OpenBox b) {
  ++nodes_;
  Box box = std::move(b.box);
  if (!tighten(p_, box, incumbent_)) return;
  Relaxed r;
  relax(p_, box, r);
  toModelPoint(p_, r.x);
  m_.progress.iterations += r.iterations;
  // A relaxation holds every point of the box that keeps the rows: one that finds none
  // in a box holding the best point found was cut by its rounding (a concave row's
  // secant over a box 2e-7 wide), and proves nothing there.
  if (r.state == Relaxed::kInfeasible && holdsBest(box))
    return unresolved(b.bound, "the relaxation of a box holding the best point found had no point");
  if (r.state == Relaxed::kInfeasible) return;
  if (r.state == Relaxed::kBound) b.bound = std::max(b.bound, r.bound);
  if (b.bound >= cutoff()) return close(b.bound);
  if (offer(r.x) && b.bound >= cutoff()) return close(b.bound);
  if (r.state != Relaxed::kBound) {
    if (nodes_ < 200 && best_.empty()) localSolve(box, r.x);
    if (stopped()) return;
    return unbounded(b, box, r);
  }
  if (r.imprecise) {  // the relaxation lost terms to their size: a budget of splits
    if (b.blind >= kBlindDepth)
      return unresolved(b.bound, "magnitudes beyond what double precision separates in a box");
    ++b.blind;
  }
  const int every = nodes_ < kLocalEarlyBoxes ? kLocalEvery : kLocalEveryLater;
  const bool local = b.depth <= 2 || nodes_ % every == 0 || (best_.empty() && nodes_ < 200);
  if (local && r.branchCol >= 0) {
    localSolve(box, r.x);
    if (stopped()) return;
    if (b.bound >= cutoff()) return close(b.bound);
  }
  branch(b, box, r);
}

void Search::run(const Box& root) {
  root_ = root;
  modelRoot_ = toModelBox(p_, root);
  if (!nested_) kinks_ = kinkValues(m_, p_.nonlinear, p_.integer);
  kinkSize_.assign(static_cast<size_t>(m_.nVars), 0.0);
  for (int j = 0; j < m_.nVars; ++j) {
    const double w = modelRoot_[j].width();
    kinkSize_[j] = std::isfinite(w) ? w : 0.0;
  }
  bool sized = false;
  if (std::vector<Interval> iv; forwardIntervals(p_.objective, root_, iv)) {
    const Interval& v = iv[p_.objective.root()];
    // Without a finite end on the far side (1 / X + 4 / Y beside its pole), the side the
    // optimum lies towards gives the size: no value of the objective lies below it.
    const double low = m_.objSense == 1 ? v.lo : -v.hi;
    double size = std::max(std::fabs(v.lo), std::fabs(v.hi));
    if (!std::isfinite(size) && std::isfinite(low) && low > 0.0) size = low;
    if (size > 0.0 && size < 1.0) objectiveSize_ = size;
    sized = std::isfinite(size);
  }
  minMax_ = hasMinMax(p_.objective) ||
            std::any_of(p_.rows.begin(), p_.rows.end(), [](const Expr& e) { return hasMinMax(e); });
  p_.rootWidth.resize(root.size());
  for (size_t j = 0; j < root.size(); ++j) p_.rootWidth[j] = root[j].width();
  later_ = Later{paramInt(m_, kParBoxSelection, 1) == 0};
  // The plain local solve first: the search never reports worse than it.
  std::vector<double> start(m_.nVars, 0.0);
  for (int j = 0; j < m_.nVars; ++j)
    if (j < static_cast<int>(m_.startSet.size()) && m_.startSet[j]) start[j] = m_.start[j];
  // Two points for nothing, kept when they hold every row: the start, and the point of
  // the box nearest 0 (every binary off), which a local solve from a fractional point
  // of a model of binary products may never reach.
  offer(start);
  offer(std::vector<double>(m_.nVars, 0.0));
  {
    IterationCap cap(m_, kFirstLocalIterations);
    localSolve(root, start, false);
  }
  if (closeByWeights()) return;
  // An objective of @IF, MIN or MAX terms the intervals leave without a size over the
  // root box (capped losses of 1e-6 each over a location without bounds) takes the first point's
  // value for it, when below 1: the gaps' floors are then no share of a value of size 1,
  // and neither are the relaxed terms' violations nor the rounding a box too narrow to
  // split may close within. (An objective without @IF whose optimum is 0, T >= |F(x)|,
  // would take a first value of 1e-10 for its size and never close.)
  const double first = std::fabs(incumbent_);
  if (!sized && first > 0.0 && first < 1.0 && hasConditional(p_.objective))
    objectiveSize_ = p_.termScale = first;
  // A first value below 0 (minimisation sense) bounds the optimum's size from below: no
  // optimum at 0 hides there, and the floors take that size (a volume of 1e-7 over a box
  // of side 1 closed 70% from its bound by a floor of 1e-7).
  if (incumbent_ < 0.0 && -incumbent_ < objectiveSize_) objectiveSize_ = -incumbent_;
  if (!nested_) integerSearch(0.25, 1.0, 2.0);
  push({root, -kInfinity, 0, ++serial_});
  while (!open_.empty() && !stopped()) {
    progress();
    if (limitsReached()) break;
    if (nodes_ >= maxBoxes_) {
      unresolved(globalBound(), "the search reached 100000 boxes without closing its gap");
      ownStop_ = OwnStop::kBoxCap;
      break;
    }
    if (leftAt_ >= 0 && nodes_ >= leftAt_ + kBoxesAfterUnproven) break;
    if (stagnant()) {
      unresolved(globalBound(), "the search's gap stopped closing, or closed too slowly, while its open boxes grew");
      ownStop_ = OwnStop::kStalled;
      break;
    }
    OpenBox b = pop();
    if (b.bound >= cutoff()) {
      close(b.bound);
      continue;
    }
    const double bound = b.bound;
    node(std::move(b));
    // A box cut short by a limit or an interruption keeps its bound in the result.
    if (rc_ != QORDA_OK) close(bound);
  }
  if (!open_.empty() && !stopped()) incomplete_ = true;
  if (nested_) return;
  if (incomplete_ || !open_.empty() || !narrowBoxes_.empty()) {
    if (closeByWeights()) return;
    settleNarrowBoxes();
  }
  const bool rescued = best_.empty() && loose_.empty() && !stopped() && rc_ == QORDA_OK;
  if (rescued) rescue();
  // A search left without a proof may have met a model without an optimum. The ray is
  // found in the problem's columns (its trees read moved columns), from the incumbent
  // moved there, and reported in the model's.
  // Without an incumbent (local solves that ran far out, where the rows' rounding
  // outgrew the tolerance) the ray starts from the start point, its moving columns set
  // anew to hold the rows.
  if (!incomplete_ || stopped()) return;
  std::vector<double> base = best_.empty() ? start : best_, x;
  for (size_t j = 0; j < std::min(base.size(), p_.shift.size()); ++j) base[j] -= p_.shift[j];
  double value = 0.0;
  const bool ray = best_.empty() ? repairedRay(p_, root_, base, feasTol_, x, value)
                                 : linearRay(p_, root_, base, x, value);
  if (ray) {
    toModelPoint(p_, x);
    return declareUnbounded(x, value);
  }
  // The best point is reported as a local one: the spread starts look for a better one
  // first (a search whose boxes had no usable relaxation may never have left the plain
  // local solve's stationary point).
  if (best_.empty() || rescued || rc_ != QORDA_OK) return;
  spreadStarts(false);
  if (!stopped()) integerSearch(1.0, 2.0, 60.0);
  if (!stopped()) closeByObjectiveRange();
}

// The local integer search (branching on the integers with a local solve at each node,
// as without the global solver) run on a model with integer columns, its point offered:
// the relaxation's points, rounded, may never hold a model of binary products whose
// local search finds good points at once. It runs before the search, with a share of
// the time limit, and again when the search ends without a proof, with the time left.
// Without a time limit it gets as long as the search took so far, within [floor, cap]
// seconds.
void Search::integerSearch(double share, double floor, double cap) {
  if (std::find(p_.integer.begin(), p_.integer.end(), 1) == p_.integer.end()) return;
  const auto now = std::chrono::steady_clock::now();
  double seconds = std::clamp(std::chrono::duration<double>(now - m_.progress.started).count(), floor, cap);
  if (deadline_ != std::chrono::steady_clock::time_point::max())
    seconds = share * std::chrono::duration<double>(deadline_ - now).count();
  if (seconds < 1.0) return;
  Model local = solvableCopy(m_);
  local.cb = Callbacks{};
  setParam(local.params, QORDA_PAR_MIP_TIMLIM, true, static_cast<int>(seconds), 0.0);
  int status = QORDA_STATUS_UNKNOWN2;
  solveMinlp(local, false, status);
  if (local.sol.haveMip && local.sol.mx.size() == static_cast<size_t>(m_.nVars)) offer(local.sol.mx);
}

// The objective's interval over the root box (rows left out, rounded outward) bounds
// every feasible point: when it reaches the cutoff, the incumbent is proven whatever
// boxes the search left (X^3 over [-1e8, 1e8] is at least -1e24, where the incumbent
// lies, though no box near the ends had a relaxation double precision could hold).
void Search::closeByObjectiveRange() {
  std::vector<Interval> iv;
  if (best_.empty() || !forwardIntervals(p_.objective, root_, iv)) return;
  const Interval& v = iv[p_.objective.root()];
  const double low = m_.objSense == 1 ? v.lo : -v.hi;
  if (!(low >= cutoff())) return;
  open_.clear();
  incomplete_ = false;
  unproven_.clear();
  leftAt_ = -1;
  closedBound_ = std::min(low, incumbent_);
}

// True at a check (1024 boxes, then every doubling) when the open boxes are no fewer
// than at the last check and the gap between the incumbent and the global bound has
// closed by less than a thousandth since then (or, without a finite gap, the bound has
// not risen), or has closed at a pace that, kept up, would not close it within
// kProjectedBoxes boxes, at two checks in a row (at one, beyond kHopelessBoxes). The latter is the mark of a dependency
// the intervals do not see (e^x e^y - e^(x+y), a polynomial less its expansion): every
// box's bound lies below the incumbent by an amount that only halves as the boxes do,
// and no box is ever closed.
bool Search::stagnant() {
  if (nodes_ < checkAt_) return false;
  const double bound = globalBound();
  const double now = std::isfinite(incumbent_) && std::isfinite(bound) ? incumbent_ - bound : kInfinity;
  const bool growing = checkAt_ > kFirstStagnationCheck && open_.size() >= checkOpen_;
  bool still = growing;
  if (std::isfinite(checkGap_)) still = still && checkGap_ - now < kStagnantShare * checkGap_;
  else still = still && !std::isfinite(now) && !(bound > checkBound_);
  double projected = 0.0;  // boxes to close the gap at the pace of the last doubling
  if (growing && std::isfinite(checkGap_) && now < checkGap_ && now > gap()) {
    const double doublings = std::log(gap() / now) / std::log(now / checkGap_);
    projected = std::ldexp(static_cast<double>(nodes_), static_cast<int>(std::min(doublings, 60.0)));
  }
  const bool slow = !(projected <= kProjectedBoxes);
  still = still || (slow && (slowBefore_ || !(projected <= kHopelessBoxes)));
  slowBefore_ = slow;
  checkAt_ *= 2;
  checkBound_ = bound;
  checkGap_ = now;
  checkOpen_ = open_.size();
  return still;
}

// Before a model is called infeasible, local solves from a few starts spread over the
// box: a point they find that holds every row within the tolerance is reported (the
// search proved no point holds them exactly, or could not resolve some box).
void Search::rescue() {
  spreadStarts(true);
  if (!best_.empty() && unproven_.empty())
    unproven_ = "the rows hold only within their tolerance at the points found";
  if (!best_.empty()) incomplete_ = true;
}

// Local solves from kRescueStarts points spread over the root box, each offered; with
// untilFound, only until one gives a point.
void Search::spreadStarts(bool untilFound) {
  std::vector<double> start(m_.nVars);
  for (int k = 0; k < kRescueStarts && !(untilFound && !best_.empty()) && !stopped(); ++k) {
    for (int j = 0; j < m_.nVars; ++j) {
      const Interval& x = modelRoot_[j];
      const double t = (k + 1.0) / (kRescueStarts + 1.0);
      const double lo = std::isfinite(x.lo) ? x.lo : std::min(-10.0, x.hi - 10.0);
      const double hi = std::isfinite(x.hi) ? x.hi : std::max(10.0, lo + 20.0);
      // A different fraction of the width per column, so the starts are not on a diagonal.
      const double f = std::fmod(t * (1.0 + 0.618 * j), 1.0);
      start[j] = lo + f * (hi - lo);
    }
    localSolve(root_, start);
  }
}


void Search::storeContinuous(int status) {
  Solution& s = m_.sol;
  NlpOutcome o;
  if (unbounded_) {
    o = std::move(unboundedPoint_);
  } else if (!best_.empty() && rc_ == QORDA_OK) {
    // The multipliers come from a local solve over the model's own bounds started at
    // the point found (not after a limit: it would stop where it starts). Its point
    // replaces the incumbent when it holds every row by this search's own evaluation
    // (within the tolerance scaled by the point's size, as the local solver's own test
    // of its rows is) and is no worse.
    {
      IterationCap cap(m_, kLocalIterations);
      solveLocal(m_, m_.lower, m_.upper, best_, false, o);
    }
    double v = 0.0, size = 1.0;
    for (const double xj : o.x) size = std::max(size, std::fabs(xj));
    const double near = std::max(absGap(), relGap_ * std::fabs(incumbent_));
    if (!o.feasible || !feasibleObjective(m_, user_, o.x, feasTol_ * size, v) || !(v <= incumbent_ + near) ||
        !rowsHoldInOwnTerms(m_, o.x, kOwnSizeShare)) {
      o = NlpOutcome{};
    } else if ((bestExact_ && !exact(o.x)) || rowMissedInOwnUnits(m_, o.x, kOwnUnitsShare) >= 0 ||
               v > incumbent_ + kStoreShare * std::max(objectiveSize_, std::fabs(incumbent_))) {
      // A point holding its rows exactly is replaced only by another such point; the
      // multipliers of a loose one at the same value are kept with it. So is the best
      // point by one worse past rounding or off a row in the row's own units: the claim
      // is of the best point's value (a pool's maximum 0.00054 was reported as
      // 0.000539999454, 1e-6 below it).
      if (v >= incumbent_ - near) {
        o.x = best_;
        rowSlacks(m_, best_, o.slack, o.infeas);
      } else {
        o = NlpOutcome{};
      }
    } else {
      incumbent_ = v;
      storedSolved_ = o.status == QORDA_STATUS_LOCAL_OPT || o.status == QORDA_STATUS_OPTIMAL;
    }
  }
  if (o.x.empty() && !best_.empty()) {
    o.x = best_;
    o.y.assign(m_.nCons, 0.0);
    o.d.assign(m_.nVars, 0.0);
    rowSlacks(m_, best_, o.slack, o.infeas);
  }
  // A result is stored even without a point (a limit before any incumbent), as a local
  // solve stopped without one stores its status: the objective then has no value.
  s.haveLp = true;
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
  // Without a point that holds the rows exactly, the loose point is the answer: a local
  // one at best, as no box was pruned by it.
  bestExact_ = !best_.empty();
  if (best_.empty() && !loose_.empty() && !unbounded_) {
    best_ = loose_;
    incumbent_ = looseValue_;
    incomplete_ = true;
    if (unproven_.empty())
      unproven_ = "the rows hold only within their tolerance at the best point found, and no point near it holds them exactly";
  }
  // A best point beaten by far by points that hold the rows as well as the points that
  // prune boxes do (a pole or a steep term at a row's bound: x^3 >= 0 broken by 1e-13
  // beside (x + 2) / x) is neither an optimum nor a local one: what the search proved
  // rests on the rounding allowed, not on the model. A best point that holds its
  // inequalities as real numbers is a point of the model, and the boxes' bounds hold
  // over every such point: points that break a row (X >= 0 at X = -1e-13, beside 1 / X)
  // say nothing of it.
  std::vector<double> near;
  double nearValue = 0.0;
  const bool beaten = !best_.empty() && !unbounded_ && rc_ == QORDA_OK && !rowsHoldInReals(p_, best_) &&
                      toleranceBeats(p_, best_, incumbent_, kExactTol,
                                     std::max(gap(), kToleranceShare * std::max(1.0, std::fabs(incumbent_))),
                                     near, nearValue);
  if (beaten) {
    incomplete_ = true;
    unproven_ = "points that hold the rows only within their rounding beat the best point found by far "
                "(a pole or a steep term at a row's bound)";
  }
  // Boxes closed within the relaxation's rounding (terms whose size double precision
  // cannot separate by the gaps asked: columns near 1e6 in a cost of 700) may leave the
  // bound further below the best point than the gaps allow: that is no proof.
  if (!beaten && open_.empty() && !incomplete_ && !unbounded_ && rc_ == QORDA_OK && !best_.empty() &&
      incumbent_ - closedBound_ > claimGap()) {
    incomplete_ = true;
    unproven_ = "the relaxation's rounding at the size of the objective's terms is wider than the gaps asked";
  }
  const bool complete = open_.empty() && !incomplete_ && rc_ == QORDA_OK && !unbounded_;
  if (unbounded_) status = QORDA_STATUS_UNBOUNDED;
  else if (!best_.empty() && beaten) status = QORDA_STATUS_FEASIBLE;
  else if (!best_.empty() && complete) status = QORDA_STATUS_OPTIMAL;
  // A point out where the local solver takes its iterates for diverging is where a run
  // stopped, not an optimum found: only a feasible point.
  else if (!best_.empty() && rc_ == QORDA_OK && !unproven_.empty())
    status = pastLocalReach(best_) ? QORDA_STATUS_FEASIBLE : QORDA_STATUS_LOCAL_OPT;
  else if (!best_.empty()) status = QORDA_STATUS_FEASIBLE;
  else if (complete) status = std::isfinite(hurdle_) ? QORDA_STATUS_CUTOFF : QORDA_STATUS_INFEASIBLE;
  // A search that ended by itself, neither finding a point nor proving there is none,
  // reports what a local solve that found none does.
  else if (rc_ == QORDA_OK) status = QORDA_STATUS_LOCAL_INFEAS;
  else status = QORDA_STATUS_UNKNOWN2;
  Solution& s = m_.sol;
  const bool integer = std::count(p_.integer.begin(), p_.integer.end(), 1) > 0;
  if (integer) storeInteger(status);
  else storeContinuous(status);  // may improve the incumbent: the bound comes after
  // A point the search could not prove is a local optimum only where the local solver's
  // conditions hold (all flows 0 of a pool, earning along a feasible direction, is not).
  if (status == QORDA_STATUS_LOCAL_OPT && !integer && !storedSolved_) s.lpStatus = status = QORDA_STATUS_FEASIBLE;
  const double bound = globalBound();
  s.haveGopBound = !unbounded_ && !beaten && std::isfinite(bound) && status != QORDA_STATUS_LOCAL_OPT;
  s.gopBound = s.haveGopBound ? m_.objSense * bound : 0.0;
  if (integer) s.mipBound = s.haveGopBound ? s.gopBound : std::nan("");
  m_.progress.status = status;
  m_.progress.nodes = nodes_;
  m_.progress.active = static_cast<int>(open_.size());
  if (s.haveGopBound) m_.progress.bound = s.gopBound;
  return endCode(status);
}

// The solve's code: a search that stopped by itself and proved nothing says so (no limit
// the caller did not set ends a solve without a word).
int Search::endCode(int status) {
  const bool proven = status == QORDA_STATUS_OPTIMAL || status == QORDA_STATUS_UNBOUNDED ||
                      status == QORDA_STATUS_INFEASIBLE || status == QORDA_STATUS_CUTOFF;
  if (rc_ == QORDA_OK && ownStop_ != OwnStop::kNone && !proven) return searchStopped(m_, ownStop_, nodes_);
  return rc_;
}

// Objective value past which a ray's fall counts as without end, while each step's fall
// stays above this share of the step before (steps of half a decade).
constexpr double kUnboundedValue = 1e15;
constexpr double kSlowingFall = 0.5;
constexpr int kSteadySteps = 6;

// True when every row holds over the whole box: each row has a value at every point of
// it, and its interval lies in its range (within a rounding's width of it).
bool rowsHoldOver(const Problem& p, const Box& box) {
  std::vector<Interval> iv;
  for (int i = 0; i < p.m.nCons; ++i) {
    if (p.m.rowType[i] == 'N') continue;
    // Every point of the box must be a point of the row: one without a value there (a
    // root of a negative number) holds nothing, though the intervals, clipped to the
    // functions' domains, may lie within the row's range.
    if (!forwardIntervals(p.rows[i], box, iv) || !definedOver(p.rows[i], iv)) return false;
    const Interval& v = iv[p.rows[i].root()];
    const Interval range = rowRange(p.m.rowType[i]);
    if (v.lo < range.lo - 1e-9 || v.hi > range.hi + 1e-9) return false;
  }
  return true;
}

// Whether the objective (minimisation sense, by objective) falls without end along the
// ray base + t dir, sampled at t = 10^(k/2): past 1e15, and on for three decades more
// with no step's fall slowing below half the step before. A rise on the way (a cubic
// that climbs before it falls) starts the count again; only the ray's far end counts.
// x and v are the last point and its value.
template <class Objective>
bool fallsWithoutEnd(const Objective& objective, const std::vector<double>& base,
                     const std::vector<double>& dir, std::vector<double>& x, double& value) {
  std::vector<double> at = base;
  double last = kInfinity, lastFall = kInfinity;
  int steady = 0;  // steps in a row past -1e15 whose fall kept up with the one before
  for (int k = 0; k <= 40; ++k) {
    const double t = std::pow(10.0, 0.5 * k);
    for (size_t j = 0; j < at.size(); ++j) at[j] = base[j] + dir[j] * t;
    double v = 0.0;
    if (!objective(at, v)) return false;
    if (v > last) {  // a rise: the fall so far proves nothing
      last = v;
      lastFall = kInfinity;
      steady = 0;
      continue;
    }
    const double fall = last - v;
    last = v;
    // A fall that shrinks by a constant factor from one step to the next has an end
    // (-1e16 X / (1 + X) nears -1e16 and passes -1e15 on the way); one that runs off
    // keeps its steps (a logarithm) or grows them (a power), decade after decade. A
    // fall lost in the rounding of the value keeps up with nothing.
    const bool keepsUp = std::isfinite(lastFall) && fall >= kSlowingFall * lastFall &&
                         fall > 1e-9 * std::fabs(v);
    steady = keepsUp && v < -kUnboundedValue ? steady + 1 : 0;
    lastFall = fall;
    if (v < -kUnboundedValue && steady >= kSteadySteps) {
      x = at;
      value = v;
      return true;
    }
  }
  return false;
}

// Unboundedness along a ray: from the start point (inside the box), a column without a
// finite bound on one side is moved that way, or every such column at once (the
// diagonal: X1 X2 (2 X1 + 2 X2 - 72) grows only when both grow). When intervals prove
// every row holds over the box the ray sweeps, and the objective falls without end
// along it (fallsWithoutEnd), the model is unbounded: x and value (the model's sense)
// are a point far out and its objective.
bool unboundedRay(const Problem& p, const Box& box, std::vector<double>& x, double& value) {
  const Model& m = p.m;
  std::vector<double> base(m.nVars, 0.0);
  for (int j = 0; j < m.nVars; ++j) {
    if (j < static_cast<int>(m.startSet.size()) && m.startSet[j]) base[j] = m.start[j];
    base[j] = std::clamp(base[j], box[j].lo, box[j].hi);
    if (p.integer[j]) base[j] = std::ceil(base[j]);
  }
  Tape tape;
  const UserFn user = userOf(m);
  auto objective = [&](const std::vector<double>& at, double& v) {
    if (tape.record(m.code.data() + m.objBegin, m.objLength, m.numbers, at.data(), user, false) != 0)
      return false;
    v = m.objSense * tape.value();
    return std::isfinite(v);
  };
  // The ray moving the columns dir names (+1 up, -1 down, 0 held), sweeping the box from
  // base out to infinity in those columns.
  auto along = [&](const std::vector<double>& dir) {
    Box ray(m.nVars);
    for (int k = 0; k < m.nVars; ++k)
      ray[k] = dir[k] > 0 ? Interval{base[k], kInfinity}
             : dir[k] < 0 ? Interval{-kInfinity, base[k]} : Interval{base[k], base[k]};
    if (!rowsHoldOver(p, ray) || !fallsWithoutEnd(objective, base, dir, x, value)) return false;
    value *= m.objSense;
    return true;
  };
  std::vector<double> up(m.nVars, 0.0), down(m.nVars, 0.0);
  int ups = 0, downs = 0;
  for (int j = 0; j < m.nVars; ++j) {
    for (int dir : {1, -1}) {
      if ((dir > 0 ? box[j].hi : -box[j].lo) != kInfinity) continue;
      std::vector<double> d(m.nVars, 0.0);
      d[j] = dir;
      if (along(d)) return true;
    }
    if (box[j].hi == kInfinity) { up[j] = 1.0; ++ups; }
    if (box[j].lo == -kInfinity) { down[j] = -1.0; ++downs; }
  }
  return (ups > 1 && along(up)) || (downs > 1 && along(down));
}

}  // namespace

void logLine(Model& m, const std::string& text) {
  std::string line = text;
  if (m.cb.log) m.cb.log(m.self, line.data(), m.cb.logData);
}

bool objectiveBoundedOverBox(Model& m) {
  Problem p(m);
  return (buildProblem(p) == QORDA_OK && objectiveBoundedBelow(p, modelBox(p))) || objectiveBoundedOverRows(m);
}

bool solveGlobal(Model& m, int& status, int& rc) {
  if (!m.sets.empty() || !m.semiIndex.empty()) return solveGlobalWithSets(m, status, rc);
  Problem p(m);
  if (buildProblem(p) != QORDA_OK) return false;
  Box box;
  const bool feasible = rootBox(p, box);
  if (feasible) {
    const std::string why = refusal(p, box, paramDouble(m, kParBoundLimit, 1e10));
    std::vector<double> x;
    double value = 0.0;
    if (!why.empty() && p.unsupported == 0 &&
        (unboundedRay(p, box, x, value) || poleFall(p, box, startPoint(m), kFeasTol, x, value))) {
      clearSolution(m);
      Search s(m, p);
      s.declareUnbounded(x, value);
      rc = s.finish(status);
      return true;
    }
    if (!why.empty() && solveGlobalInLevelBox(m, status, rc)) return true;
    if (!why.empty()) {
      logLine(m, "Global search not possible: " + why +
                     "; the best local optimum found is reported.");
      return false;
    }
  }
  clearSolution(m);
  if (feasible) shiftNarrowColumns(p, box);
  Search s(m, p);
  if (feasible) s.run(box);
  rc = s.finish(status);
  polishStoredPoint(m, status);
  if (!s.unproven().empty() && rc == QORDA_OK && s.hasIncumbent())
    logLine(m, "Global search incomplete: " + s.unproven() +
                   (status == QORDA_STATUS_FEASIBLE ? "; the best point found is reported."
                                                    : "; the best local optimum found is reported."));
  if (status == QORDA_STATUS_LOCAL_INFEAS)
    logLine(m, "Global search incomplete: " +
                   (s.unproven().empty() ? std::string("some box could not be closed") : s.unproven()) +
                   "; no feasible point was found, and none was proven not to exist.");
  return true;
}

}  // namespace qorda::gop
