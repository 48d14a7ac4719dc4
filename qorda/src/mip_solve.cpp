// Mixed-integer programs solved by Cbc over Clp: integers, special ordered and
// cardinality sets, semicontinuous columns, priorities, start point, hurdle, gaps,
// limits, callbacks; and the duals of the LP with the integers fixed.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>

#include <coin/CbcEventHandler.hpp>
#include <coin/CbcBranchActual.hpp>
#include <coin/CbcHeuristic.hpp>
#include <coin/CbcHeuristicDiveCoefficient.hpp>
#include <coin/CbcHeuristicFPump.hpp>
#include <coin/CbcHeuristicGreedy.hpp>
#include <coin/CbcHeuristicRINS.hpp>
#include <coin/CbcModel.hpp>
#include <coin/CbcTree.hpp>
#include <coin/CglClique.hpp>
#include <coin/CglFlowCover.hpp>
#include <coin/CglGomory.hpp>
#include <coin/CglKnapsackCover.hpp>
#include <coin/CglMixedIntegerRounding2.hpp>
#include <coin/CglProbing.hpp>
#include <coin/CglTwomir.hpp>
#include <coin/CglZeroHalf.hpp>
#include <coin/ClpEventHandler.hpp>
#include <coin/ClpFactorization.hpp>
#include <coin/ClpSimplex.hpp>
#include <coin/CoinTime.hpp>
#include <coin/OsiClpSolverInterface.hpp>

#include "coin_glue.h"
#include "lp_claim.h"
#include "mip_claim.h"
#include "mip_choices.h"
#include "mip_lattice.h"
#include "mip_objective_scale.h"
#include "mip_program.h"
#include "mip_set_ray.h"
#include "mip_sets.h"
#include "nlp.h"
#include "param_table.h"
#include "tiny_rows.h"

namespace qorda {
namespace {

constexpr double kNoBound = 1e300;  // Cbc's best possible value when it has none
constexpr int kParSwitchCap = 5355;  // the cap of a cardinality switch's bound
// The largest bound a switch row takes (beyond it Clp does not separate the coefficient
// from the others): a member bounded no closer is cut to the cap, or with no cap kept by
// the set's branching alone.
constexpr double kLargestSwitch = 1e10;

// The integer time limit in wall seconds. Cbc counts CPU seconds unless told otherwise:
// on a loaded machine a limit of 10 then ended after 17 seconds.
void limitWallSeconds(const Model& m, CbcModel& cbc) {
  cbc.setUseElapsedTime(true);
  cbc.setMaximumSeconds(integerSeconds(m));
}

// Cbc reports objective values in its solver's current sense, which is flipped to a
// minimisation while the search runs; this gives them in the model's own sense.
double inModelSense(const CbcModel& cbc, const Model& m, double v) {
  return v * cbc.solver()->getObjSense() * (m.objSense == -1 ? -1.0 : 1.0);
}

// Nodes searched without an incumbent in a model with an integer column without finite
// bounds, after which the search ends as at a node limit (2016, no solution, nothing
// proven): over such columns a model without a point that no exact test settles keeps a
// branch and bound busy for ever, diving ever deeper, and each node costs more than the
// last (the search for a point of two free integers between 2 x - 2 y >= 1 and
// 3 x - 3 y <= 2: 5,000 nodes took 1.1 s, 20,000 took 24 s, 40,000 took 162 s). A model with an incumbent, or whose
// integer columns are all bounded, searches on. The search for any point of a model
// whose relaxation runs off (zero objective: a point ends it) gets fewer.
// The step limit (parameter 5343, 2000 by default) counts the nodes of the nonlinear
// and semidefinite searches, each a local solve or a semidefinite run; the linear
// search's nodes cost far less, and it takes ten times as many (20,000 by default:
// kLinearNodesPerStep).

// The nodes of a linear search's own cap; 0 for none (a step limit of 0 or less).
long linearStepLimit(const Model& m) {
  const int steps = paramInt(m, QORDA_PAR_SEARCH_STEPLIM, 2000);
  return steps > 0 ? kLinearNodesPerStep * steps : 0;
}

// The same search ends sooner when its nodes lie deep: the sum of their depths is the
// work Cbc spends rebuilding each node from the root, up to this much a node of the
// limit (2e6 at 20,000 nodes).
constexpr double kNoPointDepthsPerNode = 100.0;
constexpr int kNoPointFeasibilityNodes = 5000;

// Why a search ended early, shared by every copy of its event handler.
struct SearchEnd {
  long noPointNodes = 0;  // 0: no such limit
  double depths = 0.0;    // summed over the nodes seen
  bool noPointLimit = false;
};

// Bounds of an integer column at or beyond which a branch and bound over it takes as
// long as over a column without bounds: it ends only after a number of nodes of the
// order of the range (2 x - 2 y = 1 over 0..1e10 never ended).
constexpr double kEndlessIntegerBound = 1e9;

// Whether some integer column has no finite bound (or one past kEndlessIntegerBound): a
// branch and bound over such a column never proves that the model has no point, so the
// rows must (mip_lattice.h). Models whose integer columns are all bounded closer are
// left to the search, which ends.
bool integerColumnUnbounded(const Model& m, const LpArrays& a) {
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j]) &&
        (a.collb[j] <= -kEndlessIntegerBound || a.colub[j] >= kEndlessIntegerBound))
      return true;
  return false;
}

// Progress after every node, the incumbent callback for every new solution, the stop
// request and the node limit without an incumbent; calls made from heuristics'
// sub-models are ignored. The iterations counted
// include those of the root LP solved before the search (rootIterations). The relative gap applies
// once the seconds of parameter 5301 have passed: until then only a proof (or the
// absolute gap) ends the search (relativeGapFromStart gives the gap to start with).
class MipEvents : public CbcEventHandler {
 public:
  MipEvents(SolveRun& run, const CbcModel* main, SearchEnd& end, int rootIterations = 0)
      : run_(&run), main_(main), end_(&end), gapAfter_(paramInt(*run.model, QORDA_PAR_MIP_RELGAP_AFTER, 0)),
        rootIterations_(rootIterations), start_(std::chrono::steady_clock::now()) {}
  CbcAction event(CbcEvent which) override {
    if (model_ != main_) return noAction;
    if (run_->stopped) return stop;
    Model& m = *run_->model;
    if (which == solution || which == heuristicSolution) return incumbent(m);
    if (which == endSearch) record(m);
    if (which != node && which != treeStatus) return noAction;
    record(m);
    switchToRelativeGap(m);
    if (noPointLimitReached()) return stop;
    return run_->tick() ? stop : noAction;
  }
  CbcEventHandler* clone() const override { return new MipEvents(*this); }

 private:
  SolveRun* run_;
  const CbcModel* main_;
  SearchEnd* end_;
  int gapAfter_;  // seconds; below 1 the gap applied from the start
  int rootIterations_;
  std::chrono::steady_clock::time_point start_;

  bool noPointLimitReached() {
    if (end_->noPointNodes <= 0 || model_->bestSolution()) return false;
    end_->depths += model_->currentDepth();
    if (model_->getNodeCount() < end_->noPointNodes &&
        end_->depths < kNoPointDepthsPerNode * static_cast<double>(end_->noPointNodes))
      return false;
    end_->noPointLimit = true;
    return true;
  }

  void switchToRelativeGap(const Model& m) {
    if (gapAfter_ < 1) return;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
    if (elapsed.count() < gapAfter_) return;
    model_->setAllowableFractionGap(paramDouble(m, QORDA_PAR_MIP_RELGAP, 1e-6));
    gapAfter_ = 0;
  }

  void record(Model& m) {
    Progress& p = m.progress;
    p.nodes = model_->getNodeCount();
    p.iterations = rootIterations_ + model_->getIterationCount();
    p.active = model_->tree() ? model_->tree()->size() : 0;
    p.bound = inModelSense(*model_, m, model_->getBestPossibleObjValue()) + m.objective.constant;
    if (!model_->bestSolution()) return;  // no incumbent yet: best stays "none" (kInf)
    // A preprocessed search has fewer columns than the model: its solution cannot be
    // priced with the model's objective, and its own objective value is taken instead.
    p.best = model_->getNumCols() == m.nVars
                 ? objectiveAt(m, model_->bestSolution())
                 : inModelSense(*model_, m, model_->getObjValue()) + m.objective.constant;
  }

  static double objectiveAt(const Model& m, const double* x) {
    double obj = m.objective.constant;
    for (size_t k = 0; k < m.objective.cols.size(); ++k)
      obj += m.objective.coefs[k] * x[m.objective.cols[k]];
    return obj;
  }

  // A preprocessed search runs on fewer columns than the model's: its incumbents are
  // not the model's solutions, and the final one is passed after the search.
  CbcAction incumbent(Model& m) {
    record(m);
    if (!m.cb.mip || !model_->bestSolution() || model_->getNumCols() != m.nVars) return noAction;
    return passIncumbent(*run_, model_->bestSolution()) ? stop : noAction;
  }

 public:
  // Hands a solution of the model's columns to the MIP callback; true when it asks to stop.
  static bool passIncumbent(SolveRun& run, const double* solution) {
    Model& m = *run.model;
    std::vector<double> x(solution, solution + m.nVars);
    run.incumbentPassed = true;
    run.passedObjective = objectiveAt(m, x.data());
    if (m.cb.mip(m.self, m.cb.mipData, run.passedObjective, x.data()) != 0) run.stopped = true;
    return run.stopped;
  }
};

// After a preprocessed search the callback has not seen the solution the driver mapped
// back to the model's columns: it gets it now.
void passFinalIncumbent(SolveRun& run, const CbcModel& cbc) {
  const Model& m = *run.model;
  if (!m.cb.mip || !cbc.bestSolution() || cbc.getNumCols() < m.nVars) return;
  const double final = inModelSense(cbc, m, cbc.getObjValue()) + m.objective.constant;
  if (run.incumbentPassed && std::fabs(run.passedObjective - final) <= 1e-9 * std::max(1.0, std::fabs(final)))
    return;
  MipEvents::passIncumbent(run, cbc.bestSolution());
}

