// Irreducible infeasible sets of models that the linear feasibility tests cannot judge:
// nonlinear rows (each part solved by the local solver, or by the integer nonlinear
// search) and special ordered, cardinality or semicontinuous sets (each part searched
// by branching with its sets). Every test solves a copy of the model that keeps only
// the part's rows and bounds, with a zero objective. Integrality, sets and
// semicontinuous columns always belong to the set. A nonlinear part is first decided
// exactly where it can be: rows that leave its integer columns no whole values, or every
// point of a small integer box tried. A part the local solver calls locally infeasible
// counts as infeasible, so for a model not proven convex the set is irreducible as far
// as the local solver can tell.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <random>

#include "iis_parts.h"
#include "minlp_box.h"
#include "minlp_enumerate.h"
#include "minlp_random.h"
#include "mip_choices.h"
#include "mip_lattice.h"
#include "nlp.h"

namespace qorda {
namespace {

// Nodes of one branching test: a part whose integer columns are unbounded can keep the
// search busy for ever, so a test not settled within this many nodes counts as
// feasible, the member tested is kept (the set stays infeasible) and, for a linear
// part, the search ends saying that its set is not proven irreducible. The deletion
// filters' searches of nonlinear parts stop much sooner (kOpenNodesPerColumn). They are
// ten times the step limit (parameter 5343, 2000: 20,000 nodes; 0 or less: no limit),
// as for the linear searches of mip_solve.cpp.
constexpr long kNodesPerStep = kLinearNodesPerStep;
// A linear part with sets is first branched on within this many nodes; one left open
// has its sets' choices searched one by one (mip_choices.h), each within nodeLimit.
constexpr int kSetNodeLimit = 2000;
// The most choices searched so.
constexpr size_t kChoiceLimit = 256;
// Points times rows a nonlinear part's enumeration may try (a few tenths of a second).
constexpr double kEnumerationLimit = 3e5;
// Integer columns without bounds are held within these distances of their other bound
// (of 0) when a part is enumerated for a point near its bounds: the largest for which
// the points stay within kEnumerationLimit.
constexpr double kEnumerationReach[] = {64.0, 16.0, 4.0};
// Nodes of a filter's test per column and row of the model (at least 100, at most
// nodeLimit).
constexpr long kOpenNodesPerColumn = 20;
// The fewest nodes a thorough test's search from a random start gets.
constexpr int kMinStartNodes = 20;
// Local solves of a part not proven convex before it counts as infeasible.
constexpr int kStarts = 5;
// The thorough test of a part not proven convex: besides the ordinary test, searches
// started at random points within these distances of the origin (a part whose points
// all lie far from the start, such as x y >= 10, x + y <= 2 for free x, y, is found so).
constexpr double kThoroughScales[] = {1.0, 10.0, 100.0, 1000.0, 10.0, 100.0};

// Points times rows the search for a point of a set about to be listed may try.
constexpr double kPointSearchLimit = 1e6;

struct TestRun {
  Budget* budget;
  NodeCap cap;
};

int tickTest(KXmodel, int location, void* data) {
  auto* run = static_cast<TestRun*>(data);
  if (run->cap.stopAt(location)) return 1;
  return run->budget->tick() ? 0 : 1;
}

// The columns a row uses, in any of its parts.
void rowColumns(const RowParts& r, std::vector<char>& used) {
  for (int j : r.cols) used[static_cast<size_t>(j)] = 1;
  for (const QTerm& q : r.quad) used[static_cast<size_t>(q.a)] = used[static_cast<size_t>(q.b)] = 1;
  for (int j : r.nlCols) used[static_cast<size_t>(j)] = 1;
}

class PartSolver {
 public:
  PartSolver(Model& m, Budget& budget)
      : m_(m), budget_(budget), linearize_(static_cast<bool>(m.linearized)) {
    base_.env = m.env;
    base_.self = m.self;
    base_.nVars = m.nVars;
    base_.varType = m.varType;
    base_.lower = m.lower;
    base_.upper = m.upper;
    base_.start = m.start;
    base_.startSet = m.startSet;
    base_.code = m.code;
    base_.numbers = m.numbers;
    base_.objSense = 1;
    base_.objBegin = 0;
    base_.objLength = 0;  // no objective: any point will do
    base_.semiIndex = m.semiIndex;
    base_.semiLower = m.semiLower;
    base_.semiUpper = m.semiUpper;
    base_.sets = m.sets;
    base_.params = m.params;
    base_.cb.user = m.cb.user;
    base_.cb.userData = m.cb.userData;
    base_.loaded = true;
    setParam(base_.params, QORDA_PAR_MIP_USE_HURDLE, true, 0, 0.0);
    setParam(base_.params, QORDA_PAR_NLP_MULTISTART, true, 1, 1.0);
  }

