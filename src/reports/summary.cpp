// The solution summary: how the solve ended, the objective, bound and remaining
// infeasibility, solver steps and iterations, run time, the relative-tolerance
// warning, model remarks, the block count and a stochastic model's expected values.
#include "reports/summary.h"

#include <algorithm>
#include <cmath>

#include "base/envstate.h"
#include "services/console.h"
#include "core/messages.h"
#include "reports/summary_lines.h"
#include "reports/summary_table.h"
#include "solverapi/index_maps.h"
#include "solverapi/qapicov.h"
#include "solverapi/solve_view.h"

namespace zolma {

namespace {

using namespace summary;

constexpr double kNotAvailable = -1e307;
constexpr double kDefaultTolerance = 1e-5;

// The marker is -1e307 itself: a figure below it is a real one (an objective that
// overflowed towards the most negative double, -1.79769E+308).
bool available(double v) { return v > kNotAvailable || (v < kNotAvailable && std::isfinite(v)); }
bool hasObjective(const EnvState& st) { return st.solver.loaded.objectiveRow > 0; }
bool kindIn(const EnvState& st, std::initializer_list<int> kinds) {
  return std::find(kinds.begin(), kinds.end(), st.solver.solverKind) != kinds.end();
}
double expectedValue(const EnvState& st, int k) { return st.solver.spExpectedValues[static_cast<std::size_t>(k)]; }

const StatusRow* statusRow(int status) {
  for (const StatusRow& row : kStatusRows) {
    if (row.status == status) return &row;
  }
  return nullptr;
}

void raise(Workspace& ws, EnvState& st, const StatusRow& row, const SolutionFacts& facts) {
  int n = row.message;
  if (n == -1) {
    // A numerical error names its row as the solve did ("The error occurred in row"):
    // the library's row through the row map, its objective (-1) the model's objective.
    std::int32_t row = facts.errorRow;
    if (int index = 0; row <= 0 && _FKXGETROWINDEXNUMERICERROR(st.solver.handles.model, index) == 0 && index >= -1)
      row = index == -1 ? solveview::objectiveRow(st) : apirndx2zlmndx_(ws, st, index);
    n = row > 0 ? 69 : 172;
    // Right after the solve that told it, the message is not told twice.
    if (n == 69 && st.msg.lastMessage == 69 && st.err.i[0] == row) return;
    if (n == 69) st.err.i[0] = row, st.err.i[2] = 0;
  }
  if (n > 0) errmsh_(&ws, st, n);
}

void printStatusLine(EnvState& st, const StatusRow& row) {
  if (row.statusLine.empty()) return;
  printLine(st, row.statusLine);
  // A locally infeasible solve is also told on the terminal when output is diverted.
  if (row.status == 9 && st.con.currentOutput != st.con.terminalOutput) {
    lprint_(st, st.con.terminalOutput, row.statusLine);
  }
}

void printObjective(EnvState& st) {
  if (!hasObjective(st)) return;
  const double v = st.solver.highestStage == -1 ? st.solver.finalObjective : expectedValue(st, 0);
  // A search that kept no solution (none better than the hurdle) has no objective
  // value; its "not available" marker is no figure to show.
  if (!available(v)) return;
  printListed(st, " Objective value:", 31, v);
}

void printScenario(EnvState& st) {
  if (st.solver.highestStage <= 0) return;
  const int k = st.solver.infeasibleScenarioIndex;
  if (k > 0) printLine(st, padded("  Infeasible scenario index:", 38) + intField(k, 18));
  if (k == 0) printLine(st, "  Infeasibilities found in non-anticipativity constraints.");
}

void printStatusLines(EnvState& st, const StatusRow& row, const SolutionFacts& facts) {
  printStatusLine(st, row);
  if (row.lines & kObjective) printObjective(st);
  if (row.lines & kScenario) printScenario(st);
  if (row.lines & kBound) printbestbound_(st);
  if (row.lines & kInfeasibility) printinfeas_(st);
  if (row.lines & kIterations) printiterations_(st, facts);
  if (row.lines & kRunTime) printruntime_(st, facts);
  if (row.lines & kToleranceWarning) printreloptwarning_(st);
}

void printRemarks(EnvState& st, const SolutionFacts& facts) {
  const int c = st.solver.modelClass;
  if (c >= 4 && c <= 6 && facts.convex) {
    printLine(st, facts.posdConstraints > 0 ? "  Model is convex SDP." : "  Model is convex quadratic");
  }
  if (c >= 10 && c <= 12) printLine(st, "  Model is a second-order cone");
}

void printBlockCount(EnvState& st, const SolutionFacts& facts) {
  const bool branchAndPrice = st.solver.solverKind == 7;
  if (facts.libraryBlocks < 0) {
    if (branchAndPrice) printLine(st, "  Number of branch-and-price blocks:                 ???");
    return;
  }
  const int count = facts.libraryBlocks - 1;
  if (!branchAndPrice && count <= 1) return;
  const char* label = branchAndPrice ? " Number of branch-and-price blocks:" : " Number of decomposition blocks:";
  printLine(st, " " + padded(label, 43) + intField(count, 12));
}

void printExpected(EnvState& st, const char* label, int k) {
  const double v = expectedValue(st, k);
  const std::string field = available(v) ? valueField(st, v) : "                         N/A";
  printLine(st, " " + padded(label, 44) + field);
}

void printExpectedValues(EnvState& st) {
  blankl_(st, st.con.currentOutput, 1);
  printLine(st, "  Expected value of: ");
  printExpected(st, "    Objective (EV):", 0);
  printExpected(st, "    Wait-and-see model's objective (WS):", 1);
  printExpected(st, "    Perfect information (EVPI = |EV - WS|):", 2);
  if (st.solver.highestStage != 1) return;
  printExpected(st, "    Policy based on mean outcome (EM):", 3);
  printExpected(st, "    Modeling uncertainty (EVMU = |EM - EV|):", 4);
}

}  // namespace

void printbestbound_(EnvState& st) {
  if (!hasObjective(st) || !kindIn(st, {1, 3, 7}) || !available(st.solver.finalBound)) return;
  printListed(st, " Objective bound:", 31, st.solver.finalBound);
}

void printinfeas_(EnvState& st) {
  if (!available(st.solver.finalInfeasibility)) return;
  printListed(st, " Infeasibilities:", 31, st.solver.finalInfeasibility);
}

void printiterations_(EnvState& st, const SolutionFacts& facts) {
  const std::int32_t steps = st.solver.status.ints[4];
  if (kindIn(st, {1, 2, 3, 7}) && steps >= 0) {
    printLine(st, padded("  Extended solver steps:", 38) + intField(steps, 18));
  }
  if (st.solver.solverKind == 2 && facts.bestMultistartStep > 0) {
    printLine(st, "  Best multistart solution found at step:" + intField(facts.bestMultistartStep, 15));
  }
  printLine(st, padded("  Total solver iterations:", 38) + intField(st.solver.finalIterations, 18));
}

void printruntime_(EnvState& st, const SolutionFacts& facts) {
  printLine(st, padded("  Elapsed runtime seconds:", 30) + fixed2Field(facts.runSeconds, 26));
}

// Warns only when a bound exists to measure the gap against.
void printreloptwarning_(EnvState& st) {
  if (!hasObjective(st) || !available(st.solver.finalBound)) return;
  double tolerance = 0.0;
  if (st.solver.solverKind == 1) tolerance = st.params.glbopt;
  if (kindIn(st, {3, 7})) tolerance = st.params.iptolr;
  if (tolerance <= kDefaultTolerance) return;
  const double obj = st.solver.finalObjective, bound = st.solver.finalBound;
  if (std::fabs(obj - bound) <= kDefaultTolerance * std::min(std::fabs(obj), std::fabs(bound))) return;
  printLine(st, "* Relative optimality tolerance in effect. Better solutions may exist. *");
}

void printSummary(Workspace& ws, EnvState& st, const SolutionFacts& facts) {
  if (st.params.terseo >= 3) return;
  const bool lines = st.params.terseo <= 1;
  const StatusRow* row = statusRow(st.text.modelStatus);
  if (!row) {
    errmsh_(&ws, st, 193);
    return;
  }
  raise(ws, st, *row, facts);
  if (!lines) return;
  printStatusLines(st, *row, facts);
  printRemarks(st, facts);
  printBlockCount(st, facts);
  if (st.solver.highestStage > 0 && st.params.spexpv > 0) printExpectedValues(st);
  blankl_(st, st.con.currentOutput, 1);
}

void resultsummary_(Workspace& ws, EnvState& st) { printSummary(ws, st, solutionFacts(st)); }

}  // namespace zolma