// A column bounded only by a row of its own (x <= 1 written as a constraint) would
// take the big M as its switch bound, and a switch that large misleads the search (a
// cardinality-2 model of four such columns came out 0, not 7): such rows become bounds.
void boundBySingletonRows(OsiClpSolverInterface& s) {
  const CoinPackedMatrix& rows = *s.getMatrixByRow();
  const double* rowLower = s.getRowLower();
  const double* rowUpper = s.getRowUpper();
  for (int i = 0; i < s.getNumRows(); ++i) {
    if (rows.getVectorSize(i) != 1) continue;
    const CoinBigIndex k = rows.getVectorFirst(i);
    const int j = rows.getIndices()[k];
    const double a = rows.getElements()[k];
    if (a == 0.0) continue;
    double lo = (a > 0 ? rowLower[i] : rowUpper[i]) / a;
    double up = (a > 0 ? rowUpper[i] : rowLower[i]) / a;
    if (rowLower[i] <= -COIN_DBL_MAX) (a > 0 ? lo : up) = a > 0 ? -COIN_DBL_MAX : COIN_DBL_MAX;
    if (rowUpper[i] >= COIN_DBL_MAX) (a > 0 ? up : lo) = a > 0 ? COIN_DBL_MAX : -COIN_DBL_MAX;
    s.setColBounds(j, std::max(lo, s.getColLower()[j]), std::min(up, s.getColUpper()[j]));
  }
}

// A member of an SOS1 or SOS2 set with a side that the rows do not bound within
// kLargestSwitch is `loose`; with a cap M > 0 that side is cut to M, as a cardinality
// member's switch is: the search then proves nothing beyond M (a model whose relaxation
// runs off only where the set forbids it, with too many choices to search one by one,
// had no search at all).
void capOrderedMember(OsiClpSolverInterface& s, const ImpliedBounds& implied, int j, double cap, bool* loose) {
  const bool lowLoose = std::fabs(implied.lower[j]) > kLargestSwitch;
  const bool upLoose = std::fabs(implied.upper[j]) > kLargestSwitch;
  if ((lowLoose || upLoose) && loose) *loose = true;
  if (cap <= 0.0) return;
  const double lower = s.getColLower()[j], upper = s.getColUpper()[j];
  // Never past the column's other end: a member of 5e8 and more is held at 5e8.
  s.setColBounds(j, lowLoose ? std::max(lower, std::min(-cap, upper)) : lower,
                 upLoose ? std::min(upper, std::max(cap, lower)) : upper);
}

// Columns added for cardinality sets are binaries z with l*z <= x <= u*z (their indexes
// go to `switches`, beside the sets); the SOS3 rows make exactly one member 1. The switch
// alone is not exact: z within the integrality tolerance of 0 still lets x reach
// u * tolerance, so the set's own branching object (mip_sets.cpp) judges the members.
// u and l are the member's bounds as the rows imply them (not the cap: the exact answer
// must not depend on it). A side with no such bound within kLargestSwitch gets no switch
// row when cap is 0: the set's branching alone keeps the member (`loose` is set). With a
// cap M > 0 that side is cut to M, and the search then proves its optimum only over
// members within M.
void addSetRows(const Model& m, OsiClpSolverInterface& s, SetSwitches* switches, double cap,
                bool* loose) {
  const bool cardinality = std::any_of(m.sets.begin(), m.sets.end(),
                                       [](const SosSet& set) { return set.type == 4; });
  const bool ordered = std::any_of(m.sets.begin(), m.sets.end(),
                                   [](const SosSet& set) { return set.type == 1 || set.type == 2; });
  if (cardinality) boundBySingletonRows(s);
  const ImpliedBounds implied = cardinality || ordered ? rowImpliedBounds(s) : ImpliedBounds{};
  if (switches) switches->assign(m.sets.size(), {});
  for (size_t k = 0; k < m.sets.size(); ++k) {
    const SosSet& set = m.sets[k];
    if (set.type == 1 || set.type == 2) {
      for (int j : set.members) capOrderedMember(s, implied, j, cap, loose);
    } else if (set.type == 3) {
      CoinPackedVector row;
      for (int j : set.members) {
        row.insert(j, 1.0);
        s.setInteger(j);
        s.setColBounds(j, std::max(0.0, s.getColLower()[j]), std::min(1.0, s.getColUpper()[j]));
      }
      s.addRow(row, 1.0, 1.0);
    } else if (set.type == 4) {
      CoinPackedVector card;
      for (int j : set.members) {
        int z = s.getNumCols();
        s.addCol(CoinPackedVector(), 0.0, 1.0, 0.0);
        s.setInteger(z);
        if (switches) (*switches)[k].push_back(z);
        for (const bool upper : {true, false}) {
          const double end = upper ? implied.upper[j] : implied.lower[j];
          const bool within = std::fabs(end) <= kLargestSwitch;
          if (!within && loose) *loose = true;
          if (!within && cap <= 0.0) continue;
          const double b = within ? end : std::copysign(cap, end);
          if (b == 0.0) continue;  // x <= 0 z or x >= 0 z: the column's own bound
          CoinPackedVector r;
          r.insert(j, 1.0);
          r.insert(z, -b);
          if (upper) s.addRow(r, -COIN_DBL_MAX, 0.0);
          else s.addRow(r, 0.0, COIN_DBL_MAX);
        }
        card.insert(z, 1.0);
      }
      s.addRow(card, -COIN_DBL_MAX, set.card);
    }
  }
}

// One row per excluded binary solution: at least one binary column differs from it,
// sum of x over the columns at 0 minus sum over the columns at 1 >= 1 - (columns at 1).
void addExclusionRows(const Model& m, OsiClpSolverInterface& s) {
  if (m.excluded.empty()) return;
  std::vector<int> binaries;
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j])) binaries.push_back(j);
  std::vector<char> atOne(m.nVars, 0);
  for (const std::vector<int>& ones : m.excluded) {
    for (int j : ones) atOne[j] = 1;
    CoinPackedVector row;
    for (int j : binaries) row.insert(j, atOne[j] ? -1.0 : 1.0);
    s.addRow(row, 1.0 - static_cast<double>(ones.size()), COIN_DBL_MAX);
    for (int j : ones) atOne[j] = 0;
  }
}

// Rows up to which the LU factorization of our own searches is dense. Clp's sparse
// factorization sizes its work areas with a fixed floor of tens of thousands of
// elements, half a megabyte and more however small the model; strong branching copies it for every candidate and
// the Gomory generator builds one at every node. On a model of a few rows those
// blocks are allocated and freed thousands of times a second, and the C library
// grows and trims its heap for each (75% of the time on small knapsacks). The dense
// factorization is sized by the rows.
// The searches of Cbc's own program keep Clp's default factorization, as that program
// does: the dense LU takes other pivots, and the program's preprocessing, heuristics
// and strong branching then take another path (a set partitioning model of 36 rows
// and 87,482 columns took 50 nodes with it, 2 with the program's choice).
constexpr int kDenseRows = 40;

void factorizeSmallModelsDense(OsiClpSolverInterface& s) {
  s.getModelPtr()->factorization()->setGoDenseThreshold(kDenseRows);
}

bool hasEqualityRow(const Model& m) {
  return std::find(m.rowType.begin(), m.rowType.end(), 'E') != m.rowType.end();
}

// Pure integer models with equality rows: assignment and partitioning structure.
bool assignmentShape(const Model& m) {
  return integerCount(m) == m.nVars && hasEqualityRow(m);
}

// Two-step MIR and zero-half cuts at the root for models of assignment shape: they cut
// the search of a generalized assignment to a third; on knapsacks they only cost time.
// Two-step MIR cuts are left out on models with a column unbounded below: with probing
// and Gomory cuts beside them they cut off the optimum of a small model of free
// integer columns and equality rows (127 proven optimal where 9 is feasible).
bool unboundedBelow(const Model& m) {
  return std::any_of(m.lower.begin(), m.lower.end(), [](double v) { return v <= -kInf; });
}

void addRootCuts(const Model& m, CbcModel& cbc) {
  if (!assignmentShape(m)) return;
  CglTwomir twomir;
  if (!unboundedBelow(m)) cbc.addCutGenerator(&twomir, -99, "TwoMir");
  CglZeroHalf zeroHalf;
  cbc.addCutGenerator(&zeroHalf, -99, "ZeroHalf");
}

// Two-step MIR cuts throughout the search of mixed models of general integer and
// continuous columns, as Cbc's program makes them: they tighten the rows that tie
// general integers to continuous flows. Over five orders of the rows and columns of
// MIPLIB's gesa2_o the search fell from 1,300-3,000 nodes to 370-1,000 (a third to a
// half of the time); bell5 went from 20,000-360,000 nodes to 25,000-50,000 on four
// orders and thirteen times as long on the fifth.
void addMixedCuts(const Model& m, CbcModel& cbc) {
  if (!mixedGeneralShape(m) || unboundedBelow(m)) return;
  CglTwomir twomir;
  cbc.addCutGenerator(&twomir, -1, "TwoMir");
}

// The heuristics of Cbc's own program, with its settings: the feasibility pump, rounding,
// greedy covers, coefficient diving and RINS. Incumbents found early let the search
// prune: a generalized assignment of 8 x 80 took 939 nodes with them, 36,816 with the
// pump and rounding alone; facility location needed a third of the nodes.
void addHeuristics(CbcModel& cbc) {
  CbcHeuristicFPump pump(cbc);
  pump.setWhen(13);
  pump.setFeasibilityPumpOptions(40);
  pump.setFractionSmall(0.5);
  pump.setMaximumPasses(30);
  pump.setMaximumRetries(6);
  pump.setAccumulate(1);
  pump.setDefaultRounding(0.5);
  cbc.addHeuristic(&pump);
  CbcRounding rounding(cbc);
  cbc.addHeuristic(&rounding);
  CbcHeuristicGreedyCover cover(cbc);
  cover.setWhereFrom(1);
  cbc.addHeuristic(&cover);
  CbcHeuristicGreedyEquality equality(cbc);
  equality.setWhereFrom(1);
  cbc.addHeuristic(&equality);
  CbcHeuristicDiveCoefficient dive(cbc);
  dive.setDecayFactor(1);
  dive.setWhereFrom(4605);
  cbc.addHeuristic(&dive);
  CbcHeuristicRINS rins(cbc);
  rins.setFractionSmall(0.5);
  rins.setDecayFactor(5);
  rins.setWhereFrom(65289);
  rins.setShallowDepth(0);
  cbc.addHeuristic(&rins);
}