  // From now on every test is the thorough one.
  void beThorough() { thorough_ = true; }
  // The tests so far that a node limit left open.
  int openTests() const { return budget_.unsettled(); }

  // Whether the part has a point, as far as its solver can tell; with `thorough` (or
  // after beThorough) a part not proven convex is also searched from random starts. The
  // search of a nonlinear part runs for up to nodeLimit nodes; one that ends without a
  // point or a proof counts as a point.
  Answer feasible(const Part& p, bool thorough = false) {
    return test(p, thorough, nodeLimit(), Answer::Feasible);
  }
  // A test of the deletion filter: as feasible, but the search of a nonlinear part stops
  // after a number of nodes that grows with the model (openNodes), so that parts whose
  // integer columns the filter left without bounds take seconds, not minutes. A test so
  // left open counts as a point: the member tested stays, the set stays infeasible.
  Answer filterTest(const Part& p) { return test(p, false, openNodes(), Answer::Feasible); }
  // A test of the split: as filterTest, but a test left open counts as no point, so that
  // a member is called sufficient only when a point was found without it.
  Answer splitTest(const Part& p) { return test(p, false, openNodes(), Answer::Infeasible); }
  // The check of the set found: thorough, and a search left open counts as no point (the
  // set had none in the filter's test that let its last member go).
  Answer check(const Part& p) { return test(p, true, openNodes(), Answer::Infeasible); }
  // A point of a nonlinear part, looked for without local solves: every point of its box,
  // or of boxes about its bounds, or random points of growing boxes (randomPoint). False
  // when none was found (for a linear part, which its tests decide exactly, at once).
  bool pointOf(const Part& p, std::vector<double>& x) const {
    const Model work = partModel(p, nullptr);
    if (linearize_ || modelLinear(work)) return false;
    switch (enumeratePoints(work, kEnumerationLimit, 0.0, &x)) {
      case Enumerated::Point: return true;
      case Enumerated::None: return false;
      default: break;
    }
    for (double reach : kEnumerationReach)
      if (enumeratePoints(work, kEnumerationLimit, reach, &x) == Enumerated::Point) return true;
    return randomPoint(work, kPointSearchLimit, x);
  }

 private:
  Model& m_;
  Budget& budget_;
  bool linearize_;  // the model was linearized: so is each part, and solved exactly
  bool thorough_ = false;
  Model base_;

  void leftOpen() { budget_.markUnsettled(); }

  // The nodes of a test that may take them all.
  int nodeLimit() const {
    const long steps = paramInt(m_, QORDA_PAR_SEARCH_STEPLIM, 2000);
    return steps > 0 ? static_cast<int>(std::min(kNodesPerStep * steps, 2147483647L))
                     : std::numeric_limits<int>::max();
  }

  // The nodes of a filter's or split's search of a nonlinear part.
  int openNodes() const {
    const long size = static_cast<long>(m_.nVars) + static_cast<long>(m_.rows.size());
    return static_cast<int>(std::clamp(kOpenNodesPerColumn * size, 100L, static_cast<long>(nodeLimit())));
  }

