// Irreducible unbounded sets of nonlinear models and of models with sets: a deletion
// filter whose test holds every column outside the candidate set at its start value
// (moved into its bounds) and asks the local solver (or the integer search, for a
// linear model with sets) whether the objective still runs off. A column without
// which the rest still runs off goes; a column is sufficient when holding it alone
// bounds the model. As with the infeasible sets, the answer is the local solver's.
#include <algorithm>
#include <cmath>

#include "mip_choices.h"
#include "nlp.h"
#include "subsystem.h"

namespace qorda {
namespace {

// The most choices of a linear model's sets searched one by one.
constexpr size_t kChoiceLimit = 256;
// Local solves of a test's last try, as many as a model's own solve makes.
constexpr int kRetryStarts = 5;

int tickBudget(KXmodel, int, void* data) { return static_cast<Budget*>(data)->tick() ? 0 : 1; }

class HeldSolver {
 public:
  HeldSolver(Model& m, Budget& budget) : budget_(budget), base_(m) {
    base_.linearized.reset();
    base_.stoc = StocData{};
    base_.cb = Callbacks{};
    base_.cb.user = m.cb.user;
    base_.cb.userData = m.cb.userData;
    setParam(base_.params, QORDA_PAR_NLP_MULTISTART, true, 1, 1.0);
    start_.assign(static_cast<size_t>(m.nVars), 0.0);
    for (size_t j = 0; j < start_.size(); ++j) {
      if (j < m.start.size() && j < m.startSet.size() && m.startSet[j]) start_[j] = m.start[j];
      start_[j] = std::clamp(start_[j], m.lower[j], m.upper[j]);
      // An integer column is held at an integer: held at 2.5 it would end the search
      // on Cbc's assertion that its solutions are integral.
      if (isIntegerType(m.varType[j]) && wholeLower(m.lower[j]) <= wholeUpper(m.upper[j]))
        start_[j] = std::clamp(std::round(start_[j]), wholeLower(m.lower[j]), wholeUpper(m.upper[j]));
    }
    // A local solve may stop where the objective has no slope (-Y^2 at 0, where free
    // columns start; X^3 at 0, which a descent from X > 0 meets), so a test that finds
    // no run from the start tries again from the point where the model's own last solve
    // ran off, and then from further random starts, as the model's own solve does.
    if (m.sol.haveLp && m.sol.lpStatus == QORDA_STATUS_UNBOUNDED &&
        m.sol.x.size() == static_cast<size_t>(m.nVars))
      runaway_ = m.sol.x;
    linear_ = modelLinear(m);
  }

  // Whether the objective runs off with the columns of `held` at their start values.
  Answer unbounded(const std::vector<char>& held, bool& runsOff) {
    Answer a = unboundedFrom(held, nullptr, 1, runsOff);
    if (a == Answer::Stopped || runsOff || linear_) return a;  // a linear test is not local
    if (!runaway_.empty()) {
      a = unboundedFrom(held, &runaway_, 1, runsOff);
      if (a == Answer::Stopped || runsOff) return a;
    }
    return unboundedFrom(held, nullptr, kRetryStarts, runsOff);
  }

  // The test from the start values, or with the columns not held started at `from`,
  // with `starts` local solves (the first from there, the others random).
  Answer unboundedFrom(const std::vector<char>& held, const std::vector<double>* from, int starts,
                       bool& runsOff) {
    runsOff = false;
    if (!budget_.left()) return Answer::Stopped;
    Model work = base_;
    setParam(work.params, QORDA_PAR_NLP_MULTISTART, true, starts, static_cast<double>(starts));
    for (size_t j = 0; j < held.size(); ++j) {
      if (held[j]) {
        work.lower[j] = work.upper[j] = start_[j];
      } else if (from) {
        work.start.resize(held.size(), 0.0);
        work.startSet.resize(held.size(), 0);
        work.start[j] = (*from)[j];
        work.startSet[j] = 1;
      }
    }
    work.cb.progress = tickBudget;
    work.cb.progressData = &budget_;
    int status = QORDA_STATUS_UNKNOWN2;
    const int rc = solve(work, status);
    budget_.spend(work.progress.iterations);
    if (!budget_.left()) return Answer::Stopped;
    if (rc == QORDA_ERR_TIME_LIMIT || rc == QORDA_ERR_ITERATION_LIMIT || rc == QORDA_ERR_STEP_LIMIT) {
      budget_.stopWith(rc);
      return Answer::Stopped;
    }
    runsOff = status == QORDA_STATUS_UNBOUNDED;
    return Answer::Feasible;
  }