// Cbc's program's cut passes (as many at the root as pay, four at other nodes, stopping
// when the bound moves less than 5%) and its simplex settings (geometric scaling, a
// dual bound of 1e8, light perturbation, the solver interface's options for repeated
// solves, strong branching of at most 100 iterations). The interface's option 1 (keep
// work regions, which makes every resolve crunch the model) is left off: on a model of
// two integer columns, an equality row and a singleton row its crunch fails an
// assertion and the process ends (X >= 5, 4Q + 2X = 18). On models of assignment shape
// they cut the search by a factor of ten and more; on knapsacks they took the fast node
// search away and doubled the time, on facility location they cost a third more.
constexpr unsigned kResolveOptions = 1024 | 32;  // don't borrow the model; fast dual's first factorization

void tuneForAssignment(const Model& m, CbcModel& cbc) {
  if (!assignmentShape(m)) return;
  cbc.setMaximumCutPassesAtRoot(-100);
  cbc.setMaximumCutPasses(4);
  cbc.setMinimumDrop(0.05);
  auto* osi = dynamic_cast<OsiClpSolverInterface*>(cbc.solver());
  if (!osi) return;
  ClpSimplex& clp = *osi->getModelPtr();
  clp.scaling(2);
  clp.defaultFactorizationFrequency();
  clp.setDualBound(1.0001e8);
  clp.setPerturbation(50);
  osi->setSpecialOptions(kResolveOptions);
  osi->setIntParam(OsiMaxNumIterationHotStart, 100);
}

// Probing at every node of a pure integer model without equality rows (knapsacks) made
// no cut there and cost a copy of the generator and passes over the rows at each node:
// a 250 x 5 knapsack took 1.30 million nodes outside the fast node search and 207 CPU
// seconds with it, 0.97 million and 148 seconds with probing at the root only (Cbc's
// program, which switches probing off after a root without cuts, 100 seconds).
// Assignment and mixed models keep it at every node.
int probingFrequency(const Model& m) {
  return integerCount(m) == m.nVars && !hasEqualityRow(m) ? -99 : -1;
}

// Whether some integer column of the solver has a side without a finite bound.
bool integerSideUnbounded(const OsiSolverInterface& s) {
  for (int j = 0; j < s.getNumCols(); ++j)
    if (s.isInteger(j) && (s.getColLower()[j] <= -COIN_DBL_MAX || s.getColUpper()[j] >= COIN_DBL_MAX))
      return true;
  return false;
}

// No cuts where switch rows carry a cap (1e8): Gomory's cuts from such rows end the
// process on an assertion of their multipliers' ratio. None either over integer columns
// with bounds beyond what a double resolves to the integrality tolerance.
void addCutsAndHeuristics(const Model& m, CbcModel& cbc, bool capped) {
  if (paramInt(m, QORDA_PAR_MIP_CUTLEVEL, 1) != 0 && !capped && !integerBoundsBeyondCuts(*cbc.solver())) {
    // Probing beside our own branching objects (sets, semicontinuous columns, which
    // switch Cbc's heuristics off) over an integer column without a bound lost the
    // optimum at the root: semicontinuous X4 in [1, 3] beside a free integer X2 was
    // "Global optimal" at 4 where X2 = -2, X4 = 3 gives -1. Such models search without it.
    CglProbing probing;
    probing.setUsingObjective(true);
    const bool ownObjects = !m.sets.empty() || !m.semiIndex.empty();
    if (!ownObjects || !integerSideUnbounded(*cbc.solver()))
      cbc.addCutGenerator(&probing, probingFrequency(m), "Probing");
    // Gomory cuts cost a factorization at every node. On pure integer models
    // (knapsacks, assignments) they changed no search measured and are made at the
    // root only; on mixed models (facility location) they save nodes and stay.
    CglGomory gomory;
    cbc.addCutGenerator(&gomory, integerCount(m) == m.nVars ? -99 : -1, "Gomory");
    CglKnapsackCover knapsack;
    cbc.addCutGenerator(&knapsack, -1, "Knapsack");
    CglMixedIntegerRounding2 mir;
    cbc.addCutGenerator(&mir, -1, "MIR");
    CglFlowCover flow;
    cbc.addCutGenerator(&flow, -1, "Flow");
    CglClique clique;
    // The clique finders print their own reports on standard output unless told not to.
    clique.setStarCliqueReport(false);
    clique.setRowCliqueReport(false);
    cbc.addCutGenerator(&clique, -1, "Clique");
    addRootCuts(m, cbc);
    addMixedCuts(m, cbc);
  }
  if (paramInt(m, QORDA_PAR_MIP_HEURISTICS, 1) != 0) addHeuristics(cbc);
}

// Cbc's fast node search: once 500 nodes are done, a node at depth 10 or more has its
// subtree searched depth first inside Clp, without cut generation or node events, at
// a fraction of the cost of a node of the ordinary search (a quarter on knapsacks of
// 100 columns). Cbc's own program searches models of fewer than 500 rows and columns
// this way. That search knows only integer columns: models with sets or semicontinuous
// columns, or with branching priorities it would not follow, keep the ordinary search.
// With a message handler of ours passed in, that search prints a trace of every node on
// standard output, whatever the log level (150 MB for one knapsack): such a search runs
// with Cbc's and Clp's own handlers, silenced, and sends no lines to the log callback.
constexpr int kFastNodeDepth = -12;
constexpr int kFastNodeModelSize = 500;

// Nor do models with an integer column without finite bounds: Clp's dive below a node
// has no node limit and no events, and over such a column it may never come back (a
// model without a point spent minutes in one dive, every node dearer than the last).
bool fastNodeSearch(const Model& m, const OsiSolverInterface& s, bool unboundedIntegers) {
  if (!m.sets.empty() || !m.semiIndex.empty() || !m.priorities.empty() || unboundedIntegers) return false;
  return s.getNumRows() + s.getNumCols() < kFastNodeModelSize;
}

void configure(const Model& m, CbcModel& cbc, bool& hurdle) {
  limitWallSeconds(m, cbc);
  double iters = paramDouble(m, QORDA_PAR_MIP_ITERLIM, -1.0);
  if (iters >= 0) cbc.setMaximumNumberIterations(static_cast<int>(std::min(iters, 2147483647.0)));
  cbc.setIntegerTolerance(std::max(1e-9, paramDouble(m, QORDA_PAR_MIP_INTTOL, 1e-6)));
  cbc.setAllowableGap(paramDouble(m, QORDA_PAR_MIP_ABSGAP, 1e-8));
  cbc.setAllowableFractionGap(relativeGapFromStart(m));
  tuneForAssignment(m, cbc);
  // Strong branching's hot starts trip assertions of Clp (markHotStart, and the dual's
  // updateDualsInDual) on models with free columns: X1 free integer, X2 free, both in an
  // SOS1, -2 X1 + 2 X2 = 5.5 ended the process. So do they after the sets' branches
  // (X1 in [-2, 1], X2 >= -1, integers in an SOS1, 4 X1 + X2 >= 6), and after a
  // semicontinuous column's branches (DEBUG of X2 semicontinuous in [1, 3] with
  // 3 X1 = 2 and X2 - X1 = -0.5). Such models branch without it.
  if (unboundedBelow(m) || !m.sets.empty() || !m.semiIndex.empty()) {
    cbc.setNumberStrong(0);
    cbc.setNumberBeforeTrust(0);
  }
  hurdle = paramInt(m, QORDA_PAR_MIP_USE_HURDLE, 0) != 0;
  if (hurdle) cbc.setCutoff(paramDouble(m, QORDA_PAR_MIP_HURDLE, 0.0) - m.objective.constant);
}

// Branching priorities: a larger model priority branches earlier (Cbc branches on the
// smallest value first, 1000 by default).
void setPriorities(const Model& m, CbcModel& cbc) {
  if (m.priorities.size() != static_cast<size_t>(m.nVars)) return;
  cbc.findIntegers(false);
  for (int k = 0; k < cbc.numberObjects(); ++k) {
    auto* integer = dynamic_cast<CbcSimpleInteger*>(cbc.modifiableObject(k));
    if (integer && integer->columnNumber() < m.nVars)
      integer->setPriority(1000 - m.priorities[integer->columnNumber()]);
  }
}

// A MIP start is taken when it satisfies the model; Cbc checks it. Cbc fixes each
// integer column at the start's nearest whole number whatever the column's bounds, and
// keeps the point when the rows then hold: an integer column in [0, 0.5] started at 0.5
// was kept at 1. So the start is first held within the bounds as loaded (an integer
// column's rounded to whole numbers), and one that breaks a set or a semicontinuous
// column is not passed (Cbc checks the rows only, and the search would end on it).
// A maximization takes no start: the cutoff Cbc sets from it reached the LP as a dual
// objective limit of the wrong sign, the root LP stopped as infeasible at once and the
// start was reported as optimal (-3 for max -x, 3x >= 1, x <= 3 started at 3).
void passStart(const Model& m, CbcModel& cbc) {
  if (m.mipStart.size() != static_cast<size_t>(m.nVars) || cbc.solver()->getObjSense() < 0.0) return;
  const OsiSolverInterface& s = *cbc.solver();
  if (s.getNumCols() < m.nVars) return;
  std::vector<double> x(cbc.getNumCols(), 0.0);
  for (int j = 0; j < m.nVars; ++j) {
    const double lo = s.getColLower()[j], up = s.getColUpper()[j];
    if (!(lo <= up)) return;
    const double v = std::isfinite(m.mipStart[j]) ? m.mipStart[j] : 0.0;
    x[j] = std::clamp(s.isInteger(j) ? std::round(v) : v, lo, up);
  }
  if (!setsHold(m, x.data(), 1e-9)) return;
  double obj = 0.0;
  for (int j = 0; j < m.nVars; ++j) obj += cbc.getObjCoefficients()[j] * x[j];
  cbc.setBestSolution(x.data(), cbc.getNumCols(), obj * cbc.getObjSense(), true);
}