  // The test: exact where it can be (decidedExactly), else the part's solver within
  // `nodes`; `open` is what a search that neither found a point nor showed there is none
  // counts as.
  Answer test(const Part& p, bool thorough, int nodes, Answer open) {
    if (!budget_.left()) return Answer::Stopped;
    const Model work = partModel(p, nullptr);
    if (const std::optional<Answer> exact = decidedExactly(work)) return *exact;
    // A local solve that finds no point proves nothing once a column has lost a side the
    // model bounds (a point may lie anywhere along it): such a part is infeasible
    // only when its linear rows are; else a filter keeps the member tested.
    if (opensColumns(work)) {
      if (linearRowsInfeasible(work)) return Answer::Infeasible;
      if (open == Answer::Feasible) return Answer::Feasible;
    }
    const Answer answer = feasibleFrom(p, nullptr, nodes, open);
    if (answer != Answer::Infeasible || !(thorough || thorough_) || !mayHaveOtherPoints(p))
      return answer;
    // The searches from random starts share the nodes of one test.
    constexpr int kStartsThorough = static_cast<int>(std::size(kThoroughScales));
    nodes = std::max(kMinStartNodes, nodes / kStartsThorough);
    std::mt19937 gen(20261214);
    for (double scale : kThoroughScales) {
      const std::vector<double> start = randomStart(p, scale, gen);
      const Answer again = feasibleFrom(p, &start, nodes, open);
      if (again != Answer::Infeasible) return again;
    }
    // The search again after a set found had a point: a part is also searched for a
    // point without local solves (pointOf), which found the point the set had.
    std::vector<double> x;
    if (thorough_ && pointOf(p, x)) return Answer::Feasible;
    return Answer::Infeasible;
  }

  // A linear part is decided exactly; a nonlinear one only as far as the starts reach.
  bool mayHaveOtherPoints(const Part& p) const {
    if (linearize_) return false;
    return std::any_of(p.rows.begin(), p.rows.end(),
                       [&](int i) { return !m_.rows[static_cast<size_t>(i)].linear(); });
  }

  // A point within the part's bounds, each column drawn within `scale` of 0 (or within
  // `scale` of the bound that keeps it away from 0).
  std::vector<double> randomStart(const Part& p, double scale, std::mt19937& gen) const {
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<double> x(static_cast<size_t>(m_.nVars));
    for (size_t j = 0; j < x.size(); ++j) {
      const double lo = p.lowerOn[j] ? m_.lower[j] : -kInf;
      const double up = p.upperOn[j] ? m_.upper[j] : kInf;
      double v = scale * u(gen);
      if (lo > -kInf && lo > v) v = lo + scale * std::fabs(u(gen));
      if (up < kInf && up < v) v = std::max(lo, up - scale * std::fabs(u(gen)));
      x[j] = v;
    }
    return x;
  }

  // Whether a nonlinear part leaves a column its rows or sets use open on a side where
  // the model bounds it, once the part's rows have narrowed its box (the bound dropped
  // from the part, and its rows do not bound the column again).
  bool opensColumns(const Model& work) const {
    if (linearize_ || modelLinear(work)) return false;
    std::vector<double> lo, up;
    if (!partBox(work, lo, up)) return false;  // no point: decided exactly already
    std::vector<char> used(static_cast<size_t>(m_.nVars), 0);
    for (const RowParts& r : work.rows) rowColumns(r, used);
    for (const SosSet& set : work.sets)
      for (int j : set.members) used[static_cast<size_t>(j)] = 1;
    for (int j : work.semiIndex) used[static_cast<size_t>(j)] = 0;  // 0 or its range
    for (size_t j = 0; j < used.size(); ++j) {
      if (!used[j]) continue;
      if ((!isInf(m_.lower[j]) && isInf(lo[j])) || (!isInf(m_.upper[j]) && isInf(up[j])))
        return true;
    }
    return false;
  }