  // A linear model with sets runs off when one choice of its sets does (each searched
  // without sets, mip_choices.h); with more choices than kChoiceLimit, and for a
  // nonlinear model, the local solver or the nonlinear search decides.
  static int solve(Model& work, int& status) {
    std::vector<SetChoice> choices;
    if (!modelLinear(work) || checkSolverNumbers(work) != QORDA_OK ||
        !setChoices(work, work.lower, work.upper, kChoiceLimit, choices)) {
      const bool proven = checkConvexity(work) == QORDA_OK;
      return needsBranching(work) ? solveMinlp(work, proven, status) : solveNlp(work, proven, status);
    }
    Model plain = work;
    plain.sets.clear();
    plain.semiIndex.clear();
    plain.semiLower.clear();
    plain.semiUpper.clear();
    status = QORDA_STATUS_INFEASIBLE;
    for (const SetChoice& c : choices) {
      plain.lower = c.lower;
      plain.upper = c.upper;
      bool runs = false;
      if (int rc = choiceRunsOff(plain, runs); rc != QORDA_OK) return rc;
      work.progress.iterations += plain.progress.iterations;
      if (runs) return status = QORDA_STATUS_UNBOUNDED, QORDA_OK;
    }
    return QORDA_OK;
  }

  // A choice runs off when its continuous relaxation does and it has a point (with
  // rational data its integer points then run off too): the point is looked for with
  // a zero objective, so that no search meets a relaxation without end.
  static int choiceRunsOff(const Model& plain, bool& runs) {
    runs = false;
    Model relaxed = plain;
    for (char& t : relaxed.varType) t = 'C';
    int st = QORDA_STATUS_UNKNOWN2;
    if (int rc = solveLp(relaxed, QORDA_METHOD_AUTO, st); rc != QORDA_OK) return rc;
    if (st != QORDA_STATUS_UNBOUNDED) return QORDA_OK;
    if (!needsBranching(plain)) return runs = true, QORDA_OK;
    Model point = plain;
    point.objLength = 0;
    point.objective = RowParts{};
    // Cbc's root heuristics hand such a search points whose huge integer columns miss
    // integrality by more than its check allows, and its assertion ends the process.
    setParam(point.params, QORDA_PAR_MIP_HEURISTICS, true, 0, 0.0);
    // Over integer columns without bounds the search may end on its node stop without
    // a point and without a proof that there is none (x + y = 0.77 over free integers):
    // the choice is then not shown to run off, which keeps the columns under test.
    const int rc = solveMip(point, st);
    if ((rc == QORDA_ERR_STEP_LIMIT || rc == QORDA_ERR_ITERATION_LIMIT) &&
        st == QORDA_STATUS_UNKNOWN2)
      return QORDA_OK;
    if (rc != QORDA_OK) return rc;
    runs = st == QORDA_STATUS_OPTIMAL || st == QORDA_STATUS_FEASIBLE;
    return QORDA_OK;
  }

 private:
  Budget& budget_;
  Model base_;
  std::vector<double> start_, runaway_;
  bool linear_ = false;
};

std::vector<char> heldBut(int n, const std::vector<int>& free) {
  std::vector<char> held(static_cast<size_t>(n), 1);
  for (int j : free) held[static_cast<size_t>(j)] = 0;
  return held;
}

void store(Model& m, const std::vector<int>& cols, int sufficient) {
  m.ius = IrreducibleSet{};
  m.ius.cols = cols;
  m.ius.kinds.assign(cols.size(), 0);
  m.ius.sufficientCols = sufficient;
}

}  // namespace

int findIusBySolves(Model& m, int level) {
  Budget budget(m);
  HeldSolver solver(m, budget);
  m.ius = IrreducibleSet{};
  std::vector<int> cols;
  for (int j = 0; j < m.nVars; ++j)
    if (m.lower[static_cast<size_t>(j)] < m.upper[static_cast<size_t>(j)]) cols.push_back(j);
  bool runsOff = false;
  if (solver.unbounded(heldBut(m.nVars, cols), runsOff) == Answer::Stopped) return budget.code();
  if (!runsOff) return QORDA_OK;  // bounded as far as the local solver can tell
  store(m, cols, 0);
  if (level & 1) {
    for (size_t k = 0; k < cols.size();) {
      std::vector<int> rest = cols;
      rest.erase(rest.begin() + static_cast<long>(k));
      if (solver.unbounded(heldBut(m.nVars, rest), runsOff) == Answer::Stopped) return budget.code();
      if (runsOff) cols.swap(rest);
      else ++k;
    }
  }
  store(m, cols, 0);
  if (!(level & 4)) return QORDA_OK;
  std::vector<int> first, last;
  for (int j : cols) {
    std::vector<char> held(static_cast<size_t>(m.nVars), 0);
    held[static_cast<size_t>(j)] = 1;
    if (solver.unbounded(held, runsOff) == Answer::Stopped) return budget.code();
    (runsOff ? last : first).push_back(j);
  }
  const int sufficient = static_cast<int>(first.size());
  first.insert(first.end(), last.begin(), last.end());
  store(m, first, sufficient);
  return QORDA_OK;
}

}  // namespace qorda