int mapMipStatus(const CbcModel& cbc, const SolveRun& run, const SearchEnd& end, bool hurdle, int& status) {
  const bool haveSol = cbc.bestSolution() != nullptr;
  if (end.noPointLimit && !haveSol && !run.stopped)
    return status = QORDA_STATUS_UNKNOWN2, linearStepLimitReached(*run.model);
  if (cbc.isProvenOptimal() && haveSol) return status = QORDA_STATUS_OPTIMAL, QORDA_OK;
  if (cbc.isContinuousUnbounded())
    return status = haveSol ? QORDA_STATUS_UNBOUNDED : QORDA_STATUS_INFORUNB, QORDA_OK;
  if (cbc.isProvenInfeasible() || (cbc.isProvenOptimal() && !haveSol))
    return status = hurdle ? QORDA_STATUS_CUTOFF : QORDA_STATUS_INFEASIBLE, QORDA_OK;
  status = haveSol ? QORDA_STATUS_FEASIBLE : QORDA_STATUS_UNKNOWN2;
  if (run.stopped || cbc.secondaryStatus() == 5) return QORDA_ERR_INTERRUPTED;
  if (cbc.secondaryStatus() == 4) return QORDA_ERR_TIME_LIMIT;
  if (cbc.secondaryStatus() == 8 || cbc.secondaryStatus() == 3) return QORDA_ERR_ITERATION_LIMIT;
  return QORDA_OK;
}

// The slacks and infeasibilities of the stored point m.sol.mx.
void storeMipRows(Model& m, const LpArrays& a) {
  Solution& s = m.sol;
  std::vector<double> act(m.nCons, 0.0);
  a.matrix.times(s.mx.data(), act.data());
  s.mslack.resize(m.nCons);
  double infeas = 0.0, intInfeas = 0.0;
  for (int i = 0; i < m.nCons; ++i) {
    s.mslack[i] = rhsOf(m, i) - act[i];
    infeas += std::max(0.0, a.rowlb[i] - act[i]) + std::max(0.0, act[i] - a.rowub[i]);
  }
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j])) intInfeas += std::fabs(s.mx[j] - std::round(s.mx[j]));
  s.mipPrimalInfeas = infeas;
  s.mipIntInfeas = intInfeas;
  s.haveMip = true;
}

// False when the search's solution breaks a set or semicontinuous column (then nothing
// is stored): a solution is reported only once checked against them.
bool storeMip(Model& m, const CbcModel& cbc, const LpArrays& a, int rootIterations) {
  Solution& s = m.sol;
  s.mipNodes = cbc.getNodeCount();
  s.mipIters = rootIterations + cbc.getIterationCount();
  // Cbc's infinity is no bound: a search that found nothing proves none (an
  // infeasible model, or none better than the hurdle).
  const double bound = cbc.getBestPossibleObjValue();
  s.mipBound = std::fabs(bound) >= kNoBound ? std::nan("") : inModelSense(cbc, m, bound) + a.offset;
  if (!cbc.bestSolution()) return true;
  s.mx.assign(cbc.bestSolution(), cbc.bestSolution() + m.nVars);
  const double setTolerance = std::max(1e-9, paramDouble(m, QORDA_PAR_MIP_INTTOL, 1e-6));
  if (!setsHold(m, s.mx.data(), setTolerance)) {
    s.mx.clear();
    return false;
  }
  snapSetZeros(m, s.mx);
  // A solution mapped back from a preprocessed model carries rounding noise in its
  // integer columns (1 - 1e-16): within the tolerance they take their integer values.
  const double tolerance = std::max(1e-9, paramDouble(m, QORDA_PAR_MIP_INTTOL, 1e-6));
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j]) && std::fabs(s.mx[j] - std::round(s.mx[j])) <= tolerance)
      s.mx[j] = std::round(s.mx[j]);
  s.mipObjective = inModelSense(cbc, m, cbc.getObjValue()) + a.offset;
  storeMipRows(m, a);
  return true;
}

// The driver searches a copy of the model and leaves the counts of the model passed in
// at 0: the search's own, as its events last recorded them (at each node and at its
// end, also when a limit stopped it within the root), are the solve's.
void takeSearchCounts(Model& m) {
  m.sol.mipNodes = std::max(m.sol.mipNodes, m.progress.nodes);
  m.sol.mipIters = std::max(m.sol.mipIters, m.progress.iterations);
}

void loadSolver(const Model& m, const LpArrays& a, OsiClpSolverInterface& s, double cap,
                SetSwitches* switches = nullptr, bool* loose = nullptr) {
  s.loadProblem(a.matrix, a.collb.data(), a.colub.data(), a.obj.data(), a.rowlb.data(),
                a.rowub.data());
  s.setObjSense(m.objSense == -1 ? -1.0 : 1.0);
  // Its initial solves (and those of the copies Cbc makes) install no Ctrl-C handler.
  ClpSolve noSignals;
  noSignals.setSpecialOption(2, 1);
  s.setSolveOptions(noSignals);
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j])) s.setInteger(j);
  for (size_t k = 0; k < m.semiIndex.size(); ++k) {
    int j = m.semiIndex[k];
    const SemiRange on = onRange(m, k);
    s.setColBounds(j, std::min(0.0, on.lower), std::max(0.0, on.upper));
  }
  addSetRows(m, s, switches, cap, loose);
  addExclusionRows(m, s);
  roundIntegerBounds(s);
}

// Cbc calls a model infeasible, or only infeasible or unbounded, when its continuous
// relaxation is unbounded and no integer point was met. The relaxation decides: when it
// is not unbounded Cbc's word stands. When it is, a model of integer and continuous
// columns only is unbounded as soon as it has a feasible point (with rational data, a
// feasible integer model whose relaxation is unbounded is itself unbounded), which a
// search with a zero objective finds or refutes. Sets and semicontinuous columns break
// that rule: such a model stays "infeasible or unbounded" here, for the choices of its
// sets to settle (runMip).
// Clp's simplex does not tell unbounded relaxations reliably: its dual calls some with
// free columns primal infeasible (one row, four free and half-free integer columns:
// "infeasible" where a point exists and the objective falls without end), and its
// primal, without presolving, one whose improving column meets no row (an SOS2 member
// without a bound beside a cardinality set: the model runs off and was called
// infeasible). So the question is put as two LPs that have an optimum: a point of the
// rows and bounds (zero objective), and a direction d in [-1, 1] that keeps every row
// (a.d <= 0 under an upper end, >= 0 under a lower one) and every finite bound (d >= 0
// at a lower, <= 0 at an upper) along which the objective falls.
bool solvedOptimal(OsiClpSolverInterface& s) {
  ClpSolve options;
  options.setSpecialOption(2, 1);  // no Ctrl-C handler
  s.setSolveOptions(options);
  s.getModelPtr()->setLogLevel(0);  // Clp's own handler prints otherwise
  s.initialSolve();
  return s.isProvenOptimal();
}

// A direction whose fall is below kFall per unit may still be a ray: Clp's optimum of
// the direction LP stands on its dual tolerance (1e-7), and min 0.9999999 x - y over
// x - y >= 0 (x = y = t falls by 1e-7 t) came out 0. That optimum is settled by its
// duals (lp_claim.h) and the direction found is checked on the model's coefficients.
bool smallFallHolds(const OsiSolverInterface& s, OsiClpSolverInterface& ray) {
  ClpSimplex& lp = *ray.getModelPtr();
  if (!settleOptimalClaim(lp) || lp.problemStatus() != 0) return false;
  const std::vector<double> dx(lp.primalColumnSolution(), lp.primalColumnSolution() + s.getNumCols());
  const LpView view{s.getMatrixByCol(), s.getObjCoefficients(), s.getObjSense(), s.getColLower(),
                    s.getColUpper(), s.getRowLower(), s.getRowUpper()};
  return rayHolds(view, dx);
}

bool runsOff(const OsiSolverInterface& s) {
  constexpr double kFall = 1e-7;
  const int n = s.getNumCols(), rows = s.getNumRows();
  std::vector<double> lo(static_cast<size_t>(n)), up(static_cast<size_t>(n)), obj(static_cast<size_t>(n));
  std::vector<double> rlo(static_cast<size_t>(rows)), rup(static_cast<size_t>(rows));
  for (int j = 0; j < n; ++j) {
    lo[j] = s.getColLower()[j] > -COIN_DBL_MAX ? 0.0 : -1.0;
    up[j] = s.getColUpper()[j] < COIN_DBL_MAX ? 0.0 : 1.0;
    obj[j] = s.getObjSense() * s.getObjCoefficients()[j];
  }
  for (int i = 0; i < rows; ++i) {
    rlo[i] = s.getRowLower()[i] > -COIN_DBL_MAX ? 0.0 : -COIN_DBL_MAX;
    rup[i] = s.getRowUpper()[i] < COIN_DBL_MAX ? 0.0 : COIN_DBL_MAX;
  }
  OsiClpSolverInterface ray;
  ray.messageHandler()->setLogLevel(0);
  ray.loadProblem(*s.getMatrixByCol(), lo.data(), up.data(), obj.data(), rlo.data(), rup.data());
  if (!solvedOptimal(ray) || (ray.getObjValue() >= -kFall && !smallFallHolds(s, ray))) return false;
  OsiClpSolverInterface point;
  point.messageHandler()->setLogLevel(0);
  std::vector<double> zero(static_cast<size_t>(n), 0.0);
  point.loadProblem(*s.getMatrixByCol(), s.getColLower(), s.getColUpper(), zero.data(),
                    s.getRowLower(), s.getRowUpper());
  return solvedOptimal(point);
}

bool relaxationUnbounded(const Model& m, const LpArrays& a, double cap) {
  OsiClpSolverInterface relaxation;
  relaxation.messageHandler()->setLogLevel(0);
  loadSolver(m, a, relaxation, cap);
  return runsOff(relaxation);
}

