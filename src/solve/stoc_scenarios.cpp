// The per-scenario solution reports of a solved stochastic model: each scenario's
// solution is loaded into the model and listed with its probability and
// objective, its random variables, its decision variables and its rows.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/envstate.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/interrupt.h"
#include "reports/solution.h"
#include "solverapi/solvalues.h"
#include "solverapi/qapicov.h"
#include "solverapi/solve_view.h"
#include "solve/stoc_catalog.h"
#include "generator/stoc_ccp_report.h"
#include "generator/stoc_report_text.h"
#include "reports/stoc_reports.h"

namespace zolma {

namespace {

using namespace stoctext;
namespace sv = solveview;

constexpr int kScenarioCountInfo = 13221;
// Distinct from the statuses 1 and 3 that loadscenario_ returns, so that the caller can tell a
// stop by the user from a failed load.
constexpr std::int32_t kInterrupted = 4;
constexpr int kPollEvery = 100;

void line(EnvState& st, const std::string& text) { lprint_(st, st.con.currentOutput, text); }
void blank(EnvState& st) { blankl_(st, st.con.currentOutput, 1); }

std::string leftTrimmed(std::string s) {
  // Blanks are taken from both ends. Numbers are made 24 wide and trimmed here, so that the
  // heading's length depends on their digits alone.
  const std::size_t first = s.find_first_not_of(' ');
  s.erase(0, first == std::string::npos ? s.size() : first);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// One report's widths and running count of items for the interrupt poll.
struct Scene {
  Workspace& ws;
  EnvState& st;
  std::int32_t number;
  int allValues;
  std::string_view pattern;
  int dualFlag = 0;
  int width = 0;
  // Runs on through the variables and rows of a scenario, so short sections still add up to a
  // poll.
  std::int64_t items = 0;
};

// The count is tested first, so the interrupt check itself runs once in 100 items.
bool interrupted(Scene& s) { return ++s.items % kPollEvery == 0 && interruptcheck_ui_(s.st) != 0; }

// The heading; false when the line cannot be made at any precision of 3 or more.
bool printHeading(Scene& s, std::int32_t sceneStatus) {
  EnvState& st = s.st;
  const std::string d = digits(s.number);
  const double probability = st.solver.stoc.scenarioProbability;
  blank(st);
  // Without a complete solution, or at stage 0 and below, the objective is left out and the width
  // of the line is not checked.
  if (sceneStatus != 0 || st.solver.highestStage <= 0) {
    const std::string p = leftTrimmed(number(st, probability, 24, 0));
    line(st, " Scenario: " + d + "   Probability: " + p);
    // The fixed text is 27 characters with its leading blank, so 26 dashes plus the two numbers
    // underline it exactly. The 40 below comes from the longer line in the same way.
    line(st, " " + std::string(d.size() + p.size() + 26, '-'));
    return true;
  }
  const std::int32_t savedPrecis = st.params.precis;
  std::string p = leftTrimmed(number(st, probability, 24, 0));
  std::string o = leftTrimmed(number(st, st.solver.finalObjective, 24, 0));
  const auto length = static_cast<int>(p.size() + o.size() + d.size()) + 42;
  if (st.params.linlen < length) {
    // Two numbers share the excess, so each gives up half of it, rounded up. A length of 85 on a
    // line of 80 is 5 over and costs (5 + 1) / 2 = 3 digits of precision.
    st.params.precis -= (length - st.params.linlen + 1) / 2;
    if (st.params.precis < 3) {
      // The precision is a setting of the whole session and must be put back on both ways out.
      st.params.precis = savedPrecis;
      line(st, " <WARNING: Output field width too small>");
      return false;
    }
    p = leftTrimmed(number(st, probability, 24, 0));
    o = leftTrimmed(number(st, st.solver.finalObjective, 24, 0));
    st.params.precis = savedPrecis;
  }
  line(st, " Scenario: " + d + "   Probability: " + p + "   Objective: " + o);
  line(st, " " + std::string(d.size() + p.size() + o.size() + 40, '-'));
  return true;
}

bool printRandomVariables(Scene& s) {
  EnvState& st = s.st;
  const std::int32_t nr = st.gen.randomVariableCount;
  const std::int32_t first = sv::solvedOut(st) + sv::columnCount(st) - nr;
  int headed = 0;
  for (std::int32_t k = 1; k <= nr; ++k) {
    const std::int32_t savedLinlen = st.params.linlen;
    // Random variables are listed without duals. Narrowing the line by the dual column's width
    // keeps their values in line with those of the decision variables, which have that column.
    if (s.dualFlag == 1) st.params.linlen -= st.params.precis + 13;
    pvline_(s.ws, st, sv::variableOrder(s.ws, st, first + k), 0, s.pattern, headed, 1, "Random Variable", s.number,
            s.allValues, 1);
    // Restored before the poll, so that an interrupt does not leave the narrowed line length
    // behind.
    st.params.linlen = savedLinlen;
    if (interrupted(s)) return false;
  }
  return true;
}

bool printDecisionVariables(Scene& s) {
  EnvState& st = s.st;
  const std::int32_t decisions = sv::columnCount(st) - st.gen.randomVariableCount;
  int headed = 0;
  for (std::int32_t j = 1; j <= decisions; ++j) {
    pvline_(s.ws, st, sv::variableOrder(s.ws, st, sv::solvedOut(st) + j), s.dualFlag, s.pattern, headed, 1, "",
            s.number, s.allValues, 1);
    if (interrupted(s)) return false;
  }
  return true;
}

bool rowShown(Scene& s, std::int32_t r, const std::string& name) {
  EnvState& st = s.st;
  if (r < 1 || r == sv::objectiveRow(st)) return false;
  // At stage 0 a row is listed only if it has a nonzero stage3 entry.
  if (st.solver.highestStage == 0 && sv::intAt(s.ws, st, st.model.rows.stage3, r) == 0) return false;
  double slack = 0.0, dual = 0.0;
  getrval_(s.ws, st, r, slack, dual, 0);
  // Unless all values are asked for, rows with slack are dropped: with a cutoff of 0.001 a slack
  // of 0.5 hides the row and a slack of 0 keeps it.
  if (s.allValues != 1 && std::fabs(slack) > st.params.cutoff) return false;
  int match = kTrue;
  cmpnam_(s.pattern, name, static_cast<std::int32_t>(s.pattern.size()), static_cast<std::int32_t>(name.size()), match);
  return match == kTrue;
}

bool printRows(Scene& s) {
  EnvState& st = s.st;
  const int p = st.params.precis;
  const bool duals = st.solver.dualsAvailable != 0;
  bool headed = false;
  for (std::int32_t pos = sv::solvedOut(st) + 1; pos <= sv::rowCount(st); ++pos) {
    const std::int32_t r = sv::rowOrder(s.ws, st, pos);
    const std::string name = r > 0 ? rowName(s.ws, st, r) : std::string();
    if (!rowShown(s, r, name)) continue;
    // The heading waits for the first row that passes the filter, so a scenario with no such row
    // prints none.
    if (!headed) {
      blank(st);
      // The blanks are chosen so that each title ends where its column ends: p + 4 and the 5
      // letters of Value match the 4 blanks and p + 9 digits below, and p + 3 with the 10 of Dual
      // Price match p + 13.
      line(st, " " + blanks(s.width - 3) + "Row" + blanks(p + 4) + "Value" + (duals ? blanks(p + 3) + "Dual Price" : ""));
      headed = true;
    }
    // Slacks read as in the SOLUTION report: a '>=' row's surplus is positive.
    double slack = 0.0, dual = 0.0;
    getrval_(s.ws, st, r, slack, dual, 0);
    std::string text = " " + rightIn(name, s.width) + blanks(4) + number(st, slack, p + 9, 1);
    if (duals) text += number(st, dual, p + 13, 1);
    line(st, text);
    if (interrupted(s)) return false;
  }
  return true;
}

int dualFlagOf(const EnvState& st) {
  // These tests include the conditions under which loadscenario_ fetches duals, and also require
  // an objective row. The result is dualco itself, and the layout code compares it with 1.
  const bool shown = sv::objectiveRow(st) > 0 && st.params.dualco >= 1 &&
                     sv::figures(st).integerVariableCount == 0 && st.solver.highestStage > 0 &&
                     st.solver.dualsAvailable != 0;
  return shown ? st.params.dualco : 0;
}

// The reports load every scenario in turn; the model goes back to the scenario it held
// before them (after GO, scenario 1 beside the expected objective). A failure here is
// reported only when the reports themselves went well.
void restoreHeldScenario(Workspace& ws, EnvState& st, std::int32_t held, double objective,
                         std::int32_t& status) {
  std::int32_t sceneStatus = 0, rc = 0;
  loadscenario_(ws, st, held >= 1 ? held : 1, sceneStatus, rc);
  // Must follow the load, which sets finalObjective to the single scenario's own value.
  st.solver.finalObjective = objective;
  if (status == 0) status = rc;
}

}  // namespace

void outsolscenario2_(Workspace& ws, EnvState& st, std::int32_t scene, int allValues, std::string_view pattern,
                      std::int32_t& status) {
  Scene s{ws, st, scene, allValues, pattern};
  s.dualFlag = dualFlagOf(st);
  const int p = st.params.precis;
  // What is left for names after the value column and, with duals, their column. A line of 85 at
  // precision 7 gives 85 - 7 - 19 = 59, or 39 with the 20 of the dual column.
  s.width = std::max(st.params.linlen - p - 19 - (s.dualFlag == 1 ? p + 13 : 0), 0);
  std::int32_t sceneStatus = 0;
  loadscenario_(ws, st, scene, sceneStatus, status);
  if (status != 0) return;
  // A heading that does not fit ends this scenario with status 0, so outsolsp_ goes on with the
  // next one.
  if (!printHeading(s, sceneStatus)) return;
  if (sceneStatus > 0) line(st, " <WARNING: All or part of scenario's solution not available>");
  blank(st);
  const bool random = sceneStatus != 1 && sceneStatus != 3;
  if (random && !printRandomVariables(s)) {
    status = kInterrupted;
    return;
  }
  blank(st);
  // Status 1 means that just the random outcomes are missing, so the decision variables and rows
  // can still be listed.
  if (sceneStatus != 0 && sceneStatus != 1) return;
  if (!printDecisionVariables(s)) {
    status = kInterrupted;
    return;
  }
  outccpscenario_(ws, st, scene, s.width, pattern);
  if (!printRows(s)) status = kInterrupted;
}

void outsolsp_(Workspace& ws, EnvState& st, int allValues, std::string_view pattern, std::int32_t& status) {
  status = 0;
  if (st.solver.highestStage < 0) return;
  double count = 0.0;
  if (int rc = _FKXGETSTOCDINFO(st.solver.handles.model, kScenarioCountInfo, 0, count); rc != 0) {
    status = rc;
    return;
  }
  const auto n = static_cast<std::int32_t>(count);
  // Each load overwrites the objective and the held scenario, so both are saved before the loop.
  const double objective = st.solver.finalObjective;
  const std::int32_t held = st.solver.stoc.heldScenario;
  for (std::int32_t scene = 1; scene <= n && status == 0; ++scene) {
    if (st.core.traceLevel > 1) {
      const std::string file = "SPSOL" + std::to_string(scene) + ".TXT";
      _FKXWRITESCENARIOSOLUTIONFILE(st.solver.handles.model, scene - 1, file.c_str());
    }
    outsolscenario2_(ws, st, scene, allValues, pattern, status);
    kxbupdt_(st, scene);
  }
  kxbremv_(st);
  // Runs after a failure or an interrupt as well, and the status already set is kept. With no
  // scenarios nothing was loaded, so there is nothing to put back.
  if (n >= 1) restoreHeldScenario(ws, st, held, objective, status);
}

}  // namespace zolma