  // Whether the part's linear rows alone, with its bounds, integrality and sets, have no
  // point, as Clp or Cbc settle it within the filter's nodes.
  bool linearRowsInfeasible(const Model& work) {
    Model linear = work;
    linear.rows.clear();
    linear.rowType.clear();
    linear.rowBegin.clear();
    linear.rowLength.clear();
    for (size_t i = 0; i < work.rows.size(); ++i) {
      if (!work.rows[i].linear()) continue;
      linear.rows.push_back(work.rows[i]);
      linear.rowType.push_back(work.rowType[i]);
      linear.rowBegin.push_back(work.rowBegin[i]);
      linear.rowLength.push_back(work.rowLength[i]);
    }
    if (linear.rows.empty()) return false;
    linear.nCons = static_cast<int>(linear.rows.size());
    limit(linear);
    bool capped = false;
    return run(linear, openNodes(), capped) == Answer::Infeasible && !capped;
  }

  // A nonlinear part decided without local solves: rows that leave the integer columns
  // no whole values (-X2 - 3 X3 - 2 X4 - 3 X2 X4 = 4.5, which local solves over columns
  // without bounds searched for minutes), or every point of a small box tried.
  std::optional<Answer> decidedExactly(const Model& work) const {
    if (linearize_ || modelLinear(work)) return std::nullopt;
    if (wholeValuesExcluded(work)) return Answer::Infeasible;
    switch (enumeratePoints(work, kEnumerationLimit)) {
      case Enumerated::Point: return Answer::Feasible;
      case Enumerated::None: return Answer::Infeasible;
      case Enumerated::Undecided: return std::nullopt;
      case Enumerated::TooMany: break;
    }
    // Integer columns the rows leave open: split over the bounded ones, each split
    // enumerated over the box its rows then leave.
    switch (enumerateBySplitting(work, kEnumerationLimit)) {
      case Enumerated::Point: return Answer::Feasible;
      case Enumerated::None: return Answer::Infeasible;
      default: break;
    }
    // Else a point near the bounds they have is looked for among whole values; finding
    // none there proves nothing.
    for (double reach : kEnumerationReach) {
      const Enumerated near = enumeratePoints(work, kEnumerationLimit, reach);
      if (near == Enumerated::Point) return Answer::Feasible;
      if (near != Enumerated::TooMany) break;
    }
    return std::nullopt;
  }

  // The part as a model of its own: its rows and bounds, from the model's start or from
  // `start`.
  Model partModel(const Part& p, const std::vector<double>* start) const {
    Model work = base_;
    if (start) {
      work.start = *start;
      work.startSet.assign(start->size(), 1);
    }
    for (int i : p.rows) {
      const auto k = static_cast<size_t>(i);
      work.rows.push_back(m_.rows[k]);
      work.rowType.push_back(m_.rowType[k]);
      work.rowBegin.push_back(m_.rowBegin[k]);
      work.rowLength.push_back(m_.rowLength[k]);
    }
    work.nCons = static_cast<int>(p.rows.size());
    for (size_t j = 0; j < static_cast<size_t>(m_.nVars); ++j) {
      if (!p.lowerOn[j]) work.lower[j] = -kInf;
      if (!p.upperOn[j]) work.upper[j] = kInf;
      // A binary column without one of its bounds is a general integer, as the set
      // is listed (@GIN and the bounds it keeps).
      if (work.varType[j] == 'B' && (!p.lowerOn[j] || !p.upperOn[j])) work.varType[j] = 'I';
    }
    return work;
  }