// The status of a model whose relaxation is unbounded: unbounded when a search with a
// zero objective finds a feasible point, else infeasible (or, with sets and
// semicontinuous columns, or a search cut short, infeasible or unbounded). Over integer
// columns without finite bounds that search ends after kNoPointFeasibilityNodes nodes
// (any point would have ended it), still "infeasible or unbounded", which the unbounded
// relaxation proves.
int statusOfUnboundedRelaxation(const Model& m, const LpArrays& a, double cap) {
  if (!m.sets.empty() || !m.semiIndex.empty()) return QORDA_STATUS_INFORUNB;
  OsiClpSolverInterface zero;
  zero.messageHandler()->setLogLevel(0);
  loadSolver(m, a, zero, cap);
  factorizeSmallModelsDense(zero);
  for (int j = 0; j < zero.getNumCols(); ++j) zero.setObjCoeff(j, 0.0);
  CbcModel search(zero);
  search.setLogLevel(0);
  // Only a point is looked for, so no strong branching: its hot starts trip Clp's
  // assertion on free integer columns (the choices of an SOS2 over two of them, with
  // 4 X1 + 2 X2 = 6, ended the process).
  search.setNumberStrong(0);
  search.setNumberBeforeTrust(0);
  limitWallSeconds(m, search);
  if (integerColumnUnbounded(m, a)) search.setMaximumNodes(kNoPointFeasibilityNodes);
  search.branchAndBound();
  if (search.bestSolution()) return QORDA_STATUS_UNBOUNDED;
  return search.isProvenInfeasible() ? QORDA_STATUS_INFEASIBLE : QORDA_STATUS_INFORUNB;
}

int settleUnboundedRelaxation(const Model& m, const LpArrays& a, double cap, int status) {
  return relaxationUnbounded(m, a, cap) ? statusOfUnboundedRelaxation(m, a, cap) : status;
}

// Whether the relaxation can be unbounded at all: a ray that improves the objective
// moves some column of nonzero cost towards an infinite bound. Cbc must not search a
// model whose relaxation is unbounded: it may take the root for an infeasible node and
// return an incumbent a heuristic found before it as proven optimal (an unbounded model
// reported solved with objective 0), or, with the dual bound of the assignment
// settings, branch on without end through ever better incumbents.
bool mayBeUnbounded(const Model& m, const LpArrays& a) {
  const double sense = m.objSense == -1 ? -1.0 : 1.0;  // minimising sense * obj
  for (int j = 0; j < m.nVars; ++j) {
    const double c = sense * a.obj[j];
    if ((c > 0.0 && a.collb[j] <= -COIN_DBL_MAX) || (c < 0.0 && a.colub[j] >= COIN_DBL_MAX)) return true;
  }
  return false;
}

// The simplex iterations of the driver's work before its search: the root LP, the
// preprocessing and the root heuristics, solved on the model passed in and on copies
// of it (the copies share the count). Cbc counts only its search's iterations: air05
// stopped by a 5-second limit in the root heuristics is "0 iterations and 0 nodes" in
// Cbc's program, after a root LP of 1,435 iterations (Clp's program) and feasibility
// pump passes of 262 to 1,119 iterations each.
class RootWork {
 public:
  explicit RootWork(CbcModel& cbc) : state_(std::make_shared<State>()) {
    auto* osi = dynamic_cast<OsiClpSolverInterface*>(cbc.solver());
    const Counter counter(state_);
    if (osi) osi->getModelPtr()->passInEventHandler(&counter);
  }
  // Ends the count (the search begins) and gives it.
  int stop() {
    state_->counting = false;
    return state_->iterations;
  }

 private:
  struct State {
    bool counting = true;
    int iterations = 0;
  };
  class Counter : public ClpEventHandler {
   public:
    explicit Counter(std::shared_ptr<State> state) : state_(std::move(state)) {}
    int event(Event which) override {
      if (which == endOfIteration && state_->counting) ++state_->iterations;
      return -1;
    }
    ClpEventHandler* clone() const override { return new Counter(*this); }

   private:
    std::shared_ptr<State> state_;
  };
  std::shared_ptr<State> state_;
};

// The choices the search made, as bounds of the LP whose duals the MIP reports: integer
// columns and the members of one-of sets at their values, members of the other sets and
// semicontinuous columns that are zero held at zero, a semicontinuous column that is on
// within its on range. Left free, such columns would give the duals of the relaxation
// (a row with slack priced as if binding).
void fixDiscreteParts(const Model& m, LpArrays& a) {
  constexpr double kOff = 1e-9;
  const std::vector<double>& x = m.sol.mx;
  auto fix = [&](int j, double v) { a.collb[j] = a.colub[j] = v; };
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j])) fix(j, std::round(x[j]));
  for (const SosSet& set : m.sets)
    for (int j : set.members) {
      if (set.type == 3) fix(j, std::round(x[j]));
      else if (std::fabs(x[j]) <= kOff) fix(j, 0.0);
    }
  for (size_t k = 0; k < m.semiIndex.size(); ++k) {
    const int j = m.semiIndex[k];
    if (std::fabs(x[j]) <= kOff) {
      fix(j, 0.0);
    } else {
      const SemiRange on = onRange(m, k);
      a.collb[j] = std::max(a.collb[j], on.lower);
      a.colub[j] = std::min(a.colub[j], on.upper);
    }
  }
}

// Whether the rows leave the integer columns no whole values (x1 + x2 = 5.5, or
// 2 x1 + 2 x2 + 5 x4 = 4.5 once a continuous column is eliminated from two equations):
// such a model has no point.
bool integerPointsUnreachable(const Model& m, const LpArrays& a) {
  if (!integerColumnUnbounded(m, a)) return false;
  const std::vector<char> semi = semicontinuousMarks(m);
  std::vector<LatticeColumn> columns;
  for (int j = 0; j < m.nVars; ++j)
    columns.push_back({isIntegerType(m.varType[j]), semi[static_cast<size_t>(j)] != 0, a.collb[j], a.colub[j]});
  CoinPackedMatrix byRow(a.matrix);
  if (byRow.isColOrdered()) byRow.reverseOrdering();
  std::vector<LatticeRow> rows;
  for (int i = 0; i < byRow.getNumRows(); ++i) {
    const CoinShallowPackedVector r = byRow.getVector(i);
    rows.push_back({{r.getIndices(), r.getIndices() + r.getNumElements()},
                    {r.getElements(), r.getElements() + r.getNumElements()}, a.rowlb[i], a.rowub[i]});
  }
  return integerPointsExcluded(rows, columns);
}

// Whether some column's bounds cross as loaded (loadSolver rounds those of the integer
// columns): an integer column within 0.2 and 0.7, or a choice of the sets that holds a
// semicontinuous integer column within a range that holds no whole number. Cbc searches
// such a model as if the bounds held and reports a point outside them.
bool boundsCrossed(const OsiSolverInterface& s) {
  for (int j = 0; j < s.getNumCols(); ++j)
    if (s.getColLower()[j] > s.getColUpper()[j]) return true;
  return false;
}

// Whether the LP of the solution's choices (fixDiscreteParts), without the cap on the
// cardinality members, is unbounded: every point of it keeps the sets, so the model is.
bool choicesUnbounded(const Model& m, const LpArrays& a) {
  LpArrays fixed = a;
  fixDiscreteParts(m, fixed);
  OsiClpSolverInterface lp;
  lp.messageHandler()->setLogLevel(0);
  lp.loadProblem(fixed.matrix, fixed.collb.data(), fixed.colub.data(), fixed.obj.data(),
                 fixed.rowlb.data(), fixed.rowub.data());
  lp.setObjSense(m.objSense == -1 ? -1.0 : 1.0);
  return runsOff(lp);
}

// Whether the model runs off from the point the search found: a direction checked
// exactly from it (mip_set_ray.h), or the LP of the point's choices without the cap on the
// cardinality members (every point of it keeps the sets). Such a model is unbounded, and
// the point, cut short by the cap, is given up as an unbounded MIP gives none.
bool runsOffFromPoint(Model& m, const LpArrays& a) {
  if (!m.sol.haveMip || !(runsOffFrom(m, m.sol.mx) || choicesUnbounded(m, a))) return false;
  m.sol.haveMip = false;
  m.sol.mx.clear();
  m.sol.mslack.clear();
  return true;
}

// An unbounded model's point is given up, as an unbounded MIP gives none.
int givenUpAsUnbounded(Model& m) {
  m.sol.haveMip = false;
  m.sol.mx.clear();
  m.sol.mslack.clear();
  m.sol.mipBound = std::nan("");
  return QORDA_STATUS_UNBOUNDED;
}

// The objective of the model at x, its constant included.
double objectiveOf(const LpArrays& a, const std::vector<double>& x) {
  double value = a.offset;
  for (size_t j = 0; j < x.size(); ++j) value += a.obj[j] * x[j];
  return value;
}

// The search proves its optimum by LPs at Clp's dual tolerance, which lets a reduced cost
// of 1e-7 stand over a continuous column's whole range: min 0.9999999 X - Y + Z over
// X - Y >= 0, X <= 1e12, Z >= 0.5 integer was "optimal" at 1 where X = Y = 1e12 gives
// -99999. The LP of the solution's integer values is settled by its duals (lp_claim.h):
// when it is unbounded so is the model (its point given up, as an unbounded MIP gives
// none); when its optimum lies below the solution's by more than 1e-7 of its size, that
// point is kept instead, and the search's optimum is no proof (a feasible point); the
// search's bound goes with it unless `boundProven` (the relaxation's, settleClaim).
int settleFixedLp(Model& m, const LpArrays& a, int status, bool boundProven) {
  LpArrays fixed = a;
  fixDiscreteParts(m, fixed);
  ClpSimplex lp;
  lp.setLogLevel(0);
  lp.loadProblem(fixed.matrix, fixed.collb.data(), fixed.colub.data(), fixed.obj.data(),
                 fixed.rowlb.data(), fixed.rowub.data());
  const double dir = m.objSense == -1 ? -1.0 : 1.0;
  lp.setOptimizationDirection(dir);
  lp.setMaximumWallSeconds(std::max(1.0, integerSeconds(m) - m.sol.mipSeconds));
  lp.dual();
  if (lp.problemStatus() != 0) return status;
  if (!settleOptimalClaim(lp)) return QORDA_STATUS_FEASIBLE;
  if (lp.problemStatus() == 2) return givenUpAsUnbounded(m);
  if (lp.problemStatus() != 0) return status;
  const double objective = lp.objectiveValue() + a.offset;
  if (dir * (m.sol.mipObjective - objective) <= 1e-7 * std::max(1.0, std::fabs(objective))) return status;
  m.sol.mx.assign(lp.primalColumnSolution(), lp.primalColumnSolution() + m.nVars);
  m.sol.mipObjective = objective;
  if (!boundProven) m.sol.mipBound = std::nan("");
  storeMipRows(m, a);
  return QORDA_STATUS_FEASIBLE;
}

