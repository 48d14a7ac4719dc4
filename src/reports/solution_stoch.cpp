// The SOLUTION report of a model with stages: the stage-0 solution with its rows,
// the fixed stage-0 variables, then the staging, distribution and per-scenario
// reports of the solver link.
#include <string>

#include "base/element.h"
#include "base/envstate.h"
#include "core/vararrays.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/messages.h"
#include "reports/solution.h"
#include "reports/solution_report.h"
#include "solverapi/solvalues.h"
#include "solverapi/solve_view.h"
#include "generator/stoc_ccp_report.h"
#include "reports/stoc_reports.h"

namespace zolma {

namespace {

using solreport::Report;
namespace sv = solveview;

std::int32_t stageOf(const Report& r, std::int32_t v) { return sv::intAt(r.ws, r.st, r.st.model.vars.stage, v); }
std::int32_t statusOf(const Report& r, std::int32_t v) { return sv::intAt(r.ws, r.st, r.st.model.vars.status, v); }

void printTitle(EnvState& st, std::string_view title, std::string_view rule) {
  const StreamUnit out = st.con.currentOutput;
  blankl_(st, out, 1);
  lprint_(st, out, " " + std::string(title));
  lprint_(st, out, " " + std::string(rule));
  blankl_(st, out, 1);
}

// The checks that stay when the report is about a stochastic model.
bool checksPass(Report& r) {
  EnvState& st = r.st;
  if (!solreport::openingChecks(r)) return false;
  // Without a stored solution there are no stage-0 values and no scenarios to
  // list, whatever the model's stages.
  if (r.facts.solutionValid == kFalse) {
    solreport::warn(r, 193);
    return false;
  }
  if (st.text.modelStatus == 12 && st.model.variableCount == 0) return false;
  int optimal = kFalse;
  tstopt_(r.ws, st, optimal);
  if (optimal == kFalse) {
    solreport::warn(r, 92);
  } else if (r.facts.nonUniqueRootRows > 0) {
    solreport::warn(r, 66);
  }
  return true;
}

// Rows of stage 0 that reached the library, the objective left out.
void printStageZeroRows(Report& r) {
  EnvState& st = r.st;
  if (st.model.rowCount <= sv::solvedOut(st)) return;
  solreport::printRowLines(r, [&](std::int32_t i) {
    if (sv::rowPosition(r.ws, st, i) <= sv::solvedOut(st)) return false;
    if (st.solver.highestStage == 0 && sv::intAt(r.ws, st, st.model.rows.stage3, i) > 0) return false;
    return i != sv::objectiveRow(st) && sv::intAt(r.ws, st, st.model.rows.stage, i) == 0;
  });
}

// The stage-0 variables the data fixed, in the width the dual column would leave.
void printFixedVariables(Report& r) {
  EnvState& st = r.st;
  r.headingPrinted = 0;
  r.dualFlag = 0;
  if (st.params.dualco >= 1) st.params.linlen -= st.params.precis + 13;
  r.g = solutionGeometry(st, false);
  blankl_(st, st.con.currentOutput, 1);
  if (st.model.variableCount > sv::columnCount(st))
    printTitle(st, "Fixed Variables/Parameters", "--------------------------");
  // Variables the data fixed never reached the library, which settles stages:
  // without a stage of their own they belong to the first one.
  r.keep = [&r](std::int32_t v) {
    const std::int32_t stage = stageOf(r, v);
    return (stage == 0 || stage == kUnsetMark) && statusOf(r, v) >= 4;
  };
  solreport::visitVariables(r);
}

// The narrower line holds for the fixed variables only; the reports that follow
// size their columns from the user's line width.
void printFixedPass(Report& r, std::int32_t linlen) {
  printFixedVariables(r);
  r.st.params.linlen = linlen;
}

// The reports after the passes; false when one of them ended the report.
bool printScenarioReports(Report& r) {
  EnvState& st = r.st;
  const int status = st.text.modelStatus;
  if (status == 12 || status == 13 || status == 14) return true;
  if (r.pattern.empty() || (r.pattern == "*" && r.allValues != 0)) {
    if (st.model.chanceSetNames.nameCount > 0) outccpsets_(r.ws, st);
    outstaging_(r.ws, st);
    outdistributions_(r.ws, st);
  }
  std::int32_t rc = 0;
  outsolsp_(r.ws, st, r.allValues, r.pattern, rc);
  if (rc == 0) return true;
  if (rc == 1) errmsh_(&r.ws, st, 0);
  if (rc == 3) errmsh_(&r.ws, st, 69);
  if (rc == 4) {
    const StreamUnit out = st.con.currentOutput;
    blankl_(st, out, 1);
    lprint_(st, out, "<...truncated...>");
    blankl_(st, out, 1);
    errmsh_(&r.ws, st, 73);
  }
  // Status 2 and library codes were reported by the failing query.
  return false;
}

void runReport(Report& r) {
  EnvState& st = r.st;
  if (!checksPass(r)) return;
  solreport::printHeader(r);
  if (st.model.vars.value > 0) {
    if (st.model.vars.stage < 1) return;
    printTitle(st, "Stage 0 Solution", "----------------");
    r.keep = [&r](std::int32_t v) { return stageOf(r, v) == 0 && statusOf(r, v) < 4; };
    if (!solreport::visitVariables(r)) {
      solreport::warn(r, 88);
      return;
    }
  }
  if (r.interrupted) return;
  printStageZeroRows(r);
  if (r.interrupted) return;
  if (st.model.vars.value > 0) printFixedPass(r, st.params.linlen);
  if (r.interrupted || !printScenarioReports(r)) return;
  blankl_(st, st.con.currentOutput, 1);
  printb_(st, st.con.currentOutput);
}

}  // namespace

void outsolstoch_(Workspace& ws, EnvState& st, const SolutionFacts& facts, int allValues,
                  std::string_view header, std::string_view pattern, int warnings) {
  const std::int32_t savedCause = st.solver.interruptCause;
  const std::int32_t savedLinlen = st.params.linlen;
  st.solver.interruptCause = 0;
  const bool integers = st.gen.scalar.figures.integerVariableCount > 0;
  const bool duals = st.solver.loaded.objectiveRow > 0 && st.params.dualco >= 1 && facts.dualsValid != kFalse &&
                     !integers && st.solver.highestStage >= 1;
  Report r{ws, st, facts, allValues, header, pattern, (warnings & 1) != 0, solutionGeometry(st, duals)};
  r.dualFlag = duals ? 1 : 0;
  runReport(r);
  kxbremv_(st);
  st.params.linlen = savedLinlen;
  st.solver.interruptCause = savedCause;
}

}  // namespace zolma