  // The part's test by its solver, from the model's start or from `start`.
  Answer feasibleFrom(const Part& p, const std::vector<double>* start, int nodes, Answer open) {
    if (!budget_.left()) return Answer::Stopped;
    Model work = partModel(p, start);
    limit(work);
    if (linearWithSets(work)) return linearTest(work);
    bool capped = false;
    if (linearize_ || modelLinear(work)) {
      const Answer answer = run(work, nodeLimit(), capped);
      // A linear set is claimed irreducible only when every test settled.
      if (capped) leftOpen();
      return answer;
    }
    // A nonlinear set is irreducible only as far as its solvers tell.
    bool point = false;
    const Answer answer = run(work, nodes, capped, &point);
    return answer == Answer::Feasible && !point ? open : answer;
  }

  // One solve of the part within `nodes` branching nodes; `capped` says the limit left
  // it open (then Feasible), `point` (when given) that the solve ended at a point.
  Answer run(Model& work, int nodes, bool& capped, bool* point = nullptr) {
    TestRun test{&budget_, NodeCap{nodes}};
    work.cb.progress = tickTest;
    work.cb.progressData = &test;
    int status = QORDA_STATUS_UNKNOWN2;
    const int rc = solve(work, status);
    budget_.spend(work.progress.iterations);
    // A linear search (no point asked) stopped at its own step limit, ten nodes a step
    // as the test's cap, is left open as one that cap stopped; a nonlinear search's
    // step limit keeps its point, judged below.
    capped = test.cap.reached || (rc == QORDA_ERR_STEP_LIMIT && !point);
    if (capped) return Answer::Feasible;
    if (!budget_.left()) return Answer::Stopped;
    if (rc == QORDA_ERR_TIME_LIMIT || rc == QORDA_ERR_ITERATION_LIMIT) {
      budget_.stopWith(rc);
      return Answer::Stopped;
    }
    if (status == QORDA_STATUS_INFEASIBLE || status == QORDA_STATUS_LOCAL_INFEAS)
      return Answer::Infeasible;
    if (point)
      *point = solvedStatus(status) || status == QORDA_STATUS_FEASIBLE ||
               status == QORDA_STATUS_BASIC_OPT || status == QORDA_STATUS_UNBOUNDED;
    // A point, or no answer: the member tested is kept, which errs towards a larger set.
    return Answer::Feasible;
  }

  bool linearWithSets(const Model& work) const {
    return !linearize_ && (!work.sets.empty() || !work.semiIndex.empty()) && modelLinear(work);
  }

  // A linear part with sets: branched on with the sets within kSetNodeLimit nodes, and
  // when that leaves it open, each choice of its sets searched without them. Only a
  // choice that its own search leaves open leaves the part unsettled.
  Answer linearTest(Model& work) {
    bool capped = false;
    const Answer first = run(work, kSetNodeLimit, capped);
    if (!capped) return first;
    std::vector<SetChoice> choices;
    if (!setChoices(work, work.lower, work.upper, kChoiceLimit, choices)) {
      leftOpen();
      return Answer::Feasible;
    }
    Model plain = work;
    plain.sets.clear();
    plain.semiIndex.clear();
    plain.semiLower.clear();
    plain.semiUpper.clear();
    bool open = false;
    for (const SetChoice& c : choices) {
      plain.lower = c.lower;
      plain.upper = c.upper;
      const Answer answer = run(plain, nodeLimit(), capped);
      if (answer == Answer::Stopped) return answer;
      if (capped) open = true;
      else if (answer == Answer::Feasible) return answer;
    }
    if (!open) return Answer::Infeasible;
    leftOpen();
    return Answer::Feasible;
  }

  // The search's remaining iterations and seconds as the part's own limits.
  void limit(Model& work) const {
    const int iterations = budget_.iterationsLeft();
    if (iterations < 2147483647) {
      setParam(work.params, QORDA_PAR_NLP_ITERLIM, true, iterations, iterations);
      setParam(work.params, QORDA_PAR_LP_ITERLIM, true, iterations, iterations);
      setParam(work.params, QORDA_PAR_MIP_ITERLIM, false, iterations, iterations);
    }
    const double seconds = budget_.secondsLeft();
    if (seconds < 1e9) {
      const int s = std::max(1, static_cast<int>(std::ceil(seconds)));
      setParam(work.params, QORDA_PAR_LP_TIMLIM, true, s, s);
      setParam(work.params, QORDA_PAR_MIP_TIMLIM, true, s, s);
    }
  }