// Whether the search's objective lies within 1e-7 of the proven bound's size above it.
bool claimMet(const Model& m, double bound) {
  const double dir = m.objSense == -1 ? -1.0 : 1.0;
  return dir * (m.sol.mipObjective - bound) <= 1e-7 * std::max(1.0, std::fabs(bound));
}

// Nodes of the settled search that stands in for Cbc's where Cbc's tolerances misled it.
constexpr long kSettledNodes = 1000;

// Cbc's search was bounded by a relaxation whose optimum lay above the settled one
// (`bound`): the search is made again by nodes settled in the model's units (mip_claim.h),
// from Cbc's point. It proves the optimum when it ends; otherwise the better point is a
// feasible one, with the bound it proved (at least the relaxation's).
int searchSettledNodes(Model& m, const LpArrays& a, const ClpSimplex& root, const std::vector<char>& integer,
                       double bound) {
  const double seconds = std::max(1.0, integerSeconds(m) - m.sol.mipSeconds);
  const SettledSearch found = searchSettled(root, a, integer, m.sol.mx, m.sol.mipObjective, kSettledNodes, seconds);
  m.sol.mipNodes += static_cast<int>(found.nodes);
  m.sol.mipIters += static_cast<int>(found.iterations);
  if (found.improved) {
    m.sol.mx = found.best;
    m.sol.mipObjective = objectiveOf(a, m.sol.mx);
    storeMipRows(m, a);
  }
  const double dir = m.objSense == -1 ? -1.0 : 1.0;
  m.sol.mipBound = dir * std::max(dir * bound, dir * found.bound);
  return found.finished || claimMet(m, m.sol.mipBound) ? QORDA_STATUS_OPTIMAL : QORDA_STATUS_FEASIBLE;
}

// Below this range a column's reduced cost within Clp's dual tolerance (1e-7) moves the
// objective by at most 1e-3, and the relaxation is not solved again for it.
constexpr double kWideRange = 1e4;

bool wideColumn(const LpArrays& a) {
  for (size_t j = 0; j < a.collb.size(); ++j)
    if (!(a.colub[j] - a.collb[j] < kWideRange)) return true;
  return false;
}

// Costs below this on a wide column are tiny beside Clp's dual tolerance (1e-7), on which
// Cbc's nodes stand: Cbc's own solve of the root of costs 6E-11 to 9E-6 over columns to
// 1.5E9 stopped at -3E-11 where the relaxation's optimum is -0.8464, and its search
// claimed a point 4E-5 above the optimum.
constexpr double kTinyCost = 1e-5;

bool tinyCostOnWideColumn(const LpArrays& a) {
  for (size_t j = 0; j < a.obj.size(); ++j)
    if (a.obj[j] != 0.0 && std::fabs(a.obj[j]) < kTinyCost && !(a.colub[j] - a.collb[j] < kWideRange)) return true;
  return false;
}

// The relaxation the search started from, solved: the tuned search's own copy, or for
// the program's search a new one when some column is wide (null without one).
std::unique_ptr<OsiSolverInterface> startingRelaxation(const Model& m, const LpArrays& a,
                                                       std::unique_ptr<OsiSolverInterface> root) {
  if (root || !wideColumn(a)) return root;
  auto relaxation = std::make_unique<OsiClpSolverInterface>();
  relaxation->messageHandler()->setLogLevel(0);
  loadSolver(m, a, *relaxation, 0.0);
  solvedOptimal(*relaxation);
  return relaxation;
}

// The search's optimum weighed by the relaxation it started from (mip_claim.h), then by
// the LP of its integer values (settleFixedLp). A relaxation that runs off makes the model
// unbounded (its point given up); a whole relaxed optimum below the search's is the
// model's (Cbc's own root, at its tolerances, stopped at 0 in min 0.9999999 X - Y over
// X - Y >= 0, X <= 1e8, X and Y whole, where X = Y = 1e8 gives -10); a settled optimum
// below the one first found is the bound proven, and the search's point a feasible one.
int settleClaim(Model& m, const LpArrays& a, std::unique_ptr<OsiSolverInterface> root, int status) {
  root = startingRelaxation(m, a, std::move(root));
  auto* osi = dynamic_cast<OsiClpSolverInterface*>(root.get());
  if (!osi) return settleFixedLp(m, a, status, false);
  std::vector<char> integer(static_cast<size_t>(m.nVars), 0);
  for (int j = 0; j < m.nVars; ++j) integer[static_cast<size_t>(j)] = isIntegerType(m.varType[j]) ? 1 : 0;
  const RelaxationVerdict verdict =
      weighRelaxation(*osi->getModelPtr(), a, integer, m.sol.mx, m.sol.mipObjective, tinyCostOnWideColumn(a));
  switch (verdict.kind) {
    case RelaxationVerdict::kStands: return settleFixedLp(m, a, status, false);
    case RelaxationVerdict::kUnproven: m.sol.mipBound = std::nan(""); return QORDA_STATUS_FEASIBLE;
    case RelaxationVerdict::kUnbounded: return givenUpAsUnbounded(m);
    case RelaxationVerdict::kWhole:
      if (claimMet(m, verdict.bound)) return settleFixedLp(m, a, status, false);
      m.sol.mx = verdict.x;
      m.sol.mipObjective = objectiveOf(a, m.sol.mx);
      m.sol.mipBound = verdict.bound;
      storeMipRows(m, a);
      return QORDA_STATUS_OPTIMAL;
    case RelaxationVerdict::kBoundOnly: break;
  }
  return settleFixedLp(m, a, searchSettledNodes(m, a, *osi->getModelPtr(), integer, verdict.bound), true);
}

// The answer of a search with cardinality members cut to the cap M, made because the
// search without the cap had an unbounded relaxation: it proves nothing beyond M. The
// model is unbounded when it runs off from the solution (runsOffFromPoint); else a
// solution is only a feasible point, and no solution leaves the model infeasible or
// unbounded.
int settleCappedMembers(Model& m, const LpArrays& a, int status) {
  if ((status == QORDA_STATUS_OPTIMAL || status == QORDA_STATUS_FEASIBLE) && runsOffFromPoint(m, a))
    status = QORDA_STATUS_UNBOUNDED;
  else if (m.sol.haveMip)
    status = QORDA_STATUS_FEASIBLE;
  else
    status = QORDA_STATUS_INFORUNB;
  m.sol.mipBound = std::nan("");  // a bound found under the cap bounds nothing beyond it
  return status;
}

// Our own settings of Cbc's search: models with sets, semicontinuous columns, priorities,
// a start, a hurdle or an iteration limit, and the shapes on which these settings were
// measured to beat Cbc's program (small models, mixed general-integer models, small 0-1
// knapsacks; see mip_program.cpp).
// Cbc counts the iterations of its search after the root LP. The root LP's own are
// counted on a copy of the solver, so that the search runs as it would without (a
// search started from an already solved root can take another of several optima).
// For Max 5x + 4y + 3z over three rows (integral at the root) Cbc's program says "took
// 0 iterations" and Clp's program solves the relaxation in 2: the solve took 2.
// The solved copy is kept as the relaxation the search starts from (settleRelaxation).
int rootLpIterations(const OsiSolverInterface& solver, std::unique_ptr<OsiSolverInterface>& root) {
  root.reset(solver.clone());
  root->initialSolve();
  return root->getIterationCount();
}

// Cbc prunes every node whose bound lies within its cutoff increment (1e-5 unless the
// costs are whole multiples of more) of the incumbent, whatever the objective's size: a
// model of costs 6E-11 to 9E-6 and optimum -0.8464010 was called optimal at -0.8463973.
// The increment is held to the gaps a claim may leave at the relaxation's size.
void limitCutoffIncrement(const Model& m, CbcModel& cbc, const OsiSolverInterface& root) {
  if (!root.isProvenOptimal()) return;
  const double gap = std::max(paramDouble(m, QORDA_PAR_MIP_ABSGAP, 1e-8),
                              relativeGapFromStart(m) * std::fabs(root.getObjValue()));
  if (gap < cbc.getCutoffIncrement()) cbc.setCutoffIncrement(gap);
}

// Such a search solves its LPs at a dual tolerance of a hundredth of the least tiny cost
// on a wide column, down to kLeastDual (its claim is weighed by the relaxation all the
// same: settleClaim).
constexpr double kLeastDual = 1e-10;

void tightenDualForTinyCosts(const LpArrays& a, OsiSolverInterface& s) {
  double least = kTinyCost;
  for (size_t j = 0; j < a.obj.size(); ++j)
    if (a.obj[j] != 0.0 && !(a.colub[j] - a.collb[j] < kWideRange)) least = std::min(least, std::fabs(a.obj[j]));
  if (least < kTinyCost) s.setDblParam(OsiDualTolerance, std::max(kLeastDual, 1e-2 * least));
}

