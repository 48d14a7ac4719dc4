// Integer feasibility of parts of a model for the infeasible and unbounded set searches:
// branch and bound by Cbc under the search's budget. Built into libqorda's integer module.
#include <coin/CbcEventHandler.hpp>
#include <coin/CbcModel.hpp>
#include <coin/CglGomory.hpp>
#include <coin/CglMixedIntegerRounding2.hpp>
#include <coin/CglProbing.hpp>
#include <coin/OsiClpSolverInterface.hpp>

#include "subsystem.h"

namespace qorda {

namespace {

// Nodes of one integer feasibility test: a part whose integer columns are unbounded can
// keep branch and bound busy for ever, so a test not settled within this many nodes
// counts as feasible, the member tested is kept and the budget says the set is not
// proven irreducible.
constexpr int kNodeLimit = 20000;

class MipEvents : public CbcEventHandler {
 public:
  explicit MipEvents(Budget& b) : budget_(&b) {}
  CbcAction event(CbcEvent which) override {
    if (which != node) return noAction;
    return budget_->tick() ? noAction : stop;
  }
  CbcEventHandler* clone() const override { return new MipEvents(*this); }

 private:
  Budget* budget_;
};

}  // namespace

// Whether the part has an integral point. Gomory, probing and rounding cuts settle most
// small parts at the root, also those whose integer columns are unbounded.
Answer solvePartIntegers(const Model& m, const PartArrays& pa, Budget& budget) {
  OsiClpSolverInterface solver;
  solver.messageHandler()->setLogLevel(0);
  ClpSolve noSignals;  // no Ctrl-C handler of Clp's own in its initial solves
  noSignals.setSpecialOption(2, 1);
  solver.setSolveOptions(noSignals);
  solver.loadProblem(pa.matrix, pa.collb.data(), pa.colub.data(), pa.obj.data(),
                     pa.rowlb.data(), pa.rowub.data());
  for (size_t k = 0; k < pa.cols.size(); ++k)
    if (isIntegerType(m.varType[static_cast<size_t>(pa.cols[k])])) solver.setInteger(static_cast<int>(k));
  CbcModel cbc(solver);
  cbc.setLogLevel(0);
  cbc.messageHandler()->setLogLevel(0);
  CglGomory gomory;
  CglProbing probing;
  CglMixedIntegerRounding2 rounding;
  cbc.addCutGenerator(&gomory, -1, "Gomory");
  cbc.addCutGenerator(&probing, -1, "Probing");
  cbc.addCutGenerator(&rounding, -1, "MixedIntegerRounding2");
  cbc.setMaximumSeconds(budget.secondsLeft());
  cbc.setMaximumNumberIterations(budget.iterationsLeft());
  cbc.setMaximumSolutions(1);
  cbc.setMaximumNodes(kNodeLimit);
  // Strong branching trips an assertion of Clp's hot start on some parts with free
  // integer columns; plain branching is enough for a feasibility test.
  cbc.setNumberStrong(0);
  cbc.setNumberBeforeTrust(0);
  MipEvents events(budget);
  cbc.passInEventHandler(&events);
  cbc.branchAndBound();
  budget.spend(cbc.getIterationCount());
  if (cbc.bestSolution()) return Answer::Feasible;
  if (cbc.isProvenInfeasible()) return Answer::Infeasible;
  if (!budget.left()) return Answer::Stopped;
  if (cbc.isNodeLimitReached()) {
    budget.markUnsettled();
    return Answer::Feasible;
  }
  budget.stopWith(cbc.isSecondsLimitReached() ? QORDA_ERR_TIME_LIMIT : QORDA_ERR_ITERATION_LIMIT);
  return Answer::Stopped;
}

}  // namespace qorda