  int solve(Model& work, int& status) const {
    if (linearize_) {
      linearizeOnLoad(work);
      if (int rc = 0; linearizedUsable(work) && solveLinearized(work, status, rc)) return rc;
    }
    if (modelLinear(work)) {
      if (int rc = checkSolverNumbers(work); rc != QORDA_OK) return rc;
      return needsBranching(work) ? solveMip(work, status)
                                  : solveLp(work, QORDA_METHOD_AUTO, status);
    }
    const bool proven = checkConvexity(work) == QORDA_OK;
    // Without a proof one start calls too many parts infeasible (x y >= 5 from 0, 0):
    // a few more look elsewhere before the part counts as infeasible.
    if (!proven) setParam(work.params, QORDA_PAR_NLP_MULTISTART, true, kStarts, kStarts);
    return needsBranching(work) ? solveMinlp(work, proven, status)
                                : solveNlp(work, proven, status);
  }
};

// The finite bounds of the columns of the rows (and of every set member and
// semicontinuous column, whose restrictions stay in the set).
std::vector<std::pair<int, int>> boundsOf(const Model& m, const std::vector<int>& rows) {
  std::vector<char> used(static_cast<size_t>(m.nVars), 0);
  for (int i : rows) rowColumns(m.rows[static_cast<size_t>(i)], used);
  for (const SosSet& set : m.sets)
    for (int j : set.members) used[static_cast<size_t>(j)] = 1;
  for (int j : m.semiIndex) used[static_cast<size_t>(j)] = 1;
  std::vector<std::pair<int, int>> bounds;
  for (int j = 0; j < m.nVars; ++j) {
    if (!used[static_cast<size_t>(j)]) continue;
    if (!isInf(m.lower[static_cast<size_t>(j)])) bounds.emplace_back(j, -1);
    if (!isInf(m.upper[static_cast<size_t>(j)])) bounds.emplace_back(j, 1);
  }
  return bounds;
}

// The end of a search that ran its course: a test that its node limit (the step limit,
// parameter 5343) left open kept its member, so the set is infeasible but not proven
// irreducible, which the search says with the step limit's code.
int settled(const Model& m, const Budget& budget) {
  return budget.unsettled() > 0 ? linearStepLimitReached(m) : QORDA_OK;
}

// The bounds of the model that x breaks on the columns of the set's rows and sets and
// that the set leaves out, put back in it among its necessary members; false when x
// breaks none.
bool keepBroken(Model& m, Found& f, const std::vector<double>& x) {
  const size_t before = f.bounds.size();
  const auto listed = [&](int j, int kind) {
    return std::find(f.bounds.begin(), f.bounds.end(), std::make_pair(j, kind)) != f.bounds.end();
  };
  std::vector<char> used(static_cast<size_t>(m.nVars), 0);
  for (int i : f.rows) rowColumns(m.rows[static_cast<size_t>(i)], used);
  for (const SosSet& set : m.sets)
    for (int j : set.members) used[static_cast<size_t>(j)] = 1;
  for (int j : m.semiIndex) used[static_cast<size_t>(j)] = 0;  // 0 or its range, not its bounds
  for (int j = 0; j < m.nVars; ++j) {
    const auto k = static_cast<size_t>(j);
    if (!used[k]) continue;
    if (!isInf(m.lower[k]) && x[k] < m.lower[k] - 1e-9 && !listed(j, -1)) f.bounds.emplace_back(j, -1);
    if (!isInf(m.upper[k]) && x[k] > m.upper[k] + 1e-9 && !listed(j, 1)) f.bounds.emplace_back(j, 1);
  }
  if (f.bounds.size() == before) return false;
  storeIis(m, f, m.iis.sufficientRows, m.iis.sufficientCols);
  return true;
}

// The last check of a set about to be listed: a point of it found away from the bounds
// it dropped (a local solve from near them missed it) puts back the bounds the point
// breaks, and the set is looked through again. False when a point keeps every bound of
// the model: the set's rows lack one.
bool keepBoundsBack(Model& m, Found& f, const PartSolver& solver) {
  std::vector<double> x;
  while (solver.pointOf(partOf(m, f), x))
    if (!keepBroken(m, f, x)) return false;
  return true;
}

// When the rows found a second time have a point within the model's bounds too: the
// tests of the parts disagree (a part called infeasible has a point), which no limit
// caused. The whole model's rows and bounds are then the set kept, not proven
// irreducible, and the search ends as the linear one whose second set has a point does
// (2019); unless the whole model has a point as well (then there is no set).
int wholeModelAsSet(Model& m, const PartSolver& solver, bool& infeasible) {
  std::vector<double> x;
  m.iis = IrreducibleSet{};
  if (solver.pointOf(wholeModel(m), x)) {
    infeasible = false;
    return QORDA_OK;
  }
  Found whole;
  whole.rows = wholeModel(m).rows;
  whole.bounds = boundsOf(m, whole.rows);
  storeIis(m, whole, 0, 0);
  return QORDA_ERR_NUMERIC;
}

int searchBySolves(Model& m, int level, bool& infeasible) {
  Budget budget(m);
  PartSolver solver(m, budget);
  m.iis = IrreducibleSet{};
  Found f;
  f.rows = wholeModel(m).rows;
  // A model with a point has no infeasible set.
  Answer whole = solver.feasible(wholeModel(m));
  if (whole == Answer::Stopped) return budget.code();
  if (whole == Answer::Feasible) return QORDA_OK;
  infeasible = true;
  const FeasibilityTest feasible = [&](const Part& p) { return solver.filterTest(p); };
  const FeasibilityTest split = [&](const Part& p) { return solver.splitTest(p); };
  const auto bounds = [&](const std::vector<int>& rows) { return boundsOf(m, rows); };
  if (!reduceIis(m, f, level, feasible, bounds, &split)) return budget.code();
  // The set found is searched once more from many starts, and for points away from the
  // bounds it dropped. A set with a point within the model's bounds (a local solve that
  // missed it let a row go) is searched for again with that test throughout, from the
  // whole model.
  // A check cut short by the limits leaves the set as the ordinary tests found it, as
  // does one that a node limit left open (the set had no point in the test that let its
  // last member go).
  const int openBefore = solver.openTests();
  const Answer check = solver.check(partOf(m, f));
  if (check == Answer::Stopped) return settled(m, budget);
  if ((check == Answer::Infeasible || solver.openTests() > openBefore) && keepBoundsBack(m, f, solver))
    return settled(m, budget);
  solver.beThorough();
  whole = solver.feasible(wholeModel(m));
  infeasible = whole == Answer::Infeasible;
  m.iis = IrreducibleSet{};
  if (whole != Answer::Infeasible) return whole == Answer::Stopped ? budget.code() : QORDA_OK;
  Found again;
  again.rows = wholeModel(m).rows;
  if (!reduceIis(m, again, level, feasible, bounds, &split)) return budget.code();
  if (keepBoundsBack(m, again, solver)) return settled(m, budget);
  return wholeModelAsSet(m, solver, infeasible);
}

}  // namespace

int findIisBySolves(Model& m, int level) {
  bool infeasible = false;
  const int rc = searchBySolves(m, level, infeasible);
  // A set without rows and bounds is the sets' own conflict, not a model with a point.
  if (rc == QORDA_OK && infeasible && m.iis.rows.empty() && m.iis.cols.empty()) return kErrSetsAlone;
  return rc;
}

}  // namespace qorda