int searchTuned(const Model& m, const SetSwitches& switches, bool capped, CbcModel& cbc, SolveRun& run,
                SearchEnd& end, bool& hurdle, std::unique_ptr<OsiSolverInterface>& root) {
  setPriorities(m, cbc);
  // Sets and semicontinuous columns branch by their own objects. Cbc's lot-size object
  // asserts that its on range lies within the column's bounds at the node, which integer
  // branching on the same column breaks (an integer semicontinuous column ended the
  // process).
  addSetObjects(m, switches, cbc);
  addCutsAndHeuristics(m, cbc, capped);
  configure(m, cbc, hurdle);
  passStart(m, cbc);
  const int rootIterations = rootLpIterations(*cbc.solver(), root);
  limitCutoffIncrement(m, cbc, *root);
  MipEvents events(run, &cbc, end, rootIterations);
  cbc.passInEventHandler(&events);
  guardPrimalPricing(cbc);
  cbc.branchAndBound();
  return rootIterations;
}

}  // namespace

int solveMip(Model& m, int& status) {
  m.excluded.clear();
  return runMip(m, status);
}

namespace {

// The search with cardinality switches cut to cap (0: none cut); loose tells whether some
// member had a side without a bound a switch row takes.
int tickChoice(KXmodel, int location, void* data);

// Summed row violation of a program search's point, times the largest row bound (at
// least 1), past which the point is not taken: the program's preprocessing maps its
// point back, and a point that breaks the model's rows is searched for again with our
// own settings.
constexpr double kProgramViolation = 1e-6;

double largestRowBound(const LpArrays& a) {
  double most = 1.0;
  for (size_t i = 0; i < a.rowlb.size(); ++i) {
    if (std::fabs(a.rowlb[i]) < 1e20) most = std::max(most, std::fabs(a.rowlb[i]));
    if (std::fabs(a.rowub[i]) < 1e20) most = std::max(most, std::fabs(a.rowub[i]));
  }
  return most;
}

// The model's arrays `a` in the form that holds its tiny rows in the search
// (holdTinyRowsForSearch), the arrays as written kept in `own`; false when it has none.
bool holdTinyRows(const Model& m, LpArrays& a, LpArrays& own, bool& provable) {
  std::vector<char> integer(static_cast<size_t>(m.nVars), 0);
  for (int j = 0; j < m.nVars; ++j) integer[static_cast<size_t>(j)] = isIntegerType(m.varType[j]) ? 1 : 0;
  LpArrays held = a;
  if (!holdTinyRowsForSearch(held, integer, provable)) return false;
  own = std::move(a);
  a = std::move(held);
  return true;
}

// The answer of a search of held tiny rows, in the model's own units (`own`): its
// slacks there; a point that misses a row or bound there is no answer and proves
// nothing (0.196 X0 + 0.983 X1 >= 4.11E-9 was "met" at zeros); without `provable` an
// optimum is only a feasible point and "infeasible" no answer.
int settleHeldRows(Model& m, const LpArrays& own, bool provable, int status) {
  if (m.sol.haveMip) storeMipRows(m, own);
  if (m.sol.haveMip && !holdsInOwnUnits(own.matrix, own.collb.data(), own.colub.data(), own.rowlb.data(),
                                        own.rowub.data(), m.sol.mx.data())) {
    clearSolution(m);
    return QORDA_STATUS_UNKNOWN2;
  }
  if (provable) return status;
  if (status == QORDA_STATUS_OPTIMAL) {
    m.sol.mipBound = std::nan("");
    return QORDA_STATUS_FEASIBLE;
  }
  return status == QORDA_STATUS_INFEASIBLE || status == QORDA_STATUS_INFORUNB ? QORDA_STATUS_UNKNOWN2 : status;
}

int searchMip(Model& m, double cap, int& status, bool& loose, bool allowProgram = true) {
  status = QORDA_STATUS_UNKNOWN2;
  if (!m.loaded) return QORDA_ERR_NO_MODEL;
  LpArrays a;
  int rc = buildLpArrays(m, a);
  if (rc != QORDA_OK) return rc;
  // Rows of tiny sides are searched in the form that holds them (own: as written).
  LpArrays own;
  bool provable = true;
  const bool held = holdTinyRows(m, a, own, provable);
  clearSolution(m);
  OsiClpSolverInterface solver;
  LogHandler log(m);
  SetSwitches switches;
  loadSolver(m, a, solver, cap, &switches, &loose);
  const bool program = allowProgram && programShaped(m);
  if (!program) {
    factorizeSmallModelsDense(solver);
    tightenDualForTinyCosts(a, solver);
  }
  // A search limited by node count (tickChoice) keeps every node in sight.
  const bool unboundedIntegers = integerColumnUnbounded(m, a);
  const bool fast = fastNodeSearch(m, solver, unboundedIntegers) && m.cb.progress != tickChoice;
  if (fast)
    solver.messageHandler()->setLogLevel(0);
  else
    solver.passInMessageHandler(&log);
  CbcModel cbc(solver);
  if (fast) {
    cbc.setLogLevel(0);
    cbc.setFastNodeDepth(kFastNodeDepth);
  } else {
    cbc.passInMessageHandler(&log);
    cbc.setLogLevel(m.cb.log ? 1 : 0);
  }
  SolveRun run{&m, QORDA_LOC_MIP};
  SearchEnd end;
  if (unboundedIntegers) end.noPointNodes = linearStepLimit(m);
  bool hurdle = false;
  int rootIterations = 0;
  std::unique_ptr<OsiSolverInterface> root;  // the relaxation the search started from
  const auto start = std::chrono::steady_clock::now();
  if (boundsCrossed(solver) || integerPointsUnreachable(m, a)) {
    status = QORDA_STATUS_INFEASIBLE;
  } else if (mayBeUnbounded(m, a) && relaxationUnbounded(m, a, cap)) {
    status = statusOfUnboundedRelaxation(m, a, cap);
  } else {
    if (program) {
      RootWork root(cbc);
      // The program's driver counts its limit in CPU seconds from its own start; its
      // search counts wall seconds from the driver's start instead.
      const double begun = CoinGetTimeOfDay();
      if (!runProgramSearch(m, cbc, [&m, &run, &root, &end, begun](CbcModel& search) {
            limitWallSeconds(m, search);
            search.setDblParam(CbcModel::CbcStartSeconds, begun);
            MipEvents events(run, &search, end, root.stop());
            search.passInEventHandler(&events);
          }))
        return QORDA_ERR_NUMERIC;
      rootIterations = root.stop();
      passFinalIncumbent(run, cbc);
    } else {
      rootIterations = searchTuned(m, switches, cap > 0.0 && loose, cbc, run, end, hurdle, root);
    }
    m.sol.mipSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rc = mapMipStatus(cbc, run, end, hurdle, status);
    if (rc == QORDA_OK && !cbc.bestSolution() &&
        (status == QORDA_STATUS_INFEASIBLE || status == QORDA_STATUS_INFORUNB)) {
      status = settleUnboundedRelaxation(m, a, cap, status);
    }
  }
  if (!storeMip(m, cbc, a, rootIterations)) {
    status = QORDA_STATUS_UNKNOWN2;
    rc = QORDA_ERR_NUMERIC;
  }
  if (program && rc == QORDA_OK && m.sol.haveMip &&
      !(m.sol.mipPrimalInfeas <= kProgramViolation * largestRowBound(a))) {
    clearSolution(m);
    return searchMip(m, cap, status, loose, false);
  }
  if (rc == QORDA_OK && status == QORDA_STATUS_OPTIMAL && m.sol.haveMip && m.sets.empty() && m.semiIndex.empty())
    status = settleClaim(m, a, std::move(root), status);
  if (cap > 0.0 && loose && rc == QORDA_OK) status = settleCappedMembers(m, a, status);
  if (held && rc == QORDA_OK) status = settleHeldRows(m, own, provable, status);
  if (program) takeSearchCounts(m);
  m.sol.mipStatus = status;
  m.progress.status = status;
  m.progress.nodes = m.sol.mipNodes;
  m.progress.iterations = m.sol.mipIters;
  if (!std::isnan(m.sol.mipBound)) m.progress.bound = m.sol.mipBound;
  if (m.sol.haveMip) m.progress.best = m.progress.objective = m.sol.mipObjective;
  // A search that ends at the root, or is stopped by a limit within it, has reported no
  // counts yet: the final ones reach the caller here.
  if (!run.stopped) run.tick();
  return rc;
}

}  // namespace

namespace {

// Choices searched one by one when the sets' search leaves a model "infeasible or
// unbounded"; a model with more keeps that answer.
constexpr size_t kChoiceLimit = 256;
// Choices looked through for one that runs off, when they are too many to search: each
// costs an LP, and one whose relaxation runs off a search for a point, of which at most
// kRunOffPointSearches are made.
constexpr size_t kRunOffChoiceLimit = 4096;
constexpr int kRunOffPointSearches = 64;
// Nodes of one choice's search (linearStepLimit): a choice whose integer columns are
// unbounded and that has no point (2 X1 + 2 X2 + 5 X4 = 4.5 over free integers, once a
// continuous column is eliminated) keeps a branch and bound busy for ever. A choice not
// settled within them leaves the model's answer as it was.
NodeCap choiceCap(const Model& m) {
  const long nodes = linearStepLimit(m);
  return NodeCap{nodes > 0 ? nodes : std::numeric_limits<long>::max()};
}

// The progress callback of a choice's search: ends it past its cap (NodeCap), and
// passes every call on to the model's own callback (a stop request or the time limit of
// the caller holds within the choices too).
struct ChoiceTicks {
  Callbacks outer;
  KXmodel self;
  NodeCap cap{0};
};

int tickChoice(KXmodel, int location, void* data) {
  auto* t = static_cast<ChoiceTicks*>(data);
  if (t->cap.stopAt(location)) return 1;
  const Callbacks& cb = t->outer;
  return cb.progress ? cb.progress(t->self, location, cb.progressData) : 0;
}

// The model as one choice of its sets: the choice's bounds, no sets, and a search
// within choiceCap that passes no incumbent on (a choice's best is not the model's).
struct ChoiceModel {
  Model work;
  ChoiceTicks ticks;
  explicit ChoiceModel(const Model& m) : work(m), ticks{m.cb, m.self, choiceCap(m)} {
    work.sets.clear();
    work.semiIndex.clear();
    work.semiLower.clear();
    work.semiUpper.clear();
    work.cb.mip = nullptr;
    work.cb.progress = tickChoice;
    work.cb.progressData = &ticks;
  }
  ChoiceModel(const ChoiceModel&) = delete;
  // The choice's search: false on a library error or a stop.
  bool search(const SetChoice& c, int& st) {
    work.lower = c.lower;
    work.upper = c.upper;
    ticks.cap = choiceCap(work);
    st = QORDA_STATUS_UNKNOWN2;
    bool loose = false;
    return searchMip(work, 0.0, st, loose) == QORDA_OK;
  }
  // Whether the choice's relaxation runs off (its search then only looks for a point).
  bool runsOff(const SetChoice& c) {
    work.lower = c.lower;
    work.upper = c.upper;
    LpArrays a;
    return buildLpArrays(work, a) == QORDA_OK && mayBeUnbounded(work, a) && relaxationUnbounded(work, a, 0.0);
  }
};

// The answer of the choices (found_status, and the best choice's solution when found)
// becomes the model's; the model's own counts stay.
void takeChoicesAnswer(Model& m, bool found, int found_status, const Solution& best, int& status) {
  const Solution kept = m.sol;
  m.sol = found ? best : kept;
  if (found_status == QORDA_STATUS_OPTIMAL) m.sol.mipBound = best.mipObjective;
  if (!found) m.sol.haveMip = false;
  m.sol.mipNodes = kept.mipNodes;
  m.sol.mipIters = kept.mipIters;
  status = m.sol.mipStatus = m.progress.status = found_status;
  if (m.sol.haveMip) m.progress.best = m.progress.objective = m.sol.mipObjective;
}

// The searches of the choices of a model's sets (mip_choices.h), each a model without
// sets: unbounded when one choice is, else the best of their optima, else infeasible
// when every choice is. False when some choice settles nothing (the model's answer then
// stands), too many choices, or a stop.
// The choices whose relaxation runs off are searched first, for a point only: one with a
// point makes the model unbounded, whatever choices the search cannot settle: a choice
// of free integer columns between 6 X1 - 9 X2 >= -17 and its whole multiples of 3 runs
// to its node limit without a proof, and cutting the members to the cap after it found
// only a point on the cap. Up to kRunOffChoiceLimit choices are looked through so, more
// than are searched one by one.
bool searchChoices(Model& m, int& status) {
  std::vector<SetChoice> choices;
  const bool few = setChoices(m, m.lower, m.upper, kChoiceLimit, choices);
  if (!few && !setChoices(m, m.lower, m.upper, kRunOffChoiceLimit, choices)) return false;
  ChoiceModel choice(m);
  Model& work = choice.work;
  std::vector<int> first(choices.size(), QORDA_STATUS_UNKNOWN2);  // statuses of the first pass
  std::vector<char> searched(choices.size(), 0);
  int pointSearches = 0;
  for (size_t k = 0; k < choices.size(); ++k) {
    if (!choice.runsOff(choices[k])) continue;
    if (!few && ++pointSearches > kRunOffPointSearches) return false;
    if (!choice.search(choices[k], first[k])) return false;
    searched[k] = 1;
    if (first[k] == QORDA_STATUS_UNBOUNDED) {
      takeChoicesAnswer(m, true, first[k], work.sol, status);
      return true;
    }
  }
  if (!few) return false;
  bool found = false;
  int found_status = QORDA_STATUS_INFEASIBLE;
  Solution best;
  for (size_t k = 0; k < choices.size(); ++k) {
    int st = first[k];
    // The first pass leaves a choice either without a point or unsettled.
    if (searched[k] && st != QORDA_STATUS_INFEASIBLE) return false;
    if (!searched[k] && !choice.search(choices[k], st)) return false;
    if (st == QORDA_STATUS_INFEASIBLE) continue;
    if (st != QORDA_STATUS_OPTIMAL && st != QORDA_STATUS_UNBOUNDED) return false;
    // A choice's optimum keeps the sets by its bounds; checked all the same.
    if (st == QORDA_STATUS_OPTIMAL && (!work.sol.haveMip || !setsHold(m, work.sol.mx.data(), 1e-9)))
      return false;
    const bool better = !found || st == QORDA_STATUS_UNBOUNDED ||
                        (found_status == QORDA_STATUS_OPTIMAL &&
                         (m.objSense == -1 ? work.sol.mipObjective > best.mipObjective
                                           : work.sol.mipObjective < best.mipObjective));
    if (better) {
      best = work.sol;
      found_status = st;
    }
    found = true;
    if (st == QORDA_STATUS_UNBOUNDED) break;
  }
  takeChoicesAnswer(m, found, found_status, best, status);
  return true;
}

// The search again with the members cut to the cap, within choiceCap: an infeasible
// model whose integer columns are cut to 1e8 gives the branch and bound boxes it does
// not finish. A search the limit stops keeps its incumbent ("feasible", or unbounded when
// the model runs off from it), or without one leaves the model "infeasible or unbounded".
int searchCapped(Model& m, double cap, int& status, bool& loose) {
  const Callbacks own = m.cb;
  ChoiceTicks ticks{own, m.self, choiceCap(m)};
  m.cb.progress = tickChoice;
  m.cb.progressData = &ticks;
  int rc = searchMip(m, cap, status, loose);
  m.cb = own;
  if (rc == QORDA_ERR_INTERRUPTED && ticks.cap.reached) {
    rc = QORDA_OK;
    LpArrays a;
    if (status == QORDA_STATUS_FEASIBLE && loose && buildLpArrays(m, a) == QORDA_OK)
      status = settleCappedMembers(m, a, status);
    if (status != QORDA_STATUS_FEASIBLE && status != QORDA_STATUS_UNBOUNDED) status = QORDA_STATUS_INFORUNB;
    m.sol.mipStatus = m.progress.status = status;
  }
  return rc;
}

}  // namespace

// The search is exact without a cap: set members the rows do not bound are kept by the
// sets' branching alone. When that search's relaxation is unbounded (it says "infeasible
// or unbounded"), its sets' choices are searched one by one, and when they are too many
// or leave the model open, the members are cut to the cap of parameter 5355 and searched
// again; the point found there is only feasible unless the model provably runs off from
// it (settleCappedMembers), which makes it unbounded.
// The choices come first when they are few: each is exact, while the search over members
// cut to the cap proves nothing beyond it and, over integer columns whose values reach
// the cap, branches one unit at a time (a model with a free integer member beside
// 8.5 on a row spent its whole node limit so before its choices settled it in a tenth
// of the time).
// "No feasible solution" from our search with its cuts, over sets or semicontinuous
// columns, is searched again without cuts before it is given: with a free column beside
// them, the cuts once left no point of 4 X2 <= -3, X1 + X2 = 5 (X1 = 6, X2 = -1 is one).
// The second search's answer stands when it finds a point.
int searchWithoutCuts(Model& m, int& status) {
  const ParamMap saved = m.params;
  m.params[QORDA_PAR_MIP_CUTLEVEL] = ParamValue{true, 0, 0.0};
  int again = QORDA_STATUS_UNKNOWN2;
  bool loose = false;
  int rc = searchMip(m, 0.0, again, loose);
  m.params = saved;
  if (rc == QORDA_OK && m.sol.haveMip) status = again;
  return rc;
}

static int searchMipModel(Model& m, int& status) {
  bool loose = false;
  int rc = searchMip(m, 0.0, status, loose);
  const bool sets = !m.sets.empty() || !m.semiIndex.empty();
  if (sets && rc == QORDA_OK && status == QORDA_STATUS_INFEASIBLE &&
      paramInt(m, QORDA_PAR_MIP_CUTLEVEL, 1) != 0)
    rc = searchWithoutCuts(m, status);
  if (!sets || rc != QORDA_OK || status != QORDA_STATUS_INFORUNB) return rc;
  if (searchChoices(m, status)) return rc;
  const double cap = paramDouble(m, kParSwitchCap, 1e8);
  if (loose && cap > 0.0) rc = searchCapped(m, std::min(cap, kLargestSwitch), status, loose);
  return rc;
}

// The search at the objective's own size (mip_objective_scale.h), its answer in the
// model's units.
int runMip(Model& m, int& status) {
  ScaledObjective scaled(m, objectiveSearchScale(m));
  const int rc = searchMipModel(m, status);
  scaled.restore();
  return rc;
}

// Duals and reduced costs of the LP with every integer column fixed at its MIP value.
int solveFixedLp(Model& m) {
  if (!modelLinear(m)) return solveFixedNlp(m);
  if (!m.sol.haveMip) return QORDA_ERR_NO_SOLUTION;
  if (m.sol.haveMipDuals) return QORDA_OK;
  LpArrays a;
  int rc = buildLpArrays(m, a);
  if (rc != QORDA_OK) return rc;
  fixDiscreteParts(m, a);
  // The time limit covers the whole solve: the fixed LP gets what the search left.
  const double left = integerSeconds(m) - m.sol.mipSeconds;
  if (left <= 0.0) return QORDA_ERR_TIME_LIMIT;
  // An objective past the solvers' limit is solved at a power of two of its size.
  const double scale = largeObjectiveScale(m);
  for (double& c : a.obj) c *= scale;
  ClpSimplex lp;
  LogHandler log(m);
  lp.passInMessageHandler(&log);
  lp.loadProblem(a.matrix, a.collb.data(), a.colub.data(), a.obj.data(), a.rowlb.data(),
                 a.rowub.data());
  lp.setOptimizationDirection(m.objSense == -1 ? -1.0 : 1.0);
  lp.setMaximumWallSeconds(left);
  lp.dual();
  lp.setDefaultMessageHandler();
  if (lp.problemStatus() != 0) return QORDA_ERR_NO_SOLUTION;
  m.sol.my.assign(lp.dualRowSolution(), lp.dualRowSolution() + m.nCons);
  m.sol.md.assign(lp.dualColumnSolution(), lp.dualColumnSolution() + m.nVars);
  for (double& v : m.sol.my) v /= scale;
  for (double& v : m.sol.md) v /= scale;
  m.sol.haveMipDuals = true;
  return QORDA_OK;
}

}  // namespace qorda
